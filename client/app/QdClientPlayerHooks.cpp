/*
 * Fills the client's hook table with functions about the local player and with two that write text
 * to the interface. The player's unit, pilot and actor are fetched from QdPilotMan at each call
 * and not kept, so the hooks can be installed before a player exists and follow a change of
 * player.
 */
#include "client/app/QdClientPlayerHooks.h"

#include <string>

#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdClientHooks.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "rules/units/CUnit.h"

namespace {

constexpr uint8_t kScreenShotChatMode = 12;
constexpr uint32_t kBootsCoverPart = 1u << 27;

// These classes, and sub-players, wear a part over the boots that keeps
// them shown.
bool BootsHideRefused() {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  const CUnit* pkUnit = kPilots.GetPlayerUnit();
  // Without a player's unit, or without his actor further down, hiding the boots is not refused.
  if (pkUnit == nullptr) return false;
  const int32_t iClass = pkUnit->GetAbil(2);
  const bool bCoveredClass = iClass == 52 || iClass == 54 || iClass == 56 || iClass == 58;
  if (!bCoveredClass && !pkUnit->IsUnitType(UT_SUB_PLAYER)) return false;
  const auto* pkActor = dynamic_cast<const QdActor*>(kPilots.GetPlayerActor());
  // Bit 27 is 134217728, which fits a signed 32-bit number, so the cast keeps the value.
  return pkActor != nullptr && pkActor->IsPartAttached(static_cast<int32_t>(kBootsCoverPart));
}

}  // namespace

QdInventory* LocalPlayerInventory() {
  CUnit* pkUnit = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit();
  return pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
}

void ShowWarningText(int32_t iTextNumber) { AddWarnData(TTW(iTextNumber), 1, true); }

void InstallClientPlayerHooks() {
  QdClientHooks& kHooks = ClientHooks();
  kHooks.playerInventory = []() -> const QdInventory* { return LocalPlayerInventory(); };
  kHooks.setPlayerAbility = [](int32_t iAbility, int64_t llValue) {
    if (QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerPilot()) {
      // The pilot takes a 16-bit ability number and a 32-bit value, so callers must stay within
      // those ranges; without a pilot the setting is dropped.
      pkPilot->SetAbil(static_cast<uint16_t>(iAbility), static_cast<int32_t>(llValue));
    }
  };
  kHooks.bootsHideRefused = &BootsHideRefused;
  kHooks.showWarning = &ShowWarningText;
  kHooks.screenShotSaved = [](const std::wstring& kPath) { AddChatLine(kScreenShotChatMode, kPath); };
}
