// The steps of making the help document, and the document made at once.
#include "helpfile/HelpDocumentBuilder.h"

#include "helpfile/DocumentMaker.h"

namespace taldrin::hlp {

// Holds the maker behind a pointer, so this header need not show its type; each call below passes
// straight through to it.
THelpDocumentBuilder::THelpDocumentBuilder(const THelpSource& source,
                                           const TCompileOptions& options, TMessages& messages)
    : FMaker(std::make_unique<TDocumentMaker>(source, options, messages)) {}

THelpDocumentBuilder::~THelpDocumentBuilder() = default;

THelpDocument& THelpDocumentBuilder::Start() {
    return FMaker->Start();
}

void THelpDocumentBuilder::MakeTopicContent(int index) {
    FMaker->MakeTopicContent(index);
}

void THelpDocumentBuilder::NumberTopic(int index) {
    FMaker->NumberTopic(index);
}

void THelpDocumentBuilder::MakeAllTopics() {
    FMaker->MakeAllTopics();
}

void THelpDocumentBuilder::Finish() {
    FMaker->Finish();
}

// The three steps in their needed order: the document first, then every topic side by side, then
// the warnings.
THelpDocument BuildHelpDocument(const THelpSource& source, const TCompileOptions& options,
                                TMessages& messages) {
    THelpDocumentBuilder builder(source, options, messages);
    THelpDocument& document = builder.Start();
    builder.MakeAllTopics();
    builder.Finish();
    // `document` refers into the builder's maker, which dies on return; moving takes its contents
    // out before that.
    return std::move(document);
}

} // namespace taldrin::hlp
