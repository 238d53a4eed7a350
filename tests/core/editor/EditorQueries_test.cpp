// Position queries: lines, line starts and ends, word starts.
#include <gtest/gtest.h>

#include <functional>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/HelpEditor.h"

namespace taldrin::test {
namespace {

// "ab cd" CR "xy" LF CR "z":
//  a0 b1 _2 c3 d4 CR5 | x6 y7 LF8 | CR9 | z10, length 11, four lines.
const char* const Lines = "ab cd\rxy\n\rz";

// One query: a name for the failure message, a pointer to a const TEditor member that takes a
// position, its argument and the answer expected.
struct TQueryCase {
    const char* Name;
    int32_t (TEditor::*Query)(int32_t) const;
    int32_t Arg;
    int32_t Expected;
};

class EditorQueries : public ::testing::TestWithParam<TQueryCase> {};

TEST_P(EditorQueries, Answers) {
    // Each case builds a fresh session and editor, loads the four-line content and calls the
    // member through its pointer.
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, Lines);
    const TQueryCase& c = GetParam();
    EXPECT_EQ((editor.*c.Query)(c.Arg), c.Expected) << c.Name << "(" << c.Arg << ")";
}

// LineEndOf gives the position of the line's break, or the length 11 on the last line, and returns
// a position past the end unchanged. LineOfPos counts the breaks before a position. LineLength
// leaves out the break, so the lone CR at 9 has length 0. StartOfLine maps a line index back to a
// position and clamps anything past the last line to the length. PrevLineStart stays at 0 on the
// first line.
INSTANTIATE_TEST_SUITE_P(
    Lines, EditorQueries,
    ::testing::Values(TQueryCase{"LineStartOf", &TEditor::LineStartOf, 0, 0},
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 3, 0},
                      // A break belongs to the line it ends.
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 5, 0},
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 6, 6},
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 8, 6},
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 9, 9},
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 10, 10},
                      TQueryCase{"LineStartOf", &TEditor::LineStartOf, 11, 10},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 0, 5},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 5, 5},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 6, 8},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 9, 9},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 10, 11},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 11, 11},
                      TQueryCase{"LineEndOf", &TEditor::LineEndOf, 20, 20},
                      TQueryCase{"LineOfPos", &TEditor::LineOfPos, 0, 0},
                      TQueryCase{"LineOfPos", &TEditor::LineOfPos, 5, 0},
                      TQueryCase{"LineOfPos", &TEditor::LineOfPos, 6, 1},
                      TQueryCase{"LineOfPos", &TEditor::LineOfPos, 9, 2},
                      TQueryCase{"LineOfPos", &TEditor::LineOfPos, 10, 3},
                      TQueryCase{"LineOfPos", &TEditor::LineOfPos, 11, 3},
                      TQueryCase{"LineLength", &TEditor::LineLength, 3, 5},
                      TQueryCase{"LineLength", &TEditor::LineLength, 5, 5},
                      TQueryCase{"LineLength", &TEditor::LineLength, 7, 2},
                      TQueryCase{"LineLength", &TEditor::LineLength, 9, 0},
                      TQueryCase{"LineLength", &TEditor::LineLength, 10, 1},
                      TQueryCase{"StartOfLine", &TEditor::StartOfLine, 0, 0},
                      TQueryCase{"StartOfLine", &TEditor::StartOfLine, 1, 6},
                      TQueryCase{"StartOfLine", &TEditor::StartOfLine, 2, 9},
                      TQueryCase{"StartOfLine", &TEditor::StartOfLine, 3, 10},
                      TQueryCase{"StartOfLine", &TEditor::StartOfLine, 4, 11},
                      TQueryCase{"StartOfLine", &TEditor::StartOfLine, 99, 11},
                      TQueryCase{"PrevLineStart", &TEditor::PrevLineStart, 0, 0},
                      TQueryCase{"PrevLineStart", &TEditor::PrevLineStart, 3, 0},
                      TQueryCase{"PrevLineStart", &TEditor::PrevLineStart, 7, 0},
                      TQueryCase{"PrevLineStart", &TEditor::PrevLineStart, 9, 6},
                      TQueryCase{"PrevLineStart", &TEditor::PrevLineStart, 10, 9},
                      TQueryCase{"NextLineStart", &TEditor::NextLineStart, 0, 6},
                      TQueryCase{"NextLineStart", &TEditor::NextLineStart, 7, 9},
                      TQueryCase{"NextLineStart", &TEditor::NextLineStart, 9, 10},
                      // The last line: unchanged.
                      TQueryCase{"NextLineStart", &TEditor::NextLineStart, 10, 10},
                      TQueryCase{"NextLineStart", &TEditor::NextLineStart, 11, 11}));

TEST(EditorQueries, LineCountIsBreaksPlusOne) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    // An empty buffer already has one line, and a trailing break opens an empty last line.
    EXPECT_EQ(editor.LineCount(), 1);
    SetContent(editor, Lines);
    EXPECT_EQ(editor.LineCount(), 4);
    SetContent(editor, "a\r");
    EXPECT_EQ(editor.LineCount(), 2);
}

TEST(EditorQueries, LineLengthOfMinusOneIsTheCaretsLine) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, Lines);
    // An argument of -1 means the caret's line; the caret at 7 is on xy, of length 2.
    editor.SetCaretPos(7);
    EXPECT_EQ(editor.LineLength(-1), 2);
}

TEST(EditorQueries, NextLineStartStaysWhenTheLinesBreakIsTheLastElement) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "ab\r");
    // In ab CR the break is the last element, so there is no next line to move to and each
    // position stays; once c follows, the next line starts at 3.
    EXPECT_EQ(editor.NextLineStart(0), 0);
    EXPECT_EQ(editor.NextLineStart(1), 1);
    SetContent(editor, "ab\rc");
    EXPECT_EQ(editor.NextLineStart(1), 3);
}

// "foo-bar baz" TAB "qux": f0 o1 o2 -3 b4 a5 r6 _7 b8 a9 z10 TAB11 q12 u13 x14.
TEST(EditorQueries, PrevWordStartUsesLettersDigitsAndUnderscore) {
    // Word characters are letters, digits and underscore. From 6 inside bar the start is 4; from 4
    // it goes back over the hyphen to foo at 0; from 8 it goes back past the space to bar at 4;
    // from 15, the end, it is qux at 12.
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "foo-bar baz\tqux");
    EXPECT_EQ(editor.PrevWordStart(6), 4) << "inside the second word: just after the hyphen";
    EXPECT_EQ(editor.PrevWordStart(4), 0);
    EXPECT_EQ(editor.PrevWordStart(8), 4);
    EXPECT_EQ(editor.PrevWordStart(15), 12);
    EXPECT_EQ(editor.PrevWordStart(0), 0);
    SetContent(editor, "a_9Z");
    EXPECT_EQ(editor.PrevWordStart(4), 0);
}

TEST(EditorQueries, NextWordStartRunsToTheNextSeparatorAndPastTheirRun) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "foo-bar baz\tqux");
    // Going forward, a word runs to the next space, tab or break and then past all of them, so
    // from 0 or 4 the next start is 8, and from 12 it is the end, 15.
    EXPECT_EQ(editor.NextWordStart(4), 8);
    EXPECT_EQ(editor.NextWordStart(0), 8) << "the hyphen does not end a word this way";
    EXPECT_EQ(editor.NextWordStart(8), 12);
    EXPECT_EQ(editor.NextWordStart(12), 15);
    EXPECT_EQ(editor.NextWordStart(15), 15);
    SetContent(editor, "ab \t\r\ncd");
    // The run of space, tab, CR and LF is skipped as one, landing on c at 6.
    EXPECT_EQ(editor.NextWordStart(0), 6);
}

TEST(EditorQueries, AnEmptyBufferAnswersZero) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    // All eight queries share one signature, so one list of member pointers covers them, and each
    // answers 0 for position 0.
    for (auto query : {&TEditor::LineStartOf, &TEditor::LineEndOf, &TEditor::LineOfPos,
                       &TEditor::StartOfLine, &TEditor::PrevLineStart, &TEditor::NextLineStart,
                       &TEditor::PrevWordStart, &TEditor::NextWordStart})
        EXPECT_EQ((editor.*query)(0), 0);
}

} // namespace
} // namespace taldrin::test
