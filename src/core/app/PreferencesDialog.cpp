/*
 * Moves the preferences dialog's values between the Options section of the settings store and the
 * live TPreferences. Loading fills only the controls that have stored values, leaving the font and
 * backup fields as the caller set them. Saving checks the minutes text first, then writes every
 * control and copies most of them into the preferences so they take effect at once.
 */
#include "app/PreferencesDialog.h"

#include "app/PreferencesSettings.h"
#include "util/Convert.h"
#include "util/Errors.h"

namespace taldrin {

namespace N = PreferenceName;

void LoadPreferencesDialog(ISettingsStore& store, TPreferencesDialogValues& values) {
    const std::string s = OptionsSection;
    values.OpenLastProject = ReadSettingBool(store, s, N::OpenLastProject, false);
    values.SavePos = ReadSettingBool(store, s, N::SavePos, false);
    values.TopicTitleToKeywords = ReadSettingBool(store, s, N::TopicTitleToKeywords, false);
    values.AutoSave = ReadSettingBool(store, s, N::AutoSave, false);
    values.DisplayDefTopic = ReadSettingBool(store, s, N::DisplayDefTopic, false);
    values.ShowReturns = ReadSettingBool(store, s, N::ShowReturns, true);
    // Only 0 and 1 pick a radio button; the default 4, like any other stored number, checks
    // neither, and saving then writes that number back unchanged.
    switch (ReadSettingInteger(store, s, N::TopicsApp, 4)) {
    case 0:
        values.TopicsOrder = taSorted;
        break;
    case 1:
        values.TopicsOrder = taUnsorted;
        break;
    default:
        values.TopicsOrder = taNeither;
        break;
    }
    // The minutes box is refilled only with auto-save on; otherwise it keeps whatever text it last
    // held. The stored interval is in minutes, the unit SavePreferencesDialog writes.
    if (values.AutoSave)
        values.AutoSaveMinutes = IntToStr(ReadSettingInteger(store, s, N::AutoSaveInterval, 30));
    values.HelpCompiler = ReadSettingString(store, s, N::HelpCompiler, "");
    values.HelpViewer = ReadSettingString(store, s, N::HelpViewer, DefaultHelpViewer);
    if (values.HelpViewer.empty()) values.HelpViewer = DefaultHelpViewer;
}

void SavePreferencesDialog(ISettingsStore& store, const TPreferencesDialogValues& values,
                           const std::string& fileName, TPreferences& prefs) {
    // Convert first: a bad minutes text must not leave half the values written.
    int32_t minutes = 0;
    if (values.AutoSave) {
        auto parsed = TryStrToInt(Trim(values.AutoSaveMinutes));
        if (!parsed) throw EConvertError(InvalidIntegerMessage(values.AutoSaveMinutes));
        minutes = *parsed;
    }

    // Starting from the current value lets taNeither write back what TopicsApp already held, so 4
    // stays 4.
    int32_t topicsApp = prefs.TopicsApp;
    if (values.TopicsOrder == taSorted) topicsApp = 0;
    if (values.TopicsOrder == taUnsorted) topicsApp = 1;

    const std::string s = OptionsSection;
    store.WriteString(s, N::FontName, values.FontName);
    WriteSettingBool(store, s, N::OpenLastProject, values.OpenLastProject);
    WriteSettingBool(store, s, N::SavePos, values.SavePos);
    WriteSettingBool(store, s, N::WantBackups, values.WantBackups);
    store.WriteString(s, N::LastProject, fileName);
    WriteSettingBool(store, s, N::AutoSave, values.AutoSave);
    WriteSettingBool(store, s, N::DisplayDefTopic, values.DisplayDefTopic);
    WriteSettingInteger(store, s, N::TopicsApp, topicsApp);
    // With auto-save off the old interval stays in the store, so turning auto-save back on later
    // shows the previous minutes.
    if (values.AutoSave) WriteSettingInteger(store, s, N::AutoSaveInterval, minutes);
    WriteSettingBool(store, s, N::TopicTitleToKeywords, values.TopicTitleToKeywords);
    WriteSettingInteger(store, s, N::FontSize, values.FontSize);
    WriteSettingBool(store, s, N::ShowReturns, values.ShowReturns);
    store.WriteString(s, N::HelpCompiler, values.HelpCompiler);
    store.WriteString(s, N::HelpViewer, values.HelpViewer);

    prefs.AutoSave = values.AutoSave;
    // The store keeps minutes, the preferences keep the timer's milliseconds: 15 minutes becomes
    // 900000. Zero or negative minutes give 0, an off timer, although AutoSave stays true.
    prefs.AutoSaveInterval = values.AutoSave ? AutoSaveIntervalMs(minutes) : 0;
    prefs.TopicsApp = topicsApp;
    prefs.TopicTitleToKeywords = values.TopicTitleToKeywords;
    // An empty font name is still written to the store but not taken into prefs, so the editor
    // keeps its current font.
    if (!values.FontName.empty()) prefs.FontName = values.FontName;
    prefs.WantBackups = values.WantBackups;
    prefs.OpenLastProject = values.OpenLastProject;
    prefs.SavePos = values.SavePos;
    prefs.DisplayDefTopic = values.DisplayDefTopic;
    prefs.HelpCompiler = values.HelpCompiler;
    prefs.HelpViewer = values.HelpViewer.empty() ? TPreferences{}.HelpViewer : values.HelpViewer;
}

} // namespace taldrin
