// The actor under the world's lights: leaving and rejoining the
// directional and ambient lights, the model root's tint and colour, the
// spot light that follows the local player, and the shader refresh that
// alpha and light changes need.
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/world/objects/IWorld.h"
#include "client/world/objects/WorldObjectSeams.h"
#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiNode.h"
#include "rules/skills/CSkillDef.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint32_t kStateDying = 25;
constexpr uint32_t kStateStanding = 4;
constexpr uint16_t kAbilRiseValue = 2039;
constexpr int32_t kDefaultRiseValue = 550;

bool IsWorldLight(const NiDynamicEffect& kEffect) {
  return kEffect.GetEffectType() == NiDynamicEffect::DIRECTIONAL_LIGHT ||
         kEffect.GetEffectType() == NiDynamicEffect::AMBIENT_LIGHT;
}

// Every directional and ambient light below the root, the root included.
template <typename Visit>
void ForEachWorldLight(NiAVObject* pkObject, const Visit& kVisit) {
  if (pkObject == nullptr) return;
  if (auto* pkEffect = NiDynamicCast<NiDynamicEffect>(pkObject)) {
    if (IsWorldLight(*pkEffect)) kVisit(*pkEffect);
    return;
  }
  if (auto* pkNode = NiDynamicCast<NiNode>(pkObject)) {
    for (uint32_t i = 0; i < pkNode->GetArrayCount(); ++i) ForEachWorldLight(pkNode->GetAt(i), kVisit);
  }
}

// The current world's, asked without the missing-world assertion: a world
// being taken down has already left, and its actors' effects end after.
NiNode* WorldLightRoot() {
  const IWorld* pkWorld = IWorld::GetCurrent();
  return pkWorld != nullptr ? pkWorld->GetLightRoot() : nullptr;
}

}  // namespace

void QdActor::SetState(int32_t iState) {
  CUnit* pkUnit = GetUnit();
  if (pkUnit == nullptr) return;
  if (pkUnit->GetState() == kStateDying && static_cast<uint32_t>(iState) == kStateStanding) {
    // Getting up takes as long as the unit's skill animates.
    const CSkillDef* pkSkill = pkUnit->GetSkill().GetSkillDef();
    const int32_t iRise = pkSkill != nullptr ? pkSkill->GetAbil(kAbilRiseValue) : 0;
    pkUnit->SetDelay(static_cast<uint32_t>(iRise > 0 ? iRise : kDefaultRiseValue));
  }
  pkUnit->SetState(static_cast<uint32_t>(iState));
}

void QdActor::DetachFromLights() {
  ForEachWorldLight(WorldLightRoot(), [this](NiDynamicEffect& kLight) {
    // The world's lights mostly reach the actor through an ancestor.
    kLight.DetachAffectedNode(this);
    kLight.AttachUnaffectedNode(this);
  });
  UpdateEffects();
  for (SPartProperty& kEntry : m_kPartPropertyList) {
    if (auto* pkSpecular = NiDynamicCast<NiSpecularProperty>(static_cast<NiProperty*>(kEntry.spProperty)))
      pkSpecular->SetSpecular(true);
  }
  m_bExcludedFromLights = true;
  SetGeometryFlagRecursive(false);
}

void QdActor::AttachToLights() {
  m_bExcludedFromLights = false;
  ForEachWorldLight(WorldLightRoot(), [this](NiDynamicEffect& kLight) {
    kLight.DetachUnaffectedNode(this);
    kLight.AttachAffectedNode(this);
  });
  UpdateEffects();
  RegroupGeometry();
  for (SPartProperty& kEntry : m_kPartPropertyList) {
    if (auto* pkSpecular = NiDynamicCast<NiSpecularProperty>(static_cast<NiProperty*>(kEntry.spProperty))) {
      pkSpecular->SetSpecular(kEntry.bSpecular);
    }
  }
  SetGeometryFlagRecursive(false);
}

bool QdActor::UsesTint() const {
  const NiAVObject* pkRoot = GetNIFRoot();
  if (pkRoot == nullptr || m_bExcludedFromLights) return false;
  const NiColorA& kTint = pkRoot->GetLocalTint();
  return kTint.r != 1.0f || kTint.g != 1.0f || kTint.b != 1.0f || kTint.a != 1.0f;
}

void QdActor::SetColor(const NiColor& kColor) {
  NiAVObject* pkRoot = GetNIFRoot();
  if (pkRoot == nullptr) return;
  const NiColorA& kTint = pkRoot->GetLocalTint();
  pkRoot->SetTintColor(NiColorA(kColor.r, kColor.g, kColor.b, kTint.a));
}

void QdActor::SetSpotLightColor(int32_t iRed, int32_t iGreen, int32_t iBlue) {
  if (m_spSpotLight == nullptr) return;
  m_spSpotLight->SetTintColor(NiColorA(static_cast<float>(iRed) / 255.0f, static_cast<float>(iGreen) / 255.0f,
                                       static_cast<float>(iBlue) / 255.0f, 1.0f));
}

void QdActor::SetGeometryFlagRecursive(bool bValue) {
  SetGeometryFlagRecursive(this, bValue);
  for (const AttachedMap* pkMap : {&GetAttachedObjects(), &GetAttachedObjectsNoZTest()}) {
    for (const auto& kEntry : *pkMap) {
      if (NiDynamicCast<NiNode>(static_cast<NiAVObject*>(kEntry.second)) != nullptr)
        SetGeometryFlagRecursive(kEntry.second, bValue);
    }
  }
}

// A render group draws its members with the lights they had when they were
// first grouped. An actor grouped while a colour transit kept it off the
// world's lights (as at the end of its loading) would stay unlit, black, once
// it is back on them; grouped anew, it is drawn with them. Leaving the lights
// keeps the group it has: for the transit's length it is drawn as it was.
void QdActor::RegroupGeometry() {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  if (kSeams.regroupGeometry) kSeams.regroupGeometry(this);
}

void QdActor::SetGeometryFlagRecursive(NiAVObject* pkRoot, bool bValue) {
  const WorldObjectSeams& kSeams = worldobject::Seams();
  if (kSeams.updateGeometryFlags) kSeams.updateGeometryFlags(pkRoot, bValue);
}
