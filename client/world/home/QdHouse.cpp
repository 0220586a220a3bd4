/*
 * Builds the scene object of a house out of the parts its unit wears and lays out the furnished
 * yard before it. ApplyOwnerExterior picks one item per exterior slot and hands it to
 * EquipExteria, which swaps the part in m_kExteriorMap. The part of the yard slot also becomes the
 * ground of m_kYard, and its arrival rebuilds the cells and reloads the furniture from the house
 * unit's bag through AddFurniture. The yard hangs under m_spFurnitureRoot in the world's house
 * group and not under the house, so the house's transform is copied to it whenever the yard is
 * built. Terminate takes all of this down, and the destructor runs it.
 */
#include "client/world/home/QdHouse.h"

#include <cstdint>

#include "client/actor/QdPilot.h"
#include "client/world/QdWorld.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/HomeServices.h"
#include "client/world/home/HomeItemPlacement.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdInventory.h"
#include "rules/player/QdMyHome.h"
#include "rules/player/QdPlayer.h"

NiImplementTypeRecord(QdHouse, QdIWorldObject);

namespace {

constexpr float kYardHalfWidth = 200.0f;
constexpr float kYardDepth = 200.0f;
const NiColor kYardExpiredTint(0.25f, 0.25f, 0.25f);

// The exterior slots a house wears and the part of a house that names none.
struct SExteriorDefault {
  // The slot read in the unit's part record. EquipExteria does not receive it: the part goes into
  // the slot its own item definition names.
  int32_t iSlot;
  // The item worn when the record holds 0 for the slot; 0 here as well leaves the slot without a
  // new part, as for slot 0.
  int32_t iItemNo;
};
constexpr SExteriorDefault kExteriorDefaults[] = {{0, 0}, {1, 70000680}, {2, 70000770}, {QdHouse::kYardSlot, 70000650}};

// AddFurniture turns away every type not listed here, so a new kind of yard furniture has to be
// added to this test before it can be loaded or placed.
bool IsYardFurnitureType(int32_t iType) {
  return iType == QdFurniture::TYPE_FLOOR || iType == QdFurniture::TYPE_DECO ||
         iType == QdFurniture::TYPE_FLOOR_TILE || iType == 6 || iType == QdFurniture::TYPE_LAST;
}

}  // namespace

QdHouse::QdHouse() : m_spFurnitureRoot(new NiNode) {
  // The yard lies before the house: 400 wide, 200 deep towards -y.
  const NiPoint3& kAt = GetWorldTranslate();
  // A house at (1000, 500, 0) gets the box from (800, 300, 0) to (1200, 500, 0): the house stands
  // at the middle of the far edge, and the box is flat because both corners share one z.
  m_kYard.SetBox(QdWall::TYPE_FLOOR, NiPoint3(kAt.x - kYardHalfWidth, kAt.y - kYardDepth, kAt.z),
                 NiPoint3(kAt.x + kYardHalfWidth, kAt.y, kAt.z));
  QdWorld* pkWorld = World();
  m_kYard.SetWorld(pkWorld);
  // The yard hangs in the world's house group, which is drawn with the
  // world's objects.
  if (pkWorld != nullptr) pkWorld->AttachToObjectGroup(QdWorld::OGT_HOME, m_spFurnitureRoot, true);
}

QdHouse::~QdHouse() { Terminate(); }

// The GUIDs are cleared before the yard is reset, so GetSelected and GetPicked name no piece that
// is going away. Once the furniture root is null, BuildYard returns false.
void QdHouse::Terminate() {
  m_kSelectedGuid = m_kPickedGuid = Kt::GUID();
  m_bEditMode = false;
  m_kYard.Reset();
  DropExteriors();
  homeitems::DetachFromParent(m_spFurnitureRoot);
  m_spFurnitureRoot = nullptr;
}

// The loop only detaches and deletes the parts; the map is cleared after it, so no entry is erased
// while the map is being walked.
void QdHouse::DropExteriors() {
  for (auto& [iSlot, spPart] : m_kExteriorMap) {
    homeitems::DetachFromParent(spPart);
    QdFurniture::DeleteWorldObject(spPart);
  }
  m_kExteriorMap.clear();
}

QdWorld* QdHouse::World() const { return QdWorld::GetWorld(); }

// Null without a pilot, and also when the pilot's unit is of another kind, so callers have to test
// the result.
QdMyHome* QdHouse::HouseUnit() const {
  return GetPilot() != nullptr ? dynamic_cast<QdMyHome*>(GetPilot()->GetUnit()) : nullptr;
}

Kt::GUID QdHouse::GetOwnerGuid() const {
  const QdMyHome* pkUnit = HouseUnit();
  return pkUnit != nullptr ? pkUnit->GetOwnerGuid() : Kt::GUID();
}

QdFurniture* QdHouse::GetExterior(int32_t iSlot) const {
  const auto it = m_kExteriorMap.find(iSlot);
  return it != m_kExteriorMap.end() ? static_cast<QdFurniture*>(it->second) : nullptr;
}

void QdHouse::Relight(NiNode& kNode) const {
  if (World() != nullptr && HomeServices::Get().attachLights) HomeServices::Get().attachLights(kNode);
  kNode.UpdateEffects();
}

void QdHouse::ApplyOwnerExterior() {
  const auto* pkUnit = GetPilot() != nullptr ? dynamic_cast<const QdPlayer*>(GetPilot()->GetUnit()) : nullptr;
  if (pkUnit == nullptr) return;
  // The children go first, because EquipExteria attaches the new parts to this same node.
  for (uint32_t i = 0; i < GetArrayCount(); ++i) DetachAt(i);
  // Only a house unit holds an appearance record of house parts; any other
  // player's reads as empty.
  const auto* pkHouse = dynamic_cast<const QdMyHome*>(pkUnit);
  for (const SExteriorDefault& kEntry : kExteriorDefaults) {
    const int32_t iRecorded = pkHouse != nullptr ? pkHouse->GetPartItem(kEntry.iSlot) : 0;
    // A recorded item wins over the default: with 0 recorded for slot 1 the house wears 70000680,
    // with any other number it wears that item.
    const int32_t iItemNo = iRecorded != 0 ? iRecorded : kEntry.iItemNo;
    if (iItemNo != 0) EquipExteria(iItemNo, NiPoint3(0.0f, 0.0f, 0.0f), 0.0f);
  }
  SetAlphaNoSorterInSubtree(this);
  UpdateProperties();
}

// The new part is made and checked before the old one is touched, so a failure leaves the slot as
// it was.
bool QdHouse::EquipExteria(int32_t iItemNo, const NiPoint3& kOffset, float fAngleDeg) {
  NiPointer<QdFurniture> spPart = QdFurniture::GetFurnitureFromDef(iItemNo);
  if (spPart == nullptr) {
    client::Error("QdHouse::EquipExteria", "[QdHouse] EquipExteria, can't create %d Item\n", iItemNo);
    return false;
  }
  // A part with either a mesh or a definition is kept; only one with neither is given up, and it
  // has to be deleted here because nothing owns it yet.
  if (spPart->GetMeshRoot() == nullptr && spPart->GetItemDef() == nullptr) {
    QdFurniture::DeleteWorldObject(spPart);
    return false;
  }
  // The definition decides the slot; a part without one lands in slot 0.
  const int32_t iSlot = spPart->GetItemDef() != nullptr ? spPart->GetItemDef()->GetEquipPos() : 0;
  if (const auto it = m_kExteriorMap.find(iSlot); it != m_kExteriorMap.end()) {
    homeitems::DetachFromParent(it->second);
    QdFurniture::DeleteWorldObject(it->second);
    m_kExteriorMap.erase(it);
  }
  // The yard's ground is not a child of the house: BuildYard hands its mesh to the yard as the
  // cell object.
  if (iSlot != kYardSlot) AttachChild(spPart, true);
  NiTransform kWorld;
  // The angle comes in degrees and is turned into radians, so 90 becomes about 1.5708.
  kWorld.m_Rotate = homeitems::TurnAboutUp(fAngleDeg * 3.1415927f / 180.0f);
  kWorld.m_Translate = GetWorldTranslate() + kOffset;
  kWorld.m_fScale = 1.0f;
  spPart->SetWorldTransform(kWorld);
  Relight(*spPart);
  // The map entry must be in place before BuildYard, which looks the ground up through
  // GetExterior.
  m_kExteriorMap[iSlot] = spPart;
  if (iSlot == kYardSlot) {
    BuildYard();
    // A held piece is dropped with the rest. What stands in the yard afterwards comes from the
    // house's bag alone, so a piece still in the player's bag does not return.
    RemoveSelected();
    m_kYard.DetachAllFurniture();
    m_kPickedGuid = Kt::GUID();
    LoadYardFurniture();
  }
  NiAVObject::Update(0.0f);
  return true;
}

bool QdHouse::BuildYard() {
  QdFurniture* pkGround = GetExterior(kYardSlot);
  NiNode* pkModel = pkGround != nullptr ? pkGround->GetMeshRoot() : nullptr;
  if (pkModel == nullptr || m_spFurnitureRoot == nullptr) return false;
  m_kYard.SetCellObject(pkModel, true);
  if (!m_kYard.BuildCenteredFloorCells()) return false;
  // A rebuild finds the yard's root already hanging here, and the test keeps it from being
  // attached a second time.
  if (m_kYard.GetRoot()->GetParent() != m_spFurnitureRoot) m_spFurnitureRoot->AttachChild(m_kYard.GetRoot(), true);
  Relight(*m_spFurnitureRoot);
  m_spFurnitureRoot->SetTranslate(GetWorldTranslate());
  m_spFurnitureRoot->SetRotate(GetWorldRotate());
  m_spFurnitureRoot->SetScale(GetWorldScale());
  m_spFurnitureRoot->UpdateProperties();
  m_spFurnitureRoot->UpdateEffects();
  m_spFurnitureRoot->Update(0.0f);
  return true;
}

// Each refusal after the piece is made deletes it before returning null, so the caller never has
// to clean up. The type is checked before the yard is asked, and the cells are taken only after
// the piece is attached and turned.
QdFurniture* QdHouse::AddFurniture(int32_t iItemNo, const NiPoint3& kPos, int32_t iQuarterTurns, const Kt::GUID& kGuid,
                                   bool bOccupy) {
  QdFurniture* pkPiece = QdFurniture::GetFurnitureFromDef(iItemNo);
  if (pkPiece == nullptr) {
    client::Error("QdHouse::AddFurniture", "[QdHouse::AddFurniture]can't create %d Item\n", iItemNo);
    return nullptr;
  }
  if (!IsYardFurnitureType(pkPiece->GetFurnitureType())) {
    client::Error("QdHouse::AddFurniture", "[QdHouse::AddFurniture] %d furniture has invalid type(%d)\n", iItemNo,
                  pkPiece->GetFurnitureType());
    QdFurniture::DeleteWorldObject(pkPiece);
    return nullptr;
  }
  if (!m_kYard.AttachFurniture(pkPiece, kPos, iQuarterTurns, kGuid)) {
    QdFurniture::DeleteWorldObject(pkPiece);
    return nullptr;
  }
  pkPiece->SetRotate(iQuarterTurns);
  if (bOccupy) m_kYard.OccupyCells(pkPiece);
  Relight(*pkPiece);
  UpdateGeometryFlagsRecursive(pkPiece, false);
  return pkPiece;
}

void QdHouse::LoadYardFurniture() {
  QdMyHome* pkUnit = HouseUnit();
  const QdInventory* pkBag = pkUnit != nullptr ? pkUnit->GetInven() : nullptr;
  if (pkBag == nullptr) return;
  // The bag is walked by slot number and may have gaps: an empty slot, or an item without a
  // placement record, is skipped and the walk goes on.
  const int32_t iSlots = pkBag->GetMaxIDX(homeitems::kFurnitureBag);
  int32_t iLoaded = 0;
  for (int32_t iSlot = 0; iSlot < iSlots; ++iSlot) {
    QdBase_Item kItem;
    SHomeItemInfo kPlacement;
    if (pkBag->GetItem(homeitems::kFurnitureBag, static_cast<uint8_t>(iSlot), kItem) != 0 || kItem.IsEmpty() ||
        !HomeItemPlacement::ReadFrom(kItem, kPlacement)) {
      continue;
    }
    // A loaded piece takes its cells: nothing is placed over it.
    QdFurniture* pkPiece = AddFurniture(kItem.ItemNo(), HomeItemPlacement::Position(kPlacement), HomeItemPlacement::QuarterTurns(kPlacement), kItem.Guid(), true);
    if (pkPiece == nullptr) continue;
    ++iLoaded;
    // Negative time left marks an expired item. It is still placed and keeps its cells; only its
    // colour is darkened to a quarter.
    if (kItem.GetUseTimeLeft() < 0) QdFurniture::SetObjectColor(pkPiece, kYardExpiredTint);
  }
  client::OutputDebug("[QdHouse] the yard is laid with %d pieces\n", iLoaded);
}
