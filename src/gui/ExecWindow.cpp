#include "gui/ExecWindow.h"

#include "gui/WindowPlacement.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace taldrin {

TfrmExec::TfrmExec(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmExec"));
    setWindowTitle(QStringLiteral("Help Compiler output"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    // The compiler aligns its messages with blanks.
    QFont fixed = Memo1->font();
    fixed.setFamily(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(fixed);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, QColor(192, 192, 192)); // silver
    palette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(palette);
    layout->addWidget(Memo1);
    resize(640, 320);
}

void TfrmExec::BeginRun() {
    Memo1->clear();
    FLines.clear();
    // The first time beside the main window (or over it on a small
    // screen), never hidden behind it; afterwards where the user put it.
    if (!FPlaced) {
        FPlaced = true;
        PlaceBeside(this, parentWidget());
    }
    show();
    raise();
}

void TfrmExec::AddLine(const QString& line) {
    Memo1->appendPlainText(line);
    FLines << line;
}

void TfrmExec::EndRun() {
    show();
    raise();
    activateWindow();
}

} // namespace taldrin
