/*
 * Builds the interior of a house from its owner's data: tiles, room size and grade first, then the
 * surfaces, then the pieces whose items lie in the furniture bag. The steps rest on one another,
 * since the surfaces are made from the tiles and size that ApplyHouseLook sets, and a piece needs
 * a surface to stand on. Afterwards the player's actor is put at the door, waiting removals are
 * started and the house window is called.
 */
#include "base/memory/TSingleton.h"
#include "client/actor/QdActor.h"
#include "client/actor/QdPilotMan.h"
#include "client/world/QdWorldServices.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/home/HomeItemPlacement.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

// The wall's and the floor's tile, with the tiles of a house that names none.
constexpr int32_t kDefaultWallTile = 70000540;
constexpr int32_t kDefaultFloorTile = 70000550;
constexpr uint16_t kAbilHouseGrade = 5024;
constexpr int32_t kRoomHeight = 160;
const NiColor kExpiredTint(0.25f, 0.25f, 0.25f);
// The same window serves the owner and visitors.
constexpr const char* kHouseWindow = "OnCallHomeInOwnerAndUserUI";

}  // namespace

bool QdHome::BuildFromMyHome() {
  if (m_pkMyHome == nullptr || m_pkMyHome->GetInven() == nullptr ||
      Kt::TSingleton<QdPilotMan>::Instance().FindPilot(m_pkMyHome->GetID()) == nullptr) {
    return false;
  }
  ApplyHouseLook();
  AddWall(GetCenterPos(), 4);
  // A held piece has to be let go before the loop, because AddFurniture adds nothing while one is
  // held.
  RemoveAllFurnitureOnlyClient();
  ResetWallCells();
  m_pkArrangingFurniture = nullptr;
  const QdInventory* pkBag = m_pkMyHome->GetInven();
  const int32_t iSlots = pkBag->GetMaxIDX(homeitems::kFurnitureBag);
  int32_t iPlaced = 0;
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    QdBase_Item kItem;
    if (pkBag->GetItem(homeitems::kFurnitureBag, static_cast<uint8_t>(iSlot), kItem) != 0 || kItem.IsEmpty()) continue;
    if (PlaceFromItem(kItem)) ++iPlaced;
  }
  client::OutputDebug("[QdHome] the interior is built with %d pieces\n", iPlaced);
  PlacePlayerAtEntrance(dynamic_cast<QdActor*>(QdWorldServices::Get().GetMyActor()));
  // Decorations whose host is gone start leaving the house.
  SendNextRemove();
  if (HomeServices::Get().callScript) HomeServices::Get().callScript(kHouseWindow);
  return true;
}

// Returns false when the item has no readable placement or AddFurniture gives no piece back, which
// includes a decoration that found no host slot. An expired piece still counts as placed.
bool QdHome::PlaceFromItem(const QdBase_Item& kItem) {
  SHomeItemInfo kPlacement;
  if (!HomeItemPlacement::ReadFrom(kItem, kPlacement)) return false;
  QdFurniture* pkPiece = AddFurniture(kItem.ItemNo(), HomeItemPlacement::Position(kPlacement), HomeItemPlacement::QuarterTurns(kPlacement), kItem.Guid(), true,
                                      kPlacement.parentGuid, kPlacement.attach);
  if (pkPiece == nullptr) return false;
  if (kItem.GetUseTimeLeft() >= 0) return true;
  // An expired piece shows dimmed, and so does its NPC.
  QdFurniture::SetObjectColor(pkPiece, kExpiredTint);
  if (IsNpcFurniture(kItem.ItemNo())) SetNpcFurnitureActorColor(kItem.ItemNo(), kExpiredTint);
  return true;
}

void QdHome::ApplyHouseLook() {
  if (m_pkMyHome == nullptr) return;
  const int32_t iWallTile = m_pkMyHome->GetPartItem(homeitems::kWallTilePosition);
  const int32_t iFloorTile = m_pkMyHome->GetPartItem(homeitems::kFloorTilePosition);
  // SetWallTile sorts a tile by its own furniture type, so the same call serves the wall and the
  // floor.
  SetWallTile(iWallTile != 0 ? iWallTile : kDefaultWallTile);
  SetWallTile(iFloorTile != 0 ? iFloorTile : kDefaultFloorTile);
  const int32_t iHouseItem = m_pkMyHome->GetPartItem(homeitems::kHouseItemPosition);
  const CItemDef* pkDef =
      iHouseItem != 0 ? Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iHouseItem) : nullptr;
  // Without a house definition the room size, the grade and the minimap camera stay as they were;
  // BuildWalls falls back on a default size if none was set.
  if (pkDef == nullptr) return;
  const int32_t iWidth = pkDef->GetAbil(homeitems::kAbilRoomWidth);
  const int32_t iDepth = pkDef->GetAbil(homeitems::kAbilRoomDepth);
  // Both measures have to be present: a width of 300 with a depth of 0 keeps the former size.
  if (iWidth != 0 && iDepth != 0) SetRoomSize(iWidth, iDepth, kRoomHeight);
  m_iHouseGrade = pkDef->GetAbil(kAbilHouseGrade);
  OffsetMinimapCamera(m_iHouseGrade);
}
