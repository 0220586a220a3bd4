#pragma once
// One step towards a legend item: two source items traded or made into a
// result, with the quest and text a trade step's how-to action shows.
#include <cstdint>

struct SLegendItemCount {
  int32_t iItemNo = 0;
  int32_t iCount = 0;
};

struct SLegendMakeStep {
  static constexpr int32_t kTrade = 0;
  static constexpr int32_t kMake = 1;
  // A step whose kind did not read is neither: its how-to does nothing.
  static constexpr int32_t kUnread = -1;

  int32_t iID = 0;
  int32_t iKind = kUnread;
  int32_t iExtValue = 0;
  int32_t iExtValue2 = 0;
  SLegendItemCount kSource1;
  SLegendItemCount kSource2;
  SLegendItemCount kResult;
};
