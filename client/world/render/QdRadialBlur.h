#pragma once
// The radial blur post effect: the faster the camera moves along its view
// direction in one frame, the wider the picture is blurred around the
// player's character. The scene goes into a texture of the effect's own,
// drawn through "RADIAL_BLUR" into the output with the blur's centre and
// width as global constants.
#include "client/world/render/QdIPostProcessEffect.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiScreenElements;

class QdRadialBlur : public QdIPostProcessEffect {
 public:
  QdRadialBlur();
  ~QdRadialBlur() override;

  int32_t GetEffectType() const override { return RADIAL_BLUR; }
  // False when the texture or its target cannot be made.
  bool CreateEffect() override;
  void DestroyEffect() override;
  NiRenderTargetGroup* GetRenderTargetGroup() override;
  NiRenderedTexture* GetRenderedTexture() override;
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  // The blur strength of a frame: the movement's length times the cosine
  // between it and the view direction, times 0.08, at most 50, per second
  // of frame time; 0 for a frame time of 0 or less.
  static float Strength(const NiPoint3& kMovement, const NiPoint3& kViewDirection, float fFrameTime);

  NiScreenElements* GetQuad() const { return m_spQuad; }

 private:
  NiPointer<NiRenderTargetGroup> m_spSceneTarget;
  NiPointer<NiRenderedTexture> m_spSceneTexture;
  NiPointer<NiScreenElements> m_spQuad;
  // Carries from frame to frame: the first frame measures from the origin.
  NiPoint3 m_kLastCamera{0.0f, 0.0f, 0.0f};
};
