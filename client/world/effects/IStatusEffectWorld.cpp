/*
 * Keeps the pointer to the installed status effect world and supplies the defaults that the
 * program's own singletons can answer: particles, target size, screen effects, textures and the
 * timer. Apart from the size query these defaults only forward, so a world that overrides one
 * replaces that source for its callers. GetCurrent answers null until SetCurrent is given a world.
 */
#include "client/world/effects/IStatusEffectWorld.h"

#include "base/util/Clock.h"
#include "base/util/NeutralRegistry.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/render/QdNifMan.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdScreenEffect.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiSourceTexture.h"

namespace {

// Not owned: SetCurrent only swaps the pointer, so whoever installs a world has to set null before
// destroying it.
IStatusEffectWorld* g_pkStatusEffectWorld = nullptr;

}  // namespace

IStatusEffectWorld* IStatusEffectWorld::GetCurrent() { return g_pkStatusEffectWorld; }

void IStatusEffectWorld::SetCurrent(IStatusEffectWorld* pkWorld) { g_pkStatusEffectWorld = pkWorld; }

NiPointer<QdParticle> IStatusEffectWorld::CreateParticle(const std::string& kEffectID, float fScale) {
  return QdParticleMan::Instance().GetScaledParticle(kEffectID, fScale);
}

void IStatusEffectWorld::GetScreenSize(int32_t& iWidth, int32_t& iHeight) {
  // Zeroed first, so a missing renderer or target group reads as a 0 by 0 screen; a caller
  // dividing by the size has to test for that.
  iWidth = 0;
  iHeight = 0;
  QdRenderer* pkRenderer = QdRenderer::Instance();
  NiRenderTargetGroup* pkTarget = pkRenderer != nullptr ? pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  if (pkTarget == nullptr) return;
  iWidth = static_cast<int32_t>(pkTarget->GetWidth(0));
  iHeight = static_cast<int32_t>(pkTarget->GetHeight(0));
}

void IStatusEffectWorld::AddScreenEffect(const std::string& kPath, float x, float y, int32_t iKey, uint32_t uiLife,
                                         uint32_t uiFade) {
  ScreenEffect::QdScreenEffect::GetInstance().AddEffect(kPath, x, y, iKey, uiLife, uiFade);
}

void IStatusEffectWorld::KillScreenEffect(int32_t iKey) { ScreenEffect::QdScreenEffect::GetInstance().KillEffect(iKey); }

uint32_t IStatusEffectWorld::TimeGetTime() { return Kt::TimeGetTime(); }

NiPointer<NiSourceTexture> IStatusEffectWorld::GetTexture(const std::string& kPath) {
  return QdNifMan::Instance().GetTexture(kPath);
}

NEUTRAL_HOOK(IStatusEffectWorld, SetCurrent, [] { return IStatusEffectWorld::GetCurrent() != nullptr; });
