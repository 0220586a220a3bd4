/*
 * Fills the world objects' seam table with the client's answers. The world objects reach the actor
 * and sound code through these pointers, and each pointer runs on the thread of whoever calls it.
 */
#include "client/app/QdClientWorldObjectHooks.h"

#include <string>

#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "rules/units/CUnit.h"

namespace {

QdIWorldObject* PetCaller(QdIWorldObject* pkObject) {
  auto* pkActor = dynamic_cast<QdActor*>(pkObject);
  if (pkActor == nullptr || !pkActor->IsUnitType(UT_PET)) return nullptr;
  return dynamic_cast<QdActor*>(pkActor->GetCallerActor());
}

// True says only that a current sound player got the request; whether the sound could be played is
// not looked at.
bool PlayObjectSound(int32_t iKind, const std::string& kID, float fVolume, float fMinDistance, float fMaxDistance,
                     NiAVObject* pkObject) {
  QdEffectSound* pkSound = QdEffectSound::GetCurrent();
  if (pkSound == nullptr) return false;
  pkSound->PlayAudioSourceByID(iKind, kID, fVolume, fMinDistance, fMaxDistance, pkObject, nullptr, true);
  return true;
}

}  // namespace

void InstallClientWorldObjectHooks() {
  WorldObjectSeams& kSeams = worldobject::Seams();
  // Read at each call, so a later change of the mode counts without installing again.
  kSeams.addUnitMode = [] { return g_iUseAddUnitThread.load(); };
  kSeams.petCaller = &PetCaller;
  kSeams.playSound = &PlayObjectSound;
  kSeams.detachSounds = &QdSoundMan::DetachAllSounds;
}
