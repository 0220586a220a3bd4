#pragma once
// One difficulty mode of an Ixtorvak ground: its button title, the levels
// it admits (a maximum of 0 is no upper bound) and its reward items by
// class.
#include <cstdint>
#include <list>
#include <string>

#include "client/features/grounds/SEntryClassItem.h"

struct SIxtorvakGroundMode {
  int32_t iTitleNo = 0;
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  std::wstring kButtonImage;
  std::list<SEntryClassItem> kClassItems;
  SEntryClassItem kDefaultItem;
};
