#pragma once
// TCharLayout: where the editor has put one element on screen and how big
// it measured. Kept by the editor beside the topic's elements, index for
// index, so that the elements themselves - which the writers read in bulk -
// carry nothing but content. Never stored in files or on the clipboard.
#include <cstdint>

#include "project/Types.h"

namespace taldrin {

struct TCharLayout {
    int32_t Height = 0; // measured height; a button's is set from its caption
    int32_t Width = 0;
    TRect Rect;
};

} // namespace taldrin
