#pragma once
// An NPC whose model nodes show once the realm's count reaches the
// threshold, with the notice posted when it is first reached (0: none).
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"

struct tagRealmQuestNpc {
  uint32_t dwCount = 0;
  Kt::GUID kGuid;
  std::vector<std::string> kNodes;
  int32_t iNoticeTextNo = 0;
};
