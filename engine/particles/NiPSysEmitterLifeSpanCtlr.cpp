/*
 * Ties a float controller to the life span held by its bound NiPSysEmitter. A value passes
 * straight through the emitter's getter or setter, with no scaling or clamping on this side.
 */
#include "engine/particles/NiPSysEmitterLifeSpanCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterLifeSpanCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterLifeSpanCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterLifeSpanCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysEmitterLifeSpanCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterLifeSpanCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  // The lookup can come back null, and then the caller gets false and an unchanged fValue.
  if (!pkModifier) return false;
  fValue = pkModifier->GetLifeSpan();
  return true;
}

void NiPSysEmitterLifeSpanCtlr::WriteModifierValue(float fValue) {
  // The same null case makes a write a no-op.
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetLifeSpan(fValue);
}

void NiPSysEmitterLifeSpanCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
