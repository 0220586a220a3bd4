#include "client/features/tooltips/TooltipLookups.h"

#include <algorithm>

int32_t HighestBitIndex(uint64_t mask) {
  int32_t index = 0;
  while (mask > 1) {
    mask >>= 1;
    ++index;
  }
  return index;
}

bool ContainsValue(const std::vector<int32_t>* list, int32_t value) {
  return list != nullptr && std::find(list->begin(), list->end(), value) != list->end();
}

int32_t GetPetSkillSlotItemNo(int32_t slot) {
  switch (slot) {
    case 1:
      return 65002740;
    case 11:
      return 65002790;
    case 12:
      return 65002800;
    default:
      return 0;
  }
}
