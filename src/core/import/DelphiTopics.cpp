// The run of the Delphi topic generator: the order of its passes.
#include "import/DelphiTopics.h"

#include "app/MainView.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "editor/UndoStepScope.h"
#include "import/DeclTreeKeys.h"
#include "import/DelphiTopicsGenerator.h"
#include "platform/TextAttributeBar.h"
#include "project/Session.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// The Bold, Italic and Underline buttons up, the default font and size.
void ResetAttributeBar(THelpEditor& editor) {
    ITextAttributeBar* bar = editor.Services().Bar;
    if (!bar) return;
    bar->SetStyleDown(fsBold, false);
    bar->SetStyleDown(fsItalic, false);
    bar->SetStyleDown(fsUnderline, false);
    bar->SetFontIndex(editor.Session().DefaultFontIndex);
    bar->SetFontSizeIndex(editor.Session().DefaultFontSizeIndex);
}

} // namespace

void GenerateDelphiTopics(THelpEditor& editor, TStaticEditor& regions, const TDeclTree& tree) {
    if (tree.Empty()) throw EQelError(MustParseFirstMessage);
    ResetAttributeBar(editor);
    // Generated topics are built, not edited: no undo steps for them.
    TUndoSuspend mainRecording(editor), regionRecording(regions);
    TDelphiTopicGenerator(editor, regions, tree).Run();
}

TDelphiTopicGenerator::TDelphiTopicGenerator(THelpEditor& editor, TStaticEditor& regions,
                                             const TDeclTree& tree)
    : FMain(editor), FRegions(regions), FTree(tree), FContexts(tree),
      FStyles(TDelphiStyles::FromSession(editor.Session())) {
    if (!tree.Empty()) {
        // "Buttons unit" gives "Buttons " (with its blank).
        FUnitName = std::string(delphitext::Through(tree.Text(0), ' '));
        FRootContext = FContexts.Of(0);
    }
}

void TDelphiTopicGenerator::Run() {
    if (FTree.Empty()) throw EQelError(MustParseFirstMessage);
    NewTopicInBoth();
    int32_t unitTopic = FMain.TopicIndex();
    MakeTopics();
    MakeListTopics();
    GotoTopicInBoth(unitTopic);
    WriteUnitTopic();
    for (size_t node : ClassNodes())
        WriteClass(node);
    WriteTypeTopics();
    ResetSelection(FMain);
    ResetSelection(FRegions);
    if (IMainView* view = FMain.Services().View) view->NotifyContentsEditor();
}

void TDelphiTopicGenerator::NewTopicInBoth() {
    FMain.NewTopic();
    FRegions.NewTopic();
}

void TDelphiTopicGenerator::GotoTopicInBoth(int32_t topic) {
    FMain.GotoTopic(topic);
    FRegions.GotoTopic(topic);
}

bool TDelphiTopicGenerator::GotoNodeTopic(size_t node) {
    int32_t topic = FMain.FindTopic(FContexts.Of(node));
    // Every node the passes visit owns a topic; should one be missing, its
    // content must not land in whatever topic happens to be shown.
    if (topic < 0) return false;
    GotoTopicInBoth(topic);
    return true;
}

std::vector<size_t> TDelphiTopicGenerator::ClassNodes() const {
    std::vector<size_t> classes;
    for (size_t i = 0; i < FTree.Count(); ++i)
        if (FTree.Level(i) == 1 && delphitext::Contains(FContexts.Of(i), "_Component"))
            classes.push_back(i);
    return classes;
}

} // namespace taldrin
