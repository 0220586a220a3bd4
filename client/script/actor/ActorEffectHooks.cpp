/*
 * Connects the trail, weapon-sound and positioned-sound hooks of the shared ActorServices object
 * to the client's effect classes. The lambdas capture nothing and look up their manager or sound
 * object when called, so installing them does not touch those objects.
 */
#include "client/script/actor/ActorEffectHooks.h"

#include "base/memory/TSingleton.h"
#include "client/actor/ActorServices.h"
#include "client/world/effects/QdEffectSound.h"
#include "client/world/effects/QdTrailNodeMan.h"
#include "client/world/objects/QdWeaponSoundManager.h"

void InstallActorEffectHooks() {
  ActorServices& services = ActorServices::Get();
  services.makeTrail = [](NiAVObject* node, const std::string& texture, float total, float bright) -> NiAVObject* {
    QdTrailNodeMan* manager = QdTrailNodeMan::GetInstance();
    // Without a trail manager the caller gets null, so a returned trail must be tested before use.
    return manager != nullptr ? manager->AddTrail(node, texture, total, bright) : nullptr;
  };
  services.finishTrail = [](NiAVObject* trail) {
    QdTrailNodeMan* manager = QdTrailNodeMan::GetInstance();
    // The hook carries the trail as a plain NiAVObject, so it is cast back to the manager's own
    // node class here.
    if (manager != nullptr) manager->RemoveTrail(dynamic_cast<QdTrailNode*>(trail), false);
  };
  services.weaponSound = [](int32_t kind, int32_t weaponType, const std::string& text, int32_t weaponNo) {
    QdWeaponSoundManager::SRequest request;
    request.iKind = kind;
    request.iWeaponType = weaponType;
    // The request borrows the characters of text, so it must not be kept beyond this call.
    request.pcActionName = text.c_str();
    request.iWeaponNo = weaponNo;
    return Kt::TSingleton<QdWeaponSoundManager>::Instance().GetSoundID(request);
  };
  services.playSoundAt = [](const std::string& id, float volume, float minDistance, float maxDistance,
                            NiAVObject* source, const NiPoint3* offset) {
    // With no current effect sound the request is dropped and the caller is not told.
    if (QdEffectSound* sound = QdEffectSound::GetCurrent()) {
      sound->PlayAudioSourceByID(0, id, volume, minDistance, maxDistance, source, offset, true);
    }
  };
}
