// The language table of the project options and the help project file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/LanguageTable.h"

namespace taldrin {
namespace {

TEST(LanguageTable, RowsAndIdentifiers) {
    struct {
        int32_t Row;
        const char* Name;
        uint32_t Lcid;
    } cases[] = {
        {0, "American", 0x0409},
        {1, "Australian", 0x0C09},
        {4, "Moldavia", 0x0819},
        {6, "Moldavia", 0x0818},
        {8, "Morocco", 0x1801},
        {9, "British", 0x0809},
        {12, "Norwegian (Bokmal)", 0x0414},
        {33, "Germany", 0x042E},
        {36, "Spanish (Modern Sort)", 0x0C0A},
        {44, "Swiss (French)", 0x100C},
        {49, "Jordan\t", 0x2C01},
        {58, "U.A.E.", 0x3801},
        {64, "Zulu", 0x0436},
        {65, "Luxembourg (German)", 0x1007},
    };
    for (const auto& c : cases) {
        // The row goes into the failure message so that a mismatch shows which case failed. Rows 4
        // and 6 share the name "Moldavia" and differ only in identifier, so a name alone does not
        // pick one row.
        EXPECT_EQ(LanguageName(c.Row), c.Name) << c.Row;
        EXPECT_EQ(LanguageLcid(c.Row), c.Lcid) << c.Row;
    }
}

TEST(LanguageTable, FiveNamesEndWithATab) {
    std::set<int32_t> tabbed;
    // Every row from 0 to LanguageCount - 1 is visited. The count is compared as int32_t, the row
    // type the lookups take.
    for (int32_t row = 0; row < static_cast<int32_t>(LanguageCount); ++row) {
        std::string_view name = LanguageName(row);
        // ASSERT ends the test on an empty name before name.back() reads past it.
        ASSERT_FALSE(name.empty()) << row;
        if (name.back() == '\t') tabbed.insert(row);
    }
    // The trailing tab is part of the stored name, so exactly these five rows compare equal only
    // with the tab included.
    EXPECT_EQ(tabbed, (std::set<int32_t>{37, 47, 49, 51, 53}));
    EXPECT_EQ(LanguageName(37), "Hungarian\t");
    EXPECT_EQ(LanguageName(47), "Italian (Standard)\t");
    EXPECT_EQ(LanguageName(51), "Kuwait\t");
    EXPECT_EQ(LanguageName(53), "Latvia\t");
}

TEST(LanguageTable, NoLanguageOutsideTheTable) {
    // Negative rows, 66 (the first row after row 65) and both int32_t extremes give no identifier
    // and an empty name rather than failing.
    for (int32_t row : {-1, -2, 66, 1000, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(LanguageLcid(row), std::nullopt) << row;
        EXPECT_EQ(LanguageName(row), "") << row;
    }
}

} // namespace
} // namespace taldrin
