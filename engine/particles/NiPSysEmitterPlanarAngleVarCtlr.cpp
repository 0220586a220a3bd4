/*
 * Ties a float controller to the planar angle spread of its bound NiPSysEmitter. It drives the
 * spread alone; the planar angle itself is not read or written here.
 */
#include "engine/particles/NiPSysEmitterPlanarAngleVarCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterPlanarAngleVarCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterPlanarAngleVarCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  // The kind given here and the template argument of BoundModifierAs below have to stay the same.
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterPlanarAngleVarCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysEmitterPlanarAngleVarCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterPlanarAngleVarCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetPlanarAngleVar();
  return true;
}

void NiPSysEmitterPlanarAngleVarCtlr::WriteModifierValue(float fValue) {
  // The emitter is looked up on each write, and a null result skips the setter.
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetPlanarAngleVar(fValue);
}

void NiPSysEmitterPlanarAngleVarCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
