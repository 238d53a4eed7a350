// The reopen list and what the main window writes when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MemorySettingsStore.h"
#include "app/PreferencesSession.h"

namespace taldrin {
namespace {

using TList = std::vector<std::string>;

// Reading starts at Reopen/"0" and stops at the first missing or empty entry, taking at most
// eleven ("0" to "10"). A list stored from "1" onward therefore reads as empty, and "11" is never
// read.
TEST(ReopenList, ReadsUpToTheFirstGap) {
    struct {
        std::vector<std::pair<const char*, const char*>> Stored;
        TList Expected;
    } cases[] = {
        {{}, {}},
        {{{"0", "/a.qel"}, {"1", "/b.qel"}}, {"/a.qel", "/b.qel"}},
        {{{"0", "/a.qel"}, {"2", "/c.qel"}}, {"/a.qel"}},
        {{{"0", "/a.qel"}, {"1", ""}, {"2", "/c.qel"}}, {"/a.qel"}},
        {{{"1", "/b.qel"}}, {}},
        {{{"0", "0"},
          {"1", "1"},
          {"2", "2"},
          {"3", "3"},
          {"4", "4"},
          {"5", "5"},
          {"6", "6"},
          {"7", "7"},
          {"8", "8"},
          {"9", "9"},
          {"10", "10"},
          {"11", "11"}},
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
    };
    // Each case uses a fresh store, so no entries leak between cases.
    for (const auto& c : cases) {
        TMemorySettingsStore store;
        for (auto [name, value] : c.Stored)
            store.WriteString("Reopen", name, value);
        EXPECT_EQ(ReadReopenList(store), c.Expected);
    }
}

// Only the first 11 of 13 items are written, under "0" to "10".
TEST(ReopenList, WritesAtMostElevenInOrder) {
    TMemorySettingsStore store;
    TList items;
    for (int i = 0; i < 13; ++i)
        items.push_back("/p" + std::to_string(i) + ".qel");
    WriteReopenList(store, items);
    // A Size of 11 shows that no count or other entry is written besides the items.
    EXPECT_EQ(store.Size(), 11u);
    EXPECT_EQ(store.ReadString("Reopen", "0"), "/p0.qel");
    EXPECT_EQ(store.ReadString("Reopen", "10"), "/p10.qel");
    EXPECT_FALSE(store.Contains("Reopen", "11"));
    EXPECT_EQ(ReadReopenList(store), TList(items.begin(), items.begin() + 11));
}

// The bounds are written only when SavePos is "1" in the store. LastProject is written for named
// projects whether or not SavePos is set.
TEST(CloseSettings, BoundsOnlyWithSavePosAndNamedProjectsOnly) {
    const TWindowBounds bounds{10, 20, 640, 480};
    {
        TMemorySettingsStore store;
        WriteCloseSettings(store, bounds, "Untitled.qel");
        // With the "Untitled.qel" name nothing at all is written, not even LastProject.
        EXPECT_EQ(store.Size(), 0u);
    }
    {
        TMemorySettingsStore store;
        store.WriteString("Options", "SavePos", "1");
        WriteCloseSettings(store, bounds, "/work/Guide.qel");
        EXPECT_EQ(store.ReadString("Options", "Left"), "10");
        EXPECT_EQ(store.ReadString("Options", "Top"), "20");
        EXPECT_EQ(store.ReadString("Options", "Width"), "640");
        EXPECT_EQ(store.ReadString("Options", "Height"), "480");
        EXPECT_EQ(store.ReadString("Options", "LastProject"), "/work/Guide.qel");
    }
    {
        TMemorySettingsStore store;
        store.WriteString("Options", "SavePos", "0");
        WriteCloseSettings(store, bounds, "/work/Guide.qel");
        EXPECT_FALSE(store.Contains("Options", "Left"));
        EXPECT_EQ(store.ReadString("Options", "LastProject"), "/work/Guide.qel");
    }
}

} // namespace
} // namespace taldrin
