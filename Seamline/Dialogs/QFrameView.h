#pragma once
// A frame in which the host draws one drawing file: an ordinary file, or a temporary one that
// the frame owns and deletes as soon as another path is set and when it goes.
#include <QFrame>
#include <string>

class QFrameView : public QFrame {
  Q_OBJECT

 public:
  explicit QFrameView(QWidget* parent);
  ~QFrameView() override;

  void SetParamShowView(std::wstring wstrShowView, bool bFileTmp);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DeleteFileTmp();
  const std::wstring& ShownFile() const;
  // Has the host draw the file shown, or clear the frame when there is none.
  void ShowView();

  bool bFileTmp_ = false;
  std::wstring wstrShowView_;
  std::wstring wstrShowViewTmp_;
};
