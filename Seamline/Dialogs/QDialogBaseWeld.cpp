/*
 * Common part of the weld dialogs: it loads their state from the process's parameter table, draws
 * the leader line, switches between full and narrow width and builds the context menu. The help id
 * decides which of these a dialog gets, so it selects the menu items, the width flag and the reset
 * file. The table belongs to the process and may be absent, hence the null checks around TabPar.
 * Menu handlers change m_textTemp or m_Reset, or pass on to clearing and updating methods. The
 * reset flags are read in the constructor and written back in the destructor.
 */
#include "QDialogBaseWeld.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ParamMacroObozn.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"

namespace {

const char* const kMarkSet = ":/images/res/Set.png";

}  // namespace

QDialogBaseWeld::QDialogBaseWeld(QWidget* parent, CBaseProcess* pProcess, int id)
    : QDialogBase(parent, id), m_pProcess(pProcess) {
  // Without a process or table these members keep their initial values.
  if (const TabParWeldAndOther* tab = TabPar()) {
    m_iSvzR_O = tab->iSvzRazmerObozn;
    m_bMontHov = tab->bMontHov;
    m_bSvKontur = tab->bSvKontur;
    m_bOboznUpDown = tab->bOboznUpDown;
  }
  // Every dialog except the ISO one counts as GOST; the leader line picture depends on this.
  bGost_ = slHelpID_ != kDialogISO;
  m_textTemp.SetSpZnHerTypeRObRTablSymRazd();
  if (const wchar_t* file = ResetFileName()) {
    // Reading into a local variable keeps m_Reset at its initial value when the file cannot be
    // read.
    int32_t stored = 0;
    if (SaveLoadParamCommLibFileConfig(&stored, sizeof stored, false, 0, file)) m_Reset = stored;
  }
  CreatePreviewDocument();
}

QDialogBaseWeld::~QDialogBaseWeld() {
  // The flags are saved whichever way the dialog was closed, under the file name found from the
  // help id, so that id has to be the same as at construction.
  if (const wchar_t* file = ResetFileName()) SaveLoadParamCommLibFileConfig(&m_Reset, sizeof m_Reset, true, 0, file);
  ClosePreviewDocument();
  // These pointers are only dropped, not deleted: the dialog does not own the process.
  m_pProcess = nullptr;
  sizeButton_ = nullptr;
}

// A null result means that the dialog keeps no reset flags between sessions; both the constructor
// and the destructor test for it.
const wchar_t* QDialogBaseWeld::ResetFileName() const {
  if (slHelpID_ == kDialogStd) return L"DialogStdHov.cfg";
  if (slHelpID_ == kDialogNoStd) return L"DialogNoStdHov.cfg";
  return nullptr;
}

TabParWeldAndOther* QDialogBaseWeld::TabPar() const { return m_pProcess ? m_pProcess->GetTabPar() : nullptr; }

void QDialogBaseWeld::SetWidtchFactor(double dksuTextShelf, double dksuTextBrench) {
  dksuTextShelf_ = dksuTextShelf;
  dksuTextBrench_ = dksuTextBrench;
}

void QDialogBaseWeld::CloseKeepingCtrl(bool accepted) {
  // The base class takes bCtrl_ from the input event that closes the dialog. Here the value set
  // earlier has to outlive that, so it is saved and put back.
  const bool ctrl = bCtrl_;
  if (accepted)
    QDialogBase::accept();
  else
    QDialogBase::reject();
  bCtrl_ = ctrl;
}

// -- layout

void QDialogBaseWeld::InitCoordinatesLeaderLine(QWidget* rightTop, QWidget* leftBottom) {
  // Both geometries are relative to the widgets' parent, while paintEvent draws in dialog
  // coordinates, so the two match for direct children of the dialog. The layout must be final when
  // this is called.
  const QRect g1 = rightTop->geometry();
  const QRect g2 = leftBottom->geometry();
  rectLeader_ = QRect(QPoint(g1.left() - 8, g1.bottom()), QPoint(g1.left(), g2.bottom()));
}

// Selects the arrowhead: 2 draws both barbs, 3 the left one, 4 the right one.
int QDialogBaseWeld::LeaderPictureMode() {
  if (!bGost_) return 2;
  const TabParWeldAndOther* tab = TabPar();
  if (!tab) return 3;
  // Bit 0x10 of lParCom decides the source of the side: the table's bStrelka when it is set,
  // otherwise the dialog's own m_bOboznUpDown.
  const bool arrowPlacement = g_CSeamline && (g_CSeamline->GetParLib().lParCom & 0x10) != 0;
  const bool right = arrowPlacement ? tab->bStrelka : m_bOboznUpDown;
  return right ? 4 : 3;
}

void QDialogBaseWeld::paintEvent(QPaintEvent* event) {
  QDialogBase::paintEvent(event);
  // The rectangle stays null until InitCoordinatesLeaderLine is called, and a dialog that does not
  // call it gets no line.
  if (rectLeader_.isNull()) return;
  const int mode = LeaderPictureMode();
  const int left = rectLeader_.left(), top = rectLeader_.top();
  const int right = rectLeader_.right(), bottom = rectLeader_.bottom();
  // The barbs rise by a seventh of the line's height: 70 pixels give 10.
  const int d = (bottom - top + 1) / 7;
  QPainterPath path(QPointF(right, top));
  path.lineTo(left, bottom);
  if (mode == 3 || !bGost_) path.lineTo(left - 5, bottom - d);
  // The first barb ended away from the tip, so the path goes back there before the second one
  // starts. With a single barb the path is still at the tip.
  if (!bGost_) path.moveTo(left, bottom);
  if (mode == 4 || !bGost_) path.lineTo(right + 1, bottom - d);
  QPainter painter(this);
  painter.drawPath(path);
}

void QDialogBaseWeld::SetWidthDialog(QWidget* right, QPushButton* sizeButton) {
  // The present size becomes the full size to which OnSetSizeDialog returns, so this must run
  // while the dialog is still at full width.
  rectDialog_ = QRect(0, 0, width(), height());
  sizeButton_ = sizeButton;
  const int s = sizeButton->geometry().right();
  const int r = right->geometry().left();
  // The narrow width ends halfway between the size button and the first widget to be hidden: with
  // edges at 300 and 320 it is 310.
  iWidthMin_ = s + (r - s) / 2;
  SetTextToolTips(sizeButton, 31001, 30998, QString(), false);
  OnSetSizeDialog();
  if (!g_CSeamline || !(g_CSeamline->GetParLib().lParCom2 & 0x20)) return;
  const QRect screen = CSeamline::GetRectScreen();
  // Centres by the full width, even when the dialog has just been narrowed. With a span of 1919
  // for the screen and 799 for the dialog, x is 560.
  QPoint position(((screen.right() - screen.left()) - (rectDialog_.right() - rectDialog_.left())) / 2,
                  ((screen.bottom() - screen.top()) - (rectDialog_.bottom() - rectDialog_.top())) / 2);
  SetCursorToDialog(position);
}

// Returns a pointer into the parameter table, so that toggling it in OnSetSizeDialog changes the
// shared setting itself. 2D drawings and everything else have separate flags; null means that the
// dialog has no narrow form.
bool* QDialogBaseWeld::NarrowFlag() {
  TabParWeldAndOther* tab = TabPar();
  if (!tab) return nullptr;
  const bool drawing2D = g_CSeamline && g_CSeamline->IsDoc() && g_CSeamline->Is2Doc();
  switch (slHelpID_) {
    case kDialogStd:
      return drawing2D ? &tab->bNoShowPar2DStnd : &tab->bNoShowPar3DStnd;
    case kDialogNoStd:
      return drawing2D ? &tab->bNoShowPar2DNoSt : &tab->bNoShowPar3DNoSt;
    case kDialogOdin:
      return drawing2D ? &tab->bNoShowPar2DOdin : &tab->bNoShowPar3DOdin;
    default:
      return nullptr;
  }
}

void QDialogBaseWeld::OnSetSizeDialog() {
  int dialogWidth = rectDialog_.width();
  QString text = "<<";
  if (bool* narrow = NarrowFlag()) {
    // While m_bInitDialog is set the call just applies the stored state; after that every call,
    // such as a click on the size button, flips it first.
    if (!m_bInitDialog) *narrow = !*narrow;
    if (*narrow) {
      dialogWidth = iWidthMin_;
      text = ">>";
    }
  }
  // Equal minimum and maximum fix the width against resizing by the user. The height is free, but
  // the resize below returns it to the remembered one.
  setMinimumWidth(dialogWidth);
  setMaximumWidth(dialogWidth);
  resize(dialogWidth, rectDialog_.height());
  if (sizeButton_) sizeButton_->setText(text);
  SetCenterPosTitle();
}

// Moves a widget horizontally and keeps its top and height; a width of 0 or less means its own.
// The width used is returned so that the caller can place the next widget: at left 10 with width
// 60, the following one can start from 70.
int QDialogBaseWeld::MoveDlgParam(QWidget* widget, int iXLeft, int iWidthCb) {
  const QRect geometry = widget->geometry();
  const int widthUsed = iWidthCb > 0 ? iWidthCb : geometry.width();
  widget->setGeometry(iXLeft, geometry.top(), widthUsed, geometry.height());
  return widthUsed;
}

// -- the context menu

void QDialogBaseWeld::contextMenuEvent(QContextMenuEvent* event) {
  // The menu is built anew at each opening, so its marks show the current state without having to
  // be kept up to date.
  QMenu menu(this);
  FillContextMenu(menu);
  menu.exec(event->globalPos());
}

void QDialogBaseWeld::FillContextMenu(QMenu& menu) {
  if (!m_textTemp.m_bAnglL && !m_textTemp.m_bAnglH) menu.setStyleSheet("QMenu:item{padding: 2px 10px 2px 32px;}");
  menu.addAction(QLoadStr(32191), this, &QDialogBaseWeld::OnClearAll);
  menu.addAction(QLoadStr(32192), this, &QDialogBaseWeld::OnClearParam);
  menu.addAction(QLoadStr(32193), this, &QDialogBaseWeld::OnClearZnak);
  const bool stdOrNoStd = slHelpID_ == kDialogStd || slHelpID_ == kDialogNoStd;
  if (stdOrNoStd || slHelpID_ == kDialogISO) {
    menu.addAction(QLoadStr(32194), this, &QDialogBaseWeld::OnClearHag);
    menu.addAction(QLoadStr(32195), this, &QDialogBaseWeld::OnClearLenHag);
  }
  if (stdOrNoStd) {
    menu.addSeparator();
    QMenu* reset = menu.addMenu(QLoadStr(32357));
    // These items do not reset anything at once. They show and toggle bits of m_Reset, and three
    // of them share their texts with the clearing items above.
    const struct {
      int textId;
      int32_t bit;
      void (QDialogBaseWeld::*slot)();
    } resets[] = {{32192, kResetParam, &QDialogBaseWeld::OnResetParam},
                  {32195, kResetLenHag, &QDialogBaseWeld::OnResetLenHag},
                  {32193, kResetZnak, &QDialogBaseWeld::OnResetZnak},
                  {32358, kResetHeroh, &QDialogBaseWeld::OnResetHeroh}};
    for (const auto& item : resets) {
      QAction* action = reset->addAction(QLoadStr(item.textId), this, item.slot);
      action->setCheckable(true);
      action->setChecked((m_Reset & item.bit) != 0);
    }
    menu.addSeparator();
    menu.addAction(QLoadStr(32347), this, &QDialogBaseWeld::OnClearRazmer);
    menu.addSeparator();
    menu.addAction(m_textTemp.m_bAnglL ? QIcon(kMarkSet) : QIcon(), QLoadStr(32196), this, &QDialogBaseWeld::OnAnglL);
    menu.addAction(m_textTemp.m_bAnglH ? QIcon(kMarkSet) : QIcon(), QLoadStr(32197), this, &QDialogBaseWeld::OnAnglH);
  }
  if (slHelpID_ == kDialogOdin) {
    menu.addSeparator();
    QMenu* shelf = menu.addMenu(QLoadStr(32198));
    void (QDialogBaseWeld::*const handlers[])() = {&QDialogBaseWeld::OnShelfUp, &QDialogBaseWeld::OnShelfDown,
                                                   &QDialogBaseWeld::OnShelfUpDown};
    // The position serves three purposes: the value of m_iTextUpDown, the offset of the text id
    // and the index of the handler. Position 2 takes text 32201 and OnShelfUpDown, so the three
    // orders must agree.
    for (int position = 0; position < 3; ++position) {
      const QIcon icon = m_textTemp.m_CDopZnHer.m_iTextUpDown == position ? QIcon(kMarkSet) : QIcon();
      shelf->addAction(icon, QLoadStr(32199 + position), this, handlers[position]);
    }
  }
  menu.addSeparator();
  AddRoughnessSubmenu(menu, 32205, true);
  AddRoughnessSubmenu(menu, 32206, false);
}

void QDialogBaseWeld::AddRoughnessSubmenu(QMenu& menu, int titleId, bool bUpDown) {
  // The first index is bUpDown itself: false picks the Down row, true the Up row. The second is
  // the roughness kind, 0 to 2, which also selects the icon and the text.
  void (QDialogBaseWeld::*const handlers[2][3])() = {
      {&QDialogBaseWeld::OnHerohDown0, &QDialogBaseWeld::OnHerohDown1, &QDialogBaseWeld::OnHerohDown2},
      {&QDialogBaseWeld::OnHerohUp0, &QDialogBaseWeld::OnHerohUp1, &QDialogBaseWeld::OnHerohUp2}};
  QFont bold = menu.font();
  bold.setWeight(QFont::Bold);
  QMenu* submenu = menu.addMenu(QLoadStr(titleId));
  // The current kind is shown in bold, since the icon place is taken by the picture of the sign. A
  // value outside 0..2 marks no item.
  const int current = GetZnHeroh(bUpDown);
  for (int kind = 0; kind < 3; ++kind) {
    QAction* action =
        submenu->addAction(RoughnessIcon(kind, bUpDown), QLoadStr(32202 + kind), this, handlers[bUpDown][kind]);
    if (kind == current) action->setFont(bold);
  }
}

// Passes true to ClearParam, whereas the separate menu item passes false, so this is not the same
// as using the clearing items one after another.
void QDialogBaseWeld::OnClearAll() {
  ClearParam(true);
  ClearZnak();
  ClearLenHag();
}
void QDialogBaseWeld::OnClearParam() { ClearParam(false); }
void QDialogBaseWeld::OnClearZnak() { ClearZnak(); }
void QDialogBaseWeld::OnClearHag() { ClearHag(); }
void QDialogBaseWeld::OnClearLenHag() { ClearLenHag(); }
// XOR flips this handler's bit and leaves the others alone. The result reaches the file when the
// dialog is destroyed.
void QDialogBaseWeld::OnResetParam() { m_Reset ^= kResetParam; }
void QDialogBaseWeld::OnResetLenHag() { m_Reset ^= kResetLenHag; }
void QDialogBaseWeld::OnResetZnak() { m_Reset ^= kResetZnak; }
void QDialogBaseWeld::OnResetHeroh() { m_Reset ^= kResetHeroh; }

void QDialogBaseWeld::OnAnglL() {
  // The flag changes first so that the update already works with the new state; the menu reads the
  // same flag for its mark.
  m_textTemp.m_bAnglL = !m_textTemp.m_bAnglL;
  UpdateAnglL();
}

void QDialogBaseWeld::OnAnglH() {
  m_textTemp.m_bAnglH = !m_textTemp.m_bAnglH;
  UpdateAnglH();
}

// Stores the position before the refreshes, which then run with the new value: 0 is up, 1 down, 2
// both.
void QDialogBaseWeld::SetShelfPosition(int position) {
  m_textTemp.m_CDopZnHer.m_iTextUpDown = position;
  SetTextButton();
  UpdateViewProsmotrObozn();
}
void QDialogBaseWeld::OnShelfUp() { SetShelfPosition(0); }
void QDialogBaseWeld::OnShelfDown() { SetShelfPosition(1); }
void QDialogBaseWeld::OnShelfUpDown() { SetShelfPosition(2); }

void QDialogBaseWeld::OnClearRazmer() {
  // With no valid selection row stays null, and then the fields are emptied without touching any
  // stored row.
  ParamTip* row =
      m_iSelParam >= 0 && m_iSelParam < static_cast<int>(m_arrParTip.size()) ? &m_arrParTip[m_iSelParam] : nullptr;
  // Pairs each field with the array that stores its value, by pointer to member, so that one loop
  // handles the four sizes.
  const struct {
    slTypeComboBox field;
    wchar_t (ParamTipVariable::*value)[2][10];
  } sizes[] = {{slCBRazmDUp, &ParamTipVariable::parF1},
               {slCBRazmDDown, &ParamTipVariable::parO1},
               {slCBMeniskUp, &ParamTipVariable::parF2},
               {slCBMeniskDown, &ParamTipVariable::parO2}};
  for (const auto& size : sizes) {
    QWidget* field = GetWidgetCB(size.field);
    // If the dialog lacks the field, its stored value is left alone as well.
    if (!field) continue;
    if (QComboBox* combo = GetComboBox(field)) combo->setCurrentText(QString());
    // A terminator in the first place makes the stored text empty. It goes into the entry at index
    // 1; the one at index 0 is kept.
    if (row) (row->stPTV.*size.value)[1][0] = L'\0';
  }
}
