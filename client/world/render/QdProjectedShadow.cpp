/*
 * Draws an actor as a black silhouette on white into a square texture, then has a texture effect
 * project that picture onto the world. Create builds the texture, its render target, the effect
 * and the darkening quad once; SetScene must name an actor before Update does anything. Each
 * Update places the camera from the actor's bound, draws the silhouette, runs the quad over it and
 * then refreshes the effect's projection and clipping plane. The effect and the render target
 * share one texture, so a new picture needs no hand-over.
 */
#include "client/world/render/QdProjectedShadow.h"

#include <memory>

#include "client/world/render/ProjectorCamera.h"
#include "client/world/render/ShaderQuad.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiDrawScene.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiShadeProperty.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"

namespace {

constexpr uint32_t kShadowClearAll = 7;

// Black everywhere the actor is, whatever its own properties.
NiPointer<Lumvexa::Renderer::MasterPropertyAccumulator> MakeSilhouetteAccumulator() {
  NiPointer<Lumvexa::Renderer::MasterPropertyAccumulator> spAccumulator = new Lumvexa::Renderer::MasterPropertyAccumulator;
  auto* pkVertexColour = new NiVertexColorProperty;
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  // With vertex colours ignored and only emittance lit, the black material below decides the
  // colour, whatever lights reach the actor.
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  spAccumulator->AddMasterProperty(pkVertexColour);
  auto* pkMaterial = new NiMaterialProperty;
  const NiColor kBlack(0.0f, 0.0f, 0.0f);
  pkMaterial->SetAmbientColor(kBlack);
  pkMaterial->SetEmittance(kBlack);
  pkMaterial->SetDiffuseColor(kBlack);
  pkMaterial->SetSpecularColor(kBlack);
  pkMaterial->SetShineness(0.0f);
  pkMaterial->SetAlpha(1.0f);
  spAccumulator->AddMasterProperty(pkMaterial);
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(NiSourceTexture::Create(NiFixedString("white.bmp"), NiTexture::GetDefaultFormatPreferences()));
  spAccumulator->AddMasterProperty(pkTexturing);
  auto* pkShade = new NiShadeProperty;
  pkShade->SetSmooth(false);
  spAccumulator->AddMasterProperty(pkShade);
  return spAccumulator;
}

}  // namespace

QdProjectedShadow::QdProjectedShadow() : m_spCamera(new NiCamera), m_spSilhouette(MakeSilhouetteAccumulator()) {
  InitProjectorCamera(*m_spCamera);
}

QdProjectedShadow* QdProjectedShadow::Create(NiDX9Renderer* pkRenderer, uint32_t uiSizeExponent) {
  // The exponent is bounded before the shift below: 9 gives 512 texels a side, 15 gives 32768, and
  // 32 or more would make the shift undefined.
  if (!pkRenderer || uiSizeExponent > 15) return nullptr;
  // Held by a unique_ptr so the early return below frees the half-built shadow; the caller owns
  // what release() hands out.
  std::unique_ptr<QdProjectedShadow> pkShadow(new QdProjectedShadow);
  pkShadow->m_spRenderer = pkRenderer;
  const NiTexture::FormatPrefs kPrefs = ProjectorTexturePrefs(*pkRenderer);
  const uint32_t uiSide = 1u << uiSizeExponent;
  pkShadow->m_spTexture = NiRenderedTexture::Create(uiSide, uiSide, pkRenderer, kPrefs);
  if (!pkShadow->m_spTexture) return nullptr;
  pkShadow->m_spRenderTarget = NiRenderTargetGroup::Create(pkShadow->m_spTexture->GetBuffer(), pkRenderer, true, true);
  pkShadow->m_spTextureEffect = new NiTextureEffect;
  SetupProjectorEffect(*pkShadow->m_spTextureEffect, pkShadow->m_spTexture, NiTextureEffect::PROJECTED_SHADOW);
  pkRenderer->SetBackgroundColor(NiColor(1.0f, 1.0f, 1.0f));
  pkShadow->m_spQuad = CreateShaderQuad("DownAlpha", pkShadow->m_spTexture, nullptr);
  return pkShadow.release();
}

NiPoint3 QdProjectedShadow::UpAxisFor(const NiPoint3& d) {
  const float x2 = d.x * d.x;
  const float y2 = d.y * d.y;
  const float z2 = d.z * d.z;
  // Squares drop the signs, and the axis picked is never the strictly longest component, so it
  // cannot be parallel to a non-zero direction. The default (0, -1, 0) gives 0, 1, 0: z is not
  // strictly smallest, x is below y, so X is up. Straight down, (0, 0, -1), ties x and y and gives
  // Y.
  if (z2 < x2 && z2 < y2) return NiPoint3(0, 0, 1);
  return x2 < y2 ? NiPoint3(1, 0, 0) : NiPoint3(0, 1, 0);
}

void QdProjectedShadow::Update(float fTime) {
  if (!m_spRenderer || !m_spScene || !m_spTexture || !m_spRenderTarget) return;
  const NiBound& kBound = m_spScene->GetWorldBound();
  PlaceProjectorCamera(*m_spCamera, kBound, m_kDirection, UpAxisFor(m_kDirection), fTime);
  // The background colour belongs to the shared renderer, so it is set again before the clear;
  // white is what remains where no actor is drawn.
  m_spRenderer->SetBackgroundColor(NiColor(1.0f, 1.0f, 1.0f));
  m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderTarget, kShadowClearAll);
  // The smart pointer keeps the previous sorter alive while the silhouette accumulator stands in
  // for it during this one scene draw.
  NiPointer<NiAccumulator> spSorter = m_spRenderer->GetSorter();
  m_spRenderer->SetSorter(m_spSilhouette);
  NiCullAndDrawScene(m_spCamera, m_spScene, m_kCuller, &m_kVisibleArray);
  m_spRenderer->SetSorter(spSorter);
  m_spRenderer->EndUsingRenderTargetGroup();
  if (m_spQuad) {
    // Clear flags of 0 keep the silhouette just drawn; clearing here would wipe it before the quad
    // runs.
    m_spRenderer->BeginUsingRenderTargetGroup(m_spRenderTarget, 0);
    m_spRenderer->SetScreenSpaceCameraData(nullptr);
    m_spQuad->RenderImmediate(m_spRenderer);
    m_spRenderer->EndUsingRenderTargetGroup();
  }
  // A scene without extent projects nothing.
  if (!SetProjectorProjection(*m_spTextureEffect, *m_spCamera, kBound.m_fRadius)) return;
  // The plane faces up and follows the actor's own height: at z = 100 it lies at 100 - 60 = 40.
  m_spTextureEffect->SetModelClippingPlane(
      NiPlane(NiPoint3(0.0f, 0.0f, 1.0f), m_spScene->GetWorldTranslate().z - CLIP_BELOW));
  m_spTextureEffect->SetClippingPlaneEnable(true);
}
