/*
 * Maps a sampled bool onto the app-culled flag of the target object, inverted: true clears the
 * flag, false sets it. Reading the current value back applies the same inversion, so both
 * directions agree. When a stream carries the old data link, the link pass builds the interpolator
 * from that data.
 */
#include "engine/animation/NiVisController.h"

#include "engine/animation/NiBoolInterpolator.h"
#include "engine/scene/NiAVObject.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiVisController, NiBoolInterpController);

void NiVisController::Update(float fTime) {
  bool bVisible = false;
  auto* pkObject = NiDynamicCast<NiAVObject>(m_pkTarget);
  // Sampling comes first, so it runs whatever the target is. When it yields no value, the flag
  // keeps its last state.
  if (UpdateBoolValue(fTime, bVisible) && pkObject) pkObject->SetAppCulled(!bVisible);
}

bool NiVisController::AcceptsTarget(NiObjectNET* pkTarget) const {
  return NiIsKindOf(&NiAVObject::ms_kTypeRecord, pkTarget);
}

void NiVisController::GetTargetBoolValue(bool& bValue) const {
  if (auto* pkObject = NiDynamicCast<NiAVObject>(m_pkTarget)) bValue = !pkObject->GetAppCulled();
}

NiObject* NiVisController::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiVisController;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

void NiVisController::LoadFromStream(NiNIFStream& kStream) {
  NiBoolInterpController::LoadFromStream(kStream);
  LoadOldDataLink(kStream);
}

void NiVisController::LinkFromStream(NiNIFStream& kStream) {
  NiBoolInterpController::LinkFromStream(kStream);
  // Stays after the base call, in the order the load pass read the links.
  if (!HasOldDataLink(kStream)) return;
  if (auto* pkData = kStream.ResolveLinkIDAs<NiBoolData>()) {
    m_spInterpolator = new NiBoolInterpolator(pkData);
    m_spInterpolator->CollapseKeys();
  }
}

void NiVisController::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiBoolInterpController::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
