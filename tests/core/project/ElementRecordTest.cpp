// The element record of a content element, on a filer (project file) and on
// a raw stream (clipboard).
#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "project/Char.h"
#include "project/Filer.h"
#include "project/FontTranslation.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

using test::Bytes;
using test::Hex;

// defaultFont decides whether WriteData stores the element's font index.
std::string OnFiler(const TChar& c, int32_t defaultFont = 0) {
    TFilerWriter w;
    c.WriteData(w, defaultFont);
    return w.Data();
}

// SaveToStream writes the raw clipboard form of the same record.
std::string OnStream(const TChar& c, int32_t defaultFont = 0) {
    TByteWriter w;
    c.SaveToStream(w, defaultFont);
    return w.Data();
}

// Reads one record from a filer with the file's table equal to the installed
// fonts, so font indices come back unchanged.
TChar FromFiler(const std::string& bytes, size_t* used = nullptr) {
    // The same list serves as the file table and as the installed fonts, with default index 0.
    static const std::vector<std::string> fonts = {"F0", "F1", "F2", "F3", "F4"};
    TFontTranslation translation(fonts, fonts, 0);
    TFilerReader r(bytes, "test");
    TChar c;
    c.ReadData(r, translation);
    // used receives the reader's position, that is, how many bytes the record took.
    if (used) *used = r.Position();
    return c;
}

TChar FromStream(const std::string& bytes, size_t* used = nullptr) {
    TByteReader r(bytes, "test");
    TChar c;
    // LoadFromStream takes no font translation, so font indices are read as stored.
    c.LoadFromStream(r);
    if (used) *used = r.Position();
    return c;
}

// Every record field is compared; the bitmap picture is not part of the record.
void ExpectSameRecordFields(const TChar& a, const TChar& b) {
    EXPECT_EQ(a.Ch, b.Ch);
    EXPECT_EQ(a.Kind, b.Kind);
    EXPECT_EQ(a.FontName, b.FontName);
    EXPECT_EQ(a.FontSize, b.FontSize);
    EXPECT_EQ(a.Color, b.Color);
    EXPECT_EQ(a.FontStyle, b.FontStyle);
    EXPECT_EQ(a.JumpKind, b.JumpKind);
    EXPECT_EQ(a.JumpType, b.JumpType);
    EXPECT_EQ(a.Jump, b.Jump);
    EXPECT_EQ(a.BmpName(), b.BmpName());
    EXPECT_EQ(a.HelpName(), b.HelpName());
    EXPECT_EQ(a.HelpContext(), b.HelpContext());
    EXPECT_EQ(a.MacroStr(), b.MacroStr());
    EXPECT_EQ(a.WindowType(), b.WindowType());
}

TEST(ElementRecord, PlainCharacterTakesThreeBytes) {
    TChar c(3);
    c.Ch = 'A';
    // Font 3 is the default here, so no field is stored.
    EXPECT_EQ(Hex(OnFiler(c, 3)), Hex(Bytes({'A', 0, 0})));
    EXPECT_EQ(Hex(OnStream(c, 3)), Hex(Bytes({'A', 0, 0})));
}

TEST(ElementRecord, BoldRedJumpWritesFlags00ECAndFieldsInOrder) {
    TChar c;
    c.Ch = 'x';
    c.Color = 0x0000FF; // red
    c.FontStyle = fsBold;
    c.JumpKind = jkJumpLink;
    c.JumpType = jtContext;
    c.Jump = 5;
    // After the code and flags, the present fields follow in record order. The colour takes four
    // bytes, low byte first, and the jump takes four bytes too.
    std::string expected = Bytes({'x', 0xEC, 0x00, // flags
                                  0xFF, 0, 0, 0,   // colour
                                  1,               // jump kind
                                  fsBold,          // style
                                  1,               // jump type
                                  5, 0, 0, 0});    // jump
    EXPECT_EQ(Hex(OnFiler(c)), Hex(expected));
    EXPECT_EQ(Hex(OnStream(c)), Hex(expected));
    ExpectSameRecordFields(FromFiler(expected), c);
    ExpectSameRecordFields(FromStream(expected), c);
}

TEST(ElementRecord, ButtonWritesKindCaptionAndMacros) {
    TChar c;
    c.Ch = chButton;
    c.Kind = ckButton;
    c.SetHelpName("Go");
    c.SetMacroStr("CloseWindow(`main')\r\nExit()");
    // A string is tag 6, then a length byte, then its characters. The CR LF inside the macros
    // counts toward the length of 27.
    std::string expected = Bytes({2, 0x10, 0x0A, // bits 4, 9 and 11
                                  2,             // kind
                                  6, 2, "Go", 6, 27, "CloseWindow(`main')\r\nExit()"});
    EXPECT_EQ(Hex(OnFiler(c)), Hex(expected));
    EXPECT_EQ(Hex(OnStream(c)), Hex(expected));
    ExpectSameRecordFields(FromFiler(expected), c);
}

TEST(ElementRecord, EveryFieldPresentInRecordOrder) {
    TChar c;
    c.Ch = chBitmap;
    c.FontName = 0x0102;
    c.FontSize = 12;
    c.Color = 0x80000008;
    c.JumpKind = jkJumpHotspot;
    c.Kind = ckBitmap;
    c.FontStyle = fsItalic | fsUnderline;
    c.JumpType = jtHelpFile;
    c.Jump = -2;
    c.SetBmpName("a.bmp");
    c.SetHelpName("b.hlp");
    c.SetHelpContext("ctx");
    c.SetMacroStr("M()");
    c.SetWindowType("w");
    // The font index takes two bytes, low first (0x0102 as 02 01). The jump -2 is FE FF FF FF. The
    // strings follow in this order: bitmap name, help name, help context, macro, then window.
    std::string expected =
        Bytes({1, 0xFF,    0x1F, 0x02, 0x01,  12,   0x08, 0,     0, 0x80,    2,
               1, 6,       2,    0xFE, 0xFF,  0xFF, 0xFF, 6,     5, "a.bmp", 6,
               5, "b.hlp", 6,    3,    "ctx", 6,    3,    "M()", 6, 1,       "w"});
    EXPECT_EQ(Hex(OnFiler(c)), Hex(expected));
    EXPECT_EQ(Hex(OnStream(c)), Hex(expected));
    ExpectSameRecordFields(FromStream(expected), c);
}

TEST(ElementRecord, FontIndexIsStoredWhenItDiffersFromTheDefault) {
    TChar c(0);
    c.Ch = 'f';
    // Font 0 differs from the default 2, so a flag is set and the index follows in two bytes.
    EXPECT_EQ(Hex(OnFiler(c, 2)), Hex(Bytes({'f', 1, 0, 0, 0})));
    c.FontName = 2;
    EXPECT_EQ(Hex(OnFiler(c, 2)), Hex(Bytes({'f', 0, 0})));
}

TEST(ElementRecord, String255UsesTag6OnFilerAndTag12OnRawStream) {
    TChar c;
    c.Ch = 'h';
    c.JumpKind = jkJumpLink;
    c.JumpType = jtMacro;
    c.SetMacroStr(std::string(255, 'm'));
    // No string here is 255 long, so both writers give the same head.
    std::string head = Bytes({'h', 0x48, 0x08, 1, 3});
    // The filer keeps tag 6 with the single length byte 0xFF.
    std::string filer = head + Bytes({6, 0xFF}) + std::string(255, 'm');
    // The raw stream switches to tag 12, with a four-byte length.
    std::string stream = head + Bytes({12, 0xFF, 0, 0, 0}) + std::string(255, 'm');
    EXPECT_EQ(Hex(OnFiler(c)), Hex(filer));
    EXPECT_EQ(Hex(OnStream(c)), Hex(stream));
    // Each reader takes either form.
    for (const std::string& bytes : {filer, stream}) {
        size_t used = 0;
        ExpectSameRecordFields(FromFiler(bytes, &used), c);
        // used equal to size shows that the whole record was read, whichever string form it used.
        EXPECT_EQ(used, bytes.size());
        ExpectSameRecordFields(FromStream(bytes, &used), c);
        EXPECT_EQ(used, bytes.size());
    }
}

TEST(ElementRecord, LengthFormBoundaries) {
    struct Case {
        size_t Length;
        int FilerTag, StreamTag;
    } cases[] = {{0, 6, 6}, {254, 6, 6}, {255, 6, 12}, {256, 12, 12}};
    for (const Case& k : cases) {
        TChar c;
        c.SetWindowType(std::string(k.Length, 'w'));
        // An empty window type sets no flag and writes no tag, so there is nothing to check.
        if (k.Length == 0) continue; // an empty string is not stored at all
        // With only the window type set, byte 3 is its tag, right after the code and the two flag
        // bytes.
        EXPECT_EQ(static_cast<uint8_t>(OnFiler(c)[3]), k.FilerTag) << k.Length;
        EXPECT_EQ(static_cast<uint8_t>(OnStream(c)[3]), k.StreamTag) << k.Length;
        EXPECT_EQ(FromStream(OnStream(c)).WindowType(), c.WindowType());
        EXPECT_EQ(FromFiler(OnFiler(c)).WindowType(), c.WindowType());
    }
}

TEST(ElementRecord, RawStreamStringWithUnknownTagReadsAsEmpty) {
    // HelpName and HelpContext present; the first has tag 7.
    std::string bytes = Bytes({'u', 0x00, 0x06, 7, 6, 2, "hc"});
    size_t used = 0;
    TChar c = FromStream(bytes, &used);
    EXPECT_EQ(c.HelpName(), "");
    EXPECT_EQ(c.HelpContext(), "hc");
    EXPECT_EQ(used, bytes.size());
}

TEST(ElementRecord, FilerStringWithUnknownTagIsAnError) {
    std::string bytes = Bytes({'u', 0x00, 0x02, 7, 0});
    try {
        FromFiler(bytes);
        FAIL() << "no error";
    } catch (const EReadError& e) {
        // The filer reader refuses the unknown tag and reports the offset of the tag byte.
        EXPECT_STREQ(e.what(), "test: expected a string, found tag 7 at byte 3");
        EXPECT_EQ(e.Offset(), 3);
    }
}

// Each damaged record gives the same message from both readers. The offset is where the failing
// read started. A length near 2^32 is caught against the three bytes left.
TEST(ElementRecord, DamagedRecordsRaiseReadErrors) {
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"no flags", Bytes({'a', 0}),
         "test: unexpected end of data reading a 16-bit value (2 bytes needed, 1 left) at byte 1"},
        {"colour cut", Bytes({'a', 4, 0, 1, 2}),
         "test: unexpected end of data reading a 32-bit value (4 bytes needed, 2 left) at byte 3"},
        {"jump kind 3", Bytes({'a', 8, 0, 3}), "test: invalid jump kind 3 at byte 3"},
        {"kind 9", Bytes({'a', 0x10, 0, 9}), "test: invalid element kind 9 at byte 3"},
        {"jump type 4", Bytes({'a', 0x40, 0, 4}), "test: invalid jump type 4 at byte 3"},
        {"string past end", Bytes({'a', 0, 1, 6, 10, "abc"}),
         "test: string length 10 runs past the end (3 bytes left) at byte 5"},
        {"huge length", Bytes({'a', 0, 1, 12, 0xF0, 0xFF, 0xFF, 0xFF, "abc"}),
         "test: string length 4294967280 runs past the end (3 bytes left) at byte 8"},
    };
    for (const Case& k : cases) {
        for (bool filer : {true, false}) {
            try {
                filer ? FromFiler(k.Bytes) : FromStream(k.Bytes);
                ADD_FAILURE() << k.Name << ": no error";
            } catch (const EReadError& e) {
                EXPECT_STREQ(e.what(), k.Message) << k.Name << (filer ? " (filer)" : " (stream)");
            }
        }
    }
}

// A clear font bit takes the file's default index 1 ("Serif"), which the translation maps to
// installed 0. A stored index 0 ("Sans") maps to installed 1.
TEST(ElementRecord, ClearFontBitTakesTheReadersDefaultThroughTheTranslation) {
    // File table: "Sans" at 0, "Serif" at 1; installed: "Serif", "Sans".
    std::vector<std::string> installed = {"Serif", "Sans"};
    TFontTranslation fonts({"Sans", "Serif"}, installed, 0);
    fonts.SetFileDefaultIndex(1);
    std::string bytes = Bytes({'a', 0, 0, 'b', 1, 0, 0, 0});
    TFilerReader r(bytes, "test");
    TChar a, b;
    a.ReadData(r, fonts);
    b.ReadData(r, fonts);
    EXPECT_EQ(a.FontName, 0); // default: file "Serif" -> installed 0
    EXPECT_EQ(b.FontName, 1); // file "Sans" -> installed 1
}

TEST(ElementRecord, AssignCopiesThePictureAndStrings) {
    TChar c;
    c.Kind = ckBitmap;
    c.Ch = chBitmap;
    c.SetBmpName("x.bmp");
    c.SetBitmap(TBitmap{1, 1, {0xFF00FF00}});
    TChar copy(c);
    ASSERT_NE(copy.Bitmap(), nullptr);
    // The copy holds its own picture with equal pixels, not the same pointer.
    EXPECT_NE(copy.Bitmap(), c.Bitmap());
    EXPECT_EQ(*copy.Bitmap(), *c.Bitmap());
    EXPECT_EQ(copy.BmpName(), "x.bmp");
    TChar plain;
    // A plain element carries no extra bytes. Strings or a picture make ExtraBytes positive.
    EXPECT_EQ(plain.ExtraBytes(), 0u);
    EXPECT_GT(c.ExtraBytes(), 0u);
}

} // namespace
} // namespace taldrin
