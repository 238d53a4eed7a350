#pragma once
// TfrmExec, "Help Compiler output": the lines of the help compiler's log,
// shown while the compiler runs and kept until the next run.
#include <QWidget>

class QPlainTextEdit;

namespace taldrin {

class TfrmExec : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmExec(QWidget* parent = nullptr);

    // A run begins: the window shows, empty.
    void BeginRun();
    void AddLine(const QString& line);
    // The run has ended: the window comes to the front.
    void EndRun();
    // The lines shown, in order.
    const QStringList& Lines() const { return FLines; }

    QPlainTextEdit* Memo1;

  private:
    QStringList FLines;
    bool FPlaced = false;
};

} // namespace taldrin
