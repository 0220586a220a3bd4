/*
 * Runs one icon from an effect number to a textured quad, and moves a single value between 0 and 1
 * that sets both its scale and its alpha. FadeIn and FadeOut record where the value starts and
 * where it goes; Update advances it by the world clock and ends the fade; Draw only places and
 * renders the quad. The owner is expected to watch for FINISHED and drop the icon, since nothing
 * here removes it.
 */
#include "client/ui/QdHeadBuffIcon.h"

#include <algorithm>
#include <cmath>

#include "base/memory/TSingleton.h"
#include "client/ui/QdUIScene.h"
#include "client/world/objects/IWorld.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"

QdHeadBuffIcon::QdHeadBuffIcon(int32_t iEffectNo) : m_iEffectNo(iEffectNo) {
  const CEffectDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetEffectDefMgr().GetDef(iEffectNo);
  if (!pkDef) {
    NiLogger(9, "[WARNING](%s-%d) pDef\n", "QdHeadBuffIcon::QdHeadBuffIcon", __LINE__);
    return;
  }
  m_iIconNo = pkDef->GetAbil(50001);
  // The result is not kept: when the sheet is missing the icon number stays non-zero but there is
  // no quad, and the first Update then sets FINISHED.
  if (m_iIconNo != 0) InitIconObj();
}

QdHeadBuffIcon::~QdHeadBuffIcon() = default;

NiTriStrips* QdHeadBuffIcon::Quad() const { return m_spQuad; }

bool QdHeadBuffIcon::InitIconObj() {
  NiTexture* pkTexture = nullptr;
  float u = 0, v = 0, du = 0, dv = 0;
  if (!TheUIScene().GetIconUV(m_iIconNo, false, 32, 32, pkTexture, u, v, du, dv) || !pkTexture) {
    NiLogger(9, "[WARNING](%s-%d) pkSrcTexture\n", "QdHeadBuffIcon::InitIconObj", __LINE__);
    return false;
  }
  // Corners in strip order: top left, bottom left, top right, bottom right. The texture
  // coordinates below and the vertices rewritten in Draw must keep this order, or the picture is
  // twisted.
  auto* pkPositions = new NiPoint3[4]{NiPoint3(-5, 5, 0), NiPoint3(-5, -5, 0), NiPoint3(5, 5, 0), NiPoint3(5, -5, 0)};
  auto* pkColours = new NiColorA[4]{NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1), NiColorA(1, 1, 1, 1),
                                    NiColorA(1, 1, 1, 1)};
  auto* pkUV = new NiPoint2[4]{NiPoint2(u, v), NiPoint2(u, v + dv), NiPoint2(u + du, v), NiPoint2(u + du, v + dv)};
  // No normals, one texture set, and two triangles from a single strip of four points.
  m_spQuad = new NiTriStrips(4, pkPositions, nullptr, pkColours, pkUV, 1, 0, 2, 1, new uint16_t[1]{4},
                             new uint16_t[4]{0, 1, 2, 3});
  auto* pkTexturing = new NiTexturingProperty;
  pkTexturing->SetBaseTexture(pkTexture);
  pkTexturing->SetApplyMode(NiTexturingProperty::APPLY_MODULATE);
  m_spQuad->AttachProperty(pkTexturing);
  auto* pkVertexColour = new NiVertexColorProperty;
  // The white vertex colours act as emissive light and scene lights are left out, so the icon
  // looks the same by day and night.
  pkVertexColour->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  pkVertexColour->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
  m_spQuad->AttachProperty(pkVertexColour);
  auto* pkStencil = new NiStencilProperty;
  pkStencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  m_spQuad->AttachProperty(pkStencil);
  auto* pkAlpha = new NiAlphaProperty;
  pkAlpha->SetAlphaBlending(true);
  m_spQuad->AttachProperty(pkAlpha);
  // Kept in a member because Update changes its alpha during a fade.
  m_spMaterial = new NiMaterialProperty;
  m_spQuad->AttachProperty(m_spMaterial);
  // Must follow the last AttachProperty, as it gathers the attached properties into the state used
  // for rendering.
  m_spQuad->UpdateProperties();
  m_spQuad->UpdateEffects();
  m_spQuad->Update(0.0f);
  return true;
}

void QdHeadBuffIcon::StartFade(int32_t iState, float fTarget) {
  // A repeated call must not restart a running fade. A reversed one starts from the current value,
  // so the icon does not jump: fading out at 0.7 goes from 0.7 to 0.
  if (m_iState == iState) return;
  m_fStart = m_fCurrent;
  m_fTarget = fTarget;
  SetState(iState);
}

void QdHeadBuffIcon::FadeIn() { StartFade(FADING_IN, 1.0f); }

void QdHeadBuffIcon::FadeOut() { StartFade(FADING_OUT, 0.0f); }

void QdHeadBuffIcon::SetState(int32_t iState) {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (!pkWorld) return;
  m_iState = iState;
  // The start is taken from the world's accumulated time, so Update must be given that same clock.
  m_fStateTime = pkWorld->GetAccumTime();
}

// A quarter sine over the fade: quick at first, gentle at the end.
void QdHeadBuffIcon::Update(float fTime) {
  if (m_iState == FADING_IN || m_iState == FADING_OUT) {
    // Capped at 1 because the sine would fall again past 90 degrees. Fading in from 0, 0.1 s gives
    // progress 0.5 and a value of about 0.71.
    const float fProgress = std::min((fTime - m_fStateTime) / FADE_TIME, 1.0f);
    const float fEased = std::sin(fProgress * 90.0f * 3.141592f / 180.0f);
    m_fCurrent = m_fStart + (m_fTarget - m_fStart) * fEased;
    if (m_spMaterial) m_spMaterial->SetAlpha(m_fCurrent);
    // The value has reached its target by now, so the state can change without a visible step.
    if (fProgress >= 1.0f) m_iState = m_iState == FADING_IN ? SHOWN : FINISHED;
  }
  // An icon without a quad has nothing to show and finishes at once, whatever its state.
  if (!m_spQuad) {
    m_iState = FINISHED;
    return;
  }
  m_spQuad->SetScale(std::fabs(m_fCurrent));
  m_spQuad->Update(fTime);
}

// The square is turned to the camera in its vertices: the quad has no
// billboard above it.
void QdHeadBuffIcon::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera) {
  if (m_bHidden || !m_spQuad || !pkCamera || !pkRenderer) return;
  const NiPoint3 kRight = pkCamera->GetWorldRightVector(), kUp = pkCamera->GetWorldUpVector();
  // The offset runs along the camera's right vector, so a row of icons stays level on the screen
  // from any viewpoint.
  m_spQuad->SetTranslate(m_kPosition + kRight * m_fXOffset);
  NiPoint3* pkVertices = m_spQuad->GetModelData()->GetVertices();
  pkVertices[0] = kRight * -5.0f + kUp * 5.0f;
  pkVertices[1] = kRight * -5.0f - kUp * 5.0f;
  pkVertices[2] = kRight * 5.0f + kUp * 5.0f;
  pkVertices[3] = kRight * 5.0f - kUp * 5.0f;
  // Without this mark the renderer could go on using the old vertices. The update after it carries
  // the new translation into the world transform before rendering.
  m_spQuad->GetModelData()->MarkAsChanged(NiGeometryData::VERTEX_MASK);
  m_spQuad->Update(0.0f);
  m_spQuad->RenderImmediate(pkRenderer);
}
