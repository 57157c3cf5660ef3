#pragma once
// The joint types of a standard by their pictures: one preview button per fragment of the
// standard's folder, grouped by family (butt, corner, tee, lap, others), in a scrolling grid
// whose page size the context menu sets. A double click or Enter on a button chooses its type.
#include <QIcon>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "QDialogBase.h"

class QAction;
class QButtonViewDoc;
class QGridLayout;

namespace Ui {
class QDialogTypeSvHov;
}

class QDialogTypeSvHov : public QDialogBase {
  Q_OBJECT

 public:
  enum slSizeButton : int32_t {
    slSizeButton_2_2 = 0,
    slSizeButton_3_2,
    slSizeButton_3_3,
    slSizeButton_4_2,
    slSizeButton_4_3,
    slSizeButton_4_4,
    slSizeButton_5_2,
    slSizeButton_5_3,
    slSizeButton_5_4,
    slSizeButton_5_5,
    slSizeButton_6_2,
    slSizeButton_6_3,
    slSizeButton_6_4,
    slSizeButton_6_5,
    slSizeButton_6_6,
    slSizeButton_Min,
    slSizeButton_Max,
  };

  // wsFiltrTip: the capital family letter, or empty for all families; wsDopNameFile: ".vfg".
  QDialogTypeSvHov(QWidget* parent, const std::wstring& wsStandart, const std::wstring& wsTip,
                   const std::wstring& wsFiltrTip, const std::wstring& wsDopNameFile);
  ~QDialogTypeSvHov() override;

  QString GetTip() const { return qTipOut_; }
  // The preview buttons in display order.
  const std::vector<QButtonViewDoc*>& Buttons() const { return arrButton_; }
  int Columns() const { return nStrButton_; }
  int Rows() const { return nPageButton_; }

 public slots:
  void accept() override;
  void reject() override;
  void OnAction(QAction* action);
  void OnSliderReleased();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  struct FoundFile {
    QString path;
    QString name;
  };

  void InitDialogTypeSvHov();
  void SetNewStrAndColumn(int mode);
  void FindFileFrw(QStringList& files, QStringList& names, QStringList& descriptions);
  void SortArrayFile(QStringList& files, const std::vector<FoundFile>& found, QStringList& names,
                     QStringList& descriptions, const QString& letter,
                     const std::vector<std::pair<std::wstring, std::wstring>>& info, bool bInfoRead);
  void CreateButtons();
  void PlaceButtons(bool addToGrid);
  void NewGrid();
  bool PressKey(QKeyEvent* event);
  void SetNextButton(int step);
  void SetPrevButton(int step);
  void SetBtnFocus(QButtonViewDoc* button);
  void FocusButton(int index);
  QIcon GetIconSelectPage(int mode) const;
  int GetIndexFocusButton() const;
  void SetToCentrScreen();
  void InitScrollBar();
  void ResizeDialog();
  void DeleteButtonView();
  void QueueSnap();
  void QueueFocus();

  QString qPath_;
  QString qStandart_;
  QStringList qMaskList_;
  QString qTipOut_;
  QGridLayout* pGrid_ = nullptr;
  std::vector<QButtonViewDoc*> arrButton_;
  int nStrButton_ = 1;
  int nPageButton_ = 1;
  int iCountButton_ = 0;
  int iStrPos_ = 0;
  int iHeightButton_ = 0;
  int iWidthButton_ = 0;
  int iStr_ = 0;
  int iFocusButton_ = -1;
  int iIdMenu_ = -1;
  int adjust_ = 0;
  bool bResizing_ = false;
  Ui::QDialogTypeSvHov* ui;
};
