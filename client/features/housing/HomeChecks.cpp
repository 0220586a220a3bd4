/*
 * Answers questions about the local player and the house of the current map, fetching the units
 * afresh on each call and storing nothing in between. A null pilot, world, home or unit is passed
 * along by the lookups and becomes false in the checks built on them. RequestMyHomeInfo only
 * sends; it returns before its answer can be there.
 */
#include "client/features/housing/HomeChecks.h"

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/expedition/QdClientExpeditionMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/world/QdWorld.h"
#include "client/world/home/QdHome.h"
#include "rules/player/QdMyHome.h"
#include "rules/units/CUnit.h"
#include "rules/units/SHomeAddr.h"

namespace HomeChecks {

namespace {

constexpr uint16_t kHomeInfoRequest = 17209;
constexpr uint16_t kAbilSaleState = 6106;
constexpr int32_t kSaleInAuction = 1;
constexpr int32_t kSaleBlocked = 2;
constexpr int32_t kNotYourHouseBox = 790600;

// With no current house this is false for any state, so a false from IsHomeBidding does not prove
// that there is a house outside an auction.
bool SaleStateIs(int32_t iState) {
  const QdMyHome* pkHouse = CurrentHouseUnit();
  return pkHouse != nullptr && pkHouse->GetAbil(kAbilSaleState) == iState;
}

}  // namespace

CUnit* PlayerUnit() { return Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit(); }

// The cast drops a GUID whose pilot has another type of unit. Callers may use GetInven on a
// non-null result without checking it again.
QdMyHome* HouseUnitWithInventory(const Kt::GUID& kHouse) {
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kHouse);
  auto* pkHouse = pkPilot != nullptr ? dynamic_cast<QdMyHome*>(pkPilot->GetUnit()) : nullptr;
  return pkHouse != nullptr && pkHouse->GetInven() != nullptr ? pkHouse : nullptr;
}

QdMyHome* CurrentHouseUnit() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  QdHome* pkHome = pkWorld != nullptr ? pkWorld->GetHome() : nullptr;
  return pkHome != nullptr ? pkHome->GetMyHome() : nullptr;
}

bool IsOwnedByPlayer(const QdMyHome& kHouse) {
  return Kt::TSingleton<QdPilotMan>::Instance().IsMyPlayer(kHouse.GetOwnerGuid());
}

bool CheckExistHaveHome() {
  const CUnit* pkPlayer = PlayerUnit();
  return pkPlayer != nullptr && !pkPlayer->GetHomeAddress().IsEmpty();
}

bool CheckMyHome() {
  const QdMyHome* pkHouse = CurrentHouseUnit();
  if (pkHouse == nullptr) return false;
  if (IsOwnedByPlayer(*pkHouse)) return true;
  CallScript("CommonMsgBoxByTextTable", kNotYourHouseBox, 1);
  return false;
}

bool IsHomeBidding() { return SaleStateIs(kSaleInAuction); }

bool IsHomeBlock() { return SaleStateIs(kSaleBlocked); }

// The expedition is asked first, so a player in both an expedition and a party gets only the
// expedition's text.
std::wstring GroupWarning() {
  if (QdClientExpeditionMgr::Instance().GetExpeditionGuid().IsNotNull()) return TTW(720048) + L"\n";
  const CUnit* pkPlayer = PlayerUnit();
  if (pkPlayer != nullptr && pkPlayer->GetPartyGuid().IsNotNull()) return TTW(201119) + L"\n";
  return std::wstring();
}

void RequestMyHomeInfo(const SHomeAddr& kAddr, uint8_t byKind) {
  Kt::Stream kPacket(kHomeInfoRequest);
  kAddr.WriteToPacket(kPacket);
  kPacket.Push(byKind);
  g_kNetwork.SendPacket(kPacket);
}

}  // namespace HomeChecks
