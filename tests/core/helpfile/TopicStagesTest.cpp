// The assembly line of a compile: every stage sees every topic, the stages
// after the first in order and never before the stage ahead of them, a
// stage on several threads included, and an error in any stage stops the
// line and comes out once, whichever thread it happened on.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>

#include "helpfile/TopicStages.h"

namespace taldrin::hlp {
namespace {

TEST(TopicStages, EachStageFollowsTheOneBefore) {
    for (unsigned firstThreads : {1u, 3u}) {
        for (bool sideBySide : {false, true}) {
            SCOPED_TRACE(std::to_string(firstThreads) + (sideBySide ? " side by side" : ""));
            constexpr size_t kCount = 500;
            std::unique_ptr<std::atomic<bool>[]> first(new std::atomic<bool>[kCount]);
            std::unique_ptr<std::atomic<bool>[]> second(new std::atomic<bool>[kCount]);
            for (size_t t = 0; t < kCount; ++t)
                first[t] = second[t] = false;
            size_t secondNext = 0;
            std::vector<size_t> last;
            bool inOrder[2] = {true, true}; // one for each stage's thread
            RunTopicStages(kCount,
                           {{[&](size_t t) { first[t] = true; }, firstThreads},
                            {[&](size_t t) {
                                inOrder[0] &= t == secondNext++ && first[t];
                                second[t] = true;
                            }},
                            {[&](size_t t) {
                                inOrder[1] &= second[t].load();
                                last.push_back(t);
                            }}},
                           sideBySide);
            EXPECT_TRUE(inOrder[0] && inOrder[1]);
            ASSERT_EQ(last.size(), kCount);
            for (size_t t = 0; t < kCount; ++t)
                EXPECT_EQ(last[t], t);
        }
    }
}

TEST(TopicStages, AnErrorStopsTheLine) {
    for (size_t failing : {0u, 1u, 2u}) {
        for (bool sideBySide : {false, true}) {
            SCOPED_TRACE(std::to_string(failing) + (sideBySide ? " side by side" : ""));
            std::atomic<size_t> lastSeen{0};
            std::vector<TTopicStage> stages;
            for (size_t k = 0; k < 3; ++k)
                stages.push_back({[&, k](size_t t) {
                                      if (k == failing && t == 100)
                                          throw std::runtime_error("stage failed");
                                      if (k == 2) lastSeen = t;
                                  },
                                  k == 0 ? 2u : 1u});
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
