#pragma once
// Scenario scripts for the emulated host: a plain text file of steps, one a line, run in
// order; what the host shows is written to the output.
//
//   version 25 0 0            host version (major minor release)
//   language en-US            user-interface language
//   load Seamline/libSeamline.vlb   load a library (relative to the libraries folder)
//   unload Bondara            unload a library by name or path
//   document drawing [name]   create and activate a document: drawing, fragment, sketch,
//                             specification, text, part, assembly, technology-assembly
//   answer 7                  answer of the next message box
//   command Сварника 229      run a library command
//   state Сварника 200        query a command's state
//   panel Сварника            ask for the context panel of the selection
//   placement 10 20           user events of the next interactive process
//   button 31001
//   stop
//   save drawing.vcd          write the active document out (relative to the work folder)
//   open examples/rama.vcd    open a document file (relative to the scenario's folder)
//   picture rama              write rama.svg and rama.png of the active 2D document into the
//                             work folder
//   # comment
#include <iosfwd>
#include <string>

#include "veltra/Host.h"

namespace veltra {

class Scenario {
 public:
  Scenario(Host& host, std::ostream& out) : host_(host), out_(out) {}
  // Runs every step; false when a step is malformed or fails (the rest still runs).
  bool RunFile(const std::filesystem::path& file);
  bool RunText(const std::string& text);

 private:
  bool RunStep(const std::string& line);
  // open and picture (ScenarioDocuments.cpp)
  bool RunDocumentStep(const std::string& verb, const std::string& argument);
  bool SelectMacro(const std::string& name);
  void ReportMessages();

  Host& host_;
  std::ostream& out_;
  size_t messagesReported_ = 0;
  std::filesystem::path folder_;  // the folder of the scenario file
};

}  // namespace veltra
