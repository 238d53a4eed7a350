// The help project file, line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "BuildTestProject.h"
#include "output/HpjWriter.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

// CRLF, the line ending of every line MakeHPJ writes.
#define NL "\r\n"

TEST(HpjWriter, NewProject) {
    TBuildTestProject p;
    // With no windows and no topics, only the fixed header, the REPORT and ERRORLOG lines and
    // empty sections remain. The log and RTF names come from the project path with its extension
    // replaced.
    p.Session.Windows.clear();
    EXPECT_EQ(MakeHPJ(p.Source(), "C:\\Work\\Guide.qel"),
              "; This file is maintained by QEL." NL "[OPTIONS]" NL "REPORT=Yes" NL
              "ERRORLOG=C:\\Work\\Guide.LOG" NL NL "[FILES]" NL ".\\Guide.RTF" NL NL "[MAP]" NL NL
              "[WINDOWS]" NL);
}

TEST(HpjWriter, FullProject) {
    TBuildTestProject p;
    THelpProject& project = p.Session.Project;
    // Row 9 gives the LCID=0x809 line below.
    project.Language = 9; // British
    project.Compression = true;
    project.Copyright = "(c) 2024 Somebody";
    project.HelpTitle = "The Guide";
    project.DefaultTopic = "Topic1";
    project.Macros = "BrowseButtons()\r\nCreateButton(\"b\",\"&Back\",\"Back()\")\r\n";
    p.Add("Topic1", 10);
    // Context number 0 keeps a topic out of [MAP]. -2 is written as its 32-bit two's complement
    // 0xFFFFFFFE and 10 as 0xA, in capital hex digits with no padding.
    p.Add("Unmapped", 0);
    p.Add("Negative", -2);
    p.Add("Big", 0x1A2B);

    TWindows second;
    second.WindowType = "second";
    second.Title = "Second window";
    second.WindowAttributes = waKeepOnTop;
    second.Color = 0xFFFFFF;
    second.NoScrollColor = 0xC0C0C0;
    second.Comment = "dialog help";
    // Left 10, Top 20, Width 500 and Height 300 are written as (10,40,500,600), and colour
    // 0x010203 as (3,2,1). The title is copied with its quotes unescaped.
    TWindows placed;
    placed.WindowType = "placed";
    placed.Title = "Say \"hi\"";
    placed.WindowAttributes = waMaximize;
    placed.Left = 10;
    placed.Top = 20;
    placed.Width = 500;
    placed.Height = 300;
    placed.Color = 0x010203;
    // Only a negative Left is set, and the window is written with an empty position field, like a
    // window with no position.
    TWindows negative;
    negative.WindowType = "neg";
    negative.Left = -5;
    p.Session.Windows.push_back(second);
    p.Session.Windows.push_back(placed);
    p.Session.Windows.push_back(negative);

    // The default main window from TBuildTestProject comes first. The middle number is 1 for the
    // maximized window and the last number is 1 for the keep-on-top window. The stem keeps its
    // inner dot (Guide.v2), and [Config] holds one line per macro; the trailing CRLF adds no empty
    // line.
    EXPECT_EQ(MakeHPJ(p.Source(), "/home/u/Guide.v2.qel"),
              "; This file is maintained by QEL." NL "[OPTIONS]" NL "REPORT=Yes" NL
              "ERRORLOG=/home/u/Guide.v2.LOG" NL "LCID=0x809" NL "COMPRESS=12 Hall Zeck" NL
              "COPYRIGHT=(c) 2024 Somebody" NL "TITLE=The Guide" NL "CONTENTS=Topic1" NL NL
              "[FILES]" NL ".\\Guide.v2.RTF" NL NL "[MAP]" NL "Topic1=0xA" NL
              "Negative=0xFFFFFFFE" NL "Big=0x1A2B" NL NL "[WINDOWS]" NL
              "main=\"\", , 0,(255,255,225),(192,192,192),0  ; " NL
              "second=\"Second window\", , 0,(255,255,255),(192,192,192),1  ; dialog help" NL
              "placed=\"Say \"hi\"\", (10,40,500,600), 1,(3,2,1),(0,0,0),0  ; " NL
              "neg=\"\", , 0,(0,0,0),(0,0,0),0  ; " NL "[Config]" NL "BrowseButtons()" NL
              "CreateButton(\"b\",\"&Back\",\"Back()\")" NL);
}

// Rows 0 and 65 map to LCIDs, while -1 and 66, one step past them, produce no LCID line.
TEST(HpjWriter, LanguageRows) {
    struct Case {
        int32_t row;
        const char* line; // empty: no LCID line
    };
    const Case cases[] = {{0, "LCID=0x409" NL}, {65, "LCID=0x1007" NL}, {-1, ""}, {66, ""}};
    for (const Case& c : cases) {
        TBuildTestProject p;
        p.Session.Windows.clear();
        p.Session.Project.Language = c.row;
        // c.line is either empty or ends in NL; the NL after it is the blank line that closes
        // [OPTIONS].
        EXPECT_EQ(MakeHPJ(p.Source(), "Guide.qel"),
                  std::string("; This file is maintained by QEL." NL "[OPTIONS]" NL "REPORT=Yes" NL
                              "ERRORLOG=Guide.LOG" NL) +
                      c.line + NL "[FILES]" NL ".\\Guide.RTF" NL NL "[MAP]" NL NL "[WINDOWS]" NL)
            << "row " << c.row;
    }
}

TEST(HpjWriter, RefusesLineBreaks) {
    struct Case {
        void (*spoil)(TBuildTestProject&);
        const char* message;
    };
    // Each case breaks one field with a CR, an LF or a CRLF. The message names the field: a topic
    // by position (Topic1 is #1 and the added one is #2), and a window by name, or by position
    // when the name itself is broken.
    const Case cases[] = {
        {[](TBuildTestProject& p) { p.Session.Project.HelpTitle = "a\r\nb"; },
         "The help title contains a line break, which the help compiler cannot read"},
        {[](TBuildTestProject& p) { p.Session.Project.Copyright = "a\nb"; },
         "The copyright information contains a line break, which the help compiler cannot read"},
        {[](TBuildTestProject& p) { p.Session.Project.DefaultTopic = "a\rb"; },
         "The default topic contains a line break, which the help compiler cannot read"},
        {[](TBuildTestProject& p) { p.Add("x\ny", 5); },
         "The context string of topic #2 contains a line break, which the help compiler cannot "
         "read"},
        {[](TBuildTestProject& p) { p.Session.Windows[0].Title = "x\ny"; },
         "The title of window \"main\" contains a line break, which the help compiler cannot read"},
        {[](TBuildTestProject& p) { p.Session.Windows[0].Comment = "x\ry"; },
         "The comment of window \"main\" contains a line break, which the help compiler cannot "
         "read"},
        {[](TBuildTestProject& p) { p.Session.Windows[0].WindowType = "ma\nin"; },
         "The name of window #1 contains a line break, which the help compiler cannot read"},
    };
    for (const Case& c : cases) {
        TBuildTestProject p;
        // This mapped topic makes the spoiled one topic #2, and the default main window stays in
        // place for the window cases.
        p.Add("Topic1", 1);
        c.spoil(p);
        // Any other exception type escapes the catch and fails the test.
        try {
            MakeHPJ(p.Source(), "Guide.qel");
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A topic without a context number is not in the map, so its context does not matter.
    TBuildTestProject p;
    p.Add("x\ny", 0);
    EXPECT_NO_THROW(MakeHPJ(p.Source(), "Guide.qel"));
}

// WriteHPJ puts Guide.HPJ next to the project file. The header line is 33 characters plus CRLF,
// hence 35, and ERRORLOG holds the absolute path of the log in the same folder.
TEST(HpjWriter, WritesBesideTheProject) {
    TBuildTestProject p;
    auto dir = std::filesystem::temp_directory_path() / "taldrin_hpj_writer_test";
    std::filesystem::create_directories(dir);
    std::string project = (dir / "Guide.qel").string();
    WriteHPJ(p.Source(), project);
    std::ifstream in(dir / "Guide.HPJ", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.substr(0, 35), "; This file is maintained by QEL." NL);
    EXPECT_NE(text.find("ERRORLOG=" + (dir / "Guide.LOG").string() + NL), std::string::npos);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace taldrin::test
