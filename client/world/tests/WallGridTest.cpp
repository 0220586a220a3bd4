/*
 * Exercises the cell grid that QdWall lays over a floor or over the two faces of an L-shaped wall.
 * The fixture defines a few items with small meshes; a test then sets a box and a tile mesh,
 * builds the cells, updates the scene graph and attaches pieces. Placing moves and tints a piece,
 * and occupying records it on the cells it covers, so later placements can find them taken. Most
 * expected positions follow from 10-unit cells and 40-unit tiles. World positions are meaningful
 * after an Update of the root.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "client/world/home/QdWall.h"
#include "client/world/tests/FurnitureFixture.h"

namespace {

constexpr int32_t kGridFloorTile = 70000550, kGridWallTile = 70000540;
constexpr int32_t kGridSmallTable = 82001, kGridWideTable = 82002, kGridTinyStool = 82003, kGridVase = 82004;
constexpr int32_t kGridShelf = 82005;
const NiPoint3 kGridOrigin(0.0f, 0.0f, 0.0f);
const NiPoint3 kGridDown(0.0f, 0.0f, -1.0f);

// Looks at direct children and does not descend. An array slot can be empty and a node can be
// without a name, so both are checked before strcmp, which must not get null.
int32_t GridChildrenNamed(const NiNode& kRoot, const char* pcName) {
  int32_t iCount = 0;
  for (uint32_t i = 0; i < kRoot.GetArrayCount(); ++i) {
    const NiAVObject* pkChild = kRoot.GetAt(i);
    const char* pcChild = pkChild != nullptr ? static_cast<const char*>(pkChild->GetName()) : nullptr;
    if (pcChild != nullptr && std::strcmp(pcChild, pcName) == 0) ++iCount;
  }
  return iCount;
}

// UpQuad takes a half-length, so 20 gives a 40 x 40 tile, which holds 4 x 4 cells.
NiPointer<NiNode> GridFloorBlock() {
  NiPointer<NiNode> spBlock = new NiNode;
  spBlock->AttachChild(UpQuad(20.0f, 0.0f));
  return spBlock;
}

// A wall tile: a 40 x 40 square standing on the floor in its own x-z plane,
// seen from both sides.
NiPointer<NiNode> GridWallBlock() {
  auto* pkVertices = new NiPoint3[4]{NiPoint3(-20.0f, 0.0f, 0.0f), NiPoint3(20.0f, 0.0f, 0.0f),
                                     NiPoint3(20.0f, 0.0f, 40.0f), NiPoint3(-20.0f, 0.0f, 40.0f)};
  NiPointer<NiNode> spBlock = new NiNode;
  // Four triangles: 0 1 3 and 1 2 3 cover the square, then 0 3 1 and 1 3 2 cover it again with the
  // opposite winding, so that a ray meets a front face from either side. The Gamebryo shape takes
  // over both arrays, hence new[] without a delete here.
  spBlock->AttachChild(new NiTriShape(4, pkVertices, nullptr, nullptr, nullptr, 0, 0, 4,
                                      new uint16_t[12]{0, 1, 3, 1, 2, 3, 0, 3, 1, 1, 3, 2}));
  return spBlock;
}

// Allows for float error from the transforms. Neighbouring centres are 10 apart, so a tolerance of
// 0.001 cannot confuse two cells.
bool GridSamePoint(const NiPoint3& kA, const NiPoint3& kB) { return (kA - kB).Length() < 1e-3f; }

// Googletest makes a fresh fixture for each test, so occupancy and pieces do not carry over. The
// constructor just defines the items; floor and wall stay without cells until a test calls their
// build helper. Members are destroyed in reverse order, so both surfaces go before the item
// definitions.
class WallGrid : public ::testing::Test {
 protected:
  WallGrid() {
    // Writes a square top of half-length fHalf at height 5 to its own mesh file and returns the
    // definition text that names this file. With bSlot the mesh also gets an attach point at the
    // height of the top.
    const auto Piece = [&](const char* pcName, float fHalf, bool bSlot) {
      NiPointer<NiNode> spMesh = new NiNode;
      spMesh->AttachChild(UpQuad(fHalf, 5.0f));
      if (bSlot) {
        NiPointer<NiNode> spSlot = new NiNode;
        // The 1 at the end matches the index that the decoration test expects from GetAttachIndex
        // and passes to FindDecoSlot.
        spSlot->SetName("Deco_Dummy1");
        spSlot->SetTranslate(NiPoint3(1.0f, 0.0f, 5.0f));
        spMesh->AttachChild(spSlot);
      }
      return std::string("<FURNITURE NAME='") + pcName + "'><MESH>" + items.WriteMesh(std::string(pcName) + ".nif", spMesh) +
             "</MESH></FURNITURE>";
    };
    // The value beside 5040 follows the item's role in these tests: 1 for the tables and the
    // stool, 2 for the vase, 3 for the wall tile, 4 for the shelf and the gap piece, 5 for the
    // floor tile. The second list gives meshes to the five pieces; the tiles and the gap piece
    // have none.
    items.Define({{kGridFloorTile, {{5040, 5}}},
                  {kGridWallTile, {{5040, 3}}},
                  {QdWall::kGapPieceItemNo, {{5040, 4}}},
                  {kGridSmallTable, {{5040, 1}}},
                  {kGridWideTable, {{5040, 1}}},
                  {kGridTinyStool, {{5040, 1}}},
                  {kGridVase, {{5040, 2}}},
                  {kGridShelf, {{5040, 4}}}},
                 {{kGridSmallTable, Piece("small", 4.0f, true)},
                  {kGridWideTable, Piece("wide", 12.0f, false)},
                  {kGridTinyStool, Piece("tiny", 2.0f, false)},
                  {kGridVase, Piece("vase", 1.0f, false)},
                  {kGridShelf, Piece("shelf", 4.0f, false)}});
  }

  // An 80 x 80 floor: 8 x 8 cells in four blocks.
  void BuildFloor() {
    floor.SetBox(QdWall::TYPE_FLOOR, NiPoint3(80.0f, 80.0f, 0.0f), kGridOrigin);
    floor.SetCellObject(GridFloorBlock(), true);
    // A failed ASSERT leaves this helper but not the calling test, which then goes on with a floor
    // that has no cells.
    ASSERT_TRUE(floor.BuildWallCells());
    // Computes the world transforms that CellAt compares against.
    floor.GetRoot()->Update(0.0f);
  }
  // Uses EXPECT because ASSERT needs a function returning void, so callers must check for null
  // themselves. The local smart pointer lets go on return, which leaves the raw result valid only
  // while something else, such as the floor, holds the piece. A new GUID per call lets one item
  // number be attached several times and removed one by one.
  QdFurniture* Attach(int32_t iItemNo, const NiPoint3& kAt) {
    NiPointer<QdFurniture> spPiece = QdFurniture::GetFurnitureFromDef(iItemNo);
    EXPECT_NE(spPiece, nullptr);
    if (spPiece == nullptr || !floor.AttachFurniture(spPiece, kAt, 0, Kt::GUID::Create())) return nullptr;
    return spPiece;
  }
  // The cell whose centre is at (x, y) on the floor.
  const QdWall::stWallCell* CellAt(float fX, float fY) const {
    for (const QdWall::stWallCell& kCell : floor.GetCells()) {
      // Height is ignored, and null comes back when no centre matches. The result points into the
      // floor's own cells, so do not keep it across a rebuild.
      const NiPoint3 kAt = kCell.spNode->GetWorldTranslate();
      if (std::fabs(kAt.x - fX) < 1e-3f && std::fabs(kAt.y - fY) < 1e-3f) return &kCell;
    }
    return nullptr;
  }
  // 40 wide (x), 80 deep (y), 20 high: two rows of cells; the first face
  // runs 80 along y on x = 0, the second 40 along x on y = 0.
  void BuildUnevenWall() {
    wall.SetBox(QdWall::TYPE_WALL, NiPoint3(40.0f, 80.0f, 20.0f), kGridOrigin);
    wall.SetCellObject(GridWallBlock(), true);
    ASSERT_TRUE(wall.BuildWallCells());
    wall.GetRoot()->Update(0.0f);
  }
  static NiColorA Tint(const QdFurniture& kPiece) { return kPiece.GetLocalTint(); }

  FurnitureItems items;
  QdWall floor;
  QdWall wall;
};

TEST_F(WallGrid, AFloorAndAnLWallGetTheirCellsBlocksAndBorderRings) {
  BuildFloor();
  EXPECT_EQ(floor.GetRowCount(), 8);
  EXPECT_EQ(floor.GetColCount(), 8);
  EXPECT_EQ(floor.GetCells().size(), 64u);
  EXPECT_EQ(GridChildrenNamed(*floor.GetRoot(), "wallCell"), 4);
  // One mark per cell length of each side: 4 x 8 = 32 here, and 2 x (20 + 16) = 72 on each face of
  // the wall below. A floor has a single face, so its second border is empty.
  EXPECT_EQ(floor.GetBorder(1).size(), 32u);
  EXPECT_TRUE(floor.GetBorder(2).empty());
  for (const QdWall::stWallCell& kCell : floor.GetCells()) {
    ASSERT_NE(kCell.spNode, nullptr);
    EXPECT_TRUE(kCell.spNode->GetAppCulled()) << "built hidden";
    EXPECT_FALSE(kCell.bOccupied);
  }
  // Cell centres lie on the 10-unit grid from 5 to 75.
  EXPECT_NE(CellAt(5.0f, 5.0f), nullptr);
  EXPECT_NE(CellAt(75.0f, 75.0f), nullptr);
  EXPECT_NE(CellAt(35.0f, 45.0f), nullptr);

  // A 200 x 200 x 160 wall: 16 rows, 20 + 20 columns, ten blocks of the
  // whole height; the far side skips the block at column 28 where the
  // entrance piece stands.
  QdWall kWall;
  kWall.SetBox(QdWall::TYPE_WALL, NiPoint3(200.0f, 200.0f, 160.0f), kGridOrigin);
  kWall.SetCellObject(GridFloorBlock(), true);
  kWall.SetTileItemNo(kGridWallTile);
  ASSERT_TRUE(kWall.BuildWallCells());
  EXPECT_EQ(kWall.GetRowCount(), 16);
  // Both faces share one count of columns: 200 / 10 + 200 / 10 = 40. With 16 rows that makes 640
  // cells, and 400 units of length make ten 40-unit blocks.
  EXPECT_EQ(kWall.GetColCount(), 40);
  EXPECT_EQ(kWall.GetCells().size(), 640u);
  EXPECT_EQ(GridChildrenNamed(*kWall.GetRoot(), "wallCell"), 10);
  EXPECT_EQ(kWall.GetBorder(1).size(), 72u);
  EXPECT_EQ(kWall.GetBorder(2).size(), 72u);
  EXPECT_EQ(kWall.GetTilePieces().size(), 10u + 9u);
  for (const NiPointer<QdFurniture>& spTile : kWall.GetTilePieces()) EXPECT_TRUE(spTile->GetAppCulled());
  ASSERT_NE(kWall.GetDoor(), nullptr);
  // Column 28 is 8 columns into the second face, so the skipped block runs from x = 80 to 120 and
  // the entrance stands at its middle, 100.
  EXPECT_EQ(kWall.GetDoor()->GetTranslate(), NiPoint3(100.0f, 220.0f, 0.0f));
  EXPECT_FALSE(kWall.GetDoor()->GetAppCulled());

  // Building again replaces the tiles, marks and pieces of the first build.
  const uint32_t uiChildren = kWall.GetRoot()->GetChildCount();
  // ChangeCellObject rebuilds the grid by itself; no second call to BuildWallCells is needed.
  // Leftovers of the first build would raise the child count.
  ASSERT_TRUE(kWall.ChangeCellObject(GridFloorBlock()));
  EXPECT_EQ(kWall.GetRoot()->GetChildCount(), uiChildren);
  EXPECT_EQ(GridChildrenNamed(*kWall.GetRoot(), "wallCell"), 10);
}

TEST_F(WallGrid, SizesThatGiveNoGridAreRefused) {
  struct Case {
    int32_t iType;
    NiPoint3 kCorner;
    bool bBuilt;
    size_t uiCells;
  };
  // The limit lies at 512 cells along a side: 5120 / 10 is accepted, 5130 / 10 is not. The sizes
  // 1e30 and NaN must be turned down before any conversion to an integer, which C++ leaves
  // undefined for them, and 1e9 by 1e9 would need 1e16 cells, more than 32 bits count.
  const Case akCases[] = {
      {QdWall::TYPE_FLOOR, NiPoint3(1.0f, 1.0f, 0.0f), true, 1},  // one unit is still a cell
      {QdWall::TYPE_FLOOR, NiPoint3(0.0f, 0.0f, 0.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(0.0f, 50.0f, 0.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(-50.0f, 50.0f, 0.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(1e9f, 1e9f, 0.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(5120.0f, 40.0f, 0.0f), true, 512 * 4},
      {QdWall::TYPE_FLOOR, NiPoint3(5130.0f, 40.0f, 0.0f), false, 0},  // a side of 513 cells
      {QdWall::TYPE_WALL, NiPoint3(10240.0f, 40.0f, 40.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(1e30f, 50.0f, 0.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(-1e30f, 50.0f, 0.0f), false, 0},
      {QdWall::TYPE_FLOOR, NiPoint3(std::nanf(""), 50.0f, 0.0f), false, 0},
      {QdWall::TYPE_WALL, NiPoint3(200.0f, 200.0f, 0.0f), false, 0},
      {2, NiPoint3(200.0f, 200.0f, 0.0f), false, 0},
  };
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.kCorner.x);
    // A new surface for each case, so a count of 0 shows that the refused build made no cells, not
    // that old ones were cleared.
    QdWall kWall;
    kWall.SetBox(kCase.iType, kCase.kCorner, kGridOrigin);
    kWall.SetCellObject(GridFloorBlock(), true);
    EXPECT_EQ(kWall.BuildWallCells(), kCase.bBuilt);
    EXPECT_EQ(kWall.GetCells().size(), kCase.uiCells);
  }
  QdWall kUnset;
  kUnset.SetBox(QdWall::TYPE_NONE, NiPoint3(80.0f, 80.0f, 0.0f), kGridOrigin);
  EXPECT_EQ(kUnset.GetType(), QdWall::TYPE_NONE);
  kUnset.SetCellObject(GridFloorBlock(), true);
  EXPECT_FALSE(kUnset.BuildWallCells()) << "no type, no corners";
}

TEST_F(WallGrid, APieceStandsOnTheCellUnderItsPointTintedByWhetherItFits) {
  BuildFloor();
  QdFurniture* pkTable = Attach(kGridSmallTable, NiPoint3(25.0f, 25.0f, 0.0f));
  ASSERT_NE(pkTable, nullptr);
  EXPECT_LT((pkTable->GetWorldTranslate() - NiPoint3(25.0f, 25.0f, 1.0f)).Length(), 1e-4f) << "one unit above the tile";
  EXPECT_EQ(Tint(*pkTable).r, 1.0f) << "attaching places quietly";
  EXPECT_TRUE(floor.IsInsideBorder(pkTable));
  EXPECT_TRUE(floor.AreCellsFree(pkTable));
  // Claims the cell before the cases run, because the first of them lands on it and must find it
  // taken.
  ASSERT_TRUE(floor.OccupyCells(pkTable));
  EXPECT_EQ(CellAt(25.0f, 25.0f)->pkOccupant, pkTable);
  // Around 25 the top reaches from 21 to 29, short of the neighbouring centres at 15 and 35.
  EXPECT_FALSE(CellAt(15.0f, 25.0f)->bOccupied) << "the 8 x 8 top covers one cell centre";

  struct Case {
    int32_t iItemNo;
    NiPoint3 kAt;
    NiColorA kTint;
  };
  const NiColorA kValid(2.0f, 2.0f, 2.0f, 1.0f), kRefused(3.0f, 1.0f, 1.0f, 1.0f);
  // The point (23, 27) lies in the cell from 20 to 30 on both axes, whose centre (25, 25) the
  // first table holds. The wide table has half-length 12, so around x = 6 it would reach -6, past
  // the floor's edge, while around (50, 50) it keeps clear of the edges and of the taken cell.
  const Case akCases[] = {{kGridSmallTable, NiPoint3(23.0f, 27.0f, 0.0f), kRefused},  // the taken cell
                          {kGridSmallTable, NiPoint3(45.0f, 55.0f, 0.0f), kValid},
                          {kGridWideTable, NiPoint3(6.0f, 40.0f, 0.0f), kRefused},  // reaches the border ring
                          {kGridWideTable, NiPoint3(50.0f, 50.0f, 0.0f), kValid}};
  for (const Case& kCase : akCases) {
    SCOPED_TRACE(kCase.kAt.x);
    QdFurniture* pkPiece = Attach(kCase.iItemNo, NiPoint3(60.0f, 10.0f, 0.0f));
    ASSERT_NE(pkPiece, nullptr);
    // True means that a tile was found under the point, not that the piece fits: the refused cases
    // return true as well and differ in tint alone. Attaching leaves the tint at 1, so this call
    // is what sets it.
    ASSERT_TRUE(floor.PlaceFurniture(pkPiece, kCase.kAt, 0, false));
    EXPECT_EQ(Tint(*pkPiece), kCase.kTint);
    // Keeps one case from getting in the way of the next. pkPiece must not be used after this.
    floor.RemoveFurnitureByGuid(pkPiece->GetGuid());
  }

  // Off every tile: refused, and the piece stays where it stood.
  EXPECT_FALSE(floor.PlaceFurniture(pkTable, NiPoint3(500.0f, 500.0f, 0.0f), 0, false));
  EXPECT_LT((pkTable->GetWorldTranslate() - NiPoint3(25.0f, 25.0f, 1.0f)).Length(), 1e-4f);
  EXPECT_EQ(Tint(*pkTable).r, 1.0f);

  // Lifting it frees its cell.
  EXPECT_TRUE(floor.ReleaseCells(pkTable));
  EXPECT_FALSE(CellAt(25.0f, 25.0f)->bOccupied);
}

TEST_F(WallGrid, APieceNoCellRayMeetsTakesItsNearestCell) {
  BuildFloor();
  QdFurniture* pkStool = Attach(kGridTinyStool, NiPoint3(21.0f, 22.0f, 0.0f));
  ASSERT_NE(pkStool, nullptr);
  ASSERT_TRUE(floor.OccupyCells(pkStool));
  // Around (21, 22) the stool's top would span 19 to 23 by 20 to 24 and hold no cell centre. The
  // nearest is (25, 25), 5 away, against 6.7 for (15, 25). Counting over the whole floor shows
  // that the fallback claims one cell and not its neighbours too.
  int32_t iTaken = 0;
  for (const QdWall::stWallCell& kCell : floor.GetCells()) iTaken += kCell.bOccupied ? 1 : 0;
  EXPECT_EQ(iTaken, 1);
  EXPECT_EQ(CellAt(25.0f, 25.0f)->pkOccupant, pkStool);
  QdFurniture* pkOther = Attach(kGridTinyStool, NiPoint3(24.0f, 24.0f, 0.0f));
  EXPECT_FALSE(floor.AreCellsFree(pkOther)) << "its nearest cell is taken";
  // Drops the claims while the pieces stay attached, so the same query about the same stool now
  // succeeds.
  floor.ClearOccupancy();
  EXPECT_TRUE(floor.AreCellsFree(pkOther));
}

TEST_F(WallGrid, TheMouseRaySnapsToTheCellGridAndFindsPieces) {
  BuildFloor();
  NiPoint3 kPoint(-1.0f, -1.0f, -1.0f);
  // The return value is the tile that was hit, not a cell. The first cell's tile covers 0 to 40 on
  // both axes and so holds (27, 33). The point is rounded down to the cell's lower corner, (20,
  // 30), rather than to its centre.
  EXPECT_EQ(floor.PickCell(NiPoint3(27.0f, 33.0f, 100.0f), kGridDown, kPoint), floor.GetCells().front().spTile);
  EXPECT_NEAR(kPoint.x, 20.0f, 1e-3f);
  EXPECT_NEAR(kPoint.y, 30.0f, 1e-3f);
  EXPECT_NEAR(kPoint.z, 0.0f, 1e-3f);
  kPoint = NiPoint3(-1.0f, -1.0f, -1.0f);
  EXPECT_EQ(floor.PickCell(NiPoint3(200.0f, 33.0f, 100.0f), kGridDown, kPoint), nullptr);
  EXPECT_EQ(kPoint, NiPoint3(-1.0f, -1.0f, -1.0f)) << "untouched without a tile";

  QdFurniture* pkTable = Attach(kGridSmallTable, NiPoint3(45.0f, 45.0f, 0.0f));
  // The table's top spans 41 to 49 on both axes, so this ray meets it before the floor. The next
  // ray meets nothing but a tile, which does not count as a piece.
  EXPECT_EQ(floor.PickFurniture(NiPoint3(46.0f, 44.0f, 100.0f), kGridDown), pkTable);
  EXPECT_EQ(floor.PickFurniture(NiPoint3(15.0f, 15.0f, 100.0f), kGridDown), nullptr) << "tiles are looked through";
}

TEST_F(WallGrid, ADecorationTakesTheNearestFreeAttachPointUnderIt) {
  BuildFloor();
  QdFurniture* pkTable = Attach(kGridSmallTable, NiPoint3(45.0f, 45.0f, 0.0f));
  ASSERT_NE(pkTable, nullptr);
  EXPECT_TRUE(floor.HasDecoSlots());
  QdFurniture* pkVase = Attach(kGridVase, NiPoint3(0.0f, 0.0f, 0.0f));
  ASSERT_NE(pkVase, nullptr);
  floor.GetRoot()->AttachChild(pkVase, true);

  // The point just has to lie over the table; the vase then goes to the attach point and not to
  // (44, 46).
  ASSERT_TRUE(floor.PlaceFurniture(pkVase, NiPoint3(44.0f, 46.0f, 0.0f), 0, false));
  EXPECT_EQ(pkVase->GetParentFurniture(), pkTable);
  EXPECT_EQ(pkVase->GetAttachIndex(), 1);
  EXPECT_EQ(Tint(*pkVase), NiColorA(2.0f, 2.0f, 2.0f, 1.0f));
  // The table stands at (45, 45, 1) and its slot is offset by (1, 0, 5), which gives (46, 45, 6).
  // The Update that follows carries the table's transform down to the vase, whose world position
  // would otherwise be out of date.
  const NiPoint3 kSlotAt = QdWall::FindDecoSlot(*pkTable, 1)->GetWorldTranslate();
  floor.GetRoot()->Update(0.0f);
  EXPECT_EQ(pkVase->GetWorldTranslate(), kSlotAt);

  // Moving off the table must also undo the link to it. The cell there is free, yet the tint is
  // the refused one, because a decoration needs an attach point.
  ASSERT_TRUE(floor.PlaceFurniture(pkVase, NiPoint3(15.0f, 15.0f, 0.0f), 0, false));
  EXPECT_EQ(pkVase->GetParentFurniture(), nullptr) << "no piece under it";
  EXPECT_EQ(Tint(*pkVase), NiColorA(3.0f, 1.0f, 1.0f, 1.0f));
}

// A point is on the surface when a sphere of radius 1 there meets the box of
// half-lengths d + 3 x normal about the corners' midpoint: the floor from
// (0, 0, 0) to (80, 80, 0) gets half-lengths (80, 80, 3) about (40, 40, 0),
// the wall from (0, 0, 0) to (0, 80, 60) half-lengths (3, 80, 60) about (0, 40, 30).
TEST_F(WallGrid, APointMeetsTheSurfacesBoxWithinTheUnitSphere) {
  QdWall kFloor;
  // The half-length is the whole difference between the corners, so the box runs from -40 to 120
  // on x and y, well past the floor's own 0 to 80.
  kFloor.SetBox(QdWall::TYPE_FLOOR, NiPoint3(80.0f, 80.0f, 0.0f), NiPoint3(0.0f, 0.0f, 0.0f));
  QdWall kWall;
  kWall.SetBox(QdWall::TYPE_WALL, NiPoint3(0.0f, 80.0f, 60.0f), NiPoint3(0.0f, 0.0f, 0.0f));
  // The cases sit just inside and just outside each limit. At 0.8 past a corner every single axis
  // is within 1, so a check axis by axis would accept the point; the combined distance, 0.8 x
  // sqrt(3) = 1.39, is what refuses it.
  const struct {
    const char* pcWhat;
    const QdWall& kSurface;
    NiPoint3 kPoint;
    bool bContains;
  } kCases[] = {
      {"the floor's centre", kFloor, NiPoint3(40.0f, 40.0f, 0.0f), true},
      {"beyond the floor's own edge, within its box", kFloor, NiPoint3(100.0f, 40.0f, 0.0f), true},
      {"0.9 past the box's x face", kFloor, NiPoint3(120.9f, 40.0f, 0.0f), true},
      {"1.1 past the box's x face", kFloor, NiPoint3(121.1f, 40.0f, 0.0f), false},
      {"1.1 before the box's -x face", kFloor, NiPoint3(-41.1f, 40.0f, 0.0f), false},
      {"3.9 above the floor", kFloor, NiPoint3(40.0f, 40.0f, 3.9f), true},
      {"4.1 above the floor", kFloor, NiPoint3(40.0f, 40.0f, 4.1f), false},
      {"0.5 past a corner on each axis (0.87 away)", kFloor, NiPoint3(120.5f, 120.5f, 3.5f), true},
      {"0.8 past a corner on each axis (1.39 away)", kFloor, NiPoint3(120.8f, 120.8f, 3.8f), false},
      {"0.8 past an edge on two axes (1.13 away)", kFloor, NiPoint3(120.8f, -40.8f, 0.0f), false},
      {"3.9 before the wall", kWall, NiPoint3(3.9f, 40.0f, 30.0f), true},
      {"4.1 before the wall", kWall, NiPoint3(4.1f, 40.0f, 30.0f), false},
      {"4.1 behind the wall", kWall, NiPoint3(-4.1f, 40.0f, 30.0f), false},
      {"high on the wall's box", kWall, NiPoint3(0.0f, 40.0f, 90.5f), true},
      {"above the wall's box", kWall, NiPoint3(0.0f, 40.0f, 91.5f), false},
  };
  for (const auto& kCase : kCases) {
    EXPECT_EQ(kCase.kSurface.ContainsPoint(kCase.kPoint), kCase.bContains) << kCase.pcWhat;
  }
  // The box reaches 1 from the origin and the sphere adds 1 more, so the limit is 2.
  EXPECT_TRUE(QdWall().ContainsPoint(NiPoint3(1.9f, 0.0f, 0.0f))) << "unset: the unit box at the origin";
  EXPECT_FALSE(QdWall().ContainsPoint(NiPoint3(2.1f, 0.0f, 0.0f)));
}

TEST_F(WallGrid, AWallPointLiesBeforeOneOfItsTwoFaces) {
  QdWall kWall;
  kWall.SetBox(QdWall::TYPE_WALL, NiPoint3(200.0f, 200.0f, 160.0f), kGridOrigin);
  kWall.SetCellObject(GridFloorBlock(), true);
  ASSERT_TRUE(kWall.BuildWallCells());
  // Side 1 is the face on x = 0 and side 2 the face on y = 0. Where they meet, neither can be
  // chosen and the answer is 0.
  EXPECT_EQ(kWall.GetWallSide(NiPoint3(0.0f, 50.0f, 30.0f)), 1);
  EXPECT_EQ(kWall.GetWallSide(NiPoint3(50.0f, 0.0f, 30.0f)), 2);
  EXPECT_EQ(kWall.GetWallSide(NiPoint3(0.0f, 0.0f, 30.0f)), 0) << "the corner line";
  EXPECT_EQ(kWall.SideNormal(1), NiPoint3(1.0f, 0.0f, 0.0f));
  EXPECT_EQ(kWall.SideNormal(2), NiPoint3(0.0f, 1.0f, 0.0f));
  // Moved and turned half around, the faces turn with it.
  NiPointer<NiNode> spHouse = new NiNode;
  spHouse->AttachChild(kWall.GetRoot());
  spHouse->SetRotate([] {
    NiMatrix3 kHalf;
    kHalf.SetAxisRotation(3.1415927f, 0.0f, 0.0f, 1.0f);
    return kHalf;
  }());
  spHouse->SetTranslate(NiPoint3(10.0f, 10.0f, 0.0f));
  // Without this the wall's world transform would still be the old one, and sides and normals
  // would come out as before the turn.
  spHouse->Update(0.0f);
  // This is the first point above, carried along with the house: half a turn takes (0, 50, 30) to
  // (0, -50, 30), and the shift by (10, 10, 0) to (10, -40, 30).
  EXPECT_EQ(kWall.GetWallSide(NiPoint3(10.0f, -40.0f, 30.0f)), 1);
  EXPECT_NEAR(kWall.SideNormal(1).x, -1.0f, 1e-5f);
  EXPECT_EQ(QdWall().GetWallSide(NiPoint3(0.0f, 50.0f, 0.0f)), 0) << "a surface without type";
  // Leaves the wall's root without a parent again before both locals are destroyed.
  spHouse->DetachChild(kWall.GetRoot());
}

TEST_F(WallGrid, EachWallFaceHasItsCellsAlongItsOwnPlaneUpFromTheFloor) {
  BuildUnevenWall();
  // Two rows of 8 + 4 columns.
  ASSERT_EQ(wall.GetCells().size(), 24u);
  // The face's cells are those from uiFirst up to but not including uiLast: 0 to 15 for the longer
  // face, 16 to 23 for the shorter.
  struct Face {
    size_t uiFirst, uiLast;
    std::vector<NiPoint3> kCentres;
    NiPoint3 kAlong;
  };
  const Face akFaces[] = {
      {0,
       16,
       {NiPoint3(0, 5, 5),   NiPoint3(0, 15, 5),  NiPoint3(0, 25, 5),  NiPoint3(0, 35, 5),  NiPoint3(0, 45, 5),
        NiPoint3(0, 55, 5),  NiPoint3(0, 65, 5),  NiPoint3(0, 75, 5),  NiPoint3(0, 5, 15),  NiPoint3(0, 15, 15),
        NiPoint3(0, 25, 15), NiPoint3(0, 35, 15), NiPoint3(0, 45, 15), NiPoint3(0, 55, 15), NiPoint3(0, 65, 15),
        NiPoint3(0, 75, 15)},
       NiPoint3(0, 1, 0)},
      {16,
       24,
       {NiPoint3(5, 0, 5), NiPoint3(15, 0, 5), NiPoint3(25, 0, 5), NiPoint3(35, 0, 5), NiPoint3(5, 0, 15),
        NiPoint3(15, 0, 15), NiPoint3(25, 0, 15), NiPoint3(35, 0, 15)},
       NiPoint3(1, 0, 0)},
  };
  const std::vector<QdWall::stWallCell>& kCells = wall.GetCells();
  for (const Face& kFace : akFaces) {
    SCOPED_TRACE(kFace.uiFirst);
    // Each centre is held by exactly one of the face's cells.
    for (const NiPoint3& kCentre : kFace.kCentres) {
      // There are as many centres as cells in the range, so one holder per centre means a full
      // match, whatever order the cells have within their face.
      int32_t iHeld = 0;
      for (size_t i = kFace.uiFirst; i < kFace.uiLast; ++i) {
        iHeld += GridSamePoint(kCells[i].spNode->GetWorldTranslate(), kCentre) ? 1 : 0;
      }
      EXPECT_EQ(iHeld, 1) << kCentre.x << ", " << kCentre.y << ", " << kCentre.z;
    }
    // Neighbours in a row of one tile stand one cell apart along the face.
    for (size_t i = kFace.uiFirst; i + 1 < kFace.uiLast; ++i) {
      const NiPoint3 kStep = kCells[i + 1].spNode->GetWorldTranslate() - kCells[i].spNode->GetWorldTranslate();
      // Cells next to each other in the list may belong to different tiles or rows, where the step
      // is not one cell along the face. Such pairs are passed over.
      if (kCells[i + 1].spTile != kCells[i].spTile || kStep.z != 0.0f) continue;
      // Either direction along the face is accepted. With the length also 10, nothing is left for
      // a step out of the plane.
      EXPECT_NEAR(std::fabs(kStep.Dot(kFace.kAlong)), 10.0f, 1e-3f) << i;
      EXPECT_NEAR(kStep.Length(), 10.0f, 1e-3f) << i;
    }
  }
}

TEST_F(WallGrid, APieceOnEitherWallFaceTakesTheCellUnderIt) {
  BuildUnevenWall();
  const NiColorA kValid(2.0f, 2.0f, 2.0f, 1.0f), kRefused(3.0f, 1.0f, 1.0f, 1.0f);
  const NiPoint3 kCases[] = {NiPoint3(0.0f, 75.0f, 15.0f),  // the far end of the longer face
                             NiPoint3(0.0f, 15.0f, 15.0f), NiPoint3(15.0f, 0.0f, 15.0f),
                             NiPoint3(35.0f, 0.0f, 15.0f)};  // the far end of the shorter one
  // Hides the fixture's Attach, which puts pieces on the floor; this one uses the wall.
  const auto Attach = [&](const NiPoint3& kAt) -> QdFurniture* {
    NiPointer<QdFurniture> spPiece = QdFurniture::GetFurnitureFromDef(kGridShelf);
    if (spPiece == nullptr || !wall.AttachFurniture(spPiece, kAt, 0, Kt::GUID::Create())) return nullptr;
    return spPiece;
  };
  for (const NiPoint3& kAt : kCases) {
    SCOPED_TRACE(kAt.x + kAt.y);
    QdFurniture* pkShelf = Attach(kAt);
    ASSERT_NE(pkShelf, nullptr);
    ASSERT_TRUE(wall.PlaceFurniture(pkShelf, kAt, 0, false));
    EXPECT_EQ(Tint(*pkShelf), kValid);
    ASSERT_TRUE(wall.OccupyCells(pkShelf));
    int32_t iTaken = 0;
    for (const QdWall::stWallCell& kCell : wall.GetCells()) {
      if (!kCell.bOccupied) continue;
      ++iTaken;
      EXPECT_EQ(kCell.pkOccupant, pkShelf);
      EXPECT_TRUE(GridSamePoint(kCell.spNode->GetWorldTranslate(), kAt)) << "the cell under the shelf";
    }
    EXPECT_EQ(iTaken, 1);

    // Two units higher is still the upper row, 10 to 20, so the second shelf competes for the same
    // cell.
    QdFurniture* pkSecond = Attach(kAt + NiPoint3(0.0f, 0.0f, 2.0f));
    ASSERT_NE(pkSecond, nullptr);
    ASSERT_TRUE(wall.PlaceFurniture(pkSecond, kAt + NiPoint3(0.0f, 0.0f, 2.0f), 0, false));
    EXPECT_EQ(Tint(*pkSecond), kRefused) << "its cell is taken";
    wall.RemoveFurnitureByGuid(pkSecond->GetGuid());
    // Removing the piece that holds a cell must free it without a call to ReleaseCells. The loop
    // below confirms this, and the next point starts with an empty wall.
    wall.RemoveFurnitureByGuid(pkShelf->GetGuid());
    for (const QdWall::stWallCell& kCell : wall.GetCells()) EXPECT_FALSE(kCell.bOccupied);
  }
}

}  // namespace
