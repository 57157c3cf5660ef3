// The joint selection dialog's fragment view: the seam, seam-and-edges and edge-preparation
// drawings of the chosen joint, the fragment with the joint's current dimensions and the
// standard's own document.
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QPushButton>

#include "CBaseProcess.h"
#include "CSeamline.h"
#include "ODBC/DataBaseFiles.h"
#include "QDialogPodbor.h"
#include "QFrameView.h"
#include "SLHelpers.h"
#include "ui_QDialogPodbor.h"

// Clears the three view buttons before checking one, so exactly one ends up checked and any id
// other than the two cases means the seam view. It changes only button states: iHovKromka_ and the
// fragment list stay as they are.
void QDialogPodbor::SetOnButton(int id) {
  for (QPushButton* button : {ui->hovRButton, ui->howkrRButton, ui->krRButton}) button->setChecked(false);
  ui->razmCButton->setEnabled(true);
  switch (id) {
    case slSGKromka: ui->krRButton->setChecked(true); break;
    case slSGHovKromka:
      ui->howkrRButton->setChecked(true);
      ui->razmCButton->setEnabled(false);
      break;
    default: ui->hovRButton->setChecked(true); break;
  }
}

void QDialogPodbor::OnGrafika(int id) {
  // A click on the view already shown ends here, so the fragment picked in frwCBox is not reset to
  // the first entry.
  if (id == iHovKromka_) return;
  iHovKromka_ = id;
  ui->razmCButton->setEnabled(id != slSGHovKromka);
  UpdateFileView();
}

// The template name and the folder become parts of a path: each must be one plain component.
void QDialogPodbor::UpdateFileView() {
  const QString name = QString::fromStdWString(m_textTemp.m_sImeFrw);
  QStringList patterns;
  // The mask comes before the clear: when none can be made, the previous list and picture stay.
  if (!CreateMaskFrw(patterns, name, iHovKromka_)) return;
  ui->frwCBox->clear();
  const bool listable = !qPathFileTip_.isEmpty() && IsPlainComponent(m_textTemp.m_sImeFrw);
  if (listable) {
    QDirIterator files(qPathFileTip_, patterns, QDir::Files);
    LoadListFrw(ui->frwCBox, files, iHovKromka_ == slSGHovKromka);
  }
  if (ui->frwCBox->count() > 0) {
    ui->frwCBox->setCurrentIndex(0);
    // Once a list is found the key is dropped, so the same missing set is reported again if it
    // comes back later.
    warnedFragments_.clear();
  } else if (listable) {
    WarnMissingFragments();
  }
  ui->frwCBox->setEnabled(ui->frwCBox->count() > 1);
  // Runs for an empty list too: CurrentFragmentFile() then returns an empty path and the view is
  // given that in place of the earlier drawing.
  OnSelectFrw(ui->frwCBox->currentText());
}

// Every click recomputes the row and so the view; the warning comes once for the same folder,
// template name and view.
void QDialogPodbor::WarnMissingFragments() {
  // The zero characters keep the parts apart: without them folder "ab" with name "c" and folder
  // "a" with name "bc" would give the same key.
  const QString key =
      qPathFileTip_ + QChar(0) + QString::fromStdWString(m_textTemp.m_sImeFrw) + QChar(0) + QString::number(iHovKromka_);
  if (key == warnedFragments_) return;
  warnedFragments_ = key;
  std::wstring folder = qPathFileTip_.toStdWString();
  TrimRight(folder, L'/');
  LibMessage(LoadStr(30132) + folder, vtapi::vtMessageWarning, false);
}

// The combo box text is not yet a file name: GetStrFullImeFrw completes it in place from the
// item's integer data. The folder is joined without a separator, so qPathFileTip_ has to end with
// one.
std::wstring QDialogPodbor::CurrentFragmentFile() {
  QString item = ui->frwCBox->currentText();
  if (item.isEmpty()) return {};
  GetStrFullImeFrw(item, ui->frwCBox->currentData().toInt());
  return (qPathFileTip_ + item).toStdWString();
}

void QDialogPodbor::OnSelectFrw(QString /*qStr*/) { ui->frameFrw->SetParamShowView(CurrentFragmentFile(), false); }

void QDialogPodbor::OnShowStandartPdf() {
  if (m_pProcess) m_pProcess->OpenFileStandartPdf(m_textTemp.m_sStandart);
}

void QDialogPodbor::OnShowFrwRazmer() {
  vtapi::IProgressBarServicePtr service = g_VeltraApp ? vtapi::IAPIObjectPtr(g_VeltraApp) : nullptr;
  vtapi::ICancelableProgressBarPtr progress =
      service ? service->CreateCancelableProgressBar(LoadStr(32219), LoadStr(30890)) : nullptr;
  if (progress) progress->Start(0, 100, L"");
  std::wstring file = CurrentFragmentFile();
  ArrVariable variables;
  UpdateArrVariable(&variables);
  vtapi::IVeltraDocument2DPtr document;
  std::wstring fileTmp;
  // An empty file name skips the drawing altogether, and success also needs a document. Otherwise
  // the message appears and the plain fragment is shown again.
  const bool made = !file.empty() && g_CSeamline &&
                    g_CSeamline->CreateFrwSvHov(document, &variables, progress, file, fileTmp, nullptr);
  if (made && document) {
    if (progress) progress->SetProgress(90, L"");
    ui->frameFrw->SetParamShowView(fileTmp, true);
  } else {
    LibMessage(32322, vtapi::vtMessageWarning, false);
    OnSelectFrw(ui->frwCBox->currentText());
  }
  if (progress) progress->Stop();
}
