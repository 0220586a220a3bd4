#pragma once
// The gamble machine's definitions - groups of entries for the two class
// families, group costs, bundles, costume-mix rules, grade points - and its
// draws into items. Reach it through QdGambleMachine, which locks it.
#include <cstdint>
#include <map>
#include <vector>

#include "base/util/HResult.h"
#include "rules/items/GambleRecords.h"
#include "rules/items/QdBase_Item.h"

namespace Kt {
class Stream;
}

constexpr Kt::HRESULT E_GAMBLE_NO_GROUP = static_cast<Kt::HRESULT>(0x80004519);
constexpr Kt::HRESULT E_GAMBLE_CREATE_FAILED = static_cast<Kt::HRESULT>(0x8000451A);
constexpr Kt::HRESULT E_GAMBLE_NOTHING_DRAWN = static_cast<Kt::HRESULT>(0x8000451B);
constexpr Kt::HRESULT E_GAMBLE_NO_MIX_RULE = static_cast<Kt::HRESULT>(0x80004521);
constexpr Kt::HRESULT E_GAMBLE_EMPTY_MIX_GROUP = static_cast<Kt::HRESULT>(0x80004522);

class QdGambleMachineImpl {
 public:
  using CONT_GROUP = std::map<uint8_t, tagGambleGroup>;
  using CONT_COST = std::map<uint8_t, int32_t>;
  using CONT_BUNDLE = std::map<int32_t, tagGambleBundle>;
  using CONT_MIX_RULE = std::map<int32_t, tagGambleMixRule>;
  using CONT_GRADE_POINT = std::map<int32_t, int32_t>;
  using CONT_ITEM = std::vector<QdBase_Item>;
  using CONT_DISPLAY = std::vector<tagGambleItem>;

  // Class family 2 has groups of its own; every other family the first.
  static constexpr int32_t kSecondFamily = 2;

  void WriteToPacket(Kt::Stream& stream) const;
  // Replaces each of the six maps with what was read of it, also when the
  // record is cut short (the maps after the cut left empty or part
  // filled); false unless the whole record reads.
  bool ReadFromPacket(Kt::Stream& stream);

  // An entry of the group drawn by weight (entries of weight 0 or less never
  // come) and made into items.
  Kt::HRESULT Gamble(uint8_t groupKey, CONT_ITEM& items, int32_t family, uint8_t& grade, tagGambleItem& drawn) const;
  // The same, and the drawn entry first in the display list, followed by up
  // to nine entries of other items of the group in shuffled order.
  Kt::HRESULT GambleRoulette(uint8_t groupKey, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family,
                             uint8_t& grade) const;
  // One shuffled candidate from each group of the rule, one of them drawn by
  // the rule's weights; every candidate goes to the display list.
  Kt::HRESULT GambleMixup(int32_t ruleNo, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family,
                          uint8_t& grade) const;

  bool GetGroupCost(int32_t groupKey, int32_t& cost) const;
  int32_t GetGradePoint(int32_t grade) const;
  bool HasMixRule(int32_t ruleNo) const { return m_kMixRules.count(ruleNo) != 0; }
  int32_t GetMaxMixCount() const;
  // From min(n, the largest rule) down to 5, the first number with a rule.
  bool FindMixCount(int32_t n, int32_t& out) const;
  // The family's groups hold keys 11, 12 and 13.
  bool HasMixGroups(int32_t family) const;
  void CopyGroups(CONT_GROUP& out, int32_t family) const { out = Groups(family); }
  void CopyBundles(CONT_BUNDLE& out) const { out = m_kBundles; }
  void CopyMixRules(CONT_MIX_RULE& out) const { out = m_kMixRules; }
  void CopyGradePoints(CONT_GRADE_POINT& out) const { out = m_kGradePoints; }

 private:
  const CONT_GROUP& Groups(int32_t family) const { return family == kSecondFamily ? m_kGroups2 : m_kGroups1; }
  static Kt::HRESULT CreateResultItems(const tagGambleItem& entry, CONT_ITEM& items);

  CONT_GROUP m_kGroups1;
  CONT_GROUP m_kGroups2;
  CONT_COST m_kCosts;
  CONT_BUNDLE m_kBundles;
  CONT_MIX_RULE m_kMixRules;
  CONT_GRADE_POINT m_kGradePoints;
};
