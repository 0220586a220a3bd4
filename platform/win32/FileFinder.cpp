#include "platform/win32/FileFinder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/win32/Paths.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Wildcard.h"

namespace win32 {
namespace {

std::optional<std::string> ResolveFolder(std::wstring_view folder) {
  if (folder.empty()) return std::string(".");
  return ResolveExistingPath(folder);
}

}  // namespace

bool FileFinder::First(std::wstring_view pattern) {
  m_entries.clear();
  m_index = 0;
  const size_t cut = pattern.find_last_of(L"\\/");
  const std::wstring_view folderPart = cut == std::wstring_view::npos ? std::wstring_view() : pattern.substr(0, cut + 1);
  const std::wstring_view namePattern = pattern.substr(folderPart.size());
  const std::optional<std::string> folder = ResolveFolder(folderPart);
  if (!folder || namePattern.empty()) return false;
  DIR* dir = ::opendir(folder->c_str());
  if (!dir) return false;
  while (const dirent* entry = ::readdir(dir)) {
    FindData data;
    data.name = FromUtf8(entry->d_name);
    struct stat info;
    const std::string path = *folder + "/" + entry->d_name;
    if (!MatchWildcard(namePattern, data.name) || ::stat(path.c_str(), &info) != 0) continue;
    data.directory = S_ISDIR(info.st_mode);
    data.size = data.directory ? 0 : static_cast<uint64_t>(info.st_size);
    m_entries.push_back(std::move(data));
  }
  ::closedir(dir);
  std::sort(m_entries.begin(), m_entries.end(), [](const FindData& a, const FindData& b) { return a.name < b.name; });
  return !m_entries.empty();
}

bool FileFinder::Next() {
  if (m_index + 1 >= m_entries.size()) return false;
  ++m_index;
  return true;
}

}  // namespace win32
