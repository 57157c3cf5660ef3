#pragma once
// The host's 2D drawing model: views and their containers, drawing objects, texts, leaders,
// groups, styles, the document frame, plane math and view projections of 3D documents.
// Included by VtAPI.h.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtEnums.h"
#include "vtapi/VtObject.h"

namespace vtapi {

// ---------------------------------------------------------------- enumerations

// Host object types of drawing objects.
enum DrawingObjectTypeEnum : int32_t {
  vtDrUnknown = -1,
  vtDrLineSeg = 1,
  vtDrCircle = 2,
  vtDrArc = 3,
  vtDrDrawingText = 4,
  vtDrColouring = 5,  // a fill: it holds no object one can point at
  vtDrHatch = 6,      // a section's hatching or fill inside the polygon of its points
  vtDrLeader = 20,
  vtDrTable = 25,  // a plain drawing table
  vtDrMacro = 27,
  vtDrAnnLineSeg = 64,
  vtDrAnnArc = 67,
  vtDrAnnDrawingText = 71,
  vtReportTable = 76,  // an association table: a report placed in a view
  vtDrNurbsByPoints = 80,  // a NURBS curve by its control points (VtCurves.h)
};

enum vtViewTypeEnum : int32_t {
  vtUnknown = -1,
  vt_System = 0,
  vt_Normal = 1,
  vt_Arbitrary = 2,
  vt_Standart = 3,
  vt_Projected = 4,
  vt_Arrow = 5,
  vt_Remote = 6,
  vt_Section = 7,
  vt_Remote2D = 100,
};

enum vtAllocationEnum : int32_t { vtAlLeft = 0, vtAlCentre = 1, vtAlRight = 2 };

// Which objects a region search gives: those inside the rectangle or those outside it.
enum vtRegionTypeEnum : int32_t { vtRTInside = 1, vtRTOutside = 2 };

// Ends of leader branches and arrows of the leader.
enum vtArrowTypeEnum : int32_t {
  vtArrowNone = 0,
  vtArrowFull = 1,   // a filled arrow
  vtArrowHalf = 2,   // a half arrow (one side of the head)
  vtArrowOpen = 3,   // two strokes
  vtArrowPoint = 4,  // a dot
  vtArrowHalfDown = 5,  // a half arrow on the other side of the head
  // The leader's arrow as designations of joints use it.
  vtWithoutArrow = vtArrowNone,
  vtArrow = vtArrowFull,
  vtUpHalfArrow = vtArrowHalf,
  vtDownHalfArrow = vtArrowHalfDown,
};

// The sign at the leader's knee: the signs of soldered, glued, sewn and cramp joints and the
// site (mounting) joint's flag.
enum vtLeaderSignEnum : int32_t {
  vtLSignNone = 0,
  vtLGlueSign = 1,
  vtLSolderingSign = 2,
  vtLSewingSign = 3,
  vtLCrampSign = 4,
  vtLcornerCrampSign = 5,
  vtLMontageJointSign = 6,
  vtLeaderSignNone = vtLSignNone,
  vtLeaderSignMount = vtLMontageJointSign,
};

// The five texts of a leader.
enum vtLeaderTextEnum : int32_t {
  vtLeaderTextOnShelf = 0,
  vtLeaderTextUnderShelf = 1,
  vtLeaderTextOnBranch = 2,
  vtLeaderTextUnderBranch = 3,
  vtLeaderTextAfterShelf = 4,
};

// Text styles of a document.
enum vtTextStyleEnum : int32_t { vtTSDrawing = 1, vtTSLeader2 = 6 };

// Objects the document makes on request (CreateObject).
enum vtObjectKindEnum : int32_t {
  vtKindParametrizationParam = 10139,  // VtParametrization.h
  vtKindInertiaProperties = 10141,
  vtKindInertiaCalcParam = 10143,
  vtKindCopyObjectParam = 13137,
  vtKindFindObjectParam = 13165,
};

// ---------------------------------------------------------------- forward declarations

class IView;
class IDrawingObject;
class IMacroObject;
class IBaseLeader;
class IText;
class IVeltraDocument;
class IDrawingGroup;
VTAPI_SMART_PTR(IAPIObject);
VTAPI_SMART_PTR(IDrawingObject);
VTAPI_SMART_PTR(IDrawingGroup);
VTAPI_SMART_PTR(IBaseLeader);
VTAPI_SMART_PTR(IText);

// A collection of the objects of one kind in a container.
template <class Item, IAPIObjectIID Id>
class ICollectionOf : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(Id);
  virtual int32_t GetCount() = 0;
  virtual SmartPtr<Item> GetItem(int32_t index) = 0;
  // A new object of the collection's kind; kind selects a host object type where the
  // collection holds several (0 for the default).
  virtual SmartPtr<Item> Add(int32_t kind) = 0;
};

// ---------------------------------------------------------------- drawing objects

class IDrawingObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(400);
  virtual DrawingObjectTypeEnum GetDrawingObjectType() = 0;
  // The document-wide reference number of the object.
  virtual int32_t GetReference() = 0;
  virtual int32_t GetStyle() = 0;
  virtual void SetStyle(int32_t style) = 0;
  // The view that holds the object (through any macros), or null when it was deleted.
  virtual SmartPtr<IView> GetView() = 0;
  // True while the object belongs to a document.
  virtual bool IsValid() = 0;
  // Applies the changed properties.
  virtual bool Update() = 0;
  virtual bool Delete() = 0;
};

class ILineSegment : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(401);
  virtual double GetX1() = 0;
  virtual double GetY1() = 0;
  virtual double GetX2() = 0;
  virtual double GetY2() = 0;
  virtual void SetX1(double value) = 0;
  virtual void SetY1(double value) = 0;
  virtual void SetX2(double value) = 0;
  virtual void SetY2(double value) = 0;
};
VTAPI_SMART_PTR(ILineSegment);

class ICircle : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(402);
  virtual double GetXc() = 0;
  virtual double GetYc() = 0;
  virtual double GetRadius() = 0;
  virtual void SetXc(double value) = 0;
  virtual void SetYc(double value) = 0;
  virtual void SetRadius(double value) = 0;
};
VTAPI_SMART_PTR(ICircle);

// An arc of a circle from its start point to its end point; direction true runs
// counter-clockwise.
class IArc : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(403);
  virtual double GetXc() = 0;
  virtual double GetYc() = 0;
  virtual double GetRadius() = 0;
  virtual double GetX1() = 0;
  virtual double GetY1() = 0;
  virtual double GetX2() = 0;
  virtual double GetY2() = 0;
  virtual bool GetDirection() = 0;
  virtual void SetXc(double value) = 0;
  virtual void SetYc(double value) = 0;
  virtual void SetRadius(double value) = 0;
  virtual void SetX1(double value) = 0;
  virtual void SetY1(double value) = 0;
  virtual void SetX2(double value) = 0;
  virtual void SetY2(double value) = 0;
  virtual void SetDirection(bool counterClockwise) = 0;
};
VTAPI_SMART_PTR(IArc);

// The length of a curve: a line segment, an arc or a circle (offered by those objects).
class ICurveLength : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(3703);
  virtual double GetLength() = 0;
};
VTAPI_SMART_PTR(ICurveLength);

// The outline of a fill: copies of the curves it was given.
class IBoundariesObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(404);
  virtual bool SetBoundaries(const std::vector<IDrawingObjectPtr>& curves) = 0;
  virtual int32_t GetBoundaryCount() = 0;
};
VTAPI_SMART_PTR(IBoundariesObject);

class IColouring : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(405);
  // 0 a solid fill of the colour; 1 a gradient.
  virtual int32_t GetFillType() = 0;
  virtual void SetFillType(int32_t type) = 0;
  // Colour as 0xRRGGBB.
  virtual int32_t GetColor() = 0;
  virtual void SetColor(int32_t color) = 0;
};
VTAPI_SMART_PTR(IColouring);

// ---------------------------------------------------------------- texts

class ITextFont : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(410);
  virtual double GetHeight() = 0;
  virtual void SetHeight(double height) = 0;
  virtual double GetWidthFactor() = 0;
  virtual void SetWidthFactor(double factor) = 0;
  virtual bool GetItalic() = 0;
  virtual void SetItalic(bool value) = 0;
  virtual bool GetBold() = 0;
  virtual void SetBold(bool value) = 0;
  virtual bool GetUnderline() = 0;
  virtual void SetUnderline(bool value) = 0;
  // Colour as 0xRRGGBB.
  virtual int32_t GetColor() = 0;
  virtual void SetColor(int32_t color) = 0;
};
VTAPI_SMART_PTR(ITextFont);

// A run of a text line in one font. Its text may hold the host's special-sign markup.
class ITextItem : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(411);
  virtual std::wstring GetStr() = 0;
  virtual void SetStr(const std::wstring& text) = 0;
  virtual ITextFontPtr GetFont() = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(ITextItem);

class ITextLine : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(412);
  virtual std::wstring GetStr() = 0;
  virtual vtAllocationEnum GetAlign() = 0;
  virtual void SetAlign(vtAllocationEnum align) = 0;
  // The line option of the host (a line written as one word that never breaks).
  virtual bool GetOption() = 0;
  virtual void SetOption(bool value) = 0;
  virtual int32_t GetItemCount() = 0;
  virtual ITextItemPtr GetItem(int32_t index) = 0;
  virtual ITextItemPtr AddItem() = 0;
};
VTAPI_SMART_PTR(ITextLine);

class IText : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(413);
  // The lines joined by "\n"; setting splits at "\n", one item a line in the default font.
  virtual std::wstring GetStr() = 0;
  virtual void SetStr(const std::wstring& text) = 0;
  virtual int32_t GetLineCount() = 0;
  virtual ITextLinePtr GetLine(int32_t index) = 0;
  virtual ITextLinePtr AddLine() = 0;
};

// A text placed in a view; it offers IText for its content.
class IDrawingText : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(414);
  virtual double GetX() = 0;
  virtual double GetY() = 0;
  virtual double GetAngle() = 0;
  virtual void SetX(double value) = 0;
  virtual void SetY(double value) = 0;
  virtual void SetAngle(double degrees) = 0;
  virtual double GetWidth() = 0;
  virtual void SetWidth(double width) = 0;
  // Whether the text is squeezed into its width.
  virtual bool GetWidthLimit() = 0;
  virtual void SetWidthLimit(bool value) = 0;
  virtual bool GetMirrorHorizontal() = 0;
  virtual void SetMirrorHorizontal(bool value) = 0;
  virtual bool GetMirrorVertical() = 0;
  virtual void SetMirrorVertical(bool value) = 0;
  virtual vtAllocationEnum GetAlign() = 0;
  virtual void SetAlign(vtAllocationEnum align) = 0;
};
VTAPI_SMART_PTR(IDrawingText);

// The size of a drawing text as the host writes it: the widest line, and the height from the
// top of the first line to the foot of the last.
class IDrawingTextExtent : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(4801);
  virtual void GetTextExtent(double& width, double& height) = 0;
};
VTAPI_SMART_PTR(IDrawingTextExtent);

// ---------------------------------------------------------------- containers

using ILineSegments = ICollectionOf<ILineSegment, 420>;
using ICircles = ICollectionOf<ICircle, 421>;
using IArcs = ICollectionOf<IArc, 422>;
using IColourings = ICollectionOf<IColouring, 423>;
using IDrawingTexts = ICollectionOf<IDrawingText, 424>;
using IMacroObjects = ICollectionOf<IMacroObject, 425>;
using ILeaders = ICollectionOf<IBaseLeader, 426>;
VTAPI_SMART_PTR(ILineSegments);
VTAPI_SMART_PTR(ICircles);
VTAPI_SMART_PTR(IArcs);
VTAPI_SMART_PTR(IColourings);
VTAPI_SMART_PTR(IDrawingTexts);
VTAPI_SMART_PTR(IMacroObjects);
VTAPI_SMART_PTR(ILeaders);

// Objects of a view or a macro object.
class IDrawingContainer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(427);
  virtual ILineSegmentsPtr GetLineSegments() = 0;
  virtual ICirclesPtr GetCircles() = 0;
  virtual IArcsPtr GetArcs() = 0;
  virtual IColouringsPtr GetColourings() = 0;
  virtual IDrawingTextsPtr GetDrawingTexts() = 0;
  virtual IMacroObjectsPtr GetMacroObjects() = 0;
  // Every object of the container, in order.
  virtual std::vector<IDrawingObjectPtr> GetObjects() = 0;
};
VTAPI_SMART_PTR(IDrawingContainer);

// The dimensions of a view or macro object (VtParametric.h).
class ILineDimension;
class IDiametralDimension;
class IRadialDimension;
class IAngleDimension;
using ILineDimensions = ICollectionOf<ILineDimension, 1412>;
using IDiametralDimensions = ICollectionOf<IDiametralDimension, 1413>;
using IRadialDimensions = ICollectionOf<IRadialDimension, 1414>;
using IAngleDimensions = ICollectionOf<IAngleDimension, 1415>;
VTAPI_SMART_PTR(ILineDimensions);
VTAPI_SMART_PTR(IDiametralDimensions);
VTAPI_SMART_PTR(IRadialDimensions);
VTAPI_SMART_PTR(IAngleDimensions);

// A cut line of a view (a section's trace) and a remote element's mark: each carries its
// designation as a text; the designation is linked when its text holds a hypertext item.
class ICutLine : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(452);
  virtual ITextPtr GetText() = 0;
  virtual bool IsDesignationLinked() = 0;
};
VTAPI_SMART_PTR(ICutLine);

class IRemoteElement : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(453);
  virtual ITextPtr GetText() = 0;
  virtual bool IsDesignationLinked() = 0;
};
VTAPI_SMART_PTR(IRemoteElement);
using ICutLines = ICollectionOf<ICutLine, 454>;
using IRemoteElements = ICollectionOf<IRemoteElement, 455>;
VTAPI_SMART_PTR(ICutLines);
VTAPI_SMART_PTR(IRemoteElements);

class ISymbols2DContainer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(428);
  virtual ILeadersPtr GetLeaders() = 0;
  virtual ILineDimensionsPtr GetLineDimensions() = 0;
  virtual IDiametralDimensionsPtr GetDiametralDimensions() = 0;
  virtual IRadialDimensionsPtr GetRadialDimensions() = 0;
  virtual IAngleDimensionsPtr GetAngleDimensions() = 0;
  virtual ICutLinesPtr GetCutLines() = 0;
  virtual IRemoteElementsPtr GetRemoteElements() = 0;
};
VTAPI_SMART_PTR(ISymbols2DContainer);

// An object made in an annotative container (line segment 64, arc 67, drawing text 71).
class IAnnotativeObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(429);
  // The two creation switches: the object follows the view's scale; it keeps its place
  // when the container moves.
  virtual void SetCreationSwitches(int32_t followScale, int32_t keepPlace) = 0;
  virtual int32_t GetFollowScale() = 0;
  virtual int32_t GetKeepPlace() = 0;
};
VTAPI_SMART_PTR(IAnnotativeObject);

class IAnnotativeContainer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(430);
  // A new annotation object of type 64, 67 or 71; null for any other type.
  virtual IAnnotativeObjectPtr AddAnnotativeObject(DrawingObjectTypeEnum type) = 0;
  virtual int32_t GetAnnotativeObjectCount() = 0;
  virtual IAnnotativeObjectPtr GetAnnotativeObject(int32_t index) = 0;
};
VTAPI_SMART_PTR(IAnnotativeContainer);

// Parameters of a search for objects at a point.
class IFindObjectParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(431);
  // Option 0: every object; 1: only the topmost one.
  virtual void SetOption(int32_t option) = 0;
  virtual int32_t GetOption() = 0;
  // Only objects of that type (vtDrUnknown: any type).
  virtual void SetObjectType(DrawingObjectTypeEnum type) = 0;
  virtual DrawingObjectTypeEnum GetObjectType() = 0;
};
VTAPI_SMART_PTR(IFindObjectParam);

// Move, rotation and scale of copied objects: dx, dy, rotation centre x, y, angle, scale.
class ICopyObjectParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(432);
  virtual void SetValues(double dx, double dy, double xc, double yc, double angle, double scale) = 0;
  virtual std::vector<double> GetValues() = 0;
};
VTAPI_SMART_PTR(ICopyObjectParam);

// ---------------------------------------------------------------- macro objects and views

// A macro object: a group of drawing objects made by a library (its attributes and data
// through IUserParameters); it offers IDrawingContainer, ISymbols2DContainer and
// IAnnotativeContainer for its content.
class IMacroObject : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(44);
  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& name) = 0;
  // The four editing settings of a macro object (number 1 to 4): the user may edit it by
  // its hot points; it is edited by its library on double click; it may be exploded; the
  // host keeps its inner objects' styles on a change of the view scale.
  virtual bool GetSetting(int32_t number) = 0;
  virtual void SetSetting(int32_t number, bool value) = 0;
  virtual void GetPlacement(double& x, double& y) = 0;
  virtual void SetPlacement(double x, double y) = 0;
  // The object inside the macro at the point (any depth of nesting gives the direct child
  // that holds it), or null.
  virtual IDrawingObjectPtr FindObject(double x, double y, double radius, const IFindObjectParamPtr& param) = 0;
  // True while the object is still in its drawing (not deleted, nor its view).
  virtual bool IsExist() = 0;
};

VTAPI_SMART_PTR(IMacroObject);

class ILayer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(433);
  virtual int32_t GetNumber() = 0;
  virtual std::wstring GetName() = 0;
  virtual bool IsVisible() = 0;
  virtual void SetVisible(bool visible) = 0;
};
VTAPI_SMART_PTR(ILayer);
using ILayers = ICollectionOf<ILayer, 434>;
VTAPI_SMART_PTR(ILayers);

class IView : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(40);
  virtual std::wstring GetName() = 0;
  virtual int32_t GetNumber() = 0;
  virtual double GetScale() = 0;
  virtual double GetAngle() = 0;
  virtual vtViewTypeEnum GetType() = 0;
  // The view's origin on the sheet.
  virtual double GetX() = 0;
  virtual double GetY() = 0;
  virtual bool IsCurrent() = 0;
  virtual void SetCurrent(bool current) = 0;
  virtual bool Update() = 0;
  virtual ILayersPtr GetLayers() = 0;
};
VTAPI_SMART_PTR(IView);

// The coordinates of a view against the sheet's (offered by views); both convert in place.
class IViewPointConversion : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(437);
  virtual void ViewToSheet(double& x, double& y) = 0;
  virtual void SheetToView(double& x, double& y) = 0;
};
VTAPI_SMART_PTR(IViewPointConversion);

// ---------------------------------------------------------------- leaders

class IBranchs : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(440);
  // The leader's origin (the knee where the shelf starts).
  virtual double GetX0() = 0;
  virtual double GetY0() = 0;
  virtual void SetX0(double value) = 0;
  virtual void SetY0(double value) = 0;
  virtual int32_t GetCount() = 0;
  // A new branch from the origin to the point; its index.
  virtual int32_t AddBranch(double x, double y) = 0;
  virtual bool AddBranchPoint(int32_t branch, double x, double y) = 0;
  virtual int32_t GetPointCount(int32_t branch) = 0;
  virtual bool GetPoint(int32_t branch, int32_t point, double& x, double& y) = 0;
  virtual bool DeleteBranch(int32_t branch) = 0;
  virtual vtArrowTypeEnum GetBranchEnd(int32_t branch) = 0;
  virtual bool SetBranchEnd(int32_t branch, vtArrowTypeEnum end) = 0;
  // Width and height of the leader with its texts, from the origin.
  virtual void GetExtent(double& width, double& height) = 0;
  // The points of a branch, from the origin outwards; the last is the branch's end.
  virtual bool SetPoint(int32_t branch, int32_t point, double x, double y) = 0;
  virtual bool InsertPoint(int32_t branch, int32_t point, double x, double y) = 0;
  virtual bool DeletePoint(int32_t branch, int32_t point) = 0;
};
VTAPI_SMART_PTR(IBranchs);

class IBaseLeader : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(441);
  virtual IBranchsPtr GetBranchs() = 0;
  virtual vtArrowTypeEnum GetArrowType() = 0;
  virtual void SetArrowType(vtArrowTypeEnum arrow) = 0;
};

class ILeader : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(442);
  virtual vtShelfDirectionEnum GetShelfDirection() = 0;
  virtual void SetShelfDirection(vtShelfDirectionEnum direction) = 0;
  virtual vtLeaderSignEnum GetSignType() = 0;
  virtual void SetSignType(vtLeaderSignEnum sign) = 0;
  // 0 the sign at the knee, 1 at the end of the shelf.
  virtual int32_t GetSignPosition() = 0;
  virtual void SetSignPosition(int32_t position) = 0;
  virtual bool GetAllRound() = 0;
  virtual void SetAllRound(bool value) = 0;
  virtual ITextPtr GetText(vtLeaderTextEnum which) = 0;
  // 0 texts follow the shelf; 1 texts stand above the knee.
  virtual int32_t GetTextPosition() = 0;
  virtual void SetTextPosition(int32_t position) = 0;
  // The end of the shelf, after the texts.
  virtual void GetShelfPoint(double& x, double& y) = 0;
};
VTAPI_SMART_PTR(ILeader);

// ---------------------------------------------------------------- groups

class IDrawingGroup : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(450);
  virtual std::wstring GetName() = 0;
  virtual bool IsPhantom() = 0;
  virtual int32_t GetCount() = 0;
  virtual IDrawingObjectPtr GetItem(int32_t index) = 0;
  virtual bool AddObjects(const std::vector<IDrawingObjectPtr>& objects) = 0;
  // Empties the group; with deleteObjects the members leave the document too.
  virtual bool Clear(bool deleteObjects) = 0;
  // Ends the group's editing; with store it is kept in the document.
  virtual bool Close(bool store) = 0;
  virtual bool Store() = 0;
  virtual bool Delete() = 0;
  virtual bool Move(double dx, double dy) = 0;
};
VTAPI_SMART_PTR(IDrawingGroup);

class IDrawingGroups : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(451);
  virtual int32_t GetCount() = 0;
  virtual IDrawingGroupPtr GetItem(int32_t index) = 0;
  virtual IDrawingGroupPtr Add(const std::wstring& name, bool phantom) = 0;
};
VTAPI_SMART_PTR(IDrawingGroups);

// ---------------------------------------------------------------- styles

// A curve style: number, name, line width in millimetres, dash pattern (lengths of dash and
// gap in millimetres, empty for a solid line) and colour.
class IStyle : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(460);
  virtual int32_t GetNumber() = 0;
  virtual std::wstring GetName() = 0;
  virtual double GetWidth() = 0;
  virtual std::vector<double> GetDashes() = 0;
  virtual int32_t GetColor() = 0;
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(IStyle);

class IStyles : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(461);
  virtual int32_t GetCount() = 0;
  virtual IStylePtr GetItem(int32_t index) = 0;
  virtual IStylePtr Find(int32_t number) = 0;
  // A copy of a style (of a style library) in these styles.
  virtual IStylePtr AddFrom(const IStylePtr& style) = 0;
};
VTAPI_SMART_PTR(IStyles);

class ITextStyle : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(462);
  virtual double GetHeight() = 0;
  virtual double GetLineStep() = 0;
};
VTAPI_SMART_PTR(ITextStyle);

class IStylesManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(463);
  virtual IStylesPtr GetCurveStyles() = 0;
  virtual ITextStylePtr GetTextStyle(vtTextStyleEnum style) = 0;
};
VTAPI_SMART_PTR(IStylesManager);

// ---------------------------------------------------------------- highlighting, frame, math

class IChooseManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(470);
  virtual void Choose(const IAPIObjectPtr& object) = 0;
  // Removes the highlight of the object, of every object when null.
  virtual void Unchoose(const IAPIObjectPtr& object) = 0;
  virtual int32_t GetCount() = 0;
  // The highlighted objects in the order they were chosen.
  virtual IAPIObjectPtr GetItem(int32_t index) = 0;
};
VTAPI_SMART_PTR(IChooseManager);

// The window of a document.
class IDocumentFrame : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(471);
  virtual void GetZoom(double& x, double& y, double& scale) = 0;
  virtual void SetZoom(double x, double y, double scale, bool redraw) = 0;
  // Shows the rectangle (sheet coordinates) whole.
  virtual void ZoomRect(double x1, double y1, double x2, double y2) = 0;
  // A point of the window (pixels from its top left corner, y downwards) in the sheet's
  // coordinates.
  virtual void WindowToDocument(int32_t x, int32_t y, double& docX, double& docY) = 0;
};
VTAPI_SMART_PTR(IDocumentFrame);

// Results of an inertia calculation: area and centre of a closed contour.
class IInertiaProperties : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(472);
  virtual double GetArea() = 0;
  virtual double GetXc() = 0;
  virtual double GetYc() = 0;
};
VTAPI_SMART_PTR(IInertiaProperties);

// Switches and values of an inertia calculation.
class IInertiaCalcParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(473);
  virtual void SetSwitch(int32_t index, int32_t value) = 0;
  virtual void SetValue(int32_t index, double value) = 0;
};
VTAPI_SMART_PTR(IInertiaCalcParam);

class IMath2D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(474);
  virtual double DistancePntPnt(double x1, double y1, double x2, double y2) = 0;
  // Distance from the point to the line segment from (x1, y1) to (x2, y2).
  virtual double DistancePntLineSeg(double x, double y, double x1, double y1, double x2, double y2) = 0;
  // Direction angle from point 1 to point 2 in degrees, 0 to 360.
  virtual double Angle(double x1, double y1, double x2, double y2) = 0;
  // Area and centre of the closed contour the group's curves make; false when they make none.
  virtual bool CalcInertiaProperties(const IDrawingGroupPtr& group, const IInertiaCalcParamPtr& param,
                                     const IInertiaPropertiesPtr& result) = 0;
  // The value of an expression: numbers with a decimal point, names, + - * / ^, parentheses,
  // sin, cos, tan (of degrees), atan, sqrt, abs, min and max. "name=expression" defines the name
  // with the value, which every IMath2D of the application knows until Reset. A text that cannot
  // be evaluated gives 0.
  virtual double Evaluate(const std::wstring& text) = 0;
  // Forgets every name defined so far.
  virtual void Reset() = 0;
};
VTAPI_SMART_PTR(IMath2D);

// The style libraries of the host (offered by the application).
class IStyleLibraries : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(476);
  // The curve styles of a style library file, or null when it cannot be read.
  virtual IStylesPtr OpenStyleLibrary(const std::wstring& fullFileName) = 0;
};
VTAPI_SMART_PTR(IStyleLibraries);

// The 2D operations of a drawing or fragment beyond its views (offered by IVeltraDocument2D
// documents).
class IDocument2DOperations : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(480);
  virtual IDrawingGroupsPtr GetDrawingGroups() = 0;
  virtual IStylesManagerPtr GetStylesManager() = 0;
  virtual IChooseManagerPtr GetChooseManager() = 0;
  // Find parameters, copy parameters, inertia parameters and results (vtObjectKindEnum).
  virtual IAPIObjectPtr CreateObject(vtObjectKindEnum kind) = 0;
  // Off: changes are not shown until the switch is on again.
  virtual void SetUpdate(bool on) = 0;
  virtual bool IsUpdate() = 0;
  // Objects made after a push are placed in the local system until the matching pop.
  virtual void PushLocalSystem(double x, double y, double angle, double scaleX, double scaleY) = 0;
  virtual bool PopLocalSystem() = 0;
  // The group operation: mode 0 adds the source group's objects to the target group, mode 1
  // takes them out of it.
  virtual bool ApplyGroup(const IDrawingGroupPtr& source, const IDrawingGroupPtr& target, int32_t mode) = 0;
  // The clear-area operation: the objects of the group are trimmed by the closed contours of the
  // contour group; mode 1 removes what lies inside the contours, mode 0 what lies outside.
  // Segments, arcs, circles and curves by points are cut at the contours (the pieces kept join
  // the group), texts, dimensions, fills and other objects are kept or removed whole; the
  // contours' own objects stay. False when the contours close no area or the mode is neither.
  virtual bool ClearArea(const IDrawingGroupPtr& objects, const IDrawingGroupPtr& contours, int32_t mode) = 0;
  virtual bool MoveObjects(const std::vector<IDrawingObjectPtr>& objects, double dx, double dy) = 0;
  virtual bool MirrorObjects(const std::vector<IDrawingObjectPtr>& objects, double x1, double y1, double x2,
                             double y2) = 0;
  virtual std::vector<IDrawingObjectPtr> CopyObjects(const std::vector<IDrawingObjectPtr>& objects,
                                                     const ICopyObjectParamPtr& param) = 0;
  // Objects of the current view at the point within the radius.
  virtual std::vector<IDrawingObjectPtr> FindObjects(double x, double y, double radius,
                                                     const IFindObjectParamPtr& param) = 0;
  // The object of any view nearest to the point within the radius (given in the current view),
  // of the type the parameters ask for; null when there is none.
  virtual IDrawingObjectPtr FindNearestObject(double x, double y, double radius, const IFindObjectParamPtr& param) = 0;
  virtual std::vector<IDrawingObjectPtr> FindObjectsInRegion(double x1, double y1, double x2, double y2,
                                                             vtRegionTypeEnum region) = 0;
  virtual bool DeleteObjects(const std::vector<IDrawingObjectPtr>& objects) = 0;
  // The objects leave the macro objects that hold them and stand in their views where they
  // were; the objects as they now stand (one not inside a macro, or of another document, is
  // left out).
  virtual std::vector<IDrawingObjectPtr> TakeOutOfMacro(const std::vector<IDrawingObjectPtr>& objects) = 0;
  // The destroy operation on a list of objects of any kind: drawing objects leave the document;
  // a view made from a model (an associative view) keeps all its objects and stops following
  // its model. False when an object of the list could not be destroyed.
  virtual bool DestroyObjectList(const std::vector<IAPIObjectPtr>& objects) = 0;
  // The rectangle round the objects, in the coordinates of their view.
  virtual bool GetBoundingRect(const std::vector<IDrawingObjectPtr>& objects, double& x1, double& y1, double& x2,
                               double& y2) = 0;
  // From the current view's coordinates to the sheet's, in place.
  virtual void ConvertPoint(double& x, double& y) = 0;
  // Width of a text with the host's markup in the text style (the leaders' style is 6).
  virtual double GetTextWidth(const std::wstring& text, int32_t textStyle) = 0;
  // The destroy call with a mode and an option (a library undoing an object it could not
  // complete calls it with 4 and -7): the drawing objects of the list leave the document. What it
  // hands back (null here) is the caller's to release.
  virtual IAPIObjectPtr DestroyObjects(const std::vector<IAPIObjectPtr>& objects, int32_t mode, int32_t option) = 0;
  // The batch state: on while a library makes one object of many steps, off again after it.
  virtual void SetBatchState(bool on) = 0;
};
VTAPI_SMART_PTR(IDocument2DOperations);

// ---------------------------------------------------------------- 3D views and weld parameters

class IViewProjection : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(490);
  virtual std::wstring GetName() = 0;
  virtual void SetName(const std::wstring& name) = 0;
  virtual double GetScale() = 0;
  virtual void SetScale(double scale) = 0;
  virtual bool GetMatrix(std::vector<double>& matrix) = 0;
  virtual void SetMatrix(const std::vector<double>& matrix) = 0;
  virtual bool IsCurrent() = 0;
  virtual void SetCurrent() = 0;
  virtual bool Delete() = 0;
};
VTAPI_SMART_PTR(IViewProjection);

class IViewProjectionManager : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(491);
  virtual int32_t GetCount() = 0;
  virtual IViewProjectionPtr GetItem(int32_t index) = 0;
  virtual IViewProjectionPtr Find(const std::wstring& name) = 0;
  virtual IViewProjectionPtr Add() = 0;
};
VTAPI_SMART_PTR(IViewProjectionManager);

class IWeldingParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(492);
  // The orientation of the designation's view: a 4 x 4 matrix by rows.
  virtual bool GetOrientationMatrix(std::vector<double>& matrix) = 0;
  // The key under which the document's product data keep the object's property values.
  virtual std::wstring GetProductDataKey() = 0;
  // The parameter bytes of the designation (its stored record).
  virtual bool GetParamData(std::vector<uint8_t>& data) = 0;
  virtual bool SetParamData(const std::vector<uint8_t>& data) = 0;
};
VTAPI_SMART_PTR(IWeldingParam);

// ---------------------------------------------------------------- 3D leaders

// The branches of a 3D leader: its origin (where the shelf starts) and one straight branch to
// a point of the model per branch, in the top part's coordinates.
class IBranchs3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(356);
  virtual void GetOrigin(double& x, double& y, double& z) = 0;
  virtual void SetOrigin(double x, double y, double z) = 0;
  virtual int32_t GetCount() = 0;
  // A new branch from the origin to the point; its index.
  virtual int32_t AddBranch(double x, double y, double z) = 0;
  virtual bool GetBranchPoint(int32_t branch, double& x, double& y, double& z) = 0;
  virtual bool DeleteBranch(int32_t branch) = 0;
  virtual vtArrowTypeEnum GetBranchEnd(int32_t branch) = 0;
  virtual bool SetBranchEnd(int32_t branch, vtArrowTypeEnum end) = 0;
};
VTAPI_SMART_PTR(IBranchs3D);

// A leader of a model's symbols (object type vt3d_leader3D); it offers ILeader for its shelf,
// signs and five texts, and IModelObject.
class IBaseLeader3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(357);
  virtual IBranchs3DPtr GetBranchs3D() = 0;
  virtual vtArrowTypeEnum GetArrowType() = 0;
  virtual void SetArrowType(vtArrowTypeEnum arrow) = 0;
  // Applies the changed branches and texts; false once the leader left its model.
  virtual bool Update() = 0;
};
VTAPI_SMART_PTR(IBaseLeader3D);

using ILeaders3D = ICollectionOf<IBaseLeader3D, 358>;
VTAPI_SMART_PTR(ILeaders3D);

// The symbols of a part (offered by the parts of a model); Add takes vt3d_leader3D.
class ISymbols3DContainer : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(359);
  virtual ILeaders3DPtr GetLeaders3D() = 0;
};
VTAPI_SMART_PTR(ISymbols3DContainer);

class IUserObject3D : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(493);
  virtual IAPIObjectPtr GetParameters() = 0;
};
VTAPI_SMART_PTR(IUserObject3D);

}  // namespace vtapi
