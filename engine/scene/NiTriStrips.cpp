/*
 * Wraps strip geometry data in a scene object that can be drawn, cloned and listed for debugging.
 * The long constructor packs the raw arrays into a new NiTriStripsData and gives it to the base
 * class, which the other methods build on.
 */
#include "engine/scene/NiTriStrips.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiRenderer.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiTriStrips, NiTriBasedGeom);

NiTriStrips::NiTriStrips(uint16_t usVertices, NiPoint3* pkVertex, NiPoint3* pkNormal, NiColorA* pkColor,
                         NiPoint2* pkTexture, uint16_t usTextureSets, uint16_t usNBTMethod, uint16_t usTriangles,
                         uint16_t usStrips, uint16_t* pusStripLengths, uint16_t* pusStripLists)
    : NiTriBasedGeom(new NiTriStripsData(usVertices, pkVertex, pkNormal, pkColor, pkTexture, usTextureSets, usNBTMethod,
                                         usTriangles, usStrips, pusStripLengths, pusStripLists)) {}

void NiTriStrips::RenderImmediate(NiRenderer* pkRenderer) {
  NiTriBasedGeom::RenderImmediate(pkRenderer);
  // The base step runs first; the renderer then gets the whole object, not just its data.
  pkRenderer->RenderTriStrips(this);
}

NiObject* NiTriStrips::CreateClone(NiCloneContext& kContext) {
  // Starts from an empty object; CopyMembers fills it, as this class has no fields of its own.
  auto* pkClone = new NiTriStrips;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiTriStrips::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriBasedGeom::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
