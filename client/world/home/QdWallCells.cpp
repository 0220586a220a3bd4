/*
 * Builds the cell grid of a surface, with its tiles, border marks and tile pieces, under the root
 * node. BuildWallCells turns the box into counts of cells, clears the former grid, lays the border
 * and then has BuildBlock clone the cell object once for each block of 4 x 4 floor cells or each
 * full-height strip of wall. BuildCenteredFloorCells instead hangs the cell object itself once and
 * gives each cell a bare node. Both need a box and a cell object, and both end by refreshing the
 * root and hiding the cells and marks. Rebuilt cells start unoccupied, whatever stood on them
 * before.
 */
#include <cmath>

#include "client/world/QdWorld.h"
#include "client/world/home/HomeItems.h"
#include "client/world/home/QdWall.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/render/QdSubtreeWalks.h"
#include "engine/scene/NiCloneContext.h"

namespace {

constexpr int32_t kTilePhysicsGroup = 13;
constexpr int32_t kBlockCells = 4;
// A floor of this many cells a side still hangs every block, tile piece and
// border mark under its root, whose children are at most 65535; one of
// twice as many would not, and would cost a node per cell besides. A
// larger box is refused.
constexpr int64_t kMostCellsOnASide = 512;
constexpr float kTileQuarterTurn = 1.5707964f;
constexpr float kTileHalfTurn = 3.1415927f;
constexpr float kTileThreeQuarterTurns = 4.712389f;

// A length beyond any grid (or no number at all) counts one cell too many.
int64_t CellsAlong(float fLength) {
  // Rounds up, so a started cell counts as a whole one: 95 / 10 = 9.5 gives 10. A negative length
  // keeps its sign, -95 giving -9, and the callers refuse it.
  const float fCells = std::ceil(fLength / QdWall::CELL_SIZE);
  // Written as a negated comparison so that NaN, which fails every comparison, also ends here. It
  // also keeps the cast below within the range of the integer.
  if (!(std::fabs(fCells) <= static_cast<float>(kMostCellsOnASide))) return kMostCellsOnASide + 1;
  return static_cast<int64_t>(fCells);
}

// The block of a wall's second face whose far piece is left out.
int32_t GapBlockOf(int32_t iCols2) {
  const int32_t iBlocks = iCols2 / kBlockCells;
  // Picks the middle block, or the lower of the two middle ones: 36 columns make 9 blocks and give
  // 4, 40 columns make 10 and also give 4. Fewer than 4 columns give -1, which matches no block.
  return (iBlocks % 2 != 0) ? iBlocks / 2 : iBlocks / 2 - 1;
}

}  // namespace

QdFurniture* QdWall::MakeTilePiece(int32_t iItemNo) const {
  QdFurniture* pkPiece = QdFurniture::GetFurnitureFromDef(iItemNo);
  // Without a world the piece is still made, only with no physics. Null comes back when the item
  // number yields no piece, so callers check for it.
  if (pkPiece != nullptr && m_pkWorld != nullptr) pkPiece->InitPhysX(m_pkWorld->GetPhysXScene(), kTilePhysicsGroup);
  return pkPiece;
}

void QdWall::ReleaseCellArrays() {
  // Occupancy goes with the cells. The tiles are not touched here: ClearForBuild takes them off
  // the root by name.
  m_kCells.clear();
  // The border marks hang under the root; a rebuild makes new ones.
  for (auto* pkBorder : {&m_kBorder1, &m_kBorder2}) {
    for (NiPointer<NiNode>& spNode : *pkBorder) homeitems::DetachFromParent(spNode);
    pkBorder->clear();
  }
}

void QdWall::ReleaseTilePieces() {
  for (NiPointer<QdFurniture>& spPiece : m_kTileFurnitureList) {
    homeitems::DetachFromParent(spPiece);
    QdFurniture::DeleteWorldObject(spPiece);
  }
  m_kTileFurnitureList.clear();
  // The entrance piece is kept outside the tile list, so it needs its own release.
  if (m_spGapPiece != nullptr) {
    homeitems::DetachFromParent(m_spGapPiece);
    QdFurniture::DeleteWorldObject(m_spGapPiece);
    m_spGapPiece = nullptr;
  }
}

bool QdWall::BuildWallCells() {
  const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
  if (m_spCellObject == nullptr || (m_iType != TYPE_FLOOR && m_iType != TYPE_WALL) ||
      (m_kCorner1 == kZero && m_kCorner2 == kZero)) {
    return false;
  }
  // The difference is signed: corner 1 has to be the larger one here, whereas
  // BuildCenteredFloorCells subtracts the other way round and needs corner 2 larger.
  const NiPoint3 kSize = m_kCorner1 - m_kCorner2;
  const int64_t iAlongX = CellsAlong(kSize.x), iAlongY = CellsAlong(kSize.y), iAlongZ = CellsAlong(kSize.z);
  // A floor has its rows along x and columns along y. A wall has its rows along z, with the
  // columns of the face along y first and those of the face along x after them.
  const int64_t iRows = IsFloor() ? iAlongX : iAlongZ;
  const int64_t iCols = iAlongY;
  const int64_t iCols2 = IsFloor() ? 0 : iAlongX;
  // An empty grid is turned away before ClearForBuild, so the former one survives.
  if (iRows == 0 || iCols == 0) return false;

  m_bCentered = false;
  ClearForBuild();
  const auto bInRange = [](int64_t iCount) { return iCount > 0 && iCount <= kMostCellsOnASide; };
  // At 512 x 512 a floor makes 128 x 128 = 16384 blocks, up to as many tile pieces and 2048 border
  // marks, 34816 children in all. The former grid is already cleared here, so a refusal leaves the
  // surface without cells.
  if (!bInRange(iRows) || !bInRange(iCols) || (iCols2 != 0 && !bInRange(iCols2))) {
    client::AssertLine("QdWall::BuildWallCells", __LINE__, "m_pkArrCells");
    return false;
  }
  // BuildBorderNodes and BuildBlock read this count from the member, so it must be set before they
  // run. A wall 100 high with faces of 400 and 400 gets 10 rows, 40 + 40 columns and 800 cells.
  m_iRowCount = static_cast<int32_t>(iRows);
  m_iColCount = static_cast<int32_t>(iCols + iCols2);
  m_iFaceCols = static_cast<int32_t>(iCols);
  m_kCells.resize(static_cast<size_t>(iRows * (iCols + iCols2)));
  BuildBorderNodes(static_cast<int32_t>(iCols), static_cast<int32_t>(iCols2), 0.0f);

  // A wall's blocks run the whole height in one row.
  const int32_t iStepRows = IsFloor() ? m_iRowCount : 1;
  const int32_t iGapBlock = GapBlockOf(static_cast<int32_t>(iCols2));
  // Cells are numbered in the order the blocks are built, not row by row: on a floor, cells 0 to
  // 15 all belong to the first full block. On a wall, the first face's cells come before the
  // second's.
  size_t uiCell = 0;
  for (int32_t iRow = 0; iRow < iStepRows; iRow += kBlockCells) {
    for (int32_t iCol = 0; iCol < m_iColCount; iCol += kBlockCells) {
      BuildBlock(iRow, iCol, static_cast<int32_t>(iCols), static_cast<int32_t>(iCols2), iGapBlock, uiCell);
    }
  }
  if (IsWall()) {
    m_spGapPiece = MakeTilePiece(kGapPieceItemNo);
    if (m_spGapPiece != nullptr) {
      // The piece stands at the middle of the gap block: block 4 covers columns 16 to 19, x from
      // 160 to 200, so x is (4 x 4 + 2) x 10 = 180.
      m_spGapPiece->SetTranslate(NiPoint3(static_cast<float>(4 * iGapBlock + 2) * CELL_SIZE,
                                          static_cast<float>(iCols + 2) * CELL_SIZE, 0.0f));
      m_spGapPiece->NiAVObject::SetRotate(homeitems::TurnAboutUp(kTileQuarterTurn));
      m_spRoot->AttachChild(m_spGapPiece, true);
    }
  }
  RefreshRoot();
  SetCellsHidden(true);
  return true;
}

void QdWall::ClearForBuild() {
  if (m_spRoot == nullptr) {
    m_spRoot = new NiNode;
  } else {
    const NiFixedString kCellName("wallCell");
    for (uint32_t i = 0; i < m_spRoot->GetArrayCount(); ++i) {
      NiAVObject* pkChild = m_spRoot->GetAt(i);
      // Matching by name leaves the furniture under the root in place while the tiles are
      // exchanged. Slots of the child array can be empty, hence the null test.
      if (pkChild != nullptr && pkChild->GetName() == kCellName) m_spRoot->DetachChild(pkChild);
    }
  }
  ReleaseCellArrays();
  ReleaseTilePieces();
}

bool QdWall::BuildCenteredFloorCells() {
  const NiPoint3 kZero(0.0f, 0.0f, 0.0f);
  if (m_spCellObject == nullptr || m_iType != TYPE_FLOOR || (m_kCorner1 == kZero && m_kCorner2 == kZero)) return false;
  const NiPoint3 kSize = m_kCorner2 - m_kCorner1;
  const int64_t iRows = CellsAlong(kSize.x), iCols = CellsAlong(kSize.y);
  // Checked before anything is cleared, so a refused box leaves the former grid as it was.
  if (iRows <= 0 || iCols <= 0 || iRows > kMostCellsOnASide || iCols > kMostCellsOnASide) {
    client::AssertLine("QdWall::BuildCenteredFloorCells", __LINE__, "m_pkArrCells");
    return false;
  }
  // From now on ChangeCellObject rebuilds through this method.
  m_bCentered = true;
  ClearForBuild();
  m_iRowCount = static_cast<int32_t>(iRows);
  m_iColCount = m_iFaceCols = static_cast<int32_t>(iCols);
  BuildCenteredBorderNodes();
  m_kCells.resize(static_cast<size_t>(iRows * iCols));
  // Cell centres lie half a cell inside the edge: 40 rows give -20 x 10 + 5 = -195, and the last
  // row ends at 195. Along y they run -5, -15 and so on, away from the root's origin.
  const float fFirstX = -static_cast<float>(m_iRowCount / 2) * CELL_SIZE + 5.0f;
  for (int32_t j = 0; j < m_iRowCount; ++j) {
    for (int32_t k = 0; k < m_iColCount; ++k) {
      // Here the index is plain row by row, unlike the block order of BuildWallCells.
      stWallCell& kCell = m_kCells[static_cast<size_t>(j) * static_cast<size_t>(m_iColCount) + k];
      // All cells share the one cell object as their tile; it is hung under the root once, after
      // the loop, and not cloned.
      kCell.spTile = m_spCellObject;
      kCell.spNode = new NiNode;
      kCell.spNode->SetTranslate(NiPoint3(fFirstX + CELL_SIZE * static_cast<float>(j),
                                          -5.0f - CELL_SIZE * static_cast<float>(k), 0.0f));
      m_spRoot->AttachChild(kCell.spNode, true);
    }
  }
  m_spRoot->AttachChild(m_spCellObject, true);
  RefreshRoot();
  SetCellsHidden(true);
  return true;
}

void QdWall::BuildCenteredBorderNodes() {
  const float fHalf = static_cast<float>(m_iRowCount / 2) * CELL_SIZE;
  // Marks sit half a cell outside the grid: with 20 columns the grid ends at y = -200 and the far
  // marks stand at -205, the near ones at 5.
  const float fFar = -static_cast<float>(m_iColCount) * CELL_SIZE - 5.0f;
  const auto fX = [fHalf](int32_t i) { return -fHalf + 5.0f + CELL_SIZE * static_cast<float>(i); };
  const auto fY = [](int32_t i) { return -CELL_SIZE * static_cast<float>(i) - 5.0f; };
  const auto kAdd = [this](const NiPoint3& kPos) {
    NiPointer<NiNode> spNode = new NiNode;
    spNode->SetTranslate(kPos);
    m_spRoot->AttachChild(spNode, true);
    m_kBorder1.push_back(spNode);
  };
  for (int32_t i = 0; i < m_iRowCount; ++i) kAdd(NiPoint3(fX(i), 5.0f, 0.0f));
  for (int32_t i = 0; i < m_iRowCount; ++i) kAdd(NiPoint3(fX(i), fFar, 0.0f));
  for (int32_t i = 0; i < m_iColCount; ++i) kAdd(NiPoint3(-fHalf - 5.0f, fY(i), 0.0f));
  for (int32_t i = 0; i < m_iColCount; ++i) kAdd(NiPoint3(fHalf + 5.0f, fY(i), 0.0f));
}

// Makes one block: a clone of the cell object carrying its cell nodes, plus the hidden tile pieces
// when a tile item is set. uiCell is the next free cell and moves on by the cells really made, so
// a failed clone uses up none.
void QdWall::BuildBlock(int32_t iRow, int32_t iCol, int32_t iCols, int32_t iCols2, int32_t iGapBlock, size_t& uiCell) {
  NiPointer<QdFurniture> spTilePiece = m_iTileItemNo != 0 ? MakeTilePiece(m_iTileItemNo) : nullptr;
  // The tiles keep their names: picking finds cells by the "wallCell" name.
  NiCloneContext kCloning(NiCloneContext::COPY_EXACT, NiObject::GetCloneNameSuffix());
  NiPointer<NiObject> spClone = m_spCellObject->Clone(kCloning);
  if (spClone == nullptr) {
    client::AssertLine("QdWall::BuildWallCells", __LINE__, "kCellClone");
    QdFurniture::DeleteWorldObject(spTilePiece);
    return;
  }
  NiNode* pkBlock = NiDynamicCast<NiNode>(static_cast<NiObject*>(spClone));
  if (pkBlock == nullptr) {
    QdFurniture::DeleteWorldObject(spTilePiece);
    return;
  }
  // The clone is what shows the material; the tile piece it comes from is hidden further down.
  if (spTilePiece != nullptr) spTilePiece->ApplyTexturesTo(*pkBlock);

  const float fCell = CELL_SIZE;
  const bool bFirstFace = iCol < iCols;
  NiPoint3 kBlockPos, kTilePos;
  float fBlockTurn = kTileQuarterTurn;
  if (IsFloor()) {
    // Blocks are placed by their centre, two cells in from their first row and column: row 0,
    // column 4 gives (20, 60).
    kBlockPos = NiPoint3(static_cast<float>(iRow + 2) * fCell, static_cast<float>(iCol + 2) * fCell, 0.0f);
    kTilePos = kBlockPos;
  } else if (bFirstFace) {
    kBlockPos = NiPoint3(0.0f, static_cast<float>(iCol + 2) * fCell, 0.0f);
    kTilePos = NiPoint3(fCell, kBlockPos.y, 0.0f);
  } else {
    kBlockPos = NiPoint3(static_cast<float>(iCol - iCols + 2) * fCell, 0.0f, 0.0f);
    kTilePos = NiPoint3(kBlockPos.x, fCell, 0.0f);
    fBlockTurn = kTileHalfTurn;
  }

  // A wall with a material shows its far side too, but for the gap block.
  if (IsWall() && m_iTileItemNo != 0 && iCol != iCols + kBlockCells * iGapBlock) {
    QdFurniture* pkFar = MakeTilePiece(m_iTileItemNo);
    if (pkFar != nullptr) {
      const NiPoint3 kFarOffset = bFirstFace ? NiPoint3(static_cast<float>(iCols - 1) * fCell, 0.0f, 0.0f)
                                             : NiPoint3(0.0f, static_cast<float>(iCols2 - 1) * fCell, 0.0f);
      pkFar->SetTranslate(kBlockPos + kFarOffset);
      pkFar->NiAVObject::SetRotate(homeitems::TurnAboutUp(bFirstFace ? kTileThreeQuarterTurns : 0.0f));
      m_spRoot->AttachChild(pkFar, true);
      pkFar->SetHide(true);
      m_kTileFurnitureList.push_back(pkFar);
    }
  }

  // The cells of the block; a block at the grid's end keeps to the grid.
  const int32_t iOuter = IsFloor() ? kBlockCells : m_iRowCount;
  // A block of the first face stops at that face's last column, so it does not take cells
  // belonging to the second.
  const int32_t iColEnd = IsFloor() || bFirstFace ? iCols : iCols + iCols2;
  for (int32_t a = 0; a < iOuter; ++a) {
    for (int32_t b = 0; b < kBlockCells; ++b) {
      // A floor of 10 rows has its last blocks start at row 8, so a = 2 and 3 are skipped. The
      // test against the size keeps uiCell inside the array.
      if ((IsFloor() && iRow + a >= m_iRowCount) || iCol + b >= iColEnd || uiCell >= m_kCells.size()) continue;
      // Offsets are -15, -5, 5 and 15 from the block's centre, which puts the first floor block's
      // cell centres at 5, 15, 25 and 35 along each axis.
      const float fA = static_cast<float>(a) * fCell - 15.0f, fB = static_cast<float>(b) * fCell - 15.0f;
      NiPoint3 kOffset(fA, fB, 0.0f);
      // Both faces show clones of one tile, so their cells keep the tile's
      // own layout: along its x, rows up from the floor; the block's turn
      // lays them along the face.
      if (IsWall()) kOffset = NiPoint3(fB, 0.0f, static_cast<float>(a) * fCell + 5.0f);
      stWallCell& kCell = m_kCells[uiCell++];
      kCell.spTile = pkBlock;
      kCell.spNode = new NiNode;
      kCell.spNode->SetTranslate(kOffset);
      // The cell node hangs under the block, so it takes on the block's position and turn set
      // below.
      pkBlock->AttachChild(kCell.spNode, false);
    }
  }

  pkBlock->SetTranslate(kBlockPos);
  pkBlock->SetRotate(homeitems::TurnAboutUp(fBlockTurn));
  m_spRoot->AttachChild(pkBlock, true);
  if (spTilePiece != nullptr) {
    // On a wall the piece stands one cell in front of the block's face; on a floor both share the
    // same place.
    spTilePiece->SetTranslate(kTilePos);
    spTilePiece->NiAVObject::SetRotate(homeitems::TurnAboutUp(fBlockTurn));
    m_spRoot->AttachChild(spTilePiece, true);
    spTilePiece->SetHide(true);
    m_kTileFurnitureList.push_back(spTilePiece);
  }
}

// Needs the root, so ClearForBuild has to run first. The marks are held both by the root and by
// the border list, and ReleaseCellArrays lets go of both.
void QdWall::AddBorderNode(std::vector<NiPointer<NiNode>>& kBorder, const NiPoint3& kPos) {
  NiPointer<NiNode> spNode = new NiNode;
  spNode->SetTranslate(kPos);
  spNode->SetRotate(homeitems::TurnAboutUp(kTileQuarterTurn));
  m_spRoot->AttachChild(spNode, true);
  kBorder.push_back(spNode);
}

// Lays marks at the cell centres along the sides of the grid, a half cell outside it where they
// stand beyond an edge. A floor uses only the first list and ignores fZ0; a wall fills one list
// for each face and raises its marks by fZ0.
void QdWall::BuildBorderNodes(int32_t iCols, int32_t iCols2, float fZ0) {
  const int32_t iRows = m_iRowCount;
  const auto fAt = [](int32_t i) { return static_cast<float>(i) * CELL_SIZE + 5.0f; };
  // Half a cell past the last row: 40 rows end at 400 and the marks stand at 41 x 10 - 5 = 405.
  const float fFarRow = static_cast<float>(iRows + 1) * CELL_SIZE - 5.0f;
  if (IsFloor()) {
    const float fFarCol = static_cast<float>(iCols + 1) * CELL_SIZE - 5.0f;
    for (int32_t i = 0; i < iRows; ++i) AddBorderNode(m_kBorder1, NiPoint3(fAt(i), -5.0f, 0.0f));
    for (int32_t i = 0; i < iRows; ++i) AddBorderNode(m_kBorder1, NiPoint3(fAt(i), fFarCol, 0.0f));
    for (int32_t i = 0; i < iCols; ++i) AddBorderNode(m_kBorder1, NiPoint3(-5.0f, fAt(i), 0.0f));
    for (int32_t i = 0; i < iCols; ++i) AddBorderNode(m_kBorder1, NiPoint3(fFarRow, fAt(i), 0.0f));
    return;
  }
  const float fBeyondCols = static_cast<float>(iCols) * CELL_SIZE + 5.0f;
  for (int32_t i = 0; i < iRows; ++i) AddBorderNode(m_kBorder1, NiPoint3(0.0f, -5.0f, fAt(i) + fZ0));
  for (int32_t i = 0; i < iRows; ++i) AddBorderNode(m_kBorder1, NiPoint3(0.0f, fBeyondCols, fAt(i) + fZ0));
  // The lower marks of a wall are level with the centres of its bottom row, at 5, not below it;
  // the upper ones stand above the top row, at 105 for 10 rows.
  for (int32_t i = 0; i < iCols; ++i) AddBorderNode(m_kBorder1, NiPoint3(0.0f, fAt(i), 5.0f + fZ0));
  for (int32_t i = 0; i < iCols; ++i) AddBorderNode(m_kBorder1, NiPoint3(0.0f, fAt(i), fFarRow + fZ0));
  // The second face's marks keep the first face's last y.
  const float fY = fAt(iCols - 1);
  const float fBeyondCols2 = static_cast<float>(iCols2) * CELL_SIZE + 5.0f;
  for (int32_t i = 0; i < iRows; ++i) AddBorderNode(m_kBorder2, NiPoint3(-5.0f, fY, fAt(i) + fZ0));
  for (int32_t i = 0; i < iRows; ++i) AddBorderNode(m_kBorder2, NiPoint3(fBeyondCols2, fY, fAt(i) + fZ0));
  for (int32_t i = 0; i < iCols2; ++i) AddBorderNode(m_kBorder2, NiPoint3(fAt(i), fY, 5.0f + fZ0));
  for (int32_t i = 0; i < iCols2; ++i) AddBorderNode(m_kBorder2, NiPoint3(fAt(i), fY, fFarRow + fZ0));
}
