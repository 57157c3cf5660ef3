#pragma once
// Base of the pages of the library's settings dialog: page id (also its help topic), window
// style, tooltips, the edit menu of combo boxes, list and colour routines, and the two
// operations through which the settings dialog drives a page.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"

class QComboBox;
class QLabel;
class QListWidget;

// A colour 0x00BBGGRR (red in the low byte).
using COLORREF_QT = uint32_t;

class QDialogBaseParam : public QWidget {
  Q_OBJECT

 public:
  enum slTypeObOther : int32_t {
    slObSoldering = 0,
    slObGlue = 1,
    slObSewing = 2,
    slObBrackets = 3,
    slObRiveting = 4,
    slObOtherCount = 5,
  };

  QDialogBaseParam(QWidget* parent, int id);
  ~QDialogBaseParam() override;

  int GetHelpID() const { return slHelpID_; }
  virtual void EnableFSSetting() {}
  virtual bool GetParamDialog() { return true; }

  void SetupDialog();
  void SetTextToolTips(QWidget* widget, int iIdText, int iIdTitle, QString styleSheet, bool bTipsAll);
  void SetTextToolTips(QWidget* widget, const QString& text, const QString& title, QString styleSheet,
                       bool bTipsAll);
  void ContextMenu(QComboBox* combo, const QPoint& pos);
  void LoadSpisokZnHerh(QComboBox* combo);
  void AddQComboBoxDouble(QComboBox* combo, double from, double to, double step);
  int32_t GetIndexAddProperty(std::vector<vtapi::IPropertyPtr>& properties, vtapi::NumericId id,
                              std::wstring& error);
  void DialogColor(COLORREF_QT& color, QLabel* sample);
  void SetColorPrimer(COLORREF_QT& color, QLabel* sample, bool bEnable);
  void SetCheckedAll(QListWidget* list, bool bChecked);

 public slots:
  void reject();
  void accept();

 protected:
  bool IsParCom(int32_t lParam) const;
  bool IsParCom1(int32_t lParam) const;
  bool IsParCom2(int32_t lParam) const;
  bool IsParCom3(int32_t lParam) const;
  bool IsParCom4(int32_t lParam) const;
  bool IsParInterfase(int32_t lParam, int iDopIntefase) const;

 private:
  void CloseSettings(const char* slot);

  int32_t slHelpID_;
};
