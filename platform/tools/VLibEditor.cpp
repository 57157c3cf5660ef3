// Stand-in for the host's library editor: records the arguments it was started with, one a
// line, in "VLibEditor.args" beside the path it was started by, and ends.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(argc > 0 ? argv[0] : "").parent_path();
  const fs::path record = folder / "VLibEditor.args";
  const fs::path partial = folder / "VLibEditor.args.part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    if (!out) return 1;
  }
  std::error_code error;
  fs::rename(partial, record, error);  // readers see the whole record or none
  return error ? 1 : 0;
}
