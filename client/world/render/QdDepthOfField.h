#pragma once
// The depth-of-field post effect: the scene is drawn into a colour and a
// depth texture, the colour is taken down and blurred in four full-screen
// passes between two work textures, and the "DepthOfField" shader mixes
// sharp colour, depth and blur into the frame's target.
#include <cstdint>
#include <set>
#include <string>

#include "client/world/render/QdIPostProcessEffect.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"

class NiScreenElements;

// The local player's position as the world's frame last stored it.
extern NiPoint3 g_kLastPlayerPos;

class QdDepthOfField : public QdIPostProcessEffect {
 public:
  static constexpr int SAMPLE_COUNT = 16;

  explicit QdDepthOfField(bool bActive);
  ~QdDepthOfField() override;

  int32_t GetEffectType() const override { return DEPTH_OF_FIELD; }
  bool CreateEffect() override;
  void DestroyEffect() override;
  NiRenderTargetGroup* GetRenderTargetGroup() override;
  NiRenderedTexture* GetRenderedTexture() override;
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  // "f", "D", "MaxCoC", "Scale" and "SceneRange", in any case; other names
  // change nothing. Every query answers 0.
  void SetParameter(const char* pcName, float fValue) override;
  float GetParameter(const char*) const override { return 0.0f; }

  float GetFocalLength() const { return m_fF; }
  float GetDistance() const { return m_fD; }
  float GetMaxCoC() const { return m_fMaxCoC; }
  float GetScale() const { return m_fScale; }
  float GetSceneRange() const { return m_fSceneRange; }
  NiRenderedTexture* GetSceneDepth() const { return m_spSceneDepth; }
  NiRenderedTexture* GetWorkTexture(int iIndex) const { return m_aspWork[iIndex]; }
  NiScreenElements* GetFinalQuad() const { return m_spFinalQuad; }
  NiScreenElements* GetBloomQuad() const { return m_spBloomQuad; }

  // The 13 taps of the 5 x 5 Gaussian for a texture of the size; unfilled
  // entries stay zero.
  static void ComputeGaussian5x5(uint32_t uiWidth, uint32_t uiHeight, NiPoint2 akOffsets[SAMPLE_COUNT],
                                 float afWeights[SAMPLE_COUNT]);

 private:
  void UploadFilterKernel(uint32_t uiWidth, uint32_t uiHeight);
  void UploadSamples(const NiPoint2 akOffsets[SAMPLE_COUNT], const float afWeights[SAMPLE_COUNT]);
  void UploadBloomSamples(uint32_t uiSize, bool bHorizontal);
  // False when the shader libraries declare no global of the name.
  bool UploadGlobal(const char* pcName, uint32_t uiSize, const void* pvData);
  void ReportSampleUpload(const char* pcName);
  static void DrawDofPass(QdRenderer& kRenderer, NiRenderTargetGroup* pkTarget, NiScreenElements* pkQuad);

  float m_fF = 4.5f;
  float m_fD = 120.0f;
  float m_fMaxCoC = 30.0f;
  float m_fScale = 30.0f;
  float m_fSceneRange = 1024.0f;
  NiPointer<NiRenderedTexture> m_spSceneColor;
  NiPointer<NiRenderedTexture> m_spSceneDepth;
  NiPointer<NiRenderTargetGroup> m_spSceneTarget;
  NiPointer<NiRenderTargetGroup> m_aspWorkTarget[4];
  NiPointer<NiScreenElements> m_spFinalQuad;
  NiPointer<NiScreenElements> m_spDownSampleQuad;
  NiPointer<NiScreenElements> m_spBlurQuad;
  NiPointer<NiScreenElements> m_spBloomQuad;
  NiPointer<NiRenderedTexture> m_aspWork[2];
  std::set<std::string> m_kReportedGlobals;
};

// The type-4 row of the post-effect factories.
QdIPostProcessEffect* CreateDepthOfFieldEffect();
