#pragma once
// The conditional symbols of a parse ({$DEFINE}, {$IFDEF}) and the values
// that {$IF} expressions may ask for.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace taldrin::delphi {

class TPascalDefines {
  public:
    // The symbols a Free Pascal compiler for 64-bit Linux defines, so that a
    // unit's {$IFDEF FPC} branches are read; Delphi units read their Free
    // Pascal branches, which declare the same interface.
    static TPascalDefines Standard();

    void Define(std::string_view name);
    void Undefine(std::string_view name);
    bool IsDefined(std::string_view name) const;
    // The value of a symbol in {$IF}: a number set with {$DEFINE X := 5} or
    // one of the compiler's version numbers; 0 when it has none.
    int64_t Value(std::string_view name) const;
    void SetValue(std::string_view name, int64_t value);

  private:
    static std::string Key(std::string_view name);
    std::set<std::string> FDefined;
    std::map<std::string, int64_t> FValues;
};

// Evaluates the expression of {$IF ...} or {$ELSEIF ...}: defined(X),
// declared(X) (always false), numbers, strings, symbol values, not, and, or,
// xor, comparisons, + - * div mod and parentheses. An expression it cannot
// read counts as false.
bool EvaluateIfExpression(std::string_view expression, const TPascalDefines& defines);

} // namespace taldrin::delphi
