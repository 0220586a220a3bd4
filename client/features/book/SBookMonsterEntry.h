#pragma once
// One monster as the book's world page shows it: its actor class, the icon
// of its actor (a cell of a picture cut into U × V cells), the actor's XML
// path, its name and number.
#include <cstdint>
#include <string>

struct SBookMonsterEntry {
  int32_t iClass = 0;
  int32_t iIconIndex = 0;
  int32_t iImageU = 1;
  int32_t iImageV = 1;
  std::wstring kImagePath;
  std::wstring kXmlPath;
  std::wstring kName;
  int32_t iNumber = 0;
};
