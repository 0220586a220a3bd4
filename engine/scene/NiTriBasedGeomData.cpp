#include "engine/scene/NiTriBasedGeomData.h"

#include <algorithm>

NiImplementTypeRecord(NiTriBasedGeomData, NiGeometryData);

void NiTriBasedGeomData::CalculateNormals() {
  const NiPoint3* pkVertices = GetVertices();
  if (!pkVertices) return;
  CreateNormals(true);
  NiPoint3* pkNormals = GetNormals();
  for (uint16_t usTriangle = 0; usTriangle < m_usTriangles; ++usTriangle) {
    uint16_t ausIndex[3];
    if (!GetTriangleIndices(usTriangle, ausIndex[0], ausIndex[1], ausIndex[2])) continue;
    const NiPoint3& kP0 = pkVertices[ausIndex[0]];
    NiPoint3 kFace = (pkVertices[ausIndex[1]] - kP0).Cross(pkVertices[ausIndex[2]] - kP0);
    for (uint16_t usIndex : ausIndex) pkNormals[usIndex] += kFace;
  }
  std::for_each(pkNormals, pkNormals + GetVertexCount(), [](NiPoint3& kNormal) { kNormal.Unitize(); });
  MarkAsChanged(NORMAL_MASK);
}
