unit B;
interface
type
  TB = class(TObject)
  public
    procedure Run;

implementation
end.
