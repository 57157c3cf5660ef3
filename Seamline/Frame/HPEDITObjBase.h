#pragma once
// The hot-points object of a designation under edit: the handles of its leader, the automatic
// half arrow and shelf while the user drags, the shelf turned by the mouse wheel, the toggles of
// the designation's context panel, and the editing events of the host's own tools. Every change
// goes into the host leader at once and, when editing ends, into the stored record.
//
// The object is reference counted: the host holds it while the user edits its handles, the
// application object while it is the object under edit, and a temporary object is held by its
// creator only; it goes when the last holder releases it.
#include <cstdint>
#include <string>
#include <vector>

#include "ParamMacroObozn.h"
#include "vtapi/VtAPI.h"

// lParCom: the user chooses the arrow side.
constexpr int32_t kArrowByUserBit = 1 << 4;
// The command the host runs when the user turns a designation's shelf.
constexpr int32_t kShelfTurnedCommand = 35719;

struct IndexBrenchPoint {
  int32_t indexBranch = 0;
  int32_t indexPoint = 0;
};

class HPEDITObjBase : public vtapi::ILibraryHotPointsObject {
 public:
  HPEDITObjBase();
  ~HPEDITObjBase() override;
  HPEDITObjBase(const HPEDITObjBase&) = delete;
  HPEDITObjBase& operator=(const HPEDITObjBase&) = delete;

  // IAPIObject
  void AddRef() override { ++iCount_; }
  void Release() override;
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;
  // ILibraryHotPointsObject
  bool BeginDrag(int32_t) override { return true; }
  bool EndDrag(int32_t, bool) override { return true; }
  bool Get(int32_t index, const vtapi::IObject2DHotPointPtr& hotPoint) override;
  bool Set(int32_t index, double x, double y) override;
  std::wstring GetCursorText(int32_t) override { return {}; }
  bool ExecuteMenuCommand(int32_t) override { return false; }
  vtapi::IMenuPtr GetMenu(int32_t) override { return nullptr; }
  void GetMenuCommandState(int32_t, bool&, bool&) override {}
  bool Select(int32_t) override { return false; }
  bool Unselect(int32_t) override { return false; }

  virtual void RotateShelf(bool bRotate) = 0;
  virtual bool InitParamObozn() = 0;

  // Binds to the designation: the given macro, else the one the document edits, else the selected one.
  bool InitParamHPEDITObj(int32_t iCommand, vtapi::IMacroObjectPtr macro = nullptr);
  bool UpdateDataMacroParamZnak();
  void SetParamEditOboznSvHov();
  void UpdateOboznGOST();
  int32_t GetTypeObozn() const { return m_stTabPar.lIndexTypeObozn; }
  bool OnMouseWheel(int32_t delta, const vtapi::IPressedKeysPtr& keys);

 protected:
  bool IsISO() const;
  bool HasLeader() const { return m_editMacroObj && m_leader && m_branchs; }
  void ApplyLeader();
  void ClearDocumentSelection();
  void UpdateAutoArrow();
  int IsAcuteAngle();
  vtapi::vtShelfDirectionEnum GetNapravleniePolkaMove(double x, double y);
  vtapi::vtShelfDirectionEnum GetNapravleniePolkaRotate(double x, double y);
  vtapi::vtShelfDirectionEnum ShelfDirection();
  void SetShelfDirection(vtapi::vtShelfDirectionEnum direction);
  bool ReadRecord();
  void SetTextUpDown();
  bool HasText() const;
  vtapi::ITextPtr LeaderText(vtapi::vtLeaderTextEnum which) const;

  int32_t iCount_ = 0;
  vtapi::IVeltraDocument2DPtr m_doc2D;
  vtapi::IDocumentFramePtr m_docFrame;
  vtapi::IBaseLeaderPtr m_baseLeader;
  vtapi::ILeaderPtr m_leader;
  vtapi::IBranchsPtr m_branchs;
  vtapi::IMacroObjectPtr m_editMacroObj;
  vtapi::IMacroObjectPtr m_editMacroISO;
  vtapi::vtShelfDirectionEnum m_shelfDirectionISO = vtapi::vtLSNone;
  TabParWeldAndOther m_stTabPar{};
  bool m_bEditHotPoint = true;
  bool m_bSelect = false;
  bool m_bUpdate = false;
  int32_t iIndexBranch_ = 0;
  int32_t iIndexPoint_ = 0;
  int32_t iCountAll_ = 0;
  std::vector<IndexBrenchPoint> arrIndex_;
  int32_t iAcuteAnle_ = 0;

 private:
  bool HandlePoint(int32_t index, double& x, double& y, int32_t& cursor);
  bool SetBranchPoint(const IndexBrenchPoint& point, double x, double y);
  void MoveOrigin(double x, double y);
  void MoveSign(double x, double y);
  // Point of a branch handle: point 0 is the branch's end, point j the j-th point before it.
  int32_t HostPointIndex(const IndexBrenchPoint& point) const;
  bool HasSignHandle() const;
  bool HasTextHandle() const;
  // Cursor and leader points in the document's one coordinate system.
  void Convert(double& x, double& y);

  vtapi::IDocumentFrameEventsPtr frameEvents_;
  int32_t wheelRegistration_ = 0;
};

// The application object's hot-points objects, each held by one counted reference.
class HPEDITObjWeld;
class HPEDITObjOther;
void KeepHotPointsObject(HPEDITObjWeld* object);
void KeepHotPointsObject(HPEDITObjOther* object);
void DropHotPointsObjects();
