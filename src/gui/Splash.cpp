/*
 * Builds the start-up and about box: the program icon at 64 pixels beside the bold title, a line
 * on its purpose and the version number. Below them sits a right-aligned OK button that accepts
 * the dialog.
 */
#include "gui/Splash.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/AppInfo.h"
#include "gui/Icons.h"

namespace taldrin {

TfrmSplash::TfrmSplash(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QLatin1String(AppTitle));

    auto* picture = new QLabel(this);
    picture->setPixmap(TaldrinIcon(TIconKind::App).pixmap(64, 64));
    picture->setAlignment(Qt::AlignTop);

    auto* name = new QLabel(QLatin1String(AppTitle), this);
    QFont nameFont = name->font();
    // The title is twice the label's default point size.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto* purpose =
        new QLabel(QStringLiteral("Authoring tool for Windows Help 4 help files"), this);
    // lblVersion and OKButton are members so that start-up code can reach them; it hides OKButton
    // while loading and shows it again afterwards.
    lblVersion = new QLabel(
        QString::asprintf("Version %d.%d.%d", VersionMajor, VersionMinor, VersionPatch), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->addWidget(name);
    text->addWidget(purpose);
    text->addSpacing(6);
    text->addWidget(lblVersion);
    // The stretch keeps the text lines at the top, level with the top-aligned picture, when the
    // row grows taller.
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    // Stretch factor 1 gives the text column all extra width, so the icon keeps its size.
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

} // namespace taldrin
