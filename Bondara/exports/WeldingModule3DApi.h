#pragma once
// What the 3D library offers other callers in the host process: the module object behind
// IWeldingModule3D (CreateWeldingModule) and the check of welded structures by identifier
// texts (CheckWelds), both exported with C linkage.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "vtapi/VtAPI.h"
#include "vtapi/VtModel3D.h"

// The questions about a welded structure.
enum class CheckSeamsEnum : int32_t {
  Unknown = 0,
  ShowNotWelded = 1,   // components not welded (to the chosen components)
  CompsToSelect = 2,   // components welded to the chosen components
  SeamsToSelect = 3,   // seams that touch the chosen components
  SeamsToComps = 4,    // components that the chosen seams touch
};

// The interface id of IWeldingModule3D in its 36-character text form. The host's interface ids
// are numbers, so the module answers its text id through a query of its own.
inline constexpr char WeldingModule3DInterfaceId[] = "6091FEFF-C1E3-4575-A610-2DB7A100E4D3";

class IWeldingModule3D : public vtapi::IAPIObject {
 public:
  using vtapi::IAPIObject::QueryInterface;
  // The object itself when the first 36 characters of the id are the interface id; null otherwise.
  virtual vtapi::IAPIObject* QueryInterface(const char* id) = 0;
  // The descriptions of the designation properties for a part's document; always true.
  virtual bool AddDescriptionOfProperties(vtapi::IModelObjectPtr& object) = 0;
  // Sorts single welding objects into welded joints of equal parameters; true when a seam joined one.
  virtual bool MakeGroupsSeams(std::vector<vtapi::IModelObjectPtr>& seams) = 0;
  // The check of the part's welded structure; true when the result is not empty.
  virtual bool CheckWelds(vtapi::IPartPtr part, CheckSeamsEnum seams, const std::vector<vtapi::IModelObjectPtr>& comps,
                          bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                          std::vector<vtapi::IVeltraAPIObjectPtr>& resObjs) = 0;
};

inline constexpr char CreateWeldingModuleName[] = "CreateWeldingModule";
inline constexpr char CheckWeldsName[] = "CheckWelds";
using CreateWeldingModuleFn = IWeldingModule3D* (*)();
// partId and the componentCount entries of componentIds are zero-terminated wide texts; the
// answer "[id,id]" is written with its terminating zero, never past bufferSizeInWchars.
using CheckWeldsFn = bool (*)(const wchar_t* partId, int seams, const wchar_t** componentIds, size_t componentCount,
                              bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                              wchar_t* outObjectIdsBuffer, size_t bufferSizeInWchars);
