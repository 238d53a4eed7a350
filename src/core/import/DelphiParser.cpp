/*
 * Binds to the parser library at run time. Load checks that the file lies beside the program,
 * loads it through the given ILibraryLoader, and looks up the parse entry point, which is
 * required, and the error-text entry point, which is optional. Run casts the stored entry points
 * to their function types and turns a nonzero result into EQelError. ParseDelphiUnit checks that
 * the unit exists, runs the library, and then reads the tree file the library wrote.
 */
#include "import/DelphiParser.h"

#include <filesystem>

#include "import/DeclTreeFile.h"
#include "util/Errors.h"

namespace taldrin {

namespace {

// The library's exports use the platform's standard calling convention.
#if defined(_WIN32)
#define TALDRIN_LIBRARY_CALL __stdcall
#else
#define TALDRIN_LIBRARY_CALL
#endif
using TDelphiParseProc = int(TALDRIN_LIBRARY_CALL*)(const char* unitPath, const char* treePath);
using TDelphiParseErrorProc = const char*(TALDRIN_LIBRARY_CALL*)();

} // namespace

std::string TDelphiParserLibrary::LibraryPath(const std::string& programDir) {
    std::filesystem::path dir =
        programDir.empty() ? std::filesystem::path(".") : std::filesystem::path(programDir);
    return (dir / DelphiParserLibraryName).string();
}

std::unique_ptr<TDelphiParserLibrary> TDelphiParserLibrary::Load(ILibraryLoader& loader,
                                                                 const std::string& programDir) {
    std::string path = LibraryPath(programDir);
    std::error_code ec;
    // This is checked before loading, so a missing file gets its own message naming the path,
    // apart from a load failure.
    if (!std::filesystem::is_regular_file(path, ec))
        throw EQelError("The Delphi parser library was not found next to the program: " + path);
    std::string error;
    // Built with new because the constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<TDelphiParserLibrary> library(new TDelphiParserLibrary());
    library->FLibrary = loader.Load(path, error);
    if (!library->FLibrary)
        throw EQelError("The Delphi parser library " + path + " could not be loaded: " + error);
    library->FParse = library->FLibrary->FindEntryPoint(DelphiParseEntryName);
    if (!library->FParse)
        throw EQelError("The Delphi parser library " + path + " has no entry point " +
                        DelphiParseEntryName);
    // Optional: a library without it still parses, its failures just go unexplained.
    library->FParseError = library->FLibrary->FindEntryPoint(DelphiParseErrorEntryName);
    return library;
}

std::unique_ptr<TDelphiParserLibrary> TDelphiParserLibrary::TryLoad(ILibraryLoader& loader,
                                                                    const std::string& programDir) {
    try {
        return Load(loader, programDir);
    } catch (const EQelError&) {
        // Only EQelError is turned into an empty result; other exceptions pass on to the caller.
        return nullptr;
    }
}

void TDelphiParserLibrary::Run(const std::string& unitPath, const std::string& treePath) const {
    auto parse = reinterpret_cast<TDelphiParseProc>(FParse);
    // Zero means success; any other value is treated as a failure.
    if (parse(unitPath.c_str(), treePath.c_str()) == 0) return;
    std::string message;
    if (FParseError) {
        const char* text = reinterpret_cast<TDelphiParseErrorProc>(FParseError)();
        if (text) message = text;
    }
    // The generic message naming the unit is used when the error entry point is missing or returns
    // a null or empty text.
    if (message.empty())
        message = unitPath + ": the Delphi parser library could not parse the unit";
    throw EQelError(message);
}

void ParseDelphiUnit(const TDelphiParserLibrary& library, const std::string& unitPath,
                     const std::string& treePath, TDeclTree& tree) {
    std::error_code ec;
    // The unit is checked before the library is called. The tree is touched only by
    // LoadDeclTreeFile, and only after a successful run.
    if (unitPath.empty() || !std::filesystem::is_regular_file(unitPath, ec))
        throw EQelError("File not found");
    library.Run(unitPath, treePath);
    LoadDeclTreeFile(treePath, tree);
}

} // namespace taldrin
