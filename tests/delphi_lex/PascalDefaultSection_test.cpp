// Members before a class's first visibility word: published or public as the
// class and its ancestors decide.
#include <gtest/gtest.h>

#include <map>

#include "ParserTestUtil.h"
#include "PascalUnit.h"

using taldrin::delphi::test::TypesOf;

namespace {

struct TCase {
    const char* Source;
    const char* Tree;
};

TEST(PascalDefaultSection, TheAncestorChainDecides) {
    const TCase cases[] = {
        // An ancestor of the unit that descends from TObject: public.
        {"type TBase = class end; TChild = class(TBase) procedure Run; end;",
         "\tTBase = class\n\t\tPublic\n\t\tPublish\n"
         "\tTChild = class(TBase)\n\t\tPublic\n\t\t\tprocedure Run\n\t\tPublish\n"},
        {"type TBase = class(TInterfacedObject, IUnknown) end;\n"
         "TMid = class(TBase) end; TChild = class(TMid) property X: Integer read F; end;",
         "\tTBase = class(TInterfacedObject, IUnknown)\n\t\tPublic\n\t\tPublish\n"
         "\tTMid = class(TBase)\n\t\tPublic\n\t\tPublish\n"
         "\tTChild = class(TMid)\n\t\tPublic\n\t\t\tX: Integer\n\t\tPublish\n"},
        // Through the unit to TPersistent or a class of another unit: published.
        {"type TBase = class(TPersistent) end; TChild = class(TBase) procedure Run; end;",
         "\tTBase = class(TPersistent)\n\t\tPublic\n\t\tPublish\n"
         "\tTChild = class(TBase)\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure Run\n"},
        {"type TBase = class(Controls.TCustomControl) end;\n"
         "TChild = class(Test.TBase) procedure Run; public procedure Go; end;",
         "\tTBase = class(Controls.TCustomControl)\n\t\tPublic\n\t\tPublish\n"
         "\tTChild = class(Test.TBase)\n\t\tPublic\n\t\t\tprocedure Go\n\t\tPublish\n"
         "\t\t\tprocedure Run\n"},
        // TPersistent declared in the unit itself still publishes.
        {"type TPersistent = class procedure Assign; end;\n"
         "TChild = class(TPersistent) procedure Run; end;",
         "\tTPersistent = class\n\t\tPublic\n\t\t\tprocedure Assign\n\t\tPublish\n"
         "\tTChild = class(TPersistent)\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure Run\n"},
        // Unlabelled members come before the labelled ones of their section;
        // a forward declaration does not stand for the class.
        {"type TBase = class; TBase = class end;\n"
         "TChild = class(TBase) procedure A; private procedure P; public procedure B; end;",
         "\tTBase = class;\n\tTBase = class\n\t\tPublic\n\t\tPublish\n"
         "\tTChild = class(TBase)\n\t\tPublic\n\t\t\tprocedure A\n\t\t\tprocedure B\n"
         "\t\tPublish\n"},
        // Classes that name each other end the search.
        {"type TA = class(TB) procedure A; end; TB = class(TA) procedure B; end;",
         "\tTA = class(TB)\n\t\tPublic\n\t\t\tprocedure A\n\t\tPublish\n"
         "\tTB = class(TA)\n\t\tPublic\n\t\t\tprocedure B\n\t\tPublish\n"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TypesOf(c.Source), c.Tree) << c.Source;
}

TEST(PascalDefaultSection, RunTimeTypeInformationPublishes) {
    const TCase cases[] = {
        // A {$M+} class on the way.
        {"type {$M+} TBase = class procedure A; end; {$M-}\n"
         "TChild = class(TBase) procedure Run; end; TOther = class procedure B; end;",
         "\tTBase = class\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure A\n"
         "\tTChild = class(TBase)\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure Run\n"
         "\tTOther = class\n\t\tPublic\n\t\t\tprocedure B\n\t\tPublish\n"},
        // The long form, and a list of switches.
        {"type {$TYPEINFO ON} TA = class procedure A; end; {$TYPEINFO OFF}\n"
         "{$B+,M+,R-} TB = class procedure B; end; {$m-}",
         "\tTA = class\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure A\n"
         "\tTB = class\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure B\n"},
        // Not the switch: the memory sizes, and a branch that is not read.
        {"type {$M 16384,1048576} {$IFDEF NEVER_DEFINED} {$M+} {$ENDIF}\n"
         "TA = class procedure A; end;",
         "\tTA = class\n\t\tPublic\n\t\t\tprocedure A\n\t\tPublish\n"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(TypesOf(c.Source), c.Tree) << c.Source;
}

TEST(PascalDefaultSection, AncestorsInAnIncludedFileCount) {
    using namespace taldrin::delphi;
    std::map<std::string, std::string> files = {
        {"base.inc", "TBase = class end; {$M+} TTyped = class end; {$M-}"}};
    TIncludeReader reader = [files](const std::string& name, const std::string&, std::string& path,
                                    std::string& text) {
        auto it = files.find(name);
        if (it == files.end()) return false;
        path = it->first;
        text = it->second;
        return true;
    };
    TUnitDecls unit = ParsePascalUnit(
        "Test.pas",
        "unit Test; interface type {$I base.inc}\n"
        "TChild = class(TBase) procedure A; end; TTypedChild = class(TTyped) procedure B; end;\n"
        "implementation end.",
        reader);
    ASSERT_EQ(unit.Types.size(), 4u);
    ASSERT_EQ(unit.Types[2].Public.size(), 1u);
    EXPECT_EQ(unit.Types[2].Public[0].Text, "procedure A");
    ASSERT_EQ(unit.Types[3].Published.size(), 1u);
    EXPECT_EQ(unit.Types[3].Published[0].Text, "procedure B");
}

} // namespace
