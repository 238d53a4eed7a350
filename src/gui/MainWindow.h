#pragma once
// TfrmMain: the program's main window - menus, the three tool bars (control
// bar Panel3, text attributes Panel1, colours Panel2), the editor area and the
// status bar with its progress bar.
//
// The window owns the two editor engines - the scrolling-region editor
// (THelpEditor) in the central area and the non-scrolling-region editor
// (TStaticEditor) above it, shown only for topics with a non-scrolling
// region - and shows each in an editor widget. It is their main view
// (IMainView) and their text-attribute bar (ITextAttributeBar).
//
// Every command has one slot named after its menu item; each slot runs its
// work through RunCommand, so that a failure ends the command with a message
// box titled "Taldrin". Commands whose work lives in parts of the program
// that are not connected yet do nothing.
//
// The work is spread over one file per group: MainFileCommands.cpp (New,
// Open, Save, reopen list, auto-save), MainStartClose.cpp (start-up read,
// closing), MainFileDrop.cpp, MainTopicCommands.cpp, MainBuildCommands.cpp,
// MainEditors.cpp (editor widgets, active editor, Edit menu), MainView.cpp,
// MainProjectCommands.cpp (find and replace, options, contents, manual,
// imports, Delphi parser), MainEditCommands.cpp (the content, topic, window
// and macro dialogs).
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "app/MainView.h"
#include "gui/MainServices.h"
#include "platform/TextAttributeBar.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace taldrin {

class IChooserDialogs;
class IContentDialogs;
class IUserDialogs;
class TBuiltInCompileJob;
class TColorGrid;
class TCompileJob;
class TDialogForms;
class TEditorWidget;
class TfrmExec;
class TfrmSplash;
class THelpEditor;
class TLockedSettingsStore;
class TProjectDialogs;
class TQtClipboard;
class TStaticEditor;
class TTopicCommands;
struct TSession;

// The name of a project that was never saved.
inline constexpr const char* UntitledFileName = "Untitled.qel";

class TfrmMain : public QMainWindow, public ITextAttributeBar, public IMainView {
    Q_OBJECT
  public:
    // `services.Dialogs` and `services.Files` must be set.
    TfrmMain(TSession& session, const TMainServices& services, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // "Taldrin - " followed by `name`.
    void SetCaption(const QString& name);
    // The open project's full path, or "Untitled.qel".
    const QString& FileName() const { return FFileName; }
    // The project named on the command line, read when the window is first
    // shown.
    void SetStartupFile(const QString& path) { FStartupFile = path; }
    // The start-up box, shown again by Help > About...
    void SetSplash(TfrmSplash* splash) { FSplash = splash; }
    IUserDialogs& Dialogs() { return FDialogs; }
    // The editors' content dialogs: EditJumpProperties(editor, element) runs
    // the jump properties dialog (Find's "Make jump" passes a null element
    // to make a jump of the selection).
    IContentDialogs& ContentDialogs();
    // Every dialog form, created once with the window (MainEditCommands.cpp).
    TDialogForms& DialogForms() { return *FForms; }
    // What a command that cannot act says.
    static constexpr const char* NoSelectionMessage = "Select the text to format first";
    static constexpr const char* NoButtonMessage =
        "Place the caret on a button, or select the button, first";
    static constexpr const char* NoTablesMessage =
        "Topics cannot hold tables: nothing was inserted or deleted";
    TSession& Session() { return FSession; }

    // The two editor engines and the one that last had the focus.
    THelpEditor& MainEngine() { return *FMainEngine; }
    TStaticEditor& NonScrollEngine() { return *FNonScrollEngine; }
    THelpEditor& ActiveEditor() const;
    // The reopen list, in menu order.
    QStringList ReopenItems() const;
    // The help compiler's output window (created at the first compile).
    TfrmExec* ExecWindow() const { return FExec; }
    // A help compiler run (built-in or outside) is going on.
    bool Compiling() const;
    // Opens the program's own help file at help context `number` (the
    // dialogs' Help buttons, F1 in the editors).
    void ShowHelpContext(int number);
    // F1 in `widget` (or a control in it) opens help context `number`.
    void AddHelpKey(QWidget* widget, int number);
    // The dialogs of the project commands (MainProjectCommands.cpp).
    TProjectDialogs& ProjectDialogs() { return *FProjectDialogs; }

    // Reads `path` as the open project at start (command line, last
    // project): the caption shows the full path. A failure is shown in the
    // box titled "Taldrin"; the open project stays as it was.
    bool OpenStartupProject(const QString& path);

    // Runs a command; a failure it raises is shown in the box titled "Taldrin".
    bool RunCommand(const std::function<void()>& command);

    // --- ITextAttributeBar ----------------------------------------------
    int32_t FontIndex() const override;
    std::string FontText() const override;
    void SetFontIndex(int32_t index) override;
    void SetFontNames(const std::vector<std::string>& names) override;
    std::string FontSizeText() const override;
    int32_t FontSizeIndex() const override;
    void SetFontSizeIndex(int32_t index) override;
    bool StyleDown(TFontStyles style) const override;
    void SetStyleDown(TFontStyles style, bool down) override;
    int32_t ForegroundIndex() const override;
    void SetForegroundIndex(int32_t index) override;

    // --- IMainView ------------------------------------------------------
    void SetStatusText(int panel, const std::string& text) override;
    void SetTopicBox(const std::vector<std::string>& items, int selected) override;
    bool BackTopicEnabled() const override;
    void SetBackTopicEnabled(bool enabled) override;
    void SetBackTopicHint(const std::string& hint) override;
    bool JumpMenuEnabled() const override;
    void SetJumpMenuEnabled(bool enabled) override;
    void SetJumpToEnabled(bool enabled) override;
    void SetJumpPropertiesEnabled(bool enabled) override;
    void ShowTopicProperties() override;
    void NotifyContentsEditor() override;
    void FocusEditor() override;

    // --- Controls other parts of the program use ------------------------
    QToolBar* Panel3; // control bar
    QToolBar* Panel1; // text attributes
    QToolBar* Panel2; // colour table
    QComboBox* cbTopics;
    QComboBox* cbFontNames;
    QComboBox* cbFontSize;
    QToolButton* BoldButton;
    QToolButton* ItalicButton;
    QToolButton* UnderlineButton;
    QToolButton* AlphaPlus;
    QToolButton* AlphaMinus;
    TColorGrid* ColorGrid1;
    QToolButton* btnBackTopic;
    QProgressBar* ProgressBar1;
    QWidget* EditorArea;            // holds the non-scrolling and the scrolling-region editor
    TEditorWidget* MainEditor;      // the scrolling-region editor's window
    TEditorWidget* NonScrollEditor; // the non-scrolling-region editor's window, docked above
    QTimer* Timer1;                 // auto-save
    QMenu* PopupMenu1;              // the editors' pop-up menu

    QAction* Undo1;
    QAction* Redo1;
    QAction* Cut1;
    QAction* Copy1;
    QAction* Paste1;
    QAction* Formatchars1;
    QAction* Jump1;
    QAction* To1;
    QAction* Properties1;
    QAction* Table1;
    QAction* Backtotopic1;
    QAction* DelphiParser1;
    QAction* Controlbar1;
    QAction* Textattributes1;
    QAction* Colortable1;
    QAction* Compile1;
    QToolButton* BtnCompile;
    QMenu* Reopen1;

  public slots:
    // File
    void New1Click();
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void ReopenClick();
    void RTFfile1Click();
    void HelpProject1Click();
    void RTFHPJfiles1Click();
    void MapsClick(); // C, C++ / Pascal / VB, Basic: the item's data names the language
    void Manual1Click();
    void RichTextFormatfile1Click();
    void CCHeaderfile1Click();
    void Exit1Click();
    // Edit
    void Edit1Click(); // the menu opens
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void Bitmap1Click();
    void Button1Click();
    void Formatchars1Click();
    // Search
    void Find1Click();
    void Replace1Click();
    // Project
    void Windows1Click();
    void Macros1Click();
    void Options1Click();
    void Contents1Click();
    void Compile1Click();
    void Run1Click();
    // Topics
    void NewTopic1Click();
    void Next1Click();
    void Previous1Click();
    void DeleteTopic1Click();
    void FindTopic1Click();
    void GotoTopic1Click();
    void Backtotopic1Click();
    void TopicProperties1Click();
    void Duplicate1Click();
    // Jump
    void To1Click();
    void Properties1Click();
    void TableInsert1Click();
    void TableDelete1Click();
    // View
    void Controlbar1Click();
    void Textattributes1Click();
    void Colortable1Click();
    void ViewOptions1Click();
    // Help and add-ons
    void HelpTopics1Click();
    void About1Click();
    void DelphiParser1Click();
    // The editors' pop-up menu
    void PopupMenu1Popup(const QPoint& globalPos);
    void JumptoTopic1Click();
    void ButtonProperties1Click();
    void Clear1Click();
    // Text-attribute bar and topic box
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void AlphaPlusClick();
    void AlphaMinusClick();
    void cbFontNamesChange();
    void cbFontSizeChange();
    void ColorGrid1Change();
    void cbTopicsChange();
    // Auto-save
    void Timer1Timer();

  signals:
    // A help compiler run has ended (its lines are in the output window):
    // the outside compiler's exit code, or for the built-in one 0 when the
    // help file was written and 1 when not.
    void compileFinished(int exitCode);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Window construction, one part per file.
    void CreateMenus();
    void CreateEditorPopupMenu();
    void CreateControlBar();
    void CreateTextAttributeBar();
    void CreateColorBar();
    void CreateEditorArea();
    void CreateStatusBar();
    void CreateEditors();
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    // --- Project file (MainFileCommands.cpp) ---
    // Asks to save a modified project; false when the user cancelled, or
    // when the save that was asked for did not happen.
    bool AskToSave();
    // Save: writes the project under its name after the backup copy, or runs
    // Save As for an untitled project. True when the project was written.
    bool SaveProject();
    bool SaveProjectAs();
    // Backup copy and write under `path`; raises on failure.
    void WriteProject(const QString& path);
    // Bitmaps named without a folder are looked for beside `projectPath`.
    void SetPictureFolder(const QString& projectPath);
    // Reads `path` into the editors; on failure shows which file failed and
    // why, leaves the open project as it was and returns false.
    bool ReadProject(const QString& path);
    // Reads `path` as the open project (Open, a drop): the save question,
    // the read, the reopen list, the caption.
    void OpenFile(const QString& path);
    // After a project was read: its name, the caption, the default topic.
    void ProjectOpened(const QString& path, const QString& caption);
    // Goes to the project's default topic when the preference asks for it.
    void ShowDefaultTopic();
    // The reopen list's menu items from `items`.
    void SetReopenItems(const QStringList& items);
    void AddToReopen(const QString& path);
    void ReadReopenList();
    // The auto-save timer from the preferences' interval (0 = off).
    void StartAutoSaveTimer();

    // A drop of `paths` (full paths, in drop order).
    void FileDrag1Drop(const QStringList& paths);

    // --- Editors (MainEditors.cpp) ---
    // The editor widget that shows the active editor.
    TEditorWidget* ActiveEditorWidget() const;
    void SetActiveEditor(THelpEditor* editor);
    // The active editor has a selection.
    bool ActiveEditorHasSelection() const;
    // The clipboard holds text or content of this program.
    bool ClipboardHasContent() const;
    // Applies the text-attribute bar to the active editor's selection.
    void ApplyTextAttributes(bool focusEditor);
    // Repaints both editors (the non-scrolling one only while it shows).
    void RepaintEditors();

    // --- Dialogs (MainEditCommands.cpp) ---
    // Creates the dialog forms and gives them to both editors.
    void CreateDialogForms();
    // A command that cannot act says why, in a box titled "Taldrin".
    void Tell(const std::string& message);

    // --- Build (MainBuildCommands.cpp) ---
    // The project's file name as the program's file functions take it.
    std::string ProjectPath() const;
    // False when the project was never saved and the user did not save it
    // now: the help files are written beside the project file.
    bool ProjectSavedForBuild();
    void WriteHelpRTF();
    void WriteHelpProject();
    // The outside compiler named by the preference HelpCompiler.
    void StartCompiler();
    void CompilerFinished(int exitCode, const QString& failure);
    // The built-in compiler, writing the project's .HLP.
    void StartBuiltInCompiler();
    void BuiltInCompilerFinished(bool written, const QString& summary);
    // Compile1 and BtnCompile, off while a run goes on.
    void SetCompileEnabled(bool enabled);

    TSession& FSession;
    IUserDialogs& FDialogs;
    TMainServices FServices;
    // The settings behind a lock: the built-in compiler reads the macro
    // table on its own thread (FServices.Settings points here when set).
    std::unique_ptr<TLockedSettingsStore> FLockedSettings;
    QString FFileName;
    QString FStartupFile;
    bool FShownOnce = false;
    // A project is being read or written: the auto-save timer waits.
    bool FFileBusy = false;
    TfrmSplash* FSplash = nullptr;
    QLabel* FStatusPanels[3];
    std::unique_ptr<TQtClipboard> FClipboard;
    std::unique_ptr<THelpEditor> FMainEngine;
    std::unique_ptr<TStaticEditor> FNonScrollEngine;
    std::unique_ptr<TTopicCommands> FTopicCommands;
    // Makes the scrolling-region editor the active one when the
    // non-scrolling region hides.
    QObject* FHideWatcher = nullptr;
    TfrmExec* FExec = nullptr;
    std::unique_ptr<TCompileJob> FCompileJob;
    std::unique_ptr<TBuiltInCompileJob> FBuiltInJob;
    std::unique_ptr<IChooserDialogs> FOwnChoosers;
    std::unique_ptr<TDialogForms> FForms;
    // Last, so that its dialogs go before the editors they work on.
    friend class TProjectDialogs;
    std::unique_ptr<TProjectDialogs> FProjectDialogs;
};

} // namespace taldrin
