#include "StandInsTemplates.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTemplateNameLength = 32;
constexpr int kCommentLength = 255;

QLineEdit* AddLineEdit(QWidget& dialog, QVBoxLayout& layout, const char* name, const QString& text, int length) {
  auto* edit = new QLineEdit(text, &dialog);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(length);
  layout.addWidget(edit);
  return edit;
}

}  // namespace

QDialogImeHablonObozn::QDialogImeHablonObozn(QWidget* parent, QString& qImeHablon, QString& qCommHablon)
    : QDialog(parent), qImeHablon_(qImeHablon), qCommHablon_(qCommHablon) {
  setObjectName(QStringLiteral("QDialogImeHablonObozn"));
  setWindowTitle(QStringLiteral("ИМЯ ШАБЛОНА ОБОЗНАЧЕНИЯ"));
  setModal(true);
  auto* layout = new QVBoxLayout(this);
  AddLineEdit(*this, *layout, "lineEdit_1", qImeHablon_, kTemplateNameLength);
  AddLineEdit(*this, *layout, "lineEdit_2", qCommHablon_, kCommentLength);
  auto* ok = new QPushButton(QStringLiteral("ОК"), this);
  ok->setObjectName(QStringLiteral("okButton"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
  cancel->setObjectName(QStringLiteral("cancelButton"));
  layout->addWidget(ok);
  layout->addWidget(cancel);
  connect(ok, &QPushButton::clicked, this, &QDialogImeHablonObozn::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialogImeHablonObozn::reject);
}

void QDialogImeHablonObozn::accept() {
  qImeHablon_ = findChild<QLineEdit*>(QStringLiteral("lineEdit_1"))->text();
  qCommHablon_ = findChild<QLineEdit*>(QStringLiteral("lineEdit_2"))->text();
  QDialog::accept();
}
