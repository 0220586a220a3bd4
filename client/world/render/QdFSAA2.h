#pragma once
// The anti-aliasing post effect: the scene is drawn into a texture larger
// than the screen by the scripts' factor, and one full-screen pass of the
// "FSAA2" shader filters it down into the frame's target.
#include <cstdint>

#include "client/world/render/QdIPostProcessEffect.h"
#include "engine/system/NiPointer.h"

class NiScreenElements;

class QdFSAA2 : public QdIPostProcessEffect {
 public:
  explicit QdFSAA2(bool bActive);
  ~QdFSAA2() override;

  int32_t GetEffectType() const override { return FSAA; }
  bool CreateEffect() override;
  void DestroyEffect() override;
  NiRenderTargetGroup* GetRenderTargetGroup() override;
  NiRenderedTexture* GetRenderedTexture() override;
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  NiScreenElements* GetQuad() const { return m_spQuad; }

  // One side of the scene texture: the screen's side times the script's
  // factor, truncated; the side itself for a factor that is no number, and 0
  // (no texture, so no effect) for a product outside the unsigned range.
  static uint32_t ScaledSize(uint32_t uiSize, float fFactor);

 private:
  NiPointer<NiRenderTargetGroup> m_spSceneTarget;
  NiPointer<NiRenderedTexture> m_spSceneTexture;
  NiPointer<NiScreenElements> m_spQuad;
};

// The type-3 row of the post-effect factories.
QdIPostProcessEffect* CreateFSAA2Effect();
