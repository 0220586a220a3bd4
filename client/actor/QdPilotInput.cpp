/*
 * Turns keys into actions and matches the held keys against the combo tables. CreateAction finds
 * the key's slot, draws the slot's action from the pool and fills it in; ProcessAction then hands
 * it to the world object, and an action that neither loops nor is enabled goes back to the pool.
 * Held keys live in one ordered list, written by UpdateInputKeyState and the release methods. The
 * combo queries walk that list in step with a transition's conditions, so the order of presses
 * decides what matches.
 */
#include <algorithm>
#include <optional>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/ActorServices.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/app/QdInput.h"
#include "client/app/QdOption.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/actions/QdAction.h"
#include "client/world/actions/QdActionPool.h"
#include "client/world/actions/QdActionTargetList.h"
#include "client/world/actions/SkillFuncSeams.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/IWorld.h"
#include "engine/system/NiLogger.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/units/CUnit.h"

namespace {

// Keys up to this one only act while the options bind them to a key code.
constexpr int32_t kLastBoundKey = 1144;
constexpr uint8_t kPilotEquipInventory = 7;
constexpr uint8_t kWeaponSlot = 6;
constexpr uint16_t kAbilWeaponType = 5011;
constexpr uint16_t kAbilFusion = 3811;
constexpr uint8_t kActionParamStep = 2;

bool IsPilotChargeKey(int32_t ukey) { return ukey == 1044 || ukey == 1045 || ukey == 1057; }

// The first slot of the key for the weapon (0 matches any), else the first
// slot of the key whatever its weapon.
const SInputSlotInfo* FindPilotSlot(const QdPilot::CONT_INPUT_SLOT& slots, int32_t ukey, int32_t weaponType) {
  for (const SInputSlotInfo& slot : slots) {
    if (slot.iUKey == ukey && (weaponType == 0 || slot.iWeaponType == weaponType)) return &slot;
  }
  // Reached for a weapon without a slot of its own: if the key has slots of types 1 and 2, weapon
  // 3 gets the one listed first.
  for (const SInputSlotInfo& slot : slots) {
    if (slot.iUKey == ukey) return &slot;
  }
  return nullptr;
}

}  // namespace

// On false the action already belongs to the pool, so the caller must not use its pointer again.
bool QdPilot::KeepLoopingOrEnabled(QdAction*& action) {
  if (action->IsLoop() || action->GetEnable()) return true;
  std::string name;
  action->GetActionName(name);
  NiLogger(9, "[QdPilot] CreateAction %s(%d) action has not loop and disabled\n", name.c_str(), action->GetActionNo());
  QdActionPool::Instance().ReleaseAction(action);
  return false;
}

namespace {

// The held records walk in step with the conditions; false at the first
// step that does not fit.
template <class StepFits>
bool KeysFitConditions(const std::vector<QdPilot::SInputKeyState>& keys,
                   const std::vector<QdPilot::SKeyCondition>& conditions, StepFits fits) {
  // A surplus on either side is ignored: two held keys against three conditions test the first
  // two, and an empty side fits at once. Callers need a matched flag of their own to demand a real
  // hit.
  const size_t common = std::min(keys.size(), conditions.size());
  for (size_t i = 0; i < common; ++i) {
    if (!fits(keys[i], conditions[i])) return false;
  }
  return true;
}

}  // namespace

int32_t QdPilot::PlayerWeaponType() const {
  // 0 means any weapon to FindPilotSlot, so a pilot other than the player's, a failed item lookup
  // and an item without a definition all take the key's first slot.
  if (m_pkUnit == nullptr || !IsPlayerPilot()) return 0;
  QdBase_Item item;
  if (m_pkUnit->GetInven()->GetItem(kPilotEquipInventory, kWeaponSlot, item) != Kt::S_OK) return 0;
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(item.ItemNo());
  return def != nullptr ? def->GetAbil(kAbilWeaponType) : 0;
}

const SInputSlotInfo* QdPilot::FindInputSlot(int32_t ukey) const {
  // Keys above 1144 skip the option check: 1145 goes straight to its slot, while an unbound 1121
  // ends here.
  if (ukey <= kLastBoundKey && QdOption::Instance().GetBoundKey(ukey) == 0) return nullptr;
  if (m_bRiding) return FindPilotSlot(m_kMountedInputSlots, ukey, 0);
  return FindPilotSlot(m_kInputSlots, ukey, PlayerWeaponType());
}

const char* QdPilot::GetActionNameByKey(int32_t ukey) const {
  // Unlike FindInputSlot, this skips the binding check and weighs the weapon type for mounted
  // slots too. The returned pointer belongs to the slot's string and dies with the slot.
  const SInputSlotInfo* slot = FindPilotSlot(m_bRiding ? m_kMountedInputSlots : m_kInputSlots, ukey, PlayerWeaponType());
  return slot != nullptr ? slot->kActionID.c_str() : nullptr;
}

QdAction* QdPilot::CreateAction(const QdInput& input) {
  const SInputSlotInfo* slot = FindInputSlot(static_cast<int32_t>(input.GetUKey()));
  if (slot == nullptr) return nullptr;
  if (slot->iTargetType == 1) {
    // The slot's action is the sub-player's, started in the player's facing
    // when its current action lets it in.
    IActionActor* actor = GetActor();
    const SkillFuncSeams& skills = SkillFuncSeams::Get();
    if (actor != nullptr && actor->GetSubPlayer() != nullptr && skills.tryMustChangeSubPlayerAction) {
      skills.tryMustChangeSubPlayerAction(actor, slot->kActionID, actor->GetDirection(), 0, false);
    }
    // Null even when the sub-player took the action, so the caller has nothing to process for the
    // player.
    return nullptr;
  }
  QdAction* action = QdActionPool::Instance().CreateAction(slot->kActionID);
  if (action == nullptr) return nullptr;
  client::OutputDebug("QdPilot::CreateAction Action:%s Pressed:%d\n", slot->kActionID.c_str(), input.IsPressed());
  action->SetTargetList(QdActionTargetList(GetGuid(), 0, action->GetActionNo()));
  action->SetActionParam(kActionParamStep);
  // A key that is not pressed leaves the action disabled, and the check below then keeps it only
  // if it loops.
  action->SetEnable(input.IsPressed());
  action->SetRecord(slot->bRecord);
  action->SetDirection(static_cast<uint8_t>(slot->iDirection));
  action->SetInputSlotInfo(slot);
  if (auto* actor = dynamic_cast<QdActor*>(m_pkWorldObject)) action->SetActionStartPos(actor->GetPos());
  if (!KeepLoopingOrEnabled(action)) return nullptr;
  client::OutputDebug("QdPilot::CreateAction UKey:%u Pressed:%d Direction:%d\n", input.GetUKey(), input.IsPressed(),
                      slot->iDirection);
  return action;
}

QdAction* QdPilot::CreateAction(const std::string& name) {
  QdAction* action = QdActionPool::Instance().CreateAction(name);
  if (action == nullptr) return nullptr;
  action->SetTargetList(QdActionTargetList(GetGuid(), 0, action->GetActionNo()));
  action->SetActionParam(kActionParamStep);
  action->SetEnable(true);
  action->SetRecord(false);
  action->SetDirection(0);
  return KeepLoopingOrEnabled(action) ? action : nullptr;
}

bool QdPilot::ProcessAction(QdAction* action, bool fromServer) {
  if (action == nullptr) return false;
  if (m_pkWorldObject == nullptr) {
    client::AssertLine("QdPilot::ProcessAction", __LINE__, "m_pkWorldObject");
    return false;
  }
  if (!KeepLoopingOrEnabled(action)) return false;
  auto* actor = dynamic_cast<QdActor*>(m_pkWorldObject);
  const bool mine = m_pkWorldObject->IsMyActor();
  // Only the player's own fresh action gets an instance ID, its info and the learned skill number,
  // all before the actor sees it; one from the server keeps its numbers.
  if (mine && !fromServer) {
    action->SetActionInstanceID();
    action->SetActionInfo(GetGuid());
    TakeLearnedSkillNo(*action);
  }
  if (fromServer) {
    // Another's actor plays what the server announced through its action
    // queue, from the announced start position.
    action->SetRecord(true);
    action->SetFlag(QdAction::FLAG_IGNORE_NOT_ACTION_SHIFT, true);
  }
  if (actor != nullptr) return actor->ProcessAction(action, mine, false);
  return m_pkWorldObject->ProcessAction(action);
}

void QdPilot::UpdateInputKeyState(int32_t ukey, float time, bool pressed) {
  // A charge key keeps its place in the list, so later conditions stay aligned. Pressed at 10.0
  // and let go at 12.5, its record turns released with 2.5, the time held; pressed again at 13.0,
  // the same record turns pressed with 13.0.
  if (IsPilotChargeKey(ukey)) {
    for (SInputKeyState& key : m_kInputKeys) {
      if (key.iUKey != ukey) continue;
      if (key.iState == STATE_RELEASED) {
        if (pressed) key.iState = STATE_PRESSED;
        key.fTime = time;
        return;
      }
      if (key.iState == STATE_PRESSED) {
        key.iState = pressed ? STATE_PRESSED : STATE_RELEASED;
        key.fTime = time - key.fTime;
        return;
      }
      break;
    }
  }
  // Other keys are appended on every press, even when listed already, and their release is ignored
  // here. A charge key arrives here only while it has no record.
  if (pressed) m_kInputKeys.push_back({ukey, STATE_PRESSED, time});
}

void QdPilot::SetInputKeyState_Release() {
  IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) {
    client::AssertLine("QdPilot::SetInputKeyState_Release", __LINE__, "g_pkWorld");
    return;
  }
  for (SInputKeyState& key : m_kInputKeys) {
    if (key.iState != STATE_PRESSED) continue;
    key.iState = STATE_RELEASED;
    key.fTime = world->GetAccumTime() - key.fTime;
    // One call releases one key, the first pressed in list order; a second pressed key needs a
    // second call.
    return;
  }
}

void QdPilot::RefreshInputKey() {
  IWorld* world = IWorld::GetCurrent();
  if (world == nullptr) {
    client::AssertLine("QdPilot::RefreshInputKey", __LINE__, "g_pkWorld");
    return;
  }
  const auto& keyHeld = ActorServices::Get().keyHeld;
  // Without the keyboard query the records stay as they are instead of all turning released.
  if (!keyHeld) return;
  for (SInputKeyState& key : m_kInputKeys) {
    if (key.iState != STATE_PRESSED) continue;
    if (keyHeld(QdOption::Instance().GetBoundKey(key.iUKey))) {
      // The press time moves up to now, so a later release measures from the last refresh: pressed
      // at 10.0, refreshed at 12.0 and let go at 12.5 gives 0.5.
      key.fTime = world->GetAccumTime();
    } else {
      key.iState = STATE_RELEASED;
      // With a held time of 0, this record no longer meets a release condition that asks for a
      // longer hold.
      key.fTime = 0.0f;
    }
  }
}

bool QdPilot::HasInputKey(int32_t ukey) const {
  return std::any_of(m_kInputKeys.begin(), m_kInputKeys.end(),
                     [ukey](const SInputKeyState& key) { return key.iUKey == ukey; });
}

bool QdPilot::HasChargeKey() const { return GetChargeKey() != 0; }

bool QdPilot::HasReleasedChargeKey() const {
  if (m_kInputKeys.empty()) return true;
  return std::any_of(m_kInputKeys.begin(), m_kInputKeys.end(), [](const SInputKeyState& key) {
    return IsPilotChargeKey(key.iUKey) && key.iState == STATE_RELEASED;
  });
}

int32_t QdPilot::GetChargeKey() const {
  for (const SInputKeyState& key : m_kInputKeys) {
    // The record's state is not looked at, so a released charge key is returned as well.
    if (IsPilotChargeKey(key.iUKey)) return key.iUKey;
  }
  return 0;
}

void QdPilot::RegisterInputKeys() const {
  const auto& registerKeys = ActorServices::Get().registerInputKeys;
  if (!registerKeys) return;
  std::vector<int32_t> keys;
  // Mounted slots are left out, and a key with slots for several weapons is listed once per
  // enabled slot.
  for (const SInputSlotInfo& slot : m_kInputSlots) {
    if (slot.bEnable) keys.push_back(slot.iUKey);
  }
  registerKeys(keys);
}

int32_t QdPilot::GetNextComboAction(int32_t skillNo, bool checkState, int32_t& scTransit) const {
  const auto found = m_kComboTable.find(skillNo);
  if (found == m_kComboTable.end()) return 0;
  int32_t result = 0;
  float bestTime = 0.0f;
  // There is no stop at the first match: a later fitting transition replaces an earlier one. Among
  // release conditions the longest minimum hold that is met wins: a key held 1.2 against entries
  // asking 0.5 and 1.0 picks the 1.0 entry in either order.
  for (const SComboTransit& transit : found->second) {
    // Skipped before the keys are compared, so an unusable skill cannot raise bestTime above a
    // usable one.
    if (!CanUseSkill(transit.iTransitAction)) continue;
    bool matched = false;
    const bool fits =
        KeysFitConditions(m_kInputKeys, transit.kConditions, [&](const SInputKeyState& key, const SKeyCondition& cond) {
          if (key.iUKey != cond.iUKey) return false;
          // Without checkState the key numbers alone are compared: a pressed condition then
          // accepts a released record, and a release condition cannot set matched.
          if (checkState && key.iState != cond.iUKeyState) return false;
          if (!IsPilotChargeKey(key.iUKey)) return true;
          if (cond.iUKeyState == STATE_PRESSED) {
            matched = true;
          } else if (checkState && cond.iUKeyState == STATE_RELEASED && cond.fUKeyTime <= key.fTime &&
                     cond.fUKeyTime >= bestTime) {
            matched = true;
            bestTime = cond.fUKeyTime;
          }
          return true;
        });
    // With no held keys each entry fits trivially; matched is what turns it away.
    if (!fits || !matched) continue;
    // A positive fusion ability swaps in the fusion action, but only where the entry has one.
    result = GetAbil(kAbilFusion) > 0 && transit.iFusionTransitAction != 0 ? transit.iFusionTransitAction
                                                                             : transit.iTransitAction;
    // Written on a match alone, so the caller must give it a starting value.
    scTransit = transit.iScTransitAction;
  }
  return result;
}

bool QdPilot::GetComboNextSkills(int32_t skillNo, std::list<int32_t>& skills) const {
  skills.clear();
  const auto found = m_kComboTable.find(skillNo);
  if (found != m_kComboTable.end()) {
    for (const SComboTransit& transit : found->second) skills.push_back(transit.iTransitAction);
  }
  return !skills.empty();
}

bool QdPilot::GetChargeComboNextSkills(int32_t skillNo, std::list<int32_t>& skills) const {
  // Without a charge condition the list is left untouched, not cleared.
  return HasChargeCondition(skillNo) && GetComboNextSkills(skillNo, skills);
}

bool QdPilot::HasChargeCondition(int32_t skillNo) const {
  const auto found = m_kComboTable.find(skillNo);
  if (found == m_kComboTable.end()) return false;
  for (const SComboTransit& transit : found->second) {
    for (const SKeyCondition& condition : transit.kConditions) {
      if (condition.fUKeyTime != 0.0f) return true;
    }
  }
  return false;
}

namespace {

// Facing the other way along the path, left and right change places. Null
// without a local player's actor.
std::optional<bool> PlayerFacesBackAlongPath() {
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  const IActionActor* actor = registry != nullptr ? registry->GetPlayerActor() : nullptr;
  // The callers treat this differently: GetConnectComboAction gives up, while
  // GetNextComboActionByKey goes on unflipped.
  if (actor == nullptr) return std::nullopt;
  const NiPoint3 normal = actor->GetPathNormal();
  const NiPoint3 moving = actor->GetMovingDir();
  // The sign of the cross product's z part: normal (1, 0) with movement (0, 1) gives 1, so true;
  // movement (0, -1) gives -1, so false. Parallel or zero vectors give 0 and count as not facing
  // back.
  return normal.x * moving.y - normal.y * moving.x > 0.0f;
}

bool BindsKey(const QdPilot::SComboTransit& transit, int32_t ukey) {
  return std::any_of(transit.kConditions.begin(), transit.kConditions.end(),
                     [ukey](const QdPilot::SKeyCondition& condition) { return condition.iUKey == ukey; });
}

}  // namespace

bool QdPilot::FitsWithAttackPressed(const SComboTransit& transit, bool flipped) const {
  bool matched = false;
  const bool fits =
      KeysFitConditions(m_kInputKeys, transit.kConditions, [&](const SInputKeyState& key, const SKeyCondition& cond) {
        int32_t ukey = key.iUKey;
        // The held key is swapped, not the condition: flipped, a held 1124 satisfies a condition
        // on 1123.
        if (flipped && (ukey == 1123 || ukey == 1124)) ukey = ukey == 1123 ? 1124 : 1123;
        if (ukey != cond.iUKey) return false;
        // The state tested is the condition's; the held record's own state plays no part here.
        if (IsPilotChargeKey(key.iUKey) && cond.iUKeyState == STATE_PRESSED) matched = true;
        return true;
      });
  return fits && matched;
}

int32_t QdPilot::GetConnectComboAction(int32_t weaponType) const {
  const std::optional<bool> flipped = PlayerFacesBackAlongPath();
  if (!flipped) return 0;
  for (const auto& [skillNo, transits] : m_kConnectComboTable) {
    for (const SComboTransit& transit : transits) {
      // The weapon type must be equal, 0 being no wildcard here. The map runs in ascending skill
      // number, so the lowest skill with a fitting entry wins.
      if (transit.iWeaponType == weaponType && FitsWithAttackPressed(transit, *flipped)) return transit.iTransitAction;
    }
  }
  return 0;
}

const QdPilot::SComboTransit* QdPilot::FindComboAction(int32_t ukey) const {
  for (const auto& [skillNo, transits] : m_kComboTable) {
    for (const SComboTransit& transit : transits) {
      // The pointer leads into the table itself and must not be kept across ReloadClassXml, which
      // empties it.
      if (BindsKey(transit, ukey)) return &transit;
    }
  }
  return nullptr;
}

bool QdPilot::GetNextComboList(int32_t actionNo, CONT_TRANSIT& transits) const {
  transits.clear();
  const auto found = m_kComboTable.find(actionNo);
  if (found != m_kComboTable.end()) transits = found->second;
  return !transits.empty();
}

int32_t QdPilot::GetNextComboActionByKey(int32_t ukey) const {
  const bool flipped = PlayerFacesBackAlongPath().value_or(false);
  for (const auto& [skillNo, transits] : m_kComboTable) {
    for (const SComboTransit& transit : transits) {
      if (BindsKey(transit, ukey) && FitsWithAttackPressed(transit, flipped)) return transit.iTransitAction;
    }
  }
  return 0;
}

bool QdPilot::IsInComboList(int32_t ukey, int32_t actionNo) const {
  for (const auto& [skillNo, transits] : m_kComboTable) {
    for (const SComboTransit& transit : transits) {
      if (transit.iTransitAction == actionNo && BindsKey(transit, ukey)) return true;
    }
  }
  return false;
}

bool QdPilot::IsHaveComboAction(int32_t actionNo) const {
  const CSkillDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(actionNo);
  // A child skill is judged by its parent: 205 with parent 200 is looked up as 200.
  const int32_t skillNo = def != nullptr && def->ParentSkill != 0 ? def->ParentSkill : actionNo;
  if (m_kComboTable.count(skillNo) != 0) return true;
  // The table is keyed by the leading skill, so finding one that ends a combo takes a scan of all
  // transitions.
  for (const auto& entry : m_kComboTable) {
    for (const SComboTransit& transit : entry.second) {
      if (transit.iTransitAction == skillNo) return true;
    }
  }
  return false;
}

bool QdPilot::IsConnectCombo(int32_t weaponType, int32_t skillNo) const {
  for (const auto& entry : m_kConnectComboTable) {
    for (const SComboTransit& transit : entry.second) {
      if (transit.iTransitAction == skillNo && transit.iWeaponType == weaponType) return true;
    }
  }
  return false;
}
