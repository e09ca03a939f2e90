// Writes the fuzz targets' starting corpus into a folder: the bytes of every default
// configuration file, and each of its lines alone.
#include <cstdio>
#include <string>
#include <string_view>

#include "config/Catalogue.h"

namespace {

bool WriteFile(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  int n = 0;
  bool ok = true;
  for (const config::DefaultFile& file : config::ConfigDefaults) {
    ok = WriteFile(folder + "/file-" + std::to_string(n++), file.Bytes()) && ok;
    for (std::string_view line : file.lines) {
      ok = WriteFile(folder + "/line-" + std::to_string(n++), line) && ok;
    }
  }
  // The number forms a window and a hand edit give, which no default file holds.
  for (std::string_view extra : {" 13110 ", "-150 ", "&HC0C0C0", "&O17", "2.5", "1.5D1"}) {
    ok = WriteFile(folder + "/extra-" + std::to_string(n++), extra) && ok;
  }
  if (!ok) std::fprintf(stderr, "%s: could not write into %s\n", argv[0], folder.c_str());
  return ok ? 0 : 1;
}
