// Status-effect, skill and action notifications: effects added, removed and
// timed, skill cool times cleared, learned skills replaced, and packets for
// the action a unit performs.
#include <memory>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchAction.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/ISkillTreePort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/IStatusEffectPort.h"
#include "client/net/records/SEffectNotify.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CEffect.h"
#include "rules/units/QdControlUnit.h"

namespace {

// Applies effect, skill and action packets to the unit they name. A handler looks its target up in
// the registry and then works through the pilot found there, on its unit, its actor or the status
// effect port. Effect changes for a pilot that is only reserved are kept by the port, and action
// packets without an actor are buffered by the registry. Each handler answers true, also when the
// target or a port is missing, so such packets simply end here.
constexpr int kReplacedSkillGroup = 4;

void RefreshEffectVisibility(IDispatchRegistry& registry) {
  if (IDispatchWorld* world = registry.GetWorld()) world->RefreshActorVisibility();
}

bool OnEffectAdded(uint16_t, Kt::Stream& packet) {
  SEffectNotify notify;
  // A notify that cannot be read is dropped before a port is touched.
  if (!notify.ReadFromPacket(packet)) return true;
  IDispatchRegistry* registry = Ports().registry;
  IStatusEffectPort* effects = Ports().statusEffects;
  if (registry == nullptr || effects == nullptr) return true;
  // A pilot that exists gets the effect now, a reserved one has it kept, and an unknown target
  // gets nothing. The lookup comes first, so an existing pilot wins over a reservation.
  if (registry->FindPilot(notify.kKey.kTargetGuid) != nullptr) {
    effects->ApplyEffectNotify(notify);
  } else if (registry->IsReservedPilot(notify.kKey.kTargetGuid)) {
    effects->KeepReservedEffect(notify);
  }
  RefreshEffectVisibility(*registry);
  return true;
}

bool OnEffectRemoved(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  int32_t effectNo = 0;
  packet.Pop(guid);
  packet.Pop(effectNo);
  IDispatchRegistry* registry = Ports().registry;
  IStatusEffectPort* effects = Ports().statusEffects;
  if (registry == nullptr || effects == nullptr) return true;
  if (IDispatchPilot* pilot = registry->FindPilot(guid)) {
    effects->RemoveEffectNotify(*pilot, effectNo);
  } else if (registry->IsReservedPilot(guid)) {
    // There is no pilot object to pass yet, so the removal is kept by guid and effect number.
    effects->KeepReservedEffectRemoval(guid, effectNo);
  }
  RefreshEffectVisibility(*registry);
  return true;
}

bool OnEffectsCleared(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  packet.Pop(guid);
  IDispatchRegistry* registry = Ports().registry;
  IStatusEffectPort* effects = Ports().statusEffects;
  if (registry == nullptr || effects == nullptr) return true;
  if (IDispatchPilot* pilot = registry->FindPilot(guid)) {
    effects->RemoveAllStatusEffect(*pilot);
  } else if (registry->IsReservedPilot(guid)) {
    effects->DropReservedEffects(guid);
  }
  return true;
}

bool OnEffectEndTime(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  int32_t effectNo = 0;
  uint32_t endTime = 0;
  packet.Pop(guid);
  packet.Pop(effectNo);
  packet.Pop(endTime);
  IDispatchRegistry* registry = Ports().registry;
  // Each step passes a null on to the next, so the single test on effect covers a missing
  // registry, pilot, unit or effect.
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(guid) : nullptr;
  CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  CEffect* effect = unit != nullptr ? unit->GetEffectMgr().FindEffect(effectNo, true) : nullptr;
  if (effect == nullptr) return true;
  effect->SetEndTime(static_cast<int32_t>(endTime));
  // The window hears of the new time only after the effect was found and updated, so it shows no
  // time for an effect the unit does not have.
  if (IStateWindowPort* windows = Ports().windows) windows->RefreshBuffTime(effectNo, endTime);
  return true;
}

bool OnCoolTimesCleared(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  packet.Pop(guid);
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(guid) : nullptr;
  if (pilot == nullptr) return true;
  // Unit and actor are independent and either may be missing. The unit's cool times are cleared
  // before the actor rebuilds its own.
  if (CUnit* unit = pilot->GetUnit()) unit->GetSkill().ClearCoolTime();
  if (IDispatchActor* actor = pilot->GetActor()) actor->RebuildCoolTimes();
  return true;
}

// The current action of that number takes a copy of the whole packet.
bool OnActionPacket(uint16_t type, Kt::Stream& packet) {
  Kt::GUID guid;
  int32_t actionNo = 0;
  packet.Pop(guid);
  packet.Pop(actionNo);
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return true;
  IDispatchActor* actor = registry->FindActor(guid);
  if (actor == nullptr) {
    // Whether the guid is really reserved is not checked here; the registry gets the guid, the
    // packet and its type and decides.
    registry->BufferReservedPilotPacket(guid, packet, type);
    return true;
  }
  IDispatchAction* action = actor->GetAction();
  // The number test drops a packet meant for an action the actor is no longer performing. The
  // action becomes the owner of the copy, so the caller's stream is not tied to its lifetime.
  if (action != nullptr && action->GetActionNo() == actionNo) action->SetActionPacket(std::make_unique<Kt::Stream>(packet));
  return true;
}

// The running state and the effect of each replaced skill end first.
void EndReplacedSkills(IDispatchPilot& pilot, QdControlUnit& unit) {
  IDispatchActor* actor = pilot.GetActor();
  IStatusEffectPort* effects = Ports().statusEffects;
  const CSkillDefMgr& defs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  // The list has no count: the first number of 0 or less ends it.
  for (int index = 0;; ++index) {
    const int32_t skillNo = unit.GetMySkill().GetSkillAt(kReplacedSkillGroup, index);
    if (skillNo <= 0) break;
    if (actor != nullptr) actor->StartSkillStep(skillNo, false);
    const CSkillDef* def = defs.GetDef(skillNo);
    // Only the effect part is skipped, with continue, so the later skills in the group still get
    // their step ended. The null test on def has to precede the call through it.
    if (def == nullptr || def->GetEffectNo() <= 0 || effects == nullptr) continue;
    effects->RemoveStatusEffect(pilot, def->GetEffectNo());
    effects->OnEffectEnded(pilot, def->GetEffectNo());
  }
}

bool OnLearnedSkills(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  packet.Pop(guid);
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(guid) : nullptr;
  // A dynamic_cast of null gives null, so one test covers a missing registry, pilot or unit and a
  // unit of another class. Past it, registry and pilot are known to be valid and are used without
  // further checks.
  auto* unit = dynamic_cast<QdControlUnit*>(pilot != nullptr ? pilot->GetUnit() : nullptr);
  if (unit == nullptr) return true;
  // This must run before ReadFromPacket: it walks the skill list the unit still holds, which the
  // read then replaces.
  EndReplacedSkills(*pilot, *unit);
  unit->GetMySkill().ReadFromPacket(packet);
  // Other players' skills are stored as well, but the actor's skill sets, the skill tree and the
  // windows below are refreshed for the own player alone.
  if (!registry->IsMyPlayer(guid)) return true;
  if (IDispatchActor* actor = pilot->GetActor()) actor->TakeSkillSets(unit->GetMySkill().GetSkillSet());
  if (ISkillTreePort* tree = Ports().skillTree) tree->Reanalyse(*unit);
  CallScript("UI_SKILLWND_Refresh_All_New");
  InvalidateOpenWindow(L"QuickInv");
  if (IStateWindowPort* windows = Ports().windows) windows->RefreshPetSkillNotice(*unit);
  return true;
}

}  // namespace

// Each type is registered even if one before it failed; a single failure makes the whole result
// false.
bool RegisterEffectCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {13100}, OnEffectAdded);
  ok = RegisterPacketCases(router, {13101}, OnEffectRemoved) && ok;
  ok = RegisterPacketCases(router, {13104}, OnEffectsCleared) && ok;
  ok = RegisterPacketCases(router, {13109}, OnEffectEndTime) && ok;
  ok = RegisterPacketCases(router, {4135}, OnCoolTimesCleared) && ok;
  ok = RegisterPacketCases(router, {13106}, OnActionPacket) && ok;
  ok = RegisterPacketCases(router, {12430}, OnLearnedSkills) && ok;
  return ok;
}
