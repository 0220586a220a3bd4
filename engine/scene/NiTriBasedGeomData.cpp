/*
 * Holds what triangle data share whatever their index layout: face normals, index checks and the
 * triangle counts. Derived classes add up vertex normals with AddFaceNormal for each face, then
 * call UnitizeNormals once at the end.
 */
#include "engine/scene/NiTriBasedGeomData.h"

#include <algorithm>

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriBasedGeomData, NiGeometryData);

NiPoint3 NiTriBasedGeomData::FaceNormal(const NiPoint3& kP0, const NiPoint3& kP1, const NiPoint3& kP2) {
  // Vertex order decides the side: (0,0,0), (1,0,0), (0,1,0) give edges (1,0,0) and (-1,1,0),
  // whose cross product is (0,0,1).
  NiPoint3 kNormal = (kP1 - kP0).Cross(kP2 - kP1);
  NiPoint3::UnitizeArray(&kNormal, 1, sizeof(NiPoint3));
  return kNormal;
}

NiPoint3 NiTriBasedGeomData::AddFaceNormal(uint16_t usI0, uint16_t usI1, uint16_t usI2) {
  const NiPoint3* pkVertices = GetVertices();
  NiPoint3* pkNormals = GetNormals();
  NiPoint3 kFace = FaceNormal(pkVertices[usI0], pkVertices[usI1], pkVertices[usI2]);
  // The face normal has unit length already, so a large face weighs no more than a small one.
  pkNormals[usI0] += kFace;
  pkNormals[usI1] += kFace;
  pkNormals[usI2] += kFace;
  return kFace;
}

void NiTriBasedGeomData::UnitizeNormals(uint32_t uiCount) {
  NiPoint3::UnitizeArray(GetNormals(), uiCount, sizeof(NiPoint3));
  MarkAsChanged(NORMAL_MASK);
}

bool NiTriBasedGeomData::CheckIndices(NiNIFStream& kStream, const uint16_t* pusIndices, uint32_t uiCount) {
  uint16_t usVertices = GetVertexCount();
  // With 4 vertices index 3 passes and 4 fails; an empty list passes.
  if (std::all_of(pusIndices, pusIndices + uiCount, [=](uint16_t usIndex) { return usIndex < usVertices; })) {
    return true;
  }
  kStream.SetDamaged("Triangle index past the vertices.");
  return false;
}

void NiTriBasedGeomData::LoadFromStream(NiNIFStream& kStream) {
  NiGeometryData::LoadFromStream(kStream);
  kStream.ReadValue(m_usTriangles);
  // The active count is not in the file, so a loaded object starts with all its triangles active.
  m_usActiveTriangles = m_usTriangles;
}

void NiTriBasedGeomData::SaveToStream(NiNIFStream& kStream) {
  NiGeometryData::SaveToStream(kStream);
  kStream.WriteValue(m_usTriangles);
}

bool NiTriBasedGeomData::IsEqual(const NiObject* pkOther) const {
  if (!NiGeometryData::IsEqual(pkOther)) return false;
  const auto* pkData = static_cast<const NiTriBasedGeomData*>(pkOther);
  return m_usTriangles == pkData->m_usTriangles && m_usActiveTriangles == pkData->m_usActiveTriangles;
}

void NiTriBasedGeomData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiGeometryData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
  kLines.Add(NiMakeDebugString("m_usTriangles", m_usTriangles));
  kLines.Add(NiMakeDebugString("m_usActiveTriangles", m_usActiveTriangles));
}
