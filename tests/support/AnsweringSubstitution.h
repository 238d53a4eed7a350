#pragma once
// A font question answered by the test: it records each missing face asked
// about and gives the answer set beforehand (none: the question was closed).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/FontSubstitution.h"

namespace taldrin {

class TAnsweringSubstitution : public IFontSubstitution {
  public:
    std::optional<int32_t> ChooseSubstitute(const std::string& missing,
                                            const std::vector<std::string>&) override {
        Asked.push_back(missing);
        return Answer;
    }
    std::vector<std::string> Asked;
    std::optional<int32_t> Answer;
};

} // namespace taldrin
