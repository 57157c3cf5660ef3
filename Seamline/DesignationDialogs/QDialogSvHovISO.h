#pragma once
// The dialog in which a weld designation to ISO 2553 is composed ("ГОСТ Р ИСО" and "ISO(DIN)"):
// four seams (first and second above and below the reference line), the symbol centred on
// the line, supplementary symbols, angle or width and roughness of both sides, identification
// lines, the leader variant, a seam between two lettered points, the tail text and inch mode.
// It edits a working copy of the command's ISO record and writes it back on OK; its preview
// window shows the designation drawn by the ISO drawer.
#include <QIcon>
#include <QPoint>
#include <QString>

#include "CDrawOboznSvHovISO.h"
#include "CTextOboznSvHovISO.h"
#include "QDialogBaseWeld.h"

class CWeldSymbols;
class QComboBox;
class QComboBoxSL;
class QLabel;
class QPushButton;
namespace Ui {
class QDialogSvHovISO;
}

class QDialogSvHovISO : public QDialogBaseWeld {
  Q_OBJECT

 public:
  QDialogSvHovISO(QWidget* parent, CWeldSymbols* pCWeldSymbol);
  ~QDialogSvHovISO() override;

  const CTextOboznSvHovISO& GetTextISOTemp() const { return textISOTemp_; }
  vtapi::IVeltraDocumentPtr GetPreviewDocument() { return GetDocProsmotr(); }
  vtapi::IBranchsPtr GetPreviewBranchs() { return GetBranchsProsmotr(); }

  QWidget* GetWidgetCB(slTypeComboBox type) override;
  QTextEdit* GetTextEdit(slTypeTextEdit type) override;
  void DrawTextOboznFunkc(CTextOboznSvHov* pTextTemp, const QComboBoxSL* pCBNumHov) override;
  QPushButton* GetPushButton(slTypePushButton type) override;
  void UpdateViewProsmotrObozn() override;
  void ClearParam(bool bAllParam) override;
  void ClearZnak() override;
  void ClearHag() override;
  void ClearLenHag() override;
  void UpdateHeroh(slTypePushButton type, int iTypeZnHeroh, bool bUpDown) override;
  int GetZnHeroh(bool bUpDown) override;

  // -- symbol lists
  static QIcon GetIcon(unsigned uconId);
  void LoadSpisokOsnObozn(QComboBox* qCB, bool bUp, int iIdSel);
  void LoadSpisokDopObozn(QComboBox* qCB, bool bUp, int iIdSel);
  void LoadSpisokSimmObozn(int iIdSel);
  void LoadSpisokZnakRazmKatet(QComboBox* qCB, int iIdSel);
  void SetCurSelComboBoxIcon(QComboBox* qCB, int iIdSelObozn);
  static void ReplaceStrOsnRazmer(int index, QString& qStr);

  // -- value fields
  void LoadCountElements(QComboBoxSL* pCBoxSL, const std::wstring& wsZn);
  void LoadOsnRazmer(QComboBoxSL* pCBoxSL, const std::wstring& wsZn, bool bZnak, bool bZnakA);
  void LoadLen(QComboBoxSL* pCBoxSL, const std::wstring& wsZn);
  void LoadHag(QComboBoxSL* pCBoxSL, const std::wstring& wsZn);
  void LoadAnglWidth(QComboBoxSL* pCBoxSL, const std::wstring& wsZn, bool bAngl);
  void InitValidateParam();
  void InitValidateWidth();
  void InitValidateOsnRazmer();
  static bool IsSymbolOsnRazmer(QComboBox* pCombo, int iZnak);

  // -- lines and points
  void ShowDashedLines(QPushButton* pButton, QPushButton* pCheck1, QPushButton* pCheck2, QLabel* pSTatic1,
                       QLabel* pSTatic2, bool bEnableZnakLine);
  bool IsLineUpVisible() const;
  bool IsLineDownVisible() const;
  void GetSymbolsSpisokPoint(wchar_t& wcStart, wchar_t& wcEnd);
  void LoadSpisokPointHov(bool bLoadStart, wchar_t wcStart, wchar_t wcEnd);

  // -- enable rules and the check before write-back
  void EnableAll();
  void EnableHov1();
  void EnableHov2();
  bool EnableSimvol(QComboBox* pCombo, bool bKatet, int& iSymbolUglHov);
  static bool IsRazmerToObozn(QComboBox* pCombo);
  static bool IsAnglWidthToObozn(QComboBox* pCombo);
  static void EnableCBObozn(QComboBox* pCombo, bool bEnable, bool bCurSel);
  void EnableCBParam(QComboBox* pCombo, bool bEnable, bool bCurSel);
  bool IsValidDataObozn();

 public slots:
  void accept() override;
  void reject() override;
  void OnSaveObozn();
  void OnSvHov2Up();
  void OnSvHov2Down();
  void OnZnUglHovUp();
  void OnZnUglHovDown();
  void OnSetRazOboznUp();
  void OnSetRazOboznDown();
  void OnSetAnglWidth();
  void OnZnakHeroh();
  void OnUpdateHerUp(QString text);
  void OnUpdateHerDown(QString text);
  void OnValidateLenStrTT();
  void OnSnoska();
  // symbol lists
  void OnBoxObozn(QString text);
  void OnBoxOboznUp(QString text);
  void OnBoxOboznDown(QString text);
  void OnBoxOboznDop(QString text);
  void OnBoxZnakRazmUp(QString text);
  void OnBoxZnakRazmDown(QString text);
  // value fields
  void OnOsnRazmerUp(QString text);
  void OnOsnRazmerDown(QString text);
  void OnCountElementUp(QString text);
  void OnCountElementDown(QString text);
  void OnLenUp(QString text);
  void OnLenDown(QString text);
  void OnHagUp(QString text);
  void OnHagDown(QString text);
  void OnAnglWidthUp(QString text);
  void OnAnglWidthDown(QString text);
  void OnValidateOsnRazmerUp(QString text);
  void OnValidateOsnRazmerDown(QString text);
  void OnValidateCountElementUp(QString text);
  void OnValidateCountElementDown(QString text);
  void OnValidateLenUp(QString text);
  void OnValidateLenDown(QString text);
  void OnValidateHagUp(QString text);
  void OnValidateHagDown(QString text);
  void OnValidateAnglWidthUp(QString text);
  void OnValidateAnglWidthDown(QString text);
  void OnDyim();
  void OnAnglWidth();
  void OnRightClickCount(const QPoint& pos);
  void OnRightClickRazmer(const QPoint& pos);
  void OnRightClickLen(const QPoint& pos);
  void OnRightClickHag(const QPoint& pos);
  void OnRightClickAnglWidthUp(const QPoint& pos);
  void OnRightClickAnglWidthDown(const QPoint& pos);
  // lines and points
  void OnLine();
  void OnLineUp();
  void OnLineDown();
  void OnVariant(int iVariant);
  void OnStrelka(int index);
  void OnPointToPoint();
  void OnListSymbol(int index);
  void OnPointStart(QString text);
  void OnPointEnd(QString text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // One seam: its record and its controls.
  struct SeamControls {
    CParamOboznSvHovISO* seam;
    QComboBox* symbol;
    QComboBox* letter;
    QComboBoxSL* size;
    QComboBoxSL* count;
    QComboBoxSL* length;
    QComboBoxSL* pitch;
    QPushButton* intermittent;
    QPushButton* sizeInSymbol;
  };
  void InitDialog();
  void InitToggleButtons();
  void InitSymbolLists();
  void InitValueFields();
  void InitPointLists();
  SeamControls Seam(bool bUp, int number);
  // The seam whose control of the given kind sent the signal; null seam for another sender.
  SeamControls SeamOfSender(bool bUp);
  void AddSymbolEntries(QComboBox* qCB, const int (*entries)[5], int count, bool bUp, int iIdSel);
  void StoreSymbolChoice(QComboBox* combo, int& value, int titleId);
  void OnBoxZnakRazm(bool bUp);
  void ValidateOsnRazmer(bool bUp, QString text);
  void ValidateValue(bool bUp, QComboBoxSL* SeamControls::*field, std::wstring CParamOboznSvHovISO::*value,
                     QString text, bool integer);
  void ValidateAnglWidth(bool bUp, QString text);
  void SetLengthRule(QComboBoxSL* combo);
  void SetWidthRule(QComboBoxSL* combo, bool bAngl);
  void EnableSide(bool bUp, bool inUse);
  void EnableSeam1Letter(SeamControls seam, bool spotCentred, int fillet);
  void EnableSeam2(bool bUp);
  void EnableSizeInSymbol(QComboBox* symbol, QComboBoxSL* size, QPushButton* button, bool& flag);
  void EnableAngleInSymbol(bool bUp);
  bool AskIdentificationLines();
  void NormaliseField(QComboBoxSL* combo, std::wstring& text, bool bGost);
  void ClearSeamField(QComboBoxSL* SeamControls::*field, std::wstring CParamOboznSvHovISO::*value);
  void DrawExtentMarkers(double y);
  double HeightAboveReferenceLine() const;

  CWeldSymbols* pCWeld_ = nullptr;
  CTextOboznSvHovISO textISOTemp_;
  CDrawOboznSvHovISO drawISOTmp_;
  QPoint pointEnd_;
  Ui::QDialogSvHovISO* ui = nullptr;
  std::vector<vtapi::IDrawingObjectPtr> extentMarkers_;  // the markers of the last redraw
  bool bRefreshing_ = false;  // the rules' own changes of the controls refresh nothing more
};
