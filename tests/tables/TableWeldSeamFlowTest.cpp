// The flow of the seam table command: the analysis question refused, Esc while placing, the
// service buttons that run another command and then the table command again, and the question
// on a column no designation fills.
#include <QLabel>

#include "QDialogBaseParam.h"
#include "Settings/QDialogSetting.h"
#include "Settings/SettingsPageRegistry.h"
#include "TableWeldSeamFixture.h"

namespace seamline::test {
namespace {

using Kind = veltra::ProcessEvent::Kind;

const std::wstring kPanel = L"Таблица сварных швов";

size_t PanelRuns(veltra::Host& host, const std::wstring& caption) {
  size_t runs = 0;
  for (const std::wstring& run : host.ProcessesRun())
    if (run == caption) ++runs;
  return runs;
}

TEST_F(TableWeldSeamTest, RefusedAnalysisQuestionPlacesNothing) {
  OpenDesignations();
  host().Dialogs().Expect("QDialogInfo");
  host().Dialogs().Reject();
  AnswerQuestion(false);
  PlaceWithBasePoint(9, 200, 60);
  Run(228);
  EXPECT_EQ(running_, nullptr);
  EXPECT_EQ(Count(Tables(), "table type="), 0u);
}

TEST_F(TableWeldSeamTest, EscapeWhilePlacingReturnsToThePanel) {
  OpenDesignations();
  PassAnalysis();
  Special(kEnter);
  Special(kEscape);
  int phase = -1;
  AtTable([&](CTableWeldSeam& table) { phase = table.Phase(); });
  Special(kEscape);
  Run(228);
  EXPECT_EQ(PanelRuns(host(), kPanel), 2u);
  EXPECT_EQ(phase, 0);
  // Neither the table nor its phantom stays.
  EXPECT_EQ(Count(Tables(), "table type="), 0u) << Tables();
  EXPECT_TRUE(host().TemporaryFilesHeld().empty());
}

// With a seam-picture column in the style, the settings button beside the picture sizes opens
// the settings on the page of the construction-element parameters, then the panel comes back.
TEST_F(TableWeldSeamTest, TheSettingsButtonOpensTheConstructionElementPage) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::ControlValue, 30769, 0, L"Таблица сварных швов с чертежами");
  Event(Kind::ControlValue, 32136, 0, L"1");
  Event(Kind::ControlCommand, 30515, 31716);
  int requested = 0;
  QString shown;
  host().Dialogs().Expect("QDialogSetting");
  host().Dialogs().Call([&](QWidget& window) {
    auto& dialog = static_cast<QDialogSetting&>(window);
    requested = 1;
    if (dialog.GetPage()) shown = dialog.GetPage()->objectName();
  });
  host().Dialogs().Reject();
  PassAnalysis();
  Special(kEscape);
  Run(228);
  EXPECT_EQ(requested, 1) << "the settings dialog was opened";
  if (SettingsPageRegistry::Instance().Has(1712)) {
    EXPECT_EQ(shown, QStringLiteral("QDialogParam13"));
  }
  EXPECT_EQ(PanelRuns(host(), kPanel), 2u);
}

TEST_F(TableWeldSeamTest, AnalysisButtonRunsTheAnalysisThenTheTableAgain) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::ControlCommand, 30818, 30815);
  // The analysis (217) shows its report and, with findings, the question; then the panel again.
  PassAnalysis();
  Special(kEscape);
  Run(228);
  size_t reports = 0;
  for (const veltra::ShownWindow& window : host().Dialogs().Windows())
    if (window.className == "QDialogInfo") ++reports;
  EXPECT_EQ(reports, 2u);
  EXPECT_EQ(QuestionsShown(), 2u);
  EXPECT_EQ(PanelRuns(host(), kPanel), 2u);
}

TEST_F(TableWeldSeamTest, ColumnNoDesignationFillsAsksWithTheStyleName) {
  OpenDesignations();
  PassAnalysis();
  Event(Kind::ControlValue, 30769, 0, L"Таблица сварных швов с чертежами");
  Special(kEnter);
  std::wstring question;
  host().Dialogs().Expect("QDialogQuestion");
  host().Dialogs().Call([&](QWidget& dialog) {
    for (QLabel* label : dialog.findChildren<QLabel*>()) question += label->text().toStdWString() + L"\n";
  });
  host().Dialogs().Click("linkButton_Cancel");
  Special(kEscape);
  Run(228);
  EXPECT_NE(question.find(L"Таблица сварных швов с чертежами"), std::wstring::npos) << QString::fromStdWString(question).toStdString();
  // Refused: the panel again, and no table.
  EXPECT_EQ(PanelRuns(host(), kPanel), 2u);
  EXPECT_EQ(Count(Tables(), "table type="), 0u);
}

}  // namespace
}  // namespace seamline::test
