// The type declarations the parser reports and the exact lines it writes.
#include <cctype>
#include <gtest/gtest.h>

#include "ParserTestUtil.h"

using taldrin::delphi::test::TypesOf;

namespace {

// Name labels a case and, through CaseName, becomes its test name. Tree is the expected text below
// the unit's root line.
struct TTypeCase {
    const char* Name;
    const char* Source;
    const char* Tree;
};

// The expected lines are normalised. Spacing is tidied, keywords and string are lowered, and
// operators in default values gain spaces while a sign stays attached ("= -1", "2 - 1"). Hints,
// calling conventions and anything after "of record" are dropped, as are the trailing semicolons.
// Forward declarations, class of and TSubclassProc keep their semicolon, though TCompare does not.
// Records, interfaces, objects, type helpers and objcprotocol print only their heading. Classes,
// class helpers and objcclass also print both sections. Generic parameter lists lose their spaces,
// e.g. TPair<TKey,TValue>, and TBox<T>= splits its >= into > and =.
const TTypeCase kTypeCases[] = {
    {"enumeration", "type TFooStyle = (fsOne,fsTwo = 5 ,  fsThree);",
     "\tTFooStyle = (fsOne, fsTwo = 5, fsThree)\n"},
    {"set", "type TFooStyles = Set Of TFooStyle;", "\tTFooStyles = set of TFooStyle\n"},
    {"inline set", "type TDigits = set of 0..9;", "\tTDigits = set of 0..9\n"},
    {"subrange", "type TSmall = -1..High(Byte);", "\tTSmall = -1..High(Byte)\n"},
    {"pointer", "type PFoo = ^TFoo;", "\tPFoo = ^TFoo\n"},
    {"pointer to untyped file", "type FILEptr = ^file; PText = ^Text; PStr = ^String;",
     "\tFILEptr = ^file\n\tPText = ^Text\n\tPStr = ^string\n"},
    {"array", "type TArr = packed Array [0..3, 1..2] of record A: Integer end;",
     "\tTArr = packed array[0..3, 1..2] of record\n"},
    {"dynamic array", "type TNames = array of String;", "\tTNames = array of string\n"},
    {"short string", "type TName = String[63];", "\tTName = string[63]\n"},
    {"distinct type", "type HWND = Type THandle;", "\tHWND = type THandle\n"},
    {"alias with unit name", "type TList = Classes.TList;", "\tTList = Classes.TList\n"},
    {"file", "type TIntFile = File Of Integer; TAnyFile = file;",
     "\tTIntFile = file of Integer\n\tTAnyFile = file\n"},
    {"method pointer",
     "type TFooEvent = Procedure (Sender : TObject ; Var Done:Boolean) Of Object;",
     "\tTFooEvent = procedure(Sender: TObject; var Done: Boolean) of object\n"},
    {"function pointer with convention",
     "type TCompare = function(A, B: Pointer): Integer; stdcall;",
     "\tTCompare = function(A, B: Pointer): Integer\n"},
    {"convention before of object", "type TCb = procedure(X: Integer) of object; cdecl;",
     "\tTCb = procedure(X: Integer) of object\n"},
    {"unknown convention macro", "type TCb = procedure(X: Integer); extdecl;",
     "\tTCb = procedure(X: Integer)\n"},
    {"signs and operators in default values",
     "type TP = procedure(A: Integer=-1; B: Integer = 2-1; C: Boolean = X>(Y); D: TList<T>=nil);",
     "\tTP = procedure(A: Integer = -1; B: Integer = 2 - 1; C: Boolean = X > (Y); D: TList<T> = "
     "nil)\n"},
    {"anonymous method", "type TProc = reference to procedure(const S: string);",
     "\tTProc = reference to procedure(const S: string)\n"},
    {"out and constref parameters",
     "type TQuery = function(constref IID: TGuid; Out Obj): HResult of object;",
     "\tTQuery = function(constref IID: TGuid; out Obj): HResult of object\n"},
    {"record", "type TPoint = record X, Y: Integer; end;", "\tTPoint = record\n"},
    {"packed record with variant part",
     "type TVar = packed record\n Kind: Byte;\n case Integer of\n  0: (I: Integer);\n  1, 2: (D: "
     "Double; S: string[3]);\nend;",
     "\tTVar = packed record\n"},
    {"record with methods and visibility",
     "type TRec = record\n private\n  FX: Integer;\n public\n  class operator Add(A, B: TRec): "
     "TRec;\n  function Twice: TRec;\n  property X: Integer read FX;\nend;",
     "\tTRec = record\n"},
    {"interface without its guid",
     "type IFoo = interface(IUnknown)\n ['{8C4A1F00-0000-0000-0000-000000000001}']\n procedure "
     "Foo; stdcall;\n property Bar: Integer read GetBar;\nend;",
     "\tIFoo = interface(IUnknown)\n"},
    {"forward interface", "type IFoo = interface;", "\tIFoo = interface;\n"},
    {"old-style object", "type TOld = object(TBase)\n X: Integer;\n procedure Run; virtual;\nend;",
     "\tTOld = object(TBase)\n"},
    {"forward class keeps its semicolon", "type TFoo = class;", "\tTFoo = class;\n"},
    {"class reference keeps its semicolon", "type TFooClass = Class Of TFoo;",
     "\tTFooClass = class of TFoo;\n"},
    {"other type naming a class keeps its semicolon",
     "type TSubclassProc = procedure(Sender: TObject);",
     "\tTSubclassProc = procedure(Sender: TObject);\n"},
    {"class with no body", "type EFooError = class(Exception);",
     "\tEFooError = class(Exception)\n\t\tPublic\n\t\tPublish\n"},
    {"empty class", "type TEmpty = class end;", "\tTEmpty = class\n\t\tPublic\n\t\tPublish\n"},
    {"sealed and abstract classes",
     "type TA = class abstract(TObject) end; TB = Class Sealed (TA) end;",
     "\tTA = class abstract(TObject)\n\t\tPublic\n\t\tPublish\n"
     "\tTB = class sealed(TA)\n\t\tPublic\n\t\tPublish\n"},
    {"class helper", "type TFooHelper = class helper for TFoo\n procedure Help;\nend;",
     "\tTFooHelper = class helper for TFoo\n\t\tPublic\n\t\t\tprocedure Help\n\t\tPublish\n"},
    {"type helper", "type TIntHelper = type helper for Integer\n function ToText: string;\nend;",
     "\tTIntHelper = type helper for Integer\n"},
    {"generic class, Delphi style",
     "type TPair<TKey, TValue> = class(TObject)\n public\n  function Key: TKey;\nend;",
     "\tTPair<TKey,TValue> = class(TObject)\n\t\tPublic\n\t\t\tfunction Key: TKey\n\t\tPublish\n"},
    {"generic class with constraints, Free Pascal style",
     "type generic TList<T: class; U> = class(specialize TFPGList<T>)\nend;",
     "\tTList<T:class;U> = class(specialize TFPGList<T>)\n\t\tPublic\n\t\tPublish\n"},
    {"generic name followed by >=", "type TBox<T>= record Value: T; end;", "\tTBox<T> = record\n"},
    {"specialization", "type TIntList = specialize TFPGList<Integer>;",
     "\tTIntList = specialize TFPGList<Integer>\n"},
    {"hints are left out", "type TOld = Integer deprecated 'use TNew'; TPlat = Word platform;",
     "\tTOld = Integer\n\tTPlat = Word\n"},
    {"Objective-C class and protocol",
     "type TView = objcclass(NSView) procedure drawRect(r: NSRect); override; end;\n"
     "TBare = objcclass private F: Integer; end;\n"
     "TProto = objcprotocol required procedure a; message 'a'; optional procedure b; end;",
     "\tTView = objcclass(NSView)\n\t\tPublic\n\t\tPublish\n\t\t\tprocedure drawRect(r: NSRect)\n"
     "\tTBare = objcclass\n\t\tPublic\n\t\tPublish\n\tTProto = objcprotocol\n"},
    {"attributes are passed over", "type [Serializable] TData = record end;", "\tTData = record\n"},
};

// An empty fixture that lets each table row run as a test of its own.
class PascalTypes : public testing::TestWithParam<TTypeCase> {};

// The row's Name is streamed so a failure says which declaration went wrong.
TEST_P(PascalTypes, WritesTheDeclarationLine) {
    EXPECT_EQ(TypesOf(GetParam().Source), GetParam().Tree) << GetParam().Name;
}

// Test names from the case names ("dynamic array" -> dynamic_array).
std::string CaseName(const testing::TestParamInfo<TTypeCase>& info) {
    // Every character other than a letter or digit becomes '_', e.g. "Objective-C class and
    // protocol" becomes Objective_C_class_and_protocol. Names in the table must therefore stay
    // distinct after this replacement.
    std::string name;
    for (const char* p = info.param.Name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

// Every row of kTypeCases runs under the Table prefix, named by CaseName.
INSTANTIATE_TEST_SUITE_P(Table, PascalTypes, testing::ValuesIn(kTypeCases), CaseName);

// Every section here is read and skipped: uses with in, typed constants with array and record
// values, resourcestring, absolute and initialised vars, threadvar, external routines, operators
// (one naming its result R) and a constant called Operator. TAfter is still found after them all.
TEST(PascalTypes, SectionsOtherThanTypesAreReadAndLeftOut) {
    EXPECT_EQ(TypesOf("uses SysUtils, Classes in 'classes.pas';\n"
                      "const A = 1; B: array[0..1] of Integer = (1, 2); C: TRec = (X: 1; Y: 2);\n"
                      "resourcestring S = 'It''s';\n"
                      "var V: Integer absolute A; W: record A: Integer end; X: Integer = 5;\n"
                      "threadvar T: Integer;\n"
                      "procedure P(A: Integer); overload; stdcall; external 'lib' name 'p';\n"
                      "function F: Integer; inline;\n"
                      "operator = (const A, B: TPoint): Boolean; inline;\n"
                      "Operator + (const A, B: TPoint) R: TPoint;\n"
                      "operator < (const A, B: TPoint): Boolean;\n"
                      "const Operator = 5;\n"
                      "type TAfter = Integer;"),
              "\tTAfter = Integer\n");
}

// FPC is defined, so TFoo takes TFpcBase and the shared end; closes it. The {$IF} is false and the
// {$ELSEIF} is true, giving only TNew. MINE, once defined, skips TNotMine, and after {$UNDEF} it
// lets TMine in.
TEST(PascalTypes, ConditionalCompilationChoosesTheFreePascalBranch) {
    EXPECT_EQ(
        TypesOf("type\n"
                "{$IFDEF FPC}\n  TFoo = class(TFpcBase)\n{$ELSE}\n  TFoo = "
                "class(TDelphiBase)\n{$ENDIF}\n"
                "  end;\n"
                "{$IF DEFINED(MSWINDOWS) OR (FPC_FULLVERSION < 30000)}\n  TOld = Integer;\n"
                "{$ELSEIF FPC_FULLVERSION >= 30000}\n  TNew = Integer;\n{$ELSE}\n  TNone = "
                "Integer;\n{$IFEND}\n"
                "{$DEFINE MINE}{$IFNDEF MINE} TNotMine = Byte; {$ENDIF}\n"
                "{$UNDEF MINE}{$IFNDEF MINE} TMine = Byte; {$ENDIF}"),
        "\tTFoo = class(TFpcBase)\n\t\tPublic\n\t\tPublish\n\tTNew = Integer\n\tTMine = Byte\n");
}

// Neither TInner, its method Hidden nor Limit produces a line. Only Shown is listed for TOuter.
TEST(PascalTypes, NestedTypesStayInsideTheirClass) {
    EXPECT_EQ(TypesOf("type TOuter = class\n public\n  type TInner = class procedure Hidden; end;\n"
                      "  const Limit = 5;\n  procedure Shown;\nend;"),
              "\tTOuter = class\n\t\tPublic\n\t\t\tprocedure Shown\n\t\tPublish\n");
}

} // namespace
