#pragma once
// Small pieces the project dialogs share: named widgets, an OK / Cancel
// button row, a box of choices, and project text in and out of line edits.
#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <string>

#include "gui/TextCodec.h"

namespace taldrin {

// `widget` with its object name (the control's name in the program).
template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A line edit that takes project text only (cp1252).
inline QLineEdit* ProjectLineEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setValidator(new TCp1252Validator(edit));
    return edit;
}

// The project text of a widget's text; the validators keep it cp1252, and
// anything they could not stop is dropped rather than changed.
inline std::string ProjectText(const QString& text) {
    return ToCp1252(text).value_or(std::string());
}

// The OK button (the default one) and the Cancel button of `dialog`,
// named OKBtn and CancelBtn; Cancel rejects the dialog, what OK does is the
// dialog's own.
inline void MakeOkCancel(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel,
                         const QString& okText = QStringLiteral("OK"),
                         const QString& cancelText = QStringLiteral("Cancel")) {
    ok = Named(new QPushButton(okText, dialog), "OKBtn");
    cancel = Named(new QPushButton(cancelText, dialog), "CancelBtn");
    ok->setDefault(true);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
}

// A row with the buttons pushed to the right.
inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

// A titled box holding radio buttons, one under the other or side by side.
inline QGroupBox* ChoiceGroup(const QString& title, std::initializer_list<QRadioButton*> choices,
                              QWidget* parent, Qt::Orientation orientation = Qt::Vertical) {
    auto* group = new QGroupBox(title, parent);
    auto* layout = new QBoxLayout(
        orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, group);
    for (QRadioButton* choice : choices)
        layout->addWidget(choice);
    return group;
}

} // namespace taldrin
