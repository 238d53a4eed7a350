#pragma once
// What the manual dialog hands to the manual writer: the chosen topics in
// manual order, and for jumps and for popups whether a chosen font sets
// their text off (otherwise jumps are bold and popups underlined).
#include <cstdint>
#include <string>
#include <vector>

#include "project/Types.h"

namespace taldrin {

struct TManualFont {
    std::string Name;
    int32_t Size = 10; // points
    TColor Color = 0;
    TFontStyles Style = 0;
};

struct TManualOptions {
    std::vector<std::string> Topics; // context strings, in manual order
    bool UseJumpFont = false;        // check box "Jumps"
    TManualFont JumpFont;
    bool UsePopupFont = false; // check box "Popup"
    TManualFont PopupFont;
};

} // namespace taldrin
