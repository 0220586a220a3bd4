#pragma once
// One surface of a house: the floor (type 0) or the wall (type 1, an L of
// two faces). It turns the surface into a grid of 10 x 10 cells shown by
// tiles of 4 x 4 cells, keeps a ring of border marks just outside the grid,
// and answers where a piece may stand by casting rays at its cells. It owns
// a root node that its owner hangs in its scene and the pieces of furniture
// attached to it; which surface takes which furniture type is fixed here.
#include <cstdint>
#include <list>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/world/home/QdFurniture.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/scene/NiNode.h"

class NiCamera;
class NiCullingProcess;
class NiRenderer;
class QdWorld;

class QdWall {
 public:
  static constexpr int32_t TYPE_NONE = -1;
  static constexpr int32_t TYPE_FLOOR = 0;
  static constexpr int32_t TYPE_WALL = 1;
  static constexpr float CELL_SIZE = 10.0f;
  // The piece standing in the gap of a wall's far pieces (the entrance).
  static constexpr int32_t kGapPieceItemNo = 70000820;

  // One cell: its invisible node marks the cell's centre; the tile is the
  // block that shows it.
  struct stWallCell {
    bool bOccupied = false;
    QdIWorldObject* pkOccupant = nullptr;
    NiPointer<NiNode> spNode;
    NiPointer<NiNode> spTile;
  };

  QdWall() = default;
  ~QdWall() { Reset(); }
  QdWall(const QdWall&) = delete;
  QdWall& operator=(const QdWall&) = delete;

  // The world whose physics scene the tiles join and whose ground kind
  // the nearest-cell search asks; may stay unset.
  void SetWorld(QdWorld* pkWorld) { m_pkWorld = pkWorld; }
  // Type -1 changes nothing.
  void SetBox(int32_t iType, const NiPoint3& kCorner1, const NiPoint3& kCorner2);
  // Names the object "wallCell"; null is refused (logged).
  void SetCellObject(NiNode* pkCellObject, bool bAlsoDefault);
  // A new cell object, and the surface rebuilt with it; false for null.
  bool ChangeCellObject(NiNode* pkCellObject);
  void SetTileItemNo(int32_t iItemNo) { m_iTileItemNo = iItemNo; }
  int32_t GetTileItemNo() const { return m_iTileItemNo; }
  int32_t GetType() const { return m_iType; }
  bool IsFloor() const { return m_iType == TYPE_FLOOR; }
  bool IsWall() const { return m_iType == TYPE_WALL; }
  NiNode* GetRoot() const { return m_spRoot; }
  NiNode* GetCellObject() const { return m_spCellObject; }
  const NiPoint3& GetNormal() const { return m_kNormal; }

  // The grid, its tiles and border ring under the root (made when
  // missing), every cell and border mark hidden; false without cell
  // object, type or corners, or for an empty or impossible grid.
  bool BuildWallCells();
  // A floor centred on the box's middle along x and running from its far
  // edge towards -y (a yard before its house): one cell object shows every
  // cell. Later cell-object changes rebuild it the same way.
  bool BuildCenteredFloorCells();
  int32_t GetRowCount() const { return m_iRowCount; }
  int32_t GetColCount() const { return m_iColCount; }
  const std::vector<stWallCell>& GetCells() const { return m_kCells; }
  const std::vector<NiPointer<NiNode>>& GetBorder(int32_t iFace) const { return iFace == 1 ? m_kBorder1 : m_kBorder2; }
  const std::list<NiPointer<QdFurniture>>& GetTilePieces() const { return m_kTileFurnitureList; }
  // The wall's entrance piece, or null.
  QdFurniture* GetDoor() const { return m_spGapPiece; }
  void SetCellsHidden(bool bHidden);
  void ClearOccupancy();

  // Which face of a wall a world point lies before: 0 (a floor, or the
  // corner line), 1 or 2; and the world normal of that face.
  int32_t GetWallSide(const NiPoint3& kPoint) const;
  NiPoint3 SideNormal(int32_t iSide) const;

  // Adds the piece (see the furniture types); false for a type the surface
  // does not take, without root or type.
  bool AttachFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns, const Kt::GUID& kGuid);
  // Sets a listed piece on the cell under the world point, turned to the
  // surface; unless quiet, tinted as a valid (2, 2, 2) or refused (3, 1, 1)
  // place. False when no cell lies under the point.
  bool PlaceFurniture(QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t iQuarterTurns, bool bQuiet);
  // The piece stays inside the border ring.
  bool IsInsideBorder(QdFurniture* pkFurniture) const;
  // No cell the piece covers (or, covering none, its nearest) is taken.
  bool AreCellsFree(QdFurniture* pkFurniture) const;
  // Marks the cells the piece covers (or its nearest) as its own.
  bool OccupyCells(QdFurniture* pkFurniture);
  // Hangs a decoration on the attach point of its host; false without host
  // on this surface or without that point.
  bool AttachToHostSlot(QdFurniture* pkFurniture);
  // A decoration leaves its host's point for the root; any other piece
  // frees its cells. True.
  bool ReleaseCells(QdFurniture* pkFurniture);
  // The piece under the point, other than the given one, with a free
  // attach point, and the free point nearest to the point.
  QdFurniture* FindHostFurniture(const QdFurniture* pkFurniture, const NiPoint3& kPoint, int32_t& iSlot) const;
  // Some piece has a free attach point.
  bool HasDecoSlots() const;
  QdFurniture* FindFurnitureByGuid(const Kt::GUID& kGuid) const;
  // The pieces standing on the host, in list order; true when any.
  bool GetChildFurniture(const QdIWorldObject* pkHost, std::vector<QdFurniture*>& kOut) const;
  void RemoveFurnitureByGuid(const Kt::GUID& kGuid);
  void DetachAllFurniture();
  const std::list<NiPointer<QdFurniture>>& GetFurnitureList() const { return m_kFurnitureList; }

  // The tile first hit along the world ray, the hit snapped to the cell
  // grid; null (the point untouched) when no tile is hit.
  NiNode* PickCell(const NiPoint3& kOrigin, const NiPoint3& kDir, NiPoint3& kPoint) const;
  // The first piece along the world ray (tiles and house parts looked
  // through), or null.
  QdFurniture* PickFurniture(const NiPoint3& kOrigin, const NiPoint3& kDir) const;
  // The point lies in the surface's box (grown by one unit).
  bool ContainsPoint(const NiPoint3& kPoint) const;
  void SetPosition(const NiPoint3& kPos);
  void Reset();

  bool Update(float fAccumTime, float fFrameTime);
  void Draw(NiRenderer* pkRenderer, NiCamera* pkCamera, NiCullingProcess* pkCuller);

  // The attach point node "Deco_Dummy<number>" of a piece, or null.
  static NiNode* FindDecoSlot(const QdFurniture& kFurniture, int32_t iNumber);
  // The free attach points of a piece (no child hung yet): number and
  // world position, by number.
  static std::vector<std::pair<int32_t, NiPoint3>> CollectDecoSlots(const QdFurniture& kFurniture);

 private:
  void UpdateBounds();
  void ReleaseCellArrays();
  void ReleaseTilePieces();
  QdFurniture* MakeTilePiece(int32_t iItemNo) const;
  void BuildBorderNodes(int32_t iCols, int32_t iCols2, float fZ0);
  void BuildCenteredBorderNodes();
  // Makes the root, or takes the old tiles off it; drops cells and pieces.
  void ClearForBuild();
  void AddBorderNode(std::vector<NiPointer<NiNode>>& kBorder, const NiPoint3& kPos);
  void BuildBlock(int32_t iRow, int32_t iCol, int32_t iCols, int32_t iCols2, int32_t iGapBlock, size_t& uiCell);
  // The cell range a piece on this side is tested over.
  std::pair<size_t, size_t> CellRange(int32_t iSide) const;
  bool PieceSide(const QdFurniture& kFurniture, int32_t& iSide, NiPoint3& kNormal) const;
  bool FindNearestCell(QdFurniture* pkFurniture, const NiPoint3& kNormal, size_t uiFirst, size_t uiLast,
                       size_t& uiIndex) const;
  // The cells in the range whose ray meets the piece.
  std::vector<size_t> CellsCovered(QdFurniture* pkFurniture, const NiPoint3& kNormal, size_t uiFirst,
                                   size_t uiLast) const;
  void removeFurniture(QdFurniture* pkFurniture);
  void RefreshRoot();

  NiPoint3 m_kCorner1 = NiPoint3(0.0f, 0.0f, 0.0f);
  NiPoint3 m_kCorner2 = NiPoint3(0.0f, 0.0f, 0.0f);
  int32_t m_iRowCount = 0;
  int32_t m_iColCount = 0;
  // Columns of a wall's first face (along y); the second face's follow.
  int32_t m_iFaceCols = 0;
  std::vector<stWallCell> m_kCells;
  std::vector<NiPointer<NiNode>> m_kBorder1;
  std::vector<NiPointer<NiNode>> m_kBorder2;
  NiPoint3 m_kNormal = NiPoint3(0.0f, 0.0f, 0.0f);
  // The box around the surface: half-lengths, centre and the world axes.
  NiBoxBV m_kBound;
  int32_t m_iType = TYPE_NONE;
  NiPointer<NiNode> m_spCellObject;
  NiPointer<NiNode> m_spDefaultCellObject;
  int32_t m_iTileItemNo = 0;
  NiPointer<NiNode> m_spRoot;
  std::list<NiPointer<QdFurniture>> m_kFurnitureList;
  std::list<NiPointer<QdFurniture>> m_kTileFurnitureList;
  NiPointer<QdFurniture> m_spGapPiece;
  QdWorld* m_pkWorld = nullptr;
  bool m_bCentered = false;
};
