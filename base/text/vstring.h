#pragma once
// The program's wide-text value: one std::wstring with conversions from and
// to every number width, bool, pointers and narrow text, appending,
// placeholder replacement and comparisons. The text forms are what players
// and log files see, so they must not change:
//   int, short, long, long long     signed decimal
//   unsigned char ... long long     unsigned decimal
//   float                           "%0.4f" (2 gives "2.0000")
//   double                          _gcvt_s with 20 digits ("2.", "0.10000000000000001")
//   bool                            "true" / "false"
//   char, wchar_t                   that one character (char through UNI)
//   pointers                        "0x%p" (0x and at least eight upper-case digits)
//   const char*, std::string        through UNI; a null pointer gives "Null szString"
//   const wchar_t*                  copied; a null pointer gives "Null wszString"
//   std::wstring, vstring           copied
//   GUID, TimeStamp                 their str() forms
// Sizes count UTF-16 code units, as on Windows. No lock: one thread at a time.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace Kt {

class GUID;
class TimeStamp;

class vstring {
  // The value types of the table, declared before IfValue uses them; a
  // vstring goes through its std::wstring.
  void Assign(int value);
  void Assign(short value);
  void Assign(long value);
  void Assign(long long value);
  void Assign(unsigned char value);
  void Assign(unsigned short value);
  void Assign(unsigned int value);
  void Assign(unsigned long value);
  void Assign(unsigned long long value);
  void Assign(float value);
  void Assign(double value);
  void Assign(bool value);
  void Assign(char value);
  void Assign(wchar_t value);
  void Assign(const void* value);
  void Assign(const char* value);
  void Assign(const wchar_t* value);
  void Assign(const std::string& value);
  void Assign(const std::wstring& value);
  void Assign(const GUID& value);
  void Assign(const TimeStamp& value);

  // Allows the value templates below only for the types of the table. The
  // class is named through T so that the look-up waits until it is complete.
  template <class T>
  struct Self {
    using type = vstring;
  };
  template <class T>
  using IfValue = decltype(std::declval<typename Self<T>::type&>().Assign(std::declval<const T&>()), void());

 public:
  vstring() = default;
  vstring(const vstring&) = default;
  vstring(vstring&&) noexcept = default;
  vstring& operator=(const vstring&) = default;
  vstring& operator=(vstring&&) noexcept = default;
  virtual ~vstring() = default;

  // A 16-bit number in a format of "%", at most nine digits and one of the
  // conversions d, u, x, X, o, c; any other format gives an empty text.
  vstring(const short& value, const wchar_t* format);
  vstring(const unsigned short& value, const wchar_t* format);

  // The value's text; when formatting a number fails the text is kept.
  template <class T, class = IfValue<T>>
  vstring(const T& value) {
    Assign(value);
  }
  template <class T, class = IfValue<T>>
  vstring& operator=(const T& value) {
    Assign(value);
    return *this;
  }

  // Appends the value's text; << does the same for chains.
  template <class T, class = IfValue<T>>
  vstring& operator+=(const T& value) {
    text_ += vstring(value).text_;
    return *this;
  }
  template <class T, class = IfValue<T>>
  vstring& operator<<(const T& value) {
    return *this += value;
  }
  void AppendChar(wchar_t c) { text_ += c; }
  vstring operator+(const vstring& other) const;

  // Numbers as the C runtime reads them (leading white space skipped, reading
  // stops at the first foreign character, no number gives 0). Long means the
  // 32-bit Windows long.
  int32_t ToInt() const;
  int32_t ToLong() const;
  int64_t ToInt64() const;
  uint32_t ToULong() const;
  uint64_t ToUInt64() const;
  double ToDouble() const;
  float ToFloat() const;

  const std::wstring& str() const { return text_; }
  operator const std::wstring&() const { return text_; }
  const wchar_t* c_str() const { return text_.c_str(); }
  std::string mb() const;  // through MB

  bool empty() const { return text_.empty(); }
  size_t size() const;  // UTF-16 code units

  // Exact, case-sensitive; a narrow text is compared after UNI.
  bool operator==(const vstring& other) const { return text_ == other.text_; }
  bool operator==(const std::wstring& other) const { return text_ == other; }
  bool operator==(const std::string& other) const;
  // Ordinal order of the UTF-16 code units.
  bool operator<(const vstring& other) const;
  // _wcsicmp: negative, 0 or positive.
  int CompareNoCase(const vstring& other) const;
  int CompareNoCase(const std::wstring& other) const;

  // Replaces every occurrence of the placeholder by the value's text.
  vstring& Replace(const std::wstring& placeholder, const vstring& value);
  vstring& Replace(const std::wstring& placeholder, const std::wstring& value);
  vstring& Replace(const std::wstring& placeholder, const wchar_t* value);
  vstring& Replace(const std::wstring& placeholder, short value);
  vstring& Replace(const std::wstring& placeholder, int value);
  vstring& Replace(const std::wstring& placeholder, const uint32_t& value);
  vstring& Replace(const std::wstring& placeholder, const int64_t& value);

 private:
  void AssignFormatted(int value, const wchar_t* format);
  void AssignSigned(int64_t value);
  void AssignUnsigned(uint64_t value);

  std::wstring text_;
};

}  // namespace Kt

// Replaces every occurrence of `placeholder` in `text` by `value`, searching
// on after each inserted text, so a value holding the placeholder is not
// replaced again. An empty placeholder changes nothing.
void ReplaceAll(std::wstring& text, const std::wstring& placeholder, const Kt::vstring& value);

// The same into out, from a copy of text: returns the position behind the
// last replacement, 0 when there was none or text or search is empty.
size_t ReplaceAll(const std::wstring& text, const std::wstring& search, const std::wstring& replacement,
                  std::wstring& out);
