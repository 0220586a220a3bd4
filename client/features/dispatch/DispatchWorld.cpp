/*
 * Answers the packet cases from the world last given to Bind. The pointer starts as null and most
 * methods use it unchecked, so a world must be bound before they are called and must outlive their
 * use; the ground state and the defence stage come from elsewhere and do not need it. House and
 * interior are handed out as views stored in this object, one of each kind, which every look-up
 * binds again.
 */
#include "client/features/dispatch/DispatchWorld.h"

#include "client/actor/QdActor.h"
#include "client/net/ports/ScriptObject.h"
#include "client/net/records/SOptionalGuid.h"
#include "client/script/feature/lwTrigger.h"
#include "client/script/world/lwWorld.h"
#include "client/world/QdTrigger.h"
#include "client/world/QdWorld.h"
#include "client/world/actions/ActionSeams.h"
#include "client/world/display/QdDamageNumMan.h"
#include "client/world/home/QdHouse.h"
#include "client/world/objects/WorldGroundState.h"

ScriptObject DispatchWorld::ScriptValue() {
  // The pointer is copied out so that the script value does not depend on this object: a later
  // Bind to another world leaves values already handed out on the old one. They do not keep that
  // world alive.
  QdWorld* pkWorld = m_pkWorld;
  return ScriptObject([pkWorld](lua_State* L) { lua_tinker::push(L, lwWorld(pkWorld)); });
}

void DispatchWorld::SetOwnerInfo(const SOptionalGuid& owner) { m_pkWorld->SetOwnerInfo(owner.byPresence, owner.kGuid); }

void DispatchWorld::SetStateFlags(uint32_t flags) { SetWorldGroundState(flags); }

int32_t DispatchWorld::GetMapNo() { return m_pkWorld->GetMapNo(); }

void DispatchWorld::RemoveObjectOnNextUpdate(const Kt::GUID& guid) { m_pkWorld->RemoveObjectOnNextUpdate(guid); }

void DispatchWorld::RemoveObject(const Kt::GUID& guid) { m_pkWorld->RemoveObject(guid, false); }

void DispatchWorld::RefreshActorVisibility() { m_pkWorld->RefreshNpcEventVisibility(); }

void DispatchWorld::RefreshActorTexts() {
  m_pkWorld->RefreshPlayers();
  m_pkWorld->RefreshNpcQuestInfo();
}

bool DispatchWorld::SetShineStoneItem(const Kt::GUID& guid, int32_t itemNo) {
  return m_pkWorld->OnShineStoneMessage(guid, itemNo);
}

std::string DispatchWorld::GetStartScript() { return m_pkWorld->GetFileSettings().GetScriptNames().kStart; }

void DispatchWorld::ApplyWeatherFlags(uint32_t flags, bool immediately) {
  m_pkWorld->ApplyEnvironmentLevel(static_cast<int32_t>(flags), immediately);
}

void DispatchWorld::ShowMissionMark(int32_t index, const POINT3& pos) {
  if (QdDamageNumMan* numbers = m_pkWorld->GetDamageNumMan()) numbers->ShowMissionMark(index, NiPoint3(pos.x, pos.y, pos.z));
}

int32_t DispatchWorld::GetDefenceStage() {
  // The hook may be unset, so it is tested before it is called.
  const auto& stage = ActionSeams::Get().defenceStage;
  return stage ? stage() : 0;
}

void DispatchWorld::RecvUnitPosChange(Kt::Stream& packet) { m_pkWorld->Recv_PT_M_C_UNIT_POS_CHANGE(packet); }

IDispatchHome* DispatchWorld::GetHome() {
  m_kHome.Bind(m_pkWorld->GetHome());
  return m_kHome.Home() != nullptr ? &m_kHome : nullptr;
}

IDispatchHouse* DispatchWorld::FindHouse(const Kt::GUID& guid) {
  // An unknown GUID and an object of another kind both end as null through the cast. There is one
  // house view, so a pointer from an earlier call shows the house of the latest look-up, or none
  // after a miss.
  m_kHouse.Bind(dynamic_cast<QdHouse*>(m_pkWorld->FindObject(guid)));
  return m_kHouse.House() != nullptr ? &m_kHouse : nullptr;
}

void DispatchWorld::RemoveHomeObject() {
  m_pkWorld->ReleaseHome();
  // Without this the view would still point at the interior the world has just let go.
  m_kHome.Bind(nullptr);
}

IDispatchHome* DispatchWorld::CreateHomeObject() {
  m_kHome.Bind(m_pkWorld->CreateHome());
  return m_kHome.Home() != nullptr ? &m_kHome : nullptr;
}

namespace {

// The kind that asks the world for objects of every kind.
constexpr int32_t kEveryKind = 13;

}  // namespace

void DispatchWorld::ReequipAllActors() {
  QdWorld::ObjectMap objects;
  m_pkWorld->GetObjectsByKind(kEveryKind, objects);
  for (const auto& entry : objects) {
    QdIWorldObject* object = entry.second;
    // The map holds objects of other kinds too; the cast gives null for those and they are
    // skipped.
    if (auto* actor = dynamic_cast<QdActor*>(object)) actor->EquipAllItem();
  }
}

bool DispatchWorld::FindTrigger(const std::string& id, ScriptObject& out) {
  QdTrigger* trigger = m_pkWorld->GetTrigger(id);
  if (trigger == nullptr) return false;
  out = ScriptObject([trigger](lua_State* L) { lua_tinker::push(L, lwTrigger(trigger)); });
  return true;
}

bool DispatchWorld::SetTriggerEnable(const std::string& id, uint8_t enable) {
  QdTrigger* trigger = m_pkWorld->GetTrigger(id);
  if (trigger == nullptr) return false;
  // Any value but 0 enables, so 2 works like 1.
  trigger->SetEnable(enable != 0);
  return true;
}
