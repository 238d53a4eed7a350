// Reading and writing the contents file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ContentsTestTree.h"
#include "util/Errors.h"
#include "util/FileWrite.h"

namespace taldrin::test {
namespace {

// Contents files end lines with a carriage return and a line feed, and this macro lets expected
// text be built by joining adjacent string literals.
#define NL "\r\n"

// Reads the whole file as bytes so that line ends compare exactly. A missing file gives an empty
// string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Even an empty tree writes both header lines. The help file name is the project name with ".HLP"
// in upper case, ":Base" is followed by two blanks, and an empty base window leaves nothing after
// ">".
TEST(ContentsFile, WritesAnEmptyTree) {
    TContentsTree tree;
    EXPECT_EQ(MakeCNT(tree, "C:\\Work\\Guide.qel"), ":Base  Guide.HLP>" NL ":Title " NL);
}

// A header writes only its level and text. A topic writes "=context", adds "@file" when a help
// file is set, and adds ">window" only after a file, so the window of "No window without file" is
// dropped. A macro writes "=!" and the macro, and each level follows the entry's depth under the
// title node.
TEST(ContentsFile, WritesEveryKindOfEntry) {
    TContentsTree tree;
    tree.BaseWindow = "main";
    tree.ContentsTitle = "The Guide";
    TContentsNode& intro = tree.AddEntry(tree.Title(), "Introduction", {"", "", "", "", ekHeader});
    tree.AddEntry(intro, "Installing", {"setup_1", "", "", "", ekTopic});
    tree.AddEntry(intro, "Elsewhere", {"user", "example.com", "second", "", ekTopic});
    tree.AddEntry(intro, "No window without file", {"ctx", "", "second", "", ekTopic});
    tree.AddEntry(intro, "Other file", {"ctx", "other.hlp", "", "", ekTopic});
    tree.AddEntry(tree.Title(), "Web site", {"", "", "", "ExecFile(site.htm)", ekMacro});
    EXPECT_EQ(MakeCNT(tree, "/home/u/Guide.qel"),
              ":Base  Guide.HLP>main" NL ":Title The Guide" NL "1 Introduction" NL
              "2 Installing=setup_1" NL "2 Elsewhere=user@example.com>second" NL
              "2 No window without file=ctx" NL "2 Other file=ctx@other.hlp" NL
              "1 Web site=!ExecFile(site.htm)" NL);
}

// Every failed write must leave the earlier file untouched, which is checked through its
// "previous" content.
TEST(ContentsFile, RefusesIncompleteEntriesAndKeepsThePreviousFile) {
    auto dir = std::filesystem::temp_directory_path() / "taldrin_cnt_write_test";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "Guide.CNT").string();
    { std::ofstream(file, std::ios::binary) << "previous"; }
    struct Case {
        TContentsItem item;
        const char* message;
    };
    // Each case is an entry that lacks what its kind needs: a topic without a context, or a macro
    // without a macro. The message names the entry by its text, and the valid header before it
    // shows that checking goes past good entries.
    const Case cases[] = {
        {{"", "", "", "", ekTopic}, "You must specify a topic id for \"Installing\""},
        {{"", "", "", "", ekMacro}, "You must specify a Macro for \"Installing\""},
    };
    for (const Case& c : cases) {
        TContentsTree tree;
        tree.AddEntry(tree.Title(), "Fine", {"", "", "", "", ekHeader});
        tree.AddEntry(tree.Title(), "Installing", c.item);
        try {
            WriteCNT(tree, file, (dir / "Guide.qel").string());
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(ReadFile(file), "previous");
    }
    // A new entry has no context yet.
    TContentsTree tree;
    // Insert on the title node adds a new entry that has no context yet, so making the file fails
    // in the same way.
    tree.Select(&tree.Title());
    tree.Insert();
    EXPECT_THROW(MakeCNT(tree, "Guide.qel"), EQelError);

    // A write that fails on the way (here the temporary file cannot be
    // made) keeps the previous file too.
    std::filesystem::create_directory(TemporaryNameFor(file));
    try {
        WriteCNT(TContentsTree(), file, (dir / "Guide.qel").string());
        ADD_FAILURE() << "no error for a failed write";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Could not write file \"" + file + "\": ", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(ReadFile(file), "previous");
    std::filesystem::remove_all(dir);
}

TEST(ContentsFile, ReadsEveryKindOfLine) {
    // The first "=" splits the text from the target. "@" separates a file, and ">" separates a
    // window only after a file, so "a>b" stays whole as a context. "!" marks a macro, but an empty
    // target or an empty macro gives a header, and blanks inside a target are kept.
    TContentsTree tree =
        TreeOf(":Base  Guide.HLP>second" NL ":Title The Guide" NL "1 Introduction" NL
               "2 Installing=setup_1" NL "2 Elsewhere=user@example.com>second" NL "2 Gt=a>b" NL
               "2 Web site=!ExecFile(site.htm)" NL "2 Empty=" NL "2 Bang=!" NL
               "1 With blanks here=x y" NL);
    EXPECT_EQ(tree.BaseWindow, "second");
    EXPECT_EQ(tree.ContentsTitle, "The Guide");
    // The title node's text is the prefix "Contents Title: " followed by the title. After reading,
    // the title node and the Introduction header are expanded.
    EXPECT_EQ(tree.Title().Text, "Contents Title: The Guide");
    EXPECT_EQ(Outline(tree), "1 Introduction H0 | 2 Installing T2 | 2 Elsewhere T2 | 2 Gt T2 | "
                             "2 Web site M2 | 2 Empty H2 | 2 Bang H2 | 1 With blanks here T2");
    EXPECT_EQ(*Find(tree, "Installing")->Item(), (TContentsItem{"setup_1", "", "", "", ekTopic}));
    EXPECT_EQ(*Find(tree, "Elsewhere")->Item(),
              (TContentsItem{"user", "example.com", "second", "", ekTopic}));
    EXPECT_EQ(*Find(tree, "Gt")->Item(), (TContentsItem{"a>b", "", "", "", ekTopic}));
    EXPECT_EQ(*Find(tree, "Web site")->Item(),
              (TContentsItem{"", "", "", "ExecFile(site.htm)", ekMacro}));
    EXPECT_EQ(Find(tree, "With blanks here")->Item()->Context, "x y");
    EXPECT_TRUE(tree.Title().Expanded);
    EXPECT_TRUE(Find(tree, "Introduction")->Expanded);
}

TEST(ContentsFile, PlacesLevels) {
    struct Case {
        const char* name;
        std::string lines;
        std::string outline;
    };
    // Levels in a file need not step by one. A jump down of several levels lands one deeper than
    // the previous entry, the first entry goes to level 1, and a smaller number goes back up to
    // that level. Leading "+" or "$" pass the integer conversion, and a lone "\n" or "\r" also
    // ends a line. Entries with children are headers with image 0, and leaves have image 2.
    const Case cases[] = {
        {"a jump down goes one level deeper", "1 A" NL "3 Deep" NL, "1 A H0 | 2 Deep H2"},
        {"the first line goes to level 1", "4 A" NL "4 B" NL, "1 A H0 | 2 B H2"},
        {"back up to a level", "1 A" NL "2 B" NL "3 C" NL "2 D" NL "1 E" NL,
         "1 A H0 | 2 B H0 | 3 C H2 | 2 D H2 | 1 E H2"},
        {"signs and hexadecimal levels", "+1 A" NL "$2 B" NL, "1 A H0 | 2 B H2"},
        {"line feeds only", std::string("1 A\n2 B\n"), "1 A H0 | 2 B H2"},
        {"carriage returns only", std::string("1 A\r2 B\r"), "1 A H0 | 2 B H2"},
    };
    for (const Case& c : cases) {
        TContentsTree tree = TreeOf(":Base  G.HLP>" NL ":Title T" NL + c.lines);
        EXPECT_EQ(Outline(tree), c.outline) << c.name;
    }
}

TEST(ContentsFile, LimitsLengths) {
    // Overlong values are cut, not refused: the base window and the title keep 100 characters, and
    // a target keeps 200.
    std::string base(150, 'b');
    std::string title(150, 't');
    std::string target(250, 'c');
    TContentsTree tree =
        TreeOf(":Base  G.HLP>" + base + NL ":Title " + title + NL "1 X=" + target + NL);
    EXPECT_EQ(tree.BaseWindow, std::string(100, 'b'));
    EXPECT_EQ(tree.ContentsTitle, std::string(100, 't'));
    EXPECT_EQ(Find(tree, "X")->Item()->Context, std::string(200, 'c'));

    // A :Base without a window names none; a file without :Title has an
    // empty title.
    TContentsTree bare = TreeOf(":Base G.HLP" NL "1 A" NL);
    EXPECT_EQ(bare.BaseWindow, "");
    EXPECT_EQ(bare.ContentsTitle, "");
    EXPECT_EQ(Outline(bare), "1 A H2");
    // Even empty text sets the title node to the "Contents Title: " form, unlike a new tree.
    TContentsTree empty = TreeOf("");
    EXPECT_EQ(empty.Title().Text, "Contents Title: ");
}

TEST(ContentsFile, StopsAtLinesWithoutALevel) {
    struct Case {
        std::string line;
        std::string message;
    };
    // The level is the word before the first blank or tab, and a line without one yields an empty
    // word, as "2" and "Index=x" show. A word that is not an integer stops reading with a
    // conversion error naming the file, the 1-based line number and the word.
    const Case cases[] = {
        {"2", "test.CNT, line 4: '' is not a valid integer value"},
        {"x1 A", "test.CNT, line 4: 'x1' is not a valid integer value"},
        {"Index=x", "test.CNT, line 4: '' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TContentsTree tree;
        try {
            ReadCNTBytes(tree,
                         ":Base  G.HLP>" NL ":Title T" NL "1 First=f" NL + c.line + NL "1 After" NL,
                         "test.CNT");
            ADD_FAILURE() << "no error for " << c.line;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // Entries read before the bad line are kept, and the line after it is never reached.
        EXPECT_EQ(Outline(tree), "1 First T2") << "entries read before stay";
    }
    // Levels that parse but are below 1 raise a read error instead, and the message names the
    // level.
    for (const char* level : {"0", "-3"}) {
        TContentsTree tree;
        try {
            ReadCNTBytes(tree, ":Base  G.HLP>" NL ":Title T" NL + std::string(level) + " A" NL,
                         "x.CNT");
            ADD_FAILURE() << "no error for level " << level;
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "x.CNT, line 3: the level " + std::string(level) + " is below 1");
        }
    }
}

TEST(ContentsFile, MissingFileLeavesTheTitleNode) {
    // Reading a missing file returns false and resets the tree. The entries read before are
    // dropped and the title is left empty.
    TContentsTree tree = TreeOf(":Base  G.HLP>" NL ":Title T" NL "1 A" NL);
    EXPECT_FALSE(ReadCNT(tree, "/nonexistent/folder/Guide.CNT"));
    EXPECT_EQ(tree.Title().Text, "Contents Title: ");
    EXPECT_EQ(tree.Entries().size(), 0u);
}

TEST(ContentsFile, RoundTrip) {
    // The text is already in the form WriteCNT produces, so reading it and writing it back must
    // give the same bytes, including the file, window and macro targets over three levels.
    const std::string text = ":Base  Guide.HLP>main" NL ":Title Guide" NL "1 Book" NL
                             "2 Page=p@o.hlp>w" NL "3 Deeper=!Macro(1)" NL "1 Last=last" NL;
    auto dir = std::filesystem::temp_directory_path() / "taldrin_cnt_roundtrip_test";
    std::filesystem::create_directories(dir);
    std::string file = (dir / "Guide.CNT").string();
    { std::ofstream(file, std::ios::binary) << text; }
    TContentsTree tree;
    EXPECT_TRUE(ReadCNT(tree, file));
    WriteCNT(tree, file, (dir / "Guide.qel").string());
    EXPECT_EQ(ReadFile(file), text);
    std::filesystem::remove_all(dir);
}

// Contents files as other tools and hand editing leave them: every one is
// read, written and read again with nothing lost.
TEST(ContentsFile, ReadsContentsFilesOfOtherTools) {
    struct Case {
        const char* name;
        std::string text;
        std::string base, title, outline;
        std::vector<std::string> commands;
        std::string written; // what WriteCNT makes of it, for a project Guide.qel
    };
    // The cases use forms the writer never produces: lines in another order, lower-case commands,
    // tabs as separators, blank lines and a leading byte-order mark. Command lines other than
    // :Base and :Title are kept verbatim in CommandLines and written after the title in their
    // original order. The base line is rebuilt from the project name.
    const Case cases[] = {
        {"title before base, index and link lines, tabs after the level",
         ":Title My Guide" NL ":Base Guide.hlp>main" NL ":Index Other Guide=other.hlp" NL
         ":Link other.hlp" NL "1\tBasics" NL "2\tStart=start_ctx" NL "2  Run=run@o.hlp>w" NL,
         "main",
         "My Guide",
         "1 Basics H0 | 2 Start T2 | 2 Run T2",
         {":Index Other Guide=other.hlp", ":Link other.hlp"},
         ":Base  Guide.HLP>main" NL ":Title My Guide" NL ":Index Other Guide=other.hlp" NL
         ":Link other.hlp" NL "1 Basics" NL "2 Start=start_ctx" NL "2 Run=run@o.hlp>w" NL},
        {"title alone, a byte-order mark, blank lines and an include",
         "\xEF\xBB\xBF:Title Alone" NL NL "1 Book" NL "   " NL ":Include more.cnt" NL
         "2 Page=p" NL NL,
         "",
         "Alone",
         "1 Book H0 | 2 Page T2",
         {":Include more.cnt"},
         ":Base  Guide.HLP>" NL ":Title Alone" NL ":Include more.cnt" NL "1 Book" NL "2 Page=p" NL},
        {"base without a window, commands in lower case, a tab after :Title",
         ":base Guide.hlp" NL ":title\tTabbed" NL ":index X=x.hlp" NL "1 Web=!JumpId(a,b)" NL,
         "",
         "Tabbed",
         "1 Web M2",
         {":index X=x.hlp"},
         ":Base  Guide.HLP>" NL ":Title Tabbed" NL ":index X=x.hlp" NL "1 Web=!JumpId(a,b)" NL},
    };
    auto dir = std::filesystem::temp_directory_path() / "taldrin_cnt_other_tools_test";
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "Guide.CNT").string();
    const std::string project = (dir / "Guide.qel").string();
    // Each case is checked three times: as read, as written, and after reading the written file
    // back, whose own output must equal the first write.
    for (const Case& c : cases) {
        TContentsTree tree = TreeOf(c.text);
        EXPECT_EQ(tree.BaseWindow, c.base) << c.name;
        EXPECT_EQ(tree.ContentsTitle, c.title) << c.name;
        EXPECT_EQ(Outline(tree), c.outline) << c.name;
        EXPECT_EQ(tree.CommandLines, c.commands) << c.name;
        WriteCNT(tree, file, project);
        EXPECT_EQ(ReadFile(file), c.written) << c.name;
        TContentsTree again;
        ASSERT_TRUE(ReadCNT(again, file));
        EXPECT_EQ(again.ContentsTitle, c.title) << c.name;
        EXPECT_EQ(Outline(again), c.outline) << c.name;
        EXPECT_EQ(again.CommandLines, c.commands) << c.name;
        EXPECT_EQ(MakeCNT(again, project), c.written) << c.name;
    }
    std::filesystem::remove_all(dir);
}

TEST(ContentsFile, FindsTheContentsFileInAnyLetterCase) {
    auto dir = std::filesystem::temp_directory_path() / "taldrin_cnt_name_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string project = (dir / "Guide.qel").string();
    // Each file holds only a title line; just the file names matter here.
    auto touch = [&](const char* name) {
        std::ofstream(dir / name, std::ios::binary) << ":Title T";
    };
    // Nothing there yet: the name a new file gets.
    EXPECT_EQ(ContentsFileName(project), (dir / "Guide.CNT").string());
    touch("guide.cnt");
    touch("Other.cnt");
    EXPECT_EQ(ContentsFileName(project), (dir / "guide.cnt").string());
    touch("Guide.Cnt");
    EXPECT_EQ(ContentsFileName(project), (dir / "Guide.Cnt").string()) << "the first by name";
    touch("Guide.CNT");
    EXPECT_EQ(ContentsFileName(project), (dir / "Guide.CNT").string()) << "the exact name first";
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace taldrin::test
