#pragma once
// A battle-square ground: its description, its item table and four reward
// lists kept sorted by NeedPoint without repeats (list 0 the member steps,
// list 2 the team steps).
#include <cstdint>
#include <map>
#include <vector>

#include "rules/items/tagBSGroundInfo.h"
#include "rules/items/tagBSItem.h"

struct tagBSGround {
  using CONT_ITEM_TABLE = std::map<int32_t, tagBSItem>;
  using CONT_ITEM_LIST = std::vector<tagBSItem>;
  static constexpr int kListCount = 4;

  tagBSGround() = default;
  explicit tagBSGround(const tagBSGroundInfo& info) : kInfo(info) {}
  explicit tagBSGround(Kt::Stream& stream) { ReadFromPacket(stream); }

  void Reset() { *this = tagBSGround(); }
  // False for a list index outside 0..3 or a NeedPoint already listed.
  bool AddItem(int list, const tagBSItem& item);
  // Adds in order; false at the first refused item, the ones before stay.
  bool AddItems(int list, const CONT_ITEM_LIST& items);

  bool ReadFromPacket(Kt::Stream& stream);
  void WriteToPacket(Kt::Stream& stream) const;

  tagBSGroundInfo kInfo;
  CONT_ITEM_TABLE kItemTable;
  CONT_ITEM_LIST kItemList[kListCount];
};
