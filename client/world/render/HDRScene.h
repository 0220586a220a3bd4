#pragma once
// The high-dynamic-range post effect: the scene's average luminance is
// measured through shrinking targets and adapted over time, the bright parts
// are extracted and blurred into a bloom, and a final pass tone-maps scene,
// bloom and adapted luminance into the output. The two adapted-luminance
// targets swap roles every frame; the passes that read the adapted value are
// given the current one every frame. Each pass's sample offsets and weights
// depend only on the target sizes, so they are worked out once with the
// targets.
#include <cstdint>
#include <memory>
#include <vector>

#include "client/world/render/QdIPostProcessEffect.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPointer.h"

class Ni2DBuffer;
class NiDX9Renderer;
class NiMaterial;

class HDRScene : public QdIPostProcessEffect {
 public:
  static constexpr int SAMPLES = 16;

  // One pass: the texture it fills (none for the output), its group, the
  // quad drawn into it and the pixels it may write.
  struct HDRTarget {
    struct ScissorRect {
      int32_t iLeft, iRight, iTop, iBottom;
    };
    // The shader constants set before the pass; weights only where it blurs.
    struct Samples {
      NiPoint2 akOffsets[SAMPLES];
      NiColorA akWeights[SAMPLES];
      bool bWeights = false;
    };
    NiPointer<NiRenderedTexture> m_spTexture;
    NiPointer<NiRenderTargetGroup> m_spTarget;
    NiPointer<NiScreenElements> m_spQuad;
    std::unique_ptr<ScissorRect> m_pkScissorRect;
    std::unique_ptr<Samples> m_pkSamples;
  };

  HDRScene();
  ~HDRScene() override;

  int32_t GetEffectType() const override { return HDR; }
  // False without a Direct3D 9 renderer or when a target cannot be made.
  bool CreateEffect() override;
  void DestroyEffect() override;
  NiRenderTargetGroup* GetRenderTargetGroup() override { return m_kScene.m_spTarget; }
  NiRenderedTexture* GetRenderedTexture() override { return m_kScene.m_spTexture; }
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  // The next frame seeds the adapted luminance again.
  void ResetAdaptation() { m_bFirstFrame = true; }
  bool ToggleAdaptation() { return m_bAdaptation = !m_bAdaptation; }
  bool ToggleDebugDisplay() { return m_bDebugDisplay = !m_bDebugDisplay; }
  bool ToggleActive();

  // Sample offsets (u, v) of the passes, for textures of w x h texels.
  static void ComputeDownScale2x2Offsets(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLES]);
  static void ComputeDownScale4x4Offsets(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLES]);
  // Thirds of a texel of the target of that size, 3 x 3 around the middle.
  static void ComputeLuminanceSampleOffsets(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLES]);

  const HDRTarget& GetScene() const { return m_kScene; }
  const HDRTarget& GetSceneQuarter() const { return m_kSceneQuarter; }
  const HDRTarget& GetLuminance(int i) const { return m_akLuminance[i]; }
  const HDRTarget& GetAdaptedCurrent() const { return *m_pkAdaptedCurrent; }
  const HDRTarget& GetBrightPass() const { return m_kBrightPass; }
  const HDRTarget& GetBrightPassBlur() const { return m_kBrightPassBlur; }
  const HDRTarget& GetBloomSource() const { return m_kBloomSource; }
  const HDRTarget& GetBloom(int i) const { return m_akBloom[i]; }
  const HDRTarget& GetFinal() const { return m_kFinal; }
  const std::vector<NiPointer<NiScreenElements>>& GetDebugQuads() const { return m_kDebugQuads; }

 private:
  bool CreateTargets();
  void ComputePassSamples();
  bool CreateTarget(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiLayout, HDRTarget& kTarget);
  bool CreatePassQuad(const HDRTarget& kSource, bool bInset, HDRTarget& kTarget, bool bBorder, NiMaterial* pkMaterial,
                      NiTexture* pkExtra0, NiTexture* pkExtra1);
  bool CreatePassQuads();
  void CreateDebugPanel();
  void ReleaseTarget(HDRTarget& kTarget);
  void DrawPass(QdRenderer& kRenderer, HDRTarget& kTarget);
  void SeedAdaptedLuminance(QdRenderer& kRenderer);
  void MeasureLuminance(QdRenderer& kRenderer);
  void DrawBloom(QdRenderer& kRenderer);
  void SetSampleConstants(const HDRTarget::Samples& kSamples);
  static void SetShaderMap(NiScreenElements* pkQuad, uint32_t uiIndex, NiTexture* pkTexture);

  NiDX9Renderer* m_pkRenderer = nullptr;
  std::vector<NiPointer<NiScreenElements>> m_kDebugQuads;
  uint32_t m_uiWidth = 0;
  uint32_t m_uiHeight = 0;
  Ni2DBuffer* m_pkDepthStencil = nullptr;
  HDRTarget m_kScene;
  HDRTarget m_kSceneQuarter;
  HDRTarget m_akLuminance[4];
  std::unique_ptr<HDRTarget> m_pkAdaptedCurrent;
  std::unique_ptr<HDRTarget> m_pkAdaptedPrevious;
  HDRTarget m_kBrightPass;
  HDRTarget m_kBrightPassBlur;
  HDRTarget m_kBloomSource;
  HDRTarget m_akBloom[3];
  HDRTarget m_kFinal;
  NiFixedString m_kOffsetsName;
  NiFixedString m_kWeightsName;
  NiFixedString m_kElapsedTimeName;
  NiPointer<NiMaterial> m_spDebugLumMaterial;
  NiPointer<NiMaterial> m_spDebugLumLogMaterial;
  NiPointer<NiMaterial> m_spPassThroughMaterial;
  NiPointer<NiMaterial> m_spAdaptLumMaterial;
  NiPointer<NiMaterial> m_spFinalPassMaterial;
  // The frame time of the last adaptation; the seeding frame records none.
  float m_fLastTime = 0.0f;
  bool m_bDebugDisplay = false;
  bool m_bAdaptation = true;
  bool m_bFirstFrame = true;
};
