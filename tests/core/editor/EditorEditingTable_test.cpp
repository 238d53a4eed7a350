// Typing over, deleting and cutting selections, and making them with the
// keys and the mouse, as one table: each row starts from the same three
// lines, runs its keys and mouse actions, and states the content, the
// caret, the selection and the clipboard afterwards.
#include "ScreenFixture.h"
#include "editor/ClipboardData.h"

namespace taldrin::test {
namespace {

// "alpha beta" [0..9], break 10, "gamma delta" [11..21], break 22, "epsilon" [23..29].
constexpr std::string_view Start = "alpha beta\rgamma delta\repsilon";

enum class TAct { Key, Type, Press, Move, Release, DoubleClick, Cut, Paste };

// One action. Mouse actions aim at element `Arg`, in its left half or, with
// `Right`, in its right half.
struct TStep {
    TAct Act;
    int Arg = 0;
    TShiftState Shift = 0;
    int Times = 1;
    bool Right = false;
};

TStep K(uint16_t key, int times = 1, TShiftState shift = 0) {
    return {TAct::Key, key, shift, times};
}
TStep SK(uint16_t key, int times = 1) {
    return K(key, times, ssShift);
}
TStep Ch(char c, TShiftState shift = 0) {
    return {TAct::Type, static_cast<uint8_t>(c), shift};
}
TStep Press(int element, bool right = false, TShiftState shift = 0) {
    return {TAct::Press, element, shift, 1, right};
}
TStep Move(int element, bool right = false) {
    return {TAct::Move, element, 0, 1, right};
}
TStep Up() {
    return {TAct::Release};
}
TStep DoubleClick(int element) {
    return {TAct::DoubleClick, element};
}
TStep Cut() {
    return {TAct::Cut};
}
TStep Paste() {
    return {TAct::Paste};
}

struct TRow {
    const char* Name;
    std::vector<TStep> Steps;
    std::string_view Text;
    int32_t Caret;
    int32_t SelLow, SelHigh; // equal: no selection
    const char* Clipboard;   // the codes cut or copied; null: untouched
};

class EditingTable : public ScreenTest {
  protected:
    void Point(const TStep& s, int& x, int& y) {
        TRect r = RectOf(s.Arg);
        int w = r.Right - r.Left;
        x = r.Left + (s.Right ? 3 * w / 4 : w / 4);
        y = (r.Top + r.Bottom) / 2;
    }
    void Run(const TStep& s) {
        int x = 0, y = 0;
        for (int n = 0; n < s.Times; ++n) {
            switch (s.Act) {
            case TAct::Key:
                Key(static_cast<uint16_t>(s.Arg), s.Shift);
                break;
            case TAct::Type:
                Type(static_cast<char>(s.Arg), s.Shift);
                break;
            case TAct::Press:
                Point(s, x, y);
                editor.MouseDown(TMouseButton::Left, s.Shift | ssLeft, x, y);
                break;
            case TAct::Move:
                Point(s, x, y);
                editor.MouseMove(ssLeft, x, y);
                break;
            case TAct::Release:
                editor.MouseUp(TMouseButton::Left, 0, 0, 0);
                break;
            case TAct::DoubleClick:
                Point(s, x, y);
                editor.MouseDown(TMouseButton::Left, ssLeft, x, y);
                editor.MouseUp(TMouseButton::Left, 0, x, y);
                editor.MouseDown(TMouseButton::Left, ssLeft | ssDouble, x, y);
                editor.MouseUp(TMouseButton::Left, 0, x, y);
                break;
            case TAct::Cut:
                editor.CutToClipboard();
                break;
            case TAct::Paste:
                editor.PasteFromClipboard();
                break;
            }
        }
    }
    std::string ClipboardCodes() {
        std::string codes;
        for (const TChar& c : DecodeClipboardElements(*w.Clipboard.Private, 2))
            codes += static_cast<char>(c.Ch);
        return codes;
    }
};

TEST_F(EditingTable, KeysAndMouseGiveTheContentCaretSelectionAndClipboard) {
    const TRow rows[] = {
        // Typing over a selection replaces all of it; the clipboard stays.
        {"type over two",
         {K(vkRight, 6), SK(vkRight, 2), Ch('z')},
         "alpha zta\rgamma delta\repsilon",
         7,
         7,
         7,
         nullptr},
        {"type over one",
         {K(vkRight, 6), SK(vkRight), Ch('z')},
         "alpha zeta\rgamma delta\repsilon",
         7,
         7,
         7,
         nullptr},
        {"type over a word",
         {DoubleClick(2), Ch('z')},
         "z beta\rgamma delta\repsilon",
         1,
         1,
         1,
         nullptr},
        {"type over lines",
         {K(vkRight, 8), SK(vkDown), Ch('z')},
         "alpha bezlta\repsilon",
         9,
         9,
         9,
         nullptr},
        // With Shift the typed letter still ends the selection.
        {"upper case then Delete",
         {K(vkRight, 6), SK(vkRight, 2), Ch('Z', ssShift), K(vkDelete)},
         "alpha Za\rgamma delta\repsilon",
         7,
         7,
         7,
         nullptr},
        // Backspace and Delete delete the selection, without the clipboard.
        {"Backspace",
         {K(vkRight, 6), SK(vkRight, 2), Ch('\b')},
         "alpha ta\rgamma delta\repsilon",
         6,
         6,
         6,
         nullptr},
        {"Delete to the end",
         {K(vkRight, 6), K(vkEnd, 1, ssShift | ssCtrl), K(vkDelete)},
         "alpha ",
         6,
         6,
         6,
         nullptr},
        {"Delete backwards",
         {K(vkRight, 9), SK(vkLeft, 3), K(vkDelete)},
         "alpha a\rgamma delta\repsilon",
         6,
         6,
         6,
         nullptr},
        // Shift+Delete and Cut put the elements on the clipboard.
        {"Shift+Delete",
         {K(vkRight, 6), SK(vkRight, 2), K(vkDelete, 1, ssShift)},
         "alpha ta\rgamma delta\repsilon",
         6,
         6,
         6,
         "be"},
        {"Cut",
         {K(vkRight, 6), SK(vkRight, 2), Cut()},
         "alpha ta\rgamma delta\repsilon",
         6,
         6,
         6,
         "be"},
        // Paste replaces the selection, as typing does.
        {"paste over a selection",
         {K(vkRight, 6), SK(vkRight, 2), Cut(), SK(vkRight, 2), Paste()},
         "alpha be\rgamma delta\repsilon",
         8,
         8,
         8,
         "be"},
        // A word never takes its line's break.
        {"word at a line end",
         {DoubleClick(8), K(vkDelete)},
         "alpha \rgamma delta\repsilon",
         6,
         6,
         6,
         nullptr},
        {"word selected", {DoubleClick(8)}, Start, 10, 6, 10, nullptr},
        // A drag selects what lies between the two points, either way.
        {"drag left to right", {Press(6), Move(8, true), Up()}, Start, 9, 6, 9, nullptr},
        {"drag right to left", {Press(8, true), Move(6), Up()}, Start, 6, 6, 9, nullptr},
        {"drag back to its start",
         {Press(6), Move(8, true), Move(6), Up()},
         Start,
         6,
         6,
         6,
         nullptr},
        // Shift+click extends from the anchor.
        {"Shift+click",
         {K(vkRight, 6), Press(13, false, ssShift), Up()},
         Start,
         13,
         6,
         13,
         nullptr},
        {"Shift+click after a selection",
         {K(vkRight, 6), SK(vkRight, 2), Press(2, true, ssShift), Up()},
         Start,
         3,
         3,
         6,
         nullptr},
        // Shift+arrows move the free end by one from wherever it is.
        {"drag then Shift+Right",
         {Press(6), Move(8, true), Up(), SK(vkRight)},
         Start,
         10,
         6,
         10,
         nullptr},
        {"word then Shift+Left", {DoubleClick(8), SK(vkLeft)}, Start, 9, 6, 9, nullptr},
        {"typing then Shift+Left",
         {K(vkEnd), Ch('q'), SK(vkLeft, 5)},
         "alpha betaq\rgamma delta\repsilon",
         6,
         6,
         11,
         nullptr},
        // A click in an element's right half puts the caret behind it.
        {"click right half", {Press(2, true), Up()}, Start, 3, 3, 3, nullptr},
        {"click left half", {Press(2), Up()}, Start, 2, 2, 2, nullptr},
        // Down reaches the empty line behind a final break.
        {"Down to the last line",
         {K(vkEnd, 1, ssCtrl), K(vkReturn), K(vkHome, 1, ssCtrl), K(vkRight, 2), K(vkDown, 3)},
         "alpha beta\rgamma delta\repsilon\r",
         31,
         31,
         31,
         nullptr},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        Show(Start);
        editor.SetSelEnd(-1);
        editor.SetCaretPos(0);
        editor.UpdateCaret();
        w.Clipboard.Private.reset();
        w.Clipboard.TextData.reset();
        for (const TStep& step : row.Steps)
            Run(step);
        EXPECT_EQ(Codes(editor), row.Text);
        EXPECT_EQ(editor.CaretPos(), row.Caret);
        EXPECT_EQ(editor.SelLow(), row.SelLow);
        EXPECT_EQ(editor.HasSelection() ? editor.SelHigh() : editor.SelLow(), row.SelHigh);
        if (row.Clipboard) {
            ASSERT_TRUE(w.Clipboard.Private);
            EXPECT_EQ(ClipboardCodes(), row.Clipboard);
        } else {
            EXPECT_FALSE(w.Clipboard.Private);
        }
    }
}

} // namespace
} // namespace taldrin::test
