// taldrin-build new, dump and resave, run as a program.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "project/ProjectFile.h"
#include "project/Session.h"

namespace taldrin {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

struct TRun {
    int Exit = -1;
    std::string Out, Err;
};

class ProjectVerbs : public ::testing::Test {
  protected:
    // A random number in the name keeps concurrent runs apart; the folder is created only in
    // SetUp.
    fs::path Dir =
        fs::temp_directory_path() / ("taldrin-cli-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        fs::create_directories(Dir);
        // The list mixes CRLF and LF line ends and holds a blank line; the expected dump lists
        // exactly Arial, Courier and Times, so both line ends are read and the blank line is
        // dropped.
        Put(Dir / "fonts.txt", "Arial\r\nCourier\n\nTimes\n");
    }
    void TearDown() override { fs::remove_all(Dir); }

    std::string File(const std::string& name) const { return (Dir / name).string(); }

    // Runs taldrin-build with the test's font list before the arguments.
    TRun Run(const std::string& arguments, bool withFonts = true) const {
        // std::system hands this line to a shell, so every path is single-quoted. The out and err
        // files are overwritten by each run and read back once the program has ended.
        std::string command = std::string("'") + TALDRIN_BIN_DIR + "/taldrin-build' " +
                              (withFonts ? "--fonts '" + File("fonts.txt") + "' " : "") +
                              arguments + " >'" + File("out") + "' 2>'" + File("err") + "'";
        int status = std::system(command.c_str());
        TRun r;
        // A program ended by a signal leaves Exit at -1, a value no test expects.
        r.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.Out = Contents(Dir / "out");
        r.Err = Contents(Dir / "err");
        return r;
    }

    // The session the program builds from fonts.txt: no "MS Sans Serif",
    // so the default font is Courier.
    static TSession FileSession() {
        // Same fonts in the same order as fonts.txt, so font indexes 0, 1 and 2 mean Arial,
        // Courier and Times both in files written here and in files the program reads.
        TSession session({"Arial", "Courier", "Times"}, "");
        return session;
    }
};

// The exact dump of a fresh project, compared byte for byte: any change to field order, spacing or
// number format in dump must be made here too. Both topic lists hold the single Topic1.
const char* const kNewProjectDump =
    R"({
  "version": " 1 114",
  "fonts": ["Arial", "Courier", "Times"],
  "defaultFont": "Courier",
  "defaultSize": "10",
  "options": {"Copyright": "", "DefaultTopic": "", "HelpTitle": "", "Language": -1, "LeftIdent": 180, "RightIdent": 180, "TabStops": 720, "Macros": "", "Compression": false, "MajorVersion": 1, "MinorVersion": 1, "RevisionVersion": 14},
  "topics": [
    {"Props": "Context=Topic1\r\nLeftIdent=180\r\nRightIdent=180\r\nTabStops=720\r\n", "Title": "", "ContextNumber": 1, "WindowType": "main", "Macros": "", "Keywords": "", "Footnotes": "", "NonScroll": false, "Chars": []}
  ],
  "nonScrollTopics": [
    {"Props": "Context=Topic1\r\nLeftIdent=180\r\nRightIdent=180\r\nTabStops=720\r\n", "Title": "", "ContextNumber": 1, "WindowType": "main", "Macros": "", "Keywords": "", "Footnotes": "", "NonScroll": false, "Chars": []}
  ],
  "windows": [
    {"WindowType": "main", "Title": "", "Comment": "", "WindowAttributes": 0, "Top": 0, "Left": 0, "Width": 0, "Height": 0, "NoScrollColor": 12632256, "Color": 14811135}
  ]
}
)";

// An empty Err shows that new prints nothing on success, not even warnings.
TEST_F(ProjectVerbs, NewWritesAnEmptyProjectThatDumpShows) {
    TRun made = Run("new '" + File("n.qel") + "'");
    EXPECT_EQ(made.Exit, 0) << made.Err;
    EXPECT_EQ(made.Err, "");
    TRun dumped = Run("dump '" + File("n.qel") + "'");
    EXPECT_EQ(dumped.Exit, 0) << dumped.Err;
    EXPECT_EQ(dumped.Out, kNewProjectDump);
}

TEST_F(ProjectVerbs, DumpShowsStoredFieldsAndEveryByte) {
    TSession session = FileSession();
    // With the window list emptied, the dump must end with an empty windows array, as checked at
    // the end of the test.
    session.Windows.clear();
    session.Project.HelpTitle = "caf\xE9 \"q\" back\\slash\x01";
    TTopics topics, nonScroll;
    int t = topics.AddTopic("A", session.Project);
    nonScroll.AddTopic("A", session.Project);
    // In the default font with every other field at its default, this character dumps as just
    // {"Ch": 72}, so default fields and the default font name are left out.
    TChar plain(session.DefaultFontIndex);
    plain.Ch = 'H';
    topics.Items(t).Chars.PushBack(plain);
    // Sets every field to a non-default value so each appears in the dump; the expected text shows
    // the enums as numbers (jkJumpLink 1, fsBold 1, jtMacro 3).
    TChar rich(0); // Arial, not the default
    rich.Ch = 0xE9;
    rich.FontSize = 12;
    rich.Color = 0xFF;
    rich.FontStyle = fsBold;
    rich.JumpKind = jkJumpLink;
    rich.JumpType = jtMacro;
    // The 0xFF byte must come out as UTF-8 C3 BF and the tab as \t.
    rich.SetMacroStr("M(`\xFF')\t");
    topics.Items(t).Chars.PushBack(rich);
    WriteProjectFile(File("rich.qel"), session, topics, nonScroll);

    TRun r = Run("dump '" + File("rich.qel") + "'");
    ASSERT_EQ(r.Exit, 0) << r.Err;
    EXPECT_NE(r.Out.find("\"HelpTitle\": \"caf\xC3\xA9 \\\"q\\\" back\\\\slash\\u0001\""),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("\"Chars\": [\n      {\"Ch\": 72},\n      {\"Ch\": 233, \"FontName\": "
                         "\"Arial\", \"FontSize\": 12, \"Color\": 255, \"JumpKind\": 1, "
                         "\"FontStyle\": 1, \"JumpType\": 3, \"MacroStr\": \"M(`\xC3\xBF')\\t\"}\n"
                         "    ]}"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("\"windows\": []\n}\n"), std::string::npos) << r.Out;
}

// The first round trip checks a fresh project; the second checks one built here with mixed
// formatting.
TEST_F(ProjectVerbs, ResaveGivesBackTheSameBytes) {
    ASSERT_EQ(Run("new '" + File("n.qel") + "'").Exit, 0);
    TRun r = Run("resave '" + File("n.qel") + "' '" + File("r.qel") + "'");
    EXPECT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(Contents(File("r.qel")), Contents(File("n.qel")));

    // A project with formatted content and a second window.
    TSession session = FileSession();
    // A second window with non-default attributes, so resave must keep a list longer than one and
    // every field of the added entry.
    session.Windows.push_back({"pop", "Pop", "", waKeepOnTop, 1, 2, 3, 4, 5, 6});
    session.Project.Macros = "BrowseButtons()\r\n";
    TTopics topics, nonScroll;
    for (int i = 0; i < 2; ++i) {
        topics.AddTopic("T" + std::to_string(i), session.Project);
        nonScroll.AddTopic("T" + std::to_string(i), session.Project);
    }
    // The 50 characters alternate between the two topics, 25 each, and cycle through all three
    // fonts. Every seventh one (i = 0, 7, ..., 49, eight in all) is a hotspot jump to topic 1.
    for (int i = 0; i < 50; ++i) {
        TChar c(i % 3);
        c.Ch = static_cast<uint8_t>('a' + i % 26);
        if (i % 7 == 0) {
            c.JumpKind = jkJumpHotspot;
            c.JumpType = jtContext;
            c.Jump = 1;
        }
        topics.Items(i % 2).Chars.PushBack(c);
    }
    // A context number far from the one AddTopic gave, so resave must keep stored numbers rather
    // than renumber.
    topics.Items(1).ContextNumber = 300;
    WriteProjectFile(File("f.qel"), session, topics, nonScroll);
    r = Run("resave '" + File("f.qel") + "' '" + File("g.qel") + "'");
    EXPECT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(Contents(File("g.qel")), Contents(File("f.qel")));
}

TEST_F(ProjectVerbs, BadInputExitsWithOneLineNamingTheFile) {
    ASSERT_EQ(Run("new '" + File("n.qel") + "'").Exit, 0);
    std::string whole = Contents(File("n.qel"));
    // Only the first 40 bytes: the expected error finds a string of length 23 at byte 26 with 40 -
    // 26 = 14 bytes left.
    Put(File("cut.qel"), whole.substr(0, 40));
    // A short file that the reader, by the expected message, takes for the older layout it
    // refuses.
    Put(File("old.qel"), std::string("\x02\0\0\0", 4) + "\x06\x05" + "Arial");
    struct Case {
        std::string Arguments;
        std::string Err;
    } cases[] = {
        {"dump '" + File("missing.qel") + "'",
         File("missing.qel") + ": cannot open the file: No such file or directory\n"},
        {"dump '" + File("cut.qel") + "'",
         File("cut.qel") + ": string length 23 runs past the end (14 bytes left) at byte 26\n"},
        {"resave '" + File("cut.qel") + "' '" + File("x.qel") + "'",
         File("cut.qel") + ": string length 23 runs past the end (14 bytes left) at byte 26\n"},
        {"dump '" + File("old.qel") + "'",
         File("old.qel") +
             ": this project was written in an older file layout that Taldrin cannot read\n"},
        {"resave '" + File("n.qel") + "' '" + File("nofolder/x.qel") + "'",
         File("nofolder/x.qel") + ": cannot write the file: No such file or directory\n"},
    };
    // Every case must exit 1, print exactly one line on stderr naming the failing file and print
    // nothing on stdout.
    for (const auto& k : cases) {
        TRun r = Run(k.Arguments);
        EXPECT_EQ(r.Exit, 1) << k.Arguments;
        EXPECT_EQ(r.Err, k.Err) << k.Arguments;
        EXPECT_EQ(r.Out, "") << k.Arguments;
    }
    // The resave of cut.qel failed while reading, so no output file may appear.
    EXPECT_FALSE(fs::exists(File("x.qel")));

    // withFonts is false, so the only --fonts given names a missing list, and the error names that
    // list rather than the project.
    TRun r = Run("--fonts '" + File("nofonts.txt") + "' new '" + File("y.qel") + "'", false);
    EXPECT_EQ(r.Exit, 1);
    EXPECT_EQ(r.Err, File("nofonts.txt") + ": cannot open the file: No such file or directory\n");
}

// Each verb given too few or too many paths must exit 2 and print its usage.
TEST_F(ProjectVerbs, BadUsageExitsWith2) {
    for (const char* arguments : {"dump", "new", "resave", "dump a.qel b.qel", "new a b",
                                  "resave only.qel", "resave a b c"}) {
        TRun r = Run(arguments);
        EXPECT_EQ(r.Exit, 2) << arguments;
        EXPECT_NE(r.Err.find("usage: taldrin-build"), std::string::npos) << arguments;
    }
}

} // namespace
} // namespace taldrin
