#pragma once
// Texts of the cases: interface texts formatted with packet values through
// the project formatter, which checks every conversion against the argument
// given. A text from data that does not fit its arguments cannot be
// formatted; the result is cut to the case's buffer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/script/InterfaceText.h"
#include "platform/crt/Format.h"

// The interface text of the number formatted with the arguments; false (the
// text cannot be formatted) when the number has no text or a conversion
// does not fit its argument.
template <class... Args>
bool FormatText(std::wstring& out, int32_t textNo, const Args&... args) {
  const std::wstring& format = TTW(textNo);
  if (format.empty()) {
    out.clear();
    return false;
  }
  return crt::TryFormat(out, format.c_str(), args...);
}

// The same into a buffer of that many UTF-16 units with its terminator:
// a longer text is cut.
template <class... Args>
bool FormatTextTT(std::wstring& out, int32_t textNo, size_t bufferUnits, const Args&... args) {
  const bool formatted = FormatText(out, textNo, args...);
  FitTextBuffer(out, bufferUnits);
  return formatted;
}

// The buffers the cases format into.
constexpr size_t kTextBuffer260 = 260;
constexpr size_t kTextBuffer1024 = 1024;
