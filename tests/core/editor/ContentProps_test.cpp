// The jump and button properties without their dialogs: what the jump
// dialog shows for a hotspot, the hotspot its OK makes, and the checks.
#include "ScreenFixture.h"
#include "editor/ButtonProps.h"
#include "editor/JumpProps.h"
#include "project/MacroLines.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

// SetUp adds a second topic so that context 1 exists, then returns to topic 0. The shown text has
// its break at index 8.
class JumpPropsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        editor.NewTopic(); // "Topic2"
        editor.GotoTopic(0);
        Show("see here\rnext");
    }
    // SetSelStart sets the anchor first, and SetSelEnd then sets the other end.
    void Select(int32_t from, int32_t to) {
        editor.SetSelStart(from);
        editor.SetSelEnd(to);
    }
};

// The selection 4..12 covers "here", the break at 8 and "nex". Only 4..7 become the hotspot, with
// the colour 0x008000 and window "main". The selection is cleared and the session is marked
// modified.
TEST_F(JumpPropsTest, ASelectionAcrossABreakBecomesAJumpUpToTheBreak) {
    Select(4, 12);
    TJumpProps props;
    props.Context = 1;
    props.Popup = true;
    props.WindowType = "main";
    ApplyJumpProps(editor, nullptr, props);
    for (int32_t i = 4; i < 8; ++i) {
        EXPECT_EQ(At(i).JumpType, jtContext) << i;
        EXPECT_EQ(At(i).JumpKind, jkJumpHotspot);
        EXPECT_EQ(At(i).Jump, 1);
        EXPECT_EQ(At(i).Color, 0x008000u);
        EXPECT_EQ(At(i).WindowType(), "main");
    }
    EXPECT_EQ(At(3).JumpType, jtNone);
    EXPECT_EQ(At(8).JumpType, jtNone); // the break
    EXPECT_EQ(At(9).JumpType, jtNone);
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_TRUE(w.Session.Modified);

    // One step, undone and redone as a whole.
    EXPECT_EQ(editor.UndoName(), "Jump Properties");
    editor.Undo();
    for (int32_t i = 4; i < 8; ++i)
        EXPECT_EQ(At(i).JumpType, jtNone) << i;
    editor.Redo();
    for (int32_t i = 4; i < 8; ++i)
        EXPECT_EQ(At(i).Jump, 1) << i;
}

// A help-file jump stores Jump -1 and keeps only the file-name part of the path.
TEST_F(JumpPropsTest, HelpFileAndMacroJumpsStoreTheirTargetsAndForgetTheOthers) {
    Select(0, 3);
    TJumpProps file;
    file.Page = jpHelpFile;
    file.HelpFile = "C:\\Help\\sub\\tools.hlp";
    file.HelpContext = "IDH_tools";
    ApplyJumpProps(editor, nullptr, file);
    EXPECT_EQ(At(0).JumpType, jtHelpFile);
    EXPECT_EQ(At(0).Jump, -1);
    EXPECT_EQ(At(0).HelpName(), "tools.hlp");
    EXPECT_EQ(At(0).HelpContext(), "IDH_tools");

    // The same run edited through its first element, without a selection:
    // the whole run changes, the text around it does not.
    TJumpProps shown = JumpPropsOf(&At(1), w.Session.Windows, editor.Topics.Count());
    EXPECT_EQ(shown.Page, jpHelpFile);
    EXPECT_EQ(shown.HelpFile, "tools.hlp");
    TJumpProps macro;
    macro.Page = jpMacro;
    macro.Macros = {"CloseWindow(main)", "JI(`a.hlp', `b c')"};
    // Applying through element 1 with no selection changes the whole run 0..2. The old file and
    // context are cleared. The macros are joined by a comma, and the macro that has a comma and
    // spaces is stored in quotes.
    ApplyJumpProps(editor, &At(1), macro);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(At(i).JumpType, jtMacro) << i;
        EXPECT_EQ(At(i).HelpName(), "");
        EXPECT_EQ(At(i).HelpContext(), "");
        EXPECT_EQ(At(i).MacroStr(), "CloseWindow(main),\"JI(`a.hlp', `b c')\"");
    }
    EXPECT_EQ(At(3).JumpType, jtNone);
    EXPECT_EQ(JumpPropsOf(&At(0), w.Session.Windows, 2).Macros, macro.Macros);
}

// Without a hotspot, the dialog opens on the topic page with no popup, context -1, and the first
// window's type. The last argument is the topic count.
TEST_F(JumpPropsTest, TheDialogStartsFromTheHotspotOrFromTheFirstWindow) {
    w.Session.Windows.push_back(DefaultWindow());
    w.Session.Windows.back().WindowType = "second";
    TJumpProps fresh = JumpPropsOf(nullptr, w.Session.Windows, 2);
    EXPECT_EQ(fresh, (TJumpProps{jpTopicContext, false, -1, "", "", {}, "main"}));

    At(0).JumpType = jtContext;
    At(0).JumpKind = jkJumpHotspot;
    At(0).Jump = 1;
    At(0).SetWindowType("second");
    EXPECT_EQ(JumpPropsOf(&At(0), w.Session.Windows, 2),
              (TJumpProps{jpTopicContext, true, 1, "", "", {}, "second"}));
    // A target that is no topic any more shows no topic.
    EXPECT_EQ(JumpPropsOf(&At(0), w.Session.Windows, 1).Context, -1);
}

// The inner catch checks the message and rethrows, so EXPECT_THROW still sees the EQelError type.
// The default topic page with context -1 is refused.
TEST(JumpPropsRules, ChecksAndHelpFileNames) {
    TJumpProps props;
    EXPECT_THROW(
        {
            try {
                CheckJumpProps(props);
            } catch (const EQelError& e) {
                EXPECT_STREQ(e.what(), "You must specify a jump topic");
                throw;
            }
        },
        EQelError);
    props.Page = jpMacro; // other pages need no topic
    EXPECT_NO_THROW(CheckJumpProps(props));

    // The name part starts after the last backslash, drive colon or slash. A bare name is returned
    // as it is.
    EXPECT_EQ(HelpFileNamePart("C:\\a\\b\\x.hlp"), "x.hlp");
    EXPECT_EQ(HelpFileNamePart("D:x.hlp"), "x.hlp");
    EXPECT_EQ(HelpFileNamePart("/home/me/x.hlp"), "x.hlp");
    EXPECT_EQ(HelpFileNamePart("x.hlp"), "x.hlp");
}

// A button needs at least one macro. ButtonMacroText joins the macros with CRLF, and ButtonPropsOf
// splits the stored string back into the same list. The caption comes from HelpName.
TEST(ButtonPropsRules, MacrosAreLinesAndOneIsNeeded) {
    TButtonProps props{"Go", {}};
    try {
        CheckButtonProps(props);
        ADD_FAILURE() << "no error";
    } catch (const EQelError& e) {
        EXPECT_STREQ(e.what(), "Specify at least one macro for the button");
    }
    props.Macros = {"Back()", "Contents()"};
    EXPECT_NO_THROW(CheckButtonProps(props));
    EXPECT_EQ(ButtonMacroText(props), "Back()\r\nContents()");

    TChar button;
    button.Kind = ckButton;
    button.SetHelpName("Go");
    button.SetMacroStr("Back()\r\nContents()");
    EXPECT_EQ(ButtonPropsOf(button).Macros, props.Macros);
    EXPECT_EQ(ButtonPropsOf(button).Caption, "Go");

    // CRLF, LF and CR each end a line, and empty lines are dropped. Joining no lines gives an
    // empty string.
    EXPECT_EQ(SplitMacroLines("a()\r\n\r\nb()\nc()\r"),
              (std::vector<std::string>{"a()", "b()", "c()"}));
    EXPECT_EQ(JoinMacroLines({}), "");
}

} // namespace
} // namespace taldrin::test
