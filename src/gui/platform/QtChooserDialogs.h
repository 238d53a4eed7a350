#pragma once
// The font and colour dialogs with Qt's own dialogs.
#include <QColor>

#include "gui/ChooserDialogs.h"

class QWidget;

namespace taldrin {

class TQtChooserDialogs : public IChooserDialogs {
  public:
    explicit TQtChooserDialogs(QWidget* parent = nullptr) : FParent(parent) {}
    std::optional<TFontSpec> ChooseFont(const TFontSpec& initial) override;
    std::optional<TColor> ChooseColor(TColor initial) override;

  private:
    QWidget* FParent;
};

// 0x00BBGGRR and back.
QColor QColorOf(TColor color);
TColor TColorOf(const QColor& color);

} // namespace taldrin
