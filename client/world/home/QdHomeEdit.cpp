/*
 * Turns mouse and keys into edits of the house, and edits into requests. A mouse ray picks a piece
 * or a wall cell; a new piece comes in through BeginArrangeNewFurniture and a placed one through
 * m_pkMovingFurniture, and a held piece follows the mouse. Confirming sends a request built from
 * the piece's item and present position, and the choice between placing and moving depends on
 * whether m_pkMovingFurniture is set. NPC pieces have their own way in, by the class of a pilot.
 */
#include <algorithm>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "client/actor/QdPilot.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/QdInput.h"
#include "client/world/QdWorld.h"
#include "client/world/QdWorldServices.h"
#include "client/world/camera/QdCameraMan.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeRequests.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/QdHome.h"
#include "client/world/objects/ClientServices.h"
#include "engine/scene/NiCamera.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr uint16_t kAbilClassNo = 2;
const NiColor kHoldTint(2.0f, 2.0f, 2.0f);

const HomeServices& HomeHooks() { return HomeServices::Get(); }

}  // namespace

// Without a world or a camera it fails and leaves both outputs untouched, so a caller that goes on
// regardless has to preset them.
bool QdHome::MouseRay(NiPoint3& kOrigin, NiPoint3& kDir) const {
  NiCamera* pkCamera = m_pkWorld != nullptr ? m_pkWorld->GetCameraMan().GetCamera() : nullptr;
  if (pkCamera == nullptr) return false;
  uint32_t uiX = 0, uiY = 0;
  QdWorldServices::Get().GetMousePos(uiX, uiY);
  return pkCamera->WindowPointToRay(uiX, uiY, kOrigin, kDir);
}

// Returns true when the input is used up, which holds for whatever arrives in arrange mode, even a
// key that does nothing here. Outside the mode the result is false, even if the menu key has just
// opened the menu.
bool QdHome::ProcessInput(QdInput* pkInput) {
  if (pkInput == nullptr || m_pkWorld == nullptr) return false;
  // A key acts once, when it goes down.
  const bool bKey = pkInput->IsLocalKey() && pkInput->IsPressed();
  const uint32_t uiKey = pkInput->GetUKey();
  // The same key opens the menu when nothing is held and turns the piece when one is.
  if (bKey && uiKey == homeitems::kMenuOrTurnKey && m_pkArrangingFurniture == nullptr) {
    const bool bMenuOpen = HomeHooks().isWindowActive && HomeHooks().isWindowActive(homeitems::kFurnitureMenu);
    if (!bMenuOpen && SelectFurnitureUnderMouse(true) && HomeHooks().callScript) HomeHooks().callScript(homeitems::kFurnitureMenu);
  }
  if (!m_bArrangeMode) return false;
  if (!bKey) return true;
  switch (uiKey) {
    case homeitems::kCancelKey:
      // The order matters: putting a placed piece back runs through PlaceArrangingFurniture, which
      // refuses in the player's own house once the mode is off, and the piece would stay held.
      CancelArrange();
      SetArrangeMode(false);
      break;
    case homeitems::kConfirmKey:
      // Confirming only sends a request. The mode stays on until the piece is dropped, so the
      // player can go on moving it if the request is refused.
      RequestArrange();
      break;
    case homeitems::kMenuOrTurnKey:
      if (m_pkArrangingFurniture != nullptr && !IsNpcFurniture(m_pkArrangingFurniture->GetItemNo())) {
        // One more quarter turn; FollowMouse hands the new count to the wall with its next
        // placement.
        m_pkArrangingFurniture->SetRotate(m_pkArrangingFurniture->GetRotate() + 1);
        if (HomeHooks().playUiSound) HomeHooks().playUiSound("MyHome_Item_Spin");
      }
      break;
    default:
      break;
  }
  return true;
}

// Chooses a piece without picking it up: m_pkMovingFurniture is then the candidate for a later
// move or removal. A miss leaves an earlier choice in place. NPC pieces are passed over, as they
// are handled through their pilot, and a house with a sale state answers with a message.
bool QdHome::SelectFurnitureUnderMouse(bool bOnlyMyHouse) {
  if (m_pkWorld == nullptr || m_pkArrangingFurniture != nullptr || (bOnlyMyHouse && !IsMyHome()) ||
      m_pkMyHome == nullptr) {
    return false;
  }
  NiPoint3 kOrigin, kDir;
  if (!MouseRay(kOrigin, kDir)) return false;
  QdFurniture* pkPiece = PickFurniture(kOrigin, kDir);
  if (pkPiece == nullptr || IsNpcFurniture(pkPiece->GetItemNo())) return false;
  if (m_pkMyHome->GetAbil(homeitems::kAbilSaleState) != 0) {
    if (HomeHooks().textTableBox) HomeHooks().textTableBox(homeitems::kSaleStateText);
    return false;
  }
  m_pkMovingFurniture = pkPiece;
  return true;
}

QdFurniture* QdHome::PickFurniture(const NiPoint3& kOrigin, const NiPoint3& kDir) const {
  // The first surface with a hit ends the search, so a floor piece wins over a wall piece whatever
  // their distances along the ray.
  for (int32_t iType : {QdWall::TYPE_FLOOR, QdWall::TYPE_WALL}) {
    const QdWall* pkWall = GetWall(iType);
    if (QdFurniture* pkPiece = pkWall != nullptr ? pkWall->PickFurniture(kOrigin, kDir) : nullptr) return pkPiece;
  }
  return nullptr;
}

bool QdHome::PickWallPos(const QdWall* pkWall, NiPoint3& kPos) const {
  if (m_pkWorld == nullptr || pkWall == nullptr) return false;
  kPos = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 kOrigin, kDir;
  return MouseRay(kOrigin, kDir) && pkWall->PickCell(kOrigin, kDir, kPos) != nullptr;
}

bool QdHome::BeginArrangeNewFurniture(int32_t iItemNo, const Kt::GUID& kItemGuid) {
  // An already held piece counts as success, whatever its item, and no second one is made.
  if (m_pkArrangingFurniture != nullptr) return true;
  // The piece is added before it becomes the held one, because AddFurniture refuses while
  // something is held. With bPlace false it takes no cells until the drop.
  QdFurniture* pkPiece = AddFurniture(iItemNo, homeitems::kNewPiecePos, 0, kItemGuid, false, Kt::GUID(), 0);
  if (pkPiece == nullptr) return false;
  SetArrangeMode(true);
  PickUpFurniture(pkPiece);
  m_pkArrangingFurniture = pkPiece;
  QdFurniture::SetObjectColor(pkPiece, kHoldTint);
  // With no moving piece set, RequestArrange treats this one as new and sends a place request
  // instead of a move.
  m_pkMovingFurniture = nullptr;
  return true;
}

bool QdHome::FollowMouse() {
  if (m_pkArrangingFurniture == nullptr || !m_bArrangeMode) return false;
  QdWall* pkWall = GetWall(GetWallTypetoFurniture(m_pkArrangingFurniture->GetFurnitureType()));
  if (pkWall == nullptr) return false;
  NiPoint3 kPos;
  if (PickWallPos(pkWall, kPos)) {
    pkWall->PlaceFurniture(m_pkArrangingFurniture, kPos, m_pkArrangingFurniture->GetRotate(), false);
    return true;
  }
  // With no cell under the mouse the piece stays at its last place and only changes colour.
  QdFurniture::SetObjectColor(m_pkArrangingFurniture, homeitems::kNoCellTint);
  return false;
}

void QdHome::RequestArrange() {
  QdFurniture* pkHeld = m_pkArrangingFurniture;
  QdWall* pkWall = pkHeld != nullptr ? GetWall(GetWallTypetoFurniture(pkHeld->GetFurnitureType())) : nullptr;
  NiPoint3 kPos;
  // The cell is picked again at the moment of the request; without one under the mouse nothing is
  // sent and the piece stays held.
  if (pkWall == nullptr || !PickWallPos(pkWall, kPos)) return;
  Kt::GUID kParentGuid;
  uint8_t byAttachIndex = 0;
  if (pkHeld->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    int32_t iSlot = 0;
    // A decoration needs both a host at this cell and a parent set on it, because the request
    // carries the parent's GUID and the attach index read from the piece, not iSlot.
    if (pkWall->FindHostFurniture(pkHeld, kPos, iSlot) == nullptr || pkHeld->GetParentFurniture() == nullptr) return;
    kParentGuid = pkHeld->GetParentFurniture()->GetGuid();
    byAttachIndex = static_cast<uint8_t>(pkHeld->GetAttachIndex());
  } else if (!pkWall->IsInsideBorder(pkHeld) || !pkWall->AreCellsFree(pkHeld)) {
    // A piece that is not a decoration must stand inside the border and on free cells. Its own old
    // cells are no obstacle, as picking it up released them.
    return;
  }
  // The piece stays held until its item change settles it.
  if (m_pkMovingFurniture == nullptr) {
    SendPlaceFurniture(pkHeld, kParentGuid, byAttachIndex);
  } else {
    SendMoveFurniture(pkHeld, kParentGuid, byAttachIndex);
  }
}

// The request names the item by its bag position, so it fails with nothing sent when the bag
// chosen by usType does not hold the piece's GUID.
bool QdHome::SendArrangement(uint16_t usType, const QdFurniture* pkFurniture, const Kt::GUID& kParentGuid,
                             uint8_t byAttachIndex) const {
  if (pkFurniture == nullptr || m_pkMyHome == nullptr || !IsMyHome()) return false;
  // A new piece comes from the player's bag, a placed one from the house's.
  CUnit* pkOwner = usType == homerequests::kPlace ? Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit() : m_pkMyHome;
  const QdInventory* pkBag = pkOwner != nullptr ? pkOwner->GetInven() : nullptr;
  QdBase_Item kItem;
  SItemPos kItemPos;
  if (pkBag == nullptr || pkBag->GetItemByGuid(pkFurniture->GetGuid(), kItem, kItemPos, false) != 0) return false;
  homerequests::SendArrangement(usType, GetHomeGuid(), kItemPos, pkFurniture->GetWorldTranslate(),
                                pkFurniture->GetRotate(), kParentGuid, byAttachIndex);
  return true;
}

bool QdHome::SendPlaceFurniture(const QdFurniture* pkFurniture, const Kt::GUID& kParentGuid, uint8_t byAttachIndex) {
  return SendArrangement(homerequests::kPlace, pkFurniture, kParentGuid, byAttachIndex);
}

bool QdHome::SendMoveFurniture(const QdFurniture* pkFurniture, const Kt::GUID& kParentGuid, uint8_t byAttachIndex) {
  return SendArrangement(homerequests::kMove, pkFurniture, kParentGuid, byAttachIndex);
}

bool QdHome::SendApplyInteriorItem(const SItemPos& kItemPos) {
  if (m_pkMyHome == nullptr) return false;
  homerequests::SendUseItem(kItemPos, GetHomeGuid());
  return true;
}

// Requests one piece per call, the first match in slot order, whether or not it has expired.
bool QdHome::RemoveNpcFurniture(const Kt::GUID& kPilotGuid) {
  if (m_pkMyHome == nullptr || !IsMyHome() ||
      Kt::TSingleton<QdPilotMan>::Instance().FindPilot(m_pkMyHome->GetID()) == nullptr) {
    return false;
  }
  const std::vector<SNpcPieceItem> kItems = NpcFurnitureItems(kPilotGuid);
  if (kItems.empty()) return false;
  SendRemove(kItems.front().kPos);
  return true;
}

bool QdHome::MoveNpcFurniture(const Kt::GUID& kPilotGuid) {
  if (m_pkArrangingFurniture != nullptr) return false;
  for (const SNpcPieceItem& kEntry : NpcFurnitureItems(kPilotGuid)) {
    // StartMovingFurniture reads its piece from m_pkMovingFurniture and, in the player's own
    // house, needs the mode on, so both are set before it is called.
    m_pkMovingFurniture = FindFurniture(kEntry.kItem.Guid());
    if (m_pkMovingFurniture == nullptr) continue;
    SetArrangeMode(true);
    if (!StartMovingFurniture()) continue;
    // While it is being moved the piece itself is shown and its actor hidden, the reverse of what
    // the drop does.
    ShowNpcFurnitureActor(kEntry.kItem.ItemNo(), true, NiPoint3(0.0f, 0.0f, 0.0f));
    m_pkArrangingFurniture->SetHide(false);
    return true;
  }
  return false;
}

bool QdHome::HasNpcFurniture(const Kt::GUID& kPilotGuid) const {
  const std::vector<SNpcPieceItem> kItems = NpcFurnitureItems(kPilotGuid);
  // Expired pieces do not count here, though the remove and move methods accept them. An empty
  // list gives false.
  return std::any_of(kItems.begin(), kItems.end(),
                     [](const SNpcPieceItem& kEntry) { return kEntry.kItem.GetUseTimeLeft() >= 0; });
}

// Matches by class: a pilot with class number 12 gets the items whose definition holds 12 under
// kAbilNpcClass. The result is in slot order and is empty when the pilot or the house's bag is
// missing.
std::vector<QdHome::SNpcPieceItem> QdHome::NpcFurnitureItems(const Kt::GUID& kPilotGuid) const {
  std::vector<SNpcPieceItem> kItems;
  const QdPilot* pkPilot = Kt::TSingleton<QdPilotMan>::Instance().FindPilot(kPilotGuid);
  const QdInventory* pkBag = m_pkMyHome != nullptr ? m_pkMyHome->GetInven() : nullptr;
  if (pkPilot == nullptr || pkBag == nullptr) return kItems;
  const int32_t iClassNo = pkPilot->GetAbil(kAbilClassNo);
  const int32_t iSlots = pkBag->GetMaxIDX(homeitems::kFurnitureBag);
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    SNpcPieceItem kEntry;
    kEntry.kPos = SItemPos(homeitems::kFurnitureBag, static_cast<uint8_t>(iSlot));
    if (pkBag->GetItem(kEntry.kPos, kEntry.kItem) != 0 || kEntry.kItem.IsEmpty()) continue;
    const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kEntry.kItem.ItemNo());
    if (pkDef != nullptr && pkDef->GetAbil(homeitems::kAbilNpcClass) == iClassNo) kItems.push_back(kEntry);
  }
  return kItems;
}
