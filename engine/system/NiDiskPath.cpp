/*
 * Looks for an existing path first and a creatable one second, so a name that differs only in case
 * reuses the file already there.
 */
#include "engine/system/NiDiskPath.h"

#include <algorithm>
#include <optional>

#include "platform/win32/Paths.h"
#include "platform/win32/Utf8.h"

std::string NiDiskPath(const char* path, bool forCreate) {
  std::wstring wide = win32::FromUtf8(path);
  std::optional<std::string> disk = win32::ResolveExistingPath(wide);
  if (!disk && forCreate) disk = win32::ResolvePathForCreate(wide);
  if (disk) return *disk;
  std::string unresolved(path);
  std::replace(unresolved.begin(), unresolved.end(), '\\', '/');
  return unresolved;
}
