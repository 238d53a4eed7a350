// Copied elements for other programs: RTF in the manual form (no hidden
// codes, no bitmaps or buttons) and plain text with CR LF line ends.
#include <gtest/gtest.h>

#include "../../support/ExpectedRtf.h"
#include "output/SelectionRtf.h"
#include "project/CharList.h"
#include "project/Session.h"

namespace taldrin::test {
namespace {

TChar Element(uint8_t code) {
    TChar e(0);
    e.Ch = code;
    return e;
}

// "xa", bold "b", a bitmap, a jump "c" to topic 5, a paragraph break, a
// button and "d" in Courier 12; the copy starts after the "x".
TCharList Mixed() {
    TCharList list;
    list.PushBack(Element('x'));
    list.PushBack(Element('a'));
    TChar b = Element('b');
    b.FontStyle = fsBold;
    list.PushBack(b);
    TChar bitmap = Element(chBitmap);
    bitmap.Kind = ckBitmap;
    bitmap.SetBmpName("logo.bmp");
    list.PushBack(bitmap);
    TChar c = Element('c');
    c.JumpType = jtContext;
    c.JumpKind = jkJumpLink;
    c.Jump = 5;
    list.PushBack(c);
    list.PushBack(Element(chParagraph));
    TChar button = Element(chButton);
    button.Kind = ckButton;
    button.SetHelpName("Go");
    list.PushBack(button);
    TChar d = Element('d');
    d.FontName = 1;
    d.FontSize = 12;
    list.PushBack(d);
    return list;
}

TEST(SelectionRtf, TheManualFormWithoutHiddenCodesBitmapsOrButtons) {
    TSession session({"Arial", "Courier"}, "Arial");
    session.DefaultFontIndex = 0;
    TCharList list = Mixed();
    EXPECT_EQ(MakeSelectionRTF(session, list, 1, 8),
              kRtfHeaderArialCourier + R"(\f0\fs20\cf0 a\i0\b0\ul0\b b\i0\b0\ul0 {\b c}\par )"
                                       "\r\n"
                                       R"(\f1\fs24\cf0 d})"
                                       "\r\n");
}

TEST(SelectionRtf, PlainTextHasCrLfForBreaksAndNothingForBitmapsOrButtons) {
    TCharList list = Mixed();
    EXPECT_EQ(MakeSelectionText(list, 1, 8), "abc\r\nd");
    EXPECT_EQ(MakeSelectionText(list, 6, 100), "d") << "cut at the end";
    EXPECT_EQ(MakeSelectionText(list, 3, 3), "");
}

} // namespace
} // namespace taldrin::test
