#pragma once
// A push button whose face is the host's picture of a drawing file, with a caption in its
// lower-left corner and a tooltip shown over a small zone of that corner. The picture is made on
// the first paint and after each resize. Keys and the wheel go on to the parent, which moves
// the focus between its buttons itself.
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <memory>

class QButtonViewDoc : public QPushButton {
  Q_OBJECT

 public:
  QButtonViewDoc(QWidget* parent, const QString& qFile, const QString& qTip, const QString& qTips, int indexButton);
  ~QButtonViewDoc() override;

  int GetIndexButton() const { return indexButton_; }
  QString GetTip() const { return qTip_; }
  void Update(QRect& rect);

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void updateBitmap();

  QString qFile_;
  QString qTip_;
  QString qTips_;
  bool bToolTip_ = true;
  int32_t indexButton_ = 0;
  QPixmap cachedBitmap_;
  bool bitmapValid_ = false;
  // The off-screen native window the host draws into; its picture is taken from it.
  std::unique_ptr<QWidget> renderWindow_;
};
