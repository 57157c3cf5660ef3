// The size row of the standard seam dialog: which inputs the chosen parameter row allows, their
// ranges and value lists, their places on the shelf line, the GOST 2.312-72 box, the type's
// variables in the parameters panel and the clear operations of the context menu.
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "CSeamline.h"
#include "DesignationDialogShared.h"
#include "ODBC/DataBaseLoaders.h"
#include "QComboBoxSL.h"
#include "QDialogStdHov.h"
#include "SLHelpers.h"
#include "ui_QDialogStdHov.h"

namespace {


using seam_dialog::HasName;
using seam_dialog::WidthOf;

// A variable counts when it has a name and a value that does not begin with "/".
bool IsPresent(const wchar_t (&variable)[2][10]) { return variable[0][0] != L'\0' && variable[1][0] != L'/'; }


// A combo that is not editable has no line edit, so there is nothing to deselect.
void Deselect(QComboBox* combo) {
  if (QLineEdit* edit = combo->lineEdit()) edit->deselect();
}

}  // namespace

// ---------------------------------------------------------------- measurements and menus

void QDialogStdHov::InitDlgParamVisibleEnable() {
  // These measurements must be taken before the first layout. The members start at 0, so an
  // earlier layout would begin at x 0 and give the size fields no width. The width of the type
  // combo serves as the common width of all size fields.
  xStart_ = ui->tireSposobLabel->geometry().left();
  iWidthComboIsp_ = WidthOf(ui->tireSposobLabel) + WidthOf(ui->ispCBox);
  iWidthK_ = WidthOf(ui->katetUpLabel);
  iWidthCombo_ = WidthOf(ui->tipCBox);
}

// Qt emits this signal only for widgets whose context menu policy is custom. The face and the back
// connect both their size and their variable field; the additional size has one field only.
void QDialogStdHov::InitComboBoxMenuStdHov() {
  connect(ui->razUpSCBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickRazmSUp);
  connect(ui->razUpDCBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickRazmDUp);
  connect(ui->razDownSCBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickRazmSDown);
  connect(ui->razDownDCBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickRazmDDown);
  connect(ui->razDopCBox, &QWidget::customContextMenuRequested, this, &QDialogBaseWeld::OnRightClickRazmDop);
}

// ---------------------------------------------------------------- the size row

void QDialogStdHov::VisibleEnableDlgParams(bool bLoadCB) {
  // Without a row nothing is known about the sizes, so the present layout and preview stay.
  const ParamTip* row = Row();
  if (!row) return;
  const bool gost = ui->gostButton->isChecked();
  const bool noLink = m_textTemp.m_iTypeSvz == 0;
  const int32_t filtr = m_stStandart.filtr;
  ui->menuPeremPButton->setVisible(!gost);

  // Each request holds the left edge, the visibility, the enabled state and whether lists are
  // reloaded. Each group returns the width it took, or 0 when hidden, and x moves on by that
  // amount, so the groups close up without gaps.
  DlgStdHov request{xStart_, row->lIsp != 0, noLink, bLoadCB};
  int x = xStart_ + VisibleEnableParamIsp(request, noLink);

  // In the GOST mode a face size stays only if its kind is numbered kSizeLeg or higher, while the
  // back and additional sizes disappear. A link disables these three, since their values then come
  // from the construction element.
  request = {x, row->lTypeF > 0 && (!gost || row->lTypeF >= kSizeLeg), noLink, bLoadCB};
  // The face call moves xBack past the dash and leaves x alone. With x = 100 and a dash 10 wide,
  // the back size starts at 110, level with what follows the dash on the face side.
  int xBack = x;
  const int face = VisibleEnableParamR(request, true, xBack);
  request = {xBack, row->lTypeO > 0 && !gost, noLink, bLoadCB};
  int unused = xBack;
  VisibleEnableParamR(request, false, unused);
  // Only the face width advances the row, because the back size occupies the same stretch of it.
  x += face;
  request = {x, row->lTypeFD > 0 && !gost, noLink, bLoadCB};
  x += VisibleEnableParamRD(request);
  // Length, pitch, overlap and depth stay editable with a link. The length is hidden for a
  // diameter type unless flag 0x200 is set, and that flag also brings in overlap and depth.
  request = {x, row->lTypeF != kSizeDiameter || (filtr & 0x200) != 0, true, bLoadCB};
  x += VisibleEnableParamL(request);
  request = {x, true, true, bLoadCB};
  x += VisibleEnableParamH(request);
  const bool overlapDepth = (filtr & 0x200) != 0;
  request = {x, overlapDepth, true, bLoadCB};
  x += VisibleEnableParamP(request);
  request = {x, overlapDepth, true, bLoadCB};
  VisibleEnableParamT(request);
  // The preview is drawn after all groups, since a group that is hidden during a reload may have
  // cleared its value.
  UpdateViewProsmotrObozn();
}

// The link controls the combo, but the caption is enabled by the row's own bIspShow. A hidden
// execution takes no width, so the sizes move up to the start of the row.
int QDialogStdHov::VisibleEnableParamIsp(const DlgStdHov& request, bool bNoSvz) {
  const ParamTip* row = Row();
  ui->ispCBox->setVisible(request.bVisible);
  ui->ispCBox->setEnabled(bNoSvz);
  ui->ispLabel->setVisible(request.bVisible);
  ui->ispLabel->setEnabled(row && row->bIspShow);
  return request.bVisible ? m_iWidthSpace + iWidthComboIsp_ : 0;
}

// Lays out the face or the back size so that both end at the same x. Take a dash of 10, a leg
// picture of 20, a field of 80 and a space of 5. A face with a leg takes 10 + 20 + 80 + 5 = 115.
// If only the back has a leg, the face field is widened by 20 instead, and the sum is 115 again.
int QDialogStdHov::VisibleEnableParamR(const DlgStdHov& request, bool bFase, int& iXObor) {
  const ParamTip* row = Row();
  QComboBoxSL* field = bFase ? ui->razUpSCBox : ui->razDownSCBox;
  QLabel* legPicture = bFase ? ui->katetUpLabel : ui->katetDownLabel;
  field->setVisible(request.bVisible);
  field->setEnabled(request.bEnable);
  // A reload fills both the size and the variable field of the side, even when the side is hidden.
  if (request.bLoadCB) {
    if (bFase) {
      LoadComboBoxStringStdHov(ui->razUpSCBox, slCBRazmSUp);
      LoadComboBoxStringStdHov(ui->razUpDCBox, slCBRazmDUp);
    } else {
      LoadComboBoxStringStdHov(ui->razDownDCBox, slCBRazmDDown);
      // A type without a back size must not keep the text of the previous type, so the field and
      // the string are both emptied. The blocker keeps this from being signalled as an edit.
      if (row->lTypeO < 1) {
        const QSignalBlocker quiet(ui->razDownSCBox);
        ui->razDownSCBox->clear();
        ui->razDownSCBox->setEditText(QString());
        m_textTemp.m_sParamObor.clear();
      } else {
        LoadComboBoxStringStdHov(ui->razDownSCBox, slCBRazmSDown);
      }
    }
  }
  Deselect(field);
  int w = 0;
  bool leg = false;
  if (bFase) {
    ui->razLabel->setVisible(request.bVisible);
    ui->tireIspLabel->setVisible(request.bVisible);
    if (request.bVisible) {
      MoveDlgParam(ui->tireIspLabel, request.iXTmp, WidthOf(ui->tireIspLabel));
      w = WidthOf(ui->tireIspLabel);
      // Hands the width of the dash back to the caller, which places the back size with it.
      iXObor += w;
      // The long caption is used if either side is a leg, as both sides share this one caption.
      ui->razLabel->setText(GetTextParamRazm(row->lTypeF, row->lTypeF == kSizeLeg || row->lTypeO == kSizeLeg, false));
      MoveDlgParam(ui->razLabel, request.iXTmp + w + (row->lTypeF == kSizeLeg ? m_iWidthSpace : 0),
                   WidthOf(ui->razLabel));
    }
    // The diameter button needs both flag 0x100 of the standard and a diameter on the face. It
    // stands right after the dash and pushes only the face field to the right.
    const bool diameter = request.bVisible && (m_stStandart.filtr & 0x100) != 0 && row->lTypeF == kSizeDiameter;
    ui->diametrPButton->setVisible(diameter);
    if (diameter) w += MoveDlgParam(ui->diametrPButton, iXObor, WidthOf(ui->diametrPButton));
    leg = row->lTypeF == kSizeLeg;
  } else {
    leg = row->lTypeO == kSizeLeg;
  }
  const bool picture = request.bVisible && leg;
  legPicture->setVisible(picture);
  if (picture) w += MoveDlgParam(legPicture, iXObor, WidthOf(legPicture));
  // True when the leg picture belongs to the other side alone; this side then fills the room of
  // the missing picture with a wider field.
  const bool otherSideOnlyLeg =
      bFase ? row->lTypeO == kSizeLeg && row->lTypeF != kSizeLeg : row->lTypeF == kSizeLeg && row->lTypeO != kSizeLeg;
  const int widen = otherSideOnlyLeg ? iWidthK_ : 0;
  MoveDlgParam(field, request.iXTmp + w, iWidthCombo_ + widen);
  // The side's variable field is disabled with the size; the type's variables enable it, so
  // that a variable without a value stays disabled.
  if (!request.bEnable) (bFase ? ui->razUpDCBox : ui->razDownDCBox)->setEnabled(false);
  return request.bVisible ? widen + w + iWidthCombo_ + m_iWidthSpace : 0;
}

int QDialogStdHov::VisibleEnableParamRD(const DlgStdHov& request) {
  const ParamTip* row = Row();
  QComboBoxSL* field = ui->razDopCBox;
  field->setVisible(request.bVisible);
  field->setEnabled(request.bEnable);
  if (request.bLoadCB) {
    // A row without an additional size drops the old text, so it cannot remain in the designation
    // unseen.
    if (row->lTypeFD < 1) {
      const QSignalBlocker quiet(field);
      field->clear();
      field->setEditText(QString());
      m_textTemp.m_sParamDop.clear();
    } else {
      LoadComboBoxStringStdHov(field, slCBRazmDop);
    }
  }
  Deselect(field);
  const bool leg = row->lTypeFD == kSizeLeg;
  ui->tireRazDopLabel->setVisible(request.bVisible);
  // The dash is moved even while hidden, so w may be above 0 then; the return below still reports
  // 0 for a hidden group.
  int w = MoveDlgParam(ui->tireRazDopLabel, request.iXTmp, WidthOf(ui->tireRazDopLabel));
  ui->razDopLabel->setVisible(request.bVisible);
  MoveDlgParam(ui->razDopLabel, request.iXTmp + w + (leg ? m_iWidthSpace : 0), WidthOf(ui->razDopLabel));
  // For a leg the long caption with the extra index is used, which tells this leg from the one of
  // the main size.
  ui->razDopLabel->setText(GetTextParamRazm(row->lTypeFD, leg, leg));
  ui->katetDopLabel->setVisible(request.bVisible && leg);
  if (request.bVisible && leg) w += MoveDlgParam(ui->katetDopLabel, request.iXTmp + w, WidthOf(ui->katetDopLabel));
  MoveDlgParam(field, request.iXTmp + w, iWidthCombo_);
  return request.bVisible ? w + iWidthCombo_ + m_iWidthSpace : 0;
}

int QDialogStdHov::VisibleEnableParamL(const DlgStdHov& request) {
  const ParamTip* row = Row();
  QComboBoxSL* field = ui->lenCBox;
  field->setVisible(request.bVisible);
  field->setEnabled(request.bEnable);
  // A hidden length is dropped only during a reload, that is, for a newly loaded type. A pure
  // layout pass keeps the value.
  if (request.bLoadCB && !request.bVisible) {
    m_textTemp.m_sLhov.clear();
    const QSignalBlocker quiet(field);
    field->SetCurrentStrDouble(m_textTemp.m_sLhov, 2);
  }
  Deselect(field);
  // A seam given by its width, or a standard with flag 0x200, writes size by length with an X,
  // preceded by a space. Other seams separate the length with a dash that follows directly.
  const bool times = row->lTypeF == kSizeWidth || (m_stStandart.filtr & 0x200) != 0;
  ui->tireLenLabel->setVisible(request.bVisible);
  ui->tireLenLabel->setText(times ? "X" : QString::fromWCharArray(L"\u2014"));
  int w = times ? m_iWidthSpace : 0;
  w += MoveDlgParam(ui->tireLenLabel, request.iXTmp + w, WidthOf(ui->tireLenLabel));
  ui->lenLabel->setVisible(request.bVisible);
  MoveDlgParam(ui->lenLabel, request.iXTmp + w, WidthOf(ui->lenLabel));
  ui->lenLabel->setText(QLoadStr(m_textTemp.m_bAnglL ? 30525 : 30520));
  MoveDlgParam(field, request.iXTmp + w, iWidthCombo_);
  return request.bVisible ? w + iWidthCombo_ + m_iWidthSpace : 0;
}

int QDialogStdHov::VisibleEnableParamH(const DlgStdHov& request) {
  const ParamTip* row = Row();
  QComboBoxSL* field = ui->hagCBox;
  field->setVisible(request.bVisible);
  field->setEnabled(request.bEnable);
  if (request.bLoadCB && !request.bVisible) {
    m_textTemp.m_sHag.clear();
    const QSignalBlocker quiet(field);
    field->SetCurrentStrDouble(m_textTemp.m_sHag, 2);
  }
  Deselect(field);
  ui->hagPButton->setVisible(request.bVisible);
  int w = request.bVisible ? MoveDlgParam(ui->hagPButton, request.iXTmp, WidthOf(ui->hagPButton)) : 0;
  // The second pitch button is offered only where the length is not written with an X, which is
  // the opposite of the condition in VisibleEnableParamL.
  const bool second = (m_stStandart.filtr & 0x200) == 0 && row->lTypeF != kSizeWidth;
  ui->hagHPButton->setVisible(second);
  w += m_iWidthSpace;
  if (second) w += MoveDlgParam(ui->hagHPButton, request.iXTmp + w, WidthOf(ui->hagHPButton));
  ui->hagLabel->setVisible(request.bVisible);
  MoveDlgParam(ui->hagLabel, request.iXTmp + w + m_iWidthSpace, WidthOf(ui->hagLabel));
  ui->hagLabel->setText(QLoadStr(m_textTemp.m_bAnglH ? 31943 : 31942));
  MoveDlgParam(field, request.iXTmp + w + m_iWidthSpace, iWidthCombo_);
  // One space lies before the field and one after it. With two buttons of 20, a space of 5 and a
  // field of 80, w is 45, the field starts at 50 and the group takes 135.
  return request.bVisible ? w + 2 * m_iWidthSpace + iWidthCombo_ : 0;
}

// A group of dash, caption and field whose value is dropped when the group is hidden.
int QDialogStdHov::PlaceSimpleGroup(const DlgStdHov& request, QComboBoxSL* field, QLabel* dash, QLabel* caption,
                                    std::wstring& value) {
  field->setVisible(request.bVisible);
  field->setEnabled(request.bEnable);
  // As with the length, the value is lost only when a reload hides the group, and the field is
  // emptied without a signal.
  if (request.bLoadCB && !request.bVisible) {
    value.clear();
    const QSignalBlocker quiet(field);
    field->SetCurrentStrDouble(value, 2);
  }
  Deselect(field);
  dash->setVisible(request.bVisible);
  caption->setVisible(request.bVisible);
  const int w = MoveDlgParam(dash, request.iXTmp, WidthOf(dash));
  MoveDlgParam(caption, request.iXTmp + w, WidthOf(caption));
  MoveDlgParam(field, request.iXTmp + w, iWidthCombo_);
  return request.bVisible ? w + iWidthCombo_ + m_iWidthSpace : 0;
}

int QDialogStdHov::VisibleEnableParamP(const DlgStdHov& request) {
  return PlaceSimpleGroup(request, ui->overlapCBox, ui->tireOverlapLabel, ui->overlapLabel, m_textTemp.m_sOverlap);
}

int QDialogStdHov::VisibleEnableParamT(const DlgStdHov& request) {
  return PlaceSimpleGroup(request, ui->depthCBox, ui->tireDepthLabel, ui->dephtLabel, m_textTemp.m_sDepth);
}

// ---------------------------------------------------------------- size combo boxes

int32_t QDialogStdHov::SizeKindOf(slTypeComboBox type) const {
  const ParamTip* row = Row();
  if (!row) return 0;
  // The size field and the variable field of one side share a kind, so they get the same limits
  // and the same value table.
  switch (type) {
    case slCBRazmSUp:
    case slCBRazmDUp: return row->lTypeF;
    case slCBRazmSDown:
    case slCBRazmDDown: return row->lTypeO;
    case slCBRazmDop: return row->lTypeFD;
    default: return 0;
  }
}

void QDialogStdHov::LoadComboBoxStringStdHov(QComboBoxSL* pcbSL, slTypeComboBox type) {
  ParamTip* row = Row();
  if (!row) return;
  const int32_t kind = SizeKindOf(type);
  // The upper limits must agree with GetMinMaxRazm, which states them again: 50 for a diameter or
  // a width and 100 for the rest.
  if (kind == kSizeLeg) {
    pcbSL->SetRangeKatet(0.01, 100.0, 13, 2);
  } else {
    pcbSL->SetRangeDouble(0.01, kind == kSizeDiameter || kind == kSizeWidth ? 50.0 : 100.0, true, 10, 2);
  }
  SetTextToolTipsRazm(pcbSL, kind == kSizeLeg ? 3 : kind == kSizeDiameter ? 1 : kind == kSizeWidth ? 0 : 2);
  std::wstring value;
  switch (type) {
    case slCBRazmSUp: value = m_textTemp.m_sParam; break;
    case slCBRazmSDown: value = m_textTemp.m_sParamObor; break;
    case slCBRazmDop: value = m_textTemp.m_sParamDop; break;
    // The variable fields start from the row's first variable, the size fields from the working
    // copy.
    case slCBRazmDUp: value = row->stPTV.parF1[1]; break;
    case slCBRazmDDown: value = row->stPTV.parO1[1]; break;
    default: break;
  }
  // The refill passes through an empty text, which must not be reported as a choice. The value was
  // taken beforehand and is selected once the list is loaded.
  const QSignalBlocker quiet(pcbSL);
  pcbSL->clear();
  LoadDBValueText(pcbSL, slBDValueText, GetImeTablDBRazm(type), 2, true, true);
  FindSelectStrComboBox(pcbSL, value, true);
}

std::string QDialogStdHov::GetImeTablDBRazm(slTypeComboBox type) {
  // The test relies on the size types lying next to each other in the enumeration, from
  // slCBRazmSUp to slCBRazmDop. Other types have no table and give an empty name.
  if (type < slCBRazmSUp || type > slCBRazmDop) return {};
  const int32_t kind = SizeKindOf(type);
  if (kind == kSizeWidth) return "Whov";
  if (kind == kSizeDiameter) return "Dhov";
  // The leg table also serves every remaining kind, including 0 when no row is selected.
  return "Katet";
}

void QDialogStdHov::GetMinMaxRazm(slTypeComboBox type, double& dMin, double& dMax) {
  // For a type outside the size fields both limits are left untouched, so the caller has to give
  // them a value first.
  if (type < slCBRazmSUp || type > slCBRazmDop) return;
  const int32_t kind = SizeKindOf(type);
  dMin = 0.01;
  dMax = kind == kSizeDiameter || kind == kSizeWidth ? 50.0 : 100.0;
}

QString QDialogStdHov::GetTextParamRazm(int iTypeRazm, bool bLongText, bool bKatet1) {
  switch (iTypeRazm) {
    case 1: return QLoadStr(bLongText ? 30506 : 30508);
    case kSizeLeg: {
      QString text = QLoadStr(bLongText ? 30510 : 30512);
      // Puts an index before the closing bracket, so that a caption with "(K)" would read "(Ki)".
      if (bKatet1) text.replace(")", "i)");
      return text;
    }
    case kSizeDiameter: return QLoadStr(30522);
    case kSizeWidth: return QLoadStr(30527);
    default: return {};
  }
}

// ---------------------------------------------------------------- the GOST 2.312-72 box

void QDialogStdHov::OnSetOboznGost() {
  // Whether the face is a leg is looked up by the parameter type, so it is known even when no row
  // is selected.
  const bool leg = CSeamline::GetParamRazmHov(m_textTemp.m_lTypeParam, typeIsKatetH, typeParamHF) != 0;
  const ParamTip* row = Row();
  if (ui->gostButton->isChecked()) {
    if (leg) {
      // Only the first leg remains in the GOST mode: "6/8" is cut to "6", and a text without a
      // slash stays whole.
      const size_t slash = m_textTemp.m_sParam.find(L'/');
      if (slash != std::wstring::npos) m_textTemp.m_sParam.resize(slash);
    } else {
      // Of the sizes that are not legs, a diameter is kept, and so is any size of a standard with
      // flag 0x200; the rest are cleared.
      const bool keep = (row && row->lTypeF == kSizeDiameter) || (m_stStandart.filtr & 0x200) != 0;
      if (!keep) m_textTemp.m_sParam.clear();
    }
    m_textTemp.m_sParamObor.clear();
    m_textTemp.m_sParamDop.clear();
  } else if (row) {
    // On leaving the mode only empty sizes are refilled, so text that is still there wins. The
    // face and back take the row's variable only while their variable field is hidden; the
    // additional size has no such field and is always refilled when empty.
    if (m_textTemp.m_sParam.empty() && ui->razUpDCBox->isHidden()) m_textTemp.m_sParam = row->stPTV.parF1[1];
    if (m_textTemp.m_sParamObor.empty() && ui->razDownDCBox->isHidden()) m_textTemp.m_sParamObor = row->stPTV.parO1[1];
    if (m_textTemp.m_sParamDop.empty()) m_textTemp.m_sParamDop = row->stPTV.parFD1[1];
  }
  {
    // All three fields are set silently, and the layout and preview follow once below.
    const QSignalBlocker quietFace(ui->razUpSCBox);
    const QSignalBlocker quietBack(ui->razDownSCBox);
    const QSignalBlocker quietDop(ui->razDopCBox);
    FindSelectStrComboBox(ui->razUpSCBox, m_textTemp.m_sParam, true);
    FindSelectStrComboBox(ui->razDownSCBox, m_textTemp.m_sParamObor, true);
    FindSelectStrComboBox(ui->razDopCBox, m_textTemp.m_sParamDop, true);
  }
  VisibleEnableDlgParams(false);
  // VisibleEnableDlgParams returns early without a row, so the preview has to be refreshed here as
  // well.
  UpdateViewProsmotrObozn();
}

// ---------------------------------------------------------------- the type's variables

void QDialogStdHov::ShowVariable(QComboBoxSL* sizeCombo, QComboBoxSL* singleCombo, std::wstring& single,
                                 QLabel* caption, wchar_t (&variable)[2][10], bool bUpdateRazm, std::wstring& summary,
                                 bool bNextParam, bool bDifferK) {
  // A present variable goes to its field, the summary and the caption. An absent one empties and
  // disables the field and clears the caption. Without bUpdateRazm the fields keep their contents
  // and only the summary and the captions change.
  if (IsPresent(variable)) {
    if (bUpdateRazm) {
      SetDlgItemCbSizeText(sizeCombo, variable[0], variable[1], true);
      // The designation follows the variable only if its size field is enabled and already holds a
      // value, so a size left empty on purpose is not filled in.
      if (singleCombo->isEnabled() && !single.empty()) single = variable[1];
    }
    summary += GetStrVariable(variable[0], variable[1], bNextParam, bDifferK);
    SetDlgItemTextCommSize(caption, variable[0]);
    return;
  }
  if (bUpdateRazm) {
    SetDlgItemCbNullText(sizeCombo, variable[1], 10);
    sizeCombo->setEnabled(false);
  }
  SetDlgItemTextCommSize(caption, nullptr);
}

void QDialogStdHov::ShowMeniscus(QComboBoxSL* combo, QLabel* caption, QPushButton* button, wchar_t (&variable)[2][10],
                                 int32_t sizeKind, bool bDished, std::wstring& summary, bool bNextParam,
                                 bool bDifferK, bool up) {
  // Unlike ShowVariable, this refreshes the field on every call, whatever bUpdateRazm says.
  if (IsPresent(variable)) {
    SetDlgItemCbSizeText(combo, variable[0], variable[1], true);
    summary += GetStrVariable(variable[0], variable[1], bNextParam, bDifferK);
    caption->setText(QString::fromStdWString(CTextOboznSvHov::GetStrCommMeniscParam(sizeKind, variable[0], bDished)));
  } else {
    SetDlgItemCbNullText(combo, variable[1], 10);
    combo->setEnabled(false);
    caption->setText(QString::fromStdWString(CTextOboznSvHov::GetStrCommMeniscParam(sizeKind, nullptr, false)));
  }
  // Setting the state from code does not emit clicked, so the matching handler is called directly
  // once the button shows the row's shape.
  button->setChecked(bDished);
  if (up)
    OnMeniskUp();
  else
    OnMeniskDown();
  // A disabled field still shows its shape button if it holds a text, but the button cannot be
  // pressed; with an empty field it is hidden.
  if (!combo->isEnabled()) {
    const bool shows = !combo->currentText().isEmpty();
    button->setVisible(shows);
    button->setEnabled(false);
  }
}

void QDialogStdHov::ShowParamVariableSvz(bool bUpdateRazm) {
  // With no types loaded only the message is shown, and the fields keep their state.
  if (m_arrParTip.empty()) {
    ui->peremLabel->setText(QLoadStr(31885));
    return;
  }
  ParamTip* row = Row();
  if (!row) return;
  // Both buttons are shown again first, because ShowMeniscus may have hidden them for the previous
  // type.
  for (QPushButton* button : {ui->meniskUpCButton, ui->meniskDownCButton}) {
    button->setVisible(true);
    button->setEnabled(false);
  }
  ParamTipVariable& table = row->stPTV;
  const bool linked = m_textTemp.m_iTypeSvz != 0;
  // The heading for linked variables needs both a link and a named first face variable; otherwise
  // the other heading is used.
  std::wstring summary = LoadStr(HasName(table.parF1) && linked ? 31887 : 31886);
  // The order of the calls is the order of the summary: face, face meniscus, back, back meniscus,
  // then the additional side.
  ShowVariable(ui->razUpDCBox, ui->razUpSCBox, m_textTemp.m_sParam, ui->paramUpLabel, table.parF1, bUpdateRazm,
               summary, HasName(table.parF2), row->bDifferKF);
  ShowMeniscus(ui->meniskUpCBox, ui->meniskUpLabel, ui->meniskUpCButton, table.parF2, row->lTypeF,
               row->bMeniscDishedF, summary, row->lTypeO == 0, row->bDifferKF, true);
  ShowVariable(ui->razDownDCBox, ui->razDownSCBox, m_textTemp.m_sParamObor, ui->paramDownLabel, table.parO1,
               bUpdateRazm, summary, HasName(table.parO2), row->bDifferKO);
  // When the row has no back size, the second meniscus is described with the size kind of the
  // face.
  ShowMeniscus(ui->meniskDownCBox, ui->meniskDownLabel, ui->meniskDownCButton, table.parO2,
               row->lTypeO != 0 ? row->lTypeO : row->lTypeF, row->bMeniscDishedO, summary, row->lTypeFD == 0,
               row->bDifferKO, false);
  // The variables of the additional side have no fields of their own in this panel and appear only
  // in the summary.
  if (IsPresent(table.parFD1))
    summary += GetStrVariable(table.parFD1[0], table.parFD1[1], HasName(table.parFD2), row->bDifferKFD);
  if (HasName(table.parFD2)) summary += GetStrVariable(table.parFD2[0], table.parFD2[1], false, row->bDifferKFD);
  // The separator after the last variable is cut off from the outside in: "K=6; " first loses the
  // space and then the semicolon, leaving "K=6".
  TrimRight(summary, L' ');
  TrimRight(summary, L',');
  TrimRight(summary, L';');
  ui->peremLabel->setText(QString::fromStdWString(summary));
  ApplyJointSizeRule();
}

// ---------------------------------------------------------------- clear operations

void QDialogStdHov::ClearParam(bool /*bAll*/) {
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  const std::pair<QComboBox*, std::wstring*> fields[] = {
      {ui->razUpSCBox, &m_textTemp.m_sParam},   {ui->razDownSCBox, &m_textTemp.m_sParamObor},
      {ui->razDopCBox, &m_textTemp.m_sParamDop}, {ui->overlapCBox, &m_textTemp.m_sOverlap},
      {ui->depthCBox, &m_textTemp.m_sDepth},     {ui->herUpCBox, &signs.m_sHerohUp},
      {ui->herDownCBox, &signs.m_sHerohDown}};
  // The string is cleared after the field, so it ends up empty whatever a change signal of the
  // field has written to it.
  for (const auto& [combo, value] : fields) {
    combo->setEditText(QString());
    value->clear();
  }
  // These edits are emptied with their signals blocked, so the two strings behind them are cleared
  // by hand below.
  for (QTextEdit* edit : {ui->kategTextEdit, ui->suffiksTEdit}) {
    const QSignalBlocker quiet(edit);
    edit->clear();
  }
  signs.m_sKatkontr.clear();
  m_textTemp.m_sSuffiks.clear();
  // Also clears the pitch and redraws the preview, so no separate refresh is needed here.
  ClearLenHag();
}

// Unchecking from code emits no clicked signal, so the flags in the working copy are reset along
// with the buttons.
void QDialogStdHov::ClearZnak() {
  for (QPushButton* button : {ui->noZHUpCButton, ui->noZHDownCButton, ui->naplUpCButton, ui->naplDownCButton,
                              ui->usilUpCButton, ui->usilDownCButton})
    button->setChecked(false);
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  signs.m_bNoZamUp = signs.m_bNoZamDown = false;
  signs.m_bNapUp = signs.m_bNapDown = false;
  signs.m_bUsHvUp = signs.m_bUsHvDown = false;
  UpdateViewProsmotrObozn();
}

void QDialogStdHov::ClearHag() {
  ui->hagCBox->setEditText(QString());
  m_textTemp.m_sHag.clear();
  UpdateViewProsmotrObozn();
}

// The pitch goes together with the length, and ClearHag redraws the preview for both.
void QDialogStdHov::ClearLenHag() {
  ui->lenCBox->setEditText(QString());
  m_textTemp.m_sLhov.clear();
  ClearHag();
}

// The old length and pitch are dropped before the length field is set up again, so no number
// entered for the former unit is carried over. UpdateAnglH, in contrast, leaves the length alone.
void QDialogStdHov::UpdateAnglL() {
  ClearLenHag();
  SetLenSeam(ui->lenCBox, ui->lenLabel);
  UpdateViewProsmotrObozn();
}

void QDialogStdHov::UpdateAnglH() {
  ClearHag();
  SetHagSeam(ui->hagCBox, ui->hagLabel);
  UpdateViewProsmotrObozn();
}
