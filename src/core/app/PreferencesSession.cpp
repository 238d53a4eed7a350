/*
 * Reads and writes the reopen list as numbered values of the Reopen section and, at close, the
 * window bounds and last project in Options. WriteCloseSettings checks the SavePos already in the
 * store rather than taking a flag, so the dialog's choice counts only once the dialog has saved
 * it.
 */
#include "app/PreferencesSession.h"

#include "app/PreferencesSettings.h"
#include "util/Convert.h"

namespace taldrin {

std::vector<std::string> ReadReopenList(ISettingsStore& store) {
    std::vector<std::string> items;
    for (size_t i = 0; i < MaxReopenItems; ++i) {
        auto item = store.ReadString(ReopenSection, IntToStr(static_cast<int64_t>(i)));
        // A gap ends the list: with "0", "1" and "3" stored, only two items come back.
        if (!item || item->empty()) break;
        items.push_back(std::move(*item));
    }
    return items;
}

void WriteReopenList(ISettingsStore& store, const std::vector<std::string>& items) {
    for (size_t i = 0; i < items.size() && i < MaxReopenItems; ++i)
        store.WriteString(ReopenSection, IntToStr(static_cast<int64_t>(i)), items[i]);
}

void WriteCloseSettings(ISettingsStore& store, const TWindowBounds& bounds,
                        const std::string& fileName) {
    namespace N = PreferenceName;
    const std::string s = OptionsSection;
    if (ReadSettingBool(store, s, N::SavePos, false)) {
        WriteSettingInteger(store, s, N::Left, bounds.Left);
        WriteSettingInteger(store, s, N::Top, bounds.Top);
        WriteSettingInteger(store, s, N::Width, bounds.Width);
        WriteSettingInteger(store, s, N::Height, bounds.Height);
    }
    if (fileName != "Untitled.qel") store.WriteString(s, N::LastProject, fileName);
}

} // namespace taldrin
