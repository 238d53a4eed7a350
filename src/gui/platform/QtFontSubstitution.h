#pragma once
// The font substitution question, asked through the dialog TfrmSubstFonts.
#include "platform/FontSubstitution.h"

namespace taldrin {

class TfrmSubstFonts;

class TQtFontSubstitution : public IFontSubstitution {
  public:
    explicit TQtFontSubstitution(TfrmSubstFonts& form) : FForm(form) {}
    // Nothing when the dialog was closed through its frame (or Escape)
    // without a choice; the reader then takes the default font.
    std::optional<int32_t> ChooseSubstitute(const std::string& missingFont,
                                            const std::vector<std::string>& installed) override;

  private:
    TfrmSubstFonts& FForm;
};

} // namespace taldrin
