#pragma once
// Other names under which parts of the game rules are known, gathered in
// one table. Members known under a second name forward to the first in
// their own class: QdPlayer::SendValueNotice (SendWarnMessage),
// QdPlayer::SendDataNotice (SendWarnMessage3), QdPlayer::GetEmotionSet and
// SetEmotionSet (GetSavedSlot, SetSavedSlot), QdPortalAccess::GetDescription
// (GetAccessReport), QdItem_PetInfo::GetAbil4102Time and GetAbil4103Time
// (GetConditionA, GetConditionB). The item log names of the inventory
// changes are in rules/items/ItemGameLog.h.
#include "rules/content/QdPvPRanking.h"
#include "rules/emporia/QdEmporiaBattleBoard.h"
#include "rules/player/SPlayerBasicInfo.h"
#include "rules/player/TimedPetSkills.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/world/QdJobSkillLocation.h"

using SPlayerBaseInfo = SPlayerBasicInfo;
using QdJobSkillLocationMgr = QdJobSkillLocationItem;
using QdEmporiaBattleTree = QdEmporiaBattleBoard;
using QdEmporiaGuildInfo = SEmporiaBattleGuild;
using QdEmporiaRequirement = SMercenaryLimit;
using SPvPRankingEntry = SPvPRankingUser;

inline bool LearnPetSkills(const tagTblDefTable005Elem& row, QdControlUnit& pet, const QdItem_PetInfo* info) {
  return RefreshPetSkills(row, pet, info);
}

namespace QdQuestInfoUtil {
inline bool IsQuestResultCause(int32_t cause) { return IsQuestCause(cause); }
inline bool IsValidQuestType(int32_t type) { return IsActiveQuestType(type); }
}  // namespace QdQuestInfoUtil
