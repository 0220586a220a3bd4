#include "base/files/IniText.h"

#include "xui/ToUpper.h"

namespace Kt {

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

int SplitList(const std::wstring& text, std::list<std::wstring>& out) {
  int separators = 0;
  size_t begin = 0;
  for (size_t end = text.find(L';'); end != std::wstring::npos; end = text.find(L';', begin)) {
    std::wstring token = text.substr(begin, end - begin);
    if (!token.empty()) {
      XUI::ToUpper(token);
      out.push_back(token);
    }
    ++separators;
    begin = end + 1;
  }
  return separators;
}

}  // namespace Kt
