/*
 * Works out where windows go inside the available area of their screen. Geometry here comes in two
 * kinds: a window's own bounds (client area) and its outer bounds, which add an estimated frame of
 * 8 pixels at the sides and bottom and 32 at the top. CentredFit, KeptInside and BesideOrOver only
 * do rectangle arithmetic and touch no widget. The Place and Centre functions read the screen
 * through AvailableArea, convert between the two kinds of bounds, and then call resize() with the
 * window's own size and move() with the frame's corner.
 */
#include "gui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace taldrin {

namespace {

// The total width and height the frame allowance adds, for example 16 by 40.
QSize FrameAllowance() {
    return {2 * FrameAllowanceSides, FrameAllowanceTitle + FrameAllowanceSides};
}

// The outer bounds of `window`: its frame once shown, else its geometry
// with the frame allowance.
QRect OuterBounds(const QWidget* window) {
    // A shown window whose frame differs from its geometry has a real frame to report; otherwise
    // the frame is estimated around the geometry.
    if (window->isVisible() && window->frameGeometry() != window->geometry())
        return window->frameGeometry();
    const QRect g = window->geometry();
    return g.adjusted(-FrameAllowanceSides, -FrameAllowanceTitle, FrameAllowanceSides,
                      FrameAllowanceSides);
}

// The window's own position for outer bounds `outer`.
QPoint InnerPosition(const QRect& outer) {
    // Converts a frame corner to the client corner, for example (100, 50) to (108, 82).
    return outer.topLeft() + QPoint(FrameAllowanceSides, FrameAllowanceTitle);
}

} // namespace

QRect CentredFit(const QRect& available, QSize preferred, QSize minimum) {
    // The size that can be given to the client area; it is kept at least 1 by 1 so the result is
    // never empty on a tiny or empty area.
    const QSize room = (available.size() - FrameAllowance()).expandedTo(QSize(1, 1));
    QSize size = preferred.boundedTo(room);
    // A minimum larger than the room is cut down to the room, so the result always fits. For
    // example, with room 984x660, preferred 1200x800 and minimum 300x200, the size is 984x660.
    size = size.expandedTo(minimum.boundedTo(room)).expandedTo(QSize(1, 1));
    const QSize outer = size + FrameAllowance();
    const QPoint outerTopLeft(available.left() + (available.width() - outer.width()) / 2,
                              available.top() + (available.height() - outer.height()) / 2);
    // For an area of (0, 0, 1000x700), the outer box is 1000x700 at (0, 0), so the result is (8,
    // 32, 984x660): the client's own position, not the frame's.
    return QRect(InnerPosition(QRect(outerTopLeft, outer)), size);
}

QRect KeptInside(const QRect& available, const QRect& bounds) {
    // Shrinking first means at most one of the two opposing moves below can apply on each axis.
    // For example, with an area of 800x600 and bounds at (700, 500) sized 300x200, moveRight gives
    // left 500 and moveBottom gives top 400.
    QRect r(bounds.topLeft(), bounds.size().boundedTo(available.size()));
    if (r.right() > available.right()) r.moveRight(available.right());
    if (r.bottom() > available.bottom()) r.moveBottom(available.bottom());
    if (r.left() < available.left()) r.moveLeft(available.left());
    if (r.top() < available.top()) r.moveTop(available.top());
    return r;
}

QRect BesideOrOver(const QRect& available, const QRect& owner, QSize size) {
    size = size.boundedTo(available.size());
    QRect r(QPoint(0, owner.top()), size);
    // QRect::right() is left + width - 1, so a box starting at owner.right() + 1 ends at
    // owner.right() + width, which must not pass the area's right edge. The x of 0 is always
    // replaced by one of the three branches.
    if (owner.right() + size.width() <= available.right())
        r.moveLeft(owner.right() + 1);
    else if (owner.left() - size.width() >= available.left())
        r.moveRight(owner.left() - 1);
    else
        r.moveBottomRight(owner.bottomRight() - QPoint(24, 24)); // the owner's lower right part
    // The fallback over the owner can still stick out of the area; KeptInside pulls it back.
    return KeptInside(available, r);
}

QRect AvailableArea(const QWidget* window) {
    QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all, a fixed 800x600 area stands in.
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void PlaceMainWindow(QWidget* window, QSize preferred) {
    const QRect r = CentredFit(AvailableArea(window), preferred, window->minimumSize());
    window->resize(r.size());
    // CentredFit gives the client's position; move() expects the frame's corner, so the allowance
    // is taken off again.
    window->move(r.topLeft() - QPoint(FrameAllowanceSides, FrameAllowanceTitle));
}

// `saved` is read as the frame's corner with the client size; the allowance is added at the right
// and bottom to get the outer box that is kept on screen.
void PlaceSavedBounds(QWidget* window, const QRect& saved) {
    const QRect outer =
        saved.adjusted(0, 0, 2 * FrameAllowanceSides, FrameAllowanceTitle + FrameAllowanceSides);
    const QRect kept = KeptInside(AvailableArea(window), outer);
    // move() places the frame's corner; the size is the window's own.
    window->resize(kept.size() - FrameAllowance());
    window->move(kept.topLeft());
}

void CentreOver(QWidget* window, const QWidget* owner) {
    // Without an owner the window stays where it is.
    if (!owner) return;
    const QRect over = OuterBounds(owner->window());
    const QSize size = OuterBounds(window).size();
    QRect r(QPoint(0, 0), size);
    r.moveCenter(over.center());
    // Only the position is used: the window is never resized here, even when KeptInside had to
    // shrink the box.
    window->move(KeptInside(AvailableArea(owner->window()), r).topLeft());
}

void PlaceBeside(QWidget* window, const QWidget* owner) {
    if (!owner) return;
    const QRect r = BesideOrOver(AvailableArea(owner->window()), OuterBounds(owner->window()),
                                 OuterBounds(window).size());
    // The box covers the outer bounds, so the frame allowance is taken off before resizing the
    // window itself.
    window->resize(r.size() - FrameAllowance());
    window->move(r.topLeft());
}

} // namespace taldrin
