/*
 * Holds the box, the cell object and the furniture of one house surface, and moves pieces on and
 * off it. AttachFurniture matches a piece to the surface by type: a tile swaps the cell object and
 * rebuilds the grid, a decoration is listed to be hung on a host, and other pieces go to
 * PlaceFurniture. SetBox, SetCellObject and a build must come first, because the build makes the
 * root that attaching needs. The furniture list holds counted references while the cells hold
 * plain occupant pointers, so taking a piece off also has to clear its cells.
 */
#include "client/world/home/QdWall.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/world/home/HomeItems.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/collision/NiBoundingVolume.h"
#include "engine/collision/NiCollisionLibrary.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/system/NiLogger.h"
#include "rules/items/CItemDef.h"

namespace {

constexpr const char* kCellName = "wallCell";
constexpr float kQuarterTurnOfAWall = 1.5707964f;
constexpr float kEighthTurnOfAPiece = 0.785398f;

// The surface that takes a furniture type: 0 floor, 1 wall, -1 none.
int32_t SurfaceOf(int32_t iType) {
  switch (iType) {
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 10:
      return QdWall::TYPE_FLOOR;
    case 3:
    case 4:
      return QdWall::TYPE_WALL;
    default:
      return QdWall::TYPE_NONE;
  }
}

bool IsTile(int32_t iType) { return iType == QdFurniture::TYPE_WALL_TILE || iType == QdFurniture::TYPE_FLOOR_TILE; }

}  // namespace

void QdWall::SetBox(int32_t iType, const NiPoint3& kCorner1, const NiPoint3& kCorner2) {
  if (iType == TYPE_NONE) return;
  m_iType = iType;
  m_kCorner1 = kCorner1;
  m_kCorner2 = kCorner2;
  UpdateBounds();
}

void QdWall::UpdateBounds() {
  const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
  // Two zero corners stand for a box that is not set, so the former normal and bound stay.
  if (m_kCorner1 == kZero && m_kCorner2 == kZero) return;
  const NiPoint3 kSize(std::fabs(m_kCorner2.x - m_kCorner1.x), std::fabs(m_kCorner2.y - m_kCorner1.y),
                       std::fabs(m_kCorner2.z - m_kCorner1.z));
  // The normal points along the thinnest side of the box.
  NiPoint3 kInverse(1.0f / std::max(kSize.x, 0.001f), 1.0f / std::max(kSize.y, 0.001f),
                    1.0f / std::max(kSize.z, 0.001f));
  // Normalising the inverse lengths lets the thinnest side dominate: a 400 x 400 x 0 floor gives
  // 0.0025, 0.0025 and 1000, so the normal is almost exactly (0, 0, 1). The lower limit of 0.001
  // keeps a flat side from dividing by zero. No component is negative, so swapping the corners
  // does not flip the normal.
  m_kNormal = kInverse * (1.0f / kInverse.Length());
  // The three units along the normal give a flat box some depth: the floor above passes about
  // (400, 400, 3).
  m_kBound = NiBoxBV(kSize + m_kNormal * 3.0f, (m_kCorner1 + m_kCorner2) * 0.5f, NiPoint3(1.0f, 0.0f, 0.0f),
                     NiPoint3(0.0f, 1.0f, 0.0f), NiPoint3(0.0f, 0.0f, 1.0f));
}

void QdWall::SetCellObject(NiNode* pkCellObject, bool bAlsoDefault) {
  if (pkCellObject == nullptr) {
    client::AssertLine("QdWall::SetCellObject", __LINE__, "spCellObject");
    return;
  }
  m_spCellObject = pkCellObject;
  if (bAlsoDefault) m_spDefaultCellObject = pkCellObject;
  // ClearForBuild finds the old tiles under the root by this name, so the object must carry it
  // before it is cloned or attached.
  m_spCellObject->SetName(kCellName);
}

// Leaves the default cell object alone, so that removeFurniture can go back to it when a tile is
// taken off. m_bCentered remembers which builder made the grid, so a centred floor is rebuilt
// centred.
bool QdWall::ChangeCellObject(NiNode* pkCellObject) {
  if (pkCellObject == nullptr) return false;
  SetCellObject(pkCellObject, false);
  return m_bCentered ? BuildCenteredFloorCells() : BuildWallCells();
}

void QdWall::SetCellsHidden(bool bHidden) {
  for (stWallCell& kCell : m_kCells) {
    // A cell has no node when BuildBlock gave up on its block, for example after a failed clone.
    if (kCell.spNode != nullptr) kCell.spNode->SetAppCulled(bHidden);
  }
  for (const auto* pkBorder : {&m_kBorder1, &m_kBorder2}) {
    for (const NiPointer<NiNode>& spNode : *pkBorder) spNode->SetAppCulled(bHidden);
  }
}

void QdWall::ClearOccupancy() {
  for (stWallCell& kCell : m_kCells) {
    kCell.bOccupied = false;
    kCell.pkOccupant = nullptr;
  }
}

bool QdWall::AttachFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns,
                             const Kt::GUID& kGuid) {
  if (pkFurniture == nullptr || m_spRoot == nullptr || m_iType == TYPE_NONE) return false;
  const int32_t iType = pkFurniture->GetFurnitureType();
  const int32_t iSurface = SurfaceOf(iType);
  if (iSurface == TYPE_NONE) {
    NiLogger(8, "[QdWall] AttachFurniture, %d furniture has invalid type(%d)\n", pkFurniture->GetItemNo(), iType);
    return false;
  }
  if (iSurface != m_iType) return false;
  if (iType == QdFurniture::TYPE_DECO) {
    // A decoration takes no cell and is not hung under the root here; AttachToHostSlot puts it on
    // its host's attach point.
    m_kFurnitureList.push_back(pkFurniture);
    pkFurniture->SetGuid(kGuid);
    return true;
  }
  if (IsTile(iType)) {
    // A tile's mesh becomes the surface's cell object; one without mesh is
    // never listed.
    if (pkFurniture->GetMeshRoot() == nullptr) return false;
    m_kFurnitureList.push_back(pkFurniture);
    return ChangeCellObject(pkFurniture->GetMeshRoot());
  }
  m_kFurnitureList.push_back(pkFurniture);
  if (pkFurniture->GetMeshRoot() != nullptr) {
    pkFurniture->NiAVObject::SetRotate(homeitems::TurnAboutUp(kEighthTurnOfAPiece));
    m_spRoot->AttachChild(pkFurniture, true);
    RefreshRoot();
    if (iType == QdFurniture::TYPE_FLOOR) {
      // Turned on the surface before it is placed.
      const float fTurn = homeitems::IsNpcFurniture(pkFurniture->GetItemDef())
                              ? -kEighthTurnOfAPiece
                              : static_cast<float>(iQuarterTurns) * kQuarterTurnOfAWall;
      NiTransform kWorld;
      // The turn about the up axis is applied first, then up is tilted onto the surface normal.
      // Three quarter turns give 3 x 1.5707964, about 4.712 or 270 degrees; an NPC piece ignores
      // the count and stands at -45 degrees.
      kWorld.m_Rotate = homeitems::UpOnto(m_kNormal) * homeitems::TurnAboutUp(fTurn);
      kWorld.m_Translate = NiPoint3(0.0f, 0.0f, 0.0f);
      kWorld.m_fScale = 1.0f;
      pkFurniture->SetWorldTransform(kWorld);
    }
  }
  // The result is not used: with no cell under the point the piece still stays listed and
  // attached, and the call returns true.
  PlaceFurniture(pkFurniture, kPoint, iQuarterTurns, true);
  pkFurniture->SetGuid(kGuid);
  return true;
}

bool QdWall::AttachToHostSlot(QdFurniture* pkFurniture) {
  if (pkFurniture == nullptr || pkFurniture->GetParentFurniture() == nullptr) return false;
  // The host is looked up again by guid in this surface's own list, so a host standing on another
  // surface gives null and the call fails.
  QdFurniture* pkHost = FindFurnitureByGuid(pkFurniture->GetParentFurniture()->GetGuid());
  NiNode* pkSlot = pkHost != nullptr ? FindDecoSlot(*pkHost, pkFurniture->GetAttachIndex()) : nullptr;
  if (pkSlot == nullptr) return false;
  // The old parent may hold the last other reference, so this one keeps the piece alive between
  // detaching and attaching.
  NiPointer<QdFurniture> spKeep = pkFurniture;
  homeitems::DetachFromParent(pkFurniture);
  pkFurniture->SetTranslate(NiPoint3(0.0f, 0.0f, 0.0f));
  pkFurniture->NiAVObject::SetRotate(
      homeitems::TurnAboutUp(static_cast<float>(pkFurniture->GetRotate()) * kQuarterTurnOfAWall));
  pkSlot->AttachChild(pkFurniture, true);
  RefreshRoot();
  return true;
}

bool QdWall::ReleaseCells(QdFurniture* pkFurniture) {
  if (pkFurniture == nullptr) return true;
  if (pkFurniture->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    // A decoration still in the scene moves from the attach point to the root, which makes that
    // point count as free again in CollectDecoSlots.
    if (pkFurniture->GetParentFurniture() != nullptr && pkFurniture->GetParent() != nullptr) {
      NiPointer<QdFurniture> spKeep = pkFurniture;
      homeitems::DetachFromParent(pkFurniture);
      pkFurniture->SetParentFurniture(nullptr);
      if (m_spRoot != nullptr) m_spRoot->AttachChild(pkFurniture, true);
    }
    return true;
  }
  for (stWallCell& kCell : m_kCells) {
    // A piece can own several cells, so the whole grid is walked.
    if (kCell.pkOccupant != pkFurniture) continue;
    kCell.bOccupied = false;
    kCell.pkOccupant = nullptr;
  }
  return true;
}

bool QdWall::HasDecoSlots() const {
  return std::any_of(m_kFurnitureList.begin(), m_kFurnitureList.end(),
                     [](const NiPointer<QdFurniture>& spPiece) { return !CollectDecoSlots(*spPiece).empty(); });
}

QdFurniture* QdWall::FindFurnitureByGuid(const Kt::GUID& kGuid) const {
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) {
    if (spPiece->GetGuid() == kGuid) return spPiece;
  }
  return nullptr;
}

bool QdWall::GetChildFurniture(const QdIWorldObject* pkHost, std::vector<QdFurniture*>& kOut) const {
  bool bAny = false;
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) {
    if (pkHost == nullptr || spPiece->GetParentFurniture() != pkHost) continue;
    // Results are appended; whatever the caller already had in the vector stays.
    kOut.push_back(spPiece);
    bAny = true;
  }
  return bAny;
}

void QdWall::RemoveFurnitureByGuid(const Kt::GUID& kGuid) {
  const auto kFound = std::find_if(m_kFurnitureList.begin(), m_kFurnitureList.end(),
                                   [&](const NiPointer<QdFurniture>& spPiece) { return spPiece->GetGuid() == kGuid; });
  if (kFound == m_kFurnitureList.end()) return;
  // Erasing the list entry may drop its last reference, and removeFurniture still needs the piece.
  NiPointer<QdFurniture> spPiece = *kFound;
  const int32_t iType = spPiece->GetFurnitureType();
  // A refused type leaves the piece in the list and on the surface.
  if (iType < 1 || iType > QdFurniture::TYPE_LAST || iType == 8 || iType == 9) {
    NiLogger(8, "[QdWall] removeFurniture, %d furniture has invalid type(%d)\n", spPiece->GetItemNo(), iType);
    return;
  }
  m_kFurnitureList.erase(kFound);
  removeFurniture(spPiece);
}

void QdWall::removeFurniture(QdFurniture* pkFurniture) {
  if (IsTile(pkFurniture->GetFurnitureType())) {
    // Rebuilds the surface from the default cell object. When no default was set, ChangeCellObject
    // returns false and the current tiles stay.
    ChangeCellObject(m_spDefaultCellObject);
    QdFurniture::DeleteWorldObject(pkFurniture);
    return;
  }
  ReleaseCells(pkFurniture);
  if (pkFurniture->GetParent() != nullptr) {
    homeitems::DetachFromParent(pkFurniture);
    pkFurniture->SetParentFurniture(nullptr);
  }
  // The decorations on it stay on the surface, off their host.
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) {
    if (spPiece->GetParentFurniture() != pkFurniture) continue;
    // ReleaseCells reparents a decoration but only frees the cells of another type, so the host
    // pointer is cleared separately below; otherwise it would point to a deleted piece.
    ReleaseCells(spPiece);
    spPiece->SetParentFurniture(nullptr);
  }
  QdFurniture::DeleteWorldObject(pkFurniture);
}

void QdWall::DetachAllFurniture() {
  std::list<NiPointer<QdFurniture>> kPieces;
  // The member list is emptied before the first piece is deleted, so nothing reached from the
  // deletion finds a half-cleared list.
  kPieces.swap(m_kFurnitureList);
  // Each piece goes when the last reference here drops.
  for (NiPointer<QdFurniture>& spPiece : kPieces) {
    homeitems::DetachFromParent(spPiece);
    QdFurniture::DeleteWorldObject(spPiece);
  }
  // The cells still point to the pieces just deleted, so all of them are cleared in one go.
  ClearOccupancy();
}

bool QdWall::ContainsPoint(const NiPoint3& kPoint) const {
  // A sphere of radius 1 at the point against the box.
  NiSphereBV kSphere(1.0f, kPoint);
  NiBoxBV kBound(m_kBound);
  return NiBoundingVolume::TestIntersect(kSphere, kBound);
}

void QdWall::SetPosition(const NiPoint3& kPos) {
  if (m_spRoot == nullptr) return;
  m_spRoot->SetTranslate(kPos);
  m_spRoot->Update(0.0f);
}

void QdWall::Reset() {
  // With zero corners both builders return false until SetBox is called again.
  m_kCorner1 = m_kCorner2 = m_kNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  m_spCellObject = nullptr;
  m_spDefaultCellObject = nullptr;
  DetachAllFurniture();
  ReleaseTilePieces();
  ReleaseCellArrays();
  homeitems::DetachFromParent(m_spRoot);
  m_spRoot = nullptr;
}

bool QdWall::Update(float fAccumTime, float fFrameTime) {
  if (m_spRoot != nullptr) m_spRoot->Update(fAccumTime);
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) spPiece->Update(fAccumTime, fFrameTime);
  return true;
}

void QdWall::Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, NiCullingProcess* pkCuller) {
  if (pkRenderer == nullptr || pkCamera == nullptr) return;
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) spPiece->Draw(pkRenderer, pkCuller);
}

NiNode* QdWall::FindDecoSlot(const QdFurniture& kFurniture, int32_t iNumber) {
  NiNode* pkMesh = kFurniture.GetMeshRoot();
  if (pkMesh == nullptr) return nullptr;
  const std::string kName = "Deco_Dummy" + std::to_string(iNumber);
  return NiDynamicCast<NiNode>(pkMesh->FindByName(NiFixedString(kName.c_str())));
}

std::vector<std::pair<int32_t, NiPoint3>> QdWall::CollectDecoSlots(const QdFurniture& kFurniture) {
  std::vector<std::pair<int32_t, NiPoint3>> kFree;
  NiNode* pkMesh = kFurniture.GetMeshRoot();
  if (pkMesh == nullptr) return kFree;
  for (int32_t iNumber = 1;; ++iNumber) {
    NiAVObject* pkObject = pkMesh->FindByName(NiFixedString(("Deco_Dummy" + std::to_string(iNumber)).c_str()));
    // Numbers must run on from 1: with points 1, 2 and 4, the search ends at 3 and point 4 is not
    // found.
    if (pkObject == nullptr) break;
    NiNode* pkSlot = NiDynamicCast<NiNode>(pkObject);
    // A point counts as taken once anything hangs under it. The position is the one from the
    // node's last update, which is why attaching ends with RefreshRoot.
    if (pkSlot != nullptr && pkSlot->GetChildCount() == 0) kFree.emplace_back(iNumber, pkSlot->GetWorldTranslate());
  }
  return kFree;
}

void QdWall::RefreshRoot() {
  if (m_spRoot == nullptr) return;
  // Properties and effects have to be passed down again after children change, and the final
  // Update brings world transforms and bounds up to date.
  m_spRoot->UpdateProperties();
  m_spRoot->UpdateEffects();
  UpdateGeometryFlagsRecursive(m_spRoot, false);
  m_spRoot->Update(0.0f);
}
