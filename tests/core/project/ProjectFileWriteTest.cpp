// The bytes of a written project file.
#include <gtest/gtest.h>

#include "ProjectFileBytes.h"
#include "project/EmptyProject.h"
#include "project/ProjectFile.h"
#include "project/Session.h"

namespace taldrin {
namespace {

using namespace test;

// An empty new project is the default head, then both topic lists with one empty topic each, then
// the main window record.
TEST(ProjectFileWrite, EmptyNewProject) {
    TSession session = TwoFontSession();
    TTopics topics, nonScroll;
    ResetToEmptyProject(topics, nonScroll, session.Project);
    std::string expected = DefaultHead() + Bytes({2, 1, 1}) + EmptyTopic1() + Bytes({0}) +
                           Bytes({2, 1, 1}) + EmptyTopic1() + Bytes({0}) + MainWindow();
    EXPECT_EQ(Hex(WriteProjectBytes(session, topics, nonScroll)), Hex(expected));
}

// The default font name and size come from the session's indexes, not from the project. The
// MajorVersion set below is ignored in favor of the writer's own.
TEST(ProjectFileWrite, OptionsDefaultFontAndSizeComeFromTheSession) {
    TSession session = TwoFontSession();
    session.FontList = {"Arial", "Courier", "Tahoma"};
    session.DefaultFontIndex = 2;
    session.DefaultFontSizeIndex = 10;
    session.Project.Copyright = "(c) me";
    session.Project.DefaultTopic = "Intro";
    session.Project.HelpTitle = "Help";
    session.Project.Language = 3;
    session.Project.LeftIdent = 0;
    session.Project.RightIdent = -200;
    session.Project.TabStops = 40000;
    session.Project.Macros = "BrowseButtons()\r\n";
    session.Project.Compression = true;
    session.Project.MajorVersion = 9; // what a file said; the writer stores its own
    session.Windows.clear();
    // One empty list serves as both the scrolling and the non-scroll topics.
    TTopics none;
    std::string expected = Bytes({"###QEL###",
                                  " 1 114",
                                  "##FONTS##",
                                  Str("Arial\r\nCourier\r\nTahoma\r\n"),
                                  Str("Tahoma"),
                                  Str("26"),
                                  "##OPTIONS##",
                                  Str("(c) me"),
                                  Str("Intro"),
                                  Str("Help"),
                                  2,
                                  3,
                                  2,
                                  0,
                                  3,
                                  0x38,
                                  0xFF,
                                  4,
                                  0x40,
                                  0x9C,
                                  0,
                                  0,
                                  Str("BrowseButtons()\r\n"),
                                  9,
                                  2,
                                  1,
                                  2,
                                  1,
                                  2,
                                  14,
                                  "##TOPICS##",
                                  2,
                                  0,
                                  1,
                                  0,
                                  2,
                                  0,
                                  1,
                                  0,
                                  2,
                                  0});
    // Comparing hex dumps makes a mismatch readable byte by byte.
    EXPECT_EQ(Hex(WriteProjectBytes(session, none, none)), Hex(expected));
}

// One topic whose fields all differ from the defaults, plus one non-scroll topic with context
// number -1. Both are checked against the byte layout written out inline.
TEST(ProjectFileWrite, TopicFieldsAndTheirEncodings) {
    TSession session = TwoFontSession();
    session.Windows.clear();
    TTopics topics, nonScroll;
    int i = topics.AddTopic("T", session.Project);
    TTopicItem& t = topics.Items(i);
    t.Title = std::string(256, 't');
    t.ContextNumber = 200;
    t.WindowType = "w";
    t.Macros = "m";
    t.Keywords = "k";
    t.Footnotes = "{+}b";
    t.NonScroll = true;
    TChar c;
    c.Ch = 'a';
    c.FontName = 1; // Courier: stored
    t.Chars.PushBack(c);
    // The same element is reused with font 0 and the paragraph mark.
    c.FontName = 0;
    c.Ch = chParagraph;
    t.Chars.PushBack(c);
    int j = nonScroll.AddTopic("N", session.Project);
    nonScroll.Items(j).ContextNumber = -1;
    // The four keys that AddTopic writes from the project defaults, joined with CRLF.
    std::string props = "Context=T\r\nLeftIdent=180\r\nRightIdent=180\r\nTabStops=720\r\n";
    std::string expected =
        DefaultHead() +
        Bytes({2,           1,
               1,           Str(props),
               12,          0,
               1,           0,
               0,           std::string(256, 't'), // title, tag 12
               3,           200,
               0, // context number
               Str("w"),    Str("m"),
               Str("k"),    Str("{+}b"),
               9,           2,
               2, // M = 2
               'a',         1,
               0,           1,
               0,           13,
               0,           0,
               0, // elements, list end
               2,           1,
               1,           Str("Context=N\r\nLeftIdent=180\r\nRightIdent=180\r\nTabStops=720\r\n"),
               Str(""),     2,
               0xFF, // context number -1
               Str("main"), Str(""),
               Str(""),     Str(""),
               8,           2,
               0,           0,
               2,           0});
    EXPECT_EQ(Hex(WriteProjectBytes(session, topics, nonScroll)), Hex(expected));
}

// A single window with a negative width, a height above 65535 and a color with the top bit set.
TEST(ProjectFileWrite, WindowRecords) {
    TSession session = TwoFontSession();
    TWindows w;
    w.WindowType = "pop";
    w.Title = "Pop-up";
    w.Comment = "c";
    w.WindowAttributes = waKeepOnTop | waMaximize;
    w.Top = 10;
    w.Left = 300;
    w.Width = -1;
    w.Height = 70000;
    w.NoScrollColor = 0x80000005;
    w.Color = 0xFF;
    session.Windows = {w};
    TTopics none;
    std::string bytes = WriteProjectBytes(session, none, none);
    std::string expected =
        Bytes({2,    1, Str("pop"), Str("Pop-up"), Str("c"), 3, 2, 10, 3, 0x2C, 1,    2,
               0xFF, 4, 0x70,       0x11,          1,        0, 4, 5,  0, 0,    0x80, 3,
               0xFF, 0});
    // Window records are checked at the end of the output, as in EmptyNewProject. The ASSERT stops
    // substr from running on output shorter than expected.
    ASSERT_GE(bytes.size(), expected.size());
    EXPECT_EQ(Hex(bytes.substr(bytes.size() - expected.size())), Hex(expected));
}

// Progress is shown once with the count of both lists together (3 + 3 = 6), steps once per topic
// and is hidden at the end.
TEST(ProjectFileWrite, ProgressCoversBothLists) {
    TSession session = TwoFontSession();
    test::TRecordingProgress progress;
    session.Progress = &progress;
    TTopics topics, nonScroll;
    for (int i = 0; i < 3; ++i) {
        AddEmptyTopic(topics, session.Project);
        AddEmptyTopic(nonScroll, session.Project);
    }
    WriteProjectBytes(session, topics, nonScroll);
    EXPECT_EQ(progress.Log, "Show6 Step Step Step Step Step Step Hide ");
}

} // namespace
} // namespace taldrin
