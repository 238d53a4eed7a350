#pragma once
// The font and colour dialogs (FontDialog1, ColorDialog1) as the commands
// see them. The Qt implementation lives in gui/platform/QtChooserDialogs.h;
// tests answer with a recording fake.
#include <optional>

#include "platform/Canvas.h"

namespace taldrin {

class IChooserDialogs {
  public:
    virtual ~IChooserDialogs() = default;
    // The chosen font, size, style and colour; nothing when cancelled.
    virtual std::optional<TFontSpec> ChooseFont(const TFontSpec& initial) = 0;
    // The chosen colour (0x00BBGGRR); nothing when cancelled.
    virtual std::optional<TColor> ChooseColor(TColor initial) = 0;
};

} // namespace taldrin
