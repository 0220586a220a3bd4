/*
 * Connects the client's display hooks to the renderer, the UI scene and the low-health warning.
 * The size hook rebuilds the glow in one go, while the two reset hooks work as a pair around the
 * device reset. The glow is looked up anew in each hook, so no pointer to it is held between them.
 */
#include "client/app/QdClientDisplayHooks.h"

#include "client/app/QdClientHooks.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIHudGlobals.h"
#include "client/world/render/BrightBloom.h"
#include "client/world/render/QdDynamicTextureMan.h"
#include "client/world/render/QdPostProcess.h"
#include "client/world/render/QdRenderMan.h"
#include "client/world/render/QdRenderer.h"

namespace {

// The glow of the renderer wrapper's post effects; null without either.
BrightBloom* DisplayBloom() {
  QdRenderer* pkRenderer = QdRenderer::Instance();
  QdPostProcess* pkEffects = pkRenderer != nullptr ? pkRenderer->GetPostProcess() : nullptr;
  // The effect is fetched by its slot and then cast, so an empty slot or an effect of another
  // class also gives null and the callers skip the glow.
  return pkEffects != nullptr ? dynamic_cast<BrightBloom*>(pkEffects->GetEffect(QdIPostProcessEffect::BLOOM))
                              : nullptr;
}

void AfterDisplaySizeChange() {
  if (BrightBloom* pkBloom = DisplayBloom()) {
    pkBloom->DestroyEffect();
    // Without its targets the glow would draw into none: it goes off.
    if (!pkBloom->CreateEffect()) pkBloom->SetActive(false);
  }
  // Stands outside the glow's branch because the warning must follow the new size even when there
  // is no glow.
  UIHudGlobals::ResizeLowHealthWarning();
}

void BeforeDeviceReset() {
  if (BrightBloom* pkBloom = DisplayBloom()) pkBloom->ReleaseDeviceSurface();
}

void AfterDeviceReset() {
  g_DynamicTextureMan.UpdateAll();
  if (QdUIScene* pkScene = CurrentUIScene()) pkScene->OnDeviceReset();
  if (BrightBloom* pkBloom = DisplayBloom()) pkBloom->RestoreDeviceSurface();
}

}  // namespace

void InstallClientDisplayHooks() {
  QdClientHooks& kHooks = ClientHooks();
  kHooks.applyPendingScenes = [] { QdRenderMan::GetInstance().InvalidateSceneContainer(); };
  kHooks.afterDisplaySizeChange = &AfterDisplaySizeChange;
  kHooks.beforeDeviceReset = &BeforeDeviceReset;
  kHooks.afterDeviceReset = &AfterDeviceReset;
}
