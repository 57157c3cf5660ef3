// The joint selection dialog's column model: the columns of a joint type built from its
// variable descriptions, their cells read from the standard's database, the text of a cell by
// the variable's kind, the number and tolerance texts, the "no value" marker, a column's current
// value, its value edit, the value kept in the caller's designation and the variable's help page.
#include <QDesktopServices>
#include <QLineEdit>
#include <QUrl>

#include <charconv>

#include "CSeamline.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/ParamColumnLayout.h"
#include "QDialogPodbor.h"
#include "QDialogPodborTexts.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SLNumberText.h"
#include "ui_QDialogPodbor.h"

namespace {

// String appended to the comment of the fragment column and of variables whose edit field is 0.
constexpr int kNotEditable = 30555;

bool IsNoValueText(const QString& text) { return text == podbor::NoValueText() || text == "-"; }

// A help page's name is one path component: no separator, no "." or "..".
bool IsPlainFileName(const QString& name) {
  return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

}  // namespace

// ---------------------------------------------------------------- building the columns

void QDialogPodbor::InitParamColumn(ParamColumnData& stParam, stDataColumn& stQuery) {
  // Replaces the whole record, the pArrItem pointer included, without freeing the list. The list
  // must therefore already belong to a record in arrColumn_, which append() in
  // CreateDataColumnTable ensures. Type -1 matches no kind of cell, so GetStrItem returns an empty
  // text for it.
  stParam = ParamColumnData{};
  stParam.iCeck = 1;
  stParam.type = -1;
  for (QString& name : stQuery.qData) name.clear();
}

void QDialogPodbor::CreateArrDataColumn(ParamColumnData& stParam, stDataColumn& stQuery) {
  if (stParam.pArrItem) {
    stParam.pArrItem->clear();
  } else {
    stParam.pArrItem = new (std::nothrow) std::vector<stDataColumn>();
    // If allocation fails, the column is still appended but has no row list; Cells then returns
    // null for it and its texts come out empty.
    if (!stParam.pArrItem) return;
  }
  // The query uses the working copy's standard and type, so both must be set before the columns
  // are built.
  LoadDBstDataItem(m_textTemp.m_sStandart, m_textTemp.m_sTip, stParam, stQuery);
}

// The fixed columns first, then one column a variable; the appended record owns the row list.
void QDialogPodbor::CreateDataColumnTable(std::vector<stDBOpisPeremen>& param) {
  ParamColumnData column;
  stDataColumn query;
  const auto append = [&]() {
    CreateArrDataColumn(column, query);
    arrColumn_.push_back(column);
    // push_back copied the pointer, so the scratch record and the stored one share a list at this
    // point; nulling it here leaves a single owner.
    column.pArrItem = nullptr;
  };
  const auto fixed = [&](int type, int iCeck, const QString& name, const QString& comment) {
    InitParamColumn(column, query);
    column.iCeck = iCeck;
    column.type = type;
    column.qImePerem = name;
    column.qComment = comment;
    // Fills the query with the database column names for this type and variable, so it has to run
    // before append() reads the rows.
    ColumnNamesOfVariable(type, name, query.qData);
    append();
  };
  // The method and material columns exist only if the standard has them, so positions vary: with
  // both, the variables start at column 4, with neither at column 2. Code that needs a certain
  // column cannot rely on a fixed index.
  if (m_stStandart.sposob != 0) fixed(7, 0, "sposob", QLoadStr(30629));
  if (m_stStandart.material != 0) fixed(8, 0, "idMater", QLoadStr(30630));
  fixed(4, 0, "iDopDet", QLoadStr(30631));
  fixed(5, 1, QLoadStr(podbor::kFragmentColumnName), QLoadStr(30632) + QLoadStr(kNotEditable));
  for (const stDBOpisPeremen& description : param) {
    InitParamColumn(column, query);
    column.type = description.type;
    column.relation = description.relation;
    column.edit = description.edit;
    column.qImePerem = QString::fromWCharArray(description.ime);
    column.qComment = QString::fromWCharArray(description.comm);
    if (column.edit == 0) column.qComment += QLoadStr(kNotEditable);
    ColumnNamesOfVariable(column.type, column.qImePerem, query.qData);
    append();
  }
}

// ---------------------------------------------------------------- cells and their texts

const stDataColumn* QDialogPodbor::Cells(int column, int row) const {
  // The one bounds check for cell access: null for a bad column or row and for a column without a
  // list. Each list is measured by itself, so columns may differ in length. The pointer holds only
  // until that list is refilled or freed.
  if (column < 0 || column >= static_cast<int>(arrColumn_.size()) || row < 0) return nullptr;
  const std::vector<stDataColumn>* rows = arrColumn_[static_cast<size_t>(column)].pArrItem;
  if (!rows || row >= static_cast<int>(rows->size())) return nullptr;
  return &(*rows)[static_cast<size_t>(row)];
}

QString QDialogPodbor::GetStrItem(int column, int row) {
  const stDataColumn* cells = Cells(column, row);
  if (!cells) return {};
  const ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  // Type 1 is a text with computed bounds, 3 a nominal with deviations, 6 a formula; the other
  // types from 0 to 8 show their first cell as stored.
  switch (record.type) {
    case 1: {
      QString text;
      SetStrParamFormatMinMax(text, row, column, false);
      return text;
    }
    case 3:
      return GetStrDoubleDopusk(*cells);
    case 6: {
      vtapi::IMath2DPtr math = g_VeltraApp ? vtapi::IMath2DPtr::Query(g_VeltraApp) : nullptr;
      if (!math) return {};
      double value = 0;
      CalculateParamDef(math, row, column, cells->qData[0], &value, true);
      // A negative formula result stands for "no value"; zero is formatted like any other number.
      return value < 0 ? podbor::NoValueText() : DoubleToFormatString(value);
    }
    default:
      return record.type >= 0 && record.type <= 8 ? cells->qData[0] : QString();
  }
}

// "%s" is filled literally, twice at most: the text from the database is never a format.
void QDialogPodbor::SetStrParamFormatMinMax(QString& qStr, int row, int column, bool bSetItemText) {
  const stDataColumn* cells = Cells(column, row);
  if (!cells) return;
  qStr = cells->qData[0];
  // By now qStr holds the raw cell text, which is the result when there is nothing to fill in; the
  // table item is left alone in that case.
  if (arrColumn_[static_cast<size_t>(column)].type != 1 || !qStr.contains("%s")) return;
  double bounds[2] = {0, 0};
  // With bSetItemText the bounds come from CalculateParam, which takes no row, and the text also
  // goes into the table. Otherwise they are evaluated for the given row and only qStr changes,
  // which is how GetStrItem asks for a cell's text.
  if (bSetItemText) {
    bounds[0] = CalculateParam(column, cells->qData[1]);
    bounds[1] = CalculateParam(column, cells->qData[2]);
  } else if (vtapi::IMath2DPtr math = g_VeltraApp ? vtapi::IMath2DPtr::Query(g_VeltraApp) : nullptr) {
    CalculateParamDef(math, row, column, cells->qData[1], &bounds[0], true);
    CalculateParamDef(math, row, column, cells->qData[2], &bounds[1], true);
  }
  // Each pass fills the first placeholder left: "%s...%s" with bounds 2.25 and 4.75 becomes
  // "2,25...4,75". A text with a single placeholder gets the lower bound only.
  for (double bound : bounds) {
    const qsizetype at = qStr.indexOf("%s");
    if (at < 0) break;
    qStr.replace(at, 2, DoubleToFormatString(bound));
  }
  if (!bSetItemText) return;
  if (QTableWidgetItem* item = ui->tableWidget->item(row, column)) item->setText(qStr);
}

// Nominal, "+" upper deviation, "/" and lower deviation; a deviation within 1e-5 of zero is left out.
QString QDialogPodbor::GetStrDoubleDopusk(const stDataColumn& stData) const {
  // Nominal 10.25 with deviations 1.75 and -0.75 gives "10,25+1,75/-0,75"; without the upper one
  // it is "10,25/-0,75". The minus sign comes from the number itself, and only the plus has to be
  // added.
  if (stData.qData[0].trimmed().isEmpty() || IsNoValueText(stData.qData[0])) return podbor::NoValueText();
  const auto deviation = [](const QString& cell) {
    const double value = StringToDouble(cell);
    if (IsEqualDouble(value, 0, 1e-5)) return QString();
    return (value > 0 ? QString("+") : QString()) + DoubleToFormatString(value);
  };
  const QString plus = deviation(stData.qData[1]);
  const QString minus = deviation(stData.qData[2]);
  return DoubleToFormatString(StringToDouble(stData.qData[0])) + plus + (minus.isEmpty() ? QString() : "/" + minus);
}

QString QDialogPodbor::DoubleToFormatString(double dZn) {
  // Keeps two decimals, so 3.14159 becomes "3,14" and reading the text back does not restore the
  // number.
  QString text = WithCommas(FixedText(dZn, 2));
  TrimParamNull(text);
  return text;
}

// A comma reads as the point; the number is the text's leading one, 0 when there is none.
double QDialogPodbor::StringToDouble(const QString& qStr) {
  const std::string text = qStr.trimmed().replace(',', '.').toStdString();
  const char* begin = text.data();
  // std::from_chars takes neither a leading plus nor leading spaces, hence this step and the
  // trimming above. It also ignores the locale, hence the point.
  if (!text.empty() && text[0] == '+') ++begin;
  double value = 0;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  // "12,5 mm" gives 12.5, while "abc" and a number out of range give 0. A result of 0 thus does
  // not prove that the cell held a number, so callers that care test for empty cells first.
  return error == std::errc() && end != begin ? value : 0.0;
}

// ---------------------------------------------------------------- values of a column

// "—", "-", or a number variable whose cells are all empty (L1 and L2 excepted: they take the
// settings lengths); a tolerance whose nominal is empty.
bool QDialogPodbor::IsNoDataCell(int column, int row) const {
  const stDataColumn* cells = Cells(column, row);
  // A cell that does not exist is not reported as "no value"; true always means that a row was
  // found and holds none.
  if (!cells) return false;
  const ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  if (IsNoValueText(cells->qData[0])) return true;
  const auto empty = [cells](int i) { return cells->qData[i].trimmed().isEmpty(); };
  switch (record.type) {
    case 0:
    case 1:
      // One filled cell among the three is enough for the variable to count as having a value.
      return empty(0) && empty(1) && empty(2) && record.qImePerem != "L1" && record.qImePerem != "L2";
    case 3:
      return empty(0);
    default:
      return false;
  }
}

bool QDialogPodbor::IsNoDataParam(int column, int row) {
  // Besides answering, this writes 0 and the marker text into the column's record when there is no
  // value; otherwise the record stays as it was. HasNoValue asks the same of the chosen row
  // without changing anything.
  if (!IsNoDataCell(column, row)) return false;
  ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  record.dData = 0;
  record.qStrData = podbor::NoValueText();
  return true;
}

bool QDialogPodbor::HasNoValue(int column) const { return IsNoDataCell(column, m_textTemp.m_iSelectStr); }

void QDialogPodbor::SetItemData(int column, double dZn) {
  ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  record.dData = dZn;
  // Only the text is rounded, dData keeps the full number: 1.23456 reads "1,2346" for "Ss" and
  // "1,23" for any other variable. The column index is not checked here and must be valid.
  record.qStrData = WithCommas(FixedText(dZn, record.qImePerem == "Ss" ? 4 : 2));
  TrimParamNull(record.qStrData);
}

bool QDialogPodbor::GetMinMaxParam(int row, int column, double& dMinZn, double& dMaxZn) {
  const stDataColumn* cells = Cells(column, row);
  if (!cells) return false;
  switch (arrColumn_[static_cast<size_t>(column)].type) {
    case 0:
      // Empty bounds make no range.
      if (cells->qData[1].trimmed().isEmpty() && cells->qData[2].trimmed().isEmpty()) return false;
      // One empty bound reads as 0, so an empty minimum with maximum "8" gives the range 0 to 8.
      // When the method returns false, both outputs keep the caller's values.
      dMinZn = StringToDouble(cells->qData[1]);
      dMaxZn = StringToDouble(cells->qData[2]);
      return true;
    case 1:
      // For type 1 the bounds are formulas, so the range can change with the values they refer to.
      dMinZn = CalculateParam(column, cells->qData[1]);
      dMaxZn = CalculateParam(column, cells->qData[2]);
      return true;
    default:
      return false;
  }
}

void QDialogPodbor::SetTextDopStaticEdit(int column) {
  const ParamColumnData& record = arrColumn_[static_cast<size_t>(column)];
  if (record.iCeck == 0) return;
  const std::pair<const char*, QLineEdit*> edits[] = {
      {"s", ui->sEdit}, {"s1", ui->s1Edit}, {"e", ui->eEdit}, {"e1", ui->e1Edit},
      {"k", ui->kEdit}, {"k1", ui->k1Edit}, {"L1", ui->L1Edit}, {"L2", ui->L2Edit}};
  for (const auto& [name, edit] : edits) {
    // The names are compared whole and with case, so "Ss" does not land in the field of "s". The
    // field receives qStrData, which must be up to date before the call; a column without a field
    // of its own changes nothing.
    if (record.qImePerem != QLatin1String(name)) continue;
    edit->setText(record.qStrData);
    return;
  }
}

double QDialogPodbor::SetZnachParam(const std::wstring& wstr, double valueDef) {
  // The caller's stored values count only when the dialog was opened with bSetParam; otherwise, or
  // when the name is not in the list, the default passed in is returned.
  if (!bSetParam_ || !pTextStd_) return valueDef;
  for (const VariableParam& variable : pTextStd_->m_arrVar)
    if (wstr == variable.name) return variable.value;
  return valueDef;
}

void QDialogPodbor::OnDetail() {
  // No commented column, as at the start with -1, ends quietly without a warning.
  if (iColumnComm_ < 0 || iColumnComm_ >= static_cast<int>(arrColumn_.size())) return;
  const QString name = arrColumn_[static_cast<size_t>(iColumnComm_)].qImePerem;
  const QString folder = QString::fromStdWString(GetSysPathSeamline(L"InfoVar/", true));
  // The tests run from left to right, so nothing is opened unless the name is plain and the folder
  // known. Folder and name are joined without a separator, and "s1" leads to "s1_info.html".
  // Whichever step fails, the user gets the same message.
  const bool opened = IsPlainFileName(name) && !folder.isEmpty() &&
                      QDesktopServices::openUrl(QUrl::fromLocalFile(folder + name + "_info.html"));
  if (!opened) LibMessage(30552, vtapi::vtMessageWarning, false);
}
