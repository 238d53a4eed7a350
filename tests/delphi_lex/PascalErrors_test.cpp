// What the parser says about units it cannot read, and that hostile input
// ends in an error rather than a crash.
#include <gtest/gtest.h>

#include "ParserTestUtil.h"

using taldrin::delphi::test::ErrorOf;

namespace {

struct TErrorCase {
    const char* Source;
    const char* Message;
};

// Each message is the file name, then the line and column counted from 1, then what is wrong. At
// the end of the file the column is just past the last character: 36 for the 35-character "unit U;
// interface type T = Integer;". An unclosed bracket is placed at its opening '(', column 31.
TEST(PascalErrors, NameTheFileThePlaceAndWhatIsWrong) {
    const TErrorCase cases[] = {
        {"program P; begin end.", "Test.pas(1,1): a program, library or package is no unit"},
        {"", "Test.pas(1,1): 'unit' expected but the end of the file found"},
        {"unit 5;", "Test.pas(1,6): the unit name expected but '5' found"},
        {"unit U;\nimplementation end.",
         "Test.pas(2,1): 'interface' expected but 'implementation' found"},
        {"unit U; interface type\n  TFoo = class\n    procedure X;\n",
         "Test.pas(4,1): 'end' expected but the end of the file found"},
        {"unit U; interface type TFoo = class procedure X end; implementation end.",
         "Test.pas(1,49): ';' expected but 'end' found"},
        {"unit U; interface type TFoo = (a, b; implementation",
         "Test.pas(1,31): ')' expected before the end of the file"},
        {"unit U; interface type TFoo Integer; implementation end.",
         "Test.pas(1,29): '=' expected but 'Integer' found"},
        {"unit U; interface 42", "Test.pas(1,19): a declaration expected but '42' found"},
        {"unit U; interface type T = Integer;",
         "Test.pas(1,36): 'implementation' expected but the end of the file found"},
        {"unit U; interface {$IFDEF X} type T = Integer;",
         "Test.pas(1,47): {$ENDIF} expected before the end of the file"},
        {"unit U; interface {$ENDIF} implementation end.",
         "Test.pas(1,19): {$ENDIF} without {$IF}"},
        {"unit U; interface {$ELSE}", "Test.pas(1,19): {$ELSE} without {$IF}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.Source), c.Message) << c.Source;
}

// Only the message text is checked, not its position. Arrays, never-closed records and classes
// nested through type sections hit the declaration limit. A thousand {$IFDEF FPC} hit the
// conditional limit.
TEST(PascalErrors, DeepNestingEndsWithAnError) {
    std::string arrays = "unit U; interface type T = ";
    for (int i = 0; i < 100000; ++i)
        arrays += "array of ";
    arrays += "Integer; implementation end.";
    EXPECT_NE(ErrorOf(arrays).find("declarations nested too deeply"), std::string::npos);

    std::string records = "unit U; interface type T = ";
    for (int i = 0; i < 100000; ++i)
        records += "record F: ";
    EXPECT_NE(ErrorOf(records).find("declarations nested too deeply"), std::string::npos);

    std::string classes = "unit U; interface type ";
    for (int i = 0; i < 100000; ++i)
        classes += "T = class type ";
    EXPECT_NE(ErrorOf(classes).find("declarations nested too deeply"), std::string::npos);

    std::string conditions = "unit U; interface ";
    for (int i = 0; i < 1000; ++i)
        conditions += "{$IFDEF FPC}";
    EXPECT_NE(ErrorOf(conditions).find("conditional directives nested too deeply"),
              std::string::npos);
}

// 200000 nested parentheses in a type must parse with no error at all, so bracket depth here has
// no limit like the declaration one above.
TEST(PascalErrors, LongBracketsAreReadWithoutRecursion) {
    std::string enums = "unit U; interface type T = ";
    enums += std::string(200000, '(');
    enums += std::string(200000, ')');
    enums += "; implementation end.";
    EXPECT_EQ(ErrorOf(enums), "");
}

// The 256 bytes include a quote and a brace, which open a string and a comment that never close.
// The test needs only some message back, not a crash.
TEST(PascalErrors, EveryByteIsReadWithoutACrash) {
    std::string all = "unit U; interface type T = (";
    for (int c = 0; c < 256; ++c)
        all += static_cast<char>(c);
    all += "); implementation end.";
    EXPECT_NE(ErrorOf(all), ""); // the quote and the brace among them
}

} // namespace
