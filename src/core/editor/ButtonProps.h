#pragma once
// The state of the button properties dialog (TfrmButtonProps) without its
// widgets: a macro button's caption and macros, and the check of OK.
#include <string>
#include <vector>

namespace taldrin {

class TChar;

struct TButtonProps {
    std::string Caption;             // Edit1
    std::vector<std::string> Macros; // ListBox2
};

inline constexpr const char* NoButtonMacroMessage = "Specify at least one macro for the button";

// The caption and the macro lines of a button element.
TButtonProps ButtonPropsOf(const TChar& button);
// OK: a button needs a macro; raises EQelError otherwise.
void CheckButtonProps(const TButtonProps& props);
// The macros as the element keeps them: lines joined with CR LF.
std::string ButtonMacroText(const TButtonProps& props);

} // namespace taldrin
