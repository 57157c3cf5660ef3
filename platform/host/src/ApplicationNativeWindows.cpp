// The dialogs utility's drawing into native windows: the host paints its picture of a document
// (the renderer of the drawing pictures), of a drawing file or a text into the widget behind the
// window id, each time the widget paints, and records the call.
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "Application.h"
#include "Document.h"
#include "Picture.h"

namespace veltra {

namespace {

// What the host shows in a widget: a document's picture or a text, painted in place of the widget.
class NativeWindowContent final : public QObject {
 public:
  explicit NativeWindowContent(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

  static NativeWindowContent& Of(QWidget* widget) {
    for (QObject* child : widget->children())
      if (auto* content = dynamic_cast<NativeWindowContent*>(child)) return *content;
    return *new NativeWindowContent(widget);
  }
  void ShowDocument(Node& root) {
    picture_ = RenderPicture(root, widget_->size());
    text_.clear();
    widget_->update();
  }
  // A text is drawn as the host draws texts: its signs as signs.
  void ShowText(const QString& text) {
    picture_ = RenderMarkupLine(text.toStdWString(), widget_->size());
    text_.clear();
    widget_->update();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != widget_ || event->type() != QEvent::Paint) return false;
    QPainter painter(widget_);
    painter.fillRect(widget_->rect(), Qt::white);
    if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
    if (!text_.isEmpty()) painter.drawText(widget_->rect(), Qt::AlignCenter, text_);
    return true;
  }

 private:
  QWidget* widget_;
  QImage picture_;  // rendered when drawn, kept until the next drawing
  QString text_;
};

QWidget* WidgetOf(uintptr_t window) { return window ? QWidget::find(static_cast<WId>(window)) : nullptr; }

}  // namespace

bool Application::DrawDocumentToWindow(uintptr_t window, const vtapi::IVeltraDocumentPtr& document) {
  QWidget* widget = WidgetOf(window);
  Document* impl = document ? static_cast<Document*>(document.get()) : nullptr;
  Drawing* drawing = impl ? impl->GetDrawing() : nullptr;
  dialogs.RecordUtilityCall(
      {"draw-document", document ? document->GetFileName() : std::wstring(), false, widget && drawing});
  if (!widget || !drawing) return false;
  NativeWindowContent::Of(widget).ShowDocument(drawing->Root());
  return true;
}

bool Application::DrawFileToWindow(uintptr_t window, const std::wstring& fullFileName) {
  QWidget* widget = WidgetOf(window);
  std::string error;
  vtapi::IVeltraDocumentPtr document =
      widget ? OpenDocumentFile(std::filesystem::path(vtapi::WideToUtf8(fullFileName)), false, error) : nullptr;
  Drawing* drawing = document ? static_cast<Document*>(document.get())->GetDrawing() : nullptr;
  dialogs.RecordUtilityCall({"draw-file", fullFileName, false, drawing != nullptr});
  if (!drawing) return false;
  NativeWindowContent::Of(widget).ShowDocument(drawing->Root());
  document->Close(vtapi::vtDoNotSaveChanges);
  return true;
}

bool Application::ShowTextToWindow(uintptr_t window, const std::wstring& text) {
  QWidget* widget = WidgetOf(window);
  dialogs.RecordUtilityCall({"show-text", text, false, widget != nullptr});
  if (!widget) return false;
  NativeWindowContent::Of(widget).ShowText(QString::fromStdWString(text));
  return true;
}

}  // namespace veltra
