#pragma once
// One NPC a world places: who it is (name and kind numbers, GUID, actor id,
// script), where it stands, how it behaves and what it says.
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/objects/tagSayItem.h"
#include "engine/system/NiPoint3.h"

struct tagNpcPlacement {
  enum EType : int32_t { FIXED = 1, DYNAMIC = 2, CREATURE = 3 };

  int32_t iNameNo = 0;
  int32_t iKindNo = 0;
  Kt::GUID kGuid;
  std::string kActorID;
  std::string kScript;
  NiPoint3 kLocation;
  NiPoint3 kDirection;
  int32_t iType = FIXED;
  bool bHidden = false;
  bool bIgnoreCameraCulling = false;
  int32_t iParam = 0;
  int32_t iDescriptionNo = 0;
  std::vector<tagSayItem> kSayItems;
  bool bHideMinimap = false;
  int32_t iMinimapIcon = 0;
  int32_t iGiveEffectNo = 0;
};
