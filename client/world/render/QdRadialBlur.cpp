/*
 * Blurs the finished picture around the player in proportion to how fast the camera travels along
 * its view direction. CreateEffect makes a scene texture, its target and a quad that reads the
 * texture; the scene is drawn into that target, and RenderFrame then draws the quad into the
 * output. RenderFrame turns the camera's movement since its last call into a strength and hands
 * centre and width to the shader as globals, which must be set before the quad is drawn.
 */
#include "client/world/render/QdRadialBlur.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/objects/QdIWorldObject.h"
#include "client/world/render/QdRenderer.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiRenderTargetGroup.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiScreenElements.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/system/NiPoint2.h"

namespace {

constexpr uint32_t kRadialClearAll = 7;
constexpr float kRadialScale = 1.0f;

void SetRadialConstant(const char* pcName, const NiPoint2& kValue) {
  NiShaderFactory::SetGlobalValue(NiFixedString(pcName), sizeof(kValue), &kValue);
}

}  // namespace

QdRadialBlur::QdRadialBlur() : QdIPostProcessEffect(true) {}

QdRadialBlur::~QdRadialBlur() = default;

float QdRadialBlur::Strength(const NiPoint3& kMovement, const NiPoint3& kViewDirection, float fFrameTime) {
  // Written as a negated comparison so that a NaN frame time also gives 0.
  if (!(fFrameTime > 0.0f)) return 0.0f;
  const float fLength = kMovement.Length();
  if (fLength <= 0.000001f) return 0.0f;
  // The absolute value makes moving backwards blur like moving forwards, while a purely sideways
  // move gives 0.
  const float fAlong = std::fabs((kMovement * (1.0f / fLength)).Dot(kViewDirection));
  // The cap applies before the division: 10 units straight ahead in 0.02 s give 0.8 / 0.02 = 40,
  // while a jump of 1000 units is cut to 50 and gives 2500.
  return std::min(fLength * fAlong * 0.08f, 50.0f) / fFrameTime;
}

bool QdRadialBlur::CreateEffect() {
  auto* pkRenderer = NiDynamicCast<NiDX9Renderer>(NiRenderer::GetRenderer());
  NiRenderTargetGroup* pkDefault = pkRenderer ? pkRenderer->GetDefaultRenderTargetGroup() : nullptr;
  if (!pkDefault) return false;
  const auto uiWidth = static_cast<uint32_t>(static_cast<float>(pkDefault->GetWidth(0)) * kRadialScale);
  const auto uiHeight = static_cast<uint32_t>(static_cast<float>(pkDefault->GetHeight(0)) * kRadialScale);
  NiTexture::FormatPrefs kPrefs;
  kPrefs.m_eAlphaFmt = 2;
  m_spSceneTexture = NiRenderedTexture::Create(uiWidth, uiHeight, pkRenderer, kPrefs);
  if (!m_spSceneTexture) return false;
  m_spSceneTarget = NiRenderTargetGroup::Create(m_spSceneTexture->GetBuffer(), pkRenderer, true, true);
  if (!m_spSceneTarget) {
    m_spSceneTexture = nullptr;
    return false;
  }
  // A missing quad does not fail the creation; RenderFrame then just clears the output.
  m_spQuad = CreateShaderQuad("RADIAL_BLUR", m_spSceneTexture, nullptr);
  return true;
}

void QdRadialBlur::DestroyEffect() {
  m_spSceneTarget = nullptr;
  m_spSceneTexture = nullptr;
  m_spQuad = nullptr;
}

NiRenderTargetGroup* QdRadialBlur::GetRenderTargetGroup() { return m_spSceneTarget; }

NiRenderedTexture* QdRadialBlur::GetRenderedTexture() { return m_spSceneTexture; }

void QdRadialBlur::RenderFrame(float fFrameTime, QdRenderer* pkRenderer, NiRenderTargetGroup* pkOutput,
                               NiRenderedTexture*) {
  NiCamera* pkCamera = pkRenderer ? pkRenderer->GetCamera() : nullptr;
  if (!pkCamera) return;
  const NiPoint3 kPosition = pkCamera->GetWorldLocation();
  const float fStrength = Strength(kPosition - m_kLastCamera, pkCamera->GetWorldDirection(), fFrameTime);
  // Stored before the player test, so frames without a player do not pile up into one large
  // movement later.
  m_kLastCamera = kPosition;
  const QdIWorldObject* pkPlayer = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerActor();
  if (!pkPlayer) return;
  float fX = 0.0f, fY = 0.0f;
  pkCamera->ProjectWorldPoint(pkPlayer->GetWorldTranslate(), fX, fY, 0.00001f);
  // The vertical coordinate is flipped for the shader: a projected 0.25 is passed as 0.75.
  SetRadialConstant("g_fRadialBlurCenter", NiPoint2(fX, 1.0f - fY));
  // The divisors are fixed and do not follow the target's size; a strength of 40 gives about 0.039
  // across and 0.052 down.
  SetRadialConstant("g_fRadialBlurWidth", NiPoint2(fStrength / 1024.0f, fStrength / 768.0f));
  pkRenderer->BeginUsingRenderTargetGroup(pkOutput, kRadialClearAll);
  pkRenderer->SetScreenSpaceCameraData(nullptr);
  if (m_spQuad) m_spQuad->RenderImmediate(pkRenderer->GetRenderer());
  pkRenderer->EndUsingRenderTargetGroup();
}
