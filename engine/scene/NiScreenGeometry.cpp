/*
 * Cloning makes an empty shape and lets the inherited CopyMembers fill it, so this type adds no
 * state of its own beyond a debug header.
 */
#include "engine/scene/NiScreenGeometry.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiScreenGeometry, NiTriShape);

NiObject* NiScreenGeometry::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiScreenGeometry;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiScreenGeometry::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiTriShape::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
