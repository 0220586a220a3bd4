#include "base/text/SplitAndStrip.h"

#include <algorithm>

namespace {

bool IsStrippedBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

}  // namespace

std::vector<std::wstring> SplitAndStrip(const std::wstring& text, const std::wstring& separators) {
  std::vector<std::wstring> pieces;
  size_t start = text.find_first_not_of(separators);
  while (start != std::wstring::npos) {
    const size_t end = text.find_first_of(separators, start);
    std::wstring piece = text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
    piece.erase(std::remove_if(piece.begin(), piece.end(), IsStrippedBlank), piece.end());
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (end == std::wstring::npos) break;
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}
