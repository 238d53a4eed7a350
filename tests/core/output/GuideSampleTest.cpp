// The sample project in examples/: it is regenerated on request, it holds
// every kind of content, and an RTF reader that nobody here wrote reads the
// help RTF written from it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "GuideSample.h"
#include "output/ContentsFile.h"
#include "output/RtfWriter.h"
#include "output/TextOutput.h"
#include "project/ProjectFile.h"

namespace taldrin::test {
namespace {

namespace fs = std::filesystem;

// Overwrites the committed example files with MakeGuideSample's output, so the other tests then
// read the new content. The test is skipped unless the variable is set.
TEST(GuideSample, RegenerateOnRequest) {
    if (!std::getenv("TALDRIN_REGENERATE_EXAMPLES"))
        GTEST_SKIP() << "set TALDRIN_REGENERATE_EXAMPLES=1";
    TGuideSample g = MakeGuideSample();
    std::string dir = ExamplesFolder();
    WriteProjectFile(dir + "/Guide.qel", g.Session, g.Topics, g.NonScroll);
    WriteCNT(g.Contents, dir + "/Guide.CNT", dir + "/Guide.qel");
    SaveBytesToFile(dir + "/Guide.bmp", GuideBitmapFile());
}

TEST(GuideSample, ExampleHoldsEveryKindOfContent) {
    TSession session;
    session.FontList = {"Arial", "Courier New", "Times New Roman"};
    // Reads the committed file rather than a freshly built sample, so the test passes only while
    // examples/ matches the last regeneration. The session gets the same three font names that
    // MakeGuideSample uses.
    TProjectData data = ReadProjectFile(ExamplesFolder() + "/Guide.qel", session);

    std::set<int32_t> fonts;
    std::set<uint8_t> sizes;
    std::set<TColor> colors;
    std::set<TFontStyles> styles;
    std::set<uint8_t> codes;
    std::set<std::pair<TJumpType, TJumpKind>> hotspots;
    std::set<TCharKind> kinds;
    bool windowJump = false, bitmapHotspot = false, nonScroll = false, footnotes = false,
         entryMacros = false;
    // Fonts, codes and hotspots are collected only from the scrolling Chars; non-scrolling regions
    // count only toward nonScroll.
    for (int i = 0; i < data.Topics.Count(); ++i) {
        const TTopicItem& topic = data.Topics.Items(i);
        nonScroll |= topic.NonScroll && !data.NonScrollTopics.Items(i).Chars.empty();
        footnotes |= !topic.Footnotes.empty();
        entryMacros |= !topic.Macros.empty();
        // Every topic needs keywords, and the message names the context of any topic without them.
        EXPECT_FALSE(topic.Keywords.empty()) << topic.GetContext();
        for (const TChar& e : topic.Chars) {
            fonts.insert(e.FontName);
            sizes.insert(e.FontSize);
            colors.insert(e.Color);
            styles.insert(e.FontStyle);
            codes.insert(e.Ch);
            kinds.insert(e.Kind);
            if (e.IsHotspot()) hotspots.insert({e.JumpType, e.JumpKind});
            windowJump |= !e.WindowType().empty();
            bitmapHotspot |= e.Kind == ckBitmap && e.IsHotspot();
        }
    }
    // Exactly three fonts, so a character whose font is outside the font list fails the test.
    EXPECT_EQ(fonts.size(), 3u);
    EXPECT_GE(sizes.size(), 3u);
    EXPECT_GE(colors.size(), 4u);
    for (TFontStyles s : {fsBold, fsItalic, fsUnderline, TFontStyles(fsBold | fsItalic)})
        EXPECT_TRUE(styles.count(s)) << int(s);
    for (uint8_t c : {chTab, chLineBreak, chParagraph})
        EXPECT_TRUE(codes.count(c)) << int(c);
    // The four (type, kind) pairs made by JumpTo as a link, JumpTo as a hotspot, OtherHelpFile and
    // MacroHotspot.
    for (auto h : {std::pair{jtContext, jkJumpLink}, std::pair{jtContext, jkJumpHotspot},
                   std::pair{jtHelpFile, jkJumpLink}, std::pair{jtMacro, jkJumpHotspot}})
        EXPECT_TRUE(hotspots.count(h));
    EXPECT_TRUE(kinds.count(ckBitmap));
    EXPECT_TRUE(kinds.count(ckButton));
    EXPECT_TRUE(windowJump);
    EXPECT_TRUE(bitmapHotspot);
    EXPECT_TRUE(nonScroll);
    EXPECT_TRUE(footnotes);
    EXPECT_TRUE(entryMacros);
    // The main window and the second window.
    EXPECT_EQ(data.Windows.size(), 2u);
    EXPECT_FALSE(data.Project.Macros.empty());

    TContentsTree contents;
    // If the contents file cannot be read, the rest of the test is skipped.
    ASSERT_TRUE(ReadCNT(contents, ExamplesFolder() + "/Guide.CNT"));
    std::set<TEntryKind> entryKinds;
    int deepest = 0;
    // Entries gives the flattened tree with each entry's level. Headers, topics and the macro
    // entry make three kinds, and topics under headers give depth 2.
    for (const TContentsEntry& e : contents.Entries()) {
        entryKinds.insert(e.Node->Item()->EntryKind);
        deepest = std::max(deepest, e.Level);
    }
    EXPECT_EQ(entryKinds.size(), 3u);
    EXPECT_EQ(deepest, 2);
    EXPECT_TRUE(fs::exists(ExamplesFolder() + "/Guide.bmp"));
}

// unrtf turns the help RTF into text; every topic's text, footnote mark and
// hotspot text must be found in it.
TEST(GuideSample, UnrtfReadsTheHelpRtf) {
    // Only this fixed path is checked.
    if (!fs::exists("/usr/bin/unrtf")) GTEST_SKIP() << "unrtf is not installed";
    TGuideSample g = MakeGuideSample();
    // The process id keeps concurrent runs from sharing a folder.
    fs::path dir = fs::temp_directory_path() / ("taldrin_unrtf_" + std::to_string(getpid()));
    fs::create_directories(dir);
    WriteRTF({g.Topics, g.NonScroll, g.Session}, (dir / "Guide.RTF").string(), false);
    // The text goes to Guide.txt and diagnostics to err.txt; the paths are quoted so spaces in the
    // temporary folder do not break the command.
    std::string command = "/usr/bin/unrtf --text \"" + (dir / "Guide.RTF").string() + "\" > \"" +
                          (dir / "Guide.txt").string() + "\" 2> \"" + (dir / "err.txt").string() +
                          "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "Guide.txt", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The folder is removed before the checks because the whole text is already in memory; a
    // failed ASSERT above leaves the folder behind.
    fs::remove_all(dir);

    const char* expected[] = {
        // topic texts
        "This guide shows what a help project can hold.", "Welcome to the Guide",
        "Times New Roman at 18 points", "bold italic", "A line break", "keeps the paragraph.",
        "A picture:", "A button:", ": text or a picture that jumps to a topic",
        "This topic runs macros when it opens.",
        // footnote marks, each followed by the footnote's own mark and value
        "## Contents", "## Formatting", "## Pictures", "## Glossary", "## Macros",
        "$$ Welcome to the Guide", "KK contents;welcome;getting started", "++ browse:010",
        "AA formatting", "!! BrowseButtons();SetPopupColor(255,255,225)",
        // hotspot texts and their hidden targets
        "formatting text", "pictures and buttons", "hotspot", "other help file", "this macro",
        "Formatting in the second window", "Pictures>second", "intro@other.hlp", "!About()",
        "{bmc Guide.bmp}", "{button Close,CloseWindow(`second')}"};
    // A plain substring search, so order and position are not checked, and each missing piece is
    // reported separately.
    for (const char* piece : expected)
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
}

} // namespace
} // namespace taldrin::test
