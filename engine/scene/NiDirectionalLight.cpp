/*
 * Keeps the light's world direction in step with its world rotation and hands it on to clones.
 */
#include "engine/scene/NiDirectionalLight.h"

#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiDirectionalLight, NiLight);

void NiDirectionalLight::ComputeWorldTransform() {
  NiLight::ComputeWorldTransform();
  // Column 0 is the local x axis in world space, so the base class has to refresh the rotation
  // first.
  m_kWorldDir = GetWorldRotate().GetCol(0);
  IncRevisionID();
}

NiObject* NiDirectionalLight::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiDirectionalLight;
  CopyMembers(pkClone, kContext);
  pkClone->m_kWorldDir = m_kWorldDir;
  return pkClone;
}

void NiDirectionalLight::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiLight::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
