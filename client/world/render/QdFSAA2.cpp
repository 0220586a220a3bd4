/*
 * Sizes an off-screen texture from the default target, wraps it in a target group and puts it on a
 * quad, in that order because each step needs the one before. The post-effect list has the scene,
 * or the previous effect, draw into the group from GetRenderTargetGroup, then calls RenderFrame to
 * draw the quad into the next target. Reference-counted members hold all three objects.
 */
#include "client/world/render/QdFSAA2.h"

#include <cmath>

#include "client/world/render/QdRenderer.h"
#include "client/world/render/QdTuningValue.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/system/NiLogger.h"

QdFSAA2::QdFSAA2(bool bActive) : QdIPostProcessEffect(bActive) {}

QdFSAA2::~QdFSAA2() {
  m_spQuad = nullptr;
  m_spSceneTexture = nullptr;
  m_spSceneTarget = nullptr;
}

NiRenderTargetGroup* QdFSAA2::GetRenderTargetGroup() { return m_spSceneTarget; }

NiRenderedTexture* QdFSAA2::GetRenderedTexture() { return m_spSceneTexture; }

void QdFSAA2::DestroyEffect() {
  m_spSceneTarget = nullptr;
  m_spSceneTexture = nullptr;
  m_spQuad = nullptr;
}

uint32_t QdFSAA2::ScaledSize(uint32_t uiSize, float fFactor) {
  // NaN and infinity are caught before the multiplication, or the range test below would turn them
  // into 0.
  if (!std::isfinite(fFactor)) return uiSize;
  const float fProduct = static_cast<float>(uiSize) * fFactor;
  // Only a product within the unsigned range converts; any other gives no size.
  if (!(fProduct > -1.0f && fProduct < 4294967296.0f)) return 0;
  // 1023 at a factor of 1.5 gives 1534.5 and so 1534; a product of -0.5 passes the test and
  // truncates to 0.
  return static_cast<uint32_t>(fProduct);
}

bool QdFSAA2::CreateEffect() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  if (!pkRenderer) {
    NiLogger(16, "[ASSERT](%s-%d) pkRenderer\n", "QdFSAA2::CreateEffect", __LINE__);
    return false;
  }
  NiRenderTargetGroup* pkDefault = pkRenderer->GetDefaultRenderTargetGroup();
  const uint32_t uiWidth = pkDefault ? pkDefault->GetWidth(0) : 0;
  const uint32_t uiHeight = pkDefault ? pkDefault->GetHeight(0) : 0;
  const float fFactor = QdTuningValue("GetFSAAResize");
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_ePixelLayout = 6;
  kPrefs.m_eAlphaFmt = 2;
  kPrefs.m_eMipMapped = 2;
  m_spSceneTexture =
      NiRenderedTexture::Create(ScaledSize(uiWidth, fFactor), ScaledSize(uiHeight, fFactor), pkRenderer, kPrefs);
  if (!m_spSceneTexture) return false;
  m_spSceneTarget = NiRenderTargetGroup::Create(m_spSceneTexture->GetBuffer(), pkRenderer, true, true);
  // The texture is released again, so a failed creation leaves neither half of the pair behind.
  if (!m_spSceneTarget) {
    m_spSceneTexture = nullptr;
    return false;
  }
  m_spQuad = CreateShaderQuad("FSAA2", m_spSceneTexture, nullptr);
  return true;
}

void QdFSAA2::RenderFrame(float, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput, NiRenderedTexture*) {
  if (!pkRenderer || !m_spQuad) return;
  // Clear mode 7 is 1 + 2 + 4: colour, stencil and depth.
  pkRenderer->BeginUsingRenderTargetGroup(pkOutput, 7);
  pkRenderer->SetScreenSpaceCameraData(nullptr);
  m_spQuad->RenderImmediate(pkRenderer->GetRenderer());
  pkRenderer->EndUsingRenderTargetGroup();
}

QdIPostProcessEffect* CreateFSAA2Effect() { return new QdFSAA2(true); }
