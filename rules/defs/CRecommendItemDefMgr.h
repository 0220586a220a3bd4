#pragma once
// The recommended equipment of each class: bands of levels, each with the
// items recommended within it, in the class's own order.
#include <cstdint>
#include <map>
#include <vector>

struct SRecommendItemBand {
  int32_t iMinLevel = 0;
  int32_t iMaxLevel = 0;
  std::vector<int32_t> kItems;
};

class CRecommendItemDefMgr {
 public:
  void SetClassBands(int32_t iClass, std::vector<SRecommendItemBand> kBands);
  void Clear() { m_kBands.clear(); }
  // The items of the class's first band whose levels (both ends included)
  // hold the level; false without such a class or band.
  bool GetRecommendItemsByLevel(int32_t iClass, int32_t iLevel, std::vector<int32_t>& kOut) const;
  // The items of the class's first band that lists the item.
  bool GetRecommendItemsByItemNo(int32_t iClass, int32_t iItemNo, std::vector<int32_t>& kOut) const;

 private:
  template <typename Match>
  bool CopyFirstBand(int32_t iClass, Match kMatch, std::vector<int32_t>& kOut) const;

  std::map<int32_t, std::vector<SRecommendItemBand>> m_kBands;
};
