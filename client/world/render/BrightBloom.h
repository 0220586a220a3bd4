#pragma once
// The glow post effect: the scene drawn into a target of its own is shrunk
// into blur texture A (through a luminance look-up), blurred across into B
// and down into A by a Gaussian kernel, and composed with the scene into
// the output target. Its tuning numbers come from script functions, read
// on the first frame after the effect is made.
#include <cstdint>

#include "client/world/render/QdIPostProcessEffect.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPointer.h"

class IDirect3DSurface9;
class NiDX9Renderer;
class NiRenderTargetGroup;
class NiRenderedTexture;
class NiScreenElements;
class NiTexture;
class NiTexturingProperty;

class BrightBloom : public QdIPostProcessEffect {
 public:
  static constexpr int SAMPLE_COUNT = 16;

  explicit BrightBloom(bool bActive);
  ~BrightBloom() override;

  int32_t GetEffectType() const override { return BLOOM; }
  bool CreateEffect() override;
  void DestroyEffect() override;
  NiRenderTargetGroup* GetRenderTargetGroup() override;
  NiRenderedTexture* GetRenderedTexture() override;
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  // The scene target at the default size, or at the anti-aliasing size
  // when asked (back buffers without multisampling only).
  void ResizeSceneTarget(bool bAntiAlias);
  // Around a device reset, with a multisampled back buffer.
  void ReleaseDeviceSurface();
  void RestoreDeviceSurface();

  void SetGaussBlurDeviation(float fDeviation) { m_fGaussBlurDev = fDeviation; }
  void SetGaussBlurMultiplier(float fMultiplier) { m_fGaussBlurMul = fMultiplier; }
  void SetSceneIntensity(float fIntensity);
  void SetBloomIntensity(float fIntensity);
  void SetHighlightIntensity(float fIntensity);
  // "SceneIntensity" and "HighlightIntensity" are the intensities above.
  void SetParameter(const char* pcName, float fValue) override;
  float GetParameter(const char* pcName) const override;
  // "filterTaps": the twelve down-sampling taps scaled to the blur size.
  void SetupFilterKernel();
  // Offsets, and the first component of each of the 16 weights when given.
  void SetSampleArrays(const NiPoint2 akOffsets[SAMPLE_COUNT], const float* pfWeights4, bool bHorizontal);

  float GetDownScale() const { return m_fDownScale; }
  float GetGaussBlurDeviation() const { return m_fGaussBlurDev; }
  float GetGaussBlurMultiplier() const { return m_fGaussBlurMul; }
  const NiPoint2* GetSampleOffsets(bool bHorizontal) const { return bHorizontal ? m_akHorzOffsets : m_akVertOffsets; }
  const float* GetSampleWeights(bool bHorizontal) const { return bHorizontal ? m_afHorzWeights : m_afVertWeights; }
  NiRenderedTexture* GetBlurTexture(int iIndex) const { return m_aspBlurTexture[iIndex]; }
  NiScreenElements* GetDownSampleQuad() const { return m_spDownSampleQuad; }
  NiScreenElements* GetBlurQuad() const { return m_spBlurQuad; }
  NiScreenElements* GetComposeQuad() const { return m_spComposeQuad; }
  IDirect3DSurface9* GetMultisampleSurface() const { return m_pkMultisampleSurface; }

 private:
  bool CreateSceneTarget(NiDX9Renderer& kRenderer, uint32_t uiWidth, uint32_t uiHeight, uint32_t uiAntiAliasWidth,
                         uint32_t uiAntiAliasHeight);
  bool CreateMultisampleTarget(NiDX9Renderer& kRenderer, uint32_t uiWidth, uint32_t uiHeight);
  IDirect3DSurface9* CreateMultisampleSurface(NiDX9Renderer& kRenderer, uint32_t uiWidth, uint32_t uiHeight) const;
  void ReadTuning();
  // False when the scene texture, its surface or the device is missing.
  bool ResolveScene(NiDX9Renderer& kRenderer);
  void UploadSampleArrays(bool bHorizontal) const;
  static void SetShaderMap0(NiScreenElements* pkQuad, NiTexture* pkTexture);
  static bool DrawPass(QdRenderer& kRenderer, NiRenderTargetGroup* pkTarget, NiScreenElements* pkQuad);

  IDirect3DSurface9* m_pkMultisampleSurface = nullptr;
  NiPointer<NiRenderedTexture> m_spSceneTexture;
  NiPointer<NiRenderTargetGroup> m_spSceneTarget;
  NiPointer<NiRenderTargetGroup> m_spBlurTargetA;
  NiPointer<NiRenderTargetGroup> m_spBlurTargetB;
  NiPointer<NiScreenElements> m_spComposeQuad;
  NiPointer<NiScreenElements> m_spDownSampleQuad;
  NiPointer<NiScreenElements> m_spBlurQuad;
  NiPointer<NiRenderedTexture> m_aspBlurTexture[2];
  float m_fGaussBlurDev = 0.0f;
  float m_fGaussBlurMul = 0.0f;
  float m_fSceneIntensity = 0.0f;
  float m_fBloomIntensity = 0.0f;
  float m_fHighlightIntensity = 0.0f;
  bool m_bTuned = false;
  float m_fDownScale = 0.5f;
  NiPoint2 m_akHorzOffsets[SAMPLE_COUNT] = {};
  float m_afHorzWeights[SAMPLE_COUNT] = {};
  NiPoint2 m_akVertOffsets[SAMPLE_COUNT] = {};
  float m_afVertWeights[SAMPLE_COUNT] = {};
};
