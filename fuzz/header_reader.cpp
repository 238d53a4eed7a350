// Fuzz target: the header import's define reader, the two-list model driven
// by the input's own bytes, and the map-number conversion.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/HeaderImport.h"
#include "util/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    taldrin::THeaderImport dialog;
    dialog.LoadDefinesFromText(bytes);
    const int found = dialog.SrcListView.Count();

    // Use the first bytes as a script of list operations.
    for (size_t i = 0; i < size && i < 64; ++i) {
        uint8_t op = data[i];
        switch (op % 6) {
        case 0:
            dialog.SrcListView.SetSelected(op / 6 % 8, true);
            break;
        case 1:
            dialog.DstListView.SetSelected(op / 6 % 8, true);
            break;
        case 2:
            dialog.IncludeBtnClick();
            break;
        case 3:
            dialog.ExcludeBtnClick();
            break;
        case 4:
            dialog.IncAllBtnClick();
            break;
        case 5:
            dialog.ExcAllBtnClick();
            break;
        }
        // Rows are moved, never lost or made.
        if (dialog.SrcListView.Count() + dialog.DstListView.Count() != found) std::abort();
        if (dialog.IncludeBtnEnabled != (dialog.SrcListView.Count() > 0)) std::abort();
    }

    for (const auto& item : dialog.DstListView.Items) {
        if (item.Row.Context.empty() || item.Row.MapNumber.empty()) std::abort();
        try {
            taldrin::MapNumberToInt(item.Row.MapNumber);
        } catch (const taldrin::EConvertError&) {
        }
    }
    return 0;
}
