#include <string>

#include "client/app/QdClientWorldServices.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/objects/QdIWorldObject.h"

namespace {

// The kind the effects play their sounds with.
constexpr int32_t kWorldSoundKind = 0;

}  // namespace

// The source carries the sound's id as its name: the world keeps it with its
// particles, where detaching the id finds it again.
NiPointer<NiAVObject> QdClientWorldServices::PlayWorldSound(const std::string& kSoundID, const NiPoint3& kPosition,
                                                            float fVolume, float fMinDistance, float fMaxDistance) {
  NiAudioSource* pkSource = QdSoundMan::Instance().PlayAudioSourceByID(kWorldSoundKind, kSoundID, fVolume, fMinDistance,
                                                                       fMaxDistance, nullptr, &kPosition, 0);
  if (pkSource != nullptr) pkSource->SetName(kSoundID.c_str());
  return pkSource;
}

void QdClientWorldServices::StopWorldSound(const std::string& kSoundID) {
  QdSoundMan::Instance().StopAudioSourceByID(kSoundID);
}

void QdClientWorldServices::ReloadSoundDefinitions(const std::string&) { QdSoundMan::Instance().ReloadSoundTable(); }

// The sound follows the object it plays at.
void QdClientWorldServices::PlaySoundAt(const std::string& kSoundID, QdIWorldObject* pkObject) {
  QdSoundMan::Instance().PlayAudioSourceByID(kWorldSoundKind, kSoundID, 0.0f, 0.0f, 0.0f, pkObject, nullptr, 1);
}
