// Services of the application object for the dialogs: help topics, tooltips and range texts.
#include <QRegularExpression>
#include <QWidget>

#include "CSeamline.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kTipsOn = 1 << 0;
constexpr int32_t kTipsHeading = 1 << 1;
constexpr int32_t kTipsWhiteFrame = 1 << 2;
constexpr int32_t kTipsInfoIcon = 1 << 3;

vtapi::IProceduresLibraryPtr SeamlineEntry() {
  vtapi::ILibraryManagerPtr manager = g_VeltraApp ? g_VeltraApp->GetLibraryManager() : nullptr;
  vtapi::IProceduresLibrariesPtr libraries = manager ? manager->GetProceduresLibraries() : nullptr;
  return libraries ? libraries->FindByName(kSeamlineDisplayName) : nullptr;
}

QString ToolTipText(const CSeamline& app, const QString& text, const QString& title) {
  if (!app.IsParCom(kTipsHeading) || title.isEmpty()) return text;
  const QString heading = app.IsParCom(kTipsInfoIcon) ? QStringLiteral("<img src=':/images/res/info.png'>  <b>%1</b>")
                                                      : QStringLiteral("<b>%1</b>");
  return heading.arg(title) + QStringLiteral("<br><br>") + text;
}

}  // namespace

void CSeamline::OpenHelpLib(int iIdHelp) {
  vtapi::IProceduresLibraryPtr entry = SeamlineEntry();
  if (!entry || !entry->ShowHelp(iIdHelp)) {
    if (g_CSeamline) g_CSeamline->SetLibError(30024, L"CSeamline::OpenHelpLib");
  }
}

void CSeamline::SetTextToolTips(QWidget* widget, const QString& text, const QString& title,
                                const QString& styleSheet, bool bTipsAll) const {
  if (!widget) return;
  const bool shown = (IsParCom(kTipsOn) || bTipsAll) && !text.isEmpty();
  widget->setToolTip(shown ? ToolTipText(*this, text, title) : QString());
  const QString tipStyle = shown && IsParCom(kTipsWhiteFrame)
                               ? QStringLiteral("QToolTip{border: 1px solid rgb(118, 118, 118 ); background-color: white;}")
                               : QString();
  if (!styleSheet.isEmpty()) {
    widget->setStyleSheet(tipStyle + styleSheet);
  } else if (!tipStyle.isEmpty()) {
    widget->setStyleSheet(tipStyle);
  }
}

// The text is a pattern from the host's resources; only its number conversions (%g, %f,
// %.2f, %e, with %lf alike, and "{}" as %g) are filled, in order, so a pattern can never read past the two
// numbers. Numbers are shown with a decimal comma.
QString CSeamline::GetQStrZn(int iIdStr, double a, double b) {
  static const QRegularExpression conversion(QStringLiteral("%(\\.(\\d+))?l?([fge])|\\{\\}"));
  const QString pattern = QLoadStr(iIdStr);
  const double values[] = {a, b};
  QString result;
  qsizetype last = 0;
  int used = 0;
  for (auto it = conversion.globalMatch(pattern); it.hasNext() && used < 2;) {
    const QRegularExpressionMatch match = it.next();
    result += pattern.mid(last, match.capturedStart() - last);
    const char format = match.captured(3).isEmpty() ? 'g' : match.captured(3).at(0).toLatin1();
    const int precision = match.captured(2).isEmpty() ? 6 : match.captured(2).toInt();
    result += QString::number(values[used++], format, precision).replace(QLatin1Char('.'), QLatin1Char(','));
    last = match.capturedEnd();
  }
  return result + pattern.mid(last);
}
