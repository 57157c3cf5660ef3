// The wizard's work on data: saving the type, the service actions, reading a template's
// variables through the host and creating the section of a standard.
#include <QRegularExpression>

#include "BoundedTextCopy.h"
#include "CSeamline.h"
#include "DatabaseEditorFiles.h"
#include "ODBC/DataBaseFiles.h"
#include "ODBC/DataBasePerem.h"
#include "ODBC/DataBaseTables.h"
#include "ODBC/LoadDataBase.h"
#include "QDialogLoadOpisPer.h"
#include "QDialogOpisTypeSvHov.h"
#include "QDialogQuestion.h"
#include "QDialogServis.h"
#include "SLConfigFiles.h"
#include "SLFileWrite.h"
#include "SLHelpers.h"
#include "ui_QDialogOpisTypeSvHov.h"
#include "vtapi/VtParametric.h"

namespace {

constexpr int kSaved = 30602, kNotSaved = 30612;
constexpr int kEmptyName = 30607, kRepeatedName = 30608, kEmptyComment = 30609, kNoKind = 30610;
constexpr int kDeletedReport = 30611, kNotDeleted = 38661, kTableDropped = 30158, kTemplatesAside = 30584;
constexpr int kTemplateNotOpened = 30613, kTemplateWithoutVariables = 30614;
constexpr int kSectionMade = 32269, kSectionNotMade = 32270;
constexpr int kVariablesLeftOut = 38660;
// Bits of the service command, tested one by one, so a command of 6 asks for both. A command
// without them, such as 1, deletes just the type's description.
constexpr int kDropParamTable = 2, kSetTemplatesAside = 4;
// A name of 16 characters is refused whole, while a note of 130 is cut to its first 127.
constexpr size_t kNameLength = 15;
constexpr size_t kCommentLength = 127;
const char* const kPeremenColumns = "( tip TEXT, ime TEXT, comm TEXT, type INTEGER, relation INTEGER, edit INTEGER )";
const char* const kInfoColumns = "( tip TEXT, comm TEXT )";

void Warn(int id) { LibMessage(id, vtapi::vtMessageWarning, false); }

// The first character class needs one letter or underscore, so an empty name fails, and so does
// one that starts with a digit: "s_1" passes, "1s" does not.
bool IsVariableName(const std::wstring& name) {
  static const QRegularExpression pattern(QStringLiteral("^[a-zA-Z_][a-zA-Z_0-9]*$"));
  return name.size() <= kNameLength && pattern.match(QString::fromStdWString(name)).hasMatch();
}

// The variables of an open template as rows of the type; the names of the variables that do
// not fit a row go to leftOut.
std::vector<stDBOpisPeremen> RowsOfVariables(const std::vector<vtapi::IVariablePtr>& variables,
                                             QStringList& leftOut) {
  std::vector<stDBOpisPeremen> rows;
  for (const vtapi::IVariablePtr& variable : variables) {
    // A null entry is skipped without a trace in leftOut, as it has no name to report.
    if (!variable) continue;
    const std::wstring name = variable->GetName();
    if (!IsVariableName(name)) {
      leftOut << QString::fromStdWString(name);
      continue;
    }
    std::wstring note = variable->GetNote();
    // The placeholder lets the row pass AnalizOpisPer, which refuses an empty comment.
    if (note.empty()) note = L"?";
    if (note.size() > kCommentLength) note.resize(kCommentLength);
    stDBOpisPeremen row{};
    wcscpy_sSL(row.ime, std::size(row.ime), name.c_str());
    wcscpy_sSL(row.comm, std::size(row.comm), note.c_str());
    // A template gives no kind, so -1 marks it as not chosen and AnalizOpisPer blocks saving until
    // the user picks one. The braces above have zeroed the other fields.
    row.type = -1;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

bool QDialogOpisTypeSvHov::IsSaveOpis() {
  QDialogQuestion question(this);
  question.SetTextDialogAndButton(30900, 31217, 0, nullptr);
  question.SetTextDialogAndButton(31218, 31219, 1, nullptr);
  question.SetTextDialogAndButton(31220, 31221, 2, nullptr);
  return question.exec() == QDialog::Accepted;
}

// Stops at the first row with a failure and shows that one message. Each row is compared with the
// rows below it, so for the names a, b, a the repeat is reported at row 0, before any fault of row
// 1. The comparison is case-sensitive: "s" and "S" may stand together. An empty list passes.
bool QDialogOpisTypeSvHov::AnalizOpisPer() {
  for (size_t i = 0; i < param_.size(); ++i) {
    const stDBOpisPeremen& row = param_[i];
    int failure = 0;
    if (row.ime[0] == L'\0') {
      failure = kEmptyName;
    } else if (std::any_of(param_.begin() + static_cast<std::ptrdiff_t>(i) + 1, param_.end(),
                           [&row](const stDBOpisPeremen& later) { return std::wcscmp(later.ime, row.ime) == 0; })) {
      failure = kRepeatedName;
    } else if (row.comm[0] == L'\0') {
      failure = kEmptyComment;
    } else if (row.type == -1) {
      failure = kNoKind;
    }
    if (failure != 0) {
      Warn(failure);
      return false;
    }
  }
  return true;
}

bool QDialogOpisTypeSvHov::StoreOpis(const QString& tip) {
  std::wstring type = tip.toStdWString();
  // On failure bSave_ keeps its value, so changes that were pending stay pending. It is cleared
  // after a successful write, before UpdateContrlDialog refreshes the controls.
  if (!SaveDataBaseOpisPer(wsStandart_, type, param_, ui->textEdit->toPlainText())) {
    Warn(kNotSaved);
    return false;
  }
  Warn(kSaved);
  bSave_ = false;
  UpdateContrlDialog();
  return true;
}

// Asks first, then checks the rows, then writes. False means that nothing was stored, whether the
// user declined, a row failed the check or the database refused.
bool QDialogOpisTypeSvHov::OnSaveOpis() {
  if (!IsSaveOpis()) return false;
  if (!AnalizOpisPer()) return false;
  return StoreOpis(CurrentTip());
}

void QDialogOpisTypeSvHov::OnServis() {
  QString standard = QString::fromStdWString(wsStandart_);
  QString tip = CurrentTip();
  int command = 1;
  QDialogServis dialog(this, standard, tip, command, bWriteDB_);
  if (dialog.exec() != QDialog::Accepted) return;
  // A command below 1 is the copy: the rows come from the standard and type now held in the two
  // locals, and setting bSave_ makes them a pending change of this wizard. Other commands go on to
  // deletion.
  if (command < 1) {
    LoadType(standard.toStdWString(), tip);
    bSave_ = true;
    UpdateContrlDialog();
    return;
  }
  DeleteOpisTipFrwFile(command);
}

// The description rows go first, and the optional steps follow once that has succeeded. Each step
// puts its line in front of the report, so command 6 lists the templates, then the dropped table,
// then the deleted description. If the table cannot be dropped its line is missing, but the
// templates are still handled.
void QDialogOpisTypeSvHov::DeleteOpisTipFrwFile(int command) {
  std::wstring file = DataBaseFile();
  std::wstring tip = CurrentTip().toStdWString();
  if (file.empty()) return;
  if (!DeleteDataBaseOpisPer(file, tip)) {
    // The database has said why; the stored rows are still there, and nothing else is deleted.
    Warn(kNotDeleted);
    return;
  }
  MarkChanged();
  QString report = QLoadStr(kDeletedReport);
  if ((command & kDropParamTable) && DeleteDataBaseParamPer(file, tip)) {
    report = QLoadStr(kTableDropped) + QLatin1Char('\n') + report;
  }
  if (command & kSetTemplatesAside) {
    database_editors::SetTemplatesAside(wsStandart_, CurrentTip());
    report = QLoadStr(kTemplatesAside) + QLatin1Char('\n') + report;
  }
  LibMessage(report, vtapi::vtMessageInformation, false);
}

void QDialogOpisTypeSvHov::OnLoadOpis() {
  // Goes into the dialog as the standard and is read afterwards as the user's choice: empty means
  // the stored description of the current type, other text is the file name of a template.
  std::wstring fileName = wsStandart_;
  QDialogLoadOpisPer dialog(this, fileName, CurrentTip().toStdWString(), KindLetter().toStdWString());
  if (dialog.exec() != QDialog::Accepted) return;
  bSave_ = false;
  if (fileName.empty()) {
    OnLoadOpisPer(CurrentTip());
    return;
  }
  ReadTemplate(QString::fromStdWString(fileName));
  bSave_ = false;
  UpdateContrlDialog();
}

// The template opens invisible and read-only and is closed again, unsaved, on every path.
bool QDialogOpisTypeSvHov::ReadTemplate(const QString& fileName) {
  // The file name is appended without a separator, so the folder has to end with one.
  const QString folder = database_editors::SectionFolder(wsStandart_);
  vtapi::IDocumentsByPathPtr documents;
  if (g_VeltraApp) documents = vtapi::IAPIObjectPtr(g_VeltraApp->GetDocuments());
  vtapi::IVeltraDocumentPtr document;
  if (documents && !folder.isEmpty() && IsPlainComponent(fileName.toStdWString()))
    document = documents->OpenByPath((folder + fileName).toStdWString(), false, true);
  vtapi::IParametricDocumentPtr parametric;
  if (document) parametric = vtapi::IAPIObjectPtr(document);
  // One test covers every earlier failure, because each step runs just when the one before gave a
  // result: no host, no folder, a refused name, a file that did not open or a document that is not
  // parametric.
  if (!parametric) {
    if (document) document->Close(vtapi::vtDoNotSaveChanges);
    Warn(kTemplateNotOpened);
    return false;
  }
  const std::vector<vtapi::IVariablePtr> variables = parametric->GetVariables(vtapi::vtVariablesAll);
  document->Close(vtapi::vtDoNotSaveChanges);
  // Up to here param_ is untouched, so a template that fails to open or has no variables leaves
  // the table's rows as they were.
  if (variables.empty()) {
    Warn(kTemplateWithoutVariables);
    return false;
  }
  QStringList leftOut;
  // Replaces all rows of the wizard. Left-out names cause a warning but not a failure, even if no
  // row remains.
  param_ = RowsOfVariables(variables, leftOut);
  UpdateTable();
  if (!leftOut.isEmpty()) LibMessage(LoadStr(kVariablesLeftOut) + leftOut.join(QStringLiteral(", ")).toStdWString(),
                                     vtapi::vtMessageWarning, false);
  return true;
}

void QDialogOpisTypeSvHov::OnCreateRazdel() {
  const QString entry = ui->stCBox->currentText();
  std::wstring standard = entry.toStdWString();
  // Cuts the text down to the designation in place. Its length then tells where the name starts in
  // the entry: after a designation of 8 characters the name is taken from index 8 and trimmed.
  const bool named = CSeamline::GetStrStandart(standard);
  // the entry's text after its designation: the process name of the new section's standard
  const std::wstring comment = named ? entry.mid(static_cast<int>(standard.size())).trimmed().toStdWString()
                                     : std::wstring();
  const std::wstring root = GetSysPathSeamline(nullptr, true);
  // The designation becomes both a folder name and a file name below the root, so it must be a
  // single path component. An empty root would make the path relative.
  const bool usable = !root.empty() && IsPlainComponent(standard);
  const QString folder = QString::fromStdWString(root + standard);
  // The folder must exist before the database file can be created in it.
  if (!usable || !CreateFoldersSL(PathOf(root + standard))) {
    Warn(kSectionNotMade);
    return;
  }
  std::wstring file = (folder + QLatin1Char('/')).toStdWString() + standard + L".db";
  if (!CreateDataBaseTables(file, {{"Peremen", kPeremenColumns}, {"Info", kInfoColumns}})) {
    // The standard keeps its entry: it has no section, and creating it may be tried again.
    Warn(kSectionNotMade);
    return;
  }
  Warn(kSectionMade);
  // The standard now has a section, so it leaves the list of those without one.
  ui->stCBox->removeItem(ui->stCBox->currentIndex());
  ui->newGBox->setChecked(false);
  if (!ui->checkBox->isChecked()) return;
  // IsCreateRazdel and Comment hand these values to the caller. The window closes as rejected, so
  // the caller learns of the new section from them and not from the dialog's result. With the box
  // unchecked the wizard stays open on its former standard.
  bCreateRazdel_ = true;
  wsStandart_ = standard;
  wsComm_ = comment;
  QDialogBase::reject();
}
