#pragma once
// The two-choice questions of the weld designation command: the library's question dialog,
// opened modally inside a dialog-host scope.
#include <string>

#include "SLCommandObjects.h"

// Texts of a question given by string ids (0: none).
struct SLQuestionIds {
  int question, comment, button1, comment1, button2, comment2;
};

SLQuestionTexts QuestionTexts(const SLQuestionIds& ids);
// True when the user accepted (the first button).
bool AskWeldQuestion(const SLQuestionTexts& texts);
