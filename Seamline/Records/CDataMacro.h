#pragma once
// The holder of one designation record: moves it between the user data of the macro object
// that draws the designation, a byte vector, and the parameter block of a designation command;
// renders its text forms and compares designations.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ParamMacroObozn.h"
#include "vtapi/VtAPI.h"
#include "vtapi/VtAPI2D.h"

class CDrawOboznSvHovISO;
class CTextOboznSvHov;
using vectorBufData = std::vector<uint8_t>;

// Why the last load refused a record.
enum class slRecordRefusal : int32_t {
  none = 0,         // loaded, or nothing tried yet
  notOurs = 1,      // no leader, another library or service, no user data
  newerVersion = 2, // a record version above 6
  unreadable = 3,   // a byte count that does not match its version, an unknown kind, a number that is no finite one
};

class CDataMacro {
 public:
  explicit CDataMacro(TabParWeldAndOther* pstTabPar = nullptr, int32_t iIndexTypePolkaSave = 0,
                      int* piSummHov = nullptr, int* piNumHov = nullptr,
                      DATA_PHYSICAL_OBJ* pstDataPhysical = nullptr);

  void Init();
  ParamMacroObozn* GetParData() { return &stParMacro_; }
  const ParamMacroObozn* GetParData() const { return &stParMacro_; }
  int32_t GetNumberCommand() const { return iNumberCommand_; }
  void SetSaveDocVersion(int iVersion) { iSaveDocVersion_ = iVersion; }
  int GetSaveDocVersion() const { return iSaveDocVersion_; }
  int GetDataVerError() const { return iDataVerError_; }
  int32_t GetIndexTypePolka() const { return iIndexTypePolka_; }
  slRecordRefusal GetRefusal() const { return refusal_; }
  // The warning for a refused record that the user chose (0 when none applies).
  int GetRefusalMessageId() const;
  // Shows that warning, when one applies, for a designation the user selected or edits; true
  // when it did.
  bool ReportRefusal() const;

  int32_t LoadMacroObozn2D(vtapi::IMacroObjectPtr& macro);
  // The kind LoadMacroObozn2D gives for the macro and, for a standard or non-standard seam, its
  // number; a record stored in the current layout gives them from its fields in place (the rest
  // is not read), another layout is loaded.
  static int32_t GetKindMacroObozn2D(vtapi::IMacroObjectPtr& macro, int* piNumHov = nullptr);
  // The kind and the seam-table composition of a designation macro in one look at its record.
  static int32_t GetKindAndCompositionMacroObozn2D(vtapi::IMacroObjectPtr& macro, int32_t& composition);
  // The same for every macro object of a collection, in order: take(index, kind, composition)
  // until it returns false.
  using TakeKindAndComposition = std::function<bool(int32_t index, int32_t kind, int32_t composition)>;
  static void ForEachKindAndCompositionMacroObozn2D(vtapi::IMacroObjectsPtr& macros, const TakeKindAndComposition& take);
  bool LoadParamByVector(const vectorBufData& vectorData);
  bool GetParamMacroObozn(int32_t lTypeObozn, void* pvParamTextData);
  bool SaveMacroObozn2D(vtapi::IMacroObjectPtr& macro, void* pvParamTextSave, int32_t lTypeObozn, double dDlina,
                        int32_t lSostavObTabSvHov, int iCountHov, const DATA_PHYSICAL_OBJ* pstDataPhysical);
  bool SaveParamToVector(void* pvParamTextSave, const int32_t lTypeObozn, vectorBufData& vectorData,
                         const int iCreate3D, const int32_t iSostavObTabSvHov, const int iCountHov,
                         const double dDlina);
  bool InitParamMacroObozn(vectorBufData& vectorData, void* pvParamTextSave);
  // True means failure.
  bool SetParamMacroObozn(void* pvParamTextSave);
  // The text model of one kind from the record and back (CDataMacroTextModels.cpp); each does
  // nothing for a null model. 0 and 1 take a CTextOboznSvHov, 2 a CTextDopZnSvHov, 4 and 5 a
  // CTextOboznSvHovISO.
  void GetParamStdHov(void* pvText);
  void GetParamNoStdHov(void* pvText);
  void GetParamOdinHov(void* pvText);
  void GetParamISOHov(void* pvText);
  void SetParamStdHov(void* pvText);
  void SetParamNoStdHov(void* pvText);
  void SetParamOdinHov(void* pvText);
  void SetParamISOHov(void* pvText);
  bool IsLeaderInMacro2D(vtapi::IMacroObjectPtr& macro);
  int32_t GetIndexShelfDirection(vtapi::IMacroObjectPtr& macro);

  // Text forms and identity (CDataMacroText.cpp).
  void GetStringFullOboznWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, bool bFull, bool bSpSimbols);
  void GetStringOboznTabWeld(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int32_t iSostavTextTabHov,
                             bool bSpSimbols, const wchar_t* pwsTextTHNoStHov);
  std::wstring GetStringCountOboznWeld();
  void GetStringOsnRazmer(std::wstring& wstr, CDrawOboznSvHovISO* pCDrawISO, int iTypeRazmTablHov,
                          const wchar_t* pwsSymbolRazd);
  std::wstring GetStringRazmerOboznWeld(int iTypeRazmTablHov, const wchar_t* pwsSymbolRazd, bool bSpSimbols);
  void GetStringDopRazmer(std::wstring& wstr);
  std::wstring GetStrSposobWeld(int iTypeRazmTablHov, bool bStHov);
  void GetStringHeroh(std::wstring& wstr, bool bSpSimbols);
  void GetStringVspomogZnak(std::wstring& wstr, bool bSpSimbols);
  void GetStringVspomogZnakHeroh(std::wstring& wstr, bool bSpSimbols);
  void GetStringZnakOboznISO(std::wstring& wstr, int iZnLine);
  void SetTextNoStandatEmptyObozn(std::wstring& wstr, int iNum, const wchar_t* pwsTextTHNoStHov);
  double GetZnahenKatetOsnovRazm(bool bKatet1);
  bool IsISOUp() const;
  bool IsISODown() const;
  int IsIdenticalOboznWeld(CDataMacro& data, int iNumHov);
  // What IsIdenticalOboznWeld of this designation (the reference) compares, as one key: another
  // designation of the same kind is identical to it (a non-zero answer) exactly when
  // data.IdentityKeyAs(*this) equals IdentityKeyAs(*this). The shape names which fields the
  // reference compares (keys are comparable only under one shape); numbersDiffer is false when a
  // designation of another number counts as not identical rather than as a different number.
  std::wstring IdentityKeyAs(CDataMacro& reference);
  // The key as a reference of the kind with the shape compares it.
  std::wstring IdentityKeyUnder(int32_t kind, int shape);
  int IdentityShape(bool* numbersDiffer);

 private:
  bool RefuseLoad(slRecordRefusal why);
  bool LoadParamFromAttributes(vtapi::IUserParametersPtr& attributes);
  bool LoadedCurrentLayout();
  bool Loaded(int error);
  void GetParamBlock();
  // The model of the record's kind, by lTypeObozn (nothing for kind 3 and other joints).
  void GetParamTextModel(void* pvText);
  void SetParamTextModel(void* pvText);
  void SetParamBlock();
  void GetPhysical();
  void SetPhysical(const DATA_PHYSICAL_OBJ& physical);
  bool IsKindOther() const;

  // Helpers of the text forms.
  std::wstring Mask(int32_t bit) const;
  std::wstring KindTip() const;
  std::wstring KindSposob() const;
  std::wstring SizesText(bool bSpSimbols);
  std::wstring ExecutionNumber() const;
  void AppendLengthAndPitch(std::wstring& wstr, bool bSpSimbols, bool bMarkLength, bool bTrimBlanks);

  ParamMacroObozn stParMacro_{};
  TabParWeldAndOther* pstTabPar_ = nullptr;
  size_t sizePar_ = kParamMacroOboznSize;
  int32_t iIndexTypePolka_ = 0;
  int* piSummHov_ = nullptr;
  int* piNumHov_ = nullptr;
  DATA_PHYSICAL_OBJ* pstDataPhysical_ = nullptr;
  int iDataVerError_ = 0;
  int iSaveDocVersion_ = kParamMacroOboznVersion;
  int32_t iNumberCommand_ = 0;
  slRecordRefusal refusal_ = slRecordRefusal::none;
};
