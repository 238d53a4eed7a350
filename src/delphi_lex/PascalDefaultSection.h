#pragma once
// The members a class declares before its first visibility word are
// published when the class carries run-time type information and public
// otherwise. A class carries it when it, or an ancestor, was declared under
// {$M+} (or {$TYPEINFO ON}), or descends from TPersistent. The chain is
// followed through the classes of the unit (and its included files); an
// ancestor from another unit is taken to be a component-like class, so its
// descendants publish; a chain that ends in TObject or TInterfacedObject
// publishes nothing by default.
#include "PascalDecls.h"

namespace taldrin::delphi {

// Moves every class's Unlabelled members to the front of its Published or
// its Public members.
void PlaceUnlabelledMembers(TUnitDecls& unit);

} // namespace taldrin::delphi
