#pragma once
// One numbered item of the drawing's technical requirements that refers to a weld designation:
// a template with up to two "#" marks, each replaced by a link to a text of the designation's
// leader, one of its properties, a cut line's or a remote element's designation, live (a
// hypertext item) or as the text it shows now. The item is written only by OK and Apply.
#include <QComboBox>
#include <string>
#include <vector>

#include "ParamSsTT.h"
#include "QDialogBase.h"
#include "vtapi/VtDialogs.h"
#include "vtapi/VtTechnicalDemand.h"

class CDataMacro;
class CWeldSymbols;
class QFrame;

namespace Ui {
class QDialogSsTT;
}

class QDialogSsTT : public QDialogBase {
  Q_OBJECT

 public:
  QDialogSsTT(QWidget* parent, vtapi::IMacroObjectPtr& macro, CDataMacro* pCDataMacro, CWeldSymbols* pWeldSymbols);
  ~QDialogSsTT() override;

 public slots:
  void accept() override;
  void OnCbnSelchangeObj1();
  void OnCbnSelchangeObj2();
  void OnCbnSelchangeLink1();
  void OnCbnSelchangeLink2();
  void OnClickedCheck();
  void OnPatternButton();
  void OnTextButton();
  void OnSaveButton();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The controls of one link (1 or 2) and the objects its rows refer to.
  struct LinkControls {
    QComboBox* source;
    QComboBox* link;
    QCheckBox* brackets;
    QCheckBox* plain;
    QFrame* preview;
  };
  LinkControls Controls(bool bLink1) const;

  void InitDialog();
  void InitStyles();
  void InitSources();
  void ApplyRemembered();
  std::wstring DesignationLabel();
  bool IsDocViewSection(bool bSection) const;
  bool LoadListLinkTo(bool bLink1, int iTypeSource);
  void LoadPropertyRows(QComboBox& list, bool& loaded);
  void LoadSymbolRows(bool bLink1, bool bSection);
  void OnSourceActivated(bool bLink1);
  void OnLinkActivated(bool bLink1);
  void UpdateViewText(bool bLink1);
  std::wstring LinkText(bool bLink1);
  std::wstring PropertyText(vtapi::NumericId id) const;
  std::wstring LeaderText(int row) const;
  void UpdateViewTextLink(bool bLink1);
  void AddLinkTT(const std::wstring& wsTemplate);
  void AddPlainItem(const std::wstring& text);
  void AddItemLinkTT(bool bLink1, const std::wstring& text, bool bIsLink);
  vtapi::IAPIObjectPtr LinkTarget(bool bLink1, int& kind, vtapi::NumericId& propertyId) const;
  static std::wstring GetTextLink(vtapi::IText& text);
  void CheckLinkSysGaps(int iTypeSource, int row);
  void UpdateViewTextTT();
  void EnableButtonOk();
  bool Commit();
  bool SaveParamPointTT();
  int GetTypeObjLink(bool bLink1) const;
  void ShowInWindow(QFrame* frame, const std::wstring& text, std::wstring& shown);
  void RefreshPreviews();
  void RebuildIfLinksChanged();

  ParamSsTT stParam_{};
  CDataMacro* pCDataMacro_;
  CWeldSymbols* pWeldSymbols_;
  vtapi::IMacroObjectPtr& macro_;
  vtapi::IBaseLeaderPtr baseLeader_;
  vtapi::ILeaderPtr leader_;
  vtapi::IPropertyKeeperPtr propKeeper_;
  vtapi::IPropertyMngPtr propMngDoc_;
  std::wstring wsLink1_;
  std::wstring wsLink2_;
  std::wstring wsTextTmpTT_;
  int32_t iTypeObozn_ = 0;
  bool bEnableLink2_ = false;
  bool bEnableOk_ = false;
  vtapi::ITechnicalDemandPtr tt_;
  vtapi::ITextPtr textTT_;
  vtapi::ITextLinePtr textLineTT_;
  vtapi::IApplicationDialogsUtilsPtr utils_;
  // The cut lines or remote elements the rows of each link list stand for, held while listed.
  std::vector<vtapi::IAPIObjectPtr> linkTargets_[2];
  // What each preview window shows, so that a repaint draws only what changed.
  std::wstring shownLabel_, shownLink1_, shownLink2_, shownItem_;
  Ui::QDialogSsTT* ui;
};
