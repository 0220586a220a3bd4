#pragma once
// Printf-style wide formatting with a length limit, for the texts that
// number tables and packets fill in. The format's conversions are checked
// against the arguments (platform/crt/Format.h).
#include <cstddef>
#include <string>

#include "platform/crt/Format.h"

// out becomes the formatted text cut to at most maxChars characters; with
// maxChars 0 it stays empty. False when a conversion did not take its
// argument (the text then holds that conversion as it stands in the format).
template <class... Args>
bool WstringFormat(std::wstring& out, size_t maxChars, const wchar_t* format, const Args&... args) {
  out.clear();
  if (maxChars == 0) return true;
  const bool formatted = crt::TryFormat(out, format, args...);
  if (out.size() > maxChars) out.resize(maxChars);
  return formatted;
}
