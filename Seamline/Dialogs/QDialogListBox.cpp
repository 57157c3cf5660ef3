#include "QDialogListBox.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>

#include "CSeamline.h"
#include "ODBC/LoadDataBase.h"
#include "SLHelpers.h"
#include "ui_QDialogListBox.h"

namespace {


int TitleIdOf(slTypeDialogListBox kind) {
  switch (kind) {
    case slDialogListBoxMaterial: return 30559;
    case slDialogListBoxWeld: return 32238;
    case slDialogListBoxScale: return 32239;
    default: return 0;
  }
}

int ChooseTextId(slTypeDialogListBox kind) {
  switch (kind) {
    case slDialogListBoxWeld: return 32241;
    case slDialogListBoxScale: return 32242;
    case slDialogListBoxMaterial: return 32210;
    default: return 32208;
  }
}

bool IsMenuKind(slTypeDialogListBox kind) { return kind == slDialogListBoxWeld || kind == slDialogListBoxScale; }

}  // namespace

QDialogListBox::QDialogListBox(QWidget* parent, slTypeDialogListBox& typeList, std::vector<std::wstring>& arrStr,
                               double* pDouble)
    : QDialogBase(parent, 1608), arrStr_(arrStr), typeList_(typeList), pDouble_(pDouble),
      ui(new Ui::QDialogListBox) {
  ui->setupUi(this);
  bMenu_ = IsMenuKind(typeList_);
  if (const int titleId = TitleIdOf(typeList_)) {
    const QString title = QLoadStr(titleId);
    setWindowTitle(typeList_ == slDialogListBoxMaterial ? title.toUpper() : title);
  }
  SetupDialog(true, true, QCursor::pos(), QSize(0, 0));
  InitDialogListBox();
}

QDialogListBox::~QDialogListBox() { delete ui; }

void QDialogListBox::InitDialogListBox() {
  QListWidget* list = ui->listWidget;
  switch (typeList_) {
    case slDialogListBoxTT:
    case slDialogListBoxSsilkaTT: LoadDataBase(slBDTextTT, &arrStr_, "TemplateTT", {}, true, {}); break;
    case slDialogListBoxOtherTT: LoadDataBase(slBDTextOtherTT, &arrStr_, "TemplateOtherTT", {}, true, {}); break;
    case slDialogListBoxMaterial: {
      list->setSelectionMode(QAbstractItemView::SingleSelection);
      stDBParamMaterial materials{&arrStr_, &arrDouble_};
      LoadDataBase(slBDListMaterialOther, &materials, "MaterialOther", {}, true, {});
      break;
    }
    case slDialogListBoxWeld: FillMenu({30046, 30047, 30048, 30885}, {}); break;
    case slDialogListBoxScale:
      FillMenu({32240, 32240, 32240, 32240, 32240, 32240},
               {QStringLiteral(" 1 : 2"), QStringLiteral(" 1 : 1"), QStringLiteral(" 2 : 1"), QStringLiteral("2,5 : 1"),
                QStringLiteral("4 : 1"), QStringLiteral("5 : 1")});
      break;
    default: return;
  }
  if (!bMenu_) {
    for (const std::wstring& text : arrStr_) list->addItem(QString::fromStdWString(text));
    ShowWholeTextsInToolTips(list);  // a requirement may be longer than the list is wide
  }
  int current = 0;
  if (typeList_ == slDialogListBoxTT || typeList_ == slDialogListBoxSsilkaTT) {
    const int stored = g_CSeamline ? g_CSeamline->GetParLib().iSelTmplateTT : 0;
    current = stored >= 0 && stored < list->count() ? stored : 0;
  } else if (typeList_ == slDialogListBoxScale) {
    current = 1;
  }
  if (current < list->count()) list->setCurrentRow(current);
}

// A fixed menu: the texts of the ids, each followed by its suffix.
void QDialogListBox::FillMenu(const std::vector<int>& textIds, const QStringList& suffixes) {
  QListWidget* list = ui->listWidget;
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (size_t i = 0; i < textIds.size(); ++i) {
    const QString text = QLoadStr(textIds[i]) + (i < static_cast<size_t>(suffixes.size()) ? suffixes[static_cast<qsizetype>(i)] : QString());
    list->addItem(text);
    widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  SetSizeDialogListBox(static_cast<int>(textIds.size()), widest);
}

void QDialogListBox::SetSizeDialogListBox(int rows, int width) {
  QListWidget* list = ui->listWidget;
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int rowHeight = list->count() > 0 ? list->sizeHintForRow(0) : list->fontMetrics().height();
  list->resize(width + 20, rows * rowHeight);
  const int height = list->frameSize().height() + 5;
  setMinimumSize(width + 20, height);
  setMaximumSize(width + 20, height);
  resize(width + 20, height);
  QPoint topLeft = pos();
  SetCursorToDialog(topLeft);
}

void QDialogListBox::resizeEvent(QResizeEvent* event) {
  QDialogBase::resizeEvent(event);
  ui->listWidget->resize(width(), height());
}

bool QDialogListBox::HasSelection() const { return !ui->listWidget->selectedItems().isEmpty(); }

void QDialogListBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.setStyleSheet(QStringLiteral("QMenu:item{padding: 2px 10px 2px 32px;}"));
  QAction* choose = menu.addAction(QLoadStr(ChooseTextId(typeList_)), this, &QDialogListBox::accept);
  choose->setEnabled(HasSelection());
  menu.addSeparator();
  const bool fixedOrMaterial = bMenu_ || typeList_ == slDialogListBoxMaterial;
  menu.addAction(QLoadStr(fixedOrMaterial ? 32211 : 32209), this, &QDialogListBox::OnClose);
  if (!bMenu_) {
    menu.addSeparator();
    menu.addAction(QLoadStr(32179), this, &QDialogListBox::OnEditList);
  }
  menu.exec(event->globalPos());
}

void QDialogListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
  } else if (event->key() == Qt::Key_Enter) {
    if (HasSelection()) accept();
  } else {
    QDialogBase::keyPressEvent(event);
  }
}

void QDialogListBox::accept() {
  QListWidget* list = ui->listWidget;
  if (bMenu_) {
    const int first = typeList_ == slDialogListBoxScale ? slDialogListScale_1_2 : slDialogListStWeld;
    typeList_ = static_cast<slTypeDialogListBox>(first + list->currentRow());
  } else {
    arrStr_.clear();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    for (const QListWidgetItem* item : selected) arrStr_.push_back(item->text().toStdWString());
    if (typeList_ == slDialogListBoxMaterial && selected.size() == 1 && pDouble_) {
      const auto row = static_cast<size_t>(list->row(selected.front()));
      if (row < arrDouble_.size()) *pDouble_ = arrDouble_[row];
    }
  }
  QDialogBase::accept();
}

void QDialogListBox::reject() {
  arrStr_.clear();
  QDialogBase::reject();
}

void QDialogListBox::OnClose() {
  typeList_ = slDialogListClose;
  reject();
}

void QDialogListBox::OnEditList() {
  typeList_ = slDialogListEdit;
  reject();
}
