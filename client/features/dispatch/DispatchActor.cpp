/*
 * Turns the packet cases' calls into calls on the QdActor given to Bind, converting points, flags
 * and names where the two sides differ. Other actors, such as a pet or sub-player, are looked up
 * in the registry by GUID, so callers get port objects and not raw actors. The action and the
 * gauge are handed out through two members that are bound again on each request. Bind must come
 * first with a live actor; only a few methods accept a null one.
 */
#include "client/features/dispatch/DispatchActor.h"

#include "client/actor/QdActor.h"
#include "client/actor/QdActorAppearanceMan.h"
#include "client/actor/QdActorPet.h"
#include "client/actor/QdActorUtil.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/IDispatchRegistry.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/state/LocalPlayer.h"
#include "client/ui/QdEnergyGauge.h"
#include "client/world/actions/QdAction.h"
#include "client/world/effects/QdParticle.h"
#include "client/world/effects/QdParticleMan.h"
#include "client/world/actions/IActionActor.h"
#include "client/world/actions/IActionWorld.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"

namespace {

POINT3 ToPoint(const NiPoint3& point) { return POINT3(point.x, point.y, point.z); }

NiPointer<QdParticle> MakeParticle(const std::string& particle, float scale) {
  return QdParticleMan::Instance().GetScaledParticle(particle, scale);
}

// The sound slot of effect sounds.
constexpr int32_t kSoundSlot = 0;

}  // namespace

// The GUID is copied here, so GetGuid answers without touching the actor and changes only with the
// next Bind. A null actor leaves an empty GUID.
void DispatchActor::Bind(QdActor* actor, IDispatchPilot* pilot) {
  m_pkActor = actor;
  m_pkPilot = pilot;
  m_kGuid = actor != nullptr ? actor->GetPilotGuid() : Kt::GUID();
}

// Actors have no script class yet: scripts receive nil.
ScriptObject DispatchActor::ScriptValue() { return ScriptObject(); }

bool DispatchActor::IsMyActor() { return m_pkActor->IsMyActor(); }

bool DispatchActor::IsUnderMyControl() { return m_pkActor->IsUnderMyControl(); }

// True when the unit's caller is the local player, as for something that player summoned. No unit,
// no registry or no caller gives false.
bool DispatchActor::IsOwnedByMyPlayer() {
  const CUnit* unit = m_pkActor->GetUnit();
  const IPilotRegistry* registry = IPilotRegistry::GetCurrent();
  return unit != nullptr && registry != nullptr && unit->HasCaller() && registry->IsMyPlayer(unit->GetCaller());
}

bool DispatchActor::IsMyPet() { return m_pkActor->IsMyPet(); }

bool DispatchActor::IsPetActor() { return m_pkActor->IsUnitType(UT_PET); }

float DispatchActor::GetEffectScale() { return m_pkActor->GetEffectScale(); }

POINT3 DispatchActor::GetPos() { return ToPoint(m_pkActor->GetPos()); }

// Without a marker node the result is false and out keeps its old value, so callers must check the
// result before using the point.
bool DispatchActor::GetMarkNodePos(POINT3& out) {
  const NiAVObject* mark = m_pkActor->GetMarkerNode();
  if (mark == nullptr) return false;
  out = ToPoint(mark->GetWorldTranslate());
  return true;
}

// As with the marker, an unknown node name leaves out untouched.
bool DispatchActor::GetNodeWorldPos(const std::string& node, POINT3& out) {
  const NiAVObject* found = m_pkActor->FindByName(node.c_str());
  if (found == nullptr) return false;
  out = ToPoint(found->GetWorldTranslate());
  return true;
}

// The slot is the equipment position; the kind and flag are the
// inventory's.
void DispatchActor::EquipItemByPos(uint8_t kind, uint8_t slot, bool flag) { m_pkActor->EquipItemByPos(kind, slot, flag); }

void DispatchActor::UnequipItem(uint8_t kind, uint8_t slot, int32_t itemNo, int32_t mode, bool first, bool second) {
  m_pkActor->UnequipItem(kind, slot, itemNo, mode, first, second);
}

void DispatchActor::EquipAllItem() { m_pkActor->EquipAllItem(); }

// The second flag is dropped and the actor's third argument is passed as null.
void DispatchActor::EquipItemProc(int32_t itemNo, bool first, bool, int32_t mode) {
  m_pkActor->EquipItemProc(itemNo, first, nullptr, mode);
}

// Does nothing while no actor is bound.
void DispatchActor::TakeSkillSets(const CONT_USER_SKILLSET& sets) {
  if (m_pkActor != nullptr) m_pkActor->GetSkillSetPlayer().SetSkillSets(sets);
}

void DispatchActor::SetItemColor(int32_t part, int32_t color, bool flag) { m_pkActor->SetItemColor(part, color, flag); }

void DispatchActor::UpdateColorShadow(bool removeFirst, bool classRank4) {
  QdActorUtil::UpdateColorShadow(m_pkActor, IActionWorld::GetCurrentActionWorld(), removeFirst, classRank4);
}

void DispatchActor::ReleaseLinkedActor() { m_pkActor->StopFollowing(); }

// An actor without an appearance manager is passed over.
void DispatchActor::RefreshAppearance(bool flag) {
  if (QdActorAppearanceMan* appearance = m_pkActor->GetAppearanceMan()) appearance->Update(flag);
}

// The attacker arrives as a port object and has to be turned back into its QdActor. With no
// attacker, or one of another implementation, the cast gives null and the gauge is refreshed
// without an attacker.
void DispatchActor::RefreshHPGaugeBar(int32_t oldHp, int32_t newHp, IDispatchActor* attacker, bool store) {
  auto* attackerActor = dynamic_cast<DispatchActor*>(attacker);
  m_pkActor->RefreshHPGaugeBar(oldHp, newHp, attackerActor != nullptr ? attackerActor->Actor() : nullptr, store);
}

void DispatchActor::ShowHpMpNumber(int32_t amount, bool isHp) { m_pkActor->ShowHealNum(amount, isHp); }

void DispatchActor::ShowExpNumber(int32_t value) { m_pkActor->ShowCountNum(value); }

void DispatchActor::OnItemCreated(const Kt::GUID& item) { m_pkActor->OnItemCreated(item); }

void DispatchActor::ShowAbilChange(const Kt::GUID& caster, uint16_t type, int32_t value, int32_t change) {
  m_pkActor->AbilChanged(caster, type, value, change);
}

// Only player units are asked for a pet. The result is null when no pet is active or the registry
// does not find its actor.
IDispatchActor* DispatchActor::GetMyPetActor() {
  CUnit* unit = m_pkActor->GetUnit();
  IDispatchRegistry* registry = Ports().registry;
  if (unit == nullptr || registry == nullptr || !unit->IsUnitType(UT_PLAYER)) return nullptr;
  const Kt::GUID pet = ActivePetGuid(*unit);
  return pet.IsNotNull() ? registry->FindActor(pet) : nullptr;
}

// The sub-player is known here only as an action actor; its pilot GUID leads to the port object
// the registry holds for it.
IDispatchActor* DispatchActor::GetSubPlayerActor() {
  const IActionActor* sub = m_pkActor->GetSubPlayer();
  IDispatchRegistry* registry = Ports().registry;
  return sub != nullptr && registry != nullptr ? registry->FindActor(sub->GetPilotGuid()) : nullptr;
}

void DispatchActor::UpdateName(const std::wstring& name) { m_pkActor->UpdateName(name); }

void DispatchActor::SetHide(bool hide) { m_pkActor->SetHide(hide); }

void DispatchActor::SetCanHit(bool canHit) { m_pkActor->SetCanHit(canHit); }

void DispatchActor::SetUnitState(int32_t state) { m_pkActor->SetState(state); }

// The item's value is the rate by which every running cool time shrinks.
void DispatchActor::CutSkillCoolTime(int32_t rate) { m_pkActor->ReduceSkillCoolTimes(rate); }

void DispatchActor::RebuildCoolTimes() { m_pkActor->RebuildSkillCoolTimes(); }

// A skill's running (toggle) state starts or ends.
void DispatchActor::StartSkillStep(int32_t skillNo, bool start) { m_pkActor->ActionToggleStateChange(skillNo, start); }

void DispatchActor::StartSkillCoolTime(int32_t actionNo) { m_pkActor->StartSkillCoolTime(actionNo); }

void DispatchActor::PlayStepAnimation(bool flag) { m_pkActor->PlayCurrentSlot(flag); }

// The current action is fetched on every call, and null means there is none. The returned pointer
// is always the same member, so a pointer kept from an earlier call shows whatever action was
// bound last; ask again instead of storing it.
IDispatchAction* DispatchActor::GetAction() {
  m_kAction.Bind(m_pkActor->GetAction());
  return m_kAction.Action() != nullptr ? &m_kAction : nullptr;
}

// The name is set before the switch, so the next update finds the action to change to. Without a
// current action nothing is set and the result is false, whereas TransitAction leaves the change
// with the actor and reports nothing.
bool DispatchActor::TryMustChangeAction(const std::string& name) {
  QdAction* action = m_pkActor->GetAction();
  if (action == nullptr) return false;
  action->SetNextActionName(name.c_str());
  action->ChangeToNextActionOnNextUpdate(true);
  return true;
}

void DispatchActor::TransitAction(const std::string& name) { m_pkActor->ReserveTransitAction(name); }

// Only the effect, its caster and the flag come from the caller; the remaining arguments are fixed
// at zero or null. Any flag other than 0 counts as true.
void DispatchActor::AddEffect(int32_t effectNo, const Kt::GUID& caster, int32_t flag) {
  m_pkActor->AddEffect(effectNo, 0, 0.0f, caster, 0, 0, flag != 0, nullptr);
}

void DispatchActor::ShowChatBalloon(int32_t kind, const std::wstring& text, int32_t time, int32_t flag) {
  m_pkActor->ShowChatBalloon(kind, text, time, flag != 0);
}

void DispatchActor::HideChatBalloon() { m_pkActor->HideChatBalloon(); }

void DispatchActor::PlayAwakePointMaxEffect() { m_pkActor->AttachAwakeMaxEffect(); }

bool DispatchActor::IsDieEffectApplied() { return m_pkActor->GetReserveFlag(); }

// A particle the actor does not take is not kept.
bool DispatchActor::AttachParticle(const std::string& particle, int32_t slot, const std::string& node, float scale) {
  return m_pkActor->AttachNamedParticle(particle, slot, node, scale);
}

// The particle is made before the actor is asked. If none could be made, the && stops there, so
// the actor is never handed a null particle; false covers both this and a refusal by the actor.
bool DispatchActor::AttachParticleToPoint(const std::string& particle, int32_t slot, const POINT3& point, float scale) {
  NiPointer<QdParticle> made = MakeParticle(particle, scale);
  return made != nullptr && m_pkActor->AttachToPoint(slot, NiPoint3(point.x, point.y, point.z), made);
}

// Every sound sent this way uses the same slot, 0.
void DispatchActor::AttachToSound(const std::string& sound, float volume, float nearDistance, float farDistance) {
  m_pkActor->AttachToSound(kSoundSlot, sound.c_str(), volume, nearDistance, farDistance);
}

bool DispatchActor::IsNowFollowing() { return m_pkActor->IsNowFollowing(); }

bool DispatchActor::HasFollowList() { return !m_pkActor->GetFollowInfo().kFollowers.empty(); }

int32_t DispatchActor::GetComboKey() { return m_pkActor->GetEquippedWeaponType(); }

// The bar over the actor counts only if it is a QdEnergyGauge; with no bar or one of another type
// the result is null. The unit is bound along with it because Refresh reads from it. As with
// GetAction, one member is reused for each call.
IDispatchEnergyGauge* DispatchActor::GetEnergyGauge() {
  m_kEnergyGauge.Bind(dynamic_cast<QdEnergyGauge*>(m_pkActor->GetHPGaugeBar()), m_pkActor->GetUnit());
  return m_kEnergyGauge.Gauge() != nullptr ? &m_kEnergyGauge : nullptr;
}

// Like TakeSkillSets, this is skipped while no actor is bound.
void DispatchActor::SetMPBarValue(int32_t oldMp, int32_t newMp) {
  if (m_pkActor != nullptr) m_pkActor->SetMPBarValue(oldMp, newMp);
}

// The cast gives null both for an actor that is not a pet and for no actor at all, so neither
// needs its own check.
void DispatchActor::ApplyColor() {
  if (auto* pkPet = dynamic_cast<QdActorPet*>(m_pkActor)) pkPet->RefreshColorTexture();
}
