#pragma once
// An NPC of a quest with the quest mark it shows.
#include <cstdint>

#include "base/text/GUID.h"
#include "rules/quest/QdQuestInfoVerifyUtil.h"

struct tagQuestNpc {
  tagQuestNpc() = default;
  // "BEGIN" 1, "ING" 3, "END" 240, "NONE" 0; anything else is reported.
  tagQuestNpc(const Kt::GUID& guid, int32_t eventNo, const char* mark,
              QdQuestInfoVerifyUtil::SQuestInfoError& error);

  Kt::GUID kNpcGuid;
  int32_t iEventNo = 0;
  int32_t iMark = 0;
};
