/*
 * Carries script calls to a loaded map through a borrowed pointer that is checked again on each
 * use. The constructor enters the world in ScriptBorrowRegistry and keeps the generation it gets;
 * World() compares that number with the current one, and the methods here that touch the map start
 * from its result. The server time functions, the two pilot calls and the map window part of
 * SetMapNo work without a world. InstallWorldScriptClass hands RegisterWrapper to the script hub,
 * and RegisterWrapper publishes this class and then the other method groups.
 */
#include "client/script/world/lwWorld.h"

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptBorrowRegistry.h"
#include "client/script/ScriptCall.h"
#include "client/script/ScriptRegistrations.h"
#include "client/script/ServerTimeSequence.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/QdIWorldObject.h"
#include "engine/system/NiLogger.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"

namespace {

// The object kind CheckPlayerInRange asks the world for.
constexpr int32_t kPlayerKind = 1;
// One bit of the entry flags, tested as a mask: 0xA contains it, 0x6 does not.
constexpr uint32_t kPartyBreakInEntry = 0x8;

void DebugGuidLine(const char* pcSign, const lwGUID& kGuid) {
  // The converted text is a temporary that lives until the end of this statement, so its c_str()
  // may be used in the call but not kept.
  client::OutputDebug("%s%s\n", pcSign, MB(kGuid.GetGUID().str()).c_str());
}

}  // namespace

// A null world is not entered in the registry and gets generation 0. That number needs no special
// meaning, since World() turns the null pointer away before it compares generations.
lwWorld::lwWorld(QdWorld* pkWorld, uint32_t dwEntryFlags)
    : m_dwEntryFlags(dwEntryFlags),
      m_pkWorld(pkWorld),
      m_uiGeneration(pkWorld != nullptr ? ScriptBorrowRegistry::Enter(pkWorld) : 0) {}

// The stored pointer may outlive its world, so it serves only as a lookup key until the generation
// matches. If the value was made at generation 5 and the registry now reports 6 for that address,
// the answer is null, even though an object may stand there again. Callers should fetch the
// pointer anew for each call and not store it.
QdWorld* lwWorld::World() const {
  if (m_pkWorld == nullptr || ScriptBorrowRegistry::Generation(m_pkWorld) != m_uiGeneration) return nullptr;
  return m_pkWorld;
}

// The cast gives null for a null handle and for a scene that is not a QdWorld, so the script
// receives a value whose IsNil is true. The entry flags of a value made this way start at 0.
lwWorld lwWorld::ToWorld(lua_tinker::Handle<QdIScene> kScene) { return lwWorld(dynamic_cast<QdWorld*>(kScene.pointer)); }

uint32_t lwWorld::GetServerElapsedTime32(bool bFrameTime) { return ServerTimeSequence::Next(bFrameTime); }

void lwWorld::SetFrameServerTime(uint32_t dwTime) { ServerTimeSequence::SetFrameTime(dwTime); }

void lwWorld::SetLastServerTime32(uint32_t dwTime) { ServerTimeSequence::SetLast(dwTime); }

void lwWorld::RegisterWrapper(lua_State* L) {
  lua_tinker::def(L, "ToWorld", &lwWorld::ToWorld);
  lua_tinker::def(L, "GetServerElapsedTime32", &lwWorld::GetServerElapsedTime32);
  // RemoveObject and RemoveActor are two script names for one method, so a change to it reaches
  // the users of both.
  lua_tinker::ClassChain<lwWorld>(L, "World")
      .AddMethod("IsNil", &lwWorld::IsNil)
      .AddMethod("GetID", &lwWorld::GetID)
      .AddMethod("GetMapNo", &lwWorld::GetMapNo)
      .AddMethod("SetMapNo", &lwWorld::SetMapNo)
      .AddMethod("GetAttr", &lwWorld::GetAttr)
      .AddMethod("SetAttr", &lwWorld::SetAttr)
      .AddMethod("IsHaveWorldAttr", &lwWorld::IsHaveWorldAttr)
      .AddMethod("GetDynamicAttr", &lwWorld::GetDynamicAttr)
      .AddMethod("GetAccumTime", &lwWorld::GetAccumTime)
      .AddMethod("GetUpdateSpeed", &lwWorld::GetUpdateSpeed)
      .AddMethod("SetUpdateSpeed", &lwWorld::SetUpdateSpeed)
      .AddMethod("SetSlowMotion", &lwWorld::SetSlowMotion)
      .AddMethod("SetUpdateWorld", &lwWorld::SetUpdateWorld)
      .AddMethod("AddDrawActorFilter", &lwWorld::AddDrawActorFilter)
      .AddMethod("ClearDrawActorFilter", &lwWorld::ClearDrawActorFilter)
      .AddMethod("SaveHideActorType", &lwWorld::SaveHideActorType)
      .AddMethod("SaveHideActorClassNo", &lwWorld::SaveHideActorClassNo)
      .AddMethod("ClearSaveHideActor", &lwWorld::ClearSaveHideActor)
      .AddMethod("RemoveObject", &lwWorld::RemoveObject)
      .AddMethod("RemoveActor", &lwWorld::RemoveObject)
      .AddMethod("RemoveActorOnNextUpdate", &lwWorld::RemoveActorOnNextUpdate)
      .AddMethod("RemoveAllObject", &lwWorld::RemoveAllObject)
      .AddMethod("RemoveAllObjectExceptMe", &lwWorld::RemoveAllObjectExceptMe)
      .AddMethod("RemoveAllMonster", &lwWorld::RemoveAllMonster)
      .AddMethod("RemoveAllGradeMonster", &lwWorld::RemoveAllGradeMonster)
      .AddMethod("FreezeObject", &lwWorld::FreezeObject)
      .AddMethod("UnfreezeObject", &lwWorld::UnfreezeObject)
      .AddMethod("FindSpawnLoc", &lwWorld::FindSpawnLoc)
      .AddMethod("FindTriggerLoc", &lwWorld::FindTriggerLoc)
      .AddMethod("ReserveTransitActionToActors", &lwWorld::ReserveTransitActionToActors)
      .AddMethod("SetPlayer", &lwWorld::SetPlayer)
      .AddMethod("ClearReservedPilot", &lwWorld::ClearReservedPilot)
      .AddMethod("CheckPlayerInRange", &lwWorld::CheckPlayerInRange)
      .AddMethod("GetEventScriptIDOnEnter", &lwWorld::GetEventScriptIDOnEnter)
      .AddMethod("OnBossDie", &lwWorld::OnBossDie)
      .AddMethod("Recv_PT_M_C_ADD_UNIT", &lwWorld::Recv_PT_M_C_ADD_UNIT)
      .AddMethod("Recv_PT_M_C_NFY_MAPLOADED", &lwWorld::Recv_PT_M_C_NFY_MAPLOADED)
      .AddMethod("Recv_PT_M_C_NFY_AREA_DATA", &lwWorld::Recv_PT_M_C_NFY_AREA_DATA);
  // The other method groups follow once the class has been named above. A method listed in none of
  // these groups nor in the chain cannot be reached from scripts.
  RegisterLookupMethods(L);
  RegisterSceneMethods(L);
  RegisterSceneLookMethods(L);
  RegisterPuppetAndAreaMethods(L);
  RegisterPhysicsDebugMethods(L);
  RegisterDetailAndDebugMethods(L);
  RegisterCameraMethods(L);
  RegisterHomeMethods(L);
  RegisterProgressMapMethods(L);
}

std::string lwWorld::GetID() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr ? pkWorld->GetID() : std::string();
}

int32_t lwWorld::GetMapNo() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr ? pkWorld->GetMapNo() : 0;
}

void lwWorld::SetMapNo(int32_t iMapNo) {
  // A number below 1 is reported, but this function does not return early for it.
  if (iMapNo < 1) client::AssertLine("lwWorld::SetMapNo", __LINE__, "iMapNo > 0");
  if (QdWorld* pkWorld = World()) pkWorld->SetMapNo(iMapNo);
  // The world map window takes the number even when the value holds no world.
  UIScriptServices().SetWorldMapWindowMapNo(iMapNo);
}

int32_t lwWorld::GetAttr() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr ? pkWorld->GetAttr() : 0;
}

void lwWorld::SetAttr(int32_t iAttr) {
  if (QdWorld* pkWorld = World()) pkWorld->SetAttr(iAttr);
}

bool lwWorld::IsHaveWorldAttr(int32_t iMask) const {
  QdWorld* pkWorld = World();
  // The test is left to IsGroundAttr instead of masking GetAttr here, so the world decides what a
  // mask of several bits must match.
  return pkWorld != nullptr && pkWorld->IsGroundAttr(iMask);
}

int32_t lwWorld::GetDynamicAttr() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr ? pkWorld->GetDynamicAttr() : 0;
}

float lwWorld::GetAccumTime() const {
  QdWorld* pkWorld = World();
  return pkWorld != nullptr ? pkWorld->GetAccumTime() : 0.0f;
}

float lwWorld::GetUpdateSpeed() const {
  QdWorld* pkWorld = World();
  // A result of 0 can be a real speed or a missing world; scripts that care must ask IsNil.
  return pkWorld != nullptr ? pkWorld->GetUpdateSpeed() : 0.0f;
}

void lwWorld::SetUpdateSpeed(float fSpeed) {
  if (QdWorld* pkWorld = World()) pkWorld->SetUpdateSpeed(fSpeed);
}

void lwWorld::SetSlowMotion(int32_t iIgnored, float fStart, float fEnd, float fDuration) {
  if (QdWorld* pkWorld = World()) pkWorld->SetSlowMotion(iIgnored, fStart, fEnd, fDuration);
}

void lwWorld::SetUpdateWorld(bool bUpdate) {
  if (QdWorld* pkWorld = World()) pkWorld->SetUpdateWorld(bUpdate);
}

void lwWorld::AddDrawActorFilter(lwGUID kGuid) {
  if (QdWorld* pkWorld = World()) pkWorld->AddDrawActorFilter(kGuid.GetGUID());
}

void lwWorld::ClearDrawActorFilter() {
  if (QdWorld* pkWorld = World()) pkWorld->ClearDrawActorFilter();
}

void lwWorld::SaveHideActorType(int32_t iType, bool bAdd) {
  if (QdWorld* pkWorld = World()) pkWorld->SaveHideActorType(iType, bAdd);
}

void lwWorld::SaveHideActorClassNo(int32_t iClassNo, bool bAdd) {
  if (QdWorld* pkWorld = World()) pkWorld->SaveHideActorClassNo(iClassNo, bAdd);
}

void lwWorld::ClearSaveHideActor() {
  if (QdWorld* pkWorld = World()) pkWorld->ClearSaveHideActor();
}

void lwWorld::RemoveObject(lwGUID kGuid) {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  // The trace comes after the null test, so a line appears only when a removal is really passed to
  // the world.
  DebugGuidLine("-", kGuid);
  pkWorld->RemoveObject(kGuid.GetGUID(), false);
}

void lwWorld::RemoveActorOnNextUpdate(lwGUID kGuid) {
  if (QdWorld* pkWorld = World()) pkWorld->RemoveObjectOnNextUpdate(kGuid.GetGUID());
}

void lwWorld::RemoveAllObject(bool bKeepMapObjects) {
  if (QdWorld* pkWorld = World()) pkWorld->RemoveAllObject(bKeepMapObjects);
}

void lwWorld::RemoveAllObjectExceptMe() {
  if (QdWorld* pkWorld = World()) pkWorld->RemoveAllObjectExceptMe();
}

void lwWorld::RemoveAllMonster() {
  if (QdWorld* pkWorld = World()) pkWorld->RemoveAllMonster();
}

void lwWorld::RemoveAllGradeMonster(int32_t iGrade) {
  // Only grades 1 to 4 are passed on; 0 or 5 returns before the world is even looked up.
  if (iGrade < 1 || iGrade > 4) return;
  if (QdWorld* pkWorld = World()) pkWorld->RemoveAllGradeMonster(iGrade);
}

void lwWorld::FreezeObject(lwGUID kGuid) {
  if (QdWorld* pkWorld = World()) pkWorld->FreezeObject(kGuid.GetGUID());
}

void lwWorld::UnfreezeObject(lwGUID kGuid) {
  if (QdWorld* pkWorld = World()) pkWorld->UnfreezeObject(kGuid.GetGUID());
}

lwPoint3 lwWorld::FindSpawnLoc(const char* pcName) const {
  // Without a world the point keeps this origin, so a script cannot tell that case from a mark
  // that really lies at the origin. FindTriggerLoc works the same way.
  NiPoint3 kAt = NiPoint3::ZERO;
  if (QdWorld* pkWorld = World()) pkWorld->FindSpawnLoc(pcName, kAt);
  return lwPoint3(kAt);
}

lwPoint3 lwWorld::FindTriggerLoc(const char* pcName) const {
  NiPoint3 kAt = NiPoint3::ZERO;
  if (QdWorld* pkWorld = World()) pkWorld->FindTriggerLoc(pcName, kAt);
  return lwPoint3(kAt);
}

void lwWorld::ReserveTransitActionToActors(const char* pcAction, int32_t iUnitType) {
  QdWorld* pkWorld = World();
  // A null action name is stopped here together with a missing world. The unit type is passed on
  // as unsigned, so -1 arrives as 4294967295.
  if (pkWorld != nullptr && pcAction != nullptr) {
    pkWorld->ReserveTransitActionToActors(pcAction, static_cast<uint32_t>(iUnitType));
  }
}

// Goes to the program's one pilot manager and not to the held world, so it also works on a nil
// value. The same holds for ClearReservedPilot.
bool lwWorld::SetPlayer(lwGUID kGuid) { return Kt::TSingleton<QdPilotMan>::Instance().SetPlayerPilot(kGuid.GetGUID()); }

void lwWorld::ClearReservedPilot() { Kt::TSingleton<QdPilotMan>::Instance().ClearReservedPilots(); }

bool lwWorld::CheckPlayerInRange(lwPoint3 kPosition, float fRange) const {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return false;
  QdWorld::ObjectMap kPlayers;
  pkWorld->GetObjectsByKind(kPlayerKind, kPlayers);
  // Without this test a world with no players would skip the loop and answer true.
  if (kPlayers.empty()) return false;
  for (const auto& kEntry : kPlayers) {
    const QdPilot* pkPilot = kEntry.second->GetPilot();
    const CUnit* pkUnit = pkPilot != nullptr ? pkPilot->GetUnit() : nullptr;
    // A player without a pilot or unit is passed over and does not count as out of range. If all
    // players are like that, the answer is true.
    if (pkUnit == nullptr) continue;
    const POINT3& kAt = pkUnit->GetPos();
    // One player too far away settles the answer. Height counts and the limit itself is inside:
    // with a range of 5, an offset of (3, 4, 0) has length 5 and passes, while (3, 4, 1) is about
    // 5.1 and fails.
    if ((NiPoint3(kAt.x, kAt.y, kAt.z) - kPosition()).Length() > fRange) return false;
  }
  return true;
}

int32_t lwWorld::GetEventScriptIDOnEnter() const {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return 0;
  const auto& kEntry = pkWorld->GetFileSettings().GetEventScriptOnEnter();
  // The flags belong to this value and not to the world, so two values over one world can answer
  // differently. Flags of 0x9 pick the party break-in number, flags of 0x1 the ordinary one.
  return (m_dwEntryFlags & kPartyBreakInEntry) != 0 ? kEntry.iPartyBreakInNo : kEntry.iEventScriptNo;
}

void lwWorld::OnBossDie() {
  QdWorld* pkWorld = World();
  if (pkWorld == nullptr) return;
  const std::string& kScript = pkWorld->GetFileSettings().GetScriptNames().kBossDie;
  // An empty name means the map has no such script, so nothing is called.
  if (!kScript.empty()) CallScript(kScript.c_str());
}

// Accepts the notice without reading the packet. The method must stay because RegisterWrapper
// publishes it, and scripts may call it by name.
void lwWorld::Recv_PT_M_C_NFY_AREA_DATA(lwPacket) {}

// Only hands over the function; the class exists in a Lua state once RegisterWrapper has run on
// that state.
void InstallWorldScriptClass() { AddScriptRegistration(&lwWorld::RegisterWrapper); }
