// Undo and redo: every kind of edit turned back and forth exactly, the
// grouping of typing, one history per topic, the modified flag across save
// points and the bounded number of steps.
#include <algorithm>
#include <functional>

#include "ScreenFixture.h"
#include "app/FindReplace.h"
#include "editor/ClipboardData.h"
#include "editor/JumpReferences.h"
#include "editor/UndoHistory.h"
#include "editor/UndoStepScope.h"
#include "import/RtfImport.h"
#include "import/RtfReader.h"
#include "project/CharList.h"

namespace taldrin::test {
namespace {

// Everything an edit may change: the codes, every field of every element
// (the full element record, the font always written), which elements hold a
// picture, and the caret and selection.
std::string Snapshot(THelpEditor& editor) {
    // Parts are joined by '|' with the caret and selection last, so cutting at the last '|' leaves
    // only the content.
    const TCharList& elements = *editor.Elements();
    // The -1 is passed as shown; the whole element range 0 to TextLen is encoded.
    std::string s =
        Codes(editor) + "|" + EncodeClipboardElements(elements, 0, editor.TextLen(), -1) + "|";
    for (int32_t i = 0; i < editor.TextLen(); ++i)
        s += editor.ElementAt(i)->Bitmap() ? 'P' : '.';
    s += "|" + std::to_string(editor.CaretPos()) + "," + std::to_string(editor.SelStart()) + "," +
         std::to_string(editor.SelEnd());
    return s;
}

class UndoTest : public ScreenTest {
  public:
    // "ab cd", a paragraph break and "ef" - "cd" a green topic jump, "b" bold
    // 12 points, "f" in Courier - with the history empty.
    void Small() {
        // Element indexes: a 0, b 1, space 2, c 3, d 4, break 5, e 6, f 7.
        Show("ab cd\ref");
        At(1).FontSize = 12;
        At(1).FontStyle = fsBold;
        for (int32_t i : {3, 4}) {
            At(i).Color = 0x008000;
            At(i).JumpKind = jkJumpLink;
            At(i).JumpType = jtContext;
            At(i).Jump = 0;
        }
        At(7).FontName = 1;
        // The history is dropped after the formatting, so setup is never an undo step and Modified
        // starts false.
        Fresh();
    }
    void Fresh() {
        editor.DropUndoHistory();
        w.Session.Modified = false;
    }
    // The selection is cleared first, so the new anchor does not extend an old selection.
    void Select(int32_t anchor, int32_t end) {
        editor.SetSelEnd(-1);
        editor.SetSelStart(anchor);
        editor.SetSelEnd(end);
    }
    void Caret(int32_t pos) {
        editor.SetSelEnd(-1);
        editor.SetSelStart(pos);
        editor.SetCaretPos(pos);
    }
    int Steps() {
        // A null history counts as zero applied steps.
        TUndoHistory* history = editor.UndoHistoryOf(false);
        return history ? static_cast<int>(history->AppliedCount()) : 0;
    }
};

// Prepare sets up state, and Edit must then record exactly one step named Name.
struct TEditCase {
    const char* Name; // the step's name in the menu
    std::function<void(UndoTest&, THelpEditor&, TScreenWorld&)> Prepare, Edit;
};

// A free function, because the case lambdas get an editor and not the fixture.
void CaretAt(THelpEditor& e, int32_t pos) {
    e.SetSelEnd(-1);
    e.SetSelStart(pos);
    e.SetCaretPos(pos);
}

// The anchor may lie after the end, as in (4, 1), which makes a backward selection.
void SelectRange(THelpEditor& e, int32_t anchor, int32_t end) {
    e.SetSelEnd(-1);
    e.SetSelStart(anchor);
    e.SetCaretPos(end);
    e.SetSelEnd(end);
}

// Each case runs on the Small content: Backspace at 4 removes "c", Delete at 5 removes the break,
// and the three Paste cases take the editor's own copy, clipboard text with CRLF, and RTF.
const TEditCase kEdits[] = {
    {"Typing", [](auto&, auto& e, auto&) { CaretAt(e, 2); },
     [](auto&, auto& e, auto&) { e.KeyPress('x'); }},
    {"Delete", [](auto&, auto& e, auto&) { CaretAt(e, 4); },
     [](auto&, auto& e, auto&) { e.KeyPress(8); }},
    {"Delete", [](auto&, auto& e, auto&) { CaretAt(e, 5); },
     [](auto&, auto& e, auto&) { e.KeyDown(vkDelete, 0); }},
    {"Typing", [](auto&, auto& e, auto&) { CaretAt(e, 2); },
     [](auto&, auto& e, auto&) { e.KeyDown(vkReturn, 0); }},
    {"Typing", [](auto&, auto& e, auto&) { CaretAt(e, 4); },
     [](auto&, auto& e, auto&) { e.KeyDown(vkReturn, ssCtrl); }},
    {"Typing", [](auto&, auto& e, auto&) { CaretAt(e, 0); },
     [](auto&, auto& e, auto&) { e.KeyDown(vkTab, 0); }},
    {"Delete Line", [](auto&, auto& e, auto&) { CaretAt(e, 1); },
     [](auto&, auto& e, auto&) { e.KeyDown('Y', ssCtrl); }},
    {"Delete", [](auto&, auto& e, auto&) { SelectRange(e, 4, 1); },
     [](auto&, auto& e, auto&) { e.KeyDown(vkDelete, 0); }},
    {"Cut", [](auto&, auto& e, auto&) { SelectRange(e, 1, 4); },
     [](auto&, auto& e, auto&) { e.CutToClipboard(); }},
    {"Paste",
     [](auto&, auto& e, auto&) {
         // "b cd" is copied, then pasted at 7 before "f"; the copy itself changes no content.
         SelectRange(e, 1, 5);
         e.CopyToClipboard();
         CaretAt(e, 7);
     },
     [](auto&, auto& e, auto&) { e.PasteFromClipboard(); }},
    {"Paste",
     [](auto&, auto& e, auto& w) {
         w.Clipboard.SetText("x\r\ny");
         CaretAt(e, 1);
     },
     [](auto&, auto& e, auto&) { e.KeyDown(vkInsert, ssShift); }},
    {"Paste",
     [](auto&, auto& e, auto& w) {
         // With the private data cleared, the clipboard holds only the plain text and RTF forms.
         w.Clipboard.Private.reset();
         w.Clipboard.TextData = "Hi";
         w.Clipboard.RtfData = "{\\rtf1{\\fonttbl{\\f0 Courier;}}\\f0\\fs24\\b Hi\\par yo}";
         CaretAt(e, 6);
     },
     [](auto&, auto& e, auto&) { e.PasteFromClipboard(); }},
    {"Format", [](auto&, auto& e, auto&) { SelectRange(e, 5, 0); },
     [](auto&, auto& e, auto&) {
         e.ApplyFont(TFontSpec{"Times New Roman", 14, fsItalic, 0xFF});
     }},
    {"Format",
     [](auto&, auto& e, auto& w) {
         w.Bar.Down = fsUnderline;
         SelectRange(e, 1, 3);
     },
     [](auto&, auto& e, auto&) { e.KeyDown('B', ssCtrl); }},
    {"Clear Formatting", [](auto&, auto& e, auto&) { SelectRange(e, 0, 8); },
     [](auto&, auto& e, auto&) { e.ClearFormatting(); }},
    {"Insert Bitmap",
     [](auto&, auto& e, auto& w) {
         w.Pictures.Files["a.bmp"] = TBitmap{};
         CaretAt(e, 3);
     },
     [](auto&, auto& e, auto&) { e.InsertBitmap("a.bmp"); }},
    {"Insert Button", [](auto&, auto& e, auto&) { CaretAt(e, 8); },
     [](auto&, auto& e, auto&) { e.InsertButton("Go", "Exit()"); }},
    {"Button Properties",
     [](auto& t, auto& e, auto&) {
         // The button is inserted and the history dropped here, so the only step recorded is the
         // property update.
         CaretAt(e, 2);
         e.InsertButton("Go", "Exit()");
         t.Fresh();
     },
     [](auto&, auto& e, auto&) { e.UpdateButton("", "Back()"); }},
    {"Replace", [](auto&, auto& e, auto&) { SelectRange(e, 3, 5); },
     [](auto&, auto& e, auto&) { ReplaceSelection(e, "xyz\r"); }},
    {"Import", [](auto&, auto& e, auto&) { CaretAt(e, 6); },
     [](auto&, auto& e, auto&) {
         ImportRtfText(e, ReadRtf("{\\rtf1{\\fonttbl{\\f0 Nowhere;}}\\f0 one\\par two}"));
     }},
    {"Jump Properties", [](auto&, auto& e, auto&) { SelectRange(e, 0, 2); },
     [](auto&, auto& e, auto&) {
         // What the jump properties dialog does when it stores a hotspot.
         TUndoStepScope step(e, "Jump Properties");
         // The range is recorded before its fields change, so the step holds their old values.
         e.RecordElementChange(e.SelLow(), e.SelHigh());
         for (int32_t i = e.SelLow(); i < e.SelHigh(); ++i) {
             e.ElementAt(i)->JumpType = jtMacro;
             e.ElementAt(i)->JumpKind = jkJumpHotspot;
             e.ElementAt(i)->SetMacroStr("Exit()");
         }
     }},
};

// Each case starts from a fresh Small, and the second undo checks that redo left the step undoable
// again.
TEST_F(UndoTest, EveryEditIsUndoneAndRedoneExactly) {
    for (const TEditCase& c : kEdits) {
        SCOPED_TRACE(c.Name);
        Small();
        c.Prepare(*this, editor, w);
        const std::string before = Snapshot(editor);
        c.Edit(*this, editor, w);
        const std::string after = Snapshot(editor);
        // The caret part is cut off so that a move of the caret alone does not count as a change.
        ASSERT_NE(after.substr(0, after.rfind('|')), before.substr(0, before.rfind('|')))
            << "the edit changed nothing";
        ASSERT_EQ(Steps(), 1);
        EXPECT_EQ(editor.UndoName(), c.Name);
        editor.Undo();
        EXPECT_EQ(Snapshot(editor), before);
        EXPECT_FALSE(editor.CanUndo());
        EXPECT_EQ(editor.RedoName(), c.Name);
        editor.Redo();
        EXPECT_EQ(Snapshot(editor), after);
        editor.Undo();
        EXPECT_EQ(Snapshot(editor), before) << "a second undo";
    }
}

// Many random edits, then everything undone and redone again.
TEST_F(UndoTest, ARandomRunOfEditsIsUndoneToTheStartAndRedoneToTheEnd) {
    Small();
    // The step limit is raised so that no step of the run is dropped.
    w.Session.Prefs.UndoSteps = 100000;
    const std::string start = Snapshot(editor);
    // A fixed seed makes the run repeat exactly; next(n) takes the upper bits of a linear
    // congruential sequence, modulo n.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int k = 0; k < 400; ++k) {
        int32_t len = editor.TextLen();
        // A position from 0 to len inclusive, so the end of the text can be picked.
        auto pos = [&] { return static_cast<int32_t>(next(static_cast<uint32_t>(len) + 1)); };
        // Nine cases, with typing a letter weighted twice.
        switch (next(9)) {
        case 0:
        case 1:
            Type(static_cast<char>('a' + next(26)));
            break;
        case 2:
            Type(8);
            break;
        case 3:
            Key(vkDelete);
            break;
        case 4:
            Key(next(2) ? vkReturn : vkLeft);
            break;
        case 5:
            Caret(pos());
            break;
        case 6: {
            Select(pos(), pos());
            if (next(2))
                editor.CutToClipboard();
            else
                editor.ApplyFont(TFontSpec{"Courier", 8 + 2 * static_cast<int>(next(4)), 0, 0});
            break;
        }
        case 7:
            editor.PasteFromClipboard();
            break;
        case 8:
            Select(pos(), pos());
            editor.ClearFormatting();
            break;
        }
    }
    auto content = [&] {
        std::string s = Snapshot(editor);
        return s.substr(0, s.rfind('|'));
    };
    // Only content is compared, since caret and selection after a full undo need not match the
    // start.
    const std::string end = content();
    int undone = 0;
    while (editor.CanUndo()) {
        editor.Undo();
        ++undone;
    }
    EXPECT_EQ(content(), start.substr(0, start.rfind('|')));
    EXPECT_GT(undone, 50);
    while (editor.CanRedo())
        editor.Redo();
    EXPECT_EQ(content(), end);
}

// Undoing the typed "x" must neither scroll nor redraw beyond the first row.
TEST_F(UndoTest, UndoRepaintsTheChangedRowOnlyAndShowsTheCaret) {
    Show("abc\rdef");
    Fresh();
    Caret(1);
    Type('x');
    w.Window.ClearOps();
    editor.Undo();
    EXPECT_EQ(Codes(editor), "abc\rdef");
    EXPECT_EQ(editor.CaretPos(), 1);
    EXPECT_EQ(w.Window.Scrolls.size(), 0u);
    std::vector<TCanvasOp> copies = w.Window.ScreenCanvas.OpsOf(TCanvasOp::Copy);
    ASSERT_GE(copies.size(), 1u);
    EXPECT_EQ(copies[0].Rect, (TRect{28, 0, 400, 17})) << "the rest of the first row only";
}

// Trace: "abc" is step 1; moving and typing "d" is 2; the break is 3; "ef" is 4; bold "g" is 5;
// the two Backspaces are 6.
TEST_F(UndoTest, TypingGroupsUntilTheCaretMovesABreakIsTypedOrTheFormatChanges) {
    Show("");
    Fresh();
    for (char c : std::string("abc"))
        Type(c);
    EXPECT_EQ(Steps(), 1) << "a run of typing";
    Key(vkLeft);
    Key(vkRight);
    Type('d');
    EXPECT_EQ(Steps(), 2) << "the caret moved";
    Key(vkReturn);
    Type('e');
    Type('f');
    EXPECT_EQ(Steps(), 4) << "the break is a step, the run after it another";
    Key('B', ssCtrl); // bold for the next typed characters
    Type('g');
    EXPECT_EQ(Steps(), 5) << "new formatting";
    Type(8);
    Type(8);
    EXPECT_EQ(Steps(), 6) << "a run of Backspace";

    editor.Undo();
    EXPECT_EQ(Codes(editor), "abcd\refg");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "abcd\ref");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "abcd\r");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "abcd");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "abc");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "");
    // Typing after an undo drops the redo steps.
    Type('z');
    EXPECT_FALSE(editor.CanRedo());
    EXPECT_EQ(Steps(), 1);
}

// Trace: after the first replacement the text is "bb-a-a", so the second "a" is now at index 3.
TEST_F(UndoTest, EachConfirmedReplacementIsAStepOfItsOwn) {
    Show("a-a-a");
    Fresh();
    for (int32_t at : {0, 3}) {
        Select(at, at + 1);
        ReplaceSelection(editor, "bb");
    }
    EXPECT_EQ(Codes(editor), "bb-bb-a");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "bb-a-a");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "a-a-a");
}

// Trace: "a" is typed on topic 1 and "bc" on topic 2, and each Undo removes only its own topic's
// step.
TEST_F(UndoTest, EachTopicKeepsItsOwnHistoryAndADeletedTopicDropsIt) {
    Show("");
    Fresh();
    Type('a');
    editor.NewTopic();
    Type('b');
    Type('c');
    editor.PreviousTopic();
    EXPECT_EQ(editor.UndoName(), "Typing");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "");
    editor.NextTopic();
    EXPECT_EQ(Codes(editor), "bc");
    editor.Undo();
    EXPECT_EQ(Codes(editor), "");
    // The current, second topic is deleted; the first remains, fully undone but still able to
    // redo.
    editor.DeleteTopic(false);
    ASSERT_EQ(editor.Topics.Count(), 1);
    EXPECT_FALSE(editor.CanUndo()) << "the first topic was undone to its start";
    EXPECT_TRUE(editor.CanRedo()) << "and keeps its own history";
    editor.DeleteTopic(false); // the only topic is emptied
    EXPECT_FALSE(editor.CanRedo());
}

// Trace: step 1 set the jump to 3, step 2 changed it to 1; deleting topic 1 clears the jump, and
// the shift turns the 3 kept by step 1 into 2.
TEST_F(UndoTest, JumpsKeptByAHistoryFollowADeletedTopic) {
    Show("ab");
    Fresh();
    auto makeJump = [&](int32_t target) {
        TUndoStepScope step(editor, "Jump Properties");
        editor.RecordElementChange(0, 2);
        for (int32_t i : {0, 1}) {
            At(i).JumpType = jtContext;
            At(i).JumpKind = jkJumpLink;
            At(i).Jump = target;
        }
    };
    makeJump(3); // a jump to the fourth topic ...
    makeJump(1); // ... changed to the second
    // The second topic is deleted: jumps to it are cleared, later ones move down.
    ClearJumpReferences(editor.Topics, 1, 0, 10);
    ShiftJumpReferences(editor.Topics, 1);
    EXPECT_EQ(At(0).JumpType, jtNone);
    editor.Undo();
    EXPECT_EQ(At(0).Jump, 2) << "the fourth topic is now the third";
    editor.Redo();
    EXPECT_EQ(At(0).JumpType, jtNone) << "the jump to the deleted topic stays cleared";
}

// Trace: the flag is cleared after "a" and the break; undoing "b" returns to that point, and
// undoing the break goes before it.
TEST_F(UndoTest, TheModifiedFlagFollowsTheSavePoint) {
    Show("");
    Fresh();
    Type('a');
    Key(vkReturn);
    EXPECT_TRUE(w.Session.Modified);
    w.Session.Modified = false; // saved
    Type('b');
    EXPECT_TRUE(w.Session.Modified);
    editor.Undo();
    EXPECT_FALSE(w.Session.Modified) << "back at the saved state";
    editor.Undo();
    EXPECT_TRUE(w.Session.Modified) << "before the saved state";
    editor.Redo();
    EXPECT_FALSE(w.Session.Modified);
    editor.Redo();
    EXPECT_TRUE(w.Session.Modified);

    // A step of several changes (a cut and an insertion) counts once.
    w.Session.Modified = false;
    Select(0, 1);
    ReplaceSelection(editor, "xy");
    editor.Undo();
    EXPECT_FALSE(w.Session.Modified);
    editor.Redo();
    EXPECT_TRUE(w.Session.Modified);
    editor.Undo();

    // A change the history does not hold (a topic title) keeps the flag.
    w.Session.Modified = false;
    Key(vkLeft);
    Type('c');
    editor.CurrentTopic().Title = "T";
    w.Session.Modified = true;
    editor.Undo();
    EXPECT_TRUE(w.Session.Modified);

    // Undoing past the saved state and editing: that state is gone for good.
    w.Session.Modified = false;
    editor.Undo();
    Type('d');
    editor.Undo();
    EXPECT_TRUE(w.Session.Modified);
}

// Five typings at 0, 2, 4, 6 and 8 are separate steps because the caret moves; only the newest
// three are kept, and Bytes shows no copy of the 10000 elements.
TEST_F(UndoTest, AHistoryKeepsAtMostTheConfiguredNumberOfStepsAndOnlyWhatChanged) {
    w.Session.Prefs.UndoSteps = 3;
    Show(std::string(10000, 'x'));
    Fresh();
    for (int k = 0; k < 5; ++k) {
        Caret(k * 2);
        Type('a');
    }
    EXPECT_EQ(Steps(), 3);
    TUndoHistory* history = editor.UndoHistoryOf(false);
    EXPECT_LT(history->Bytes(), 2000u) << "no copy of the 10000 elements";
    while (editor.CanUndo())
        editor.Undo();
    std::string codes = Codes(editor);
    // Undoing the three kept steps removes three "a"s; the two from dropped steps stay.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 'a'), 2) << "the two oldest steps stay";
}

// The edit made while suspended is not recorded and drops the history, so even the earlier "a" can
// no longer be undone.
TEST_F(UndoTest, GeneratedContentIsNotRecordedAndDropsTheHistory) {
    Show("");
    Fresh();
    Type('a');
    {
        TUndoSuspend off(editor);
        editor.InsertText("zz", 0);
    }
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(Codes(editor), "zza");
}

} // namespace
} // namespace taldrin::test
