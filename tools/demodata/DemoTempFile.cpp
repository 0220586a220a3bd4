/*
 * Lends a writer that needs a path a file in the system's temporary folder, reads its bytes back
 * and removes it, also when the writer reports failure.
 */
#include "tools/demodata/DemoTempFile.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace demodata {

bool SaveThroughTempFile(const std::string& extension, const std::function<bool(const std::string&)>& save,
                         Bytes& bytes) {
  static std::atomic<unsigned> s_uiCount{0};
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
  if (failure) return false;
  // The process id separates concurrent runs, the atomic counter separates calls and threads
  // within one run.
  const std::filesystem::path path =
      folder / ("vaelorn-demo-" + std::to_string(::getpid()) + "-" + std::to_string(s_uiCount++) + extension);
  const bool saved = save(path.string());
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(path, failure);
  return saved && !bytes.empty();
}

}  // namespace demodata
