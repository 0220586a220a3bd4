/*
 * Turns texts into numbers and flags, splits them and converts character widths. The narrow
 * integer readers end in SafeAtoi, which widens the text first and then uses the same runtime
 * routine as the wide reader. Both SplitString overloads share one template, so narrow and wide
 * texts split alike.
 */
#include "rules/skills/TextFunctions.h"

#include <cstdlib>
#include <cstring>

#include "base/text/TextConvert.h"
#include "platform/crt/Integer.h"

namespace {

constexpr wchar_t kFullWidthOffset = 0xFEE0;
constexpr wchar_t kIdeographicSpace = 0x3000;

template <class String>
void Split(const String& text, std::list<String>& out, const String& delimiters) {
  // Leading, trailing and repeated delimiters yield no empty pieces: ",a,,b" split at "," gives
  // "a" and "b".
  size_t start = text.find_first_not_of(delimiters);
  while (start != String::npos) {
    const size_t end = text.find_first_of(delimiters, start);
    out.push_back(text.substr(start, end == String::npos ? String::npos : end - start));
    start = end == String::npos ? String::npos : text.find_first_not_of(delimiters, end);
  }
  // This tests the caller's list, not what this call added: "," alone yields "," in an empty list
  // but nothing in a filled one.
  if (out.empty()) out.push_back(text);
}

}  // namespace

int SafeAtoi(const char* text) { return text == nullptr ? 0 : crt::_wtoi(UNI(text).c_str()); }

int AtoiString(const std::string& text) { return SafeAtoi(text.c_str()); }

int AtoiWString(const std::wstring& text) { return text.empty() ? 0 : crt::_wtoi(text.c_str()); }

float SafeAtof(const char* text) { return text == nullptr ? 0.0f : static_cast<float>(std::strtod(text, nullptr)); }

float AtofString(const std::string& text) { return text.empty() ? 0.0f : SafeAtof(text.c_str()); }

bool AtoBool(const char* text, bool defaultValue) {
  // The null test must come first, because the call builds a std::string from the pointer.
  return text == nullptr ? defaultValue : AtoBoolString(text, defaultValue);
}

bool AtoBoolString(const std::string& text, bool defaultValue) {
  if (text.empty()) return defaultValue;
  return text != "0";
}

void SafeUNI(std::wstring& out, const char* text) { out = text == nullptr ? std::wstring() : UNI(text); }

int SafeStrCmp(const char* a, const char* b) {
  if (a == nullptr) return -1;
  if (b == nullptr) return 1;
  return std::strcmp(a, b);
}

void SplitString(const std::wstring& text, std::list<std::wstring>& out, const std::wstring& delimiters) {
  Split(text, out, delimiters);
}

void SplitString(const std::string& text, std::list<std::string>& out, const std::string& delimiters) {
  Split(text, out, delimiters);
}

void ToHalfWidth(std::wstring& text) {
  for (wchar_t& ch : text) {
    if (ch >= 0xFF01 && ch <= 0xFF5E) {
      // U+FF21 less 0xFEE0 is U+0041, the letter A.
      ch = static_cast<wchar_t>(ch - kFullWidthOffset);
    } else if (ch == kIdeographicSpace) {
      ch = L' ';
    }
  }
}

void ToFullWidthChar(wchar_t& ch) {
  if (ch >= 0x21 && ch <= 0x7E) {
    ch = static_cast<wchar_t>(ch + kFullWidthOffset);
  } else if (ch == L' ') {
    ch = kIdeographicSpace;
  }
}
