#pragma once
// A companion item of the tests: one of the item number with its companion
// record, which the caller fills.
#include <cstdint>

#include "rules/items/QdBase_Item.h"
#include "rules/items/QdItem_PetInfo.h"

inline QdItem_PetInfo& MakeCompanionItem(int32_t itemNo, QdBase_Item& item) {
  item.SetItemNo(itemNo);
  item.SetCount(1);
  item.State(QdBase_Item::kStatePet);
  QdItem_PetInfo* pet = nullptr;
  item.GetExtInfo(pet);
  return *pet;
}
