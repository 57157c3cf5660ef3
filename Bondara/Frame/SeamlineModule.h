#pragma once
// The link to the drawing library: its file opened a second time with the host's shared-library
// loader, and the designation block of a seam moved through its four exports.
#include <cstdint>
#include <memory>
#include <string>

#include "Frame/Singleton.h"
#include "molvane/WeldingModuleTransParam.h"
#include "veltra/SharedLibrary.h"

// The command given to the drawing library's RunCommand and FillDesignationParam.
enum CommandsWeldingModule2D : int32_t {
  CreateWeldSymbols = 1,
  SetWeldParams = 2,
  EditWeldSymbols = 3,
};

class SeamlineModule : public Singleton<SeamlineModule> {
 public:
  SeamlineModule();
  virtual ~SeamlineModule();
  SeamlineModule(const SeamlineModule&) = delete;
  SeamlineModule& operator=(const SeamlineModule&) = delete;

  // Opens the drawing library unless it is open; a file that cannot be opened is reported in a
  // balloon and leaves the link closed.
  void connect();
  void disconnect();
  bool getModule2D() const { return m_lib != nullptr; }
  std::wstring GetFullFileName() const;

  // Each sends the block to the export and stores what the export left in its buffers back into
  // the block; false (the block untouched) when the link is closed, the block is null or the
  // export is missing, else whether the export succeeded.
  bool RunCommand(CommandsWeldingModule2D comm, WeldingModuleTransParam* data);
  bool FillDesignationParam(CommandsWeldingModule2D comm, WeldingModuleTransParam* data);
  bool UpdateTexts(WeldingModuleTransParam* data);
  // Has the drawing library write the designation property descriptions into the active document.
  bool SyncDescriptionOfProperties();

 private:
  // The two exports that take a command share one declaration.
  bool CallCommand(const char* exportName, CommandsWeldingModule2D comm, WeldingModuleTransParam* data);
  template <class Call>
  bool CallWithBlock(WeldingModuleTransParam* data, Call call);

  std::unique_ptr<veltra::SharedLibrary> m_lib;
  const std::wstring m_filePath;
};

void connectSeamlineModule();
void disconnectSeamlineModule();
