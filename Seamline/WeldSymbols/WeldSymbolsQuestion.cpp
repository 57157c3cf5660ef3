#include "WeldSymbolsQuestion.h"

#include "DialogHostScope.h"
#include "QDialogQuestion.h"
#include "SLHelpers.h"

namespace {

std::wstring TextOf(int id) { return id > 0 ? LoadStr(id) : std::wstring(); }

}  // namespace

SLQuestionTexts QuestionTexts(const SLQuestionIds& ids) {
  return {TextOf(ids.question), TextOf(ids.comment), TextOf(ids.button1),
          TextOf(ids.comment1), TextOf(ids.button2), TextOf(ids.comment2)};
}

bool AskWeldQuestion(const SLQuestionTexts& texts) {
  DialogHostScope scope;
  QDialogQuestion question(scope.parent());
  question.SetTextDialogAndButton(texts.question.c_str(), texts.comment.c_str(), 0, nullptr);
  question.SetTextDialogAndButton(texts.button1.c_str(), texts.comment1.c_str(), 1, nullptr);
  question.SetTextDialogAndButton(texts.button2.c_str(), texts.comment2.c_str(), 2, nullptr);
  return scope.exec(question) != 0;
}
