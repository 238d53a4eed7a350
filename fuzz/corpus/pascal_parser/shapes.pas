{ A small unit for the tests of the Delphi parser: a forward declaration,
  two components with public methods, published properties and events, and
  the types they use. }
Unit Shapes;

{$IFDEF FPC}{$MODE Delphi}{$ENDIF}

Interface

Uses
  Classes, Controls, Graphics;

Const
  DefaultSize = 10; // not part of the tree

Type
  TShapeKind = (skCircle, skSquare, skTriangle);
  TShapeKinds = Set Of TShapeKind;

  TShape = Class;

  TDrawEvent = Procedure(Sender: TObject; ACanvas: TCanvas) Of Object;
  TMeasureEvent = Function(Sender: TObject): Integer Of Object;

  (* The base of every shape. *)
  TShape = Class(TGraphicControl)
  Private
    FKind: TShapeKind;
    FOnDraw: TDrawEvent;
    Procedure SetKind(Value: TShapeKind);
  Protected
    Procedure Paint; Override;
  Public
    Constructor Create(AOwner: TComponent); Override;
    Destructor Destroy; Override;
    Procedure Redraw; Virtual;
    Function Area: Double; Overload;
    Function Area(Scale: Integer): Double; Overload;
  Published
    Property Kind: TShapeKind Read FKind Write SetKind Default skCircle;
    Property Caption: String Read GetCaption Write SetCaption;
    Property OnClick: TNotifyEvent Read FOnClick Write FOnClick;
    Property OnDraw: TDrawEvent Read FOnDraw Write FOnDraw;
    Property OnMeasure: TMeasureEvent Read FOnMeasure Write FOnMeasure;
  End;

  TShapeClass = Class Of TShape;

  TCircle = class(TShape)
  public
    property Radius: Integer read FRadius write SetRadius;
  published
    property Kind;
    property OnChange: TNotifyEvent read FOnChange write FOnChange;
  end;

  TShapeInfo = packed record
    Kind: TShapeKind;
    Size: Integer;
  end;

Procedure RegisterShapes;

Implementation

Procedure RegisterShapes;
Begin
End;

End.
