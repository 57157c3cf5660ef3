#pragma once
// The one module object of the library for other callers in the host process: the designation
// property descriptions of a part's document, the grouping of seams into welded joints and the
// check of welded structures. Its count only counts: the object lives until the library leaves
// the process.
#include <cstdint>

#include "Frame/Singleton.h"
#include "WeldingModule3DApi.h"

class WeldingModule3D : public Singleton<WeldingModule3D>, public IWeldingModule3D {
 public:
  void AddRef() override { ++refCount; }
  void Release() override { --refCount; }
  // Answers no numeric interface id, not even that of IAPIObject.
  vtapi::IAPIObject* QueryInterface(vtapi::IAPIObjectIID id) override;
  vtapi::IAPIObject* QueryInterface(const char* id) override;
  bool AddDescriptionOfProperties(vtapi::IModelObjectPtr& object) override;
  bool MakeGroupsSeams(std::vector<vtapi::IModelObjectPtr>& seams) override;
  bool CheckWelds(vtapi::IPartPtr part, CheckSeamsEnum seams, const std::vector<vtapi::IModelObjectPtr>& comps,
                  bool isCommonComps, bool isUnVisibleComps, bool isRapidCalculate,
                  std::vector<vtapi::IVeltraAPIObjectPtr>& resObjs) override;

  uint32_t getRefCount() const { return refCount; }

 private:
  friend class Singleton<WeldingModule3D>;
  WeldingModule3D() = default;

  uint32_t refCount = 0;
};
