#pragma once
// Case-blind comparison of names, as the Windows file system compares them.
#include <string_view>

namespace win32 {

// Simple (one-to-one) case folding: ASCII and the rest of Unicode, from the
// C library's UTF-8 case tables.
wchar_t FoldCase(wchar_t c);
bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace win32
