#pragma once
// Enumerations of the host application API.
#include <cstdint>

namespace vtapi {

enum vtMessageTypeEnum : int32_t {
  vtMessageNone = 0,
  vtMessageError = 16,
  vtMessageQuestion = 32,
  vtMessageWarning = 48,
  vtMessageInformation = 64,
};

enum vtMessageButtonSetEnum : int32_t {
  vtButtonSetOk = 0,
  vtButtonSetOkCancel = 1,
  vtButtonSetYesNoCancel = 3,
  vtButtonSetYesNo = 4,
};

enum vtMessageButtonEnum : int32_t {
  vtButtonNone = 0,
  vtButtonOk = 1,
  vtButtonCancel = 2,
  vtButtonYes = 6,
  vtButtonNo = 7,
};

enum DocumentTypeEnum : int32_t {
  vtDocumentUnknown = 0,
  vtDocumentDrawing = 1,
  vtDocumentFragment = 2,
  vtDocumentSpecification = 3,
  vtDocumentPart = 4,
  vtDocumentAssembly = 5,
  vtDocumentTextual = 6,
  vtDocumentTechnologyAssembly = 7,
};

enum vtRunCommandModeEnum : int32_t {
  vtRunCommandMenu = 0,
  vtRunCommandLibrary = 1,
};

// Folder kinds of the host's system settings.
enum vtSystemPathTypeEnum : int32_t {
  vtGraphicStyles = 0,   // folder of the style library "Graphic.vls"
  vtApplications = 1,    // host folder under which the application libraries lie
  vtWorkFolder = 2,      // working folder for template copies
  vtConfigurations = 3,  // host configurations folder
  vtSystemFiles = 4,     // folder of the host's system files (style libraries among them)
  vtLibraryEditor = 24,  // folder of the host's library editor
};

enum VeltraAPIObjectTypeEnum : int32_t {
  vtObjectUnknown = 0,
  vtObjectMacroObject = 13081,
  vt3d_UserDesignationObject3D = 607,
  vt3d_UserDesignationCompObj = 611,
  // objects of 3D models
  vt3d_planeXOY = 1,
  vt3d_planeXOZ = 2,
  vt3d_planeYOZ = 3,
  vt3d_planeOffset = 4,
  vt3d_sketch = 5,
  vt3d_face = 6,
  vt3d_edge = 7,
  vt3d_vertex = 8,
  vt3d_body = 9,
  vt3d_curve3D = 10,
  vt3d_feature = 11,
  vt3d_part = 12,
  vt3d_point3D = 13,  // a point built on a face or an edge, or free (IPoint3D)
  vt3d_leader3D = 86,
  vt3d_Contour3D = 568,
  vt3d_UserObjectOperation = 584,
  vt3d_UserFolder = 585,
  vtObjectAxis3D = 11188,
};

enum vtShelfDirectionEnum : int32_t {
  vtLSNone = -1,
  vtLSLeft = 0,
  vtLSRight = 1,
  vtLSUp = 2,
  vtLSDown = 3,
};

enum vtProcessContextMenuType : int32_t {
  vtProcessDefaultContextMenu = 0,
  vtProcessContextMenuHide = -2,
  vtProcessContextPanel = -3,
  vtProcessContextIconMenu = -4,
};

// Kinds of the files linked to a 2D document.
enum vtExternalFileTypeEnum : int32_t {
  vtEFTUnknown = 0,
  vtEFTPartFile = 15,
  vtEFTAssemblyFile = 16,
};

enum vtDocumentCloseOptions : int32_t {
  vtDoNotSaveChanges = 0,
  vtSaveChanges = 1,
};

enum vtProcess2DTypeEnum : int32_t { vtProcess2DCursor = 1 };
// A running process returns from Start and lives on (IRunningProcess3D).
enum vtProcess3DTypeEnum : int32_t { vtProcess3DPlacementAndEntity = 1, vtProcess3DRunning = 2 };

// How the host marks a point.
enum vtPointSymbolEnum : int32_t { vtPointSymbolDot = 0, vtPlusPointTwo = 9 };

// A host colour of the model and its phantoms, 0x00BBGGRR.
using Color = uint32_t;

}  // namespace vtapi
