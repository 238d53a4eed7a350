// The window definitions without their dialog.
#include <gtest/gtest.h>

#include "app/WindowDefs.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Select first writes the fields passed in into the current window. It then returns the chosen
// window's fields, so edits survive a switch. Add returns the new window's index.
TEST(WindowDefs, SwitchingKeepsEachWindowsFieldsAndOkStoresTheSelectedOne) {
    TWindowDefsEditor defs({DefaultWindow()});
    int32_t second = defs.Add("second");
    EXPECT_EQ(second, 1);
    TWindowFields main = WindowFieldsOf(defs.Windows()[0]);
    main.Left = "10";
    main.Top = "20";
    main.Maximize = true;
    main.KeepOnTop = false;
    TWindowFields shown = defs.Select(1, main);
    // A newly added window shows Left "0" and these two default colours.
    EXPECT_EQ(shown.Left, "0");
    EXPECT_EQ(shown.Color, 0xE1FFFFu);
    EXPECT_EQ(shown.NoScrollColor, 0xC0C0C0u);
    shown.Left = shown.Top = shown.Width = shown.Height = "-1"; // "Default positions"
    shown.Title = "Second";
    // Switching back stored the "-1" texts as -1 numbers. Maximize alone set waMaximize, and
    // KeepOnTop false left its bit clear.
    shown = defs.Select(0, shown);
    EXPECT_EQ(shown.Left, "10");
    EXPECT_EQ(shown.Top, "20");
    EXPECT_TRUE(shown.Maximize);
    EXPECT_EQ(defs.Windows()[0].WindowAttributes, waMaximize);
    const TWindows& w = defs.Windows()[1];
    EXPECT_EQ(w.Title, "Second");
    EXPECT_EQ(w.Left, -1);
    EXPECT_EQ(w.Top, -1);
    EXPECT_EQ(w.Width, -1);
    EXPECT_EQ(w.Height, -1);

    shown.KeepOnTop = true;
    shown.Width = "300";
    // Store writes the fields without switching, and the two flags combine into one attribute
    // value.
    defs.Store(0, shown);
    EXPECT_EQ(defs.Windows()[0].WindowAttributes, waMaximize | waKeepOnTop);
    EXPECT_EQ(defs.Windows()[0].Width, 300);
}

// Store converts every field before writing anything. The bad Height therefore throws, and the
// title change is not kept.
TEST(WindowDefs, BadInputIsRefusedAndChangesNothing) {
    TWindowDefsEditor defs({DefaultWindow()});
    defs.Add("second");
    TWindowFields fields = WindowFieldsOf(defs.Windows()[0]);
    fields.Title = "changed";
    fields.Height = "12px";
    EXPECT_THROW(defs.Store(0, fields), EConvertError);
    EXPECT_EQ(defs.Windows()[0].Title, "");

    // A duplicate name and a blank name are refused. Index 0, "main", cannot be removed, and
    // removing the other window leaves the current index at 0.
    EXPECT_THROW(defs.Add("second"), EQelError);
    EXPECT_THROW(defs.Add(" "), EQelError);
    try {
        defs.Remove(0);
        ADD_FAILURE() << "main removed";
    } catch (const EQelError& e) {
        EXPECT_STREQ(
            e.what(),
            "The window \"main\" cannot be removed: topics and the help project rely on it");
    }
    defs.Remove(1);
    EXPECT_EQ(defs.Names(), std::vector<std::string>{"main"});
    EXPECT_EQ(defs.Current(), 0);
}

} // namespace
} // namespace taldrin
