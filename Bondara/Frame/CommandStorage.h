#pragma once
// The command table: command ids onto their command objects, ascending by id.
#include <cstdint>
#include <map>

#include "Frame/Command.h"

using CommandStorages = std::map<uint32_t, CommandPtr>;

class CommandStorage {
 public:
  CommandStorage();
  CommandPtr get(uint32_t id) const;

 private:
  CommandStorages m_commands;
};
