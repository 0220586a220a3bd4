/*
 * Builds a band's geometry once and afterwards rewrites its vertices and texture coordinates in
 * place. Setting the end or the width recomputes the vertices from the stored points and the
 * current camera, while Update only picks texture frames and updates the geometry. A later camera
 * move therefore does not turn the band until one of those setters is called again. The render
 * properties belong to the group, which also supplies the delay between frames.
 */
#include "client/world/display/QdLinkedPlane.h"

#include <algorithm>

#include "base/util/Random.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/world/display/QdLinkedPlaneGroup.h"
#include "client/world/objects/IWorld.h"
#include "client/world/render/QdRenderer.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriStrips.h"
#include "engine/scene/NiTriStripsData.h"

namespace {

constexpr uint16_t kBandVertices = 8;

// Two strips of four vertices give two triangles each, four in all. The positions and texture
// coordinates start at zero and are filled in by Rebuild and UpdateTextureFrame.
NiTriStrips* MakeBand() {
  auto* pkVertices = new NiPoint3[kBandVertices]{};
  auto* pkColours = new NiColorA[kBandVertices];
  for (uint16_t i = 0; i < kBandVertices; ++i) pkColours[i] = NiColorA(1, 1, 1, 1);
  auto* pkUV = new NiPoint2[kBandVertices]{};
  auto* pkGeometry = new NiTriStrips(kBandVertices, pkVertices, nullptr, pkColours, pkUV, 1, 0, 4, 2,
                                     new uint16_t[2]{4, 4}, new uint16_t[8]{0, 1, 2, 3, 4, 5, 6, 7});
  // Marked volatile because both vertices and texture coordinates are rewritten during the band's
  // life.
  pkGeometry->GetModelData()->SetConsistency(NiGeometryData::VOLATILE);
  return pkGeometry;
}

}  // namespace

QdLinkedPlane::QdLinkedPlane(QdLinkedPlaneGroup& kGroup, int32_t iId)
    : m_iId(iId), m_spGeometry(MakeBand()), m_kGroup(kGroup) {
  // The group's properties must be attached before UpdateProperties, which makes the geometry take
  // them up.
  kGroup.AttachProperties(*m_spGeometry);
  UpdateProperties();
  m_spGeometry->Update(0.0f);
  UpdateTextureFrame();
}

QdLinkedPlane::~QdLinkedPlane() { ScriptBorrowRegistry::Leave(this); }

NiTriStrips* QdLinkedPlane::Geometry() const { return m_spGeometry; }

void QdLinkedPlane::UpdateProperties() {
  m_spGeometry->UpdateProperties();
  m_spGeometry->UpdateEffects();
}

void QdLinkedPlane::SetStartPos(float x, float y, float z) {
  if (m_spGeometry) m_kStart = NiPoint3(x, y, z);
}

void QdLinkedPlane::SetEndPos(float x, float y, float z) {
  m_kEnd = NiPoint3(x, y, z);
  Rebuild();
}

// Passing the stored end back through SetEndPos is what triggers the rebuild with the new width.
void QdLinkedPlane::SetWidth(float fWidth) {
  m_fWidth = fWidth;
  SetStartPos(m_kStart.x, m_kStart.y, m_kStart.z);
  SetEndPos(m_kEnd.x, m_kEnd.y, m_kEnd.z);
}

// Crossed quads about the line: their sides follow the view and the band's
// direction without normalising, so a band seen end-on narrows to a line.
void QdLinkedPlane::Rebuild() {
  // Without a world or camera the old vertices stay, but the points and width are already stored
  // and the next rebuild uses them.
  IWorld* pkWorld = IWorld::GetCurrent();
  NiCamera* pkCamera = pkWorld ? pkWorld->GetCamera() : nullptr;
  if (!m_spGeometry || !pkCamera) return;
  NiPoint3 d = m_kEnd - m_kStart;
  d.Unitize();
  // Both offsets have the length of the sine of the angle between view and band. With view (0,1,0)
  // and band (1,0,0), a is (0,0,-1) and b is (0,-1,0); a width of 10 then puts each edge 10 from
  // the line, so a quad is 20 across.
  const NiPoint3 a = pkCamera->GetWorldDirection().Cross(d);
  const NiPoint3 b = a.Cross(d);
  const float w = m_fWidth;
  NiGeometryData* pkData = m_spGeometry->GetModelData();
  NiPoint3* v = pkData->GetVertices();
  v[0] = m_kStart + a * w;
  v[1] = m_kEnd + a * w;
  v[2] = m_kStart - a * w;
  v[3] = m_kEnd - a * w;
  v[4] = m_kStart + b * w;
  v[5] = m_kEnd + b * w;
  v[6] = m_kStart - b * w;
  v[7] = m_kEnd - b * w;
  pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK);
  NiPoint3 kMin(99999, 99999, 99999), kMax(-99999, -99999, -99999);
  for (uint16_t i = 0; i < kBandVertices; ++i) {
    kMin = NiPoint3(std::min(kMin.x, v[i].x), std::min(kMin.y, v[i].y), std::min(kMin.z, v[i].z));
    kMax = NiPoint3(std::max(kMax.x, v[i].x), std::max(kMax.y, v[i].y), std::max(kMax.z, v[i].z));
  }
  NiBound kBound;
  kBound.SetCenterAndRadius(kMin + (kMax - kMin) * 0.5f, (kMax - kMin).Length() / 2.0f);
  pkData->SetBound(kBound);
}

void QdLinkedPlane::UpdateTextureFrame() {
  IWorld* pkWorld = IWorld::GetCurrent();
  if (!pkWorld || !m_spGeometry) return;
  const float t = pkWorld->GetAccumTime();
  // The -1 start value lets the first call with a world choose a frame at once.
  if (m_fLastFrameChange != -1.0f && t - m_fLastFrameChange < m_kGroup.GetTextureCoordinateUpdateDelay()) return;
  m_fLastFrameChange = t;
  // Column 2, for example, covers u from 0.5 to 0.75. The same column may come up twice running.
  const int32_t c = Kt::RandomBelow(4);
  const float u0 = static_cast<float>(c) * 0.25f, u1 = static_cast<float>(c + 1) * 0.25f;
  NiGeometryData* pkData = m_spGeometry->GetModelData();
  NiPoint2* pkUV = pkData->GetTextures();
  for (int half = 0; half < 2; ++half) {
    pkUV[4 * half + 0] = NiPoint2(u0, 0);
    pkUV[4 * half + 1] = NiPoint2(u0, 1);
    pkUV[4 * half + 2] = NiPoint2(u1, 0);
    pkUV[4 * half + 3] = NiPoint2(u1, 1);
  }
  pkData->MarkAsChanged(NiGeometryData::TEXTURE_MASK);
}

void QdLinkedPlane::Update(float fTime, float) {
  if (!m_spGeometry || !m_bEnabled) return;
  UpdateTextureFrame();
  m_spGeometry->Update(fTime);
}

void QdLinkedPlane::Draw(QdRenderer* pkRenderer) {
  if (m_spGeometry && m_bEnabled && pkRenderer) pkRenderer->CullAndDraw(m_spGeometry);
}
