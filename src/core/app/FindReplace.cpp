#include "app/FindReplace.h"

#include <algorithm>
#include <cstring>

#include "editor/ContentDialogs.h"
#include "editor/StaticEditor.h"
#include "editor/UndoStepScope.h"
#include "platform/UserDialogs.h"

namespace taldrin {

namespace {

// The first occurrence of `s` in the codes of `text` at or after `from`.
int32_t FindInCodes(const uint8_t* text, int32_t length, int32_t from, std::string_view s) {
    if (s.empty() || !text || from < 0 || from >= length) return -1;
    std::string_view codes(reinterpret_cast<const char*>(text), static_cast<size_t>(length));
    size_t at = codes.find(s, static_cast<size_t>(from));
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// In a topic that is not shown. Its codes and elements are parallel, so the
// element count is the length; a match is only taken when no terminator
// comes before its end (a topic whose buffer says otherwise).
int32_t FindInTopic(const TTopicItem& topic, std::string_view s) {
    if (topic.Text.empty()) return -1;
    size_t length = std::min(topic.Chars.size(), topic.Text.size() - 1);
    int32_t p = FindInCodes(topic.Text.data(), static_cast<int32_t>(length), 0, s);
    if (p == -1 || std::memchr(topic.Text.data(), 0, static_cast<size_t>(p) + s.size())) return -1;
    return p;
}

// Codes that change more than the rest of their row when they come or go.
bool ChangesRows(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        uint8_t code = static_cast<uint8_t>(c);
        return IsBreak(code) || code == chBitmap || code == chButton;
    });
}

void SelectMatch(TEditor& editor, int32_t p, size_t length) {
    editor.SetSelEnd(-1);
    editor.SetCaretPos(p);
    editor.SetSelStart(p);
    editor.SetSelEnd(p + static_cast<int32_t>(length));
}

} // namespace

int32_t FindText(const TEditor& editor, std::string_view s) {
    const std::vector<uint8_t>* text = editor.Buffer();
    if (!text) return -1;
    return FindInCodes(text->data(), editor.TextLen(), editor.CaretPos(), s);
}

void ReplaceSelection(THelpEditor& editor, std::string_view s) {
    // Each confirmed replacement is a step of its own.
    TUndoStepScope step(editor, "Replace");
    editor.CutToClipboard();
    int32_t at = editor.CaretPos();
    int32_t before = editor.TextLen();
    editor.InsertText(s, at);
    editor.SetSelEnd(-1);
    editor.SetSelStart(at);
    editor.SetSelEnd(at + (editor.TextLen() - before));
}

TFindReplace::TFindReplace(THelpEditor& mainEditor, TStaticEditor& nonScrollEditor)
    : FMain(mainEditor), FNonScroll(nonScrollEditor) {}

std::string TFindReplace::NotFoundMessage(std::string_view s) {
    return "Search string " + std::string(s) + " not found";
}

void TFindReplace::ReportNotFound(std::string_view s) {
    if (IUserDialogs* dialogs = FMain.Services().Dialogs)
        dialogs->MessageBox(NotFoundMessage(s), "Taldrin", TMsgButtons::Ok, TMsgIcon::Information);
}

void TFindReplace::ShowInBoth(int32_t index) {
    FMain.ShowTopicAt(index);
    FNonScroll.ShowTopicAt(index);
}

void TFindReplace::NextTopicInBoth() {
    FMain.NextTopic();
    FNonScroll.NextTopic();
}

void TFindReplace::Find1Click(THelpEditor& active, IFindDialogs& dialogs) {
    if (!dialogs.ExecuteFind(FindOptions)) return;
    Find(active, FindOptions);
}

void TFindReplace::Replace1Click(THelpEditor& active, IFindDialogs& dialogs) {
    if (!dialogs.ExecuteReplace(ReplaceOptions)) return;
    Replace(active, ReplaceOptions);
}

void TFindReplace::Find(THelpEditor& active, const TFindOptions& options) {
    const std::string& s = options.SearchText;
    active.SetSelEnd(-1);
    active.SetSelStart(0);
    int32_t start = FMain.TopicIndex();
    int32_t p = FindText(active, s);
    if (p == -1 && options.AllTopics) {
        // The other topics in next-topic order; the start topic is not
        // searched again. Only the topic where the search ends is shown:
        // passing through the others would show nothing the user could see.
        int32_t count = std::min(FMain.Topics.Count(), active.Topics.Count());
        int32_t found = -1;
        for (int32_t k = 1; k < count && !s.empty() && found == -1; ++k) {
            int32_t t = (start + k) % count;
            if (FindInTopic(active.Topics.Items(t), s) != -1) found = t;
        }
        ShowInBoth(found != -1 ? found : start);
        active.SetSelEnd(-1);
        active.SetSelStart(0);
        active.SetCaretPos(0);
        if (found != -1) p = FindText(active, s);
    }
    if (p == -1) {
        ReportNotFound(s);
        return;
    }
    SelectMatch(active, p, s.size());
    active.UpdateCaret();
    // "Make jump": the jump properties as for a new hotspot made of the
    // match, so that the author starts from a jump rather than from the
    // plain character's empty settings.
    if (options.MakeJump) {
        if (IContentDialogs* dialogs = active.Services().ContentDialogs)
            dialogs->EditJumpProperties(active, nullptr);
    }
}

void TFindReplace::Replace(THelpEditor& active, const TReplaceOptions& options) {
    IUserDialogs* dialogs = FMain.Services().Dialogs;
    if (!dialogs) return;
    const std::string& s = options.SearchText;
    bool rows = ChangesRows(s) || ChangesRows(options.ReplaceWith);
    active.SetSelEnd(-1);
    active.SetSelStart(0);
    int32_t start = active.TopicIndex();
    bool found = false;
    for (;;) {
        found = false;
        for (int32_t p = FindText(active, s); p != -1; p = FindText(active, s)) {
            SelectMatch(active, p, s.size());
            found = true;
            TMsgResult answer = dialogs->MessageBox(
                ConfirmText, ConfirmCaption, TMsgButtons::YesNoCancel, TMsgIcon::Information);
            if (answer == TMsgResult::Cancel) return; // the match stays selected
            if (answer == TMsgResult::Yes) {
                ReplaceSelection(active, options.ReplaceWith);
                if (rows)
                    active.Redraw(active.LineOfPos(active.CaretPos()), false);
                else
                    active.RedrawFrom(active.CaretPos(), false);
            }
            // The next search starts one element after the match.
            active.SetCaretPos(active.CaretPos() + 1);
        }
        if (!options.AllTopics) break;
        active.SetSelEnd(-1);
        active.SetSelStart(0);
        NextTopicInBoth();
        active.SetCaretPos(0);
        if (active.TopicIndex() == start) break;
    }
    active.UpdateCaret();
    if (!found) ReportNotFound(s);
}

} // namespace taldrin
