#pragma once
// An editor attached to the fake window, focused, with every service.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "EditorTestUtil.h"
#include "FakeScreen.h"
#include "editor/HelpEditor.h"

namespace taldrin::test {

struct TScreenWorld : TEditorWorld {
    TFakeWindow Window;
    TFakeClipboard Clipboard;
    TFakeContentDialogs ContentDialogs;
    TFakePictureLoader Pictures;
    TEditorServices AllServices() {
        TEditorServices s = Services();
        s.Clipboard = &Clipboard;
        s.ContentDialogs = &ContentDialogs;
        return s;
    }
};

class ScreenTest : public ::testing::Test {
  protected:
    TScreenWorld w;
    THelpEditor editor{w.Session, w.AllServices()};

    void SetUp() override {
        w.Session.PictureLoader = &w.Pictures;
        editor.SetWindow(&w.Window);
        editor.FocusIn();
    }
    // Makes the editor hold `content`, paints it and forgets the painting.
    void Show(std::string_view content) {
        SetContent(editor, content);
        editor.Paint();
        w.Window.ClearOps();
    }
    TChar& At(int32_t i) { return *editor.ElementAt(i); }
    TCharLayout& Layout(int32_t i) { return editor.LayoutOf(i); }
    TRect RectOf(int32_t i) { return Layout(i).Rect; }
    // Makes element i a bitmap of the given size.
    void MakeBitmap(int32_t i, int width, int height) {
        At(i).Kind = ckBitmap;
        At(i).SetBitmap(Picture(width, height));
    }
    void Key(uint16_t key, TShiftState shift = 0) { editor.KeyDown(key, shift); }
    // A key and the character it types, as the widget sends them.
    void Type(char c, TShiftState shift = 0) {
        uint16_t vk = c >= 'a' && c <= 'z' ? static_cast<uint16_t>(c - 'a' + 'A')
                                           : static_cast<uint16_t>(static_cast<uint8_t>(c));
        editor.KeyDown(vk, shift);
        editor.KeyPress(static_cast<uint8_t>(c));
    }
    // A click in the left half of element i: the caret goes before it.
    void Click(int32_t i, TShiftState shift = 0) {
        TRect r = RectOf(i);
        editor.MouseDown(TMouseButton::Left, shift | ssLeft, r.Left + (r.Right - r.Left) / 4,
                         (r.Top + r.Bottom) / 2);
    }
    // The mouse over the middle of element i (its right half begins there).
    void MoveTo(int32_t i, TShiftState shift = ssLeft) {
        TRect r = RectOf(i);
        editor.MouseMove(shift, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Release(TMouseButton button = TMouseButton::Left, TShiftState shift = 0) {
        editor.MouseUp(button, shift, 0, 0);
    }
};

// "n lines" of `width` letters each, every line ended by a paragraph break.
inline std::string Lines(int n, int width = 5) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += std::string(static_cast<size_t>(width), static_cast<char>('a' + i % 26)) + "\r";
    return s;
}

} // namespace taldrin::test
