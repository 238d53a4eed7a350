#pragma once
// The Qt application object. Commands catch their own failures (RunCommand);
// this is the last line behind them: a std::exception that still reaches the
// event loop is shown in the box titled "Taldrin" instead of ending the
// program.
#include <QApplication>

#include "gui/platform/QtUserDialogs.h"

namespace taldrin {

class TTaldrinApplication : public QApplication {
  public:
    TTaldrinApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    TQtUserDialogs FDialogs;
};

} // namespace taldrin
