#pragma once
// A map divided into a regular 3D grid of boxes, the small areas: positions
// turn into area indices, indices into boxes, and a cell names its 26
// neighbours. 48 bytes on the wire: MinPos, MaxPos, Size, Count.
#include <cstdint>

#include "base/util/HResult.h"
#include "base/util/POINT3.h"
#include "base/util/POINT3INT.h"
#include "rules/tables/TableMap.h"

namespace Kt {
class Stream;
}
template <typename T>
struct tagTBL_KEY;
struct tagTblDefMap;

class QdSmallAreaInfo {
 public:
  using CONT_DEFMAP = TableMap<tagTBL_KEY<int>, tagTblDefMap>;
  static constexpr int64_t kManyAreas = 50000;
  static constexpr int32_t kDirections = 27;
  static constexpr int32_t kSelf = 13;

  // Builds the grid of a map from its table row and extent. A cell size of
  // 0 gives that axis one cell; a grid of more than 50000 areas is logged
  // and kept.
  Kt::HRESULT Init(int32_t groundNo, const CONT_DEFMAP& maps, const POINT3& minPos, const POINT3& maxPos);

  void WriteToPacket(Kt::Stream& stream) const;
  // A short stream leaves the points it cannot fill as they were.
  void ReadFromPacket(Kt::Stream& stream);

  int64_t GetAreaCount() const;
  // -1 for a cell outside the grid.
  int32_t GetAreaIndex(const POINT3INT& cell) const;
  bool GetAreaPos(int32_t index, POINT3INT& cell) const;
  bool GetAreaMinPos(int32_t index, POINT3& out) const;
  bool GetAreaMaxPos(int32_t index, POINT3& out) const;
  // Direction d adds (d / 9 - 1, d % 9 / 3 - 1, d % 3 - 1); 13 is the cell
  // itself. -1 for a bad index or direction or a neighbour outside.
  int32_t GetAdjacentIndex(int32_t index, int32_t direction) const;
  // The area of a position; 0 with a warning when a cell size is 0.
  int32_t GetAreaIndexFromPos(const POINT3& pos) const;

  const POINT3INT& GetMinPos() const { return m_kMinPos; }
  const POINT3INT& GetMaxPos() const { return m_kMaxPos; }
  const POINT3INT& GetSize() const { return m_kSize; }
  const POINT3INT& GetCount() const { return m_kCount; }

 private:
  POINT3INT m_kMinPos;
  POINT3INT m_kMaxPos;
  POINT3INT m_kSize;
  POINT3INT m_kCount;
};
