#pragma once
// Splits the children of a map's static root into a grid of five rows by
// their world position, dissolves sparsely filled cells and reports the
// bound and cell of every child to "debug.log".
#include <cstdint>

#include "engine/scene/NiNode.h"
#include "engine/system/NiPointer.h"

class NiBound;

class QdStaticNodePartition {
 public:
  static constexpr int32_t ROWS = 5;
  // A cell's width and height come from a bound this many units across per
  // column.
  static constexpr float COLUMN_SPAN = 400.0f;
  // A grid node holds at most 65535 cells.
  static constexpr int32_t MAX_COLUMNS = 0xFFFF / ROWS;

  // A bound narrower than one column, wider than MAX_COLUMNS or not a
  // number leaves the root as it is.
  void Partition(NiNode* pkParent, NiPointer<NiNode>& rspRoot);
  void CreateGrid(NiPointer<NiNode>& rspGrid, const char* pcName) const;
  void AssignChildren(NiNode* pkGrid, NiNode* pkRoot, const NiBound& kBound) const;
  // The first row, then the first column of it, holding the point (borders
  // included); false when none does (column 0 of the last row that matched).
  bool FindCell(int32_t& iColumn, int32_t& iRow, const NiPoint3& kPoint, float fCellWidth, float fCellHeight,
                float fOriginX, float fOriginY) const;
  // Cells of more than three children stay nodes; smaller ones give their
  // children to the new root; objects named "physx" leave it.
  void MergeCells(NiPointer<NiNode>& rspRoot, NiNode* pkGrid, const char* pcName) const;
  // The node's child slot count.
  static uint32_t DumpChildBounds(NiNode* pkNode);

  int32_t GetColumnCount() const { return m_iColumns; }

 private:
  int32_t m_iColumns = 16;
};
