/*
 * Turns a unit and the files it includes into one list of tokens that grows on demand. Peek and
 * Next call Fill, which calls ScanOne until enough tokens exist or the end of file is reached.
 * ScanOne reads from the innermost scanner on the FScanners stack and pops that scanner when its
 * file ends. It hands directive tokens to Directive and drops tokens in inactive branches.
 * Directive keeps the condition stack, the defines, the comment mode and the type-info flag, and
 * Include pushes a scanner over a file owned by FFiles.
 */
#include "PascalTokenStream.h"

#include <algorithm>

#include "PascalError.h"

namespace taldrin::delphi {

namespace {

// Limits that keep a hostile unit from exhausting the stack or the memory.
constexpr size_t kMaxConditionDepth = 256;
// Compared with the scanner stack size, which counts the unit itself, so at most 17 scanners are
// open at once.
constexpr size_t kMaxIncludeDepth = 16;
// FFiles holds the unit at index 0, so this allows 999 included files.
constexpr size_t kMaxIncludeFiles = 1000;
// 64 MiB in total over all included files; the unit's own text is not counted.
constexpr size_t kMaxIncludedBytes = 64u << 20;

// ASCII-only upper-casing, so directive names match in any case; bytes beyond ASCII pass through
// unchanged.
std::string Upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// Strips every byte up to and including the space, control characters too, from both ends.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

// Takes the leading run of letters, digits, '_' and bytes of 128 or more; text that starts with a
// blank gives an empty view.
std::string_view FirstWord(std::string_view s) {
    size_t n = 0;
    while (n < s.size()) {
        char c = s[n];
        bool word = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || static_cast<unsigned char>(c) >= 128;
        if (!word) break;
        ++n;
    }
    return s.substr(0, n);
}

} // namespace

TPascalTokenStream::TPascalTokenStream(std::string unitPath, std::string_view unitText,
                                       TPascalDefines defines, TIncludeReader includeReader)
    : FDefines(std::move(defines)), FIncludeReader(std::move(includeReader)) {
    // The unique_ptr keeps each file's Text at a fixed address while later includes grow FFiles.
    FFiles.push_back(
        std::make_unique<TSourceFile>(TSourceFile{std::move(unitPath), std::string(unitText)}));
    // File index 0 marks the unit; the pair's second member records which file the scanner reads.
    FScanners.emplace_back(TPascalScanner(FFiles.back()->Text, 0), 0);
}

// Once EndOfFile is in FTokens no more are scanned, and the index is clamped to that last token.
const TToken& TPascalTokenStream::Peek(size_t ahead) {
    Fill(FPos + ahead + 1);
    return FTokens[std::min(FPos + ahead, FTokens.size() - 1)];
}

size_t TPascalTokenStream::Next() {
    Fill(FPos + 1);
    size_t index = std::min(FPos, FTokens.size() - 1);
    // The end of the file stays the current token however often it is taken.
    if (FTokens[index].Kind != TTokenKind::EndOfFile) ++FPos;
    return index;
}

// FEnded stops scanning after EndOfFile, so reading past the end never calls the scanner again.
void TPascalTokenStream::Fill(size_t count) {
    while (FTokens.size() < count && !FEnded) {
        FTokens.push_back(ScanOne());
        if (FTokens.back().Kind == TTokenKind::EndOfFile) FEnded = true;
    }
}

// skipped records that a directive, an inactive token or the end of an include came before this
// token, so SpaceBefore is set and the two neighbours do not read as joined.
TToken TPascalTokenStream::ScanOne() {
    bool skipped = false;
    for (;;) {
        TToken t = FScanners.back().first.Next();
        if (t.Kind == TTokenKind::EndOfFile) {
            // The end of an included file: reading goes on in the including file after its {$I}
            // directive.
            if (FScanners.size() > 1) {
                FScanners.pop_back();
                skipped = true;
                continue;
            }
            // Only the unit's own end checks for open conditions; a {$IF} left open in an include
            // carries on into the including file.
            if (!FConditions.empty())
                throw EPascalError("{$ENDIF} expected before the end of the file", t.File, t.Line,
                                   t.Column);
            return t;
        }
        // Directives are handled even in inactive branches, because Directive decides which of
        // them act there.
        if (t.Kind == TTokenKind::Directive) {
            Directive(t);
            skipped = true;
            continue;
        }
        if (!Active()) {
            skipped = true;
            continue;
        }
        t.SpaceBefore = t.SpaceBefore || skipped;
        t.TypeInfo = FTypeInfo;
        return t;
    }
}

void TPascalTokenStream::Directive(const TToken& directive) {
    std::string_view text = directive.Text;
    std::string_view nameText = FirstWord(text);
    std::string name = Upper(nameText);
    std::string_view rest = TrimBlanks(text.substr(nameText.size()));
    auto fail = [&](const std::string& message) {
        throw EPascalError(message, directive.File, directive.Line, directive.Column);
    };
    // A branch inside an inactive one stays inactive whatever its condition; Taken starts equal to
    // Active, so a later {$ELSE} is skipped once a branch was read.
    auto push = [&](bool condition) {
        if (FConditions.size() >= kMaxConditionDepth)
            fail("conditional directives nested too deeply");
        bool parent = Active();
        bool active = parent && condition;
        FConditions.push_back({parent, active, active});
    };

    if (name == "IFDEF" || name == "IFNDEF") {
        bool defined = FDefines.IsDefined(FirstWord(rest));
        push(name == "IFDEF" ? defined : !defined);
    } else if (name == "IF") {
        push(Active() && EvaluateIfExpression(rest, FDefines));
    } else if (name == "IFOPT") {
        // Its branch is never read; a following {$ELSE} is read if the parent is active.
        push(false); // compiler switches are not tracked
    } else if (name == "ELSEIF") {
        if (FConditions.empty()) fail("{$ELSEIF} without {$IF}");
        TCondition& c = FConditions.back();
        // Only the first true branch is read: with Taken set, the expression is not even
        // evaluated.
        c.Active = !c.Taken && c.ParentActive && EvaluateIfExpression(rest, FDefines);
        c.Taken = c.Taken || c.Active;
    } else if (name == "ELSE") {
        if (FConditions.empty()) fail("{$ELSE} without {$IF}");
        TCondition& c = FConditions.back();
        c.Active = c.ParentActive && !c.Taken;
        c.Taken = true;
    } else if (name == "ENDIF" || name == "IFEND") {
        if (FConditions.empty()) fail("{$" + std::string(nameText) + "} without {$IF}");
        FConditions.pop_back();
    } else if (!Active()) {
        return;
    } else if (name == "DEFINE") {
        std::string_view symbol = FirstWord(rest);
        // {$DEFINE X := 5} gives X the value 5; a value with a sign or letters defines X without a
        // value.
        size_t assign = rest.find(":=");
        if (assign == std::string_view::npos) {
            FDefines.Define(symbol);
        } else {
            std::string_view value = TrimBlanks(rest.substr(assign + 2));
            int64_t number = 0;
            bool digits = !value.empty();
            for (char c : value) {
                if (c < '0' || c > '9') {
                    digits = false;
                    break;
                }
                // Once another digit could overflow, the number stops growing and keeps the value
                // reached so far.
                number = number > (INT64_MAX - 9) / 10 ? number : number * 10 + (c - '0');
            }
            if (digits)
                FDefines.SetValue(symbol, number);
            else
                FDefines.Define(symbol);
        }
    } else if (name == "UNDEF") {
        FDefines.Undefine(FirstWord(rest));
    } else if (name == "MODE") {
        std::string mode = Upper(FirstWord(rest));
        // Goes to every open scanner, and Include passes it on to new ones.
        FNestedComments = mode == "OBJFPC" || mode == "FPC";
        for (auto& s : FScanners)
            s.first.SetNestedComments(FNestedComments);
    } else if (name == "TYPEINFO") {
        std::string state = Upper(FirstWord(rest));
        // A state other than ON or OFF leaves FTypeInfo unchanged.
        if (state == "ON" || state == "OFF") FTypeInfo = state == "ON";
    } else if (nameText.size() == 1 && !rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        Switches(text);
    } else if (name == "I" || name == "INCLUDE") {
        // {$I+} and {$I-} switch input checking; {$I %DATE%} inserts a compiler text.
        if (rest.empty() || rest[0] == '+' || rest[0] == '-' || rest[0] == '%') return;
        Include(directive, rest);
    }
}

// A list of one-letter switches, {$M+} or {$B-,M+,R-}: only M (run-time type
// information) matters to the parser.
void TPascalTokenStream::Switches(std::string_view text) {
    // Only an exact two-character item M+ or M- in either case changes FTypeInfo; for "B-,M+,R-"
    // the second item sets it.
    while (!text.empty()) {
        size_t comma = text.find(',');
        std::string_view item = TrimBlanks(text.substr(0, comma));
        if (item.size() == 2 && (item[0] == 'M' || item[0] == 'm') &&
            (item[1] == '+' || item[1] == '-'))
            FTypeInfo = item[1] == '+';
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}

void TPascalTokenStream::Include(const TToken& directive, std::string_view name) {
    // Without a reader, include directives are passed over.
    if (!FIncludeReader) return;
    auto fail = [&](const std::string& message) {
        throw EPascalError(message, directive.File, directive.Line, directive.Column);
    };
    if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'')
        name = name.substr(1, name.size() - 2);
    // Depth and count are checked before the reader runs; the byte total is checked only after,
    // when the size is known.
    if (FScanners.size() > kMaxIncludeDepth) fail("include files nested too deeply");
    if (FFiles.size() >= kMaxIncludeFiles) fail("too many include files");
    std::string path, text;
    // The including file's path lets the reader resolve relative names; a false return skips the
    // directive.
    if (!FIncludeReader(std::string(name), FFiles[directive.File]->Path, path, text)) return;
    FIncludedBytes += text.size();
    if (FIncludedBytes > kMaxIncludedBytes) fail("the included files are too large");
    FFiles.push_back(std::make_unique<TSourceFile>(TSourceFile{std::move(path), std::move(text)}));
    // Tokens carry this index and FilePath maps it back; the file limit keeps it within 16 bits.
    auto file = static_cast<uint16_t>(FFiles.size() - 1);
    TPascalScanner scanner(FFiles.back()->Text, file);
    scanner.SetNestedComments(FNestedComments);
    FScanners.emplace_back(scanner, file);
}

} // namespace taldrin::delphi
