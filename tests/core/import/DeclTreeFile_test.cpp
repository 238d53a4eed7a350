// Reading the tree file the parser library writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "import/DeclTreeFile.h"
#include "util/Errors.h"

using namespace taldrin;

namespace {

// Each node as level and text, one per line: "0 Buttons unit\n1 TFoo...\n".
std::string Dump(const TDeclTree& t) {
    std::string out;
    for (size_t i = 0; i < t.Count(); ++i)
        out += std::to_string(t.Level(i)) + " " + t.Text(i) + "\n";
    return out;
}

std::string Load(std::string_view text) {
    TDeclTree t;
    LoadDeclTree(text, "PARSE$$.TMP", t);
    return Dump(t);
}

TEST(DeclTreeFile, DepthComesFromLeadingTabsAndBlanks) {
    // Each leading tab or blank adds one level, so " \t\t" gives level 3 and two blanks give level
    // 2.
    EXPECT_EQ(Load("Buttons unit\r\n\tTFoo = class(TCustomControl)\r\n\t\tPublic\r\n"
                   " \t\tClick\r\n  Publish\r\n\tTStyle = (a, b)\r\n"),
              "0 Buttons unit\n1 TFoo = class(TCustomControl)\n2 Public\n3 Click\n2 Publish\n"
              "1 TStyle = (a, b)\n");
}

TEST(DeclTreeFile, AcceptsEveryLineEndAndTrimsTheTexts) {
    // A lone \r also ends a line. Trailing blanks, tabs and the \x01 \x02 bytes are trimmed from
    // the text, but \x7f is kept.
    EXPECT_EQ(Load("a\nb  \t\r c\x01\x02\r\n\td\x7f"), "0 a\n0 b\n1 c\n1 d\x7f\n");
    // An empty line between two others still becomes a node, with empty text, at level 0.
    EXPECT_EQ(Load("a\r\n\r\n\tb"), "0 a\n0 \n1 b\n");
    EXPECT_EQ(Load(""), "");
    // A UTF-8 byte order mark at the start is skipped and does not become part of the first text.
    EXPECT_EQ(Load("\xEF\xBB\xBFroot\n"), "0 root\n");
}

TEST(DeclTreeFile, TheCharacter26LineIsNoNode) {
    EXPECT_EQ(Load("root\r\n\tchild\r\n\x1A"), "0 root\n1 child\n");
    // The character 26 line is dropped anywhere in the file, not only at the end. The next line's
    // level is still taken from its own tabs.
    EXPECT_EQ(Load("root\r\n\x1A\r\n\tchild\r\n"), "0 root\n1 child\n");
    // Only a line that is the single character counts.
    EXPECT_EQ(Load("root\r\n\t\x1A\r\n"), "0 root\n1 \n");
}

TEST(DeclTreeFile, TheFirstLineIsARootWhateverItsIndent) {
    // The first line's two tabs are ignored and it becomes level 0. The next line, with one tab,
    // is level 1.
    EXPECT_EQ(Load("\t\troot\n\tchild\n"), "0 root\n1 child\n");
}

TEST(DeclTreeFile, ALineTooDeepStopsWithAnErrorAndKeepsWhatCameBefore) {
    TDeclTree t;
    t.Append(0, "old tree");
    try {
        LoadDeclTree("Buttons unit\r\n\tTFoo = class\r\n\t\t\tClick  \r\n\t\tPublic\r\n",
                     "PARSE$$.TMP", t);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "PARSE$$.TMP, line 3: the item \"Click\" is more than one level "
                               "deeper than the line before it");
    }
    // "old tree" is gone while the two lines before the bad one stay, so a load empties the tree
    // first and keeps what it had read when it stops.
    EXPECT_EQ(Dump(t), "0 Buttons unit\n1 TFoo = class\n");
}

TEST(DeclTreeFile, ADeepFileLoadsWithoutRecursion) {
    // Line i has i tabs, giving a single chain of 3000 nodes with levels 0 to 2999.
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += std::string(static_cast<size_t>(i), '\t') + "n\n";
    TDeclTree t;
    LoadDeclTree(text, "deep", t);
    EXPECT_EQ(t.Count(), 3000u);
    EXPECT_EQ(t.Level(2999), 2999);
}

TEST(DeclTreeFile, AFileThatCannotBeOpenedLeavesTheTree) {
    TDeclTree t;
    t.Append(0, "kept");
    // The folder does not exist, so opening must fail whatever is in the temp directory.
    std::string missing =
        (std::filesystem::temp_directory_path() / "no-such-folder-taldrin" / "PARSE$$.TMP")
            .string();
    try {
        LoadDeclTreeFile(missing, t);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()), missing + ": cannot open the tree file");
    }
    // Unlike a parse error, a failed open leaves the tree exactly as it was.
    EXPECT_EQ(Dump(t), "0 kept\n");
}

TEST(DeclTreeFile, LoadsAFile) {
    auto path = std::filesystem::temp_directory_path() / "taldrin_decltree_test.txt";
    // The file is written in binary mode so the \r\n line ends reach the reader unchanged.
    std::ofstream(path, std::ios::binary) << "Shapes unit\r\n\tTShape = class;\r\n";
    TDeclTree t;
    LoadDeclTreeFile(path.string(), t);
    std::filesystem::remove(path);
    EXPECT_EQ(Dump(t), "0 Shapes unit\n1 TShape = class;\n");
}

} // namespace
