#pragma once
// Command objects: every command the library carries out itself is one object of the command
// table, found by its id.
#include <cstdint>
#include <memory>

enum class CommandResult : int32_t {
  Ok = 0,
  First = 1,
  Cancel = 2,
  StartupError = 3,
  SubProcessStarted = 4,
  UnknownError = 1,
  Last = 2,
};

class Command;
using CommandPtr = std::shared_ptr<Command>;

class Command {
 public:
  virtual ~Command();
  virtual CommandResult run() = 0;

  // The command of that id from the table; empty when the table holds none.
  static CommandPtr getCommand(uint32_t id);
  // Runs the command of that id; false when there is none or it fails.
  static bool runCommand(uint32_t id);
};
