/*
 * Edits one variable record through a reference: InitDialog fills the combo boxes from it and
 * accept writes them back, so cancelling leaves the record as it was. The caller must keep the
 * record in place while the dialog is open. Kinds are stored as codes but chosen by list entry,
 * and kKindCodes translates in both directions. The kind also decides whether editability can be
 * chosen, a rule applied once at the start and again on each choice by the user.
 */
#include "QDialogOpisPer.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "DatabaseEditorFiles.h"
#include "ODBC/DataBaseLoaders.h"
#include "QDialogOpisTypeSvHov.h"
#include "BoundedTextCopy.h"
#include "SLHelpers.h"
#include "ui_QDialogOpisPer.h"

namespace {

constexpr int kOpisPerId = 1623;
// The position is the list entry and the value is the stored code: entry 4 stands for code 6, and
// codes 4 and 5 have no entry.
constexpr int kKindCodes[] = {0, 1, 2, 3, 6};
// Relation codes run from 0 to 9 without gaps, so code and list entry are the same number and need
// no translation.
constexpr int kRelationCount = 10;
constexpr int kNameLimit = 15;
constexpr int kCommentLimit = 127;

// Code 6 gives entry 4. A code outside the list, such as the -1 of a newly added variable, gives
// -1, which a combo box shows as no choice.
int EntryOfKind(int code) {
  for (int entry = 0; entry < static_cast<int>(std::size(kKindCodes)); ++entry)
    if (kKindCodes[entry] == code) return entry;
  return -1;
}

}  // namespace

QDialogOpisPer::QDialogOpisPer(QWidget* parent, stDBOpisPeremen& item)
    : QDialogBase(parent, kOpisPerId), item_(item), ui(new Ui::QDialogOpisPer) {
  ui->setupUi(this);
  SetupDialog(true, false, QPoint(), QSize());
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogOpisPer::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogOpisPer::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  // The activated signal comes only from a choice by the user, so setting the entry in InitDialog
  // does not run the slot.
  connect(ui->cbTypePer, &QComboBox::activated, this, &QDialogOpisPer::OnSelChangeCbTypePer);
  InitDialog();
}

QDialogOpisPer::~QDialogOpisPer() { delete ui; }

QWidget* QDialogOpisPer::GetWidgetCB(slTypeComboBox type) {
  if (type == slCBParIme) return ui->cbNamePer;
  if (type == slCBParComm) return ui->cbCommentPer;
  return nullptr;
}

void QDialogOpisPer::InitDialog() {
  using database_editors::Text;
  LoadDBValueText(ui->cbNamePer, slBDValueText, "NamePer", -1, true, false);
  // Set after the list is loaded, so the record's own name is what the edit field finally shows.
  ui->cbNamePer->setEditText(Text(item_.ime));
  ui->cbNamePer->lineEdit()->setMaxLength(kNameLimit);
  // A name starts with a Latin letter or underscore and goes on with letters, digits or
  // underscores: s1 can be typed, 1s cannot.
  ui->cbNamePer->lineEdit()->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("^[a-zA-Z_]([a-zA-Z_0-9]*)")), ui->cbNamePer));
  SetTextToolTips(ui->cbNamePer, 30623, 30580, database_editors::kComboFocus, false);
  LoadDBValueText(ui->cbCommentPer, slBDValueText, "CommPer", -1, true, false);
  ui->cbCommentPer->setEditText(Text(item_.comm));
  ui->cbCommentPer->lineEdit()->setMaxLength(kCommentLimit);
  SetTextToolTips(ui->cbCommentPer, 30624, 30581, database_editors::kComboFocus, false);
  for (int code : kKindCodes) ui->cbTypePer->addItem(QDialogOpisTypeSvHov::GetTextType(code));
  // The entries must exist before one is chosen, so the loop comes first.
  ui->cbTypePer->setCurrentIndex(EntryOfKind(item_.type));
  SetTextToolTips(ui->cbTypePer, 30625, 30582, database_editors::kComboFocus, false);
  for (int code = 0; code < kRelationCount; ++code) {
    QString relation;
    QDialogOpisTypeSvHov::GetTextSvayz(relation, code);
    ui->cbConnectionPer->addItem(QStringLiteral(" %1     - %2").arg(code).arg(relation));
  }
  // A relation outside 0 to 9 is shown as no choice, and accept then writes -1 for it.
  ui->cbConnectionPer->setCurrentIndex(item_.relation >= 0 && item_.relation < kRelationCount ? item_.relation : -1);
  ui->cbConnectionPer->view()->setMinimumWidth(ui->cbConnectionPer->minimumSizeHint().width());
  SetTextToolTips(ui->cbConnectionPer, 30626, 30583, database_editors::kComboFocus, false);
  ui->cbIsEditPer->addItem(QLoadStr(30831));
  ui->cbIsEditPer->addItem(QLoadStr(30832));
  ui->cbIsEditPer->setCurrentIndex(item_.edit != 0 ? 1 : 0);
  SetTextToolTips(ui->cbIsEditPer, 30628, 30627, database_editors::kComboFocus, false);
  // This tests the stored code while OnSelChangeCbTypePer tests the list entry. They agree because
  // entries 0 and 1 hold codes 0 and 1 and later entries hold codes from 2 up; a reordering of
  // kKindCodes would break that.
  if (item_.type >= 2) {
    ui->cbIsEditPer->setCurrentIndex(0);
    ui->cbIsEditPer->setEnabled(false);
  }
  connect(ui->cbNamePer, &QComboBox::customContextMenuRequested, this, &QDialogOpisPer::OnRightClickIme);
  connect(ui->cbCommentPer, &QComboBox::customContextMenuRequested, this, &QDialogOpisPer::OnRightClickComment);
  // The edit field inside a combo box is a widget of its own and would show its standard menu, so
  // it needs the policy and the connection separately.
  ui->cbNamePer->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
  ui->cbCommentPer->lineEdit()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui->cbNamePer->lineEdit(), &QLineEdit::customContextMenuRequested, this, &QDialogOpisPer::OnRightClickIme);
  connect(ui->cbCommentPer->lineEdit(), &QLineEdit::customContextMenuRequested, this,
          &QDialogOpisPer::OnRightClickComment);
}

void QDialogOpisPer::OnSelChangeCbTypePer(int index) {
  if (index < 2) {
    ui->cbIsEditPer->setEnabled(true);
    return;
  }
  ui->cbIsEditPer->setCurrentIndex(0);
  ui->cbIsEditPer->setEnabled(false);
}

void QDialogOpisPer::OnRightClickIme(const QPoint& pos) { ContextMenuCB(slCBParIme, pos, false, slMenuEditDop); }

void QDialogOpisPer::OnRightClickComment(const QPoint& pos) {
  ContextMenuCB(slCBParComm, pos, false, slMenuEditDop);
}

void QDialogOpisPer::accept() {
  const int kind = ui->cbTypePer->currentIndex();
  // Entry 4 is written as 6, and no choice as -1.
  item_.type = kind < 0 ? -1 : kKindCodes[kind];
  item_.relation = ui->cbConnectionPer->currentIndex();
  item_.edit = ui->cbIsEditPer->currentIndex() > 0 ? 1 : 0;
  const std::wstring name = ui->cbNamePer->currentText().toStdWString();
  const std::wstring comment = ui->cbCommentPer->currentText().toStdWString();
  // Both copies are given the size of the record's own array, whatever length the edit field
  // allows.
  wcscpy_sSL(item_.ime, std::size(item_.ime), name.c_str());
  wcscpy_sSL(item_.comm, std::size(item_.comm), comment.c_str());
  QDialogBase::accept();
}
