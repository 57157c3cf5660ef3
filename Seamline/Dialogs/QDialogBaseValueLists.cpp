// Value lists of the dialogs' combo boxes: editing a list and reloading a combo box from it.
#include <QComboBox>
#include <QStringList>
#include <array>

#include "ODBC/DataBaseLoaders.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogBase.h"
#include "SLHelpers.h"
#include "SLNumberText.h"

namespace {

// One row describes the value list of one combo box kind; GetValueListCB copies it into a
// ValueListParam. The bounds matter only when rangeKind is not 0.
struct ListRow {
  const char* table;  // empty: the dialog names the table (size fields)
  int titleId;
  int rangeKind;  // 0 none, 1 integer, 2 decimal with 2 decimals
  double minimum, maximum;
  slTypeValueTablBase kind;
  int length;
  bool bBDValue;
  int decimals;
};

constexpr ListRow kNone{"", 0, 0, 0, 0, slTypeValueText, 0, true, -1};
// Table name and bounds are blank because they depend on the dialog: GetValueListCB gets them from
// GetImeTablDBRazm and GetMinMaxRazm.
constexpr ListRow kSize{"", 32302, 2, 0, 0, slTypeValueTextDouble, 0, true, 2};

// Indexed by slTypeComboBox 0..28.
constexpr std::array<ListRow, 29> kListRows = {{
    {"NumSeam", 32289, 1, 0, 999, slTypeValueTextInt, 0, true, -1},
    {"Herohov", 32290, 0, 0, 0, slTypeValueText, 17, true, -1},
    {"Herohov", 32290, 0, 0, 0, slTypeValueText, 17, true, -1},
    {"Lhov", 32291, 2, 0.01, 10000, slTypeValueTextDouble, 0, true, 2},
    {"AnglLH", 32294, 2, 0, 360, slTypeValueTextDouble, 0, true, 2},
    {"Overlap", 32292, 1, 0, 100, slTypeValueTextInt, 0, true, -1},
    {"Depth", 32293, 2, 0, 200, slTypeValueTextDouble, 0, true, 2},
    {"Hag", 32295, 2, 0.01, 10000, slTypeValueTextDouble, 0, true, 2},
    {"AnglLH", 32294, 2, 0, 360, slTypeValueTextDouble, 0, true, 2},
    {"NamePer", 32296, 0, 0, 0, slTypeValueText, 15, false, -1},
    {"CommPer", 32297, 0, 0, 0, slTypeValueText, 127, false, -1},
    {"Hag", 32295, 2, 0.01, 10000, slTypeValueTextDouble, 0, true, 2},
    {"HagISO", 32298, 2, 0.01, 10000, slTypeValueTextDouble, 0, true, 2},
    {"LhovISO", 32299, 2, 0.01, 10000, slTypeValueTextDouble, 0, true, 2},
    {"HagISO", 32298, 2, 0.01, 10000, slTypeValueTextDouble, 0, true, 2},
    {"NElemHovISO", 32300, 1, 1, 1000, slTypeValueTextInt, 0, true, -1},
    {"HerohovISO", 32301, 0, 0, 0, slTypeValueText, 17, true, -1},
    {"HerohovISO", 32301, 0, 0, 0, slTypeValueText, 17, true, -1},
    kSize,
    kSize,
    kSize,
    kSize,
    kSize,
    {"MeniscSeam", 32306, 2, 0, 10, slTypeValueTextDouble, 0, true, 2},
    {"MeniscSeam", 32306, 2, 0, 10, slTypeValueTextDouble, 0, true, 2},
    {"TextNoSt", 32345, 0, 0, 0, slTypeValueText, 126, true, -1},
    {"OsnRazmISO", 32375, 2, 0.01, 100, slTypeValueTextDouble, 0, true, 2},
    {"AnglISO", 32376, 2, 0, 160, slTypeValueTextDouble, 0, true, 2},
    {"WRazdISO", 32377, 2, 0, 100, slTypeValueTextDouble, 0, true, 2},
}};

// Relies on the size kinds being consecutive in the enum, 18 to 22, the same positions that hold
// kSize in the table.
bool IsSizeKind(int type) { return type >= QDialogBase::slCBRazmSUp && type <= QDialogBase::slCBRazmDop; }

// The bounds are kept as double for both kinds of range and cut to int for an integer one. Kind 0
// gives an empty text, meaning no range.
QString RangeText(const ListRow& row, double minimum, double maximum) {
  switch (row.rangeKind) {
    case 1: return SetStrIntRange(static_cast<int>(minimum), static_cast<int>(maximum));
    case 2: return SetStrDoubleRange(minimum, maximum, 2);
    default: return {};
  }
}

}  // namespace

// Joins the fixed table with what the dialog supplies for its size fields. On false, param is left
// untouched.
bool QDialogBase::GetValueListCB(slTypeComboBox type, ValueListParam& param) {
  // Has to come before the indexing: slCBNull is -1 and would turn into a huge index in the cast.
  if (type < slCBNum || type > slCBWRazdISO) return false;
  const ListRow& row = kListRows[static_cast<size_t>(type)];
  double minimum = row.minimum;
  double maximum = row.maximum;
  param.table = row.table;
  if (IsSizeKind(type)) {
    param.table = GetImeTablDBRazm(type);
    // The bounds are passed by reference and start with the row's zeros, which remain if the
    // dialog's override does not set them.
    GetMinMaxRazm(type, minimum, maximum);
  }
  param.titleId = row.titleId;
  param.range = RangeText(row, minimum, maximum);
  param.kind = row.kind;
  param.length = row.length;
  param.bBDValue = row.bBDValue;
  param.decimals = row.decimals;
  return true;
}

// Edits the stored list of the pending combo box without reloading the box; OnUpdateListParam does
// that. A kind for which the dialog has no widget is skipped.
void QDialogBase::OnEditListParam() {
  ValueListParam param;
  if (GetWidgetCB(m_typeCBTmp) && GetValueListCB(m_typeCBTmp, param)) {
    // The title puts the table name in front of the loaded text, so kind slCBLen gets "Lhov"
    // followed by text 32291.
    const QString title = QString::fromStdString(param.table) + QLoadStr(param.titleId);
    EditListValueBD(slBDValueText, param.table, param.kind, title, param.range, param.length, param.bBDValue);
  }
  // Only the combo box kind is reset here; a pending text field keeps its kind, unlike after the
  // insertion actions.
  m_typeCBTmp = slCBNull;
}

void QDialogBase::OnUpdateListParam() {
  auto* combo = qobject_cast<QComboBox*>(GetWidgetCB(m_typeCBTmp));
  ValueListParam param;
  if (combo) {
    // The old items go first so that the reload does not add the list a second time.
    combo->clear();
    // The row's decimals decide how values are shown: 2 for decimal lists such as "Lhov", -1 for
    // texts as stored, such as "Herohov".
    if (GetValueListCB(m_typeCBTmp, param))
      LoadDBValueText(combo, slBDValueText, param.table, param.decimals, true, param.bBDValue);
  }
  m_typeCBTmp = slCBNull;
}

namespace {

// A bound of a range text, with a point as the decimal separator; 0 when it is no number.
double PointDecimalOf(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

}  // namespace

// Splits a text of the form "1;1000" into its two bounds. Without a semicolon both outputs keep
// their values, so the caller should set them beforehand.
void QDialogBase::GetIntRangeStr(QString range, int& iMin, int& iMax) {
  const qsizetype semicolon = range.indexOf(QLatin1Char(';'));
  if (semicolon < 0) return;
  iMin = IntegerOfText(range.left(semicolon));
  iMax = IntegerOfText(range.mid(semicolon + 1));
}

// Expects three parts: minimum, maximum and number of decimals. In "0.01;10000;2" the semicolons
// are at 4 and 10, so the middle part is the 5 characters from position 5. If either semicolon is
// missing, none of the outputs is changed.
void QDialogBase::GetDoubleRangeStr(QString range, double& dMin, double& dMax, int& iDoubleCount) {
  const qsizetype first = range.indexOf(QLatin1Char(';'));
  if (first < 0) return;
  const qsizetype second = range.indexOf(QLatin1Char(';'), first + 1);
  if (second < 0) return;
  dMin = PointDecimalOf(range.left(first));
  dMax = PointDecimalOf(range.mid(first + 1, second - first - 1));
  iDoubleCount = IntegerOfText(range.mid(second + 1));
}
