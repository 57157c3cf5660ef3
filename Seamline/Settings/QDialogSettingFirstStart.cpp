// The first-start setup of the settings dialog: the steps by mode, Back, and the description
// of each step beside its page.
#include <QFile>
#include <cstdlib>
#include <QTextEdit>

#include "CSeamline.h"
#include "ParamLibCommand.h"
#include "QDialogSetting.h"
#include "SLConfigFiles.h"
#include "SLHelpers.h"
#include "SettingsPageRegistry.h"
#include "SettingsPageTable.h"
#include "SettingsPageLooks.h"
#include "ui_QDialogSetting.h"

namespace {

using namespace settings_pages;

// The sign of iFSParam is dropped here, so -3 and 3 give the same steps; OnBack turns a negative
// value positive without changing the mode.
int Mode() { return std::abs(Record().iFSParam); }

// These are positions in kStepPages, not page numbers: kStepProfile is 3 and stands for page 17.
// Reordering that table means changing these values as well.
constexpr int kStepFolder = 1, kStepStandards = 2, kStepProfile = 3, kStepHints = 4, kStepIsoFirst = 13,
              kStepIsoLast = 14, kStepAfterIso = 15;

}  // namespace

// Whether a step applies in the current mode; a step whose page is not there is passed over.
bool QDialogSetting::IsStepShown(int step) const {
  if (!SettingsPageRegistry::Instance().Has(settings_pages::StepPage(step))) return false;
  switch (step) {
    case kStepFolder: return !Record().bIsSaveDataWeld;
    case kStepStandards: return Record().bSettingStandart;
    case kStepProfile: return Mode() == 1;
    case kStepHints: return Mode() >= 3;
    case kStepIsoFirst: return Mode() == 4;
    default: return true;
  }
}

int QDialogSetting::NextStep(int step) const {
  // Below mode 3 the setup jumps from the hints step, 4, straight to the last one, 34. In mode 2 a
  // forward walk from step 2 tries 3 and 4, finds neither shown and lands on 34.
  if (step == kStepHints && Mode() < 3) return settings_pages::kLastStep;
  // Outside mode 4, step 13 leads to 15, so step 14 is passed over too, although IsStepShown has
  // no case for it.
  if (step == kStepIsoFirst && Mode() != 4) return kStepAfterIso;
  return step + 1;
}

// This has to mirror NextStep and IsStepShown, so that Back meets the steps the user came through.
// From the last step, mode 1 returns to 3, mode 2 to 2, 1 or 0 depending on the two record flags,
// and the other modes to 33.
int QDialogSetting::PreviousStep(int step) const {
  const ParamLibCommand& record = Record();
  const int mode = Mode();
  const auto fromStandards = [&] { return record.bIsSaveDataWeld ? 0 : kStepFolder; };
  const auto fromProfile = [&] { return record.bSettingStandart ? kStepStandards : fromStandards(); };
  switch (step) {
    case 0: return 0;
    case kStepStandards: return fromStandards();
    case kStepProfile:
    case kStepHints: return fromProfile();
    case kStepIsoLast: return mode == 4 ? kStepIsoFirst : 12;
    case kStepAfterIso: return mode == 4 ? kStepIsoLast : 12;
    case settings_pages::kLastStep:
      if (mode == 1) return kStepProfile;
      if (mode == 2) return fromProfile();
      return settings_pages::kLastStep - 1;
    default: return step - 1;
  }
}

void QDialogSetting::MasterSetting(bool bForward) {
  ui->prevButton->setVisible(iIndexFS_ > 0);
  ui->okButton->setText(QLoadStr(31408));
  ui->okButton->show();
  while (iIndexFS_ >= settings_pages::kFirstStep && iIndexFS_ <= settings_pages::kLastStep && !IsStepShown(iIndexFS_)) {
    // The two end steps stop the search even when their page is not registered. Without this,
    // going back from step 0 would loop forever, because PreviousStep(0) is 0 again.
    if (iIndexFS_ == settings_pages::kFirstStep || iIndexFS_ == settings_pages::kLastStep) break;
    iIndexFS_ = bForward ? NextStep(iIndexFS_) : PreviousStep(iIndexFS_);
  }
  if (iIndexFS_ < settings_pages::kFirstStep || iIndexFS_ > settings_pages::kLastStep) return;
  ui->prevButton->setVisible(iIndexFS_ > 0);
  // The profile step has no OK button; the show() near the top brings it back for the steps after
  // it.
  if (iIndexFS_ == kStepProfile) ui->okButton->hide();
  if (iIndexFS_ == settings_pages::kLastStep) ui->okButton->setText(QLoadStr(31411));
  ui->textEdit->clear();
  const int pageId = settings_pages::StepPage(iIndexFS_);
  CreateDialogParam(pageId);
  ShowStepDescription(pageId);
}

void QDialogSetting::ShowStepDescription(int pageId) {
  const std::wstring folder = GetSysPathSeamline(L"FirstStart/", true);
  if (folder.empty()) return;
  const std::wstring path = folder + std::to_wstring(pageId) + L".html";
  QFile file(QString::fromStdWString(path));
  // With no description file the text stays empty, as MasterSetting has just cleared it. Step 0
  // shows page 24, so its file is 1723.html.
  if (!file.open(QIODevice::ReadOnly)) return;
  ui->textEdit->setHtml(QString::fromUtf8(file.readAll()));
}

void QDialogSetting::OnBack() {
  ParamLibCommand& record = g_CSeamline->GetParLib();
  if (record.iFSParam < 0) record.iFSParam = -record.iFSParam;
  if (iIndexFS_ == settings_pages::kFirstStep) return;
  const int previous = PreviousStep(iIndexFS_);
  DeleteDialogParam(false);
  bErrorPar_ = false;
  iIndexFS_ = previous;
  MasterSetting(false);
}

// The setup stays on its last page with the user's choices (mode, steps, folder) as they were,
// so that Back walks the steps of that mode and OK tries the write again; the page says why.
void QDialogSetting::KeepFirstStartAfterFailedWrite(const FirstStartState& setup) {
  ParamLibCommand& record = Record();
  // The choices go back into the record first, because PreviousStep reads them there on the next
  // Back.
  record.iFSParam = setup.iFSParam;
  record.bSettingStandart = setup.bSettingStandart;
  record.bIsSaveDataWeld = setup.bIsSaveDataWeld;
  iIndexFS_ = settings_pages::kLastStep;
  MasterSetting(false);
  ui->textEdit->show();
  // The message is added after MasterSetting, which clears the text and loads the description;
  // added earlier it would be lost. Escaping keeps signs such as < in the string from being read
  // as markup.
  ui->textEdit->append(QStringLiteral("<p style=\"color:#C00000\"><b>%1</b></p>").arg(QLoadStr(30857).toHtmlEscaped()));
}
