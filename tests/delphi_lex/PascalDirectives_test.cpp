// Compiler directives: conditions, symbols and included files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "PascalDefines.h"
#include "PascalUnit.h"

using namespace taldrin::delphi;

namespace {

// LEVEL is 3 on top of the standard symbols. The cases show that defined() ignores case, that FPC
// is defined and FPC_FULLVERSION is at least 30000, and that an unknown name counts as 0. Division
// by zero and an empty or malformed expression all yield false.
TEST(PascalIfExpression, Evaluates) {
    TPascalDefines d = TPascalDefines::Standard();
    d.SetValue("LEVEL", 3);
    struct {
        const char* Expression;
        bool Value;
    } cases[] = {
        {"defined(FPC)", true},
        {"DEFINED(fpc) and not defined(MSWINDOWS)", true},
        {"defined(MSWINDOWS) or defined(DARWIN)", false},
        {"FPC_FULLVERSION >= 30000", true},
        {"FPC_FULLVERSION < 20600", false},
        {"(LEVEL + 1) * 2 = 8", true},
        {"LEVEL div 0 = 1", false},
        {"UNKNOWN = 0", true},
        {"declared(TObject)", false},
        {"'abc' = 'abc'", true},
        {"true and (1 <> 2)", true},
        {"((((", false},
        {"", false},
        {"1 2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateIfExpression(c.Expression, d), c.Value) << c.Expression;
}

// Both inputs must come back false without exhausting the stack: 100000 nested brackets around 1,
// and 5000 chained nots.
TEST(PascalIfExpression, DeepNestingIsFalseNotACrash) {
    std::string deep(100000, '(');
    deep += "1";
    deep += std::string(100000, ')');
    EXPECT_FALSE(EvaluateIfExpression(deep, TPascalDefines::Standard()));
    std::string nots;
    for (int i = 0; i < 5000; ++i)
        nots += "not ";
    EXPECT_FALSE(EvaluateIfExpression(nots + "1", TPascalDefines::Standard()));
}

// Include files served from a map instead of the disk.
TIncludeReader MapReader(std::map<std::string, std::string> files) {
    // The lambda keeps its own copy of the map. An unknown name returns false, and a known one
    // reports the map key as its path.
    return
        [files](const std::string& name, const std::string&, std::string& path, std::string& text) {
            auto it = files.find(name);
            if (it == files.end()) return false;
            path = it->first;
            text = it->second;
            return true;
        };
}

std::string TypeNames(const TUnitDecls& unit) {
    std::string names;
    for (const auto& t : unit.Types)
        names += t.Name + " ";
    return names;
}

// HAVE_EXTRA, defined inside defs.inc, still enables TExtra in the main file. The quoted name in
// {$INCLUDE 'types.inc'} is found. A missing file, the {$I+} switch and {$I %DATE%} pass without
// error.
TEST(PascalDirectives, IncludedFilesAddTheirDeclarationsAndSymbols) {
    auto reader =
        MapReader({{"defs.inc", "{$DEFINE HAVE_EXTRA}"}, {"types.inc", "TIncluded = Integer;"}});
    TUnitDecls unit =
        ParsePascalUnit("Test.pas",
                        "unit Test; interface {$I defs.inc}\n"
                        "type TA = Byte; {$INCLUDE 'types.inc'} {$I missing.inc}\n"
                        "{$IFDEF HAVE_EXTRA} TExtra = Word; {$ENDIF} {$I+} {$I %DATE%}\n"
                        "implementation end.",
                        reader);
    EXPECT_EQ(TypeNames(unit), "TA TIncluded TExtra ");
}

// self.inc includes itself until the depth limit is reached. The error is placed at 1,1 of the
// included file, not in Test.pas.
TEST(PascalDirectives, AnIncludeLoopEndsWithAnError) {
    auto reader = MapReader({{"self.inc", "{$I self.inc}"}});
    try {
        ParsePascalUnit("Test.pas", "unit Test; interface {$I self.inc} implementation end.",
                        reader);
        FAIL() << "no error";
    } catch (const EUnitError& e) {
        EXPECT_EQ(std::string(e.what()), "self.inc(1,1): include files nested too deeply");
    }
}

// The position counts within bad.inc, where the semicolon is the eighth character of "TBad = ;".
TEST(PascalDirectives, ErrorsInAnIncludedFileNameThatFile) {
    auto reader = MapReader({{"bad.inc", "TBad = ;"}});
    try {
        ParsePascalUnit("Test.pas", "unit Test; interface type {$I bad.inc} implementation end.",
                        reader);
        FAIL() << "no error";
    } catch (const EUnitError& e) {
        EXPECT_EQ(std::string(e.what()), "bad.inc(1,8): a type expected but ';' found");
    }
}

} // namespace
