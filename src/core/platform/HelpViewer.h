#pragma once
// Opens a compiled help file at its contents page in the help viewer.
#include <string>

namespace taldrin {

class IHelpViewer {
  public:
    virtual ~IHelpViewer() = default;
    // Raises EQelError with a clear message when the viewer cannot be started.
    virtual void ShowContents(const std::string& helpFile) = 0;
};

} // namespace taldrin
