#pragma once
// What the server says of one quest at one NPC: an entry of the NPC quest
// notice and the NPC it came with. Read field by field and never written as
// a whole, so it keeps its natural alignment (its GUID is compared in place).
#include <cstdint>

#include "base/text/GUID.h"

struct tagNPCQuestInfo {
  int32_t iQuestNo = 0;
  // 1 offered, 3 in progress, 17, 240 ready to complete; others are kept.
  uint8_t byState = 0;
  // The entry's own number; the NPC reads it as the quest's level limit.
  uint32_t uiValue = 0;
  Kt::GUID kNpcGuid;
};
