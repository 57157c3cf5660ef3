/*
 * Turns the fragment files of one standard's folder into a scrolling grid of preview buttons and
 * hands back the type of the chosen one. The constructor builds the file masks and folder path,
 * then SetNewStrAndColumn computes button sizes, makes the grid and, while there are no buttons,
 * creates them from the sorted files. Dialog resizes and the context menu go through that same
 * method. Keys and the wheel come in through an event filter on the scroll area's viewport. Focus
 * and scroll corrections are queued, so they run after the layout work that asked for them.
 */
#include "QDialogTypeSvHov.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <map>

#include "CSeamline.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/LoadDataBase.h"
#include "QButtonViewDoc.h"
#include "QDialogBaseWeld.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "ui_QDialogTypeSvHov.h"

namespace {

struct PageSize {
  int columns;
  int rows;
};

// Modes 0 to 14.
constexpr PageSize kPageSizes[] = {{2, 2}, {3, 2}, {3, 3}, {4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3},
                                   {5, 4}, {5, 5}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}};
constexpr int kDefaultMode = QDialogTypeSvHov::slSizeButton_4_3;
constexpr int kSpacing = 2;
constexpr int kScrollMargin = 2;
constexpr int kInset = 5;

// Family letters in their display order: butt, corner, tee, lap, others.
const QString kFamilies[] = {QStringLiteral("\u0441"), QStringLiteral("\u0443"), QStringLiteral("\u0442"),
                             QStringLiteral("\u043D"), QStringLiteral("\u043F")};

// Gives a reference, so an assignment through it changes the page mode in the library's
// parameters; without g_CSeamline it changes a static shared by later dialogs.
int32_t& StoredPage() {
  static int32_t none = kDefaultMode;
  return g_CSeamline ? g_CSeamline->GetParLib().nPage : none;
}

}  // namespace

QDialogTypeSvHov::QDialogTypeSvHov(QWidget* parent, const std::wstring& wsStandart, const std::wstring& wsTip,
                                   const std::wstring& wsFiltrTip, const std::wstring& wsDopNameFile)
    : QDialogBase(parent, 1617), qTipOut_(QString::fromStdWString(wsTip)), ui(new Ui::QDialogTypeSvHov) {
  ui->setupUi(this);
  QString title = QStringLiteral("ТИПЫ СВАРНЫХ ШВОВ ПО ") + QString::fromStdWString(wsStandart);
  if (!wsFiltrTip.empty()) title += QStringLiteral("::") + QString::fromStdWString(wsFiltrTip);
  setWindowTitle(title);
  qStandart_ = QString::fromStdWString(wsStandart);
  SetupDialog(true, true, QPoint(0, 0), QSize(0, 0));
  QString mask = wsFiltrTip.empty() ? QStringLiteral("?") : QString::fromStdWString(wsFiltrTip);
  for (int i = 0; i < 6; ++i) {
    mask += QLatin1Char('?');
    qMaskList_ << mask + QString::fromStdWString(wsDopNameFile);
  }
  ui->scrollArea->viewport()->installEventFilter(this);
  ui->scrollArea->viewport()->setAutoFillBackground(false);
  ui->scrollArea->viewport()->setAttribute(Qt::WA_Hover, false);
  adjust_ = ui->scrollArea->frameWidth() + 1;
  connect(ui->scrollArea->verticalScrollBar(), &QScrollBar::sliderReleased, this, &QDialogTypeSvHov::OnSliderReleased);
  InitDialogTypeSvHov();
  ResizeDialog();
}

QDialogTypeSvHov::~QDialogTypeSvHov() {
  // The buttons go first, while the grid they are removed from still exists.
  DeleteButtonView();
  delete pGrid_;
  delete ui;
}

void QDialogTypeSvHov::InitDialogTypeSvHov() {
  nStrButton_ = nPageButton_ = 1;
  iHeightButton_ = 0;
  iStr_ = 0;
  iFocusButton_ = -1;
  const std::wstring standard = qStandart_.toStdWString();
  // The standard's name is one folder below the data folder, never a path of its own.
  if (g_CSeamline && CheckPathComponent(standard))
    qPath_ = QString::fromStdWString(FieldText(g_CSeamline->GetParLib().wsPathDataWeld) + standard);
  SetNewStrAndColumn(StoredPage());
}

// The scroll area follows the dialog; the grid is laid out again and the scroll position snaps.
void QDialogTypeSvHov::ResizeDialog() {
  ui->scrollArea->resize(width() - 2 * kInset, height() - 2 * kInset);
  SetNewStrAndColumn(StoredPage());
  QueueSnap();
}

void QDialogTypeSvHov::resizeEvent(QResizeEvent* event) {
  QDialogBase::resizeEvent(event);
  // SetNewStrAndColumn sets bResizing_ too while it resizes the dialog itself; without this check
  // that resize would start a second layout inside the first.
  if (bResizing_) return;
  bResizing_ = true;
  ResizeDialog();
  bResizing_ = false;
}

// ---------------------------------------------------------------- the grid

void QDialogTypeSvHov::SetNewStrAndColumn(int mode) {
  // A plain resize of the dialog recomputes the button sizes but keeps the grid object; a new mode
  // rebuilds the grid as well.
  const bool changed = mode != iIdMenu_;
  if (changed) {
    iIdMenu_ = mode;
    if (mode >= 0 && mode < static_cast<int>(std::size(kPageSizes))) {
      StoredPage() = mode;
      nStrButton_ = kPageSizes[mode].columns;
      nPageButton_ = kPageSizes[mode].rows;
    } else if (mode == slSizeButton_Min || mode == slSizeButton_Max) {
      // Min and Max change the window but not the columns, rows or stored page. The scroll area is
      // sized here because resizeEvent returns early while bResizing_ is set.
      bResizing_ = true;
      resize(mode == slSizeButton_Min ? minimumSize() : maximumSize());
      ui->scrollArea->resize(width() - 2 * kInset, height() - 2 * kInset);
      bResizing_ = false;
      SetToCentrScreen();
    } else {
      // A mode outside the enum falls back to four columns by three rows, and the stored value is
      // replaced too, so the next call finds the two equal.
      iIdMenu_ = kDefaultMode;
      StoredPage() = kDefaultMode;
      nStrButton_ = kPageSizes[kDefaultMode].columns;
      nPageButton_ = kPageSizes[kDefaultMode].rows;
    }
  }
  InitScrollBar();
  if (changed) NewGrid();
  if (arrButton_.empty())
    CreateButtons();
  else
    PlaceButtons(changed);
  // The grid takes the new sizes at once, not only when the event loop lays it out.
  pGrid_->activate();
  if (changed && iFocusButton_ >= 0) QueueFocus();
}

// Button sizes that fill the visible part of the scroll area with the grid's margins and
// spacing, so that no column or row is cut.
void QDialogTypeSvHov::InitScrollBar() {
  // The scroll bar's width is taken off even when the bar is hidden, so the columns keep their
  // width when it appears. With 4 columns and 406 pixels across, the gaps take 2 * 3 = 6 and each
  // button gets 400 / 4 = 100.
  const int scrollBar = ui->scrollArea->verticalScrollBar()->sizeHint().width();
  const int across = ui->scrollArea->width() - scrollBar - 2 * adjust_ - 2 * kScrollMargin;
  const int down = ui->scrollArea->height() - 2 * adjust_ - 2 * kScrollMargin;
  iWidthButton_ = std::max(1, (across - kSpacing * (nStrButton_ - 1)) / nStrButton_);
  iHeightButton_ = std::max(1, (down - kSpacing * (nPageButton_ - 1)) / nPageButton_);
}

void QDialogTypeSvHov::NewGrid() {
  // A widget holds one layout at a time, so the old grid has to be deleted before the new one is
  // made on the same contents widget. Deleting a layout leaves its widgets alive.
  if (pGrid_) {
    for (QButtonViewDoc* button : arrButton_) pGrid_->removeWidget(button);
    delete pGrid_;
  }
  pGrid_ = new QGridLayout(ui->scrollAreaWidgetContents);
  pGrid_->setHorizontalSpacing(kSpacing);
  pGrid_->setVerticalSpacing(kSpacing);
  pGrid_->setSizeConstraint(QLayout::SetFixedSize);
  pGrid_->setContentsMargins(kScrollMargin, kScrollMargin, kScrollMargin, kScrollMargin);
  for (size_t i = 0; i < arrButton_.size(); ++i) {
    const int index = static_cast<int>(i);
    pGrid_->addWidget(arrButton_[i], index / nStrButton_, index % nStrButton_, Qt::AlignLeft | Qt::AlignTop);
  }
}

void QDialogTypeSvHov::PlaceButtons(bool /*addToGrid*/) {
  const int width = iWidthButton_;
  for (size_t i = 0; i < arrButton_.size(); ++i) {
    const int index = static_cast<int>(i);
    const int row = index / nStrButton_, column = index % nStrButton_;
    // The corners of this QRect are inclusive, hence the - 1: with a width of 100, column 1 covers
    // 100 to 199. The gaps are left out here; the grid layout adds them.
    QRect place(QPoint(column * width, row * iHeightButton_),
                QPoint((column + 1) * width - 1, row * iHeightButton_ + iHeightButton_ - 1));
    arrButton_[i]->Update(place);
  }
  // Rounds up, so a part-filled last row counts: 9 buttons in 4 columns give (9 + 3) / 4 = 3 rows.
  iStr_ = arrButton_.empty() ? 0 : (static_cast<int>(arrButton_.size()) + nStrButton_ - 1) / nStrButton_;
}

void QDialogTypeSvHov::CreateButtons() {
  QStringList files, names, descriptions;
  FindFileFrw(files, names, descriptions);
  // Under a QDialogBaseWeld parent a double click accepts the dialog; with another parent no such
  // connection is made here.
  const bool designationDialog = qobject_cast<QDialogBaseWeld*>(parentWidget()) != nullptr;
  for (int i = 0; i < files.size(); ++i) {
    auto* button = new QButtonViewDoc(ui->scrollAreaWidgetContents, files[i], names[i], descriptions[i], i);
    button->setAccessibleName(names[i]);
    arrButton_.push_back(button);
    if (designationDialog) {
      connect(button, &QButtonViewDoc::doubleClicked, this, [this, button] {
        if (focusWidget() != button) return;
        iFocusButton_ = button->GetIndexButton();
        accept();
      });
    }
  }
  iCountButton_ = static_cast<int>(arrButton_.size());
  PlaceButtons(true);
  for (size_t i = 0; i < arrButton_.size(); ++i) {
    const int index = static_cast<int>(i);
    pGrid_->addWidget(arrButton_[i], index / nStrButton_, index % nStrButton_, Qt::AlignLeft | Qt::AlignTop);
    arrButton_[i]->show();
  }
  if (arrButton_.empty()) return;
  iFocusButton_ = 0;
  for (size_t i = 0; i < arrButton_.size(); ++i) {
    if (arrButton_[i]->GetTip() != qTipOut_) continue;
    iFocusButton_ = static_cast<int>(i);
    break;
  }
  QueueFocus();
}

void QDialogTypeSvHov::DeleteButtonView() {
  for (QButtonViewDoc* button : arrButton_) {
    if (pGrid_) pGrid_->removeWidget(button);
    delete button;
  }
  arrButton_.clear();
  iCountButton_ = 0;
}

// ---------------------------------------------------------------- the fragments

void QDialogTypeSvHov::FindFileFrw(QStringList& files, QStringList& names, QStringList& descriptions) {
  // The path stays empty when there is no g_CSeamline or the standard's name fails
  // CheckPathComponent; the grid then has no buttons.
  if (qPath_.isEmpty()) return;
  QDir folder(qPath_);
  folder.setNameFilters(qMaskList_);
  // Without QDir::CaseSensitive the masks ignore case, so a capital filter letter still finds
  // files whose names start with the small letters in kFamilies.
  folder.setFilter(QDir::Files | QDir::NoDotAndDotDot);
  folder.setSorting(QDir::Unsorted);
  std::vector<FoundFile> found;
  for (const QFileInfo& file : folder.entryInfoList()) {
    QString name = file.completeBaseName();
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    // The name ends before the first underscore while the path stays whole; files that differ only
    // after it each get their own button.
    if (cut >= 0) name.truncate(cut);
    found.push_back({file.filePath(), name});
  }
  if (found.empty()) return;
  std::vector<stDBThicknessParts> rows;
  // A database that cannot be read has said so itself: its types are then shown without a word more.
  const bool read = LoadDataBase(slBDStandartAllTipInfo, &rows, ToUtf8(qStandart_.toStdWString()), "", true, "");
  std::vector<std::pair<std::wstring, std::wstring>> info;
  info.reserve(rows.size());
  for (const stDBThicknessParts& row : rows) info.emplace_back(row.tip, row.wsThickness);
  // The calls append to the same three lists, so the order of kFamilies is the display order. A
  // file whose name starts with none of these letters gets no button.
  for (const QString& letter : kFamilies) SortArrayFile(files, found, names, descriptions, letter, info, read);
}

// One family: its names shorter first, then by name; each type with its description, or with
// none, so that files, names and descriptions stay aligned. Types the database read does not
// describe are warned of once in the command.
void QDialogTypeSvHov::SortArrayFile(QStringList& files, const std::vector<FoundFile>& found, QStringList& names,
                                     QStringList& descriptions, const QString& letter,
                                     const std::vector<std::pair<std::wstring, std::wstring>>& info,
                                     bool bInfoRead) {
  std::vector<const FoundFile*> family;
  for (const FoundFile& file : found)
    if (file.name.startsWith(letter, Qt::CaseSensitive)) family.push_back(&file);
  std::stable_sort(family.begin(), family.end(), [](const FoundFile* a, const FoundFile* b) {
    // Length in UTF-8 puts numbers in natural order: a Cyrillic family letter takes 2 bytes and a
    // digit 1, so the letter with 2 (3 bytes) comes before the letter with 12 (4 bytes), where
    // plain text order would reverse them.
    const qsizetype la = a->name.toUtf8().size(), lb = b->name.toUtf8().size();
    return la != lb ? la < lb : a->name < b->name;
  });
  for (const FoundFile* file : family) {
    const QString type = file->name.mid(letter.size());
    files << file->path;
    names << type;
    const std::wstring wanted = type.toStdWString();
    const auto row = std::find_if(info.begin(), info.end(), [&](const auto& entry) { return entry.first == wanted; });
    if (row == info.end()) {
      if (bInfoRead) LibMessageOncePerCommand(LoadStr(30919), vtapi::vtMessageWarning);
      descriptions << QString();
    } else {
      descriptions << QString::fromStdWString(row->second);
    }
  }
}

// ---------------------------------------------------------------- choosing

void QDialogTypeSvHov::accept() {
  if (iFocusButton_ >= 0 && iFocusButton_ < static_cast<int>(arrButton_.size()))
    qTipOut_ = arrButton_[static_cast<size_t>(iFocusButton_)]->GetTip();
  if (qTipOut_.isEmpty()) return;
  QDialogBase::accept();
}

// After construction qTipOut_ is written only in accept, so after a cancel GetTip still gives the
// type the dialog was opened with.
void QDialogTypeSvHov::reject() { QDialogBase::reject(); }

// Stops Tab and Shift+Tab from moving the focus between the child widgets; the arrow keys move it
// through FocusButton.
bool QDialogTypeSvHov::focusNextPrevChild(bool /*next*/) { return false; }

int QDialogTypeSvHov::GetIndexFocusButton() const {
  QWidget* focus = focusWidget();
  for (size_t i = 0; i < arrButton_.size(); ++i)
    if (arrButton_[i] == focus) return static_cast<int>(i);
  return -1;
}

void QDialogTypeSvHov::FocusButton(int index) {
  if (arrButton_.empty()) return;
  // Clamping lets the callers pass a step past either end: with 10 buttons and 4 columns, Down
  // from 8 asks for 12 and lands on 9.
  index = std::clamp(index, 0, static_cast<int>(arrButton_.size()) - 1);
  iFocusButton_ = index;
  SetBtnFocus(arrButton_[static_cast<size_t>(index)]);
}

void QDialogTypeSvHov::SetBtnFocus(QButtonViewDoc* button) {
  if (!button) return;
  activateWindow();
  button->setFocus();
  ui->scrollArea->ensureWidgetVisible(button, 0, 2);
  ui->scrollArea->horizontalScrollBar()->setValue(0);
}

void QDialogTypeSvHov::SetNextButton(int step) {
  const int current = GetIndexFocusButton();
  if (current < 0) return;
  FocusButton(current + step);
}

void QDialogTypeSvHov::SetPrevButton(int step) {
  const int current = GetIndexFocusButton();
  if (current < 0) return;
  FocusButton(current - step);
}

// The keys of the grid; false for a key the grid does not take.
bool QDialogTypeSvHov::PressKey(QKeyEvent* event) {
  if (arrButton_.empty()) return false;
  const int current = GetIndexFocusButton();
  const int page = nPageButton_ * nStrButton_;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter takes the same path as a double click, through the button's signal. The key counts
      // as taken even when no button has the focus.
      if (current >= 0) emit arrButton_[static_cast<size_t>(current)]->doubleClicked();
      return true;
    case Qt::Key_Tab: return true;
    case Qt::Key_Home: FocusButton(0); return true;
    case Qt::Key_End: FocusButton(static_cast<int>(arrButton_.size()) - 1); return true;
    case Qt::Key_Left: SetPrevButton(1); return true;
    case Qt::Key_Right: SetNextButton(1); return true;
    case Qt::Key_Up: SetPrevButton(nStrButton_); return true;
    case Qt::Key_Down: SetNextButton(nStrButton_); return true;
    case Qt::Key_PageUp: SetPrevButton(page); return true;
    case Qt::Key_PageDown: SetNextButton(page); return true;
    default: return false;
  }
}

bool QDialogTypeSvHov::eventFilter(QObject* watched, QEvent* event) {
  if (watched != ui->scrollArea->viewport()) return QDialogBase::eventFilter(watched, event);
  switch (event->type()) {
    // Keys the focused button leaves unhandled pass up through its parents and reach the viewport
    // here.
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!PressKey(key)) return false;
      key->accept();
      return true;
    }
    case QEvent::Wheel: {
      // A wheel event moves one row whatever the size of its delta: 100 pixels of height and 2 of
      // spacing make a step of 102. The scroll bar itself keeps the value within its range.
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      QScrollBar* bar = ui->scrollArea->verticalScrollBar();
      const int row = iHeightButton_ + (pGrid_ ? pGrid_->verticalSpacing() : kSpacing);
      if (delta > 0) bar->setValue(bar->value() - row);
      if (delta < 0) bar->setValue(bar->value() + row);
      return true;
    }
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove: return true;
    default: return false;
  }
}

// ---------------------------------------------------------------- the page size

void QDialogTypeSvHov::contextMenuEvent(QContextMenuEvent* event) {
  const int current = GetIndexFocusButton();
  if (current >= 0) SetBtnFocus(arrButton_[static_cast<size_t>(current)]);
  QMenu menu(this);
  for (int mode = 0; mode < static_cast<int>(std::size(kPageSizes)); ++mode) {
    const QString text = QStringLiteral("  %1x%2").arg(kPageSizes[mode].columns).arg(kPageSizes[mode].rows);
    menu.addAction(GetIconSelectPage(mode), text)->setData(mode);
  }
  menu.addSeparator();
  menu.addAction(QLoadStr(30955))->setData(static_cast<int>(slSizeButton_Min));
  menu.addAction(QLoadStr(30563))->setData(static_cast<int>(slSizeButton_Max));
  if (QAction* chosen = menu.exec(event->globalPos())) OnAction(chosen);
}

QIcon QDialogTypeSvHov::GetIconSelectPage(int mode) const {
  // After Min or Max the mark stays on the page size, since those two do not change StoredPage.
  return mode == StoredPage() ? QIcon(QStringLiteral(":/images/res/Set.png")) : QIcon();
}

void QDialogTypeSvHov::OnAction(QAction* action) {
  if (!action) return;
  const int current = GetIndexFocusButton();
  // Saved before the layout because SetNewStrAndColumn queues the focus by this index. That queued
  // focus runs before the snap queued below, so the scroll position still ends on a whole row.
  if (current >= 0) iFocusButton_ = current;
  SetNewStrAndColumn(action->data().toInt());
  QueueSnap();
}

void QDialogTypeSvHov::SetToCentrScreen() {
  const QRect screen = CSeamline::GetRectScreen();
  move(screen.x() + (screen.width() - frameGeometry().width()) / 2,
       screen.y() + (screen.height() - frameGeometry().height()) / 2);
}

// ---------------------------------------------------------------- queued steps

void QDialogTypeSvHov::OnSliderReleased() {
  if (!pGrid_ || arrButton_.empty()) return;
  QScrollBar* bar = ui->scrollArea->verticalScrollBar();
  // Rounds down to a whole row: with a step of 102, position 250 becomes 250 / 102 * 102 = 204.
  const int step = iHeightButton_ + pGrid_->verticalSpacing();
  if (step > 0) bar->setValue(bar->value() / step * step);
}

void QDialogTypeSvHov::QueueSnap() { QMetaObject::invokeMethod(this, &QDialogTypeSvHov::OnSliderReleased, Qt::QueuedConnection); }

// The lambda reads iFocusButton_ when it runs, so several queued calls all use the latest index.
// With the dialog as context object, Qt drops the call if the dialog is destroyed first.
void QDialogTypeSvHov::QueueFocus() {
  QMetaObject::invokeMethod(
      this, [this] { FocusButton(iFocusButton_); }, Qt::QueuedConnection);
}
