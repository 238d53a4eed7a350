// Fuzzes the editor engine: random content, then random keys, typed
// characters, mouse moves and clicks, scroll-bar codes, clipboard and
// hotspot commands, topic changes and window sizes, on the scrolling-region
// editor and the non-scrolling one, against the fake window. After every
// step both editors must hold a sound state: the code buffer and the
// element list agree, FTextLen matches, the caret, the selection and the
// hover index lie inside the content, and the line index and line-height
// table cover every line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "../tests/core/editor/EditorFakes.h"
#include "../tests/core/editor/FakeScreen.h"
#include "app/FindReplace.h"
#include "editor/StaticEditor.h"
#include "util/Errors.h"

namespace {

using namespace taldrin;
using namespace taldrin::test;

// The input as a stream of bytes; past its end every byte is 0.
class TInput {
  public:
    TInput(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
    bool More() const { return FPos < FSize; }
    // Past the end it returns 0 and does not advance, so a short input still drives every step to
    // a defined result.
    uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    // Maps one byte onto lo..hi by remainder: Int(0, 3) on byte 10 gives 2, and Int(0, 255) gives
    // the byte itself. Past the end it always yields lo.
    int Int(int lo, int hi) { return lo + Byte() % (hi - lo + 1); }

  private:
    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
};

// Prints the broken rule with two numbers for context, then aborts so the fuzzer records the input
// as a crash.
[[noreturn]] void Fail(const char* what, int a, int b) {
    std::fprintf(stderr, "editor invariant broken: %s (%d, %d)\n", what, a, b);
    std::abort();
}

void Check(bool ok, const char* what, int a = 0, int b = 0) {
    if (!ok) Fail(what, a, b);
}

// Cross-checks the code buffer, the element list and the line index of one editor after a step.
void CheckEditor(const TEditor& e) {
    const std::vector<uint8_t>* text = e.Buffer();
    Check(text != nullptr, "no buffer");
    int32_t len = e.TextLen();
    // Requiring len below the buffer size keeps the terminator read on the next line in bounds.
    Check(len >= 0 && static_cast<size_t>(len) < text->size(), "FTextLen outside the buffer", len,
          static_cast<int>(text->size()));
    Check((*text)[static_cast<size_t>(len)] == 0, "no terminator at FTextLen", len);
    // strlen equal to len means no zero code sits before FTextLen.
    Check(std::strlen(reinterpret_cast<const char*>(text->data())) == static_cast<size_t>(len),
          "FTextLen is not the length of the codes", len);
    Check(e.Elements()->size() == static_cast<size_t>(len), "element count differs", len,
          static_cast<int>(e.Elements()->size()));
    int32_t breaks = 0;
    for (int32_t i = 0; i < len; ++i) {
        const TChar& c = (*e.Elements())[static_cast<size_t>(i)];
        uint8_t code = (*text)[static_cast<size_t>(i)];
        Check(c.Ch == code, "element code differs from the buffer", i, code);
        // A bitmap or button code must come with the matching element kind, and no other code may
        // carry either kind.
        Check((code == chBitmap) == (c.Kind == ckBitmap), "bitmap code and kind differ", i, code);
        Check((code == chButton) == (c.Kind == ckButton), "button code and kind differ", i, code);
        // Each break starts the next line: for "ab\rc" the break at 2 gives StartOfLine(1) == 3,
        // LineOfPos(3) == 1, LineEndOf(2) == 2, and later LineCount() == 2.
        if (IsBreak(code)) {
            ++breaks;
            Check(e.StartOfLine(breaks) == i + 1, "line start", breaks, i);
            Check(e.LineOfPos(i + 1) == breaks, "line of a position", breaks, i);
            Check(e.LineEndOf(i) == i, "line end", i);
        }
    }
    Check(e.LineCount() == breaks + 1, "line count", e.LineCount(), breaks);
    // The line-height table may hold spare entries but never fewer than the lines.
    Check(e.LineHeightEntries() >= static_cast<size_t>(e.LineCount()), "line-height table",
          static_cast<int>(e.LineHeightEntries()), e.LineCount());
    Check(e.CaretPos() >= 0 && e.CaretPos() <= len, "caret", e.CaretPos(), len);
    Check(e.SelStart() >= 0 && e.SelStart() <= len, "selection anchor", e.SelStart(), len);
    // -1 stands for no selection end; any other value must lie inside the text.
    Check(e.SelEnd() == -1 || (e.SelEnd() >= 0 && e.SelEnd() <= len), "selection end", e.SelEnd(),
          len);
    // -1 is allowed, meaning nothing is hovered.
    Check(e.HoverPos() >= -1 && e.HoverPos() <= len, "hover", e.HoverPos(), len);
    Check(e.TopLine() >= 0 && e.BottomLine() >= e.TopLine(), "top and bottom lines", e.TopLine(),
          e.BottomLine());
}

// Codes content is made of: letters, blanks, tabs, breaks, bitmaps, buttons.
constexpr uint8_t Alphabet[] = {'a',  'b',  'Z',  ' ', ' ', '-',  '\t',
                                '\r', '\r', '\n', 1,   2,   0xB6, 'x'};
constexpr uint16_t Keys[] = {vkLeft, vkRight, vkUp,     vkDown,   vkHome,   vkEnd,   vkPrior,
                             vkNext, vkTab,   vkReturn, vkDelete, vkInsert, vkShift, vkControl,
                             'A',    'B',     'C',      'I',      'L',      'U',     'Y',
                             'X',    vkBack,  vkEscape, vkSpace,  vkMenu,   0xBE,    300};
// Three of the eight entries are 0, so a keystroke or click with no modifier is the most common
// draw.
constexpr TShiftState Shifts[] = {0, 0, 0, ssShift, ssCtrl, ssCtrl | ssShift, ssAlt, ssLeft};

// Inserts up to 120 codes at position 0, then gives each element a kind, a look and perhaps a
// jump, all from input bytes.
void Fill(THelpEditor& editor, TInput& in) {
    int n = in.Int(0, 120);
    std::string codes;
    for (int i = 0; i < n; ++i)
        codes += static_cast<char>(Alphabet[in.Byte() % sizeof Alphabet]);
    editor.InsertText(codes, 0);
    for (int32_t i = 0; i < editor.TextLen(); ++i) {
        TChar& c = *editor.ElementAt(i);
        if (c.Ch == chBitmap) {
            c.Kind = ckBitmap;
            // Every third position (i % 3 == 0) names a file the picture loader lacks and gets no
            // picture; the rest get a sized picture.
            c.SetBmpName(i % 3 ? "a.bmp" : "gone.bmp");
            if (i % 3) c.SetBitmap(Picture(1 + i % 40, 1 + i % 50));
        } else if (c.Ch == chButton) {
            c.Kind = ckButton;
            c.SetHelpName(i % 2 ? "Go" : "");
        }
        uint8_t look = in.Byte();
        // Sizes are 6, 12, 18 or 24. With look 0x93: 0x93 % 4 = 3 gives 24, and (0x93 >> 4) & 7
        // gives style 1.
        c.FontSize = static_cast<uint8_t>(6 + look % 4 * 6);
        c.FontStyle = look >> 4 & 7;
        // With the top bit set the element becomes a jump: for 0x93 the type is 1 + 147 % 3 = 1,
        // bit 0x40 is clear so it is a hotspot, and Jump is 147 % 4 - 1 = 2. A remainder of 0
        // gives Jump -1.
        if (look & 0x80) {
            c.JumpType = static_cast<TJumpType>(1 + look % 3);
            c.JumpKind = look & 0x40 ? jkJumpLink : jkJumpHotspot;
            c.Jump = look % 4 - 1;
        }
    }
    // The position may lie past the inserted text; CheckEditor then demands the caret stay inside
    // the content.
    editor.SetCaretPos(in.Int(0, 255));
}

// Performs one action on the active editor. The shift state and the point are always drawn first,
// so each action byte sits at a fixed offset.
void Step(TInput& in, THelpEditor& main, TStaticEditor& regions, THelpEditor*& active,
          TFakeWindow& window, TFakeClipboard& clipboard, TFakeBar& bar, TFindReplace& search) {
    THelpEditor& e = *active;
    TShiftState shift = Shifts[in.Byte() % std::size(Shifts)];
    // x runs from -30 to 480 and y from -10 to 245, so points can fall left of and above the
    // client area.
    int x = in.Int(0, 255) * 2 - 30, y = in.Int(0, 255) - 10;
    // Keys take 5 of 24 draws, typing 3, mouse moves 2, and the default case only 1.
    switch (in.Byte() % 24) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        e.KeyDown(Keys[in.Byte() % std::size(Keys)], shift);
        break;
    case 5:
    case 6:
    case 7:
        // One draw in three types Backspace (code 8); the second byte is read only otherwise.
        e.KeyPress(in.Byte() % 3 == 0 ? 8 : Alphabet[in.Byte() % sizeof Alphabet]);
        break;
    case 8:
        // The ssDouble bit taken from a fresh byte turns some presses into double clicks.
        e.MouseDown(static_cast<TMouseButton>(in.Byte() % 3), shift | (in.Byte() & ssDouble), x, y);
        break;
    case 9:
    case 10:
        e.MouseMove(in.Byte() % 2 ? ssLeft : shift, x, y);
        break;
    case 11:
        e.MouseUp(static_cast<TMouseButton>(in.Byte() % 3), shift, x, y);
        break;
    case 12:
        e.HScroll(static_cast<TScrollCode>(in.Byte() % 7), x);
        break;
    case 13:
        e.VScroll(static_cast<TScrollCode>(in.Byte() % 7), in.Int(0, 40));
        break;
    case 14:
        if (in.Byte() % 2)
            e.FocusIn();
        else
            e.FocusOut();
        // The window's focus flag is drawn apart from the editor call, so the two can disagree.
        window.HasFocus = in.Byte() % 4 != 0;
        break;
    case 15:
        // Either size may be 0; only the main editor is told of the resize.
        window.CW = in.Int(0, 255) * 3;
        window.CH = in.Int(0, 255) * 2;
        main.Resized();
        break;
    case 16: {
        int kind = in.Byte() % 3;
        // Kind 2 leaves the clipboard as it was, so the paste reuses earlier content.
        if (kind == 0) {
            clipboard.SetText(std::string(1, static_cast<char>(in.Byte())) + "a\r\nb\x01" + "c");
        } else if (kind == 1) {
            std::string bytes;
            for (int n = in.Int(0, 24); n > 0; --n)
                bytes += static_cast<char>(in.Byte());
            // Up to 24 raw bytes become the private block, which the paste must read or refuse
            // with its error.
            clipboard.SetPrivateData(bytes);
        }
        e.PasteFromClipboard(); // a damaged block raises its error: caught below
        e.Repaint();
        break;
    }
    case 17:
        e.CopyToClipboard();
        break;
    case 18:
        e.CutToClipboard();
        e.Repaint();
        break;
    case 19:
        switch (in.Byte() % 4) {
        case 0:
            e.InsertBitmap(in.Byte() % 2 ? "a.bmp" : "gone.bmp");
            break;
        case 1:
            e.InsertButton(in.Byte() % 2 ? "Caption" : "", "Exit()");
            break;
        case 2:
            // Changes the button at the caret, if any, to an empty command.
            e.UpdateButton("New", "");
            break;
        default:
            e.ClearFormatting();
            break;
        }
        break;
    case 20:
        bar.SetFontSizeIndex(in.Int(0, 10));
        bar.Font = in.Int(0, 4);
        bar.Down = in.Byte() & 7;
        bar.Foreground = in.Int(0, 15);
        // Applied only over a selection.
        if (e.HasSelection()) e.ApplyToolbarFormat();
        break;
    case 21:
        switch (in.Byte() % 4) {
        case 0:
            // Both editors get the same topic command so they stay on one topic.
            main.NewTopic();
            regions.NewTopic();
            break;
        case 1:
            main.NextTopic();
            regions.NextTopic();
            break;
        case 2:
            main.GotoTopicInBoth(in.Int(0, 3));
            break;
        default:
            main.FollowJump(in.Int(0, 3));
            break;
        }
        // One draw in three refills the active editor after the topic change.
        if (in.Byte() % 3 == 0) Fill(*active, in);
        break;
    case 22: {
        std::string s(1, static_cast<char>(Alphabet[in.Byte() % sizeof Alphabet]));
        if (in.Byte() % 2) s += 'a';
        search.Find(e, {s, false, in.Byte() % 2 == 0});
        break;
    }
    default:
        // Picks which editor later steps drive and shows or hides the region editor.
        active = in.Byte() % 2 ? static_cast<THelpEditor*>(&regions) : &main;
        regions.SetVisible(in.Byte() % 2 == 0);
        break;
    }
}

} // namespace

// Builds both editors over fakes, fills them, then runs up to 400 steps, checking both after each
// one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TInput in(data, size);
    TEditorWorld world;
    TFakeClipboard clipboard;
    TFakeContentDialogs contentDialogs;
    TFakePictureLoader pictures;
    pictures.Files["a.bmp"] = Picture(12, 20);
    world.Session.PictureLoader = &pictures;
    world.Session.MissingBitmap = Picture(8, 8);
    // The first byte decides whether break marks are shown, which changes the layout under test.
    world.Session.Prefs.ShowReturns = in.Byte() % 2 == 0;
    TEditorServices services = world.Services();
    services.Clipboard = &clipboard;
    services.ContentDialogs = &contentDialogs;
    // Replace asks no questions here; Find answers none.
    world.Dialogs.Answers.clear();

    THelpEditor main(world.Session, services);
    // The region editor is built over the main editor and shares its session.
    TStaticEditor regions(main);
    TFakeWindow window(false), regionWindow(false);
    window.CW = in.Int(0, 255) * 2;
    window.CH = in.Int(0, 255);
    regionWindow.CH = 20;
    main.SetWindow(&window);
    regions.SetWindow(&regionWindow);
    main.FocusIn();
    // LeftIdent runs from -400 to 1640 in steps of 8, so negative indents are reached.
    main.CurrentTopic().Props.SetValues("LeftIdent", std::to_string(in.Int(0, 255) * 8 - 400));
    // Tab stops run from 0 to 1530.
    main.CurrentTopic().Props.SetValues("TabStops", std::to_string(in.Int(0, 255) * 6));
    TFindReplace search(main, regions);

    Fill(main, in);
    Fill(regions, in);
    main.Repaint();
    THelpEditor* active = &main;
    for (int steps = 0; in.More() && steps < 400; ++steps) {
        try {
            // The window passed is the active editor's own, so size and focus changes reach the
            // editor in use.
            Step(in, main, regions, active, active == &main ? window : regionWindow, clipboard,
                 world.Bar, search);
        } catch (const EQelError&) {
            // A failure with a message for the user (a damaged clipboard
            // block pasted with Shift+Insert): the application shows it.
        }
        // Both editors are checked even after a caught error, as a refused action must leave a
        // sound state.
        CheckEditor(main);
        CheckEditor(regions);
        // Every hide of the caret has its show.
        Check(!window.CaretExists || window.CaretVisible(), "caret left hidden", window.CaretHides);
    }
    return 0;
}
