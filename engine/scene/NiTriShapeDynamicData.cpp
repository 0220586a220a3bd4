/*
 * Adds active vertex and triangle counts to an indexed triangle list, so that only the front part
 * of the arrays is drawn. The constructor and the loader let the base class set up the arrays
 * first and then store the two active counts. GetStripData hands out the shared index list with a
 * length cut to the active triangles. Loading and saving keep the same order: base data, active
 * vertices, active triangles.
 */
#include "engine/scene/NiTriShapeDynamicData.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriShapeDynamicData, NiTriShapeData);

NiTriShapeDynamicData::NiTriShapeDynamicData(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal,
                                             NiColorA* pkColor, NiPoint2* pkTexture, uint16_t usTextureSets,
                                             uint16_t usNBTMethod, uint16_t usTriangles, uint16_t* pusTriList,
                                             uint16_t usActiveVertices, uint16_t usActiveTriangles)
    : NiTriShapeData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod, usTriangles,
                     pusTriList) {
  // The base constructor has taken the allocated sizes by now. The active counts are stored
  // unchecked, so the caller must keep them within those sizes.
  SetActiveVertexCount(usActiveVertices);
  SetActiveTriangleCount(usActiveTriangles);
}

void NiTriShapeDynamicData::GetStripData(uint16_t& usTriangles, uint16_t& usStrips, const uint16_t*& pusStripLengths,
                                         const uint16_t*& pusIndices, uint32_t& uiIndices) const {
  // With 10 active triangles out of 50 allocated this reports 30 indices. Zero strips and null
  // lengths mark the result as a plain list.
  usTriangles = GetActiveTriangleCount();
  usStrips = 0;
  pusStripLengths = nullptr;
  pusIndices = GetTriList();
  uiIndices = 3u * usTriangles;
}

void NiTriShapeDynamicData::LoadFromStream(NiNIFStream& kStream) {
  NiTriShapeData::LoadFromStream(kStream);
  uint16_t usActiveVertices = 0;
  uint16_t usActiveTriangles = 0;
  kStream.ReadValue(usActiveVertices);
  kStream.ReadValue(usActiveTriangles);
  // Counts in use beyond the arrays would have normals made past them.
  if (usActiveVertices > GetVertexCount() || usActiveTriangles > GetTriangleCount()) {
    // Leaves before either count is stored, so one bad count rejects both.
    kStream.SetDamaged("Active counts beyond the allocated ones.");
    return;
  }
  SetActiveVertexCount(usActiveVertices);
  SetActiveTriangleCount(usActiveTriangles);
}

void NiTriShapeDynamicData::SaveToStream(NiNIFStream& kStream) {
  NiTriShapeData::SaveToStream(kStream);
  // The order must match the reads in LoadFromStream, as both values are bare 16-bit numbers.
  kStream.WriteValue(GetActiveVertexCount());
  kStream.WriteValue(GetActiveTriangleCount());
}

void NiTriShapeDynamicData::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriShapeData::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
