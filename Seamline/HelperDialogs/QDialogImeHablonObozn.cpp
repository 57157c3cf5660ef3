/*
 * Asks for a name, a comment and a section of the library tree, and returns them through two
 * strings of the opener. accept refuses an empty, unsuitable or already used name with a warning
 * and keeps the dialog open; a good name comes back with its section path in front. Nothing is
 * stored in the library by accept itself. The tree, the name check and the library editor all use
 * the file given by LibraryPath.
 */
#include "QDialogImeHablonObozn.h"

#include <QTreeWidget>

#include "ArchiveFunction.h"
#include "CSeamline.h"
#include "HelperDialogTexts.h"
#include "RecordTextFields.h"
#include "SLHelpers.h"
#include "ui_QDialogImeHablonObozn.h"

namespace {

const QString kEditStyle = QStringLiteral("QLineEdit:focus{border: 2px solid #00FFFF;}");
const QString kTreeStyle = QStringLiteral(
    "QTreeWidget:focus{border: 2px solid #00FFFF;}"
    "QTreeWidget::branch:has-children {image: url(:/images/res/close.ico)}"
    "QTreeWidget::branch:open {image: url(:/images/res/open.ico);}");

// A name that stays one file name of the library: no separator, no step up, no hidden name,
// no control character.
bool IsPlainName(const QString& name) {
  // "Seam.v2" passes, while ".x", "a..b" and "A/B" are refused; a slash would also read as one
  // more section in the path built by SectionPath. An empty name passes, so accept tests for that
  // first.
  if (name.startsWith(QLatin1Char('.')) || name.contains(QStringLiteral(".."))) return false;
  for (const QChar c : name)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control) return false;
  return true;
}

}  // namespace

QDialogImeHablonObozn::QDialogImeHablonObozn(QWidget* parent, QString& qImeHablon, QString& qCommHablon)
    : QDialogBase(parent, 1602), qImeHablon_(qImeHablon), qCommHablon_(qCommHablon),
      ui(new Ui::QDialogImeHablonObozn) {
  ui->setupUi(this);
  connect(ui->okButton, &QPushButton::clicked, this, &QDialogImeHablonObozn::accept);
  connect(ui->cancelButton, &QPushButton::clicked, this, &QDialogBase::reject);
  connect(ui->helpButton, &QPushButton::clicked, this, &QDialogBase::OnOpenHelpDialog);
  connect(ui->editButton, &QPushButton::clicked, this, &QDialogImeHablonObozn::OnEdit);
  SetupDialog(true, false, QPoint(0, 0), QSize(0, 0));
  InitDialog();
}

QDialogImeHablonObozn::~QDialogImeHablonObozn() { delete ui; }

// The folder and the file name are joined as they are, so the stored folder must end with a
// separator. Without g_CSeamline the path is empty.
std::wstring QDialogImeHablonObozn::LibraryPath() const {
  return g_CSeamline ? FieldText(g_CSeamline->GetParLib().wsPathDataWeldWrite) + L"TemplateSvHov.vle" : L"";
}

void QDialogImeHablonObozn::InitDialog() {
  ui->lineEdit_1->setText(qImeHablon_);
  ui->lineEdit_2->setText(qCommHablon_);
  ui->lineEdit_1->setStyleSheet(kEditStyle);
  ui->lineEdit_2->setStyleSheet(kEditStyle);
  ui->treeWidget->setStyleSheet(kTreeStyle);
  // A failed load only warns, and the dialog stays usable; the tree may then have no root, hence
  // the test below. Making the root current means that an untouched tree gives an empty section
  // path.
  if (!LoadTreeRazdelLibrary(LibraryPath(), ui->treeWidget)) LibMessage(30120, vtapi::vtMessageWarning, true);
  if (QTreeWidgetItem* root = ui->treeWidget->topLevelItem(0)) {
    root->setExpanded(true);
    ui->treeWidget->setCurrentItem(root);
  }
}

// From the current section up to the root, the deepest section last: "A/B/".
QString QDialogImeHablonObozn::SectionPath() const {
  QString path;
  // The root has no parent and is left out. For B inside A the path grows from "B/" to "A/B/";
  // with the root or nothing current it stays empty.
  for (QTreeWidgetItem* item = ui->treeWidget->currentItem(); item && item->parent(); item = item->parent()) {
    if (item->text(0).isEmpty()) break;
    path.prepend(item->text(0) + QLatin1Char('/'));
  }
  return path;
}

void QDialogImeHablonObozn::accept() {
  // The opener's strings are overwritten at each attempt, so they count as a result only once the
  // dialog has been accepted.
  qImeHablon_ = ui->lineEdit_1->text();
  qCommHablon_ = ui->lineEdit_2->text();
  if (qImeHablon_.isEmpty()) {
    LibMessage(30116, vtapi::vtMessageWarning, true);
    return;
  }
  if (!IsPlainName(qImeHablon_)) {
    LibMessage(FormatLoadStr(30993, qImeHablon_.toStdWString()), vtapi::vtMessageWarning, true);
    return;
  }
  // A positive result means the name is taken and a negative one gets its own warning; only 0 goes
  // on. The name is looked up without its section.
  const int exists = ExistFragmetToLibrary(LibraryPath(), qImeHablon_.toStdWString());
  if (exists > 0) {
    LibMessage(LoadStr(30117) + qImeHablon_.toStdWString() + LoadStr(30118), vtapi::vtMessageWarning, true);
    return;
  }
  if (exists < 0) {
    LibMessage(30149, vtapi::vtMessageWarning, true);
    return;
  }
  // Added after all checks, since IsPlainName would refuse the slashes: "Seam" in section "A/B/"
  // is returned as "A/B/Seam".
  qImeHablon_.prepend(SectionPath());
  QDialogBase::accept();
}

void QDialogImeHablonObozn::OnEdit() {
  // The local string keeps the characters behind c_str() alive during the call. If the call
  // reports success, this dialog closes as cancelled; otherwise it stays open.
  const std::wstring library = LibraryPath();
  if (RunEditLibrary(library.c_str())) reject();
}
