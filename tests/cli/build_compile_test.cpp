// taldrin-build compile: the outside compiler (a stand-in HCRTF.EXE first on
// the search path, chosen with --compiler) and the built-in one
// and taldrin-build contents.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "build_support.h"

namespace taldrin::buildtest {
namespace {

// CRLF line ends, matching the files the program reads and writes.
#define NL "\r\n"

// Checks that the project and the RTF are there, writes log lines with
// tabs to the log named in the project, and exits with the code in the file
// "exitcode" when there is one.
const char* kFakeCompiler = R"SH(#!/bin/sh
hpj="${2#.\\}"
rtf="${hpj%.HPJ}.RTF"
log=$(sed -n 's/^ERRORLOG=//p' "$hpj" | tr -d '\r')
printf 'Microsoft (R) Help Compiler\r\n' >> "$log"
[ -f "$rtf" ] && printf '%s:\tfound\r\n' "$rtf" >> "$log"
printf '\t5 Topics\r\n' >> "$log"
[ -f exitcode ] && exit "$(cat exitcode)"
exit 0
)SH";

class BuildCompile : public ::testing::Test {
  protected:
    // TScratch empties the folder on creation and removes it on destruction, so each test starts
    // with only bin/HCRTF.EXE, fonts.txt and Small.qel.
    BuildCompile() : S("build_compile_test") {
        fs::create_directories(S.Dir / "bin");
        WriteFile(S.Dir / "bin" / "HCRTF.EXE", kFakeCompiler);
        // Without the execute bit the search-path lookup could not run the script through its
        // #!/bin/sh line.
        chmod((S.Dir / "bin" / "HCRTF.EXE").c_str(), 0755);
        WriteSmallProject(S.Path("Small.qel"));
    }
    TScratch S;
};

TEST_F(BuildCompile, PrintsTheLogAndRemovesTheFiles) {
    // bin goes before the search path, so "HCRTF.EXE" is found there.
    TRun run = S.Run({"compile", S.Path("Small.qel"), "--compiler", "HCRTF.EXE"}, S.Path("bin"));
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // The log is printed with CRLF turned into LF and each tab as seven spaces, followed by one
    // empty line. "found" shows the RTF existed, under a name relative to the project folder,
    // while the compiler ran.
    EXPECT_EQ(run.Out, "Microsoft (R) Help Compiler\nSmall.RTF:       found\n       5 Topics\n\n");
    EXPECT_EQ(run.Err, "");
    // The HPJ, RTF and LOG made for the compiler are removed after it ends; the project stays.
    for (const char* name : {"Small.HPJ", "Small.RTF", "Small.LOG"})
        EXPECT_FALSE(fs::exists(S.Dir / name)) << name;
    EXPECT_TRUE(fs::exists(S.Dir / "Small.qel"));
}

// A nonzero compiler exit becomes exit 1 with a message naming the project, and the log is still
// printed first.
TEST_F(BuildCompile, CompilerFailure) {
    WriteFile(S.Dir / "exitcode", "3");
    TRun run = S.Run({"compile", S.Path("Small.qel"), "--compiler", "HCRTF.EXE"}, S.Path("bin"));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, S.Path("Small.qel") + ": the help compiler ended with exit code 3\n");
    EXPECT_EQ(run.Out.substr(0, 28), "Microsoft (R) Help Compiler\n");
}

// Without bin on the search path the lookup fails; the two expected messages differ between stdout
// and stderr.
TEST_F(BuildCompile, CompilerNotFound) {
    // The test's own search path holds no HCRTF.EXE; the one in bin/ is not on it.
    TRun run = S.Run({"compile", S.Path("Small.qel"), "--compiler", "HCRTF.EXE"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "ERROR - Could not find HCRTF.EXE Help Compiler. [2]\n");
    EXPECT_EQ(run.Err, "Could not find Help Compiler[2]\n");
}

// The --compiler value is split into arguments with the double-quoted path kept as one word, and
// it is not run through a shell; sh then runs the script by path.
TEST_F(BuildCompile, CompilerOption) {
    TRun run = S.Run(
        {"compile", S.Path("Small.qel"), "--compiler", "sh \"" + S.Path("bin") + "/HCRTF.EXE\""});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out.substr(0, 28), "Microsoft (R) Help Compiler\n");
}

// With no --compiler the built-in compiler writes Small.HLP itself. rfind(..., 0) == 0 tests that
// Out starts with the summary line, whose byte count must equal the file size.
TEST_F(BuildCompile, BuiltInCompilerAndDump) {
    TRun run = S.Run({"compile", S.Path("Small.qel")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    ASSERT_TRUE(fs::exists(S.Dir / "Small.HLP"));
    std::string size = std::to_string(fs::file_size(S.Dir / "Small.HLP"));
    EXPECT_EQ(run.Out.rfind("Small.HLP: 2 topics, " + size + " bytes, ", 0), 0u) << run.Out;
    EXPECT_EQ(run.Err, "");
    for (const char* name : {"Small.HPJ", "Small.RTF"})
        EXPECT_FALSE(fs::exists(S.Dir / name)) << name;

    // -o picks another name for the help file.
    run = S.Run({"compile", S.Path("Small.qel"), "-o", S.Path("Other.HLP")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_TRUE(fs::exists(S.Dir / "Other.HLP"));

    // The jump at offset 3 ("Hi " then "go") carries the same hash as the second topic, since its
    // Jump is topic index 1. halfPoints 24 is the 12-point Courier text, and contextNumber 27 is
    // the second topic's number.
    run = S.Run({"hlp-dump", S.Path("Small.HLP")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out.rfind("{\"title\": \"Small\", ", 0), 0u) << run.Out;
    for (const char* part :
         {"\"contextHashes\": [\"0x41EADBDE\"]", "\"contextHashes\": [\"0x370E6D04\"]",
          "{\"text\": \"Hi go\", \"jumps\": [{\"kind\": \"jump\", \"at\": 3, \"hash\": "
          "\"0x370E6D04\"}]}",
          "{\"face\": \"Courier\", \"halfPoints\": 24, \"style\": 0, \"color\": \"0x00000000\"}",
          "\"contextNumber\": 27"})
        EXPECT_NE(run.Out.find(part), std::string::npos) << part;
}

// hlp-dump reports a bad header with the file and the offset; the built-in compiler's write error
// goes to stdout with an "Error: " prefix, not to stderr.
TEST_F(BuildCompile, BuiltInCompilerErrors) {
    WriteFile(S.Dir / "Not.HLP", "no help file here");
    TRun run = S.Run({"hlp-dump", S.Path("Not.HLP")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err,
              S.Path("Not.HLP") + ": help file header: not a Windows help file at offset 4\n");
    run = S.Run({"compile", S.Path("Small.qel"), "-o", S.Path("missing/dir/Small.HLP")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(
        run.Out.rfind("Error: " + S.Path("missing/dir/Small.HLP") + ": cannot be written: ", 0), 0u)
        << run.Out;
}

// contents takes the .qel name but reads the .CNT beside it, and Guide.qel itself never exists. A
// line without '=' becomes a header, a context@file>window line a topic, and "=!" a macro.
TEST(BuildContents, PrintsTheTreeAsJson) {
    TScratch s("build_contents_test");
    // The title's quotes must be escaped, and the Latin-1 é must come out as UTF-8 C3 A9.
    WriteFile(s.Dir / "Guide.CNT", ":Base  Guide.HLP>main" NL ":Title The \"Guide\"" NL "1 Book" NL
                                   "2 Page=p@other.hlp>second" NL "1 Caf\xE9=!About()" NL);
    TRun run = s.Run({"contents", s.Path("Guide.qel")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out,
              "{\"title\": \"The \\\"Guide\\\"\", \"baseWindow\": \"main\", \"entries\": [\n"
              "  {\"level\": 1, \"text\": \"Book\", \"kind\": \"header\", \"context\": \"\", "
              "\"helpFile\": \"\", \"window\": \"\", \"macro\": \"\"},\n"
              "  {\"level\": 2, \"text\": \"Page\", \"kind\": \"topic\", \"context\": \"p\", "
              "\"helpFile\": \"other.hlp\", \"window\": \"second\", \"macro\": \"\"},\n"
              "  {\"level\": 1, \"text\": \"Caf\xC3\xA9\", \"kind\": \"macro\", \"context\": \"\", "
              "\"helpFile\": \"\", \"window\": \"\", \"macro\": \"About()\"}\n"
              "]}\n");

    // A base line with nothing after '>' and an empty title give empty strings and an empty entry
    // list.
    WriteFile(s.Dir / "Empty.CNT", ":Base  Empty.HLP>" NL ":Title " NL);
    run = s.Run({"contents", s.Path("Empty.qel")});
    EXPECT_EQ(run.Out, "{\"title\": \"\", \"baseWindow\": \"\", \"entries\": []}\n");
}

TEST(BuildContents, ReportsTheFirstError) {
    TScratch s("build_contents_test");
    WriteFile(s.Dir / "Guide.CNT",
              ":Base  Guide.HLP>main" NL ":Title T" NL "1 Book" NL "x1 Other=other.hlp" NL);
    TRun run = s.Run({"contents", s.Path("Guide.qel")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, s.Path("Guide.CNT") + ", line 4: 'x1' is not a valid integer value\n");

    // The message names the .CNT derived from the .qel, not the .qel.
    run = s.Run({"contents", s.Path("Missing.qel")});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err, s.Path("Missing.CNT") + ": the contents file cannot be opened\n");
    EXPECT_EQ(s.Run({"contents"}).ExitCode, 2);
}

} // namespace
} // namespace taldrin::buildtest
