// The preferences dialog's data: what it shows and what OK writes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/MemorySettingsStore.h"
#include "app/PreferencesDialog.h"
#include "app/PreferencesReader.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Keeps every WriteString call in order as a "Section/Name" and value pair, then passes it on to
// the memory store so that later reads see the value.
class TRecordingStore : public TMemorySettingsStore {
  public:
    std::vector<std::pair<std::string, std::string>> Writes; // "Section/Name", value
    void WriteString(const std::string& section, const std::string& name,
                     const std::string& value) override {
        Writes.emplace_back(section + "/" + name, value);
        // The forwarding lets ReadString and ReadPreferences later read back, from this same
        // store, what the dialog wrote.
        TMemorySettingsStore::WriteString(section, name, value);
    }
};

TEST(PreferencesDialog, OkWritesInOrder) {
    TRecordingStore store;
    TPreferencesDialogValues v;
    v.AutoSave = true;
    v.AutoSaveMinutes = "10";
    v.ShowReturns = false;
    v.WantBackups = true;
    v.FontName = "Arial";
    v.FontSize = 3;
    v.DisplayDefTopic = true;
    v.SavePos = true;
    v.OpenLastProject = false;
    v.TopicTitleToKeywords = true;
    v.TopicsOrder = taSorted;
    v.HelpCompiler = "hc /x";
    v.HelpViewer = "viewer";
    TPreferences prefs;
    // The project path is passed separately from the dialog values and is written as LastProject.
    SavePreferencesDialog(store, v, "/work/Guide.qel", prefs);

    // The expected order is the fixed order in which SavePreferencesDialog writes, not
    // alphabetical. AutoSaveInterval is stored as the minutes text typed, and taSorted is stored
    // as TopicsApp "0".
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Options/FontName", "Arial"},
        {"Options/OpenLastProject", "0"},
        {"Options/SavePos", "1"},
        {"Options/WantBackups", "1"},
        {"Options/LastProject", "/work/Guide.qel"},
        {"Options/AutoSave", "1"},
        {"Options/DisplayDefTopic", "1"},
        {"Options/TopicsApp", "0"},
        {"Options/AutoSaveInterval", "10"},
        {"Options/TopicTitleToKeywords", "1"},
        {"Options/FontSize", "3"},
        {"Options/ShowReturns", "0"},
        {"Options/HelpCompiler", "hc /x"},
        {"Options/HelpViewer", "viewer"},
    };
    EXPECT_EQ(store.Writes, expected);

    // Taken over at once...
    EXPECT_TRUE(prefs.AutoSave);
    // The in-memory interval is in milliseconds: 10 minutes × 60000 = 600000.
    EXPECT_EQ(prefs.AutoSaveInterval, 600000);
    EXPECT_EQ(prefs.TopicsApp, 0);
    EXPECT_TRUE(prefs.TopicTitleToKeywords);
    EXPECT_EQ(prefs.FontName, "Arial");
    EXPECT_TRUE(prefs.SavePos);
    EXPECT_TRUE(prefs.DisplayDefTopic);
    EXPECT_EQ(prefs.HelpCompiler, "hc /x");
    EXPECT_EQ(prefs.HelpViewer, "viewer");
    // ...except the size (next start) and the return marks (the main window
    // compares them after the dialog closes).
    EXPECT_EQ(prefs.FontSize, 2);
    EXPECT_TRUE(prefs.ShowReturns);
    // What was written is what the next start reads.
    const TPreferences next = ReadPreferences(store);
    EXPECT_EQ(next.FontSize, 3);
    EXPECT_FALSE(next.ShowReturns);
    EXPECT_EQ(next.AutoSaveInterval, 600000);
    // LastProject was written, but it reads back empty because OpenLastProject was written "0".
    EXPECT_EQ(next.LastProject, "");
}

TEST(PreferencesDialog, AutoSaveOffWritesNoInterval) {
    TRecordingStore store;
    // A value is stored beforehand and Writes is cleared, so only the dialog's own writes are
    // checked and the old value can be seen to survive.
    store.WriteString("Options", "AutoSaveInterval", "7");
    store.Writes.clear();
    TPreferencesDialogValues v;
    v.AutoSave = false;
    // Text that is no number would throw if it were parsed, so this shows the minutes are not
    // converted while AutoSave is off.
    v.AutoSaveMinutes = "not looked at";
    TPreferences prefs;
    prefs.AutoSave = true;
    prefs.AutoSaveInterval = 420000;
    SavePreferencesDialog(store, v, "Untitled.qel", prefs);
    for (const auto& w : store.Writes)
        EXPECT_NE(w.first, "Options/AutoSaveInterval");
    EXPECT_EQ(store.ReadString("Options", "AutoSaveInterval"), "7");
    EXPECT_EQ(store.ReadString("Options", "LastProject"), "Untitled.qel");
    EXPECT_FALSE(prefs.AutoSave);
    // The interval in prefs drops to 0 even though it held 420000 before.
    EXPECT_EQ(prefs.AutoSaveInterval, 0);
}

// taSorted and taUnsorted write 0 and 1. taNeither writes back whatever TopicsApp already held (4
// or 7), so values other than 0 and 1 survive a save.
TEST(PreferencesDialog, TopicsAppChoice) {
    struct {
        TTopicsAppChoice Choice;
        int32_t Before;
        const char* Written;
        int32_t After;
    } cases[] = {
        {taSorted, 4, "0", 0},
        {taUnsorted, 0, "1", 1},
        {taNeither, 4, "4", 4},
        {taNeither, 7, "7", 7},
    };
    for (const auto& c : cases) {
        TMemorySettingsStore store;
        TPreferencesDialogValues v;
        v.TopicsOrder = c.Choice;
        TPreferences prefs;
        prefs.TopicsApp = c.Before;
        // An empty project path is accepted.
        SavePreferencesDialog(store, v, "", prefs);
        EXPECT_EQ(store.ReadString("Options", "TopicsApp"), c.Written);
        EXPECT_EQ(prefs.TopicsApp, c.After);
    }
}

// Empty text, a word and digits with an inner space are all refused with EConvertError, whose
// message quotes the text between single quotes.
TEST(PreferencesDialog, BadMinutesWriteNothing) {
    for (const char* minutes : {"", "ten", "1 0"}) {
        TRecordingStore store;
        TPreferencesDialogValues v;
        v.AutoSave = true;
        v.AutoSaveMinutes = minutes;
        TPreferences prefs;
        try {
            SavePreferencesDialog(store, v, "a.qel", prefs);
            // ADD_FAILURE lets the loop go on and check, for each text, that nothing was written.
            ADD_FAILURE() << "no error for [" << minutes << "]";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + minutes + "' is not a valid integer value");
        }
        // The conversion happens before the first write, so a bad value leaves the store
        // untouched.
        EXPECT_TRUE(store.Writes.empty()) << minutes;
        // prefs keeps its default AutoSave of false, because nothing is taken over when the
        // conversion throws.
        EXPECT_FALSE(prefs.AutoSave);
    }
}

// Loading fills the dialog from the store. WantBackups and FontName are not loaded, so they keep
// whatever the caller set.
TEST(PreferencesDialog, LoadShowsTheStoredValues) {
    TMemorySettingsStore store;
    TPreferencesDialogValues v;
    v.WantBackups = false; // the user's last choice: never loaded
    v.AutoSaveMinutes = "12";
    v.FontName = "Keep";
    LoadPreferencesDialog(store, v);
    EXPECT_FALSE(v.OpenLastProject);
    EXPECT_FALSE(v.SavePos);
    EXPECT_FALSE(v.TopicTitleToKeywords);
    EXPECT_FALSE(v.AutoSave);
    EXPECT_FALSE(v.DisplayDefTopic);
    EXPECT_TRUE(v.ShowReturns);
    // With nothing stored, TopicsApp has the default 4, which shows as taNeither.
    EXPECT_EQ(v.TopicsOrder, taNeither); // TopicsApp 4
    EXPECT_EQ(v.AutoSaveMinutes, "12");  // auto-save off: the box keeps its text
    EXPECT_FALSE(v.WantBackups);
    EXPECT_EQ(v.FontName, "Keep");
    EXPECT_EQ(v.HelpViewer, DefaultHelpViewer);

    store.WriteString("Options", "AutoSave", "1");
    LoadPreferencesDialog(store, v);
    EXPECT_TRUE(v.AutoSave);
    // With AutoSave on and no interval stored, the box shows "30". The reader gives 0 ms in the
    // same state, so this default belongs to the dialog.
    EXPECT_EQ(v.AutoSaveMinutes, "30");

    for (const char* name :
         {"OpenLastProject", "SavePos", "TopicTitleToKeywords", "DisplayDefTopic"})
        store.WriteString("Options", name, "1");
    store.WriteString("Options", "ShowReturns", "0");
    // "0x05" goes through the settings integer rule and shows in decimal as "5".
    store.WriteString("Options", "AutoSaveInterval", "0x05");
    store.WriteString("Options", "HelpCompiler", "hc");
    for (auto [stored, choice] :
         {std::pair{"0", taSorted}, std::pair{"1", taUnsorted}, std::pair{"2", taNeither}}) {
        store.WriteString("Options", "TopicsApp", stored);
        LoadPreferencesDialog(store, v);
        EXPECT_EQ(v.TopicsOrder, choice) << stored;
    }
    EXPECT_TRUE(v.OpenLastProject);
    EXPECT_TRUE(v.SavePos);
    EXPECT_TRUE(v.TopicTitleToKeywords);
    EXPECT_TRUE(v.DisplayDefTopic);
    EXPECT_FALSE(v.ShowReturns);
    EXPECT_EQ(v.AutoSaveMinutes, "5");
    EXPECT_EQ(v.HelpCompiler, "hc");
}

} // namespace
} // namespace taldrin
