#pragma once
// The multiple-render-target post effect: the scene goes into a colour and
// a normal/position texture at once, then a chain of full-screen passes
// (heat shimmer, depth of field, blur, edge detection, night vision,
// infrared, magnify), each enabled on its own, runs between the colour
// texture and a scratch target into the output; with none enabled the
// colours are copied to the output.
#include <cstdint>
#include <string>
#include <vector>

#include "client/world/render/QdIPostProcessEffect.h"
#include "engine/system/NiPointer.h"

class NiMaterial;
class NiScreenElements;
class NiSourceTexture;
class NiTexture;

class QdPostProcessMRT : public QdIPostProcessEffect {
 public:
  struct MRTShader {
    int32_t iType;
    NiPointer<NiMaterial> m_spMaterial;
    std::string kShaderName;
    bool bEnabled;
  };

  // Where one draw of a frame reads and writes.
  enum Source : int32_t { READ_COLOURS, READ_SCRATCH, READ_AUX };
  enum Target : int32_t { WRITE_SCRATCH, WRITE_COLOURS, WRITE_OUTPUT };
  struct Draw {
    int32_t iPass;  // index into the pass list; -1 for the pass-through copy
    Source eSource;
    Target eTarget;
    bool bEnd;
    bool operator==(const Draw& kOther) const {
      return iPass == kOther.iPass && eSource == kOther.eSource && eTarget == kOther.eTarget && bEnd == kOther.bEnd;
    }
  };

  QdPostProcessMRT();
  ~QdPostProcessMRT() override;

  int32_t GetEffectType() const override { return MRT; }
  // False without floating-point render targets or without "../Data/noise.nif".
  bool CreateEffect() override;
  void DestroyEffect() override;
  NiRenderTargetGroup* GetRenderTargetGroup() override;
  NiRenderedTexture* GetRenderedTexture() override;
  void RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                   NiRenderedTexture* pkOutputTexture) override;

  // The draws of a frame with these passes enabled, written into the output
  // (and into the output's texture when it has one).
  std::vector<Draw> PlanFrame(bool bOutputTexture) const;

  std::vector<MRTShader>& GetPasses() { return m_kPasses; }
  void SetShowAux(bool bShow) { m_bShowAux = bShow; }
  NiRenderedTexture* GetNormalPositionTexture() const { return m_spMRTNormPosTexture; }
  NiScreenElements* GetQuad() const { return m_spQuad; }

 private:
  void CreateRenderedTextures(uint32_t uiWidth, uint32_t uiHeight);
  bool CreateScreenQuad();
  void CreateShaderTextures();
  void UpdateBlurDiagonalCoeffs(uint32_t uiWidth, uint32_t uiHeight);
  void WriteKernels(uint32_t uiWidth, uint32_t uiHeight, uint32_t uiClientWidth, uint32_t uiClientHeight);
  void DrawPostProcess(QdRenderer& kRenderer, NiTexture* pkInput, NiMaterial* pkMaterial, NiRenderTargetGroup* pkTarget,
                       bool bEnd);

  NiPointer<NiScreenElements> m_spQuad;
  NiPointer<NiRenderedTexture> m_spMRTColorsTexture;
  NiPointer<NiRenderedTexture> m_spMRTNormPosTexture;
  NiPointer<NiRenderedTexture> m_spAuxTexture;
  NiPointer<NiRenderTargetGroup> m_spMRTTarget;
  NiPointer<NiRenderTargetGroup> m_spAuxTarget;
  NiPointer<NiRenderTargetGroup> m_spColorsTarget;
  NiPointer<NiSourceTexture> m_spIRTexture;
  NiPointer<NiRenderedTexture> m_spTempTexture;
  NiPointer<NiRenderTargetGroup> m_spTempTarget;
  std::vector<MRTShader> m_kPasses;
  NiPointer<NiMaterial> m_spPassThroughMaterial;
  bool m_bShowAux = false;
};
