#include "CommandStorage.h"

// The table holds the commands whose processes the library provides; an id without an entry
// does nothing when run.
CommandStorage::CommandStorage() = default;

CommandPtr CommandStorage::get(uint32_t id) const {
  const auto found = m_commands.find(id);
  return found == m_commands.end() ? nullptr : found->second;
}
