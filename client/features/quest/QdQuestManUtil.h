#pragma once
// The mark an NPC shows: of its quests, the one whose state and type rank
// first; and the quest windows closed together.
#include <cstdint>
#include <initializer_list>
#include <list>
#include <utility>

#include "client/features/quest/tagNPCQuestInfo.h"

class QdMyQuest;

namespace QdQuestManUtil {

// {mark value, quest number}; {0, 0} when no record ranks. Records whose
// quest does not load are logged and skipped.
std::pair<int32_t, int32_t> QuestOrderByState(const std::list<tagNPCQuestInfo>& kRecords);

// The local player's quest state; null without a player.
const QdMyQuest* PlayerQuests();

// Closes each open window of the list, in order.
void CloseWindows(std::initializer_list<const wchar_t*> kIds);

}  // namespace QdQuestManUtil
