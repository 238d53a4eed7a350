// The line index kept in step with edits: line starts, line numbers and
// line ends must always be those a walk over the codes gives.
#include <gtest/gtest.h>

#include <random>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "editor/HelpEditor.h"

namespace taldrin::test {
namespace {

// The answers of a walk from the start of the content.
void ExpectWalkAnswers(const TEditor& e) {
    std::string codes = Codes(e);
    int32_t line = 0;
    for (int32_t i = 0; i <= e.TextLen(); ++i) {
        ASSERT_EQ(e.LineOfPos(i), line) << i;
        int32_t end = i;
        while (end < e.TextLen() && !IsBreak(static_cast<uint8_t>(codes[static_cast<size_t>(end)])))
            ++end;
        if (i < e.TextLen()) {
            ASSERT_EQ(e.LineEndOf(i), end) << i;
        }
        if (i < e.TextLen() && IsBreak(static_cast<uint8_t>(codes[static_cast<size_t>(i)]))) {
            ++line;
            ASSERT_EQ(e.StartOfLine(line), i + 1);
        }
    }
    ASSERT_EQ(e.LineCount(), line + 1);
    ASSERT_EQ(e.StartOfLine(line + 1), e.TextLen()) << "never beyond the content";
}

TEST(LineIndex, StaysThatOfAWalkThroughRandomInsertsAndDeletes) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    std::mt19937 random(42);
    const char pieces[] = "ab\r\n c";
    for (int step = 0; step < 3000; ++step) {
        int32_t len = editor.TextLen();
        // Edits cluster around a moving point, as typing does, with jumps.
        int32_t at = step % 50 == 0 ? static_cast<int32_t>(random() % (len + 1))
                                    : std::min(len, static_cast<int32_t>(step % 97));
        if (random() % 3 == 0 && len > 0) {
            editor.DeleteChars(std::min(at, len - 1), static_cast<int32_t>(random() % 4) + 1);
        } else {
            std::string s;
            for (int k = static_cast<int>(random() % 5) + 1; k > 0; --k)
                s += pieces[random() % (sizeof pieces - 1)];
            editor.InsertText(s, at);
        }
        if (step % 100 == 0) ExpectWalkAnswers(editor);
    }
    ExpectWalkAnswers(editor);
}

TEST(LineIndex, IsRebuiltWhenAnotherTopicIsShown) {
    TSession session = MakeSession();
    THelpEditor editor(session);
    SetContent(editor, "a\rb\rc");
    editor.NewTopic();
    SetContent(editor, "x");
    EXPECT_EQ(editor.LineCount(), 1);
    editor.GotoTopic(0);
    EXPECT_EQ(editor.LineCount(), 3);
    EXPECT_EQ(editor.StartOfLine(2), 4);
}

} // namespace
} // namespace taldrin::test
