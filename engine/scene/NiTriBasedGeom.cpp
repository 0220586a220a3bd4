/*
 * Turns a triangle number into pointers to its three vertices, using the index lookup of the
 * geometry's data.
 */
#include "engine/scene/NiTriBasedGeom.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiTriBasedGeomData.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriBasedGeom, NiGeometry);

// The results point into the data's own vertex array, so they last no longer than that array. On
// false the three pointers are left untouched.
bool NiTriBasedGeom::GetTriangle(uint16_t usTriangle, NiPoint3*& pkP0, NiPoint3*& pkP1, NiPoint3*& pkP2) const {
  auto* pkData = NiDynamicCast<NiTriBasedGeomData>(GetModelData());
  uint16_t usI0, usI1, usI2;
  if (!pkData || !pkData->GetVertices() || !pkData->GetTriangleIndices(usTriangle, usI0, usI1, usI2)) return false;
  NiPoint3* pkVertices = pkData->GetVertices();
  pkP0 = pkVertices + usI0;
  pkP1 = pkVertices + usI1;
  pkP2 = pkVertices + usI2;
  return true;
}

void NiTriBasedGeom::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiGeometry::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
