#pragma once
// One entry of a minimap's list: its kind (3 an NPC), the object's id text
// and the name shown.
#include <cstdint>
#include <string>

struct tagMiniMapEntry {
  static constexpr int32_t KIND_NPC = 3;
  int32_t iKind = 0;
  std::string kID;
  std::wstring kName;
};
