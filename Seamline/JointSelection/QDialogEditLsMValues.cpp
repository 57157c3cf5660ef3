// The length and mass table: the cell editor, set, remove and apply, and the recalculation.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "DialogHostScope.h"
#include "HelperDialogs/QDialogEditParam.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogEditLsM.h"
#include "QDialogInputMass.h"
#include "SLCommandObjects.h"
#include "SLConfigFiles.h"
#include "SLEntry.h"
#include "SLHelpers.h"
#include "Tables/CCalculeWeldLenMass.h"
#include "UnitConversion.h"
#include "ui_QDialogEditLsM.h"

namespace editlsmvalues {

constexpr int kNotMadeIn2D = 32025;
constexpr int kIdenticalQuestion = 32116;
constexpr int kSegmentsNotNumbers = 32028;

// What the editor of a numeric column offers: its value list, range and where the value goes.
struct ColumnEditor {
  // The name of the value list asked from LoadDataBase. The range is in shown units, because
  // SetParamItem clamps after scaling.
  const char* list;
  double minimum;
  double maximum;
  double scale;  // shown value = stored value × scale
};
// Density is the one column whose scale is not 1: a stored 0.00785 g/mm³ is shown as 7.85, checked
// against 0.1 to 25, and divided by 1000 again before it is stored. A column without its own case
// gets the mass list and range, so a new numeric column needs a case here as well as in PendingOf
// and CurrentOf.
ColumnEditor EditorOf(int column) {
  switch (column) {
    case slSectionColumn: return {"SectionLsM", 0, 10000, 1};
    case slSeamDensityColumn: return {"DensitiLsM", 0.1, 25, 1000};  // offered in g/cm³
    case slMassPerMeterOfSeamColumn: return {"MassMetrLsM", 0, 20, 1};
    case slLwObjColumn: case slLwSeamColumn: case slLwSeamSummColumn: return {"LhovLsM", 0.01, 10000, 1};
    default: return {"MassLsM", 0, 50, 1};
  }
}

// The pending field a column's editor writes, and the value it starts from.
double* PendingOf(ParamObozLsM& row, int column, bool manualSums) {
  // A pending value of 0 means that nothing is pending and the stored value counts. Returning the
  // field's address lets the editor write and the removal clear the same place. Columns without a
  // numeric pending field give null, so a caller passing an arbitrary column has to test the
  // result.
  switch (column) {
    case slSectionColumn: return &row.dSectionNew;
    case slSeamDensityColumn: return &row.dSeamDensityNew;
    case slMassPerMeterOfSeamColumn: return &row.dMassPerMeterOfSeamNew;
    case slLwObjColumn: return &row.dLwObjNew;
    case slLwSeamColumn: return &row.dLwSeamNew;
    case slSeamMassColumn: return &row.dSeamMassNew;
    // With manual sums the entry goes to a separate field. The two pending fields of a sum
    // therefore have to be copied and cleared together, as SetNewParamRow and DeleteNewParamRow
    // do.
    case slLwSeamSummColumn: return manualSums ? &row.dLwSeamSummManual : &row.dLwSeamSummNew;
    case slMassSummColumn: return manualSums ? &row.dMassSummManual : &row.dMassSummNew;
    default: return nullptr;
  }
}
double CurrentOf(const ParamObozLsM& row, int column) {
  switch (column) {
    case slSectionColumn: return row.dSection;
    case slSeamDensityColumn: return row.dSeamDensity;
    case slMassPerMeterOfSeamColumn: return row.dMassPerMeterOfSeam;
    case slLwObjColumn: return row.dLwObj;
    case slLwSeamColumn: return row.dLwSeam;
    case slSeamMassColumn: return row.dSeamMass;
    case slLwSeamSummColumn: return row.dLwSeamSumm;
    case slMassSummColumn: return row.dMassSumm;
    default: return 0;
  }
}

// A text with "{}" fields filled in order; a malformed text stands as it is.
template <typename... Args>
std::wstring FillFields(const QString& pattern, const Args&... args) {
  const std::wstring text = pattern.toStdWString();
  try {
    // The pattern is known only at run time, so a mismatch shows up as an exception: a text with
    // more fields than arguments throws and is returned unfilled, while one with fewer fields just
    // leaves the surplus arguments out.
    return fmt::format(fmt::runtime(text), args...);
  } catch (const fmt::format_error&) {
    return text;
  }
}

// A standard name usable as one file name.
bool IsStandardFileName(const std::wstring& name) {
  // IsFolderBookMassMeter joins the name to a folder path and an extension, so a separator or a
  // dot name would lead away from that folder. An empty name fails as well, which is how a row
  // without a standard gets its negative answer.
  if (name.empty() || name == L"." || name == L"..") return false;
  return std::none_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x20 || c == L'/' || c == L'\\'; });
}

// Ls of a row by its Lo; an intermittent row whose L and T give no pitch keeps its pending Ls.
QDialogEditLsM::slSegments CalculateLenSeamLo(ParamObozLsM& row) {
  // A pending Lo goes before the stored one, so an unapplied entry already drives the result.
  const double lo = row.dLwObjNew > 0 ? row.dLwObjNew : row.dLwObj;
  // Without a Lo the pending Ls is dropped and CalculateMassa falls back on the stored Ls. The
  // result is still "usable", since there is nothing to warn about.
  if (lo <= 0) {
    row.dLwSeamNew = 0;
    return QDialogEditLsM::slSegments::usable;
  }
  // A continuous seam is welded along its whole length, so Ls equals Lo and the segment texts are
  // not read at all.
  if (!row.bZnakHag && !row.bZnakHagH) {
    row.dLwSeamNew = lo;
    return QDialogEditLsM::slSegments::usable;
  }
  double l = 0, t = 0;
  const QDialogEditLsM::slSegments segments = QDialogEditLsM::ReadSegments(row, l, t);
  if (segments != QDialogEditLsM::slSegments::usable) return segments;
  // Whole pitches give one full segment each, and the remainder adds what fits of one more
  // segment. With L = 50, T = 150 and Lo = 400 there are 2 pitches and 100 left, so Ls = 100 + 50
  // = 150. With Lo = 320 only 20 is left and Ls = 120. ReadSegments has already ensured T > 0, so
  // the division holds.
  const double n = std::floor(lo / t);
  row.dLwSeamNew = l * n + std::min(l, lo - t * n);
  return segments;
}

// The density (g/mm³) of the material the user picks in the host's choice; 0 without one.
double DensityOfHostMaterialChoice() {
  // Missing dialog services, a parameter object of another type and a cancelled choice all end in
  // 0, so the caller needs a single test for a positive density.
  vtapi::IApplicationDialogsUtilsPtr utils = GetDialogsUtils();
  vtapi::IAPIObjectPtr param = utils ? utils->GetParamStruct(vtapi::kChoiceMaterialDialogParamKind) : nullptr;
  vtapi::IChoiceMaterialDialogParamPtr material = param;
  if (!material) return 0;
  if (g_VeltraApp) g_VeltraApp->PrepareLibraryCall();
  // The call receives param while the density is read through material. Both refer to the same
  // parameter object through different interfaces, so the user's choice is visible in material
  // afterwards.
  if (!utils->ChoiceMaterial(GetMainWindowHandle(), param)) return 0;
  return LibValueGsM3ToGMm3(material->GetDensity());
}

}  // namespace editlsmvalues

using namespace editlsmvalues;

QDialogEditLsM::slSegments QDialogEditLsM::ReadSegments(const ParamObozLsM& row, double& l, double& t) {
  // An empty text is no size (0); any other text must begin with a number.
  const auto read = [](const wchar_t* text, double& value) {
    value = 0;
    return !*text || ReadDoubleSL(text, value);
  };
  const bool numbers = read(row.wsLhov, l) && read(row.wsHag, t);
  if (!numbers) return slSegments::notNumbers;
  // T must exceed L, or there would be no gap between segments. The comparison also turns down a
  // NaN or infinite L, and an empty T, read as 0, fails the T > 0 test. These cases return
  // unusablePitch, which CalculateMassa passes over without a message; only text that is no number
  // produces one.
  return std::isfinite(t) && t > 0 && t > l ? slSegments::usable : slSegments::unusablePitch;
}

void QDialogEditLsM::OnEditItemTW(int row, int column) {
  QTableWidget* table = ui->tableWidget;
  QTableWidgetItem* item = table->item(row, column);
  // Equality with flags_ is what marks a cell as open for editing; a click on another cell only
  // selects.
  if (item && item->flags() == flags_) {
    // Scrolling comes first because it moves the cell, and the rectangle is read right after it.
    table->scrollToItem(item);
    const QRect cell = table->visualItemRect(item);
    QPoint pos = table->mapToGlobal(cell.topLeft());
    // The rectangle is relative to the viewport below the header, whereas the point is mapped from
    // the whole table. Adding the header height corrects that, and the row height puts the popup
    // under the cell instead of over it.
    pos.ry() += table->rowHeight(row) + table->horizontalHeader()->height();
    SetParamItem(pos, row, column);
  } else {
    OnSelectItemTW(row, column);
  }
  EnableButtonLsM();
}

void QDialogEditLsM::SetParamItem(const QPoint& pos, int iStr, int iColumn) {
  ParamObozLsM* record = RecordOf(iStr);
  // These column tests, with the ones further down, leave only numeric columns for PendingOf,
  // whose result is dereferenced without a null test.
  if (!record || iColumn < slSectionColumn || !IsEditColumn(*record, iColumn)) return;
  ParamObozLsM& row = *record;
  // A row with a nonzero iCreate is refused with a message, unlike the silent returns around it,
  // since its cell looks editable to the user.
  if (row.iCreate != 0) {
    LibMessage(kNotMadeIn2D, vtapi::vtMessageWarning, true);
    return;
  }
  if (iColumn == slMaterialColumn) {
    ListNewMaterial(row, iStr);
    return;
  }
  if (iColumn > slMaterialColumn) return;
  if (iColumn == slSectionColumn && row.bSetSvz) return;
  const bool manualSums = row.iMassMethod == 3 && IsManualSums();
  double* pending = PendingOf(row, iColumn, manualSums);
  const ColumnEditor editor = EditorOf(iColumn);
  // The editor starts from the pending value if there is one, else from the stored one, and is
  // scaled to shown units before clamping. A density of 0 therefore opens as 0.1, the lower limit.
  double value = (*pending > 0 ? *pending : CurrentOf(row, iColumn)) * editor.scale;
  value = std::clamp(value, editor.minimum, editor.maximum);
  std::vector<std::wstring> values;
  LoadDataBase(slBDValueText, &values, editor.list, "", true, "");
  const bool reference = iColumn == slSeamDensityColumn || (iColumn >= slLwObjColumn && iColumn <= slMassSummColumn) ||
                         (iColumn == slMassPerMeterOfSeamColumn && IsFolderBookMassMeter(row));
  // Cleared before the popup runs, so a true value afterwards can only have been set while it was
  // open.
  bRunBookDlg_ = false;
  QDialogEditParam popup(ui->tableWidget, pos, values, value, editor.minimum, editor.maximum,
                         static_cast<slTypeColumnList>(iColumn), reference);
  if (popup.exec() == QDialog::Accepted) {
    // Back to stored units before anything else uses the value: 7.85 becomes 0.00785.
    value /= editor.scale;
    // Only Lo is asked about, because only here can one typed length stand for several identical
    // seams.
    if (iColumn == slLwObjColumn) value = AskIdenticalSeams(row, value);
    *pending = value;
    AfterValueEntered(iStr, iColumn);
    return;
  }
  // The popup was not accepted. Unless the reference was asked for meanwhile, this is a plain
  // cancel and the pending value stays as it was.
  if (!bRunBookDlg_) return;
  bRunBookDlg_ = false;
  ReferenceOfColumn(row, iStr, iColumn);
}

void QDialogEditLsM::AfterValueEntered(int iStr, int iColumn) {
  // The cell is redrawn first, then the row's Ls and mass and the sums of its number are worked
  // out from the new pending value.
  SetEditItemText(iColumn, iStr, false, false);
  CalculateLsM(slTypeParamCurrent, iStr);
}

void QDialogEditLsM::ReferenceOfColumn(ParamObozLsM& row, int iStr, int iColumn) {
  if (iColumn == slSeamDensityColumn) {
    const double density = DensityOfHostMaterialChoice();
    if (density <= 0) return;
    row.dSeamDensityNew = density;
    AfterValueEntered(iStr, iColumn);
    return;
  }
  if (iColumn == slMassPerMeterOfSeamColumn) {
    const MassPerMetreReference& reference = LengthMassMassPerMetre();
    const arrParamLsM& rows = pCalcule_->GetArrParamLsM();
    // The reference looks the value up by the row that defines the seam, which iIndexStNoSt points
    // to. A negative or outdated index falls back on the row itself, so the array is not read out
    // of bounds.
    const ParamObozLsM& defining =
        row.iIndexStNoSt >= 0 && static_cast<size_t>(row.iIndexStNoSt) < rows.size() ? rows[row.iIndexStNoSt] : row;
    double value = row.dMassPerMeterOfSeamNew > 0 ? row.dMassPerMeterOfSeamNew : row.dMassPerMeterOfSeam;
    // The function object may be unset, and a false result means no value was chosen; both leave
    // the pending field untouched.
    if (!reference || !reference(this, defining, value)) return;
    row.dMassPerMeterOfSeamNew = value;
    AfterValueEntered(iStr, iColumn);
    return;
  }
  if (iColumn < slLwObjColumn || iColumn > slSeamMassColumn) return;
  try {
    // The constructor takes both flags by reference, so they need variables here. They are not
    // read after the dialog closes, because it works on the row it is given.
    bool autoCalculate = false;
    bool setLT = false;
    QDialogInputMass dialog(this, pCalcule_, autoCalculate, setLT, &row);
    if (dialog.exec() != QDialog::Accepted) return;
  } catch (const std::exception&) {
    // An exception from the dialog counts as a cancel: no cell is redrawn and nothing is
    // recalculated.
    return;
  }
  // The dialog was handed the record itself, and the table items do not follow it on their own.
  // Their texts are refreshed before the recalculation.
  for (int column : {int(slLwObjColumn), int(slLwSeamColumn), int(slSeamMassColumn)})
    SetEditItemText(column, iStr, false, false);
  if (QTableWidgetItem* comment = ui->tableWidget->item(iStr, slCommentColumn))
    comment->setText(GetStrCommentColumn(iStr));
  CalculateLsM(slTypeParamCurrent, iStr);
}

double QDialogEditLsM::AskIdenticalSeams(const ParamObozLsM& row, double length) {
  // A single seam has nothing to multiply, so no question is asked.
  if (row.iCount < 2) return length;
  const std::wstring designation(row.wsControl[1]);
  SLQuestionTexts texts;
  texts.question = FillFields(QLoadStr(kIdenticalQuestion), designation, row.iCount, length);
  texts.comment = QLoadStr(32117).toStdWString();
  texts.button1 = QLoadStr(32118).toStdWString();
  texts.comment1 = FillFields(QLoadStr(32119), length * row.iCount);
  texts.button2 = QLoadStr(32120).toStdWString();
  texts.comment2 = FillFields(QLoadStr(32121), length);
  const auto& ask = CommandObjects().question;
  // Only answer 1 multiplies: for 3 seams and a typed 120 the result is 360. Another answer, or no
  // question handler installed, keeps 120.
  return ask && ask(texts) == 1 ? length * row.iCount : length;
}

bool QDialogEditLsM::IsFolderBookMassMeter(const ParamObozLsM& row) const {
  const arrParamLsM& rows = pCalcule_->GetArrParamLsM();
  std::wstring standard;
  // A row of type 0 names its standard itself. Other types borrow it from the row they point to,
  // and only if that row's own iIndexStNoSt is not negative. Otherwise the standard stays empty
  // and the answer is no.
  if (row.iTypeOboz == 0) {
    standard = row.wsStandart;
  } else if (row.iIndexStNoSt >= 0 && static_cast<size_t>(row.iIndexStNoSt) < rows.size() &&
             rows[row.iIndexStNoSt].iIndexStNoSt >= 0) {
    standard = rows[row.iIndexStNoSt].wsStandart;
  }
  if (!IsStandardFileName(standard)) return false;
  // By the library's own file test: a wide path converts without the process's locale.
  return IsFileExists(GetSysPathSeamline(L"MassMaterial/", true) + standard + L".db");
}

// ---------------------------------------------------------------- set, remove, apply

template <typename Action>
void QDialogEditLsM::ForExtent(int typeParam, int column, Action action) {
  // The one place that decides which table rows a set, remove or apply touches. Table rows without
  // a record are skipped, and an extent other than the three tested here matches no row.
  QTableWidget* table = ui->tableWidget;
  const ParamObozLsM* current = RecordOf(table->currentRow());
  for (int tableRow = 0; tableRow < table->rowCount(); ++tableRow) {
    ParamObozLsM* row = RecordOf(tableRow);
    if (!row) continue;
    const bool inExtent = typeParam == slTypeParamAllParam ||
                          (typeParam == slTypeParamCurrentNum && current && row->iNum == current->iNum) ||
                          (typeParam == slTypeParamCurrent && tableRow == table->currentRow());
    if (inExtent) action(*row, tableRow, column);
  }
}

void QDialogEditLsM::SetNewParamObozLsM(int typeParam) {
  const LengthMassBulkUpdate bulk(ui->tableWidget);
  QTableWidget* table = ui->tableWidget;
  const int row = table->currentRow();
  const int column = table->currentColumn();
  const ParamObozLsM* current = RecordOf(row);
  if (column <= slCountAllColumn || !current) return;
  // A copy, so the values being spread stay those of the starting row whatever the loop writes
  // into the records.
  const ParamObozLsM source = *current;
  if (typeParam == slTypeParamAllParam || typeParam == slTypeParamCurrentNum)
    ForExtent(typeParam, column, [&](ParamObozLsM& record, int tableRow, int c) {
      // only where the editor would let the value in
      if (!IsEditable2D(record) || !IsEditColumn(record, c) || (c == slSectionColumn && record.bSetSvz)) return;
      SetNewParamRow(record, tableRow, c, &source);
    });
  // For the extent of the current row the loop above is skipped, and this recalculation is all
  // that happens.
  CalculateLsM(typeParam, row);
  EnableButtonLsM();
}

void QDialogEditLsM::SetNewParamRow(ParamObozLsM& row, int iStr, int iColumn, const ParamObozLsM* source) {
  // Without a source, or with the row as its own source, only the cell is redrawn. A source with
  // nothing pending copies its 0 or empty text too, so spreading it clears the pending values of
  // the other rows.
  if (source && &row != source) {
    switch (iColumn) {
      case slSectionColumn: row.dSectionNew = source->dSectionNew; break;
      case slSeamDensityColumn: row.dSeamDensityNew = source->dSeamDensityNew; break;
      case slMassPerMeterOfSeamColumn: row.dMassPerMeterOfSeamNew = source->dMassPerMeterOfSeamNew; break;
      case slLwObjColumn: row.dLwObjNew = source->dLwObjNew; break;
      case slLwSeamColumn: row.dLwSeamNew = source->dLwSeamNew; break;
      case slSeamMassColumn: row.dSeamMassNew = source->dSeamMassNew; break;
      case slLwSeamSummColumn:
        row.dLwSeamSummNew = source->dLwSeamSummNew;
        row.dLwSeamSummManual = source->dLwSeamSummManual;
        break;
      case slMassSummColumn:
        row.dMassSummNew = source->dMassSummNew;
        row.dMassSummManual = source->dMassSummManual;
        break;
      case slMaterialColumn:
        wcscpy_sSL(row.wsMaterialNew, 256, source->wsMaterialNew);
        wcscpy_sSL(row.wsLocationNew, 256, source->wsLocationNew);
        break;
      case slCommentColumn: row.iMassMethodNew = source->iMassMethodNew; break;
      default: break;
    }
  }
  if (iColumn == slCommentColumn) {
    // The comment cell gets its text from GetStrCommentColumn, not from SetEditItemText, so it is
    // handled apart, as in the remove and apply methods.
    if (QTableWidgetItem* item = ui->tableWidget->item(iStr, slCommentColumn)) item->setText(GetStrCommentColumn(iStr));
    return;
  }
  SetEditItemText(iColumn, iStr, false, false);
}

void QDialogEditLsM::DeleteNewParamObozLsM(int typeParam) {
  // The branch for all columns calls this method again for each column, so a second such object
  // then exists over the same table; the class has to bear nesting.
  const LengthMassBulkUpdate bulk(ui->tableWidget);
  QTableWidget* table = ui->tableWidget;
  const int row = table->currentRow();
  if (!RecordOf(row)) return;
  if (typeParam == slTypeParamAllParamObozAll) {
    for (int column = slSectionColumn; column <= slCommentColumn; ++column) {
      // The nested call takes its column from the table's current cell, so the cell is moved for
      // each column. NoUpdate keeps the user's selection during the walk.
      table->setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
      DeleteNewParamObozLsM(slTypeParamAllParam);
    }
    EnableButtonLsM();
    return;
  }
  const int column = table->currentColumn();
  if (column <= slCountAllColumn) return;
  ForExtent(typeParam, column, [this](ParamObozLsM& record, int tableRow, int c) { DeleteNewParamRow(record, tableRow, c); });
  // Removing an input changes the results: once a pending section is gone, the mass of method 1 is
  // computed from the stored section again.
  CalculateLsM(typeParam, row);
  EnableButtonLsM();
}

void QDialogEditLsM::DeleteNewParamRow(ParamObozLsM& row, int iStr, int iColumn) {
  switch (iColumn) {
    case slLwSeamSummColumn: row.dLwSeamSummNew = row.dLwSeamSummManual = 0; break;
    case slMassSummColumn: row.dMassSummNew = row.dMassSummManual = 0; break;
    case slMaterialColumn:
      row.wsMaterialNew[0] = 0;
      row.wsLocationNew[0] = 0;
      break;
    case slCommentColumn:
      row.iMassMethodNew = 0;
      if (QTableWidgetItem* item = ui->tableWidget->item(iStr, slCommentColumn)) item->setText(GetStrCommentColumn(iStr));
      return;
    default:
      // Columns without a numeric pending field return null and are passed over. The sum columns
      // were handled above with both their fields, so manualSums can be false.
      if (double* pending = PendingOf(row, iColumn, false)) *pending = 0;
      break;
  }
  SetEditItemText(iColumn, iStr, false, false);
}

void QDialogEditLsM::ApplyNewParamObozLsM(int typeParam) {
  const LengthMassBulkUpdate bulk(ui->tableWidget);
  QTableWidget* table = ui->tableWidget;
  const int row = table->currentRow();
  if (!RecordOf(row)) return;
  if (typeParam == slTypeParamAllParamObozAll) {
    for (int column = slSectionColumn; column <= slCommentColumn; ++column) {
      table->setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
      ApplyNewParamObozLsM(slTypeParamAllParam);
    }
  } else {
    const int column = table->currentColumn();
    if (column <= slCountAllColumn) return;
    ForExtent(typeParam, column, [this](ParamObozLsM& record, int tableRow, int c) {
      // Recalculation is not needed after applying, as pending values were already preferred to
      // stored ones in the results.
      if (IsEditable2D(record)) ApplyNewParamRow(record, tableRow, c);  // only rows the editor accepts
    });
  }
  EnableButtonLsM();
  pCalcule_->SetUpdateParam();
}

void QDialogEditLsM::ApplyNewParamRow(ParamObozLsM& row, int iStr, int iColumn) {
  if (iColumn != slCommentColumn) {
    // The third argument is what sets applying apart from the redraws elsewhere, which pass false.
    SetEditItemText(iColumn, iStr, true, false);
    return;
  }
  // A pending method of 0 means no change, so the stored method survives an apply on a row where
  // none was chosen.
  if (row.iMassMethodNew > 0) {
    row.iMassMethod = row.iMassMethodNew;
    row.iMassMethodNew = 0;
  }
  if (QTableWidgetItem* item = ui->tableWidget->item(iStr, slCommentColumn)) item->setText(GetStrCommentColumn(iStr));
  // Runs after the method is stored, so that the enabling of the row's cells is worked out with
  // the new method.
  SetEnableAllItemLsM(iStr, row);
}

void QDialogEditLsM::FormatStrItemMenu(QMenu* menu) {
  QTableWidget* table = ui->tableWidget;
  const QTableWidgetItem* number = table->currentRow() >= 0 ? table->item(table->currentRow(), slNumColumn) : nullptr;
  if (!number) return;
  // An action without data reads as 0, so separators are left out explicitly. The remaining match
  // gets the number of the current row in its caption, or a general text if that row shows no
  // number.
  for (QAction* action : menu->actions())
    if (action->data().toInt() == slTypeParamCurrentNum && !action->isSeparator())
      action->setText(number->text().isEmpty() ? QLoadStr(32131) : QLoadStr(32009) + number->text());
}

// ---------------------------------------------------------------- recalculation

void QDialogEditLsM::CalculateLsM(int typeParam, int iStr) {
  ParamObozLsM* current = RecordOf(iStr);
  if (!current) return;
  if (typeParam == slTypeParamCurrent) {
    CalculateMassa(*current, iStr);
    RefreshSums(current->iNum);
    return;
  }
  if (typeParam != slTypeParamCurrentNum && typeParam != slTypeParamAllParam) return;
  const int number = current->iNum;
  arrParamLsM& rows = pCalcule_->GetArrParamLsM();
  // The loop goes over the records and not the table rows, so a record without a table row is
  // computed too and still counts in the sums. CalculateMassa leaves out the cell updates when its
  // row index is negative.
  for (size_t i = 0; i < rows.size(); ++i)
    if (typeParam == slTypeParamAllParam || rows[i].iNum == number) CalculateMassa(rows[i], TableRowOf(i));
  // Here -1 stands for all numbers.
  RefreshSums(typeParam == slTypeParamAllParam ? -1 : number);
}

// The sums of a number are those of its rows as they are now: summed again, then shown.
void QDialogEditLsM::RefreshSums(int number) {
  pCalcule_->RecalculeShownSums(number);
  UpdateItemTextSummLenMass(number);
}

void QDialogEditLsM::CalculateMassa(ParamObozLsM& row, int iStr) {
  // Method 3 means that length and mass are entered by hand, so nothing may overwrite them. A
  // method that is chosen but not yet applied already counts.
  const int method = row.iMassMethodNew > 0 ? row.iMassMethodNew : row.iMassMethod;
  if (method == 3) return;
  // Ls has to be settled first, since both mass formulas use it. Unreadable segment texts are
  // reported, and the calculation then continues with the Ls the row already has.
  if (CalculateLenSeamLo(row) == slSegments::notNumbers)
    LibMessage(FillFields(QLoadStr(kSegmentsNotNumbers), std::wstring(row.wsLhov), std::wstring(row.wsHag),
                          std::wstring(row.wsControl[1])),
               vtapi::vtMessageWarning, true);
  if (iStr >= 0) SetEditItemText(slLwSeamColumn, iStr, false, false);
  // Zero counts as "not entered", so a pending 0 cannot replace a stored value.
  auto either = [](double pending, double current) { return pending > 0 ? pending : current; };
  const double ls = either(row.dLwSeamNew, row.dLwSeam);
  // With the density in g/mm³, the factor turns grams into kilograms: a section of 20 mm², 0.00785
  // g/mm³ and Ls = 1000 mm give 157 g, stored as 0.157.
  if (method == 1)
    row.dSeamMassNew = 0.001 * either(row.dSectionNew, row.dSection) * either(row.dSeamDensityNew, row.dSeamDensity) * ls;
  // Here 0.001 turns millimetres of Ls into metres: 1000 mm at 0.157 kg per metre gives 0.157, the
  // same as the example for method 1.
  if (method == 2) row.dSeamMassNew = 0.001 * ls * either(row.dMassPerMeterOfSeamNew, row.dMassPerMeterOfSeam);
  if (iStr >= 0) SetEditItemText(slSeamMassColumn, iStr, false, false);
}
