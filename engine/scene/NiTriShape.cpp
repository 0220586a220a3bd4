/*
 * Ties a scene object to indexed triangle list data and hands itself to the renderer's triangle
 * shape call when drawn.
 */
#include "engine/scene/NiTriShape.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriShape, NiTriBasedGeom);

// The index list must hold three entries per triangle, since the data take their length from
// usTriangles and not from the array.
NiTriShape::NiTriShape(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                       NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles,
                       uint16_t* pusTriList)
    : NiTriBasedGeom(new NiTriShapeData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod,
                                        usTriangles, pusTriList)) {}

void NiTriShape::RenderImmediate(NiRenderer* pkRenderer) {
  NiTriBasedGeom::RenderImmediate(pkRenderer);
  pkRenderer->RenderTriShape(this);
}

NiObject* NiTriShape::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiTriShape;
  // The clone starts without data; what it gets comes from CopyMembers.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiTriShape::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriBasedGeom::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
