#pragma once
// The editor control's own window as the editor engine sees it: its size,
// its off-screen picture, the screen, the caret, the scroll bars, the cursor,
// the status bar panels and its focus. The editor widget implements it.
#include <cstdint>
#include <string>

#include "project/Types.h"

namespace taldrin {

class ICanvas;

enum class TScrollBar { Horizontal, Vertical };
enum class TCursorKind { IBeam, Hand };

class IEditorWindow {
public:
    virtual ~IEditorWindow() = default;

    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    virtual int PixelsPerInch() const = 0;

    // The editor's own off-screen picture (the widget keeps it at the client size).
    virtual ICanvas& PaintBitmap() = 0;
    // The screen: what the user sees. Selection inverting happens here directly.
    virtual ICanvas& Screen() = 0;
    // Scrolls the band `r` of the screen by dy pixels (negative: up); the
    // uncovered part is repainted by the engine.
    virtual void ScrollBand(const TRect& r, int dy) = 0;
    // Asks for a full repaint later (the widget's paint then calls the engine).
    virtual void Invalidate() = 0;

    virtual void CreateCaret(int width, int height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;
    virtual void SetCaretPos(int x, int y) = 0;

    virtual void SetScrollRange(TScrollBar bar, int min, int max) = 0;
    virtual void SetScrollPos(TScrollBar bar, int pos) = 0;

    virtual void SetCursor(TCursorKind cursor) = 0;
    virtual bool Focused() const = 0;
    virtual void SetFocus() = 0;
    virtual bool Showing() const = 0;

    // The non-scrolling editor sizes itself to its content.
    virtual int Height() const = 0;
    virtual void SetHeight(int height) = 0;

    // Pops up the editor's popup menu at client position (x, y).
    virtual void PopupMenu(int x, int y) = 0;

    // The topic operations show and hide the non-scrolling-region editor
    // (TEditor::SetVisible); a window that follows TEditor::Visible() by
    // itself may leave this alone.
    virtual void SetVisible(bool visible) {}
};

} // namespace taldrin
