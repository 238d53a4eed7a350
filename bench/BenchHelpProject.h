#pragma once
// The project the build benchmarks write: topics of 1,000 elements each, as
// an author writes them - words, a bold word now and then, a coloured one,
// paragraph ends, a tab, and a jump every few lines.
#include <string>

#include "output/HelpSource.h"
#include "project/Session.h"
#include "project/Topics.h"

namespace taldrin::bench {

struct TBenchProject {
    TSession Session;
    TTopics Topics;
    TTopics NonScroll;

    explicit TBenchProject(int topics = 1000) {
        Session.FontList = {"Arial", "Courier New", "Times New Roman"};
        const std::string words = "the help compiler reads every topic of the project and ";
        for (int t = 0; t < topics; ++t) {
            std::string context = "Topic" + std::to_string(t + 1);
            Topics.AddTopic(context, Session.Project);
            NonScroll.AddTopic(context, Session.Project);
            TTopicItem& topic = Topics.Items(t);
            topic.Title = "Title of topic " + std::to_string(t + 1);
            topic.Keywords = "alpha,beta,gamma";
            topic.ContextNumber = t + 1;
            topic.Chars.Reserve(1000);
            for (int i = 0; i < 1000; ++i) {
                TChar e(0);
                e.Ch = static_cast<uint8_t>(words[static_cast<size_t>(i) % words.size()]);
                if (i % 120 == 119) e.Ch = chParagraph;
                if (i % 300 == 40) e.Ch = chTab;
                if (i % 90 >= 10 && i % 90 < 15) e.FontStyle = fsBold;
                if (i % 150 >= 60 && i % 150 < 66) e.Color = 0x0000FF;
                if (i % 200 >= 100 && i % 200 < 110) {
                    e.JumpKind = jkJumpLink;
                    e.JumpType = jtContext;
                    e.Jump = (t + 1) % topics;
                }
                topic.Chars.PushBack(std::move(e));
            }
            topic.RebuildText();
        }
    }
    THelpSource Source() const { return {Topics, NonScroll, Session}; }
};

} // namespace taldrin::bench
