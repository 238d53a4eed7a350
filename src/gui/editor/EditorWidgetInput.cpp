// The editor widget's input: the scroll bars and the wheel, the focus, keys
// and typed characters, and the mouse, each passed on to the engine.
#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <optional>

#include "editor/Editor.h"
#include "gui/editor/EditorCaret.h"
#include "gui/editor/EditorWidget.h"
#include "gui/editor/KeyMapping.h"

namespace taldrin {

namespace {

// Lines scrolled per wheel notch.
constexpr int WheelLines = 3;
// The angleDelta units of one wheel notch.
constexpr int WheelNotch = 120;

// The index into FScrollPos and FWheelRest: 0 for the horizontal bar, 1 for the vertical one.
int BarIndex(TScrollBar bar) {
    return bar == TScrollBar::Horizontal ? 0 : 1;
}

// Only the left, right and middle buttons reach the engine; for any other button the mouse
// handlers get nullopt and drop the event.
std::optional<TMouseButton> ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

} // namespace

// --- Scroll bars ------------------------------------------------------------------

QScrollBar* TEditorWidget::BarOf(TScrollBar bar) const {
    return bar == TScrollBar::Horizontal ? horizontalScrollBar() : verticalScrollBar();
}

void TEditorWidget::SetScrollRange(TScrollBar bar, int min, int max) {
    QScrollBar* b = BarOf(bar);
    b->setRange(min, max);
    // The recorded position is read back rather than kept, because the bar clamps its value to the
    // new range: a range cut to 0..5 while the value is 8 stores 5.
    FScrollPos[BarIndex(bar)] = b->value();
    FitThumbs();
}

void TEditorWidget::SetScrollPos(TScrollBar bar, int pos) {
    // Like the system's scroll bar, the position stays inside the range.
    QScrollBar* b = BarOf(bar);
    b->setValue(pos);
    // A position outside the range is stored as clamped: 200 in 0..100 stores 100.
    FScrollPos[BarIndex(bar)] = b->value();
    FitThumbs();
}

void TEditorWidget::FitThumbs() {
    // The thumbs show how much of the content is in view: the rows on
    // screen, and the client width of the pixels the horizontal bar counts.
    // Page steps are the engine's own business; this is the look only.
    const int rows = FEditor ? FEditor->BottomLine() - FEditor->TopLine() : 1;
    // Without an engine the count is 1; the max keeps the step at least 1 when the view holds no
    // rows.
    verticalScrollBar()->setPageStep(std::max(1, rows));
    horizontalScrollBar()->setPageStep(std::max(1, ClientWidth()));
}

void TEditorWidget::ConnectScrollBar(TScrollBar bar) {
    QScrollBar* b = BarOf(bar);
    // When actionTriggered fires, sliderPosition already holds the position the action proposes,
    // but the value has not changed yet.
    connect(b, &QAbstractSlider::actionTriggered, this,
            [this, bar](int action) { ScrollAction(bar, action); });
    connect(b, &QAbstractSlider::sliderReleased, this, [this, bar] { ThumbReleased(bar); });
}

void TEditorWidget::Scroll(TScrollBar bar, TScrollCode code, int pos) {
    // With no engine attached, scroll-bar actions and wheel turns do nothing.
    if (!FEditor) return;
    if (bar == TScrollBar::Horizontal)
        FEditor->HScroll(code, pos);
    else
        FEditor->VScroll(code, pos);
}

void TEditorWidget::ScrollAction(TScrollBar bar, int action) {
    QScrollBar* b = BarOf(bar);
    // Actions with no code of their own, such as moving to the minimum or maximum, pass as Other
    // with the proposed position.
    TScrollCode code = TScrollCode::Other;
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = TScrollCode::LineDown;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = TScrollCode::LineUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = TScrollCode::PageDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = TScrollCode::PageUp;
        break;
    case QAbstractSlider::SliderMove:
        // The thumb follows the mouse; the engine hears where it ends up
        // when the button is released.
        Scroll(bar, TScrollCode::ThumbTrack, b->sliderPosition());
        return;
    default:
        break;
    }
    // Example: position 10, page step 20, a click below the thumb passes PageDown with 30. The
    // slider is then put back to FScrollPos, the position the engine set through SetScrollPos
    // during the call, or the old one if it set none.
    Scroll(bar, code, b->sliderPosition());
    // The slider has already moved by its own step; the engine decides.
    b->setSliderPosition(FScrollPos[BarIndex(bar)]);
}

void TEditorWidget::ThumbReleased(TScrollBar bar) {
    QScrollBar* b = BarOf(bar);
    // The engine hears where the thumb was dropped, and the bar then shows the position the engine
    // chose.
    Scroll(bar, TScrollCode::ThumbPosition, b->sliderPosition());
    b->setValue(FScrollPos[BarIndex(bar)]);
}

// Left empty so that the scroll area never shifts the viewport when a bar's value changes.
void TEditorWidget::scrollContentsBy(int, int) {}

bool TEditorWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel &&
        (watched == horizontalScrollBar() || watched == verticalScrollBar())) {
        // A turn over a bar goes through the same notch counting as one over the text, and
        // returning true keeps the bar from moving by itself.
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TEditorWidget::wheelEvent(QWheelEvent* event) {
    event->accept();
    const QPoint turn = event->angleDelta();
    // The turn is horizontal when the wheel turns sideways or Shift is held; with Shift and no
    // sideways turn, the vertical delta is used.
    const bool sideways = turn.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    const TScrollBar bar = sideways ? TScrollBar::Horizontal : TScrollBar::Vertical;
    int& rest = FWheelRest[BarIndex(bar)];
    // Partial turns add up: trackpad deltas of 60 then 70 scroll nothing at first, then one notch
    // (three lines) with 10 kept for the next turn.
    rest += turn.x() != 0 ? turn.x() : turn.y();
    // A positive turn scrolls up or left and a negative one down or right; the position is 0
    // because line codes carry none.
    for (; rest >= WheelNotch; rest -= WheelNotch)
        for (int i = 0; i < WheelLines; ++i)
            Scroll(bar, TScrollCode::LineUp, 0);
    for (; rest <= -WheelNotch; rest += WheelNotch)
        for (int i = 0; i < WheelLines; ++i)
            Scroll(bar, TScrollCode::LineDown, 0);
}

// --- Focus, keys and typed text ---------------------------------------------------

void TEditorWidget::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The caret blinks and is drawn only while this widget has the focus.
    FCaret->SetActive(true);
    if (FEditor) FEditor->FocusIn();
    emit focusEntered();
}

void TEditorWidget::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    FCaret->SetActive(false);
    if (FEditor) FEditor->FocusOut();
}

// Returning false keeps Tab and Backtab from moving the focus, so they reach keyPressEvent.
bool TEditorWidget::focusNextPrevChild(bool) {
    return false;
}

void TEditorWidget::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!FEditor) return;
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The key event carries no mouse buttons, so the buttons held now are read from the
    // application.
    TShiftState shift = ShiftStateOf(modifiers, QGuiApplication::mouseButtons());
    // Backtab is Shift+Tab; this makes sure the engine sees Shift whatever the modifiers report.
    if (key == Qt::Key_Backtab) shift |= ssShift;
    // Every key with a virtual-key code goes to KeyDown first; a code of 0 is not passed on.
    if (uint16_t vk = VirtualKeyOf(key, modifiers)) FEditor->KeyDown(vk, shift);

    switch (key) {
    case Qt::Key_Backspace:
        // Backspace is a character of its own; with Ctrl or Alt it is not.
        if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier))) FEditor->KeyPress(8);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return; // keys only
    default:
        break;
    }
    // Any other key types its text only where TypesText allows it for these modifiers.
    if (TypesText(modifiers)) TypeText(event->text());
}

void TEditorWidget::TypeText(const QString& text) {
    for (char32_t cp : text.toUcs4()) {
        // This is checked before each character, so if the editor is detached while earlier
        // characters are handled, the rest are dropped.
        if (!FEditor) return;
        const TTypedChar typed = TypedCharacter(cp);
        // A character of any other kind is skipped without a beep.
        if (typed.Kind == TTypedKind::Accepted) {
            FEditor->KeyPress(typed.Code);
        } else if (typed.Kind == TTypedKind::Refused) {
            QApplication::beep();
            emit characterRefused(static_cast<uint>(cp));
        }
    }
}

void TEditorWidget::inputMethodEvent(QInputMethodEvent* event) {
    // Only committed text is typed; the input method's preedit text never reaches the engine.
    TypeText(event->commitString());
    event->accept();
}

QVariant TEditorWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        // The input method places its window at the caret.
        return FCaret->Rect();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// --- Mouse ------------------------------------------------------------------------

void TEditorWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!FEditor || !button) return;
    const QPoint at = event->position().toPoint();
    FEditor->MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
}

void TEditorWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double-click arrives as this event only.
    const auto button = ButtonOf(event->button());
    if (!FEditor || !button) return;
    const QPoint at = event->position().toPoint();
    // ssDouble tells the engine that this press is the second click of a double-click.
    FEditor->MouseDown(*button, ShiftStateOf(event->modifiers(), event->buttons()) | ssDouble,
                       at.x(), at.y());
}

void TEditorWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!FEditor) return;
    const QPoint at = event->position().toPoint();
    // Moves are passed on whether or not a button is held.
    FEditor->MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
}

void TEditorWidget::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = ButtonOf(event->button());
    if (!FEditor || !button) return;
    const QPoint at = event->position().toPoint();
    FEditor->MouseUp(*button, ShiftStateOf(event->modifiers(), event->buttons()), at.x(), at.y());
}

} // namespace taldrin
