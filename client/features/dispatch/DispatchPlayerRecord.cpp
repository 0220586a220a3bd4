/*
 * Looks up the local player's unit on each call and reads its records from there, so no pointer to
 * an earlier unit is kept. The level questions need no player and go to the free functions of the
 * expertness rules.
 */
#include "client/features/dispatch/DispatchPlayerRecord.h"

#include "client/actor/QdPilotMan.h"
#include "rules/player/JobSkillExpertness.h"
#include "rules/player/QdPlayer.h"
#include "rules/units/IJobSkillRecord.h"

namespace {

QdPlayer* LocalPlayer() { return dynamic_cast<QdPlayer*>(QdPilotMan::Get().GetPlayerUnit()); }

}  // namespace

// The player itself is returned as its play-time base; null stays null.
QdPlayerPlayTime* DispatchPlayerRecord::GetPlayTime() { return LocalPlayer(); }

QdAlramMission* DispatchPlayerRecord::GetAlramMission() {
  QdPlayer* player = LocalPlayer();
  return player != nullptr ? &player->GetAlramMission() : nullptr;
}

uint8_t* DispatchPlayerRecord::FindKeyedRecord(uint32_t) { return nullptr; }

int32_t DispatchPlayerRecord::GetJobSkillExpertness(int32_t jobSkillNo) {
  const QdPlayer* player = LocalPlayer();
  return player != nullptr ? player->GetJobSkillRecord()->GetExpertness(jobSkillNo) : 0;
}

int32_t DispatchPlayerRecord::GetJobSkillExpertnessLevel(int32_t jobSkillNo, int32_t expertness) {
  // The leading :: picks the free function; without it the method would call itself endlessly.
  return ::GetJobSkillExpertnessLevel(jobSkillNo, expertness);
}

bool DispatchPlayerRecord::CheckJobSkillLevelUp(int32_t jobSkillNo, int32_t value, SJobSkillLevelInfo& out) {
  return ::CheckJobSkillLevelUp(jobSkillNo, value, out);
}
