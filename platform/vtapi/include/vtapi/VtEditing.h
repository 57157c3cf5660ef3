#pragma once
// Editing in the host: commands of the host by number, the keys held down, object events of a
// 2D document, events of the document window, saving for an older host version, and the hot
// points of a library object that the host lets the user drag. Included by VtAPI.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vtapi/VtAPI2D.h"
#include "vtapi/VtObject.h"

namespace vtapi {

class IVeltraDocument;
VTAPI_SMART_PTR(IVeltraDocument);

// Availability and check state of the host's own commands (a query of the application object).
class IHostCommands : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1302);
  virtual bool IsCommandAvailable(int32_t command) = 0;
  virtual bool IsCommandChecked(int32_t command) = 0;
};
VTAPI_SMART_PTR(IHostCommands);

// The application's user interface as a library steers it (a query of the application object).
class IApplicationInterface : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1318);
  // Off while a library rewrites many objects: the host takes no input and redraws nothing
  // until it is on again.
  virtual void SetInterfaceEnabled(bool enabled) = 0;
  // Moves the screen cursor by whole pixels (dy > 0 down); while a 2D process runs the host
  // reports the new position to it as a cursor move.
  virtual void MoveCursor(int32_t dx, int32_t dy) = 0;
};
VTAPI_SMART_PTR(IApplicationInterface);

// The keys held down while an event happens.
class IPressedKeys : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1303);
  virtual bool IsShift() = 0;
  virtual bool IsCtrl() = 0;
  virtual bool IsAlt() = 0;
};
VTAPI_SMART_PTR(IPressedKeys);

// The host versions a document can be saved for.
enum vtSaveDocumentVersionEnum : int32_t {
  vtSDV_Current = -1,
  vtSDV_Veltra_18 = 23,
  vtSDV_Veltra_18_Sp1 = 24,
  vtSDV_Veltra_19 = 25,
  vtSDV_Veltra_20 = 26,
};

// Options of a save for an older version (none are used yet).
class ISaveToPreviousParam : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1304);
  virtual vtSaveDocumentVersionEnum GetVersion() = 0;
};
VTAPI_SMART_PTR(ISaveToPreviousParam);

using KeyEventHandler = std::function<bool(int32_t& key, int32_t repeat, const IPressedKeysPtr& pressedKeys)>;
using NeedConvertHandler = std::function<bool(const IVeltraDocumentPtr& document, vtSaveDocumentVersionEnum version,
                                              const ISaveToPreviousParamPtr& param, bool& needConvert)>;
using BeginConvertHandler = std::function<void(const IVeltraDocumentPtr& document, vtSaveDocumentVersionEnum version,
                                               const ISaveToPreviousParamPtr& param)>;

// Further application events, per owner name (a query of the application object); removed
// with the other application events by IApplicationEvents::RemoveAllHandlers.
class IApplicationEditEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1305);
  virtual void AddKeyDownHandler(const std::wstring& owner, KeyEventHandler handler) = 0;
  virtual void AddKeyUpHandler(const std::wstring& owner, KeyEventHandler handler) = 0;
  virtual void AddIsNeedConvertToSavePreviousHandler(const std::wstring& owner, NeedConvertHandler handler) = 0;
  virtual void AddBeginConvertToSavePreviousHandler(const std::wstring& owner, BeginConvertHandler handler) = 0;
};
VTAPI_SMART_PTR(IApplicationEditEvents);

using ObjectListHandler = std::function<bool(const std::vector<IDrawingObjectPtr>& objects)>;

// The object events one owner receives from a 2D document: raised by the host's own edit
// operations, for the objects of the filtered types only.
class IDocument2DObjectEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1306);
  virtual void SetObjectTypeFilter(const std::vector<DrawingObjectTypeEnum>& types) = 0;
  virtual void AddCreateObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddDeleteObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddMoveObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddRotateObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddScaleObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddSymmetryObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddCopyObjectHandler(ObjectListHandler handler) = 0;
  virtual void AddTransformObjectHandler(ObjectListHandler handler) = 0;
  virtual void RemoveAllHandlers() = 0;
};
VTAPI_SMART_PTR(IDocument2DObjectEvents);

// A 2D document hands out the object events of an owner (a query of the 2D document).
class IDocument2DEventsSource : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1307);
  virtual IDocument2DObjectEventsPtr GetObjectEvents(const std::wstring& owner) = 0;
};
VTAPI_SMART_PTR(IDocument2DEventsSource);

// Events of a document window, per owner name (a query of the document frame).
class IDocumentFrameEvents : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1308);
  // Each registration gives a number by which it alone is removed again.
  // delta > 0 turns the wheel away from the user; true when the handler used the event.
  virtual int32_t AddMouseWheelHandler(const std::wstring& owner,
                                       std::function<bool(int32_t delta, const IPressedKeysPtr& keys)> handler) = 0;
  // The cursor moved over the window to x, y (window pixels); true when the handler used it.
  virtual int32_t AddMouseMoveHandler(const std::wstring& owner, std::function<bool(int32_t x, int32_t y)> handler) = 0;
  virtual int32_t AddBeginPaintTmpObjectsHandler(const std::wstring& owner, std::function<bool()> handler) = 0;
  virtual int32_t AddClosePaintTmpObjectsHandler(const std::wstring& owner, std::function<void()> handler) = 0;
  virtual void RemoveHandler(int32_t registration) = 0;
  virtual void RemoveAllHandlers(const std::wstring& owner) = 0;
  // Draws the window anew.
  virtual void RefreshWindow() = 0;
};
VTAPI_SMART_PTR(IDocumentFrameEvents);

// One handle of an object under edit, filled by the library.
class IObject2DHotPoint : public IAPIObject {
 public:
  VTAPI_INTERFACE_ID(1309);
  virtual void SetPosition(double x, double y) = 0;
  // A cursor resource of the library shown over the handle.
  virtual void SetCursor(int32_t cursorId) = 0;
};
VTAPI_SMART_PTR(IObject2DHotPoint);

}  // namespace vtapi
