// taldrin-build export, map and manual.
#include <gtest/gtest.h>

#include "ExpectedRtf.h"
#include "build_support.h"

namespace taldrin::buildtest {
namespace {

#define NL "\r\n"

// The shared RTF header whose font table holds Arial and Courier, the two fonts in TScratch's
// fonts.txt.
const std::string& kHeader = test::kRtfHeaderArialCourier;

TEST(BuildExport, WritesRtfAndHpjBesideTheProject) {
    TScratch s("build_export_test");
    WriteSmallProject(s.Path("Small.qel"));
    TRun run = s.Run({"export", s.Path("Small.qel")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    // A second export over the existing files succeeds silently.
    EXPECT_EQ(s.Run({"export", s.Path("Small.qel")}).Err, "");
    // The jump "go" is double-underlined and followed by its hidden target "Second". Topic1 uses
    // \f0\fs20 (Arial, 10 points) and Second \f1\fs24 (Courier, 12 points). Only the first topic
    // ends with \page.
    EXPECT_EQ(ReadFile(s.Dir / "Small.RTF"),
              kHeader +
                  R"(#{\footnote \pard\plain {\cs16\super #} Topic1})" NL
                  R"(\plain\tx720\li180\ri180 \f0\fs20\cf0 Hi {\uldb go}{\v Second }\page )" NL
                  R"(#{\footnote \pard\plain {\cs16\super #} Second})" NL
                  R"(\plain\tx720\li180\ri180 \f1\fs24\cf0 Bye})" NL);
    // ERRORLOG holds the absolute path of Small.LOG. The map gives context numbers 26 and 27 as
    // 0x1A and 0x1B, and only the window "main" is listed.
    EXPECT_EQ(ReadFile(s.Dir / "Small.HPJ"),
              "; This file is maintained by QEL." NL "[OPTIONS]" NL "REPORT=Yes" NL "ERRORLOG=" +
                  s.Path("Small.LOG") +
                  NL "TITLE=Small" NL NL "[FILES]" NL ".\\Small.RTF" NL NL "[MAP]" NL
                     "Topic1=0x1A" NL "Second=0x1B" NL NL "[WINDOWS]" NL
                     "main=\"\", , 0,(255,255,225),(192,192,192),0  ; " NL);
}

// --hpj or --rtf limits export to that one file.
TEST(BuildExport, OnlyTheNamedFiles) {
    TScratch s("build_export_test");
    WriteSmallProject(s.Path("Small.qel"));
    EXPECT_EQ(s.Run({"export", s.Path("Small.qel"), "--hpj"}).ExitCode, 0);
    EXPECT_TRUE(fs::exists(s.Dir / "Small.HPJ"));
    EXPECT_FALSE(fs::exists(s.Dir / "Small.RTF"));
    fs::remove(s.Dir / "Small.HPJ");
    EXPECT_EQ(s.Run({"export", s.Path("Small.qel"), "--rtf"}).ExitCode, 0);
    EXPECT_TRUE(fs::exists(s.Dir / "Small.RTF"));
    EXPECT_FALSE(fs::exists(s.Dir / "Small.HPJ"));
}

TEST(BuildExport, BadInputAndUsage) {
    TScratch s("build_export_test");
    TRun missing = s.Run({"export", s.Path("Missing.qel")});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Err.find(s.Path("Missing.qel")), std::string::npos) << missing.Err;
    EXPECT_EQ(s.Run({"export"}).ExitCode, 2);
}

// C gets hex numbers with the CTX_ prefix when no --prefix is given; Pascal and Basic get
// decimals, and an empty --prefix leaves the bare names.
TEST(BuildMap, ThreeLanguages) {
    TScratch s("build_map_test");
    WriteSmallProject(s.Path("Small.qel"));
    struct Case {
        std::vector<std::string> options;
        std::string expected;
    };
    const Case cases[] = {
        {{"--lang", "c"},
         "#define CTX_Topic1               0x1A" NL "#define CTX_Second               0x1B" NL},
        {{"--lang", "pascal", "--prefix", "HC_"},
         "Const" NL "  HC_Topic1               = 26;" NL "  HC_Second               = 27;" NL},
        {{"--lang", "basic", "--prefix", ""},
         "Public Const Topic1               = 26" NL "Public Const Second               = 27" NL},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"map", s.Path("Small.qel"), "-o", s.Path("map.txt")};
        args.insert(args.end(), c.options.begin(), c.options.end());
        TRun run = s.Run(args);
        EXPECT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(ReadFile(s.Dir / "map.txt"), c.expected);
    }
    // An unknown language and a missing -o both count as bad usage, exit 2.
    EXPECT_EQ(s.Run({"map", s.Path("Small.qel"), "--lang", "cobol", "-o", s.Path("x")}).ExitCode,
              2);
    EXPECT_EQ(s.Run({"map", s.Path("Small.qel"), "--lang", "c"}).ExitCode, 2);
}

TEST(BuildManual, ChosenTopicsAndFonts) {
    TScratch s("build_manual_test");
    WriteSmallProject(s.Path("Small.qel"));
    TRun run = s.Run({"manual", s.Path("Small.qel"), "--topics", "Second,Nowhere,Topic1",
                      "--jump-font", "Courier,12,0xFF0000,bu", "-o", s.Path("manual.rtf")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(ReadFile(s.Dir / "manual.rtf"), kHeader +
                                                  R"(\f1\fs24\cf0 Bye\page )" NL
                                                  R"(\f0\fs20\cf0 Hi {\f1\fs24\cf12\b\ul go}})" NL);

    // Without --jump-font the jump text is only made bold.
    run = s.Run({"manual", s.Path("Small.qel"), "--topics", "Topic1", "-o", s.Path("plain.rtf")});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(ReadFile(s.Dir / "plain.rtf"), kHeader + R"(\f0\fs20\cf0 Hi {\b go}})" NL);

    // A font must have all four fields: a numeric size, a numeric colour and known style letters;
    // anything else exits 2.
    for (const char* font : {"Courier", "Courier,big", "Courier,12,red", "Courier,12,0,x"})
        EXPECT_EQ(s.Run({"manual", s.Path("Small.qel"), "--topics", "Topic1", "--popup-font", font,
                         "-o", s.Path("x.rtf")})
                      .ExitCode,
                  2)
            << font;
    // --topics is required.
    EXPECT_EQ(s.Run({"manual", s.Path("Small.qel"), "-o", s.Path("x.rtf")}).ExitCode, 2);
}

} // namespace
} // namespace taldrin::buildtest
