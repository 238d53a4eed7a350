// Keys, contexts and the event type test of the declaration tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/DeclTreeKeys.h"

using namespace taldrin;

namespace {

// A tree of one unit, one class with the given members in its Public
// section, and the given further types.
struct TTreeBuilder {
    // Class and Public hold the node indices that Append returned.
    TDeclTree Tree;
    size_t Class = 0;
    size_t Public = 0;

    explicit TTreeBuilder(const std::string& classLine = "TFoo = class(TCustomControl)",
                          const std::vector<std::string>& typesBefore = {}) {
        Tree.Append(0, "Buttons unit");
        for (const auto& t : typesBefore)
            Tree.Append(1, t);
        Class = Tree.Append(1, classLine);
        Public = Tree.Append(2, "Public");
    }
    // Members go at level 3 under the latest level 2 node. Add them before any Type, because a
    // level 3 node right after a level 1 node skips a level and Append refuses it.
    size_t Member(const std::string& text) { return Tree.Append(3, text); }
    size_t Type(const std::string& text) { return Tree.Append(1, text); }
};

// The unit root's key is its own text. Contexts are the keys with blanks turned into underscores,
// and member contexts also get the class name in front.
TEST(DeclTreeKeys, TheExamplesOfTheTreeShapes) {
    TTreeBuilder b;
    size_t click = b.Member("procedure Click(Sender: TObject);");
    size_t onChange = b.Member("OnChange: TNotifyEvent");
    size_t caption = b.Member("Caption: string");
    size_t style = b.Type("TFooStyle = (fsOne, fsTwo)");
    struct {
        size_t Node;
        const char* Key;
        const char* Context;
    } cases[] = {
        {0, "Buttons unit", "Buttons_unit"},
        {b.Class, "TFoo Component", "TFoo_Component"},
        {style, "TFooStyle Type", "TFooStyle_Type"},
        {b.Public, "Public", "Public"},
        {click, "Click Method", "TFoo_Click_Method"},
        {onChange, "OnChange Event", "TFoo_OnChange_Event"},
        {caption, "Caption Property", "TFoo_Caption_Property"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NodeKey(b.Tree, c.Node), c.Key) << b.Tree.Text(c.Node);
        EXPECT_EQ(NodeContext(b.Tree, c.Node), c.Context) << b.Tree.Text(c.Node);
    }
}

// A line containing "class" is a Component, except "class;" and "class of", which are Types. The
// name is the text before '='; with no '=' it is empty, as in " Component" and " Type".
TEST(DeclTreeKeys, TypeLinesAreClassifiedInOrder) {
    struct {
        const char* Text;
        const char* Key;
    } cases[] = {
        {"TFoo = class(TCustomControl)", "TFoo Component"},
        {"TFoo = class", "TFoo Component"},
        {"TFoo = class;", "TFoo Type"},
        {"TFooClass = class of TFoo;", "TFooClass Type"},
        {"TFooEvent = procedure(Sender: TObject) of object", "TFooEvent Type"},
        {"TFooFunc = function: Integer", "TFooFunc Type"},
        {"TFooStyle = (fsOne, fsTwo)", "TFooStyle Type"},
        {"TFooStyles=set of TFooStyle", "TFooStyles Type"},
        {"TList<T> = class(TObject)", "TList<T> Component"},
        {"Tclassy", " Component"},
        {"NoEquals", " Type"},
        {"", " Type"},
    };
    for (const auto& c : cases) {
        TDeclTree t;
        t.Append(0, "U unit");
        size_t n = t.Append(1, c.Text);
        EXPECT_EQ(NodeKey(t, n), c.Key) << c.Text;
    }
}

// The key is the text after the first blank, cut at '(' and trimmed. With no '(' the return type
// stays, as in "GetCount: Integer". With no blank the whole text is kept.
TEST(DeclTreeKeys, MethodKeysComeFromTheTextAfterTheFirstBlank) {
    TTreeBuilder b;
    struct {
        const char* Text;
        const char* Key;
    } cases[] = {
        {"function GetCount: Integer", "GetCount: Integer Method"},
        {"procedure Click(Sender: TObject)", "Click Method"},
        {"function  Spaced (X: Integer): Integer", "Spaced Method"},
        {"procedure", "procedure Method"},
        {"function Create(AOwner: TComponent): TFoo", "Create Method"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NodeKey(b.Tree, b.Member(c.Text)), c.Key) << c.Text;

    // A 150-character name is cut to its first 100 characters.
    std::string longName(150, 'x');
    EXPECT_EQ(NodeKey(b.Tree, b.Member("procedure " + longName + "(A: Integer)")),
              std::string(100, 'x') + " Method");
}

// Only procedure types "of object" declared in the unit count as events; the function type does
// not. The padded declaration still counts, so declaration lines are trimmed before matching.
TEST(DeclTreeKeys, EventTypesAreTNotifyEventOrProceduresOfTheUnit) {
    TTreeBuilder b("TFoo = class(TCustomControl)",
                   {"TDrawEvent = procedure(Sender: TObject; Canvas: TCanvas) of object",
                    "TMeasureEvent = function(Sender: TObject): Integer of object",
                    "TFooBarEvent = procedure(Sender: TObject) of object",
                    "  TPadded = procedure of object  "});
    struct {
        const char* Text;
        const char* Key;
    } cases[] = {
        {"OnDraw: TDrawEvent", "OnDraw Event"},
        {"OnMeasure: TMeasureEvent", "OnMeasure Property"},
        {"OnChange: TNotifyEvent", "OnChange Event"},
        {"OnChange:    TNotifyEvent", "OnChange Event"},
        {"OnX: TFoo", "OnX Event"}, // a prefix of TFooBarEvent
        {"OnPad: TPadded", "OnPad Event"},
        {"OnKey: TKeyEvent", "OnKey Property"}, // declared in another unit
        {"OnChange: TNotifyEvent read FOnChange", "OnChange Property"},
        {"OnClick:", "OnClick Property"}, // no type: no event
        {"NoColon", " Property"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NodeKey(b.Tree, b.Member(c.Text)), c.Key) << c.Text;
    // TNotifyEvent counts as an event type even though the unit never declares it, and an empty
    // name never does.
    EXPECT_TRUE(IsEventType(b.Tree, "TNotifyEvent"));
    EXPECT_FALSE(IsEventType(b.Tree, ""));
    EXPECT_FALSE(IsEventType(b.Tree, "TMeasureEvent"));
}

// The text is cut after the first colon and left-trimmed. It is limited to 99 characters, so 120
// T's become 99. With no colon the whole text comes back.
TEST(DeclTreeKeys, PropertyTypeTextIsCutAndLeftTrimmed) {
    EXPECT_EQ(PropertyTypeText("Caption:  \tstring"), "string");
    EXPECT_EQ(PropertyTypeText("A: B: C"), "B: C");
    EXPECT_EQ(PropertyTypeText("Items: " + std::string(120, 'T')), std::string(99, 'T'));
    EXPECT_EQ(PropertyTypeText("NoColon"), "NoColon");
}

// "T_Foo" gives the prefix "T". A forward "class;" line still gives its name. "Tclassy" has no
// '=', so its empty name leaves just the underscore.
TEST(DeclTreeKeys, MemberContextsTakeTheClassPrefixUpToItsFirstUnderscore) {
    TTreeBuilder a("T_Foo = class(TObject)");
    size_t inA = a.Member("Caption: string");
    EXPECT_EQ(NodeContext(a.Tree, inA), "T_Caption_Property");

    TTreeBuilder b("TFoo = class;");
    EXPECT_EQ(NodeContext(b.Tree, b.Member("procedure Run")), "TFoo_Run_Method");

    TTreeBuilder c("Tclassy");
    EXPECT_EQ(NodeContext(c.Tree, c.Member("procedure Run")), "_Run_Method");
}

// A level 4 node is below any member, so its key is its plain text and its context only swaps
// blanks for underscores.
TEST(DeclTreeKeys, DeeperNodesKeepTheirText) {
    TTreeBuilder b;
    b.Member("procedure Click");
    size_t deep = b.Tree.Append(4, "a detail");
    EXPECT_EQ(NodeKey(b.Tree, deep), "a detail");
    EXPECT_EQ(NodeContext(b.Tree, deep), "a_detail");
}

} // namespace
