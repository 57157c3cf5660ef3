#pragma once
// Wizard of the variable descriptions of a standard's joint type: the ordered variables of the
// type (name, comment, kind, relation, editability) in table Peremen of the standard's database
// and the type's part-thickness note in table Info. It also copies or deletes a type's data
// through the service dialog, reads names and notes from a graphic template and creates the
// section of a standard that has none.
#include <QString>

#include <string>
#include <vector>

#include "ODBC/DataBaseRecords.h"
#include "QDialogBase.h"

class QTableWidgetItem;

namespace Ui {
class QDialogOpisTypeSvHov;
}

class QDialogOpisTypeSvHov : public QDialogBase {
  Q_OBJECT

 public:
  QDialogOpisTypeSvHov(QWidget* parent, const std::wstring& standard, std::wstring& tip,
                       const std::wstring& comment);
  ~QDialogOpisTypeSvHov() override;

  // True when a section was created and the user asked to go there; standard becomes it.
  bool IsCreateRazdel(std::wstring& standard) const;
  // The comment the wizard titles its standard with: after a section was created, the process
  // name of that section's standard.
  const std::wstring& Comment() const { return wsComm_; }
  // Appends the text of a relation code (codes outside 1 to 9 read as 0).
  static void GetTextSvayz(QString& text, int code);
  // The text of a kind code of the table above, empty for another code.
  static QString GetTextType(int code);

 public slots:
  void accept() override;
  void OnLoadOpisPer(const QString& tip);
  void OnServis();
  void OnLoadOpis();
  void OnAddRow();
  void OnDelete();
  void OnDeleteAll();
  void OnMoveUp();
  void OnMoveDown();
  void OnClickedRow(QTableWidgetItem* item);
  void OnSelectRow();
  void OnInfo();
  bool OnSaveOpis();
  void OnEditText();
  void OnRightClickText(const QPoint& pos);
  void OnCreateRazdel();

 private:
  void InitDialog();
  void LoadStandart();
  void LoadType(const std::wstring& standard, const QString& tip);
  bool StoreOpis(const QString& tip);
  void OnTypeChosen(const QString& tip);
  void UpdateTable();
  void AddRow(int row, const stDBOpisPeremen& record);
  void UpdateContrlDialog();
  void UpdateCommentLabel(int row);
  int GetSelectRow() const;
  void SelectRow(int row);
  void UpDownStr(bool bUp);
  void DeleteOpisTipFrwFile(int command);
  void OpisPer();
  bool IsSaveOpis();
  bool AnalizOpisPer();
  bool ReadTemplate(const QString& fileName);
  void MarkChanged();
  QString CurrentTip() const;
  QString KindLetter() const;
  std::wstring DataBaseFile() const;

  std::vector<stDBOpisPeremen> param_;
  bool bWriteDB_ = false;
  bool bSave_ = false;
  std::wstring wsStandart_;
  std::wstring& wsTip_;
  std::wstring wsComm_;
  bool bCreateRazdel_ = false;
  QString shownTip_;  // the type whose rows the table holds (the type kept after a failed save)
  Ui::QDialogOpisTypeSvHov* ui;
};
