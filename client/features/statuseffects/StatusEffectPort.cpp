/*
 * Turns the dispatcher's effect notices into calls on the single QdStatusEffectMan and keeps no
 * state of its own. Notices that add or reserve an effect are first copied by InfoOf into the
 * manager's record. Removals from a present pilot first exchange the dispatcher's pilot for the
 * status effects' own, while work on reservations needs only the GUID.
 */
#include "client/features/statuseffects/StatusEffectPort.h"

#include "client/net/ports/IDispatchPilot.h"
#include "client/net/records/SEffectNotify.h"
#include "client/world/effects/IStatusEffectWorld.h"
#include "client/world/effects/QdStatusEffectMan.h"
#include "client/world/effects/SStatusEffectAddInfo.h"

namespace {

// The result is null both when no world is set and when the world does not know the GUID. The
// callers hand it on to the manager unchecked.
IStatusEffectPilot* StatusPilotOf(IDispatchPilot& pilot) {
  IStatusEffectWorld* world = IStatusEffectWorld::GetCurrent();
  return world != nullptr ? world->FindPilot(pilot.GetGuid()) : nullptr;
}

QdStatusEffectMan& Man() { return QdStatusEffectMan::Instance(); }

}  // namespace

// The notice's values in wire order: the key, then after the caster the
// action instance, the effect value and the start and end times.
SStatusEffectAddInfo StatusEffectPort::InfoOf(const SEffectNotify& notify) {
  SStatusEffectAddInfo info;
  info.kTargetGuid = notify.kKey.kTargetGuid;
  info.iEffectID = notify.kKey.iEffectNo;
  info.kCasterGuid = notify.kCasterGuid;
  // Not to be confused with the notice's kKey, which gives the target and the effect number: iKey
  // is the separate number in iValueA.
  info.iKey = notify.iValueA;
  info.iActionInstanceID = notify.iValueB;
  info.iEffectValue = notify.iValueC;
  info.dwStartTime = notify.dwValueD;
  info.dwEndTime = notify.dwValueE;
  info.kEndDate = notify.kTime;
  return info;
}

void StatusEffectPort::ApplyEffectNotify(const SEffectNotify& notify) { Man().AddStatusEffectFromInfo(InfoOf(notify)); }

void StatusEffectPort::KeepReservedEffect(const SEffectNotify& notify) { Man().ReserveAddEffect(InfoOf(notify)); }

void StatusEffectPort::RemoveEffectNotify(IDispatchPilot& pilot, int32_t effectNo) {
  Man().RemoveStatusEffectAndNotify(StatusPilotOf(pilot), effectNo);
}

void StatusEffectPort::KeepReservedEffectRemoval(const Kt::GUID& guid, int32_t effectNo) {
  Man().ReserveRemoveEffect(guid, effectNo);
}

void StatusEffectPort::RemoveAllStatusEffect(IDispatchPilot& pilot) {
  Man().RemoveAllStatusEffect(StatusPilotOf(pilot), false);
}

void StatusEffectPort::DropReservedEffects(const Kt::GUID& guid) { Man().ClearReservedEffects(guid); }

void StatusEffectPort::RemoveStatusEffect(IDispatchPilot& pilot, int32_t effectNo) {
  Man().RemoveStatusEffect(StatusPilotOf(pilot), effectNo);
}

void StatusEffectPort::OnEffectEnded(IDispatchPilot& pilot, int32_t effectNo) {
  Man().OnStatusEffectRemoved(StatusPilotOf(pilot), effectNo);
}
