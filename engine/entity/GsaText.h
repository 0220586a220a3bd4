#pragma once
// Numbers in the text forms of the GSA scene files, read as the C library's
// formatted input reads them: blanks before a number are skipped, a number
// is taken from the start of the text and what follows it is not read.
// Numbers beyond their type's range take its limit ("%u" of "-1" wraps, as
// the library's conversion does).
#include <cstdint>
#include <string>

namespace GsaText {

// "%u"; false when no number starts the text.
bool ParseUnsigned(const char* text, uint32_t& value);
// "%i": decimal, "0x" hexadecimal or leading-0 octal, with a sign.
bool ParseInteger(const char* text, int32_t& value);
// "%hd" and "%hu": the number cut to 16 bits.
bool ParseShort(const char* text, int16_t& value);
bool ParseUnsignedShort(const char* text, uint16_t& value);
// "%f, %f, ...": up to count floats, a comma right after each but the last;
// returns how many were read, the others are 0.
int ScanFloats(const char* text, float* values, int count);
// "%x, %x, ..." sixteen times, byte i from the i-th number; false for
// fewer than sixteen.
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
