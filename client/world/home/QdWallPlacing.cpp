/*
 * Sets furniture on the cells of a floor or of a wall's two faces by casting rays through the
 * scene graph. PlaceFurniture finds the tile in front of a point, moves the piece there and,
 * unless quiet, tints it by the outcome of IsInsideBorder and AreCellsFree. Those tests and
 * OccupyCells work from the piece's current world position, so the piece must be moved and the
 * root updated before they run. Placing leaves the cell list alone; OccupyCells is the step that
 * marks cells.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "client/world/QdWorld.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/QdWall.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiPickRecord.h"

namespace {

constexpr float kPlaceRayLift = 500.0f;
constexpr float kTestRayLift = 200.0f;
constexpr float kPlaceQuarterTurn = 1.5707964f;
constexpr float kNpcPieceTurn = -0.785398f;
// A house interior: pieces whose local y is above 0 stand outside.
constexpr int32_t kHouseInteriorGround = 0x800;
const NiColor kValidTint(2.0f, 2.0f, 2.0f);
const NiColor kRefusedTint(3.0f, 1.0f, 1.0f);

// Every hit along the ray, nearest first, front faces of triangles, hidden
// objects included.
class HousePick {
 public:
  // Callers rely on the sorted order: they walk from index 0 and stop at the first hit that suits
  // them, which makes it the nearest one.
  HousePick(NiAVObject* pkTarget, const NiPoint3& kOrigin, const NiPoint3& kDir) {
    m_kPick.m_eHitMode = NiPick::FIND_ALL;
    m_kPick.m_eOrder = NiPick::SORT;
    m_kPick.m_eTestLevel = NiPick::TEST_TRIANGLES;
    m_kPick.m_eResultSpace = NiPick::WORLD_COORDINATES;
    m_kPick.m_bFrontOnly = true;
    m_kPick.m_bSkipAppCulled = false;
    m_kPick.m_bWantNormal = true;
    m_kPick.SetTarget(pkTarget);
    m_kPick.PickObjects(kOrigin, kDir);
  }
  uint32_t Count() const { return m_kPick.GetResults().GetValidCount(); }
  const NiPickRecord& At(uint32_t i) const { return *m_kPick.GetResults().GetAt(i); }

 private:
  NiPick m_kPick;
};

// The "wallCell" tile an object lies in, or null.
NiNode* CellTileOf(NiAVObject* pkObject) {
  // The walk starts at the object itself, so a hit on the tile node counts as well as a hit on
  // geometry below it.
  for (; pkObject != nullptr; pkObject = pkObject->GetParent()) {
    const char* pcName = pkObject->GetName();
    if (pcName != nullptr && std::strcmp(pcName, "wallCell") == 0) return NiDynamicCast<NiNode>(pkObject);
  }
  return nullptr;
}

// The first hit inside a tile.
const NiPickRecord* FirstCellHit(const HousePick& kPick, NiNode*& pkTile) {
  for (uint32_t i = 0; i < kPick.Count(); ++i) {
    pkTile = CellTileOf(kPick.At(i).m_spObject);
    if (pkTile != nullptr) return &kPick.At(i);
  }
  return nullptr;
}

// Starts 200 units out from the point along the normal and shoots back towards the surface, so a
// piece standing over the point is struck on its outer side.
bool RayMeets(QdFurniture* pkFurniture, const NiPoint3& kAt, const NiPoint3& kNormal) {
  return HousePick(pkFurniture, kAt + kNormal * kTestRayLift, -kNormal).Count() != 0;
}

// The integer cast drops the fraction towards zero, not downwards: with a CELL_SIZE of 10, 27
// becomes 20 and -27 becomes -20, while 3 and -3 both become 0.
float CutToTens(float fValue) { return static_cast<float>(static_cast<int32_t>(fValue / QdWall::CELL_SIZE)) * QdWall::CELL_SIZE; }

NiTransform Placed(const NiMatrix3& kRotate, const NiPoint3& kAt) {
  NiTransform kWorld;
  kWorld.m_Rotate = kRotate;
  kWorld.m_Translate = kAt;
  kWorld.m_fScale = 1.0f;
  return kWorld;
}

}  // namespace

// Compares x and y in the root's own frame, so a turned wall gives the same answer. A local point
// (0, 30) lies on side 1 and (30, 0) on side 2; a tie such as (5, 5) goes to side 2. 0 means no
// side: not a wall, no root, or a point exactly on the corner line.
int32_t QdWall::GetWallSide(const NiPoint3& kPoint) const {
  if (!IsWall() || m_spRoot == nullptr) return 0;
  const NiPoint3 kLocal = m_spRoot->GetWorldRotate().Transpose() * (kPoint - m_spRoot->GetWorldTranslate());
  if (kLocal.x == 0.0f && kLocal.y == 0.0f) return 0;
  return kLocal.y > kLocal.x ? 1 : 2;
}

// Side 1 faces along the root's x axis and any other side along its y axis, turned into world
// space. Floors get straight up.
NiPoint3 QdWall::SideNormal(int32_t iSide) const {
  if (!IsWall() || m_spRoot == nullptr) return NiPoint3(0.0f, 0.0f, 1.0f);
  return m_spRoot->GetWorldRotate() * (iSide == 1 ? NiPoint3(1.0f, 0.0f, 0.0f) : NiPoint3(0.0f, 1.0f, 0.0f));
}

// A floor passes with side 0 and the upward normal; a wall piece on the corner line fails, as no
// face can be chosen for it.
bool QdWall::PieceSide(const QdFurniture& kFurniture, int32_t& iSide, NiPoint3& kNormal) const {
  iSide = GetWallSide(kFurniture.GetWorldTranslate());
  if (IsWall() && iSide == 0) return false;
  kNormal = SideNormal(iSide);
  return true;
}

// The range is half-open. With 3 rows, 4 face columns and 20 cells, side 1 gets 0 to 12 and side 2
// gets 12 to 20; side 0, the floor's case, gets the whole list. The minimum keeps the split inside
// a list shorter than the first face.
std::pair<size_t, size_t> QdWall::CellRange(int32_t iSide) const {
  // The first face's blocks come first: its rows times its columns.
  const size_t uiCount = m_kCells.size();
  const size_t uiSplit = std::min(uiCount, static_cast<size_t>(m_iRowCount) * static_cast<size_t>(m_iFaceCols));
  if (iSide == 1) return {0, uiSplit};
  if (iSide == 2) return {uiSplit, uiCount};
  return {0, uiCount};
}

// True means the piece was moved, not that its spot is allowed: a refused spot shows only in the
// tint. With bQuiet the piece still moves, but nothing is tinted and the border and cell checks
// are skipped.
bool QdWall::PlaceFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns, bool bQuiet) {
  if (pkFurniture == nullptr || m_spRoot == nullptr || m_iType == TYPE_NONE || pkFurniture->GetMeshRoot() == nullptr) {
    return false;
  }
  bool bListed = false;
  // Only a piece already in this wall's furniture list may be placed.
  for (const NiPointer<QdFurniture>& spPiece : m_kFurnitureList) bListed = bListed || spPiece == pkFurniture;
  if (!bListed) return false;
  const int32_t iSide = GetWallSide(kPoint);
  if (IsWall() && iSide == 0) return false;
  const NiPoint3 kNormal = SideNormal(iSide);
  NiNode* pkTile = nullptr;
  // The pick stays a named local because pkHit points into its results and is read below.
  const HousePick kPick(m_spRoot, kPoint + kNormal * kPlaceRayLift, -kNormal);
  const NiPickRecord* pkHit = FirstCellHit(kPick, pkTile);
  if (pkHit == nullptr) return false;
  // Adding the hit's normal lifts the piece off the surface by that normal's length.
  const NiPoint3 kAt = pkHit->m_kIntersect + pkHit->m_kNormal;
  const NiMatrix3 kOnto = homeitems::UpOnto(kNormal);

  // Decorations take a slot of the furniture beneath them instead of cells, so they return before
  // the border and cell checks.
  if (pkFurniture->GetFurnitureType() == QdFurniture::TYPE_DECO) {
    const NiMatrix3 kRotate = kOnto * homeitems::TurnAboutUp(static_cast<float>(iQuarterTurns) * kPlaceQuarterTurn);
    int32_t iSlot = 0;
    QdFurniture* pkHost = FindHostFurniture(pkFurniture, kAt, iSlot);
    NiNode* pkSlot = pkHost != nullptr ? FindDecoSlot(*pkHost, iSlot) : nullptr;
    if (pkSlot != nullptr) {
      // On a slot the piece takes the slot's position and adds the slot's turn to its own; the
      // picked point served only to choose the slot.
      pkFurniture->SetWorldTransform(Placed(kRotate * pkSlot->GetWorldRotate(), pkSlot->GetWorldTranslate()));
      pkFurniture->SetParentFurniture(pkHost);
      pkFurniture->SetAttachIndex(iSlot);
      if (!bQuiet) QdFurniture::SetObjectColor(pkFurniture, kValidTint);
    } else {
      pkFurniture->SetWorldTransform(Placed(kRotate, kAt));
      if (!bQuiet) QdFurniture::SetObjectColor(pkFurniture, kRefusedTint);
      pkFurniture->SetParentFurniture(nullptr);
    }
    m_spRoot->Update(0.0f);
    return true;
  }

  float fTurn = 0.0f;
  // The caller's quarter turns count for floor pieces here, 3 of them making 270 degrees. Other
  // pieces ignore them, and those on wall side 1 get a fixed turn of -90 degrees.
  if (pkFurniture->GetFurnitureType() == QdFurniture::TYPE_FLOOR) {
    fTurn = static_cast<float>(iQuarterTurns) * kPlaceQuarterTurn;
  } else if (IsWall() && iSide == 1) {
    fTurn = -kPlaceQuarterTurn;
  }
  // Comes last because it overrides whichever turn was chosen above, with -45 degrees.
  if (homeitems::IsNpcFurniture(pkFurniture->GetItemDef())) fTurn = kNpcPieceTurn;
  pkFurniture->SetNormal(kNormal);
  pkFurniture->SetWorldTransform(Placed(kOnto * homeitems::TurnAboutUp(fTurn), kAt));
  // Brings the world transforms below the root up to date; the checks that follow cast rays at the
  // piece and would otherwise test its old place.
  m_spRoot->Update(0.0f);
  if (!bQuiet) {
    const bool bValid = IsInsideBorder(pkFurniture) && AreCellsFree(pkFurniture);
    QdFurniture::SetObjectColor(pkFurniture, bValid ? kValidTint : kRefusedTint);
  }
  return true;
}

// The piece is outside as soon as a ray at one border node of its side meets it. Side 0 shares the
// first border list, and an empty list lets every position pass.
bool QdWall::IsInsideBorder(QdFurniture* pkFurniture) const {
  int32_t iSide = 0;
  NiPoint3 kNormal;
  if (pkFurniture == nullptr || !PieceSide(*pkFurniture, iSide, kNormal)) return false;
  const std::vector<NiPointer<NiNode>>& kBorder = iSide == 2 ? m_kBorder2 : m_kBorder1;
  for (const NiPointer<NiNode>& spNode : kBorder) {
    if (RayMeets(pkFurniture, spNode->GetWorldTranslate(), kNormal)) return false;
  }
  return true;
}

// A cell counts as covered when the ray at its node meets the piece. A piece small enough to fit
// between the nodes covers none, which is why the callers fall back on FindNearestCell.
std::vector<size_t> QdWall::CellsCovered(QdFurniture* pkFurniture, const NiPoint3& kNormal, size_t uiFirst,
                                         size_t uiLast) const {
  std::vector<size_t> kCovered;
  for (size_t i = uiFirst; i < uiLast && i < m_kCells.size(); ++i) {
    const stWallCell& kCell = m_kCells[i];
    if (kCell.spNode != nullptr && RayMeets(pkFurniture, kCell.spNode->GetWorldTranslate(), kNormal)) {
      kCovered.push_back(i);
    }
  }
  return kCovered;
}

// Looks at the occupied flag and not at the occupant, so cells the piece itself still holds count
// as taken.
bool QdWall::AreCellsFree(QdFurniture* pkFurniture) const {
  int32_t iSide = 0;
  NiPoint3 kNormal;
  if (pkFurniture == nullptr || !PieceSide(*pkFurniture, iSide, kNormal)) return false;
  const auto [uiFirst, uiLast] = CellRange(iSide);
  const std::vector<size_t> kCovered = CellsCovered(pkFurniture, kNormal, uiFirst, uiLast);
  for (size_t uiIndex : kCovered) {
    if (m_kCells[uiIndex].bOccupied) return false;
  }
  if (!kCovered.empty()) return true;
  size_t uiNearest = 0;
  return FindNearestCell(pkFurniture, kNormal, uiFirst, uiLast, uiNearest) && !m_kCells[uiNearest].bOccupied;
}

// Picks cells by the same rule as AreCellsFree, so the cells tested are the cells taken as long as
// the piece has not moved in between. It does not test the flags itself: a cell already taken
// simply gets the new occupant. False means no cell was found.
bool QdWall::OccupyCells(QdFurniture* pkFurniture) {
  int32_t iSide = 0;
  NiPoint3 kNormal;
  if (pkFurniture == nullptr || !PieceSide(*pkFurniture, iSide, kNormal)) return false;
  const auto [uiFirst, uiLast] = CellRange(iSide);
  std::vector<size_t> kCovered = CellsCovered(pkFurniture, kNormal, uiFirst, uiLast);
  size_t uiNearest = 0;
  if (kCovered.empty() && FindNearestCell(pkFurniture, kNormal, uiFirst, uiLast, uiNearest)) {
    kCovered.push_back(uiNearest);
  }
  for (size_t uiIndex : kCovered) {
    m_kCells[uiIndex].bOccupied = true;
    m_kCells[uiIndex].pkOccupant = pkFurniture;
  }
  return !kCovered.empty();
}

// Searches only the cells of the tile under the piece and within the given range, and leaves
// uiIndex untouched when it returns false.
bool QdWall::FindNearestCell(QdFurniture* pkFurniture, const NiPoint3& kNormal, size_t uiFirst, size_t uiLast,
                             size_t& uiIndex) const {
  if (pkFurniture == nullptr || m_spRoot == nullptr) return false;
  if (m_pkWorld != nullptr && m_pkWorld->IsGroundAttr(kHouseInteriorGround) && pkFurniture->GetTranslate().y > 0.0f) {
    return false;
  }
  const NiPoint3 kAt = pkFurniture->GetWorldTranslate();
  NiNode* pkTile = nullptr;
  // The pick is a temporary here, so the returned record is only compared with null; the tile is
  // what is kept.
  if (FirstCellHit(HousePick(m_spRoot, kAt + kNormal * kTestRayLift, -kNormal), pkTile) == nullptr) return false;
  // A cell right under the piece is the nearest too.
  float fBest = std::numeric_limits<float>::max();
  bool bFound = false;
  for (size_t i = uiFirst; i < uiLast && i < m_kCells.size(); ++i) {
    const stWallCell& kCell = m_kCells[i];
    if (kCell.spTile != pkTile || kCell.spNode == nullptr) continue;
    const float fDistance = (kCell.spNode->GetWorldTranslate() - kAt).Length();
    if (fDistance < fBest) {
      fBest = fDistance;
      uiIndex = i;
      bFound = true;
    }
  }
  return bFound;
}

// Looks straight down in world space, on walls too. The piece itself and furniture without slots
// are passed over, so the first slotted piece below wins, with its slot nearest to the point.
// iSlot is written only when a host is found.
QdFurniture* QdWall::FindHostFurniture(const QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t& iSlot) const {
  if (m_spRoot == nullptr) return nullptr;
  const NiPoint3 kUp(0.0f, 0.0f, 1.0f);
  const HousePick kPick(m_spRoot, kPoint + kUp * kTestRayLift, -kUp);
  for (uint32_t i = 0; i < kPick.Count(); ++i) {
    QdFurniture* pkHost = QdFurniture::FromSceneNode(kPick.At(i).m_spObject);
    if (pkHost == nullptr || pkHost == pkFurniture) continue;
    const std::vector<std::pair<int32_t, NiPoint3>> kSlots = CollectDecoSlots(*pkHost);
    if (kSlots.empty()) continue;
    float fBest = std::numeric_limits<float>::max();
    for (const auto& [iNumber, kAt] : kSlots) {
      const float fDistance = (kAt - kPoint).Length();
      if (fDistance < fBest) {
        fBest = fDistance;
        iSlot = iNumber;
      }
    }
    return pkHost;
  }
  return nullptr;
}

NiNode* QdWall::PickCell(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPoint3& kPoint) const {
  if (m_spRoot == nullptr) return nullptr;
  NiNode* pkTile = nullptr;
  const HousePick kPick(m_spRoot, kOrigin, kDir);
  const NiPickRecord* pkHit = FirstCellHit(kPick, pkTile);
  if (pkHit == nullptr) return nullptr;
  if (m_iType == TYPE_NONE) {
    kPoint = pkHit->m_kIntersect;
    return pkTile;
  }
  // Cut to whole cells in the tile's own frame.
  const NiPoint3 kRootAt = m_spRoot->GetWorldTranslate();
  // Offsets are measured from the root but along the tile's axes. For an unturned floor tile, a
  // root at (100, 0, 0) and a CELL_SIZE of 10, a hit at (127, 34, 5) is (27, 34, 5) locally, is
  // cut to (20, 30, 5) and returns as (120, 30, 5); a floor keeps its height.
  NiPoint3 kLocal = pkTile->GetWorldRotate().Transpose() * (pkHit->m_kIntersect - kRootAt);
  kLocal.x = CutToTens(kLocal.x);
  kLocal.y = CutToTens(kLocal.y);
  if (IsWall()) kLocal.z = CutToTens(kLocal.z);
  kPoint = pkTile->GetWorldRotate() * kLocal + kRootAt;
  return pkTile;
}

// Hits that belong to no furniture do not block the ray, so a piece behind a wall can still be
// found.
QdFurniture* QdWall::PickFurniture(const NiPoint3& kOrigin, const NiPoint3& kDir) const {
  if (m_spRoot == nullptr) return nullptr;
  const HousePick kPick(m_spRoot, kOrigin, kDir);
  for (uint32_t i = 0; i < kPick.Count(); ++i) {
    if (QdFurniture* pkPiece = QdFurniture::FromSceneNode(kPick.At(i).m_spObject)) return pkPiece;
  }
  return nullptr;
}
