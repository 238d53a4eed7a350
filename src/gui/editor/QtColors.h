#pragma once
// Element and background colours (0x00BBGGRR, or a system-colour code with
// the high byte 0x80) as Qt colours.
#include <QColor>
#include <QPalette>

#include "project/Types.h"

namespace taldrin {

// A system colour takes the matching role of `palette`, so that "window
// text" follows the desktop's colours as it does in the help viewer.
QColor ColorToQColor(TColor color, const QPalette& palette);

} // namespace taldrin
