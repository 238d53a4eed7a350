// Copy, Cut and Paste: the private element format, RTF and text.
#include <set>

#include "import/RtfImport.h"
#include "import/RtfReader.h"
#include "output/SelectionRtf.h"

#include "editor/ClipboardData.h"
#include "editor/HelpEditor.h"
#include "editor/UndoStepScope.h"
#include "platform/Clipboard.h"
#include "platform/PictureLoader.h"
#include "platform/UserDialogs.h"
#include "project/Session.h"

namespace taldrin {

void TEditor::PasteFromClipboard() {
    IClipboard* clipboard = FServices.Clipboard;
    if (!clipboard || !FText) return;
    std::optional<std::string> text = clipboard->Text();
    if (!text) return;
    TUndoStepScope step(*this, "Paste");
    if (HasSelection()) DeleteSelection(false); // what is pasted replaces the selection
    std::string codes = ClipboardTextCodes(*text);
    int32_t line = LineOfPos(FCaretPos);
    InsertText(codes, FCaretPos);
    FCaretPos += static_cast<int32_t>(codes.size());
    FSelStart = FCaretPos; // the anchor of a selection Shift may start next
    ShowEdit(line);
}

void TEditor::ShowEdit(int32_t line) {
    // The caret, the line:column text and the bar follow the edit at once,
    // whoever repaints afterwards.
    FitToContent();
    Redraw(line, true);
    CaretMoved();
}

void THelpEditor::CopyToClipboard() {
    if (!HasSelection() || !FServices.Clipboard || !FElements) return;
    // Other programs receive the selection as text and as RTF beside it.
    int32_t low = SelLow(), high = SelHigh();
    FServices.Clipboard->SetContent(
        EncodeClipboardElements(*FElements, low, high, FSession.DefaultFontIndex),
        MakeSelectionText(*FElements, low, high),
        MakeSelectionRTF(FSession, *FElements, low, high));
}

void THelpEditor::CutToClipboard() {
    if (!HasSelection()) return;
    TUndoStepScope step(*this, "Cut");
    CopyToClipboard();
    int32_t low = SelLow(), count = SelHigh() - SelLow();
    SetSelEnd(-1);
    DeleteChars(low, count);
    FCaretPos = low;
    FSelStart = low;
    ShowEdit(LineOfPos(low));
}

void THelpEditor::PasteFromClipboard() {
    IClipboard* clipboard = FServices.Clipboard;
    if (!clipboard || !FText) return;
    // Our own elements first, then another program's RTF with its
    // formatting, then plain text with the element defaults.
    std::optional<std::string> data =
        clipboard->HasPrivate() ? clipboard->PrivateData() : std::nullopt;
    if (!data) {
        if (std::optional<std::string> rtf =
                clipboard->HasRtf() ? clipboard->Rtf() : std::nullopt) {
            PasteRtf(*rtf);
            return;
        }
        TEditor::PasteFromClipboard();
        return;
    }
    TUndoStepScope step(*this, "Paste");
    // The whole block is read before anything is inserted: a damaged block
    // raises its error and leaves the content as it was.
    std::vector<TChar> elements = DecodeClipboardElements(*data, FSession.DefaultFontIndex);
    if (HasSelection()) DeleteSelection(false);
    int32_t line = LineOfPos(FCaretPos);
    std::string codes;
    codes.reserve(elements.size());
    for (const TChar& e : elements)
        codes += static_cast<char>(e.Ch);
    InsertText(codes, FCaretPos);
    std::set<std::string> missing;
    for (size_t k = 0; k < elements.size(); ++k) {
        TChar& target = *ElementAt(FCaretPos + static_cast<int32_t>(k));
        target = std::move(elements[k]);
        if (target.Kind == ckBitmap && !LoadElementPicture(target))
            missing.insert(target.BmpName());
    }
    FCaretPos += static_cast<int32_t>(elements.size());
    FSelStart = FCaretPos;
    ShowEdit(line);
    for (const std::string& name : missing)
        ReportMissingPicture(name);
}

void THelpEditor::PasteRtf(const std::string& rtf) {
    TRtfText text = ReadRtf(rtf);
    if (text.ParagraphCount() == 0) return;
    TUndoStepScope step(*this, "Paste");
    if (HasSelection()) DeleteSelection(true);
    int32_t before = FTextLen;
    // Pasted text ends where the copied text ended: no break after it.
    ImportRtfText(*this, text, false);
    FCaretPos += FTextLen - before;
    FSelStart = FCaretPos;
}

bool THelpEditor::LoadElementPicture(TChar& element) {
    element.ClearBitmap();
    IPictureLoader* loader = FSession.PictureLoader;
    if (!loader) return true; // pictures are not loaded here: nothing to report
    std::optional<TBitmap> picture = loader->LoadPicture(element.BmpName());
    if (!picture) return false; // the element shows MissingBitmap
    element.SetBitmap(std::move(*picture));
    return true;
}

void THelpEditor::ReportMissingPicture(const std::string& fileName) {
    if (!FServices.Dialogs) return;
    FServices.Dialogs->MessageBox("The bitmap file \"" + fileName + "\" could not be loaded",
                                  ApplicationTitle, TMsgButtons::Ok, TMsgIcon::Warning);
}

} // namespace taldrin
