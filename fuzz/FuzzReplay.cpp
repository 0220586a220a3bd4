// Runs every input named on the command line once through the target's
// entry point: files as they are, ".hex" fixtures through the fixture
// reader, folders file by file in name order. No time-based fuzzing: this is
// what the test run does with each target's corpus.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "testing/Fixture.h"
#include "testing/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> InputFiles(const std::string& argument) {
  std::vector<std::string> files;
  if (fs::is_directory(argument)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(argument)) {
      if (entry.is_regular_file()) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
  } else {
    files.push_back(argument);
  }
  return files;
}

vtest::Bytes InputBytes(const std::string& path) {
  const std::string content = vtest::ReadFile(path);
  if (fs::path(path).extension() == ".hex") return vtest::HexBytes(content);
  return vtest::Bytes(content.begin(), content.end());
}

}  // namespace

int main(int argc, char** argv) {
  size_t replayed = 0;
  for (int i = 1; i < argc; ++i) {
    if (!fs::exists(argv[i])) {
      std::fprintf(stderr, "no such input: %s\n", argv[i]);
      return 1;
    }
    for (const std::string& file : InputFiles(argv[i])) {
      vtest::Bytes bytes;
      try {
        bytes = InputBytes(file);
      } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), error.what());
        return 1;
      }
      LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
      ++replayed;
    }
  }
  std::printf("replayed %zu inputs\n", replayed);
  return replayed == 0 ? 1 : 0;
}
