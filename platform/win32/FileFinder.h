#pragma once
// Folder listing by a Windows-style pattern such as "data\\*.*": the folder
// part is resolved as in Paths.h, the last name is a wildcard (Wildcard.h).
// Entries come in character order of their names, "." and ".." included as the
// folder lists them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace win32 {

struct FindData {
  std::wstring name;
  bool directory = false;
  uint64_t size = 0;  // 0 for folders
};

class FileFinder {
 public:
  // Lists the matching entries; false when the folder cannot be read or
  // nothing matches. On success Current() is the first entry.
  bool First(std::wstring_view pattern);
  // Moves to the next entry; false when there is none.
  bool Next();
  // The entry reached; only after First or Next returned true.
  const FindData& Current() const { return m_entries[m_index]; }

 private:
  std::vector<FindData> m_entries;
  size_t m_index = 0;
};

}  // namespace win32
