#pragma once
// A window a briefing page shows, placed on a 1024 x 768 layout.
#include <cstdint>
#include <string>

struct SBriefingPopUI {
  int32_t iX = 0;
  int32_t iY = 0;
  bool bIsCopy = false;  // shown as a numbered copy
  std::wstring kName;
};
