// Writes a library settings file "Seamline.cfg" with the defaults of a first start (or, after
// --plain, those a library without a settings file takes) and the named fields changed, as a user
// restores saved settings:
//   seamline-settings-file <file> lParCom1.bit31=1 lParCom2.bit1=1 iIdAutoCreateOboznHov=0
//   seamline-settings-file <file> --plain lParCom.bit6=1
// "tail=N" writes N zero bytes after the record, as a later version of the library that grew
// the record would (a file this version cannot read).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "ParamLibCommand.h"

namespace {

struct NamedField {
  const char* name;
  int32_t ParamLibCommand::*field;
};

constexpr NamedField kFields[] = {
    {"lParCom", &ParamLibCommand::lParCom},
    {"lParCom1", &ParamLibCommand::lParCom1},
    {"lParCom2", &ParamLibCommand::lParCom2},
    {"lParCom3", &ParamLibCommand::lParCom3},
    {"iIdAutoCreateOboznHov", &ParamLibCommand::iIdAutoCreateOboznHov},
    {"lSostavControlOboznHov", &ParamLibCommand::lSostavControlOboznHov},
    {"iTypeDrawSumm", &ParamLibCommand::iTypeDrawSumm},
};

int32_t ParamLibCommand::*FieldNamed(const std::string& name) {
  for (const NamedField& field : kFields)
    if (name == field.name) return field.field;
  return nullptr;
}

// "name=value" or "name.bitN=0|1"; false for anything else.
bool Apply(ParamLibCommand& settings, const std::string& change) {
  const size_t equals = change.find('=');
  if (equals == std::string::npos) return false;
  std::string name = change.substr(0, equals);
  const std::string value = change.substr(equals + 1);
  int bit = -1;
  if (const size_t dot = name.find(".bit"); dot != std::string::npos) {
    bit = std::atoi(name.c_str() + dot + 4);
    name.resize(dot);
    if (bit < 0 || bit > 31) return false;
  }
  int32_t ParamLibCommand::*field = FieldNamed(name);
  if (!field || value.empty()) return false;
  char* end = nullptr;
  const long long number = std::strtoll(value.c_str(), &end, 0);
  if (*end != '\0') return false;
  if (bit < 0) {
    settings.*field = static_cast<int32_t>(number);
    return true;
  }
  const uint32_t mask = 1u << bit;
  const auto word = static_cast<uint32_t>(settings.*field);
  settings.*field = static_cast<int32_t>(number ? (word | mask) : (word & ~mask));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <file> [--plain] [field=value | field.bitN=0|1 | tail=N]...\n", argv[0]);
    return 2;
  }
  const bool plain = argc > 2 && std::strcmp(argv[2], "--plain") == 0;
  auto settings = std::make_unique<ParamLibCommand>();
  std::memset(settings.get(), 0, sizeof(ParamLibCommand));
  InitParamLibCommand(settings.get(), 0, !plain);
  size_t tail = 0;
  for (int i = plain ? 3 : 2; i < argc; ++i) {
    if (std::strncmp(argv[i], "tail=", 5) == 0) {
      tail = std::strtoul(argv[i] + 5, nullptr, 10);
      continue;
    }
    if (!Apply(*settings, argv[i])) {
      std::fprintf(stderr, "not a settings change: %s\n", argv[i]);
      return 2;
    }
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(settings.get()), sizeof(ParamLibCommand));
  out << std::string(tail, '\0');
  return out ? 0 : 1;
}
