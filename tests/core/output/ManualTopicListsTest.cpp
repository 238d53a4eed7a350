// The topic choice of the manual dialog.
#include <gtest/gtest.h>

#include "output/ManualTopicLists.h"

namespace taldrin {
namespace {

std::string Texts(const std::vector<TManualTopicLists::TItem>& list) {
    std::string out;
    for (const auto& item : list)
        out += (out.empty() ? "" : " ") + item.Text + (item.Selected ? "*" : "");
    return out;
}

void Select(std::vector<TManualTopicLists::TItem>& list, std::initializer_list<int> rows) {
    for (int row : rows)
        list[static_cast<size_t>(row)].Selected = true;
}

TEST(ManualTopicLists, MovesBetweenTheLists) {
    struct Case {
        const char* name;
        std::initializer_list<int> selected; // rows of the left list
        std::string src, dst;
    };
    // The left list sorts "b", "C", "a", "D" as a b C D.
    const Case cases[] = {
        {"several arrive in reverse order", {1, 2}, "a D*", "C b"},
        {"the last one: the new last row is selected", {3}, "a b C*", "D"},
        {"none selected: row 0 is selected", {}, "a* b C D", ""},
    };
    for (const Case& c : cases) {
        TManualTopicLists lists;
        lists.FillSource({"b", "C", "a", "D"});
        Select(lists.SrcList, c.selected);
        lists.IncludeBtnClick();
        EXPECT_EQ(Texts(lists.SrcList), c.src) << c.name;
        EXPECT_EQ(Texts(lists.DstList), c.dst) << c.name;
    }

    TManualTopicLists lists;
    lists.FillSource({"b", "C", "a"});
    EXPECT_TRUE(lists.IncludeEnabled());
    EXPECT_FALSE(lists.ExcludeEnabled());
    lists.IncAllBtnClick();
    EXPECT_EQ(Texts(lists.DstList), "a b C");
    EXPECT_FALSE(lists.IncludeEnabled());
    EXPECT_TRUE(lists.ExcludeEnabled());
    // Back to the sorted place.
    Select(lists.DstList, {2, 0});
    lists.ExcludeBtnClick();
    EXPECT_EQ(Texts(lists.SrcList), "a C");
    EXPECT_EQ(Texts(lists.DstList), "b*");
    // A second filling keeps the chosen ones: a chosen topic shows on both sides.
    lists.FillSource({"b", "C", "a"});
    EXPECT_EQ(Texts(lists.SrcList), "a b C");
    EXPECT_EQ(lists.Chosen(), std::vector<std::string>{"b"});
    lists.ExAllBtnClick();
    EXPECT_EQ(Texts(lists.SrcList), "a b b C");
    EXPECT_TRUE(lists.DstList.empty());
}

} // namespace
} // namespace taldrin
