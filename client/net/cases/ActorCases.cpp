// Units, actors, pets and effects: extra abilities, hyper moves, teleports,
// action parameters and steps, pets, effect data, the awake charge,
// interactive emotions, revival, input locks and hidden actors.
#include <memory>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "base/text/vstring.h"
#include "client/net/DispatchOutput.h"
#include "client/net/DispatchText.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/ScriptPacketLoan.h"
#include "client/net/cases/CaseGroups.h"
#include "client/net/cases/CaseSupport.h"
#include "client/net/ports/IDispatchAction.h"
#include "client/net/ports/IDispatchActor.h"
#include "client/net/ports/IDispatchPilot.h"
#include "client/net/ports/IDispatchPlayer.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/IDispatchWorld.h"
#include "client/net/ports/IStateWindowPort.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/state/CoupleAndPetNotices.h"
#include "client/net/state/LocalPlayer.h"
#include "client/net/state/MissionNotices.h"
#include "client/net/state/PetInventory.h"
#include "client/script/ScriptCall.h"
#include "client/script/lwGUID.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/skills/CEffect.h"
#include "rules/skills/SActArg.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/units/QdControlUnit.h"
#include "rules/units/SAbilValue.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Button.h"

namespace {

// Type number of the answer packet that OnEmotionRequest builds for the accept button.
constexpr uint16_t kEmotionAnswer = 20303;
// The skill type whose steps OnSkillStep moves on; other types are simply ended.
constexpr int32_t kStepSkillType = 4;

IDispatchRegistry* ActorRegistry() { return Ports().registry; }

// Null without a registry as well as without a player actor, so callers need one check only.
IDispatchActor* PlayerActor() {
  IDispatchRegistry* registry = ActorRegistry();
  return registry != nullptr ? registry->GetPlayerActor() : nullptr;
}

// Hands the received list to the player of the pilot with this GUID. A pilot that is not found, or
// one without a player, leaves everything as it was.
bool OnExtraAbils(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  std::vector<SAbilValue> abils;
  packet.Pop(guid);
  packet.Pop(abils);
  IDispatchRegistry* registry = ActorRegistry();
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(guid) : nullptr;
  IDispatchPlayer* player = pilot != nullptr ? pilot->GetPlayer() : nullptr;
  if (player != nullptr) player->SetExtraAbilList(abils);
  return true;
}

bool OnHyperMove(uint16_t, Kt::Stream& packet) {
  IDispatchPlayer* player = LocalPlayerRecord();
  if (player == nullptr) return true;
  Kt::GUID guid;
  packet.Pop(guid);
  player->SetHyperMoveGuid(guid);
  return true;
}

bool OnTeleportTrigger(uint16_t, Kt::Stream& packet) {
  std::string triggerId;
  uint32_t value = 0;
  packet.Pop(triggerId);
  packet.Pop(value);
  IDispatchActor* actor = PlayerActor();
  IDispatchWorld* world = CurrentWorld();
  ScriptObject trigger;
  // The packet has been read by now, but nothing has been changed: a missing actor, world or
  // trigger ends the case before the linked actor is released.
  if (actor == nullptr || world == nullptr || !world->FindTrigger(triggerId, trigger)) return true;
  // Must come before the script call, so that the teleport action starts with the link already
  // released.
  actor->ReleaseLinkedActor();
  CallScript("DoTeleportAction", trigger, actor->ScriptValue(), static_cast<int32_t>(value));
  return true;
}

bool OnActionParam(uint16_t, Kt::Stream& packet) {
  uint32_t kind = 0;
  packet.Pop(kind);
  IDispatchActor* actor = PlayerActor();
  IDispatchAction* action = actor != nullptr ? actor->GetAction() : nullptr;
  // Kind 3 is the one kind with an effect here: it sets parameter 917 of the player's current
  // action to "1". Other kinds are ignored.
  if (kind == 3 && action != nullptr) action->SetParam(917, "1");
  return true;
}

// The GUID picks one of three targets for the inventory that follows it in the packet: the unit of
// a present actor, the pet in the player's pet slot, or the window port for some other item. Only
// the GUID may be popped before the choice, because each target reads on from there.
bool OnPetInventory(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  packet.Pop(guid);
  IDispatchRegistry* registry = ActorRegistry();
  if (registry == nullptr) return true;
  IDispatchActor* actor = registry->FindActor(guid);
  // An actor with a pilot settles the matter even when the pilot has no unit; the contents are
  // then left unread. An actor without a pilot falls through to the player's pet slot.
  if (IDispatchPilot* pilot = actor != nullptr ? actor->GetPilot() : nullptr) {
    if (CUnit* unit = pilot->GetUnit()) {
      unit->GetInven()->ReadFromPacket(packet, 1);
      // The abilities and the worn items are derived from the inventory, so they are refreshed
      // after it has been read.
      unit->RefreshInvenAbil();
      actor->EquipAllItem();
    }
    return true;
  }
  CUnit* player = registry->GetPlayerUnit();
  if (player == nullptr) return true;
  QdBase_Item item;
  // GetPetSlotItem answers 0 on success. If the slot cannot be read or holds an item with another
  // GUID, the contents are not for the slotted pet and the window port gets the packet.
  if (player->GetInven()->GetPetSlotItem(item) != 0 || item.Guid() != guid) {
    if (IStateWindowPort* windows = Ports().windows) windows->RecvPetInventoryForItem(packet, guid);
    return true;
  }
  QdItem_PetInfo* info = nullptr;
  if (!item.GetExtInfo(info)) return true;
  // The pet's inventory is created anew and given its owner before the contents are read, and its
  // abilities are worked out last, from the filled slots.
  QdInventory& inventory = CreatePetInven();
  inventory.SetOwnerGuid(guid);
  inventory.SetOwnerName(info->GetName());
  inventory.ReadFromPacket(packet, 1);
  inventory.RefreshAbil(nullptr);
  return true;
}

bool OnPetMessage(uint16_t, Kt::Stream&) {
  IDispatchRegistry* registry = ActorRegistry();
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  QdBase_Item item;
  QdItem_PetInfo* info = nullptr;
  // The order of the tests matters: the slot must have filled the item before its pet information
  // is asked for, and that information supplies the name below.
  if (player == nullptr || player->GetInven()->GetPetSlotItem(item) != 0 || !item.GetExtInfo(info)) return true;
  std::wstring text;
  FormatTextTT(text, 357, kTextBuffer260, info->GetName());
  AddWarnData(text, 2, false);
  return true;
}

bool OnPetSkill(uint16_t, Kt::Stream& packet) {
  IDispatchRegistry* registry = ActorRegistry();
  CUnit* player = registry != nullptr ? registry->GetPlayerUnit() : nullptr;
  if (player == nullptr) return true;
  // A player that is not null implies a registry that is not null, so the registry needs no second
  // check below.
  const Kt::GUID petGuid = ActivePetGuid(*player);
  IDispatchPilot* pilot = petGuid.IsNull() ? nullptr : registry->FindPilot(petGuid);
  // The cast gives null for a missing pilot, a missing unit and a unit of another class alike; the
  // type test then lets only pets learn the skill.
  auto* pet = dynamic_cast<QdControlUnit*>(pilot != nullptr ? pilot->GetUnit() : nullptr);
  if (pet == nullptr || !pet->IsUnitType(UT_PET)) return true;
  uint32_t skillNo = 0;
  packet.Pop(skillNo);
  pet->GetMySkill().LearnSkill(static_cast<int32_t>(skillNo));
  return true;
}

bool OnPetUpgraded(uint16_t, Kt::Stream&) {
  // The notice is shown whether or not the upgrade window is open; the steps after it only concern
  // that window.
  AddWarnData(TTW(339), 2, false);
  XUI::CXUI_Wnd* window = FindOpenWindow(L"SFRM_PET_UPGRADE");
  if (window == nullptr) return true;
  if (IStateWindowPort* windows = Ports().windows) windows->StartPetUpgradeEffect();
  if (XUI::CXUI_Wnd* model = window->GetControl(L"FRM_EFFECT_MODEL")) model->VVisible(true);
  if (XUI::CXUI_Wnd* price = window->GetControl(L"SFRM_PRICE_BG")) price->VSetText(std::wstring());
  // Blocks the OK button once the upgrade is done, along with clearing the price above.
  if (auto* ok = dynamic_cast<XUI::CXUI_Button*>(window->GetControl(L"BTN_OK"))) ok->VDisable(true);
  return true;
}

bool OnEffectCustomData(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  Kt::GUID second;
  uint32_t effectNo = 0;
  SActArg data;
  packet.Pop(guid);
  // Popped to reach the effect number behind it; the value itself is not used.
  packet.Pop(second);
  packet.Pop(effectNo);
  data.ReadFromPacket(packet);
  IDispatchRegistry* registry = ActorRegistry();
  IDispatchPilot* pilot = registry != nullptr ? registry->FindPilot(guid) : nullptr;
  CUnit* unit = pilot != nullptr ? pilot->GetUnit() : nullptr;
  CEffect* effect = unit != nullptr ? unit->GetEffect(static_cast<int32_t>(effectNo), false) : nullptr;
  // Merges into the effect's existing data instead of replacing it. The effect must already be on
  // the unit, otherwise the data is dropped.
  if (effect != nullptr) effect->GetCustomData().Merge(data);
  return true;
}

// The first byte decides what follows: a state byte for kind 1, an actor's GUID for kind 2. Other
// kinds do nothing.
bool OnAwakeCharge(uint16_t, Kt::Stream& packet) {
  uint8_t kind = 0;
  packet.Pop(kind);
  if (kind == 1) {
    uint8_t state = 0;
    packet.Pop(state);
    CallScript("SetAwakeChargeState", state != 0);
  } else if (kind == 2) {
    Kt::GUID guid;
    packet.Pop(guid);
    IDispatchRegistry* registry = ActorRegistry();
    IDispatchActor* actor = registry != nullptr ? registry->FindActor(guid) : nullptr;
    IDispatchAction* action = actor != nullptr ? actor->GetAction() : nullptr;
    // Only an actor still in the charge action goes back to idle, so an action it has started
    // since is not cut off.
    if (action != nullptr && action->GetID() == "a_AwakeCharge") actor->TransitAction("a_battle_idle");
  }
  return true;
}

const CSkillDef* SkillDefOf(int32_t skillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(skillNo);
}

// Fills the requester's name and the emotion's action name into text 790901. A name that cannot be
// found leaves its marker in the text.
std::wstring EmotionAskText(IDispatchRegistry& registry, const Kt::GUID& requester, uint32_t emotion) {
  std::wstring text = TTW(790901);
  std::wstring name;
  if (registry.FindPilotName(requester, name)) ReplaceAll(text, L"#REQ#", Kt::vstring(name));
  const CSkillDef* def = SkillDefOf(static_cast<int32_t>(emotion));
  std::wstring action;
  if (def != nullptr && Kt::TSingleton<CTableDataManager>::Instance().GetDefString(def->GetNameNo(), action)) {
    ReplaceAll(text, L"#ACT#", Kt::vstring(action));
  }
  return text;
}

// The box keeps its own copy of the answer for its accept button.
bool OnEmotionRequest(uint16_t, Kt::Stream& packet) {
  uint32_t emotion = 0;
  packet.Pop(emotion);
  if (emotion == 0) return true;
  Kt::GUID requester;
  packet.Pop(requester);
  IDispatchRegistry* registry = ActorRegistry();
  Kt::GUID player;
  // Also ignores a request that names the player as the requester, since the two sides must be
  // different actors.
  if (registry == nullptr || !registry->GetPlayerPilotGuid(player) || requester == player) return true;
  IDispatchActor* requesterActor = registry->FindActor(requester);
  IDispatchActor* playerActor = registry->GetPlayerActor();
  if (requesterActor == nullptr || playerActor == nullptr) return true;
  // Each actor is given the GUID of the other one. The flag is true for the requester's actor and
  // false for the player's own.
  CallScript("Set_InteractiveEmotion_TargetActor", requesterActor->ScriptValue(), lwGUID(player), true);
  CallScript("Set_InteractiveEmotion_TargetActor", playerActor->ScriptValue(), lwGUID(requester), false);
  // Layout of the answer: the byte 1 for accepted, the emotion number, the requester's GUID, then
  // the player's GUID. The order of the pushes is the wire format.
  Kt::Stream answer(kEmotionAnswer);
  answer.Push(uint8_t{1});
  answer.Push(emotion);
  answer.Push(requester);
  answer.Push(player);
  // This stream ends with the function while the box sends later, so the script needs an owned
  // packet; a ScriptPacketLoan value would read as nil by then.
  CallScript("CallCommonMsgYesNoBox", MB(EmotionAskText(*registry, requester, emotion)).c_str(),
             OwnedScriptPacket(answer), 1, 70, 0, 1);
  return true;
}

bool OnEmotionAnswer(uint16_t, Kt::Stream& packet) {
  uint8_t accepted = 0;
  packet.Pop(accepted);
  // A refusal shows its message and reads no further; the emotion number is only popped after an
  // acceptance.
  if (accepted == 0) {
    ShowTextMsgBox(790903);
    return true;
  }
  // The common message box may still be waiting with its question, so it is closed before the
  // emotion starts.
  if (XUI::CXUI_Wnd* box = FindOpenWindow(L"SFRM_MSG_COMMON"); box != nullptr && box->VIsVisible()) box->VClose();
  uint32_t emotion = 0;
  Kt::GUID unused;
  packet.Pop(emotion);
  packet.Pop(unused);
  IDispatchActor* actor = PlayerActor();
  // Emotion 0 is never looked up and leaves the definition null, so no action starts.
  const CSkillDef* def = emotion != 0 ? SkillDefOf(static_cast<int32_t>(emotion)) : nullptr;
  if (actor != nullptr && def != nullptr) actor->TransitAction(MB(def->GetActionName()));
  return true;
}

bool OnSkillStep(uint16_t, Kt::Stream& packet) {
  Kt::GUID guid;
  int32_t value = 0;
  packet.Pop(guid);
  packet.Pop(value);
  IDispatchRegistry* registry = ActorRegistry();
  IDispatchActor* actor = registry != nullptr ? registry->FindActor(guid) : nullptr;
  IDispatchAction* action = actor != nullptr ? actor->GetAction() : nullptr;
  // The step applies only if the actor's current action has the packet's value as skill ability
  // 540. This keeps a packet meant for another skill from touching the action now running.
  if (action == nullptr || action->GetSkillAbil(540) != value || !action->HasSkillDef()) return true;
  if (action->GetSkillType() != kStepSkillType) {
    action->SetParam(1, "end");
    return true;
  }
  // Taken once up front, so the step and the cool time are started for the same action number.
  const int32_t actionNo = action->GetActionNo();
  actor->StartSkillStep(actionNo, false);
  actor->StartSkillCoolTime(actionNo);
  // Steps count from 0. With 3 steps the last one is 2: an action at step 0 or 1 jumps straight to
  // 2 and plays it, and one already at 2 is ended. A single-step skill at step 0 therefore ends at
  // once.
  const int32_t lastStep = action->GetStepCount() - 1;
  if (action->GetCurrentStep() == lastStep) {
    action->SetParam(1, "end");
  } else {
    action->SetCurrentStep(lastStep);
    actor->PlayStepAnimation(false);
  }
  return true;
}

bool OnCombatRevive(uint16_t, Kt::Stream&) {
  IDispatchActor* actor = PlayerActor();
  IDispatchAction* action = actor != nullptr ? actor->GetAction() : nullptr;
  if (action == nullptr) return true;
  // The name is set first, because the change requested on the next line takes effect at the next
  // update and needs to know its target.
  action->SetNextActionName("a_combat_revive_act");
  action->ChangeToNextActionOnNextUpdate(true, true);
  return true;
}

// GUIDs without a present actor are skipped; nothing is remembered for an actor that appears
// later.
void SetActorsHidden(IDispatchRegistry& registry, const std::vector<Kt::GUID>& guids, bool hide) {
  for (const Kt::GUID& guid : guids) {
    if (IDispatchActor* actor = registry.FindActor(guid)) actor->SetHide(hide);
  }
}

bool OnActorsHidden(uint16_t, Kt::Stream& packet) {
  IDispatchRegistry* registry = ActorRegistry();
  if (registry == nullptr || registry->GetWorld() == nullptr) return true;
  std::vector<Kt::GUID> hidden;
  std::vector<Kt::GUID> shown;
  packet.Pop(hidden);
  packet.Pop(shown);
  // Hiding runs before showing, so an actor named in both lists ends up visible.
  SetActorsHidden(*registry, hidden, true);
  SetActorsHidden(*registry, shown, false);
  return true;
}

}  // namespace

bool RegisterActorCases(PacketRouter& router) {
  using R = EPacketReceiver;
  bool ok = RegisterPacketCases(router, {18003}, HandlerCase<Recv_LockPlayerInput>);
  // The call stands before "&& ok" so that it runs even after an earlier refusal. Written the
  // other way round, one refused type would keep all later ones from being registered.
  ok = RegisterPacketCases(router, {18004}, HandlerCase<Recv_UnlockPlayerInput>) && ok;
  ok = RegisterPacketCases(router, {19105}, HandlerCase<Recv_PetItemChange>) && ok;
  ok = RegisterPacketCases(router, {16978}, OnExtraAbils) && ok;
  ok = RegisterPacketCases(router, {19002}, OnHyperMove) && ok;
  ok = RegisterPacketCases(router, {19004}, OnTeleportTrigger) && ok;
  ok = RegisterPacketCases(router, {19005}, OnActionParam) && ok;
  // Both types share one receiver, which gets the type along with the packet and can tell them
  // apart.
  ok = RegisterPacketCases(router, {19012, 19013}, ForwardCase<R::EmotionResult>) && ok;
  ok = RegisterPacketCases(router, {19104}, OnPetInventory) && ok;
  ok = RegisterPacketCases(router, {19107}, OnPetMessage) && ok;
  ok = RegisterPacketCases(router, {19110}, OnPetSkill) && ok;
  ok = RegisterPacketCases(router, {19112}, OnPetUpgraded) && ok;
  ok = RegisterPacketCases(router, {19700}, OnEffectCustomData) && ok;
  ok = RegisterPacketCases(router, {19800}, OnAwakeCharge) && ok;
  ok = RegisterPacketCases(router, {20302}, OnEmotionRequest) && ok;
  ok = RegisterPacketCases(router, {20304}, OnEmotionAnswer) && ok;
  ok = RegisterPacketCases(router, {21101}, OnSkillStep) && ok;
  ok = RegisterPacketCases(router, {21231}, OnCombatRevive) && ok;
  ok = RegisterPacketCases(router, {33024}, OnActorsHidden) && ok;
  return ok;
}
