#pragma once
// Base of the weld designation dialogs: bound to the command that opened it, it edits a working
// copy of the designation text, keeps the chosen standard with its joint types, paints the small
// leader picture, offers the dialog's context menu with its clear, reset, angle, shelf and
// roughness actions, toggles the parameters panel, and keeps the sign, side and roughness
// controls in step with the working text.
#include <QIcon>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CTextOboznSvHov.h"
#include "QDialogBase.h"

class CBaseProcess;
class QButtonGroup;
class QComboBox;
class QComboBoxSL;
class QLabel;
class QTextEdit;
class QMenu;
class QPushButton;
class QWndProsmotr;
struct TabParWeldAndOther;

class QDialogBaseWeld : public QDialogBase {
  Q_OBJECT

 public:
  enum slTypePushButton : int32_t {
    slPBHerohUp = 0,
    slPBHerohDown = 1,
    slPBObUp = 2,
    slPBObDown = 3,
    slPBUsilUp = 4,
    slPBUsilDown = 5,
    slPBNaplUp = 6,
    slPBNaplDown = 7,
    slPBKontur = 8,
    slPBnoZHUp = 9,
    slPBnoZHDown = 10,
    slPBhideZnak = 11,
    slPBhideHer = 12,
    slPBprosmotr = 13,
    slPBDocprosmotr = 14,
    slPBMont = 15,
    slPBHag = 16,
    slPBHagH = 17,
    slPBDiametr = 18,
    slPBMeniskUp = 19,
    slPBMeniskDown = 20,
  };

  // Ids of the dialogs on this base whose behaviour the base tells apart.
  static constexpr int kDialogStd = 1604;
  static constexpr int kDialogNoStd = 1605;
  static constexpr int kDialogOdin = 1606;
  static constexpr int kDialogISO = 1607;
  static constexpr int kDialogPodbor = 1615;

  // Bits of m_Reset: the groups the standard and non-standard dialogs clear on reset.
  static constexpr int32_t kResetParam = 0x1;
  static constexpr int32_t kResetLenHag = 0x2;
  static constexpr int32_t kResetZnak = 0x4;
  static constexpr int32_t kResetHeroh = 0x8;

  QDialogBaseWeld(QWidget* parent, CBaseProcess* pProcess, int id);
  ~QDialogBaseWeld() override;

  stDBStandart& GetDBStandart() { return m_stStandart; }
  std::wstring GetFiltrStr(int iFiltrTip);
  bool IsAddTip(size_t index, std::wstring& wsSposob);
  // Whether a non-standard type name passes the kind filter: every name for filter 0 or an empty
  // name, names beginning with the kind letter, and for filter 5 ("Пр") also every name that
  // begins with none of the kind letters "Н", "С", "Т", "У".
  virtual bool IsAddTip(const std::wstring& name, int iFiltrTip, wchar_t letter);
  // Texts for the joint-type menu: 0 the method line, 1 the comment of a type, 2 the method.
  virtual QString GetStrTextParam(int iTypeParam, const wchar_t* pStr);
  void InitFiltrTypeTip(QButtonGroup* groupTipFiltr, QPushButton* allFRButton, QPushButton* cFRButton,
                        QPushButton* uFRButton, QPushButton* tFRButton, QPushButton* nFRButton, QPushButton* pFRButton);
  QWndProsmotr* GetWndProsmotr() { return m_wndProsm; }
  // The working copy of the designation text, for a dialog opened from this one.
  CTextOboznSvHov& GetTextTemp() { return m_textTemp; }
  int32_t GetSvzR_O() const { return m_iSvzR_O; }
  void SetSvzR_O(int32_t iSvzR_O) { m_iSvzR_O = iSvzR_O; }
  CBaseProcess* GetProcess() const { return m_pProcess; }
  void setVisible(bool visible) override;
  // Opens the preview window (with bCreate and a drawable preview) or deletes it; the dialog
  // keeps the focus.
  void CreateDeleteWndProsmotr(bool bCreate, bool bToView);
  // Redraws the preview: the hidden document's leader and the window's panes.
  void DrawTextObozn(const std::wstring& wsRazdelLib, CTextOboznSvHov* pTextTemp, const QComboBoxSL* pCBNumHov);
  // The preview window closed by the user: forgotten, and the preview button told.
  void OnWndProsmotrClosed(QWndProsmotr* window);
  void SetWidtchFactor(double dksuTextShelf, double dksuTextBrench);

  // Fills the preview leader from a text (nothing for a null text).
  virtual void DrawTextOboznFunkc(CTextOboznSvHov* pTextTemp, const QComboBoxSL* pCBNumHov);
  virtual QPushButton* GetPushButton(slTypePushButton) { return nullptr; }
  virtual void UpdateViewProsmotrObozn() {}
  virtual void SetTextButton() {}
  virtual void ClearParam(bool) {}
  virtual void ClearZnak() {}
  virtual void ClearHag() {}
  virtual void ClearLenHag() {}
  virtual void UpdateAnglL() {}
  virtual void UpdateAnglH() {}
  virtual void UpdateHeroh(slTypePushButton type, int iTypeZnHeroh, bool bUpDown);
  virtual int GetZnHeroh(bool bUpDown);
  virtual void UpdateHideAll(QString) {}
  virtual void UpdateSvzInfo(bool, bool) {}
  virtual void ShowParamVariableSvz(bool) {}

 signals:
  void signalOffView();

 public slots:
  void OnClearAll();
  void OnClearParam();
  void OnClearZnak();
  void OnClearHag();
  void OnClearLenHag();
  void OnResetParam();
  void OnResetZnak();
  void OnResetLenHag();
  void OnResetHeroh();
  void OnAnglL();
  void OnAnglH();
  void OnShelfUp();
  void OnShelfDown();
  void OnShelfUpDown();
  void OnHerohUp0();
  void OnHerohDown0();
  void OnHerohUp1();
  void OnHerohDown1();
  void OnHerohUp2();
  void OnHerohDown2();
  void OnHagP();
  void OnHagHP();
  void OnZnakDiametr();
  void OnOboznUpDown();
  void OnClickedZnakUsil();
  void OnClickedZnakNapl();
  void OnUpdateShowZNHer();
  void OnZnakHeroh();
  void OnCangedBoxHeroh();
  void OnHideHeroh();
  void OnHideZnak();
  void OnSetSizeDialog();
  void OnZnakKontur();
  void OnZnakNoZH();
  void OnZnakMont();
  void OnMeniskUp();
  void OnMeniskDown();
  void OnUpdateStrHerUp(QString text);
  void OnUpdateStrHerDown(QString text);
  void OnClearRazmer();
  void OnShowWndProsmotr();
  void OnRightClickNum(const QPoint& pos);
  void OnRightClickHerUp(const QPoint& pos);
  void OnRightClickHerDown(const QPoint& pos);
  void OnRightClickLen(const QPoint& pos);
  void OnRightClickHag(const QPoint& pos);
  void OnRightClickOverlap(const QPoint& pos);
  void OnRightClickDepth(const QPoint& pos);
  void OnRightClickRazmSUp(const QPoint& pos);
  void OnRightClickRazmSDown(const QPoint& pos);
  void OnRightClickRazmDUp(const QPoint& pos);
  void OnRightClickRazmDDown(const QPoint& pos);
  void OnRightClickRazmDop(const QPoint& pos);
  void OnRightClickMeniskUp(const QPoint& pos);
  void OnRightClickMeniskDown(const QPoint& pos);
  void OnRightClickTextKateg(const QPoint& pos);
  void OnRightClickTextSuffiks(const QPoint& pos);
  void OnCurrentStrNum(QString text);
  void OnCurrentStrLen(QString text);
  void OnCurrentStrHag(QString text);
  void OnCurrentStrOverlap(QString text);
  void OnCurrentStrDepth(QString text);
  void OnCurrentStrRazmSUp(QString text);
  void OnCurrentStrRazmSDown(QString text);
  void OnCurrentStrRazmDUp(QString text);
  void OnCurrentStrRazmDDown(QString text);
  void OnCurrentStrRazmDop(QString text);
  void OnCurrentStrMeniskUp(QString text);
  void OnCurrentStrMeniskDown(QString text);
  void OnValidateIntNum(QString text);
  void OnValidateDoubleLen(QString text);
  void OnValidateDoubleHag(QString text);
  void OnValidateIntOverlap(QString text);
  void OnValidateDoubleDepth(QString text);
  void OnValidateDoubleMeniskUp(QString text);
  void OnValidateDoubleMeniskDown(QString text);
  void OnValidateDoubleRazmSUp(QString text);
  void OnValidateDoubleRazmSDown(QString text);
  void OnValidateDoubleRazmDUp(QString text);
  void OnValidateDoubleRazmDDown(QString text);
  void OnValidateDoubleRazmDop(QString text);
  void OnValidateLenStrKateg();
  void OnValidateLenStrSuffiks();

 protected:
  bool eventFilter(QObject* obj, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Closes the dialog with the Ctrl state of its closing click or key kept, which the base's
  // closing would clear; the command reads it while the dialog is still open.
  void CloseKeepingCtrl(bool accepted);
  void contextMenuEvent(QContextMenuEvent* event) override;

  // -- layout, called while the derived dialog builds its form
  void InitCoordinatesLeaderLine(QWidget* rightTop, QWidget* leftBottom);
  void SetWidthDialog(QWidget* right, QPushButton* sizeButton);
  int MoveDlgParam(QWidget* widget, int iXLeft, int iWidthCb);
  // The items of the dialog's context menu, by dialog id, into `menu`.
  void FillContextMenu(QMenu& menu);
  // The leader picture's stroke mode: 2 ISO (both strokes), 3 stroke to the left, 4 to the right.
  int LeaderPictureMode();

  // -- sign, side and roughness controls
  void InitUpDownDopParam(QPushButton* pbDiametr, QPushButton* pbUpKatet, QPushButton* pbDownKatet);
  void InitParamUpDownAngVspSing(QButtonGroup* obUpDownGroup, QPushButton* obUpRButton, QPushButton* obDownRButton,
                                 QPushButton* obMontCButton, QPushButton* obKonturCButton);
  void GetParamUpDownAngVspSing(QButtonGroup* obUpDownGroup, QPushButton* obMontCButton, QPushButton* obKonturCButton);
  void InitParamSing(QPushButton* noZHCButton, QPushButton* usilCButton, QPushButton* naplCButton,
                     QPushButton* herCButton, QComboBox* herCBox, bool bUpDown);
  void InitParamHeroh(QPushButton* herCButton, QComboBox* herCBox, std::wstring& wsHeroh, bool bUpDown);
  void GetParamSing(QPushButton* noZHCButton, QPushButton* usilCButton, QPushButton* naplCButton,
                    QPushButton* herCButton, QComboBox* herCBox, bool bUpDown);
  void SetZnHerohButton(QPushButton* herCButton, int iTypeZnHeroh, bool bUpDown);
  void UpdateShowZNHer();
  void UpdateHag(bool bHag, bool bTextHag);
  bool UpdateMenisk(slTypePushButton type);
  bool ShowRoughnessMenu(QComboBox* combo);
  void AddRoughnessEntry(QMenu* parentMenu, QComboBox* combo, const QString& type);
  QStringList FilterRoughnessValues(const QString& type);

  // -- standard, size and text inputs
  void InitListStandart(QComboBox* pCBStandart, int iFiltrStandart);
  void GetParamStandart(QString standard);
  void LoadParamTip();
  QString GetTextFiltrTipHov(int iTipHov);
  // Warning 30122: the standard has no joint type of the filter with that welding method.
  void MessageNoTipOfSposob(int iFiltrTip, const std::wstring& wsSposob);
  bool RightClickKonstrPB(const QPoint& pos, QPushButton* pPBKonstr, int& iFiltrTip);
  int GetIndexParamRazmerHov();
  bool IsTipSposobMessage(bool bMessage);
  void SetNumSeams(QComboBoxSL* comboBox);
  void SetCountSeams(QLabel* label);
  void SetLenSeam(QComboBoxSL* comboBox, QLabel* lenLabel);
  void SetHagSeam(QComboBoxSL* comboBox, QLabel* lenLabel);
  slTypeComboBox GetTypeCBLen();
  slTypeComboBox GetTypeCBHag() const;
  void InitListOverlapDepth(QComboBoxSL* overlapBox, QComboBoxSL* depthBox);
  void InitMeniskSeam(QComboBoxSL* comboBoxUp, QComboBoxSL* comboBoxDown, QPushButton* btUp, QPushButton* btDown);
  // The joint-size fields of the parameters panel (the face and back sizes and menisci with their
  // captions): in a 2D document the interface option of the designation command hides them.
  void InitJointSizeFields(std::vector<QWidget*> fields);
  // Hides them again where the option holds, after the sizes were shown anew.
  void ApplyJointSizeRule();
  void SetTextToolTipsRazm(QComboBoxSL* pcbSL, int typeTips);
  bool ValidateLenAndHag();
  void SetKategText(QTextEdit* textEdit);
  void SetSuffiksText(QTextEdit* textEdit);
  std::wstring ValidateLenStrTextEdit(QTextEdit* textEdit, int width);
  void SetDlgItemTextCommSize(QLabel* pLabel, const wchar_t* pwsStrLabel);
  void SetDlgItemCbNullText(QComboBoxSL* pComboBox, wchar_t* pwsStrValue, size_t sizeStrValue);
  void SetDlgItemCbSizeText(QComboBoxSL* pComboBox, const wchar_t* pwsStrIme, const wchar_t* pwsStrValue, bool bStdHov);
  void FindSelectStrComboBox(QComboBox* pQCb, const std::wstring& wstr, bool bInsert);
  void ValidateDoubleRazm(QString& text, slTypeComboBox kind);
  void UpdateCurrentStrRazm(QString text, slTypeComboBox kind);

  // -- the preview
  vtapi::IVeltraDocument2DPtr& GetDocProsmotr() { return doc_Prosmotr_; }
  vtapi::IBaseLeaderPtr& GetBaseLeaderProsmotr() { return baseLeader_Prosmotr_; }
  vtapi::ILeaderPtr GetLeaderProsmotr() { return leader_Prosmotr_; }
  vtapi::IBranchsPtr GetBranchsProsmotr() { return branchs_Prosmotr_; }
  void BlokDrawTextObozn(QPushButton* qPB);
  // Fills the hidden document's leader from the text (null: the working text) with the hidden
  // document active for the moment, gives the library its active document back and clears the
  // host's error state.
  void RefreshPreviewDocument(CTextOboznSvHov* pTextTemp, const QComboBoxSL* pCBNumHov,
                              const std::function<void()>& drawWindow = nullptr);
  std::wstring GetStrInfoSvz(CTextOboznSvHov* pCTextObGost, int iSvz, bool bFullObozn);
  int GetIdStrSvz(int iTypeSvz, int iSvz);
  std::wstring GetStrVariable(const wchar_t* pwsParam, const wchar_t* pwsParam1, bool bNextParam, bool bDifferK);

  TabParWeldAndOther* TabPar() const;
  bool IsChecked(slTypePushButton type);
  void SetChecked(slTypePushButton type, bool checked);

  QWndProsmotr* m_wndProsm = nullptr;
  CBaseProcess* m_pProcess = nullptr;
  CTextOboznSvHov m_textTemp;
  stDBStandart m_stStandart{};
  std::vector<stDBTipSposob> m_arrTipSpos;
  std::vector<ParamTip> m_arrParTip;
  int32_t m_iSelParam = 0;
  int32_t m_iSvzR_O = 0;
  bool m_bMontHov = false;
  bool m_bSvKontur = false;
  bool m_bOboznUpDown = false;
  bool m_bInitDialog = true;
  int32_t m_iWidthSpace = 4;
  int32_t m_Reset = 0;
  vtapi::IVeltraDocument2DPtr doc_Prosmotr_;
  vtapi::IBaseLeaderPtr baseLeader_Prosmotr_;
  vtapi::ILeaderPtr leader_Prosmotr_;
  vtapi::IBranchsPtr branchs_Prosmotr_;
  std::vector<vtapi::IDrawingObjectPtr> previewMargins_;  // the margin lines of the last redraw
  bool bDraw_Prosmotr_ = true;
  bool bGost_ = true;
  QRect rectLeader_;
  QRect rectDialog_;
  int32_t iWidthMin_ = 0;
  QPushButton* sizeButton_ = nullptr;
  double dksuTextShelf_ = 1.0;
  double dksuTextBrench_ = 1.0;
  std::vector<QWidget*> jointSizeFields_;

 private:
  // The reset-flag file of the dialog ("DialogStdHov.cfg", "DialogNoStdHov.cfg"); null for
  // dialogs without one.
  const wchar_t* ResetFileName() const;
  // The command's flag remembering the hidden parameters panel; null for dialogs without one.
  bool* NarrowFlag();
  void SetShelfPosition(int position);
  void CreatePreviewDocument();
  void ClosePreviewDocument();
  bool CreateLeaderProsmotr();
  // Whether the preview window shows seam and edge fragments besides the designation.
  bool IsPreviewWithFragments();
  static QString NumberText(const QComboBoxSL* pCBNumHov);
  void SetBranchEndX(double x);
  void FitPreviewView();
  void AddRoughnessSubmenu(QMenu& menu, int titleId, bool bUpDown);
  void FillLengthOrPitch(QComboBoxSL* comboBox, const char* list, const std::wstring& value);
  void SetupTextField(QTextEdit* textEdit, const std::wstring& text, int limit, int tipText, int tipTitle);
  ParamTip* SelectedRow();
  void SetFieldText(slTypeComboBox kind, const QString& text);
  void ValidateField(slTypeComboBox kind, QString& text, bool integer);
  // The roughness sign icon of a kind (0, 1, 2) and side; empty for another kind.
  static QIcon RoughnessIcon(int iTypeZnHeroh, bool bUpDown);
  void UpdateRemovalAndSmoothing(bool bRemovalClicked);
  void ValidateAndRedraw(slTypeComboBox kind, QString& text, bool integer);
  void UpdateHideButton(slTypePushButton type, bool enable, bool& hidden, int textOff, int textOn, int title);
};
