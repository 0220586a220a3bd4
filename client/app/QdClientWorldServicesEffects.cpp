#include "client/app/QdClientWorldServices.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/render/QdIPostProcessEffect.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/scene/QdSceneSubtree.h"
#include "engine/scene/NiSourceTexture.h"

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

// The renderer's post effects hold the bloom once the render pipeline made it.
bool QdClientWorldServices::HasBloom() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  QdPostProcess* pkEffects = pkRenderer != nullptr ? pkRenderer->GetPostProcess() : nullptr;
  return pkEffects != nullptr && pkEffects->GetEffect(QdIPostProcessEffect::BLOOM) != nullptr;
}
