#pragma once
// Numbers in the text forms of the GSA scene files. Readers take a whole
// text or fail: no empty values, no trailing characters, no values out of
// range.
#include <cstdint>
#include <string>

namespace GsaText {

// Digits only, as "%u" writes them.
bool ParseUnsigned(const char* text, uint32_t& value);
// "%i": decimal, "0x" hexadecimal or leading-0 octal, with a sign.
bool ParseInteger(const char* text, int32_t& value);
bool ParseShort(const char* text, int16_t& value);
bool ParseUnsignedShort(const char* text, uint16_t& value);
// count floats separated by commas; blanks around them are allowed.
bool ParseFloats(const char* text, float* values, int count);
// Sixteen hexadecimal byte values separated by commas, each with or without
// "0x"; what follows the sixteenth is not read.
bool ParseTemplateId(const char* text, uint8_t bytes[16]);
// "TRUE" in any case.
bool IsTrue(const char* text);
// Texts compared without case; false when either is null.
bool SameNoCase(const char* a, const char* b);

// "%.16f" of each value, joined by ", ".
std::string FormatFloats(const float* values, int count);
// Each byte as lower-case hexadecimal without leading zeros, joined by ",".
std::string FormatTemplateId(const uint8_t bytes[16]);

}  // namespace GsaText
