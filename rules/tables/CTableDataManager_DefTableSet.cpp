#include <cstdint>
#include <vector>

#include "rules/tables/CTableDataManager.h"
#include "rules/tables/SDefTableSet.h"

namespace {

// The tables of each group of the update type, by packet position. Groups may
// share tables; every slot of a table points at the same table.
struct TableGroup {
  uint32_t bit;
  std::vector<int> positions;
};

const TableGroup kGroups[] = {
    {0x1, {20, 21, 22, 30}},
    {0x2, {25, 26}},
    {0x4, {11, 12, 15}},
    {0x8, {13, 12}},
    {0x10, {34, 12}},
    {0x20, {1, 2}},
    {0x40, {54, 8, 46, 42, 45, 65, 49}},
    {0x80, {60, 61, 62, 154, 191}},
    {0x200, {63, 64}},
    {0x400, {83}},
    {0x800, {82, 64}},
    {0x1000, {80, 81}},
    {0x2000, {31, 32}},
    {0x4000, {71, 73}},
    {0x8000, {19, 43, 48, 47}},
    {0x10000, {50, 51, 30}},
    {0x20000, {87}},
    {0x40000, {88}},
    {0x80000, {105}},
    {0x100000, {3, 4, 5, 7, 142, 143}},
    {0x200000, {28,  33,  57,  58,  67,  68,  69,  54,  107, 108, 109, 110, 111, 112, 113, 118, 131, 132, 133,
                134, 137, 138, 139, 140, 141, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 159, 55}},
    {0x400000, {19, 43, 48, 47, 42, 52, 53}},
    {0x800000, {16, 17}},
    {0x1000000, {202, 203}},
    {0x10000000, {74}},
    {0x20000000, {16, 56, 58, 57, 171, 130}},
};

}  // namespace

void CTableDataManager::GetDefTableSet(SDefTableSet& set, uint32_t updateType) const {
  set.m_kLock.Set(&m_kLock, false);
  set.m_pManager = this;
  for (const TableGroup& group : kGroups) {
    if ((updateType & group.bit) == 0) continue;
    for (int pos : group.positions) set.m_kFilled.set(pos);
  }
}
