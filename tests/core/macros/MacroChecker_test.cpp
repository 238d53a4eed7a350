// The macro checker against the built-in table: every message, quoting,
// nesting and argument counting.
#include <gtest/gtest.h>

#include <string>

#include "app/MemorySettingsStore.h"
#include "macros/MacroChecker.h"
#include "macros/MacroErrors.h"
#include "macros/MacroTable.h"
#include "util/Errors.h"

namespace taldrin {
namespace {

// "OK", or the message of the error the check raised, prefixed with the
// error's kind so that a conversion error is told from a macro error.
std::string Outcome(ISettingsStore& store, const std::string& macro,
                    int maxNesting = MaxMacroNesting) {
    try {
        return CheckMacro(store, macro, maxNesting) ? "OK" : "false";
    } catch (const EMacroError& e) {
        return std::string("macro: ") + e.what();
    } catch (const EConvertError& e) {
        return std::string("convert: ") + e.what();
    }
}

struct TCase {
    const char* Macro;
    const char* Expected;
};

class MacroCheckerTest : public ::testing::Test {
  protected:
    void SetUp() override { SeedMacroTable(Table); }
    TMemorySettingsStore Table;
};

TEST_F(MacroCheckerTest, BuiltInTableCases) {
    const TCase cases[] = {
        // Macros without arguments; names are looked up upper-cased.
        {"Back()", "OK"},
        {"back()", "OK"},
        {"Back( )", "OK"},
        {"Back(1)", "macro: Macro Back take no arguments"},
        {"back(x, y)", "macro: Macro back take no arguments"},
        // Leading and trailing spaces go; a tab is not a blank.
        {"   Back()   ", "OK"},
        {"\tBack()", "macro: Invalid macro name \"\tBack\""},
        // The name runs to the first parenthesis, blanks included.
        {"JumpId (\"a.hlp\", \"ctx\")", "macro: Invalid macro name \"JumpId \""},
        {"NoSuchMacro(1)", "macro: Invalid macro name \"NoSuchMacro\""},
        {"()", "macro: Invalid macro name \"\""},
        {"Back/()", "macro: Invalid macro name \"Back/\""},
        {"Back\\()", "macro: Invalid macro name \"Back\\\""},
        // Parentheses.
        {"Next((", "macro: Parenthesis missing"},
        {"Next())", "macro: Parenthesis missing"},
        {"Next", "macro: Syntax error"},
        {"", "macro: Syntax error"},
        {")Next(", "macro: Invalid macro name \")Next\""},
        // Argument counts: a minimum count of 0 requires every argument.
        {"JumpId(\"a.hlp\")", "OK"},
        {"JumpId(\"a.hlp\", \"ctx\")", "OK"},
        {"JumpId(\"a.hlp\", \"ctx\", \"x\")", "OK"},
        {"JumpContents()", "OK"},
        {"SetContents(\"a\")", "macro: Parameter missing. Macro \"SetContents\""},
        {"SetContents(\"a\", 1, 2)", "macro: Parameter missing. Macro \"SetContents\""},
        {"ShortCut(\"a\")", "macro: Parameter missing. Macro \"ShortCut\""},
        {"ShortCut(\"a\", \"b\")", "OK"},
        // Numbers and window-show states.
        {"PositionWindow(0, 0, 1023, 1023, SW_SHOWNORMAL, \"main\")", "OK"},
        {"PositionWindow(0, 0, 1023, 1023, sw_hide, \"main\")", "OK"},
        {"PositionWindow(, , , , , \"main\")", "OK"},
        {"PositionWindow($10, -5, 0, 0, 1, \"main\")", "OK"},
        {"PositionWindow(0, 0, 0, 0, SW_MAXIMIZE, \"main\")",
         "convert: 'SW_MAXIMIZE' is not a valid integer value"},
        {"RemoveAccelerator(abc, 1)", "convert: 'ABC' is not a valid integer value"},
        {"RemoveAccelerator(1, 2x )", "convert: '2X' is not a valid integer value"},
        {"AddAccelerator(1, 99999999999, \"Back()\")",
         "convert: '99999999999' is not a valid integer value"},
        {"JumpContext(\"a.hlp\", 12)", "OK"},
        {"JumpContext(\"a.hlp\")", "OK"},
        // The letter n checks nothing, also inside a longer signature.
        {"ExecProgram(\"notepad\", SW_SHOW)", "OK"},
        {"ExecFile(\"a.txt\", \"\", whatever, \"\")", "OK"},
        // Quotes protect commas and closing parentheses.
        {"JumpKeyword(\"a.hlp\", \"f(x)\")", "OK"},
        {"JumpKeyword(\"a.hlp\", \"a, b\")", "OK"},
        // Nested macros.
        {"CreateButton(\"b\", \"&Back\", Back())", "OK"},
        // A quoted nested macro that is a whole call is taken as it stands.
        {"CreateButton(\"b\", \"&Back\", \"Back()\")", "OK"},
        {"CreateButton(\"up\", \"&Up\", \"JumpId(`main.hlp', `idx')\")", "OK"},
        {"CreateButton(\"up\", \"&Up\", \"JumpId(`main.hlp')\")", "OK"},
        {"CreateButton(\"up\", \"&Up\", \"SetContents(`main.hlp')\")",
         "macro: Parameter missing. Macro \"SetContents\""},
        // The `...' string form: commas and parentheses inside belong to
        // the string, and a nested macro loses the pair around it.
        {"CreateButton(`btn_about', `&About', `About()')", "OK"},
        {"CreateButton(`up', `&Up', `JumpId(`main.hlp', `idx')')", "OK"},
        {"JumpKeyword(`a.hlp', `f(x), g')", "OK"},
        {"CreateButton(`b', `&Back', `Nope()')", "macro: Invalid macro name \"Nope\""},
        {"CreateButton(`up', `&Up', `SetContents(`main.hlp')')",
         "macro: Parameter missing. Macro \"SetContents\""},
        {"SetContents(`a, b')", "macro: Parameter missing. Macro \"SetContents\""},
        {"JumpId(\"don't\", \"ctx\")", "OK"},
        {"CreateButton(\"b\", \"&Back\", Nope())", "macro: Invalid macro name \"Nope\""},
        {"CreateButton(\"b\", \"&Back\", Back(1))", "macro: Macro Back take no arguments"},
        {"ChangeButtonBinding(\"b\", JumpContents(\"x\"))", "OK"},
        // Unquoted, a nested macro ends at its first comma: one with more
        // arguments must be quoted.
        {"CreateButton(\"up\", \"&Up\", JumpId(\"a.hlp\", \"ctx\"))", "macro: Parenthesis missing"},
        {"CreateButton(\"up\", \"&Up\", SetContents(\"a.hlp\"))",
         "macro: Parameter missing. Macro \"SetContents\""},
        {"ChangeButtonBinding(\"b\", Next)", "macro: Parenthesis missing"},
        {"ChangeButtonBinding(\"b\", \"\")", "macro: Parenthesis missing"},
        {"ChangeButtonBinding(\"b\", \")",
         "macro: Parameter missing. Macro \"ChangeButtonBinding\""},
        {"IfThen(IsMark(\"m\"), \"Next()\")", "macro: Parameter missing. Macro \"IfThen\""},
        // Characters after the closing parenthesis are not looked at.
        {"JumpId(\"a.hlp\") trailing", "OK"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Outcome(Table, c.Macro), c.Expected) << c.Macro;
}

TEST_F(MacroCheckerTest, AuthorEntriesAreUsed) {
    Table.WriteString("Macros/MYMACRO", "Args", "sd");
    Table.WriteString("Macros/MYMACRO", "ReqArgs", "1");
    Table.WriteString("Macros/NOCOUNT", "Args", "ss");
    Table.WriteString("Macros/BADCOUNT", "Args", "ss");
    Table.WriteString("Macros/BADCOUNT", "ReqArgs", "many");
    Table.WriteString("Macros/EMPTYARGS", "Args", "");
    Table.WriteString("Macros/NESTFIRST", "Args", "ms");
    const TCase cases[] = {
        {"MyMacro(\"x\")", "OK"},
        {"MyMacro(\"x\", SW_SHOW)", "OK"},
        {"MyMacro(\"x\", nine)", "convert: 'NINE' is not a valid integer value"},
        {"NoCount(\"x\")", "macro: Parameter missing. Macro \"NoCount\""},
        {"NoCount(\"x\", \"y\")", "OK"},
        {"BadCount(\"x\")", "macro: Parameter missing. Macro \"BadCount\""},
        {"EmptyArgs()", "macro: Invalid macro name \"EmptyArgs\""},
        // A nested macro ended by a comma gets no parenthesis added.
        {"NestFirst(\"Back()\", \"x\")", "OK"},
        {"NestFirst(Back, \"x\")", "macro: Syntax error"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Outcome(Table, c.Macro), c.Expected) << c.Macro;
}

TEST_F(MacroCheckerTest, NestingIsCapped) {
    const std::string nested = "CreateButton(\"b\", \"&Back\", Back())";
    EXPECT_EQ(Outcome(Table, nested, 2), "OK");
    EXPECT_EQ(Outcome(Table, nested, 1), "macro: Syntax error");
    EXPECT_EQ(Outcome(Table, "Back()", 0), "macro: Syntax error");

    // With author entries that nest, a text reaches five levels before it
    // fails: W -> M -> M -> W -> ")".
    Table.WriteString("Macros/M", "Args", "m");
    Table.WriteString("Macros/W", "Args", "ms");
    const std::string fiveLevels = "W(M(\"M(W())\"))";
    EXPECT_EQ(Outcome(Table, fiveLevels, 5), "macro: Parenthesis missing");
    EXPECT_EQ(Outcome(Table, fiveLevels, 4), "macro: Syntax error");
}

TEST_F(MacroCheckerTest, HostileTextsEndInAnError) {
    // A macro that nests itself through its only argument, and deep texts
    // built from it: each must end with an error, never exhaust the stack.
    Table.WriteString("Macros/M", "Args", "m");
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += "M(\"";
    deep += "Back(";
    for (int i = 0; i < 20000; ++i)
        deep += ")\"";
    deep += ")";
    EXPECT_NE(Outcome(Table, deep), "OK");

    std::string parens(100000, '(');
    parens += std::string(100000, ')');
    EXPECT_EQ(Outcome(Table, "M" + parens), "macro: Parenthesis missing");

    std::string quotes = "JumpKeyword(" + std::string(50001, '"') + ")";
    EXPECT_EQ(Outcome(Table, quotes), "macro: Parameter missing. Macro \"JumpKeyword\"");
}

TEST(MacroCheckerEmptyTable, EveryNameIsInvalid) {
    TMemorySettingsStore empty;
    EXPECT_EQ(Outcome(empty, "Back()"), "macro: Invalid macro name \"Back\"");
}

} // namespace
} // namespace taldrin
