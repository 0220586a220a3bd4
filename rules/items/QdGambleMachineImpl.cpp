/*
 * Reads and writes the gamble definitions as one record and draws entries from them by weight. A
 * draw picks the family's groups, finds an entry through its running weight and turns it into
 * inventory items through CreateResultItems; the roulette and the mix-up add a display list around
 * that. The draws leave the definitions as they are and shuffle copies only. ReadFromPacket has to
 * take the six maps in the order in which WriteToPacket pushes them, as nothing in the record
 * names them.
 */
#include "rules/items/QdGambleMachineImpl.h"

#include <algorithm>
#include <utility>

#include "base/memory/TSingleton.h"
#include "base/text/Stream.h"
#include "base/util/Random.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/WeightedList.h"
#include "rules/items/ItemCreation.h"
#include "rules/tables/TableWire.h"

namespace {

constexpr uint32_t kGambleGroupMin = 9;
constexpr uint32_t kGambleBundleMin = 24;
constexpr uint32_t kGambleMixRuleMin = 12;
constexpr size_t kRouletteSize = 10;
constexpr int32_t kLowestMixCount = 5;
constexpr uint8_t kMixGroupKeys[] = {11, 12, 13};

// Exchanges each element from the second on with one at or before it.
template <class T>
void ShuffleGambleList(std::vector<T>& list) {
  // Element i changes places with one of 0 to i, so it may also stay where it is. Empty and
  // one-element lists are left alone.
  for (size_t i = 1; i < list.size(); ++i) {
    std::swap(list[i], list[static_cast<size_t>(Kt::RandomBelow(static_cast<int32_t>(i + 1)))]);
  }
}

// The first entry whose running weight (entries above 0) exceeds r.
const tagGambleItem* PickGambleEntry(const std::vector<tagGambleItem>& items, int32_t r) {
  // With weights 3, 0 and 5, r from 0 to 2 gives the first entry and 3 to 7 the third; the second
  // never comes. An r of 8 or more runs off the end and gives null. The sum is kept in 64 bits so
  // that many large weights cannot overflow it.
  int64_t running = 0;
  for (const tagGambleItem& item : items) {
    if (item.iWeight <= 0) continue;
    running += item.iWeight;
    if (running > r) return &item;
  }
  return nullptr;
}

void WriteGambleGroups(Kt::Stream& stream, const QdGambleMachineImpl::CONT_GROUP& groups) {
  stream.Push(static_cast<uint32_t>(groups.size()));
  for (const auto& [key, group] : groups) {
    stream.Push(key);
    stream.Push(static_cast<uint32_t>(group.kItems.size()));
    for (const tagGambleItem& item : group.kItems) item.WriteToPacket(stream);
  }
}

bool ReadGambleGroups(Kt::Stream& stream, QdGambleMachineImpl::CONT_GROUP& groups) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kGambleGroupMin)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint8_t key = 0;
    uint32_t items = 0;
    if (!stream.Pop(key) || !stream.PopCount(items, tagGambleItem::kWireSize)) return false;
    tagGambleGroup group;
    group.kItems.resize(items);
    for (tagGambleItem& item : group.kItems) {
      if (!item.ReadFromPacket(stream)) return false;
    }
    // The total is not part of the record, so it has to be worked out from the entries before the
    // group can be drawn from; Gamble refuses a group whose total is 0 or less.
    group.RecalcTotal();
    // Of two groups with the same key the first one read stays, though the second is still read in
    // full so that the stream stands at the next group.
    groups.emplace(key, std::move(group));
  }
  return true;
}

bool ReadGambleBundles(Kt::Stream& stream, QdGambleMachineImpl::CONT_BUNDLE& bundles) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kGambleBundleMin)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t number = 0;
    tagGambleBundle bundle;
    if (!stream.Pop(number) || !bundle.ReadFromPacket(stream)) return false;
    bundles.emplace(number, std::move(bundle));
  }
  return true;
}

bool ReadGambleMixRules(Kt::Stream& stream, QdGambleMachineImpl::CONT_MIX_RULE& rules) {
  uint32_t count = 0;
  if (!stream.PopCount(count, kGambleMixRuleMin)) return false;
  for (uint32_t i = 0; i < count; ++i) {
    int32_t number = 0;
    tagGambleMixRule rule;
    uint32_t groups = 0;
    if (!stream.Pop(number) || !stream.Pop(rule.iValue) || !stream.PopCount(groups, tagGambleMixGroup::kWireSize)) {
      return false;
    }
    rule.kGroups.resize(groups);
    for (tagGambleMixGroup& group : rule.kGroups) {
      if (!group.ReadFromPacket(stream)) return false;
    }
    rules.emplace(number, std::move(rule));
  }
  return true;
}

template <class Container, class Reader>
bool ReadFresh(Kt::Stream& stream, Container& into, Reader read) {
  Container fresh;
  const bool whole = read(stream, fresh);
  // The swap comes whatever the read answered; the old contents go away with the local container.
  into.swap(fresh);
  return whole;
}

}  // namespace

void QdGambleMachineImpl::WriteToPacket(Kt::Stream& stream) const {
  WriteGambleGroups(stream, m_kGroups1);
  WriteGambleGroups(stream, m_kGroups2);
  stream.Push(m_kCosts);
  stream.Push(static_cast<uint32_t>(m_kBundles.size()));
  for (const auto& [number, bundle] : m_kBundles) {
    stream.Push(number);
    bundle.WriteToPacket(stream);
  }
  stream.Push(static_cast<uint32_t>(m_kMixRules.size()));
  for (const auto& [number, rule] : m_kMixRules) {
    stream.Push(number);
    stream.Push(rule.iValue);
    stream.Push(static_cast<uint32_t>(rule.kGroups.size()));
    for (const tagGambleMixGroup& group : rule.kGroups) group.WriteToPacket(stream);
  }
  stream.Push(m_kGradePoints);
}

// Each map is read into a fresh container that replaces the machine's map,
// also when its read stopped early; every map is replaced.
bool QdGambleMachineImpl::ReadFromPacket(Kt::Stream& stream) {
  const auto popMap = [](Kt::Stream& from, auto& map) { return TableWire::PopContainerKeeping(from, map); };
  bool whole = ReadFresh(stream, m_kGroups1, ReadGambleGroups);
  // The read stands to the left of the && on purpose: the other way round, one failed map would
  // skip the later reads and leave their old contents in place.
  whole = ReadFresh(stream, m_kGroups2, ReadGambleGroups) && whole;
  whole = ReadFresh(stream, m_kCosts, popMap) && whole;
  whole = ReadFresh(stream, m_kBundles, ReadGambleBundles) && whole;
  whole = ReadFresh(stream, m_kMixRules, ReadGambleMixRules) && whole;
  whole = ReadFresh(stream, m_kGradePoints, popMap) && whole;
  return whole;
}

Kt::HRESULT QdGambleMachineImpl::Gamble(uint8_t groupKey, CONT_ITEM& items, int32_t family, uint8_t& grade,
                                        tagGambleItem& drawn) const {
  const CONT_GROUP& groups = Groups(family);
  const auto group = groups.find(groupKey);
  if (group == groups.end()) return E_GAMBLE_NO_GROUP;
  // Without this test a total of 0 would make -1 a bound of the random range below.
  if (group->second.iTotal <= 0) return E_GAMBLE_NOTHING_DRAWN;
  // The bounds are 0 and the total less 1, which suits the strict comparison in PickGambleEntry: a
  // total of 8 gives r from 0 to 7.
  const tagGambleItem* entry = PickGambleEntry(group->second.kItems, Kt::RandomInRange(group->second.iTotal - 1, 0));
  if (entry == nullptr) return E_GAMBLE_NOTHING_DRAWN;
  drawn = *entry;
  grade = entry->byGrade;
  return CreateResultItems(*entry, items);
}

Kt::HRESULT QdGambleMachineImpl::GambleRoulette(uint8_t groupKey, CONT_ITEM& items, CONT_DISPLAY& display,
                                                int32_t family, uint8_t& grade) const {
  tagGambleItem drawn;
  const Kt::HRESULT result = Gamble(groupKey, items, family, grade, drawn);
  if (result != 0) return result;
  // The key is known to exist, since Gamble has just drawn from this group. The list is copied
  // because the shuffle must not reorder the definitions.
  std::vector<tagGambleItem> others = Groups(family).at(groupKey).kItems;
  ShuffleGambleList(others);
  display.push_back(drawn);
  for (const tagGambleItem& other : others) {
    // The size counts the drawn entry and whatever the caller's list already held, so an empty
    // list to start with ends at ten entries at most.
    if (display.size() >= kRouletteSize) break;
    // Compared by item number, so other entries of the drawn item, say with another count, are
    // left out too.
    if (other.iItemNo != drawn.iItemNo) display.push_back(other);
  }
  return 0;
}

Kt::HRESULT QdGambleMachineImpl::GambleMixup(int32_t ruleNo, CONT_ITEM& items, CONT_DISPLAY& display, int32_t family,
                                             uint8_t& grade) const {
  const auto rule = m_kMixRules.find(ruleNo);
  if (rule == m_kMixRules.end()) return E_GAMBLE_NO_MIX_RULE;
  const CONT_GROUP& groups = Groups(family);
  std::vector<tagGambleItem> candidates;
  TWeightedList<size_t> weights;
  for (const tagGambleMixGroup& mixGroup : rule->second.kGroups) {
    const auto group = groups.find(mixGroup.byGroup);
    // One missing or empty group fails the whole mix. The candidates are still local at that
    // point, so the caller's lists are untouched.
    if (group == groups.end()) return E_GAMBLE_NO_GROUP;
    std::vector<tagGambleItem> shuffled = group->second.kItems;
    ShuffleGambleList(shuffled);
    if (shuffled.empty()) return E_GAMBLE_EMPTY_MIX_GROUP;
    // Within a group every entry is equally likely: only the rule's weights count.
    weights.Add(candidates.size(), mixGroup.iWeight);
    candidates.push_back(shuffled.front());
  }
  const size_t* won = weights.Draw();
  if (won == nullptr) return E_GAMBLE_NOTHING_DRAWN;
  const tagGambleItem* winner = &candidates[*won];
  // The display list and the grade are filled before the items are made, so they are set even when
  // the creation then fails.
  display.insert(display.end(), candidates.begin(), candidates.end());
  grade = winner->byGrade;
  return CreateResultItems(*winner, items);
}

// Makes the items of one drawn entry and appends them to the list. A failure part way returns at
// once and leaves the items made so far in the list, so the caller should use them only on a
// result of 0.
Kt::HRESULT QdGambleMachineImpl::CreateResultItems(const tagGambleItem& entry, CONT_ITEM& items) {
  const CItemDef* def = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(entry.iItemNo);
  if (def == nullptr) return E_GAMBLE_CREATE_FAILED;
  const auto create = [&entry, &items](int32_t amount) {
    QdBase_Item item;
    if (CreateSItem(entry.iItemNo, amount, 0, item, false) != 0) return false;
    // A period of 0 or less sets no use time.
    if (entry.sPeriod > 0) item.SetUseTime(entry.byTimeUnit, static_cast<uint32_t>(entry.sPeriod));
    items.push_back(item);
    return true;
  };
  // A count of 3 becomes one item with amount 3 for such a definition, and three separate items of
  // amount 1 for the others.
  if (def->IsHugeMaxAmount()) return create(entry.sCount) ? 0 : E_GAMBLE_CREATE_FAILED;
  for (int32_t i = 0; i < entry.sCount; ++i) {
    if (!create(1)) return E_GAMBLE_CREATE_FAILED;
  }
  return 0;
}

bool QdGambleMachineImpl::GetGroupCost(int32_t groupKey, int32_t& cost) const {
  const auto found = m_kCosts.find(static_cast<uint8_t>(groupKey));
  if (found == m_kCosts.end()) return false;
  cost = found->second;
  return true;
}

int32_t QdGambleMachineImpl::GetGradePoint(int32_t grade) const {
  const auto found = m_kGradePoints.find(grade);
  return found == m_kGradePoints.end() ? 0 : found->second;
}

// The map is sorted by rule number, so its last key is the largest.
int32_t QdGambleMachineImpl::GetMaxMixCount() const { return m_kMixRules.empty() ? 0 : m_kMixRules.rbegin()->first; }

bool QdGambleMachineImpl::FindMixCount(int32_t n, int32_t& out) const {
  // With rules 5, 8 and 12 and n = 10, upper_bound stops at 12 and the step back gives 8. If it
  // stops at the first rule, no rule is as low as n, and stepping back would leave the map.
  auto found = m_kMixRules.upper_bound(n);
  if (found == m_kMixRules.begin()) return false;
  --found;
  // A rule below 5 is never given out: with rules 3 and 8, n = 7 lands on 3 and answers false.
  if (found->first < kLowestMixCount) return false;
  out = found->first;
  return true;
}

bool QdGambleMachineImpl::HasMixGroups(int32_t family) const {
  const CONT_GROUP& groups = Groups(family);
  return std::all_of(std::begin(kMixGroupKeys), std::end(kMixGroupKeys),
                     [&groups](uint8_t key) { return groups.count(key) != 0; });
}
