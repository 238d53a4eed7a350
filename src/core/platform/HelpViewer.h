#pragma once
// Opens a compiled help file in the help viewer: at its contents page, or at
// one topic.
#include <string>

namespace taldrin {

class IHelpViewer {
  public:
    virtual ~IHelpViewer() = default;
    // Both raise EQelError with a clear message when the viewer cannot be started.
    virtual void ShowContents(const std::string& helpFile) = 0;
    // The topic whose context string is `context`.
    virtual void ShowTopic(const std::string& helpFile, const std::string& context) = 0;
};

} // namespace taldrin
