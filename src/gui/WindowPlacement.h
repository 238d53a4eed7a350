#pragma once
// Where the program's windows open: inside the available area of their
// screen (without panels and docks) at any scale, the main window centred,
// dialogs centred on the main window, the compiler output beside it.
#include <QRect>

class QWidget;
class QScreen;

namespace taldrin {

// Room left around a window for the frame the window manager adds, which is
// not known before the window is first shown.
inline constexpr int FrameAllowanceSides = 8;
inline constexpr int FrameAllowanceTitle = 32;

// `preferred` made to fit `available` (frame allowance included), centred
// in it. `minimum` is kept unless it does not fit either.
QRect CentredFit(const QRect& available, QSize preferred, QSize minimum = {});

// `bounds` moved, and shrunk when it must be, so that it lies inside
// `available`: a position saved on a larger screen stays reachable.
QRect KeptInside(const QRect& available, const QRect& bounds);

// Beside `owner` (right, else left) when there is room, else over its
// lower right part; inside `available`.
QRect BesideOrOver(const QRect& available, const QRect& owner, QSize size);

// The available area of the screen `window` is on (the primary screen when
// it has none yet).
QRect AvailableArea(const QWidget* window);

// The main window's first bounds: `preferred` fitted to its screen.
void PlaceMainWindow(QWidget* window, QSize preferred);
// Saved bounds, kept on the screen.
void PlaceSavedBounds(QWidget* window, const QRect& saved);
// Centred over `owner`'s window, inside the screen.
void CentreOver(QWidget* window, const QWidget* owner);
// Beside or over `owner`'s window (BesideOrOver).
void PlaceBeside(QWidget* window, const QWidget* owner);

} // namespace taldrin
