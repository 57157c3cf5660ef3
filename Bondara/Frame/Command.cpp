/*
 * Looks commands up by id in one shared table and runs them.
 */
#include "Frame/Command.h"

#include "Frame/CommandStorage.h"

Command::~Command() = default;

CommandPtr Command::getCommand(uint32_t id) {
  // Built on the first lookup, then kept for later calls.
  static const CommandStorage storage;
  return storage.get(id);
}

bool Command::runCommand(uint32_t id) {
  CommandPtr command = getCommand(id);
  // Any result but Ok gives false, SubProcessStarted included.
  return command && command->run() == CommandResult::Ok;
}
