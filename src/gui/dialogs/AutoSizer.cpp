/*
 * A dialog that is itself the thing being placed: the user drags and sizes it, and its labels
 * follow every move and resize through ShowBounds. Execute first places it at the given bounds
 * where they are usable, then runs it modally. It hands back the final bounds only when the user
 * accepts.
 */
#include "gui/dialogs/AutoSizer.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialogs/DialogParts.h"

namespace taldrin {

TfrmAutoSizer::TfrmAutoSizer(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAutoSizer"));
    setWindowTitle(QStringLiteral("Window autosizer"));
    // Leaves only the usual title bar buttons.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    setMinimumSize(200, 150);
    resize(280, 220);
    lblPosition = new QLabel(this);
    lblPosition->setObjectName(QStringLiteral("lblPosition"));
    lblWidth = new QLabel(this);
    lblWidth->setObjectName(QStringLiteral("lblWidth"));
    lblHeight = new QLabel(this);
    lblHeight->setObjectName(QStringLiteral("lblHeight"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* layout = new QVBoxLayout(this);
    // Three fixed instruction lines, each shown as its own label above the values.
    for (const char* line : {"To automaticly set size and position", "coordinates move ans size",
                             "this window, and then click ok"})
        layout->addWidget(new QLabel(QLatin1String(line), this));
    auto* values = new QFormLayout;
    values->addRow(QStringLiteral("Left and top:"), lblPosition);
    values->addRow(QStringLiteral("Width:"), lblWidth);
    values->addRow(QStringLiteral("Height:"), lblHeight);
    layout->addLayout(values);
    layout->addStretch();
    layout->addLayout(ButtonRow({btnOK, btnCancel}));

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The client area's position together with its size, so the frame is not counted; these are the
// values ShowBounds displays.
QRect TfrmAutoSizer::Bounds() const {
    return QRect(geometry().topLeft(), size());
}

std::optional<QRect> TfrmAutoSizer::Execute(const QRect& bounds) {
    // Default positions (-1) and empty sizes start from where it stands.
    if (bounds.left() >= 0 && bounds.top() >= 0) move(bounds.topLeft());
    // Width and height are applied only when both are positive; for example, 0x0 leaves the
    // current 280x220.
    if (bounds.width() > 0 && bounds.height() > 0) resize(bounds.size());
    // Fills the labels before the dialog opens, because placing it where it already stands brings
    // no move or resize event.
    ShowBounds();
    // Closing or Cancel gives nothing, so the caller keeps its old bounds.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Bounds();
}

void TfrmAutoSizer::ShowBounds() {
    QRect r = Bounds();
    lblPosition->setText(QStringLiteral("(%1, %2)").arg(r.left()).arg(r.top()));
    lblWidth->setText(QString::number(r.width()));
    lblHeight->setText(QString::number(r.height()));
}

void TfrmAutoSizer::moveEvent(QMoveEvent* event) {
    // The base handler runs first so geometry() already holds the new position when the labels are
    // updated.
    QDialog::moveEvent(event);
    ShowBounds();
}

void TfrmAutoSizer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ShowBounds();
}

} // namespace taldrin
