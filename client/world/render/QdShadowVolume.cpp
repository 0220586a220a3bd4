/*
 * Builds a shadow volume from the visible triangles and draws it into the stencil buffer, then
 * darkens the marked pixels. UpdateVolume collects triangles and edges and turns them into one
 * shape, SetupStencil gives that shape its depth and stencil properties, RenderPass draws it once
 * per winding, and RenderScreenQuad comes last because it reads the counts the passes left.
 * SetupStencil has to follow an UpdateVolume that made a new shape, as the new one has no stencil
 * property and RenderPass returns without it.
 */
#include "client/world/render/QdShadowVolume.h"

#include "client/world/render/QdRenderer.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9StateCache.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiScreenElementsData.h"
#include "engine/scene/NiStencilProperty.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/scene/NiTriShapeData.h"
#include "engine/scene/NiVisibleArray.h"
#include "engine/scene/NiZBufferProperty.h"
#include "engine/system/NiBound.h"
#include "engine/system/NiColor.h"

namespace {

constexpr uint32_t kShadowStencilEnable = 52;
constexpr uint32_t kShadowCullMode = 22;
constexpr uint32_t kShadowCullClockwise = 2;
constexpr size_t kShadowReserve = 3000;

// Vectors of almost no length become zero instead of being divided by a tiny number.
NiPoint3 UnitOrZero(const NiPoint3& kVector) {
  const float fLength = kVector.Length();
  return fLength > 0.000001f ? NiPoint3(kVector.x / fLength, kVector.y / fLength, kVector.z / fLength)
                              : NiPoint3(0.0f, 0.0f, 0.0f);
}

QdShadowVolume::VolumeTriangle SideTriangle(const NiPoint3& k0, const NiPoint3& k1, const NiPoint3& k2) {
  return {{k0, k1, k2}, NiPoint3(0.0f, 0.0f, 0.0f)};
}

// Splits the quad a, b, b + extrusion, a + extrusion along the diagonal from a to b + extrusion.
// Both triangles must keep the same winding, because RenderPass chooses by winding which faces add
// to the count and which subtract.
void SetSides(QdShadowVolume::VolumeEdge& kEdge, const NiPoint3& kExtrusion) {
  kEdge.akSides[0] = SideTriangle(kEdge.a, kEdge.b + kExtrusion, kEdge.a + kExtrusion);
  kEdge.akSides[1] = SideTriangle(kEdge.a, kEdge.b, kEdge.b + kExtrusion);
}

// The cast is unchecked, so uiType must be the property type of T. A property that is already
// there is reused, which lets the setup be repeated without piling up duplicates.
template <typename T>
T* FindOrAttach(NiAVObject& kObject, uint32_t uiType) {
  if (auto* pkFound = static_cast<T*>(kObject.FindProperty(uiType))) return pkFound;
  auto* pkNew = new T;
  kObject.AttachProperty(pkNew);
  return pkNew;
}

}  // namespace

QdShadowVolume::QdShadowVolume() {
  m_kTriangles.reserve(kShadowReserve);
  m_kEdges.reserve(kShadowReserve);
}

QdShadowVolume::~QdShadowVolume() = default;

void QdShadowVolume::UpdateVolume(NiVisibleArray& kVisible, const NiPoint3& kDirection) {
  m_iTriangleCount = m_iEdgeCount = 0;
  m_kTriangles.clear();
  m_kEdges.clear();
  FindCasterTriangles(kVisible, kDirection);
  BuildVolumeGeometry();
}

// Compares against the whole list, so the cost of collecting edges grows with the square of their
// number. Neighbouring triangles run along a shared edge in opposite directions, hence the test
// both ways round.
bool QdShadowVolume::IsNewEdge(const NiPoint3& a, const NiPoint3& b) const {
  for (const VolumeEdge& kEdge : m_kEdges)
    if ((kEdge.a == a && kEdge.b == b) || (kEdge.a == b && kEdge.b == a)) return false;
  return true;
}

// A shared edge is stored once, in the direction of the triangle that brought it first, and that
// direction sets the winding of its sides. The extrusion is 100 units long only if kDirection has
// unit length.
void QdShadowVolume::AddEdge(const NiPoint3& a, const NiPoint3& b, const NiPoint3& kDirection) {
  if (!IsNewEdge(a, b)) return;
  VolumeEdge kEdge;
  kEdge.a = a;
  kEdge.b = b;
  SetSides(kEdge, kDirection * EDGE_EXTRUSION);
  m_kEdges.push_back(kEdge);
  ++m_iEdgeCount;
}

void QdShadowVolume::FindCasterTriangles(NiVisibleArray& kVisible, const NiPoint3& kDirection) {
  const uint32_t uiCount = kVisible.GetCount();
  for (uint32_t i = 0; i < uiCount; ++i) {
    auto* pkGeometry = NiDynamicCast<NiTriBasedGeom>(&kVisible.GetAt(i));
    auto* pkData = pkGeometry ? NiDynamicCast<NiTriBasedGeomData>(pkGeometry->GetModelData()) : nullptr;
    if (!pkData || !pkData->GetVertices()) continue;
    const NiTransform& kWorld = pkGeometry->GetWorldTransform();
    for (uint16_t usTriangle = 0; usTriangle < pkData->GetTriangleCount(); ++usTriangle) {
      uint16_t ausIndex[3] = {};
      if (!pkData->GetTriangleIndices(usTriangle, ausIndex[0], ausIndex[1], ausIndex[2])) continue;
      if (ausIndex[0] >= pkData->GetVertexCount() || ausIndex[1] >= pkData->GetVertexCount() ||
          ausIndex[2] >= pkData->GetVertexCount())
        continue;
      VolumeTriangle kTriangle;
      // Corners go to world space here, so casters with different transforms can share one shape
      // and be compared with the light direction directly.
      for (int j = 0; j < 3; ++j) kTriangle.akCorners[j] = kWorld * pkData->GetVertices()[ausIndex[j]];
      const NiPoint3* c = kTriangle.akCorners;
      // Only the sign of the dot product counts, so the normal is not brought to unit length. A
      // triangle with two equal corners gets a zero normal and is dropped by the test below.
      kTriangle.kNormal = UnitOrZero(c[1] - c[0]).Cross(UnitOrZero(c[2] - c[1]));
      if (kTriangle.kNormal.Dot(kDirection) <= 0.0f) continue;
      // The shape's vertex count and indices are 16-bit: a caster that
      // would not fit ends the search.
      const int32_t iNewEdges = IsNewEdge(c[0], c[1]) + IsNewEdge(c[1], c[2]) + IsNewEdge(c[2], c[0]);
      // Each edge costs two triangles of three vertices and each caster three more. The first
      // caster needs 6 * 3 + 3 * 1 = 21 vertices; a second one sharing an edge with it brings the
      // total to 6 * 5 + 3 * 2 = 36. The check comes before anything is stored, so the lists never
      // hold half a caster.
      if (6u * static_cast<uint32_t>(m_iEdgeCount + iNewEdges) + 3u * static_cast<uint32_t>(m_iTriangleCount + 1) >
          MAX_VERTICES)
        return;
      m_kTriangles.push_back(kTriangle);
      ++m_iTriangleCount;
      AddEdge(c[0], c[1], kDirection);
      AddEdge(c[1], c[2], kDirection);
      AddEdge(c[2], c[0], kDirection);
    }
  }
}

void QdShadowVolume::BuildVolumeGeometry() {
  const auto uiVertices = static_cast<uint32_t>(6 * m_iEdgeCount + 3 * m_iTriangleCount);
  const auto uiTriangles = static_cast<uint32_t>(2 * m_iEdgeCount + m_iTriangleCount);
  NiTriShapeData* pkData = m_spVolume ? static_cast<NiTriShapeData*>(m_spVolume->GetModelData()) : nullptr;
  // A shape with enough vertices is filled again; a larger volume needs a new shape, and the
  // properties attached to the old one go with it.
  const bool bReuse = pkData && pkData->GetVertexCount() >= uiVertices;
  NiPoint3* pkPositions = nullptr;
  if (bReuse) {
    pkPositions = pkData->GetVertices();
  } else {
    m_spVolume = nullptr;
    pkPositions = new NiPoint3[uiVertices ? uiVertices : 1];
  }
  uint32_t uiNext = 0;
  for (const VolumeEdge& kEdge : m_kEdges)
    for (const VolumeTriangle& kSide : kEdge.akSides)
      for (const NiPoint3& kCorner : kSide.akCorners) pkPositions[uiNext++] = kCorner;
  for (const VolumeTriangle& kTriangle : m_kTriangles)
    for (const NiPoint3& kCorner : kTriangle.akCorners) pkPositions[uiNext++] = kCorner;
  if (bReuse) {
    // The index list counts straight up from 0, so its beginning fits any smaller volume and only
    // the active counts need changing. The bound must follow the new positions, and the change
    // mark tells the renderer that the vertices differ.
    pkData->SetActiveVertexCount(static_cast<uint16_t>(uiVertices));
    pkData->SetActiveTriangleCount(static_cast<uint16_t>(uiTriangles));
    NiBound kBound;
    kBound.ComputeFromData(uiVertices, pkPositions);
    pkData->SetBound(kBound);
    pkData->MarkAsChanged(NiGeometryData::VERTEX_MASK);
    return;
  }
  // Vertices are not shared between triangles, so index i is simply vertex i. With at most 65535
  // vertices there are at most 21845 triangles, and both counts fit in 16 bits.
  auto* pusIndices = new uint16_t[uiVertices ? uiVertices : 1];
  for (uint32_t i = 0; i < uiVertices; ++i) pusIndices[i] = static_cast<uint16_t>(i);
  m_spVolume = new NiTriShape(new NiTriShapeData(static_cast<uint16_t>(uiVertices), pkPositions, nullptr, nullptr,
                                                 nullptr, 0, 0, static_cast<uint16_t>(uiTriangles), pusIndices));
  auto* pkMaterial = new NiMaterialProperty;
  pkMaterial->SetDiffuseColor(NiColor(0.0f, 0.0f, 0.0f));
  pkMaterial->SetAmbientColor(NiColor(0.0f, 0.0f, 0.0f));
  pkMaterial->SetEmittance(NiColor(0.0f, 0.0f, 0.0f));
  pkMaterial->SetAlpha(1.0f);
  m_spVolume->AttachProperty(pkMaterial);
  m_spVolume->UpdateProperties();
  m_spVolume->Update(0.0f, true);
}

void QdShadowVolume::SetupStencil() {
  if (!m_spVolume) return;
  auto* pkDepth = FindOrAttach<NiZBufferProperty>(*m_spVolume, NiProperty::ZBUFFER);
  pkDepth->SetZBufferTest(true);
  pkDepth->SetZBufferWrite(false);
  auto* pkStencil = FindOrAttach<NiStencilProperty>(*m_spVolume, NiProperty::STENCIL);
  pkStencil->SetStencilOn(true);
  // The stencil test always passes, so the depth test alone decides whether a face is counted.
  // Faces hidden behind the scene keep the count as it is; the action for visible faces is set by
  // RenderPass.
  pkStencil->SetStencilFunction(NiStencilProperty::TEST_ALWAYS);
  pkStencil->SetStencilReference(1);
  pkStencil->SetStencilMask(0xFFFFFFFF);
  pkStencil->SetStencilFailAction(NiStencilProperty::ACTION_KEEP);
  pkStencil->SetStencilPassZFailAction(NiStencilProperty::ACTION_KEEP);
  m_spVolume->UpdateProperties();
}

void QdShadowVolume::RenderPass(QdRenderer* pkRenderer, bool bFront) {
  auto* pkStencil = m_spVolume ? static_cast<NiStencilProperty*>(m_spVolume->FindProperty(NiProperty::STENCIL)) : nullptr;
  if (!pkStencil || !pkRenderer) return;
  auto* pkAlpha = FindOrAttach<NiAlphaProperty>(*m_spVolume, NiProperty::ALPHA);
  // Source times zero plus destination times one leaves the picture's colour unchanged. For a
  // scene point inside a simple volume, the near face adds 1 and the far face fails the depth
  // test, leaving 1; for a point behind the volume both faces are counted and cancel out.
  pkAlpha->SetAlphaBlending(true);
  pkAlpha->SetSrcBlendMode(NiAlphaProperty::ALPHA_ZERO);
  pkAlpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
  pkStencil->SetStencilPassAction(bFront ? NiStencilProperty::ACTION_INCREMENT : NiStencilProperty::ACTION_DECREMENT);
  pkStencil->SetDrawMode(bFront ? NiStencilProperty::DRAW_CCW : NiStencilProperty::DRAW_CW);
  m_spVolume->UpdateProperties();
  m_spVolume->Update(0.0f, true);
  pkRenderer->CullAndDraw(m_spVolume);
}

void QdShadowVolume::BuildScreenQuad() {
  auto* pkData = new NiScreenElementsData(false, false, 0, 1, 1, 4, 1, 2, 1);
  m_spScreenQuad = new NiScreenElements(pkData);
  const int32_t iPolygon = pkData->Insert(4);
  pkData->SetRectangle(iPolygon, 0.0f, 0.0f, 1.0f, 1.0f);
  pkData->UpdateBound();
  // The data has no colour array: the quad draws in the material's black.
  pkData->SetColors(iPolygon, NiColorA(0.0f, 0.0f, 0.0f, 1.0f));
  auto* pkStencil = new NiStencilProperty;
  pkStencil->SetStencilOn(true);
  // The reference stands on the left of the comparison: 1 <= count passes for 1 and above and
  // fails for 0, so unshadowed pixels are left alone.
  pkStencil->SetStencilFunction(NiStencilProperty::TEST_LESSEQUAL);
  pkStencil->SetStencilReference(1);
  pkStencil->SetStencilMask(0xFFFFFFFF);
  pkStencil->SetStencilFailAction(NiStencilProperty::ACTION_KEEP);
  pkStencil->SetStencilPassZFailAction(NiStencilProperty::ACTION_KEEP);
  m_spScreenQuad->AttachProperty(pkStencil);
  m_spScreenQuad->UpdateProperties();
}

void QdShadowVolume::RenderScreenQuad(QdRenderer* pkRenderer) {
  NiDX9Renderer* pkEngine = QdRenderer::GetRenderer(pkRenderer);
  if (!pkEngine) return;
  if (!m_spScreenQuad) BuildScreenQuad();
  m_spScreenQuad->RenderImmediate(pkEngine);
  // The quad's stencil state is switched off by hand after the immediate draw, and the cull mode
  // is set too, so that later draws do not inherit what the quad left.
  if (NiDX9StateCache* pkStates = pkEngine->GetRenderState()) {
    pkStates->SetRenderState(kShadowStencilEnable, 0);
    pkStates->SetRenderState(kShadowCullMode, kShadowCullClockwise);
  }
}

// Each pair of sides is computed afresh from a and b, so repeated calls do not add up. Only the
// given list changes; the positions already copied into a shape stay as they are.
void QdShadowVolume::ExtrudeEdges(std::vector<VolumeEdge>& kEdges, const NiPoint3& kDirection) {
  for (VolumeEdge& kEdge : kEdges) SetSides(kEdge, kDirection * EXTRUDE_EDGES_LENGTH);
}
