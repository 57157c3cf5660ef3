/*
 * Shows the welding standards in a table and edits the flag word of each through one combo box
 * that is laid over the current cell. Selecting or clicking a cell runs OnSelectItem, which places
 * and fills the box through EditParam and LoadComboBox; a choice in it runs OnSelectComboBox,
 * which changes the flag word in paramTmp_ and then the cell's text. Scrolling, header clicks and
 * column resizing close the box, because the cell moves from under it. The caller's list is
 * written only in accept.
 */
#include "QDialogDopParSt.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidgetItem>

#include <algorithm>
#include <array>

#include "HostTextFormat.h"
#include "SLHelpers.h"
#include "ui_QDialogDopParSt.h"

namespace {

constexpr int kDopParStId = 1631;
// The flag word holds the welding kind in bits 0 to 3, the part material in bits 4 to 7 and the
// separators in bits 12 to 14. For example, 0x5021 means kind 1, material entry 2 and the first
// and third separators on. Other bits are left as they are by the editing.
constexpr int kKindBits = 0xF;
constexpr int kMaterialBits = 0xF0;
constexpr int kFirstSeparatorBit = 12;
// The least widths of the columns; a column whose in-place editor needs more is widened to it
// and the window to all of them, so that editing a cell scrolls no column out of view.
constexpr int kColumnWidths[] = {90, 150, 410, 200};
// The position in this array and the next is the entry number in the combo box, so it must agree
// with KindEntry, MaterialEntry and OnSelectComboBox.
constexpr int kKindTexts[] = {31005, 31007, 31008};
constexpr int kMaterialTexts[] = {31005, 31009, 31010, 31011, 31012};
constexpr int kSeparatorColumn = 3;
constexpr int kNameColumn = 2;

QString SwitchField(int filtr, int bit) { return IsBit(filtr, bit) ? QStringLiteral(" ") : QStringLiteral("-"); }

// The entry of the part-material code: 1 to 4 for bit 4 to 7 alone, 0 otherwise.
int MaterialEntry(int filtr) {
  switch ((filtr & kMaterialBits) >> 4) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 8: return 4;
    default: return 0;
  }
}

// Only the codes 1 and 2 have an entry of their own; any other value, such as 3, is shown as entry
// 0.
int KindEntry(int filtr) {
  const int code = filtr & kKindBits;
  return code == 1 || code == 2 ? code : 0;
}

template <size_t N>
void AddEntries(QComboBox* combo, const int (&ids)[N]) {
  for (int id : ids) combo->addItem(QLoadStr(id));
}

template <size_t N>
QStringList Texts(const int (&ids)[N]) {
  QStringList texts;
  for (int id : ids) texts.append(QLoadStr(id));
  return texts;
}

// The width of a cell whose in-place editor shows the widest of `texts` whole: the editor
// stands 3 px inside the cell's left side and 2 px inside its right.
int CellWidthForEditor(const QComboBox& editor, const QStringList& texts) {
  int widest = 0;
  for (const QString& text : texts) widest = std::max(widest, editor.fontMetrics().horizontalAdvance(text));
  QStyleOptionComboBox option;
  option.initFrom(&editor);
  option.editable = false;
  option.frame = editor.hasFrame();
  const QSize contents(widest + 2, editor.fontMetrics().height());
  // The style adds the frame and the arrow button to the text's width; the 5 covers the two side
  // gaps that EditParam leaves.
  return editor.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &editor).width() + 5;
}

}  // namespace

// param_ refers to the caller's list, which must outlive the dialog, while paramTmp_ is the copy
// that all editing works on.
QDialogDopParSt::QDialogDopParSt(QWidget* parent, std::vector<stDBStandart>& param)
    : QDialogBase(parent, kDopParStId), param_(param), paramTmp_(param), ui(new Ui::QDialogDopParSt) {
  ui->setupUi(this);
  WidenToColumns();
  SetupDialog(true, false, QPoint(), QSize());
  QTableWidget* table = ui->tableWidget;
  QFont bold = table->horizontalHeader()->font();
  bold.setWeight(QFont::Bold);
  for (int column = 0; column < table->columnCount(); ++column)
    if (QTableWidgetItem* header = table->horizontalHeaderItem(column)) header->setFont(bold);
  connect(ui->checkBox, &QCheckBox::clicked, this, &QDialogDopParSt::OnLoadAll);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogDopParSt::reject);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogDopParSt::accept);
  connect(table, &QTableWidget::itemClicked, this, qOverload<QTableWidgetItem*>(&QDialogDopParSt::OnSelectItem));
  connect(table, &QTableWidget::itemChanged, this, qOverload<QTableWidgetItem*>(&QDialogDopParSt::OnSelectItem));
  connect(table, &QTableWidget::itemSelectionChanged, this, qOverload<>(&QDialogDopParSt::OnSelectItem));
  connect(ui->comboBox, &QComboBox::activated, this, &QDialogDopParSt::OnSelectComboBox);
  // As a child of the table the box takes its position in the table's own coordinates, which is
  // what EditParam computes.
  ui->comboBox->setParent(table);
  ui->comboBox->hide();
  rect_ = ui->comboBox->geometry();
  CreateTableWidget();
  // Filling the table makes the first cell current, which can open its editor through the
  // selection signal; the dialog starts with the editor closed.
  CloseEditParam();
  SetTextToolTips(table, 31016, 30926, QStringLiteral("QTableWidget:focus{border: 2px solid #00FFFF;}"), false);
  table->horizontalScrollBar()->installEventFilter(this);
  table->verticalScrollBar()->installEventFilter(this);
  table->viewport()->installEventFilter(this);
  connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this, &QDialogDopParSt::OnClickedHeader);
  connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, &QDialogDopParSt::OnClickedHeader);
  ui->label_2->setStyleSheet(QStringLiteral("QLabel{border-style: inset; border-width: 1px;}"));
  ui->checkBox->setStyleSheet(QStringLiteral("QCheckBox:focus{outline: 1px dotted #000000;}"));
}

QDialogDopParSt::~QDialogDopParSt() { delete ui; }

QString QDialogDopParSt::GetTextSpace(int filtr) {
  return FormatHostText(31933, SwitchField(filtr, kFirstSeparatorBit).toStdWString(),
                        SwitchField(filtr, kFirstSeparatorBit + 1).toStdWString(),
                        SwitchField(filtr, kFirstSeparatorBit + 2).toStdWString());
}

QString QDialogDopParSt::GetTextInfoSt(int filtr, bool bParam) {
  return bParam ? QLoadStr(kKindTexts[KindEntry(filtr)]) : QLoadStr(kMaterialTexts[MaterialEntry(filtr)]);
}

std::array<int, 4> QDialogDopParSt::ColumnWidths() const {
  // what each in-place editor shows closed (the separator editor its summary; the entries that
  // switch a separator are read in its open list), none over the names
  const QStringList shown[] = {Texts(kKindTexts), Texts(kMaterialTexts), {}, {GetTextSpace(0), GetTextSpace(0x7 << kFirstSeparatorBit)}};
  std::array<int, 4> widths{};
  for (int column = 0; column < 4; ++column) {
    widths[column] = kColumnWidths[column];
    // The name column has no texts here and so keeps its least width, since it is never edited in
    // place.
    if (!shown[column].isEmpty())
      widths[column] = std::max(widths[column], CellWidthForEditor(*ui->comboBox, shown[column]));
  }
  return widths;
}

void QDialogDopParSt::WidenToColumns() {
  QTableWidget* table = ui->tableWidget;
  const std::array<int, 4> widths = ColumnWidths();
  // The columns' sum alone is not enough: the frame on both sides and a vertical scroll bar take
  // room too. With the least widths the columns need 850 px before these are added.
  int needed = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
  for (int width : widths) needed += width;
  const int more = needed - table->width();
  if (more <= 0) return;
  // The limits are raised before the resize, which would otherwise be held to the old maximum. The
  // widgets and buttons below then follow by the same amount.
  setMinimumWidth(minimumWidth() + more);
  setMaximumWidth(maximumWidth() + more);
  resize(width() + more, height());
  for (QWidget* wide : {static_cast<QWidget*>(ui->label_1), static_cast<QWidget*>(table), static_cast<QWidget*>(ui->label_2)})
    wide->resize(wide->width() + more, wide->height());
  for (QWidget* button : {ui->okButton, ui->cancelButton, ui->helpButton}) button->move(button->x() + more, button->y());
}

void QDialogDopParSt::CreateTableWidget() {
  ui->tableWidget->setWordWrap(false);  // a long name reads on one line
  const std::array<int, 4> widths = ColumnWidths();
  for (int column = 0; column < 4; ++column) ui->tableWidget->setColumnWidth(column, widths[column]);
  LoadTabl(true);
}

void QDialogDopParSt::LoadTabl(bool bLoadAll) {
  {
    // Setting items emits itemChanged, which would open the editor for each new cell. The block
    // ends before setCurrentCell, so that the selection of the first row is handled normally.
    const QSignalBlocker blocker(ui->tableWidget);
    ClearTableWidget(ui->tableWidget, false);
    for (size_t i = 0; i < paramTmp_.size(); ++i)
      if (bLoadAll || paramTmp_[i].mark != 0) AppendStandard(static_cast<int>(i));
  }
  ui->tableWidget->resizeRowsToContents();
  CloseEditParam();
  ui->label_2->clear();
  ui->tableWidget->setCurrentCell(0, 0);
}

void QDialogDopParSt::AppendStandard(int index) {
  const stDBStandart& standard = paramTmp_[static_cast<size_t>(index)];
  QTableWidget* table = ui->tableWidget;
  const int row = table->rowCount();
  table->insertRow(row);
  auto* kind = new QTableWidgetItem(GetTextInfoSt(standard.filtr, true));
  // The row keeps its index in paramTmp_, because the two differ once unmarked standards are left
  // out: if only entries 1 and 4 are marked, rows 0 and 1 hold the indexes 1 and 4.
  kind->setData(Qt::UserRole, index);
  table->setItem(row, 0, kind);
  table->setItem(row, 1, new QTableWidgetItem(GetTextInfoSt(standard.filtr, false)));
  // a name longer than its column reads whole in the cell's tooltip
  auto* name = new QTableWidgetItem(QString::fromWCharArray(standard.name));
  name->setToolTip(name->text());
  table->setItem(row, kNameColumn, name);
  table->setItem(row, kSeparatorColumn, new QTableWidgetItem(GetTextSpace(standard.filtr)));
}

int QDialogDopParSt::GetIndexParam(int row) const {
  const QTableWidgetItem* item = ui->tableWidget->item(row, 0);
  return item ? item->data(Qt::UserRole).toInt() : row;
}

// A ticked box narrows the table to the standards whose mark is not zero.
void QDialogDopParSt::OnLoadAll() { LoadTabl(!ui->checkBox->isChecked()); }

void QDialogDopParSt::OnSelectItem() { OnSelectItem(ui->tableWidget->currentItem()); }

void QDialogDopParSt::OnSelectItem(QTableWidgetItem* item) {
  ui->label_2->clear();
  if (item) {
    ui->tableWidget->setCurrentItem(item);
    const int row = item->row();
    const int index = GetIndexParam(row);
    if (row >= 0 && index >= 0 && index < static_cast<int>(paramTmp_.size()))
      ui->label_2->setText(QString::fromWCharArray(paramTmp_[static_cast<size_t>(index)].comm));
    // A name cell only updates the comment label; it falls through to closing an editor that is
    // still open elsewhere.
    if (item->column() != kNameColumn) {
      EditParam(item, row, item->column());
      return;
    }
  }
  CloseEditParam();
}

void QDialogDopParSt::EditParam(QTableWidgetItem* item, int row, int column) {
  // Set as soon as an editor opens, whether or not a value is changed afterwards.
  bEdit_ = true;
  QTableWidget* table = ui->tableWidget;
  // Scrolling comes first, since the positions read below depend on it.
  table->scrollToItem(item);
  const int header = table->horizontalHeader()->height();
  const int left = table->columnViewportPosition(column);
  // Row positions count from the viewport, which begins under the header, so the header's height
  // is added to reach the table's coordinates.
  const int top = table->rowViewportPosition(row) + header;
  ui->comboBox->setGeometry(QRect(QPoint(left + 3, top + 3),
                                  QPoint(left + table->columnWidth(column) - 2, top + table->rowHeight(row) - 2)));
  LoadComboBox(row, column);
  ui->comboBox->show();
}

void QDialogDopParSt::CloseEditParam() {
  // isHidden tells whether the box itself was hidden, so the test also works before the dialog is
  // on screen, when isVisible would be false.
  if (ui->comboBox->isHidden()) return;
  ui->comboBox->hide();
  ui->comboBox->setGeometry(rect_);
  ui->comboBox->clear();
}

void QDialogDopParSt::LoadComboBox(int row, int column) {
  QComboBox* combo = ui->comboBox;
  combo->clear();
  const QTableWidgetItem* cell = ui->tableWidget->item(row, column);
  if (!cell) return;
  // The separator entries depend on the flag word, not on the cell's text, so they are built from
  // the record.
  if (column == kSeparatorColumn) return LoadColumnSpace(GetIndexParam(row));
  if (column == 0) AddEntries(combo, kKindTexts);
  if (column == 1) AddEntries(combo, kMaterialTexts);
  combo->setCurrentIndex(combo->findText(cell->text()));
}

void QDialogDopParSt::LoadColumnSpace(int index) {
  QComboBox* combo = ui->comboBox;
  combo->clear();
  if (index < 0 || index >= static_cast<int>(paramTmp_.size())) return;
  const int filtr = paramTmp_[static_cast<size_t>(index)].filtr;
  // Entry 0 is the summary shown while the list is closed; entries 1 to 3 each switch one
  // separator.
  combo->addItem(GetTextSpace(filtr));
  for (int i = 0; i < 3; ++i) {
    const bool on = IsBit(filtr, kFirstSeparatorBit + i);
    // Each separator has a pair of strings, the second for a set bit: with bit 13 set, i is 1 and
    // the id is 31934 + 2 + 1 = 31937.
    combo->addItem(QLoadStr(31934 + 2 * i + (on ? 1 : 0)));
  }
  combo->setCurrentIndex(0);
}

// The flag word must change before the cell's text: setText emits itemChanged, which runs
// OnSelectItem and refills this same box from the record and the cell.
void QDialogDopParSt::OnSelectComboBox() {
  QTableWidgetItem* item = ui->tableWidget->currentItem();
  if (!item) return;
  const int index = GetIndexParam(item->row());
  if (index < 0 || index >= static_cast<int>(paramTmp_.size())) return;
  int& filtr = paramTmp_[static_cast<size_t>(index)].filtr;
  const int entry = ui->comboBox->currentIndex();
  switch (item->column()) {
    case 0:
      filtr &= ~kKindBits;
      if (entry == 1 || entry == 2) filtr |= entry;
      item->setText(ui->comboBox->currentText());
      break;
    case 1:
      filtr &= ~kMaterialBits;
      // The reverse of MaterialEntry: entry 3 sets bit 6, which that function reads as code 4 and
      // turns back into 3. Entry 0 leaves all four bits clear.
      if (entry >= 1 && entry <= 4) filtr |= 1 << (3 + entry);
      item->setText(ui->comboBox->currentText());
      break;
    case kSeparatorColumn:
      // Toggles one bit, so choosing entry 2 twice switches bit 13 and back. Entry 0, the summary,
      // changes nothing.
      if (entry >= 1 && entry <= 3) filtr ^= 1 << (kFirstSeparatorBit - 1 + entry);
      // Rebuilt first, so that entry 0 already holds the new summary when it is copied to the
      // cell.
      LoadColumnSpace(index);
      item->setText(ui->comboBox->itemText(0));
      break;
    default: break;
  }
}

void QDialogDopParSt::OnClickedHeader() { CloseEditParam(); }

bool QDialogDopParSt::eventFilter(QObject* watched, QEvent* event) {
  const QTableWidget* table = ui->tableWidget;
  const bool scrollBar = watched == table->horizontalScrollBar() || watched == table->verticalScrollBar();
  const bool closes = (scrollBar && (event->type() == QEvent::Wheel || event->type() == QEvent::MouseButtonPress)) ||
                      (watched == table->viewport() && event->type() == QEvent::Wheel);
  if (closes) CloseEditParam();
  // The event is passed on after the editor closes, so the table still scrolls.
  return QDialogBase::eventFilter(watched, event);
}

void QDialogDopParSt::keyPressEvent(QKeyEvent* event) {
  const bool keypadEnter = event->key() == Qt::Key_Enter && (event->modifiers() & Qt::KeypadModifier);
  // With an editor open, Escape and the keypad's Enter close only that editor; without one they
  // reach the dialog as usual.
  if (!ui->comboBox->isHidden() && (keypadEnter || event->key() == Qt::Key_Escape)) {
    CloseEditParam();
    event->accept();
    return;
  }
  QDialogBase::keyPressEvent(event);
}

void QDialogDopParSt::accept() {
  // Until an editor has been opened, the caller's list is not written at all.
  if (bEdit_) param_ = paramTmp_;
  QDialogBase::accept();
}
