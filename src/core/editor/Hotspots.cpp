// Hotspots, bitmaps and buttons in the editor: the hover cursor and hint,
// following a topic jump with the right button, the style shortcuts, and
// inserting, changing and clearing active elements.
#include "app/MainView.h"
#include "editor/ContentDialogs.h"
#include "editor/HelpEditor.h"
#include "editor/UndoStepScope.h"
#include "platform/Canvas.h"
#include "platform/EditorWindow.h"
#include "platform/TextAttributeBar.h"

namespace taldrin {

bool THelpEditor::StyleShortcut(uint16_t key) {
    if (ITextAttributeBar* bar = FServices.Bar) {
        TFontStyles style = key == 'B' ? fsBold : key == 'I' ? fsItalic : fsUnderline;
        if (HasSelection()) {
            bar->SetStyleDown(style, !bar->StyleDown(style));
            ApplyToolbarFormat();
        } else {
            // Without a selection the styles are those of the characters
            // typed next, until the caret moves: the look typing takes here
            // with the style toggled.
            const TChar* look = TypingSource(FCaretPos, FCaretPos);
            TFontStyles base = FTypingStylePos == FCaretPos   ? FTypingStyle
                               : look && look->Kind == ckChar ? look->FontStyle
                                                              : 0;
            FTypingStyle = base ^ style;
            FTypingStylePos = FCaretPos;
            ShowTypingLook(*bar);
        }
    }
    return true;
}

void THelpEditor::ShowHover() {
    if (!FWindow || !FWindow->Focused()) return;
    if (FHoverPos == -1) {
        // Nothing under the mouse (below the content): no hand and no hint.
        FWindow->SetCursor(TCursorKind::IBeam);
        if (FServices.View) FServices.View->SetStatusText(2, "");
        return;
    }
    const TChar* element = ElementAt(FHoverPos);
    bool hotspot = element && element->IsHotspot();
    FWindow->SetCursor(hotspot ? TCursorKind::Hand : TCursorKind::IBeam);
    if (FServices.View)
        FServices.View->SetStatusText(2, hotspot ? HotspotHint(*element, true) : std::string());
}

void THelpEditor::RightButtonUp(TShiftState shift, int x, int y) {
    const TChar* element = FHoverPos != -1 ? ElementAt(FHoverPos) : nullptr;
    if (element && element->IsHotspot() && !HasSelection()) {
        FollowHotspot(shift);
        return;
    }
    if (FWindow) FWindow->PopupMenu(x, y);
}

void THelpEditor::FollowHotspot(TShiftState shift) {
    TChar* element = FHoverPos != -1 ? ElementAt(FHoverPos) : nullptr;
    if (!element || !element->IsHotspot() || HasSelection()) return;
    if (element->JumpType != jtContext) return;
    SetSelEnd(-1);
    FCaretPos = 0;
    UpdateCaret();
    if (shift == ssCtrl) {
        if (FServices.ContentDialogs) FServices.ContentDialogs->EditJumpProperties(*this, element);
    } else {
        FollowJump(element->Jump);
    }
    ScrollingEditor().RefreshTopicBox();
}

void THelpEditor::InsertBitmap(const std::string& fileName) {
    if (!FText) return;
    TUndoStepScope step(*this, "Insert Bitmap");
    HideCaret();
    InsertText(std::string(1, static_cast<char>(chBitmap)), FCaretPos);
    TChar& element = *ElementAt(FCaretPos);
    element.Kind = ckBitmap;
    element.SetBmpName(fileName);
    bool loaded = LoadElementPicture(element);
    RedrawFrom(FCaretPos, false);
    ShowCaret();
    UpdateCaret();
    if (!loaded) ReportMissingPicture(fileName);
}

void THelpEditor::SetButton(int32_t i, const std::string& caption, const std::string& macros) {
    TChar& element = *ElementAt(i);
    TCharLayout& layout = LayoutOf(i);
    element.Kind = ckButton;
    element.SetHelpName(caption.empty() ? std::string(" ") : caption);
    element.SetMacroStr(macros);
    layout.Height = 0;
    if (FWindow) {
        ICanvas& canvas = Screen();
        canvas.SetFont(TFontSpec{"Arial", 8, 0, clBlack});
        layout.Height = canvas.TextHeight(element.HelpName()) + 4;
    }
}

void THelpEditor::InsertButton(const std::string& caption, const std::string& macros) {
    if (!FText) return;
    TUndoStepScope step(*this, "Insert Button");
    HideCaret();
    InsertText(std::string(1, static_cast<char>(chButton)), FCaretPos);
    SetButton(FCaretPos, caption, macros);
    RedrawFrom(FCaretPos, false);
    ShowCaret();
    UpdateCaret();
}

void THelpEditor::UpdateButton(const std::string& caption, const std::string& macros) {
    TChar* element = ElementAt(FCaretPos);
    // Only a button becomes a button again: the code of any other element
    // is not the button's placeholder.
    if (!element || element->Kind != ckButton) return;
    TUndoStepScope step(*this, "Button Properties");
    RecordElementChange(FCaretPos, FCaretPos + 1);
    HideCaret();
    SetButton(FCaretPos, caption, macros);
    SetModifiedFlags();
    RedrawFrom(FCaretPos, false);
    ShowCaret();
    UpdateCaret();
}

void THelpEditor::ClearFormatting() {
    if (!HasSelection()) return;
    int32_t low = SelLow(), high = SelHigh();
    TUndoStepScope step(*this, "Clear Formatting");
    RecordElementChange(low, high);
    for (int32_t i = low; i < high; ++i) {
        TChar& element = *ElementAt(i);
        element.ClearHotspot();
        // Bitmaps and buttons keep their kind, picture and look.
        if (element.Kind != ckChar) continue;
        element.Color = 0;
        element.FontStyle = 0;
    }
    SetModifiedFlags();
    // Every row of the selection, whichever way it was made.
    Redraw(LineOfPos(low), false);
}

} // namespace taldrin
