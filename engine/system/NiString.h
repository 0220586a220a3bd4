#pragma once
// The engine's general byte string: copies share one buffer, which is copied
// on the first write. The buffer starts with a header (buffer size, reference
// count, length) in front of the zero-terminated text. A null string and an
// empty string compare equal. Positions are byte offsets; searches answer -1
// when nothing is found.
#include <atomic>
#include <cstddef>
#include <cstdint>

class NiColor;
class NiColorA;
class NiFixedString;
class NiPoint3;

class NiString {
 public:
  // An empty string whose buffer fits that many bytes (negative counts as 0).
  explicit NiString(int capacity = 256);
  NiString(const char* text);  // null gives the null string
  NiString(const NiFixedString& text);  // the null handle gives the null string
  explicit NiString(char c);
  NiString(const NiString& other);
  ~NiString();

  NiString& operator=(const NiString& other);
  NiString& operator=(const char* text);

  // Null for the null string.
  const char* GetText() const { return m_text; }
  unsigned int Length() const;
  bool IsEmpty() const { return Length() == 0; }
  // The byte at a position, 0 at or past the length.
  char GetAt(unsigned int pos) const;
  // Room for text and terminator.
  unsigned int GetCapacity() const;
  unsigned int GetBufferSize() const;
  unsigned int GetRefCount() const;
  // A separate engine buffer (NiMemFree) with a copy of the text.
  char* MakeExternalCopy() const;
  bool VerifyLength() const;

  // A null argument equals only the null string.
  bool Equals(const char* text) const;
  bool EqualsNoCase(const char* text) const;
  int Compare(const char* text) const;
  int CompareNoCase(const char* text) const;

  NiString& operator+=(const NiString& other);
  NiString& operator+=(const char* text);
  NiString& operator+=(char c);

  int Find(char c, unsigned int start = 0) const;
  int Find(const char* text, unsigned int start = 0) const;
  int FindOneOf(const char* chars, unsigned int start = 0) const;
  int FindReverse(char c) const;
  int FindReverse(char c, unsigned int start) const;
  bool Contains(const char* text) const;
  bool ContainsNoCase(const char* text) const;

  void SetAt(unsigned int pos, char c);
  void Insert(const char* text, unsigned int pos);
  void Remove(unsigned int pos, unsigned int count);
  void Replace(const char* pattern, const char* with);
  void TrimLeft(char c = ' ');
  void TrimRight(char c = ' ');
  void ToUpper();
  void ToLower();
  void Reverse();
  // Grows to fit the length plus extra bytes; true when a new buffer was made.
  bool Reserve(unsigned int extra);
  void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Null strings for empty or invalid ranges.
  NiString Left(unsigned int count) const;
  NiString Right(unsigned int count) const;
  // A count of -1 or past the end runs to the end.
  NiString Mid(unsigned int start, int count = -1) const;
  // From start up to, not including, end.
  NiString GetRange(unsigned int start, unsigned int end) const;
  // From start up to the first of the given characters.
  NiString GetUntil(unsigned int start, const char* chars) const;

  static NiString FromBool(bool value);
  static NiString FromInt(int value);
  // Always with a decimal point, whatever the locale.
  static NiString FromFloat(float value);
  // "(x, y, z)", "#RGB(r, g, b)" and "#RGBA(r, g, b, a)", each number as
  // FromFloat writes it.
  static NiString FromPoint3(const NiPoint3& point);
  static NiString FromRGB(const NiColor& color);
  static NiString FromRGBA(const NiColorA& color);

  // A failed conversion may leave its output partly written.
  bool ToBool(bool& value) const;
  bool ToInt(int& value) const;
  bool ToFloat(float& value) const;
  // The text split on blanks, tabs, parentheses and commas: three numbers;
  // a colour names its kind first ("#RGB", "#RGBA") and keeps every channel
  // within 0 to 1.
  bool ToPoint3(NiPoint3& point) const;
  bool ToRGB(NiColor& color) const;
  bool ToRGBA(NiColorA& color) const;

 private:
  struct Header {
    uint32_t bufferSize;
    std::atomic<uint32_t> refCount;
    uint32_t length;
  };
  static_assert(sizeof(Header) == 12, "the header is three 32-bit words");

  // An empty buffer of that many bytes, header included.
  static char* NewBuffer(size_t size);
  static Header* HeaderOf(const char* text);
  // A private copy of the text in a buffer of at least that size.
  static char* CopyInto(const char* text, size_t textLength, size_t bufferSize);
  void Release();
  // Makes the buffer private and able to hold `more` extra bytes; true when
  // a new buffer was made.
  bool MakeRoom(size_t more);
  void SetLength(size_t length);
  void Append(const char* text, size_t length);
  NiString Slice(size_t start, size_t count) const;

  char* m_text = nullptr;
};

bool operator==(const NiString& a, const NiString& b);
bool operator!=(const NiString& a, const NiString& b);
bool operator<(const NiString& a, const NiString& b);
bool operator>(const NiString& a, const NiString& b);
bool operator<=(const NiString& a, const NiString& b);
bool operator>=(const NiString& a, const NiString& b);
bool operator==(const NiString& a, const char* b);
bool operator!=(const NiString& a, const char* b);
bool operator<(const NiString& a, const char* b);
bool operator>(const NiString& a, const char* b);
bool operator<=(const NiString& a, const char* b);
bool operator>=(const NiString& a, const char* b);
bool operator==(const char* a, const NiString& b);
bool operator!=(const char* a, const NiString& b);
bool operator<(const char* a, const NiString& b);
bool operator>(const char* a, const NiString& b);
bool operator<=(const char* a, const NiString& b);
bool operator>=(const char* a, const NiString& b);

NiString operator+(const NiString& a, const NiString& b);
NiString operator+(const NiString& a, const char* b);
NiString operator+(const char* a, const NiString& b);
NiString operator+(const NiString& a, char b);
NiString operator+(char a, const NiString& b);
