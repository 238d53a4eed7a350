// Reading project files: what the editor gets from the stored layout.
#include <gtest/gtest.h>

#include <climits>

#include "ProjectFileBytes.h"
#include "project/ProjectFile.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

using namespace test;

// These properties name all three paragraph values, so none of them is filled in from the options.
const std::string kProps = "Context=A\r\nLeftIdent=1\r\nRightIdent=2\r\nTabStops=3\r\n";

// A file with the given scrolling topics and a non-scrolling list of as
// many empty topics.
std::string FileWith(const std::string& head, int count, const std::string& topics,
                     const std::string& windows = MainWindow()) {
    // The non-scrolling list gets as many entries as the topic list, since a longer one is refused
    // as damaged.
    std::string nonScroll;
    for (int i = 0; i < count; ++i)
        nonScroll += Topic("Context=N", 0);
    // The sections of a file come in this order: head, topic list, non-scrolling list, window
    // list.
    return head + List(count, topics) + List(count, nonScroll) + windows;
}

// Returns the message of the EReadError a read throws, or "no error" if the read completes. When
// offset is given, it receives the error's offset. Other exception types are not caught.
std::string ReadError(const std::string& bytes, const TSession& session,
                      int64_t* offset = nullptr) {
    try {
        ReadProjectBytes(bytes, "p.qel", session);
    } catch (const EReadError& e) {
        if (offset) *offset = e.Offset();
        return e.what();
    }
    return "no error";
}

TEST(ProjectFileRead, EmptyNewProjectFile) {
    TSession session = TwoFontSession();
    // Clearing the session's windows shows that the one window read comes from the file.
    session.Windows.clear();
    std::string file =
        DefaultHead() + List(1, EmptyTopic1()) + List(1, EmptyTopic1()) + MainWindow();
    TProjectData data = ReadProjectBytes(file, "p.qel", session);
    ASSERT_EQ(data.Topics.Count(), 1);
    ASSERT_EQ(data.NonScrollTopics.Count(), 1);
    const TTopicItem& t = data.Topics.Items(0);
    EXPECT_EQ(t.GetContext(), "Topic1");
    EXPECT_EQ(t.ContextNumber, 1);
    EXPECT_EQ(t.WindowType, "main");
    EXPECT_TRUE(t.Chars.empty());
    // The buffer keeps 1000 spare bytes even with no characters, while TextLength is 0.
    EXPECT_EQ(t.Text.size(), 1000u);
    EXPECT_EQ(t.TextLength(), 0u);
    ASSERT_EQ(data.Windows.size(), 1u);
    EXPECT_EQ(data.Windows[0], DefaultWindow());
    EXPECT_EQ(data.Project.Language, -1);
    EXPECT_EQ(data.Project.MajorVersion, 1);
    EXPECT_EQ(data.Project.MinorVersion, 1);
    EXPECT_EQ(data.Project.RevisionVersion, 14);
    EXPECT_EQ(data.DefaultFontIndex, 0);
    // Both lists hold context number 1, and the next number is 2.
    EXPECT_EQ(data.NextTopicNumber, 2);
}

// Properties without an equals sign are the context name alone. The other lines are built from the
// options: LeftIdent 300 as passed to Head, and RightIdent 180 and TabStops 720 from Head's fixed
// bytes B4 00 and D0 02.
TEST(ProjectFileRead, BareContextStringTakesTheFilesParagraphValues) {
    TSession session = TwoFontSession();
    std::string file = FileWith(Head("Arial\r\n", "Arial", 300), 1, Topic("Intro", 1));
    TProjectData data = ReadProjectBytes(file, "p.qel", session);
    EXPECT_EQ(data.Topics.Items(0).Props.Lines,
              (std::vector<std::string>{"Context=Intro", "LeftIdent=300", "RightIdent=180",
                                        "TabStops=720"}));
    EXPECT_EQ(data.Project.LeftIdent, 300);
}

// An empty LeftIdent takes the option value in place. A given TabStops and unknown lines stay in
// their order, and the missing RightIdent is appended last.
TEST(ProjectFileRead, MissingOrEmptyParagraphValuesComeFromTheOptions) {
    TSession session = TwoFontSession();
    std::string file = FileWith(Head("Arial\r\n", "Arial", 300), 1,
                                Topic("Context=X\r\nLeftIdent=\r\nTabStops=99\r\nOther=1\r\n", 1));
    TProjectData data = ReadProjectBytes(file, "p.qel", session);
    EXPECT_EQ(data.Topics.Items(0).Props.Lines,
              (std::vector<std::string>{"Context=X", "LeftIdent=300", "TabStops=99", "Other=1",
                                        "RightIdent=180"}));
}

// The four elements put their codes in the first four buffer bytes, followed by a zero, and the
// buffer is 4 + 1000 = 1004 bytes long.
TEST(ProjectFileRead, TextBufferHoldsTheCodesWith1000BytesToSpare) {
    TSession session = TwoFontSession();
    std::string elements = Bytes({'H', 0, 0, 'i', 0, 0, 9, 0, 0, 13, 0, 0});
    TProjectData data = ReadProjectBytes(FileWith(DefaultHead(), 1, Topic(kProps, 1, 4, elements)),
                                         "p.qel", session);
    const TTopicItem& t = data.Topics.Items(0);
    ASSERT_EQ(t.Chars.size(), 4u);
    EXPECT_EQ(t.Text.size(), 1004u);
    EXPECT_EQ(std::string(t.Text.begin(), t.Text.begin() + 5), std::string("Hi\t\r\0", 5));
    EXPECT_EQ(t.Chars[1].Ch, 'i');
}

// A code that disagrees with its element's kind is replaced. The code 0 becomes a paragraph mark,
// the button and the bitmap get their own codes, and the placeholder reads as a space. TextLength
// is 4, so no 0 is left to end the text early.
TEST(ProjectFileRead, ElementCodesAgreeWithTheirKinds) {
    TSession session = TwoFontSession();
    // Gives the bitmap element a picture to fall back on.
    session.MissingBitmap = TBitmap{1, 1, {0xFFFF0000}};
    std::string elements = Bytes({0, 0, 0,                         // code 0: would end the text
                                  'x', 0x10, 0, 2,                 // a button with a letter code
                                  1, 0, 0,                         // a placeholder on a character
                                  'b', 0x10, 0x01, 1, 6, 1, "z"}); // a bitmap with a letter code
    TProjectData data = ReadProjectBytes(FileWith(DefaultHead(), 1, Topic(kProps, 1, 4, elements)),
                                         "p.qel", session);
    const TTopicItem& t = data.Topics.Items(0);
    EXPECT_EQ(std::string(t.Text.begin(), t.Text.begin() + 5), std::string("\r\x02 \x01\0", 5));
    EXPECT_EQ(t.Chars[0].Ch, chParagraph);
    EXPECT_EQ(t.Chars[1].Ch, chButton);
    EXPECT_EQ(t.Chars[2].Ch, ' ');
    EXPECT_EQ(t.Chars[3].Ch, chBitmap);
    EXPECT_EQ(t.TextLength(), 4u);
}

// Each bitmap is loaded by name through the session's loader. A name the loader lacks, or having
// no loader at all, gives MissingBitmap, and the stored name is kept either way.
TEST(ProjectFileRead, BitmapsLoadTheirPictureOrTakeTheMissingOne) {
    TSession session = TwoFontSession();
    session.MissingBitmap = TBitmap{2, 1, {1, 2}};
    TMapPictureLoader loader;
    loader.Pictures["ok.bmp"] = TBitmap{1, 1, {0xFF00FF00}};
    std::string elements =
        Bytes({1, 0x10, 0x01, 1, Str("ok.bmp"), 1, 0x10, 0x01, 1, Str("gone.bmp")});
    std::string file = FileWith(DefaultHead(), 1, Topic(kProps, 1, 2, elements));
    // The same file is read once with the loader and once with none.
    for (IPictureLoader* pictures :
         {static_cast<IPictureLoader*>(&loader), static_cast<IPictureLoader*>(nullptr)}) {
        session.PictureLoader = pictures;
        TProjectData data = ReadProjectBytes(file, "p.qel", session);
        const TTopicItem& t = data.Topics.Items(0);
        ASSERT_NE(t.Chars[0].Bitmap(), nullptr);
        ASSERT_NE(t.Chars[1].Bitmap(), nullptr);
        EXPECT_EQ(*t.Chars[0].Bitmap(),
                  pictures ? loader.Pictures["ok.bmp"] : session.MissingBitmap);
        EXPECT_EQ(*t.Chars[1].Bitmap(), session.MissingBitmap);
        EXPECT_EQ(t.Chars[0].BmpName(), "ok.bmp");
        EXPECT_EQ(t.Chars[1].BmpName(), "gone.bmp");
    }
}

// The missing font is asked about only once for the whole file, across both lists. The answer,
// installed index 0, replaces every use of Gone, and file index 0, Arial, maps to installed index
// 1.
TEST(ProjectFileRead, FontSubstitutionIsAskedOnceAndMapsEveryElement) {
    // File table: Arial, Gone; installed: Times, Arial, Courier.
    TSession session;
    session.FontList = {"Times", "Arial", "Courier"};
    session.DefaultFontIndex = 2;
    TCountingSubstitution ask(0); // the user picks Times
    session.FontSubstitution = &ask;
    std::string elements = Bytes({'a', 1, 0, 1, 0,   // Gone
                                  'b', 0, 0,         // the default, Arial
                                  'c', 1, 0, 1, 0,   // Gone
                                  'd', 1, 0, 0, 0}); // Arial
    std::string file = Head("Arial\r\nGone\r\n", "Arial") + List(1, Topic(kProps, 1, 4, elements)) +
                       List(1, Topic(kProps, 1, 2, Bytes({'e', 1, 0, 1, 0, 'f', 0, 0}))) +
                       MainWindow();
    TProjectData data = ReadProjectBytes(file, "p.qel", session);
    EXPECT_EQ(ask.Asked, std::vector<std::string>{"Gone"});
    const TTopicItem& t = data.Topics.Items(0);
    EXPECT_EQ(t.Chars[0].FontName, 0);
    EXPECT_EQ(t.Chars[1].FontName, 1);
    EXPECT_EQ(t.Chars[2].FontName, 0);
    EXPECT_EQ(t.Chars[3].FontName, 1);
    EXPECT_EQ(data.NonScrollTopics.Items(0).Chars[0].FontName, 0);
    EXPECT_EQ(data.NonScrollTopics.Items(0).Chars[1].FontName, 1);
    // The default font is kept by name: Arial is installed at 1.
    EXPECT_EQ(data.DefaultFontIndex, 1);
}

// With no callback, Gone takes the session default 2. Elements on the file's default font take it
// too, and so does DefaultFontIndex, since "Lost" cannot be found.
TEST(ProjectFileRead, MissingFontsWithoutAQuestionTakeTheDefault) {
    TSession session;
    session.FontList = {"Times", "Arial", "Courier"};
    session.DefaultFontIndex = 2;
    // The default font "Lost" is not even in the file's table.
    std::string elements = Bytes({'a', 1, 0, 0, 0, 'b', 0, 0, 'c', 1, 0, 1, 0});
    TProjectData data = ReadProjectBytes(
        FileWith(Head("Gone\r\nArial\r\n", "Lost"), 1, Topic(kProps, 1, 3, elements)), "p.qel",
        session);
    const TTopicItem& t = data.Topics.Items(0);
    EXPECT_EQ(t.Chars[0].FontName, 2);
    EXPECT_EQ(t.Chars[1].FontName, 2);
    // Table entry 1, Arial, is installed at index 1.
    EXPECT_EQ(t.Chars[2].FontName, 1);
    EXPECT_EQ(data.DefaultFontIndex, 2);
}

// The counter is derived from the context numbers in both lists, as the cases fix it. The highest
// number stays INT32_MAX instead of wrapping.
TEST(ProjectFileRead, NextTopicNumberFollowsTheTopics) {
    TSession session = TwoFontSession();
    session.NextTopicNumber = 77; // the open project's counter plays no part
    struct Case {
        const char* Name;
        std::vector<int> Numbers, NonScrollNumbers;
        int32_t Next;
    } cases[] = {
        {"numbered in order", {1, 2, 3}, {0, 0, 0}, 4},
        {"a high number", {1, 200, 3}, {0, 0, 0}, 202},
        {"negative numbers", {-1, -1}, {0, 0}, 3},
        {"non-scrolling list counts too", {1}, {500}, 501},
        {"largest number", {INT32_MAX}, {0}, INT32_MAX},
    };
    for (const auto& k : cases) {
        std::string topics, nonScroll;
        for (int n : k.Numbers)
            topics += Topic(kProps, n);
        for (int n : k.NonScrollNumbers)
            nonScroll += Topic(kProps, n);
        int count = static_cast<int>(k.Numbers.size());
        std::string file =
            DefaultHead() + List(count, topics) + List(count, nonScroll) + NoWindows();
        TProjectData data = ReadProjectBytes(file, "p.qel", session);
        EXPECT_EQ(data.NextTopicNumber, k.Next) << k.Name;
        // The stored number itself is kept, even when it is negative.
        EXPECT_EQ(data.Topics.Items(0).ContextNumber, k.Numbers[0]) << k.Name;
    }
}

// Each read below either leaves the two lists with the same count or fails.
TEST(ProjectFileRead, ListsAreKeptParallel) {
    TSession session = TwoFontSession();
    // No topics at all: the project of a new file.
    TProjectData empty =
        ReadProjectBytes(DefaultHead() + List(0, "") + List(0, "") + NoWindows(), "p.qel", session);
    // With no topics, a Topic1 is made in each list, yet NextTopicNumber stays 1.
    ASSERT_EQ(empty.Topics.Count(), 1);
    ASSERT_EQ(empty.NonScrollTopics.Count(), 1);
    EXPECT_EQ(empty.Topics.Items(0).GetContext(), "Topic1");
    EXPECT_EQ(empty.NextTopicNumber, 1);
    EXPECT_TRUE(empty.Windows.empty());

    // A shorter non-scrolling list gets empty regions.
    std::string two = Topic(kProps, 1) + Topic(kProps, 2);
    TProjectData padded = ReadProjectBytes(DefaultHead() + List(2, two) +
                                               List(1, Topic("Context=N", 0)) + NoWindows(),
                                           "p.qel", session);
    // The missing non-scrolling entry is an empty topic named after its scrolling partner.
    ASSERT_EQ(padded.NonScrollTopics.Count(), 2);
    EXPECT_EQ(padded.NonScrollTopics.Items(1).GetContext(), "Topic2");
    EXPECT_TRUE(padded.NonScrollTopics.Items(1).Chars.empty());

    // A longer one is a damaged file.
    std::string file = DefaultHead() + List(1, Topic(kProps, 1)) +
                       List(2, Topic("Context=N", 0) + Topic("Context=M", 0)) + NoWindows();
    // The expected offset adds the head, the one-topic list, and 3 bytes of count and list start.
    // It then adds both surplus records less their final 2 bytes, which puts the error at the
    // second record's element count.
    size_t secondAt = DefaultHead().size() + List(1, Topic(kProps, 1)).size() + 3 +
                      Topic("Context=N", 0).size() + Topic("Context=M", 0).size() - 2;
    int64_t offset = -1;
    EXPECT_EQ(ReadError(file, session, &offset),
              "p.qel: the non-scrolling region list holds more topics than the topic list (1) at "
              "byte " +
                  std::to_string(secondAt));
}

// The file's windows replace the session's, so no main window is left. The attribute value 1 reads
// as waKeepOnTop, and 0xF2 is not masked.
TEST(ProjectFileRead, WindowListReplacesTheSessionsList) {
    TSession session = TwoFontSession();
    std::string windows = Bytes(
        {2,        2,       Str("a"), Str("A"), Str("x"), 1, 2, 1, 2, 2, 2, 3, 2, 4, 2, 5, 2, 6, //
         Str("b"), Str(""), Str(""),  0xF2,     2,        0, 2, 0, 2, 0, 2, 0, 2, 0, 2, 0});
    TProjectData data =
        ReadProjectBytes(FileWith(DefaultHead(), 1, Topic(kProps, 1), windows), "p.qel", session);
    ASSERT_EQ(data.Windows.size(), 2u);
    TWindows a{"a", "A", "x", waKeepOnTop, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(data.Windows[0], a);
    EXPECT_EQ(data.Windows[1].WindowType, "b");
    EXPECT_EQ(data.Windows[1].WindowAttributes, 0xF2); // kept as stored
    EXPECT_EQ(FindWindow(data.Windows, "main"), nullptr);
}

// Offset 9 holds the 6-byte version text after the 9-byte "###QEL###", and offset 15 holds the
// "##FONTS##" marker; the file still reads with both changed.
TEST(ProjectFileRead, MarkersAndVersionAreNotChecked) {
    TSession session = TwoFontSession();
    std::string file =
        DefaultHead() + List(1, EmptyTopic1()) + List(1, EmptyTopic1()) + MainWindow();
    file.replace(9, 6, " 9 999");
    file.replace(15, 9, "#########");
    TProjectData data = ReadProjectBytes(file, "p.qel", session);
    EXPECT_EQ(data.Topics.Items(0).GetContext(), "Topic1");
}

// Data without the expected opening marker is declined at offset 0, including a marker that
// differs only in its last byte.
TEST(ProjectFileRead, OlderLayoutIsDeclined) {
    TSession session = TwoFontSession();
    std::string older = Bytes({2, 0, 0, 0, 6, 5, "Arial", 6, 7, "Courier"});
    int64_t offset = -1;
    EXPECT_EQ(ReadError(older, session, &offset),
              "p.qel: this project was written in an older file layout that Taldrin cannot read");
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(ReadError("###QEL##!xxxxxxxx", session),
              "p.qel: this project was written in an older file layout that Taldrin cannot read");
}

// Each count is checked against the bytes left before anything is sized from it.
TEST(ProjectFileRead, HostileCountsAreRefusedBeforeAllocating) {
    TSession session = TwoFontSession();
    std::string head = DefaultHead();
    // The first list starts right after the head, and the offsets are measured from here. The
    // window count follows two empty 4-byte lists at +8. The string data would begin at +19, after
    // 3 list bytes, the 11-byte context string and a 5-byte long length.
    size_t listAt = head.size();
    struct Case {
        const char* Name;
        std::string File;
        std::string Message;
    } cases[] = {
        {"huge topic count", head + Bytes({4, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0}),
         "p.qel: topic count 2147483647 is more than the 2 bytes left can hold at byte " +
             std::to_string(listAt)},
        {"negative topic count", head + Bytes({2, 0xFE, 1, 0}),
         "p.qel: negative topic count -2 at byte " + std::to_string(listAt)},
        {"huge element count",
         head + List(1, Topic(kProps, 1).substr(0, Topic(kProps, 1).size() - 2) +
                            Bytes({4, 0, 0, 0, 0x40, 'a', 0, 0})),
         "p.qel: element count 1073741824 is more than the 4 bytes left can hold at byte " +
             std::to_string(listAt + 3 + Topic(kProps, 1).size() - 2)},
        {"huge window count", head + List(0, "") + List(0, "") + Bytes({4, 0, 0, 0, 1, 6, 0}),
         "p.qel: window count 16777216 is more than the 2 bytes left can hold at byte " +
             std::to_string(listAt + 8)},
        {"huge string",
         head +
             Bytes({2, 1, 1, Str("Context=A"), 12, 0xFF, 0xFF, 0xFF, 0x7F, std::string(20, 'x')}),
         "p.qel: string length 2147483647 runs past the end (20 bytes left) at byte " +
             std::to_string(listAt + 19)},
    };
    for (const auto& k : cases)
        EXPECT_EQ(ReadError(k.File, session), k.Message) << k.Name;
}

// Max4 is set only once the first list's count has been read. Two topics in each of two lists make
// four steps, with one Step per topic.
TEST(ProjectFileRead, ProgressRangeIsSetByTheFirstList) {
    TSession session = TwoFontSession();
    TRecordingProgress progress;
    session.Progress = &progress;
    std::string file = FileWith(DefaultHead(), 2, Topic(kProps, 1) + Topic(kProps, 2));
    ReadProjectBytes(file, "p.qel", session);
    EXPECT_EQ(progress.Log, "Events Show0 Events Events Events Max4 Step Events Step Events "
                            "Events Step Events Step Events Hide ");

    // A failed read hides the bar too.
    progress.Log.clear();
    // Dropping the last three bytes makes the read fail, and Hide is still the final event.
    EXPECT_NE(ReadError(file.substr(0, file.size() - 3), session), "no error");
    EXPECT_EQ(progress.Log.substr(progress.Log.size() - 5), "Hide ");
}

// An open failure names the path, then the system's error text.
TEST(ProjectFileRead, UnreadableFileIsNamed) {
    TSession session = TwoFontSession();
    try {
        ReadProjectFile("/nonexistent-folder/x.qel", session);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "/nonexistent-folder/x.qel: cannot open the file: No such file or directory");
    }
}

} // namespace
} // namespace taldrin
