unit Switches;
interface
type
  PF = ^File;
  {$B+,M+,R-} TA = class procedure A; end; {$M 16384,65536} {$TYPEINFO OFF}
  TB = class(TA) procedure B; end;
  {$IFDEF X} {$M-} {$ENDIF} TC = class(Switches.TB) function F: Integer; end;
  TD = class(TD) end; TE = class(TInterfacedObject) constructor Create; end;
implementation
end.
