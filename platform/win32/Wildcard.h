#pragma once
// File-name patterns of folder listings: '*' matches any run of characters,
// '?' exactly one, case-blind. As on Windows, a pattern ending in ".*" also
// matches names without that extension, so "*.*" matches every name.
#include <string_view>

namespace win32 {

bool MatchWildcard(std::wstring_view pattern, std::wstring_view name);

}  // namespace win32
