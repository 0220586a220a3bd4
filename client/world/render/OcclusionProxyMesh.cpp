/*
 * Both builders work out a vertex list and a triangle list and pass them to ProxyShape, which
 * makes the mesh and, if asked, its debug look. The box is in the model space of its geometry, so
 * it fits only under that geometry's world transform; the sphere is in whatever space its centre
 * is given in. Each call returns a new mesh with no parent, for the caller to hold.
 */
#include "client/world/render/OcclusionProxyMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiTriBasedGeom.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/scene/NiTriShape.h"
#include "engine/scene/NiVertexColorProperty.h"
#include "engine/scene/NiWireframeProperty.h"
#include "engine/system/NiColor.h"

namespace Lumvexa::Renderer::OCuller::HW {
namespace {

void AttachDebugLook(NiTriShape& kShape, const NiColor& kColor) {
  auto* pkWireframe = new NiWireframeProperty;
  pkWireframe->SetWireframe(true);
  kShape.AttachProperty(pkWireframe);
  auto* pkVertexColors = new NiVertexColorProperty;
  // Ignoring vertex colours, which these meshes lack, leaves the material's emittance as the
  // source of the colour, and LIGHTING_E keeps lights out of it.
  pkVertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_IGNORE);
  pkVertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  kShape.AttachProperty(pkVertexColors);
  auto* pkMaterial = new NiMaterialProperty;
  pkMaterial->SetEmittance(kColor);
  kShape.AttachProperty(pkMaterial);
}

NiTriShape* ProxyShape(const std::vector<NiPoint3>& kVertices, const std::vector<uint16_t>& kTriangles,
                       const NiColor& kColor, bool bDebugLook) {
  // The mesh takes over the arrays it is given, so the lists are copied to the heap instead of
  // passing memory that the vectors free.
  auto* pkVertices = new NiPoint3[kVertices.size()];
  std::copy(kVertices.begin(), kVertices.end(), pkVertices);
  auto* pusList = new uint16_t[kTriangles.size()];
  std::copy(kTriangles.begin(), kTriangles.end(), pusList);
  // The list has three indices per triangle: the box's 36 give 12 and the sphere's 240 give 80.
  // Vertex and triangle counts have to fit in 16 bits.
  auto* pkShape = new NiTriShape(static_cast<uint16_t>(kVertices.size()), pkVertices, nullptr, nullptr, nullptr, 0, 0,
                                 static_cast<uint16_t>(kTriangles.size() / 3), pusList);
  if (bDebugLook) AttachDebugLook(*pkShape, kColor);
  return pkShape;
}

// Works on a copy, since Unitize changes its point in place and returns the length, not the
// vector.
NiPoint3 Unit(const NiPoint3& kPoint) {
  NiPoint3 kUnit = kPoint;
  kUnit.Unitize();
  return kUnit;
}

}  // namespace

NiTriShape* BuildBoxProxy(const NiTriBasedGeom& kGeometry, const NiColor& kColor, bool bDebugLook) {
  const NiGeometryData* pkData = kGeometry.GetModelData();
  const NiPoint3* pkVertex = pkData ? pkData->GetVertices() : nullptr;
  if (!pkVertex || pkData->GetVertexCount() == 0) return nullptr;
  // Starting from the first vertex instead of zero keeps the origin out of the box when the mesh
  // lies away from it.
  NiPoint3 kMin = pkVertex[0], kMax = pkVertex[0];
  for (uint16_t i = 1; i < pkData->GetVertexCount(); ++i) {
    kMin = NiPoint3(std::min(kMin.x, pkVertex[i].x), std::min(kMin.y, pkVertex[i].y), std::min(kMin.z, pkVertex[i].z));
    kMax = NiPoint3(std::max(kMax.x, pkVertex[i].x), std::max(kMax.y, pkVertex[i].y), std::max(kMax.z, pkVertex[i].z));
  }
  // Centre and half extents: x from 5 to 9 gives a centre of 7 and a half extent of 2. A mesh flat
  // along an axis has half extent 0 there, and its box collapses to a flat one.
  const NiPoint3 c = (kMin + kMax) * 0.5f;
  const NiPoint3 e = kMax - c;
  const NiPoint3 a(e.x, 0.0f, 0.0f), b(0.0f, e.y, 0.0f), h(0.0f, 0.0f, e.z);
  // Corners 0 to 3 lie at -h and corner i + 4 lies straight above corner i. Each six indices make
  // one face, wound counterclockwise seen from outside; a changed corner order would turn faces
  // inward.
  return ProxyShape({c + a - b - h, c + a + b - h, c - a + b - h, c - a - b - h, c + a - b + h, c + a + b + h,
                     c - a + b + h, c - a - b + h},
                    {3, 2, 1, 3, 1, 0, 0, 1, 5, 0, 5, 4, 4, 5, 6, 4, 6, 7,
                     7, 6, 2, 7, 2, 3, 1, 2, 6, 1, 6, 5, 0, 4, 7, 0, 7, 3},
                    kColor, bDebugLook);
}

NiTriShape* BuildSphereProxy(const NiPoint3& kCentre, float fRadius, const NiColor& kColor, bool bDebugLook) {
  // The golden ratio, about 1.618. The corners (f, 1, 0) and its like form a regular icosahedron,
  // and Unit brings them to length 1, here about (0.851, 0.526, 0).
  const float f = (1.0f + std::sqrt(5.0f)) / 2.0f;
  const NiPoint3 akIcosahedron[12] = {
      Unit({f, 1, 0}),  Unit({-f, 1, 0}),  Unit({f, -1, 0}),  Unit({-f, -1, 0}), Unit({1, 0, f}),  Unit({1, 0, -f}),
      Unit({-1, 0, f}), Unit({-1, 0, -f}), Unit({0, f, 1}),   Unit({0, -f, 1}),  Unit({0, f, -1}), Unit({0, -f, -1})};
  const uint16_t ausFaces[20][3] = {{0, 8, 4},  {0, 5, 10}, {2, 4, 9},  {2, 11, 5}, {1, 6, 8},
                                    {1, 10, 7}, {3, 9, 6},  {3, 7, 11}, {0, 10, 8}, {1, 8, 10},
                                    {2, 9, 11}, {3, 11, 9}, {4, 2, 0},  {5, 0, 2},  {6, 1, 3},
                                    {7, 3, 1},  {8, 6, 4},  {9, 4, 6},  {10, 5, 7}, {11, 7, 5}};
  std::vector<NiPoint3> kVertices(akIcosahedron, akIcosahedron + 12);
  std::vector<uint16_t> kTriangles;
  for (const auto& ausFace : ausFaces) {
    const uint16_t a = ausFace[0], b = ausFace[1], c = ausFace[2];
    // Index of the first of the three midpoints about to be added: 12, 13 and 14 for the first
    // face. Midpoints are not shared between neighbouring faces, so the total is 12 + 20 * 3 = 72
    // vertices.
    const auto p = static_cast<uint16_t>(kVertices.size());
    // An edge's midpoint lies inside the sphere; Unit pushes it out to the surface, which rounds
    // the shape.
    kVertices.push_back(Unit(kVertices[a] + kVertices[b]));
    kVertices.push_back(Unit(kVertices[b] + kVertices[c]));
    kVertices.push_back(Unit(kVertices[c] + kVertices[a]));
    const auto q = static_cast<uint16_t>(p + 1), r = static_cast<uint16_t>(p + 2);
    // Three corner triangles and the middle one, all in the turning direction of a, b, c, so the
    // split keeps the face's winding.
    kTriangles.insert(kTriangles.end(), {a, p, r, b, q, p, c, r, q, p, q, r});
  }
  // Scaled and moved only now, because Unit works on directions from the origin and would spoil
  // points already placed around the centre.
  for (NiPoint3& kVertex : kVertices) kVertex = kVertex * fRadius + kCentre;
  return ProxyShape(kVertices, kTriangles, kColor, bDebugLook);
}

}  // namespace Lumvexa::Renderer::OCuller::HW
