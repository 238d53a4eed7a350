// Formatting: the attributes of typed elements and ApplyFont.
#include <algorithm>

#include "editor/ColorGrid.h"
#include "editor/HelpEditor.h"
#include "editor/UndoStepScope.h"
#include "platform/TextAttributeBar.h"
#include "platform/UserDialogs.h"
#include "project/Session.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// Element sizes are one byte.
uint8_t ClampFontSize(int32_t points) {
    return static_cast<uint8_t>(std::clamp(points, 1, 255));
}

TFontStyles BarStyles(const ITextAttributeBar& bar) {
    TFontStyles style = 0;
    if (bar.StyleDown(fsBold)) style |= fsBold;
    if (bar.StyleDown(fsItalic)) style |= fsItalic;
    if (bar.StyleDown(fsUnderline)) style |= fsUnderline;
    return style;
}

bool ValidFontIndex(const TSession& session, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < session.FontList.size();
}

} // namespace

const TChar* TEditor::TypingSource(int32_t pos, int32_t next) const {
    if (pos > 0 && !IsBreak(CodeAt(pos - 1))) return ElementAt(pos - 1);
    return ElementAt(next);
}

void TEditor::ApplyTypingAttributes() {
    TChar* element = ElementAt(FCaretPos);
    if (!element) return;
    const ITextAttributeBar* bar = FServices.Bar;
    uint8_t code = element->Ch;
    bool isText = code != chEnd && !IsBreak(code);
    // Text takes the look of its neighbour (a bitmap or button lends none).
    const TChar* source = isText ? TypingSource(FCaretPos, FCaretPos + 1) : nullptr;
    if (source && source->Kind != ckChar) source = nullptr;
    // The size box's number first: a size that is not a number raises the
    // conversion error before anything changes.
    uint8_t size =
        source ? source->FontSize
               : ClampFontSize(isText && bar ? StrToInt(bar->FontSizeText())
                                             : FontSizeOfIndex(FSession.DefaultFontSizeIndex));

    LayoutOf(FCaretPos).Height = 0;
    PlaceTypedElement(FCaretPos);
    element->Kind = ckChar;
    if (source) {
        element->FontName = source->FontName;
        element->FontSize = size;
        element->Color = source->Color;
        element->FontStyle = source->FontStyle;
    } else {
        element->Color = bar ? ColorGridColor(bar->ForegroundIndex()) : clBlack;
        element->FontStyle = bar ? BarStyles(*bar) : 0;
        if (isText) {
            int32_t font = bar ? bar->FontIndex() : -1;
            element->FontName = ValidFontIndex(FSession, font) ? font : FSession.DefaultFontIndex;
            element->FontSize = size;
        }
    }
    // Ctrl+B, I and U without a selection hold until the caret moves.
    if (isText && FTypingStylePos == FCaretPos) element->FontStyle = FTypingStyle;
    if (IsBreak(code)) {
        // A break takes the default font and size and no style; the colour stays.
        element->FontName = FSession.DefaultFontIndex;
        element->FontSize = size;
        element->FontStyle = 0;
    }
}

void THelpEditor::ApplyFont(const TFontSpec& font) {
    int32_t index = IndexOfFont(FSession.FontList, font.Name);
    if (index < 0) {
        std::string message = "An error occured while trying to much the Font Named \"" +
                              font.Name + "\"\rwith the Fonts of QEL. Operation aborted";
        if (!FServices.Dialogs) throw EQelError(message);
        FServices.Dialogs->MessageBox(message, ApplicationTitle, TMsgButtons::Ok, TMsgIcon::Stop);
        return;
    }
    if (!HasSelection()) return;
    TUndoStepScope step(*this, "Format");
    int32_t end = FSelEnd;
    int32_t low = SelLow(), high = SelHigh();
    RecordElementChange(low, high);
    SetSelEnd(-1);
    int32_t line = LineOfPos(low);
    uint8_t size = ClampFontSize(font.Size);
    for (int32_t i = low; i < high; ++i) {
        TChar& element = *ElementAt(i);
        element.FontName = index;
        element.FontSize = size;
        element.FontStyle = font.Style;
        // Jumps and popups keep the colour that shows them as hotspots.
        if (element.JumpKind == jkNone) element.Color = font.Color;
    }
    if (high > low) SetModifiedFlags();
    SetSelEnd(end);
    Redraw(line, false);
}

void THelpEditor::ApplyToolbarFormat() {
    const ITextAttributeBar* bar = FServices.Bar;
    if (!bar) return;
    TFontSpec font;
    font.Color = ColorGridColor(bar->ForegroundIndex());
    font.Name = bar->FontText();
    font.Size = StrToInt(bar->FontSizeText());
    font.Style = BarStyles(*bar);
    ApplyFont(font);
}

} // namespace taldrin
