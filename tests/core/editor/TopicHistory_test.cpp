// Following jumps and going back through the back-to-topic history.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "editor/StaticEditor.h"
#include "editor/TopicHistory.h"

namespace taldrin::test {
namespace {

// Each test starts with five topics (indexes 0 to 4, contexts Topic1 to Topic5) in both editors,
// both showing the first, and with an empty history.
class TopicHistoryTest : public ::testing::Test {
  protected:
    TEditorWorld w;
    THelpEditor main{w.Session, w.Services()};
    TStaticEditor nonScroll{main};

    void SetUp() override {
        // Both editors get each new topic so that their lists stay the same length.
        for (int i = 0; i < 4; ++i) {
            main.NewTopic();
            nonScroll.NewTopic();
        }
        main.GotoTopicInBoth(0);
    }
};

// History entries are topic indexes kept as strings, newest last, and the back hint names the
// context of the newest entry: jumping 0 to 2 to 4 leaves "0", "2" and a hint naming Topic3.
TEST_F(TopicHistoryTest, TwoJumpsThenTwoBacksReturnToTheFirstTopic) {
    main.FollowJump(2);
    EXPECT_EQ(main.TopicIndex(), 2);
    EXPECT_EQ(nonScroll.TopicIndex(), 2);
    EXPECT_TRUE(w.View.BackEnabled);
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic1");
    main.FollowJump(4);
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic3");
    EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0", "2"}));

    // Going back removes the newest entry, shows that topic in both editors and points the hint at
    // the entry now newest.
    main.GoBack();
    EXPECT_EQ(main.TopicIndex(), 2);
    EXPECT_EQ(nonScroll.TopicIndex(), 2);
    EXPECT_TRUE(w.View.BackEnabled);
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic1");
    EXPECT_EQ(w.View.Status[1], "#3 Topic3");

    main.GoBack();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_FALSE(w.View.BackEnabled);
    EXPECT_EQ(w.View.BackHint, "Back to topic");
    EXPECT_TRUE(w.Session.TopicHistory.empty());

    main.GoBack(); // nothing left
    EXPECT_EQ(main.TopicIndex(), 0);
}

TEST_F(TopicHistoryTest, AJumpFromTheNonScrollingRegionMovesBothEditors) {
    nonScroll.FollowJump(3);
    EXPECT_EQ(main.TopicIndex(), 3);
    EXPECT_EQ(nonScroll.TopicIndex(), 3);
    EXPECT_EQ(w.Session.TopicHistory, (std::vector<std::string>{"0"}));
    nonScroll.GoBack();
    EXPECT_EQ(main.TopicIndex(), 0);
}

// With five topics, 5 and -1 both fall outside 0 to 4.
TEST_F(TopicHistoryTest, AJumpToATopicThatDoesNotExistDoesNothing) {
    main.FollowJump(5);
    main.FollowJump(-1);
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_TRUE(w.Session.TopicHistory.empty());
    EXPECT_FALSE(w.View.BackEnabled);
}

// Entries are taken from the end: "junk" and then the out-of-range "9" each leave the topic where
// it is, and while "9" is newest the hint shows an empty name.
TEST_F(TopicHistoryTest, GoingBackToAPositionThatNoLongerExistsIsSkipped) {
    w.Session.TopicHistory = {"1", "9", "junk"};
    w.View.BackEnabled = true;
    main.GoBack();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(w.View.BackHint, "Back to topic: ");
    main.GoBack();
    EXPECT_EQ(main.TopicIndex(), 0);
    EXPECT_EQ(w.View.BackHint, "Back to topic: Topic2");
    main.GoBack();
    EXPECT_EQ(main.TopicIndex(), 1);
    EXPECT_FALSE(w.View.BackEnabled);
}

// An entry equal to the deleted index goes, larger ones drop by one, and smaller or non-numeric
// ones stay: "0", "2", "3", "5" with 2 deleted gives "0", "2", "4".
TEST(TopicHistoryAdjust, EntriesOfTheDeletedTopicGoAndLaterOnesMoveDown) {
    struct TCase {
        std::vector<std::string> Before;
        int32_t Deleted;
        std::vector<std::string> After;
    } cases[] = {
        {{"0", "2", "3", "5"}, 2, {"0", "2", "4"}}, {{"2", "2"}, 2, {}}, {{"1", "0"}, 0, {"0"}},
        {{"junk", "4"}, 1, {"junk", "3"}},          {{}, 0, {}},
    };
    for (TCase& c : cases) {
        std::vector<std::string> history = c.Before;
        AdjustHistoryForDeletedTopic(history, c.Deleted);
        EXPECT_EQ(history, c.After);
    }
}

} // namespace
} // namespace taldrin::test
