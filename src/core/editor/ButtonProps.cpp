/*
 * Converts between a button element and the button dialog's state: the caption and macro lines are
 * split out, a list with no macro is rejected, and the lines are joined back for storing.
 */
#include "editor/ButtonProps.h"

#include "project/Char.h"
#include "project/MacroLines.h"
#include "util/Errors.h"

namespace taldrin {

TButtonProps ButtonPropsOf(const TChar& button) {
    return {button.HelpName(), SplitMacroLines(button.MacroStr())};
}

void CheckButtonProps(const TButtonProps& props) {
    if (props.Macros.empty()) throw EQelError(NoButtonMacroMessage);
}

std::string ButtonMacroText(const TButtonProps& props) {
    return JoinMacroLines(props.Macros);
}

} // namespace taldrin
