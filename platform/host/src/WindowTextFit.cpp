#include "WindowTextFit.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

namespace veltra {

namespace {

QString Readable(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

QString PlainText(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  return document.toPlainText().trimmed();
}

std::string OneLine(const QString& text) {
  QString line = text;
  // the report's lines are read as lists, where a semicolon would part them
  line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
  line.replace(QLatin1Char(';'), QLatin1Char(','));
  return line.toStdString();
}

std::string Describe(const QWidget& widget) {
  return std::string(widget.metaObject()->className()) + " " + widget.objectName().toStdString();
}

// The widest line of a text in a font.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

void MeasureLabel(const QLabel& label, std::vector<TextFit>& fits) {
  if (label.text().isEmpty()) return;
  const QString text = Qt::mightBeRichText(label.text()) ? PlainText(label.text()) : Readable(label.text());
  if (label.wordWrap()) {
    fits.push_back({Describe(label), OneLine(text), label.heightForWidth(label.width()), label.height()});
  } else {
    fits.push_back({Describe(label), OneLine(text), label.sizeHint().width(), label.width()});
  }
}

void MeasureButton(const QAbstractButton& button, std::vector<TextFit>& fits) {
  const QString text = Readable(button.text());
  if (text.isEmpty()) return;
  int textWidth = TextWidth(button.fontMetrics(), text);
  if (!button.icon().isNull()) textWidth += button.iconSize().width() + 4;
  QStyleOptionButton option;
  option.initFrom(&button);
  option.rect = button.rect();
  option.text = text;
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  int available = button.style()->subElementRect(contents, &option, &button).width();
  if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
    // a tool button draws its text over the whole button but its frame and its menu arrow
    available = button.width() - 2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    if (tool->popupMode() == QToolButton::MenuButtonPopup)
      available -= button.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, &button);
  }
  fits.push_back({Describe(button), OneLine(text), textWidth, available});
}

void MeasureGroupBox(const QGroupBox& box, std::vector<TextFit>& fits) {
  if (box.title().isEmpty()) return;
  fits.push_back({Describe(box), OneLine(Readable(box.title())), box.minimumSizeHint().width(), box.width()});
}

void MeasureHeader(const QHeaderView& header, std::vector<TextFit>& fits) {
  const QAbstractItemModel* model = header.model();
  if (!model || header.orientation() != Qt::Horizontal) return;
  const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  for (int section = 0; section < header.count(); ++section) {
    if (header.isSectionHidden(section) || header.sectionSize(section) == 0) continue;
    const QString text = model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    const QVariant font = model->headerData(section, Qt::Horizontal, Qt::FontRole);
    const QFontMetrics metrics(font.canConvert<QFont>() ? font.value<QFont>() : header.font());
    fits.push_back({Describe(header) + " section " + std::to_string(section), OneLine(text),
                    TextWidth(metrics, text) + margin, header.sectionSize(section)});
  }
}

}  // namespace

std::vector<TextFit> MeasureWindowTexts(const QWidget& window) {
  std::vector<TextFit> fits;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window) || widget->width() <= 0) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) MeasureLabel(*label, fits);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) MeasureButton(*button, fits);
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) MeasureGroupBox(*box, fits);
    else if (const auto* header = qobject_cast<const QHeaderView*>(widget)) MeasureHeader(*header, fits);
  }
  return fits;
}

std::string TextFitLines(const std::string& picture, const std::vector<TextFit>& fits) {
  std::string lines;
  for (const TextFit& fit : fits)
    lines += picture + "\t" + fit.widget + "\t" + std::to_string(fit.needed) + "\t" + std::to_string(fit.available) +
             "\t" + fit.text + "\n";
  return lines;
}

}  // namespace veltra
