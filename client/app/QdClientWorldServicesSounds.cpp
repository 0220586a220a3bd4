#include <string>

#include "client/app/QdClientWorldServices.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/scene/NiNode.h"

namespace {

// The kind the effects play their sounds with.
constexpr int32_t kWorldSoundKind = 0;

}  // namespace

// The node carries the sound's id as its name: the world keeps it with its
// particles, where detaching the id finds it again.
NiPointer<NiAVObject> QdClientWorldServices::PlayWorldSound(const std::string& kSoundID, const NiPoint3& kPosition,
                                                            float fVolume, float fMinDistance, float fMaxDistance) {
  if (!QdSoundMan::Instance().PlayAudioSourceByID(kWorldSoundKind, kSoundID, fVolume, fMinDistance, fMaxDistance, 0)) {
    return nullptr;
  }
  NiPointer<NiAVObject> spNode = new NiNode;
  spNode->SetName(kSoundID.c_str());
  spNode->SetTranslate(kPosition);
  return spNode;
}

void QdClientWorldServices::StopWorldSound(const std::string& kSoundID) {
  QdSoundMan::Instance().StopAudioSourceByID(kSoundID);
}

void QdClientWorldServices::ReloadSoundDefinitions(const std::string&) { QdSoundMan::Instance().ReloadSoundTable(); }

// The sound manager places nothing in space yet: the actor only starts it.
void QdClientWorldServices::PlaySoundAt(const std::string& kSoundID, QdIWorldObject*) {
  QdSoundMan::Instance().PlayAudioSourceByID(kWorldSoundKind, kSoundID, 0.0f, 0.0f, 0.0f, 0);
}
