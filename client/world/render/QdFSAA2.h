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

  // The enlargement for a screen: the script's factor held between 0 (no
  // texture, so no effect) and the largest texture the device makes over
  // the screen's side (1 for a factor that is no number).
  static float ClampResize(float fFactor, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiMaxWidth,
                           uint32_t uiMaxHeight);

 private:
  NiPointer<NiRenderTargetGroup> m_spSceneTarget;
  NiPointer<NiRenderedTexture> m_spSceneTexture;
  NiPointer<NiScreenElements> m_spQuad;
};

// The type-3 row of the post-effect factories.
QdIPostProcessEffect* CreateFSAA2Effect();
