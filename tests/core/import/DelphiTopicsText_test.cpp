// The writing primitives of the Delphi topic generator: styles, AddText,
// MakeJump and the text cuts.
#include <gtest/gtest.h>

#include "../editor/EditorFakes.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/DelphiTopicsText.h"

namespace taldrin {
namespace {

using test::TEditorWorld;

// Fixture that gives each test a fresh editor world, a help editor, a region editor bound to it,
// and the style set read from the session.
class DelphiTopicsText : public ::testing::Test {
  protected:
    DelphiTopicsText() {
        // The size index must be set before FromSession, because the styles take their sizes from
        // the session at that point. With index 3, plain text is 12 and the heading is 14.
        World.Session.DefaultFontSizeIndex = 3; // 12 points
        Styles = TDelphiStyles::FromSession(World.Session);
    }

    // The codes of the current topic, CR shown as '|'.
    std::string Codes(const THelpEditor& editor) {
        std::string out;
        // Each element's code is narrowed to char, so only single-byte codes read back as written.
        // A line feed stays as it is; only CR is shown as '|'.
        for (const TChar& e : editor.CurrentTopic().Chars)
            out += e.Ch == '\r' ? '|' : static_cast<char>(e.Ch);
        return out;
    }

    TEditorWorld World;
    THelpEditor Editor{World.Session, World.Services()};
    TStaticEditor Regions{Editor};
    TDelphiStyles Styles;
};

// All four styles share one face and take their sizes from the session default. The heading is two
// points above the 12 of index 3 and bold, section is bold, and list differs from plain only by
// its color 0x008000.
TEST_F(DelphiTopicsText, TheStylesAreInTheWorkingFont) {
    struct {
        const TFontSpec& Style;
        int Size;
        TFontStyles FontStyle;
        TColor Color;
    } cases[] = {
        {Styles.Heading, 14, fsBold, 0xFF0000},
        {Styles.Section, 12, fsBold, 0},
        {Styles.Plain, 12, 0, 0},
        {Styles.List, 12, 0, 0x008000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Style.Name, "MS Sans Serif");
        EXPECT_EQ(c.Style.Size, c.Size);
        EXPECT_EQ(c.Style.Style, c.FontStyle);
        EXPECT_EQ(c.Style.Color, c.Color);
    }
}

TEST_F(DelphiTopicsText, AddTextWritesAtTheCaretAndSelectsWhatItWrote) {
    // Trace: at caret 0 the six codes "Hello\r" go in, the caret moves to 6, and the selection
    // 0..6 covers exactly the new text.
    AddText(Editor, "Hello\r", Styles.Heading);
    EXPECT_EQ(Codes(Editor), "Hello|");
    EXPECT_EQ(Editor.CaretPos(), 6);
    EXPECT_EQ(Editor.SelStart(), 0);
    EXPECT_EQ(Editor.SelEnd(), 6);

    // In the middle: the new text goes in front of what follows the caret.
    Editor.SetCaretPos(0);
    // Inserting three codes at caret 0 pushes "Hello|" to 3..8, moves the caret to 3, and selects
    // only the new 0..3.
    AddText(Editor, "Oh ", Styles.Plain);
    EXPECT_EQ(Codes(Editor), "Oh Hello|");
    EXPECT_EQ(Editor.CaretPos(), 3);
    EXPECT_EQ(Editor.SelStart(), 0);
    EXPECT_EQ(Editor.SelEnd(), 3);
    EXPECT_EQ(Editor.SelLength(), 3);

    const TTopicItem& topic = Editor.CurrentTopic();
    // The raw text buffer stays zero-terminated right after its last code.
    EXPECT_EQ(topic.Text[topic.TextLength()], 0);
    EXPECT_EQ(std::string(topic.Text.begin(), topic.Text.begin() + 9), "Oh Hello\r");
    for (int i = 0; i < 9; ++i) {
        const TChar& e = *Editor.ElementAt(i);
        bool heading = i >= 3; // the break takes the style too
        // FontName is compared as a number, and it is the same 2 for both styles because both name
        // the same face.
        EXPECT_EQ(e.FontName, 2) << i;
        EXPECT_EQ(int(e.FontSize), heading ? 14 : 12) << i;
        EXPECT_EQ(int(e.FontStyle), heading ? fsBold : 0) << i;
        EXPECT_EQ(e.Color, heading ? 0xFF0000u : 0u) << i;
        EXPECT_FALSE(e.IsHotspot()) << i;
    }
    // Writing text marks the session as changed.
    EXPECT_TRUE(World.Session.Modified);
}

TEST_F(DelphiTopicsText, AFontThatIsNotInstalledLeavesTheDefaults) {
    TFontSpec missing = Styles.Heading;
    missing.Name = "Wingdings";
    AddText(Editor, "ab", missing);
    EXPECT_EQ(Codes(Editor), "ab");
    EXPECT_EQ(Editor.CaretPos(), 2);
    // Size 10 and style 0 are neither the 14 bold the heading asks for nor the session's 12, so
    // nothing of the spec was applied. Yet the caret still moved past both codes.
    EXPECT_EQ(int(Editor.ElementAt(0)->FontSize), 10);
    EXPECT_EQ(int(Editor.ElementAt(1)->FontStyle), 0);
    // No message box for every piece of text.
    EXPECT_TRUE(World.Dialogs.Messages.empty());
}

TEST_F(DelphiTopicsText, MakeJumpTurnsTheSelectionIntoAHotspot) {
    Editor.CurrentTopic().SetContext("Target");
    Editor.NewTopic();
    Regions.NewTopic();
    // AddText leaves only its own text selected, so the following "Go\r\nthere" selection runs
    // from 1 to 10 and the "x" at 0 lies outside it.
    AddText(Editor, "x", Styles.Plain);
    AddText(Editor, "Go\r\nthere", Styles.Section);
    // Leftovers of an earlier hotspot on one element are cleared.
    TChar& old = *Editor.ElementAt(2);
    old.SetWindowType("second");
    old.SetHelpName("other.hlp");
    old.SetHelpContext("ctx");
    old.SetMacroStr("Exit()");
    MakeJump(Editor, jkJumpHotspot, "Target");

    EXPECT_FALSE(Editor.ElementAt(0)->IsHotspot()); // written before the selection
    for (int i = 1; i < 10; ++i) {
        const TChar& e = *Editor.ElementAt(i);
        // Break codes inside the selection stay plain, with no jump and color 0, while the text
        // around them becomes the hotspot.
        if (IsBreak(e.Ch)) {
            EXPECT_FALSE(e.IsHotspot()) << i;
            EXPECT_EQ(e.Color, 0u) << i;
            continue;
        }
        EXPECT_EQ(e.JumpKind, jkJumpHotspot) << i;
        EXPECT_EQ(e.JumpType, jtContext) << i;
        // Jump holds the index of the target topic: 0, the first topic, whose context was set to
        // "Target".
        EXPECT_EQ(e.Jump, 0) << i;
        EXPECT_EQ(e.Color, 0x008000u) << i;
        EXPECT_EQ(int(e.FontStyle), fsBold) << i; // the style stays
        EXPECT_EQ(e.WindowType(), "") << i;
        EXPECT_EQ(e.HelpName(), "") << i;
        EXPECT_EQ(e.HelpContext(), "") << i;
        EXPECT_EQ(e.MacroStr(), "") << i;
    }
}

TEST_F(DelphiTopicsText, JumpTargetsAreTopicsOfTheScrollingRegionList) {
    Editor.NewTopic();
    Regions.NewTopic();
    Editor.CurrentTopic().SetContext("Second");
    // The non-scrolling list never has the generated contexts, yet a jump
    // written there aims at the scrolling-region topic.
    AddText(Regions, "Link", Styles.Plain);
    // "Second" is looked up among the scrolling editor's topics, where it is at index 1. Element 3
    // is the last 'k' of "Link", so the whole word carries the jump.
    MakeJump(Regions, jkJumpLink, "Second");
    EXPECT_EQ(Regions.ElementAt(0)->JumpKind, jkJumpLink);
    EXPECT_EQ(Regions.ElementAt(3)->Jump, 1);

    AddText(Editor, "Nowhere", Styles.Plain);
    MakeJump(Editor, jkJumpLink, "Missing");
    EXPECT_EQ(Editor.ElementAt(0)->JumpType, jtContext);
    // An unknown context still gives a context-type jump, but with target index -1.
    EXPECT_EQ(Editor.ElementAt(0)->Jump, -1);
}

TEST_F(DelphiTopicsText, ResetSelectionLeavesNoSelection) {
    AddText(Editor, "abc", Styles.Plain);
    // The selection collapses to 0..0, while the caret stays at 3, after the written text.
    ResetSelection(Editor);
    EXPECT_EQ(Editor.SelStart(), 0);
    EXPECT_EQ(Editor.SelEnd(), 0);
    EXPECT_EQ(Editor.SelLength(), 0);
    EXPECT_FALSE(Editor.HasSelection());
    EXPECT_EQ(Editor.CaretPos(), 3);
}

TEST(DelphiTopicsTextCuts, Table) {
    using namespace delphitext;
    // Before returns the empty string when the separator is missing, not the whole text.
    EXPECT_EQ(Before("Caption: string", ':'), "Caption");
    EXPECT_EQ(Before("Caption", ':'), "");
    EXPECT_EQ(After("OnX: TFooEvent", ':', 200), " TFooEvent");
    // After is limited to its count. With no separator it takes from the start ("abc"); otherwise
    // it takes from just past the separator ("bcd").
    EXPECT_EQ(After("abcdef", ':', 3), "abc");
    EXPECT_EQ(After("a:bcdef", ':', 3), "bcd");
    EXPECT_EQ(Through("TFoo_Component", '_'), "TFoo_");
    EXPECT_EQ(Through("Buttons unit", ' '), "Buttons ");
    // Through keeps the separator in the result and, like Before, gives the empty string when the
    // separator is missing.
    EXPECT_EQ(Through("Buttons", ' '), "");
    EXPECT_EQ(FirstWord("Caption Property"), "Caption");
    EXPECT_EQ(FirstWord("Caption"), "Caption");
    EXPECT_EQ(Replace("TFoo_Caption_Property", '_', ' '), "TFoo Caption Property");
    EXPECT_TRUE(Contains("TFoo_Component", "_Component"));
    // Contains matches case-sensitively: "_component" does not contain "_Component".
    EXPECT_FALSE(Contains("TFoo_component", "_Component"));
}

} // namespace
} // namespace taldrin
