#include "Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>

#include "Application.h"

namespace veltra {

DesktopFiles::DesktopFiles(Application& app) : app_(app) {
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open");
}

void DesktopFiles::SetOpensFiles(bool opens) {
  // A handler method that does not exist makes the call fail.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), this, opens ? "Open" : "NoViewer");
}

// A host that outlives the Qt application (a static one, ended at exit) leaves the handlers,
// which went with the application.
DesktopFiles::~DesktopFiles() {
  if (QCoreApplication::instance()) QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

void DesktopFiles::Open(const QUrl& url) {
  app_.urlsOpened.push_back(FromUtf8(url.toString().toStdString()));
}

}  // namespace veltra
