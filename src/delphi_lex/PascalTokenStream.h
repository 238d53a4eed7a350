#pragma once
// The tokens of a unit as the parser sees them: scanned on demand from the
// unit and the files it includes, with comments gone and the compiler
// directives carried out ({$IFDEF} and its kin choose the branches that are
// read, {$DEFINE} and {$UNDEF} change the symbols, {$I file} reads a file in).
// Tokens stay at their index for the whole parse, so the parser can come back
// to them to write a declaration's text.
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PascalDefines.h"
#include "PascalScanner.h"
#include "PascalToken.h"

namespace taldrin::delphi {

// Finds an included file: given the name in the directive and the path of the
// file that includes it, fills in the found file's path and text. Returns
// false when there is no such file; the directive is then passed over.
using TIncludeReader = std::function<bool(const std::string& name, const std::string& includingPath,
                                          std::string& foundPath, std::string& text)>;

class TPascalTokenStream {
  public:
    TPascalTokenStream(std::string unitPath, std::string_view unitText,
                       TPascalDefines defines = TPascalDefines::Standard(),
                       TIncludeReader includeReader = nullptr);

    // The token `ahead` places after the current one (EndOfFile past the end).
    const TToken& Peek(size_t ahead = 0);
    // Takes the current token and returns its index.
    size_t Next();
    size_t Position() const { return FPos; }
    TToken& At(size_t index) { return FTokens[index]; }

    // The path of the unit (0) or of an included file.
    const std::string& FilePath(uint16_t file) const { return FFiles[file]->Path; }

  private:
    struct TSourceFile {
        std::string Path;
        std::string Text;
    };
    struct TCondition {
        bool ParentActive;
        bool Active;
        bool Taken; // some branch of this {$IF} has been read
    };

    bool Active() const { return FConditions.empty() || FConditions.back().Active; }
    void Fill(size_t count);
    TToken ScanOne();
    void Directive(const TToken& directive);
    void Include(const TToken& directive, std::string_view name);
    void Switches(std::string_view text);

    std::vector<std::unique_ptr<TSourceFile>> FFiles;
    std::vector<std::pair<TPascalScanner, uint16_t>> FScanners; // innermost last
    std::vector<TCondition> FConditions;
    TPascalDefines FDefines;
    TIncludeReader FIncludeReader;
    std::deque<TToken> FTokens;
    size_t FPos = 0;
    size_t FIncludedBytes = 0;
    bool FNestedComments = false;
    bool FTypeInfo = false; // {$M+} or {$TYPEINFO ON} is in force
    bool FEnded = false;
};

} // namespace taldrin::delphi
