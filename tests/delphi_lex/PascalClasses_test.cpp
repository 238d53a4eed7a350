// The members of a class: which are reported, in which section, and how
// their lines read.
#include <gtest/gtest.h>

#include "ParserTestUtil.h"

using taldrin::delphi::test::TreeOf;
using taldrin::delphi::test::TypesOf;

namespace {

// Keywords in the input are in mixed case. The expected lines lower them (class, procedure, const,
// var, string) but keep names such as TComponent, AName and Integer as written. The headings
// always read Public and Publish, and an empty published section still prints its bare Publish
// line.
TEST(PascalClasses, KeywordsAreLowerCaseAndNamesAsWritten) {
    EXPECT_EQ(TypesOf("TYPE TFoo = Class(TComponent)\n PUBLIC\n"
                      "  Procedure DoIt(CONST AName: STRING; VAR ACount: Integer);\n"
                      "  Function Name: STRING;\nEND;"),
              "\tTFoo = class(TComponent)\n\t\tPublic\n"
              "\t\t\tprocedure DoIt(const AName: string; var ACount: Integer)\n"
              "\t\t\tfunction Name: string\n\t\tPublish\n");
}

// Everything after a method heading is dropped, including a deprecated message, message WM_PAINT,
// a convention chosen inside {$IFDEF} and an unknown word such as extdecl. E puts virtual after
// its parameters without a semicolon. A field named Message is read as a field and so is not
// listed.
TEST(PascalClasses, MethodsLoseTheirDirectivesAndClosingSemicolon) {
    EXPECT_EQ(TypesOf("type TFoo = class\npublic\n"
                      "  procedure A; virtual; abstract;\n"
                      "  procedure B(X: Integer); overload; override; deprecated 'no';\n"
                      "  procedure B(const S: string = ''); overload;\n"
                      "  procedure WMPaint(var Msg: TMessage); message WM_PAINT;\n"
                      "  function C: Integer; {$IFDEF WINDOWS}stdcall{$ELSE}cdecl{$ENDIF};\n"
                      "  procedure D; extdecl;\n"
                      "  procedure E(A: Integer = 0) virtual; abstract;\n"
                      "  Message: string;\nend;"),
              "\tTFoo = class\n\t\tPublic\n"
              "\t\t\tprocedure A\n\t\t\tprocedure B(X: Integer)\n\t\t\tprocedure B(const S: string "
              "= '')\n"
              "\t\t\tprocedure WMPaint(var Msg: TMessage)\n\t\t\tfunction C: Integer\n"
              "\t\t\tprocedure D\n\t\t\tprocedure E(A: Integer = 0)\n\t\tPublish\n");
}

// Constructors become functions returning the class with its generic parameters, e.g. function
// Create(AOwner: TComponent): TFoo<T>, and destructors become procedures. Class constructors,
// class destructors, class operators and the IFoo.Bar = DoBar resolution clause print nothing.
TEST(PascalClasses, ConstructorsDestructorsAndClassMethodsReadAsProceduresAndFunctions) {
    EXPECT_EQ(TypesOf("type TFoo<T> = class\npublic\n"
                      "  constructor Create(AOwner: TComponent); override;\n"
                      "  constructor CreateNew; overload;\n"
                      "  destructor Destroy; override;\n"
                      "  class function Default: TFoo<T>; static;\n"
                      "  class procedure Reset;\n"
                      "  class constructor Init;\n"
                      "  class destructor Done;\n"
                      "  class operator Equal(A, B: TFoo<T>): Boolean;\n"
                      "  procedure IFoo.Bar = DoBar;\nend;"),
              "\tTFoo<T> = class\n\t\tPublic\n"
              "\t\t\tfunction Create(AOwner: TComponent): TFoo<T>\n"
              "\t\t\tfunction CreateNew: TFoo<T>\n"
              "\t\t\tprocedure Destroy\n"
              "\t\t\tfunction Default: TFoo<T>\n"
              "\t\t\tprocedure Reset\n\t\tPublish\n");
}

// Index brackets and every access, storage, default, implements and hint clause vanish, leaving
// name: type. A class property reads like a plain one.
TEST(PascalClasses, PropertiesAreNameColonType) {
    EXPECT_EQ(
        TypesOf("type TFoo = class\npublic\n"
                "  property Caption: TCaption read GetCaption write SetCaption stored IsStored;\n"
                "  property Items[Index: Integer]: TItem read GetItem write SetItem; default;\n"
                "  property Left: Integer index 0 read GetCoord write SetCoord default 0;\n"
                "  property Cells[ACol, ARow: Integer]: string read GetCell;\n"
                "  class property Count: Integer read FCount;\n"
                "  property Intf: IFoo read FIntf implements IFoo;\n"
                "  property Old: Integer read FOld; deprecated;\nend;"),
        "\tTFoo = class\n\t\tPublic\n"
        "\t\t\tCaption: TCaption\n\t\t\tItems: TItem\n\t\t\tLeft: Integer\n"
        "\t\t\tCells: string\n\t\t\tCount: Integer\n\t\t\tIntf: IFoo\n\t\t\tOld: Integer\n"
        "\t\tPublish\n");
}

// TFoo descends from TComponent, so its unlabelled first member goes to Publish. TPlain and
// TPlainToo put theirs in Public. Private and protected members, strict or not, are left out.
// Automated joins Public, and a second public block appends in source order.
TEST(PascalClasses, VisibilityDecidesTheSection) {
    EXPECT_EQ(TypesOf("type TFoo = class(TComponent)\n"
                      "  procedure FirstIsPublished;\n"
                      "private procedure Priv;\n"
                      "strict private procedure StrictPriv;\n"
                      "protected procedure Prot;\n"
                      "strict protected procedure StrictProt;\n"
                      "public procedure Pub;\n"
                      "automated procedure Auto;\n"
                      "published procedure Publ;\n"
                      "public procedure Pub2;\nend;\n"
                      "TPlain = class\n  procedure FirstIsPublic;\nend;\n"
                      "TPlainToo = class(TObject)\n  procedure FirstIsPublicToo;\nend;"),
              "\tTFoo = class(TComponent)\n\t\tPublic\n"
              "\t\t\tprocedure Pub\n\t\t\tprocedure Auto\n\t\t\tprocedure Pub2\n"
              "\t\tPublish\n\t\t\tprocedure FirstIsPublished\n\t\t\tprocedure Publ\n"
              "\tTPlain = class\n\t\tPublic\n\t\t\tprocedure FirstIsPublic\n\t\tPublish\n"
              "\tTPlainToo = class(TObject)\n\t\tPublic\n\t\t\tprocedure "
              "FirstIsPublicToo\n\t\tPublish\n");
}

// Fields, a record field, a procedural field with its own cdecl, constants, class var, var and an
// attributed field are all passed over. The procedure after them is still found.
TEST(PascalClasses, FieldsConstantsAndNestedSectionsAreNotMembers) {
    EXPECT_EQ(
        TypesOf("type TFoo = class\npublic\n"
                "  FA, FB: Integer;\n  FRec: record X: Integer; end;\n  FProc: procedure; cdecl;\n"
                "  const Max = 10; Min: Integer = 0;\n"
                "  class var Counter: Integer;\n"
                "  var Plain: Integer;\n"
                "  [Weak] FRef: TObject;\n"
                "  procedure Member;\nend;"),
        "\tTFoo = class\n\t\tPublic\n\t\t\tprocedure Member\n\t\tPublish\n");
}

// A property redeclared without a type is looked up through the ancestors in the unit: Color is
// found through TMiddle in TBase. The match ignores case but keeps the redeclared spelling
// (onclick). Hint, unknown to every ancestor, prints an empty type.
TEST(PascalClasses, RedeclaredPropertyTakesItsTypeFromAnAncestorInTheUnit) {
    EXPECT_EQ(
        TypesOf(
            "type\n TBase = class(TComponent)\n protected\n  property Color: TColor read FColor;\n"
            "  property OnClick: TNotifyEvent read FOnClick;\n end;\n"
            " TMiddle = class(TBase) end;\n"
            " TLeaf = class(TMiddle)\n published\n  property Color;\n  property onclick;\n"
            "  property Hint;\n end;"),
        "\tTBase = class(TComponent)\n\t\tPublic\n\t\tPublish\n"
        "\tTMiddle = class(TBase)\n\t\tPublic\n\t\tPublish\n"
        "\tTLeaf = class(TMiddle)\n\t\tPublic\n\t\tPublish\n"
        "\t\t\tColor: TColor\n\t\t\tonclick: TNotifyEvent\n\t\t\tHint:\n");
}

// The lookup for X stops rather than looping, so both classes print X with an empty type.
TEST(PascalClasses, ClassesThatNameEachOtherAsAncestorsEndTheSearch) {
    EXPECT_EQ(TypesOf("type TA = class(TB) published property X; end;\n"
                      "TB = class(TA) published property X; end;"),
              "\tTA = class(TB)\n\t\tPublic\n\t\tPublish\n\t\t\tX:\n"
              "\tTB = class(TA)\n\t\tPublic\n\t\tPublish\n\t\t\tX:\n");
}

// TreeOf is used so the root line itself is compared. The dotted name stays whole, and the
// platform hint after it is accepted.
TEST(PascalClasses, UnitNameMayBeDotted) {
    EXPECT_EQ(TreeOf("unit Vcl.Buttons platform; interface implementation end."),
              "Vcl.Buttons unit\n");
}

} // namespace
