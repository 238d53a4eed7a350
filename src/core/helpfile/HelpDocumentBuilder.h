#pragma once
// The project made into the neutral description of its help file, in steps:
// everything but the topics first, then the topics, then the warnings. A
// compile makes the topics one by one in order while their records are
// being placed; BuildHelpDocument makes them all side by side.
#include <memory>

#include "helpfile/HelpCompiler.h"

namespace taldrin::hlp {

class TDocumentMaker;

class THelpDocumentBuilder {
  public:
    THelpDocumentBuilder(const THelpSource& source, const TCompileOptions& options,
                         TMessages& messages);
    ~THelpDocumentBuilder();

    // Settings, windows and context strings; the topics are there, empty.
    THelpDocument& Start();
    // Topic `index` with its formats and pictures numbered for the whole
    // file: called for each topic in order, from any one thread at a time.
    void MakeTopic(int index) {
        MakeTopicContent(index);
        NumberTopic(index);
    }
    // The same in two steps: the content of any topics at once on several
    // threads, then each topic numbered in topic order.
    void MakeTopicContent(int index);
    void NumberTopic(int index);
    // Every topic, on as many threads as there are cores.
    void MakeAllTopics();
    // The warnings of all topics, in topic order.
    void Finish();

  private:
    std::unique_ptr<TDocumentMaker> FMaker;
};

} // namespace taldrin::hlp
