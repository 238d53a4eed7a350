// Running the parser library through the library loader, with a stand-in
// loader and stand-in entry points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "import/DelphiParser.h"
#include "util/Errors.h"

using namespace taldrin;

namespace fs = std::filesystem;

namespace {

// What the stand-in DelphiParse did last, and what it is to do.
struct TFakeRun {
    // Unit and Tree hold the paths of the last call; WriteText, Result and Error say what the next
    // call does.
    std::string Unit;
    std::string Tree;
    std::string WriteText; // written to the tree file when not empty
    int Result = 0;
    std::string Error;
};
// The entry points are plain function pointers and cannot capture anything, so they share this
// global, which SetUp resets for each test.
TFakeRun gRun;

// Returns gRun.Result. A non-zero result is taken as a failed parse, as the last test shows.
int FakeParse(const char* unitPath, const char* treePath) {
    gRun.Unit = unitPath;
    gRun.Tree = treePath;
    if (!gRun.WriteText.empty()) std::ofstream(treePath, std::ios::binary) << gRun.WriteText;
    return gRun.Result;
}
// The pointer into gRun.Error stays valid only until Error is changed.
const char* FakeParseError() {
    return gRun.Error.c_str();
}

class TFakeLibrary : public ILoadedLibrary {
  public:
    explicit TFakeLibrary(std::map<std::string, TEntryPoint> entries)
        : FEntries(std::move(entries)) {}
    // A name not in the map gives nullptr, which is how a library without an entry point is
    // presented.
    TEntryPoint FindEntryPoint(const std::string& name) override {
        auto it = FEntries.find(name);
        return it == FEntries.end() ? nullptr : it->second;
    }

  private:
    std::map<std::string, TEntryPoint> FEntries;
};

class TFakeLoader : public ILibraryLoader {
  public:
    // Records the requested path even when refusing, so a test can tell whether loading was tried
    // at all.
    std::unique_ptr<ILoadedLibrary> Load(const std::string& path, std::string& error) override {
        LoadedPath = path;
        if (Refuse) {
            error = "not a library";
            return nullptr;
        }
        // Each library gets its own copy of Entries, so erasing from Entries only affects
        // libraries loaded afterwards.
        return std::make_unique<TFakeLibrary>(Entries);
    }
    bool Refuse = false;
    std::string LoadedPath;
    // Both functions are cast to the common entry point type, so the caller must cast each back to
    // its own signature before calling it.
    std::map<std::string, ILoadedLibrary::TEntryPoint> Entries{
        {"DelphiParse", reinterpret_cast<ILoadedLibrary::TEntryPoint>(&FakeParse)},
        {"DelphiParseError", reinterpret_cast<ILoadedLibrary::TEntryPoint>(&FakeParseError)}};
};

class DelphiParser : public testing::Test {
  protected:
    void SetUp() override {
        // A random suffix keeps test runs from sharing or removing each other's folders.
        FDir = fs::temp_directory_path() /
               ("taldrin_delphi_parser_" + std::to_string(std::random_device{}()));
        fs::create_directories(FDir);
        // Load only checks that Delphi.LEX exists and hands its path to the loader, so any content
        // will do.
        std::ofstream(FDir / "Delphi.LEX") << "stand-in";
        std::ofstream(FDir / "Unit1.pas") << "unit Unit1;";
        gRun = TFakeRun{};
    }
    void TearDown() override { fs::remove_all(FDir); }

    std::string Path(const char* name) const { return (FDir / name).string(); }

    fs::path FDir;
    TFakeLoader FLoader;
};

TEST_F(DelphiParser, LoadsTheLibraryFromTheProgramFolder) {
    auto library = TDelphiParserLibrary::Load(FLoader, FDir.string());
    ASSERT_NE(library, nullptr);
    // The library is looked up as Delphi.LEX inside the given folder.
    EXPECT_EQ(FLoader.LoadedPath, Path("Delphi.LEX"));
}

// Without the file, Load throws with the full path while TryLoad returns nullptr. The empty
// LoadedPath shows the file's presence is checked before the loader is asked.
TEST_F(DelphiParser, AMissingLibraryIsNamedInTheError) {
    fs::remove(FDir / "Delphi.LEX");
    try {
        TDelphiParserLibrary::Load(FLoader, FDir.string());
        FAIL() << "no error";
    } catch (const EQelError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The Delphi parser library was not found next to the program: " +
                      Path("Delphi.LEX"));
    }
    EXPECT_EQ(TDelphiParserLibrary::TryLoad(FLoader, FDir.string()), nullptr);
    EXPECT_EQ(FLoader.LoadedPath, "");
}

TEST_F(DelphiParser, ALibraryThatCannotBeLoadedOrLacksTheEntryPointIsRefused) {
    FLoader.Refuse = true;
    try {
        TDelphiParserLibrary::Load(FLoader, FDir.string());
        FAIL() << "no error";
    } catch (const EQelError& e) {
        // The loader's own error text is appended to the message.
        EXPECT_EQ(std::string(e.what()), "The Delphi parser library " + Path("Delphi.LEX") +
                                             " could not be loaded: not a library");
    }
    FLoader.Refuse = false;
    // DelphiParse is required; the library is refused without it.
    FLoader.Entries.erase("DelphiParse");
    try {
        TDelphiParserLibrary::Load(FLoader, FDir.string());
        FAIL() << "no error";
    } catch (const EQelError& e) {
        EXPECT_EQ(std::string(e.what()), "The Delphi parser library " + Path("Delphi.LEX") +
                                             " has no entry point DelphiParse");
    }
    // TryLoad reports the same failures as nullptr instead of throwing.
    EXPECT_EQ(TDelphiParserLibrary::TryLoad(FLoader, FDir.string()), nullptr);
}

TEST_F(DelphiParser, ParseRunsTheLibraryAndLoadsItsTree) {
    auto library = TDelphiParserLibrary::Load(FLoader, FDir.string());
    gRun.WriteText = "Unit1 unit\r\n\tTFoo = class\r\n";
    TDeclTree tree;
    // Both paths are handed to the library unchanged, and the tree is then read from the file it
    // wrote.
    ParseDelphiUnit(*library, Path("Unit1.pas"), Path("PARSE$$.TMP"), tree);
    EXPECT_EQ(gRun.Unit, Path("Unit1.pas"));
    EXPECT_EQ(gRun.Tree, Path("PARSE$$.TMP"));
    ASSERT_EQ(tree.Count(), 2u);
    EXPECT_EQ(tree.Text(1), "TFoo = class");
}

TEST_F(DelphiParser, AMissingUnitIsFileNotFoundAndKeepsTheTree) {
    auto library = TDelphiParserLibrary::Load(FLoader, FDir.string());
    TDeclTree tree;
    tree.Append(0, "previous");
    // A missing file, an empty path and a folder are each refused before the library is called.
    for (std::string unit : {Path("Missing.pas"), std::string(), FDir.string()}) {
        try {
            ParseDelphiUnit(*library, unit, Path("PARSE$$.TMP"), tree);
            FAIL() << "no error for " << unit;
        } catch (const EQelError& e) {
            EXPECT_STREQ(e.what(), "File not found");
        }
    }
    EXPECT_EQ(gRun.Unit, ""); // the library was not called
    EXPECT_EQ(tree.Text(0), "previous");
}

TEST_F(DelphiParser, AFailingLibraryIsReportedInsteadOfLoadingAnOldTree) {
    auto library = TDelphiParserLibrary::Load(FLoader, FDir.string());
    // An old tree file from an earlier run is left in place. The failing call must not read it.
    std::ofstream(FDir / "PARSE$$.TMP") << "Old unit\r\n";
    gRun.Result = 1;
    gRun.Error = "Unit1.pas(1,12): 'interface' expected but the end of the file found";
    TDeclTree tree;
    tree.Append(0, "previous");
    try {
        ParseDelphiUnit(*library, Path("Unit1.pas"), Path("PARSE$$.TMP"), tree);
        FAIL() << "no error";
    } catch (const EQelError& e) {
        // The library's DelphiParseError text becomes the whole message.
        EXPECT_EQ(std::string(e.what()), gRun.Error);
    }
    EXPECT_EQ(tree.Text(0), "previous");

    // A library without DelphiParseError still names the unit.
    FLoader.Entries.erase("DelphiParseError");
    // Load still succeeds without DelphiParseError, so that entry point is optional.
    auto plain = TDelphiParserLibrary::Load(FLoader, FDir.string());
    try {
        plain->Run(Path("Unit1.pas"), Path("PARSE$$.TMP"));
        FAIL() << "no error";
    } catch (const EQelError& e) {
        EXPECT_EQ(std::string(e.what()),
                  Path("Unit1.pas") + ": the Delphi parser library could not parse the unit");
    }
}

} // namespace
