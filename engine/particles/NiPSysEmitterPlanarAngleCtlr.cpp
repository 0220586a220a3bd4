/*
 * Ties a float controller to the planar angle of its bound NiPSysEmitter. The angle is handed over
 * in whatever unit the emitter uses, since neither the read nor the write converts it.
 */
#include "engine/particles/NiPSysEmitterPlanarAngleCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterPlanarAngleCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterPlanarAngleCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterPlanarAngleCtlr::CreateClone(NiCloneContext& kContext) {
  // A new controller class needs its own override like this one, because the concrete type is
  // named here and CopyMembers only fills the object in.
  auto* pkClone = new NiPSysEmitterPlanarAngleCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterPlanarAngleCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetPlanarAngle();
  return true;
}

void NiPSysEmitterPlanarAngleCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetPlanarAngle(fValue);
}

void NiPSysEmitterPlanarAngleCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
