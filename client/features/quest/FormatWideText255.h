#pragma once
// A wide text formatted from a format the text table or a window name
// gives, as long as the quest windows' 255-character buffers hold it: 254
// characters and the terminator. A conversion the arguments do not match is
// printed as written, so a data format never reads a missing argument.
#include <cstddef>
#include <string>

#include "platform/crt/Format.h"

constexpr size_t kWideText255Length = 254;

template <class... Args>
std::wstring FormatWideText255(const wchar_t* pcFormat, const Args&... kArgs) {
  std::wstring kText;
  crt::TryFormat(kText, pcFormat, kArgs...);
  if (kText.size() > kWideText255Length) kText.resize(kWideText255Length);
  return kText;
}
