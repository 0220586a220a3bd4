#pragma once
// The windows' way to the quests: the share box's answer and the quest
// marks of the item icons, the letters and quests the items name.
#include "client/uiscript/IUIQuestPort.h"

class QdUIQuestPort : public IUIQuestPort {
 public:
  void AnswerQuestShare(const Kt::GUID& owner, int32_t questNo, int32_t accept) override;
  bool StartsUnfinishedQuest(int32_t itemNo) override;
  bool IsNeededByRunningQuest(int32_t itemNo) override;
  bool CallNewLetter(int32_t letterNo) override;
  const QdQuestInfo* GetQuest(int32_t questNo) override;
};
