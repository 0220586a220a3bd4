/*
 * Answers which ability types quests watch, keeps the realm quest list and compares the NPC lists
 * of a quest. The registered types and the realm list sit in one process-wide registry, and its
 * mutex is held for every read and write of them.
 */
#include "rules/quest/QdQuestInfoUtil.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace QdQuestInfoUtil {
namespace {

struct SQuestRegistry {
  std::mutex lock;
  std::set<int32_t> abilTypes;
  std::list<tagRealmQuestInfo> realmQuests;
};

SQuestRegistry& Registry() {
  // Created on first use and never destroyed, so it can still be used while other static objects
  // are torn down at exit.
  static SQuestRegistry& registry = *new SQuestRegistry;
  return registry;
}

}  // namespace

bool IsActiveQuestType(int32_t type) { return type != -1 && type != 99; }

bool IsQuestCheckAbil(int32_t type) { return type == 1 || IsQuestAbilType(type); }

bool IsQuestAbilType(int32_t type) {
  static const int32_t kFixed[] = {103, 7003, 7023, 7043, 7053, 7063, 7073};
  if (std::find(std::begin(kFixed), std::end(kFixed), type) != std::end(kFixed)) return true;
  // The fixed types are answered above without the lock.
  std::lock_guard<std::mutex> lock(Registry().lock);
  return Registry().abilTypes.count(type) != 0;
}

void AddQuestAbilType(int32_t type) {
  std::lock_guard<std::mutex> lock(Registry().lock);
  Registry().abilTypes.insert(type);
}

void AddRealmQuest(int32_t questId, const std::wstring& realmQuestId) {
  std::lock_guard<std::mutex> lock(Registry().lock);
  Registry().realmQuests.push_back(tagRealmQuestInfo{realmQuestId, questId});
}

void GetRealmQuestList(std::list<tagRealmQuestInfo>& out) {
  std::lock_guard<std::mutex> lock(Registry().lock);
  // Copied under the lock, so the caller can walk its list freely.
  out = Registry().realmQuests;
}

void DiffQuestNpc(int32_t questId, const std::vector<tagQuestNpc>& left, const std::vector<tagQuestNpc>& right,
                  const wchar_t* leftName, const wchar_t* rightName, QdQuestInfoVerifyUtil::SQuestInfoError& error) {
  // One direction only: an NPC found just in the right list goes unreported unless the caller
  // compares again with the lists swapped.
  for (const tagQuestNpc& npc : left) {
    const bool found = std::any_of(right.begin(), right.end(),
                                   [&](const tagQuestNpc& other) { return other.kNpcGuid == npc.kNpcGuid; });
    if (found) continue;
    Kt::vstring message;
    if (leftName != nullptr && rightName != nullptr) {
      message << L"not find [" << leftName << L" NPC Guid:" << npc.kNpcGuid << L"] [" << rightName
              << L"Right NpcGuid] daily Quest[ID:" << questId << L"]";
    } else {
      message << L"not find [Left NPC Guid:" << npc.kNpcGuid << L"] [Right NpcGuid] daily Quest[ID:" << questId
              << L"]";
    }
    error.Set(QdQuestInfoVerifyUtil::ET_DataError, L"QdQuestInfoUtil::DiffQuestNpc", __LINE__, message);
    QdQuestInfoVerifyUtil::AddError(error);
  }
}

}  // namespace QdQuestInfoUtil
