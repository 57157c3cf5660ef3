// Filling the dialogs' combo boxes from the databases.
#include "ODBC/DataBaseLoaders.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QString>
#include <QVariant>

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "ODBC/CDataBase.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBaseText.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"
#include "vtapi/VtNumberText.h"

namespace {

constexpr int kDefaultDecimals = 6;
constexpr int kValueListExtraWidth = 10;
constexpr int kMaterialListExtraWidth = 20;

QString QOf(const std::wstring& text) { return QString::fromStdWString(text); }

// A stored value shown as a number with the given decimals and a decimal comma, tidied.
QString FormatDecimal(const std::wstring& value, int decimals) {
  const double number = ParseLeadingDecimal(ToUtf8(value));
  QString text = QString::fromStdString(vtapi::FixedDecimalText(number, decimals > 0 ? decimals : kDefaultDecimals, ','));
  TrimParamNull(text);
  return text;
}

void WidenViewToHint(QComboBox* pCombo) {
  pCombo->view()->setMinimumWidth(pCombo->minimumSizeHint().width() + kValueListExtraWidth);
}

bool HasMethod(const stDBTipSposob& row, const std::wstring& method) {
  const auto methods = MethodsOf(row);
  return std::any_of(methods.begin(), methods.end(), [&method](const wchar_t* m) {
    return FieldText(m, sizeof(row.sposob1) / sizeof(wchar_t)) == method;
  });
}

bool ReadTipSposob(const std::wstring& standard, std::vector<stDBTipSposob>& rows) {
  return LoadDataBase(slBDTipSposob, &rows, ToUtf8(standard), {}, true, {});
}

bool IsStandardTaken(const stDBStandart& row, bool bLoadAll, bool bConstr, int iFiltrStandart) {
  if (!bLoadAll && row.mark == 0) return false;
  if (iFiltrStandart != 0 && (row.filtr & 0xF) != iFiltrStandart) return false;
  return !bConstr || HasStandardDataBase(FieldText(row.name));
}

}  // namespace

void LoadDBValueText(QComboBox* pCombo, const slTypeDataBase typeBase, const std::string strTablDB,
                     const int iFormanDouble, const bool bStrNull, const bool bBDValue) {
  if (!pCombo) return;
  std::vector<std::wstring> values;
  if (!LoadDataBase(typeBase, &values, strTablDB, {}, bBDValue, {})) return;
  for (const std::wstring& value : values) {
    if (value.empty() && !bStrNull) continue;
    pCombo->addItem(iFormanDouble >= 0 && !value.empty() ? FormatDecimal(value, iFormanDouble) : QOf(value));
  }
  WidenViewToHint(pCombo);
}

void LoadDBStandartName(QComboBox* pCombo, const bool bLoadAll, const bool bConstr, const int iFiltrStandart) {
  if (!pCombo) return;
  std::vector<stDBStandart> list;
  if (LoadDataBase(slBDStandartWork, &list, {}, {}, true, {})) {
    for (const stDBStandart& row : list) {
      if (IsStandardTaken(row, bLoadAll, bConstr, iFiltrStandart)) pCombo->addItem(QOf(FieldText(row.name)));
    }
  }
  WidenViewToHint(pCombo);
}

void LoadDBTip(QComboBox* pCombo, std::wstring& wstrStandart, std::wstring wstrTypeTipHov, std::wstring wstrSposob) {
  std::vector<stDBTipSposob> rows;
  if (!pCombo || !ReadTipSposob(wstrStandart, rows)) return;
  pCombo->clear();
  std::wstring lastAdded;
  for (const stDBTipSposob& row : rows) {
    const std::wstring tip = FieldText(row.tip);
    const std::wstring kind = FieldText(row.typeTip);
    if (tip.empty() || tip == L"*" || tip == lastAdded) continue;
    if (!wstrTypeTipHov.empty() && kind != wstrTypeTipHov) continue;
    if (!wstrSposob.empty() && !HasMethod(row, wstrSposob)) continue;
    pCombo->addItem(QOf(tip), QVariant(QOf(kind)));
    lastAdded = tip;
  }
}

void LoadDBSposob(QComboBox* pCombo, std::wstring& wstrStandart, std::wstring& wstrTipHov) {
  std::vector<stDBTipSposob> rows;
  if (!pCombo || !ReadTipSposob(wstrStandart, rows)) return;
  pCombo->clear();
  const std::wstring wanted = wstrTipHov.empty() ? std::wstring(L"*") : wstrTipHov;
  for (const stDBTipSposob& row : rows) {
    if (FieldText(row.tip) != wanted) continue;
    for (const wchar_t* method : MethodsOf(row)) {
      const std::wstring text = FieldText(method, sizeof(row.sposob1) / sizeof(wchar_t));
      if (!text.empty()) pCombo->addItem(QOf(text));
    }
  }
}

void LoadDBIndexMaterial(QComboBox* pCombo, std::wstring& wstrStandart, std::wstring& wstrTip,
                         std::wstring& wstrSposob) {
  if (!pCombo || wstrStandart.empty() || wstrTip.empty() || wstrSposob.empty()) return;
  std::vector<stBDIndexMaterial> rows;
  if (!LoadDataBase(slBDIndexMaterial, &rows, ToUtf8(wstrStandart), ToUtf8(wstrTip), true, ToUtf8(wstrSposob))) {
    return;
  }
  int listWidth = pCombo->width();
  const QFontMetrics metrics(pCombo->font());
  for (const stBDIndexMaterial& row : rows) {
    pCombo->addItem(row.qMaterial, QVariant(row.idMaterial));
    listWidth = std::max(listWidth, metrics.horizontalAdvance(row.qMaterial));
  }
  if (listWidth > 0) pCombo->view()->setFixedWidth(listWidth + kMaterialListExtraWidth);
}
