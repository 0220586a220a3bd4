#pragma once
// A material registered in a source slot of the crafting window: the item
// and the pieces offered. Held as the slot icon's 8-byte custom data.
#include <cstdint>
#include <vector>

#pragma pack(push, 1)
struct SJobSkillSourceItem {
  int32_t iItemNo = 0;
  int32_t iCount = 0;
};
#pragma pack(pop)
static_assert(sizeof(SJobSkillSourceItem) == 8);

using CONT_JS_SOURCE_ITEM = std::vector<SJobSkillSourceItem>;
