// Clearing and moving topic jumps when a topic is deleted.
#include <gtest/gtest.h>

#include "editor/JumpReferences.h"
#include "project/HelpProject.h"

namespace taldrin::test {
namespace {

// One topic whose elements are given by (kind, jump type, jump) triples.
struct TElementSpec {
    TCharKind Kind;
    TJumpType Type;
    int32_t Jump;
};

// The project is local and only used to add the topic. Every element gets a non-default look (font
// 4, size 18, bold italic, colour 0x0000FF), so a test can see what a clear resets and what it
// keeps.
TTopics MakeTopics(const std::vector<TElementSpec>& elementSpecs) {
    THelpProject project;
    TTopics topics;
    TTopicItem& t = topics.Items(topics.AddTopic("Topic1", project));
    for (const TElementSpec& s : elementSpecs) {
        TChar c(0);
        c.Ch = s.Kind == ckBitmap ? chBitmap : s.Kind == ckButton ? chButton : 'x';
        c.Kind = s.Kind;
        c.JumpType = s.Type;
        c.JumpKind = s.Type == jtNone ? jkNone : jkJumpLink;
        c.Jump = s.Jump;
        c.FontName = 4;
        c.FontSize = 18;
        c.FontStyle = fsBold | fsItalic;
        c.Color = 0x0000FF;
        // The one-pixel picture lets a test check that a cleared bitmap keeps it.
        if (s.Kind == ckBitmap) c.SetBitmap(TBitmap{1, 1, {7}});
        t.Chars.PushBack(std::move(c));
    }
    // Text is rebuilt from Chars, since the clearing stops where Text ends (see the last test).
    t.RebuildText();
    return topics;
}

TEST(JumpReferences, AJumpToTheDeletedTopicBecomesPlainTextInTheDefaultLook) {
    TTopics topics = MakeTopics({{ckChar, jtContext, 2}, {ckChar, jtContext, 1}});
    // Topic 2 is deleted, with default font 1 and size 12. Element 0 jumps to it and is cleared;
    // element 1 jumps to topic 1 and keeps its jump and look.
    ClearJumpReferences(topics, 2, /*defaultFontIndex*/ 1, /*defaultFontSize*/ 12);
    const TChar& cleared = topics.Items(0).Chars[0];
    EXPECT_EQ(cleared.JumpType, jtNone);
    EXPECT_EQ(cleared.JumpKind, jkNone);
    EXPECT_EQ(cleared.Jump, -1);
    EXPECT_EQ(cleared.FontName, 1);
    EXPECT_EQ(cleared.FontSize, 12);
    EXPECT_EQ(cleared.Color, 0u);
    EXPECT_EQ(cleared.FontStyle, fsBold | fsItalic) << "the style stays";
    const TChar& other = topics.Items(0).Chars[1];
    EXPECT_EQ(other.JumpType, jtContext);
    EXPECT_EQ(other.Jump, 1);
    EXPECT_EQ(other.FontName, 4);
}

// Unlike characters, these keep font 4 and colour 0x0000FF, and their codes in Text stay those of
// a bitmap and a button.
TEST(JumpReferences, BitmapsAndButtonsKeepKindPictureAndLookAndLoseTheHotspot) {
    TTopics topics = MakeTopics({{ckBitmap, jtContext, 3}, {ckButton, jtContext, 3}});
    ClearJumpReferences(topics, 3, 1, 12);
    for (size_t i = 0; i < 2; ++i) {
        const TChar& c = topics.Items(0).Chars[i];
        EXPECT_FALSE(c.IsHotspot()) << i;
        EXPECT_EQ(c.Jump, -1) << i;
        EXPECT_EQ(c.FontName, 4) << i;
        EXPECT_EQ(c.Color, 0x0000FFu) << i;
    }
    EXPECT_EQ(topics.Items(0).Chars[0].Kind, ckBitmap);
    ASSERT_NE(topics.Items(0).Chars[0].Bitmap(), nullptr);
    EXPECT_EQ(topics.Items(0).Chars[1].Kind, ckButton);
    EXPECT_EQ(topics.Items(0).Text[0], chBitmap);
    EXPECT_EQ(topics.Items(0).Text[1], chButton);
}

// After deleting topic 2, context jumps 3, 7 and 4 become 2, 6 and 3, while 0 and 2 stay. The
// help-file and macro elements keep -1 and 5, as they are not topic jumps.
TEST(JumpReferences, OnlyTopicJumpsAfterTheDeletedTopicMoveDown) {
    TTopics topics = MakeTopics({{ckChar, jtContext, 0},
                                 {ckChar, jtContext, 2},
                                 {ckChar, jtContext, 3},
                                 {ckChar, jtContext, 7},
                                 {ckChar, jtHelpFile, -1},
                                 {ckChar, jtMacro, 5},
                                 {ckBitmap, jtContext, 4}});
    ShiftJumpReferences(topics, 2);
    std::vector<int32_t> jumps;
    for (const TChar& c : topics.Items(0).Chars)
        jumps.push_back(c.Jump);
    EXPECT_EQ(jumps, (std::vector<int32_t>{0, 2, 2, 6, -1, 5, 3}));
}

// Writing 0 over the second code ends the content after one element, so element 1 keeps its jump.
TEST(JumpReferences, ElementsBehindTheEndOfTheTextAreLeftAlone) {
    TTopics topics = MakeTopics({{ckChar, jtContext, 2}, {ckChar, jtContext, 2}});
    topics.Items(0).Text[1] = 0; // the content ends after the first element
    ClearJumpReferences(topics, 2, 1, 12);
    EXPECT_FALSE(topics.Items(0).Chars[0].IsHotspot());
    EXPECT_TRUE(topics.Items(0).Chars[1].IsHotspot());
}

} // namespace
} // namespace taldrin::test
