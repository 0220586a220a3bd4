#pragma once
// One text prepared for the word filter: a forbidden word or a text under
// test. Matching runs on the upper-case copy; masking writes into the source.
#include <map>
#include <string>

namespace Kt {

struct SFilterWord {
  SFilterWord() = default;
  explicit SFilterWord(const std::wstring& text);

  bool IsEmpty() const { return source.empty(); }

  std::wstring upper;
  std::wstring source;
  // How often each character occurs in the upper-case copy.
  std::map<wchar_t, int> counts;
};

// Upper case as the C runtime's towupper gives it under the UTF-8 locale the
// program runs in, whatever the process locale is at the moment.
wchar_t FilterUpper(wchar_t c);

}  // namespace Kt
