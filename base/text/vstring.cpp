/*
 * Turns values into the wide text of a vstring and reads numbers back from it. The constructor and
 * assignment templates pick an Assign overload by type; the integer overloads meet in AssignSigned
 * and AssignUnsigned, and number forms are built in a stack buffer that reaches text_ once the
 * formatting call reports success. The Replace members turn their value into a vstring and end in
 * the free ReplaceAll functions, which build the result in a separate string.
 */
#include "base/text/vstring.h"

#include <cwchar>

#include "base/text/GUID.h"
#include "base/text/TextConvert.h"
#include "base/text/TimeStamp.h"
#include "platform/crt/Float.h"
#include "platform/crt/Format.h"
#include "platform/crt/Integer.h"
#include "platform/crt/WideString.h"

namespace Kt {
namespace {

// Buffers of the number forms: they bound one number's text, never the value.
constexpr size_t kNumberBuffer = 260;
constexpr size_t kDoubleBuffer = 349;

}  // namespace

vstring vstring::operator+(const vstring& other) const {
  vstring sum(*this);
  sum.text_ += other.text_;
  return sum;
}

// The runtime readers get a C string, so they see the text up to its first null character.
int32_t vstring::ToInt() const { return crt::_wtoi(text_.c_str()); }

int32_t vstring::ToLong() const { return crt::_wtol(text_.c_str()); }

int64_t vstring::ToInt64() const { return crt::_wtoi64(text_.c_str()); }

// The base is fixed at 10, so a hexadecimal prefix is not understood: "0x1F" reads as 0.
uint32_t vstring::ToULong() const { return crt::wcstoul(text_.c_str(), nullptr, 10); }

uint64_t vstring::ToUInt64() const { return crt::_wcstoui64(text_.c_str(), nullptr, 10); }

double vstring::ToDouble() const { return crt::_wtof(text_.c_str()); }

float vstring::ToFloat() const { return static_cast<float>(ToDouble()); }

std::string vstring::mb() const { return MB(text_); }

// Differs from text_.size() where wchar_t is wider than 16 bits and the text has characters beyond
// U+FFFF.
size_t vstring::size() const { return crt::Utf16Length(text_); }

// UNI returns an empty text on failure as well as for "". Without the extra check an empty vstring
// would equal the narrow text "\xFF".
bool vstring::operator==(const std::string& other) const {
  const std::wstring wide = UNI(other);
  // A text the code page cannot hold converts to nothing; it matches nothing.
  if (wide.empty() && !other.empty()) return false;
  return text_ == wide;
}

bool vstring::operator<(const vstring& other) const {
  return crt::Utf16Compare(text_, other.text_) < 0;
}

int vstring::CompareNoCase(const vstring& other) const { return CompareNoCase(other.text_); }

// Works on C strings, so the comparison ends at the first null character, whereas operator==
// compares the full length.
int vstring::CompareNoCase(const std::wstring& other) const {
  return crt::_wcsicmp(text_.c_str(), other.c_str());
}

// The other Replace overloads end here. Returning *this lets several placeholders be filled in one
// chain.
vstring& vstring::Replace(const std::wstring& placeholder, const vstring& value) {
  ReplaceAll(text_, placeholder, value);
  return *this;
}

vstring& vstring::Replace(const std::wstring& placeholder, const std::wstring& value) {
  return Replace(placeholder, vstring(value));
}

// A null value is not skipped: the placeholder is replaced by the "Null wszString" text.
vstring& vstring::Replace(const std::wstring& placeholder, const wchar_t* value) {
  return Replace(placeholder, vstring(value));
}

vstring& vstring::Replace(const std::wstring& placeholder, short value) {
  return Replace(placeholder, vstring(value));
}

vstring& vstring::Replace(const std::wstring& placeholder, int value) {
  return Replace(placeholder, vstring(value));
}

vstring& vstring::Replace(const std::wstring& placeholder, const uint32_t& value) {
  return Replace(placeholder, std::to_wstring(value));
}

vstring& vstring::Replace(const std::wstring& placeholder, const int64_t& value) {
  return Replace(placeholder, std::to_wstring(value));
}

// The short is widened to int with its sign, so -1 in "%x" gives ffffffff, not ffff.
vstring::vstring(const short& value, const wchar_t* format) { AssignFormatted(value, format); }

vstring::vstring(const unsigned short& value, const wchar_t* format) { AssignFormatted(value, format); }

// Lets a format through to swprintf only if it consumes exactly the one int passed; "%s" would
// take the number for a pointer. The text is cleared first, so each refusal leaves it empty.
void vstring::AssignFormatted(int value, const wchar_t* format) {
  text_.clear();
  if (format == nullptr || format[0] != L'%') return;
  // Counts a leading zero flag and the width together: "%02u" gives 2 digits, the conversion at
  // index 3 and the end at index 4.
  size_t digits = 0;
  while (format[1 + digits] >= L'0' && format[1 + digits] <= L'9') ++digits;
  const wchar_t conversion = format[1 + digits];
  // The test for 0 must come before wcschr, which also finds the terminating null of its set.
  // Otherwise "%" would pass as a conversion and the next test would read beyond the format's end.
  if (digits > 9 || conversion == 0 || std::wcschr(L"duxXoc", conversion) == nullptr || format[2 + digits] != 0) return;
  // A text that does not fit the buffer with its end (a width of 260 or
  // more) fails the call and stays empty.
  wchar_t buffer[kNumberBuffer];
  if (swprintf(buffer, kNumberBuffer, format, value) >= 0) text_ = buffer;
}

// On an error code text_ keeps its content: empty in a new vstring, the previous text in an
// assignment.
void vstring::AssignSigned(int64_t value) {
  wchar_t buffer[kNumberBuffer];
  if (crt::_i64tow_s(value, buffer, kNumberBuffer, 10) == 0) text_ = buffer;
}

void vstring::AssignUnsigned(uint64_t value) {
  wchar_t buffer[kNumberBuffer];
  if (crt::_ui64tow_s(value, buffer, kNumberBuffer, 10) == 0) text_ = buffer;
}

// Each integer width has its own overload so that the call in the templates matches exactly; a
// type without one could be ambiguous between several conversions.
void vstring::Assign(int value) { AssignSigned(value); }
void vstring::Assign(short value) { AssignSigned(value); }
void vstring::Assign(long value) { AssignSigned(value); }
void vstring::Assign(long long value) { AssignSigned(value); }
void vstring::Assign(unsigned char value) { AssignUnsigned(value); }
void vstring::Assign(unsigned short value) { AssignUnsigned(value); }
void vstring::Assign(unsigned int value) { AssignUnsigned(value); }
void vstring::Assign(unsigned long value) { AssignUnsigned(value); }
void vstring::Assign(unsigned long long value) { AssignUnsigned(value); }

// The largest float has 39 digits before the point, so with sign, point and four decimals the text
// takes at most 45 characters of the buffer.
void vstring::Assign(float value) {
  wchar_t buffer[kNumberBuffer];
  if (crt::swprintf_s(buffer, L"%0.4f", value) >= 0) text_ = buffer;
}

// _gcvt_s writes narrow characters, hence the char buffer and the step through UNI.
void vstring::Assign(double value) {
  char buffer[kDoubleBuffer];
  if (crt::_gcvt_s(buffer, kDoubleBuffer, value, 20) == 0) text_ = UNI(buffer);
}

void vstring::Assign(bool value) { text_ = value ? L"true" : L"false"; }

// The byte is converted alone, so one that is just part of a multi-byte character gives an empty
// text.
void vstring::Assign(char value) { text_ = UNI(std::string(1, value)); }

void vstring::Assign(wchar_t value) { text_.assign(1, value); }

// An int* arrives here rather than at the bool overload, since C++ prefers the conversion to const
// void* over the one to bool.
void vstring::Assign(const void* value) {
  wchar_t buffer[kNumberBuffer];
  if (crt::swprintf_s(buffer, L"0x%p", value) >= 0) text_ = buffer;
}

void vstring::Assign(const char* value) {
  text_ = value != nullptr ? UNI(value) : L"Null szString";
}

// The test must come first, because assigning a null pointer to a std::wstring is undefined.
void vstring::Assign(const wchar_t* value) {
  text_ = value != nullptr ? value : L"Null wszString";
}

void vstring::Assign(const std::string& value) { text_ = UNI(value); }

void vstring::Assign(const std::wstring& value) { text_ = value; }

void vstring::Assign(const GUID& value) { text_ = value.str(); }

void vstring::Assign(const TimeStamp& value) { text_ = value.str(); }

}  // namespace Kt

// The text is not changed until the final swap, so value may be the very vstring whose text is
// being replaced.
void ReplaceAll(std::wstring& text, const std::wstring& placeholder, const Kt::vstring& value) {
  std::wstring out;
  ReplaceAll(text, placeholder, value.str(), out);
  text.swap(out);
}

// out is overwritten before search and replacement are used, so it must be a different object from
// both.
size_t ReplaceAll(const std::wstring& text, const std::wstring& search, const std::wstring& replacement,
                  std::wstring& out) {
  out = text;
  // An empty search would match at every position, and the loop below would never end.
  if (text.empty() || search.empty()) return 0;
  size_t pos = 0;
  for (;;) {
    const size_t found = out.find(search, pos);
    // A result of 0 does not prove that nothing matched: removing "-" from "-a" also returns 0.
    if (found == std::wstring::npos) return pos;
    // Skips the inserted text. For "aaa" with "a" replaced by "aa", matches are found at 0, 2 and
    // 4 and the result is 6; searching from found again would loop forever.
    pos = found + replacement.size();
    out.replace(found, search.size(), replacement);
  }
}
