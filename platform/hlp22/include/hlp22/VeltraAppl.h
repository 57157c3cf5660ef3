#pragma once
// Helper functions of host applications: the stored host application and its documents,
// messages, balloons and help, other libraries' commands, folder paths, the document's
// property cache and its user-data storage.
#include <cstdint>
#include <string>

#include "vtapi/VtAPI.h"

namespace VeltraAppl {

// -- host access
// Keeps the host application for the library (not a reference: the host outlives the library).
void SetVeltra(vtapi::IApplication* application);
vtapi::IApplication* GetVeltra();
vtapi::IVeltraDocumentPtr GetActiveVeltraDocument();
// The part the user works in: the top part of the active 3D document.
vtapi::IPartPtr GetWorkPart();
// The host folder of that kind joined with a relative path, with "/" separators.
std::wstring GetFullPathFromSystemPath(const std::wstring& relativePath, vtapi::vtSystemPathTypeEnum kind);

// -- messages and help
// Shows the text of a string id of the module as an error box captioned with the module's name.
bool errorId(uint32_t stringId, const vtapi::ResourceModuleHandle& module);
// Shows a balloon; true when the user answers OK or Yes.
bool showBalloon(const std::wstring& text, vtapi::vtMessageTypeEnum type, vtapi::vtMessageButtonSetEnum buttons,
                 bool modal);
// Opens a help topic of the library whose file is at that path.
bool OpenHelp(const std::wstring& libraryPath, int32_t topic);
// Runs a command of another library found by one of its names; asLibraryCall runs it as a
// call of a library instead of as a menu command.
bool ExecuteLibCommand(int32_t command, const std::wstring& libraryName, bool asLibraryCall);

// -- document data
// Makes sure the active document's property cache holds a description with that id; a
// description it adds gets the name and the read-only mark. The description, or null.
vtapi::IPropertyPtr CheckDocumentCashByProperty(const std::wstring& name, vtapi::NumericId id, bool readOnly);
// Writes (write true) or reads a named value of a user-data storage under the password.
bool ReadWritePropStorageValue(const std::wstring& password, const std::wstring& name,
                               vtapi::IUserDataStoragePtr& storage, bool write, vtapi::StorageValue& value);

}  // namespace VeltraAppl
