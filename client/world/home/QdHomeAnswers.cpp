/*
 * Handles the answers to the house's place, remove, move and apply requests, and settles a piece
 * of furniture where its item says. An answer moves no piece by itself: ProcessPacket reports a
 * refusal, lets queued removals go on and closes the edit window. The settling is done by
 * AddFurnitureFromItem, which reads the item from the house's bag, makes its piece the held one,
 * sets its place and then drops it. The drop needs a held piece and, in the player's own house,
 * arrange mode.
 */
#include "base/text/Stream.h"
#include "client/actor/QdActor.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/home/HomeItemPlacement.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr uint16_t kPlaceAnswer = 17232;
constexpr uint16_t kRemoveAnswer = 17234;
constexpr uint16_t kMoveAnswer = 17270;
constexpr uint16_t kApplyAnswer = 17272;

struct SResultText {
  uint32_t uiResult;
  int32_t iTextNo;
};
constexpr SResultText kResultTexts[] = {
    {0x80004458u, 3074}, {0x80004474u, 201536}, {0x80004475u, 201537}, {0x80004476u, 201538}};

const NiColor kDroppedTint(1.0f, 1.0f, 1.0f);
// The decorations' buffs change with what stands in the house.
constexpr const char* kBuffDisplay = "OnMyhomeBuffDisplay";

}  // namespace

bool QdHome::CheckResult(int32_t iResult) {
  if (iResult == 0) return true;
  for (const SResultText& kText : kResultTexts) {
    // The codes have their top bit set, so they arrive as negative numbers: 0x80004458 reads as
    // -2147466152 and matches after the cast. A code that is not in the table, such as the -1 of a
    // cut answer, shows no box.
    if (static_cast<uint32_t>(iResult) != kText.uiResult) continue;
    if (HomeServices::Get().textTableBox) HomeServices::Get().textTableBox(kText.iTextNo);
  }
  return false;
}

void QdHome::ProcessPacket(uint16_t usType, Kt::Stream& kPacket) {
  if (usType != kPlaceAnswer && usType != kRemoveAnswer && usType != kMoveAnswer && usType != kApplyAnswer) return;
  int32_t iResult = 0;
  // A cut answer is a refusal without message.
  if (!kPacket.Pop(iResult)) iResult = -1;
  if (iResult != 0) CheckResult(iResult);
  // A success lets the removal queues move on; a refusal leaves them as they are.
  if (usType == kRemoveAnswer && iResult == 0) SendNextRemove();
  if (usType != kApplyAnswer) m_pkMovingFurniture = nullptr;
  if (HomeServices::Get().closeWindow) HomeServices::Get().closeWindow(homeitems::kEditWindow);
}

void QdHome::AddFurnitureFromItem(const Kt::GUID& kItemGuid) {
  const QdInventory* pkBag = m_pkMyHome != nullptr ? m_pkMyHome->GetInven() : nullptr;
  QdBase_Item kItem;
  SHomeItemInfo kPlacement;
  if (pkBag == nullptr || pkBag->GetItemByGuid(kItemGuid, kItem, false) != 0 || !HomeItemPlacement::ReadFrom(kItem, kPlacement)) return;
  const int32_t iTurns = HomeItemPlacement::QuarterTurns(kPlacement);
  // A piece that is already held had its cells released when it was picked up and goes straight to
  // its new place. Otherwise the piece is looked up by the item's GUID, or created with bPlace
  // false so that it takes no cells before the drop.
  if (m_pkArrangingFurniture == nullptr || m_pkArrangingFurniture->GetGuid() != kItemGuid) {
    auto* pkPlaced = dynamic_cast<QdFurniture*>(FindFurniture(kItemGuid));
    if (pkPlaced == nullptr) {
      pkPlaced = AddFurniture(kItem.ItemNo(), HomeItemPlacement::Position(kPlacement), iTurns, kItemGuid, false, Kt::GUID(), 0);
      if (pkPlaced == nullptr) {
        RefreshBuffDisplay();
        return;
      }
    }
    if (GetWall(GetWallTypetoFurniture(pkPlaced->GetFurnitureType())) == nullptr) return;
    // The server settles the piece whether or not its owner is arranging
    // (an edit given up before the item came): the mode lasts until the drop,
    // so that the piece leaves its old cells and is never left held.
    SetArrangeMode(true);
    PickUpFurniture(pkPlaced);
    m_pkArrangingFurniture = pkPlaced;
  }
  QdWall* pkWall = GetWall(GetWallTypetoFurniture(m_pkArrangingFurniture->GetFurnitureType()));
  if (pkWall == nullptr) return;
  if (m_pkArrangingFurniture->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    m_pkArrangingFurniture->SetParentFurniture(FindFurniture(kPlacement.parentGuid));
    m_pkArrangingFurniture->SetAttachIndex(kPlacement.attach);
  } else {
    pkWall->PlaceFurniture(m_pkArrangingFurniture, HomeItemPlacement::Position(kPlacement), iTurns, true);
  }
  DropArrangingFurniture();
  RefreshBuffDisplay();
}

void QdHome::RefreshBuffDisplay() {
  if (HomeServices::Get().callScript) HomeServices::Get().callScript(kBuffDisplay);
}

bool QdHome::PlaceArrangingFurniture() {
  // SetArrangeMode does nothing in a house that is not the player's own, so the mode is not
  // demanded there.
  if (m_pkArrangingFurniture == nullptr || (!m_bArrangeMode && IsMyHome())) return false;
  QdWall* pkWall = GetWall(GetWallTypetoFurniture(m_pkArrangingFurniture->GetFurnitureType()));
  if (pkWall == nullptr) return false;
  if (m_pkArrangingFurniture->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    pkWall->AttachToHostSlot(m_pkArrangingFurniture);
  } else {
    pkWall->OccupyCells(m_pkArrangingFurniture);
  }
  RelightRoot();
  SetArrangeMode(false);
  return true;
}

// If the placing is refused the piece stays held. The pointer is cleared late because the item
// number and the position are still read from it.
void QdHome::DropArrangingFurniture() {
  if (m_pkArrangingFurniture == nullptr || !PlaceArrangingFurniture()) return;
  QdFurniture::SetObjectColor(m_pkArrangingFurniture, kDroppedTint);
  const int32_t iItemNo = m_pkArrangingFurniture->GetItemNo();
  // An NPC piece is shown by its actor, which takes over the position while the piece is hidden;
  // MoveNpcFurniture reverses this.
  if (IsNpcFurniture(iItemNo)) {
    ShowNpcFurnitureActor(iItemNo, false, m_pkArrangingFurniture->GetWorldTranslate());
    SetNpcFurnitureActorColor(iItemNo, kDroppedTint);
    m_pkArrangingFurniture->SetHide(true);
  }
  m_pkArrangingFurniture = nullptr;
  if (HomeServices::Get().playUiSound) HomeServices::Get().playUiSound("MyHome_Item_Drop");
}
