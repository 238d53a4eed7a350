// Layout: TwipsToPixels, tab stops, line heights and tops, XOfPos and the
// bottom line, against the fake canvas (8 pixels a character at 10 points,
// lines of the default font 17 pixels high, left margin 20 pixels).
#include <cfloat>
#include <random>

#include "ScreenFixture.h"

namespace taldrin::test {
namespace {

struct TTwipsCase {
    int32_t Twips, Ppi, Pixels;
};

// Whole quotients can come out one below: 120 twips at 96 is 8 by plain division but 7 here, and
// 1440 at 96 gives 95. Yet 300 at 96 gives 20 and 7200 at 96 gives 480. Negative twips truncate
// toward zero, so -120 gives -7, and zero pixels per inch gives 0.
TEST(TwipsToPixels, TruncatesTheExtendedProductsLikeTheOriginalArithmetic) {
    const TTwipsCase cases[] = {
        {120, 96, 7},   {720, 96, 47},   {300, 96, 20},  {1440, 96, 95},  {180, 96, 11},
        {60, 96, 3},    {0, 96, 0},      {-120, 96, -7}, {-720, 96, -47}, {1440, 120, 119},
        {1440, 72, 71}, {2880, 96, 191}, {15, 96, 0},    {7200, 96, 480}, {1000000, 96, 66666},
        {900, 144, 90}, {300, 192, 40},  {120, 0, 0},
    };
    for (const TTwipsCase& c : cases)
        EXPECT_EQ(TwipsToPixels(c.Twips, c.Ppi), c.Pixels) << c.Twips << " twips at " << c.Ppi;
}

// The reference multiplies by the reciprocal of 1440, then by the pixels per inch, in a long
// double with a 64-bit mantissa, and truncates toward zero; where long double is another type the
// test is skipped.
TEST(TwipsToPixels, AgreesWithAnExtendedLongDoubleWhereTheCompilerHasOne) {
    if (LDBL_MANT_DIG != 64) GTEST_SKIP() << "long double is not the 80-bit extended type here";
    // Each step goes through a volatile long double, so every product is rounded to long double on
    // its own rather than combined at another precision.
    const volatile long double k = 1.0L / 1440.0L;
    std::mt19937 random(1440);
    for (int ppi : {72, 96, 120, 144, 192, 600}) {
        for (int n = 0; n < 20000; ++n) {
            // The first 5000 values sweep -2500 to 2499 one by one; the rest come from the seeded
            // generator, cast to signed and divided by 7.
            int32_t t = n < 5000 ? n - 2500 : static_cast<int32_t>(random()) / 7;
            volatile long double product = t * k;
            volatile long double scaled = product * ppi;
            EXPECT_EQ(TwipsToPixels(t, ppi), static_cast<int32_t>(scaled)) << t << " at " << ppi;
        }
    }
}

// At the limits the result still fits in 32 bits: the largest inputs give INT32_MAX, and INT32_MIN
// twips gives -INT32_MAX rather than INT32_MIN.
TEST(TwipsToPixels, StaysInsideThirtyTwoBits) {
    EXPECT_EQ(TwipsToPixels(INT32_MAX, INT32_MAX), INT32_MAX);
    EXPECT_EQ(TwipsToPixels(INT32_MIN, INT32_MAX), -INT32_MAX);
}

class LayoutTest : public ScreenTest {};

// 720 twips at 96 pixels per inch is 47 pixels, so stops fall at 7, 54, 101 and 148; any x before
// the first stop, negatives included, goes to 7.
TEST_F(LayoutTest, TabStopsLieAtSevenFiftyFourAndOnAndATabAtAStopJumpsToTheNext) {
    // (x, next stop) at 96 pixels per inch with the default 720 twips.
    const std::pair<int32_t, int32_t> cases[] = {{-5, 7},  {0, 7},    {6, 7},     {7, 54},
                                                 {53, 54}, {54, 101}, {100, 101}, {101, 148}};
    for (auto [x, stop] : cases)
        EXPECT_EQ(editor.NextTabStop(x), stop) << x;
}

// A zero or empty interval gives the same stops as 720 twips; 1440 twips is 95 pixels, so from 7
// the next stop is 7 + 95 = 102.
TEST_F(LayoutTest, ATopicWithoutATabIntervalUsesTheProjectDefault) {
    editor.CurrentTopic().Props.SetValues("TabStops", "0");
    EXPECT_EQ(editor.NextTabStop(7), 54);
    editor.CurrentTopic().Props.SetValues("TabStops", "");
    EXPECT_EQ(editor.NextTabStop(60), 101);
    editor.CurrentTopic().Props.SetValues("TabStops", "1440");
    EXPECT_EQ(editor.NextTabStop(7), 102);
}

TEST_F(LayoutTest, LinesNotYetMeasuredTakeTheEditorCanvasFontHeightPlusFour) {
    EXPECT_EQ(editor.LineHeight(0), 17) << "Courier 10 on the editor canvas";
    EXPECT_EQ(editor.LineHeight(5000), 17);
    editor.SetLineHeight(1, 30);
    EXPECT_EQ(editor.LineHeight(1), 30);
    EXPECT_EQ(editor.LineTop(0), 0);
    EXPECT_EQ(editor.LineTop(1), 17);
    EXPECT_EQ(editor.LineTop(2), 47);
    EXPECT_EQ(editor.LineTop(3), 64);
    // The default follows the editor canvas's font, which measuring changes.
    w.Window.ScreenCanvas.SetFont({"Arial", 20});
    EXPECT_EQ(editor.LineTop(3), 30 + 2 * 27);
}

// Random lines are rewritten, the last write winning in both the editor and the reference vector;
// a stored 0 counts as unmeasured and takes the fallback 17.
TEST_F(LayoutTest, LineTopIsTheSumOfTheHeightsAboveForAnyMixOfMeasuredLines) {
    std::mt19937 random(7);
    std::vector<int> heights(3000, 0);
    for (int n = 0; n < 4000; ++n) {
        int line = static_cast<int>(random() % heights.size());
        int h = random() % 3 == 0 ? 0 : static_cast<int>(random() % 60) + 1;
        heights[static_cast<size_t>(line)] = h;
        editor.SetLineHeight(line, static_cast<uint16_t>(h));
    }
    int64_t top = 0;
    for (int n = 0; n < 3000; ++n) {
        ASSERT_EQ(editor.LineTop(n), top) << n;
        top += heights[static_cast<size_t>(n)] ? heights[static_cast<size_t>(n)] : 17;
    }
}

TEST_F(LayoutTest, MeasureLineHeightTakesTheTallestElementUpToTheBreak) {
    // The literal is split because "\x01c" would be read as one hex escape; the content is a0 b1
    // bitmap2 c3 break4 d5 e6 f7 g8.
    Show("ab\x01"
         "c\rdefg");
    At(1).FontSize = 20;   // 23 + 4
    MakeBitmap(2, 10, 40); // 40 + 4
    At(5).FontSize = 26;   // beyond the break
    EXPECT_EQ(editor.MeasureLineHeight(0), 44);
    At(2).SetBitmap(Picture(10, 5)); // the 20-point character is then the tallest
    EXPECT_EQ(editor.MeasureLineHeight(0), 27);
    // Measuring starts at the given position, not at the line start: from 4 only the break is
    // seen, and from 6 the 26-point element at 5 is already behind.
    EXPECT_EQ(editor.MeasureLineHeight(4), 17) << "the break alone";
    EXPECT_EQ(editor.MeasureLineHeight(5), 33);
    EXPECT_EQ(editor.MeasureLineHeight(6), 17) << "from inside the line";
}

TEST_F(LayoutTest, AButtonMeasuresItsStoredHeightAndABitmapWithoutPictureTheMissingOne) {
    Show("a\x02\x01");
    At(1).Kind = ckButton;
    Layout(1).Height = 30;
    At(2).Kind = ckBitmap;
    // With a stored height of 30 the button gives 34; with 0, the bitmap without a picture takes
    // the missing one, 20 high, giving 24.
    EXPECT_EQ(editor.MeasureLineHeight(0), 34);
    Layout(1).Height = 0;
    w.Session.MissingBitmap = Picture(16, 20);
    EXPECT_EQ(editor.MeasureLineHeight(0), 24);
}

TEST_F(LayoutTest, XOfPosWalksWidthsAndTabsAndRaisesTheRowForALargerElement) {
    // Split so the escape ends at 02; the content is a0 b1 tab2 c3 button4 d5 break6 e7.
    Show("ab\tc\x02"
         "d\re");
    At(4).Kind = ckButton;
    // a: 20..28, b: 28..36, tab to 54, c: 54..62, button 20 wide (once painted).
    editor.Paint();
    EXPECT_EQ(editor.XOfPos(0, 0, 0), 20);
    EXPECT_EQ(editor.XOfPos(0, 0, 2), 36);
    EXPECT_EQ(editor.XOfPos(0, 0, 3), 54);
    EXPECT_EQ(editor.XOfPos(0, 0, 5), 82);
    EXPECT_EQ(editor.XOfPos(0, 0, 9), 90) << "the walk stops at the break";
    At(5).FontSize = 20;
    editor.SetLineHeight(0, 17);
    // XOfPos also stores a taller height when it meets one: the 20-point d raises row 0 from 17 to
    // 27.
    editor.XOfPos(0, 0, 5);
    EXPECT_EQ(editor.StoredLineHeight(0), 27);
}

TEST_F(LayoutTest, TheBottomLineIsTheFirstWhoseBottomReachesTheWindowsBottom) {
    Show(Lines(30));
    // With a client height of 170, row 9 ends at exactly 170; at 171 row 10 is needed, and at 10
    // row 0 already reaches it. Resized makes the editor read the new height.
    EXPECT_EQ(editor.BottomLine(), 9) << "ten rows of 17 fill 170 pixels";
    w.Window.CH = 171;
    editor.Resized();
    EXPECT_EQ(editor.BottomLine(), 10);
    w.Window.CH = 10;
    editor.Resized();
    EXPECT_EQ(editor.BottomLine(), 0);
}

} // namespace
} // namespace taldrin::test
