/*
 * Cuts a map's extent into equal boxes, sized by its table row, and converts between positions,
 * cells and flat area indices. The corner, size and count points are filled either by Init or by
 * ReadFromPacket, which takes the values as they come, so the lookups check for counts Init would
 * not produce. GetAreaIndex and GetAreaPos share one layout, with z running fastest, and the other
 * lookups go through them, so a change to one must be matched in the other.
 */
#include "rules/world/QdSmallAreaInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/text/Stream.h"
#include "platform/crt/Format.h"
#include "rules/tables/TableLog.h"
#include "rules/tables/TableKeys.h"
#include "rules/tables/WorldRecords.h"
#include "rules/units/RuleLog.h"

namespace {

// Cut toward zero, held to the 32-bit range (NaN gives 0).
int32_t Trunc(double value) {
  // Casting NaN or an out-of-range double to an integer is undefined in C++, so these tests must
  // come before the cast.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Cells along one axis: at least one, and one when the cell size is 0.
int32_t CellCount(float minPos, float maxPos, int32_t size) {
  if (size == 0) return 1;
  // An extent of 1000 with size 300 gives ceil(3.33) = 4 cells, the last only partly inside the
  // extent. An extent of 0 gives 0 and is raised to 1.
  const float cells = std::ceil((maxPos - minPos) / static_cast<float>(size));
  return std::max(1, Trunc(cells));
}

// The cell of an offset along one axis; the division is made wide, as
// INT32_MIN / -1 does not fit.
int32_t CellOf(float offset, int32_t size) { return Trunc(static_cast<double>(int64_t{Trunc(offset)} / size)); }

std::wstring PointText(const POINT3& p) {
  return crt::Format(L" POINT3[X:%0.4f,Y:%0.4f,Z:%0.4f]", p.x, p.y, p.z);
}

}  // namespace

Kt::HRESULT QdSmallAreaInfo::Init(int32_t groundNo, const CONT_DEFMAP& maps, const POINT3& minPos,
                                  const POINT3& maxPos) {
  if (maxPos < minPos) {
    rulelog::VerifyInfo(3, "QdSmallAreaInfo::Init", 18, L"'pt3Max < pt3Min' error");
    return Kt::E_FAIL;
  }
  const auto row = maps.find(tagTBL_KEY<int>(groundNo));
  if (row == maps.end()) {
    tablelog::Post(tablelog::kInfoLog, 0, "QdSmallAreaInfo::Init", 26,
                   L"Cannot find DefMap MapNo<" + std::to_wstring(groundNo) + L">");
    return Kt::E_FAIL;
  }
  const int16_t* cellSize = row->second.cellSize;
  // The two refusals above return before any member is written, so they leave an earlier grid as
  // it was.
  m_kMinPos = {Trunc(minPos.x), Trunc(minPos.y), Trunc(minPos.z)};
  // The added 1 keeps a fractional positive end inside the stored corner: 1000.5 is stored as
  // 1001, and so is 1000.0.
  m_kMaxPos = {Trunc(maxPos.x + 1.0f), Trunc(maxPos.y + 1.0f), Trunc(maxPos.z + 1.0f)};
  m_kSize = {cellSize[0], cellSize[1], cellSize[2]};
  // The counts come from the float extent, not from the cut corners stored above.
  m_kCount = {CellCount(minPos.x, maxPos.x, m_kSize.x), CellCount(minPos.y, maxPos.y, m_kSize.y),
              CellCount(minPos.z, maxPos.z, m_kSize.z)};
  const int64_t count = GetAreaCount();
  if (count <= 0) {
    rulelog::VerifyInfo(2, "QdSmallAreaInfo::Init", 44, L"Size Error!!! MapNo<" + std::to_wstring(groundNo) + L">");
    return Kt::E_FAIL;
  }
  if (count > kManyAreas) {
    tablelog::Post(tablelog::kCautionLog, 5, "QdSmallAreaInfo::Init", 50,
                   L"Too many SmallArea GroundNo=" + std::to_wstring(groundNo) + L", Count=" +
                       std::to_wstring(count) + L", MinPos=" + PointText(minPos) + L", MaxPos=" + PointText(maxPos));
  }
  return 0;
}

void QdSmallAreaInfo::WriteToPacket(Kt::Stream& stream) const {
  // The reader walks the same four points in the same order; the two lists must change together.
  for (const POINT3INT* p : {&m_kMinPos, &m_kMaxPos, &m_kSize, &m_kCount}) stream.Push(*p);
}

void QdSmallAreaInfo::ReadFromPacket(Kt::Stream& stream) {
  for (POINT3INT* p : {&m_kMinPos, &m_kMaxPos, &m_kSize, &m_kCount}) stream.Pop(*p);
}

int64_t QdSmallAreaInfo::GetAreaCount() const {
  // Counts below 1 only arrive through the wire form.
  if (m_kCount.x <= 0 || m_kCount.y <= 0 || m_kCount.z <= 0) return 0;
  // Two 32-bit counts always fit in 64 bits, but the third factor may not, so the limit is tested
  // by division and the result held at the maximum.
  const int64_t xy = int64_t{m_kCount.x} * m_kCount.y;
  const int64_t max = std::numeric_limits<int64_t>::max();
  return xy > max / m_kCount.z ? max : xy * m_kCount.z;
}

int32_t QdSmallAreaInfo::GetAreaIndex(const POINT3INT& cell) const {
  if (cell.x < 0 || cell.y < 0 || cell.z < 0) return -1;
  if (cell.x >= m_kCount.x || cell.y >= m_kCount.y || cell.z >= m_kCount.z) return -1;
  // With counts 4, 3, 2 the cell (1, 2, 1) becomes (1 * 3 + 2) * 2 + 1 = 11.
  const int64_t index = (int64_t{cell.x} * m_kCount.y + cell.y) * m_kCount.z + cell.z;
  return index > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(index);
}

bool QdSmallAreaInfo::GetAreaPos(int32_t index, POINT3INT& cell) const {
  // A grid with a count below 1 has no areas, so every index is refused here and the divisions
  // below never meet a zero.
  if (index < 0 || index >= GetAreaCount()) return false;
  const int64_t plane = int64_t{m_kCount.y} * m_kCount.z;
  // Undoes GetAreaIndex: with counts 4, 3, 2 the plane is 6, and 11 gives x = 1, y = 5 / 2 = 2, z
  // = 1.
  cell.x = static_cast<int32_t>(index / plane);
  cell.y = static_cast<int32_t>(index % plane / m_kCount.z);
  cell.z = static_cast<int32_t>(index % m_kCount.z);
  return true;
}

bool QdSmallAreaInfo::GetAreaMinPos(int32_t index, POINT3& out) const {
  POINT3INT cell;
  if (!GetAreaPos(index, cell)) return false;
  // Multiplying as floats avoids overflowing a 32-bit product of cell and size.
  out = POINT3(static_cast<float>(m_kMinPos.x) + static_cast<float>(cell.x) * static_cast<float>(m_kSize.x),
               static_cast<float>(m_kMinPos.y) + static_cast<float>(cell.y) * static_cast<float>(m_kSize.y),
               static_cast<float>(m_kMinPos.z) + static_cast<float>(cell.z) * static_cast<float>(m_kSize.z));
  return true;
}

bool QdSmallAreaInfo::GetAreaMaxPos(int32_t index, POINT3& out) const {
  if (!GetAreaMinPos(index, out)) return false;
  // The far corner is one full cell on, so the last box may reach past the map's end: 900 to 1200
  // for an extent of 1000 and size 300.
  out.x += static_cast<float>(m_kSize.x);
  out.y += static_cast<float>(m_kSize.y);
  out.z += static_cast<float>(m_kSize.z);
  return true;
}

int32_t QdSmallAreaInfo::GetAdjacentIndex(int32_t index, int32_t direction) const {
  POINT3INT cell;
  if (direction < 0 || direction >= kDirections || !GetAreaPos(index, cell)) return -1;
  // Direction 5 gives the steps (-1, 0, +1). A step off the grid is left for GetAreaIndex to turn
  // into -1.
  cell.x += direction / 9 - 1;
  cell.y += direction % 9 / 3 - 1;
  cell.z += direction % 3 - 1;
  return GetAreaIndex(cell);
}

int32_t QdSmallAreaInfo::GetAreaIndexFromPos(const POINT3& pos) const {
  if (m_kSize.x == 0 || m_kSize.y == 0 || m_kSize.z == 0) {
    rulelog::VerifyInfo(1, "QdSmallAreaInfo::GetAreaIndexFromPos", __LINE__, L"Value Is 0");
    return 0;
  }
  // An offset of 650.9 with size 300 is cut to 650 and lands in cell 2.
  const POINT3INT cell(CellOf(pos.x - static_cast<float>(m_kMinPos.x), m_kSize.x),
                       CellOf(pos.y - static_cast<float>(m_kMinPos.y), m_kSize.y),
                       CellOf(pos.z - static_cast<float>(m_kMinPos.z), m_kSize.z));
  return GetAreaIndex(cell);
}
