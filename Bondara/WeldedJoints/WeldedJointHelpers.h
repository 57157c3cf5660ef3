#pragma once
// What the files of the welded-joint process share: its fixed ids, the seam types of the
// toolbar buttons with their captions, commands and section archives, and small host helpers.
#include <cstdint>
#include <string>
#include <vector>

#include "hlp22/VeltraApplProcess.h"
#include "molvane/WeldingEnums.h"
#include "res/ResourceIds.h"
#include "vtapi/VtAPI.h"

namespace welded_joint {

constexpr int kHelpTopic = 2;
constexpr int32_t kManipulatorId = 10411;
constexpr int32_t kValueEditId = 10412;
// The depth hot points.
constexpr int32_t kBeginDepthPoint = 1;
constexpr int32_t kEndDepthPoint = 2;
constexpr double kMaxDepth = 50000000;
// The weld radius of a new joint: a fillet of leg 5.
constexpr double kDefaultWeldRadius = 2.5;
// The joint keeps its density in kilograms per cubic metre; the panel shows grams per cubic
// centimetre, as many kilograms per cubic metre as this make one.
constexpr double kDensityOfShownUnit = 1000;
// The welded parts' list shows texts of its own (the checker's list has the same id): the
// caption, then its hint and tips.
constexpr int32_t kWeldedPartsText = 10595;
// Sub-commands of list controls.
constexpr int32_t kClicked = 0;
constexpr int32_t kDeleteButton = 2;
constexpr int32_t kMoveUpButton = 3;
constexpr int32_t kMoveDownButton = 4;
// The switches of the context menu.
constexpr int32_t kMenuSmoothlyEdges = 103;
constexpr int32_t kMenuResetState = 105;
constexpr int32_t kMenuSameEdges = 106;
constexpr int32_t kMenuSameFaces = 107;
constexpr int32_t kMenuUseManipulator = 108;
constexpr int32_t kMenuAutoExtendSurfaces = 109;
// The command that starts a joint of no particular type.
constexpr int32_t kLibraryCommand = 2;

struct SeamTypeEntry {
  int32_t button;
  WeldingSeamTypeEnum type;
  int caption;
  int32_t command;
  const wchar_t* archive;  // the realistic sections of the type
};

inline constexpr SeamTypeEntry kSeamTypes[] = {
    {IDB_CREATE_TEE_WELD, WeldingSeamTypeEnum::Tee, IDS_TEE_PROCESS_CAPTION, 5, L"T_welds.vle"},
    {IDB_CREATE_ANGLE_WELD, WeldingSeamTypeEnum::Angle, IDS_ANGLE_PROCESS_CAPTION, 6, L"Y_welds.vle"},
    {IDB_CREATE_BUTT_WELD, WeldingSeamTypeEnum::Joint, IDS_BUTT_PROCESS_CAPTION, 7, L"C_welds.vle"},
    {IDB_CREATE_OVERLAPPING_WELD, WeldingSeamTypeEnum::Overlap, IDS_OVERLAPPING_PROCESS_CAPTION, 8, L"H_welds.vle"},
};

inline const SeamTypeEntry* EntryOfType(WeldingSeamTypeEnum type) {
  for (const SeamTypeEntry& entry : kSeamTypes)
    if (entry.type == type) return &entry;
  return nullptr;
}

inline const SeamTypeEntry* EntryOfButton(int32_t button) {
  for (const SeamTypeEntry& entry : kSeamTypes)
    if (entry.button == button) return &entry;
  return nullptr;
}

inline const SeamTypeEntry* EntryOfCommand(int32_t command) {
  for (const SeamTypeEntry& entry : kSeamTypes)
    if (entry.command == command) return &entry;
  return nullptr;
}

inline int CaptionOf(WeldingSeamTypeEnum type) {
  const SeamTypeEntry* entry = EntryOfType(type);
  return entry ? entry->caption : IDS_WELDING_PROCESS_CAPTION;
}

inline int32_t CommandOf(WeldingSeamTypeEnum type) {
  const SeamTypeEntry* entry = EntryOfType(type);
  return entry ? entry->command : kLibraryCommand;
}

inline std::wstring ArchiveOf(WeldingSeamTypeEnum type) {
  const SeamTypeEntry* entry = EntryOfType(type);
  return entry ? entry->archive : L"";
}

// The same host object: the same reference or the same basic host object behind both.
inline bool SameHostObject(const vtapi::IModelObjectPtr& a, const vtapi::IModelObjectPtr& b) {
  if (a.get() == b.get()) return true;
  return a && b && vtapi::IAPIObjectPtr::Query(a.get()).get() == vtapi::IAPIObjectPtr::Query(b.get()).get();
}

inline void AppendUnique(std::vector<vtapi::IModelObjectPtr>& list, const vtapi::IModelObjectPtr& object) {
  if (!object) return;
  for (const auto& held : list)
    if (SameHostObject(held, object)) return;
  list.push_back(object);
}

inline bool IsCompositeObject(const vtapi::IModelObjectPtr& object) {
  const vtapi::IVeltraAPIObjectPtr typed(object);
  return typed && typed->GetObjectType() == vtapi::vt3d_UserDesignationCompObj;
}

// A hidden fragment document on a new temporary file; null when the host makes none.
inline vtapi::IVeltraDocument2DPtr CreateHiddenFragment() {
  const std::wstring name = VeltraAppl::vtUniqueFileName(L".vfg");
  return vtapi::IVeltraDocument2DPtr(VeltraAppl::CreateVeltraDocument(name, vtapi::vtDocumentFragment, true, true));
}

// Closes the hidden document without saving and removes its file.
inline void CloseAndRemove(const vtapi::IVeltraDocument2DPtr& fragment) {
  const vtapi::IVeltraDocumentPtr document(fragment);
  if (!document) return;
  const std::wstring path = document->GetPathName() + L"/" + document->GetFileName();
  document->Close(vtapi::vtDoNotSaveChanges);
  VeltraAppl::vtRemoveUniqueFile(path);
}

}  // namespace welded_joint
