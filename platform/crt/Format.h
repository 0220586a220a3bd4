#pragma once
// The project formatter for Windows wide-printf format strings. Format
// strings often come from data, so they never reach the C library's printf:
// each conversion is checked against the argument actually passed.
//
// Conversions: %d %i %u %o %x %X, %c (wide character) %C (narrow), %s (wide
// text) %S (narrow), %e %E %f %g %G, %p, %%. Flags - + space # 0, a width
// and a precision (digits or *). Sizes: h (16 bits; narrow for c/s), l (32
// bits like Windows long; wide for c/s), ll, I64 (64 bits), I32, I (64 bits:
// the size of size_t here), w (wide for c/s), L (ignored).
//
// Results follow the Visual C++ 2005/2008 runtime:
//   - integer conversions take any integer argument (bool, characters and
//     enumerations too) and read it at the conversion's size, as a correctly
//     passed argument of that size would be read;
//   - %e %f %g take float or double only; digits, rounding (half up), "-0"
//     and three-digit exponents as FloatDigits.h describes;
//   - %s and %S print "(null)" for a null text; narrow text is UTF-8;
//   - %p prints the address in upper-case hexadecimal, at least 8 digits
//     (more only when the address needs them);
//   - the '0' flag pads texts and characters with zeros too;
//   - widths and precisions of texts count UTF-16 code units, and a
//     character above U+FFFF is never cut in two.
//
// Failures: a conversion whose argument is missing or of the wrong kind, an
// unknown or incomplete conversion (%n is never supported), narrow text that
// is not UTF-8, or a width or precision above 65535 is copied to the output
// as it stands in the format and the call reports failure; the other
// conversions are still made. A mismatched argument is used up, so later
// conversions keep their arguments. Surplus arguments are ignored, as the
// runtime ignores them. A null format gives an empty text and failure.
#include <array>
#include <cstddef>
#include <string>

#include "platform/crt/FormatArg.h"

namespace crt {

// Formats into `out` (replacing it); false when a conversion failed.
bool FormatList(std::wstring& out, const wchar_t* format, const FormatArg* args, size_t count);

// Copies a formatted text into a buffer of `count` wide characters (UTF-16
// code units): -1 and an empty buffer (when it has room for one) when the
// formatting failed or the text and its terminator do not fit; otherwise the
// number of wchar_t elements written before the terminator.
int CopyFormatted(wchar_t* buffer, size_t count, const std::wstring& text, bool formatted);

template <class... Args>
bool TryFormat(std::wstring& out, const wchar_t* format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{{FormatArg(args)...}};
  return FormatList(out, format, list.data(), list.size());
}

// The formatted text; failed conversions stay as they are in the format.
template <class... Args>
std::wstring Format(const wchar_t* format, const Args&... args) {
  std::wstring out;
  TryFormat(out, format, args...);
  return out;
}

// swprintf_s: never writes past `count` and never leaves the buffer
// unterminated (see CopyFormatted).
template <class... Args>
int swprintf_s(wchar_t* buffer, size_t count, const wchar_t* format, const Args&... args) {
  std::wstring text;
  const bool formatted = TryFormat(text, format, args...);
  return CopyFormatted(buffer, count, text, formatted);
}

template <size_t N, class... Args>
int swprintf_s(wchar_t (&buffer)[N], const wchar_t* format, const Args&... args) {
  return swprintf_s(static_cast<wchar_t*>(buffer), N, format, args...);
}

}  // namespace crt
