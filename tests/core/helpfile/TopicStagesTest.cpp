// The assembly line of a compile: every stage sees every topic in order,
// never before the stage ahead of it, and an error in any stage stops the
// line and comes out once, whichever thread it happened on.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

#include "helpfile/TopicStages.h"

namespace taldrin::hlp {
namespace {

TEST(TopicStages, EachStageFollowsTheOneBefore) {
    for (bool sideBySide : {false, true}) {
        SCOPED_TRACE(sideBySide);
        constexpr size_t kCount = 500;
        std::atomic<size_t> first{0}, second{0};
        std::vector<size_t> last;
        bool inOrder[3] = {true, true, true}; // one for each stage's thread
        RunTopicStages(kCount,
                       {[&](size_t t) {
                            inOrder[0] &= t == first;
                            ++first;
                        },
                        [&](size_t t) {
                            inOrder[1] &= t == second && t < first;
                            ++second;
                        },
                        [&](size_t t) {
                            inOrder[2] &= t < second;
                            last.push_back(t);
                        }},
                       sideBySide);
        EXPECT_TRUE(inOrder[0] && inOrder[1] && inOrder[2]);
        ASSERT_EQ(last.size(), kCount);
        EXPECT_EQ(last.back(), kCount - 1);
    }
}

TEST(TopicStages, AnErrorStopsTheLine) {
    for (size_t failing : {0u, 1u, 2u}) {
        for (bool sideBySide : {false, true}) {
            SCOPED_TRACE(std::to_string(failing) + (sideBySide ? " side by side" : ""));
            std::atomic<size_t> lastSeen{0};
            std::vector<TTopicStage> stages;
            for (size_t k = 0; k < 3; ++k)
                stages.push_back([&, k](size_t t) {
                    if (k == failing && t == 100) throw std::runtime_error("stage failed");
                    if (k == 2) lastSeen = t;
                });
            try {
                RunTopicStages(1000, stages, sideBySide);
                ADD_FAILURE() << "no error";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "stage failed");
            }
            EXPECT_LT(lastSeen.load(), 100u);
        }
    }
}

} // namespace
} // namespace taldrin::hlp
