#pragma once
// A card of 81 codes on a 9-by-9 grid, read from a small text file; cells
// are named by column A-I and row 1-9 (A1 to I9), case mattering.
#include <map>
#include <string>

class CZRGridCard {
 public:
  // Reads the first 4,096 bytes of the file in the library's code page;
  // anything but exactly 81 codes (or no file) leaves the card empty.
  explicit CZRGridCard(const std::wstring& path);

  // The codes of the comma-separated cell names, joined by commas; names
  // are not trimmed and unknown ones are skipped.
  std::u16string GetCodes(const std::u16string& names) const;

 private:
  void Fill(const std::u16string& text);

  std::map<std::u16string, std::u16string> m_cells;
};
