// Writes the seeds of a fuzz target for libFuzzer: each fixture named after
// the output folder, ".hex" fixtures turned into their bytes, under its own
// name without ".hex". Run by the fuzz build, so the fixtures are never
// copied into the tree.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "testing/Fixture.h"
#include "testing/TempDir.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> <fixture>...\n", argv[0]);
    return 2;
  }
  const fs::path folder = argv[1];
  fs::create_directories(folder);
  try {
    for (int i = 2; i < argc; ++i) {
      const fs::path fixture = argv[i];
      const std::string content = vtest::ReadFile(fixture.string());
      if (fixture.extension() == ".hex") {
        const vtest::Bytes bytes = vtest::HexBytes(content);
        vtest::WriteFile((folder / fixture.stem()).string(), std::string(bytes.begin(), bytes.end()));
      } else {
        vtest::WriteFile((folder / fixture.filename()).string(), content);
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
