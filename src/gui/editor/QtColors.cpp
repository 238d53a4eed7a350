#include "gui/editor/QtColors.h"

namespace taldrin {

namespace {

constexpr TColor SystemColorFlag = 0x80000000;

// The palette role standing in for each system colour index (0..24), in the
// order of the system's colour table.
struct TSystemRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

constexpr TSystemRole SystemRoles[] = {
    {QPalette::Active, QPalette::Window},            // 0 scroll bar
    {QPalette::Active, QPalette::Window},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},         // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},       // 3 inactive caption
    {QPalette::Active, QPalette::Window},            // 4 menu
    {QPalette::Active, QPalette::Base},              // 5 window
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    {QPalette::Active, QPalette::Window},            // 10 active border
    {QPalette::Inactive, QPalette::Window},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},              // 12 application workspace
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlighted text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 info background
};

} // namespace

QColor ColorToQColor(TColor color, const QPalette& palette) {
    if ((color & 0xFF000000) == SystemColorFlag) {
        const TColor index = color & 0xFF;
        if (index < std::size(SystemRoles))
            return palette.color(SystemRoles[index].Group, SystemRoles[index].Role);
        return palette.color(QPalette::Active, QPalette::Text);
    }
    // Other high bytes (palette-relative codes and the like) mean nothing on
    // this canvas; the low three bytes are the colour.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

} // namespace taldrin
