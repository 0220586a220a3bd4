#pragma once
// What the box answers and the icon slots ask of the client's quests.
#include <cstdint>

#include "base/text/GUID.h"

class IUIQuestPort {
 public:
  virtual ~IUIQuestPort() = default;

  virtual void AnswerQuestShare(const Kt::GUID& owner, int32_t questNo, int32_t accept) = 0;
  // An item registered as starting quests the player has not all finished.
  virtual bool StartsUnfinishedQuest(int32_t itemNo) = 0;
  // An item a quest in progress needs.
  virtual bool IsNeededByRunningQuest(int32_t itemNo) = 0;
};
