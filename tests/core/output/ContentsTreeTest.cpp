// The editing rules of the contents tree.
#include <gtest/gtest.h>

#include "ContentsTestTree.h"

namespace taldrin::test {
namespace {

// The contents line end, so that sample text can be built from adjacent string literals.
#define NL "\r\n"

// Book (header) with Page1 and Page2 under it, then Web (macro) and Last (topic).
const std::string kSample = ":Base  Guide.HLP>main" NL ":Title Guide" NL "1 Book" NL "2 Page1=p1" NL
                            "2 Page2=p2" NL "1 Web=!ExecFile(x)" NL "1 Last=last" NL;

// Book has children, so it is a header with image 0. The pages, the macro and the last topic are
// leaves with image 2.
const std::string kSampleOutline = "1 Book H0 | 2 Page1 T2 | 2 Page2 T2 | 1 Web M2 | 1 Last T2";

// Insert on the title node appends a new topic at level 1 after all entries, then selects and
// expands it. On an entry, Insert puts the new topic before that entry at the same level. With
// nothing selected it changes nothing and returns teNone.
TEST(ContentsTree, Insert) {
    TContentsTree tree = TreeOf(kSample);
    tree.Select(&tree.Title());
    EXPECT_EQ(tree.KeyUp(tkInsert, false), teChanged);
    EXPECT_EQ(Outline(tree), kSampleOutline + " | 1 Header (Change it !!) T2");
    ASSERT_NE(tree.Selected(), nullptr);
    EXPECT_EQ(tree.Selected()->Text, "Header (Change it !!)");
    EXPECT_EQ(tree.Selected()->Item()->EntryKind, ekTopic);
    EXPECT_TRUE(tree.Selected()->Expanded);

    tree.Select(Find(tree, "Page2"));
    EXPECT_EQ(tree.Insert(), teChanged);
    EXPECT_EQ(Outline(tree), "1 Book H0 | 2 Page1 T2 | 2 Header (Change it !!) T2 | 2 Page2 T2 | "
                             "1 Web M2 | 1 Last T2 | 1 Header (Change it !!) T2");

    tree.Select(nullptr);
    EXPECT_EQ(tree.Insert(), teNone);
}

TEST(ContentsTree, Delete) {
    struct Case {
        const char* name;
        const char* selected;
        std::string outline;
        const char* nowSelected;
    };
    // After a delete the next sibling is selected. Without one the parent is selected, which for
    // the last top-level entry is the title node. A deleted entry takes its subtree with it.
    const Case cases[] = {
        {"the next sibling is selected", "Page1", "1 Book H0 | 2 Page2 T2 | 1 Web M2 | 1 Last T2",
         "Page2"},
        {"the next sibling keeps its kind", "Book", "1 Web M2 | 1 Last T2", "Web"},
        {"else the parent, which keeps a book image while it has children", "Page2",
         "1 Book H0 | 2 Page1 T2 | 1 Web M2 | 1 Last T2", "Book"},
        {"the title node ends up selected", "Last",
         "1 Book H0 | 2 Page1 T2 | 2 Page2 T2 | 1 Web M2", "Contents Title: Guide"},
    };
    for (const Case& c : cases) {
        TContentsTree tree = TreeOf(kSample);
        tree.Select(Find(tree, c.selected));
        EXPECT_EQ(tree.KeyUp(tkDelete, false), teChanged) << c.name;
        EXPECT_EQ(Outline(tree), c.outline) << c.name;
        ASSERT_NE(tree.Selected(), nullptr) << c.name;
        EXPECT_EQ(tree.Selected()->Text, c.nowSelected) << c.name;
    }

    // Deleting the last child turns its header into a page; a macro entry
    // selected afterwards keeps its kind.
    TContentsTree tree = TreeOf(kSample);
    tree.Select(Find(tree, "Page1"));
    tree.Delete();
    tree.Delete();
    EXPECT_EQ(Outline(tree), "1 Book T2 | 1 Web M2 | 1 Last T2");
    EXPECT_EQ(tree.Selected()->Text, "Book");
    tree.Select(Find(tree, "Book"));
    tree.Delete();
    EXPECT_EQ(Outline(tree), "1 Web M2 | 1 Last T2");
    EXPECT_EQ(tree.Selected()->Item()->Macro, "ExecFile(x)");

    // The title node cannot be deleted.
    tree.Select(&tree.Title());
    EXPECT_EQ(tree.Delete(), teNone);
    EXPECT_EQ(tree.KeyUp(tkDelete, true), teNone); // Ctrl+Delete has no rule
}

TEST(ContentsTree, InsertChild) {
    // Ctrl+Insert adds a new topic as the last child of the selected entry and selects it at level
    // 2. The title node only beeps. Web turns from a macro into a header with image 1.
    TContentsTree tree = TreeOf(kSample);
    tree.Select(&tree.Title());
    EXPECT_EQ(tree.KeyUp(tkInsert, true), teBeep);
    tree.Select(Find(tree, "Web"));
    EXPECT_EQ(tree.KeyUp(tkInsert, true), teChanged);
    EXPECT_EQ(Outline(tree), "1 Book H0 | 2 Page1 T2 | 2 Page2 T2 | 1 Web H1 | "
                             "2 Header (Change it !!) T2 | 1 Last T2");
    EXPECT_EQ(tree.Selected()->Level(), 2);
}

TEST(ContentsTree, Indent) {
    // Ctrl+Right makes the selected entry the last child of its previous sibling, which becomes a
    // header. An entry without a previous sibling stays put, and the title node beeps. When Web
    // moves under Book it lands after Page2 and carries Last along at level 3.
    TContentsTree tree = TreeOf(kSample);
    tree.Select(&tree.Title());
    EXPECT_EQ(tree.KeyUp(tkRight, true), teBeep);
    tree.Select(Find(tree, "Book"));
    EXPECT_EQ(tree.Indent(), teNone); // no previous sibling
    tree.Select(Find(tree, "Last"));
    EXPECT_EQ(tree.KeyUp(tkRight, false), teNone); // plain Right has no rule
    EXPECT_EQ(tree.KeyUp(tkRight, true), teChanged);
    EXPECT_EQ(Outline(tree), "1 Book H0 | 2 Page1 T2 | 2 Page2 T2 | 1 Web H1 | 2 Last T2");
    EXPECT_EQ(tree.Selected()->Text, "Last");
    // The moved entry takes its subtree along.
    tree.Select(Find(tree, "Web"));
    tree.Indent();
    EXPECT_EQ(Outline(tree), "1 Book H1 | 2 Page1 T2 | 2 Page2 T2 | 2 Web H1 | 3 Last T2");
}

TEST(ContentsTree, Outdent) {
    // Ctrl+Left moves the entry up one level, right after its parent's subtree, and leaves its
    // later siblings under the parent. Once Page2 leaves, Book has no children and becomes a topic
    // with image 2.
    TContentsTree tree = TreeOf(kSample);
    tree.Select(&tree.Title());
    EXPECT_EQ(tree.KeyUp(tkLeft, true), teBeep);
    tree.Select(Find(tree, "Web"));
    EXPECT_EQ(tree.Outdent(), teNone); // already at level 1

    tree.Select(Find(tree, "Page1"));
    EXPECT_EQ(tree.KeyUp(tkLeft, true), teChanged);
    EXPECT_EQ(Outline(tree), "1 Book H0 | 2 Page2 T2 | 1 Page1 T2 | 1 Web M2 | 1 Last T2");
    tree.Select(Find(tree, "Page2"));
    tree.Outdent();
    EXPECT_EQ(Outline(tree), "1 Book T2 | 1 Page2 T2 | 1 Page1 T2 | 1 Web M2 | 1 Last T2");

    // A topic entry with children that moves out becomes a header; a macro
    // entry left without children keeps its kind.
    TContentsTree nested =
        TreeOf(":Base  G.HLP>" NL ":Title " NL "1 M=!Macro()" NL "2 T=t" NL "3 Leaf=l" NL);
    // T moves up to level 1 after M and keeps Leaf under it, so T becomes a header with image 0. M
    // keeps its macro kind.
    nested.Select(Find(nested, "T"));
    nested.Outdent();
    EXPECT_EQ(Outline(nested), "1 M M2 | 1 T H0 | 2 Leaf T2");
}

TEST(ContentsTree, Drop) {
    struct Case {
        const char* name;
        const char* selected;
        const char* target; // null: nowhere
        TTreeEdit result;
        std::string outline;
    };
    // Drop places the selected entry and its subtree right after the target, at the target's
    // level. It is refused with teNone when there is no target, when the target is the title node,
    // when the target lies inside the dragged subtree, or when the target is the entry itself.
    const Case cases[] = {
        {"after a deeper node, at its level", "Last", "Page1", teChanged,
         "1 Book H0 | 2 Page1 T2 | 2 Last T2 | 2 Page2 T2 | 1 Web M2"},
        {"after the last child", "Web", "Page2", teChanged,
         "1 Book H0 | 2 Page1 T2 | 2 Page2 T2 | 2 Web M2 | 1 Last T2"},
        {"with the subtree, kinds and images unchanged", "Book", "Last", teChanged,
         "1 Web M2 | 1 Last T2 | 1 Book H0 | 2 Page1 T2 | 2 Page2 T2"},
        {"nowhere", "Book", nullptr, teNone, kSampleOutline},
        {"onto the title node", "Web", "Contents Title: Guide", teNone, kSampleOutline},
        {"into its own subtree", "Book", "Page1", teNone, kSampleOutline},
        {"onto itself", "Web", "Web", teNone, kSampleOutline},
    };
    for (const Case& c : cases) {
        TContentsTree tree = TreeOf(kSample);
        tree.Select(Find(tree, c.selected));
        TContentsNode* target = nullptr;
        if (c.target)
            target =
                std::string(c.target) == tree.Title().Text ? &tree.Title() : Find(tree, c.target);
        EXPECT_EQ(tree.Drop(target), c.result) << c.name;
        EXPECT_EQ(Outline(tree), c.outline) << c.name;
    }
    TContentsTree tree = TreeOf(kSample);
    tree.Select(&tree.Title());
    // The title node itself cannot be dragged.
    EXPECT_EQ(tree.Drop(Find(tree, "Web")), teNone);
}

TEST(ContentsTree, FieldEditsAndDisplay) {
    TContentsTree tree = TreeOf(kSample);
    tree.Select(&tree.Title());
    // For the title node Display fills the title panel with the title and the base window.
    // SetContentsTitle updates both the field and the node's text.
    TEntryDisplay title = tree.Display(tree.Title());
    EXPECT_TRUE(title.TitlePanel);
    EXPECT_EQ(title.ContentsTitle, "Guide");
    EXPECT_EQ(title.BaseWindow, "main");
    tree.SetContentsTitle("New title");
    EXPECT_EQ(tree.Title().Text, "Contents Title: New title");
    EXPECT_EQ(tree.ContentsTitle, "New title");

    tree.Select(Find(tree, "Page1"));
    tree.SetEntryText("First page");
    // SetHelpFile returns true when given a name and false for an empty one. TopicToDisplay gives
    // the context only while no other help file is set, and gives nothing for a macro.
    EXPECT_TRUE(tree.SetHelpFile("other.hlp"));
    tree.SetWindow("second");
    tree.SetContext("ctx");
    TEntryDisplay page = tree.Display(*tree.Selected());
    EXPECT_FALSE(page.TitlePanel);
    EXPECT_EQ(page.Tab, ekTopic);
    EXPECT_EQ(page.Text, "First page");
    EXPECT_EQ(page.Item, (TContentsItem{"ctx", "other.hlp", "second", "", ekTopic}));
    EXPECT_TRUE(page.WindowEnabled);
    EXPECT_EQ(TContentsTree::TopicToDisplay(*tree.Selected()), std::nullopt); // another help file
    EXPECT_FALSE(tree.SetHelpFile(""));
    EXPECT_EQ(TContentsTree::TopicToDisplay(*tree.Selected()), "ctx");

    tree.SetEntryKind(ekMacro);
    tree.SetMacro("About()");
    EXPECT_EQ(tree.Display(*tree.Selected()).Tab, ekMacro);
    EXPECT_EQ(TContentsTree::TopicToDisplay(*tree.Selected()), std::nullopt);
    // A macro leaf shows the page image, while a book shows the closed or open image according to
    // its Expanded flag.
    EXPECT_EQ(TContentsTree::SelectedImage(*tree.Selected()), imgPage);

    TContentsNode* book = Find(tree, "Book");
    book->Expanded = false;
    EXPECT_EQ(TContentsTree::SelectedImage(*book), imgClosedBook);
    book->Expanded = true;
    EXPECT_EQ(TContentsTree::SelectedImage(*book), imgOpenBook);
}

TEST(ContentsTree, NewTreeAndReset) {
    // A new tree's title node has a fixed caption and no entries. Reset switches the node to the
    // "Contents Title: " form and clears the title.
    TContentsTree tree;
    EXPECT_EQ(tree.Title().Text, "Taldrin Contents");
    EXPECT_EQ(tree.Entries().size(), 0u);
    tree.ContentsTitle = "x";
    tree.Reset();
    EXPECT_EQ(tree.Title().Text, "Contents Title: ");
    EXPECT_EQ(tree.ContentsTitle, "");
}

TEST(ContentsTree, VeryDeepTreeIsFreedWithoutRecursion) {
    std::string cnt = ":Base  G.HLP>" NL ":Title " NL;
    // Each line is one level deeper than the one before, so the tree becomes a single chain 200000
    // nodes deep.
    for (int i = 1; i <= 200000; ++i)
        cnt += std::to_string(i) + " x" NL;
    {
        // The inner block destroys the tree inside the test, where tearing it down recursively,
        // one call per level, would exhaust the stack.
        TContentsTree tree = TreeOf(cnt);
        EXPECT_EQ(tree.Entries().back().Level, 200000);
    }
}

} // namespace
} // namespace taldrin::test
