#pragma once
// One briefing page: its key, the number shown, its title and body texts
// and its pop-up windows in file order.
#include <cstdint>
#include <list>

#include "client/features/briefing/SBriefingPopUI.h"

struct SBriefingPage {
  int32_t iTick = 0;
  int32_t iIdx = 0;
  int32_t iTitleTTW = 0;
  int32_t iContentTTW = 0;
  std::list<SBriefingPopUI> kPopUIs;
};
