#pragma once
// TColorGrid (ColorGrid1): the 16 standard colours in one row. A click picks
// the foreground colour, marked "FG"; there is no background choice.
#include <QWidget>
#include <cstdint>

namespace taldrin {

class TColorGrid : public QWidget {
    Q_OBJECT
  public:
    explicit TColorGrid(QWidget* parent = nullptr);

    int32_t ForegroundIndex() const { return FForegroundIndex; }
    // Sets the foreground without emitting Change (the program's own update).
    void SetForegroundIndex(int32_t index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  signals:
    // The user picked a colour.
    void Change();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QRect CellRect(int index) const;
    int32_t FForegroundIndex = 0;
};

} // namespace taldrin
