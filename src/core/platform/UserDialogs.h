#pragma once
// Message boxes, input boxes and file and font choices shown to the user.
#include <optional>
#include <string>

namespace taldrin {

enum class TMsgIcon { Information, Warning, Stop, Question };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Cancel, Yes, No };

class IUserDialogs {
public:
    virtual ~IUserDialogs() = default;
    virtual TMsgResult MessageBox(const std::string& text, const std::string& caption,
                                  TMsgButtons buttons, TMsgIcon icon) = 0;
    // Nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& caption,
                                                const std::string& prompt,
                                                const std::string& initial) = 0;
};

} // namespace taldrin
