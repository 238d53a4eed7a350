/*
 * Parses one unit and turns any EPascalError into an EUnitError whose message starts with the path
 * of the unit or included file where the error was found.
 */
#include "PascalUnit.h"

#include "DeclTreeWriter.h"
#include "PascalError.h"
#include "PascalParser.h"

namespace taldrin::delphi {

TUnitDecls ParsePascalUnit(const std::string& path, std::string_view text,
                           TIncludeReader includeReader) {
    // Built outside the try so the handler can still map e.File to a path.
    TPascalTokenStream tokens(path, text, TPascalDefines::Standard(), std::move(includeReader));
    try {
        TPascalParser parser(tokens);
        return parser.ParseUnit();
    } catch (const EPascalError& e) {
        throw EUnitError(tokens.FilePath(e.File) + "(" + std::to_string(e.Line) + "," +
                         std::to_string(e.Column) + "): " + e.what());
    }
}

std::string ParsePascalUnitToTree(const std::string& path, std::string_view text,
                                  TIncludeReader includeReader) {
    return WriteDeclarationTree(ParsePascalUnit(path, text, std::move(includeReader)));
}

} // namespace taldrin::delphi
