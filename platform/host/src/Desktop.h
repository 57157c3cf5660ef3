#pragma once
// The desktop of the emulated host: the files the libraries ask Qt to open (through
// QDesktopServices) are recorded, and no viewer starts.
#include <QObject>
#include <QUrl>

namespace veltra {

class Application;

class DesktopFiles final : public QObject {
  Q_OBJECT
 public:
  explicit DesktopFiles(Application& app);
  ~DesktopFiles() override;
  // A desktop that opens no files makes QDesktopServices::openUrl fail.
  void SetOpensFiles(bool opens);

 public slots:
  void Open(const QUrl& url);

 private:
  Application& app_;
};

}  // namespace veltra
