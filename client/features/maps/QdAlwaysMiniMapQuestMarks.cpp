#include "client/features/maps/QdAlwaysMiniMap.h"

#include <map>

#include "client/actor/NpcServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdActorNpc.h"
#include "client/actor/QdPilotMan.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint16_t kLevelAbility = 1;

// The minimap's icon of a quest mark state; 0 for none.
int32_t FixedQuestMarkIcon(int32_t iState) {
  static const std::map<int32_t, int32_t> kIcons = {
      {1, 25},   {3, 26},   {17, 27},  {33, 31},  {34, 30},  {65, 29},  {66, 28},  {68, 33},
      {72, 32},  {129, 39}, {130, 38}, {132, 41}, {136, 40}, {145, 51}, {146, 50}, {240, 24}};
  const auto kFound = kIcons.find(iState);
  return kFound == kIcons.end() ? 0 : kFound->second;
}

// Which of a quest's own four minimap icons a state shows; -1 for a state
// they do not cover.
int32_t OwnIconSlot(int32_t iState) {
  switch (iState) {
    case 1: case 33: case 65: case 68: case 129: case 132: case 145: return 0;
    case 34: case 66: case 72: case 130: case 136: case 146: return 1;
    case 3: return 2;
    case 17: return 3;
    default: return -1;
  }
}

// A quest with minimap icons of its own shows them, the fixed table the
// rest.
int32_t QuestMarkIcon(int32_t iState, int32_t iQuestNo) {
  const NpcServices& kServices = NpcServices::Get();
  NpcServices::SQuestMarks kOwn;
  const int32_t iSlot = OwnIconSlot(iState);
  if (iSlot >= 0 && kServices.questMarks && kServices.questMarks(iQuestNo, kOwn)) return kOwn.aiMiniMapIcons[iSlot];
  return FixedQuestMarkIcon(iState);
}

}  // namespace

bool QdAlwaysMiniMap::RebuildQuestMarks() {
  SetDirty(true);
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (!pkWorld) return true;
  m_kQuestMarks.clear();
  const CUnit* pkPlayer = QdPilotMan::Get().GetPlayerUnit();
  if (!IsCategoryShown(SHOW_QUEST_MARK)) return true;
  const int32_t iLevel = pkPlayer ? pkPlayer->GetAbil(kLevelAbility) : 0;
  for (const auto& kEntry : pkWorld->GetObjects(1)) {
    const QdActor* pkActor = ActorOf(kEntry);
    if (!pkActor || !pkActor->GetPilot()) continue;
    const NpcServices::SQuestMarkChoice kChoice = QdActorNpc::ChooseQuestMark(pkActor->GetGuid(), iLevel);
    if (kChoice.iMarkState != 0) m_kQuestMarks[pkActor->GetGuid()] = kChoice;
  }
  return true;
}

bool QdAlwaysMiniMap::QueueQuestMark(const QdActor& kActor) {
  if (!IsCategoryShown(SHOW_QUEST_MARK)) return false;
  const auto kFound = m_kQuestMarks.find(kActor.GetGuid());
  if (kFound == m_kQuestMarks.end()) return false;
  m_kQueuedMarks.push_back({&kActor, kFound->second.iMarkState, kFound->second.iQuestNo});
  return true;
}

void QdAlwaysMiniMap::PlaceQuestMarks(const POINT2& kOrigin) {
  // The units are walked in GUID order, so each NPC is queued once, in
  // that order.
  for (const SQueuedMark& kMark : m_kQueuedMarks)
    if (const int32_t iIcon = QuestMarkIcon(kMark.iState, kMark.iQuestNo))
      SetIcon(kMark.pkActor->GetGuid(), kMark.pkActor->GetWorldTranslate(), iIcon, kOrigin, 0.0f);
  m_kQueuedMarks.clear();
}
