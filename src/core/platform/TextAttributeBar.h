#pragma once
// The main window's text-attribute bar as the editor engine sees it: the font
// box cbFontNames (its items are the session's FontList), the size box
// cbFontSize (items "6" .. "26", FontSizeList), the Bold, Italic and Underline
// buttons and the 16-colour grid ColorGrid1.
//
// The editor reads it when the user types (ApplyTypingAttributes) and when a
// format is applied to the selection (ApplyToolbarFormat), and updates it
// from the element at the caret (UpdateToolbar). The Qt main window
// implements it; tests use a plain one.
#include <cstdint>
#include <string>
#include <vector>

#include "project/Types.h"

namespace taldrin {

class ITextAttributeBar {
  public:
    virtual ~ITextAttributeBar() = default;

    // Font box: the selected position (-1 = nothing selected) and the text it shows.
    virtual int32_t FontIndex() const = 0;
    virtual std::string FontText() const = 0;
    virtual void SetFontIndex(int32_t index) = 0;
    // Replaces the items of the font box (after a project is read).
    virtual void SetFontNames(const std::vector<std::string>& names) = 0;

    // Size box: the text it shows and its selected entry (-1 = none).
    virtual std::string FontSizeText() const = 0;
    virtual int32_t FontSizeIndex() const = 0;
    virtual void SetFontSizeIndex(int32_t index) = 0;

    // Style buttons; `style` is one of fsBold, fsItalic, fsUnderline.
    virtual bool StyleDown(TFontStyles style) const = 0;
    virtual void SetStyleDown(TFontStyles style, bool down) = 0;

    // Colour grid: position of the foreground colour in ColorGridColors.
    virtual int32_t ForegroundIndex() const = 0;
    virtual void SetForegroundIndex(int32_t index) = 0;
};

} // namespace taldrin
