// What connects the joint selection's chosen row with the designation: the linked sizes and
// thicknesses (written into the working copy, read back while a designation is restored, shown
// in svzLabel), the bevel check of the two part thicknesses run on OK, and the designation's
// variable list with the data of the joint type's size-variable pairs.
#include <QLabel>
#include <QTableWidget>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "QDialogReversParam.h"
#include "QDialogSkos.h"
#include "QDialogSvz.h"
#include "ParamMacroObozn.h"
#include "QDialogPodbor.h"
#include "QDialogPodborTexts.h"
#include "BoundedTextCopy.h"
#include "SLHelpers.h"
#include "ui_QDialogPodbor.h"

namespace {

constexpr int kNoThicknesses = 30565;
// Equals the last dimension of the wchar_t [2][10] pairs that SetDataParamTipVariable passes on;
// the two sizes must change together.
constexpr size_t kPairDataSize = 10;

// The name's part before its first "/" and the part after it (empty without "/").
std::pair<std::wstring, std::wstring> SplitAtSlash(const std::wstring& text) {
  std::wstring first = text;
  std::wstring second;
  GetStrImeOrValueParam(first, second);
  return {first, second};
}

std::wstring WithoutWidthSuffix(const std::wstring& name) {
  if (name == L"e Кш") return L"e";
  if (name == L"ec Кш") return L"ec";
  return name;
}

}  // namespace

// ---------------------------------------------------------------- linked sizes

void QDialogPodbor::ResetSvzParam() {
  // The stored weld's texts win; the standard's are used only without a weld and with bSetParam_
  // off. In the remaining case there is no source and the working copy keeps its texts.
  CTextOboznSvHov* source = pDBWeld_ ? &pDBWeld_->GetTextTemp() : (!bSetParam_ ? pTextStd_ : nullptr);
  if (!source || source == &m_textTemp) return;
  m_textTemp.m_sParam = source->m_sParam;
  m_textTemp.m_sParamObor = source->m_sParamObor;
  m_textTemp.m_sParamDop = source->m_sParamDop;
  m_textTemp.m_sLhov = source->m_sLhov;
  m_textTemp.m_sHag = source->m_sHag;
}

// Right to left, so that the leftmost column of a link kind decides; a column without a value
// writes nothing.
void QDialogPodbor::UpdateSvzInfo(bool /*bSet*/, bool /*bUpdateRazm*/) {
  if (!pDBWeld_ && bSetParam_) return;
  // Going back to the source texts first means that a size written by an earlier call does not
  // survive once the links are switched off or the column loses its value.
  ResetSvzParam();
  m_textTemp.InitSvz(true);
  // With relation 1 in columns 2 and 5, column 5 writes m_sParam first and column 2 overwrites it;
  // if column 2 has no value, the text of column 5 stays.
  for (int c = static_cast<int>(arrColumn_.size()) - 1; c >= 0; --c) {
    const ParamColumnData& record = arrColumn_[static_cast<size_t>(c)];
    if (record.iCeck == 0) continue;
    // Header captions are refreshed before the link test below, so they follow the values even
    // when m_iSvzR_O is 0. Relations 2 to 5 get nothing more than this: the switch skips them.
    if (record.relation >= 1 && record.relation <= 5) {
      if (QTableWidgetItem* header = ui->tableWidget->horizontalHeaderItem(c)) header->setText(GetStrColumn(c));
    }
    if (m_iSvzR_O == 0 || HasNoValue(c)) continue;
    const std::wstring text = DoubleToFormatString(record.dData).toStdWString();
    std::wstring* field = nullptr;
    switch (record.relation) {
      case 1: field = &m_textTemp.m_sParam; break;
      case 6: field = &m_textTemp.m_ssSvz; break;
      case 7: field = &m_textTemp.m_ssSvz1; break;
      case 8: field = &m_textTemp.m_ssSvz3; break;
      case 9: field = &m_textTemp.m_sSsSvz; break;
      default: continue;
    }
    *field = text;
    // Relation 9 stores its text without setting the bit, so on its own it does not make
    // IsInitTypeParamSvz accept index 1.
    if (record.relation != 9) m_textTemp.m_iTypeSvz |= 1;
  }
  ui->svzLabel->setText(QLoadStr(GetIdStrSvz(m_textTemp.m_iTypeSvz, m_iSvzR_O)));
}

// Indexes 6 to 9 accept any non-zero link type, while index 1 needs the lowest bit: type 2 passes
// index 6 but not index 1, type 1 passes both.
bool QDialogPodbor::IsInitTypeParamSvz(int iTypeSvzIndex) const {
  return (m_textTemp.m_iTypeSvz != 0 && iTypeSvzIndex >= 6 && iTypeSvzIndex <= 9) ||
         (iTypeSvzIndex == 1 && (m_textTemp.m_iTypeSvz & 1) != 0);
}

double QDialogPodbor::GetZnParamSvz(int iTypeSvzIndex, const QString& qImePerem, double dData) {
  switch (iTypeSvzIndex) {
    case 1: {
      const ParamTipVariable& pairs = m_textTemp.stPTV_;
      // An unfilled first pair ends the search at once, whatever the later pairs hold, and the
      // caller's value comes back unchanged.
      if (pairs.parF1[0][0] == 0 || pairs.parF1[1][0] == 0) return dData;
      const std::wstring name = qImePerem.toStdWString();
      bool first = true;
      // The order decides when a name occurs in several pairs: the first one with non-empty data
      // wins. A matching name with empty data does not stop the search.
      for (const auto* pair : {&pairs.parF1, &pairs.parF2, &pairs.parO1, &pairs.parO2, &pairs.parFD1, &pairs.parFD2}) {
        const bool filled = (*pair)[0][0] != 0 && (*pair)[1][0] != 0;
        if (first || filled) {
          const std::wstring text = GetStrZnValueParam((*pair)[0], (*pair)[1], name.c_str());
          if (!text.empty()) return stodSL(text);
        }
        first = false;
      }
      return dData;
    }
    case 6: return stodSL(m_textTemp.m_ssSvz);
    case 7: return stodSL(m_textTemp.m_ssSvz1);
    case 8: return stodSL(m_textTemp.m_ssSvz3);
    case 9: return stodSL(m_textTemp.m_sSsSvz);
    default: return 0;
  }
}

// Names and data are split the same way and matched by position: names "s/s1" with data "4/6" give
// "6" for "s1". An empty result means either an unknown name or empty data, and GetZnParamSvz
// treats both alike.
std::wstring QDialogPodbor::GetStrZnValueParam(const wchar_t* pwsIme, const wchar_t* pwsValue,
                                               const wchar_t* pwsImePer) {
  const auto [firstName, secondName] = SplitAtSlash(pwsIme);
  const auto [firstData, secondData] = SplitAtSlash(pwsValue);
  if (firstName == pwsImePer) return firstData;
  if (secondName == pwsImePer) return secondData;
  return {};
}

void QDialogPodbor::OnInfoParamPB() {
  std::wstring text = LoadStr(30556);
  if (pDBWeld_) {
    text += GetStrInfoSvz(&pDBWeld_->GetTextTemp(), pDBWeld_->GetSvzR_O(), false);
  } else if (!bSetParam_) {
    text += GetStrInfoSvz(pTextStd_, pTextStd_->m_iTypeSvz, false);
  }
  text += LoadStr(30557) + GetStrInfoSvz(&m_textTemp, m_iSvzR_O, false);
  TabParWeldAndOther* tab = m_pProcess ? m_pProcess->GetTabPar() : nullptr;
  // The dialog works on these two locals, so a cancel leaves both the tab and m_iSvzR_O untouched.
  int32_t newDesignations = tab ? tab->iSvzRazmerObozn : 0;
  int32_t links = m_iSvzR_O;
  const bool create = m_pProcess && m_pProcess->IsModeCreate();
  QDialogSvz dialog(this, QString::fromStdWString(text), links, newDesignations, create);
  if (dialog.exec() != QDialog::Accepted) return;
  if (tab) tab->iSvzRazmerObozn = newDesignations;
  // The setting for new designations is already stored by now; only a change of this joint's links
  // needs the linked texts rebuilt.
  if (links == m_iSvzR_O) return;
  m_iSvzR_O = links;
  UpdateSvzInfo(false, true);
}

// ---------------------------------------------------------------- the bevel check

double QDialogPodbor::CurrentValue(const QString& name, double none) const {
  const int column = GetIndexColumn(name);
  return column >= 0 ? arrColumn_[static_cast<size_t>(column)].dData : none;
}

// Tells whether the part "s1", less "sv", is thicker than "s" by more than dSkos. With s = 4, s1 =
// 10 and sv = 1 the difference is 5: a limit of 3 gives true, a limit of 5 gives false. *pdSv is
// filled before the early return, so it is set on false as well.
bool QDialogPodbor::IsSkos(double dSkos, double* pdSv) {
  const double sv = CurrentValue("sv");
  if (pdSv) *pdSv = sv;
  if (dSkos < 0 || GetIndexColumn("s") < 0 || GetIndexColumn("s1") < 0) return false;
  const double s = CurrentValue("s");
  const double d = CurrentValue("s1") - sv;
  return s < d && d - s > dSkos;
}

// The result says whether OK may go on. The bevel type is cleared first, so a choice from an
// earlier run does not stay when this one finds no bevel is needed; a missing or negative "ds"
// skips the check.
bool QDialogPodbor::AnalizSkos() {
  m_textTemp.m_iTypeSkos = 0;
  const int indexDs = GetIndexColumn("ds");
  if (indexDs < 0 || arrColumn_[static_cast<size_t>(indexDs)].dData < 0) return true;
  const int indexS = GetIndexColumn("s");
  const int indexS1 = GetIndexColumn("s1");
  if (indexS < 0 || indexS1 < 0 || arrColumn_[static_cast<size_t>(indexS)].type != 0) {
    LibMessage(kNoThicknesses, vtapi::vtMessageWarning, false);
    return true;
  }
  const double ds = arrColumn_[static_cast<size_t>(indexDs)].dData;
  const double s = arrColumn_[static_cast<size_t>(indexS)].dData;
  const double d = arrColumn_[static_cast<size_t>(indexS1)].dData - CurrentValue("sv");
  const stDataColumn* cells = Cells(indexDs, m_textTemp.m_iSelectStr);
  bool ok = false;
  // The second cell of the "ds" column in the selected row carries the bevel number; text that is
  // not an integer counts as 0, no bevel.
  const int bevel = cells ? cells->qData[1].trimmed().toInt(&ok) : 0;
  const int k = ok ? bevel : 0;
  if (k != 0 && d - s > ds) {
    // The thicker part needs a bevel.
    if (k <= 10 && !(g_CSeamline && g_CSeamline->IsParCom(0x800))) {
      m_textTemp.m_iTypeSkos = k;
      return true;
    }
    // The question starts from the table's number and its answer replaces it; a cancel stops OK
    // with the type still 0.
    int32_t variant = k;
    QDialogSkos question(this, &variant);
    if (question.exec() != QDialog::Accepted) return false;
    m_textTemp.m_iTypeSkos = variant;
    return true;
  }
  // Reached when the excess is within ds, but also for any excess when k is 0. With k = 0, ds = 2,
  // s = 4 and d = 10 the user is asked about the parameters, not about a bevel.
  if (d > s) return AskReverseParam(indexS, indexS1);
  if (k != 0 && s - d > ds) {
    LibMessage(30566, vtapi::vtMessageWarning, false);
    return false;
  }
  return true;
}

// Within the admissible difference the parameters follow the greater thickness: OK goes on only
// when the user keeps them.
bool QDialogPodbor::AskReverseParam(int indexS, int indexS1) {
  const bool automatic = indexS < indexS1 && arrColumn_[static_cast<size_t>(indexS)].edit != 0 &&
                         arrColumn_[static_cast<size_t>(indexS1)].edit != 0;
  bool keep = false;
  QDialogReversParam question(this, automatic, &keep);
  if (question.exec() == QDialog::Accepted) {
    SetNewParamSvHov(m_textTemp.m_iSelectStr, indexS, indexS1);
    // False even though the change was made, so OK does not go on with values that have just been
    // replaced.
    return false;
  }
  // Stays false unless the dialog sets it, so simply closing the question also stops OK.
  return keep;
}

// Swaps the two thicknesses with "sv" taken into account: s = 4, s1 = 9, sv = 1 become s = 8, s1 =
// 5. All values are read before another row is selected, and nothing is changed if no row fits.
void QDialogPodbor::SetNewParamSvHov(int row, int iS, int iS1) {
  const double sv = CurrentValue("sv");
  const double newS = arrColumn_[static_cast<size_t>(iS1)].dData - sv;
  const double oldS = arrColumn_[static_cast<size_t>(iS)].dData;
  if (row < 0 || row >= RowCount()) {
    LibMessage(kNoThicknesses, vtapi::vtMessageWarning, false);
    return;
  }
  // The row of the greater thickness among the method's rows.
  int found = -1;
  // The search only goes down from the given row, which relies on the table's thickness ranges
  // growing downwards and on newS being the greater value, as AnalizSkos ensures before asking.
  for (int r = row; r < RowCount() && found < 0; ++r) {
    if (!IsRowOfMethod(r)) continue;
    const stDataColumn* cells = Cells(iS, r);
    if (cells && newS >= StringToDouble(cells->qData[1]) && newS <= StringToDouble(cells->qData[2])) found = r;
  }
  if (found < 0) {
    LibMessage(kNoThicknesses, vtapi::vtMessageWarning, false);
    return;
  }
  // Read before OnSelectItemTW and written back after it, so the lengths from before the row
  // change are kept; a table without one of these columns skips it.
  const double l1 = CurrentValue("L1");
  const double l2 = CurrentValue("L2");
  OnSelectItemTW(found, -1);
  SetItemData(iS, newS);
  SetItemData(iS1, sv + oldS);
  for (const auto& [name, value] : {std::pair{"L1", l1}, std::pair{"L2", l2}})
    if (const int column = GetIndexColumn(name); column >= 0) SetItemData(column, value);
  UpdateZnachParam(found, -1, false);
}

// ---------------------------------------------------------------- designation variables

int QDialogPodbor::FirstVariableColumn() const {
  // Without a fragment column the variables start at column 0.
  const int fragment = GetIndexColumn(QLoadStr(podbor::kFragmentColumnName));
  return fragment < 0 ? 0 : fragment + 1;
}

// The variables after the fragment column; one without a value keeps out of the list.
void QDialogPodbor::UpdateArrVariable(ArrVariable* pArrVar) {
  if (!pArrVar) return;
  pArrVar->clear();
  for (int c = FirstVariableColumn(); c < static_cast<int>(arrColumn_.size()); ++c) {
    const ParamColumnData& record = arrColumn_[static_cast<size_t>(c)];
    if (HasNoValue(c)) continue;
    VariableParam variable{};
    const std::wstring name = record.qImePerem.toStdWString();
    wcscpy_sSL(variable.name, std::size(variable.name), name.c_str());
    variable.value = record.dData;
    // Only in type 3 columns are these two cells deviations; in type 0 columns the same cells hold
    // the range bounds that GetIndexStrZnS reads.
    const stDataColumn* cells = record.type == 3 ? Cells(c, m_textTemp.m_iSelectStr) : nullptr;
    if (cells) {
      variable.devPlus = StringToDouble(cells->qData[1]);
      variable.devMinus = StringToDouble(cells->qData[2]);
    }
    pArrVar->push_back(variable);
  }
}

std::wstring QDialogPodbor::GetStrDataParamVariable(const std::wstring& wsImeVariable, int count, bool* pbNoValue) {
  if (pbNoValue) *pbNoValue = false;
  const QString name = QString::fromStdWString(wsImeVariable);
  for (int c = FirstVariableColumn(); c < count && c < static_cast<int>(arrColumn_.size()); ++c) {
    const ParamColumnData& record = arrColumn_[static_cast<size_t>(c)];
    if (record.qImePerem != name) continue;
    // The flag speaks only about a column that was found: an unknown name returns empty text with
    // the flag false, so callers cannot take it for "no value".
    if (pbNoValue) *pbNoValue = HasNoValue(c);
    const QString text = record.type == 3 ? DoubleToFormatString(record.dData) : record.qStrData;
    // The data uses a decimal point whatever the display shows: "3,5" becomes "3.5".
    return QString(text).replace(',', '.').toStdWString();
  }
  return {};
}

// A variable without a value leaves the pair's data as it is.
void QDialogPodbor::SetDataParamVariable(const wchar_t* pwsImeVariable, wchar_t* pwsDataVariable) {
  if (!pwsImeVariable || !pwsDataVariable) return;
  const std::wstring names = pwsImeVariable;
  // Pairs left alone: an empty name, one starting with a digit or another character before ':',
  // "gk", "gk1" and names starting with x.
  if (names.empty() || names[0] < L':' || names == L"gk" || names == L"gk1" || names[0] == L'x') return;
  auto [firstName, secondName] = SplitAtSlash(names);
  firstName = WithoutWidthSuffix(firstName);
  secondName = WithoutWidthSuffix(secondName);
  const auto [firstData, secondData] = SplitAtSlash(pwsDataVariable);
  bool noValue = false;
  const auto part = [&](const std::wstring& name, const std::wstring& present) {
    // A name with "c" as its second letter, such as "ec", keeps its present data instead of being
    // looked up.
    if (name.size() >= 2 && name[1] == L'c') return present;
    bool none = false;
    std::wstring text = GetStrDataParamVariable(name, static_cast<int>(arrColumn_.size()), &none);
    noValue = noValue || none;
    return text;
  };
  std::wstring text = part(firstName, firstData);
  // Each part is replaced separately: names "e/g" with e = 9 and g = 1.5 give "9/1.5". If either
  // has no value, the whole pair stays as it was, so old and new parts are never mixed.
  if (!secondName.empty()) text += L"/" + part(secondName, secondData);
  if (noValue) return;
  wcscpy_sSL(pwsDataVariable, kPairDataSize, text.c_str());
}

void QDialogPodbor::SetDataParamTipVariable(int typeParamRazmer) {
  if (m_iSelParam < 0 || m_iSelParam >= static_cast<int>(m_arrParTip.size())) return;
  ParamTipVariable& pairs = m_arrParTip[static_cast<size_t>(m_iSelParam)].stPTV;
  // Each entry points at one pair, row 0 the names and row 1 the data, the layout GetZnParamSvz
  // reads. The row index is typeParamRazmer, and the data is written straight into the selected
  // m_arrParTip element, not into m_textTemp.
  wchar_t(*sides[3][2])[2][10] = {{&pairs.parF1, &pairs.parF2}, {&pairs.parO1, &pairs.parO2},
                                  {&pairs.parFD1, &pairs.parFD2}};
  if (typeParamRazmer < 0 || typeParamRazmer > 2) return;
  for (auto* pair : sides[typeParamRazmer]) SetDataParamVariable((*pair)[0], (*pair)[1]);
}
