#pragma once
// Reading one value of a settings file as the Windows profile functions do
// (GetPrivateProfileStringW): "[section]" lines and "key=value" lines, names
// matched without regard to case, blanks around names and values dropped,
// one pair of quotes around a value removed. A ";" starts a comment only at
// the start of a line, so values may hold ";"-separated lists. The file is
// UTF-8 text (the program's code page), with or without a byte-order mark.
#include <cstddef>
#include <cstdint>
#include <string>

namespace Kt {

// The value of the key in the first section of that name, or the default
// when the file, the section or the key is missing; cut to maxUnits - 1
// UTF-16 code units, as by a buffer of maxUnits characters.
std::wstring ReadProfileString(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                               const std::wstring& defaultValue, size_t maxUnits);

// The value of the key read as a decimal integer (GetPrivateProfileIntW): an
// optional sign and the digits up to the first other character, 0 when
// there are none; the default when the key is missing or empty.
int32_t ReadProfileInt(const std::wstring& path, const std::wstring& section, const std::wstring& key,
                       int32_t defaultValue);

// The text of a settings file as the readers above see it: UTF-8 decoded,
// without a byte-order mark. False, with the text empty, when the file
// cannot be read.
bool ReadProfileText(const std::wstring& path, std::wstring& text);
// The readers above over text already read.
std::wstring ProfileStringFromText(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                                   const std::wstring& defaultValue, size_t maxUnits);
int32_t ProfileIntFromText(const std::wstring& text, const std::wstring& section, const std::wstring& key,
                           int32_t defaultValue);

}  // namespace Kt
