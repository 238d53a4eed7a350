// Seeding the macro table: all 65 built-in entries, in order, once.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/MemorySettingsStore.h"
#include "macros/BuiltInMacros.h"
#include "macros/MacroTable.h"

namespace taldrin {
namespace {

// Remembers every write in order.
class TRecordingStore : public TMemorySettingsStore {
  public:
    using TWrite = std::tuple<std::string, std::string, std::string>;
    // Every write in call order, those made by the test itself included, which is why the tests
    // clear this before seeding.
    std::vector<TWrite> Writes;
    void WriteString(const std::string& section, const std::string& name,
                     const std::string& value) override {
        Writes.emplace_back(section, name, value);
        // Forwards the write so that later ReadString calls see the value.
        TMemorySettingsStore::WriteString(section, name, value);
    }
};

// One built-in macro: Args is its signature in the letters s, d, m and n, ReqArgs its required
// argument count as text.
struct TSeedRow {
    const char* Section; // upper-cased macro name
    const char* Args;
    const char* ReqArgs;
};

// The table as it must land in the settings, in this order.
const TSeedRow ExpectedSeed[] = {
    {"BACK", "n", "0"},
    {"FILEEXISTS", "ssssss", "1"},
    {"SHELLEXECUTE", "s", "0"},
    {"SHORTCUT", "sssss", "2"},
    {"ALINK", "sssss", "1"},
    {"KLINK", "ssss", "1"},
    {"FIND", "n", "0"},
    {"FINDER", "n", "0"},
    {"MENU", "n", "0"},
    {"BROWSEBUTTONS", "n", "0"},
    {"CHANGEBUTTONBINDING", "sm", "0"},
    {"CONTENTS", "n", "0"},
    {"CREATEBUTTON", "ssm", "0"},
    {"DESTROYBUTTON", "s", "0"},
    {"DISABLEBUTTON", "s", "0"},
    {"ENABLEBUTTON", "s", "0"},
    {"HISTORY", "n", "0"},
    {"NEXT", "n", "0"},
    {"PREV", "n", "0"},
    {"SEARCH", "n", "0"},
    {"SETCONTENTS", "ss", "0"},
    {"ADDACCELERATOR", "dds", "0"},
    {"REMOVEACCELERATOR", "dd", "0"},
    {"JUMPCONTENTS", "s", "0"},
    {"JUMPCONTEXT", "sd", "1"},
    {"JUMPHELPON", "n", "0"},
    {"JUMPID", "ss", "1"},
    {"JUMPKEYWORD", "ss", "0"},
    {"POPUPCONTEXT", "sd", "1"},
    {"POPUPID", "ss", "1"},
    {"ABOUT", "n", "0"},
    {"ANNOTATE", "n", "0"},
    {"APPENDITEM", "ssss", "0"},
    {"BOOKMARKDEFINE", "n", "0"},
    {"BOOKMARKMORE", "n", "0"},
    {"CHANGEITEMBINDING", "ss", "0"},
    {"CHECKITEM", "s", "0"},
    {"COPYDIALOG", "n", "0"},
    {"COPYTOPIC", "n", "0"},
    {"DELETEITEM", "s", "0"},
    {"DISABLEITEM", "s", "0"},
    {"ENABLEITEM", "s", "0"},
    {"EXIT", "n", "0"},
    {"FILEOPEN", "n", "0"},
    {"HELPON", "n", "0"},
    {"INSERTITEM", "ssssd", "0"},
    {"INSERTMENU", "ssd", "0"},
    {"PRINT", "n", "0"},
    {"PRINTERSETUP", "n", "0"},
    {"SETHELPONFILE", "s", "0"},
    {"UNCHECKITEM", "s", "0"},
    {"EXECPROGRAM", "sn", "0"},
    {"EXECFILE", "ssns", "1"},
    {"REGISTERROUTINE", "sss", "0"},
    {"DELETEMARK", "s", "0"},
    {"GOTOMARK", "s", "0"},
    {"IFTHEN", "ss", "0"},
    {"IFTHENELSE", "sss", "0"},
    {"ISMARK", "s", "0"},
    {"NOT", "s", "0"},
    {"SAVEMARK", "s", "0"},
    {"CLOSEWINDOW", "s", "0"},
    {"FOCUSWINDOW", "s", "0"},
    {"HELPONTOP", "n", "0"},
    {"POSITIONWINDOW", "ddddds", "0"},
};

// An empty store must receive exactly two writes per row, Args then ReqArgs, in table order: 65
// rows make 130 writes.
TEST(MacroTableSeed, WritesEveryEntryInOrder) {
    TRecordingStore store;
    SeedMacroTable(store);
    std::vector<TRecordingStore::TWrite> expected;
    for (const TSeedRow& row : ExpectedSeed) {
        expected.emplace_back(std::string("Macros/") + row.Section, "Args", row.Args);
        expected.emplace_back(std::string("Macros/") + row.Section, "ReqArgs", row.ReqArgs);
    }
    EXPECT_EQ(store.Writes, expected);
}

// Each built-in record must have a name of at most 30 characters and a signature of at most 15,
// using only the letters s, d, m and n.
TEST(MacroTableSeed, BuiltInRecordsFitTheirFields) {
    for (const TMacroRecord& m : BuiltInMacros) {
        EXPECT_LE(m.Name.size(), 30u) << m.Name;
        EXPECT_LE(m.Args.size(), 15u) << m.Name;
        EXPECT_EQ(m.Args.find_first_not_of("sdmn"), std::string_view::npos) << m.Name;
    }
}

// Once BACK has a non-empty Args, seeding writes nothing, even when run twice, so an author's own
// JUMPID signature "sss" stays.
TEST(MacroTableSeed, NeverOverwritesOnceBackHasArgs) {
    TRecordingStore store;
    store.WriteString("Macros/BACK", "Args", "n");
    store.WriteString("Macros/JUMPID", "Args", "sss"); // the author's own version
    store.WriteString("Macros/MINE", "Args", "s");
    // Only the writes made by SeedMacroTable count from here on.
    store.Writes.clear();

    SeedMacroTable(store);
    SeedMacroTable(store);
    EXPECT_TRUE(store.Writes.empty());
    EXPECT_EQ(store.ReadString("Macros/JUMPID", "Args"), "sss");
    EXPECT_EQ(store.ReadString("Macros/MINE", "Args"), "s");
}

// A missing and an empty BACK signature both start a full seed of 130 writes; MINE survives
// because seeding writes only to built-in sections.
TEST(MacroTableSeed, SeedsWhenBackIsMissingOrEmpty) {
    for (bool emptyBack : {false, true}) {
        TRecordingStore store;
        if (emptyBack) store.WriteString("Macros/BACK", "Args", "");
        store.WriteString("Macros/MINE", "Args", "s");
        store.Writes.clear();
        SeedMacroTable(store);
        EXPECT_EQ(store.Writes.size(), 130u) << emptyBack;
        EXPECT_EQ(store.ReadString("Macros/BACK", "Args"), "n") << emptyBack;
        EXPECT_EQ(store.ReadString("Macros/MINE", "Args"), "s") << emptyBack;
    }
}

// LookupMacro upper-cases the name to find its section and reads ReqArgs as a number, so "$2"
// gives 2 and a section without Args is not found.
TEST(MacroTableLookup, ReadsSignatureAndCount) {
    TMemorySettingsStore store;
    SeedMacroTable(store);
    store.WriteString("Macros/HEXCOUNT", "Args", "sss");
    store.WriteString("Macros/HEXCOUNT", "ReqArgs", "$2");

    struct {
        const char* Name;
        bool Found;
        const char* Args;
        int32_t ReqArgs;
    } cases[] = {
        {"ShortCut", true, "sssss", 2},
        {"shortcut", true, "sssss", 2},
        {"PositionWindow", true, "ddddds", 0},
        {"HexCount", true, "sss", 2},
        {"Unknown", false, "", 0},
        {"", false, "", 0},
        {"Back/", false, "", 0},
        {"Macros\\BACK", false, "", 0},
    };
    // A lookup that fails yields no value, so Args and ReqArgs are compared only for the names
    // that were found.
    for (const auto& c : cases) {
        auto sig = LookupMacro(store, c.Name);
        ASSERT_EQ(sig.has_value(), c.Found) << c.Name;
        if (!sig) continue;
        EXPECT_EQ(sig->Args, c.Args) << c.Name;
        EXPECT_EQ(sig->ReqArgs, c.ReqArgs) << c.Name;
    }
    // The section is "Macros/" followed by the upper-cased name.
    EXPECT_EQ(MacroSection("jumpId"), "Macros/JUMPID");
}

} // namespace
} // namespace taldrin
