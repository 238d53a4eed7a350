// The library's exports, loaded from the built Delphi.LEX as the program
// loads it, run on the fixture units.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

using TDelphiParse = int (*)(const char*, const char*);
using TDelphiParseError = const char* (*)();

// Reads the whole file as binary; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads the built library by its path in the binary folder. RTLD_NOW makes unresolved symbols fail
// here rather than at the first call. Each run works in a temporary folder named after its process
// id.
class DelphiParseExport : public testing::Test {
  protected:
    void SetUp() override {
        FHandle = dlopen(TALDRIN_BIN_DIR "/Delphi.LEX", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(FHandle, nullptr) << dlerror();
        // dlsym returns an untyped pointer; it is cast to the two export signatures and checked
        // for null before any test calls them.
        FParse = reinterpret_cast<TDelphiParse>(dlsym(FHandle, "DelphiParse"));
        FError = reinterpret_cast<TDelphiParseError>(dlsym(FHandle, "DelphiParseError"));
        ASSERT_NE(FParse, nullptr);
        ASSERT_NE(FError, nullptr);
        FDir = fs::temp_directory_path() / ("delphi_lex_test_" + std::to_string(::getpid()));
        fs::create_directories(FDir);
    }
    // Closes the library only if SetUp loaded it, then removes the temporary folder.
    void TearDown() override {
        if (FHandle) dlclose(FHandle);
        fs::remove_all(FDir);
    }

    void* FHandle = nullptr;
    TDelphiParse FParse = nullptr;
    TDelphiParseError FError = nullptr;
    fs::path FDir;
};

// A successful parse returns 0 and leaves the error text empty. It writes the tree as CRLF lines
// indented with tabs and leaves no ".tmp" file next to the tree.
TEST_F(DelphiParseExport, WritesTheTreeOfAUnit) {
    fs::path tree = FDir / "PARSE$$.TMP";
    ASSERT_EQ(FParse(TALDRIN_FIXTURES "/delphi/Shapes.pas", tree.c_str()), 0) << FError();
    EXPECT_STREQ(FError(), "");
    EXPECT_EQ(ReadFile(tree),
              "Shapes unit\r\n"
              "\tTShapeKind = (skCircle, skSquare, skTriangle)\r\n"
              "\tTShapeKinds = set of TShapeKind\r\n"
              "\tTShape = class;\r\n"
              "\tTDrawEvent = procedure(Sender: TObject; ACanvas: TCanvas) of object\r\n"
              "\tTMeasureEvent = function(Sender: TObject): Integer of object\r\n"
              "\tTShape = class(TGraphicControl)\r\n"
              "\t\tPublic\r\n"
              "\t\t\tfunction Create(AOwner: TComponent): TShape\r\n"
              "\t\t\tprocedure Destroy\r\n"
              "\t\t\tprocedure Redraw\r\n"
              "\t\t\tfunction Area: Double\r\n"
              "\t\t\tfunction Area(Scale: Integer): Double\r\n"
              "\t\tPublish\r\n"
              "\t\t\tKind: TShapeKind\r\n"
              "\t\t\tCaption: string\r\n"
              "\t\t\tOnClick: TNotifyEvent\r\n"
              "\t\t\tOnDraw: TDrawEvent\r\n"
              "\t\t\tOnMeasure: TMeasureEvent\r\n"
              "\tTShapeClass = class of TShape;\r\n"
              "\tTCircle = class(TShape)\r\n"
              "\t\tPublic\r\n"
              "\t\t\tRadius: Integer\r\n"
              "\t\tPublish\r\n"
              "\t\t\tKind: TShapeKind\r\n"
              "\t\t\tOnChange: TNotifyEvent\r\n"
              "\tTShapeInfo = packed record\r\n");
    EXPECT_FALSE(fs::exists(FDir / "PARSE$$.TMP.tmp"));
}

// Every failure returns 1 and keeps the old tree file as it was. The error text names the unit
// with line and column, the missing unit, or the tree path that could not be created.
TEST_F(DelphiParseExport, AFailureLeavesTheOldTreeAndTellsWhy) {
    fs::path tree = FDir / "tree.txt";
    std::ofstream(tree, std::ios::binary) << "Old unit\r\n";
    std::string broken = TALDRIN_FIXTURES "/delphi/Broken.pas";
    EXPECT_EQ(FParse(broken.c_str(), tree.c_str()), 1);
    EXPECT_EQ(std::string(FError()),
              broken + "(11,1): a field, method or property expected but 'implementation' found");
    EXPECT_EQ(ReadFile(tree), "Old unit\r\n");

    std::string missing = (FDir / "Missing.pas").string();
    EXPECT_EQ(FParse(missing.c_str(), tree.c_str()), 1);
    EXPECT_EQ(std::string(FError()), missing + ": cannot read the unit");

    std::string noFolder = (FDir / "no" / "tree.txt").string();
    EXPECT_EQ(FParse(TALDRIN_FIXTURES "/delphi/Shapes.pas", noFolder.c_str()), 1);
    EXPECT_EQ(std::string(FError()), noFolder + ": cannot create the tree file");

    // A null unit name is reported without touching the tree file.
    EXPECT_EQ(FParse(nullptr, tree.c_str()), 1);
    EXPECT_EQ(std::string(FError()), "no unit to parse was named");
}

} // namespace
