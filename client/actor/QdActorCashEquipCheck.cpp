// The player's cash items looked at every five seconds: one whose time is
// over comes off, one that shows and is not worn yet goes on.
#include "client/actor/QdActor.h"
#include "client/actor/ActorServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdPlayer.h"

namespace {

constexpr uint8_t kCheckedCashInventory = 11;
constexpr int32_t kCashPositions = 32;
constexpr uint16_t kAbilEquipChanged = 106;

}  // namespace

// The time is stored before the player is looked for, so a call without a player counts as a check
// too.
void QdActor::CheckCashItems(float fTime) {
  m_fLastEquipCheckTime = fTime;
  auto* pkPlayer = dynamic_cast<QdPlayer*>(GetUnit());
  if (pkPlayer == nullptr) return;
  bool bChanged = false;
  for (int32_t iPosition = 0; iPosition < kCashPositions; ++iPosition) {
    QdBase_Item kItem;
    const uint8_t byPos = static_cast<uint8_t>(iPosition);
    // A result other than 0 or an item number of 0 or less marks a position with nothing to check.
    if (pkPlayer->GetInven()->GetItem(kCheckedCashInventory, byPos, kItem) != 0 || kItem.ItemNo() <= 0) continue;
    // Worn is asked by item number, not by position.
    const bool bRequested = m_kEquipItemMap.count(kItem.ItemNo()) != 0;
    // An expired item that is not worn, and a valid one already worn, fall through both branches
    // untouched.
    if (kItem.IsUseTimeOver() && bRequested) {
      UnequipItem(kCheckedCashInventory, iPosition, kItem.ItemNo(), LOAD_NOW, false, true);
      bChanged = true;
    } else if (!kItem.IsUseTimeOver() && !bRequested &&
               GetShownItem(*pkPlayer, kCheckedCashInventory, iPosition, kItem)) {
      EquipItemByPos(kCheckedCashInventory, iPosition, true);
      bChanged = true;
    }
  }
  // The change is announced once after the loop, however many items changed.
  if (!bChanged) return;
  pkPlayer->SetAbil(kAbilEquipChanged, 0, false, false);
  const ActorServices& kServices = ActorServices::Get();
  if (kServices.refreshCharInfo) kServices.refreshCharInfo();
}
