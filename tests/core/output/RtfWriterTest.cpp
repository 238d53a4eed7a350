// The help RTF: header, topic layout, footnotes, content codes, hotspots,
// bitmaps and buttons, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "BuildTestProject.h"
#include "ExpectedRtf.h"
#include "output/RtfWriter.h"
#include "project/CommaText.h"
#include "util/Errors.h"

namespace taldrin::test {
namespace {

// CR LF is the line end throughout the written RTF.
#define NL "\r\n"

// Every written file starts with this header; Body checks it and strips it.
const std::string& kHeader = kRtfHeaderArialCourier;

// This is the context footnote of a topic named Topic1, which opens that topic's text.
const std::string kFootnote1 = R"(#{\footnote \pard\plain {\cs16\super #} Topic1})" NL;
// This is the paragraph line of a topic with default properties. TopicsAreSeparatedByPageBreaks
// shows that \tx, \li and \ri take TabStops, LeftIdent and RightIdent.
const std::string kParagraph = R"(\plain\tx720\li180\ri180 )";

// The file without its header and its closing line.
std::string Body(const std::string& rtf) {
    // EXPECT is used rather than ASSERT, so a wrong header is reported and the cut still goes
    // ahead. The later comparison then fails as well.
    EXPECT_EQ(rtf.substr(0, kHeader.size()), kHeader);
    // The last three characters are the closing brace and CR LF.
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}" NL);
    return rtf.substr(kHeader.size(), rtf.size() - kHeader.size() - 3);
}

// The content of the only topic "Topic1".
std::string Content(const TBuildTestProject& p) {
    // The footnote and paragraph line are stripped as well, leaving only the character codes,
    // which start with the font, size and colour controls.
    std::string body = Body(MakeHelpRTF(p.Source()));
    std::string prefix = kFootnote1 + kParagraph;
    EXPECT_EQ(body.substr(0, prefix.size()), prefix);
    return body.substr(prefix.size());
}

// The content written for the only topic "Topic1" made of `elements`.
std::string ContentOf(const std::vector<TChar>& elements) {
    TBuildTestProject p;
    TTopicItem& topic = p.Add("Topic1");
    for (const TChar& e : elements)
        Append(topic, e);
    return Content(p);
}

// An empty project is just the header and the closing brace.
TEST(RtfWriter, HeaderAndEmptyProject) {
    TBuildTestProject p;
    EXPECT_EQ(MakeHelpRTF(p.Source()), kHeader + "}" NL);

    p.Session.FontList = {"Times New Roman"};
    // \deff takes DefaultFontIndex unchecked, even past the end of the one-font list.
    p.Session.DefaultFontIndex = 3; // written as it is
    std::string rtf = MakeHelpRTF(p.Source());
    // find(NL) + 2 keeps the first line together with its CR LF. The font table is built from
    // Session.FontList, numbered from \f0.
    EXPECT_EQ(rtf.substr(0, rtf.find(NL) + 2),
              R"({\rtf1\ansi\deff3\deftab720{\fonttbl{\f0\fnil Times New Roman;}})" NL);
}

// Every topic but the last ends in \page and CR LF. The last one runs straight into the closing
// brace.
TEST(RtfWriter, TopicsAreSeparatedByPageBreaks) {
    TBuildTestProject p;
    Append(p.Add("Topic1"), "One");
    Append(p.Add("Topic2"), "Two");
    TTopicItem& third = p.Add("Topic3");
    third.Props.SetValues("LeftIdent", "360");
    third.Props.SetValues("RightIdent", "0");
    third.Props.SetValues("TabStops", "1440");
    // Topic3 has no text, so nothing follows its paragraph line. The font, size and colour
    // controls are written only ahead of text.
    EXPECT_EQ(
        Body(MakeHelpRTF(p.Source())),
        kFootnote1 + kParagraph +
            R"(\f0\fs20\cf0 One\page )" NL R"(#{\footnote \pard\plain {\cs16\super #} Topic2})" NL +
            kParagraph +
            R"(\f0\fs20\cf0 Two\page )" NL R"(#{\footnote \pard\plain {\cs16\super #} Topic3})" NL
            R"(\plain\tx1440\li360\ri0 )");
}

// A non-scrolling topic opens with \pard\keepn before its footnotes. Then Region(0)'s text follows
// under its own paragraph line and ends with \par\pard and CR LF. After that the scrolling text
// gets a fresh paragraph line.
TEST(RtfWriter, NonScrollingRegionComesFirst) {
    TBuildTestProject p;
    TTopicItem& topic = p.Add("Topic1");
    topic.NonScroll = true;
    Append(p.Region(0), "Head");
    Append(topic, "Body");
    EXPECT_EQ(Body(MakeHelpRTF(p.Source())),
              R"(\pard\keepn #{\footnote \pard\plain {\cs16\super #} Topic1})" NL + kParagraph +
                  R"(\f0\fs20\cf0 Head\par\pard )" NL + kParagraph + R"(\f0\fs20\cf0 Body)");
}

// After the context footnote, the footnotes come in a fixed order: title ($), keywords (K), entry
// macros (!), then each custom footnote. The items of each comma-text list are joined with
// semicolons.
TEST(RtfWriter, Footnotes) {
    struct Case {
        const char* name;
        void (*fill)(TTopicItem&);
        std::string expected;
    };
    const Case cases[] = {
        {"context only", [](TTopicItem&) {}, kFootnote1},
        {"empty context", [](TTopicItem& t) { t.SetContext(""); },
         R"(#{\footnote \pard\plain {\cs16\super #} })" NL},
        {"all kinds in order",
         [](TTopicItem& t) {
             t.Title = "Getting started";
             t.Keywords = "alpha,beta";
             t.Macros = MakeCommaText({"Macro1()", "JumpId(`a.hlp', `x')"});
             // A custom footnote takes its mark from the braces at its start, here + and A; the
             // rest is its text.
             t.Footnotes = MakeCommaText({"{+}browse:010", "{A}alink"});
         },
         kFootnote1 +
             R"(${\footnote \pard\plain {\cs16\super $} Getting started})" NL
             R"({K{\footnote \pard\plain {\fs16 K} alpha;beta}})" NL
             R"({!{\footnote \pard\plain {\cs16\super !} Macro1();JumpId(`a.hlp', `x')}})" NL
             R"({+{\footnote \pard\plain {\cs16\super +} browse:010}})" NL
             R"({A{\footnote \pard\plain {\cs16\super A} alink}})" NL},
        {"keyword with a blank stays one",
         [](TTopicItem& t) {
             t.Keywords = MakeCommaText({"two words", "x"});
         },
         kFootnote1 + R"({K{\footnote \pard\plain {\fs16 K} two words;x}})" NL},
        {"carriage return separates keywords", [](TTopicItem& t) { t.Keywords = "a\rb"; },
         kFootnote1 + R"({K{\footnote \pard\plain {\fs16 K} a;b}})" NL},
        {"footnote text is cut at 256",
         [](TTopicItem& t) { t.Footnotes = "{*}" + std::string(300, 'x'); },
         kFootnote1 + R"({*{\footnote \pard\plain {\cs16\super *} )" + std::string(256, 'x') +
             "}}" NL},
        {"footnote without closing brace", [](TTopicItem& t) { t.Footnotes = "plain"; },
         kFootnote1 + R"({{\footnote \pard\plain {\cs16\super } plain}})" NL},
        {"values are escaped",
         [](TTopicItem& t) {
             // Backslashes and braces get a backslash in front. Codes above 127 become \' followed
             // by two upper-case hex digits.
             t.SetContext("a\\b");
             t.Title = "Braces {like this} \xE9t\xE9";
             t.Keywords = "{k}";
         },
         R"(#{\footnote \pard\plain {\cs16\super #} a\\b})" NL
         R"(${\footnote \pard\plain {\cs16\super $} Braces \{like this\} \'E9t\'E9})" NL
         R"({K{\footnote \pard\plain {\fs16 K} \{k\}}})" NL},
    };
    for (const Case& c : cases) {
        TBuildTestProject p;
        c.fill(p.Add("Topic1"));
        // No case adds text, so every body ends with the paragraph line.
        EXPECT_EQ(Body(MakeHelpRTF(p.Source())), c.expected + kParagraph) << c.name;
    }
}

// When the font, size or colour changes, all three controls are written again. The "colour table"
// case shows \f0\fs20 repeated for a colour change alone. A size of 12 comes out as \fs24.
TEST(RtfWriter, CharactersAndFormatting) {
    TChar bold = Plain();
    bold.FontStyle = fsBold | fsItalic;
    TChar courierRed = Plain();
    courierRed.FontName = 1;
    courierRed.FontSize = 12;
    // 0x0000FF comes out as \cf9 and 0xC0C0C0 as \cf8, so these colours have fixed places in the
    // colour table.
    courierRed.Color = 0x0000FF;
    TChar underStrike = Plain();
    underStrike.FontStyle = fsUnderline | fsStrikeOut;
    TChar silver = Plain();
    silver.Color = 0xC0C0C0;
    TChar oddColour = Plain();
    // A colour that is not in the table falls back to \cf0.
    oddColour.Color = 0x123456;
    TChar systemColour = Plain();
    // A system colour such as clWindowText is also written as \cf0.
    systemColour.Color = clWindowText;

    struct Case {
        const char* name;
        std::vector<TChar> elements;
        std::string expected;
    };
    // Each character becomes one element: a copy of proto with only its code changed.
    auto text = [](std::string_view s, TChar proto = Plain()) {
        std::vector<TChar> v;
        for (char ch : s)
            v.push_back(With(proto, static_cast<uint8_t>(ch)));
        return v;
    };
    // join concatenates two element lists, so one case can mix differently formatted runs.
    auto join = [](std::vector<TChar> a, const std::vector<TChar>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {"plain text", text("Hi"), R"(\f0\fs20\cf0 Hi)"},
        {"paragraph end", text("a\rb"), R"(\f0\fs20\cf0 a\par )" NL "b"},
        {"code 0 ends a paragraph too", text(std::string_view("a\0b", 3)),
         R"(\f0\fs20\cf0 a\par )" NL "b"},
        {"tab", text("a\tb"), R"(\f0\fs20\cf0 a\tab b)"},
        {"line break", text("a\nb"), R"(\f0\fs20\cf0 a\line b)"},
        {"escaped characters", text("a\\{}"), R"(\f0\fs20\cf0 a\\\{\})"},
        {"codes above 127", text("\xE9\x80"), R"(\f0\fs20\cf0 \'E9\'80)"},
        {"font, size and colour", join(text("a"), text("b", courierRed)),
         R"(\f0\fs20\cf0 a\f1\fs24\cf9 b)"},
        {"style on and off", join(text("x", bold), text("y")),
         R"(\f0\fs20\cf0 \i0\b0\ul0\b\i x\i0\b0\ul0 y)"},
        {"strike-out is not written", text("s", underStrike), R"(\f0\fs20\cf0 \i0\b0\ul0\ul s)"},
        {"colour table", join(text("a", silver), text("b", oddColour)),
         R"(\f0\fs20\cf8 a\f0\fs20\cf0 b)"},
        {"system colour is black", text("c", systemColour), R"(\f0\fs20\cf0 c)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentOf(c.elements), c.expected) << c.name;
}

TEST(RtfWriter, Hotspots) {
    TChar helpFile = Plain();
    helpFile.JumpKind = jkJumpLink;
    helpFile.JumpType = jtHelpFile;
    helpFile.SetHelpContext("user");
    helpFile.SetHelpName("example.com");
    TChar macro = Plain();
    macro.JumpKind = jkJumpHotspot;
    macro.JumpType = jtMacro;
    macro.SetMacroStr(MakeCommaText({"Back()", "JumpId(`a.hlp', `x')"}));
    TChar boldJump = Jump(jkJumpLink, 0);
    boldJump.FontStyle = fsBold;
    TChar braces = Plain();
    braces.JumpKind = jkJumpLink;
    braces.JumpType = jtHelpFile;
    braces.SetHelpContext("a{b}");
    braces.SetHelpName("c\\d.hlp");

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, TChar>> runs;
        std::string topicWindow;
        std::string expected;
    };
    // The window is added as >name. The element's own window comes first unless it is "main".
    // Otherwise the target topic's WindowType is used, unless that is "main". Popups never get a
    // window.
    const Case cases[] = {
        {"jump", {{"see", Jump(jkJumpLink, 0)}}, "main", R"(\f0\fs20\cf0 {\uldb see}{\v Topic1 })"},
        {"popup",
         {{"see", Jump(jkJumpHotspot, 0)}},
         "main",
         R"(\f0\fs20\cf0 {\ul see}{\v Topic1 })"},
        {"jump into a window",
         {{"go", Jump(jkJumpLink, 0, "second")}},
         "main",
         R"(\f0\fs20\cf0 {\uldb go}{\v Topic1>second })"},
        {"the target topic's window",
         {{"go", Jump(jkJumpLink, 0)}},
         "third",
         R"(\f0\fs20\cf0 {\uldb go}{\v Topic1>third })"},
        {"the element's window wins",
         {{"go", Jump(jkJumpLink, 0, "second")}},
         "third",
         R"(\f0\fs20\cf0 {\uldb go}{\v Topic1>second })"},
        {"main means the topic's own",
         {{"go", Jump(jkJumpLink, 0, "main")}},
         "third",
         R"(\f0\fs20\cf0 {\uldb go}{\v Topic1>third })"},
        {"a popup has no window",
         {{"go", Jump(jkJumpHotspot, 0, "second")}},
         "third",
         R"(\f0\fs20\cf0 {\ul go}{\v Topic1 })"},
        {"another help file",
         {{"mail", helpFile}},
         "main",
         R"(\f0\fs20\cf0 {\uldb mail}{\v user@example.com })"},
        {"macros",
         {{"m", macro}},
         "main",
         R"(\f0\fs20\cf0 {\ul m}{\v !Back();JumpId(`a.hlp', `x') })"},
        {"touching hotspots make one",
         {{"ab", Jump(jkJumpLink, 0)}, {"cd", macro}},
         "main",
         R"(\f0\fs20\cf0 {\uldb abcd}{\v Topic1 })"},
        {"formatting inside a run is not written",
         {{"a", Jump(jkJumpLink, 0)}, {"b", boldJump}},
         "main",
         R"(\f0\fs20\cf0 {\uldb ab}{\v Topic1 })"},
        {"text after the run",
         {{"ab", Jump(jkJumpLink, 0)}, {"c", Plain()}},
         "main",
         R"(\f0\fs20\cf0 {\uldb ab}{\v Topic1 }c)"},
        {"run text escapes, high codes stay",
         {{"\\{\xE9", Jump(jkJumpLink, 0)}},
         "main",
         "\\f0\\fs20\\cf0 {\\uldb \\\\\\{\xE9}{\\v Topic1 }"},
        {"a tab ends the run",
         {{"a\tb", Jump(jkJumpLink, 0)}},
         "main",
         R"(\f0\fs20\cf0 {\uldb a}{\v Topic1 }\tab {\uldb b}{\v Topic1 })"},
        {"a paragraph end ends the run",
         {{"a\rb", Jump(jkJumpHotspot, 0)}},
         "main",
         R"(\f0\fs20\cf0 {\ul a}{\v Topic1 }\par )" NL R"({\ul b}{\v Topic1 })"},
        {"a line break ends the run",
         {{"a\nb", Jump(jkJumpLink, 0)}},
         "main",
         R"(\f0\fs20\cf0 {\uldb a}{\v Topic1 }\line {\uldb b}{\v Topic1 })"},
        {"target values are escaped",
         {{"x", braces}},
         "main",
         R"(\f0\fs20\cf0 {\uldb x}{\v a\{b\}@c\\d.hlp })"},
    };
    // Every Jump here aims at topic 0, which is this same topic. So its WindowType acts as the
    // target topic's window.
    for (const Case& c : cases) {
        TBuildTestProject p;
        TTopicItem& topic = p.Add("Topic1");
        topic.WindowType = c.topicWindow;
        for (const auto& [s, proto] : c.runs)
            Append(topic, s, proto);
        EXPECT_EQ(Content(p), c.expected) << c.name;
    }
}

// A bitmap is written as \{bmc name\}, keeping only the part after the last backslash or slash,
// with braces escaped. A button is written as \{button caption,macros\} followed by CR LF.
TEST(RtfWriter, BitmapsAndButtons) {
    TChar bitmap = Plain(chBitmap);
    bitmap.Kind = ckBitmap;
    bitmap.SetBmpName("C:\\pics\\logo.bmp");
    TChar posixBitmap = bitmap;
    posixBitmap.SetBmpName("/home/u/pics/{x}.bmp");
    TChar bitmapPopup = bitmap;
    bitmapPopup.JumpKind = jkJumpHotspot;
    bitmapPopup.JumpType = jtContext;
    // Jump 0 is Topic1, the only topic.
    bitmapPopup.Jump = 0;
    TChar button = Plain(chButton);
    button.Kind = ckButton;
    button.SetHelpName("Next");
    // Macro lines split at CR, LF or CR LF are joined with colons. oddButton's trailing CR LF adds
    // no empty entry.
    button.SetMacroStr("Next()\r\nCloseWindow(main)");
    TChar oddButton = button;
    oddButton.SetHelpName("{Go}");
    oddButton.SetMacroStr("A()\rB()\nC()\r\n");

    struct Case {
        const char* name;
        std::vector<TChar> elements;
        std::string expected;
    };
    const Case cases[] = {
        {"bitmap", {bitmap}, R"(\f0\fs20\cf0 \{bmc logo.bmp\})"},
        {"bitmap with a POSIX path", {posixBitmap}, R"(\f0\fs20\cf0 \{bmc \{x\}.bmp\})"},
        {"a bitmap hotspot is always double-underlined",
         {bitmapPopup},
         R"(\f0\fs20\cf0 {\uldb\{bmc logo.bmp\} }{\v Topic1 })"},
        {"a bitmap ends a text hotspot",
         {With(Jump(jkJumpLink, 0), 'a'), bitmapPopup},
         R"(\f0\fs20\cf0 {\uldb a}{\v Topic1 }{\uldb\{bmc logo.bmp\} }{\v Topic1 })"},
        {"button", {button}, R"(\f0\fs20\cf0 \{button Next,Next():CloseWindow(main)\})" NL},
        {"button lines and escaping",
         {oddButton},
         R"(\f0\fs20\cf0 \{button \{Go\},A():B():C()\})" NL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentOf(c.elements), c.expected) << c.name;
}

// Both a target past the end (5) and -1 raise EQelError. The message numbers topics from one, so
// Second is #2 and target t shows as #t+1. The jump sits in Second's non-scrolling region, so that
// text is checked too.
TEST(RtfWriter, BrokenJumpNamesItsTopic) {
    for (int32_t target : {5, -1}) {
        TBuildTestProject p;
        p.Add("Topic1");
        TTopicItem& second = p.Add("Second");
        second.NonScroll = true;
        Append(p.Region(1), "x", Jump(jkJumpLink, target));
        try {
            MakeHelpRTF(p.Source());
            FAIL() << "no error for jump target " << target;
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()), "Topic #2 Second holds a jump to topic #" +
                                                 std::to_string(target + 1) +
                                                 ", which does not exist");
        }
    }
}

// The file written holds exactly the MakeHelpRTF text, so its size equals the string's length.
TEST(RtfWriter, WritesTheFileInOneGo) {
    TBuildTestProject p;
    Append(p.Add("Topic1"), "Hi");
    auto dir = std::filesystem::temp_directory_path() / "taldrin_rtf_writer_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "Guide.RTF").string();
    WriteRTF(p.Source(), path, false);
    EXPECT_EQ(std::filesystem::file_size(path), MakeHelpRTF(p.Source()).size());

    // When the folder does not exist, EInOutError names the path and gives the system message.
    std::string missing = (dir / "no such folder" / "Guide.RTF").string();
    try {
        WriteRTF(p.Source(), missing, false);
        FAIL() << "no error for an unwritable file";
    } catch (const EInOutError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Could not write file \"" + missing + "\": No such file or directory");
    }
    std::filesystem::remove_all(dir);
}

// The element list keeps a gap where it was last edited; wherever the gap
// lies - inside a plain run, a formatting change or a hotspot - the topic
// is written the same.
TEST(RtfWriter, TheEditPointInTheListChangesNothing) {
    TChar bold = Plain();
    bold.FontStyle = fsBold;
    TBuildTestProject p;
    TTopicItem& topic = p.Add("Topic1");
    Append(topic, "plain ");
    Append(topic, "bold", bold);
    Append(topic, With(Plain(), chTab));
    Append(topic, "see", Jump(jkJumpLink, 0));
    Append(topic, " ");
    Append(topic, "more", Jump(jkJumpHotspot, 0));
    Append(topic, " {end}");
    const std::string expected = MakeHelpRTF(p.Source());
    EXPECT_EQ(Content(p), R"(\f0\fs20\cf0 plain \i0\b0\ul0\b bold\i0\b0\ul0 \tab {\uldb see})"
                          R"({\v Topic1 } {\ul more}{\v Topic1 } \{end\})");
    // Each step moves the gap to just after element at. So the gap lands inside "bold", at the
    // tab, and inside both hotspots in turn.
    for (size_t at = 0; at < topic.Chars.size(); ++at) {
        // Taking an element out and putting it back leaves the gap behind it.
        TChar element = topic.Chars[at];
        topic.Chars.Erase(at, 1);
        topic.Chars.Insert(at, element);
        EXPECT_EQ(MakeHelpRTF(p.Source()), expected) << "gap after element " << at;
    }
}

// Large projects are written in chunks side by side; the file is the same
// as one written topic after topic.
TEST(RtfWriter, ManyTopicsKeepTheirOrder) {
    TBuildTestProject p;
    std::string expected = kHeader;
    const int count = 300;
    for (int i = 1; i <= count; ++i) {
        const std::string context = "Topic" + std::to_string(i);
        TTopicItem& topic = p.Add(context);
        Append(topic, "Text" + std::to_string(i));
        expected += R"(#{\footnote \pard\plain {\cs16\super #} )" + context + "}" NL + kParagraph +
                    R"(\f0\fs20\cf0 Text)" + std::to_string(i);
        if (i != count) expected += R"(\page )" NL;
    }
    expected += "}" NL;
    EXPECT_EQ(MakeHelpRTF(p.Source()), expected);
}

// With several broken jumps, the error names the lowest-numbered topic holding one. This holds for
// topics far apart (40 and 290) and for neighbours (150 and 151).
TEST(RtfWriter, ManyTopicsReportTheFirstBrokenJump) {
    for (std::vector<int> broken :
         {std::vector<int>{290}, std::vector<int>{40, 290}, std::vector<int>{150, 151}}) {
        TBuildTestProject p;
        for (int i = 1; i <= 300; ++i)
            Append(p.Add("Topic" + std::to_string(i)), "x");
        for (int holder : broken)
            Append(p.Topics.Items(holder - 1), "y", Jump(jkJumpLink, 1000 + holder));
        const int first = broken.front();
        try {
            MakeHelpRTF(p.Source());
            FAIL() << "no error for topic " << first;
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Topic #" + std::to_string(first) + " Topic" + std::to_string(first) +
                          " holds a jump to topic #" + std::to_string(1001 + first) +
                          ", which does not exist");
        }
    }
}

} // namespace
} // namespace taldrin::test
