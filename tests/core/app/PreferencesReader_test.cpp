// Reading the preferences at start: defaults, the value rules, and the
// values that depend on others.
#include <gtest/gtest.h>

#include "app/MemorySettingsStore.h"
#include "app/PreferencesReader.h"
#include "app/PreferencesSettings.h"

namespace taldrin {
namespace {

// An empty store gives these defaults. The window bounds default to -1 and UndoSteps to 1000.
TEST(PreferencesReader, NothingStoredGivesTheDefaults) {
    TMemorySettingsStore store;
    const TPreferences p = ReadPreferences(store);
    EXPECT_TRUE(p.WantBackups);
    EXPECT_FALSE(p.OpenLastProject);
    EXPECT_EQ(p.LastProject, "");
    EXPECT_EQ(p.FontName, "MS Sans Serif");
    EXPECT_TRUE(p.ShowReturns);
    EXPECT_FALSE(p.TopicTitleToKeywords);
    EXPECT_EQ(p.FontSize, 2);
    EXPECT_EQ(p.Left, -1);
    EXPECT_EQ(p.Top, -1);
    EXPECT_EQ(p.Width, -1);
    EXPECT_EQ(p.Height, -1);
    EXPECT_FALSE(p.SavePos);
    EXPECT_FALSE(p.AutoSave);
    EXPECT_EQ(p.AutoSaveInterval, 0);
    EXPECT_FALSE(p.DisplayDefTopic);
    EXPECT_EQ(p.TopicsApp, 4);
    EXPECT_EQ(p.HelpCompiler, "");
    EXPECT_EQ(p.HelpViewer, DefaultHelpViewer);
    EXPECT_EQ(p.UndoSteps, 1000);
}

// A stored number is clamped to [1, MaxUndoSteps]. Text that is no number gives the default 1000,
// not the lower bound.
TEST(PreferencesReader, TheUndoStepsStayBetweenOneAndTheMost) {
    const std::pair<const char*, int32_t> cases[] = {
        {"50", 50}, {"0", 1}, {"-7", 1}, {"99999999", MaxUndoSteps}, {"many", 1000}};
    for (const auto& [stored, expected] : cases) {
        TMemorySettingsStore store;
        store.WriteString("Options", "UndoSteps", stored);
        EXPECT_EQ(ReadPreferences(store).UndoSteps, expected) << stored;
    }
}

// Integers are read as decimal, as "0x" hexadecimal ("0x14" = 20) or as "$" hexadecimal ("$100" =
// 256). A negative width is kept as stored.
TEST(PreferencesReader, StoredValuesAreRead) {
    TMemorySettingsStore store;
    auto set = [&](const char* name, const char* value) {
        store.WriteString("Options", name, value);
    };
    set("WantBackups", "0");
    set("FontName", "Arial");
    set("ShowReturns", "0");
    set("TopicTitleToKeywords", "1");
    set("FontSize", "5");
    set("Left", "10");
    set("Top", "0x14");
    set("Width", "-300");
    set("Height", "$100");
    set("SavePos", "1");
    set("DisplayDefTopic", "1");
    set("TopicsApp", "0");
    set("HelpCompiler", "wine HCRTF.EXE");
    set("HelpViewer", "xdg-open");
    const TPreferences p = ReadPreferences(store);
    EXPECT_FALSE(p.WantBackups);
    EXPECT_EQ(p.FontName, "Arial");
    EXPECT_FALSE(p.ShowReturns);
    EXPECT_TRUE(p.TopicTitleToKeywords);
    EXPECT_EQ(p.FontSize, 5);
    EXPECT_EQ(p.Left, 10);
    EXPECT_EQ(p.Top, 20);
    EXPECT_EQ(p.Width, -300);
    EXPECT_EQ(p.Height, 256);
    EXPECT_TRUE(p.SavePos);
    EXPECT_TRUE(p.DisplayDefTopic);
    EXPECT_EQ(p.TopicsApp, 0);
    EXPECT_EQ(p.HelpCompiler, "wine HCRTF.EXE");
    EXPECT_EQ(p.HelpViewer, "xdg-open");
}

// The interval is minutes × 60000 and is set only when AutoSave is "1". For example "0x1E" = 30
// minutes gives 1800000. A missing, unreadable or negative count gives 0.
TEST(PreferencesReader, AutoSaveInterval) {
    struct {
        const char* AutoSave; // nullptr: not stored
        const char* Minutes;
        int32_t ExpectedMs;
    } cases[] = {
        {"1", "5", 300000}, {"1", "0x1E", 1800000},
        {"1", nullptr, 0},  {"1", "five", 0},
        {"1", "-3", 0},     {"1", "99999999", 2147460000}, // as much as the timer holds
        {"0", "5", 0},      {nullptr, "5", 0},
    };
    for (const auto& c : cases) {
        TMemorySettingsStore store;
        if (c.AutoSave) store.WriteString("Options", "AutoSave", c.AutoSave);
        if (c.Minutes) store.WriteString("Options", "AutoSaveInterval", c.Minutes);
        const TPreferences p = ReadPreferences(store);
        EXPECT_EQ(p.AutoSaveInterval, c.ExpectedMs)
            << (c.AutoSave ? c.AutoSave : "-") << " " << (c.Minutes ? c.Minutes : "-");
        // For these cases AutoSave is true only when "1" is stored; "0" or nothing stored leaves
        // it false.
        EXPECT_EQ(p.AutoSave, c.AutoSave && std::string(c.AutoSave) == "1");
    }
}

// LastProject is kept only when OpenLastProject is set; otherwise it reads as empty even though it
// is stored.
TEST(PreferencesReader, LastProjectOnlyWhenOpenLastProject) {
    TMemorySettingsStore store;
    store.WriteString("Options", "LastProject", "/home/a/Guide.qel");
    EXPECT_EQ(ReadPreferences(store).LastProject, "");
    store.WriteString("Options", "OpenLastProject", "1");
    EXPECT_EQ(ReadPreferences(store).LastProject, "/home/a/Guide.qel");
    EXPECT_TRUE(ReadPreferences(store).OpenLastProject);
}

// The reader does not narrow TopicsApp to 0 or 1; 4 comes back as 4.
TEST(PreferencesReader, TopicsAppKeepsAnyValue) {
    TMemorySettingsStore store;
    store.WriteString("Options", "TopicsApp", "4");
    EXPECT_EQ(ReadPreferences(store).TopicsApp, 4);
    store.WriteString("Options", "TopicsApp", "1");
    EXPECT_EQ(ReadPreferences(store).TopicsApp, 1);
}

// "0xZZ" fails the integer rule, so each of these values falls back to its default. An empty
// HelpViewer is treated like a missing one.
TEST(PreferencesReader, UnreadableValuesGiveTheDefault) {
    TMemorySettingsStore store;
    for (const char* name : {"WantBackups", "ShowReturns", "FontSize", "Left", "TopicsApp"})
        store.WriteString("Options", name, "0xZZ");
    store.WriteString("Options", "HelpViewer", "");
    const TPreferences p = ReadPreferences(store);
    EXPECT_TRUE(p.WantBackups);
    EXPECT_TRUE(p.ShowReturns);
    EXPECT_EQ(p.FontSize, 2);
    EXPECT_EQ(p.Left, -1);
    EXPECT_EQ(p.TopicsApp, 4);
    EXPECT_EQ(p.HelpViewer, DefaultHelpViewer);
}

// Surrounding spaces are allowed. "0x" needs at least one digit after it and rejects a sign. Up to
// 32 bits of hexadecimal are taken as two's complement, so 0xFFFFFFFF is -1, and more bits are
// refused. Decimal above INT32_MAX, words and fractions give nullopt.
TEST(PreferencesSettings, IntegerRule) {
    struct {
        const char* Text;
        std::optional<int32_t> Expected;
    } cases[] = {
        {"0", 0},
        {"1", 1},
        {"-1", -1},
        {"42", 42},
        {" 42 ", 42},
        {"0x10", 16},
        {"0xff", 255},
        {"0xFFFFFFFF", -1},
        {"0x7FFFFFFF", 2147483647},
        {"0x", std::nullopt}, // two characters: not the hexadecimal form
        {"0x1G", std::nullopt},
        {"0x-1", std::nullopt},
        {"0x100000000", std::nullopt},
        {"$1F", 31},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"true", std::nullopt},
        {"1.5", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSettingInteger(c.Text), c.Expected) << c.Text;
}

// Booleans go through the integer rule: any nonzero value is true, zero is false, and unreadable
// or missing text gives the fallback. They are written as "1" or "0".
TEST(PreferencesSettings, BooleansAreIntegers) {
    TMemorySettingsStore store;
    struct {
        const char* Text;
        bool Fallback;
        bool Expected;
    } cases[] = {
        {"1", false, true},    {"0", true, false},    {"2", false, true},  {"0x0", true, false},
        {"0x01", false, true}, {"yes", false, false}, {"yes", true, true}, {"-1", false, true},
    };
    for (const auto& c : cases) {
        store.WriteString("S", "B", c.Text);
        EXPECT_EQ(ReadSettingBool(store, "S", "B", c.Fallback), c.Expected) << c.Text;
    }
    EXPECT_TRUE(ReadSettingBool(store, "S", "Missing", true));
    WriteSettingBool(store, "S", "T", true);
    WriteSettingBool(store, "S", "F", false);
    WriteSettingInteger(store, "S", "I", -12);
    EXPECT_EQ(store.ReadString("S", "T"), "1");
    EXPECT_EQ(store.ReadString("S", "F"), "0");
    EXPECT_EQ(store.ReadString("S", "I"), "-12");
}

} // namespace
} // namespace taldrin
