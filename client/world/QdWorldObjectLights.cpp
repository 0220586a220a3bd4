// The map's lights on the objects placed in it.
#include "client/world/QdWorld.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiPointLight.h"

namespace {

// Each kind is a single bit, so a caller can combine them: a mask of 5 (1 | 4) takes ambient and
// point lights and leaves directional ones out.
constexpr int32_t kAmbientLightKind = 1;
constexpr int32_t kDirectionalLightKind = 2;
constexpr int32_t kPointLightKind = 4;
// A point light reaches an object while its attenuation there is below this.
constexpr float kPointLightReach = 100.0f;

// The kind bit of a light, 0 for any other effect.
int32_t LightKindOf(NiDynamicEffect& kEffect) {
  if (kEffect.GetEffectType() == NiDynamicEffect::AMBIENT_LIGHT) return kAmbientLightKind;
  if (kEffect.GetEffectType() == NiDynamicEffect::DIRECTIONAL_LIGHT) return kDirectionalLightKind;
  return NiDynamicCast<NiPointLight>(&kEffect) != nullptr ? kPointLightKind : 0;
}

// Every dynamic effect below the object, depth first.
template <typename Visit>
void ForEachEffect(NiAVObject* pkObject, const Visit& kVisit) {
  if (pkObject == nullptr) return;
  if (auto* pkEffect = NiDynamicCast<NiDynamicEffect>(pkObject)) {
    kVisit(*pkEffect);
    // An effect ends its branch of the walk here; the node case below handles everything that has
    // children, including empty (null) slots, which the first test drops.
    return;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) ForEachEffect(pkNode->GetAt(i), kVisit);
  }
}

template <typename Visit>
void ForEachLightOfKinds(NiAVObject* pkObject, int32_t iKinds, const Visit& kVisit) {
  ForEachEffect(pkObject, [iKinds, &kVisit](NiDynamicEffect& kEffect) {
    const int32_t iKind = LightKindOf(kEffect);
    if (iKind != 0 && (iKinds == QdWorld::kAllLightKinds || (iKinds & iKind) != 0)) kVisit(kEffect, iKind);
  });
}

// Both world positions must be current, so the object has to be updated before this runs. With
// attenuations 1, 0.5 and 0.01, a distance of 50 gives 1 + 25 + 25 = 51 and the light reaches; a
// distance of 100 gives 151 and it does not.
bool ReachesObject(const NiPointLight& kLight, const NiAVObject& kObject) {
  const float fDistance = (kLight.GetWorldTranslate() - kObject.GetWorldTranslate()).Length();
  const float fAttenuation = kLight.GetConstantAttenuation() + kLight.GetLinearAttenuation() * fDistance +
                             kLight.GetQuadraticAttenuation() * fDistance * fDistance;
  return fAttenuation >= 0.0f && fAttenuation < kPointLightReach;
}

}  // namespace

void QdWorld::AttachLightsToObject(NiNode* pkLightRoot, NiNode* pkObject, int32_t iKinds) {
  if (pkObject == nullptr) return;
  ForEachLightOfKinds(pkLightRoot, iKinds, [pkObject](NiDynamicEffect& kLight, int32_t iKind) {
    // The static cast holds because LightKindOf gives kPointLightKind only after a successful cast
    // to NiPointLight.
    if (iKind == kPointLightKind && !ReachesObject(static_cast<NiPointLight&>(kLight), *pkObject)) return;
    kLight.AttachAffectedNode(pkObject);
  });
}

void QdWorld::DetachLightsFromObject(NiNode* pkLightRoot, QdIWorldObject* pkObject, int32_t iKinds) {
  if (pkObject == nullptr) return;
  // No reach test on the way out: the object may have moved since it was attached, and a light now
  // too far away must still let go of it.
  ForEachLightOfKinds(pkLightRoot, iKinds,
                      [pkObject](NiDynamicEffect& kLight, int32_t) { kLight.DetachAffectedNode(pkObject); });
}

void QdWorld::DetachMapLights() {
  ForEachEffect(m_spLightRoot, [](NiDynamicEffect& kEffect) {
    if (!kEffect.IsLight()) return;
    kEffect.DetachAllAffectedNodes();
    kEffect.DetachAllUnaffectedNodes();
  });
}
