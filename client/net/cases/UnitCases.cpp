// Unit, ability and world notifications: removals, revival, ability
// changes, the player's ability maps, the map's owner, state and script.
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "client/net/DispatchLog.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchSession.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IPvPPort.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/records/SOptionalGuid.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/MissionNotices.h"
#include "client/net/state/ProcessStateChange.h"
#include "client/net/state/UnitRemoval.h"
#include "client/script/ScriptCall.h"
#include "rules/units/CUnit.h"
#include "rules/units/SAbilValue.h"
#include "rules/units/SAbilValue64.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Applies unit, ability and world notifications to the game state and then refreshes what the
// player sees. Handlers look up the pilot, player or world through the ports and usually return
// true without acting when it is missing. Revival and ability changes for a pilot not yet present
// are instead buffered in the registry under the unit's GUID. State is changed before windows are
// refreshed, so that they show the new values.
constexpr int32_t kReviveEffect = 10100;
constexpr uint16_t kStatPointsAbil = 21;
constexpr uint16_t kSkillPointsAbil = 1001;

IStateWindowPort* UnitWindows() { return Ports().windows; }

void RefreshCharInfo() {
  if (IStateWindowPort* windows = UnitWindows()) windows->RefreshCharInfo();
}

bool OnRemoveCharacter(uint16_t type, Kt::Stream& packet) {
  // The flag is 1 for packet 12335 and 0 for 12336, the other number registered for this handler.
  Recv_PT_M_C_NFY_REMOVE_CHARACTER(packet, type == 12335 ? 1 : 0);
  return true;
}

bool OnPlayerAbilMaps(uint16_t, Kt::Stream& packet) {
  IDispatchPlayer* player = LocalPlayerRecord();
  if (player == nullptr) return true;
  // The maps are read before the refresh; the other way round the character window would be
  // refreshed from the old values.
  player->ReadAbilMaps(packet);
  RefreshCharInfo();
  return true;
}

bool OnLevelCheck(uint16_t, Kt::Stream&) {
  IDispatchRegistry* registry = Ports().registry;
  IDispatchActor* actor = registry != nullptr ? registry->GetPlayerActor() : nullptr;
  // Without an actor the help is not opened either, even if the window port exists.
  if (actor == nullptr) return true;
  actor->ShowExpNumber(0);
  if (IStateWindowPort* windows = UnitWindows()) windows->ActivateHelp(L"Check_Lv", 0);
  return true;
}

bool OnWorldStartScript(uint16_t, Kt::Stream&) {
  IDispatchWorld* world = CurrentWorld();
  if (world == nullptr) return true;
  const std::string script = world->GetStartScript();
  // A world without a start script returns here, so the HP bar option is not applied for it
  // either.
  if (script.empty()) return true;
  if (IDispatchSession* session = Ports().session) {
    // The option is applied before the script starts; any nonzero value turns the switch on.
    session->SetBattleHpBarSwitch(session->GetOptionValue("ETC", "BATTLEOP_DISPLAY_HPBAR") != 0);
  }
  CallScript(script.c_str(), world->ScriptValue());
  return true;
}

bool OnUnitPosition(uint16_t, Kt::Stream& packet) {
  if (IDispatchWorld* world = CurrentWorld()) {
    world->RecvUnitPosChange(packet);
  } else {
    DispatchDebugLine("[ASSERT](%s-%d) g_pkWorld\n", "HandlePacket", __LINE__);
  }
  return true;
}

bool OnMapOwner(uint16_t, Kt::Stream& packet) {
  IDispatchWorld* world = CurrentWorld();
  if (world == nullptr) return true;
  SOptionalGuid owner;
  owner.ReadFromPacket(packet);
  world->SetOwnerInfo(owner);
  return true;
}

bool OnWorldState(uint16_t, Kt::Stream& packet) {
  IDispatchWorld* world = CurrentWorld();
  if (world == nullptr) return true;
  uint32_t flags = 0;
  packet.Pop(flags);
  world->SetStateFlags(flags);
  // The flags are stored in any case, but only bit 0 leads further: 3 goes on, while 2 stops here.
  if ((flags & 1) == 0) return true;
  // The battle square status is read from the rest of this packet, after the flags. Without the
  // PvP port it stays unread, and the actors are still re-equipped.
  if (IPvPPort* pvp = Ports().pvp) pvp->BattleSquareReadStatus(packet);
  world->ReequipAllActors();
  return true;
}

bool OnAbilChangeWithCaster(uint16_t, Kt::Stream& packet) {
  Kt::GUID unit;
  uint16_t type = 0;
  int32_t value = 0;
  Kt::GUID caster;
  int32_t unused = 0;
  int32_t difference = 0;
  packet.Pop(unit);
  packet.Pop(type);
  packet.Pop(value);
  packet.Pop(caster);
  // Popped only to move the stream on; without this line, difference would take the value of this
  // field.
  packet.Pop(unused);
  packet.Pop(difference);
  IDispatchRegistry* registry = Ports().registry;
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(unit) : nullptr;
  if (pilot == nullptr) return true;
  // The display needs an actor, but the value is stored on the pilot even when there is none.
  if (IDispatchActor* actor = pilot->GetActor()) actor->ShowAbilChange(caster, type, value, difference);
  pilot->SetAbil(type, value);
  return true;
}

// Updates the display after OnRevival has set the new state. The flag controls the effect and
// gauge of the main actor only; a sub actor gets the effect and can be hit again either way.
void ShowRevival(IDispatchPilot& pilot, CUnit* unit, int32_t hp, bool showEffect) {
  IDispatchActor* actor = pilot.GetActor();
  if (actor == nullptr) return;
  // The pilot's own GUID stands in when it has no unit.
  const Kt::GUID guid = unit != nullptr ? unit->GetID() : pilot.GetGuid();
  actor->RebuildCoolTimes();
  if (showEffect) {
    actor->AddEffect(kReviveEffect, guid, 1);
    actor->RefreshHPGaugeBar(0, hp, nullptr, false);
  }
  actor->UpdateName(std::wstring());
  if (IDispatchActor* sub = actor->GetSubPlayerActor()) {
    sub->AddEffect(kReviveEffect, guid, 1);
    sub->SetCanHit(true);
  }
}

bool OnRevival(uint16_t type, Kt::Stream& packet) {
  Kt::GUID guid;
  int32_t hp = 0;
  int32_t mp = 0;
  uint8_t showEffect = 0;
  packet.Pop(guid);
  packet.Pop(hp);
  packet.Pop(mp);
  packet.Pop(showEffect);
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return true;
  if (IDispatchPilot* pilot = registry->FindPilot(guid)) {
    // HP and MP go through the same path as ordinary ability changes, as types 101 and 105, before
    // anything is displayed.
    Process_State_Change(*pilot, 1, SAbilValue(101, hp));
    Process_State_Change(*pilot, 1, SAbilValue(105, mp));
    CUnit* unit = pilot->GetUnit();
    // Cool times are cleared here first, because ShowRevival then has the actor rebuild its own.
    if (unit != nullptr) unit->GetSkill().ClearCoolTime();
    ShowRevival(*pilot, unit, hp, showEffect != 0);
  } else {
    // The pilot is not here yet, so the packet is kept under its GUID, together with the type that
    // tells how to handle it.
    registry->BufferReservedPilotPacket(guid, packet, type);
  }
  // The death dialogs of the local player are closed even if the pilot was not found above.
  if (!registry->IsMyPlayer(guid)) return true;
  XUI::CXUI_Manager::Instance().Close(L"DeadDlg");
  XUI::CXUI_Manager::Instance().Close(L"DeadDlg_NoRevive");
  RefreshCharInfo();
  if (IStateWindowPort* windows = UnitWindows()) windows->CloseDeathDialogs();
  return true;
}

bool IsOwnPet(IDispatchRegistry& registry, IDispatchPilot* pilot) {
  CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  CUnit* player = registry.GetPlayerUnit();
  if (unit == nullptr || player == nullptr || !unit->IsUnitType(UT_PET)) return false;
  const Kt::GUID pet = ActivePetGuid(*player);
  // The null check keeps a player without an active pet from matching a unit whose ID is null as
  // well.
  return !pet.IsNull() && pet == unit->GetID();
}

// Compares a change with the points held before the packet. With 3 stat points before, a change to
// 5 opens the status window and starts the blinking, a change to 2 does nothing, and a change to 0
// closes the window. Skill points only start a blink when they rise; there is no closing step for
// them.
void NotePointRise(const SAbilValue& change, int32_t statPoints, int32_t skillPoints) {
  if (change.wType == kStatPointsAbil && change.iValue > statPoints) {
    XUI::CXUI_Manager::Instance().Activate(L"FRM_STATUS_UP", false, std::wstring());
    CallScript("SetStatusBtnBlink", true);
  } else if (change.wType == kStatPointsAbil && change.iValue <= 0) {
    XUI::CXUI_Manager::Instance().Close(L"FRM_STATUS_UP");
  } else if (change.wType == kSkillPointsAbil && change.iValue > skillPoints) {
    CallScript("SetSkillIconBlink_InMainUI", true);
  }
}

bool OnAbilChanges(uint16_t type, Kt::Stream& packet) {
  Kt::GUID guid;
  uint8_t mode = 0;
  uint8_t count = 0;
  packet.Pop(guid);
  packet.Pop(mode);
  packet.Pop(count);
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return true;
  IDispatchPilot* pilot = registry->FindPilot(guid);
  const bool ownPet = IsOwnPet(*registry, pilot);
  const bool ownPlayer = registry->IsMyPlayer(guid);
  CUnit* player = registry->GetPlayerUnit();
  // Both point values are taken before the loop, because applying the changes may alter them; read
  // later, a rise could be compared with itself and missed.
  const int32_t statPoints = player != nullptr ? player->GetAbil(kStatPointsAbil) : 0;
  const int32_t skillPoints = player != nullptr ? player->GetAbil(kSkillPointsAbil) : 0;
  IStateWindowPort* windows = UnitWindows();
  for (uint8_t i = 0; i < count; ++i) {
    SAbilValue change;
    packet.Pop(change);
    // Changes are popped even without a pilot, since one of them may bring HP to 0 or below, which
    // the branch below looks for.
    if (pilot != nullptr) {
      Process_State_Change(*pilot, mode, change);
      if (windows != nullptr) windows->RefreshAchievementEntry(change.wType);
    } else if (change.wType == 101 && change.iValue <= 0) {
      DispatchDebugLine("Recv_PT_M_C_NFY_STATE_CHANGE2 AT_HP ==0 But Pilot Is Null. Try to Remove From Reserved Pilot\n");
      // A unit that is already dead need not wait for its pilot: its reserved entry is handed to
      // the removal call, and the return skips the buffering after the loop.
      registry->BufferReservedPilotPacketNotUnitTypeRemove(guid, UT_PLAYER, packet, "HandlePacket", __LINE__);
      return true;
    }
    if (ownPlayer) NotePointRise(change, statPoints, skillPoints);
  }
  // Reached without a pilot only if no change brought HP to 0 or below.
  if (pilot == nullptr) registry->BufferReservedPilotPacket(guid, packet, type);
  if (ownPlayer) {
    RefreshCharInfo();
    return true;
  }
  XUI::CXUI_Wnd* charInfo = FindOpenWindow(L"CharInfo");
  // The pet panel is refilled only while the character window is open and the changed unit is the
  // player's active pet.
  if (windows != nullptr && charInfo != nullptr && ownPet) {
    windows->FillPetInfoPanel(charInfo->GetControl(L"FRM_PET_INFO"), guid);
  }
  return true;
}

// A unit that is not present reads nothing more and keeps nothing.
bool OnAbilChanges64(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  packet.Pop(guid);
  IDispatchRegistry* registry = Ports().registry;
  if (registry == nullptr) return true;
  IDispatchPilot* pilot = registry->FindPilot(guid);
  if (pilot == nullptr) return true;
  uint8_t count = 0;
  packet.Pop(count);
  std::vector<SAbilValue64> changes;
  for (uint8_t i = 0; i < count; ++i) {
    SAbilValue64 change;
    packet.Pop(change);
    // Type 512 is popped like the others, to keep the stream aligned, but is not applied.
    if (change.wType != 512) changes.push_back(change);
  }
  // Changes are applied only after the whole list has been read, in packet order.
  for (const SAbilValue64& change : changes) Process_State_Change64(pilot, change);
  if (registry->IsMyPlayer(guid)) RefreshCharInfo();
  return true;
}

}  // namespace

// The handlers named in HandlerCase are defined elsewhere; the rest are the functions above. Each
// registration runs before && ok is evaluated, so one failure makes the result false without
// stopping the others.
bool RegisterUnitCases(PacketRouter& router) {
  bool ok = RegisterPacketCases(router, {12335, 12336}, OnRemoveCharacter);
  ok = RegisterPacketCases(router, {12361}, HandlerCase<Recv_ChainAttack>) && ok;
  ok = RegisterPacketCases(router, {12369}, HandlerCase<Recv_PT_M_C_ANS_PICKUPGBOX>) && ok;
  ok = RegisterPacketCases(router, {14301}, HandlerCase<Recv_PT_M_C_NFY_SHINESTONE_MSG>) && ok;
  ok = RegisterPacketCases(router, {12425}, OnPlayerAbilMaps) && ok;
  ok = RegisterPacketCases(router, {12360}, OnLevelCheck) && ok;
  ok = RegisterPacketCases(router, {13202}, OnWorldStartScript) && ok;
  ok = RegisterPacketCases(router, {63}, OnUnitPosition) && ok;
  ok = RegisterPacketCases(router, {105}, OnMapOwner) && ok;
  ok = RegisterPacketCases(router, {12990}, OnWorldState) && ok;
  ok = RegisterPacketCases(router, {12563}, OnAbilChangeWithCaster) && ok;
  ok = RegisterPacketCases(router, {65}, OnRevival) && ok;
  ok = RegisterPacketCases(router, {12419}, OnAbilChanges) && ok;
  ok = RegisterPacketCases(router, {12441}, OnAbilChanges64) && ok;
  return ok;
}
