#pragma once
// What the main window needs of the world outside the project: boxes and
// file dialogs to ask the user, the settings that outlive a run, and the
// process runner that starts the help compiler and the help viewer.
namespace taldrin {

class IChooserDialogs;
class IFileDialogs;
class IProcessRunner;
class ISettingsStore;
class IUserDialogs;
class TQtPictureLoader;

struct TMainServices {
    IUserDialogs* Dialogs = nullptr;    // message and input boxes; required
    IFileDialogs* Files = nullptr;      // open and save dialogs; required
    ISettingsStore* Settings = nullptr; // reopen list, window bounds, last project; null: none kept
    IProcessRunner* Runner = nullptr;   // help compiler and viewer; null: those commands report it
    // The session's picture loader, told the open project's folder; may be null.
    TQtPictureLoader* Pictures = nullptr;
    // The font and colour dialogs; null: Qt's own.
    IChooserDialogs* Choosers = nullptr;
};

} // namespace taldrin
