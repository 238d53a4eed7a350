#include "app/PreferencesReader.h"

#include <algorithm>

#include "app/PreferencesSettings.h"

namespace taldrin {

// Builds a TPreferences from the Options section, taking each fallback from a default-constructed
// TPreferences, so the struct's initializers are the defaults. Each field is read on its own, and
// a missing or unparseable entry gets its default.
TPreferences ReadPreferences(ISettingsStore& store) {
    namespace N = PreferenceName;
    const TPreferences d;
    const std::string s = OptionsSection;
    auto readBool = [&](const char* name, bool fallback) {
        return ReadSettingBool(store, s, name, fallback);
    };
    auto readInt = [&](const char* name, int32_t fallback) {
        return ReadSettingInteger(store, s, name, fallback);
    };

    TPreferences p;
    p.WantBackups = readBool(N::WantBackups, d.WantBackups);
    p.OpenLastProject = readBool(N::OpenLastProject, d.OpenLastProject);
    // LastProject stays empty unless the reopen flag is on, even when a path is stored.
    if (p.OpenLastProject) p.LastProject = ReadSettingString(store, s, N::LastProject, "");
    p.FontName = ReadSettingString(store, s, N::FontName, d.FontName);
    p.ShowReturns = readBool(N::ShowReturns, d.ShowReturns);
    p.TopicTitleToKeywords = readBool(N::TopicTitleToKeywords, d.TopicTitleToKeywords);
    p.FontSize = readInt(N::FontSize, d.FontSize);
    p.Left = readInt(N::Left, d.Left);
    p.Top = readInt(N::Top, d.Top);
    p.Width = readInt(N::Width, d.Width);
    p.Height = readInt(N::Height, d.Height);
    p.SavePos = readBool(N::SavePos, d.SavePos);
    p.AutoSave = readBool(N::AutoSave, d.AutoSave);
    // The store holds minutes. With auto-save on but no interval stored, this reads 0 and gives 0
    // ms, an off timer, rather than the dialog's default of 30.
    p.AutoSaveInterval = p.AutoSave ? AutoSaveIntervalMs(readInt(N::AutoSaveInterval, 0)) : 0;
    p.DisplayDefTopic = readBool(N::DisplayDefTopic, d.DisplayDefTopic);
    // TopicsApp is taken as stored, with no range check: 0 sorts the topic box, and any other
    // value keeps topic order.
    p.TopicsApp = readInt(N::TopicsApp, d.TopicsApp);
    p.HelpCompiler = ReadSettingString(store, s, N::HelpCompiler, d.HelpCompiler);
    // An empty viewer command could open nothing: it means the default viewer.
    p.HelpViewer = ReadSettingString(store, s, N::HelpViewer, d.HelpViewer);
    if (p.HelpViewer.empty()) p.HelpViewer = d.HelpViewer;
    // At most this many steps: a bad value neither turns undo off nor
    // lets the history grow without bound.
    p.UndoSteps = std::clamp(readInt(N::UndoSteps, d.UndoSteps), 1, MaxUndoSteps);
    return p;
}

} // namespace taldrin
