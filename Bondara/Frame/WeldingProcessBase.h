#pragma once
// The base of the library's interactive 3D processes: the helper framework's process with hot
// points, tied to a welding application manager and this library's resources, with an undo
// helper per run and quiet defaults for the handlers a process leaves alone.
#include <kernel/MbMatrix3D.h>

#include <functional>
#include <memory>
#include <string>

#include "Frame/WeldingMng.h"
#include "hlp22/HotPointProcess.h"
#include "hlp22/ProcessBase.h"
#include "hlp22/Scopes.h"

using ProcessBasePtr = hlp22::ProcessBasePtr;

class WeldingProcessBase : public hlp22::ProcessBase, public hlp22::HotPointProcess {
 public:
  explicit WeldingProcessBase(WeldingMngPtr appMng);
  WeldingProcessBase(ProcessBasePtr workProcess, WeldingMngPtr appMng);
  ~WeldingProcessBase() override;

  int contextMenuState(int32_t comm, bool& enable, int32_t& checked, std::wstring& reason) override;
  // A new undo helper on the document, then the framework's init; false without a manager.
  bool init() override;
  void redrawPhantom() override {}
  void destroyPhantom() override {}
  void updateHighlighting() override {}
  hlp22::SpecPropertyToolBarEnum getSpecToolBarType() override { return hlp22::pnEnterEscHelp; }
  vtapi::IVeltraDocument3DPtr getDocument() override;
  // Keeps the pick as the last one; the object is not looked at.
  bool receiveMouseDown(const hlp22::ProcPickData& pickData, const vtapi::IModelObjectPtr& object) override;
  bool PlacementChange(const vtapi::IModelObjectPtr&) override { return false; }
  // A process filters what is offered for picking through filterEntity.
  bool FilterObject(const vtapi::IModelObjectPtr& object) override { return filterEntity(object); }
  int getContextMenuID() override;
  std::wstring getHint() override;
  void restart() override {}
  void initSelection() override {}

  ProcessBasePtr getWorkProcess() const { return m_workProcess; }
  virtual void setVisibleControls(bool) {}
  virtual int getHintId() = 0;
  virtual void setVisiblePhantom(bool) {}
  virtual void filterPhantom(hlp22::ProcPickData&) {}
  virtual bool filterEntity(const vtapi::IModelObjectPtr&) { return false; }
  virtual hlp22::FilterResult filterProcessObjs(const vtapi::IModelObjectPtr&) { return hlp22::fr_Unknown; }
  hlp22::EditWidgetWrapPtr getEdit() override { return edit(); }
  void createHotPoints() override {}
  bool updateHotPoints() override { return false; }
  void UpdateDoubleEdit() override {}
  virtual bool isAutoReduse() { return false; }
  virtual void setEnterEnable() {}
  virtual void GetLCSMatrix(MbMatrix3D&) {}
  virtual void getLastPick(MbCartPoint3D& point) { point = MbCartPoint3D(0, 0, 0); }
  virtual bool initAppMng() { return true; }

  WeldingMngPtr getAppMng() const;
  // Every preselected object that passes filterEntity offered to take; whether any was taken.
  bool takePreselected(const std::function<bool(const vtapi::IModelObjectPtr&)>& take);
  // The common part of the processes' mouse move: the stored pick is no longer in use; true
  // when the object is a host object of the process.
  bool receiveMouseMove(const vtapi::IModelObjectPtr& object);
  using hlp22::ProcessBase::receiveMouseMove;

 private:
  ProcessBasePtr m_workProcess;
  std::unique_ptr<Undo3DHelper> m_undoHlp;
};
