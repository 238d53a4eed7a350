// The expression reader of {$IF}: a small recursive evaluator with a depth
// limit, working on the tokens of the directive's own text.
#include <string>
#include <vector>

#include "PascalDefines.h"
#include "PascalError.h"
#include "PascalScanner.h"

namespace taldrin::delphi {

namespace {

// A value of the expression: a string literal keeps its text without the quotes, and every other
// value is a 64-bit number, with truth as 1 or 0.
struct TValue {
    bool IsString = false;
    int64_t Number = 0;
    std::string Text;
};

// Arithmetic wraps instead of overflowing: hostile directives must not reach
// undefined behaviour.
int64_t Wrap(uint64_t v) {
    return static_cast<int64_t>(v);
}

// The grammar levels from loosest to tightest are Relation, Simple, Term and Factor; each reads
// its operands from the next level and moves FPos through the shared token list.
class TIfEvaluator {
  public:
    TIfEvaluator(std::vector<TToken> tokens, const TPascalDefines& defines)
        : FTokens(std::move(tokens)), FDefines(defines) {}

    // The whole directive must be used up, so "1 2" leaves a token and counts as false, as does
    // any failure; a string is true when it is not empty.
    bool Evaluate() {
        TValue v = Relation();
        if (FFailed || FPos != FTokens.size()) return false;
        return v.IsString ? !v.Text.empty() : v.Number != 0;
    }

  private:
    static constexpr int kMaxDepth = 64;

    const TToken* Peek() const { return FPos < FTokens.size() ? &FTokens[FPos] : nullptr; }
    bool PeekSymbol(std::string_view s) const { return Peek() && Peek()->IsSymbol(s); }
    bool PeekWord(TWord w) const { return Peek() && Peek()->IsWord(w); }

    // Moving FPos to the end makes every Peek see no token, so all loops stop and the parse
    // unwinds at once.
    TValue Fail() {
        FFailed = true;
        FPos = FTokens.size();
        return {};
    }

    // Only one comparison is read, so "1 < 2 < 3" stops after "1 < 2" and the leftover tokens make
    // Evaluate false. Depth is counted here and in Factor, which together bound the recursion
    // through parentheses.
    TValue Relation() {
        if (++FDepth > kMaxDepth) return Fail();
        TValue left = Simple();
        for (std::string_view op : {"=", "<>", "<=", ">=", "<", ">"}) {
            if (!PeekSymbol(op)) continue;
            ++FPos;
            TValue right = Simple();
            bool result;
            if (left.IsString || right.IsString) {
                int c = left.Text.compare(right.Text);
                result = op == "="    ? c == 0
                         : op == "<>" ? c != 0
                         : op == "<=" ? c <= 0
                         : op == ">=" ? c >= 0
                         : op == "<"  ? c < 0
                                      : c > 0;
            } else {
                int64_t a = left.Number, b = right.Number;
                result = op == "="    ? a == b
                         : op == "<>" ? a != b
                         : op == "<=" ? a <= b
                         : op == ">=" ? a >= b
                         : op == "<"  ? a < b
                                      : a > b;
            }
            // A comparison yields the truth value 1 or 0; for example 'abc' < 'abd' gives 1.
            left = TValue{false, result ? 1 : 0, {}};
            break;
        }
        --FDepth;
        return left;
    }

    TValue Simple() {
        TValue left = Term();
        for (;;) {
            // Sums wrap through unsigned arithmetic, so the largest int64 plus 1 gives the
            // smallest.
            if (PeekSymbol("+") || PeekSymbol("-")) {
                bool plus = Peek()->Text == "+";
                ++FPos;
                TValue right = Term();
                uint64_t a = static_cast<uint64_t>(left.Number),
                         b = static_cast<uint64_t>(right.Number);
                left.Number = Wrap(plus ? a + b : a - b);
                left.IsString = false;
            } else if (PeekWord(TWord::Or) || PeekWord(TWord::Xor)) {
                bool isOr = Peek()->Word == TWord::Or;
                ++FPos;
                TValue right = Term();
                // or and xor are bitwise on numbers, which on the truth values 1 and 0 acts as the
                // logical operators.
                left.Number = isOr ? (left.Number | right.Number) : (left.Number ^ right.Number);
                left.IsString = false;
            } else {
                return left;
            }
        }
    }

    TValue Term() {
        TValue left = Factor();
        for (;;) {
            // A token that is no word reads as TWord::None, so among symbols only "*" continues
            // the loop.
            TWord w = Peek() ? Peek()->Word : TWord::None;
            bool times = PeekSymbol("*");
            if (!times && w != TWord::Div && w != TWord::Mod && w != TWord::And &&
                w != TWord::Shl && w != TWord::Shr)
                return left;
            ++FPos;
            TValue right = Factor();
            int64_t a = left.Number, b = right.Number;
            if (times) {
                left.Number = Wrap(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
            } else if (w == TWord::Div || w == TWord::Mod) {
                // div or mod by zero fails the whole expression, which makes it false.
                if (b == 0) return Fail();
                // Dividing the smallest int64 by -1 would overflow, so -1 is handled apart: div
                // negates with wrapping (7 div -1 gives -7) and mod gives 0.
                if (b == -1)
                    left.Number = w == TWord::Div ? Wrap(0 - static_cast<uint64_t>(a)) : 0;
                else
                    left.Number = w == TWord::Div ? a / b : a % b;
            } else if (w == TWord::And) {
                left.Number = a & b;
            } else {
                // Only the low six bits of the count are used, so shl 64 shifts by 0; shr is a
                // logical shift on the unsigned bits.
                uint64_t shift = static_cast<uint64_t>(b) & 63;
                left.Number = w == TWord::Shl ? Wrap(static_cast<uint64_t>(a) << shift)
                                              : Wrap(static_cast<uint64_t>(a) >> shift);
            }
            left.IsString = false;
        }
    }

    TValue Factor() {
        if (++FDepth > kMaxDepth) return Fail();
        TValue result = FactorBody();
        --FDepth;
        return result;
    }

    TValue FactorBody() {
        const TToken* t = Peek();
        // Running out of tokens where an operand is due, as in "1 +", fails.
        if (!t) return Fail();
        // not on 0 gives 1 and on 1 gives 0; on 5 it gives ~5, which is -6.
        if (t->IsWord(TWord::Not)) {
            ++FPos;
            TValue v = Factor();
            // not is logical on truth values and bitwise on other numbers, as in Pascal.
            return TValue{
                false, (v.Number == 0 || v.Number == 1) ? (v.Number == 0) : ~v.Number, {}};
        }
        // A sign applies to the following factor and always yields a number; + leaves the value
        // unchanged.
        if (t->IsSymbol("-") || t->IsSymbol("+")) {
            bool minus = t->Text == "-";
            ++FPos;
            TValue v = Factor();
            if (minus) v.Number = Wrap(0 - static_cast<uint64_t>(v.Number));
            v.IsString = false;
            return v;
        }
        if (t->IsSymbol("(")) {
            ++FPos;
            TValue v = Relation();
            if (!PeekSymbol(")")) return Fail();
            ++FPos;
            return v;
        }
        if (t->Kind == TTokenKind::Number) {
            ++FPos;
            return TValue{false, ParseNumber(t->Text), {}};
        }
        if (t->Kind == TTokenKind::String) {
            ++FPos;
            std::string_view s = t->Text;
            std::string text;
            // Only the outer quotes are removed, so 'abc' becomes abc.
            if (s.size() >= 2 && s.front() == '\'' && s.back() == '\'')
                text = s.substr(1, s.size() - 2);
            return TValue{true, 0, text};
        }
        if (t->Kind == TTokenKind::Identifier) {
            ++FPos;
            std::string name(t->Text);
            std::string lower = name;
            for (char& c : lower)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            // A call consumes the tokens up to the matching ")" and keeps only the first token
            // inside as its argument, so defined(FPC) asks for FPC.
            if (PeekSymbol("(")) {
                ++FPos;
                std::string argument;
                int depth = 1;
                while (Peek() && depth > 0) {
                    if (Peek()->IsSymbol("(")) ++depth;
                    if (Peek()->IsSymbol(")")) --depth;
                    if (depth > 0 && argument.empty()) argument = Peek()->Text;
                    ++FPos;
                }
                // Unbalanced parentheses, as in "defined(FPC", fail.
                if (depth != 0) return Fail();
                if (lower == "defined")
                    return TValue{false, FDefines.IsDefined(argument) ? 1 : 0, {}};
                return TValue{}; // declared(), sizeof() and the like: unknown here
            }
            if (lower == "true") return TValue{false, 1, {}};
            if (lower == "false") return TValue{false, 0, {}};
            // Any other name reads as its value, which is 0 unless one was set, even when the name
            // is defined.
            return TValue{false, FDefines.Value(name), {}};
        }
        return Fail();
    }

    // Reads $ as hexadecimal, % as binary and & as octal, and anything else as decimal. For
    // example, $1F gives 31, %101 gives 5, and 1.5 gives 1, because the digits stop at the first
    // character that is not valid in the base.
    static int64_t ParseNumber(std::string_view text) {
        int base = 10;
        size_t i = 0;
        if (!text.empty() && text[0] == '$')
            base = 16, i = 1;
        else if (!text.empty() && text[0] == '%')
            base = 2, i = 1;
        else if (!text.empty() && text[0] == '&')
            base = 8, i = 1;
        uint64_t v = 0;
        for (; i < text.size(); ++i) {
            char c = text[i];
            int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
            if (d < 0 || d >= base) break; // the fraction or exponent of a real number
            v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        }
        return Wrap(v);
    }

    std::vector<TToken> FTokens;
    const TPascalDefines& FDefines;
    size_t FPos = 0;
    int FDepth = 0;
    bool FFailed = false;
};

} // namespace

// Scans the expression text on its own, with file index 0, and then evaluates the collected
// tokens.
bool EvaluateIfExpression(std::string_view expression, const TPascalDefines& defines) {
    // Directives are short; a longer one is no expression this reader handles.
    constexpr size_t kMaxTokens = 1000;
    std::vector<TToken> tokens;
    try {
        TPascalScanner scanner(expression, 0);
        for (;;) {
            TToken t = scanner.Next();
            if (t.Kind == TTokenKind::EndOfFile) break;
            // A directive inside the expression, or more tokens than the limit, makes it false
            // rather than raising an error.
            if (t.Kind == TTokenKind::Directive || tokens.size() >= kMaxTokens) return false;
            tokens.push_back(t);
        }
    } catch (const EPascalError&) {
        // An EPascalError raised by the scanner also counts as false.
        return false;
    }
    return TIfEvaluator(std::move(tokens), defines).Evaluate();
}

} // namespace taldrin::delphi
