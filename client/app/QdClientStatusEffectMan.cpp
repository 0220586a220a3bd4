/*
 * Passes script requests about status effects on to QdStatusEffectMan, after trading the action
 * pilot a script names for its face in the current status-effect world. Calls for a pilot go
 * through FaceOfPilot first, and without a face they end there. No state is kept here: instances
 * live on the faces, so the calls need no order among themselves, but a status-effect world has to
 * be current for them to do anything.
 */
#include "client/app/QdClientStatusEffectMan.h"

#include "client/world/actions/IActionPilot.h"
#include "client/world/effects/IStatusEffectPilot.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddArg.h"

namespace {

// The look-up goes by GUID and is not a plain read: in QdClientStatusEffectWorld, FindPilot makes
// a missing face and moves the effects over when the pilot's actor has changed.
IStatusEffectPilot* FaceOfPilot(const IActionPilot* pkPilot) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  return pkWorld != nullptr && pkPilot != nullptr ? pkWorld->FindPilot(pkPilot->GetGuid()) : nullptr;
}

QdStatusEffectMan& ScriptEffectMan() { return QdStatusEffectMan::Instance(); }

}  // namespace

QdClientStatusEffectMan& QdClientStatusEffectMan::Instance() {
  static QdClientStatusEffectMan s_kMan;
  return s_kMan;
}

// Added as a new effect that is not kept when it exists, with no times,
// key or end date.
void QdClientStatusEffectMan::AddStatusEffect(IActionPilot& kPilot, IActionPilot* pkCaster, int32_t iActionInstanceID,
                                              int32_t iEffectNo, int32_t iValue) {
  IStatusEffectPilot* pkFace = FaceOfPilot(&kPilot);
  if (pkFace == nullptr) return;
  // The caster may be null or have no face; the effect is still added, with a null caster. Looking
  // up the caster second leaves pkFace valid, because a look-up never drops a face.
  ScriptEffectMan().AddStatusEffect(pkFace, FaceOfPilot(pkCaster), iActionInstanceID, iEffectNo, iValue, false, true, 0,
                                    0, 0, 0, nullptr);
}

void QdClientStatusEffectMan::ShowPlayerEffectNotice(int32_t iEffectNo) {
  IStatusEffectWorld* pkWorld = IStatusEffectWorld::GetCurrent();
  IStatusEffectPilot* pkPlayer = pkWorld != nullptr ? pkWorld->GetPlayerPilot() : nullptr;
  if (pkPlayer != nullptr) ScriptEffectMan().ShowEffectMessage(iEffectNo, pkPlayer);
}

void QdClientStatusEffectMan::RemoveStatusEffect(IActionPilot& kPilot, int32_t iEffectNo) {
  if (IStatusEffectPilot* pkFace = FaceOfPilot(&kPilot)) ScriptEffectMan().RemoveStatusEffect(pkFace, iEffectNo);
}

// The pilot is its own caster; the instance shows at once and is not kept.
int32_t QdClientStatusEffectMan::AddStatusEffectToActor(IActionPilot& kPilot, const char* pcName, int32_t iEffectNo,
                                                        int32_t iScriptParam, int32_t iValue) {
  IStatusEffectPilot* pkFace = FaceOfPilot(&kPilot);
  // -1 stands for nothing added, both for a pilot without a face and for a null name.
  if (pkFace == nullptr || pcName == nullptr) return -1;
  SStatusEffectAddArg kArg;
  kArg.pkPilot = pkFace;
  kArg.pkCaster = pkFace;
  kArg.kDefinitionID = pcName;
  kArg.iEffectID = iEffectNo;
  kArg.iKey = iScriptParam;
  kArg.iEffectValue = iValue;
  kArg.bNewlyAdded = true;
  return ScriptEffectMan().AddStatusEffectToActor(kArg);
}

void QdClientStatusEffectMan::RemoveStatusEffectFromActor(IActionPilot& kPilot, int32_t iEffectNo) {
  if (IStatusEffectPilot* pkFace = FaceOfPilot(&kPilot))
    ScriptEffectMan().RemoveStatusEffectFromActor(pkFace, iEffectNo);
}

// The key picks out one instance, not an effect number: QdClientStatusEffectPilot::DropEffects
// passes an instance's GetSerial() to the same manager call.
void QdClientStatusEffectMan::RemoveStatusEffectFromActor2(IActionPilot& kPilot, int32_t iKey) {
  if (IStatusEffectPilot* pkFace = FaceOfPilot(&kPilot)) ScriptEffectMan().RemoveStatusEffectFromActor2(pkFace, iKey);
}

void QdClientStatusEffectMan::RemoveAllStatusEffect(IActionPilot& kPilot) {
  if (IStatusEffectPilot* pkFace = FaceOfPilot(&kPilot)) ScriptEffectMan().RemoveAllStatusEffect(pkFace, false);
}
