#include "QButtonViewDoc.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "CSeamline.h"
#include "DialogHostScope.h"
#include "SLHelpers.h"

namespace {

constexpr int32_t kTipsWithTitle = 1 << 1;
constexpr int32_t kTipsWithIcon = 1 << 3;

QString ComposeToolTip(const QString& caption, const QString& text) {
  const int32_t tips = g_CSeamline ? g_CSeamline->GetParLib().lParCom : 0;
  if (!(tips & kTipsWithTitle)) return text;
  // The caption is a fragment's file name: shown as text, never read as markup.
  const QString titled = QStringLiteral("<b>%1</b><br><br>%2").arg(caption.toHtmlEscaped(), text);
  return tips & kTipsWithIcon ? QStringLiteral("<img src=':/images/res/info.png'>  ") + titled : titled;
}

}  // namespace

QButtonViewDoc::QButtonViewDoc(QWidget* parent, const QString& qFile, const QString& qTip, const QString& qTips,
                               int indexButton)
    : QPushButton(parent),
      qFile_(qFile),
      qTip_(qTip),
      qTips_(ComposeToolTip(qTip, qTips)),
      indexButton_(indexButton),
      renderWindow_(
          std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)) {
  renderWindow_->setAttribute(Qt::WA_NativeWindow);
  setFlat(true);
  setMouseTracking(true);
  setTabletTracking(false);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setContextMenuPolicy(Qt::NoContextMenu);
  setFocusPolicy(Qt::StrongFocus);
  QFont captionFont = font();
  captionFont.setPixelSize(QFontInfo(font()).pixelSize() + 3);
  captionFont.setWeight(QFont::Bold);
  setFont(captionFont);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_Hover, false);
  setAutoFillBackground(false);
}

QButtonViewDoc::~QButtonViewDoc() = default;

void QButtonViewDoc::Update(QRect& rect) {
  setFixedSize(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1);
  move(rect.topLeft());
}

void QButtonViewDoc::updateBitmap() {
  if (width() <= 0 || height() <= 0) return;
  renderWindow_->resize(size());
  const uintptr_t window = static_cast<uintptr_t>(renderWindow_->winId());
  if (!window) return;
  if (vtapi::IApplicationDialogsUtilsPtr draw = GetDialogsUtils())
    draw->DrawFileToWindow(window, qFile_.toStdWString());
  bitmapValid_ = true;
  cachedBitmap_ = renderWindow_->grab();
}

void QButtonViewDoc::paintEvent(QPaintEvent*) {
  if (!bitmapValid_) updateBitmap();
  QPainter painter(this);
  if (!cachedBitmap_.isNull()) painter.drawPixmap(0, 0, cachedBitmap_);
  // The button its window gives the focus to, framed also while another window is active.
  const bool focused = window()->focusWidget() == this;
  painter.setPen(QPen(focused ? QColor(0, 255, 255) : QColor(Qt::black), focused ? 2 : 1, Qt::SolidLine, Qt::SquareCap,
                      Qt::BevelJoin));
  painter.drawRect(QRect(QPoint(2, 2), QPoint(width() - 3, height() - 3)));
  painter.drawText(10, height() - 13, qTip_);
}

void QButtonViewDoc::resizeEvent(QResizeEvent* event) {
  bitmapValid_ = false;
  QWidget::resizeEvent(event);
}

void QButtonViewDoc::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

void QButtonViewDoc::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = mapToParent(event->position().toPoint());
  const QRect frame = frameGeometry();
  if (!frame.contains(point)) return;
  const QRect zone(QPoint(frame.left() + 5, frame.bottom() - 30), QPoint(frame.left() + 40, frame.bottom() - 5));
  if (zone.contains(point)) {
    if (!bToolTip_) return;
    QToolTip::showText(event->globalPosition().toPoint(), qTips_, this);
    bToolTip_ = false;
    return;
  }
  if (bToolTip_) return;
  QToolTip::showText(event->globalPosition().toPoint(), QString(), this);
  bToolTip_ = true;
}

void QButtonViewDoc::wheelEvent(QWheelEvent* event) { event->ignore(); }

void QButtonViewDoc::keyPressEvent(QKeyEvent* event) { event->ignore(); }
