#pragma once
// Reads the interface section of an Object Pascal unit, as Delphi and Free
// Pascal write it, and keeps its type declarations (PascalDecls.h). Everything
// else of the interface (uses, constants, variables, routines) is read and
// passed over; the implementation section is not read at all.
//
// Every nested construct goes through a depth guard, so hostile input meets
// an error instead of exhausting the stack.
#include <cstddef>
#include <string>
#include <string_view>

#include "PascalDecls.h"
#include "PascalLine.h"
#include "PascalTokenStream.h"

namespace taldrin::delphi {

class TPascalParser {
  public:
    explicit TPascalParser(TPascalTokenStream& tokens) : FTokens(tokens) {}

    // Raises EPascalError at the first thing it cannot read.
    TUnitDecls ParseUnit();

  private:
    // Unlabelled: a class's members before its first visibility word.
    enum class TVisibility { Hidden, Unlabelled, Public, Published };
    enum class TStructKind { Class, Record, Object, Interface };
    // How a type definition is to be reported.
    enum class TTypeShape { Class, Forward, ClassReference, Other };

    class TDepthGuard {
      public:
        explicit TDepthGuard(TPascalParser& parser);
        ~TDepthGuard() { --FParser.FDepth; }

      private:
        TPascalParser& FParser;
    };

    // --- tokens (PascalParser.cpp)
    const TToken& Peek(size_t ahead = 0) { return FTokens.Peek(ahead); }
    TToken& Take();        // the current token, which is then passed
    TToken& TakeKeyword(); // the same, marked as a keyword
    void Expect(std::string_view symbol);
    void ExpectWord(TWord word, std::string_view spelling);
    bool SkipIfSymbol(std::string_view symbol);
    [[noreturn]] void Fail(const std::string& message, const TToken& at);
    [[noreturn]] void Unexpected(std::string_view expected);
    // Passes a bracketed group ( ) or [ ] with everything inside it, adding
    // its tokens to `line` when given. Marks out and constref as keywords.
    void TakeBracketed(TPascalLine* line);
    // Passes tokens up to the next ";" outside brackets (the ";" stays), or up
    // to an "end" outside brackets.
    void SkipToSemicolon(TPascalLine* line = nullptr);
    static std::string Lower(std::string_view s);

    // --- unit level (PascalParser.cpp)
    void ParseInterfaceSection(TUnitDecls& unit);
    void SkipConstDeclaration();
    void SkipVarDeclaration();
    bool StartsRoutine();

    // --- types (PascalTypeParser.cpp)
    void ParseTypeSection(TUnitDecls* unit, bool inStruct);
    void ParseTypeDeclaration(TUnitDecls* unit);
    std::string ParseGenericParameters(bool& equalsTaken);
    TTypeShape ParseTypeDefinition(TPascalLine& line, TTypeDecl* decl);
    TTypeShape ParseClassType(TPascalLine& line, TTypeDecl* decl);
    void ParseProceduralType(TPascalLine& line);
    TTypeShape ParseInterfaceType(TPascalLine& line);
    void ParseSimpleType(TPascalLine& line);
    bool SkipHints();

    // --- class, record, object and interface bodies (PascalStructParser.cpp)
    void ParseStructBody(TStructKind kind, TTypeDecl* decl);
    void ParseFieldDeclaration();
    void ParseVariantPart();
    void ParseMethod(TVisibility visibility, TTypeDecl* decl, bool inStruct);
    void ParseProperty(TVisibility visibility, TTypeDecl* decl);
    static bool IsVisibilityWord(const TToken& t);

    // --- routine headings (PascalRoutineParser.cpp)
    bool ParseRoutineHeading(TPascalLine& line);
    void SkipRoutineDirectives(bool inStruct);

    TPascalTokenStream& FTokens;
    int FDepth = 0;
};

} // namespace taldrin::delphi
