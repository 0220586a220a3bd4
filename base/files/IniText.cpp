#include "base/files/IniText.h"

#include <string_view>

#include "platform/crt/CaseMapping.h"

namespace Kt {
namespace {

constexpr const wchar_t* kIniBlanks = L" \t";

// The value of the key when the upper-case line assigns it: the rest of the
// line after "=", in the line's own case.
bool ReadAssignment(const std::wstring& line, std::wstring_view upperLine, std::wstring_view upperKey,
                    std::wstring& value) {
  const size_t start = upperLine.find_first_not_of(kIniBlanks);
  if (start == std::wstring_view::npos || upperLine.compare(start, upperKey.size(), upperKey) != 0) return false;
  const size_t equals = upperLine.find_first_not_of(kIniBlanks, start + upperKey.size());
  if (equals == std::wstring_view::npos || upperLine[equals] != L'=') return false;
  value = line.substr(equals + 1);
  return true;
}

bool IsSectionHeader(std::wstring_view upperLine) {
  const size_t start = upperLine.find_first_not_of(kIniBlanks);
  return start != std::wstring_view::npos && upperLine[start] == L'[';
}

bool FindIniValue(const std::wstring& section, const std::wstring& key, const std::wstring& text,
                  std::wstring& value) {
  std::wstring clean;
  StripIniComments(text, clean);
  std::wstring upperText = clean;
  std::wstring header = L"[" + section + L"]";
  std::wstring upperKey = key;
  crt::ToUpperCase(upperText);
  crt::ToUpperCase(header);
  crt::ToUpperCase(upperKey);

  bool inSection = false;
  for (size_t begin = 0; begin < clean.size();) {
    size_t end = clean.find(L'\n', begin);
    if (end == std::wstring::npos) end = clean.size();
    size_t length = end - begin;
    if (length > 0 && clean[begin + length - 1] == L'\r') --length;
    const std::wstring line = clean.substr(begin, length);
    const std::wstring_view upperLine = std::wstring_view(upperText).substr(begin, length);
    begin = end + 1;

    if (IsSectionHeader(upperLine)) {
      inSection = upperLine.substr(upperLine.find(L'[')).compare(0, header.size(), header) == 0;
    } else if (inSection && ReadAssignment(line, upperLine, upperKey, value)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void TrimLeft(std::wstring& text) { text.erase(0, text.find_first_not_of(L"\t\r \n")); }

void StripIniComments(const std::wstring& text, std::wstring& out) {
  out.clear();
  size_t begin = 0;
  while (begin < text.size()) {
    const size_t comment = text.find(L';', begin);
    out.append(text, begin, comment == std::wstring::npos ? std::wstring::npos : comment - begin);
    if (comment == std::wstring::npos) break;
    begin = text.find(L'\n', comment);
    if (begin == std::wstring::npos) break;
  }
}

int32_t ReadIniText(const std::wstring& section, const std::wstring& key, vstring& out, const vstring& defaultValue,
                    const std::wstring& text) {
  std::wstring value;
  if (FindIniValue(section, key, text, value)) {
    TrimLeft(value);
    out = value;
  } else {
    out = defaultValue;
  }
  return out.ToInt();
}

int SplitList(const std::wstring& text, std::list<std::wstring>& out) {
  int separators = 0;
  size_t begin = 0;
  for (size_t end = text.find(L';'); end != std::wstring::npos; end = text.find(L';', begin)) {
    std::wstring token = text.substr(begin, end - begin);
    if (!token.empty()) {
      crt::ToUpperCase(token);
      out.push_back(token);
    }
    ++separators;
    begin = end + 1;
  }
  return separators;
}

}  // namespace Kt
