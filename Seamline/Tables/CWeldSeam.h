#pragma once
// The conventional seam-image command (203): a contact weld, an electric rivet or a point drawn
// as a plain macro object at every click, its phantom following the cursor in between.
#include <cstdint>

#include "CBaseProcess.h"
#include "SLPropCtrlImageSeam.h"
#include "SLPropCtrlListObjSeam.h"
#include "SLPropCtrlMassivSeam.h"
#include "SLPropCtrlParamDopSeam.h"
#include "SLPropCtrlParamSeam.h"
#include "SLPropCtrlPointAngleSeam.h"
#include "SLPropCtrlTextSeam.h"
#include "SLPropCtrlWayCreateSeam.h"
#include "Tables/TabParamWeldSeam.h"

class CWeldSeam : public CBaseProcess {
 public:
  CWeldSeam();
  ~CWeldSeam() override;

  bool InitParamCommand(bool bLoad) override;
  bool InitProcessDopParamCreateTab() override;
  void InitSpecToolBarType() override;
  bool ExecuteCommand() override;
  void DeleteParamCommand() override;
  bool CreateTabParam();
  void InitCreateUOSeam(bool bUpdate);
  void UpdateMessageUOSeam(bool bUpdate);
  void UpdatePhantomUOSeam(bool bUpdate);
  void DeletePhantomGroup();
  void CreateKONT(vtapi::IDrawingContainerPtr& container);
  void CreateZAKL(vtapi::IDrawingContainerPtr& container);
  void CreatePOINT(vtapi::IDrawingContainerPtr& container);

  using CBaseProcess::OnPlacementChangedHandler;
  bool OnPlacementChangedHandler(double x, double y, double angle, bool dynamic) override;
  void OnControlCommand(const vtapi::IPropertyControlPtr& control, int32_t buttonID) override;
  void OnChangeControlValue(const vtapi::IPropertyControlPtr& control) override;
  bool OnButtonClick(int32_t buttonID) override;
  bool OnButtonUpdate(int32_t buttonID, bool& enable, int& check) override;

  // What tests read.
  TabParamWeldSeam& Options() { return stParamUOSeam_; }
  int CursorState() const { return idCursor_; }
  vtapi::IDrawingGroupPtr& PhantomGroup() { return phantomGroup_; }

  // The wrappers the command holds but whose controls it never creates.
  struct UnboundControls {
    SLPropCtrlListObjSeam listObj;
    SLPropCtrlMassivSeam massiv;
    SLPropCtrlParamDopSeam paramDop;
    SLPropCtrlPointAngleSeam pointAngle;
    SLPropCtrlTextSeam text;
    SLPropCtrlWayCreateSeam wayCreate;
  };
  UnboundControls& Unbound() { return unbound_; }

 private:
  void InitParamDefault();
  // The settings page of an image kind (0 for a kind outside 0 to 5).
  static int SettingsPage(int32_t kind);
  void OpenImageSettings();

  vtapi::IPhantom2DPtr phantom2D_;
  vtapi::IDrawingGroupPtr phantomGroup_;
  TabParamWeldSeam stParamUOSeam_{};
  SLPropCtrlImageSeam ctrlImageSeam_;
  SLPropCtrlParamSeam ctrlParamSeam_;
  UnboundControls unbound_;
  int idCursor_ = -1;
};
