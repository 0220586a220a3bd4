#pragma once
// Windows-style paths on the Linux file system. Backslashes become slashes;
// a relative path is relative to the working directory; where the exact name
// does not exist, each component is matched case-blind against its folder's
// entries (the first in byte order when several differ only in case). The
// result is the UTF-8 path to hand to the OS.
#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// On-disk form of an existing file or folder; none when it does not exist.
std::optional<std::string> ResolveExistingPath(std::wstring_view path);

// On-disk form for creating or replacing a file: the folder must exist (in
// any case); the last name takes the case of an existing entry, else the
// case given. None when the folder does not exist or the path names no file.
std::optional<std::string> ResolvePathForCreate(std::wstring_view path);

}  // namespace win32
