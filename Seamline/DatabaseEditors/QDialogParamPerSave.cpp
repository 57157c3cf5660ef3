// What the variable column editor writes on OK: the values of the fields, each over the rows its
// check box asks for, into the table editor's rows and table cells.
#include <QTableWidget>

#include "QComboBoxSL.h"
#include "QDialogParTypeSvHov.h"
#include "QDialogParamPer.h"
#include "ui_QDialogParamPer.h"
#include "SLNumberText.h"

namespace {

double ParsedNumber(QString text) {
  bool ok = false;
  const double value = text.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

QString WithPoint(QString text) { return text.replace(QLatin1Char(','), QLatin1Char('.')); }

QString Fixed2(double value) { return FixedText(value, 2); }

}  // namespace

void QDialogParamPer::accept() {
  stParamColumn* variable = Variable();
  QTableWidget* table = pDialog_ ? pDialog_->GetTableWidget() : nullptr;
  if (variable && variable->pArrData) {
    std::vector<stDataColumn>& rows = *variable->pArrData;
    switch (typePer_) {
      case 4: SaveDopDetCB(rows, table); break;
      case 6: SaveSkosCB(rows, FirstColumn(), table); break;
      case 8: SaveMaterialCB(rows, table); break;
      case 0:
      case 1:
      case 2:
      case 3:
      case 5:
      case 7: SaveParamCB(rows, variable->countPar, FirstColumn(), table); break;
      default: break;
    }
  }
  QDialogBase::accept();
}

void QDialogParamPer::StoreValue(std::vector<stDataColumn>& arrData, int k, const QString& text, int tableColumn,
                                 QTableWidget* table, bool allRows) {
  const int last = static_cast<int>(arrData.size()) - 1;
  const int from = allRows ? 0 : row_;
  const int to = allRows || IsCheckParam(k - 1) ? last : row_;
  for (int row = std::max(from, 0); row <= to && row <= last; ++row) {
    arrData[static_cast<size_t>(row)].qData[k - 1] = text;
    if (QTableWidgetItem* cell = table ? table->item(row, tableColumn) : nullptr) cell->setText(text);
  }
}

void QDialogParamPer::SaveParamCB(std::vector<stDataColumn>& arrData, int nColumn, int iColumnStart,
                                  QTableWidget* table) {
  const int count = std::min(nColumn, 4);
  const double minimum = ParsedNumber(ui->comboBoxPar2->currentText());
  const double maximum = ParsedNumber(ui->comboBoxPar3->currentText());
  for (int k = 1; k <= count; ++k) {
    const QString typed = GetArrDataParam(k - 1)->currentText();
    QString text = typed;
    switch (typePer_) {
      case 0:
        if (k == 2 || k == 3) text = Fixed2(ParsedNumber(typed));
        if (k == 4) {
          double value = ParsedNumber(typed);
          if (value < minimum) value = minimum;
          if (value > maximum) value = maximum;
          text = Fixed2(value);
        }
        break;
      case 1:
        if (k > 1) text = WithPoint(typed);
        break;
      case 2: text = WithPoint(typed); break;
      case 3: text = Fixed2(ParsedNumber(typed)); break;
      default: break;
    }
    StoreValue(arrData, k, text, iColumnStart + k - 1, table, false);
  }
}

// The position of the additional part goes into every row, whatever the check box says.
void QDialogParamPer::SaveDopDetCB(std::vector<stDataColumn>& arrData, QTableWidget* table) {
  const int position = std::max(ui->comboBoxPar1->currentIndex(), 0);
  StoreValue(arrData, 1, QString::number(position), column_, table, true);
}

void QDialogParamPer::SaveSkosCB(std::vector<stDataColumn>& arrData, int iColumnStart, QTableWidget* table) {
  StoreValue(arrData, 1, WithPoint(ui->comboBoxPar1->currentText()), iColumnStart, table, false);
  const int kinds = std::max(ui->comboBoxPar2->currentIndex(), 0) + 10 * std::max(ui->comboBoxPar3->currentIndex(), 0);
  StoreValue(arrData, 2, QString::number(kinds), iColumnStart + 1, table, false);
}

void QDialogParamPer::SaveMaterialCB(std::vector<stDataColumn>& arrData, QTableWidget* table) {
  QComboBox* field = ui->comboBoxPar1;
  QString text;
  if (field->count() > 0) text = QString::number(field->itemData(std::max(field->currentIndex(), 0)).toInt());
  StoreValue(arrData, 1, text, column_, table, false);
}
