/*
 * Keeps the reward lists ordered as items are added and moves a whole ground over a stream: info,
 * item table, then the four lists. ReadFromPacket fills the lists directly, without going through
 * AddItem's repeat check and sort.
 */
#include "rules/items/tagBSGround.h"

#include <algorithm>

#include "base/text/Stream.h"

bool tagBSGround::AddItem(int list, const tagBSItem& item) {
  if (list < 0 || list >= kListCount) return false;
  CONT_ITEM_LIST& items = kItemList[list];
  // Equality compares iNeedPoint alone, so a different reward for the same points is refused too.
  if (std::find(items.begin(), items.end(), item) != items.end()) return false;
  items.push_back(item);
  std::sort(items.begin(), items.end());
  return true;
}

bool tagBSGround::AddItems(int list, const CONT_ITEM_LIST& items) {
  for (const tagBSItem& item : items) {
    if (!AddItem(list, item)) return false;
  }
  return true;
}

bool tagBSGround::ReadFromPacket(Kt::Stream& stream) {
  if (!kInfo.ReadFromPacket(stream)) return false;
  kItemTable.clear();
  uint32_t count = 0;
  if (!stream.PopCount(count, sizeof(int32_t) + sizeof(tagBSItem))) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t key = 0;
    tagBSItem item;
    if (!stream.Pop(key) || !stream.Pop(item)) return false;
    // When a key repeats in the stream, emplace keeps the first item.
    kItemTable.emplace(key, item);
  }
  for (CONT_ITEM_LIST& list : kItemList) {
    if (!stream.Pop(list)) return false;
  }
  return true;
}

void tagBSGround::WriteToPacket(Kt::Stream& stream) const {
  kInfo.WriteToPacket(stream);
  stream.Push(kItemTable);
  for (const CONT_ITEM_LIST& list : kItemList) stream.Push(list);
}
