#pragma once
// Settings files read once and kept: a value is looked up in the kept text,
// and the file is read again only when its modification time or size has
// changed, so keys read at every use cost no file read. Lookup rules are
// those of ProfileString.h. Any thread.
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace Kt {

class CachedProfile {
 public:
  static CachedProfile& Instance();

  std::wstring ReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                          const std::wstring& defaultValue, size_t maxUnits);
  int32_t ReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                  int32_t defaultValue);
  // How often a file was read from the disk, for tests.
  uint32_t Loads() const { return m_uiLoads; }

 private:
  struct Entry {
    bool exists = false;
    int64_t modified = 0;
    int64_t size = 0;
    std::wstring text;
  };

  // The current text of the file; empty when it cannot be read.
  std::wstring Text(const std::wstring& path);

  std::mutex m_lock;
  std::map<std::wstring, Entry> m_files;
  uint32_t m_uiLoads = 0;
};

}  // namespace Kt
