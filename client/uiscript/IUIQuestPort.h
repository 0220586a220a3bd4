#pragma once
// What the box answers and the icon slots ask of the client's quests.
#include <cstdint>

#include "base/text/GUID.h"

class QdQuestInfo;

class IUIQuestPort {
 public:
  virtual ~IUIQuestPort() = default;

  virtual void AnswerQuestShare(const Kt::GUID& owner, int32_t questNo, int32_t accept) = 0;
  // An item registered as starting quests the player has not all finished.
  virtual bool StartsUnfinishedQuest(int32_t itemNo) = 0;
  // An item a quest in progress needs.
  virtual bool IsNeededByRunningQuest(int32_t itemNo) = 0;
  // The quest letter of the number opened; false when it cannot be.
  virtual bool CallNewLetter(int32_t letterNo) = 0;
  // The quest's definition; null for a number the quests do not know.
  virtual const QdQuestInfo* GetQuest(int32_t questNo) = 0;
};
