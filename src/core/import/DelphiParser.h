#pragma once
// Runs the parser library "Delphi.LEX" that lives beside the program: loads
// it through the platform's library loader, calls its DelphiParse(unitPath,
// treePath) and reads the tree file it writes.
#include <memory>
#include <string>

#include "import/DeclTree.h"
#include "platform/LibraryLoader.h"

namespace taldrin {

inline constexpr const char* DelphiParserLibraryName = "Delphi.LEX";
inline constexpr const char* DelphiParseEntryName = "DelphiParse";
inline constexpr const char* DelphiParseErrorEntryName = "DelphiParseError";
// The tree file of the dialog "Parse Delphi Source", in the current folder.
inline constexpr const char* DelphiTreeFileName = "./PARSE$$.TMP";

class TDelphiParserLibrary {
  public:
    // The path of the library in the program's folder.
    static std::string LibraryPath(const std::string& programDir);

    // Loads the library from the program's folder. Raises EQelError naming
    // the expected path when it is missing, cannot be loaded or has no
    // DelphiParse.
    static std::unique_ptr<TDelphiParserLibrary> Load(ILibraryLoader& loader,
                                                      const std::string& programDir);
    // The same without a message: nothing when the library cannot be had (the
    // main window then leaves its "Delphi Parser" menu item disabled).
    static std::unique_ptr<TDelphiParserLibrary> TryLoad(ILibraryLoader& loader,
                                                         const std::string& programDir);

    // Calls DelphiParse(unitPath, treePath). A failure the library reports
    // raises EQelError with the library's message.
    void Run(const std::string& unitPath, const std::string& treePath) const;

  private:
    TDelphiParserLibrary() = default;

    std::unique_ptr<ILoadedLibrary> FLibrary;
    ILoadedLibrary::TEntryPoint FParse = nullptr;
    ILoadedLibrary::TEntryPoint FParseError = nullptr;
};

// The Parse button of the dialog: "File not found" when unitPath names no
// existing file; otherwise runs the library and loads treePath into the tree.
// When the library fails or the tree file cannot be opened, the tree keeps
// its previous content; a tree file with a bad level keeps the nodes before it.
void ParseDelphiUnit(const TDelphiParserLibrary& library, const std::string& unitPath,
                     const std::string& treePath, TDeclTree& tree);

} // namespace taldrin
