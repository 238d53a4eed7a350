unit R;
interface
const C: array[0..1] of Integer = (1, 2);
var V: record A: Integer; end;
type
  TVar = packed record
    case Kind: Byte of
      0: (I: Integer);
      1, 2: (D: Double; S: string[3]);
  end;
  TRec = record
  private
    FX: Integer;
  public
    class operator Add(A, B: TRec): TRec;
    property X: Integer read FX;
  end;
  IFoo = interface(IUnknown) ['{00000000-0000-0000-0000-000000000001}'] procedure Foo; end;
  TFooHelper = class helper for TObject procedure Help; end;
  TCb = procedure(X: Integer); cdecl;
procedure P; stdcall; external 'lib' name 'p';
implementation
end.
