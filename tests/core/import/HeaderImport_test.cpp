// The two-list model of the header import.
#include "import/HeaderImport.h"

#include <gtest/gtest.h>

#include "util/Errors.h"

namespace taldrin {
namespace {

// One caption per row, marked "*" when selected, each followed by a blank.
std::string Captions(const TDefineList& list) {
    std::string out;
    for (const auto& item : list.Items)
        out += item.Row.Context + (item.Selected ? "* " : " ");
    return out;
}

// The four move buttons as one string: > include, A include all, < exclude, a exclude all, or "-"
// where the button is disabled.
std::string Buttons(const THeaderImport& d) {
    std::string out;
    out += d.IncludeBtnEnabled ? '>' : '-';
    out += d.IncAllBtnEnabled ? 'A' : '-';
    out += d.ExcludeBtnEnabled ? '<' : '-';
    out += d.ExAllBtnEnabled ? 'a' : '-';
    return out;
}

// Five rows A to E with values 1 to 5, used where only order and selection matter.
const char* const FiveDefines = "#define A 1\n#define B 2\n#define C 3\n#define D 4\n#define E 5\n";

TEST(HeaderImport, LoadFillsTheSourceListAndSetsButtons) {
    THeaderImport d;
    EXPECT_EQ(Buttons(d), ">A--"); // the initial layout
    // A stale destination row, to show that loading a header empties the destination list.
    d.DstListView.Append({"OLD", "9"});
    d.LoadDefinesFromText("#define IDH_A 10 // x\n#define IDH_B 0x1F\n");
    EXPECT_EQ(Captions(d.SrcListView), "IDH_A IDH_B ");
    EXPECT_EQ(d.SrcListView.Items[1].Row.MapNumber, "0x1F");
    EXPECT_EQ(d.DstListView.Count(), 0);
    EXPECT_EQ(Buttons(d), ">A--");

    // A text without defines empties the source list and disables all four buttons.
    d.LoadDefinesFromText("int x;\n");
    EXPECT_EQ(d.SrcListView.Count(), 0);
    EXPECT_EQ(Buttons(d), "----");
}

TEST(HeaderImport, LoadsAHeaderFile) {
    THeaderImport d;
    // The fixture path is built by joining string literals. Rows with bad values, such as
    // "(IDH_OPEN", still load here, since values are only checked at OK.
    d.LoadDefines(TALDRIN_FIXTURES "/headers/helpids.h");
    EXPECT_EQ(Captions(d.SrcListView), "IDH_CONTENTS IDH_OPEN IDH_SAVE IDH_INDENTED IDH_BAD "
                                       "IDH_NEG IDH_TAB IDH_PAREN IDH_SUFFIX ");
    EXPECT_EQ(d.SrcListView.Items[1].Row.MapNumber, "0x0010");
    EXPECT_EQ(d.SrcListView.Items[2].Row.MapNumber, "0x11");
    EXPECT_EQ(d.SrcListView.Items[4].Row.MapNumber, "(IDH_OPEN");
    EXPECT_EQ(d.SrcListView.Items[5].Row.MapNumber, "-3");
}

TEST(HeaderImport, AFileThatCannotBeReadIsNamedAndChangesNothing) {
    THeaderImport d;
    d.LoadDefinesFromText(FiveDefines);
    const std::string missing = TALDRIN_FIXTURES "/headers/no-such-file.h";
    try {
        d.LoadDefines(missing);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        // The message must contain the path, and the source list keeps its five rows after the
        // failed load.
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_EQ(d.SrcListView.Count(), 5);
}

TEST(HeaderImport, IncludeMovesSelectedRowsInReverseOrder) {
    THeaderImport d;
    d.LoadDefinesFromText(FiveDefines);
    // Selects B, C and E.
    for (int i : {1, 2, 4})
        d.SrcListView.SetSelected(i, true);
    EXPECT_EQ(d.GetFirstSelection(d.SrcListView), 1);
    // Rows move from the highest selected index down, which gives E C B in the destination. The
    // source then selects index 1, which now holds D.
    d.IncludeBtnClick();
    EXPECT_EQ(Captions(d.DstListView), "E C B ");
    EXPECT_EQ(Captions(d.SrcListView), "A D* "); // the first selected index, clamped
    EXPECT_EQ(d.FocusedList, &d.SrcListView);
    EXPECT_EQ(Buttons(d), ">A<a");
    EXPECT_EQ(d.DstListView.Items[0].Row.MapNumber, "5");
}

TEST(HeaderImport, SetItemClampsTheIndex) {
    THeaderImport d;
    d.LoadDefinesFromText(FiveDefines);
    d.SrcListView.SetSelected(4, true);
    d.IncludeBtnClick();
    EXPECT_EQ(Captions(d.SrcListView), "A B C D* "); // past the last row: the last row

    d.SrcListView.ClearSelection();
    d.IncludeBtnClick(); // nothing selected: nothing moves, the first row is selected
    EXPECT_EQ(Captions(d.SrcListView), "A* B C D ");
    EXPECT_EQ(Captions(d.DstListView), "E ");

    TDefineList empty(true);
    // An empty list gets no selection but still takes the focus.
    d.SetItem(empty, 3);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(d.FocusedList, &empty);
}

TEST(HeaderImport, ExcludeMovesTheDestinationRowBack) {
    THeaderImport d;
    d.LoadDefinesFromText(FiveDefines);
    d.IncAllBtnClick();
    EXPECT_EQ(Captions(d.DstListView), "A B C D E ");
    EXPECT_EQ(d.SrcListView.Count(), 0);
    EXPECT_EQ(Buttons(d), "--<a");

    d.DstListView.SetSelected(1, true);
    d.DstListView.SetSelected(3, true); // one row at a time: B is no longer selected
    EXPECT_EQ(Captions(d.DstListView), "A B C D* E ");
    d.ExcludeBtnClick();
    // D is appended to the source list. The destination selects the index D left, 3, which now
    // holds E.
    EXPECT_EQ(Captions(d.SrcListView), "D ");
    EXPECT_EQ(Captions(d.DstListView), "A B C E* ");
    EXPECT_EQ(d.FocusedList, &d.DstListView);
    EXPECT_EQ(Buttons(d), ">A<a");

    // Exclude-all appends the destination rows, in their order, after the D already there.
    d.ExcAllBtnClick();
    EXPECT_EQ(Captions(d.SrcListView), "D A B C E ");
    EXPECT_EQ(d.DstListView.Count(), 0);
    EXPECT_EQ(Buttons(d), ">A--");
}

TEST(HeaderImport, EditedCaptionsMove) {
    THeaderImport d;
    d.LoadDefinesFromText("#define A 1\n");
    // The caption is edited in place. Include moves the row as it now is, not as it was loaded.
    d.SrcListView.Items[0].Row.Context = "Renamed";
    d.SrcListView.SetSelected(0, true);
    d.IncludeBtnClick();
    EXPECT_EQ(d.DstListView.Items[0].Row, (TDefineRow{"Renamed", "1"}));
}

} // namespace
} // namespace taldrin
