#include <string>

#include "client/app/QdClientWorldServices.h"
#include "client/features/sound/QdSoundMan.h"
#include "client/world/QdWorld.h"
#include "engine/scene/NiNode.h"

namespace {

// The kind the effects play their sounds with.
constexpr int32_t kWorldSoundKind = 0;

}  // namespace

// The node carries the sound's id as its name: the world keeps it with its
// particles, where stopping the id finds it again.
NiAVObject* QdClientWorldServices::PlayWorldSound(const std::string& kSoundID, const NiPoint3& kPosition,
                                                  float fVolume, float fMinDistance, float fMaxDistance) {
  if (!QdSoundMan::Instance().PlayAudioSourceByID(kWorldSoundKind, kSoundID, fVolume, fMinDistance, fMaxDistance, 0)) {
    return nullptr;
  }
  auto* pkNode = new NiNode;
  pkNode->SetName(kSoundID.c_str());
  pkNode->SetTranslate(kPosition);
  return pkNode;
}

void QdClientWorldServices::StopWorldSound(const std::string& kSoundID) {
  QdSoundMan::Instance().StopAudioSourceByID(kSoundID);
  QdWorld* pkWorld = QdWorld::GetWorld();
  NiNode* pkGroup = pkWorld != nullptr ? pkWorld->GetObjectGroup(QdWorld::OGT_PARTICLE) : nullptr;
  if (pkGroup == nullptr) return;
  const NiFixedString kName(kSoundID.c_str());
  for (uint32_t i = pkGroup->GetArrayCount(); i-- > 0;) {
    NiAVObject* pkChild = pkGroup->GetAt(i);
    if (pkChild != nullptr && pkChild->GetName() == kName) pkWorld->DetachFromObjectGroup(QdWorld::OGT_PARTICLE, pkChild);
  }
}
