#pragma once
// The dialogs and windows of the project commands - find, replace, the
// preferences, the project options, the contents editor, the manual, the
// two imports and the Delphi parser - created once at their first use and
// kept for the life of the main window, so that they keep their contents
// between uses. They are children of the main window; this object deletes
// them before the main window's editors go. Also the Delphi parser library, loaded when the main
// window is created.
#include <memory>
#include <string>

#include "app/FindReplace.h"
#include "app/MemorySettingsStore.h"
#include "app/PreferencesDialog.h"

namespace taldrin {

class TDelphiParserLibrary;
class TfrmContents;
class TfrmDelphiParse;
class TfrmFind;
class TfrmGenManuals;
class TfrmImportCpp;
class TfrmMain;
class TfrmOptions;
class TfrmQelOptions;
class TfrmReplace;

class TProjectDialogs : public IFindDialogs {
  public:
    explicit TProjectDialogs(TfrmMain& form);
    ~TProjectDialogs() override;

    // Loads "Delphi.LEX" from `programDir` and enables Add-Ons > Delphi
    // Parser when it has its entry point; a library loaded before is
    // unloaded first. Says nothing when it cannot be had.
    bool LoadDelphiParser(const std::string& programDir);
    bool HasDelphiParser() const { return FDelphiParser != nullptr; }

    TfrmFind& Find();
    TfrmReplace& Replace();
    TfrmQelOptions& QelOptions();
    TfrmOptions& Options();
    TfrmContents& Contents();
    TfrmGenManuals& GenManuals();
    TfrmImportCpp& ImportCpp();
    // Only while the parser library is loaded.
    TfrmDelphiParse& DelphiParse();

    // The contents window when it exists.
    TfrmContents* ContentsIfCreated() const { return FContents; }
    TFindReplace& FindReplace() { return FFindReplace; }
    // The settings (the macro table, the preferences); kept in memory when
    // the program keeps none.
    ISettingsStore& Settings();
    // What the preferences dialog holds between uses.
    TPreferencesDialogValues PreferencesValues;

    // IFindDialogs
    bool ExecuteFind(TFindOptions& options) override;
    bool ExecuteReplace(TReplaceOptions& options) override;

  private:
    TfrmMain& FForm;
    TFindReplace FFindReplace;
    TMemorySettingsStore FMemorySettings;
    std::unique_ptr<TDelphiParserLibrary> FDelphiParser;
    TfrmFind* FFind = nullptr;
    TfrmReplace* FReplace = nullptr;
    TfrmQelOptions* FQelOptions = nullptr;
    TfrmOptions* FOptions = nullptr;
    TfrmContents* FContents = nullptr;
    TfrmGenManuals* FGenManuals = nullptr;
    TfrmImportCpp* FImportCpp = nullptr;
    TfrmDelphiParse* FDelphiParse = nullptr;
};

} // namespace taldrin
