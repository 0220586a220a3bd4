#include <map>
#include <string>

#include "client/app/QdClientWorldServices.h"
#include "client/features/sound/QdSoundMan.h"
#include "engine/scene/NiNode.h"

namespace {

// The kind the effects play their sounds with.
constexpr int32_t kWorldSoundKind = 0;

// The scene nodes of the map sounds playing, by sound id.
std::multimap<std::string, NiPointer<NiNode>>& PlayingWorldSounds() {
  static std::multimap<std::string, NiPointer<NiNode>> s_kPlaying;
  return s_kPlaying;
}

}  // namespace

NiAVObject* QdClientWorldServices::PlayWorldSound(const std::string& kSoundID, const NiPoint3& kPosition,
                                                  float fVolume, float fMinDistance, float fMaxDistance) {
  if (!QdSoundMan::Instance().PlayAudioSourceByID(kWorldSoundKind, kSoundID, fVolume, fMinDistance, fMaxDistance, 0)) {
    return nullptr;
  }
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetName(kSoundID.c_str());
  spNode->SetTranslate(kPosition);
  PlayingWorldSounds().emplace(kSoundID, spNode);
  return spNode;
}

void QdClientWorldServices::StopWorldSound(const std::string& kSoundID) {
  QdSoundMan::Instance().StopAudioSourceByID(kSoundID);
  auto [kFirst, kLast] = PlayingWorldSounds().equal_range(kSoundID);
  for (auto kIt = kFirst; kIt != kLast; ++kIt) {
    if (NiNode* pkParent = kIt->second->GetParent()) pkParent->DetachChild(kIt->second);
  }
  PlayingWorldSounds().erase(kFirst, kLast);
}
