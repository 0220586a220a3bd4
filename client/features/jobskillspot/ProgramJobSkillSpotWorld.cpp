/*
 * Answers the gathering spots from whatever world is loaded at the moment of the call. Without a
 * world, lookups fail, attaching gives -1 and detaching does nothing.
 */
#include "client/features/jobskillspot/ProgramJobSkillSpotWorld.h"

#include <cstring>

#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "engine/scene/NiAVObject.h"

bool ProgramJobSkillSpotWorld::HasWorld() const { return QdWorld::GetWorld() != nullptr; }

bool ProgramJobSkillSpotWorld::FindSpotTrigger(const std::string& kName, SSpotTrigger& kOut) const {
  const QdWorld* pkWorld = QdWorld::GetWorld();
  const QdTrigger* pkTrigger = pkWorld != nullptr ? pkWorld->GetTriggerByID(kName.c_str()) : nullptr;
  if (pkTrigger == nullptr) return false;
  kOut.kId = pkTrigger->GetID();
  const char* pcNoEffect = pkTrigger->GetParam("NOT_EFFECT");
  // Only the exact upper-case text refuses effects; a missing parameter or another spelling allows
  // them.
  kOut.bNoEffect = pcNoEffect != nullptr && std::strcmp(pcNoEffect, "TRUE") == 0;
  // The look-at text and the position are written only when the trigger supplies them, so a caller
  // should pass a fresh SSpotTrigger to get the defaults.
  if (const char* pcLookAt = pkTrigger->GetParam("LOOK_AT")) kOut.kLookAt = pcLookAt;
  if (const NiAVObject* pkNode = pkTrigger->GetTriggerNode()) kOut.kPosition = pkNode->GetWorldTranslate();
  return true;
}

int32_t ProgramJobSkillSpotWorld::AttachParticle(const char* pcId, const NiPoint3& kPosition) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr) return -1;
  NiPointer<QdParticle> spParticle = QdParticleMan::Instance().GetParticle(pcId, QdParticle::OPTION_SCALE, 1.0f, false,
                                                                           false, 0.0f, false, false, false);
  // The smart pointer holds the particle through the attach call below.
  if (spParticle == nullptr) return -1;
  return pkWorld->AttachParticle(spParticle, kPosition, 1.0f);
}

void ProgramJobSkillSpotWorld::DetachParticle(int32_t iSlot) {
  if (QdWorld* pkWorld = QdWorld::GetWorld()) pkWorld->DetachParticle(iSlot);
}
