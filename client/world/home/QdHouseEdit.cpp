/*
 * Lets the owner arrange the yard of a town house and use bag items on it, leaving the final word
 * to the server. A piece becomes held through StartPlacingNewFurniture, or through
 * OpenFurnitureMenu followed by StartMovingPicked; UpdateEdit then moves it with the mouse, and
 * ProcessInput turns it, asks for it or gives it up. m_kSelectedGuid names the held piece and
 * m_kPickedGuid the one chosen from the menu, and whether a piece is picked decides between a move
 * request and a place request. A request changes nothing in the yard by itself. The item change
 * that follows settles the piece through SettleSelected and FinishPlacement, while a refusal in
 * OnAnswer takes it back through CancelEdit.
 */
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
#include "client/world/home/QdHouse.h"
#include "client/world/home/HomeItemPlacement.h"
#include "engine/scene/NiCamera.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"

namespace {

constexpr uint16_t kYardUseItemAnswer = 17272;
// The house is for sale: its yard cannot be arranged.
constexpr int32_t kYardSaleStateText = 70097;
const NiColor kYardSettledTint(1.0f, 1.0f, 1.0f);
const NiColor kYardHeldTint(3.0f, 3.0f, 3.0f);

const HomeServices& YardHooks() { return HomeServices::Get(); }

// The item of the bag by its GUID, and its place.
bool FindBagItem(CUnit* pkOwner, const Kt::GUID& kGuid, QdBase_Item& kItem, SItemPos& kPos) {
  // The inventory reports success with 0. A missing owner or bag counts as not found, so callers
  // may pass the result of HouseUnit untested.
  const QdInventory* pkBag = pkOwner != nullptr ? pkOwner->GetInven() : nullptr;
  return pkBag != nullptr && pkBag->GetItemByGuid(kGuid, kItem, kPos, false) == 0;
}

constexpr int32_t kYardHouseGround = 0x800;
constexpr int32_t kYardHousingItemType = 8192;
constexpr int32_t kYardNotHousingText = 405175;
constexpr int32_t kYardNoPlayerText = 201809;
constexpr const char* kYardBagWindow = "Inv";
// The equip positions' bits of the parts a house wears (1, 2 and the yard) and the positions.
struct YardPart {
  int32_t iBits;
  int32_t iPosition;
};
// Each value is the bit numbered by its position: 0x4 is bit 2 for position 2, and 0x200000 is bit
// 21 for position 21.
constexpr YardPart kYardParts[] = {{0x2, 1}, {0x4, 2}, {0x200000, 21}};

void YardText(int32_t iTextNo) {
  // The hooks are optional callbacks. One that is not set is passed over, and the refusal then
  // happens without a message.
  if (YardHooks().textTableBox) YardHooks().textTableBox(iTextNo);
}

void CloseBagWindow() {
  if (YardHooks().closeWindow) YardHooks().closeWindow(kYardBagWindow);
}

enum class YardBagItem { kNone, kNotHousing, kHousing };

// The local player's bag item at the place and its definition; an item
// without the housing type has the refusal shown.
YardBagItem ReadYardBagItem(const SItemPos& kItemPos, QdBase_Item& kItem, const CItemDef*& pkDef) {
  // pkDef is certain to be set only when kHousing is returned. An empty place or a missing player
  // gives kNone without a message, while an item without a definition is refused like one of the
  // wrong type.
  CUnit* pkPlayer = Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit();
  const QdInventory* pkBag = pkPlayer != nullptr ? pkPlayer->GetInven() : nullptr;
  if (pkBag == nullptr || pkBag->GetItem(kItemPos, kItem) != 0 || kItem.IsEmpty()) return YardBagItem::kNone;
  pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(kItem.ItemNo());
  if (pkDef != nullptr && pkDef->IsType(kYardHousingItemType)) return YardBagItem::kHousing;
  YardText(kYardNotHousingText);
  return YardBagItem::kNotHousing;
}

}  // namespace

// False means only that the ground is not a house ground. On a house ground the use counts as
// handled even when the item is refused or no house is found.
bool QdHouse::UseBagItemInTown(const SItemPos& kItemPos) {
  QdWorld* pkWorld = QdWorld::GetWorld();
  if (pkWorld == nullptr || !pkWorld->IsGroundAttr(kYardHouseGround)) return false;
  // The item's type first; the house is found through the player's pilot.
  QdBase_Item kItem;
  const CItemDef* pkDef = nullptr;
  // Only the wrong type ends here, its text already shown. UseBagItem reads the item again, and
  // since a refused item never gets that far, the text appears once.
  if (ReadYardBagItem(kItemPos, kItem, pkDef) == YardBagItem::kNotHousing) return true;
  if (Kt::TSingleton<QdPilotMan>::Instance().GetPlayerPilot() == nullptr) {
    YardText(kYardNoPlayerText);
    return true;
  }
  if (QdHouse* pkHouse = FindPlayersHouse()) pkHouse->UseBagItem(kItemPos);
  return true;
}

QdHouse* QdHouse::FindPlayersHouse() {
  QdWorld* pkWorld = QdWorld::GetWorld();
  const QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  const QdPilot* pkPlayer = kPilots.GetPlayerPilot();
  if (pkWorld == nullptr || pkPlayer == nullptr || !pkWorld->IsGroundAttr(kYardHouseGround)) return nullptr;
  // Two steps lead to the house: the player's GUID finds the home pilot, and that pilot's GUID
  // finds the scene object. The cast gives null if the object is not a QdHouse.
  const QdPilot* pkHouse = kPilots.FindHomePilot(pkPlayer->GetGuid());
  return pkHouse != nullptr ? dynamic_cast<QdHouse*>(pkWorld->FindObject(pkHouse->GetGuid())) : nullptr;
}

// The checks run in order: housing type, edit mode, sale state, house part, furniture. While a
// piece is being arranged the bag is merely closed, so a second item cannot start before the first
// is settled.
void QdHouse::UseBagItem(const SItemPos& kItemPos) {
  QdBase_Item kItem;
  const CItemDef* pkDef = nullptr;
  if (ReadYardBagItem(kItemPos, kItem, pkDef) != YardBagItem::kHousing) return;
  if (m_bEditMode) {
    CloseBagWindow();
    return;
  }
  const QdMyHome* pkUnit = HouseUnit();
  if (pkUnit != nullptr && pkUnit->GetAbil(homeitems::kAbilSaleState) != 0) {
    YardText(kYardSaleStateText);
    return;
  }
  const int32_t iPartBits = pkDef->GetAbil(5002);
  for (const YardPart& kPart : kYardParts) {
    // The whole value is compared, not single bits: 0x4 selects position 2, but 0x6 matches no
    // entry and falls through to the furniture test.
    if (iPartBits != kPart.iBits) continue;
    const int32_t iRefusal = pkUnit != nullptr ? QdHome::HousePartRefusal(*pkUnit, kItem.ItemNo(), kPart.iPosition) : 0;
    if (iRefusal != 0) {
      YardText(iRefusal);
    } else {
      SendUseItem(kItemPos);
    }
    return;
  }
  // Only floor furniture can be started from the bag, although AddFurniture accepts more types for
  // pieces that are loaded. Any other item is passed over without a message.
  if (pkDef->GetAbil(QdFurniture::kAbilType) == QdFurniture::TYPE_FLOOR) {
    StartPlacingNewFurniture(kItem.ItemNo(), kItem.Guid());
    CloseBagWindow();
  }
}

bool QdHouse::IsMyHouse() const {
  const Kt::GUID kOwner = GetOwnerGuid();
  // The null test comes first, so a house without a house unit belongs to nobody. It also means
  // that a true result guarantees HouseUnit is not null.
  return !kOwner.IsNull() && QdWorldServices::Get().IsMyPlayer(kOwner);
}

void QdHouse::SetEditMode(bool bEdit) {
  if (IsMyHouse()) m_bEditMode = bEdit;
}

bool QdHouse::MouseRay(NiPoint3& kOrigin, NiPoint3& kDir) const {
  QdWorld* pkWorld = World();
  NiCamera* pkCamera = pkWorld != nullptr ? pkWorld->GetCameraMan().GetCamera() : nullptr;
  if (pkCamera == nullptr) return false;
  uint32_t uiX = 0, uiY = 0;
  QdWorldServices::Get().GetMousePos(uiX, uiY);
  // The origin and direction hold a usable ray only when this returns true.
  return pkCamera->WindowPointToRay(uiX, uiY, kOrigin, kDir);
}

void QdHouse::UpdateEdit(float /*fAccumTime*/, float /*fFrameTime*/) {
  if (m_bEditMode && GetSelected() != nullptr) FollowCursor();
}

bool QdHouse::ProcessInput(QdInput* pkInput) {
  if (pkInput == nullptr || World() == nullptr) return false;
  // A key acts once, when it goes down.
  const bool bKey = pkInput->IsLocalKey() && pkInput->IsPressed();
  const uint32_t uiKey = pkInput->GetUKey();
  QdFurniture* pkSelected = GetSelected();
  // This stands before the edit mode test because the menu is the way to a piece that already
  // stands in the yard. With a piece held, the same key turns it further down.
  if (bKey && uiKey == homeitems::kMenuOrTurnKey && pkSelected == nullptr) {
    if (!(YardHooks().isWindowActive && YardHooks().isWindowActive(homeitems::kFurnitureMenu))) OpenFurnitureMenu();
  }
  if (!m_bEditMode) return false;
  // Edit mode swallows all other input too, such as key releases, so that it does not reach
  // whoever asks next.
  if (!bKey) return true;
  switch (uiKey) {
    case homeitems::kCancelKey:
      CancelEdit();
      SetEditMode(false);
      break;
    case homeitems::kConfirmKey:
      // The cells are only tested here, not taken. The piece stays held after the request, and
      // ConfirmPlacement takes the cells once the item change arrives.
      if (pkSelected != nullptr && m_kYard.IsInsideBorder(pkSelected) && m_kYard.AreCellsFree(pkSelected)) {
        // Without a picked piece the held one is new and still lies in the player's bag, so it is
        // placed; with one it already belongs to the house and is moved.
        if (GetPicked() == nullptr) {
          SendPlaceFurniture(pkSelected);
        } else {
          SendMoveFurniture(pkSelected);
        }
      }
      break;
    case homeitems::kMenuOrTurnKey:
      if (pkSelected != nullptr) pkSelected->SetRotate(pkSelected->GetRotate() + 1);
      break;
    default:
      break;
  }
  return true;
}

bool QdHouse::OpenFurnitureMenu() {
  if (GetSelected() != nullptr || World() == nullptr || !IsMyHouse()) return false;
  NiPoint3 kOrigin, kDir;
  if (!MouseRay(kOrigin, kDir)) return false;
  QdFurniture* pkPiece = m_kYard.PickFurniture(kOrigin, kDir);
  if (pkPiece == nullptr) return false;
  // HouseUnit needs no null test at this point, because IsMyHouse has already found an owner
  // through it.
  if (HouseUnit()->GetAbil(homeitems::kAbilSaleState) != 0) {
    if (YardHooks().textTableBox) YardHooks().textTableBox(kYardSaleStateText);
    return false;
  }
  // The choice is stored before the menu script is called, since StartMovingPicked and
  // RemovePicked find their piece through it.
  m_kPickedGuid = pkPiece->GetGuid();
  if (YardHooks().callScript) YardHooks().callScript(homeitems::kFurnitureMenu);
  return true;
}

bool QdHouse::FollowCursor() {
  QdFurniture* pkSelected = GetSelected();
  if (pkSelected == nullptr) return false;
  NiPoint3 kOrigin, kDir, kPoint;
  if (MouseRay(kOrigin, kDir) && m_kYard.PickCell(kOrigin, kDir, kPoint) != nullptr) {
    // The piece keeps its turns while it follows the mouse; only the place changes.
    m_kYard.PlaceFurniture(pkSelected, kPoint, pkSelected->GetRotate(), false);
    return true;
  }
  // With no cell under the mouse the piece stays where it last stood and is tinted to show it.
  QdFurniture::SetObjectColor(pkSelected, homeitems::kNoCellTint);
  return false;
}

void QdHouse::OnAnswer(uint16_t usType, Kt::Stream& kPacket) {
  int32_t iResult = 0;
  // A cut answer is a refusal. The yard shows no message for these answers,
  // and an item used on the house holds no piece: its answer changes nothing.
  if (!kPacket.Pop(iResult)) iResult = -1;
  if (usType == kYardUseItemAnswer) return;
  // A refused furniture change puts the held piece back where its item
  // says: the server placed nothing, so it must not stay shown elsewhere.
  if (iResult != 0) {
    CancelEdit();
    // CancelEdit does not always leave edit mode: a piece from the player's bag is just removed,
    // and with nothing held there is nothing to settle. So it is switched off here.
    SetEditMode(false);
  }
  // On success the held piece is left alone, as OnFurnitureItemChanged is what settles it.
  m_kPickedGuid = Kt::GUID();
}

// The piece is made the selected one first, because FinishPlacement works on GetSelected. Its old
// cells are released before the move, so a piece shifted by one cell is not blocked by its own
// former place.
void QdHouse::SettleSelected(QdFurniture& kPiece, const NiPoint3& kPos, int32_t iQuarterTurns) {
  m_kSelectedGuid = kPiece.GetGuid();
  m_kYard.ReleaseCells(&kPiece);
  m_kYard.PlaceFurniture(&kPiece, kPos, iQuarterTurns, true);
  kPiece.SetRotate(iQuarterTurns);
  FinishPlacement();
}

void QdHouse::OnFurnitureItemChanged(const Kt::GUID& kItemGuid) {
  QdBase_Item kItem;
  SItemPos kPos;
  SHomeItemInfo kPlacement;
  // An item that has left the house's bag, or that carries no placement record, changes nothing in
  // the yard.
  if (!FindBagItem(HouseUnit(), kItemGuid, kItem, kPos) || !HomeItemPlacement::ReadFrom(kItem, kPlacement)) return;
  const int32_t iTurns = HomeItemPlacement::QuarterTurns(kPlacement);
  QdFurniture* pkPiece = m_kYard.FindFurnitureByGuid(kItemGuid);
  // A piece the yard does not know yet is created at its recorded place, which is how a change
  // made elsewhere becomes visible. If the yard refuses it, nothing is settled.
  if (pkPiece == nullptr) pkPiece = AddFurniture(kItem.ItemNo(), HomeItemPlacement::Position(kPlacement), iTurns, kItemGuid, true);
  if (pkPiece != nullptr) SettleSelected(*pkPiece, HomeItemPlacement::Position(kPlacement), iTurns);
}

void QdHouse::OnFurnitureItemRemoved(const QdBase_Item& kItem) {
  // Both GUIDs are compared separately, because a piece being moved is held and picked at the same
  // time.
  if (m_kSelectedGuid == kItem.Guid()) m_kSelectedGuid = Kt::GUID();
  if (m_kPickedGuid == kItem.Guid()) m_kPickedGuid = Kt::GUID();
  m_kYard.RemoveFurnitureByGuid(kItem.Guid());
}

void QdHouse::FinishPlacement() {
  QdFurniture* pkSelected = GetSelected();
  if (pkSelected == nullptr) return;
  // A change settling while nobody arranges (a visitor watching, or the
  // bag loading) takes its cells at once.
  if (!m_bEditMode) {
    m_kYard.OccupyCells(pkSelected);
  } else if (!ConfirmPlacement()) {
    // The piece stays selected and edit mode stays on when its place is outside the border or its
    // cells are taken.
    return;
  }
  QdFurniture::SetObjectColor(pkSelected, kYardSettledTint);
  m_kSelectedGuid = Kt::GUID();
}

bool QdHouse::ConfirmPlacement() {
  QdFurniture* pkSelected = GetSelected();
  if (pkSelected == nullptr || !m_bEditMode) return false;
  // The border is tested first and OccupyCells runs last, so no cells are taken for a piece that
  // is refused. Edit mode ends only when both succeed.
  if (!m_kYard.IsInsideBorder(pkSelected) || !m_kYard.OccupyCells(pkSelected)) return false;
  m_bEditMode = false;
  return true;
}

void QdHouse::StartPlacingNewFurniture(int32_t iItemNo, const Kt::GUID& kItemGuid) {
  if (GetSelected() != nullptr) return;
  // The piece is added with its cells taken, so a start position that the yard refuses ends the
  // attempt here. The cells are released again below, because a held piece must not block any.
  QdFurniture* pkPiece = AddFurniture(iItemNo, homeitems::kNewPiecePos, 0, kItemGuid, true);
  if (pkPiece == nullptr) return;
  SetEditMode(true);
  m_kYard.ReleaseCells(pkPiece);
  m_kSelectedGuid = pkPiece->GetGuid();
  QdFurniture::SetObjectColor(pkPiece, kYardHeldTint);
  // An earlier choice from the menu is forgotten; otherwise the confirm key would send a move for
  // an item that is not yet in the house's bag.
  m_kPickedGuid = Kt::GUID();
}

bool QdHouse::StartMovingPicked() {
  QdFurniture* pkPicked = GetPicked();
  // ReleaseCells is the last condition because it changes the yard: if another test fails, the
  // piece keeps its cells. Edit mode must already be on when this is called.
  if (GetSelected() != nullptr || pkPicked == nullptr || !m_bEditMode || !m_kYard.ReleaseCells(pkPicked)) return false;
  // The picked GUID is kept beside the selected one, and that is what makes the confirm key send a
  // move.
  m_kSelectedGuid = pkPicked->GetGuid();
  QdFurniture::SetObjectColor(pkPicked, kYardHeldTint);
  SetEditMode(true);
  return true;
}

void QdHouse::RemovePicked() {
  // This only asks. The piece stays in the yard until OnFurnitureItemRemoved is called for its
  // item.
  if (QdFurniture* pkPicked = GetPicked()) SendRemoveFurniture(pkPicked);
}

void QdHouse::RemoveSelected() {
  if (!m_kSelectedGuid.IsNull()) m_kYard.RemoveFurnitureByGuid(m_kSelectedGuid);
  m_kSelectedGuid = Kt::GUID();
}

void QdHouse::CancelEdit() {
  if (QdFurniture* pkSelected = GetSelected()) {
    QdBase_Item kItem;
    SItemPos kPos;
    // A piece from the player's bag goes; a placed one goes back.
    if (!FindBagItem(HouseUnit(), pkSelected->GetGuid(), kItem, kPos)) {
      RemoveSelected();
    } else {
      // Going back uses the same path as a change from the server: place and turns are read again
      // from the item's record, so nothing has to be remembered when a move starts.
      OnFurnitureItemChanged(pkSelected->GetGuid());
    }
  }
  m_kPickedGuid = Kt::GUID();
}

bool QdHouse::SendArrangement(uint16_t usType, const QdFurniture* pkFurniture) const {
  if (pkFurniture == nullptr || !IsMyHouse()) return false;
  // The GUID is looked up in the bag where the item lies at that moment: the player's for a new
  // piece, the house's for a move or a removal.
  CUnit* pkOwner =
      usType == homerequests::kPlace ? Kt::TSingleton<QdPilotMan>::Instance().GetPlayerUnit() : HouseUnit();
  QdBase_Item kItem;
  SItemPos kPos;
  if (!FindBagItem(pkOwner, pkFurniture->GetGuid(), kItem, kPos)) return false;
  // A removal needs only the item's place in the bag; the other requests also carry where the
  // piece stands now and its turns.
  if (usType == homerequests::kRemove) {
    homerequests::SendRemove(GetGuid(), kPos);
  } else {
    homerequests::SendArrangement(usType, GetGuid(), kPos, pkFurniture->GetWorldTranslate(), pkFurniture->GetRotate(),
                                  Kt::GUID(), 0);
  }
  return true;
}

bool QdHouse::SendPlaceFurniture(const QdFurniture* pkFurniture) const {
  return SendArrangement(homerequests::kPlace, pkFurniture);
}

bool QdHouse::SendMoveFurniture(const QdFurniture* pkFurniture) const {
  return SendArrangement(homerequests::kMove, pkFurniture);
}

bool QdHouse::SendRemoveFurniture(const QdFurniture* pkFurniture) const {
  return SendArrangement(homerequests::kRemove, pkFurniture);
}

bool QdHouse::SendUseItem(const SItemPos& kItemPos) const {
  if (GetPilot() == nullptr) return false;
  homerequests::SendUseItem(kItemPos, GetGuid());
  return true;
}
