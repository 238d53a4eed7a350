#pragma once
// TEditorWidget: the window of one editor - the scrolling-region editor
// (THelpEditor) or the non-scrolling-region editor (TStaticEditor). It hosts
// the engine and is its window: the off-screen picture, the screen picture
// it shows, a blinking caret, real scroll bars, the cursor and the focus. It
// passes Qt's keys, typed characters, mouse and scroll bars to the engine.
//
// The engine draws everything. The widget shows the screen picture as it
// stands and asks the engine to paint only when the picture is out of date:
// after Invalidate, a resize or being shown.
//
// Typed characters reach the engine as cp1252; a character the code page
// has no code for is refused with a beep and characterRefused, never
// replaced by a look-alike.
//
// EditorWidget.cpp holds the window and its painting, EditorWidgetInput.cpp
// the scroll bars, focus, keys and mouse.
#include <QAbstractScrollArea>
#include <memory>

#include "platform/EditorWindow.h"
#include "platform/InputEvents.h"

class QScrollBar;

namespace taldrin {

class TEditor;
class TEditorCaret;
class TQtCanvas;

class TEditorWidget : public QAbstractScrollArea, public IEditorWindow {
    Q_OBJECT
  public:
    explicit TEditorWidget(QWidget* parent = nullptr);
    ~TEditorWidget() override;

    // Attaches the engine, or detaches it with null. The widget does not own
    // the engine: it must outlive the widget or be detached first. A
    // non-scrolling-region editor (TStaticEditor) gets no scroll bars, and
    // the widget takes the engine's visibility.
    void SetEditor(TEditor* editor);
    TEditor* Editor() const { return FEditor; }
    // Both scroll bars, or none.
    void SetScrollBarsShown(bool shown);

    // The screen picture as the user sees it, without the caret.
    const QImage& ScreenImage();
    // The caret's rectangle in client pixels, and whether it is drawn now.
    QRect CaretRect() const;
    bool CaretDrawn() const;

    // --- IEditorWindow --------------------------------------------------------
    int ClientWidth() const override;
    int ClientHeight() const override;
    int PixelsPerInch() const override;
    ICanvas& PaintBitmap() override;
    ICanvas& Screen() override;
    void ScrollBand(const TRect& r, int dy) override;
    void Invalidate() override;
    void CreateCaret(int width, int height) override;
    void DestroyCaret() override;
    void ShowCaret() override;
    void HideCaret() override;
    void SetCaretPos(int x, int y) override;
    void SetScrollRange(TScrollBar bar, int min, int max) override;
    void SetScrollPos(TScrollBar bar, int pos) override;
    void SetCursor(TCursorKind cursor) override;
    bool Focused() const override;
    void SetFocus() override;
    bool Showing() const override;
    int Height() const override;
    void SetHeight(int height) override;
    void PopupMenu(int x, int y) override;
    // The topic operations show and hide the non-scrolling-region editor.
    void SetVisible(bool visible) override;

  signals:
    // The engine asks for the pop-up menu at `globalPos` (screen coordinates).
    void popupRequested(const QPoint& globalPos);
    // A typed character had no cp1252 code and was not passed on.
    void characterRefused(uint codePoint);
    // The widget received the keyboard focus (it is now the active editor).
    void focusEntered();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The engine scrolls by itself; the scroll area must not move anything.
    void scrollContentsBy(int dx, int dy) override;
    // Wheel turns over the scroll bars scroll through the engine too.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab is a character of the content, not a move to the next control.
    bool focusNextPrevChild(bool next) override;

  private:
    QScrollBar* BarOf(TScrollBar bar) const;
    void ConnectScrollBar(TScrollBar bar);
    // A scroll-bar action as the engine's scroll code.
    void ScrollAction(TScrollBar bar, int action);
    void ThumbReleased(TScrollBar bar);
    // Sizes the thumbs to the part of the content in view.
    void FitThumbs();
    void Scroll(TScrollBar bar, TScrollCode code, int pos);
    // Keeps both pictures at the client size.
    void FitPictures();
    // Passes typed text on, character by character.
    void TypeText(const QString& text);

    TEditor* FEditor = nullptr;
    std::unique_ptr<TQtCanvas> FPaintBitmap;
    std::unique_ptr<TQtCanvas> FScreen;
    TEditorCaret* FCaret;
    // The screen picture is out of date: the next paint event has the engine paint.
    bool FStale = true;
    bool FInEnginePaint = false;
    // The positions the engine set; a scroll-bar action ends on them.
    int FScrollPos[2] = {0, 0};
    // Wheel turns not yet passed on (a notch is 120), per bar.
    int FWheelRest[2] = {0, 0};
};

} // namespace taldrin
