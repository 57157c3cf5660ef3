/*
 * Lets the user choose between the stored table and a template file, and returns the choice
 * through the caller's own string. That string carries the standard in, so the label and the
 * template folder are taken from it before it is emptied. The radio buttons decide which half of
 * the dialog is enabled, and accept writes either the template name or an empty text.
 */
#include "QDialogLoadOpisPer.h"

#include "DatabaseEditorFiles.h"
#include "ui_QDialogLoadOpisPer.h"

namespace {
constexpr int kLoadOpisPerId = 1622;
}  // namespace

// Only the first character of the kind letter text is kept; an empty text stays empty, since
// substr(0, 1) is valid at position 0. The file string is held by reference and must outlive the
// dialog.
QDialogLoadOpisPer::QDialogLoadOpisPer(QWidget* parent, std::wstring& fileLoad, const std::wstring& tip,
                                       const std::wstring& kindLetter)
    : QDialogBase(parent, kLoadOpisPerId), wsFileLoad_(fileLoad), typeTipHov_(kindLetter.substr(0, 1)),
      ui(new Ui::QDialogLoadOpisPer) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogLoadOpisPer::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogLoadOpisPer::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->radioButton_1, &QRadioButton::clicked, this, &QDialogLoadOpisPer::OnBnClickedRadio);
  connect(ui->radioButton_2, &QRadioButton::clicked, this, &QDialogLoadOpisPer::OnBnClickedRadio);
  InitDialog(tip);
}

QDialogLoadOpisPer::~QDialogLoadOpisPer() { delete ui; }

void QDialogLoadOpisPer::InitDialog(const std::wstring& tip) {
  // The label has to be filled before LoadHablonFile, which empties the string that supplies the
  // standard here.
  ui->stdLabel->setText(QString::fromStdWString(wsFileLoad_) + QStringLiteral("::Peremen::") +
                        QString::fromStdWString(tip));
  ui->stdLabel->setStyleSheet(database_editors::kInsetStyle);
  SetTextToolTips(ui->fileCBox, 30622, 30621, database_editors::kComboFocus, false);
  LoadHablonFile();
  ui->radioButton_1->setChecked(true);
  // A type without a kind letter offers no template.
  ui->radioButton_2->setEnabled(!typeTipHov_.empty());
  // setChecked does not emit clicked, so the handler is called directly to set the enabled state
  // for the first showing.
  OnBnClickedRadio();
}

void QDialogLoadOpisPer::LoadHablonFile() {
  const QString folder = database_editors::SectionFolder(wsFileLoad_);
  if (!typeTipHov_.empty())
    ui->fileCBox->addItems(database_editors::FilesIn(folder, database_editors::IsTemplateOfKind,
                                                     QString::fromStdWString(typeTipHov_)));
  if (ui->fileCBox->count() > 0) ui->fileCBox->setCurrentIndex(0);
  // The standard is no longer needed once the folder is read. From here the caller's string stays
  // empty unless accept puts a template name into it, so it is empty after Cancel as well.
  wsFileLoad_.clear();
}

void QDialogLoadOpisPer::OnBnClickedRadio() {
  const bool table = ui->radioButton_1->isChecked();
  ui->stdLabel->setEnabled(table);
  ui->fileCBox->setEnabled(!table);
}

void QDialogLoadOpisPer::accept() {
  wsFileLoad_ = ui->radioButton_2->isChecked() ? ui->fileCBox->currentText().toStdWString() : std::wstring();
  QDialogBase::accept();
}
