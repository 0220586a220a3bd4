#pragma once
// Builds the item bags from the drop tables and answers which bag applies to
// a bag number at a level, which bag a bag group rolls, which rows a bag is
// made of and which item numbers a bag, a bag group or a container can give.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "base/util/HResult.h"
#include "rules/items/QdItemBag.h"
#include "rules/tables/TableNames.h"

class CItemBagMgr {
 public:
  using CONT_BAG_GROUP = CONT_DEF_ITEM_BAG;
  using CONT_BAG = CONT_DEF_ITEM_BAG_2;
  using CONT_BAG_ELEMENTS = CONT_DEF_ITEM_BAG_3;
  using CONT_COUNT_CONTROL = CONT_DEF_ITEM_BAG_5;
  using CONT_MONEY_CONTROL = CONT_DEF_ITEM_BAG_6;
  using CONT_CONTAINER = CONT_DEF_ITEM_BAG_7;
  using CONT_ITEM_NO = std::set<int32_t>;

  virtual ~CItemBagMgr() = default;

  // False, after logging, at the first container or bag row that names a
  // missing row; what was built before it stays.
  bool Build(const CONT_BAG_GROUP& bagGroups, const CONT_BAG& bags, const CONT_BAG_ELEMENTS& elements,
             const CONT_DEF_SUCCESS_RATE_CONTROL& rates, const CONT_COUNT_CONTROL& counts,
             const CONT_MONEY_CONTROL& money, const CONT_CONTAINER& containers);
  virtual void Clear();
  void Swap(CItemBagMgr& other);

  // The band with the greatest level not above the given one; the caller's
  // bag keeps its own level.
  Kt::HRESULT GetItemBag(int32_t bagNo, int32_t level, QdItemBag& out) const;
  Kt::HRESULT GetItemBagByGroup(int32_t bagGroupNo, int32_t level, QdItemBag& out) const;
  // The bag number a roll of the group's control picks; may be 0.
  Kt::HRESULT RollBagNo(int32_t bagGroupNo, int32_t& bagNo) const;

  Kt::HRESULT GetBagElements(int32_t elementsNo, tagTblDefTable046& out) const;
  Kt::HRESULT GetSuccessRateControl(int32_t controlNo, tagTblDefTable042& out) const;
  Kt::HRESULT GetCountControl(int32_t controlNo, tagTblDefTable045& out) const;

  // Add item numbers (by-level IDs as they stand) to the set; a missing bag
  // or group on the way is logged and fails the call, the others still add.
  Kt::HRESULT EnumerateItemBag(int32_t bagNo, CONT_ITEM_NO& out) const;
  Kt::HRESULT EnumerateItemBagGroup(int32_t bagGroupNo, CONT_ITEM_NO& out) const;
  Kt::HRESULT EnumerateItemContainer(int32_t containerNo, CONT_ITEM_NO& out) const;

 private:
  bool BuildContainers();
  bool BuildBags(const CONT_MONEY_CONTROL& money);

  // Bag number to its bands in ascending level.
  std::map<int32_t, std::vector<QdItemBag>> m_kBags;
  CONT_BAG_GROUP m_kBagGroups;
  CONT_BAG m_kBagRows;
  CONT_BAG_ELEMENTS m_kElements;
  CONT_DEF_SUCCESS_RATE_CONTROL m_kRates;
  CONT_COUNT_CONTROL m_kCounts;
  CONT_CONTAINER m_kContainers;
};
