#include "tools/demodata/DemoOutputs.h"

#include <filesystem>
#include <system_error>

#include "base/files/WholeFile.h"
#include "base/text/TextConvert.h"

namespace demodata {

namespace fs = std::filesystem;

void DemoOutputs::Add(const std::string& path, Bytes bytes) { m_kFiles[path] = std::move(bytes); }

bool DemoOutputs::WriteAll(const std::string& folder, std::string& error) const {
  for (const auto& [path, bytes] : m_kFiles) {
    const std::string target = folder + "/" + path;
    if (!Kt::WriteWholeFile(UTF8ToUNI(target), bytes, true)) {
      error = "cannot write " + target;
      return false;
    }
  }
  return true;
}

bool DemoOutputs::RemoveStale(const std::string& folder, const std::vector<std::string>& managed,
                              std::string& error) const {
  for (const std::string& each : managed) {
    const fs::path root = fs::path(folder) / each;
    std::error_code failure;
    if (!fs::is_directory(root, failure)) continue;
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(root, failure)) {
      if (!entry.is_regular_file()) continue;
      const std::string relative = fs::relative(entry.path(), folder).generic_string();
      if (m_kFiles.count(relative) == 0) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) {
      if (!fs::remove(path, failure)) {
        error = "cannot remove " + path.string();
        return false;
      }
    }
  }
  return true;
}

}  // namespace demodata
