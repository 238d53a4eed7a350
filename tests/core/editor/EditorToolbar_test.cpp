// UpdateToolbar: the text-attribute bar shows the look typing takes at the
// caret (the element before it); the Jump menu and status panel 2 follow the
// element at the caret.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/ColorGrid.h"
#include "editor/HelpEditor.h"

namespace taldrin::test {
namespace {

// Fixture with one editor. SetUp fills topic 0 with eight elements that each carry a distinct look
// or jump, so each test only moves the caret and reads the fake bar and view.
class UpdateToolbarTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    THelpEditor editor{w.Session, w.Services()};

    void SetUp() override {
        // The new topic becomes current, so the editor is sent back to topic 0 before the content
        // is set; element 4's jump then targets this second topic.
        editor.NewTopic(); // topic 1, "Topic2"
        editor.GotoTopic(0);
        // Split into two literals because a hex escape takes every hex digit that follows, and
        // "\x02cdef" would be one escape. The elements are a, b, \x01, \x02, c, d, e, f at
        // positions 0 to 7.
        SetContent(editor, "ab\x01\x02"
                           "cdef");
        TCharList& chars = editor.CurrentTopic().Chars;
        chars[0].FontName = 4;
        chars[0].FontSize = 18;
        chars[0].Color = RGB(128, 0, 128);
        chars[0].FontStyle = fsBold | fsItalic;
        chars[2].Kind = ckBitmap;
        chars[3].Kind = ckButton;
        chars[4].JumpType = jtContext;
        chars[4].JumpKind = jkJumpHotspot;
        chars[4].Jump = 1;
        chars[5].JumpType = jtHelpFile;
        chars[5].SetHelpName("other.hlp");
        chars[6].JumpType = jtMacro;
        chars[6].SetMacroStr("About()");
        chars[7].Color = RGB(1, 2, 3);
    }
    // The toolbar only follows the caret after CaretMoved, so every test moves the caret through
    // here.
    void CaretTo(int32_t pos) {
        editor.SetCaretPos(pos);
        editor.CaretMoved();
    }
};

// At 1 the element before the caret (0) gives the look; at 0 there is no element before, so
// element 0 counts too. The jump menu and panel 2 follow the plain element at the caret.
TEST_F(UpdateToolbarTest, APlainCharacterShowsItsLook) {
    w.View.JumpMenu = true;
    CaretTo(1); // behind it; at the start of the content the one after the caret counts
    EXPECT_EQ(w.Bar.Font, 4);
    // The bar is reset so the second check cannot pass on the value left by the first.
    w.Bar = TFakeBar();
    CaretTo(0);
    EXPECT_EQ(w.Bar.Font, 4);
    EXPECT_EQ(w.Bar.Size, 6) << "the entry \"18\"";
    EXPECT_EQ(w.Bar.Foreground, 5) << "purple";
    EXPECT_EQ(w.Bar.Down, fsBold | fsItalic);
    EXPECT_FALSE(w.View.JumpMenu);
    EXPECT_EQ(w.View.Status[2], "");
}

// Caret 2 reads element 1, whose size 11 matches no entry of the size box.
TEST_F(UpdateToolbarTest, ASizeThatIsNoEntryLeavesTheSizeBoxWithoutSelection) {
    editor.CurrentTopic().Chars[1].FontSize = 11;
    CaretTo(2);
    EXPECT_EQ(w.Bar.Size, -1);
}

// Element 1's font index 77 is unknown, and the bar starts with no font selected.
TEST_F(UpdateToolbarTest, NoFontSelectedAndAnUnknownFontIndexGiveTheDefaultFont) {
    editor.CurrentTopic().Chars[1].FontName = 77;
    w.Bar.Font = -1;
    CaretTo(2);
    EXPECT_EQ(w.Bar.Font, w.Session.DefaultFontIndex);
}

// The caret goes behind the bitmap (2) and the button (3) so each is the element before it. The
// font and size boxes are preset to other values so that the reset to the defaults can be seen.
TEST_F(UpdateToolbarTest, BitmapsAndButtonsShowTheDefaultFontAndSize) {
    for (int32_t pos : {2, 3}) {
        w.Bar.Font = 0;
        w.Bar.Size = 9;
        w.Bar.Down = fsBold;
        CaretTo(pos + 1);
        EXPECT_EQ(w.Bar.Font, w.Session.DefaultFontIndex);
        EXPECT_EQ(w.Bar.Size, w.Session.DefaultFontSizeIndex);
        EXPECT_EQ(w.Bar.Down, fsBold) << "the style buttons stay";
    }
}

// Positions 4, 5 and 6 are the context, help-file and macro hotspots. Only the topic jump enables
// Jump To, and its hint names the target topic.
TEST_F(UpdateToolbarTest, HotspotsEnableTheJumpMenuAndShowTheirHint) {
    struct TCase {
        int32_t Pos;
        bool To;
        const char* Hint;
    } cases[] = {
        {4, true, "Jump to \"Topic2\" Topic Context. Ctrl-J Jump, Ctrl-P Properties"},
        {5, false, "Jump to HelpFile. [other.hlp]"},
        {6, false, "Call macros. [About()]"},
    };
    for (const TCase& c : cases) {
        // A fresh view each round, so one case's flags cannot carry into the next.
        w.View = TFakeView();
        CaretTo(c.Pos);
        EXPECT_TRUE(w.View.JumpMenu) << c.Pos;
        EXPECT_EQ(w.View.JumpTo, c.To) << c.Pos;
        EXPECT_TRUE(w.View.JumpProperties) << c.Pos;
        EXPECT_EQ(w.View.Status[2], c.Hint);
    }
}

// Caret 8 is the end, so element 7, with a colour not in the grid, gives the look.
TEST_F(UpdateToolbarTest, AColourOutsideTheGridShowsBlack) {
    w.Bar.Foreground = 9;
    CaretTo(8);
    EXPECT_EQ(w.Bar.Foreground, 0);
}

// Element 0 would show purple, but with a selection the colour box keeps its value 12 and the jump
// menu is on without Jump To.
TEST_F(UpdateToolbarTest, WithASelectionTheJumpMenuIsOnAndTheColourStays) {
    editor.SetSelStart(0);
    editor.SetSelEnd(2);
    w.Bar.Foreground = 12;
    CaretTo(1);
    EXPECT_TRUE(w.View.JumpMenu);
    EXPECT_FALSE(w.View.JumpTo);
    EXPECT_TRUE(w.View.JumpProperties);
    EXPECT_EQ(w.Bar.Foreground, 12);
    EXPECT_EQ(w.View.Status[2], "");
}

// All three flags and the panel start set, so the test sees them cleared when there is no element
// at the caret.
TEST_F(UpdateToolbarTest, AtTheEndOfTheContentTheJumpMenuIsOffAndPanelTwoEmpty) {
    w.View.JumpMenu = w.View.JumpTo = w.View.JumpProperties = true;
    w.View.Status[2] = "old";
    CaretTo(editor.TextLen());
    EXPECT_FALSE(w.View.JumpMenu);
    EXPECT_FALSE(w.View.JumpTo);
    EXPECT_FALSE(w.View.JumpProperties);
    EXPECT_EQ(w.View.Status[2], "");
}

// Only two topics exist, so jump 9 points to no topic and the hint's quotes stay empty.
TEST_F(UpdateToolbarTest, AJumpToATopicThatNoLongerExistsNamesNoContext) {
    editor.CurrentTopic().Chars[4].Jump = 9;
    CaretTo(4);
    EXPECT_EQ(w.View.Status[2], "Jump to \"\" Topic Context. Ctrl-J Jump, Ctrl-P Properties");
}

} // namespace
} // namespace taldrin::test
