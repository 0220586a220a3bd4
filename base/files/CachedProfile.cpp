#include "base/files/CachedProfile.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "base/files/ProfileString.h"
#include "platform/win32/Paths.h"
#include "platform/win32/Utf8.h"

namespace Kt {

CachedProfile& CachedProfile::Instance() {
  static CachedProfile profile;
  return profile;
}

std::wstring CachedProfile::Text(const std::wstring& path) {
  Entry now;
  const std::optional<std::string> onDisk = win32::ResolveExistingPath(path);
  struct stat status {};
  if (onDisk && ::stat(onDisk->c_str(), &status) == 0) {
    now.exists = true;
    now.modified = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    now.size = static_cast<int64_t>(status.st_size);
  }
  // Kept by the file's place on the disk: the same relative name in
  // another working folder is another file.
  char absolute[PATH_MAX];
  const bool placed = onDisk && ::realpath(onDisk->c_str(), absolute) != nullptr;
  const std::wstring key = placed ? win32::FromUtf8(absolute) : path;
  std::lock_guard<std::mutex> guard(m_lock);
  auto it = m_files.find(key);
  if (it != m_files.end() && it->second.exists == now.exists && it->second.modified == now.modified &&
      it->second.size == now.size)
    return it->second.text;
  if (now.exists) {
    ReadProfileText(path, now.text);
    ++m_uiLoads;
  }
  m_files[key] = now;
  return now.text;
}

std::wstring CachedProfile::ReadString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                                       const std::wstring& defaultValue, size_t maxUnits) {
  return ProfileStringFromText(Text(path), section, key, defaultValue, maxUnits);
}

int32_t CachedProfile::ReadInt(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                               int32_t defaultValue) {
  return ProfileIntFromText(Text(path), section, key, defaultValue);
}

}  // namespace Kt
