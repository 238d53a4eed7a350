// Written projects read back unchanged, and cut-off files fail cleanly.
#include <gtest/gtest.h>

#include "ProjectFileBytes.h"
#include "project/ProjectFile.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

using namespace test;

// Makes one element with the TChar constructor that takes a font position, then sets only its byte
// to ch; every other field keeps the constructor's value.
TChar Plain(uint8_t ch, int32_t font) {
    TChar c(font);
    c.Ch = ch;
    return c;
}

// Calls RebuildText after each push. The cut-off test further down pushes straight into Chars and
// skips this call.
void Append(TTopicItem& topic, TChar c) {
    topic.Chars.PushBack(std::move(c));
    topic.RebuildText();
}

// A single project that fills many fields at once: three fonts, one extra window, a picture loader
// that knows one bitmap, three scrolling topics and three non-scroll topics of the same names.
// Only the first topic carries elements: text, a line break, a styled character, three jumps, a
// picture and a button.
struct TSample {
    TSession Session;
    TMapPictureLoader Pictures;
    TTopics Topics, NonScroll;

    TSample() {
        Session.FontList = {"Arial", "Courier", "Times"};
        Session.DefaultFontIndex = 1;
        Session.DefaultFontSizeIndex = 4;
        Session.Project.Copyright = "\xA9 2024";
        // This string and the 255- and 256-character strings below must come back at their full
        // length in the round trip.
        Session.Project.HelpTitle = std::string(300, 'h');
        Session.Project.Language = 7;
        Session.Project.Compression = true;
        Session.Project.Macros = "BrowseButtons()\r\n";
        // Its numbers include a negative, one above 65535 and a color with the top bit set, so the
        // window comparison after reading checks the sign and width of each stored value.
        TWindows pop{"pop", "Pop", "note", waMaximize, -5, 40000, 300, 200, 0x80000005, 0xFFFFFF};
        Session.Windows.push_back(pop);
        // Points at this sample's own loader, so copies of Session (again, other) share it. The
        // sample must outlive every read made with those copies.
        Session.PictureLoader = &Pictures;
        Pictures.Pictures["C:\\pics\\a.bmp"] = TBitmap{2, 2, {1, 2, 3, 4}};

        for (int i = 0; i < 3; ++i) {
            int t = Topics.AddTopic("Topic" + std::to_string(i + 1), Session.Project);
            // Topic numbers become 1 and 200 here; topic 2 is set to -1 further down. From these
            // numbers the read expects NextTopicNumber 202.
            Topics.Items(t).ContextNumber = i == 1 ? 200 : i + 1;
            NonScroll.AddTopic("Topic" + std::to_string(i + 1), Session.Project);
        }
        TTopicItem& first = Topics.Items(0);
        first.Title = "Welcome";
        first.Keywords = "one,\"two words\"";
        first.Macros = "CloseWindow()";
        first.Footnotes = "{+}browse:010";
        first.NonScroll = true;
        first.WindowType = "pop";
        for (char ch : std::string("Hello\tworld"))
            Append(first, Plain(ch, 1));
        Append(first, Plain(chLineBreak, 1));
        // Font 0 (Arial) with two style bits, a size and a color, so every text attribute differs
        // from the defaults.
        TChar bold = Plain('B', 0);
        bold.FontStyle = fsBold | fsStrikeOut;
        bold.FontSize = 14;
        bold.Color = 0x0000FF;
        Append(first, bold);
        // Font 2 (Times) is element 13: a link to topic number 2, shown in the "pop" window.
        TChar jump = Plain('j', 2);
        jump.JumpKind = jkJumpLink;
        jump.JumpType = jtContext;
        jump.Jump = 2;
        jump.SetWindowType("pop");
        Append(first, jump);
        TChar popup = Plain('p', 1);
        popup.JumpKind = jkJumpHotspot;
        popup.JumpType = jtHelpFile;
        popup.SetHelpName("other.hlp");
        // A 255-character context and, below, a 256-character macro string.
        popup.SetHelpContext(std::string(255, 'c'));
        Append(first, popup);
        TChar macro = Plain('m', 1);
        macro.JumpKind = jkJumpLink;
        macro.JumpType = jtMacro;
        macro.SetMacroStr(std::string(256, 'M'));
        Append(first, macro);
        TChar picture = Plain(chBitmap, 1);
        picture.Kind = ckBitmap;
        picture.SetBmpName("C:\\pics\\a.bmp");
        // Shares the loader's bitmap by value, so after reading the picture must reload through
        // PictureLoader and compare equal.
        picture.SetBitmap(Pictures.Pictures["C:\\pics\\a.bmp"]);
        Append(first, picture);
        TChar button = Plain(chButton, 1);
        button.Kind = ckButton;
        button.SetHelpName("Go");
        button.SetMacroStr("Back()\r\nExit()");
        Append(first, button);
        Append(first, Plain(chParagraph, 1));

        // A negative indent stored as text in the topic's Props.
        Topics.Items(1).Props.SetValues("LeftIdent", "-90");
        Topics.Items(1).Title = std::string(256, 'T');
        Topics.Items(2).ContextNumber = -1;
        for (char ch : std::string("fixed"))
            Append(NonScroll.Items(0), Plain(ch, 0));
    }
};

// Compares two topics element by element, on every field the sample sets. ASSERT_EQ on the count
// returns early, so the loop never indexes past the shorter list. Bitmaps are compared first by
// presence and then by value, only when both elements have one.
void ExpectSameElements(const TTopicItem& a, const TTopicItem& b) {
    ASSERT_EQ(a.Chars.size(), b.Chars.size());
    EXPECT_EQ(a.TextLength(), b.TextLength());
    for (size_t i = 0; i < a.Chars.size(); ++i) {
        const TChar &x = a.Chars[i], &y = b.Chars[i];
        SCOPED_TRACE("element " + std::to_string(i));
        EXPECT_EQ(x.Ch, y.Ch);
        EXPECT_EQ(x.Kind, y.Kind);
        EXPECT_EQ(x.FontName, y.FontName);
        EXPECT_EQ(x.FontSize, y.FontSize);
        EXPECT_EQ(x.Color, y.Color);
        EXPECT_EQ(x.FontStyle, y.FontStyle);
        EXPECT_EQ(x.JumpKind, y.JumpKind);
        EXPECT_EQ(x.JumpType, y.JumpType);
        EXPECT_EQ(x.Jump, y.Jump);
        EXPECT_EQ(x.BmpName(), y.BmpName());
        EXPECT_EQ(x.HelpName(), y.HelpName());
        EXPECT_EQ(x.HelpContext(), y.HelpContext());
        EXPECT_EQ(x.MacroStr(), y.MacroStr());
        EXPECT_EQ(x.WindowType(), y.WindowType());
        EXPECT_EQ(x.Bitmap() != nullptr, y.Bitmap() != nullptr);
        if (x.Bitmap() && y.Bitmap()) EXPECT_EQ(*x.Bitmap(), *y.Bitmap());
    }
}

// Topic-level fields first, then the elements. SCOPED_TRACE labels any failure with the topic
// index.
void ExpectSameTopics(const TTopics& a, const TTopics& b) {
    ASSERT_EQ(a.Count(), b.Count());
    for (int i = 0; i < a.Count(); ++i) {
        SCOPED_TRACE("topic " + std::to_string(i));
        const TTopicItem &x = a.Items(i), &y = b.Items(i);
        EXPECT_EQ(x.Props, y.Props);
        EXPECT_EQ(x.Title, y.Title);
        EXPECT_EQ(x.Keywords, y.Keywords);
        EXPECT_EQ(x.ContextNumber, y.ContextNumber);
        EXPECT_EQ(x.WindowType, y.WindowType);
        EXPECT_EQ(x.NonScroll, y.NonScroll);
        EXPECT_EQ(x.Macros, y.Macros);
        EXPECT_EQ(x.Footnotes, y.Footnotes);
        ExpectSameElements(x, y);
    }
}

// The writer stores its own version numbers, so the read project is expected to equal the sample's
// project with those three fields replaced.
TEST(ProjectFileRoundTrip, EverythingReadsBackAndWritesTheSameBytes) {
    TSample sample;
    std::string bytes = WriteProjectBytes(sample.Session, sample.Topics, sample.NonScroll);
    TProjectData data = ReadProjectBytes(bytes, "p.qel", sample.Session);

    THelpProject expectedProject = sample.Session.Project;
    expectedProject.MajorVersion = 1;
    expectedProject.MinorVersion = 1;
    expectedProject.RevisionVersion = 14;
    EXPECT_EQ(data.Project, expectedProject);
    EXPECT_EQ(data.Windows, sample.Session.Windows);
    EXPECT_EQ(data.DefaultFontIndex, 1);
    EXPECT_EQ(data.NextTopicNumber, 202);
    ExpectSameTopics(data.Topics, sample.Topics);
    ExpectSameTopics(data.NonScrollTopics, sample.NonScroll);

    // Writing again from what was read must give the same bytes, so the reader drops nothing that
    // the writer emits.
    TSession again = sample.Session;
    again.Project = data.Project;
    again.Windows = data.Windows;
    again.DefaultFontIndex = data.DefaultFontIndex;
    EXPECT_EQ(WriteProjectBytes(again, data.Topics, data.NonScrollTopics), bytes);
}

// Reads with a reordered font list that also holds an extra font. Fonts resolve by name to their
// new positions, e.g. Courier moves from 1 to 2.
TEST(ProjectFileRoundTrip, OtherInstalledFontsKeepFontsByName) {
    TSample sample;
    std::string bytes = WriteProjectBytes(sample.Session, sample.Topics, sample.NonScroll);
    TSession other = sample.Session;
    other.FontList = {"Times", "Verdana", "Courier", "Arial"};
    // Position 1 in this list is Verdana, yet the expected DefaultFontIndex is Courier's 2: the
    // file's default wins over the session's.
    other.DefaultFontIndex = 1;
    TProjectData data = ReadProjectBytes(bytes, "p.qel", other);
    const TTopicItem& first = data.Topics.Items(0);
    EXPECT_EQ(first.Chars[0].FontName, 2);  // Courier
    EXPECT_EQ(first.Chars[12].FontName, 3); // Arial
    EXPECT_EQ(first.Chars[13].FontName, 0); // Times
    EXPECT_EQ(data.DefaultFontIndex, 2);    // Courier, the file's default
}

// Each prefix of the file from 0 to size-1 bytes must throw EReadError. Its offset must lie
// between 0 and the cut length, and its message must start with the file name.
TEST(ProjectFileRoundTrip, EveryCutOffFileFailsWithAnOffset) {
    TSession session = TwoFontSession();
    TTopics topics, nonScroll;
    int t = topics.AddTopic("A", session.Project);
    nonScroll.AddTopic("A", session.Project);
    // A default-constructed element with a help-file jump in font 1, followed by a plain
    // character, so the cut points fall inside jump fields as well as plain ones.
    TChar c;
    c.Ch = 'x';
    c.JumpKind = jkJumpLink;
    c.JumpType = jtHelpFile;
    c.SetHelpName("h.hlp");
    c.FontName = 1;
    topics.Items(t).Chars.PushBack(c);
    topics.Items(t).Chars.PushBack(Plain('y', 0));
    std::string bytes = WriteProjectBytes(session, topics, nonScroll);
    // The loop stops short of the full size; the complete file is checked once after the loop and
    // must read without error.
    for (size_t n = 0; n < bytes.size(); ++n) {
        try {
            ReadProjectBytes(std::string_view(bytes).substr(0, n), "p.qel", session);
            ADD_FAILURE() << "a file cut at " << n << " bytes was read";
        } catch (const EReadError& e) {
            EXPECT_GE(e.Offset(), 0) << n;
            EXPECT_LE(e.Offset(), static_cast<int64_t>(n)) << n;
            EXPECT_EQ(std::string(e.what()).rfind("p.qel: ", 0), 0u) << e.what();
        }
    }
    EXPECT_NO_THROW(ReadProjectBytes(bytes, "p.qel", session));
}

} // namespace
} // namespace taldrin
