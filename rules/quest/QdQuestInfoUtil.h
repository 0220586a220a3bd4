#pragma once
// The quest rule functions the verifier relies on: active quest types, the
// ability types quests watch, the realm quest list and the NPC list compare.
#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "rules/quest/QdQuestInfoVerifyUtil.h"
#include "rules/quest/tagQuestNpc.h"

namespace QdQuestInfoUtil {

// Neither -1 (kept to be deleted) nor 99 (no document).
bool IsActiveQuestType(int32_t type);
// Ability 1, or a type quests watch.
bool IsQuestCheckAbil(int32_t type);
// The seven fixed types (103, 7003, 7023, 7043, 7053, 7063, 7073), or a
// type a verified quest registered.
bool IsQuestAbilType(int32_t type);
void AddQuestAbilType(int32_t type);
void AddRealmQuest(int32_t questId, const std::wstring& realmQuestId);
std::list<std::pair<int32_t, std::wstring>> GetRealmQuests();
// Reports every NPC of the left list whose GUID the right list lacks.
void DiffQuestNpc(int32_t questId, const std::vector<tagQuestNpc>& left, const std::vector<tagQuestNpc>& right,
                  const wchar_t* leftName, const wchar_t* rightName, QdQuestInfoVerifyUtil::SQuestInfoError& error);

}  // namespace QdQuestInfoUtil
