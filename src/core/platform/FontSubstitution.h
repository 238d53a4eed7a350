#pragma once
// Asks the user which installed font replaces a font of a project file that
// this machine does not have (the application shows a dialog).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace taldrin {

class IFontSubstitution {
public:
    virtual ~IFontSubstitution() = default;
    // Returns the position of the chosen font in `installed`, or nothing when
    // the user closed the question without a choice.
    virtual std::optional<int32_t> ChooseSubstitute(const std::string& missingFont,
                                                    const std::vector<std::string>& installed) = 0;
};

} // namespace taldrin
