/*
 * Measures an occluder from its first three vertices, with vertex 0 as the corner both edges start
 * from; without them the result keeps bValid false.
 */
#include "client/world/render/OccluderPlane.h"

#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"

OccluderRectangle MeasureOccluder(const NiGeometry& kGeometry) {
  OccluderRectangle kRectangle;
  const NiGeometryData* pkData = kGeometry.GetModelData();
  if (!pkData || pkData->GetVertexCount() < 3 || !pkData->GetVertices()) return kRectangle;
  for (int i = 0; i < 3; ++i) kRectangle.akCorners[i] = kGeometry.GetWorldTransform() * pkData->GetVertices()[i];
  kRectangle.kU = kRectangle.akCorners[1] - kRectangle.akCorners[0];
  kRectangle.kV = kRectangle.akCorners[2] - kRectangle.akCorners[0];
  // Unitize returns the old length while making the edge unit, so an edge of length 8 gives 4
  // here.
  kRectangle.fHalfU = kRectangle.kU.Unitize() * 0.5f;
  kRectangle.fHalfV = kRectangle.kV.Unitize() * 0.5f;
  kRectangle.bValid = true;
  return kRectangle;
}
