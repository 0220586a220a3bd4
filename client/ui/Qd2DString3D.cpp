// Texts standing in the world: names and titles over actors, signs and
// other world texts, drawn from the same texture pages as on the screen.
#include "client/ui/Qd2DString.h"

#include <vector>

#include "client/ui/QdOverlayProperties.h"
#include "client/ui/QdOverlayQuad.h"
#include "client/world/render/QdDynamicTexture.h"
#include "engine/scene/NiBillboardNode.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiSourceTexture.h"
#include "engine/scene/NiTriShape.h"
#include "client/world/objects/ClientServices.h"

namespace {

// Builds a camera-facing node of textured quads from laid-out text segments and draws it at a
// world position. Draw3D has CreateQuad build the node in m_spBillboard when there is none or the
// scale has changed, then draws it with the position and tint of that call, so one node serves
// many draws. The quads and the draw call share the static overlay properties kept here, which
// ReleaseWorldTextProperties lets go.
QdOverlayProperties& WorldTextProperties() {
  static QdOverlayProperties s_kShared;
  QdOverlayProperties::Settings kSettings;
  kSettings.noSorter = true;
  s_kShared.Create(kSettings);
  return s_kShared;
}

}  // namespace

void Qd2DString::ReleaseWorldTextProperties() { WorldTextProperties().Release(); }

NiBillboardNode* Qd2DString::Billboard() const { return m_spBillboard; }

// Lays the quads around the node's origin with y pointing up; k turns text pixels into world
// units. At fScale 1 a text of 100 by 20 pixels becomes 20 by 4 units, so its first line starts at
// x = -10 plus that line's scaled offset, and at y = 2.
void Qd2DString::CreateQuad(float fScale) {
  if (fScale <= 0.01f) {
    client::AssertLine("Qd2DString::CreateQuad", __LINE__, "fScale > 0.01f");
    return;
  }
  m_fBillboardScale = fScale;
  if (m_kSegments.empty()) {
    m_spBillboard = nullptr;
    return;
  }
  m_spBillboard = new NiBillboardNode;
  m_spBillboard->SetMode(NiBillboardNode::RIGID_FACE_CAMERA);
  const float k = 0.2f * fScale;
  const float fW = static_cast<float>(m_kSize.x) * k;
  const float fH = static_cast<float>(m_kSize.y) * k;
  NiPoint2 kOrigin(-fW / 2 + static_cast<float>(m_kLineOffsets[0]) * k, fH / 2);
  float fAccumulated = 0.0f, fLastHeight = 0.0f;
  int32_t iLine = 0;
  for (const auto& spSegment : m_kSegments) {
    const Segment& kSegment = *spSegment;
    NiPointer<NiSourceTexture> spTexture = kSegment.page ? kSegment.page->GetSourceTexture() : nullptr;
    // One segment without a texture drops the whole node, so a half-built text is not drawn;
    // Draw3D then finds no node and tries again on its next call.
    if (!kSegment.screenTexture || !spTexture) {
      m_spBillboard = nullptr;
      return;
    }
    if (kSegment.line > iLine) {
      const auto kFound = m_kLineOffsets.find(kSegment.line);
      const int32_t iOffset = kFound == m_kLineOffsets.end() ? 0 : kFound->second;
      fAccumulated += static_cast<float>(kSegment.line - iLine) * fLastHeight;
      iLine = kSegment.line;
      kOrigin = NiPoint2(-fW / 2 + static_cast<float>(iOffset) * k, fH / 2 - fAccumulated);
    }
    const win32::RECT& r = kSegment.pageRect;
    QdOverlayQuad kQuad;
    kQuad.x = kOrigin.x;
    kQuad.y = kOrigin.y;
    kQuad.width = static_cast<float>(r.right - r.left) * k;
    kQuad.height = static_cast<float>(r.bottom - r.top) * k;
    kQuad.uv0 = NiPoint2(static_cast<float>(r.left) / PAGE_WIDTH, static_cast<float>(r.top) / PAGE_HEIGHT);
    kQuad.uv1 = NiPoint2(static_cast<float>(r.right) / PAGE_WIDTH, static_cast<float>(r.bottom) / PAGE_HEIGHT);
    kQuad.colour = kSegment.color;
    fLastHeight = kQuad.height;
    m_spBillboard->AttachChild(BuildOverlayShape({kQuad}, spTexture, WorldTextProperties(), true));
    kOrigin.x += kQuad.width;
  }
}

int32_t Qd2DString::Draw3D(QdRenderer* pkRenderer, const NiPoint3& kPosition, NiCamera* pkCamera,
                           const NiColorA& kTint, float fScale, bool bNoDepthWrite, uint32_t uiFlags) {
  if (m_kSegments.empty() || !pkCamera) return 0;
  if (m_kLineOffsets.empty()) CalcLineOffsets(uiFlags);
  const NiViewFrustum& kFrustum = pkCamera->GetViewFrustum();
  // Depth along the view direction, counted from the near plane; a shift to the side does not
  // change it.
  const float fDepth = (kPosition - pkCamera->GetWorldLocation()).Dot(pkCamera->GetWorldDirection()) - kFrustum.m_fNear;
  if (fDepth > kFrustum.m_fFar) return 0;
  if (m_bAnyAnimated)
    for (auto& spSegment : m_kSegments) RefreshAnimatedGlyphs(*spSegment);
  if (!m_spBillboard || fScale != m_fBillboardScale) CreateQuad(fScale);
  if (!m_spBillboard || m_spBillboard->GetArrayCount() == 0) return 0;
  return static_cast<int32_t>(
      DrawOverlayBillboard(pkRenderer, pkCamera, m_spBillboard, WorldTextProperties(), kPosition, kTint, !bNoDepthWrite));
}

void Qd2DString::Draw3DWithShadow(QdRenderer* pkRenderer, NiCamera* pkCamera, const NiPoint3& kAt,
                                  const NiColorA& kColor, float fScale, bool bShadow) {
  constexpr uint32_t kCentred = 16;
  if (bShadow) {
    // The shadow lies half a world unit down and right as the camera sees it. It goes first and
    // without depth writes, so it cannot hide the text drawn after it.
    const NiPoint3 kShadow = kAt - pkCamera->GetWorldUpVector() * 0.5f + pkCamera->GetWorldRightVector() * 0.5f;
    Draw3D(pkRenderer, kShadow, pkCamera, NiColorA(0, 0, 0, kColor.a), fScale, true, kCentred);
  }
  Draw3D(pkRenderer, kAt, pkCamera, kColor, fScale, false, kCentred);
}
