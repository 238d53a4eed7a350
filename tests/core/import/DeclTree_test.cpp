// The declaration tree: building, walking and deleting nodes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "import/DeclTree.h"

using namespace taldrin;

namespace {

// Buttons unit
//   TFoo = class(TCustomControl)
//     Public
//       procedure Click(Sender: TObject)
//     Publish
//       Caption: string
//   TFooStyle = (fsOne, fsTwo)
TDeclTree SampleTree() {
    // The nodes get indices 0 to 6 in the order they are appended: the unit, TFoo, Public, Click,
    // Publish, Caption, TFooStyle.
    TDeclTree t;
    t.Append(0, "Buttons unit");
    t.Append(1, "TFoo = class(TCustomControl)");
    t.Append(2, "Public");
    t.Append(3, "procedure Click(Sender: TObject)");
    t.Append(2, "Publish");
    t.Append(3, "Caption: string");
    t.Append(1, "TFooStyle = (fsOne, fsTwo)");
    return t;
}

using Nodes = std::vector<size_t>;

// Children lists direct children only. SubtreeEnd is one past the last descendant: TFoo covers 1
// to 5 and ends at 6, and the root ends at Count, 7.
TEST(DeclTree, KnowsLevelsParentsAndChildren) {
    TDeclTree t = SampleTree();
    ASSERT_EQ(t.Count(), 7u);
    EXPECT_EQ(t.Roots(), (Nodes{0}));
    EXPECT_EQ(t.Children(0), (Nodes{1, 6}));
    EXPECT_EQ(t.Children(1), (Nodes{2, 4}));
    EXPECT_EQ(t.Children(4), (Nodes{5}));
    EXPECT_EQ(t.Children(6), (Nodes{}));
    EXPECT_EQ(t.Parent(0), TDeclTree::NoNode);
    EXPECT_EQ(t.Parent(5), 4u);
    EXPECT_EQ(t.Parent(6), 0u);
    EXPECT_EQ(t.Level(5), 3);
    EXPECT_EQ(t.SubtreeEnd(1), 6u);
    EXPECT_EQ(t.SubtreeEnd(0), 7u);
}

// The first node must be level 0, and each later level may be at most one deeper than the node
// before. A refused Append adds nothing, and any further level 0 node becomes another root.
TEST(DeclTree, AppendRefusesToSkipALevel) {
    TDeclTree t;
    EXPECT_THROW(t.Append(1, "orphan"), std::invalid_argument);
    t.Append(0, "root");
    EXPECT_THROW(t.Append(2, "too deep"), std::invalid_argument);
    EXPECT_THROW(t.Append(-1, "negative"), std::invalid_argument);
    EXPECT_EQ(t.Count(), 1u);
    t.Append(0, "second root");
    EXPECT_EQ(t.Roots(), (Nodes{0, 1}));
}

// Deleting Public also takes Click, so 7 nodes become 5 and the later nodes move down two places:
// Publish becomes 2, Caption 3 and TFooStyle 4.
TEST(DeclTree, DeleteRemovesTheNodeWithItsDescendants) {
    TDeclTree t = SampleTree();
    t.Delete(2); // Public with its member
    ASSERT_EQ(t.Count(), 5u);
    EXPECT_EQ(t.Text(2), "Publish");
    EXPECT_EQ(t.Children(1), (Nodes{2}));
    EXPECT_EQ(t.Parent(3), 2u);
    EXPECT_EQ(t.Parent(4), 0u);
    // The class takes Publish and Caption with it, leaving the unit and TFooStyle.
    t.Delete(1); // the class
    ASSERT_EQ(t.Count(), 2u);
    EXPECT_EQ(t.Text(1), "TFooStyle = (fsOne, fsTwo)");
    EXPECT_EQ(t.Parent(1), 0u);
}

TEST(DeclTree, AVeryDeepTreeIsBuiltAndDeletedWithoutRecursion) {
    TDeclTree t;
    // Node i has level i, so every node is the only child of the one before it.
    for (int i = 0; i < 200000; ++i)
        t.Append(i, "n");
    EXPECT_EQ(t.Parent(199999), 199998u);
    EXPECT_EQ(t.SubtreeEnd(0), 200000u);
    // Deleting node 1 removes 199999 nodes in one call.
    t.Delete(1);
    EXPECT_EQ(t.Count(), 1u);
}

} // namespace
