// The OK button of the header import: a topic for each chosen define.
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/HeaderImport.h"
#include "project/Session.h"

namespace taldrin {

void THeaderImport::OKBtnClick(THelpEditor& editor) {
    try {
        for (const TDefineList::TItem& item : DstListView.Items) {
            const TDefineRow& row = item.Row;
            // A bad number ends the import; the topics made so far stay.
            int32_t contextNumber = MapNumberToInt(row.MapNumber);
            // Checked against the topics as they are now, the new ones included.
            if (CheckBox1 && editor.FindTopic(row.Context) >= 0) continue;
            CreateDefineTopic(editor, row, contextNumber);
        }
    } catch (...) {
        // The topic box shows the topics that were made before the error too.
        editor.RefreshTopicBox();
        throw;
    }
    editor.RefreshTopicBox();
}

void THeaderImport::CreateDefineTopic(THelpEditor& editor, const TDefineRow& row,
                                      int32_t contextNumber) {
    editor.NewTopic();
    if (TStaticEditor* regions = editor.NonScrollEditor()) regions->NewTopic();
    TTopicItem& topic = editor.CurrentTopic();
    topic.SetContext(row.Context);
    topic.ContextNumber = contextNumber;
    topic.NonScroll = false;
    topic.Keywords.clear();
    topic.Macros.clear();
    if (CheckBox2) topic.Title = row.Context;
    // New topics are unsaved work: closing must ask before they are lost.
    editor.Session().Modified = true;
}

} // namespace taldrin
