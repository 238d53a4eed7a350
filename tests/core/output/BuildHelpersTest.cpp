// Derived file names and command-line splitting.
#include <gtest/gtest.h>

#include "BuildTestProject.h"
#include "output/CommandLine.h"
#include "output/FileNames.h"

namespace taldrin::test {
namespace {

// The cases show that ChangeFileExt replaces only the extension of the last path component. A dot
// in a folder name ("u.d", "a.b") is not taken as an extension, a name without one gets ".RTF"
// appended, and only the final dot counts, so "Guide.v2.qel" keeps its ".v2".
TEST(FileNames, ChangeFileExt) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Work\\Guide.qel", "C:\\Work\\Guide.RTF"},
        {"/home/u/Guide.v2.qel", "/home/u/Guide.v2.RTF"},
        {"/home/u.d/Guide", "/home/u.d/Guide.RTF"},
        {"Untitled.qel", "Untitled.RTF"},
        {"C:\\a.b\\c", "C:\\a.b\\c.RTF"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(ChangeFileExt(path, ".RTF"), expected);
}

// Backslash and slash both split a path. A bare name has an empty folder, and a file at a root
// keeps the root separator in its folder ("/" or "C:\"), so a rooted path never gets an empty
// folder.
TEST(FileNames, FileAndFolderParts) {
    struct Case {
        const char *path, *name, *dir;
    };
    const Case cases[] = {
        {"C:\\Work\\Guide.qel", "Guide.qel", "C:\\Work"},
        {"/home/u/Guide.qel", "Guide.qel", "/home/u"},
        {"Guide.qel", "Guide.qel", ""},
        {"/Guide.qel", "Guide.qel", "/"},
        {"C:\\Guide.qel", "Guide.qel", "C:\\"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path;
    }
}

// Runs of blanks and tabs separate arguments. Quotes may open and close inside a word and are
// dropped, so "a\"b c\"d" becomes the single argument "ab cd". A doubled quote inside quotes gives
// one literal quote, an empty quoted pair gives an empty argument, and an empty line gives no
// arguments.
TEST(CommandLine, Split) {
    struct Case {
        const char* line;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"HCRTF.EXE /x", {"HCRTF.EXE", "/x"}},
        {"  wine   C:\\HCW\\HCRTF.EXE\t/x ", {"wine", "C:\\HCW\\HCRTF.EXE", "/x"}},
        {"\"C:\\Program Files\\HCW\\hcrtf.exe\" -q", {"C:\\Program Files\\HCW\\hcrtf.exe", "-q"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"say \"\"hi\"\"\" \"\"", {"say \"hi\"", ""}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

// Each argument, the empty one and the one with quotes included, must come back unchanged after
// quoting and splitting behind a leading "x". The last two checks show that quotes are added only
// when needed, so a path without blanks stays bare.
TEST(CommandLine, QuoteRoundTrips) {
    for (std::string arg : {"plain", "with blank", "", "say \"hi\"", ".\\Guide.HPJ"})
        EXPECT_EQ(SplitCommandLine("x " + QuoteArgument(arg)),
                  (std::vector<std::string>{"x", arg}));
    EXPECT_EQ(QuoteArgument(".\\Guide.HPJ"), ".\\Guide.HPJ");
    EXPECT_EQ(QuoteArgument("a b"), "\"a b\"");
}

// Lookup is case-sensitive and returns the first match, so the duplicate "Intro" at index 2 is
// never found, and -1 means no match. The display name numbers topics from 1, so index 1 shows as
// "#2".
TEST(HelpSource, FindTopicIsExactAndFirst) {
    TBuildTestProject p;
    p.Add("Intro");
    p.Add("intro");
    p.Add("Intro");
    EXPECT_EQ(FindTopic(p.Topics, "Intro"), 0);
    EXPECT_EQ(FindTopic(p.Topics, "intro"), 1);
    EXPECT_EQ(FindTopic(p.Topics, "INTRO"), -1);
    EXPECT_EQ(TopicDisplayName(p.Topics, 1), "#2 intro");
}

} // namespace
} // namespace taldrin::test
