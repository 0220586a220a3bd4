#include "tools/demodata/DemoOutputs.h"

#include <algorithm>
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

// Folders left empty go too: the client finds paths whatever their case, and
// so does the writing of the outputs, which would put a file into an old
// folder spelt otherwise.
void DemoOutputs::RemoveEmptyFolders(const fs::path& root) {
  std::error_code failure;
  std::vector<fs::path> folders;
  for (const auto& entry : fs::recursive_directory_iterator(root, failure)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  // The deepest first, so that a parent empties after its children; the
  // root last.
  std::sort(folders.begin(), folders.end(), [](const fs::path& a, const fs::path& b) {
    return a.native().size() > b.native().size();
  });
  folders.push_back(root);
  for (const fs::path& folder : folders) {
    if (fs::is_empty(folder, failure)) fs::remove(folder, failure);
  }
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
    RemoveEmptyFolders(root);
  }
  return true;
}

}  // namespace demodata
