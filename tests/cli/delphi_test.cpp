// taldrin-build delphi: runs the parser library beside the program.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct TResult {
    int Exit = -1;
    std::string Err;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DelphiVerb : public testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps concurrent test programs from sharing the folder.
        FDir = fs::temp_directory_path() / ("taldrin_delphi_verb_" + std::to_string(::getpid()));
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    TResult Run(const std::string& program, const std::string& arguments) {
        fs::path err = FDir / "stderr.txt";
        // The line goes through a shell, so paths are single-quoted; only stderr is caught, and
        // stdout goes to the test's own output.
        std::string command = "'" + program + "' " + arguments + " 2>'" + err.string() + "'";
        int status = std::system(command.c_str());
        TResult r;
        r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.Err = ReadFile(err);
        return r;
    }

    fs::path FDir;
};

// String-literal pasting, so TALDRIN_BIN_DIR and TALDRIN_FIXTURES must be string-literal macros.
const std::string kBuilder = TALDRIN_BIN_DIR "/taldrin-build";
const std::string kShapes = TALDRIN_FIXTURES "/delphi/Shapes.pas";

TEST_F(DelphiVerb, WritesTheTreeFile) {
    fs::path tree = FDir / "Shapes.txt";
    TResult r = Run(kBuilder, "delphi '" + kShapes + "' -o '" + tree.string() + "'");
    EXPECT_EQ(r.Exit, 0) << r.Err;
    std::string text = ReadFile(tree);
    // 61 is the length of the first two lines: "Shapes unit\r\n" is 13 and the tab, the
    // 45-character type line and CRLF are 48.
    EXPECT_EQ(text.substr(0, 61),
              "Shapes unit\r\n\tTShapeKind = (skCircle, skSquare, skTriangle)\r\n");
    EXPECT_NE(text.find("\tTShape = class(TGraphicControl)\r\n\t\tPublic\r\n"), std::string::npos);
}

// The tree indents by tabs, one level per depth, and lists Public and Publish under each class.
// The expected text puts TChild's Run under Public and TTypedChild's Go under Publish.
TEST_F(DelphiVerb, UnlabelledMembersFollowTheAncestorsAndFilePointersParse) {
    fs::path tree = FDir / "Sections.txt";
    TResult r = Run(kBuilder,
                    "delphi '" TALDRIN_FIXTURES "/delphi/Sections.pas' -o '" + tree.string() + "'");
    ASSERT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(ReadFile(tree), "Sections unit\r\n\tFILEptr = ^file\r\n"
                              "\tTBase = class\r\n\t\tPublic\r\n\t\tPublish\r\n"
                              "\tTChild = class(TBase)\r\n\t\tPublic\r\n\t\t\tprocedure Run\r\n"
                              "\t\tPublish\r\n"
                              "\tTTyped = class\r\n\t\tPublic\r\n\t\tPublish\r\n"
                              "\tTTypedChild = class(TTyped)\r\n\t\tPublic\r\n\t\tPublish\r\n"
                              "\t\t\tprocedure Go\r\n");
}

// A parse error is reported as file(line,column): message and exits 1, as does a missing unit. A
// missing -o or a missing unit name is bad usage, exit 2.
TEST_F(DelphiVerb, ReportsBadInputAndBadUsage) {
    std::string broken = TALDRIN_FIXTURES "/delphi/Broken.pas";
    TResult r = Run(kBuilder, "delphi '" + broken + "' -o '" + (FDir / "t.txt").string() + "'");
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err,
              broken + "(11,1): a field, method or property expected but 'implementation' found\n");

    std::string missing = (FDir / "Missing.pas").string();
    r = Run(kBuilder, "delphi '" + missing + "' -o '" + (FDir / "t.txt").string() + "'");
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, missing + ": File not found\n");

    r = Run(kBuilder, "delphi '" + kShapes + "'");
    EXPECT_EQ(r.Exit, 2);
    EXPECT_EQ(r.Err, "taldrin-build: -o TREE.txt is missing\nusage: taldrin-build delphi UNIT.pas "
                     "-o TREE.txt\n");

    r = Run(kBuilder, "delphi -o x.txt");
    EXPECT_EQ(r.Exit, 2);
}

// Only the program is copied, so the folder ProgramDirectory finds is bin, and the message must
// name bin/Delphi.LEX as the place looked at.
TEST_F(DelphiVerb, WithoutTheLibraryTheBuilderSaysWhereItLooked) {
    fs::path lonely = FDir / "bin";
    fs::create_directories(lonely);
    fs::copy_file(kBuilder, lonely / "taldrin-build");
    TResult r = Run((lonely / "taldrin-build").string(),
                    "delphi '" + kShapes + "' -o '" + (FDir / "t.txt").string() + "'");
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, "The Delphi parser library was not found next to the program: " +
                         (lonely / "Delphi.LEX").string() + "\n");
}

// The file exists but is text. Only the prefix is compared, since the loader's reason that follows
// comes from the system.
TEST_F(DelphiVerb, ALibraryThatIsNoLibraryIsRefused) {
    fs::path folder = FDir / "bin";
    fs::create_directories(folder);
    fs::copy_file(kBuilder, folder / "taldrin-build");
    std::ofstream(folder / "Delphi.LEX") << "not a shared library";
    TResult r = Run((folder / "taldrin-build").string(),
                    "delphi '" + kShapes + "' -o '" + (FDir / "t.txt").string() + "'");
    EXPECT_EQ(r.Exit, 1);
    std::string expected =
        "The Delphi parser library " + (folder / "Delphi.LEX").string() + " could not be loaded: ";
    EXPECT_EQ(r.Err.substr(0, expected.size()), expected);
}

} // namespace
