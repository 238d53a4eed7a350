#include "macros/MacroChecker.h"

#include <array>
#include <string>

#include "macros/MacroErrors.h"
#include "macros/MacroStrings.h"
#include "macros/MacroTable.h"
#include "util/Convert.h"

namespace taldrin {

namespace {

// The window-show states a numeric argument may name instead of a number.
constexpr std::array<std::string_view, 10> WindowShowNames = {
    "SW_HIDE",          "SW_MINIMIZE",        "SW_RESTORE", "SW_SHOW",           "SW_SHOWMAXIMIZED",
    "SW_SHOWMINIMIZED", "SW_SHOWMINNOACTIVE", "SW_SHOWNA",  "SW_SHOWNOACTIVATE", "SW_SHOWNORMAL"};

bool IsWindowShowName(std::string_view s) {
    for (std::string_view n : WindowShowNames)
        if (n == s) return true;
    return false;
}

// A `d` argument: empty, a window-show state, or an integer (decimal or the
// "$" hexadecimal form); anything else raises the conversion's own error.
void CheckNumberArgument(std::string_view arg) {
    const std::string s = UpperCase(Trim(arg));
    if (s.empty() || IsWindowShowName(s)) return;
    StrToInt(s);
}

bool CheckMacroAt(ISettingsStore& store, std::string_view input, int levelsLeft);

bool IsCompleteCall(std::string_view s) {
    size_t opening = 0, closing = 0;
    for (char c : s) {
        if (c == '(') ++opening;
        if (c == ')') ++closing;
    }
    return opening > 0 && opening == closing;
}

// An `m` argument is a macro in its own right. When the argument was ended
// by the call's closing parenthesis, that parenthesis belongs to the nested
// macro too (CreateButton("b", "&Back", Back()) cuts the third argument at
// the ")" of Back()), so it is put back before the nested check - unless
// the argument was quoted and is a whole call already, as in the usual
// CreateButton("b", "&Back", "Back()"), which an added ")" would break.
void CheckNestedArgument(ISettingsStore& store, std::string_view arg, bool endedByParen,
                         int levelsLeft) {
    std::string nested = Trim(arg);
    // Quotes around the argument go as a pair; the closing quote of the
    // nested macro's own last argument, as in JumpId("a.hlp", "ctx"), stays.
    if (!nested.empty() && nested.front() == '"') {
        nested.erase(0, 1);
        if (!nested.empty() && nested.back() == '"') nested.pop_back();
    } else if (nested.size() >= 2 && nested.front() == '`' && nested.back() == '\'') {
        // The viewer's other string form: `About()'.
        nested = nested.substr(1, nested.size() - 2);
    }
    if (endedByParen && !IsCompleteCall(nested)) nested += ')';
    CheckMacroAt(store, nested, levelsLeft - 1);
}

[[noreturn]] void FailParameterMissing(std::string_view name) {
    throw EMacroError("Parameter missing. Macro \"" + std::string(name) + "\"");
}

bool CheckMacroAt(ISettingsStore& store, std::string_view input, int levelsLeft) {
    if (levelsLeft <= 0) throw EMacroError("Syntax error");

    const std::string text = StripTrailingBlanks(StripLeadingBlanks(input));
    size_t opening = 0, closing = 0;
    for (char c : text) {
        if (c == '(') ++opening;
        if (c == ')') ++closing;
    }
    if (opening != closing) throw EMacroError("Parenthesis missing");
    if (opening == 0 || closing == 0) throw EMacroError("Syntax error");

    // The name is not trimmed: "JumpId (" names a macro "JumpId " that the
    // table does not hold.
    const size_t paren = text.find('(');
    const std::string_view name = std::string_view(text).substr(0, paren);
    const std::string_view rest = std::string_view(text).substr(paren + 1);

    const auto signature = LookupMacro(store, name);
    if (!signature) throw EMacroError("Invalid macro name \"" + std::string(name) + "\"");
    const std::string& args = signature->Args;

    if (args == "n") {
        if (Trim(rest) != ")")
            throw EMacroError("Macro " + std::string(name) + " take no arguments");
        return true;
    }

    // Split the arguments at commas outside strings; the first closing
    // parenthesis outside strings ends the call and nothing after it is read.
    // A string is in double quotes or, as the viewer also reads them, opened
    // by ` and closed by ' (these nest: `a `b' c').
    std::string argument;
    size_t quotes = 0;
    size_t ticks = 0; // open `...' strings
    size_t count = 0;
    for (char c : rest) {
        if (c == '"' && ticks == 0) {
            ++quotes;
            argument += c;
            continue;
        }
        if (quotes % 2 == 0) {
            if (c == '`') ++ticks;
            if (c == '\'' && ticks > 0) --ticks;
        }
        if ((c == ',' || c == ')') && quotes % 2 == 0 && ticks == 0) {
            const bool endedByParen = c == ')';
            const char kind = count < args.size() ? args[count] : 'n';
            if (kind == 'd') CheckNumberArgument(argument);
            if (kind == 'm') CheckNestedArgument(store, argument, endedByParen, levelsLeft);
            ++count;
            if (endedByParen) break;
            argument.clear();
            quotes = 0;
            continue;
        }
        argument += c;
    }

    // Too many arguments count as a missing one, as long as every argument
    // is required; with a minimum count, only too few fail.
    if (count != args.size()) {
        if (signature->ReqArgs == 0) FailParameterMissing(name);
        if (signature->ReqArgs > 0 && static_cast<size_t>(signature->ReqArgs) > count)
            FailParameterMissing(name);
    }
    return true;
}

} // namespace

bool CheckMacro(ISettingsStore& store, std::string_view text, int maxNesting) {
    return CheckMacroAt(store, text, maxNesting);
}

} // namespace taldrin
