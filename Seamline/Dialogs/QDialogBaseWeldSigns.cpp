// The sign, side and roughness controls of the weld designation dialogs and the roughness value
// menu of the roughness fields.
#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ODBC/DataBaseLoaders.h"
#include "ODBC/LoadDataBase.h"
#include "ParamMacroObozn.h"
#include "QDialogBaseWeld.h"
#include "SLHelpers.h"
#include "DialogStyles.h"

namespace {

// Dialogs with a help ID above this are skipped by UpdateShowZNHer.
constexpr int kLastSeamDialog = 1605;
constexpr int kRoughnessTextLength = 17;
// Number of value buttons in a column of the roughness menu before the next column starts.
constexpr int kRoughnessRows = 10;

}  // namespace

// A button the dialog does not have reads as not checked, so slots that assign this result store
// false for it.
bool QDialogBaseWeld::IsChecked(slTypePushButton type) {
  QPushButton* button = GetPushButton(type);
  return button && button->isChecked();
}

void QDialogBaseWeld::SetChecked(slTypePushButton type, bool checked) {
  // QPushButton::setChecked emits toggled() on a change but not clicked(), so callers that release
  // a button this way also reset the matching field themselves.
  if (QPushButton* button = GetPushButton(type)) button->setChecked(checked);
}

// -- initialisation and read-back

void QDialogBaseWeld::InitUpDownDopParam(QPushButton* pbDiametr, QPushButton* pbUpKatet, QPushButton* pbDownKatet) {
  SetTextToolTips(pbDiametr, 31941, 31940, kCheckedStyle, false);
  pbDiametr->setChecked(m_textTemp.m_bZnakDim);
  // The leg buttons show the state of the first parameter row; without rows they start released.
  // The diameter button must exist, while either leg button may be null.
  const ParamTip* first = m_arrParTip.empty() ? nullptr : &m_arrParTip.front();
  const struct {
    QPushButton* button;
    bool ParamTip::*differ;
  } legs[] = {{pbUpKatet, &ParamTip::bDifferKF}, {pbDownKatet, &ParamTip::bDifferKO}};
  for (const auto& leg : legs) {
    if (!leg.button) continue;
    SetTextToolTips(leg.button, 30297, 31928, kCheckedStyle, false);
    leg.button->setChecked(first && first->*leg.differ);
  }
}

void QDialogBaseWeld::InitParamUpDownAngVspSing(QButtonGroup* obUpDownGroup, QPushButton* obUpRButton,
                                                QPushButton* obDownRButton, QPushButton* obMontCButton,
                                                QPushButton* obKonturCButton) {
  // The ids matter: GetParamUpDownAngVspSing reads id 1 back as the designation standing below the
  // shelf.
  obUpDownGroup->addButton(obUpRButton, 0);
  obUpDownGroup->addButton(obDownRButton, 1);
  (m_bOboznUpDown ? obDownRButton : obUpRButton)->setChecked(true);
  SetTextToolTips(obUpRButton, 31871, 30196, kCheckedStyle, false);
  SetTextToolTips(obDownRButton, 31870, 30198, kCheckedStyle, false);
  SetTextToolTips(obMontCButton, 31868, 30170, kCheckedStyle, false);
  obMontCButton->setChecked(m_bMontHov);
  SetTextToolTips(obKonturCButton, 31869, 30172, kCheckedStyle, false);
  obKonturCButton->setChecked(m_bSvKontur);
}

// Writes the controls to the record returned by TabPar(), not to the members that
// InitParamUpDownAngVspSing reads. Without a record nothing is stored.
void QDialogBaseWeld::GetParamUpDownAngVspSing(QButtonGroup* obUpDownGroup, QPushButton* obMontCButton,
                                               QPushButton* obKonturCButton) {
  TabParWeldAndOther* tab = TabPar();
  if (!tab) return;
  tab->bOboznUpDown = obUpDownGroup->checkedId() == 1;
  tab->bMontHov = obMontCButton->isChecked();
  tab->bSvKontur = obKonturCButton->isChecked();
}

// Loads the sign and roughness controls of one side from the working text; bUpDown true means the
// upper side. GetParamSing is the way back and must pair the same buttons with the same fields.
void QDialogBaseWeld::InitParamSing(QPushButton* noZHCButton, QPushButton* usilCButton, QPushButton* naplCButton,
                                    QPushButton* herCButton, QComboBox* herCBox, bool bUpDown) {
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  noZHCButton->setChecked(bUpDown ? signs.m_bNoZamUp : signs.m_bNoZamDown);
  SetTextToolTips(noZHCButton, 30309, 30308, kCheckedStyle, false);
  usilCButton->setChecked(bUpDown ? signs.m_bUsHvUp : signs.m_bUsHvDown);
  SetTextToolTips(usilCButton, 30305, 30304, kCheckedStyle, false);
  naplCButton->setChecked(bUpDown ? signs.m_bNapUp : signs.m_bNapDown);
  SetTextToolTips(naplCButton, 30307, 30306, kCheckedStyle, false);
  herCButton->setChecked(bUpDown ? signs.m_bZnHerohUp : signs.m_bZnHerohDown);
  SetZnHerohButton(herCButton, GetZnHeroh(bUpDown), bUpDown);
  InitParamHeroh(herCButton, herCBox, bUpDown ? signs.m_sHerohUp : signs.m_sHerohDown, bUpDown);
}

// Prepares one roughness box: fills its list, restores the text, then hooks up the context menu
// and the event filter. Meant to run once for a box, since a further call would add a second
// connection to the slot.
void QDialogBaseWeld::InitParamHeroh(QPushButton* herCButton, QComboBox* herCBox, std::wstring& wsHeroh, bool bUpDown) {
  SetTextToolTips(herCButton, 30310, 30291, kCheckedStyle, false);
  if (QLineEdit* edit = herCBox->lineEdit()) edit->setMaxLength(kRoughnessTextLength);
  const QString current = QString::fromStdWString(wsHeroh);
  {
    const QSignalBlocker quiet(herCBox);  // filling the list is no edit of the working text
    // The ISO dialog has a value list of its own.
    LoadDBValueText(herCBox, slBDValueText, slHelpID_ == kDialogISO ? "HerohovISO" : "Herohov", -1, false, true);
  }
  // Filling the list can change the shown text, so the stored one is set again afterwards. The
  // signal blocker has already ended here, so this change is signalled.
  herCBox->setCurrentText(current);
  SetTextToolTips(herCBox, 30292, 30291, kComboFocusStyle, false);
  herCBox->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(herCBox, SIGNAL(customContextMenuRequested(const QPoint&)), this,
          bUpDown ? SLOT(OnRightClickHerUp(const QPoint&)) : SLOT(OnRightClickHerDown(const QPoint&)));
  herCBox->installEventFilter(this);
  // eventFilter answers a double click on this line edit with the value menu; a box that is not
  // editable has no line edit and so gets no such menu.
  if (QLineEdit* edit = herCBox->lineEdit()) edit->installEventFilter(this);
  if (QAbstractItemView* view = herCBox->view()) view->viewport()->installEventFilter(this);
}

// Reads one side back into the working text. The roughness kind is not among the fields, because
// UpdateHeroh stores it at the moment it is chosen.
void QDialogBaseWeld::GetParamSing(QPushButton* noZHCButton, QPushButton* usilCButton, QPushButton* naplCButton,
                                   QPushButton* herCButton, QComboBox* herCBox, bool bUpDown) {
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  (bUpDown ? signs.m_bNoZamUp : signs.m_bNoZamDown) = noZHCButton->isChecked();
  (bUpDown ? signs.m_bUsHvUp : signs.m_bUsHvDown) = usilCButton->isChecked();
  (bUpDown ? signs.m_bNapUp : signs.m_bNapDown) = naplCButton->isChecked();
  (bUpDown ? signs.m_bZnHerohUp : signs.m_bZnHerohDown) = herCButton->isChecked();
  (bUpDown ? signs.m_sHerohUp : signs.m_sHerohDown) = herCBox->currentText().toStdWString();
}

// -- roughness kind

QIcon QDialogBaseWeld::RoughnessIcon(int iTypeZnHeroh, bool bUpDown) {
  // The first index is the side, 0 for lower and 1 for upper, and the second the roughness kind;
  // bUpDown true with kind 0 gives icon63.
  static const char* const icons[2][3] = {
      {":/images/res/icon83.ico", ":/images/res/icon85.ico", ":/images/res/icon87.ico"},
      {":/images/res/icon63.ico", ":/images/res/icon84.ico", ":/images/res/icon86.ico"}};
  // Keeps a kind outside 0 to 2 from indexing past the table; such a kind gets an empty icon.
  const bool known = iTypeZnHeroh >= 0 && iTypeZnHeroh <= 2;
  return known ? QIcon(icons[bUpDown][iTypeZnHeroh]) : QIcon();
}

void QDialogBaseWeld::SetZnHerohButton(QPushButton* herCButton, int iTypeZnHeroh, bool bUpDown) {
  herCButton->setIcon(RoughnessIcon(iTypeZnHeroh, bUpDown));
}

int QDialogBaseWeld::GetZnHeroh(bool bUpDown) {
  return bUpDown ? m_textTemp.m_CDopZnHer.m_iTypeZnHerohUp : m_textTemp.m_CDopZnHer.m_iTypeZnHerohDown;
}

// Stores the kind even if the dialog lacks the button, then changes the icon and redraws the
// preview from the new state.
void QDialogBaseWeld::UpdateHeroh(slTypePushButton type, int iTypeZnHeroh, bool bUpDown) {
  (bUpDown ? m_textTemp.m_CDopZnHer.m_iTypeZnHerohUp : m_textTemp.m_CDopZnHer.m_iTypeZnHerohDown) = iTypeZnHeroh;
  if (QPushButton* button = GetPushButton(type)) SetZnHerohButton(button, iTypeZnHeroh, bUpDown);
  UpdateViewProsmotrObozn();
}

// These slots fix the side and a kind from 0 to 2, the range RoughnessIcon has pictures for.
void QDialogBaseWeld::OnHerohUp0() { UpdateHeroh(slPBHerohUp, 0, true); }
void QDialogBaseWeld::OnHerohUp1() { UpdateHeroh(slPBHerohUp, 1, true); }
void QDialogBaseWeld::OnHerohUp2() { UpdateHeroh(slPBHerohUp, 2, true); }
void QDialogBaseWeld::OnHerohDown0() { UpdateHeroh(slPBHerohDown, 0, false); }
void QDialogBaseWeld::OnHerohDown1() { UpdateHeroh(slPBHerohDown, 1, false); }
void QDialogBaseWeld::OnHerohDown2() { UpdateHeroh(slPBHerohDown, 2, false); }

// -- button slots

void QDialogBaseWeld::OnOboznUpDown() {
  // Just the upper button is asked: released means the designation goes below the shelf.
  m_bOboznUpDown = !IsChecked(slPBObUp);
  UpdateViewProsmotrObozn();
  update();
}

void QDialogBaseWeld::OnZnakMont() {
  m_bMontHov = IsChecked(slPBMont);
  UpdateViewProsmotrObozn();
}

// Bit 0x800000 of lParCom1 makes the contour sign and the two no-closure signs exclude each other.
// Without g_CSeamline they can be combined.
static bool IsSignsExclusive() { return g_CSeamline && (g_CSeamline->GetParLib().lParCom1 & 0x800000) != 0; }

void QDialogBaseWeld::OnZnakKontur() {
  m_bSvKontur = IsChecked(slPBKontur);
  // Pressing the contour sign releases the no-closure signs of both sides, in the buttons and in
  // the working text. OnZnakNoZH does the reverse, so the sign pressed last wins; releasing a sign
  // brings nothing back.
  if (m_bSvKontur && IsSignsExclusive()) {
    SetChecked(slPBnoZHUp, false);
    SetChecked(slPBnoZHDown, false);
    m_textTemp.m_CDopZnHer.m_bNoZamUp = false;
    m_textTemp.m_CDopZnHer.m_bNoZamDown = false;
  }
  // Runs before the redraw because it can change the hide flags in the working text from which the
  // preview is drawn.
  UpdateShowZNHer();
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnZnakNoZH() {
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  signs.m_bNoZamUp = IsChecked(slPBnoZHUp);
  signs.m_bNoZamDown = IsChecked(slPBnoZHDown);
  // One pressed side is enough to drop the contour sign, as that sign has no side of its own.
  if ((signs.m_bNoZamUp || signs.m_bNoZamDown) && IsSignsExclusive()) {
    SetChecked(slPBKontur, false);
    m_bSvKontur = false;
  }
  UpdateShowZNHer();
  UpdateViewProsmotrObozn();
}

// On each side the reinforcement-removal and the sag-smoothing sign exclude each other, the one
// just clicked winning.
static void ExcludeSide(bool clicked, bool& chosen, bool& other, QPushButton* otherButton) {
  chosen = clicked;
  // Releasing the clicked sign leaves the other one untouched; it is cleared just when the clicked
  // sign is on and the other button is pressed.
  if (!chosen || !otherButton || !otherButton->isChecked()) return;
  otherButton->setChecked(false);
  other = false;
}

// The slots do not tell which side was clicked, so both are gone through. On the side not clicked
// this merely reads the button again: with removal clicked above and smoothing set below, the
// lower removal button is off and the lower smoothing sign stays.
void QDialogBaseWeld::UpdateRemovalAndSmoothing(bool bRemovalClicked) {
  CTextDopZnSvHov& s = m_textTemp.m_CDopZnHer;
  const struct {
    slTypePushButton clicked, other;
    // References into the working text, so ExcludeSide changes its fields directly through this
    // table.
    bool &chosen, &excluded;
  } sides[] = {{bRemovalClicked ? slPBUsilUp : slPBNaplUp, bRemovalClicked ? slPBNaplUp : slPBUsilUp,
                bRemovalClicked ? s.m_bUsHvUp : s.m_bNapUp, bRemovalClicked ? s.m_bNapUp : s.m_bUsHvUp},
               {bRemovalClicked ? slPBUsilDown : slPBNaplDown, bRemovalClicked ? slPBNaplDown : slPBUsilDown,
                bRemovalClicked ? s.m_bUsHvDown : s.m_bNapDown, bRemovalClicked ? s.m_bNapDown : s.m_bUsHvDown}};
  for (const auto& side : sides)
    ExcludeSide(IsChecked(side.clicked), side.chosen, side.excluded, GetPushButton(side.other));
  UpdateShowZNHer();
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnClickedZnakUsil() { UpdateRemovalAndSmoothing(true); }
void QDialogBaseWeld::OnClickedZnakNapl() { UpdateRemovalAndSmoothing(false); }

void QDialogBaseWeld::OnZnakDiametr() {
  m_textTemp.m_bZnakDim = IsChecked(slPBDiametr);
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnZnakHeroh() {
  // Unlike a plain IsChecked, this keeps the stored flag when the dialog has no such button.
  if (QPushButton* up = GetPushButton(slPBHerohUp)) m_textTemp.m_CDopZnHer.m_bZnHerohUp = up->isChecked();
  if (QPushButton* down = GetPushButton(slPBHerohDown)) m_textTemp.m_CDopZnHer.m_bZnHerohDown = down->isChecked();
  UpdateViewProsmotrObozn();
}

// Stores nothing; the text itself is taken over by OnUpdateStrHerUp and OnUpdateStrHerDown.
void QDialogBaseWeld::OnCangedBoxHeroh() { UpdateViewProsmotrObozn(); }

void QDialogBaseWeld::OnHideZnak() {
  if (QPushButton* button = GetPushButton(slPBhideZnak)) m_textTemp.m_CDopZnHer.m_bNoShowZnak = button->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnHideHeroh() {
  if (QPushButton* button = GetPushButton(slPBhideHer)) m_textTemp.m_CDopZnHer.m_bNoShowHeroh = button->isChecked();
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnUpdateShowZNHer() {
  UpdateShowZNHer();
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnUpdateStrHerUp(QString text) {
  // Stored first, because UpdateShowZNHer decides by the emptiness of this text whether the
  // roughness can be hidden.
  m_textTemp.m_CDopZnHer.m_sHerohUp = text.toStdWString();
  UpdateShowZNHer();
  UpdateViewProsmotrObozn();
}

void QDialogBaseWeld::OnUpdateStrHerDown(QString text) {
  m_textTemp.m_CDopZnHer.m_sHerohDown = text.toStdWString();
  UpdateShowZNHer();
  UpdateViewProsmotrObozn();
}

// The first argument tells UpdateHag which of the two pitch buttons was clicked and so wins; the
// second marks a change of the pitch text instead of a click.
void QDialogBaseWeld::OnHagP() { UpdateHag(true, false); }
void QDialogBaseWeld::OnHagHP() { UpdateHag(false, false); }

void QDialogBaseWeld::OnMeniskUp() {
  const bool dished = UpdateMenisk(slPBMeniskUp);
  // The button changes its face in either case, but the shape is stored just when a parameter row
  // is selected; an index of -1 or one past the rows is skipped.
  if (m_iSelParam >= 0 && m_iSelParam < static_cast<int>(m_arrParTip.size()))
    m_arrParTip[m_iSelParam].bMeniscDishedF = dished;
}

void QDialogBaseWeld::OnMeniskDown() {
  const bool dished = UpdateMenisk(slPBMeniskDown);
  // The same rule for the lower side, which has its own flag in the row.
  if (m_iSelParam >= 0 && m_iSelParam < static_cast<int>(m_arrParTip.size()))
    m_arrParTip[m_iSelParam].bMeniscDishedO = dished;
}

// -- hide buttons, pitch signs, meniscus

void QDialogBaseWeld::UpdateHideButton(slTypePushButton type, bool enable, bool& hidden, int textOff, int textOn,
                                       int title) {
  QPushButton* button = GetPushButton(type);
  if (!button) return;
  // Unchecking comes before the state is read into hidden, so with nothing left to hide the flag
  // falls back to false and signs added later are visible. Without the button the flag keeps its
  // value.
  if (!enable) button->setChecked(false);
  button->setEnabled(enable);
  hidden = button->isChecked();
  SetTextToolTips(button, hidden ? textOn : textOff, title, QString(), false);
}

void QDialogBaseWeld::UpdateShowZNHer() {
  if (slHelpID_ > kLastSeamDialog) return;
  CTextDopZnSvHov& signs = m_textTemp.m_CDopZnHer;
  // One sign on either side enables the hide button, which acts on the signs of both sides
  // together.
  const bool anySign = signs.m_bUsHvUp || signs.m_bUsHvDown || signs.m_bNapUp || signs.m_bNapDown || signs.m_bNoZamUp ||
                       signs.m_bNoZamDown;
  UpdateHideButton(slPBhideZnak, anySign, signs.m_bNoShowZnak, 32145, 32146, 30101);
  // Decided by the roughness texts, not by the state of the roughness sign buttons.
  const bool anyRoughness = !signs.m_sHerohUp.empty() || !signs.m_sHerohDown.empty();
  UpdateHideButton(slPBhideHer, anyRoughness, signs.m_bNoShowHeroh, 32147, 32148, 30291);
}

// Keeps the two pitch signs apart. A click reads both buttons and, if both are down, releases the
// one not clicked: with bHag true the second sign goes. A change of the pitch text can just set
// the first sign as the default.
void QDialogBaseWeld::UpdateHag(bool bHag, bool bTextHag) {
  QPushButton* first = GetPushButton(slPBHag);
  QPushButton* second = GetPushButton(slPBHagH);
  const auto check = [](QPushButton* button, bool on) {
    if (button) button->setChecked(on);
  };
  // A sign pressed before the pitch is typed stays; a sign without a pitch is refused at OK.
  if (bTextHag) {
    // The default applies to a non-empty pitch with neither sign pressed, so a choice already made
    // is not overridden.
    if (!m_textTemp.m_sHag.empty() && !IsChecked(slPBHag) && !IsChecked(slPBHagH)) {
      m_textTemp.m_bZnakHag = true;
      check(first, true);
    }
  } else {
    m_textTemp.m_bZnakHag = IsChecked(slPBHag);
    m_textTemp.m_bZnakHagH = IsChecked(slPBHagH);
    if (m_textTemp.m_bZnakHag && m_textTemp.m_bZnakHagH) {
      (bHag ? m_textTemp.m_bZnakHagH : m_textTemp.m_bZnakHag) = false;
      check(bHag ? second : first, false);
    }
  }
  UpdateViewProsmotrObozn();
}

// Sets the button's face and tooltip from its state, "(" when checked and ")" when not, and
// returns that state for the caller to store. A missing button counts as not checked.
bool QDialogBaseWeld::UpdateMenisk(slTypePushButton type) {
  QPushButton* button = GetPushButton(type);
  if (!button) return false;
  const bool checked = button->isChecked();
  button->setText(checked ? "(" : ")");
  SetTextToolTips(button, checked ? 32305 : 32304, 32303, QString(), false);
  return checked;
}

// -- the roughness value menu

bool QDialogBaseWeld::eventFilter(QObject* obj, QEvent* event) {
  // The filter also sits on the box and its list, but here just a double click on a line edit is
  // handled; the rest goes to the base class.
  if (event->type() == QEvent::MouseButtonDblClick) {
    const bool iso = slHelpID_ == kDialogISO;
    // The ISO dialog has its own pair of roughness boxes, so the pair to compare with depends on
    // the dialog.
    for (const slTypeComboBox type : {iso ? slCBHerohISOUp : slCBHerohUp, iso ? slCBHerohISODown : slCBHerohDown}) {
      QComboBox* combo = GetComboBox(GetWidgetCB(type));
      if (combo && combo->lineEdit() && obj == combo->lineEdit()) return ShowRoughnessMenu(combo);
    }
  }
  return QDialogBase::eventFilter(obj, event);
}

bool QDialogBaseWeld::ShowRoughnessMenu(QComboBox* combo) {
  // Lives on the stack: exec blocks until the menu closes, and the submenus, being its children,
  // are destroyed with it on return.
  QMenu menu(this);
  for (const char* family : {"Ra", "Rz", "Rmax"}) AddRoughnessEntry(&menu, combo, family);
  menu.exec(combo->mapToGlobal(QPoint(0, combo->height())));
  // Returning true ends the event in the filter, so the line edit does not also select a word on
  // the double click.
  return true;
}

QStringList QDialogBaseWeld::FilterRoughnessValues(const QString& type) {
  std::vector<std::wstring> values;
  // A failed load gives an empty list, and the submenu of that family then has no buttons.
  if (!LoadDataBase(slBDValueText, &values, "MenuHerohov", "", true, "")) return {};
  QStringList filtered;
  for (const std::wstring& value : values) {
    const QString text = QString::fromStdWString(value);
    // Compares the start of the value with case respected; "Ra" does not catch the "Rmax" values,
    // since their second letter differs.
    if (text.startsWith(type, Qt::CaseSensitive)) filtered << text;
  }
  return filtered;
}

// Adds the submenu of one roughness family, with its values as a grid of buttons inside a single
// widget action, since a plain menu would list them in one long column.
void QDialogBaseWeld::AddRoughnessEntry(QMenu* parentMenu, QComboBox* combo, const QString& type) {
  if (!parentMenu || !combo || type.isEmpty()) return;
  auto* submenu = new QMenu(parentMenu);
  auto* panel = new QWidget(submenu);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  grid->setSpacing(2);
  const QFont font = parentMenu->font();
  const int buttonHeight = QFontMetrics(font).height() + 6;
  const QStringList values = FilterRoughnessValues(type);
  for (int index = 0; index < values.size(); ++index) {
    auto* button = new QToolButton(panel);
    button->setFont(font);
    button->setText(values[index]);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFixedSize(80, buttonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    // Fills column by column: index 12 lands in row 2 of column 1.
    grid->addWidget(button, index % kRoughnessRows, index / kRoughnessRows);
    // The value is copied into the lambda because the list ends with this method, while the click
    // comes later. The combo box as context object drops the connection if the box is destroyed.
    connect(button, &QToolButton::clicked, combo, [combo, submenu, parentMenu, value = values[index]] {
      combo->setCurrentText(value);
      submenu->close();
      // A button inside a widget action does not close the menus by itself; closing the parent
      // lets exec in ShowRoughnessMenu return.
      parentMenu->close();
    });
  }
  auto* action = new QWidgetAction(submenu);
  // The action takes ownership of the panel, and the submenu owns the action, so both go when the
  // menu does.
  action->setDefaultWidget(panel);
  submenu->addAction(action);
  parentMenu->addMenu(submenu);
  // The text of a submenu's menu action is the entry shown for it in the parent menu.
  submenu->menuAction()->setText(type);
}
