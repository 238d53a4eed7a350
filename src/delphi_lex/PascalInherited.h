#pragma once
// Completes the property lines of a parsed unit. A class often publishes an
// inherited property by its name alone (property Caption;); when the
// ancestor that declares it lives in the same unit, the line takes the type
// from there, as in "Caption: TCaption". Otherwise the line is the name and a
// colon ("Caption:"), which keeps the shape "name: type" with no type.
#include "PascalDecls.h"

namespace taldrin::delphi {

void CompleteProperties(TUnitDecls& unit);

} // namespace taldrin::delphi
