#pragma once
// Writes the declaration tree of a unit in the tree file format: one node a
// line, its depth in leading tabs, lines ended by CR LF.
//
//   Buttons unit
//   <tab>TFoo = class(TCustomControl)
//   <tab><tab>Public
//   <tab><tab><tab>procedure Click(Sender: TObject)
//   <tab><tab>Publish
//   <tab><tab><tab>Caption: string
//   <tab>TFooStyle = (fsOne, fsTwo)
//
// Every class has its Public and its Publish section, in that order, even
// when empty; other types have no children.
//
// What the lines hold:
// - The root: the unit's name as written (dotted names kept) and " unit".
// - Level 1: every type the interface section declares, in source order,
//   from the branches of {$IFDEF} and its kin that a Free Pascal compiler
//   for Linux reads, and from included files; nested types are left out.
//   A class reads "TFoo = class(TBase, IFoo)" (with abstract, sealed or
//   helper for where written) and has no closing ";". A forward class
//   "TFoo = class;" and a class reference "TFooClass = class of TFoo;" keep
//   their ";", so that they count as types. Records, objects and interfaces
//   give their heading only ("TPoint = packed record", "IFoo =
//   interface(IUnknown)"); other types read as written. Hints (deprecated,
//   platform) and calling conventions are left out. Any other type line that
//   happens to contain "class" (a parameter named Subclass) keeps a closing
//   ";" to stay a type. Generic parameters are written without blanks
//   (TPair<TKey,TValue>), so the name before the first blank is whole.
// - Level 3: the public (and automated) and the published methods and
//   properties; private, protected and strict members, fields, constants,
//   nested types, operators, class constructors and destructors and method
//   resolution clauses are left out. Members before the first visibility
//   word are published when the class has an ancestor other than TObject.
//   A method reads "procedure Click(Sender: TObject)" or "function Count:
//   Integer", without directives and ";"; a constructor is written as the
//   function that returns the new object ("function Create(AOwner:
//   TComponent): TFoo"), a destructor as a procedure, a class method without
//   "class", so that every method holds "procedure" or "function" and its
//   name follows the first blank. A property reads "Caption: string"; the
//   index parameters of an array property are left out; a property
//   published by name alone takes its type from an ancestor in the same
//   unit, or reads "Caption:" when there is none.
// - Pascal keywords are in lower case, names as written; tokens are joined
//   with single blanks where Pascal programmers put them. Text is copied
//   byte for byte, in the unit's own encoding.
#include <string>

#include "PascalDecls.h"

namespace taldrin::delphi {

std::string WriteDeclarationTree(const TUnitDecls& unit);

} // namespace taldrin::delphi
