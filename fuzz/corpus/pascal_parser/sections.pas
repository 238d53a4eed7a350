unit Sections;

interface

type
  FILEptr = ^file;

  TBase = class
  end;

  TChild = class(TBase)
    procedure Run;
  end;

{$M+}
  TTyped = class
  end;
{$M-}

  TTypedChild = class(TTyped)
    procedure Go;
  end;

implementation

end.
