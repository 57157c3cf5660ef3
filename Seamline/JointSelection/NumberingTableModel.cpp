/*
 * Keeps a list as plain texts in rows_ and serves them to item views cell by cell, while colours,
 * alignment and headers come from one constant table by column. A list enters through SetRows,
 * single cells change through SetText or an editor's setData, and both paths end in dataChanged.
 * Between BeginChanges and EndChanges, SetText only widens a pending rectangle, which the
 * outermost EndChanges reports once. Sorting moves whole rows, so each designation index travels
 * with its texts.
 */
#include "NumberingTableModel.h"

#include <QBrush>
#include <QFont>
#include <algorithm>
#include <numeric>

namespace {

struct NumberingColumnLook {
  const char16_t* header;
  bool boldHeader;
  Qt::Alignment headerAlignment;  // none: the header's own
  Qt::GlobalColor background;     // transparent: none
  Qt::Alignment alignment;        // none: the view's own
};

// By column: Sys, No., new No., designation, view, sheet, kind (seam-table text), warnings, sort key.
constexpr Qt::Alignment kNone{};
constexpr Qt::Alignment kLeft = Qt::AlignLeading | Qt::AlignVCenter;
// An entry's position is its column number, so the order here has to agree with kNewNumberColumn
// (2) and kWarningColumn (7).
const NumberingColumnLook kNumberingLooks[NumberingTableModel::kColumns] = {
    {u"Sys", false, kNone, Qt::transparent, kNone},
    {u"№", true, kNone, Qt::lightGray, Qt::AlignCenter},
    {u"Нов. №", true, kNone, Qt::transparent, Qt::AlignCenter},
    {u"Обозначение", true, kLeft, Qt::lightGray, kNone},
    {u"Вид", true, kNone, Qt::lightGray, Qt::AlignCenter},
    {u"Лист", true, kNone, Qt::lightGray, Qt::AlignCenter},
    {u"Тип (Текст ТШ)", true, kLeft, Qt::lightGray, Qt::AlignCenter},
    {u"Предупреждения", true, kLeft, Qt::yellow, kNone},
    {u"Sort", false, kNone, Qt::transparent, kNone},
};

QFont NumberingHeaderFont() {
  QFont font;
  font.setPointSize(10);
  font.setBold(true);
  return font;
}

}  // namespace

// The views keep what they know of the rows both lists have (their sizes, the current row) and
// hear of the rows added or removed, then of new texts in all of them.
void NumberingTableModel::SetRows(std::vector<Row>& rows) {
  // Only the difference in length is announced as rows: going from 5 rows to 3 removes rows 3 to
  // 4, going from 3 to 5 inserts rows 3 to 4.
  const int before = rowCount(), after = static_cast<int>(rows.size());
  if (after < before) {
    beginRemoveRows(QModelIndex(), after, before - 1);
    rows_.resize(rows.size());
    endRemoveRows();
  } else if (after > before) {
    beginInsertRows(QModelIndex(), before, after - 1);
    rows_.resize(rows.size());  // empty until the new texts come
    endInsertRows();
  }
  // The caller gets the old rows back already cut or padded to the new length, because rows_ was
  // resized before the swap.
  rows_.swap(rows);
  // An empty list has no valid corner indexes, so nothing is sent for it. Without a role list the
  // signal stands for every role.
  if (after > 0) emit dataChanged(index(0, 0), index(after - 1, kColumns - 1));
}

// Returns a reference, hence the static empty text for cells outside the table. A reference to a
// real cell follows later changes of that cell and must not be kept across SetRows or sort.
const QString& NumberingTableModel::Text(int row, int column) const {
  static const QString kEmpty;
  return HasRow(row) && column >= 0 && column < kColumns ? rows_[static_cast<size_t>(row)].cells[column] : kEmpty;
}

void NumberingTableModel::SetText(int row, int column, const QString& text) {
  if (!HasRow(row) || column < 0 || column >= kColumns) return;
  QString& cell = rows_[static_cast<size_t>(row)].cells[column];
  if (cell == text) return;
  cell = text;
  // Inside a batch the cell is stored at once and only the signal waits. Changes at row 4, column
  // 7 and then row 2, column 2 give rows 2 to 4 and columns 2 to 7; lastRow_ of -1 marks a batch
  // with no change yet.
  if (changing_ > 0) {
    const bool first = lastRow_ < 0;
    firstRow_ = first ? row : std::min(firstRow_, row);
    lastRow_ = first ? row : std::max(lastRow_, row);
    firstColumn_ = first ? column : std::min(firstColumn_, column);
    lastColumn_ = first ? column : std::max(lastColumn_, column);
    return;
  }
  const QModelIndex changed = index(row, column);
  emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void NumberingTableModel::BeginChanges() { ++changing_; }

void NumberingTableModel::EndChanges() {
  // The order of the tests matters: a call without a matching BeginChanges stops before the
  // decrement, so the counter can't go negative, and an inner call of a nested pair stops after
  // it.
  if (changing_ == 0 || --changing_ > 0 || lastRow_ < 0) return;
  const QModelIndex first = index(firstRow_, firstColumn_), last = index(lastRow_, lastColumn_);
  // The bounds are reset before the signal, so a slot that starts a batch of its own begins with
  // an empty rectangle.
  lastRow_ = lastColumn_ = -1;
  emit dataChanged(first, last, {Qt::DisplayRole, Qt::EditRole});
}

int NumberingTableModel::ObjectOf(int row) const { return HasRow(row) ? rows_[static_cast<size_t>(row)].object : -1; }

// Exchanges texts and designation index together. The signal spans the rows between the two as
// well, though these keep their texts.
void NumberingTableModel::SwapRows(int first, int second) {
  if (!HasRow(first) || !HasRow(second) || first == second) return;
  std::swap(rows_[static_cast<size_t>(first)], rows_[static_cast<size_t>(second)]);
  emit dataChanged(index(std::min(first, second), 0), index(std::max(first, second), kColumns - 1));
}

// A valid parent has no children, as Qt expects of a flat table.
int NumberingTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int NumberingTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant NumberingTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !HasRow(index.row())) return {};
  const int column = index.column();
  const NumberingColumnLook& look = kNumberingLooks[column];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return rows_[static_cast<size_t>(index.row())].cells[column];
    // a long warning runs past the table's side: its tooltip holds it whole
    case Qt::ToolTipRole: return column == kWarningColumn ? rows_[static_cast<size_t>(index.row())].cells[column] : QString();
    // An empty QVariant leaves the choice to the view, so a transparent entry means the view's own
    // background rather than a brush.
    case Qt::BackgroundRole: return look.background == Qt::transparent ? QVariant() : QBrush(look.background);
    case Qt::TextAlignmentRole: return look.alignment == kNone ? QVariant() : QVariant(int(look.alignment));
    // Only column 0 answers with the designation index; ObjectOf gives the same number without
    // going through an index.
    case Qt::UserRole: return column == 0 ? QVariant(rows_[static_cast<size_t>(index.row())].object) : QVariant();
    default: return {};
  }
}

// Doesn't look at flags(), so code can write to columns the user can't edit. It also returns true
// for a text equal to the old one, where SetText sends no signal.
bool NumberingTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || !HasRow(index.row()) || (role != Qt::EditRole && role != Qt::DisplayRole)) return false;
  SetText(index.row(), index.column(), value.toString());
  return true;
}

Qt::ItemFlags NumberingTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  return index.column() == kNewNumberColumn ? shown | Qt::ItemIsEditable : shown;
}

QVariant NumberingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (section < 0 || section >= rowCount()) return {};
    if (role == Qt::DisplayRole) return section + 1;
    return role == Qt::TextAlignmentRole ? QVariant(int(Qt::AlignVCenter)) : QVariant();
  }
  if (section < 0 || section >= kColumns) return {};
  const NumberingColumnLook& look = kNumberingLooks[section];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return QString::fromUtf16(look.header);
    case Qt::FontRole: return look.boldHeader ? QVariant(NumberingHeaderFont()) : QVariant();
    case Qt::TextAlignmentRole: return look.headerAlignment == kNone ? QVariant() : QVariant(int(look.headerAlignment));
    default: return {};
  }
}

void NumberingTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= kColumns || rows_.empty()) return;
  // Row numbers are sorted first and the rows moved once afterwards; before[place] is the old row
  // that comes to that place.
  std::vector<size_t> before(rows_.size());
  std::iota(before.begin(), before.end(), size_t{0});
  // Texts compare as the user's locale orders them, as a table of items sorts.
  const auto less = [this, column](size_t a, size_t b) {
    return QString::localeAwareCompare(rows_[a].cells[column], rows_[b].cells[column]) < 0;
  };
  // Descending order swaps the arguments instead of reversing the result, which keeps rows of
  // equal text in their earlier order.
  if (order == Qt::AscendingOrder)
    std::stable_sort(before.begin(), before.end(), less);
  else
    std::stable_sort(before.begin(), before.end(), [&less](size_t a, size_t b) { return less(b, a); });
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  // The inverse of before, from old row to new. Texts c, a, b give before = {1, 2, 0} and after =
  // {2, 0, 1}.
  std::vector<int> after(rows_.size());
  for (size_t place = 0; place < before.size(); ++place) {
    sorted.push_back(std::move(rows_[before[place]]));
    after[before[place]] = static_cast<int>(place);
  }
  rows_ = std::move(sorted);
  // Read after layoutAboutToBeChanged, since views may create persistent indexes while handling
  // that signal. Each index is then moved to its row's new place, so selection and current row
  // stay on the same data.
  const QModelIndexList held = persistentIndexList();
  QModelIndexList moved;
  moved.reserve(held.size());
  for (const QModelIndex& index : held)
    moved.append(this->index(after[static_cast<size_t>(index.row())], index.column()));
  changePersistentIndexList(held, moved);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
