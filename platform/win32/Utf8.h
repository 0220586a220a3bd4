#pragma once
// The one conversion between wide text and the UTF-8 bytes the OS takes for
// names and output. Bytes that are not valid UTF-8 (a name on disk in another
// encoding) become U+DC80..U+DCFF and turn back into the same bytes, so any
// name read from a folder can be opened again.
#include <string>
#include <string_view>

namespace win32 {

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

}  // namespace win32
