#pragma once
// The data side of the preferences dialog (caption "Taldrin Options"): what
// it shows when it opens and what its OK writes to the settings.
#include <cstdint>
#include <string>

#include "app/Preferences.h"
#include "platform/SettingsStore.h"

namespace taldrin {

// The "&Context names appearance" radio buttons. A stored TopicsApp other
// than 0 or 1 checks neither, and OK then keeps the stored value.
enum TTopicsAppChoice { taSorted, taUnsorted, taNeither };

// The dialog's controls. The dialog is created once, so values the settings
// do not fill keep the user's last choice (the backup box is never loaded:
// it starts checked and stays as the user left it).
struct TPreferencesDialogValues {
    // Page "Editor".
    bool AutoSave = false;             // "Autosave Help Project every"
    std::string AutoSaveMinutes = "3"; // the minutes edit box text
    bool ShowReturns = true;           // "Show Soft and Hard Returns"
    bool WantBackups = true;           // "Create backup files when saving"
    std::string FontName;              // "Default Font" name box text
    int32_t FontSize = 2;              // "Default Font" size list position
    bool DisplayDefTopic = false;      // "Initially display Help project default topic ..."
    // Page "General".
    bool SavePos = false;              // "Save QEL window Size and Position"
    bool OpenLastProject = false;      // "Open last project on startup"
    bool TopicTitleToKeywords = false; // "Add Topics Title to Keywords"
    TTopicsAppChoice TopicsOrder = taNeither;
    // The help compiler's command line (empty: HCRTF.EXE) and the viewer.
    std::string HelpCompiler;
    std::string HelpViewer = DefaultHelpViewer;
};

// Showing the dialog: the check boxes, the radio buttons, the compiler and
// viewer, and (when auto-save is on) the minutes, default "30", from the
// settings. The font name and size are the caller's: the current default.
void LoadPreferencesDialog(ISettingsStore& store, TPreferencesDialogValues& values);

// OK: writes FontName, OpenLastProject, SavePos, WantBackups, LastProject
// (`fileName`, whatever it is), AutoSave, DisplayDefTopic, TopicsApp,
// AutoSaveInterval (only with auto-save on), TopicTitleToKeywords, FontSize,
// ShowReturns, HelpCompiler and HelpViewer, in this order, and updates
// `prefs` at once except for FontSize (next start) and ShowReturns (the main
// window compares it after the dialog closes and repaints on a change).
//
// With auto-save on, a minutes text that is not a number raises EConvertError
// before anything is written, so the dialog stays open and the settings keep
// their last good values.
void SavePreferencesDialog(ISettingsStore& store, const TPreferencesDialogValues& values,
                           const std::string& fileName, TPreferences& prefs);

} // namespace taldrin
