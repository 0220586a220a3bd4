#pragma once
// The briefing of one battle map: its minimap picture and its pages by key.
#include <cstdint>
#include <map>
#include <string>

#include "client/features/briefing/SBriefingPage.h"

struct SBattleMapBriefing {
  int32_t iMapNo = 0;
  std::wstring kImgPath;
  int32_t iWidth = 0;
  int32_t iHeight = 0;
  std::map<int32_t, SBriefingPage> kPages;
};
