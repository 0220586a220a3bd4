/*
 * Gives tests scratch folders and whole-file reads and writes in binary, so bytes pass unchanged.
 * The program's root object sets TMPDIR when it is constructed, and each TempDir looks up the
 * temporary folder afterwards.
 */
#include "testing/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "testing/TempRoot.h"

namespace vtest {

// Made before the tests run, so every folder below lies in the program's root.
const TempRoot kProgramTempRoot;

TempDir::TempDir() {
  // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "vaelorn-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  m_path = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace vtest
