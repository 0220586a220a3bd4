#pragma once
// What sets one gacha window's lists apart from the other's.
#include <cstdint>
#include <vector>

struct SGachaPagesLook {
  std::vector<const wchar_t*> containerPath;  // below "FRM_CASH_SHOP"
  int32_t itemsPerPage = 0;
  const char* rarePerPageScript = "";
  const char* rarePositionScript = "";
  int32_t rarePictureSize = 0;
  bool rareByOrder = false;       // the rare list holds the groups' orders, else their numbers
  bool hideEmptyRareCells = false;
  bool rareOnlyWithContainer = false;
};
