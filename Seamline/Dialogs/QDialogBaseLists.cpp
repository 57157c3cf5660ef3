// Lists and menus shared by several dialogs: designation variants, the preview-scale menu,
// fragment files of a standard, joint-kind filter flags and the tidying of size texts.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "QDialogBase.h"
#include "SLHelpers.h"

namespace {

const QString kComboFocus = QStringLiteral("QComboBox:focus{border: 2px solid #00FFFF;}");
const QString kButtonFocus = QStringLiteral("QPushButton:focus{border: 2px solid #00FFFF;}");

// The order is a contract: LoadListFrw stores the index as item data, GetStrFullImeFrw turns it
// back into the suffix, and the label text id is kFragmentLabelFirstId plus the index, so ".vpm"
// goes with 30827.
constexpr std::array<const char*, 4> kFragmentSuffixes = {".vfg", ".vfp", ".vpm", ".vam"};
constexpr int kFragmentLabelFirstId = 30825;

// The size hint depends on the items, so this has to run after the combo box is filled.
void WidenView(QComboBox* combo) { combo->view()->setMinimumWidth(combo->minimumSizeHint().width() + 10); }

void SetScaleButtonTip(QDialogBase& dialog, QPushButton* button, const QString& scale) {
  dialog.SetTextToolTips(button, QLoadStr(30829) + scale, QLoadStr(31906), kButtonFocus, false);
}

// Trailing zeros of a decimal number text go, then a trailing separator.
void TrimDecimal(std::wstring& text) {
  // Whole numbers must leave here, otherwise "100" would lose its zeros and become "1". With a
  // separator, "12,500" becomes "12,5" and "3.00" becomes "3".
  if (text.find_first_of(L",.") == std::wstring::npos) return;
  TrimRight(text, L'0');
  TrimRight(text, L'.');
  TrimRight(text, L',');
}

struct ListItem {
  QString text;
  QVariant data;
};

// Puts the items after the combo box's own ones and sorts them all by text, in one insertion;
// the order is that of sorting the model by its first column.
void AppendSorted(QComboBox* combo, QList<ListItem>& items) {
  auto* model = qobject_cast<QStandardItemModel*>(combo->model());
  // A model of another class cannot take prepared rows, so the items are added one by one and the
  // model sorts itself.
  if (!model) {
    for (const ListItem& item : items) combo->addItem(item.text, item.data);
    combo->model()->sort(0, Qt::AscendingOrder);
    return;
  }
  QList<ListItem> all;
  all.reserve(combo->count() + items.size());
  // Only the text and the user data of the existing items are carried over; the rows are built
  // anew, so any other role, such as an icon, does not survive.
  for (int i = 0; i < combo->count(); ++i) all.push_back({combo->itemText(i), combo->itemData(i)});
  all.append(items);
  // Stable sorting keeps items of equal text in their former order, the combo box's own ahead of
  // the added ones.
  std::stable_sort(all.begin(), all.end(),
                   [](const ListItem& a, const ListItem& b) { return a.text.compare(b.text, Qt::CaseSensitive) < 0; });
  QList<QStandardItem*> rows;
  rows.reserve(all.size());
  for (const ListItem& item : all) {
    auto* row = new QStandardItem(item.text);
    // Qt::UserRole is the role that itemData() and currentData() read by default.
    row->setData(item.data, Qt::UserRole);
    rows << row;
  }
  // Clearing deletes the old rows, so it has to come after they were copied above. The model then
  // takes ownership of the new ones.
  combo->clear();
  model->invisibleRootItem()->appendRows(rows);
}

}  // namespace

void QDialogBase::LoadListVariantObozn(QComboBox* combo, int index) {
  if (!combo) return;
  for (int id : {30438, 30439, 30440, 30441}) combo->addItem(QLoadStr(id));
  // An index outside 0..3 selects the first variant.
  combo->setCurrentIndex(index >= 0 && index <= 3 ? index : 0);
  SetTextToolTips(combo, 30459, 30458, kComboFocus, false);
  WidenView(combo);
}

void QDialogBase::LoadMenuScale(QMenu* menu, QPushButton* pPB, QToolButton* pTB) {
  if (!menu) return;
  menu->setTitle(QLoadStr(30444) + QStringLiteral("   "));
  if (pTB) pTB->setMenu(menu);
  // The order must follow slScaleParamLsM, because the position becomes the data of the action: "
  // 1 : 5" stands at 4, which is slScaleParam15.
  const QStringList texts = {QLoadStr(30124), QStringLiteral(" 2 : 1"), QStringLiteral(" 1 : 1"),
                             QStringLiteral(" 1 : 2"), QStringLiteral(" 1 : 5"), QStringLiteral(" 1 : 10")};
  for (int i = 0; i < texts.size(); ++i) {
    QAction* action = menu->addAction(texts[i]);
    action->setCheckable(true);
    action->setData(i);
    action->setChecked(i == slScaleParamScreen);
  }
  if (pPB) SetScaleButtonTip(*this, pPB, texts.front());
  if (pTB)
    SetTextToolTips(pTB, 32282, 30444,
                    QStringLiteral("QToolButton{border: 1px solid black; background-color: #E6E6E6;}"
                                   "QToolButton:focus{border: 2px solid #00FFFF;}"
                                   "QToolButton::menu-indicator{image:none}"),
                    false);
}

void QDialogBase::CheckedMenuScale(QMenu* menu, QPushButton* pPB, int index) {
  if (!menu) return;
  const QList<QAction*> actions = menu->actions();
  // The actions are not in an exclusive group, so the other marks have to be removed here. An
  // index outside the menu clears every mark and leaves the button's tooltip as it was.
  for (int i = 0; i < actions.size(); ++i) actions[i]->setChecked(i == index);
  if (pPB && index >= 0 && index < actions.size()) SetScaleButtonTip(*this, pPB, actions[index]->text());
}

// Appends file masks to nameFilters; an unknown mode returns false and adds none. In modes 0 and 2
// the "-?" mask also accepts a hyphen and one character after the name: for "C1" it finds
// "C1-2__шов3.vfg". Mode 1 adds the exact name with each of the four suffixes.
bool QDialogBase::CreateMaskFrw(QStringList& nameFilters, QString name, int iHovKromka) {
  switch (iHovKromka) {
    case 0:
      nameFilters << name + QStringLiteral("__шов*.vfg") << name + QStringLiteral("-?__шов*.vfg");
      return true;
    case 2:
      nameFilters << name + QStringLiteral("__кромка*.vfg") << name + QStringLiteral("-?__кромка*.vfg");
      return true;
    case 1:
      for (const char* suffix : kFragmentSuffixes) nameFilters << name + QLatin1String(suffix);
      return true;
    default: return false;
  }
}

// Items are taken as the iterator yields them and sorted once with the combo box's own items:
// the order is the same as sorting the model after every item.
void QDialogBase::LoadListFrw(QComboBox* combo, QDirIterator& files, bool bHovKromka) {
  if (!combo) return;
  QStringList labels;
  for (int i = 0; i < static_cast<int>(kFragmentSuffixes.size()); ++i) labels << QLoadStr(kFragmentLabelFirstId + i);
  QList<ListItem> items;
  int kind = 0;
  while (files.hasNext()) {
    files.next();
    const QFileInfo file = files.fileInfo();
    // Just the last suffix is removed, so a name with dots stays whole: "C1.2.vfg" gives "C1.2".
    QString text = file.completeBaseName();
    if (bHovKromka) {
      const QString suffix = QLatin1Char('.') + file.suffix();
      for (int i = 0; i < static_cast<int>(kFragmentSuffixes.size()); ++i) {
        if (suffix != QLatin1String(kFragmentSuffixes[static_cast<size_t>(i)])) continue;
        text += labels[i];
        kind = i;
      }
    }
    // Without bHovKromka the data is 0, the index of ".vfg", which is the suffix of the masks
    // CreateMaskFrw builds in modes 0 and 2.
    items.push_back({text, bHovKromka ? kind : 0});
  }
  AppendSorted(combo, items);
}

// Turns the text and data of a list item back into a file name: the text is cut at its first
// blank, which drops a label that follows one, and the suffix of the index is added. "C1 text"
// with type 1 gives "C1.vfp"; a type outside the table adds no suffix.
void QDialogBase::GetStrFullImeFrw(QString& item, int iTypeFrw) {
  const qsizetype blank = item.indexOf(QLatin1Char(' '));
  if (blank >= 0) item.truncate(blank);
  if (iTypeFrw >= 0 && iTypeFrw < static_cast<int>(kFragmentSuffixes.size()))
    item += QLatin1String(kFragmentSuffixes[static_cast<size_t>(iTypeFrw)]);
}

void QDialogBase::SetFiltrTip(stDBStandart& standard, std::wstring kind) {
  static const std::wstring kKinds = L"СУТНП";
  if (kind.size() != 1) return;
  // The position of the letter is the index of the flag, so the order of kKinds must match
  // bFiltrTip: L"У" sets flag 1. Flags are set here but not cleared, so calls for several letters
  // add up.
  const size_t index = kKinds.find(kind[0]);
  if (index != std::wstring::npos) standard.bFiltrTip[index] = true;
}

// A size text may hold two numbers. It is split at '/' for GOST, otherwise at the first 'a' or,
// failing that, the first 'z', and the separator stays with the second part.
void QDialogBase::FormatStrParamDouble(std::wstring& text, bool bGOST) {
  size_t split = std::wstring::npos;
  if (bGOST) {
    split = text.find(L'/');
  } else {
    split = text.find(L'a');
    if (split == std::wstring::npos) split = text.find(L'z');
  }
  std::wstring tail;
  if (split != std::wstring::npos) {
    tail = text.substr(split);
    text.erase(split);
  }
  // The parts are trimmed apart because zeros in front of the separator are not at the end of the
  // whole text: "5.00/4.50" becomes "5" and "/4.5", joined as "5/4.5". An empty tail passes
  // through unchanged.
  TrimDecimal(tail);
  TrimDecimal(text);
  text += tail;
}
