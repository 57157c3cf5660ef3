#include "Tables/CWeldSeam.h"

#include <cstring>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "SLConfigFiles.h"
#include "SLDrawPrimitives.h"
#include "SLHelpers.h"

namespace {

constexpr wchar_t kSeamImageFile[] = L"WeldSeam.cfg";
constexpr int32_t kKeepSeamImageOptions = 0x100000;  // lParCom: the options kept in their file
constexpr int kSeamImagePrompt = 31015;
constexpr int32_t kPickAnyObject = 0xFFFE;
constexpr int kParamSeamButtons = 31800;
constexpr int kImageSettingsButton = 31803;
constexpr double kRivetDiagonal = 0.35355339059;  // the 45-degree point of the hole, as the image has it

bool HasImage(int32_t kind) { return kind >= slTypeUOSeamKONT && kind <= slTypeUOSeamPOINT; }

}  // namespace

CWeldSeam::CWeldSeam() {
  vtapi::IChooseManagerPtr choose =
      g_CSeamline && g_CSeamline->Get2Doc() ? vtapi::IDocument2DOperationsPtr(g_CSeamline->Get2Doc())->GetChooseManager()
                                            : nullptr;
  if (choose) choose->Unchoose(nullptr);
}

CWeldSeam::~CWeldSeam() = default;

void CWeldSeam::InitParamDefault() {
  stParamUOSeam_ = TabParamWeldSeam{};
  stParamUOSeam_.iTypeSeam = slTypeUOSeamKONT;
  stParamUOSeam_.bUkazPoint = true;
  stParamUOSeam_.dHx = 10;
  stParamUOSeam_.bFixHx = true;
  stParamUOSeam_.iNx = 2;
  stParamUOSeam_.dHy = 10;
  stParamUOSeam_.bFixHy = true;
  stParamUOSeam_.iNy = 1;
}

bool CWeldSeam::InitParamCommand(bool bLoad) {
  const bool keep = g_CSeamline && g_CSeamline->IsParCom(kKeepSeamImageOptions);
  if (!bLoad) {
    if (keep) SaveLoadParamCommLibFileConfig(&stParamUOSeam_, sizeof stParamUOSeam_, true, 2, kSeamImageFile);
    return true;
  }
  if (!IsModeCreate()) return true;
  TabParamWeldSeam read{};
  if (keep && SaveLoadParamCommLibFileConfig(&read, sizeof read, false, 2, kSeamImageFile)) {
    stParamUOSeam_ = read;
    // The flags the command reads or toggles become 0 or 1; the kept ones stay as they were read.
    TabParamWeldSeam& p = stParamUOSeam_;
    for (bool* flag : {&p.bAutoCreate, &p.bOsKontHov, &p.bSaveList, &p.bRightLeft, &p.bMontag, &p.bNoVidim,
                       &p.bPreriv, &p.bNoLineHov, &p.bZalitPoint, &p.bPrOtv, &p.bNoOtv, &p.bNoRavnost,
                       &p.bNoLineKatet, &p.bUkazPoint, &p.bUkazObj}) {
      uint8_t byte = 0;
      std::memcpy(&byte, flag, 1);
      *flag = byte != 0;
    }
  } else {
    InitParamDefault();
  }
  return true;
}

bool CWeldSeam::InitProcessDopParamCreateTab() {
  phantom2D_ = m_process2D ? m_process2D->GetPhantom2D() : nullptr;
  if (!phantom2D_) return g_CSeamline->SetLibError(30024, L"CWeldSeam::IPhantom2D");
  if (m_process) {
    m_process->SetOption(0, true);
    m_process->SetParameters(m_procParam);
    m_process->Prepare();
  }
  InitCreateUOSeam(false);
  if (!CreateTabParam()) return g_CSeamline->SetLibError(30025, L"CWeldSeam::CreateTabParam");
  return true;
}

void CWeldSeam::InitSpecToolBarType() {
  if (m_procParam) m_procParam->SetSpecToolBar(vtapi::pnEnterEsc);
}

bool CWeldSeam::ExecuteCommand() {
  if (m_process) m_process->Run(m_procParam);
  return true;
}

// The phantom image is the command's own: it leaves the drawing with the command.
void CWeldSeam::DeleteParamCommand() { DeletePhantomGroup(); }

bool CWeldSeam::CreateTabParam() {
  if (!CreateTab(31743, true)) return false;
  if (!ctrlImageSeam_.CreatePropCtrlImageSeam(this, stParamUOSeam_.iTypeSeam)) return false;
  if (!CreateSeparator(-1)) return false;
  if (!ctrlParamSeam_.CreatePropCtrlParamSeam(this, stParamUOSeam_)) return false;
  stParamUOSeam_.bUkazPoint = true;
  stParamUOSeam_.bUkazObj = false;
  ctrlParamSeam_.VisibleMultiButtonParamSeam(stParamUOSeam_.iTypeSeam);
  return true;
}

void CWeldSeam::InitCreateUOSeam(bool bUpdate) {
  if (!bUpdate) stParamUOSeam_.bSaveList = false;
  if (!stParamUOSeam_.bUkazObj) {
    idCursor_ = HasImage(stParamUOSeam_.iTypeSeam) ? 4 : 3;
  } else {
    idCursor_ = stParamUOSeam_.bSaveList ? 1 : 0;
  }
  stParamUOSeam_.bSaveList = false;
  UpdateMessageUOSeam(bUpdate);
  UpdatePhantomUOSeam(bUpdate);
}

void CWeldSeam::UpdateMessageUOSeam(bool) {
  // Picking objects takes objects of any type.
  if (m_procParam) m_procParam->SetIntProperty(idCursor_ == 0 ? kPickAnyObject : 0);
  if (!m_process) return;
  m_process->SetPrompt(idCursor_ == 4 ? LoadStr(kSeamImagePrompt) : std::wstring());
}

void CWeldSeam::UpdatePhantomUOSeam(bool) {
  if (idCursor_ < 1 || !HasImage(stParamUOSeam_.iTypeSeam)) return DeletePhantomGroup();
  if (phantomGroup_) {
    phantomGroup_->Clear(true);
  } else {
    phantomGroup_ = CreateDrawingGroupOrPhantom(true, nullptr);
    if (!phantomGroup_) {
      g_CSeamline->SetLibError(30025, L"CWeldSeam::phantomGroup_");
      return;
    }
    phantom2D_->SetPhantomType(vtapi::vtMoveGroupPhantom);
    phantom2D_->SetGroup(phantomGroup_);
    phantom2D_->Apply();
  }
  m_createMacro = CreateMacroToView(slCreateSeam, m_viewsDoc ? m_viewsDoc->GetActiveView() : nullptr);
  vtapi::IDrawingContainerPtr container = m_createMacro;
  if (!container) {
    g_CSeamline->SetLibError(30025, L"CWeldSeam::macroUO");
  } else {
    switch (stParamUOSeam_.iTypeSeam) {
      case slTypeUOSeamKONT: CreateKONT(container); break;
      case slTypeUOSeamZAKL: CreateZAKL(container); break;
      default: CreatePOINT(container); break;
    }
    vtapi::IDrawingObjectPtr macro = m_createMacro;
    macro->Update();
    phantomGroup_->AddObjects({macro});
  }
  phantomGroup_->Close(false);
  phantom2D_->Redraw();
}

void CWeldSeam::DeletePhantomGroup() {
  if (phantomGroup_) {
    phantomGroup_->Clear(true);
    phantomGroup_->Delete();
    phantomGroup_ = nullptr;
    if (phantom2D_) {
      phantom2D_->SetGroup(nullptr);
      phantom2D_->Apply();
    }
  }
  m_createMacro = nullptr;
}

// ---------------------------------------------------------------- the images

void CWeldSeam::CreateKONT(vtapi::IDrawingContainerPtr& container) {
  vtapi::ILineSegmentsPtr lines = container->GetLineSegments();
  vtapi::ICirclesPtr circles = container->GetCircles();
  vtapi::IColouringsPtr fills = container->GetColourings();
  if (!lines || !circles || !fills) return;
  const LibParamUOBKontHov& size = g_CSeamline->GetParLib().stKontHov;
  const int style = size.iTypeLine + 1;
  const double h = size.dH * 0.5, a = 0.75 * h;
  m_createMacro->SetName(LoadStr(31796));
  for (double side : {1.0, -1.0}) {
    LineSegment(lines->Add(0), 0, side * h, -a, side * (h - a), style);
    LineSegment(lines->Add(0), 0, side * h, a, side * (h - a), style);
  }
  vtapi::ICirclePtr circle = Circle(circles->Add(0), 0, 0, size.dD * 0.5, style);
  if (stParamUOSeam_.bZalitPoint) {
    std::vector<vtapi::IDrawingObjectPtr> boundary = {vtapi::IDrawingObjectPtr(circle)};
    Colouring(fills->Add(0), boundary, size.color);
  }
  if (stParamUOSeam_.bOsKontHov) {
    const double axis = 0.75 * size.dD;
    LineSegment(lines->Add(0), -axis, 0, axis, 0, vtapi::vtCSAxial);
    LineSegment(lines->Add(0), 0, -axis, 0, axis, vtapi::vtCSAxial);
  }
}

void CWeldSeam::CreateZAKL(vtapi::IDrawingContainerPtr& container) {
  vtapi::ILineSegmentsPtr lines = container->GetLineSegments();
  vtapi::ICirclesPtr circles = container->GetCircles();
  if (!lines || !circles) return;
  const LibParamUOBElZaklHov& size = g_CSeamline->GetParLib().stElzaklHov;
  const int style = size.iTypeLine + 1;
  const double h = size.dH * 0.5, k = size.dD * kRivetDiagonal;
  m_createMacro->SetName(LoadStr(31797));
  LineSegment(lines->Add(0), -h, -h, 0, -h, style);
  LineSegment(lines->Add(0), 0, h, h, h, style);
  if (stParamUOSeam_.bNoOtv) {
    LineSegment(lines->Add(0), -h, -h, h, h, style);
  } else {
    Circle(circles->Add(0), 0, 0, size.dD * 0.5, style);
    if (stParamUOSeam_.bPrOtv) {
      LineSegment(lines->Add(0), -h, -h, h, h, style);
    } else {
      LineSegment(lines->Add(0), -h, -h, -k, -k, style);
      LineSegment(lines->Add(0), k, k, h, h, style);
    }
  }
  if (stParamUOSeam_.bOsKontHov) {
    const double axis = 0.75 * size.dD;
    LineSegment(lines->Add(0), -axis, 0, axis, 0, vtapi::vtCSAxial);
    LineSegment(lines->Add(0), 0, -axis, 0, axis, vtapi::vtCSAxial);
  }
}

void CWeldSeam::CreatePOINT(vtapi::IDrawingContainerPtr& container) {
  vtapi::ILineSegmentsPtr lines = container->GetLineSegments();
  if (!lines) return;
  const LibParamUOBPointHov& size = g_CSeamline->GetParLib().stPointHov;
  const int style = size.iTypeLine + 1;
  const double h = size.dH * 0.5;
  m_createMacro->SetName(LoadStr(31798));
  LineSegment(lines->Add(0), -h, 0, h, 0, style);
  LineSegment(lines->Add(0), 0, -h, 0, h, style);
}

// ---------------------------------------------------------------- handlers

bool CWeldSeam::OnPlacementChangedHandler(double x, double y, double, bool dynamic) {
  if (dynamic || idCursor_ != 4 || !phantomGroup_ || !m_createMacro) return true;
  // The image is drawn about its insertion point: placing it moves it there, unturned.
  phantomGroup_->Move(x, y);
  phantomGroup_->Store();
  m_createMacro->SetPlacement(x, y);
  vtapi::IDrawingObjectPtr(m_createMacro)->Update();
  // The placed image is the drawing's now: the next phantom starts a group of its own.
  phantomGroup_->Clear(false);
  phantomGroup_->Delete();
  phantomGroup_ = nullptr;
  if (phantom2D_) phantom2D_->SetGroup(nullptr);
  m_createMacro = nullptr;
  InitCreateUOSeam(true);
  return true;
}

int CWeldSeam::SettingsPage(int32_t kind) {
  static constexpr int kPages[] = {1727, 1728, 1730, 1731, 1732, 1733};
  return kind >= 0 && kind <= 5 ? kPages[kind] : 0;
}

void CWeldSeam::OpenImageSettings() {
  ctrlParamSeam_.MultiButtonChecked(kParamSeamButtons, kImageSettingsButton, false);
  g_CSeamline->ExecuteCommandSettings(SettingsPage(stParamUOSeam_.iTypeSeam));
  ParamLibCommand& settings = g_CSeamline->GetParLib();
  SaveLoadParamCommLibFileConfig(&settings, sizeof settings, false, 2, L"Seamline.cfg");
}

void CWeldSeam::OnControlCommand(const vtapi::IPropertyControlPtr&, int32_t buttonID) {
  TabParamWeldSeam& p = stParamUOSeam_;
  switch (buttonID) {
    case 31796: case 31797: case 31798: {
      const int32_t kind = slTypeUOSeamKONT + (buttonID - 31796);
      if (p.iTypeSeam == kind) return;
      p.iTypeSeam = kind;
      InitCreateUOSeam(true);
      ctrlParamSeam_.VisibleMultiButtonParamSeam(kind);
      return;
    }
    case 31801:
      p.bNoOtv = !p.bNoOtv;
      if (p.bNoOtv) p.bPrOtv = false;
      ctrlParamSeam_.InterLocks(p);
      break;
    case 31805:
      p.bPrOtv = !p.bPrOtv;
      if (p.bPrOtv) p.bNoOtv = false;
      ctrlParamSeam_.InterLocks(p);
      break;
    case 31802: p.bOsKontHov = !p.bOsKontHov; break;
    case 31804: p.bZalitPoint = !p.bZalitPoint; break;
    case kImageSettingsButton: OpenImageSettings(); break;
    case 31806: case 31807: case 31808:
      p.iTypeKatet = buttonID - 31806;
      ctrlParamSeam_.SetTypeKatet(p.iTypeKatet);
      return;
    case 31809: p.bNoRavnost = !p.bNoRavnost; break;
    case 31810: p.bNoLineKatet = !p.bNoLineKatet; break;
    case 31811: case 31812:
      p.bRightLeft = buttonID == 31812;
      ctrlParamSeam_.SetRightLeftSeam(p.bRightLeft);
      return;
    case 31814: p.bMontag = !p.bMontag; break;
    case 31815: p.bNoVidim = !p.bNoVidim; break;
    case 31816: p.bPreriv = !p.bPreriv; break;
    case 31817: p.bNoLineHov = !p.bNoLineHov; break;
    default: return;
  }
  UpdatePhantomUOSeam(true);
}

void CWeldSeam::OnChangeControlValue(const vtapi::IPropertyControlPtr&) { UpdatePhantomUOSeam(true); }

bool CWeldSeam::OnButtonClick(int32_t buttonID) {
  if (buttonID == 508) InitCreateUOSeam(true);
  if (buttonID == 8) CSeamline::OpenHelpLib(static_cast<int>(g_CSeamline->GetCommandId()));
  if (buttonID == 3) stParamUOSeam_.bAutoCreate = !stParamUOSeam_.bAutoCreate;
  return true;
}

bool CWeldSeam::OnButtonUpdate(int32_t buttonID, bool& enable, int& check) {
  switch (buttonID) {
    case 1: enable = false; break;
    case 3:
      enable = true;
      check = stParamUOSeam_.bAutoCreate ? 1 : 0;
      break;
    case 507: enable = idCursor_ > 0; break;
    case 508: enable = idCursor_ >= 0; break;
    default: break;
  }
  return true;
}
