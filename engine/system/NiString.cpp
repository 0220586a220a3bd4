/*
 * Implements a reference-counted byte string whose single pointer addresses the text, with the
 * header just in front of it. Writers first pass through MakeRoom, which gives them an unshared
 * buffer, or build a new buffer and then Release the old one; SetLength then restores the
 * terminator and the stored length together. Readers use the stored length for bounds but often
 * hand the text to C functions that stop at the first zero byte, so the two must agree.
 * Conversions from text split it into tokens and parse each one.
 */
#include "engine/system/NiString.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemory.h"
#include "engine/system/NiPoint3.h"

namespace {

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Compares as unsigned bytes, so bytes from 128 up sort after ASCII. The shorter of two strings
// with a common start sorts first: "ab" against "a" gives 98 - 0 = 98.
int CompareBytes(const char* a, const char* b, bool ignoreCase) {
  for (;; ++a, ++b) {
    unsigned char x = static_cast<unsigned char>(ignoreCase ? LowerAscii(*a) : *a);
    unsigned char y = static_cast<unsigned char>(ignoreCase ? LowerAscii(*b) : *b);
    if (x != y || x == 0) return x - y;
  }
}

// Does not stop at a zero byte: both texts must have count readable bytes. Only A to Z are folded,
// whatever the locale.
bool EqualNoCase(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

// Lets the null string go to C functions that need a valid pointer.
const char* OrEmpty(const char* text) { return text ? text : ""; }

// The buffer size for a text of n bytes: three header words and the
// terminator, rounded up to a few fixed sizes.
size_t BufferSizeFor(size_t n) {
  // 13 is the 12-byte header plus the terminator. The test below is strict: 18 bytes need 31 and
  // get 32, while 19 need 32 and get 64. From 1024 up the size is the need plus one.
  size_t needed = std::max<size_t>(n, 1) + 13;
  for (size_t step : {32, 64, 128, 255, 512, 1024}) {
    if (needed < step) return step;
  }
  return needed + 1;
}

}  // namespace

// Valid only for a pointer that NewBuffer returned, never for null or for a position inside the
// text.
NiString::Header* NiString::HeaderOf(const char* text) {
  return reinterpret_cast<Header*>(const_cast<char*>(text) - sizeof(Header));
}

char* NiString::NewBuffer(size_t size) {
  // The header stores the size in 32 bits, so a larger one would be cut short there.
  if (size > UINT32_MAX) throw std::bad_alloc();
  void* block = NiMemAlloc(size);
  if (block == nullptr) throw std::bad_alloc();
  // The header holds an atomic, so it has to be constructed in the raw block before use.
  Header* header = new (block) Header;
  header->bufferSize = static_cast<uint32_t>(size);
  header->refCount.store(1);
  header->length = 0;
  char* text = static_cast<char*>(block) + sizeof(Header);
  text[0] = 0;
  return text;
}

// The source needs no terminator, which lets Slice copy from the middle of a text. A bufferSize of
// 0 leaves the choice to BufferSizeFor.
char* NiString::CopyInto(const char* text, size_t textLength, size_t bufferSize) {
  char* copy = NewBuffer(std::max(bufferSize, BufferSizeFor(textLength)));
  std::memcpy(copy, text, textLength);
  copy[textLength] = 0;
  HeaderOf(copy)->length = static_cast<uint32_t>(textLength);
  return copy;
}

NiString::NiString(int capacity) : m_text(NewBuffer(BufferSizeFor(static_cast<size_t>(std::max(capacity, 0))))) {}

NiString::NiString(const char* text) {
  if (text != nullptr) m_text = CopyInto(text, std::strlen(text), 0);
}

NiString::NiString(const NiFixedString& text) : NiString(static_cast<const char*>(text)) {}

NiString::NiString(char c) : m_text(CopyInto(&c, 1, 0)) {}

NiString::NiString(const NiString& other) : m_text(other.m_text) {
  // Sharing costs one count; the text is copied only when one of the owners writes.
  if (m_text != nullptr) HeaderOf(m_text)->refCount.fetch_add(1);
}

NiString::~NiString() { Release(); }

void NiString::Release() {
  if (m_text == nullptr) return;
  Header* header = HeaderOf(m_text);
  // fetch_sub returns the count before the decrement, so 1 means this was the last owner. The
  // block starts at the header, and that address is the one to free.
  if (header->refCount.fetch_sub(1) == 1) {
    header->~Header();
    NiMemFree(header);
  }
  // Makes a second Release harmless and leaves a valid null string.
  m_text = nullptr;
}

NiString& NiString::operator=(const NiString& other) {
  if (other.m_text == m_text) return *this;
  // Takes a reference to the new buffer before the old one is dropped. After the swap keep holds
  // null, so its destructor releases nothing.
  NiString keep(other);
  Release();
  std::swap(m_text, keep.m_text);
  return *this;
}

NiString& NiString::operator=(const char* text) {
  if (text == nullptr) {
    Release();
    return *this;
  }
  if (text == m_text) return *this;
  size_t length = std::strlen(text);
  if (m_text == nullptr || GetRefCount() > 1 || GetCapacity() < length + 1) {
    // The text may point into this string's own buffer, so the copy is made before Release. For
    // the same reason the branch below uses memmove.
    char* copy = CopyInto(text, length, 0);
    Release();
    m_text = copy;
  } else {
    std::memmove(m_text, text, length + 1);
    SetLength(length);
  }
  return *this;
}

unsigned int NiString::Length() const { return m_text ? HeaderOf(m_text)->length : 0; }

char NiString::GetAt(unsigned int pos) const { return pos < Length() ? m_text[pos] : 0; }

unsigned int NiString::GetCapacity() const {
  // A 32-byte buffer has a capacity of 20: 19 bytes of text and the terminator.
  return m_text ? HeaderOf(m_text)->bufferSize - static_cast<unsigned int>(sizeof(Header)) : 0;
}

unsigned int NiString::GetBufferSize() const { return m_text ? HeaderOf(m_text)->bufferSize : 0; }

unsigned int NiString::GetRefCount() const { return m_text ? HeaderOf(m_text)->refCount.load() : 0; }

char* NiString::MakeExternalCopy() const { return NiMemStrDup(m_text); }

// Fails when a zero byte lies inside the stored length, where strlen and Length() part ways.
bool NiString::VerifyLength() const { return m_text == nullptr || std::strlen(m_text) == Length(); }

// The buffer must be unshared, and length must be below its capacity because the terminator is
// written at that index.
void NiString::SetLength(size_t length) {
  m_text[length] = 0;
  HeaderOf(m_text)->length = static_cast<uint32_t>(length);
}

// The buffer must hold length + more bytes and the terminator.
bool NiString::MakeRoom(size_t more) {
  size_t length = Length();
  if (m_text != nullptr && GetRefCount() == 1 && GetCapacity() >= length + more + 1) return false;
  size_t size = BufferSizeFor(length + more);
  // A shared buffer that is big enough is copied at its full size, so reserved room is not lost by
  // the split.
  if (m_text != nullptr && GetCapacity() >= length + more + 1) size = GetBufferSize();
  char* copy = CopyInto(OrEmpty(m_text), length, size);
  Release();
  m_text = copy;
  return true;
}

bool NiString::Equals(const char* text) const {
  if (text == nullptr) return m_text == nullptr;
  size_t length = std::strlen(text);
  // With the length compared first, the null string equals "" here although it is the only one
  // that equals a null argument.
  return length == Length() && std::memcmp(OrEmpty(m_text), text, length) == 0;
}

bool NiString::EqualsNoCase(const char* text) const {
  if (text == nullptr) return m_text == nullptr;
  size_t length = std::strlen(text);
  return length == Length() && EqualNoCase(OrEmpty(m_text), text, length);
}

// Null sorts as an empty text: null against "a" gives -97, and null against "" gives 0.
int NiString::Compare(const char* text) const {
  if (m_text == nullptr) return text ? -static_cast<unsigned char>(text[0]) : 0;
  if (text == nullptr) return static_cast<unsigned char>(m_text[0]);
  return CompareBytes(m_text, text, false);
}

int NiString::CompareNoCase(const char* text) const {
  if (m_text == nullptr) return text ? -static_cast<unsigned char>(LowerAscii(text[0])) : 0;
  if (text == nullptr) return static_cast<unsigned char>(LowerAscii(m_text[0]));
  return CompareBytes(m_text, text, true);
}

void NiString::Append(const char* text, size_t length) {
  if (length == 0) return;
  // The second reference also makes MakeRoom take a new buffer even when there is room, so the old
  // bytes stay readable until the copy below is done.
  NiString keep(*this);  // the text may live in the buffer about to be replaced
  MakeRoom(length);
  std::memmove(m_text + Length(), text, length);
  SetLength(Length() + length);
}

NiString& NiString::operator+=(const NiString& other) {
  // Covers s += s, where other is the very string that changes.
  NiString keep(other);
  Append(OrEmpty(keep.m_text), keep.Length());
  return *this;
}

NiString& NiString::operator+=(const char* text) {
  if (text != nullptr) Append(text, std::strlen(text));
  return *this;
}

NiString& NiString::operator+=(char c) {
  Append(&c, 1);
  return *this;
}

int NiString::Find(char c, unsigned int start) const {
  // Also covers the null string, whose length is 0, so m_text is not null below.
  if (start >= Length()) return -1;
  const void* found = std::memchr(m_text + start, c, Length() - start);
  return found ? static_cast<int>(static_cast<const char*>(found) - m_text) : -1;
}

int NiString::Find(const char* text, unsigned int start) const {
  // An empty search text is never found, so Contains("") is false.
  if (text == nullptr || text[0] == 0 || start >= Length()) return -1;
  const char* found = std::strstr(m_text + start, text);
  return found ? static_cast<int>(found - m_text) : -1;
}

int NiString::FindOneOf(const char* chars, unsigned int start) const {
  if (chars == nullptr || chars[0] == 0 || start >= Length()) return -1;
  // strcspn stops at the terminator when no character matches, which puts pos at the length and
  // gives -1.
  size_t pos = start + std::strcspn(m_text + start, chars);
  return pos < Length() ? static_cast<int>(pos) : -1;
}

int NiString::FindReverse(char c) const { return Length() == 0 ? -1 : FindReverse(c, Length() - 1); }

int NiString::FindReverse(char c, unsigned int start) const {
  if (Length() == 0) return -1;
  // A start past the end is pulled back to the last byte. The index is signed so that the loop can
  // run below 0 and end.
  for (int pos = static_cast<int>(std::min(start, Length() - 1)); pos >= 0; --pos) {
    if (m_text[pos] == c) return pos;
  }
  return -1;
}

bool NiString::Contains(const char* text) const { return Find(text) != -1; }

bool NiString::ContainsNoCase(const char* text) const {
  if (text == nullptr || text[0] == 0) return false;
  size_t length = std::strlen(text);
  // Adding on the left avoids an unsigned subtraction that would wrap when the sought text is the
  // longer one.
  for (size_t pos = 0; pos + length <= Length(); ++pos) {
    if (EqualNoCase(m_text + pos, text, length)) return true;
  }
  return false;
}

void NiString::SetAt(unsigned int pos, char c) {
  if (pos >= Length()) return;
  MakeRoom(0);
  m_text[pos] = c;
  // A zero byte ends the text: setting position 2 of "hello" to 0 leaves "he" with length 2.
  if (c == 0) SetLength(pos);
}

void NiString::Insert(const char* text, unsigned int pos) {
  if (text == nullptr) return;
  if (pos >= Length()) {
    *this += text;
    return;
  }
  NiString source(text);  // the text may lie in this string's buffer
  const char* from = source.m_text;
  size_t count = source.Length();
  size_t length = Length();
  MakeRoom(count);
  // The tail moves first to open the gap, with memmove because the ranges may overlap. Inserting
  // "XY" at 1 in "abcd" moves "bcd" from 1 to 3 and gives "aXYbcd". SetLength writes the
  // terminator, which is not moved.
  std::memmove(m_text + pos + count, m_text + pos, length - pos);
  std::memcpy(m_text + pos, from, count);
  SetLength(length + count);
}

void NiString::Remove(unsigned int pos, unsigned int count) {
  size_t length = Length();
  if (pos >= length || count == 0) return;
  // Clamping against what is left avoids overflow in pos + count: removing 10 at position 4 of
  // "abcdef" removes 2.
  size_t removed = std::min<size_t>(count, length - pos);
  MakeRoom(0);
  std::memmove(m_text + pos, m_text + pos + removed, length - pos - removed);
  SetLength(length - removed);
}

// Works in two passes, one to count the matches and size the buffer, one to build the result.
// Matches do not overlap, and inserted text is not searched again. A null replacement deletes the
// pattern.
void NiString::Replace(const char* pattern, const char* with) {
  if (pattern == nullptr || pattern[0] == 0 || Find(pattern) == -1) return;
  NiString replacement(with);
  const char* by = OrEmpty(replacement.m_text);
  size_t patternLength = std::strlen(pattern), byLength = replacement.Length();
  size_t count = 0;
  for (const char* at = std::strstr(m_text, pattern); at; at = std::strstr(at + patternLength, pattern)) ++count;
  // For "a--b--c" with "--" replaced by "+": 7 - 2 * 2 + 2 * 1 = 5, the length of "a+b+c".
  size_t length = Length() - count * patternLength + count * byLength;
  char* result = NewBuffer(BufferSizeFor(length));
  char* out = result;
  const char* from = m_text;
  for (const char* at = std::strstr(from, pattern); at; at = std::strstr(from, pattern)) {
    std::memcpy(out, from, at - from);
    out += at - from;
    std::memcpy(out, by, byLength);
    out += byLength;
    from = at + patternLength;
  }
  std::strcpy(out, from);
  // Only now may the old buffer go, since from and pattern may both point into it.
  Release();
  m_text = result;
  SetLength(length);
}

void NiString::TrimLeft(char c) {
  if (c == 0 || Length() == 0) return;
  size_t count = 0;
  while (count < Length() && m_text[count] == c) ++count;
  // A count of 0 returns from Remove at once, so a shared buffer is not copied for nothing.
  Remove(0, static_cast<unsigned int>(count));
}

void NiString::TrimRight(char c) {
  if (c == 0 || Length() == 0) return;
  size_t length = Length();
  while (length > 0 && m_text[length - 1] == c) --length;
  if (length == Length()) return;
  MakeRoom(0);
  SetLength(length);
}

void NiString::ToUpper() {
  if (Length() == 0) return;
  MakeRoom(0);
  // Changes ASCII letters only and stops at the first zero byte.
  for (char* c = m_text; *c; ++c) *c = UpperAscii(*c);
}

void NiString::ToLower() {
  if (Length() == 0) return;
  MakeRoom(0);
  for (char* c = m_text; *c; ++c) *c = LowerAscii(*c);
}

void NiString::Reverse() {
  if (Length() < 2) return;
  MakeRoom(0);
  // Reverses bytes, not characters, so a multi-byte sequence comes out backwards.
  std::reverse(m_text, m_text + Length());
}

bool NiString::Reserve(unsigned int extra) { return MakeRoom(extra); }

// Formats into a fresh buffer, so arguments may point into this string.
void NiString::Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  // The measuring call uses up its argument list, so the writing call needs one of its own.
  va_copy(measure, args);
  int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // On a formatting error the string keeps its old text.
  if (length < 0) {
    va_end(args);
    return;
  }
  char* result = NewBuffer(BufferSizeFor(static_cast<size_t>(length)));
  std::vsnprintf(result, static_cast<size_t>(length) + 1, format, args);
  va_end(args);
  Release();
  m_text = result;
  SetLength(static_cast<size_t>(length));
}

// Gives a separate copy even when the range covers the whole text. Clamping by subtraction keeps
// start + count from overflowing.
NiString NiString::Slice(size_t start, size_t count) const {
  if (count == 0 || start >= Length()) return NiString(nullptr);
  count = std::min<size_t>(count, Length() - start);
  NiString result(nullptr);
  result.m_text = CopyInto(m_text + start, count, 0);
  return result;
}

NiString NiString::Left(unsigned int count) const { return Slice(0, count); }

NiString NiString::Right(unsigned int count) const {
  // Without the clamp the subtraction below would wrap: Right(10) of "abc" becomes start 0, count
  // 3.
  count = std::min(count, Length());
  return Slice(Length() - count, count);
}

NiString NiString::Mid(unsigned int start, int count) const {
  return Slice(start, count < 0 ? Length() : static_cast<size_t>(count));
}

NiString NiString::GetRange(unsigned int start, unsigned int end) const {
  return end <= start ? NiString(nullptr) : Slice(start, end - start);
}

NiString NiString::GetUntil(unsigned int start, const char* chars) const {
  if (start >= Length()) return NiString(nullptr);
  // On "key=val" from 0 with "=" this gives "key". A stop character at start itself gives the null
  // string, and null chars run to the end.
  return Slice(start, std::strcspn(m_text + start, OrEmpty(chars)));
}

NiString NiString::FromBool(bool value) { return NiString(value ? "TRUE" : "FALSE"); }

NiString NiString::FromInt(int value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%d", value);
  return NiString(text);
}

NiString NiString::FromFloat(float value) {
  // The largest float prints 39 digits, a point and 6 decimals; with sign and terminator that
  // makes 48 bytes.
  char text[50];
  std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
  for (char* c = text; *c; ++c) {
    if (*c == ',') *c = '.';
  }
  return NiString(text);
}

// The numbers go through FromFloat so that the separators stay unambiguous
// under a locale with a decimal comma.
NiString NiString::FromPoint3(const NiPoint3& point) {
  return "(" + FromFloat(point.x) + ", " + FromFloat(point.y) + ", " + FromFloat(point.z) + ")";
}

NiString NiString::FromRGB(const NiColor& color) {
  return "#RGB(" + FromFloat(color.r) + ", " + FromFloat(color.g) + ", " + FromFloat(color.b) + ")";
}

NiString NiString::FromRGBA(const NiColorA& color) {
  return "#RGBA(" + FromFloat(color.r) + ", " + FromFloat(color.g) + ", " + FromFloat(color.b) + ", " +
         FromFloat(color.a) + ")";
}

bool NiString::ToBool(bool& value) const {
  const char* text = OrEmpty(m_text);
  while (*text == ' ' || *text == '\t') ++text;
  // Ensures four readable bytes for EqualNoCase. Only those four are compared, so any text that
  // begins with "true" or "fals", in either case, is accepted.
  if (std::strlen(text) < 4) return false;
  if (EqualNoCase(text, "true", 4)) {
    value = true;
    return true;
  }
  if (EqualNoCase(text, "fals", 4)) {
    value = false;
    return true;
  }
  return false;
}

// A zero result is a number only when the text shows a '-' or a '0'.
bool NiString::ToInt(int& value) const {
  long number = std::strtol(OrEmpty(m_text), nullptr, 10);
  // Out-of-range numbers saturate: "3000000000" gives 2147483647. Text after the digits is
  // ignored.
  value = static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
  return value != 0 || Contains("-") || Contains("0");
}

namespace {

// A zero result is a number only when the text shows a '-' or a '0'.
bool FloatFromText(const char* text, float& value) {
  value = static_cast<float>(std::strtod(text, nullptr));
  return value != 0.0f || std::strpbrk(text, "-0") != nullptr;
}

std::vector<std::string> SplitValueText(const char* text) {
  static const char delimiters[] = " \t(,)";
  std::vector<std::string> tokens;
  while (*text) {
    text += std::strspn(text, delimiters);
    size_t length = std::strcspn(text, delimiters);
    // Trailing delimiters leave a length of 0, which must not become an empty token. "(1, 2, 3)"
    // yields "1", "2" and "3".
    if (length > 0) tokens.emplace_back(text, length);
    text += length;
  }
  return tokens;
}

// Converts the tokens from `first` on into the channels, in order; stops at
// the first that fails.
bool TokensToFloats(const std::vector<std::string>& tokens, size_t first, std::initializer_list<float*> channels,
                    bool unitRange) {
  // Too few tokens fail before anything is written; surplus tokens are ignored.
  if (tokens.size() < first + channels.size()) return false;
  size_t index = first;
  for (float* channel : channels) {
    if (!FloatFromText(tokens[index++].c_str(), *channel)) return false;
    // The channel is already written when the range is tested: "#RGB(0.5, 2, 1)" fails with red at
    // 0.5, green at 2 and blue untouched.
    if (unitRange && (*channel < 0.0f || *channel > 1.0f)) return false;
  }
  return true;
}

// The colour kind must be the first token exactly.
bool ColorTokensToFloats(const char* text, const char* kind, std::initializer_list<float*> channels) {
  std::vector<std::string> tokens = SplitValueText(text);
  // The match is case-sensitive and covers the whole token, so "#RGBA" is not taken for "#RGB".
  // Channels start at token 1, after the kind.
  return !tokens.empty() && tokens[0] == kind && TokensToFloats(tokens, 1, channels, true);
}

}  // namespace

bool NiString::ToFloat(float& value) const { return FloatFromText(OrEmpty(m_text), value); }

bool NiString::ToPoint3(NiPoint3& point) const {
  return TokensToFloats(SplitValueText(OrEmpty(m_text)), 0, {&point.x, &point.y, &point.z}, false);
}

bool NiString::ToRGB(NiColor& color) const {
  return ColorTokensToFloats(OrEmpty(m_text), "#RGB", {&color.r, &color.g, &color.b});
}

bool NiString::ToRGBA(NiColorA& color) const {
  return ColorTokensToFloats(OrEmpty(m_text), "#RGBA", {&color.r, &color.g, &color.b, &color.a});
}

namespace {

// Shared by all the comparison operators below. Null counts as empty, so an empty string == a null
// pointer here, while Equals(nullptr) tells the two apart.
int Order(const char* a, const char* b) { return CompareBytes(OrEmpty(a), OrEmpty(b), false); }

}  // namespace

bool operator==(const NiString& a, const NiString& b) { return Order(a.GetText(), b.GetText()) == 0; }
bool operator!=(const NiString& a, const NiString& b) { return Order(a.GetText(), b.GetText()) != 0; }
bool operator<(const NiString& a, const NiString& b) { return Order(a.GetText(), b.GetText()) < 0; }
bool operator>(const NiString& a, const NiString& b) { return Order(a.GetText(), b.GetText()) > 0; }
bool operator<=(const NiString& a, const NiString& b) { return Order(a.GetText(), b.GetText()) <= 0; }
bool operator>=(const NiString& a, const NiString& b) { return Order(a.GetText(), b.GetText()) >= 0; }
bool operator==(const NiString& a, const char* b) { return Order(a.GetText(), b) == 0; }
bool operator!=(const NiString& a, const char* b) { return Order(a.GetText(), b) != 0; }
bool operator<(const NiString& a, const char* b) { return Order(a.GetText(), b) < 0; }
bool operator>(const NiString& a, const char* b) { return Order(a.GetText(), b) > 0; }
bool operator<=(const NiString& a, const char* b) { return Order(a.GetText(), b) <= 0; }
bool operator>=(const NiString& a, const char* b) { return Order(a.GetText(), b) >= 0; }
bool operator==(const char* a, const NiString& b) { return Order(a, b.GetText()) == 0; }
bool operator!=(const char* a, const NiString& b) { return Order(a, b.GetText()) != 0; }
bool operator<(const char* a, const NiString& b) { return Order(a, b.GetText()) < 0; }
bool operator>(const char* a, const NiString& b) { return Order(a, b.GetText()) > 0; }
bool operator<=(const char* a, const NiString& b) { return Order(a, b.GetText()) <= 0; }
bool operator>=(const char* a, const NiString& b) { return Order(a, b.GetText()) >= 0; }

NiString operator+(const NiString& a, const NiString& b) {
  // Shares a's buffer until += gives result its own, so a stays unchanged; with an empty b the two
  // go on sharing.
  NiString result(a);
  result += b;
  return result;
}

NiString operator+(const NiString& a, const char* b) {
  NiString result(a);
  result += b;
  return result;
}

NiString operator+(const char* a, const NiString& b) {
  NiString result(a);
  result += b;
  return result;
}

NiString operator+(const NiString& a, char b) {
  NiString result(a);
  result += b;
  return result;
}

NiString operator+(char a, const NiString& b) {
  NiString result(a);
  result += b;
  return result;
}
