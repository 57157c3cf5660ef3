#include "WindowTextFit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>

namespace veltra {

namespace {

QString Readable(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText().trimmed();
}

std::string OneLine(const QString& text) {
  QString line = text;
  // the report's lines are read as lists, where a semicolon would part them
  line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
  line.replace(QLatin1Char(';'), QLatin1Char(','));
  return line.toStdString();
}

std::string Describe(const QWidget& widget) {
  return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString();
}

// The widest line of a text in a font.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// A text measured against its room; a cut text whose tooltip holds it whole is read there.
TextFit Fit(const std::string& widget, const QString& text, int needed, int available, const QString& tooltip) {
  TextFit fit{widget, OneLine(text), needed, available};
  if (needed > available && !tooltip.isEmpty()) {
    const QString whole = Qt::mightBeRichText(tooltip) ? PlainText(tooltip) : tooltip;
    fit.inTooltip = whole.simplified().contains(text.simplified());
  }
  return fit;
}

void MeasureLabel(const QLabel& label, std::vector<TextFit>& fits) {
  if (label.text().isEmpty()) return;
  const QString text = Qt::mightBeRichText(label.text()) ? PlainText(label.text()) : Readable(label.text());
  if (label.wordWrap()) {
    fits.push_back(Fit(Describe(label), text, label.heightForWidth(label.width()), label.height(), label.toolTip()));
  } else {
    fits.push_back(Fit(Describe(label), text, label.sizeHint().width(), label.width(), label.toolTip()));
  }
}

void MeasureButton(const QAbstractButton& button, std::vector<TextFit>& fits) {
  const QString text = Readable(button.text());
  if (text.isEmpty()) return;
  int textWidth = TextWidth(button.fontMetrics(), text);
  if (!button.icon().isNull()) textWidth += button.iconSize().width() + 4;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = text;
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  int available = button.style()->subElementRect(contents, &option, &button).width();
  if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
    // a tool button draws its text over the whole button but its frame and its menu arrow
    available = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (tool->popupMode() == QToolButton::MenuButtonPopup)
      available -= button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &button);
  }
  fits.push_back(Fit(Describe(button), text, textWidth, available, button.toolTip()));
}

void MeasureGroupBox(const QGroupBox& box, std::vector<TextFit>& fits) {
  if (box.title().isEmpty()) return;
  fits.push_back(Fit(Describe(box), Readable(box.title()), box.minimumSizeHint().width(), box.width(), box.toolTip()));
}

// The current text of a combo box in the field the style leaves it beside the arrow (an
// editable one shows it in its line edit, whose margins are the line edit's own).
void MeasureComboBox(const QComboBox& combo, std::vector<TextFit>& fits) {
  const QString text = combo.currentText();
  if (text.isEmpty()) return;
  const QString tooltip = combo.toolTip();  // what a closed combo shows under the cursor
  const int needed = combo.fontMetrics().horizontalAdvance(text);
  if (const QLineEdit* edit = combo.lineEdit()) {
    const QMargins margins = edit->textMargins();
    const int available = edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2;
    fits.push_back(Fit(Describe(combo), text, needed, available, tooltip));
    return;
  }
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = false;
  option.frame = combo.hasFrame();
  option.currentText = text;
  option.currentIcon = combo.itemIcon(combo.currentIndex());
  option.iconSize = combo.iconSize();
  option.subControls = QStyle::SC_All;
  QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  if (!option.currentIcon.isNull()) field.setLeft(field.left() + option.iconSize.width() + 4);
  fits.push_back(Fit(Describe(combo), text, needed, field.width() - 2, tooltip));
}

// The part of [start, start + size) that lies inside [0, extent).
int VisiblePart(int start, int size, int extent) {
  return std::max(0, std::min(start + size, extent) - std::max(start, 0));
}

// Each header section as the header shows it. A section beyond the view's far side is scrolled
// to, as rows below the view are; one cut by a side shows only its part in view, and one
// scrolled out before the view's near side shows nothing where a reader starts.
void MeasureHeader(const QHeaderView& header, std::vector<TextFit>& fits) {
  const QAbstractItemModel* model = header.model();
  if (!model || header.orientation() != Qt::Horizontal) return;
  const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const int extent = header.viewport()->width();
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section) || header.sectionSize(section) == 0) continue;
    if (header.sectionViewportPosition(section) >= extent) continue;
    const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    const QVariant font = model->headerData(section, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : header.font());
    // the text stands in its section as aligned there and must lie whole in the part in view
    const int start = header.sectionViewportPosition(section);
    const int size = header.sectionSize(section);
    const int needed = TextWidth(metrics, text) + margin;
    const QVariant aligned = model->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole);
    const Qt::Alignment alignment = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : header.defaultAlignment();
    const QRect placed = QStyle::alignedRect(header.layoutDirection(), alignment, QSize(needed, 1), QRect(start, 0, size, 1));
    const int shown = VisiblePart(start, size, extent);
    const int visible = VisiblePart(placed.left(), needed, extent);
    fits.push_back(Fit(Describe(header) + " section " + std::to_string(section), text, needed,
                       visible < needed ? visible : shown,
                       model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString()));
  }
}

// The text of a cell as its delegate shows it.
QString CellText(const QAbstractItemView& view, const QModelIndex& index) {
  const QVariant value = index.data(Qt::DisplayRole);
  if (const auto* styled = qobject_cast<const QStyledItemDelegate*>(view.itemDelegateForIndex(index)))
    return styled->displayText(value, view.locale());
  return value.toString();
}

Qt::Alignment CellAlignment(const QModelIndex& index) {
  const QVariant alignment = index.data(Qt::TextAlignmentRole);
  return alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
}

// The room the style gives a cell's text, beside its check box and its icon.
QRect CellTextRoom(const QAbstractItemView& view, const QModelIndex& index, const QRect& cell, const QFont& font) {
  QStyleOptionViewItem option;
  option.initFrom(view.viewport());
  option.rect = cell;
  option.font = font;
  option.fontMetrics = QFontMetrics(font);
  option.index = index;
  option.text = CellText(view, index);
  option.features |= QStyleOptionViewItem::HasDisplay;
  if (index.data(Qt::CheckStateRole).isValid()) option.features |= QStyleOptionViewItem::HasCheckIndicator;
  if (!index.data(Qt::DecorationRole).isNull()) {
    option.features |= QStyleOptionViewItem::HasDecoration;
    const int small = view.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &view);
    option.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(small, small);
  }
  option.displayAlignment = CellAlignment(index);
  option.showDecorationSelected = view.style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, &view);
  const QRect room = view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return room.adjusted(margin, 0, -margin, 0);
}

bool WrapsText(const QAbstractItemView& view) {
  if (const auto* table = qobject_cast<const QTableView*>(&view)) return table->wordWrap();
  if (const auto* tree = qobject_cast<const QTreeView*>(&view)) return tree->wordWrap();
  if (const auto* list = qobject_cast<const QListView*>(&view)) return list->wordWrap();
  return false;
}

// A cell of a view that shows it: its text laid out in its room, wrapped where the view wraps
// texts, must lie whole in the part of the cell inside the view (a word wider than the room is
// cut, and so are more lines than the cell holds). A row cut by the view's lower edge is
// scrolled to and measured whole; columns are taken as their header sections are.
void MeasureCell(const QAbstractItemView& view, const QModelIndex& index, std::vector<TextFit>& fits) {
  if (view.indexWidget(index)) return;  // the widget over it is measured itself
  const QString text = CellText(view, index);
  if (text.isEmpty() || view.visualRect(index).left() >= view.viewport()->width()) return;
  const QVariant font = index.data(Qt::FontRole);
  const QFont cellFont = font.canConvert<QFont>() ? font.value<QFont>() : view.font();
  const QFontMetrics metrics(cellFont);
  const QRect room = CellTextRoom(view, index, view.visualRect(index), cellFont);
  QSize size(TextWidth(metrics, text), metrics.height() * (int(text.count(QLatin1Char('\n'))) + 1));
  bool wrapped = false;
  if (WrapsText(view) && room.width() > 0 && size.width() > room.width()) {
    const QRect lines = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, text);
    if (lines.width() <= room.width()) {
      size = lines.size();
      wrapped = true;
    }
  }
  const QRect placed = QStyle::alignedRect(view.layoutDirection(), CellAlignment(index), size, room);
  const int left = std::max(room.left(), 0);
  const int right = std::min(room.right() + 1, view.viewport()->width());
  const int visible = std::max(0, std::min(placed.right() + 1, right) - std::max(placed.left(), left));
  const std::string where = Describe(view) + " cell " + std::to_string(index.row()) + "," + std::to_string(index.column());
  const QString tooltip = index.data(Qt::ToolTipRole).toString();
  if (visible < size.width() || !wrapped) {
    fits.push_back(Fit(where, text, size.width(), visible < size.width() ? visible : std::max(0, right - left), tooltip));
  } else {
    fits.push_back(Fit(where, text, size.height(), room.height(), tooltip));
  }
}

// The rows of a view that lie in its viewport, from the top one down.
std::vector<QModelIndex> RowsInView(const QAbstractItemView& view) {
  std::vector<QModelIndex> rows;
  const QAbstractItemModel* model = view.model();
  if (!model) return rows;
  const int height = view.viewport()->height();
  if (const auto* tree = qobject_cast<const QTreeView*>(&view)) {
    for (QModelIndex row = tree->indexAt(QPoint(1, 1)); row.isValid(); row = tree->indexBelow(row)) {
      if (tree->visualRect(row).top() >= height) break;
      rows.push_back(row.siblingAtColumn(0));
    }
    return rows;
  }
  const auto* table = qobject_cast<const QTableView*>(&view);
  const auto* list = qobject_cast<const QListView*>(&view);
  for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
    if ((table && table->isRowHidden(row)) || (list && list->isRowHidden(row))) continue;
    const QModelIndex index = model->index(row, list ? list->modelColumn() : 0, view.rootIndex());
    // a table's row is placed by its header, as its first column may be hidden
    const int top = table ? table->rowViewportPosition(row) : view.visualRect(index).top();
    const int bottom = table ? top + table->rowHeight(row) - 1 : view.visualRect(index).bottom();
    if (bottom < 0 || top >= height) continue;
    rows.push_back(index);
  }
  return rows;
}

// Every cell of the rows in view, a column scrolled out of the view reading as cut.
void MeasureItemView(const QAbstractItemView& view, std::vector<TextFit>& fits) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  const auto* table = qobject_cast<const QTableView*>(&view);
  const auto* tree = qobject_cast<const QTreeView*>(&view);
  const int columns = table || tree ? model->columnCount(view.rootIndex()) : 1;
  for (const QModelIndex& row : RowsInView(view)) {
    for (int column = 0; column < columns; ++column) {
      if (table && (table->isColumnHidden(column) || table->columnWidth(column) == 0)) continue;
      if (tree && (tree->isColumnHidden(column) || tree->columnWidth(column) == 0)) continue;
      if (table && (table->rowSpan(row.row(), column) > 1 || table->columnSpan(row.row(), column) > 1)) continue;
      MeasureCell(view, columns == 1 ? row : row.siblingAtColumn(column), fits);
    }
  }
}

}  // namespace

std::vector<TextFit> MeasureWindowTexts(const QWidget& window) {
  std::vector<TextFit> fits;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || widget->width() <= 0) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) MeasureLabel(*label, fits);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) MeasureButton(*button, fits);
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) MeasureGroupBox(*box, fits);
    else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) MeasureComboBox(*combo, fits);
    else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) MeasureHeader(*header, fits);
    else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) MeasureItemView(*view, fits);
  }
  return fits;
}

std::string TextFitLines(const std::string& picture, const std::vector<TextFit>& fits) {
  std::string lines;
  for (const TextFit& fit : fits)
    lines += picture + "\t" + fit.widget + "\t" + std::to_string(fit.needed) + "\t" + std::to_string(fit.available) +
             "\t" + fit.text + (fit.inTooltip ? "\ttooltip" : "") + "\n";
  return lines;
}

}  // namespace veltra
