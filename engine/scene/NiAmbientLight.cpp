/*
 * Gives the light its type record, cloning through CopyMembers, and debug text in which the base
 * class's lines come before its own header.
 */
#include "engine/scene/NiAmbientLight.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiAmbientLight, NiLight);

NiObject* NiAmbientLight::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiAmbientLight;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiAmbientLight::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiLight::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
