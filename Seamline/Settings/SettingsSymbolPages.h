#pragma once
// What the seam-image symbol pages share: the symbol's picture and the list of its line styles.
#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <cstdint>

#include "QDialogBaseParam.h"
#include "SLHelpers.h"

namespace settings_pages {

inline constexpr int kLineStyleTexts[] = {31752, 31753};

inline void ShowSymbolPicture(QLabel* label, int icon) {
  label->setPixmap(QPixmap(QStringLiteral(":/images/res/icon%1.ico").arg(icon)));
}

inline void PrepareLineStyles(QDialogBaseParam* page, QComboBox* list) {
  for (int id : kLineStyleTexts) list->addItem(QLoadStr(id));
  page->SetTextToolTips(list, 31765, 31764, QString(), false);
}

// A stored style outside the list shows its first entry.
inline void ShowLineStyle(QComboBox* list, int32_t style) {
  list->setCurrentIndex(style >= 0 && style < list->count() ? style : 0);
}

inline int32_t ChosenLineStyle(const QComboBox* list) { return std::max(list->currentIndex(), 0); }

}  // namespace settings_pages
