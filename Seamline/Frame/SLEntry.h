#pragma once
// Library-level services of the entry points: the 3D library's loading, the lazily created
// application object, command availability and the document and application events.
#include <cstdint>
#include <string>
#include <vector>

#include "vtapi/VtAPI.h"

// Creates the application object when there is none; false when it cannot be created.
bool CreateCSeamlineObject();
void DeleteCSeamline();
// The host callback that runs a command of the library (after the aliases are mapped).
void RunSeamlineCommand(uint32_t uCommandId);
uint32_t MapCommandAlias(uint32_t commandId);
// Where the 3D library lies in the host's folder (empty without the host's settings).
std::wstring BondaraLibraryPath();
bool IsFileExists(const std::wstring& path);
bool LoadBondara();
void FreeBondara(bool bAppBoardSeamline);
bool CreateCSeamline(bool bRunCommand);
bool IsEnableFunctionLibDoc(uint32_t uCommandId, vtapi::DocumentTypeEnum iDocType);
void LibGetDisableReason(int iCommandId, std::wstring& wsReasonStr);

// The kind of the designation stored in a macro of this library; -1 when it cannot be read.
int ReadDesignationKind(vtapi::IMacroObjectPtr& macro);
// The same for a designation the user chose (selected, or edits by its handles): a record that
// cannot be read says why (a newer version, damaged data).
int ReadChosenDesignationKind(vtapi::IMacroObjectPtr& macro);

// Subscriptions to application and document events under the display name.
void CreateSeamlineEvents();
void CreateObjectEventsDocument(const vtapi::IVeltraDocumentPtr& document);
void RamoveObjectEventsDocument();
void RemoveSeamlineEvents();

// What the host's own tools did to objects of the library.
enum slExternalEditing : int32_t {
  slDeleteObject = 0,
  slMoveObject = 1,
  slRotateObject = 2,
  slScaleObject = 3,
  slSymmetryObject = 4,
  slCopyObject = 5,
  slTransformObject = 6,
  slCreateObject = 7,
};
// Whether a document of that kind saved for that host version gets the old record layout.
bool IsConvertToSavePrevious(vtapi::DocumentTypeEnum iDocType, vtapi::vtSaveDocumentVersionEnum version);
// Rewrites every designation of the drawing in the record version of the target host.
void ConvertSaveObjAllOboznSvHov(const vtapi::IVeltraDocumentPtr& document, int versionData);
// The designations among the objects follow the host's edit.
void ExternalEditingMacroObj(const std::vector<vtapi::IDrawingObjectPtr>& objects, slExternalEditing typeEdit);
