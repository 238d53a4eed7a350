unit G; {$mode objfpc}{$H+}
interface
{$I a.inc}
type
  generic TList<T: class; U> = class(specialize TFPGList<T>)
  public
    function Get<V>(const A: array of const): V; overload;
    property Items[I: Integer]: T read GetItem; default;
  end;
  TPair<K, V>= record Key: K; Value: V; end;
  TProc = reference to procedure(out X: Integer);
  {$IF DEFINED(FROM_INCLUDE) and (FPC_FULLVERSION >= 30000)} TYes = Byte; {$ELSE} TNo = Byte; {$ENDIF}
implementation
end.
