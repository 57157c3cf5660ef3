// Saving the value-list editor's table: confirmation, the list in its database layout, and the
// refusal of a cell that should hold a number and does not.
#include <QTableWidgetItem>
#include <fmt/format.h>
#include <fmt/xchar.h>

#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogEditListValue.h"
#include "QDialogQuestion.h"
#include "SLHelpers.h"
#include "ui_QDialogEditListValue.h"

namespace {

// A cell text as a decimal, with a comma or a point, read as the database layer reads it; none
// for a text that is no finite number.
std::optional<double> DecimalOfCell(const QString& text) { return ParseDecimal(QStringView(text.trimmed())); }

// The whole trimmed text must be a base-10 integer that fits an int: " 12 " gives 12, while
// "12.5", an empty text and 3000000000 all give none.
std::optional<int> IntegerOfCell(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

// A refused question or a failed save returns before the base accept, so the dialog stays open
// with the table as typed and the user can correct it and try again.
void QDialogEditListValue::accept() {
  if (!Confirmed()) return;
  if (SaveParamValue()) QDialogBase::accept();
}

bool QDialogEditListValue::Confirmed() {
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(32185, 32186, 0, nullptr);
  question.SetTextDialogAndButton(32187, 32188, 1, nullptr);
  question.SetTextDialogAndButton(32189, 32190, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

// Texts that spell integers or decimals are saved as plain texts, with no number check on this
// path. A kind outside the cases writes nothing and returns false.
bool QDialogEditListValue::SaveParamValue() {
  switch (typeValue_) {
    case slTypeValueText:
    case slTypeValueTextInt:
    case slTypeValueTextDouble: return SaveParamValueStr();
    case slTypeValueInt: return SaveParamValueInt();
    case slTypeValueDouble: return SaveParamValueDouble();
    case slTypeValueMaterial: return SaveParamValueMaterial();
  }
  return false;
}

bool QDialogEditListValue::SaveParamValueStr() {
  std::vector<std::wstring> list;
  for (int row = 0; row < ui->tableWidget->rowCount(); ++row) list.push_back(CellText(row, 0).toStdWString());
  // A table without rows is saved as one empty text, so the list handed to the database layer has
  // at least one entry. The two numeric savers do the same with a single 0.
  if (list.empty()) list.emplace_back();
  return SaveDataBase(typeBase_, &list, dbTableOrWhere_, {}, bBDValue_);
}

bool QDialogEditListValue::SaveParamValueInt() {
  std::optional<std::vector<int>> list = ColumnIntegers();
  if (!list) return false;
  // This runs only after the check for a refused cell: an empty table gives an empty list, not a
  // missing one, and becomes the list {0}.
  if (list->empty()) list->push_back(0);
  return SaveDataBase(typeBase_, &*list, dbTableOrWhere_, {}, bBDValue_);
}

bool QDialogEditListValue::SaveParamValueDouble() {
  std::optional<std::vector<double>> list = ColumnNumbers(0);
  if (!list) return false;
  if (list->empty()) list->push_back(0);
  return SaveDataBase(typeBase_, &*list, dbTableOrWhere_, {}, bBDValue_);
}

// The densities are checked first, so a bad one stops the save before anything is written. Names
// and densities are both read from row 0 up, which pairs them by index: names[2] belongs to
// densities[2]. The record only points at the two local vectors, so they must outlive the
// SaveDataBase call.
bool QDialogEditListValue::SaveParamValueMaterial() {
  std::optional<std::vector<double>> densities = ColumnNumbers(1);
  if (!densities) return false;
  std::vector<std::wstring> names;
  for (int row = 0; row < ui->tableWidget->rowCount(); ++row) names.push_back(CellText(row, 0).toStdWString());
  stDBParamMaterial list{&names, &*densities};
  return SaveDataBase(typeBase_, &list, dbTableOrWhere_, {}, true);
}

// Reading stops at the first bad cell, so the user gets one warning at a time. An empty table
// returns an empty vector, which callers must keep apart from nullopt, the sign that a cell was
// refused.
std::optional<std::vector<double>> QDialogEditListValue::ColumnNumbers(int column) {
  std::vector<double> numbers;
  for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
    const std::optional<double> number = DecimalOfCell(CellText(row, column));
    if (!number) {
      RefuseCell(row, column);
      return std::nullopt;
    }
    numbers.push_back(*number);
  }
  return numbers;
}

std::optional<std::vector<int>> QDialogEditListValue::ColumnIntegers() {
  std::vector<int> numbers;
  for (int row = 0; row < ui->tableWidget->rowCount(); ++row) {
    const std::optional<int> number = IntegerOfCell(CellText(row, 0));
    if (!number) {
      RefuseCell(row, 0);
      return std::nullopt;
    }
    numbers.push_back(*number);
  }
  return numbers;
}

// A cell can have no item behind it; then nothing is selected, but the message still appears. Rows
// are numbered from 1 for the reader, so row 0 is reported as 1.
void QDialogEditListValue::RefuseCell(int row, int column) {
  if (QTableWidgetItem* item = ui->tableWidget->item(row, column)) {
    ui->tableWidget->setCurrentItem(item);
    ui->tableWidget->scrollToItem(item);
  }
  LibMessage(fmt::format(L"Строка {}: \"{}\" не число. Список не сохранён.", row + 1,
                         CellText(row, column).toStdWString()),
             vtapi::vtMessageWarning, true);
}
