#pragma once
// What a demo build writes, held in memory until every source has passed:
// files by their path relative to the run folder. Writing puts each file
// in place through a temporary file and a rename, so a reader of the run
// folder never sees half a file, and removes the files of the managed
// folders that the build no longer makes.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace demodata {

using Bytes = std::vector<uint8_t>;

class DemoOutputs {
 public:
  // Relative paths use "/" and never leave the run folder; a path given
  // twice keeps the later bytes.
  void Add(const std::string& path, Bytes bytes);
  const std::map<std::string, Bytes>& Files() const { return m_kFiles; }

  // Writes every file under the folder; false with the reason.
  bool WriteAll(const std::string& folder, std::string& error) const;
  // Removes the files below the managed folders (relative, e.g. "XML") that
  // are not outputs, and the folders left empty; false with the reason.
  bool RemoveStale(const std::string& folder, const std::vector<std::string>& managed, std::string& error) const;

 private:
  static void RemoveEmptyFolders(const std::filesystem::path& root);

  std::map<std::string, Bytes> m_kFiles;
};

}  // namespace demodata
