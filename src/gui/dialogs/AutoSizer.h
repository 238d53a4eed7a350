#pragma once
// TfrmAutoSizer: "Window autosizer" - a window the author moves and sizes
// where a help window is to appear; its position and size are shown as it
// changes.
#include <QDialog>
#include <QRect>
#include <optional>

class QLabel;
class QPushButton;

namespace taldrin {

class TfrmAutoSizer : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAutoSizer(QWidget* parent);

    // Placed at `bounds` (left, top, width, height); the bounds on OK.
    std::optional<QRect> Execute(const QRect& bounds);
    // The window's left, top, width and height.
    QRect Bounds() const;

    QLabel* lblPosition; // "(%d, %d)"
    QLabel* lblWidth;
    QLabel* lblHeight;
    QPushButton* btnOK;
    QPushButton* btnCancel;

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowBounds();
};

} // namespace taldrin
