/*
 * Ties a float controller to the declination spread of its bound NiPSysEmitter. Reading and
 * writing each look the emitter up again through BoundModifierAs, so no emitter pointer is kept
 * here.
 */
#include "engine/particles/NiPSysEmitterDeclinationVarCtlr.h"

#include "engine/particles/NiPSysEmitter.h"
#include "engine/scene/NiDebugStringArray.h"
#include "engine/system/NiMakeDebugString.h"

NiImplementTypeRecord(NiPSysEmitterDeclinationVarCtlr, NiPSysModifierFloatCtlr);

bool NiPSysEmitterDeclinationVarCtlr::AcceptsTarget(NiObjectNET* pkTarget) const {
  // This has to name the same kind that the read and write methods ask BoundModifierAs for.
  return AcceptsTargetOfKind(pkTarget, &NiPSysEmitter::ms_kTypeRecord);
}

NiObject* NiPSysEmitterDeclinationVarCtlr::CreateClone(NiCloneContext& kContext) {
  auto* pkClone = new NiPSysEmitterDeclinationVarCtlr;
  CopyMembers(pkClone, kContext);
  return pkClone;
}

bool NiPSysEmitterDeclinationVarCtlr::ReadModifierValue(float& fValue) const {
  const auto* pkModifier = BoundModifierAs<NiPSysEmitter>();
  if (!pkModifier) return false;
  fValue = pkModifier->GetDeclinationVar();
  return true;
}

void NiPSysEmitterDeclinationVarCtlr::WriteModifierValue(float fValue) {
  // A write with no bound emitter is dropped without any report.
  if (auto* pkModifier = BoundModifierAs<NiPSysEmitter>()) pkModifier->SetDeclinationVar(fValue);
}

void NiPSysEmitterDeclinationVarCtlr::AddDebugStrings(NiDebugStringArray& kLines) const {
  NiPSysModifierFloatCtlr::AddDebugStrings(kLines);
  kLines.Add(NiMakeDebugHeaderString(ms_kTypeRecord.GetName()));
}
