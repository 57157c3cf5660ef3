// The intelligent mode's counts of identical seams: the start check of the stored counts, the
// count of the designation being placed and the stored count of its standard designation.
#include <fmt/format.h>
#include <fmt/xchar.h>

#include <QDialog>

#include "BoundedTextCopy.h"
#include "CDataMacro.h"
#include "CIntellectWeldSymbols.h"
#include "CSeamline.h"
#include "CWeldSymbols.h"
#include "DialogHostScope.h"
#include "QDialogQuestion.h"
#include "QDialogSetAllHov.h"
#include "SLHelpers.h"

namespace {

// Text made up of c alone ends up empty: npos is turned into erasing the whole length.
void TrimLeading(std::wstring& text, wchar_t c) {
  const size_t first = text.find_first_not_of(c);
  text.erase(0, first == std::wstring::npos ? text.size() : first);
}

// The pattern comes from the string resources at run time, so fmt cannot check its placeholders
// while compiling. A pattern that does not fit the arguments throws, and the plain resource text
// is returned instead, so a message is still shown.
std::wstring Formatted(int32_t id, auto... args) {
  try {
    return fmt::format(fmt::runtime(LoadStr(id)), args...);
  } catch (const std::exception&) {
    return LoadStr(id);
  }
}

// One number of a list text: "№n" first, ", №n" after.
void AppendItem(std::wstring& text, int32_t number) {
  text += text.empty() ? fmt::format(L"№{}", number) : fmt::format(L", №{}", number);
}

}  // namespace

// Compares the stored count of each standard and non-standard designation with the counted one and
// passes the differences to AnalizCountAll, which reports and corrects them. With stored 2 and
// counted 4 on a number that also has identical-seam designations, the entry is listed with
// iCountAll 2 and iCount 4.
bool CIntellectWeldSymbols::CheckCountAll(QDialog* pDialog) {
  ArrayIntellectCount list;
  list.reserve(20);
  for (const ArrayIntellectData* kind : {&arrSt_, &arrNoSt_}) {
    for (auto it = kind->rbegin(); it != kind->rend(); ++it) {
      const int32_t n = it->iNum;
      const int32_t stored = it->iCountAll;
      const ParamIntellectNum& number = Num(n);
      // Designations without number are not counted together: under number 0 each one is judged by
      // its own iCount.
      const int32_t counted = n >= 1 ? number.iCount : it->iCount;
      // Only a stored count can be reset: a designation without one keeps its own count.
      const bool reset = stored <= counted && stored >= 1 && it->bCountStored && number.iCountOdinOrUprOb == 0;
      if (!reset && stored == number.iCount) continue;
      ParamIntellectCountAll entry;
      entry.mObj = it->mObj;
      entry.iNum = n;
      entry.iCountAll = stored;
      entry.iCount = counted;
      // Without a number there is no sharing, so the designation counts as the only one and can
      // pass the "exactly one" tests in AnalizCountAll.
      entry.iCountStNoStOb = n >= 1 ? number.iCountStNoStOb : 1;
      entry.bCountReset = reset;
      list.push_back(entry);
    }
  }
  return AnalizCountAll(list, pDialog);
}

// Sorts the entries into three number lists (to correct, shared by several designations, stored
// count too large), reports them, and writes corrections only after the user agrees. One entry may
// stand in two lists. False means that the user cancelled, that there is no command to write with,
// or that writing failed.
bool CIntellectWeldSymbols::AnalizCountAll(ArrayIntellectCount& arrCount, QDialog* pDialog) {
  if (arrCount.empty()) return true;
  std::wstring toCorrect, shared, tooLarge;
  int32_t toCorrectItems = 0;
  bool resetMark = false;
  for (const ParamIntellectCountAll& entry : arrCount) {
    if (entry.iCountAll > 0 && (entry.iCountAll < entry.iCount || entry.bCountReset) && entry.iCountStNoStOb == 1) {
      AppendItem(toCorrect, entry.iNum);
      ++toCorrectItems;
      resetMark = resetMark || entry.bCountReset;
    }
    if (entry.iCountStNoStOb != 1) AppendItem(shared, entry.iNum);
    if (entry.iCount < entry.iCountAll) AppendItem(tooLarge, entry.iNum);
  }
  // Keeps the bare numbers before the heading is put in front; the closing message adds its own
  // heading to them.
  const std::wstring toCorrectItemsText = toCorrect;
  if (!toCorrect.empty()) toCorrect = LoadStr(resetMark ? 31255 : 31187) + toCorrect;
  if (!shared.empty()) shared = LoadStr(31188) + shared;
  if (!tooLarge.empty()) tooLarge = LoadStr(31189) + tooLarge;
  // A single number to correct gives no message here, because the question below covers it.
  if (bMessage_ && (toCorrectItems > 1 || !shared.empty() || !tooLarge.empty())) {
    std::wstring text = toCorrect + shared + tooLarge;
    TrimLeading(text, L'\n');
    const bool error = !toCorrect.empty() || !shared.empty();
    LibMessage(text, error ? vtapi::vtMessageError : vtapi::vtMessageWarning, true);
  }
  // Shared numbers and too large counts are only reported; nothing is written for them, so the
  // check passes.
  if (toCorrect.empty()) return true;
  if (!pCWeld_) {
    bExitIntellect_ = true;
    return false;
  }
  QDialogQuestion question(pDialog ? pDialog->parentWidget() : nullptr);
  question.SetTextDialogAndButton(resetMark ? 31256 : 31183, 0, 0, nullptr);
  question.SetTextDialogAndButton(31209, 31210, 1, nullptr);
  question.SetTextDialogAndButton(31211, 31212, 2, nullptr);
  // Declining the question also sets bExitIntellect_, which IsExitIntellect() reports to the
  // outside.
  if (!pHost_->exec(question)) {
    bExitIntellect_ = true;
    return false;
  }
  int64_t firstError = 0;
  for (ParamIntellectCountAll& entry : arrCount) {
    const bool correct = (entry.iCountAll > 0 && entry.iCountAll < entry.iCount) || entry.bCountReset;
    // Only a designation that alone holds its number is written, and only from a count of 2
    // upwards. Stored 2 and counted 4 writes 4; a reset entry writes 0, which removes the count
    // instead of adjusting it.
    if (!correct || !entry.mObj || entry.iCount < 2 || entry.iCountStNoStOb != 1) continue;
    const int64_t error = pCWeld_->UpdateCountOboznWeld(entry.mObj, entry.bCountReset ? 0 : entry.iCount);
    // The first nonzero result is kept for the message while the loop goes on to the remaining
    // entries.
    if (firstError == 0) firstError = error;
  }
  const bool judged = MessageErrorUpdateNumCount(firstError, toCorrectItemsText, -1);
  if ((bMessage_ || judged) && !wstrError_.empty()) {
    TrimTrailing(wstrError_, L'\n');
    LibMessage(wstrError_, judged ? vtapi::vtMessageError : vtapi::vtMessageWarning, true);
  }
  wstrError_.clear();
  return judged;
}

// Sets the count of the designation being placed, or for kinds 2 and up the count of the standard
// designation it belongs to, and prepares the short hint in wstrMessageCount_. False comes only
// from a cancelled total-count question.
bool CIntellectWeldSymbols::CountHovAuto() {
  const int32_t n = iNumHov_;
  if (n < 0) return true;
  const int32_t shown = pCWeld_->GetSummHov();
  const bool inTable = IsInTable(n);
  // The table's count for the number plus what this designation adds; a number outside the table
  // contributes 0 from the table.
  const int32_t c = (inTable ? CountOfNumber(n) : 0) + pCWeld_->GetCountCreateObozn(bCreate_);
  if (iTypeObozn_ >= 2) {
    // An identical or simplified designation changes the stored count elsewhere, which needs
    // exactly one target: with two standard designations on the number it would be unclear which
    // to update.
    if (bCreate_ && inTable && Num(n).iCountStNoStOb == 1) return UpdateCountToObWeld(Num(n).mObjOneStNoStOb, c);
    return true;
  }
  // A number above the table's largest has no partners yet. With bCountBigger_ the count is only
  // ever raised: for c = 3 a shown 2 becomes 3, while a shown 5 stays.
  if (n > iNumMax_ && iNumMax_ >= 0) {
    if (!bCountBigger_)
      pCWeld_->SetCountHov(0, true);
    else if (c >= 2 && shown < c)
      pCWeld_->SetCountHov(c, true);
    wstrMessageCount_ = fmt::format(L" ({})", c);
    return true;
  }
  const ParamIntellectNum& number = Num(n);
  // Several standard designations share the number, so the count cannot be assigned to one of
  // them. It is cleared and the hint shows both figures, such as " (2/5?)".
  if (inTable && number.iCountStNoStOb > 1) {
    pCWeld_->SetCountHov(0, true);
    wstrMessageCount_ = fmt::format(L" ({}/{}?)", number.iCountStNoStOb, number.iCount);
  } else if (c == shown) {
    wstrMessageCount_ = L" (==)";
  } else if (bCountBigger_ && c < shown && shown > 0) {
    wstrMessageCount_ = fmt::format(L" (>{})", c);
  } else if (inTable && c >= 2 && n != 0 && number.iCountOdinOrUprOb > 0) {
    pCWeld_->SetCountHov(c, true);
  } else if (inTable && c >= 2 && n == 0 && number.iCountStNoStOb == 0 && number.iCountOdinOrUprOb > 0) {
    pCWeld_->SetCountHov(c, true);
  } else {
    pCWeld_->SetCountHov(0, true);
    wstrMessageCount_ = fmt::format(L" ({})", c);
  }
  return true;
}

// Compares the pointers first and asks the host only when they differ, since two pointers can
// stand for one drawing object. The result points into arrSt_ or arrNoSt_ and is valid only until
// that vector changes.
ParamIntellectData* CIntellectWeldSymbols::FindStNoSt(const vtapi::IMacroObjectPtr& mObj) {
  for (ArrayIntellectData* list : {&arrSt_, &arrNoSt_})
    for (ParamIntellectData& entry : *list)
      if (entry.mObj.get() == mObj.get() || vtapi::IsSameObject(entry.mObj, mObj)) return &entry;
  return nullptr;
}

bool CIntellectWeldSymbols::TotalCountAnswer(int32_t& answer) {
  ParamIntellectSetCountAll& question = stParSetCountAll_;
  // A nonzero choice left from an earlier question skips the dialog. That is how 1 answers every
  // later question: nothing here sets it back to 0.
  if (question.iIDSetCountAll == 0) {
    const ParamIntellectNum& number = Num(iNumHov_);
    if (number.bSetCountAll) {
      answer = number.iSetCountAll;
      return true;
    }
    DialogHostScope scope;
    QDialogSetAllHov dialog(nullptr, question);
    if (scope.exec(dialog) != QDialog::Accepted) return false;
  }
  switch (question.iIDSetCountAll) {
    case 0:
    case 1: answer = question.iSetCountAll; return true;
    case 2: {
      // The answer is kept with the number and the choice goes back to 0, so another number is
      // asked again. An entry created here by operator[] leaves iNumMax_ alone and so does not
      // widen the table.
      ParamIntellectNum& number = arrNum_[iNumHov_];
      number.iSetCountAll = question.iSetCountAll;
      number.bSetCountAll = true;
      question.iIDSetCountAll = 0;
      answer = question.iSetCountAll;
      return true;
    }
    default: answer = 0; return true;  // the stored count plus the new seams
  }
}

// Writes the count into the standard designation and, where a stored count at least as large may
// be kept, asks first. With stored 5, counted 4 and one new seam, answer 0 writes 6, answer 1
// keeps 5 and answer 2 writes 4. A target that is not found adds an error text but does not stop
// the run.
bool CIntellectWeldSymbols::UpdateCountToObWeld(const vtapi::IMacroObjectPtr& mObj, int iCountAll) {
  ParamIntellectData* entry = mObj ? FindStNoSt(mObj) : nullptr;
  if (!entry) {
    wstrError_ += LoadStr(30590) + L"\n";
    return true;
  }
  const int32_t stored = entry->iCountAll;
  const bool bigger = bCountBigger_ && stored >= iCountAll;
  if (stored == iCountAll && !bigger) return true;
  int32_t newCount = iCountAll;
  if (bigger) {
    stParSetCountAll_.iCountAllOb = stored;
    stParSetCountAll_.iCountDoc = iCountAll;
    stParSetCountAll_.iCountNewOb = pCWeld_->GetCountCreateObozn(bCreate_);
    stParSetCountAll_.iNum = iNumHov_;
    CDataMacro data;
    vtapi::IMacroObjectPtr macro = mObj;
    std::wstring full;
    if (data.LoadMacroObozn2D(macro) != -1) data.GetStringFullOboznWeld(full, nullptr, true, true);
    // Cut to 255 characters to leave room for the terminator in wsOb[256].
    wcscpy_sSL(stParSetCountAll_.wsOb, std::size(stParSetCountAll_.wsOb), full.substr(0, 255).c_str());
    int32_t answer = 0;
    if (!TotalCountAnswer(answer)) return false;
    if (answer == 1) return true;
    newCount = answer == 0 ? stParSetCountAll_.iCountAllOb + stParSetCountAll_.iCountNewOb : iCountAll;
    // The designation being placed takes the same total before the drawing's record is written, so
    // both show one count.
    pCWeld_->SetCountHov(newCount, true);
    pCWeld_->UpdateOboznIntellect();
  }
  vtapi::IMacroObjectPtr macro = mObj;
  const int64_t error = pCWeld_->UpdateCountOboznWeld(macro, newCount);
  // The cached count follows only when the write did not fail; the next comparison relies on it
  // matching the record.
  if (MessageErrorUpdateNumCount(error, L"", -1)) entry->iCountAll = newCount;
  return true;
}

// Turns a result code into a line of wstrError_, which the caller has to show. Positive codes add
// a text but count as success, negative ones as failure. For 0 the text appears only with
// bMessage_, chosen in this order: new number, list of numbers, current number, general text.
bool CIntellectWeldSymbols::MessageErrorUpdateNumCount(int64_t iIdError, const std::wstring& wstrMessage, int iNumNew) {
  if (iIdError > 0) {
    wstrError_ += Formatted(30010, iIdError) + L"\n";
    return true;
  }
  if (iIdError < 0) {
    wstrError_ += LoadStr(30021) + L"\n";
    return false;
  }
  if (!bMessage_) return true;
  if (iNumNew >= 0)
    wstrError_ += Formatted(30591, wstrControlMessage_, iNumNew) + L"\n";
  else if (!wstrMessage.empty())
    wstrError_ += LoadStr(31191) + wstrMessage + L"\n";
  else if (iNumHov_ >= 1)
    wstrError_ += Formatted(31192, iNumHov_) + L"\n";
  else
    wstrError_ += LoadStr(31193) + L"\n";
  return true;
}
