#include "base/memory/TSingleton.h"
#include "client/app/QdClientWorldServices.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiSourceTexture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffectDef.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"

// Only the effects runtime's particles run and end; any other object stays.
bool QdClientWorldServices::UpdateParticle(NiAVObject* pkObject, float fTime, float fFrameTime) {
  auto* pkParticle = dynamic_cast<QdParticle*>(pkObject);
  if (pkParticle == nullptr) return false;
  pkParticle->UpdateParticle(fTime, fFrameTime);
  return pkParticle->IsFinished();
}

void QdClientWorldServices::SetParticleScale(NiAVObject* pkObject, float fScale) {
  if (auto* pkParticle = dynamic_cast<QdParticle*>(pkObject)) pkParticle->SetEffectScale(fScale);
}

void QdClientWorldServices::SetParticleGeneration(NiAVObject* pkNode, bool bOn) { StopParticleEmitters(pkNode, !bOn); }

// The cache keeps the texture for the world to use.
NiTexture* QdClientWorldServices::LoadTexture(const std::string& kName) {
  const NiPointer<NiSourceTexture> spTexture = QdNifMan::Instance().GetTexture(kName);
  return spTexture;
}

namespace {

// The renderer's post effects hold the bloom once the render pipeline made it.
QdIPostProcessEffect* RendererBloomEffect() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  QdPostProcess* pkEffects = pkRenderer != nullptr ? pkRenderer->GetPostProcess() : nullptr;
  return pkEffects != nullptr ? pkEffects->GetEffect(QdIPostProcessEffect::BLOOM) : nullptr;
}

}  // namespace

bool QdClientWorldServices::HasBloom() { return RendererBloomEffect() != nullptr; }

void QdClientWorldServices::SetBloomParameter(const std::string& kName, float fValue) {
  if (QdIPostProcessEffect* pkBloom = RendererBloomEffect()) pkBloom->SetParameter(kName.c_str(), fValue);
}

// A timed effect is listed under the name of the skill of its number, with
// the effect's duration and warnings (ability 3142); an effect handed over
// by the status effects must ask to be listed (ability 3141). A skill whose
// name the definition strings lack gives an effect without name.
bool QdClientWorldServices::FindEffectTimeDef(int32_t iEffectNo, bool bGivenEffect, SEffectTimeDef& kDef) {
  constexpr uint16_t kListedAbil = 3141;
  constexpr uint16_t kWarningAbil = 3142;
  const QdControlDefMgr& kDefs = Kt::TSingleton<QdControlDefMgr>::Instance();
  const CEffectDef* pkEffect = kDefs.GetEffectDefMgr().GetDef(iEffectNo);
  if (pkEffect == nullptr || (bGivenEffect && pkEffect->GetAbil(kListedAbil) == 0)) return false;
  const CSkillDef* pkSkill = kDefs.GetSkillDefMgr().GetDef(iEffectNo);
  if (pkSkill == nullptr) return false;
  const std::wstring* pkName = nullptr;
  kDef.bNamed = GetDefString(pkSkill->GetNameNo(), pkName);
  kDef.kName = kDef.bNamed ? *pkName : std::wstring();
  kDef.iDuration = pkEffect->GetDurationTime();
  kDef.iWarnFlags = pkEffect->GetAbil(kWarningAbil);
  return true;
}
