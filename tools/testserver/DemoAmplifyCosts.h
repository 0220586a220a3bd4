#pragma once
// What the next amplify level of a piece of equipment costs, read from the
// table dump the client loads (TB.BIN and TB2.BIN of the run folder's
// Table folder): the amplify table's rows by equip category, item level and
// the level reached, found for an item through its definition's equip
// category and item level. A row that asks for a negative count is
// refused.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace testserver {

struct DemoAmplifyCost {
  int32_t money = 0;
  int32_t stoneCount = 0;  // pieces of the amplify stone
  int32_t materialNo = 0;
  int32_t materialCount = 0;
  int32_t insureNo = 0;
};

class DemoAmplifyCosts {
 public:
  // The amplify stone every step takes its count of.
  static constexpr int32_t kStoneNo = 79000030;

  // The folder ends with its separator. False with the reason when the dump
  // cannot be read or a row is refused.
  bool Load(const std::string& folder, std::string& error);
  // The cost of raising the item to the level; null when the item is no
  // equipment of the dump or no row names that level.
  const DemoAmplifyCost* Find(int32_t itemNo, int32_t level) const;

 private:
  using Key = std::tuple<int32_t, int32_t, int32_t>;  // category, item level, level reached
  std::map<Key, DemoAmplifyCost> m_kRows;
  std::map<int32_t, std::pair<int32_t, int32_t>> m_kEquipment;  // by item number: category, item level
};

}  // namespace testserver
