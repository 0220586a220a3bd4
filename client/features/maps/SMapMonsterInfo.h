#pragma once
// One map's monster lists for the world map's field page: the field's own
// monsters, the bosses, and the mission monsters by the bag set they come
// from (sets 1 to 4; 0 and 5 stay empty). Map number 0: no lists.
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>

struct SMapMonsterInfo {
  static constexpr std::size_t kSets = 6;

  void Clear() { *this = SMapMonsterInfo(); }

  int32_t iMapNo = 0;
  std::set<int32_t> kNormal;
  std::set<int32_t> kBoss;
  std::array<std::set<int32_t>, kSets> akSets;
};
