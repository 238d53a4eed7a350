// The manual RTF: chosen topics in order, no footnotes or hidden targets,
// hotspot text set off by a chosen font or by bold / underline.
#include <gtest/gtest.h>

#include "BuildTestProject.h"
#include "output/RtfWriter.h"

namespace taldrin::test {
namespace {

// CRLF, the line ending of the manual RTF.
#define NL "\r\n"

// The file without its two header lines and its closing line.
std::string Body(const std::string& rtf) {
    // Cuts everything up to the second CRLF, and the closing brace with its CRLF. For
    // "A\r\nB\r\nbody}\r\n", first is 1 and second is 4, which leaves "body".
    size_t first = rtf.find(NL);
    size_t second = rtf.find(NL, first + 2);
    EXPECT_EQ(rtf.substr(rtf.size() - 3), "}" NL);
    return rtf.substr(second + 2, rtf.size() - second - 2 - 3);
}

// Topic1's title and keywords must not appear in the manual. Topic3 has a non-scrolling region,
// the third region, which holds Head.
TBuildTestProject ThreeTopics() {
    TBuildTestProject p;
    TTopicItem& one = p.Add("Topic1");
    one.Title = "One";
    one.Keywords = "k";
    Append(one, "One");
    Append(p.Add("Topic2"), "Two");
    TTopicItem& three = p.Add("Topic3");
    three.NonScroll = true;
    Append(p.Region(2), "Head");
    Append(three, "Three");
    return p;
}

TEST(ManualWriter, ChosenTopicsInOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> topics;
        std::string expected;
    };
    // Each chosen topic except the last entry in the list ends in \page and CRLF, whether or not a
    // later entry exists. A region ends with \pard before its topic's text, and every paragraph
    // opens with the default \f0\fs20\cf0.
    const Case cases[] = {
        {"nothing chosen", {}, ""},
        {"chosen order, missing skipped",
         {"Topic2", "Missing", "Topic1"},
         R"(\f0\fs20\cf0 Two\page )" NL R"(\f0\fs20\cf0 One)"},
        {"a missing last entry leaves a page break",
         {"Topic1", "Missing"},
         R"(\f0\fs20\cf0 One\page )" NL},
        {"non-scrolling region first",
         {"Topic3"},
         R"(\f0\fs20\cf0 Head\pard )" NL R"(\f0\fs20\cf0 Three)"},
    };
    TBuildTestProject p = ThreeTopics();
    for (const Case& c : cases) {
        TManualOptions options;
        options.Topics = c.topics;
        EXPECT_EQ(Body(MakeManualRTF(p.Source(), options)), c.expected) << c.name;
    }
}

// The bitmap hotspot comes out the same in every case: escaped bmc text with a double underline
// and a hidden target, unaffected by the font options.
TEST(ManualWriter, HotspotText) {
    TChar bitmapJump = Plain(chBitmap);
    bitmapJump.Kind = ckBitmap;
    bitmapJump.SetBmpName("logo.bmp");
    bitmapJump.JumpKind = jkJumpHotspot;
    bitmapJump.JumpType = jtContext;
    bitmapJump.Jump = 0;

    TManualFont courier{"Courier", 12, 0xFF0000, fsBold | fsUnderline | fsItalic};
    TManualFont missing{"Nowhere", 8, 0x123456, 0};
    struct Case {
        const char* name;
        bool useJump, usePopup;
        std::string expected;
    };
    const Case cases[] = {
        {"bold jumps, underlined popups", false, false,
         R"(\f0\fs20\cf0 {\b go} {\ul pop}{\uldb\{bmc logo.bmp\} }{\v Topic1 })"},
        {"jump font", true, false,
         R"(\f0\fs20\cf0 {\f1\fs24\cf12\b\ul\i go} {\ul pop}{\uldb\{bmc logo.bmp\} }{\v Topic1 })"},
        {"popup font not installed", false, true,
         R"(\f0\fs20\cf0 {\b go} {\f-1\fs16\cf0 pop}{\uldb\{bmc logo.bmp\} }{\v Topic1 })"},
    };
    TBuildTestProject p;
    TTopicItem& topic = p.Add("Topic1");
    Append(topic, "go", Jump(jkJumpLink, 0, "second"));
    Append(topic, " ");
    Append(topic, "pop", Jump(jkJumpHotspot, 0));
    Append(topic, bitmapJump);
    // Jumps default to bold and popups to underline. Each option replaces only its own kind, and
    // the window on the go jump is not written.
    for (const Case& c : cases) {
        TManualOptions options;
        options.Topics = {"Topic1"};
        options.UseJumpFont = c.useJump;
        options.JumpFont = courier;
        options.UsePopupFont = c.usePopup;
        options.PopupFont = missing;
        EXPECT_EQ(Body(MakeManualRTF(p.Source(), options)), c.expected) << c.name;
    }
}

} // namespace
} // namespace taldrin::test
