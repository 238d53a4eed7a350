/*
 * Asks for a substitute font through a shared TfrmSubstFonts form, which is refilled with the
 * installed list and the missing name before each showing.
 */
#include "gui/platform/QtFontSubstitution.h"

#include <QComboBox>

#include "gui/SubstFonts.h"

namespace taldrin {

std::optional<int32_t>
TQtFontSubstitution::ChooseSubstitute(const std::string& missingFont,
                                      const std::vector<std::string>& installed) {
    FForm.SetInstalledFonts(installed);
    FForm.SetMissingFont(missingFont);
    if (FForm.exec() != QDialog::Accepted) return std::nullopt;
    int chosen = FForm.ChosenIndex();
    // A negative index, or one past the list, is treated like cancelling, so any index returned is
    // valid in `installed`.
    if (chosen < 0 || static_cast<size_t>(chosen) >= installed.size()) return std::nullopt;
    return chosen;
}

} // namespace taldrin
