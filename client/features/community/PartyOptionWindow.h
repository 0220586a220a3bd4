#pragma once
// The party option window drawn from the party's current option: names,
// the sharing and listing choices, the content kind, and the continent,
// area and level pickers its script keeps.
#include <cstdint>

class PartyOptionWindow {
 public:
  static constexpr uint32_t kItemShareOption = 0x30000;
  static constexpr uint32_t kPublicTitleOption = 0x1000000;

  static void RefreshPartyTitleWnd();
  // The continent's area of the number (with firstIfZero, number 0 is the
  // continent's first area) is the area picker's choice; 0, and no choice,
  // when the continent has no such area.
  static int32_t SetPartyOptionArea(int32_t number, int32_t continent, bool firstIfZero);
};
