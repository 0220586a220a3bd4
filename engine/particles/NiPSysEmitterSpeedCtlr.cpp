/*
 * Ties a float controller to the speed of its bound NiPSysEmitter. The base class does the
 * binding, and the overrides here move one float to or from the emitter.
 */
#include "engine/particles/NiPSysEmitterSpeedCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterSpeedCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterSpeedCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterSpeedCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysEmitterSpeedCtlr;
  // Without this call the clone would keep its default state.
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterSpeedCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  // A missing emitter is an ordinary outcome, reported by false with fValue left alone.
  if (!pkModifier) return false;
  fValue = pkModifier->GetSpeed();
  return true;
}

void NiPSysEmitterSpeedCtlr::WriteModifierValue(float fValue) {
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetSpeed(fValue);
}

void NiPSysEmitterSpeedCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
