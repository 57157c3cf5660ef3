/*
 * Lays out and refreshes two panes, a designation document above and a fragment file below, from a
 * ParamView record that the window shares with the command's process. DrawTextAndFrwHow takes in a
 * document and a folder-and-type string; SetSpisok lists the matching files, OnSelect turns a row
 * into a path, and UpdateView redraws both panes. The button handlers change iHovKromka (-1 for no
 * fragment) and bObHov, and then let SetParamSplitter share out the height. They keep at least one
 * pane switched on. The record is written to the configuration file when the window is closed or,
 * failing that, when it is destroyed.
 */
#include "QWndProsmotr.h"

#include <QDirIterator>
#include <QResizeEvent>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "ODBC/DataBaseFiles.h"
#include "QDialogBaseWeld.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "ui_QWndProsmotr.h"

namespace {

constexpr int kWindowId = 1603;
const QString kWhite = "QFrame{background-color: white}";
const QString kToolFocus = "QToolButton:focus{border: 2px solid #00FFFF;}";

// Returns a reference, so what the window changes lands in the process's own record. Without a
// process a static record stands in; it has to be static because the window holds the reference
// for its whole life.
ParamView& ViewOf(QDialogBaseWeld* dialog) {
  static ParamView none{};
  CBaseProcess* process = dialog ? dialog->GetProcess() : nullptr;
  ParamView* view = process ? process->GetParamView() : nullptr;
  return view ? *view : none;
}

}  // namespace

QWndProsmotr::QWndProsmotr(QWidget* parent, QDialogBaseWeld* pDlgBaseWeld, bool bToView)
    : QDialogBase(parent, kWindowId),
      bToView_(bToView),
      stParamView_(ViewOf(pDlgBaseWeld)),
      draw_(GetDialogsUtils()),
      ui(new Ui::QWndProsmotr) {
  ui->setupUi(this);
  // The splitter's offsets in the form serve as margins; resizeEvent computes the splitter's size
  // from them.
  ixy_ = ui->splitter->geometry().left();
  iy_ = ui->splitter->geometry().top();
  wsPath_ = GetSysPathSeamline(nullptr, true);
  if (!bToView_) InitDialogObozn();
  CheckParamView(stParamView_);
  // Loading goes into a copy, so a failed load leaves the command's record as it was.
  ParamView stored = stParamView_;
  if (SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 0, FileName())) {
    CheckParamView(stored);
    // iGeomHov comes from the command, not from the file, so it is carried over before the loaded
    // record replaces the current one.
    stored.iGeomHov = stParamView_.iGeomHov;
    stParamView_ = stored;
  }
  SetupDialog(false, true, QPoint(stParamView_.x, stParamView_.y), QSize(stParamView_.width, stParamView_.height));
  if (bToView_) SetParamSplitter(false, false);
  // Without fragments the designation pane is the whole splitter; a fresh record holds no
  // height for it, and a pane of height 0 is never drawn.
  if (!bToView_ && stParamView_.heightObozn <= 0) stParamView_.heightObozn = ui->splitter->height();
  InitDialog();
  connect(ui->pB_Help, &QToolButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->pB_Size, &QToolButton::clicked, this, &QWndProsmotr::OnMaxMinSize);
  connect(ui->pB_Obozn, &QToolButton::clicked, this, &QWndProsmotr::OnObozn);
  connect(ui->buttonGroup, &QButtonGroup::idClicked, this, &QWndProsmotr::OnGrafika);
  connect(ui->splitter, &QSplitter::splitterMoved, this, &QWndProsmotr::OnSplitter);
  connect(ui->cBox, &QComboBox::textActivated, this, &QWndProsmotr::OnSelect);
}

QWndProsmotr::~QWndProsmotr() {
  // Has to run before ui is deleted, because the pane heights are read from the splitter.
  if (!bStateSaved_) SaveParamView();
  docObozn_ = nullptr;
  draw_ = nullptr;
  delete ui;
}

// iHovKromka may be -1 to 2, so a stored 3 becomes -1. Negative sizes take their defaults, while a
// pane height of 0 is left alone: SetParamSplitter reads it as not yet set.
void QWndProsmotr::CheckParamView(ParamView& view) {
  const ParamView defaults{};
  if (view.iHovKromka < -1 || view.iHovKromka > 2) view.iHovKromka = -1;
  for (int32_t ParamView::*field :
       {&ParamView::width, &ParamView::height, &ParamView::heightObozn, &ParamView::heightGrafik})
    if (view.*field < 0) view.*field = defaults.*field;
}

const wchar_t* QWndProsmotr::FileName() const { return bToView_ ? L"QWndProsmotr2.cfg" : L"QWndProsmotr1.cfg"; }

void QWndProsmotr::InitDialogObozn() {
  for (QWidget* hidden : std::initializer_list<QWidget*>{ui->vline_2, ui->cBox, ui->pB_Kromka, ui->pB_HovKromka,
                                                         ui->pB_Hov, ui->vline_1, ui->pB_Obozn})
    hidden->hide();
  const int left = ui->pB_Obozn->x();
  // Measured before either button moves, so the two keep their spacing when they take the place of
  // the hidden ones.
  const int distance = ui->pB_Help->x() - ui->pB_Size->x();
  ui->pB_Size->move(left, 0);
  ui->pB_Help->move(left + distance, 0);
  ui->grafFrame->setMinimumHeight(0);
  ui->grafFrame->setMaximumHeight(0);
  ui->splitter->setEnabled(false);
}

void QWndProsmotr::InitDialog() {
  ui->oboznFrame->setStyleSheet(kWhite);
  SetTextToolTips(ui->pB_Help, 30129, 30131, kToolFocus, false);
  SetTextToolTips(ui->pB_Size, 30128, 30131, kToolFocus, false);
  if (!bToView_) return;
  ui->grafFrame->setStyleSheet(kWhite);
  // With no fragment selected the designation has to be on, otherwise both panes would be hidden.
  if (stParamView_.iHovKromka == -1) stParamView_.bObHov = true;
  ui->pB_Obozn->setChecked(stParamView_.bObHov);
  SetTextToolTips(ui->pB_Obozn, 30125, 30131, kToolFocus, false);
  OnObozn();
  // The ids are the values of iHovKromka, so they must be assigned before SetOnButton compares
  // against them.
  ui->buttonGroup->setId(ui->pB_Hov, 0);
  ui->buttonGroup->setId(ui->pB_HovKromka, 1);
  ui->buttonGroup->setId(ui->pB_Kromka, 2);
  SetOnButton(stParamView_.iHovKromka);
  SetTextToolTips(ui->pB_Hov, 30126, 30131, kToolFocus, false);
  SetTextToolTips(ui->pB_Kromka, 30127, 30131, kToolFocus, false);
  SetTextToolTips(ui->pB_HovKromka, 30908, 30131, kToolFocus, false);
  SetTextToolTips(ui->cBox, 31028, 30131, "QComboBox:focus{border: 2px solid #00FFFF;}", false);
}

// Gives a shown pane without a height a share of the splitter. With a height of 404 and both panes
// unset, each gets 404 / 2 - 2 = 200; a single unset pane asks for the full height, and QSplitter
// scales the requests to the space there is. A hidden pane is given 0 in the splitter, but its
// height stays in the record for when it is shown again.
void QWndProsmotr::SetParamSplitter(bool bNullObozn, bool bNullGrafika) {
  const int height = ui->splitter->height();
  const bool emptyObozn = stParamView_.bObHov && stParamView_.heightObozn == 0;
  const bool emptyGrafika = stParamView_.iHovKromka >= 0 && stParamView_.heightGrafik == 0;
  if (emptyObozn && emptyGrafika) {
    stParamView_.heightObozn = stParamView_.heightGrafik = height / 2 - 2;
  } else if (emptyObozn) {
    stParamView_.heightObozn = height;
  } else if (emptyGrafika) {
    stParamView_.heightGrafik = height;
  }
  ui->splitter->setSizes({bNullObozn ? 0 : stParamView_.heightObozn, bNullGrafika ? 0 : stParamView_.heightGrafik});
  // With one pane hidden there is no boundary to drag.
  ui->splitter->setEnabled(!bNullObozn && !bNullGrafika);
}

void QWndProsmotr::SetOnButton(int id) {
  for (QAbstractButton* button : ui->buttonGroup->buttons()) button->setChecked(ui->buttonGroup->id(button) == id);
}

void QWndProsmotr::OnObozn() {
  stParamView_.bObHov = ui->pB_Obozn->isChecked();
  // Turning the designation off while no fragment is shown would empty the window, so fragment
  // kind 0 is switched on and its list filled.
  if (!stParamView_.bObHov && stParamView_.iHovKromka == -1) {
    stParamView_.iHovKromka = 0;
    ui->pB_Hov->setChecked(true);
    SetSpisok();
  }
  SetParamSplitter(!stParamView_.bObHov, stParamView_.iHovKromka == -1);
  UpdateView();
}

void QWndProsmotr::ShowSvHov(bool bShowObozn) {
  if (!bToView_) return;
  ui->pB_Obozn->setChecked(bShowObozn);
  // setChecked does not emit clicked, so the handler is called directly.
  OnObozn();
}

void QWndProsmotr::OnGrafika(int id) {
  // Clicking the active button again switches the fragment off: with iHovKromka at 2, id 2 leads
  // to -1 and brings the designation back, while id 0 just changes the kind.
  if (id == -1 || id == stParamView_.iHovKromka) {
    stParamView_.iHovKromka = -1;
    stParamView_.bObHov = true;
    ui->pB_Obozn->setChecked(true);
    SetOnButton(-1);
    SetParamSplitter(false, true);
  } else if (ui->buttonGroup->button(id)) {
    stParamView_.iHovKromka = id;
    SetOnButton(id);
    SetParamSplitter(!stParamView_.bObHov, false);
  }
  SetSpisok();
  UpdateView();
}

void QWndProsmotr::SetSpisok() {
  ui->cBox->clear();
  ui->cBox->setEnabled(stParamView_.iHovKromka >= 0);
  wsGrafika_.clear();
  if (stParamView_.iHovKromka >= 0 && !wsRazdelLib_.empty() && !wsImeFile_.empty()) {
    wsGrafika_ = wsRazdelLib_;
    QStringList filters;
    if (!CreateMaskFrw(filters, QString::fromStdWString(wsImeFile_), stParamView_.iHovKromka)) return;
    QDirIterator files(QString::fromStdString(ToUtf8(wsRazdelLib_)), filters, QDir::Files);
    LoadListFrw(ui->cBox, files, stParamView_.iHovKromka == 1);
    if (ui->cBox->count() == 0) {
      std::wstring folder = wsRazdelLib_;
      // The trailing slash is dropped for the message text alone; wsRazdelLib_ keeps it, because
      // file names are appended to it.
      if (!folder.empty() && (folder.back() == L'/' || folder.back() == L'\\')) folder.pop_back();
      LibMessage(LoadStr(30132) + folder, vtapi::vtMessageWarning, false);
    } else {
      ui->cBox->setCurrentIndex(0);
      // textActivated is emitted for the user's choice only, so selecting the first row in code
      // needs this call to set the path and draw.
      OnSelect(ui->cBox->itemText(0));
    }
  } else {
    ui->grafFrame->setStyleSheet(kWhite);
  }
  if (ui->cBox->count() <= 1) ui->cBox->setEnabled(false);
}

void QWndProsmotr::OnSelect(QString text) {
  // Kind 1 builds the file name from the row's text and its integer data; for the other kinds the
  // row's text is the name without its extension.
  if (stParamView_.iHovKromka == 1) {
    GetStrFullImeFrw(text, ui->cBox->currentData().toInt());
  } else {
    text += QStringLiteral(".vfg");
  }
  wsImeFrw_ = text.toStdWString();
  wsGrafika_ = wsRazdelLib_ + wsImeFrw_;
  UpdateView();
}

void QWndProsmotr::DrawTextAndFrwHow(vtapi::IVeltraDocument2DPtr& docFrw, const std::wstring& wsRazdelLib) {
  if (!vtapi::IsSameObject(docObozn_, docFrw)) docObozn_ = docFrw;
  // The same folder and type with a new document needs just a redraw; refilling the list here
  // would throw away the fragment the user picked.
  if (wsRazdelLib == wsFolderAndTip_) {
    UpdateView();
    return;
  }
  if (bToView_) {
    wsFolderAndTip_ = wsRazdelLib;
    wsImeFile_.clear();
    wsImeFrw_.clear();
    wsRazdelLib_.clear();
    const size_t slash = GetIndexEndSlashOrBackSlash(wsRazdelLib);
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : wsRazdelLib.substr(0, slash);
    // The standard's folder comes from a designation: one path component, never a way out.
    if (slash != std::wstring::npos && CheckPathComponent(folder)) {
      // For "Std/T1" with the slash at index 3, the name is "T1" and the folder is wsPath_
      // followed by "Std/". If the check fails both stay empty, and SetSpisok leaves the list
      // empty.
      wsImeFile_ = wsRazdelLib.substr(slash + 1);
      wsRazdelLib_ = wsPath_ + wsRazdelLib.substr(0, slash + 1);
    }
    SetSpisok();
  }
  UpdateView();
}

void QWndProsmotr::UpdateView() {
  DrawObozn();
  DrawGrafika();
}

void QWndProsmotr::DrawObozn() {
  // Besides a document and the host's drawing object, this needs the pane switched on and a height
  // above 0.
  if (!docObozn_ || !stParamView_.bObHov || stParamView_.heightObozn <= 0 || !draw_) return;
  draw_->DrawDocumentToWindow(static_cast<uintptr_t>(ui->oboznFrame->winId()), vtapi::IVeltraDocumentPtr(docObozn_));
}

void QWndProsmotr::DrawGrafika() {
  if (stParamView_.iHovKromka < 0 || stParamView_.heightGrafik <= 0 || !draw_) return;
  const auto window = static_cast<uintptr_t>(ui->grafFrame->winId());
  if (!wsImeFrw_.empty())
    draw_->DrawFileToWindow(window, wsGrafika_);
  else
    draw_->ShowTextToWindow(window, LoadStr(31925));
}

void QWndProsmotr::OnSplitter(int, int) {
  const QList<int> sizes = ui->splitter->sizes();
  if (sizes.size() == 2) {
    stParamView_.heightObozn = sizes[0];
    stParamView_.heightGrafik = sizes[1];
  }
  UpdateView();
}

void QWndProsmotr::resizeEvent(QResizeEvent* event) {
  QDialogBase::resizeEvent(event);
  // The left offset also serves as right and bottom margin. With offsets 5 and 30, a 400 by 300
  // window gives a splitter of 399 - 10 = 389 by 299 - 5 - 30 = 264.
  ui->splitter->resize((width() - 1) - 2 * ixy_, (height() - 1) - ixy_ - iy_);
  SetCenterPosTitle();
  UpdateView();
}

void QWndProsmotr::OnMaxMinSize() {
  // Grows if either side is below its maximum, so the window shrinks only from full size.
  if (width() < maximumWidth() || height() < maximumHeight())
    resize(maximumSize());
  else
    resize(minimumSize());
  UpdateView();
}

void QWndProsmotr::SaveParamView() {
  stParamView_.x = frameGeometry().left();
  stParamView_.y = frameGeometry().top();
  stParamView_.width = width();
  stParamView_.height = height();
  const QList<int> sizes = ui->splitter->sizes();
  if (sizes.size() == 2) {
    // A hidden pane is stored as 0, which SetParamSplitter replaces with a usable height once that
    // pane is shown.
    stParamView_.heightObozn = sizes[0];
    stParamView_.heightGrafik = sizes[1];
  }
  SaveLoadParamCommLibFileConfig(&stParamView_, sizeof stParamView_, true, 0, FileName());
}

// Deliberately empty: an accept request leaves the preview open, and closing goes through reject.
void QWndProsmotr::accept() {}

void QWndProsmotr::reject() {
  SaveParamView();
  // Keeps the destructor from saving a second time.
  bStateSaved_ = true;
  QDialogBase::reject();
  if (auto* dialog = qobject_cast<QDialogBaseWeld*>(parent())) dialog->OnWndProsmotrClosed(this);
  // Deletion waits for the event loop, so this call and the handler that led to it can finish on a
  // live object.
  deleteLater();
}
