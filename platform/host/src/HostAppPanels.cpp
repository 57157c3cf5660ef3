// The application panels the host shows for its libraries, read from their panel files:
//   <appboard caption="..."><command id="200" caption="..."/>...</appboard>
#include <QFile>
#include <QXmlStreamReader>

#include "veltra/Host.h"

namespace veltra {

namespace {

// Gives one line for each outcome: "none" when the file cannot be opened, "damaged" with the
// parser's message, or the caption and the commands, such as "Tools": 200 Cut, 201 Join.
std::string DescribePanel(const std::filesystem::path& folder, const std::string& relative) {
  std::string line = "  [app-panel] " + relative + ": ";
  QFile file(QString::fromStdString((folder / relative).string()));
  if (!file.open(QIODevice::ReadOnly)) return line + "none\n";
  QXmlStreamReader xml(&file);
  QStringList commands;
  QString caption;
  while (!xml.atEnd()) {
    // Elements are taken wherever they stand; their nesting is not checked.
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (xml.name() == QStringLiteral("appboard")) caption = attributes.value(QStringLiteral("caption")).toString();
    if (xml.name() == QStringLiteral("command"))
      commands << attributes.value(QStringLiteral("id")).toString() + " " +
                      attributes.value(QStringLiteral("caption")).toString();
  }
  // The loop also ends on a parse error, because atEnd() is then true. The error is therefore
  // tested before the result is used, and commands read up to that point are dropped.
  if (xml.hasError()) return line + "damaged (" + xml.errorString().toStdString() + ")\n";
  return line + "\"" + caption.toStdString() + "\": " + commands.join(QStringLiteral(", ")).toStdString() + "\n";
}

}  // namespace

std::string Host::AppPanels() const {
  const std::filesystem::path libraries = Paths().libraries;
  return DescribePanel(libraries, "Seamline/Seamline.xml") + DescribePanel(libraries, "Bondara/Bondara.xml");
}

}  // namespace veltra
