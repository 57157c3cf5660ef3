#pragma once
// The editable combo box of the library's numeric fields: a range mode (decimal, integer, GOST
// leg a/b, ISO leg), a validator that refuses impossible characters, live checks the dialogs
// call while the user types, a check when the field is left or keypad Enter is pressed, value
// access with a decimal comma, and a pop-up grid of the list values on a double click.
#include <QComboBox>
#include <QString>
#include <string>

class QDoubleValidatorSL;
class QIntValidator;
class QKatetValidatorSL;
class QKatetISOValidatorSL;

class QComboBoxSL : public QComboBox {
  Q_OBJECT

 public:
  explicit QComboBoxSL(QWidget* parent = nullptr);
  ~QComboBoxSL() override;

  void SetRangeDouble(double dMin, double dMax, bool bStrNull, int iLimit, int iDoubleCount);
  void SetRangeInt(int iMin, int iMax, int iLimit, bool bStrNull);
  void SetRangeKatet(double dMin, double dMax, int iLimit, int iDoubleCount);
  void SetRangeKatetISO(double dMin, double dMax, bool bStrNull, bool bDuim, bool bZnak, bool bZnakA, int iLimit,
                        int iDoubleCount);

  void ValidateDouble(QString& text);
  void ValidateInt(QString& text);
  void ValidateDoubleKatet(QString& text, QString separator);
  void ValidateDoubleKatetISO(QString& text, QString letter);
  void ValidateDoubleISO(QString& text, bool bDuim, const QString& letter);

  void SetCurrentDouble(double value, int iFormanDouble);
  void SetCurrentStrDouble(const std::wstring& text, int iFormanDouble);
  double GetCurrentDouble();
  std::wstring GetCurrentStrDouble(bool bGetZnNull);
  void SetCurrentInt(int value);
  void SetCurrentStrInt(const std::wstring& text);
  int GetCurrentInt();
  std::wstring GetCurrentStrInt();

  bool IsErrorDouble(double& value, int idMessage, double dMin, double dMax);
  bool IsErrorStrDouble(std::wstring& text, int idMessage, double dMin, double dMax);

  int GetStrLeftRightRazmKatet(QString& text, QString& left, QString& right, QString separator);
  QString GetStrRazmSlashKatet(QString& left, QString& right, QString separator);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ValidateOutFocus();
  int IsErrorDoubleOutFocus(QString& text);
  void ShowValuesGrid();
  void PrepareRangeMode(int iLimit);
  bool IsRangeSet() const;
  void WriteBack(const QString& text);
  QString Bound(double value) const;
  void SelectOrInsert(const QString& text);
  QString EditText() const;

  bool bDouble_ = true;
  bool bKatet_ = false;
  bool bKatetZnak_ = false;
  bool bStrNull_ = false;
  double dMin_ = 0;
  double dMax_ = 0;
  int iMin_ = 0;
  int iMax_ = 0;
  int iDoubleCount_ = 2;
  bool bMessage_ = false;
  bool bSetFiltr_ = true;
  QDoubleValidatorSL* pdValidator_ = nullptr;
  QIntValidator* piValidator_ = nullptr;
  QKatetValidatorSL* pkValidator_ = nullptr;
  QKatetISOValidatorSL* pkISOValidator_ = nullptr;
  bool bComposing_ = false;  // the parts of a leg text are checked; the whole is written at the end
};
