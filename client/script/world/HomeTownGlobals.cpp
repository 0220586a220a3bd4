/*
 * Binds the house-town functions to Lua and answers them through the hooks in HomeTownServices,
 * testing a hook before calling it, so an unfilled one gives 0 or does nothing. A list index from
 * a script becomes a town number, then a map number, which is sent to the server. The furniture
 * buttons first find the local player's house object in the current world and hand it to a hook.
 * The name plate needs no hook and reads the puppet it is given.
 */
#include "client/script/world/HomeTownGlobals.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/net/HandlerNumbers.h"
#include "client/script/LuaClass.h"
#include "client/script/world/HomeTownServices.h"
#include "client/world/QdPuppet.h"
#include "client/world/QdWorld.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiStringExtraData.h"

namespace {

constexpr uint16_t kTownTravel = 17223;

// A player is never a house: the house the local player owns standing in
// the town, the object of the pilot whose house unit the player owns.
QdIWorldObject* PlayersHouseInHomeTown() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  Kt::GUID kPlayer;
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  // The order matters: the world is tested before its ground is asked, and kPlayer is filled by
  // the last test, so it may be used only below this line.
  if (pkWorld == nullptr || !pkWorld->IsGroundAttr(kHouseTownGround) || !kPilots.GetPlayerPilotGuid(kPlayer)) {
    return nullptr;
  }
  const QdPilot* pkHouse = kPilots.FindHomePilot(kPlayer);
  return pkHouse != nullptr ? pkWorld->FindObject(pkHouse->GetGuid()) : nullptr;
}

}  // namespace

void HomeTownGlobals::Register(lua_State* L) {
  lua_tinker::def(L, "GetHomeTownCount", &HomeTownGlobals::GetHomeTownCount);
  lua_tinker::def(L, "GetHomeTownNoAt", &HomeTownGlobals::GetHomeTownNoAt);
  lua_tinker::def(L, "OnClickHomeTown", &HomeTownGlobals::OnClickHomeTown);
  lua_tinker::def(L, "OnClickNamePlate", &HomeTownGlobals::OnClickNamePlate);
  lua_tinker::def(L, "OnClickMoveFurniture", &HomeTownGlobals::OnClickMoveFurniture);
  lua_tinker::def(L, "OnClickRemoveFurniture", &HomeTownGlobals::OnClickRemoveFurniture);
}

// The one instance is built on the first call, and hooks set through the reference are seen by
// later callers.
HomeTownServices& HomeTownServices::Get() {
  static HomeTownServices s_kServices;
  return s_kServices;
}

int32_t HomeTownGlobals::GetHomeTownCount() {
  const HomeTownServices& kServices = HomeTownServices::Get();
  return kServices.homeTownCount ? kServices.homeTownCount() : 0;
}

int32_t HomeTownGlobals::GetHomeTownNoAt(int32_t iIndex) {
  const HomeTownServices& kServices = HomeTownServices::Get();
  // The range comes from GetHomeTownCount, so an unset count hook makes every index fail. With 3
  // towns, 0 to 2 pass and 3 returns 0.
  if (iIndex < 0 || iIndex >= GetHomeTownCount() || !kServices.homeTownNoAt) return 0;
  return kServices.homeTownNoAt(iIndex);
}

// The travel request names the map the town stands on, as the town list's
// does: the server reads a map number there.
void HomeTownGlobals::OnClickHomeTown(int32_t iIndex) {
  const int32_t iTown = GetHomeTownNoAt(iIndex);
  const HomeTownServices& kServices = HomeTownServices::Get();
  int32_t iMapNo = 0;
  // Town 0 covers both a bad index and an empty entry. The townMap call fills iMapNo, so it has to
  // run last, and nothing is sent when it returns false.
  if (iTown == 0 || !kServices.townMap || !kServices.townMap(iTown, iMapNo)) return;
  Kt::Stream kPacket(kTownTravel);
  // The order and width of the pushes are the packet's layout: the map number, then a 32-bit 1.
  kPacket.Push(iMapNo);
  kPacket.Push(int32_t{1});
  client::SendPacket(kPacket);
}

std::string HomeTownGlobals::OnClickNamePlate(lua_tinker::Handle<QdIWorldObject> kObject) {
  auto* pkPuppet = dynamic_cast<QdPuppet*>(kObject.pointer);
  if (pkPuppet == nullptr) return std::string();
  const auto* pkCaller = NiDynamicCast<NiStringExtraData>(pkPuppet->GetExtraData(NiFixedString("CALLER_GUID")));
  const char* pcCaller = pkCaller != nullptr ? static_cast<const char*>(pkCaller->GetValue()) : nullptr;
  // A std::string must not be built from a null pointer, so missing extra data and a null value
  // both become empty text.
  return pcCaller != nullptr ? std::string(pcCaller) : std::string();
}

void HomeTownGlobals::OnClickMoveFurniture() {
  QdIWorldObject* pkObject = PlayersHouseInHomeTown();
  const HomeTownServices& kServices = HomeTownServices::Get();
  // The hook takes a reference, so the object must be tested before it is dereferenced.
  if (pkObject != nullptr && kServices.moveChosenFurniture) kServices.moveChosenFurniture(*pkObject);
}

void HomeTownGlobals::OnClickRemoveFurniture() {
  QdIWorldObject* pkObject = PlayersHouseInHomeTown();
  const HomeTownServices& kServices = HomeTownServices::Get();
  if (pkObject != nullptr && kServices.removeChosenFurniture) kServices.removeChosenFurniture(*pkObject);
}
