#pragma once
// The error a rejected help macro raises. Its message is the text the author
// sees in the error box; the dialog that asked for the check stays open.
#include "util/Errors.h"

namespace taldrin {

class EMacroError : public EQelError {
  public:
    using EQelError::EQelError;
};

} // namespace taldrin
