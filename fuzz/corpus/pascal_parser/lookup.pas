unit Lookup;

interface

type
  TBase = class
  end;

  TChild = class(TBase)
    procedure Run;
  end;

  TLookupList = class
  public
    constructor Create;
    function Count: Integer;
    procedure Create__TLookupList;
  end;

  TKind = (kOne, kTwo);

implementation

end.
