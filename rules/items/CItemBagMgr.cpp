/*
 * Holds copies of the item bag tables and builds from them, for each bag number, a list of bags
 * ordered by level. Build first checks the containers' references and then joins each bag row with
 * its elements, rates, counts and money rows. A lookup goes from a group, by a random draw, to a
 * bag number and from there to the bag for the level. The enumerations walk the same chain without
 * a draw, from container to group to bag, and gather the item numbers that could come out.
 */
#include "rules/items/CItemBagMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "rules/items/ItemBagRows.h"
#include "rules/tables/SuccessRateControl.h"
#include "rules/units/RuleLog.h"

namespace {

std::wstring Num32(int32_t value) { return std::to_wstring(value); }

// The pointer leads into the table itself and is valid only while that row stays there; null means
// that the number has no row.
template <class Table>
const typename Table::mapped_type* FindRow(const Table& table, int32_t number) {
  const auto found = table.find(tagTBL_KEY<int>(number));
  return found == table.end() ? nullptr : &found->second;
}

// On failure the output is left as it was.
template <class Table>
Kt::HRESULT CopyRow(const Table& table, int32_t number, typename Table::mapped_type& out) {
  const auto* row = FindRow(table, number);
  if (row == nullptr) return Kt::E_FAIL;
  out = *row;
  return 0;
}

}  // namespace

// The money table is needed only while the bags are built and isn't kept. After a false answer the
// copied tables and the bags finished so far remain, until Clear or the next Build.
bool CItemBagMgr::Build(const CONT_BAG_GROUP& bagGroups, const CONT_BAG& bags, const CONT_BAG_ELEMENTS& elements,
                        const CONT_DEF_SUCCESS_RATE_CONTROL& rates, const CONT_COUNT_CONTROL& counts,
                        const CONT_MONEY_CONTROL& money, const CONT_CONTAINER& containers) {
  Clear();
  m_kBagGroups = bagGroups;
  m_kBagRows = bags;
  m_kElements = elements;
  m_kRates = rates;
  m_kCounts = counts;
  m_kContainers = containers;
  return BuildContainers() && BuildBags(money);
}

bool CItemBagMgr::BuildContainers() {
  if (m_kContainers.empty()) {
    rulelog::VerifyInfo(1, "CItemBagMgr::Build", __LINE__, L"ItemContianer is Empty");
    return false;
  }
  for (const auto& [key, row] : m_kContainers) {
    const int32_t rateNo = row.value[1];
    if (FindRow(m_kRates, rateNo) == nullptr) {
      rulelog::VerifyInfo(1, "CItemBagMgr::Build", __LINE__,
                          L"SuccessRateControlNo is Not Find. RaseRateNo[" + Num32(rateNo) + L"]");
      return false;
    }
    for (int i = 0; i < itembag::kSlots; ++i) {
      const int32_t groupNo = itembag::SlotAt(row, i);
      // Group 0 marks an unused slot and needs no row.
      if (groupNo != 0 && FindRow(m_kBagGroups, groupNo) == nullptr) {
        rulelog::VerifyInfo(1, "CItemBagMgr::Build", __LINE__,
                            L"ItemBagGroupNo is Not Find. BagGroupNo[" + Num32(groupNo) + L"]");
        return false;
      }
    }
  }
  return true;
}

bool CItemBagMgr::BuildBags(const CONT_MONEY_CONTROL& money) {
  for (const auto& [key, row] : m_kBagRows) {
    const int32_t elementsNo = row.value[0], rateNo = row.value[1], countNo = row.value[2], moneyNo = row.value[3];
    const auto* elements = FindRow(m_kElements, elementsNo);
    const auto* rates = FindRow(m_kRates, rateNo);
    const auto* counts = FindRow(m_kCounts, countNo);
    const auto* moneyRow = FindRow(money, moneyNo);
    // Unlike the container slots, 0 is no exception here: the four numbers must have a row each.
    if (elements == nullptr || rates == nullptr || counts == nullptr || moneyRow == nullptr) {
      rulelog::VerifyInfo(1, "CItemBagMgr::Build", __LINE__,
                          L"ItemBag Build Failed ElementsNo[" + Num32(elementsNo) + L"], RaseRateNo[" + Num32(rateNo) +
                              L"], CountControlNo[" + Num32(countNo) + L"] MoneyControlNo[" + Num32(moneyNo) + L"]");
      return false;
    }
    QdItemBag bag(itembag::LevelOfKey(key));
    bag.Build(*elements, *rates, *counts, *moneyRow);
    // The row key carries both the bag number and the level, so rows of one bag end up in one
    // list, which the first of them creates.
    std::vector<QdItemBag>& bands = m_kBags[itembag::BagNoOfKey(key)];
    bands.push_back(std::move(bag));
    // GetItemBag searches this list by halves and needs it sorted by level. The stable sort keeps
    // bags of equal level in table order.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const QdItemBag& a, const QdItemBag& b) { return a.GetLevel() < b.GetLevel(); });
  }
  return true;
}

void CItemBagMgr::Clear() {
  m_kBags.clear();
  m_kBagGroups.clear();
  m_kBagRows.clear();
  m_kElements.clear();
  m_kRates.clear();
  m_kCounts.clear();
  m_kContainers.clear();
}

// Exchanges the same seven members that Clear empties; a member added to the class belongs in
// both, or the tables and the built bags stop matching.
void CItemBagMgr::Swap(CItemBagMgr& other) {
  m_kBags.swap(other.m_kBags);
  m_kBagGroups.swap(other.m_kBagGroups);
  m_kBagRows.swap(other.m_kBagRows);
  m_kElements.swap(other.m_kElements);
  m_kRates.swap(other.m_kRates);
  m_kCounts.swap(other.m_kCounts);
  m_kContainers.swap(other.m_kContainers);
}

Kt::HRESULT CItemBagMgr::GetItemBag(int32_t bagNo, int32_t level, QdItemBag& out) const {
  const auto found = m_kBags.find(bagNo);
  if (found == m_kBags.end()) return Kt::E_FAIL;
  const int16_t bandLevel = static_cast<int16_t>(level);
  const std::vector<QdItemBag>& bands = found->second;
  // Finds the first bag above the level and takes the one before it. With bags for levels 1, 10
  // and 20, level 15 gives the bag of 10 and level 20 that of 20, while level 0 has nothing before
  // it and fails.
  const auto above = std::upper_bound(bands.begin(), bands.end(), bandLevel,
                                      [](int16_t lvl, const QdItemBag& bag) { return lvl < bag.GetLevel(); });
  if (above == bands.begin()) return Kt::E_FAIL;
  out.CopyContentFrom(*(above - 1));
  return 0;
}

Kt::HRESULT CItemBagMgr::RollBagNo(int32_t bagGroupNo, int32_t& bagNo) const {
  const auto* group = FindRow(m_kBagGroups, bagGroupNo);
  if (group == nullptr) return Kt::E_FAIL;
  unsigned index = 0;
  // The group's rate control picks one of the slots, and bagNo is written only if the draw
  // succeeds. An unused slot can be drawn as well; the answer is then still 0 with bag number 0.
  if (!SuccessRateControl::Draw(group->value[1], &index, itembag::kSlots, 0)) return Kt::E_FAIL;
  bagNo = itembag::SlotAt(*group, static_cast<int>(index));
  return 0;
}

Kt::HRESULT CItemBagMgr::GetItemBagByGroup(int32_t bagGroupNo, int32_t level, QdItemBag& out) const {
  int32_t bagNo = 0;
  if (RollBagNo(bagGroupNo, bagNo) != 0) return Kt::E_FAIL;
  return GetItemBag(bagNo, level, out);
}

Kt::HRESULT CItemBagMgr::GetBagElements(int32_t elementsNo, tagTblDefTable046& out) const {
  return CopyRow(m_kElements, elementsNo, out);
}

Kt::HRESULT CItemBagMgr::GetSuccessRateControl(int32_t controlNo, tagTblDefTable042& out) const {
  return CopyRow(m_kRates, controlNo, out);
}

Kt::HRESULT CItemBagMgr::GetCountControl(int32_t controlNo, tagTblDefTable045& out) const {
  return CopyRow(m_kCounts, controlNo, out);
}

Kt::HRESULT CItemBagMgr::EnumerateItemBag(int32_t bagNo, CONT_ITEM_NO& out) const {
  const auto found = m_kBags.find(bagNo);
  if (found == m_kBags.end()) return Kt::E_FAIL;
  // Collects from the bags of all levels, skipping elements without an item. Numbers are added to
  // the output, which isn't emptied first, so that callers can gather several bags into one set.
  for (const QdItemBag& bag : found->second) {
    for (const tagItemBagElement& element : bag.GetElements()) {
      if (element.iItemNo != 0) out.insert(element.iItemNo);
    }
  }
  return 0;
}

Kt::HRESULT CItemBagMgr::EnumerateItemBagGroup(int32_t bagGroupNo, CONT_ITEM_NO& out) const {
  const auto* group = FindRow(m_kBagGroups, bagGroupNo);
  if (group == nullptr) return Kt::E_FAIL;
  Kt::HRESULT result = 0;
  for (int i = 0; i < itembag::kSlots; ++i) {
    const int32_t bagNo = itembag::SlotAt(*group, i);
    // A missing bag is logged and makes the result a failure, but the loop goes on, so the output
    // still receives the items of the remaining slots.
    if (bagNo == 0 || EnumerateItemBag(bagNo, out) == 0) continue;
    rulelog::VerifyInfo(4, "CItemBagMgr::EnumerateItemBagGroup", __LINE__,
                        L"Can't Find BagNo[" + Num32(bagNo) + L"] from ItemBagGruop[" + Num32(bagGroupNo) + L"]");
    result = Kt::E_FAIL;
  }
  return result;
}

Kt::HRESULT CItemBagMgr::EnumerateItemContainer(int32_t containerNo, CONT_ITEM_NO& out) const {
  const auto* container = FindRow(m_kContainers, containerNo);
  if (container == nullptr) return Kt::E_FAIL;
  Kt::HRESULT result = 0;
  for (int i = 0; i < itembag::kSlots; ++i) {
    const int32_t groupNo = itembag::SlotAt(*container, i);
    // Works like the bag loop one level up: after a failed group the others are still gathered. A
    // group without a row is logged only here, while a missing bag is logged in both methods.
    if (groupNo == 0 || EnumerateItemBagGroup(groupNo, out) == 0) continue;
    rulelog::VerifyInfo(4, "CItemBagMgr::EnumerateItemContainer", __LINE__,
                        L"Can't EnumerateItemBagGroup BagGroupNo[" + Num32(groupNo) + L"] from ItemContainer[" +
                            Num32(containerNo) + L"]");
    result = Kt::E_FAIL;
  }
  return result;
}
