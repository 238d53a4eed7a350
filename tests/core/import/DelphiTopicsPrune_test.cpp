// Leaving declarations out: the Delete key of the tree, by node and by context.
#include <gtest/gtest.h>

#include "import/DeclTreeFile.h"
#include "import/DelphiTopicsPrune.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// Node indices: 0 unit, 1 TFooEvent, 2 TFoo, 3 Public, 4 and 5 the two Click overloads, 6 Publish,
// 7 Caption, 8 OnFoo, 9 TFooStyle.
const char* const ButtonsTree = "Buttons unit\n"
                                "\tTFooEvent = procedure(Sender: TObject) of object\n"
                                "\tTFoo = class(TCustomControl)\n"
                                "\t\tPublic\n"
                                "\t\t\tprocedure Click(Sender: TObject)\n"
                                "\t\t\tprocedure Click\n"
                                "\t\tPublish\n"
                                "\t\t\tCaption: string\n"
                                "\t\t\tOnFoo: TFooEvent\n"
                                "\tTFooStyle = (fsOne, fsTwo)\n";

// The tree as text: one line a node, indented by its level.
std::string Dump(const TDeclTree& tree) {
    // Rebuilds the text in the same form as ButtonsTree, so a tree with nothing removed compares
    // equal to it.
    std::string out;
    for (size_t i = 0; i < tree.Count(); ++i)
        out += std::string(static_cast<size_t>(tree.Level(i)), '\t') + tree.Text(i) + "\n";
    return out;
}

TDeclTree Load(const char* text) {
    TDeclTree tree;
    LoadDeclTree(text, "tree", tree);
    return tree;
}

// DeleteDeclNode returns false, and removes nothing, for the root and for an index past the end.
TEST(DelphiTopicsPrune, TheDeleteKeyTakesTheNodeWithEverythingBelowIt) {
    TDeclTree tree = Load(ButtonsTree);
    EXPECT_FALSE(DeleteDeclNode(tree, 0)); // the root stays
    EXPECT_EQ(Dump(tree), ButtonsTree);
    EXPECT_FALSE(DeleteDeclNode(tree, 99)); // no node selected
    // Removing Publish also removes Caption and OnFoo.
    EXPECT_TRUE(DeleteDeclNode(tree, 6));   // the Publish section
    EXPECT_EQ(Dump(tree), "Buttons unit\n"
                          "\tTFooEvent = procedure(Sender: TObject) of object\n"
                          "\tTFoo = class(TCustomControl)\n"
                          "\t\tPublic\n"
                          "\t\t\tprocedure Click(Sender: TObject)\n"
                          "\t\t\tprocedure Click\n"
                          "\tTFooStyle = (fsOne, fsTwo)\n");
}

// Each expected result is the whole tree left after DropDeclNodes.
TEST(DelphiTopicsPrune, DropByContext) {
    struct {
        std::vector<std::string> Contexts;
        const char* Left;
    } cases[] = {
        // Both overloads share the context: both go.
        {{"TFoo_Click_Method"},
         "Buttons unit\n\tTFooEvent = procedure(Sender: TObject) of object\n"
         "\tTFoo = class(TCustomControl)\n\t\tPublic\n\t\tPublish\n"
         "\t\t\tCaption: string\n\t\t\tOnFoo: TFooEvent\n\tTFooStyle = (fsOne, fsTwo)\n"},
        // Names are matched before anything goes: the event is still found
        // after its type is named first.
        {{"TFooEvent_Type", "TFoo_OnFoo_Event", "TFooStyle_Type"},
         "Buttons unit\n\tTFoo = class(TCustomControl)\n\t\tPublic\n"
         "\t\t\tprocedure Click(Sender: TObject)\n\t\t\tprocedure Click\n\t\tPublish\n"
         "\t\t\tCaption: string\n"},
        // A class and one of its own members at once.
        {{"TFoo_Caption_Property", "TFoo_Component"},
         "Buttons unit\n\tTFooEvent = procedure(Sender: TObject) of object\n"
         "\tTFooStyle = (fsOne, fsTwo)\n"},
    };
    for (const auto& c : cases) {
        TDeclTree tree = Load(ButtonsTree);
        DropDeclNodes(tree, c.Contexts);
        EXPECT_EQ(Dump(tree), c.Left) << c.Contexts[0];
    }
}

// "function Count: Integer" gives the context TFoo_Count:_Integer_Method. The same name with the
// colon turned into an underscore must find the same node.
TEST(DelphiTopicsPrune, DropByTheContextOfTheGeneratedTopic) {
    const char* const tree = "U unit\n\tTFoo = class\n\t\tPublic\n"
                             "\t\t\tfunction Count: Integer\n\t\t\tfunction Size: Integer\n";
    const char* const left = "U unit\n\tTFoo = class\n\t\tPublic\n\t\t\tfunction Size: Integer\n";
    for (const char* context : {"TFoo_Count:_Integer_Method", "TFoo_Count__Integer_Method"}) {
        TDeclTree t = Load(tree);
        DropDeclNodes(t, {context});
        EXPECT_EQ(Dump(t), left) << context;
    }
}

// The unknown context comes after a valid one, yet nothing is removed, so every name is checked
// before any node goes.
TEST(DelphiTopicsPrune, UnknownContextsAndTheRootAreRefused) {
    struct {
        std::vector<std::string> Contexts;
        const char* Message;
    } cases[] = {
        {{"TFoo_Caption_Property", "TBar_Component"},
         "No declaration has the context TBar_Component"},
        {{"Buttons_unit"}, "The unit itself (Buttons_unit) cannot be left out"},
    };
    for (const auto& c : cases) {
        TDeclTree tree = Load(ButtonsTree);
        try {
            DropDeclNodes(tree, c.Contexts);
            ADD_FAILURE() << "no error for " << c.Contexts.back();
        } catch (const EQelError& e) {
            EXPECT_EQ(std::string(e.what()), c.Message);
        }
        EXPECT_EQ(Dump(tree), ButtonsTree); // nothing went
    }
}

} // namespace
} // namespace taldrin
