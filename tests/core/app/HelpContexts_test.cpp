// Every help context the program opens is a topic of the user guide, under
// the number and context string the program uses.
#include <gtest/gtest.h>

#include "app/HelpContexts.h"
#include "import/TextProject.h"
#include "project/Session.h"
#include "util/FileRead.h"

namespace taldrin {
namespace {

TEST(HelpContexts, EveryNumberIsATopicOfTheUserGuide) {
    const std::string guide = std::string(TALDRIN_FIXTURES) + "/../../help/Taldrin.txt";
    TSession session({"Arial"}, "Arial");
    TTopics topics, nonScroll;
    TContentsTree contents;
    ReadTextProject(ReadFileBytes(guide), guide, session, topics, nonScroll, contents);
    for (const THelpContext& c : HelpContexts) {
        int i = topics.IndexOfContext(c.Context);
        ASSERT_GE(i, 0) << c.Context;
        EXPECT_EQ(topics.Items(i).ContextNumber, c.Number) << c.Context;
    }
    EXPECT_EQ(HelpContextString(hcEditor), "Editor");
    EXPECT_EQ(HelpContextString(99999), "Contents");
}

} // namespace
} // namespace taldrin
