#include "base/files/IniText.h"

#include <string_view>

#include "platform/crt/CaseMapping.h"

namespace Kt {
namespace {

// The key is looked for as text, not as a name: its first occurrence after
// the section's header line counts, at the start of a line or inside one, in
// the section or in a later one. The value runs from the next "=" to the
// next "\r\n", so a value on a last line without one is not found.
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

  constexpr std::wstring_view kLineEnd = L"\r\n";
  const size_t headerAt = upperText.find(header);
  if (headerAt == std::wstring::npos) return false;
  const size_t headerEnd = upperText.find(kLineEnd, headerAt + header.size());
  if (headerEnd == std::wstring::npos) return false;
  const size_t keyAt = upperText.find(upperKey, headerEnd + kLineEnd.size());
  if (keyAt == std::wstring::npos) return false;
  const size_t equals = upperText.find(L'=', keyAt + upperKey.size());
  if (equals == std::wstring::npos) return false;
  const size_t valueEnd = upperText.find(kLineEnd, equals + 1);
  if (valueEnd == std::wstring::npos) return false;
  value = clean.substr(equals + 1, valueEnd - equals - 1);
  return true;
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
