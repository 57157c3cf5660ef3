#pragma once
// Base of every dialog of the library: the dialog id (also its help topic and the number of its
// geometry file "DialogWH{id}.cfg"), placement and remembered size, F1 and Esc, tooltips, the
// edit context menu of its fields with the actions on the pending field, and routines shared
// by many dialogs.
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>

#include "ODBC/DataBaseRecords.h"
#include "ODBC/DataBaseTypes.h"
#include "vtapi/VtAPI.h"

class QComboBox;
class QComboBoxSL;
class QDirIterator;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QToolButton;

// What the edit context menu offers beyond the editing items.
enum slMenuEditItem : int32_t {
  slMenuEditMin = 0,     // editing items only
  slMenuEditMax = 1,     // and the insertion items
  slMenuEditMaxDop = 2,  // and the insertion and value-list items
  slMenuEditDop = 3,     // and the value-list items
};

// The preview scales of the scale menu (the data of its items).
enum slScaleParamLsM : int32_t {
  slScaleParamScreen = 0,
  slScaleParam21 = 1,
  slScaleParam11 = 2,
  slScaleParam12 = 3,
  slScaleParam15 = 4,
  slScaleParam110 = 5,
};

// How a combo box's value list is edited and reloaded (see QDialogBase::GetValueListCB).
struct ValueListParam {
  std::string table;
  int titleId = 0;
  QString range;
  slTypeValueTablBase kind = slTypeValueText;
  int length = 0;
  bool bBDValue = true;  // "ParamValue.db"; false: "ParamConstr.db"
  int decimals = -1;     // on reload; -1: texts as stored
};

class QDialogBase : public QDialog {
  Q_OBJECT

 public:
  enum slTypeComboBox : int32_t {
    slCBNull = -1,
    slCBNum = 0,
    slCBHerohUp = 1,
    slCBHerohDown = 2,
    slCBLen = 3,
    slCBAnglL = 4,
    slCBOverlap = 5,
    slCBDepth = 6,
    slCBHag = 7,
    slCBAnglH = 8,
    slCBParIme = 9,
    slCBParComm = 10,
    slCBZazor = 11,
    slCBZazorISO = 12,
    slCBLenISO = 13,
    slCBHagISO = 14,
    slCBNEl = 15,
    slCBHerohISOUp = 16,
    slCBHerohISODown = 17,
    slCBRazmSUp = 18,
    slCBRazmSDown = 19,
    slCBRazmDUp = 20,
    slCBRazmDDown = 21,
    slCBRazmDop = 22,
    slCBMeniskUp = 23,
    slCBMeniskDown = 24,
    slCBNoStText = 25,
    slCBOsnRazmerISO = 26,
    slCBAnglISO = 27,
    slCBWRazdISO = 28,
  };
  enum slTypeTextEdit : int32_t { slTENull = -1, slTEKategText = 0, slTESuffiksText = 1 };

  struct SizeDialog {
    int32_t width;
    int32_t height;
  };

  QDialogBase(QWidget* parent, int id);
  ~QDialogBase() override;

  bool IsCtrl() const { return bCtrl_; }
  void OpenHelpDialog(int iHelpID);
  void SetCursorToDialog(QPoint& topLeft);

  void SetTextToolTips(QWidget* widget, int iIdText, int iIdTitle, QString styleSheet, bool bTipsAll);
  void SetTextToolTips(QWidget* widget, const QString& text, const QString& title, QString styleSheet,
                       bool bTipsAll);

  void ContextMenuCB(slTypeComboBox type, const QPoint& pos, bool, slMenuEditItem typeMenu);
  void ContextMenuTE(slTypeTextEdit type, const QPoint& pos);
  void ClearTableWidget(QTableWidget* table, bool bDelColumn);

  // Fields known to the common actions; a derived dialog maps the kinds it has.
  virtual QWidget* GetWidgetCB(slTypeComboBox type);
  virtual QTextEdit* GetTextEdit(slTypeTextEdit type);
  virtual std::string GetImeTablDBRazm(slTypeComboBox type);
  virtual void GetMinMaxRazm(slTypeComboBox type, double& dMin, double& dMax);
  virtual void AddListStrParam(const vtapi::IViewPtr& view, const vtapi::IVeltraAPIObjectPtr& object, bool bEditObj,
                               int iParam, int iDop);
  virtual int GetLenTextEdit(QTextEdit* textEdit);

  // Value lists: the list of a combo kind (false for a kind without one) and range texts.
  bool GetValueListCB(slTypeComboBox type, ValueListParam& param);
  // For a combo box narrower than its texts: its tooltip shows the whole current text, ahead of
  // the tip it carries when this is called (once per combo, after its tip is set).
  static void ShowWholeTextInToolTip(QComboBox* combo);
  // For a list narrower than its lines: each item's tooltip is its whole text.
  static void ShowWholeTextsInToolTips(QListWidget* list);
  static void GetIntRangeStr(QString range, int& iMin, int& iMax);
  static void GetDoubleRangeStr(QString range, double& dMin, double& dMax, int& iDoubleCount);

  void SetStrTextEditOrComboBox(QString& text);
  void SetFiltrTip(stDBStandart& standard, std::wstring kind);
  static void FormatStrParamDouble(std::wstring& text, bool bGOST);

  slTypeComboBox PendingComboBox() const { return m_typeCBTmp; }
  slTypeTextEdit PendingTextEdit() const { return m_typeTETmp; }

 public slots:
  void reject() override;
  void accept() override;
  void OnOpenHelpDialog();
  void OnAddSpecZnak();
  void OnAddSimbol();
  void OnAddText();
  void OnAddSpecText();
  void OnEditListParam();
  void OnUpdateListParam();

 protected:
  void SetupDialog(bool bSetCursor, bool bSetPos, QPoint posNew, QSize sizeNew);
  int GetIDD() const { return slHelpID_; }
  void SetHelpID(int id) { slHelpID_ = id; }
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;
  // Focus rules for widgets of one class, kept in the dialog's style sheet with the buttons' rule.
  void AddFocusStyle(const QString& rules);
  bool eventFilter(QObject* watched, QEvent* event) override;

  void SaveSizeDialog(std::wstring fileName);
  void LoadSizeDialog(std::wstring fileName);
  void SetCenterPosTitle() {}

  QLineEdit* GetLineEditCB(QWidget* widget, bool);
  QComboBox* GetComboBox(QWidget* widget);
  QComboBoxSL* GetComboBoxSL(QWidget* widget);

  void LoadListVariantObozn(QComboBox* combo, int index);
  void LoadMenuScale(QMenu* menu, QPushButton* pPB, QToolButton* pTB);
  void CheckedMenuScale(QMenu* menu, QPushButton* pPB, int index);
  bool CreateMaskFrw(QStringList& nameFilters, QString name, int iHovKromka);
  void LoadListFrw(QComboBox* combo, QDirIterator& files, bool bHovKromka);
  void GetStrFullImeFrw(QString& item, int iTypeFrw);

  slTypeComboBox m_typeCBTmp = slCBNull;
  slTypeTextEdit m_typeTETmp = slTENull;
  int32_t slHelpID_ = 0;
  bool bSetPos_ = false;
  bool bCtrl_ = false;
  SizeDialog m_stSizeDlg{0, 0};

  // bCtrl_ from the input event being delivered: whether Ctrl was held on closing.
  void TakeCtrlOfClosingEvent();

 private:
  void SaveReadWidthHeightDialog(QRect& rect, bool bSave);
  void SaveDialogPos();
  void StoreGeometry();
  void InsertIntoPendingField(const QString& text);
  void ClearPendingFields();

  Qt::KeyboardModifiers lastInputModifiers_ = Qt::NoModifier;
  // The dialog's style sheet: the buttons' focus rule and those added, set once the dialog is
  // set up and polished.
  void ApplyFocusStyle();
  bool focusStyleWanted_ = false;
  QString focusRules_;
};
