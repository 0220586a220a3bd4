#include "base/text/SplitByString.h"

void SplitByString(const std::wstring& text, const std::wstring& separator, std::list<std::wstring>& out,
                   bool keepEmpty) {
  size_t pos = 0;
  while (pos != std::wstring::npos) {
    const size_t found = separator.empty() ? std::wstring::npos : text.find(separator, pos);
    std::wstring piece;
    if (found == std::wstring::npos) {
      piece = text.substr(pos);
      pos = std::wstring::npos;
    } else {
      piece = text.substr(pos, found - pos);
      pos = found + separator.size();
    }
    if (keepEmpty || !piece.empty()) out.push_back(piece);
  }
}
