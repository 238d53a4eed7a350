/*
 * Builds the Guide sample project in memory through the core model: a session with three fonts,
 * two windows and project options, five topics with matching non-scrolling regions, and a contents
 * tree. TWriter appends one TChar per byte to a topic and stamps each with a prototype of font,
 * size, colour and style that the chained calls change. The helper functions build the jump,
 * macro, bitmap and button elements that Hotspot and Element take. MakeGuideSample must add the
 * topics before the Write functions run, because these fetch topics by the enum indices, and each
 * TWriter chain must end with Done. GuideBitmapFile encodes the same picture separately as a
 * bitmap file.
 */
#include "GuideSample.h"

#include "project/CommaText.h"

namespace taldrin::test {

namespace {

// Indices into the session's FontList, which MakeGuideSample fills in this same order.
constexpr int32_t kArial = 0, kCourier = 1, kTimes = 2;

// Holds a reference to the topic, so the topic must outlive the writer; the topic's text is not
// updated until Done.
class TWriter {
  public:
    TWriter(TTopicItem& topic) : FTopic(topic) {}

    // Only characters appended after this call take the new font and size; characters already
    // appended keep theirs.
    TWriter& Font(int32_t font, uint8_t size) {
        FProto.FontName = font;
        FProto.FontSize = size;
        return *this;
    }
    TWriter& Color(TColor color) {
        FProto.Color = color;
        return *this;
    }
    TWriter& Style(TFontStyles style) {
        FProto.FontStyle = style;
        return *this;
    }
    // Resets font, size, colour and style together to a fresh Arial TChar, which undoes every
    // earlier Font, Color and Style.
    TWriter& Plain() {
        FProto = TChar(kArial);
        return *this;
    }
    // Each byte becomes its own TChar copied from the prototype, so a carriage return, tab or
    // newline passes through as a character code like any letter.
    TWriter& Text(std::string_view text) {
        for (char c : text)
            Add(FProto, static_cast<uint8_t>(c));
        return *this;
    }
    TWriter& Paragraph() { return Text("\r"); }
    // A hotspot: `text` with the target fields of `target`.
    TWriter& Hotspot(std::string_view text, const TChar& target) {
        // Starting from the target keeps its jump kind, type, number and names; then the writer's
        // font, size and style are laid over it, while the colour stays fixed whatever Color set.
        TChar e = target;
        e.FontName = FProto.FontName;
        e.FontSize = FProto.FontSize;
        e.Color = 0x008000; // hotspots show green in the editor
        e.FontStyle = FProto.FontStyle;
        for (char c : text)
            Add(e, static_cast<uint8_t>(c));
        return *this;
    }
    // Appends the element as it was built and ignores the prototype.
    TWriter& Element(TChar e) {
        FTopic.Chars.PushBack(std::move(e));
        return *this;
    }
    // Must end every chain, because it rebuilds the topic's text from the Chars appended so far.
    void Done() { FTopic.RebuildText(); }

  private:
    void Add(const TChar& proto, uint8_t ch) {
        TChar e = proto;
        e.Ch = ch;
        FTopic.Chars.PushBack(std::move(e));
    }
    TTopicItem& FTopic;
    TChar FProto{kArial};
};

// Jump is a topic index. The enum values below are those indices because MakeGuideSample adds the
// topics in the same order. A non-empty window shows in the help RTF as a target such as
// Pictures>second.
TChar JumpTo(TJumpKind kind, int32_t topic, std::string window = {}) {
    TChar e(kArial);
    e.JumpKind = kind;
    e.JumpType = jtContext;
    e.Jump = topic;
    e.SetWindowType(std::move(window));
    return e;
}

TChar OtherHelpFile(std::string file, std::string context) {
    TChar e(kArial);
    e.JumpKind = jkJumpLink;
    e.JumpType = jtHelpFile;
    e.SetHelpName(std::move(file));
    e.SetHelpContext(std::move(context));
    return e;
}

// The macros are joined by MakeCommaText into one macro string; the RTF target for About() reads
// !About().
TChar MacroHotspot(std::vector<std::string> macros) {
    TChar e(kArial);
    e.JumpKind = jkJumpHotspot;
    e.JumpType = jtMacro;
    e.SetMacroStr(MakeCommaText(macros));
    return e;
}

// A 16 x 16 picture of 4 x 4-pixel squares in two alternating colours, stored top row first as
// ARGB words. For x = 5 and y = 2, (1 + 0) % 2 is 1, which picks the first colour.
TBitmap GuidePicture() {
    TBitmap picture;
    picture.Width = picture.Height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.Pixels.push_back((x / 4 + y / 4) % 2 ? 0xFF000080u : 0xFFFFFF00u);
    return picture;
}

// Each call makes a new bitmap element with a freshly built picture; the help RTF writes the name
// as {bmc Guide.bmp}.
TChar Bitmap() {
    TChar e(kArial);
    e.Ch = chBitmap;
    e.Kind = ckBitmap;
    e.SetBmpName("Guide.bmp");
    e.SetBitmap(GuidePicture());
    return e;
}

// The caption goes into the help-name field and the macro lines into the macro string; the help
// RTF writes them as {button Close,CloseWindow(`second')}.
TChar Button(std::string caption, std::string macroLines) {
    TChar e(kArial);
    e.Ch = chButton;
    e.Kind = ckButton;
    e.SetHelpName(std::move(caption));
    e.SetMacroStr(std::move(macroLines));
    return e;
}

// Topic indices, in the same order as the context strings in MakeGuideSample.
enum { kContents, kFormatting, kPictures, kGlossary, kMacros };

void WriteContents(TGuideSample& g) {
    TTopicItem& t = g.Topics.Items(kContents);
    t.Title = "Welcome to the Guide";
    t.Keywords = MakeCommaText({"contents", "welcome", "getting started"});
    // The example test needs both this flag and a non-empty region at the same index.
    t.NonScroll = true;
    // The heading goes into the parallel non-scrolling list, not into the topic itself.
    TWriter(g.NonScroll.Items(kContents))
        .Font(kArial, 14)
        .Style(fsBold)
        .Color(0x800000)
        .Text("Welcome to the Guide")
        .Done();
    TWriter(t)
        .Text("This guide shows what a help project can hold.")
        .Paragraph()
        .Text("Read about ")
        .Hotspot("formatting text", JumpTo(jkJumpLink, kFormatting))
        .Text(", see ")
        .Hotspot("pictures and buttons", JumpTo(jkJumpLink, kPictures, "second"))
        .Text(" or look up a ")
        .Hotspot("hotspot", JumpTo(jkJumpHotspot, kGlossary))
        .Text(" in the glossary.")
        .Paragraph()
        .Text("The ")
        .Hotspot("other help file", OtherHelpFile("other.hlp", "intro"))
        .Text(" has more, and ")
        .Hotspot("this macro", MacroHotspot({"About()"}))
        .Text(" shows the about box.")
        .Paragraph()
        .Done();
}

void WriteFormatting(TGuideSample& g) {
    TTopicItem& t = g.Topics.Items(kFormatting);
    t.Title = "Formatting text";
    t.Keywords = MakeCommaText({"fonts", "colours", "styles"});
    // Footnotes with custom marks; the help RTF turns them into ++ browse:010 and AA formatting.
    t.Footnotes = MakeCommaText({"{+}browse:010", "{A}formatting"});
    TWriter w(t);
    w.Font(kArial, 12).Style(fsBold).Text("Fonts and sizes").Paragraph();
    // Three fonts, and sizes 12 (above), 10 and 18, give the example test its exact three fonts
    // and at least three sizes.
    w.Plain()
        .Text("Arial, ")
        .Font(kCourier, 10)
        .Text("Courier New, ")
        .Font(kTimes, 18)
        .Text("Times New Roman at 18 points")
        .Paragraph();
    // Four distinct colours, black included, meet the test's minimum of four. TColor keeps red in
    // the low byte, as shown by window colour 0x010203 being written as (3,2,1) in the
    // project-file test, so 0x0000FF is red.
    w.Plain()
        .Color(0x0000FF)
        .Text("Red, ")
        .Color(0x008000)
        .Text("green, ")
        .Color(0xFF0000)
        .Text("blue")
        .Color(0)
        .Text(" and black.")
        .Paragraph();
    // Carries on in black Arial from the line above. Style replaces the whole style set, so bold
    // italic needs fsBold | fsItalic, and Style(0) clears every style.
    w.Style(fsBold)
        .Text("Bold, ")
        .Style(fsItalic)
        .Text("italic, ")
        .Style(fsUnderline)
        .Text("underlined, ")
        .Style(fsBold | fsItalic)
        .Text("bold italic")
        .Style(0)
        .Text(" and plain.")
        .Paragraph();
    // The tab and newline bytes here supply the tab and line-break codes the example test looks
    // for.
    w.Text("Name\tValue").Paragraph().Text("Tab\t720 twips").Paragraph();
    w.Text("A line break\nkeeps the paragraph.").Paragraph();
    // This chain ends without Paragraph, so the topic's text ends at the full stop.
    w.Text("Back to the ").Hotspot("contents", JumpTo(jkJumpLink, kContents)).Text(".").Done();
}

void WritePictures(TGuideSample& g) {
    TTopicItem& t = g.Topics.Items(kPictures);
    t.Title = "Pictures and buttons";
    // The topic itself opens in the second window.
    t.WindowType = "second";
    t.Keywords = MakeCommaText({"pictures", "buttons"});
    // A bitmap turned into a context link; the example test checks that such a bitmap hotspot
    // exists.
    TChar pictureJump = Bitmap();
    pictureJump.JumpKind = jkJumpLink;
    pictureJump.JumpType = jtContext;
    pictureJump.Jump = kContents;
    TWriter(t)
        .Text("A picture: ")
        .Element(Bitmap())
        .Paragraph()
        .Text("A picture that jumps to the contents: ")
        .Element(pictureJump)
        .Paragraph()
        .Text("A button: ")
        .Element(Button("Close", "CloseWindow(`second')"))
        .Paragraph()
        .Done();
}

void WriteGlossary(TGuideSample& g) {
    TTopicItem& t = g.Topics.Items(kGlossary);
    t.Title = "Glossary";
    t.Keywords = MakeCommaText({"glossary", "hotspot"});
    TWriter(t)
        .Style(fsBold)
        .Text("Hotspot")
        .Style(0)
        .Text(": text or a picture that jumps to a topic, pops one up or runs macros.")
        .Done();
}

void WriteMacros(TGuideSample& g) {
    TTopicItem& t = g.Topics.Items(kMacros);
    t.Title = "Macros";
    t.Keywords = MakeCommaText({"macros"});
    // Entry macros run when the topic opens; the help RTF writes them in a ! footnote, joined by
    // semicolons.
    t.Macros = MakeCommaText({"BrowseButtons()", "SetPopupColor(255,255,225)"});
    TWriter(t)
        .Text("This topic runs macros when it opens. ")
        .Hotspot("Formatting in the second window", JumpTo(jkJumpLink, kFormatting, "second"))
        .Text(".")
        .Done();
}

// Rebuilds the tree from scratch: two book headers under the title hold the topic entries, and one
// macro entry sits at top level, so there are three entry kinds and entries are at most two levels
// deep. The last topic entry also fills its second and third fields, with the other help file and
// window names used elsewhere in this file.
void BuildContents(TContentsTree& c) {
    c.Reset();
    c.SetContentsTitle("Taldrin Guide");
    c.BaseWindow = "main";
    TContentsNode& start =
        c.AddEntry(c.Title(), "Getting started", {"", "", "", "", ekHeader}, imgClosedBook);
    c.AddEntry(start, "Welcome", {"Contents", "", "", "", ekTopic});
    c.AddEntry(start, "Formatting text", {"Formatting", "", "", "", ekTopic});
    TContentsNode& more = c.AddEntry(c.Title(), "More", {"", "", "", "", ekHeader}, imgClosedBook);
    c.AddEntry(more, "Pictures and buttons", {"Pictures", "", "", "", ekTopic});
    c.AddEntry(more, "Glossary", {"Glossary", "", "", "", ekTopic});
    c.AddEntry(more, "Macros", {"Macros", "", "", "", ekTopic});
    c.AddEntry(more, "The other help file", {"intro", "other.hlp", "second", "", ekTopic});
    c.AddEntry(c.Title(), "About", {"", "", "", "About()", ekMacro});
    c.FullExpand();
}

} // namespace

TGuideSample MakeGuideSample() {
    TGuideSample g;
    g.Session.FontList = {"Arial", "Courier New", "Times New Roman"};
    g.Session.DefaultFontIndex = kArial;
    THelpProject& p = g.Session.Project;
    p.HelpTitle = "Taldrin Guide";
    p.Copyright = "Made with Taldrin";
    p.DefaultTopic = "Contents";
    p.Language = 0; // American
    p.Compression = true;
    // Two macros separated by CRLF, one per line.
    p.Macros = "BrowseButtons()\r\nCreateButton(`btn_about', `&About', `About()')";

    TWindows second;
    second.WindowType = "second";
    second.Title = "Second window";
    second.Comment = "pictures and side notes";
    second.WindowAttributes = waKeepOnTop;
    second.Left = 600;
    second.Top = 100;
    second.Width = 400;
    second.Height = 300;
    second.Color = 0xFFFFFF;
    second.NoScrollColor = 0xC0C0C0;
    // DefaultWindow() stays first, so the second window has index 1.
    g.Session.Windows = {DefaultWindow(), second};

    // Each context is added to both lists so topic and region indices stay aligned, and the index
    // AddTopic returns is used for both. The context numbers come out as 100, 110, 120, 130 and
    // 140.
    for (const char* context : {"Contents", "Formatting", "Pictures", "Glossary", "Macros"}) {
        int i = g.Topics.AddTopic(context, p);
        g.NonScroll.AddTopic(context, p);
        g.Topics.Items(i).ContextNumber = g.NonScroll.Items(i).ContextNumber = 100 + 10 * i;
    }
    // One past the highest context number given above.
    g.Session.NextTopicNumber = 141;
    WriteContents(g);
    WriteFormatting(g);
    WritePictures(g);
    WriteGlossary(g);
    WriteMacros(g);
    BuildContents(g.Contents);
    return g;
}

// Writes a bottom-up 24-bit BMP: a 14-byte file header, a 40-byte info header, then 16 rows of 16
// three-byte pixels. Each row is 48 bytes and needs no padding, so the image is 768 bytes and the
// file is 822 bytes.
std::string GuideBitmapFile() {
    TBitmap picture = GuidePicture();
    const uint32_t rowBytes = 16 * 3; // already a multiple of 4
    const uint32_t imageBytes = rowBytes * 16;
    std::string file;
    // Little-endian writers, as the bitmap format requires: low byte first.
    auto u16 = [&](uint16_t v) {
        file += static_cast<char>(v & 0xFF);
        file += static_cast<char>(v >> 8);
    };
    auto u32 = [&](uint32_t v) {
        u16(static_cast<uint16_t>(v & 0xFFFF));
        u16(static_cast<uint16_t>(v >> 16));
    };
    file += "BM";
    // File size, a reserved zero, then the offset of the pixel data, which starts right after both
    // headers.
    u32(14 + 40 + imageBytes);
    u32(0);
    u32(14 + 40);
    // Info header: its own size, the width and the height (a positive height means rows run
    // bottom-up), one plane, and 24 bits per pixel.
    u32(40);
    u32(16);
    u32(16);
    u16(1);
    u16(24);
    // No compression, the image size, the resolution in pixels per metre in both directions, and
    // zero for the palette colours used and important.
    u32(0);
    u32(imageBytes);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    // Only the low three bytes of each word are written, so the alpha byte is dropped.
    for (int y = 15; y >= 0; --y) { // bottom row first
        for (int x = 0; x < 16; ++x) {
            uint32_t argb = picture.Pixels[static_cast<size_t>(y * 16 + x)];
            file += static_cast<char>(argb & 0xFF);         // blue
            file += static_cast<char>((argb >> 8) & 0xFF);  // green
            file += static_cast<char>((argb >> 16) & 0xFF); // red
        }
    }
    return file;
}

// TALDRIN_FIXTURES is a compile-time path; examples/ is two levels above it.
std::string ExamplesFolder() {
    return std::string(TALDRIN_FIXTURES) + "/../../examples";
}

} // namespace taldrin::test
