/*
 * Drives the "Generate Help Manuals" dialog. The General tab moves topics between an all-topics
 * list and a chosen list and holds the RTF file name; the Options tab picks the popup and jump
 * fonts. The two list widgets are views of FLists. Before a move, the widgets' selection is copied
 * into FLists, FLists does the move, and both widgets and the four move buttons are rebuilt from
 * it. OK requires only a file name, and FileName and Options then give the results to the caller.
 */
#include "gui/dialogs/GenManuals.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/AppInfo.h"
#include "gui/FileDialogs.h"
#include "gui/dialogs/DialogParts.h"
#include "platform/UserDialogs.h"

namespace taldrin {

namespace {
QListWidget* TopicList(QWidget* parent, const char* name) {
    auto* list = Named(new QListWidget(parent), name);
    // Extended selection lets several topics be picked with Shift or Ctrl and moved in one click.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumWidth(160);
    return list;
}

void ReadSelection(const QListWidget* widget, std::vector<TManualTopicLists::TItem>& list) {
    // Copies the selection by position. The bound on both sizes means that when they differ, only
    // the common rows are copied: a widget of 5 rows and a list of 3 items sets only the first 3
    // flags.
    for (int i = 0; i < widget->count() && i < static_cast<int>(list.size()); ++i)
        list[static_cast<size_t>(i)].Selected = widget->item(i)->isSelected();
}

void ShowList(QListWidget* widget, const std::vector<TManualTopicLists::TItem>& list) {
    // Rebuilds the widget from scratch, so its rows match the list's order and count. Each row's
    // selection is restored from its Selected flag.
    widget->clear();
    for (const auto& item : list) {
        widget->addItem(FromCp1252(item.Text));
        widget->item(widget->count() - 1)->setSelected(item.Selected);
    }
}

TManualFont ManualFont(const QFont& font, const QColor& color) {
    TManualFont result;
    result.Name = ProjectText(font.family());
    // pointSize is -1 for a font sized in pixels, so such a font falls back to 10 points.
    result.Size = font.pointSize() > 0 ? font.pointSize() : 10;
    // 0x00BBGGRR
    result.Color = static_cast<TColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
    // Each QFont flag adds its own TFontStyles bit; a bold italic font gives fsBold | fsItalic.
    result.Style = static_cast<TFontStyles>(
        (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
        (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0));
    return result;
}
} // namespace

TfrmGenManuals::TfrmGenManuals(IUserDialogs& dialogs, IFileDialogs& files, QWidget* parent)
    : QDialog(parent), FDialogs(dialogs), FFiles(files) {
    setObjectName(QStringLiteral("frmGenManuals"));
    setWindowTitle(QStringLiteral("Generate Help Manuals"));
    PageControl1 = Named(new QTabWidget(this), "PageControl1");

    auto* general = new QWidget;
    SrcList = TopicList(general, "SrcList");
    DstList = TopicList(general, "DstList");
    IncludeBtn = Named(new QPushButton(QStringLiteral("&Add >"), general), "IncludeBtn");
    IncAllBtn = Named(new QPushButton(QStringLiteral("Add All"), general), "IncAllBtn");
    ExcludeBtn = Named(new QPushButton(QStringLiteral("<&Remove"), general), "ExcludeBtn");
    ExAllBtn = Named(new QPushButton(QStringLiteral("Remove All"), general), "ExAllBtn");
    // The remove buttons start disabled, and ShowLists sets all four buttons from FLists after
    // every change.
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);
    Edit1 = Named(new QLineEdit(general), "Edit1");
    btnLoad = Named(new QToolButton(general), "btnLoad");
    btnLoad->setText(QStringLiteral("..."));
    btnLoad->setToolTip(QStringLiteral("Load Help Project"));
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {IncludeBtn, IncAllBtn, ExcludeBtn, ExAllBtn})
        moves->addWidget(button);
    moves->addStretch();
    auto* grid = new QGridLayout(general);
    grid->addWidget(new QLabel(QStringLiteral("All Topics"), general), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Topics "), general), 0, 2);
    grid->addWidget(SrcList, 1, 0);
    grid->addLayout(moves, 1, 1);
    grid->addWidget(DstList, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("RTF File Name"), general), 2, 0, 1, 3);
    auto* file = new QHBoxLayout;
    file->addWidget(Edit1, 1);
    file->addWidget(btnLoad);
    grid->addLayout(file, 3, 0, 1, 3);
    PageControl1->addTab(general, QStringLiteral("General"));

    auto* options = new QWidget;
    auto* text = new QGroupBox(QStringLiteral("Text options"), options);
    CheckBoxPopup = Named(new QCheckBox(QStringLiteral("Popup"), text), "CheckBoxPopup");
    btnFontPopup = Named(new QPushButton(QStringLiteral("Font"), text), "btnFontPopup");
    CheckBoxJump = Named(new QCheckBox(QStringLiteral("Jumps"), text), "CheckBoxJump");
    btnFontJump = Named(new QPushButton(QStringLiteral("Font"), text), "btnFontJump");
    auto* textLayout = new QGridLayout(text);
    textLayout->addWidget(CheckBoxPopup, 0, 0);
    textLayout->addWidget(btnFontPopup, 0, 1);
    textLayout->addWidget(CheckBoxJump, 1, 0);
    textLayout->addWidget(btnFontJump, 1, 1);
    textLayout->setColumnStretch(2, 1);
    auto* popups = new QGroupBox(QStringLiteral("Generate popups"), options);
    CheckBoxGlossary =
        Named(new QCheckBox(QStringLiteral("As glossary"), popups), "CheckBoxGlossary");
    CheckBoxFootnote =
        Named(new QCheckBox(QStringLiteral("As page footnotes"), popups), "CheckBoxFootnote");
    auto* popupsLayout = new QVBoxLayout(popups);
    popupsLayout->addWidget(CheckBoxGlossary);
    popupsLayout->addWidget(CheckBoxFootnote);
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(text);
    optionsLayout->addWidget(popups);
    optionsLayout->addStretch();
    PageControl1->addTab(options, QStringLiteral("Options"));

    MakeOkCancel(this, OKBtn, CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(ButtonRow({OKBtn, CancelBtn}));
    resize(480, 380);

    // Both fonts start as 10-point Arial. The colours keep their default until ChooseFont sets
    // them.
    FontPopup = FontJump = QFont(QStringLiteral("Arial"), 10);
    connect(IncludeBtn, &QPushButton::clicked, this, [this] {
        // TakeSelection comes first, so FLists works on what is selected in the widgets right now.
        // Focus then returns to the list the topics came from.
        TakeSelection();
        FLists.IncludeBtnClick();
        ShowLists(SrcList);
    });
    connect(ExcludeBtn, &QPushButton::clicked, this, [this] {
        TakeSelection();
        FLists.ExcludeBtnClick();
        ShowLists(DstList);
    });
    connect(IncAllBtn, &QPushButton::clicked, this, [this] {
        // The "all" moves do not read the selection first, unlike the single moves above.
        FLists.IncAllBtnClick();
        ShowLists(SrcList);
    });
    connect(ExAllBtn, &QPushButton::clicked, this, [this] {
        FLists.ExAllBtnClick();
        ShowLists(DstList);
    });
    connect(btnLoad, &QToolButton::clicked, this, &TfrmGenManuals::btnLoadClick);
    connect(btnFontPopup, &QPushButton::clicked, this,
            [this] { ChooseFont(FontPopup, ColorPopup, QStringLiteral("Popup")); });
    connect(btnFontJump, &QPushButton::clicked, this,
            [this] { ChooseFont(FontJump, ColorJump, QStringLiteral("Jumps")); });
    connect(OKBtn, &QPushButton::clicked, this, &TfrmGenManuals::OKBtnClick);
}

void TfrmGenManuals::FillTopics(const std::vector<std::string>& contexts) {
    // The widgets' selection is copied into FLists before FillSource replaces the source topics.
    // Passing null to ShowLists leaves the focus where it is.
    TakeSelection();
    FLists.FillSource(contexts);
    ShowLists(nullptr);
}

void TfrmGenManuals::TakeSelection() {
    ReadSelection(SrcList, FLists.SrcList);
    ReadSelection(DstList, FLists.DstList);
}

void TfrmGenManuals::ShowLists(QListWidget* focus) {
    ShowList(SrcList, FLists.SrcList);
    ShowList(DstList, FLists.DstList);
    IncludeBtn->setEnabled(FLists.IncludeEnabled());
    IncAllBtn->setEnabled(FLists.IncludeEnabled());
    ExcludeBtn->setEnabled(FLists.ExcludeEnabled());
    ExAllBtn->setEnabled(FLists.ExcludeEnabled());
    if (focus) focus->setFocus();
}

void TfrmGenManuals::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each show puts back the last name chosen with the browse button, so a name typed by hand is
    // replaced when the dialog opens again.
    Edit1->setText(FSavedName);
}

void TfrmGenManuals::btnLoadClick() {
    std::optional<QString> chosen =
        FFiles.SaveFileName({QStringLiteral("Manual"), QStringLiteral("RTF Files (*.RTF)|*.RTF"),
                             QStringLiteral("RTF")});
    // Cancelling the file dialog leaves both the saved name and the edit unchanged.
    if (!chosen) return;
    FSavedName = *chosen;
    Edit1->setText(*chosen);
}

void TfrmGenManuals::ChooseFont(QFont& font, QColor& color, const QString& title) {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, font, this, title);
    // Cancelling the font dialog keeps both the font and the colour. Cancelling only the colour
    // dialog gives an invalid colour, so the new font is kept with the old colour.
    if (!ok) return;
    font = chosen;
    QColor chosenColor = QColorDialog::getColor(color, this, title);
    if (chosenColor.isValid()) color = chosenColor;
}

void TfrmGenManuals::OKBtnClick() {
    // Only the file name is checked; OK still accepts when no topic has been chosen.
    if (Edit1->text().isEmpty()) {
        FDialogs.MessageBox(NoManualFileMessage, AppTitle, TMsgButtons::Ok, TMsgIcon::Stop);
        return;
    }
    accept();
}

QString TfrmGenManuals::FileName() const {
    // Returns the edit's text as it stands, which may differ from FSavedName if it was typed by
    // hand.
    return Edit1->text();
}

TManualOptions TfrmGenManuals::Options() const {
    TManualOptions options;
    // Both fonts and colours are converted even when their check box is off; the Use flags carry
    // whether each one is switched on.
    options.Topics = FLists.Chosen();
    options.UseJumpFont = CheckBoxJump->isChecked();
    options.JumpFont = ManualFont(FontJump, ColorJump);
    options.UsePopupFont = CheckBoxPopup->isChecked();
    options.PopupFont = ManualFont(FontPopup, ColorPopup);
    return options;
}

} // namespace taldrin
