#pragma once
// A frameless pop-up over a table cell or field that edits one decimal value: the value box with
// suggested values, steps of one and of a tenth, OK, Cancel and, for the columns that have one,
// the button of the opener's reference book.
#include <QPoint>
#include <string>
#include <vector>

#include "QDialogBase.h"
#include "TypeColumnList.h"

namespace Ui {
class QDialogEditParam;
}

class QDialogEditParam : public QDialogBase {
  Q_OBJECT

 public:
  // dNom: the value, written only on OK; arrStrDouble: suggested values (',' or '.').
  QDialogEditParam(QWidget* parent, const QPoint& pos, std::vector<std::wstring>& arrStrDouble, double& dNom,
                   double dMinZn, double dMaxZn, slTypeColumnList typeColumn, bool bVisibleDopBt);
  ~QDialogEditParam() override;

  // Decimals shown for a column kind.
  static int DecimalsOf(slTypeColumnList typeColumn);

 public slots:
  void accept() override;
  void reject() override;
  void OnSetParam(const QString& text);
  void OnUp();
  void OnDown();
  void OnUpFract();
  void OnDownFract();
  void OnSprav();
  void OnRightClick(const QPoint& pos);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void InitDialog();
  void InitValues(const std::vector<std::wstring>& arrStrDouble);
  bool IsDopButtonShown() const;
  QString TextOf(double value) const;
  void SetTextZnNom(double value, bool bAdd);
  void StepTo(double value);
  QString GetStrTips() const;

  double& dNomOut_;
  double dNom_;
  const double dMinZn_;
  const double dMaxZn_;
  int numFracts_;
  const slTypeColumnList typeColumn_;
  const bool bVisibleDopBt_;
  Ui::QDialogEditParam* ui;
};
