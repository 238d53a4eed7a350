#include "gui/editor/EditorWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "editor/Editor.h"
#include "editor/StaticEditor.h"
#include "gui/editor/EditorCaret.h"
#include "gui/editor/QtCanvas.h"
#include "gui/editor/QtColors.h"

namespace taldrin {

namespace {

// A standard scroll bar's range before anyone sets it.
constexpr int DefaultScrollMax = 100;

} // namespace

TEditorWidget::TEditorWidget(QWidget* parent)
    : QAbstractScrollArea(parent), FPaintBitmap(std::make_unique<TQtCanvas>(logicalDpiY())),
      FScreen(std::make_unique<TQtCanvas>(logicalDpiY())), FCaret(new TEditorCaret(this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Right-clicks belong to the engine, which asks for the pop-up menu itself.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // Every pixel comes from the screen picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    viewport()->setCursor(Qt::IBeamCursor);

    for (TScrollBar bar : {TScrollBar::Horizontal, TScrollBar::Vertical}) {
        QScrollBar* b = BarOf(bar);
        b->setRange(0, DefaultScrollMax);
        b->setSingleStep(1);
        b->setFocusPolicy(Qt::NoFocus);
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        b->installEventFilter(this);
        ConnectScrollBar(bar);
    }
    SetScrollBarsShown(true);

    FScreen->SetChangeHandler([this](const QRect& r) { viewport()->update(r); });
    for (TQtCanvas* canvas : {FPaintBitmap.get(), FScreen.get()})
        canvas->SetPalette(palette());
    connect(FCaret, &TEditorCaret::changed, this,
            [this](const QRect& r) { viewport()->update(r); });
    FitPictures();
}

TEditorWidget::~TEditorWidget() {
    if (FEditor) FEditor->SetWindow(nullptr);
}

void TEditorWidget::SetEditor(TEditor* editor) {
    if (editor == FEditor) return;
    if (FEditor) FEditor->SetWindow(nullptr);
    FEditor = editor;
    if (!FEditor) return;
    // The non-scrolling region never scrolls: it is as high as its content.
    SetScrollBarsShown(!dynamic_cast<TStaticEditor*>(FEditor));
    // The widget follows the engine's visibility (the non-scrolling editor
    // starts hidden); a window of its own is never opened by this.
    if (parentWidget()) setVisible(FEditor->Visible());
    FitPictures();
    FEditor->SetWindow(this);
    if (hasFocus()) FEditor->FocusIn();
    Invalidate();
}

void TEditorWidget::SetScrollBarsShown(bool shown) {
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

const QImage& TEditorWidget::ScreenImage() {
    return FScreen->Image();
}

QRect TEditorWidget::CaretRect() const {
    return FCaret->Rect();
}

bool TEditorWidget::CaretDrawn() const {
    return FCaret->Drawn();
}

// --- Pictures and painting ------------------------------------------------------

void TEditorWidget::FitPictures() {
    // A picture that grows is filled with the editor's background, so that
    // a height change in the middle of a repaint leaves no stale strip.
    const QColor background = ColorToQColor(FEditor ? FEditor->Color : 0xFFFFFF, palette());
    const QSize size = viewport()->size();
    for (TQtCanvas* canvas : {FPaintBitmap.get(), FScreen.get()}) {
        canvas->SetPixelsPerInch(logicalDpiY());
        // The pictures hold the screen's own pixels: text drawn at the
        // screen's density, not enlarged from a picture of logical pixels.
        canvas->SetDevicePixelRatio(devicePixelRatioF());
        canvas->SetGrowColor(background);
        canvas->Resize(size.width(), size.height());
    }
}

void TEditorWidget::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another density: new pictures, painted afresh.
    if (devicePixelRatioF() != FScreen->DevicePixelRatio()) {
        FitPictures();
        FStale = true;
    }
    if (FStale && FEditor && !FInEnginePaint && isVisible()) {
        FStale = false;
        FInEnginePaint = true;
        FEditor->Paint();
        FInEnginePaint = false;
    }
    QPainter p(viewport());
    const QImage& screen = FScreen->Image();
    const QRect area = event->rect();
    // The picture's own pixels, unscaled; QPainter takes its ratio into account.
    const QRect logical(0, 0, FScreen->Width(), FScreen->Height());
    const QRect shown = area & logical;
    if (!shown.isEmpty())
        p.drawImage(QRectF(shown), screen, QRectF(FScreen->DeviceRect(shown)));
    // The caret inverts what lies under it, like the system's caret.
    const QRect caret = FCaret->Rect() & area & logical;
    if (FCaret->Drawn() && !caret.isEmpty()) {
        QImage under = screen.copy(FScreen->DeviceRect(caret));
        under.invertPixels();
        p.drawImage(QRectF(caret), under);
    }
}

void TEditorWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const QSize before(FScreen->Width(), FScreen->Height());
    FitPictures();
    FitThumbs();
    if (before == viewport()->size()) return;
    FStale = true;
    if (FEditor) FEditor->Resized();
}

void TEditorWidget::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    FitPictures();
    Invalidate();
}

void TEditorWidget::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        for (TQtCanvas* canvas : {FPaintBitmap.get(), FScreen.get()})
            canvas->SetPalette(palette());
        Invalidate();
    }
}

// --- IEditorWindow ----------------------------------------------------------------

int TEditorWidget::ClientWidth() const {
    return viewport()->width();
}

int TEditorWidget::ClientHeight() const {
    return viewport()->height();
}

int TEditorWidget::PixelsPerInch() const {
    return logicalDpiY();
}

ICanvas& TEditorWidget::PaintBitmap() {
    return *FPaintBitmap;
}

ICanvas& TEditorWidget::Screen() {
    return *FScreen;
}

void TEditorWidget::ScrollBand(const TRect& r, int dy) {
    FScreen->ScrollBand(r, dy);
}

void TEditorWidget::Invalidate() {
    FStale = true;
    viewport()->update();
}

void TEditorWidget::CreateCaret(int width, int height) {
    FCaret->Create(width, height);
}

void TEditorWidget::DestroyCaret() {
    FCaret->Destroy();
}

void TEditorWidget::ShowCaret() {
    FCaret->Show();
}

void TEditorWidget::HideCaret() {
    FCaret->Hide();
}

void TEditorWidget::SetCaretPos(int x, int y) {
    FCaret->SetPos(x, y);
}

void TEditorWidget::SetCursor(TCursorKind cursor) {
    const Qt::CursorShape shape =
        cursor == TCursorKind::Hand ? Qt::PointingHandCursor : Qt::IBeamCursor;
    if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
}

bool TEditorWidget::Focused() const {
    return hasFocus();
}

void TEditorWidget::SetFocus() {
    if (isEnabled() && focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

bool TEditorWidget::Showing() const {
    return isVisible();
}

int TEditorWidget::Height() const {
    return height();
}

void TEditorWidget::SetHeight(int height) {
    setFixedHeight(std::max(0, height));
}

void TEditorWidget::PopupMenu(int x, int y) {
    emit popupRequested(viewport()->mapToGlobal(QPoint(x, y)));
}

void TEditorWidget::SetVisible(bool visible) {
    setVisible(visible);
}

} // namespace taldrin
