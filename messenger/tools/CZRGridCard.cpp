#include "messenger/tools/CZRGridCard.h"

#include <cwctype>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/CodePageText.h"
#include "messenger/stream/ZRCodePage.h"
#include "platform/win32/Paths.h"

namespace {

constexpr size_t kMaxFileBytes = 4096;
constexpr size_t kGridSide = 9;
constexpr char16_t kColumns[] = u"ABCDEFGHI";
constexpr char16_t kRows[] = u"123456789";

std::vector<std::u16string> Split(const std::u16string& text, const std::u16string& separators) {
  std::vector<std::u16string> pieces;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of(separators, start);
    const size_t stop = end == std::u16string::npos ? text.size() : end;
    if (stop > start) pieces.push_back(text.substr(start, stop - start));
    start = stop + 1;
  }
  return pieces;
}

std::u16string Trim(const std::u16string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::iswspace(static_cast<wint_t>(text[begin]))) ++begin;
  while (end > begin && std::iswspace(static_cast<wint_t>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

std::optional<std::string> ReadHead(const std::wstring& path) {
  const std::optional<std::string> onDisk = win32::ResolveExistingPath(path);
  if (!onDisk) return std::nullopt;
  std::ifstream file(*onDisk, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(kMaxFileBytes, '\0');
  file.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) return std::nullopt;
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

// The bytes in the library's code page. Where the read stopped at the
// limit, it may have split a character of up to four bytes: those bytes of
// it are left out.
bool ReadCodes(const std::string& bytes, std::u16string& text) {
  const size_t cuttable = bytes.size() == kMaxFileBytes ? 3 : 0;
  for (size_t dropped = 0; dropped <= cuttable; ++dropped) {
    if (CodePageToUtf16(std::string_view(bytes).substr(0, bytes.size() - dropped), ZRCodePage().c_str(), text)) {
      return true;
    }
  }
  return false;
}

}  // namespace

CZRGridCard::CZRGridCard(const std::wstring& path) {
  const std::optional<std::string> bytes = ReadHead(path);
  if (!bytes) return;
  std::u16string text;
  if (!ReadCodes(*bytes, text)) return;
  Fill(text);
}

void CZRGridCard::Fill(const std::u16string& text) {
  std::vector<std::u16string> codes = Split(text, u", \t\r\n");
  if (codes.size() != kGridSide * kGridSide) return;
  size_t next = 0;
  for (size_t row = 0; row < kGridSide; ++row) {
    for (size_t column = 0; column < kGridSide; ++column) {
      m_cells[std::u16string{kColumns[column], kRows[row]}] = Trim(codes[next++]);
    }
  }
}

std::u16string CZRGridCard::GetCodes(const std::u16string& names) const {
  std::u16string result;
  for (const std::u16string& name : Split(names, u",")) {
    const auto cell = m_cells.find(name);
    if (cell == m_cells.end()) continue;
    if (!result.empty()) result += u',';
    result += cell->second;
  }
  return result;
}
