#pragma once
// The intelligent mode of the designation command (automatic number and count of identical
// seams); it exists only while the mode is switched on and is owned by the command. It reads
// the drawing's designations once, groups them by kind, identity text and number, and keeps
// the number and count of the designation being placed consistent with them.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"

class CDataMacro;
class CWeldSymbols;
class DialogHostScope;
class QDialog;
class QDialogMessage;

// One designation of the drawing.
struct ParamIntellectData {
  vtapi::IMacroObjectPtr mObj;
  int32_t iCount = 0;
  int32_t iNum = 0;
  int32_t iCountAll = 0;
  bool bCountStored = false;  // the record holds a count of identical seams (iSummHov 1 or more)
  // Kept whole: two long identity texts never compare equal as empty ones.
  std::wstring wsControl;
};

// One seam number; entry 0 holds the designations without number.
struct ParamIntellectNum {
  int32_t iCount = 0;
  int32_t iCountStNoStOb = 0;
  int32_t iCountOdinOrUprOb = 0;
  vtapi::IMacroObjectPtr mObjOneStNoStOb;
  int32_t iSetCountAll = 0;
  bool bSetCountAll = false;
};

// One entry of the count check.
struct ParamIntellectCountAll {
  vtapi::IMacroObjectPtr mObj;
  int32_t iNum = 0;
  int32_t iCount = 0;
  int32_t iCountAll = 0;
  int32_t iCountStNoStOb = 0;
  bool bCountReset = false;
};

// The total-count question of an identical-seam designation.
struct ParamIntellectSetCountAll {
  int32_t iSetCountAll = 0;    // 0 stored plus new seams, 1 keep the stored count, 2 the counted value
  int32_t iIDSetCountAll = 0;  // 0 this time, 1 every later question, 2 this number
  int32_t iNum = 0;
  int32_t iCountDoc = 0;
  int32_t iCountAllOb = 0;
  int32_t iCountNewOb = 0;
  wchar_t wsOb[256] = {};
};

using ArrayIntellectData = std::vector<ParamIntellectData>;
// Keyed by seam number: a damaged record's huge number allocates nothing for the numbers below.
using ArrayIntellectNum = std::map<int32_t, ParamIntellectNum>;
using ArrayIntellectCount = std::vector<ParamIntellectCountAll>;

enum slRegimIntellect : int32_t { slRegimAuto = 0, slRegimCreate = 1 };
enum slParCountStNostIntell : int32_t { slPcNoOB = 0, slPcOne = 1, slPcMoreOne = 2 };

class CIntellectWeldSymbols {
 public:
  explicit CIntellectWeldSymbols(CWeldSymbols* pCWeld);
  ~CIntellectWeldSymbols();
  CIntellectWeldSymbols(const CIntellectWeldSymbols&) = delete;
  CIntellectWeldSymbols& operator=(const CIntellectWeldSymbols&) = delete;

  bool Create();
  // Walk callback for the drawing's designations.
  bool AddArrayOboznHov(const vtapi::IVeltraAPIObjectPtr& mObj);
  bool AddArrayOboznHov(const vtapi::IMacroObjectPtr& mObj, CDataMacro& data, bool bAddArrNum);
  // The update run of the designation being placed; false only when the user cancelled.
  bool UpdateParamCreateEditOboznHov(bool bCreate);
  bool CreateDeleteWindowInfo(bool bCreate);
  void MessageWndInfoNumCountHov();
  bool IsUpr() const;
  bool IsOdin() const;
  bool IsStNoSt(slParCountStNostIntell iPar) const;
  ArrayIntellectData* GetArrayIntellectData(int32_t iTypeObozn);
  std::wstring GetStringError() const { return wstrError_; }
  bool IsExitIntellect() const { return bExitIntellect_; }
  void InitParam();
  void ResetNumHov();
  void SetNumHov(int iNumHov, bool bNumYes);
  void MessageIntellect(bool bError);
  void EnableButtonTip();

  // -- counting (CIntellectWeldSymbolsCount.cpp)
  bool CheckCountAll(QDialog* pDialog);
  bool AnalizCountAll(ArrayIntellectCount& arrCount, QDialog* pDialog);
  bool CountHovAuto();
  bool UpdateCountToObWeld(const vtapi::IMacroObjectPtr& mObj, int iCountAll);
  bool MessageErrorUpdateNumCount(int64_t iIdError, const std::wstring& wstrMessage, int iNumNew);

  // -- state read by tests and the command
  int32_t GetNumMax() const { return iNumMax_; }
  int32_t GetNumHovIntellect() const { return iNumHov_; }
  void SetNumHovIntellect(int32_t number) { iNumHov_ = number; }
  const ArrayIntellectNum& GetArrayNum() const { return arrNum_; }
  // Entries of the number table: the largest number plus one.
  int64_t NumTableSize() const { return iNumMax_ < 0 ? 0 : int64_t{iNumMax_} + 1; }
  const std::wstring& GetMessageCount() const { return wstrMessageCount_; }
  QDialogMessage* GetWindowInfo() const { return pQDlgMessage_; }
  int32_t GetNextNum();
  bool CreateArrayNum();
  int32_t IsErrorOb(int32_t iTypeObozn, size_t index);

 private:
  bool AddNumArray();
  void AddDataNumArray(int32_t iTypeObozn, const ParamIntellectData& entry);
  void CountIntoNumber(int32_t iTypeObozn, const ParamIntellectData& entry);
  const ParamIntellectNum& Num(int32_t number) const;
  bool IsInTable(int32_t number) const { return number >= 0 && number <= iNumMax_; }
  int32_t CountOfNumber(int32_t number) const;
  int32_t StNoStCount() const { return static_cast<int32_t>(arrSt_.size() + arrNoSt_.size()); }
  bool IsCreateIntellectObzn();
  bool GetTextControl();
  void NumHovAuto();
  void SetCreateOdinHov(ArrayIntellectData& list, size_t k);
  void SwitchKind(int32_t buttonId);
  void PutPhantomBack();
  void AppendMessage(int32_t id);
  std::wstring ErrorText(int32_t bits) const;
  ParamIntellectData* FindStNoSt(const vtapi::IMacroObjectPtr& mObj);
  // The answer to the total-count question (asked, remembered for the number or for the run);
  // false when the question was cancelled.
  bool TotalCountAnswer(int32_t& answer);

  DialogHostScope* pHost_ = nullptr;
  QDialogMessage* pQDlgMessage_ = nullptr;
  ArrayIntellectData arrSt_;
  ArrayIntellectData arrNoSt_;
  ArrayIntellectData arrOdin_;
  ArrayIntellectData arrOdinNull_;
  ArrayIntellectData arrUpr_;
  ArrayIntellectNum arrNum_;
  int32_t iNumMax_ = 0;
  bool bExitIntellect_ = false;
  int32_t iSostavControlOboznHov_ = 0;
  int32_t iRegim_ = slRegimAuto;
  bool bCountBigger_ = false;
  bool bMessage_ = false;
  bool bCreate_ = false;
  bool bPuttingBack_ = false;
  CWeldSymbols* pCWeld_ = nullptr;
  std::wstring wstrError_;
  std::wstring wstrControl_;
  std::wstring wstrControlMessage_;
  std::wstring wstrMessageCount_;
  int32_t iTypeObozn_ = -1;
  int32_t iNumHov_ = 0;
  ParamIntellectSetCountAll stParSetCountAll_{};
};
