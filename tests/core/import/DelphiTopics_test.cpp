// The Delphi reference topic generator run on small trees: the resulting
// topics, their content, styles and jumps, and the edge cases of its rules.
#include <gtest/gtest.h>

#include "../editor/EditorFakes.h"
#include "editor/HelpEditor.h"
#include "editor/StaticEditor.h"
#include "import/DeclTreeFile.h"
#include "import/DelphiTopics.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// The unit of the table of resulting topics: a class TFoo with a public
// method, a published property and a published event, and a type.
const char* const ButtonsTree = "Buttons unit\n"
                                "\tTFoo = class(TCustomControl)\n"
                                "\t\tPublic\n"
                                "\t\t\tprocedure Click(Sender: TObject)\n"
                                "\t\tPublish\n"
                                "\t\t\tCaption: string\n"
                                "\t\t\tOnChange: TNotifyEvent\n"
                                "\tTFooStyle = (fsOne, fsTwo)\n";

// Fixture that runs the whole generator on a parsed tree, then reads topics back as compact
// strings of styled runs, so each expectation shows text and look together.
class DelphiTopics : public ::testing::Test {
  protected:
    // 12 follows from the default size index 3 set in the constructor. Headings are checked at B +
    // 2.
    static constexpr int B = 12; // the default size of these tests
    // The index of the working face among the session fonts. It is checked against every element's
    // FontName and against the bar's font index after a run.
    static constexpr int32_t Font = 2;

    DelphiTopics() { World.Session.DefaultFontSizeIndex = 3; }

    void Generate(const std::string& treeText) {
        // The tree lives only for the call; all checks read the editors afterwards.
        TDeclTree tree;
        LoadDeclTree(treeText, "tree", tree);
        GenerateDelphiTopics(Editor, Regions, tree);
    }

    // Contexts can repeat (overloads, second runs). The later checks rely on the first match being
    // returned, for example index 3 rather than 4 for the two TFoo_Draw_Method topics.
    int Find(const std::string& context) { return Editor.FindTopic(context); }
    const TTopicItem& Topic(const std::string& context) {
        int i = Find(context);
        // On a miss the failure is recorded and topic 0 is used instead, so the caller never
        // indexes with -1.
        EXPECT_GE(i, 0) << context;
        return Editor.Topics.Items(i < 0 ? 0 : i);
    }
    std::string Main(const std::string& context) { return Runs(Topic(context)); }
    std::string Region(const std::string& context) {
        // Uses the index found in the scrolling list, which only works because both lists hold the
        // same number of topics, as asserted in TheResultingTopics.
        return Runs(Regions.Topics.Items(Find(context)));
    }

    // The content as runs of equal look, each "[look:text]" with CR as '|'.
    // Looks: H heading, S section, P plain, L list; a hotspot is ">" (jump)
    // or "~" (popup) and its target's context, "S" in front when bold.
    std::string Runs(const TTopicItem& topic) {
        std::string out, look, text;
        auto flush = [&] {
            // Empty runs are dropped, so a topic with no elements gives "".
            if (!text.empty()) out += "[" + look + ":" + text + "]";
            text.clear();
        };
        for (const TChar& e : topic.Chars) {
            std::string l = Look(e);
            // A change of look closes the run so far. For example, plain "ab" followed by a bold
            // 'c' gives "[P:ab][S:c]".
            if (l != look) flush();
            look = l;
            text += e.Ch == '\r' ? '|' : static_cast<char>(e.Ch);
        }
        flush();
        return out;
    }

    std::string Look(const TChar& e) {
        // Any element off the known patterns shows its raw size, style and color, so a mismatch
        // appears directly in the compared string.
        std::string odd = "?" + std::to_string(e.FontSize) + "/" + std::to_string(e.FontStyle) +
                          "/" + std::to_string(e.Color);
        if (e.FontName != Font || e.Kind != ckChar) return odd;
        if (e.IsHotspot()) {
            // A hotspot counts only when it is a context jump, green 0x008000, base size, and free
            // of any window, help file or macro.
            bool clean = e.JumpType == jtContext && e.Color == 0x008000 && e.FontSize == B &&
                         e.WindowType().empty() && e.HelpName().empty() && e.MacroStr().empty();
            if (!clean) return odd;
            // An out-of-range target prints as "-1", which matches the -1 given for unknown
            // contexts.
            std::string target = e.Jump >= 0 && e.Jump < Editor.Topics.Count()
                                     ? Editor.Topics.Items(e.Jump).GetContext()
                                     : "-1";
            // For example, a bold link to the unit reads "S>Buttons_unit", and a plain popup reads
            // "~TFoo_Click_Method".
            return std::string(e.FontStyle == fsBold ? "S" : "") +
                   (e.JumpKind == jkJumpLink ? ">" : "~") + target;
        }
        // An element that is not a hotspot but still carries a jump kind is flagged as odd.
        if (e.JumpKind != jkNone) return odd;
        // Heading, section, plain and list are told apart by size, bold and color alone; list is
        // plain text in green.
        if (e.FontSize == B + 2 && e.FontStyle == fsBold && e.Color == 0xFF0000) return "H";
        if (e.FontSize == B && e.FontStyle == fsBold && e.Color == 0) return "S";
        if (e.FontSize == B && e.FontStyle == 0 && e.Color == 0) return "P";
        if (e.FontSize == B && e.FontStyle == 0 && e.Color == 0x008000) return "L";
        return odd;
    }

    std::string Contexts() { return test::TopicContexts(Editor.Topics); }

    test::TEditorWorld World;
    THelpEditor Editor{World.Session, World.Services()};
    TStaticEditor Regions{Editor};
};

TEST_F(DelphiTopics, TheResultingTopics) {
    // Cleared first so that the check at the end proves the run itself sets the flag.
    World.Session.Modified = false;
    Generate(ButtonsTree);
    // Tree nodes come first in tree order; the property, event and method list topics follow at
    // the end, in that order.
    EXPECT_EQ(Contexts(), "Topic1 Buttons_unit TFoo_Component TFoo_Click_Method "
                          "TFoo_Caption_Property TFoo_OnChange_Event TFooStyle_Type "
                          "TFoo_Component_Properties TFoo_Component_Events "
                          "TFoo_Component_Methods ");
    ASSERT_EQ(Regions.Topics.Count(), Editor.Topics.Count());
    struct {
        const char* Context;
        const char* Title;
        const char* Keywords;
        bool NonScroll;
        const char* Footnotes;
    } rows[] = {
        {"Buttons_unit", "Buttons_unit", "\"Buttons unit\"", true, ""},
        {"TFoo_Component", "TFoo_Component", "\"TFoo Component\"", true, "{B}class_TFoo"},
        {"TFoo_Click_Method", "TFoo_Click_Method",
         "\"TFoo Click Method\",\"Click Method\",\"Click\"", true, ""},
        {"TFoo_Caption_Property", "TFoo_Caption_Property",
         "\"TFoo Caption Property\",\"Caption Property\",\"Caption\"", true, ""},
        {"TFoo_OnChange_Event", "TFoo_OnChange_Event",
         "\"TFoo OnChange Event\",\"OnChange Event\",\"OnChange\"", true, ""},
        {"TFooStyle_Type", "TFooStyle_Type", "\"TFooStyle Type\",\"Buttons  unit TFooStyle\"", true,
         ""},
        {"TFoo_Component_Properties", "TFoo Component", "\"TFoo_ properties\"", false, ""},
        {"TFoo_Component_Events", "TFoo Component", "\"TFoo_ events\"", false, ""},
        {"TFoo_Component_Methods", "TFoo Component", "\"TFoo_ methods\"", false, ""},
    };
    for (const auto& row : rows) {
        const TTopicItem& t = Topic(row.Context);
        EXPECT_EQ(t.Title, row.Title) << row.Context;
        EXPECT_EQ(t.Keywords, row.Keywords) << row.Context;
        EXPECT_EQ(t.NonScroll, row.NonScroll) << row.Context;
        EXPECT_EQ(t.Footnotes, row.Footnotes) << row.Context;
        EXPECT_EQ(t.WindowType, "main") << row.Context;
        EXPECT_EQ(t.Macros, "") << row.Context;
        // The context number is the topic's index plus one. For example, Buttons_unit at index 1
        // gets 2.
        EXPECT_EQ(t.ContextNumber, Find(row.Context) + 1) << row.Context;
    }
    EXPECT_TRUE(World.Session.Modified);
}

TEST_F(DelphiTopics, TheContentOfEachTopic) {
    Generate(ButtonsTree);
    struct {
        const char* Context;
        // Region is the region editor's copy of the topic, holding the heading and, for a class,
        // its links. The list topics have none.
        const char* Region;
        const char* Main;
    } rows[] = {
        {"Buttons_unit", "[H:Buttons unit]",
         "[P:The following items are declared in the Buttons unit||][S:Components|]"
         "[>TFoo_Component:TFoo][L:|][P:|][S:Types|][>TFooStyle_Type:TFooStyle][L:|]"},
        {"TFoo_Component",
         "[H:TFoo Component][P:|][>TFoo_Component_Properties:Properties][P: ]"
         "[>TFoo_Component_Methods:Methods][P: ][>TFoo_Component_Events:Events]",
         "[S:Unit|][S>Buttons_unit:Buttons ][S:||Description|]"},
        {"TFoo_Click_Method", "[H:Click Method]",
         "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||][S:Declaration]"
         "[P:|procedure Click(Sender: TObject)||][S:Description][P:|]"},
        {"TFoo_Caption_Property", "[H:Caption Property]",
         "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||][S:Declaration][P:|]"
         "[S:property ][P:Caption: string||][S:Description][P:|]"},
        {"TFoo_OnChange_Event", "[H:OnChange Event]",
         "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||][S:Declaration][P:|]"
         "[S:property ][P:OnChange : TNotifyEvent||][S:Description][P:|]"},
        {"TFooStyle_Type", "[H:TFooStyle Type]",
         "[S:Unit|][S>Buttons_unit:Buttons ][P:||][S:Declaration|]"
         "[P:TFooStyle = (fsOne, fsTwo)||][S:Description|]"},
        {"TFoo_Component_Properties", "", "[S:Properties|][~TFoo_Caption_Property:Caption][P:   ]"},
        {"TFoo_Component_Events", "", "[S:Events|][~TFoo_OnChange_Event:OnChange][P:   ]"},
        {"TFoo_Component_Methods", "", "[S:Methods|][~TFoo_Click_Method:Click][P:   ]"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Region(row.Context), row.Region) << row.Context;
        EXPECT_EQ(Main(row.Context), row.Main) << row.Context;
        // The code buffer mirrors the elements.
        const TTopicItem& t = Topic(row.Context);
        // The raw text buffer must stay the same length as the elements and hold the same codes.
        ASSERT_EQ(t.TextLength(), t.Chars.size()) << row.Context;
        for (size_t i = 0; i < t.Chars.size(); ++i)
            ASSERT_EQ(t.Text[i], t.Chars[i].Ch);
    }
}

TEST_F(DelphiTopics, TheRunEndsOnTheLastTopicItWroteWithNoSelection) {
    // The bar is first put into a non-default state, so the reset checked below can be seen.
    World.Bar.Down = fsBold | fsItalic | fsUnderline;
    World.Bar.SetFontIndex(0);
    World.Bar.SetFontSizeIndex(0);
    Generate(ButtonsTree);
    // The run ends on the last tree node (index 6), not on the list topics created after it, and
    // both editors show the same topic.
    EXPECT_EQ(Editor.TopicIndex(), Find("TFooStyle_Type"));
    EXPECT_EQ(Regions.TopicIndex(), Editor.TopicIndex());
    for (THelpEditor* e :
         {static_cast<THelpEditor*>(&Editor), static_cast<THelpEditor*>(&Regions)}) {
        EXPECT_EQ(e->SelEnd(), 0);
        EXPECT_EQ(e->SelLength(), 0);
    }
    // The text-attribute bar starts over from the defaults.
    EXPECT_EQ(World.Bar.Down, 0);
    EXPECT_EQ(World.Bar.FontIndex(), Font);
    EXPECT_EQ(World.Bar.FontSizeIndex(), 3);
    // The contents editor hears of the new topics.
    EXPECT_EQ(World.View.ContentsNotified, 1);
}

TEST_F(DelphiTopics, AnEmptyTreeMakesNothing) {
    try {
        // The generator throws the error on an empty tree, so reaching the next line is a failure.
        Generate("");
        ADD_FAILURE() << "no error";
    } catch (const EQelError& e) {
        EXPECT_EQ(std::string(e.what()), "You must parse a file first");
    }
    // Nothing was created and the contents editor was not told, so the error comes before any
    // topic is made.
    EXPECT_EQ(Contexts(), "Topic1 ");
    EXPECT_EQ(World.View.ContentsNotified, 0);
}

TEST_F(DelphiTopics, ARootAloneMakesTheUnitTopicWithEmptyLists) {
    Generate("Buttons unit\n");
    EXPECT_EQ(Contexts(), "Topic1 Buttons_unit ");
    EXPECT_EQ(Region("Buttons_unit"), "[H:Buttons unit]");
    // The unit topic still writes both headings, with nothing under either one.
    EXPECT_EQ(Main("Buttons_unit"), "[P:The following items are declared in the Buttons unit||]"
                                    "[S:Components|][P:|][S:Types|]");
}

TEST_F(DelphiTopics, AClassWithoutMembersHasNoListTopics) {
    Generate("Buttons unit\n\tTFoo = class(TCustomControl)\n\tTBar = class;\n");
    // A class with no sections gets no list topics. "TBar = class;" becomes a _Type topic.
    EXPECT_EQ(Contexts(), "Topic1 Buttons_unit TFoo_Component TBar_Type ");
    // The class region keeps only its break, with no links.
    EXPECT_EQ(Region("TFoo_Component"), "[H:TFoo Component][P:|]");
    // A forward declaration is listed with the types, not the components.
    EXPECT_EQ(Main("Buttons_unit"), "[P:The following items are declared in the Buttons unit||]"
                                    "[S:Components|][>TFoo_Component:TFoo][L:|][P:|][S:Types|]"
                                    "[>TBar_Type:TBar][L:|]");
}

TEST_F(DelphiTopics, PublicPropertiesFillRowsOfFourThenThree) {
    // Trace: entries are separated by three blanks, and a CR follows the fourth entry and then
    // every third, giving A B C D | E F G | H. Because the counter carries on, the published F
    // continues the row started by the public E.
    Generate("U unit\n\tTFoo = class(TX)\n\t\tPublic\n"
             "\t\t\tA: Integer\n\t\t\tB: Integer\n\t\t\tC: Integer\n\t\t\tD: Integer\n"
             "\t\t\tE: Integer\n\t\tPublish\n\t\t\tF: Integer\n\t\t\tG: Integer\n"
             "\t\t\tH: Integer\n");
    // The counter runs on from the first section into the second.
    EXPECT_EQ(Main("TFoo_Component_Properties"),
              "[S:Properties|][~TFoo_A_Property:A][P:   ][~TFoo_B_Property:B][P:   ]"
              "[~TFoo_C_Property:C][P:   ][~TFoo_D_Property:D][P:|][~TFoo_E_Property:E][P:   ]"
              "[~TFoo_F_Property:F][P:   ][~TFoo_G_Property:G][P:|][~TFoo_H_Property:H][P:   ]");
    // Public properties are run-time only and carry a prop_ footnote.
    EXPECT_EQ(Main("TFoo_E_Property"),
              "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||][S:Declaration][P:|]"
              "[S:property ][P:E: Integer||][S:Description][P:|Run-Time Only.|]");
    // The footnote joins the class and member names with no separator: TFoo and E give
    // "{B}prop_TFooE".
    EXPECT_EQ(Topic("TFoo_E_Property").Footnotes, "{B}prop_TFooE");
    EXPECT_EQ(Topic("TFoo_F_Property").Footnotes, "");
    // With only properties present, the class region links to the property list alone.
    EXPECT_EQ(Region("TFoo_Component"),
              "[H:TFoo Component][P:|][>TFoo_Component_Properties:Properties]");
}

TEST_F(DelphiTopics, OnlyPublishedPropertiesAreNotRunTimeOnly) {
    // Public is empty here, so both properties sit under Publish and neither gets the run-time
    // note or a footnote.
    Generate("U unit\n\tTFoo = class(TX)\n\t\tPublic\n\t\tPublish\n"
             "\t\t\tWidth: Integer\n\t\t\tHeight: Integer\n");
    for (const char* context : {"TFoo_Width_Property", "TFoo_Height_Property"}) {
        EXPECT_EQ(Main(context).find("Run-Time Only."), std::string::npos) << context;
        EXPECT_EQ(Topic(context).Footnotes, "") << context;
    }
}

TEST_F(DelphiTopics, TheSectionDecidesWhichMembersAreWritten) {
    // An event under Public and a method under Publish are the wrong section for their kind.
    Generate("U unit\n\tTFoo = class(TX)\n\t\tPublic\n\t\t\tOnEarly: TNotifyEvent\n"
             "\t\tPublish\n\t\t\tprocedure Late\n");
    // Both own a topic with its title and keywords, but no content.
    for (const char* context : {"TFoo_OnEarly_Event", "TFoo_Late_Method"}) {
        EXPECT_EQ(Topic(context).Title, context);
        EXPECT_EQ(Main(context), "") << context;
        EXPECT_EQ(Region(context), "") << context;
    }
    EXPECT_EQ(Topic("TFoo_Late_Method").Keywords, "\"TFoo Late Method\",\"Late Method\",\"Late\"");
    // The lists and the class topic's links exist; the lists have no entries.
    EXPECT_EQ(Main("TFoo_Component_Methods"), "[S:Methods|]");
    EXPECT_EQ(Main("TFoo_Component_Events"), "[S:Events|]");
    // Without properties the links start with a blank.
    EXPECT_EQ(Region("TFoo_Component"), "[H:TFoo Component][P:| ]"
                                        "[>TFoo_Component_Methods:Methods][P: ]"
                                        "[>TFoo_Component_Events:Events]");
}

TEST_F(DelphiTopics, AnEventLinksToItsTypeWhenTheUnitDeclaresIt) {
    // TDrawEvent is declared in the unit, so it has a type topic, while TNotifyEvent does not.
    Generate("U unit\n\tTDrawEvent = procedure(Sender: TObject) of object\n"
             "\tTFoo = class(TX)\n\t\tPublic\n\t\tPublish\n"
             "\t\t\tOnDraw: TDrawEvent\n\t\t\tOnClick: TNotifyEvent\n");
    // The event declaration is written with a blank before its colon ("OnDraw : "), and the type
    // becomes a jump only when its topic exists.
    EXPECT_EQ(Main("TFoo_OnDraw_Event"),
              "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||][S:Declaration][P:|]"
              "[S:property ][P:OnDraw : ][>TDrawEvent_Type:TDrawEvent][P:||][S:Description][P:|]");
    EXPECT_EQ(Main("TFoo_OnClick_Event"),
              "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||][S:Declaration][P:|]"
              "[S:property ][P:OnClick : TNotifyEvent||][S:Description][P:|]");
    EXPECT_EQ(Main("TFoo_Component_Events"),
              "[S:Events|][~TFoo_OnDraw_Event:OnDraw][P:   ][~TFoo_OnClick_Event:OnClick][P:   ]");
}

TEST_F(DelphiTopics, OverloadsShareTheFirstTopic) {
    // Two members with the same name give the same context twice.
    Generate("U unit\n\tTFoo = class(TX)\n\t\tPublic\n"
             "\t\t\tprocedure Draw\n\t\t\tprocedure Draw(X: Integer)\n");
    EXPECT_EQ(Contexts(), "Topic1 U_unit TFoo_Component TFoo_Draw_Method TFoo_Draw_Method "
                          "TFoo_Component_Methods ");
    // The later member's text stands in front of the earlier one's.
    const std::string body = "[S:Declaration][P:|procedure Draw";
    // Both declarations land in the first topic found for the shared context, index 3.
    EXPECT_EQ(Main("TFoo_Draw_Method"),
              "[S:Applies to][P:|][>TFoo_Component:TFoo][P: component||]" + body +
                  "(X: Integer)||][S:Description][P:|][S:Applies to][P:|][>TFoo_Component:TFoo]"
                  "[P: component||]" +
                  body + "||][S:Description][P:|]");
    // The heading is written twice into the same region topic. Index 4 stays empty in both
    // editors.
    EXPECT_EQ(Region("TFoo_Draw_Method"), "[H:Draw MethodDraw Method]");
    EXPECT_EQ(Editor.Topics.Items(4).Chars.size(), 0u);
    EXPECT_EQ(Regions.Topics.Items(4).Chars.size(), 0u);
    // Both list entries jump to index 3.
    EXPECT_EQ(Main("TFoo_Component_Methods"),
              "[S:Methods|][~TFoo_Draw_Method:Draw][P:   ][~TFoo_Draw_Method:Draw][P:   ]");
}

TEST_F(DelphiTopics, ContextsHoldLettersDigitsUnderscoresAndDotsOnly) {
    // "<", ">", ":" and blanks become "_" in contexts: "TEv<T>" becomes TEv_T_, and "Create:
    // TLookupList" becomes Create__TLookupList, which collides with the next member.
    Generate("U unit\n\tTEv<T> = procedure(Sender: TObject) of object\n"
             "\tTLookupList = class(TX)\n\t\tPublic\n"
             "\t\t\tfunction Create: TLookupList\n\t\t\tprocedure Create__TLookupList\n"
             "\t\t\tfunction Count: Integer\n\t\t\tfunction Count: Integer\n"
             "\t\tPublish\n\t\t\tOnX: TEv<T>\n\tTFooStyle = (a, b)\n");
    // Cleaning makes the first two members one context: the later one is
    // numbered. The two Count overloads share theirs, as overloads do.
    EXPECT_EQ(Contexts(), "Topic1 U_unit TEv_T__Type TLookupList_Component "
                          "TLookupList_Create__TLookupList_Method "
                          "TLookupList_Create__TLookupList_Method_2 "
                          "TLookupList_Count__Integer_Method TLookupList_Count__Integer_Method "
                          "TLookupList_OnX_Event TFooStyle_Type TLookupList_Component_Events "
                          "TLookupList_Component_Methods ");
    // Titles keep the text as declared and only join words with "_"; only the context is cleaned.
    EXPECT_EQ(Topic("TLookupList_Create__TLookupList_Method").Title,
              "TLookupList_Create:_TLookupList_Method");
    EXPECT_EQ(Topic("TEv_T__Type").Title, "TEv<T>_Type");
    // Jumps, list entries and the event's type link use the same contexts.
    EXPECT_EQ(Main("TLookupList_Component_Methods"),
              "[S:Methods|][~TLookupList_Create__TLookupList_Method:Create:][P:   ]"
              "[~TLookupList_Create__TLookupList_Method_2:Create__TLookupList][P:   ]"
              "[~TLookupList_Count__Integer_Method:Count:][P:   ]"
              "[~TLookupList_Count__Integer_Method:Count:][P:|]");
    EXPECT_EQ(Main("TLookupList_OnX_Event"),
              "[S:Applies to][P:|][>TLookupList_Component:TLookupList][P: component||]"
              "[S:Declaration][P:|][S:property ][P:OnX : ][>TEv_T__Type:TEv<T>][P:||]"
              "[S:Description][P:|]");
    // Only part of the unit topic is checked; the whole text is printed on failure.
    EXPECT_NE(Main("U_unit").find("[S:Types|][>TEv_T__Type:TEv<T>][L:|]"), std::string::npos)
        << Main("U_unit");
}

TEST_F(DelphiTopics, AnEmptySectionAtTheEndLeavesAnEmptyTopic) {
    // A trailing section with no members gets a topic named after the section, ahead of the list
    // topic.
    Generate("U unit\n\tTFoo = class(TX)\n\t\tPublic\n\t\t\tprocedure Go\n\t\tPublish\n");
    EXPECT_EQ(Contexts(),
              "Topic1 U_unit TFoo_Component TFoo_Go_Method Publish TFoo_Component_Methods ");
    EXPECT_EQ(Topic("Publish").Title, "Publish");
    EXPECT_EQ(Main("Publish"), "");
    EXPECT_EQ(Region("Publish"), "");
}

TEST_F(DelphiTopics, TwoClassesEachStartTheirRowsAfresh) {
    Generate("U unit\n\tTA = class(TX)\n\t\tPublic\n\t\t\tP1: Integer\n\t\t\tP2: Integer\n"
             "\t\t\tP3: Integer\n\t\t\tP4: Integer\n"
             "\tTB = class(TA)\n\t\tPublic\n\t\t\tQ1: Integer\n\t\tPublish\n\t\t\tQ2: Integer\n");
    // TB's row counter starts again at zero even though TA filled a row of four, so Q1 and Q2 sit
    // on one row with no CR.
    EXPECT_EQ(Main("TB_Component_Properties"),
              "[S:Properties|][~TB_Q1_Property:Q1][P:   ][~TB_Q2_Property:Q2][P:   ]");
    // TB derives from TA, not TX, and is still listed under Components.
    EXPECT_EQ(Main("U_unit"), "[P:The following items are declared in the U unit||]"
                              "[S:Components|][>TA_Component:TA][L:|][>TB_Component:TB][L:|]"
                              "[P:|][S:Types|]");
}

TEST_F(DelphiTopics, ASecondRunWritesIntoTheTopicsOfTheFirst) {
    const char* tree = "U unit\n\tTFoo = class(TX)\n\t\tPublic\n\t\t\tprocedure Go\n"
                       "\tTS = (a, b)\n";
    Generate(tree);
    // The second run appends a full new set of topics with the same contexts.
    Generate(tree);
    // Indices: 1 to 5 are the first set and 6 to 10 the second. Index 4 is the first TS_Type and
    // index 8 the second TFoo_Go_Method.
    EXPECT_EQ(Contexts(), "Topic1 U_unit TFoo_Component TFoo_Go_Method TS_Type "
                          "TFoo_Component_Methods U_unit TFoo_Component TFoo_Go_Method TS_Type "
                          "TFoo_Component_Methods ");
    // The two copies meet where "Description|" and "Unit|" run together.
    EXPECT_EQ(Runs(Editor.Topics.Items(4)),
              "[S:Unit|][S>U_unit:U ][P:||][S:Declaration|][P:TS = (a, b)||]"
              "[S:Description|Unit|][S>U_unit:U ][P:||][S:Declaration|][P:TS = (a, b)||]"
              "[S:Description|]");
    EXPECT_EQ(Runs(Editor.Topics.Items(8)), "");
    // Each run's list heading goes to its own new list; entries to the first.
    EXPECT_EQ(Runs(Editor.Topics.Items(5)),
              "[S:Methods|][~TFoo_Go_Method:Go][P:   ][~TFoo_Go_Method:Go][P:   ]");
    EXPECT_EQ(Runs(Editor.Topics.Items(10)), "[S:Methods|]");
    // The unit topic of the second run is its own, with jumps to the first set.
    EXPECT_EQ(Runs(Editor.Topics.Items(6)),
              "[P:The following items are declared in the U unit||][S:Components|]"
              "[>TFoo_Component:TFoo][L:|][P:|][S:Types|][>TS_Type:TS][L:|]");
    // Index 59 is the first code after "The following items are declared in the U unit||" (48
    // codes) and "Components|" (11 codes), that is the 'T' of the TFoo link, and it jumps to index
    // 2 of the first set.
    EXPECT_EQ(Editor.Topics.Items(6).Chars[59].Ch, 'T');
    EXPECT_EQ(Editor.Topics.Items(6).Chars[59].Jump, 2);
}

TEST_F(DelphiTopics, AMissingWorkingFontKeepsTheDefaultLook) {
    // With no fonts the working face cannot be found.
    World.Session.FontList.clear();
    Generate("U unit\n");
    const TTopicItem& unit = Topic("U_unit");
    ASSERT_FALSE(unit.Chars.empty());
    for (const TChar& e : unit.Chars) {
        // Every element keeps the default size 10 and no style, and no message is shown for any
        // piece of text.
        EXPECT_EQ(int(e.FontSize), 10);
        EXPECT_EQ(int(e.FontStyle), 0);
    }
    EXPECT_TRUE(World.Dialogs.Messages.empty());
}

} // namespace
} // namespace taldrin
