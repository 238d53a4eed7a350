// Panel1, the text-attribute bar, and Panel2, the colour table.
#include <QComboBox>
#include <QToolBar>
#include <QToolButton>

#include "gui/ColorGrid.h"
#include "gui/MainWindow.h"
#include "gui/TextCodec.h"
#include "project/FontList.h"

namespace taldrin {

namespace {

// A tool button that shows its command as styled text ("B", "I", "U", "A+").
QToolButton* AddTextButton(QToolBar* bar, const char* name, const QString& text,
                           const QString& hint, bool checkable) {
    // The button is parented to the bar and added to it, so the bar owns it; the caller keeps the
    // returned pointer to style it and connect its click.
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    // A click never takes the keyboard focus, so the editor keeps it along with its selection
    // while the attribute is applied.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(26, 26);
    bar->addWidget(button);
    return button;
}

// Gives the button's own font the style its letter stands for, in a serif face 15% larger than the
// inherited one; for example, a 9-point font becomes 10.35 points.
void StyleText(QToolButton* button, bool bold, bool italic, bool underline) {
    QFont font = button->font();
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setFamily(QStringLiteral("Serif"));
    font.setPointSizeF(font.pointSizeF() * 1.15);
    button->setFont(font);
}

} // namespace

void TfrmMain::CreateTextAttributeBar() {
    // The break starts a new row below the control bar, which the constructor adds first; the
    // colour bar then joins this row unless the constructor breaks before it.
    addToolBarBreak(Qt::TopToolBarArea);
    Panel1 = new QToolBar(QStringLiteral("Text attributes"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setMovable(false);
    addToolBar(Qt::TopToolBarArea, Panel1);
    QToolBar* bar = Panel1;

    cbFontNames = new QComboBox(bar);
    cbFontNames->setObjectName(QStringLiteral("cbFontNames"));
    cbFontNames->setEditable(false);
    cbFontNames->setMinimumContentsLength(22);
    cbFontNames->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbFontNames->setMaxVisibleItems(20);
    cbFontNames->setToolTip(QStringLiteral("Font"));
    // activated is emitted only for a choice the user makes, so SetFontIndex and SetFontNames
    // never reach cbFontNamesChange and apply nothing to the editor.
    connect(cbFontNames, &QComboBox::activated, this, &TfrmMain::cbFontNamesChange);
    bar->addWidget(cbFontNames);

    cbFontSize = new QComboBox(bar);
    cbFontSize->setObjectName(QStringLiteral("cbFontSize"));
    cbFontSize->setEditable(false);
    for (std::string_view size : FontSizeList)
        cbFontSize->addItem(QString::fromLatin1(size.data(), static_cast<qsizetype>(size.size())));
    // The drop-down is as tall as the size list, so every size shows without scrolling.
    cbFontSize->setMaxVisibleItems(static_cast<int>(FontSizeList.size()));
    cbFontSize->setToolTip(QStringLiteral("Font size"));
    connect(cbFontSize, &QComboBox::activated, this, &TfrmMain::cbFontSizeChange);
    bar->addWidget(cbFontSize);
    bar->addSeparator();

    // The three style buttons are checkable; their checked state is what StyleDown reports and
    // what ApplyTextAttributes reads.
    BoldButton =
        AddTextButton(bar, "BoldButton", QStringLiteral("B"), QStringLiteral("Bold text"), true);
    StyleText(BoldButton, true, false, false);
    ItalicButton = AddTextButton(bar, "ItalicButton", QStringLiteral("I"),
                                 QStringLiteral("Italics text"), true);
    StyleText(ItalicButton, false, true, false);
    UnderlineButton = AddTextButton(bar, "UnderlineButton", QStringLiteral("U"),
                                    QStringLiteral("Underline text"), true);
    StyleText(UnderlineButton, false, false, true);
    bar->addSeparator();
    // A+ and A- are plain buttons that step the size box.
    AlphaPlus = AddTextButton(bar, "AlphaPlus", QStringLiteral("A+"),
                              QStringLiteral("Increment font size"), false);
    AlphaMinus = AddTextButton(bar, "AlphaMinus", QStringLiteral("A-"),
                               QStringLiteral("Decrement font size"), false);
    // For a checkable button, clicked is emitted after the check state has changed, so the command
    // reads the new state.
    connect(BoldButton, &QToolButton::clicked, this, &TfrmMain::BoldButtonClick);
    connect(ItalicButton, &QToolButton::clicked, this, &TfrmMain::ItalicButtonClick);
    connect(UnderlineButton, &QToolButton::clicked, this, &TfrmMain::UnderlineButtonClick);
    connect(AlphaPlus, &QToolButton::clicked, this, &TfrmMain::AlphaPlusClick);
    connect(AlphaMinus, &QToolButton::clicked, this, &TfrmMain::AlphaMinusClick);
}

void TfrmMain::CreateColorBar() {
    // No break comes before this bar, so it sits beside Panel1.
    Panel2 = new QToolBar(QStringLiteral("Color table"), this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setMovable(false);
    addToolBar(Qt::TopToolBarArea, Panel2);
    ColorGrid1 = new TColorGrid(Panel2);
    ColorGrid1->setToolTip(QStringLiteral("Text colour"));
    connect(ColorGrid1, &TColorGrid::Change, this, &TfrmMain::ColorGrid1Change);
    Panel2->addWidget(ColorGrid1);
}

// --- ITextAttributeBar ----------------------------------------------------

int32_t TfrmMain::FontIndex() const {
    return cbFontNames->currentIndex();
}

// An empty string results when no font is selected, because the current text is then empty, or
// when the conversion fails.
std::string TfrmMain::FontText() const {
    // The items came from project text, so they convert back exactly.
    return ToCp1252(cbFontNames->currentText()).value_or(std::string());
}

void TfrmMain::SetFontIndex(int32_t index) {
    // An index outside the list clears the selection instead of keeping the old one; for example,
    // index 5 with three names shows no font.
    cbFontNames->setCurrentIndex(index >= 0 && index < cbFontNames->count() ? index : -1);
}

// After clear, adding items to the empty box selects the first name, so callers set the index
// afterwards, as FormCreate does.
void TfrmMain::SetFontNames(const std::vector<std::string>& names) {
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        items << FromCp1252(name);
    cbFontNames->clear();
    cbFontNames->addItems(items);
}

std::string TfrmMain::FontSizeText() const {
    return cbFontSize->currentText().toStdString(); // digits only
}

int32_t TfrmMain::FontSizeIndex() const {
    return cbFontSize->currentIndex();
}

void TfrmMain::SetFontSizeIndex(int32_t index) {
    cbFontSize->setCurrentIndex(index >= 0 && index < cbFontSize->count() ? index : -1);
}

// Each answer is a button's checked state; a style without a button gives false.
bool TfrmMain::StyleDown(TFontStyles style) const {
    if (style == fsBold) return BoldButton->isChecked();
    if (style == fsItalic) return ItalicButton->isChecked();
    if (style == fsUnderline) return UnderlineButton->isChecked();
    return false;
}

// setChecked does not emit clicked, so the editor's selection is not restyled; a style without a
// button changes nothing.
void TfrmMain::SetStyleDown(TFontStyles style, bool down) {
    if (style == fsBold) BoldButton->setChecked(down);
    if (style == fsItalic) ItalicButton->setChecked(down);
    if (style == fsUnderline) UnderlineButton->setChecked(down);
}

int32_t TfrmMain::ForegroundIndex() const {
    return ColorGrid1->ForegroundIndex();
}

void TfrmMain::SetForegroundIndex(int32_t index) {
    ColorGrid1->SetForegroundIndex(index);
}

// --- Commands of the bar --------------------------------------------------

void TfrmMain::BoldButtonClick() {
    // The buttons and the grid pass false because they never take the focus.
    RunCommand([this] { ApplyTextAttributes(false); });
}

void TfrmMain::ItalicButtonClick() {
    RunCommand([this] { ApplyTextAttributes(false); });
}

void TfrmMain::UnderlineButtonClick() {
    RunCommand([this] { ApplyTextAttributes(false); });
}

void TfrmMain::ColorGrid1Change() {
    RunCommand([this] { ApplyTextAttributes(false); });
}

void TfrmMain::cbFontNamesChange() {
    // The combo boxes pass true: the box took the focus when it opened, and the editor gets it
    // back.
    RunCommand([this] { ApplyTextAttributes(true); });
}

void TfrmMain::cbFontSizeChange() {
    RunCommand([this] { ApplyTextAttributes(true); });
}

void TfrmMain::AlphaPlusClick() {
    // At the last size the index stays, but the change is still applied. For example, with ten
    // sizes an index of 9 stays 9, and with no selection (-1) the next index is 0, the smallest
    // size.
    int next = cbFontSize->currentIndex() + 1;
    if (next < cbFontSize->count()) cbFontSize->setCurrentIndex(next);
    cbFontSizeChange();
}

void TfrmMain::AlphaMinusClick() {
    // At the first size the index stays at 0. With no selection, previous is -2, so the box stays
    // empty and the size text is empty.
    int previous = cbFontSize->currentIndex() - 1;
    if (previous >= 0) cbFontSize->setCurrentIndex(previous);
    cbFontSizeChange();
}

} // namespace taldrin
