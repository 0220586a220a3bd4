/*
 * Fills a bag from four table rows, then draws items or money from it at random. Build drops empty
 * elements and sums the rates into a total, and the item draws compare a random number below that
 * total with the running sum of the rates. The total therefore has to be recomputed after a change
 * to rates or counts, and a total of 0 makes the item calls fail at once. Money has its own
 * chance, minimum and range and does not touch the elements.
 */
#include "rules/items/QdItemBag.h"

#include <algorithm>
#include <limits>

#include "base/memory/TSingleton.h"
#include "base/util/Random.h"
#include "base/util/Saturate.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/ItemBagRows.h"
#include "rules/units/RuleLog.h"

bool QdItemBag::Build(const tagTblDefTable046& elements, const tagTblDefTable042& rates,
                      const tagTblDefTable045& counts, const tagTblDefTable065& money) {
  m_kElements.clear();
  const uint16_t byLevelMask = static_cast<uint16_t>(elements.m40);
  for (int i = 0; i < itembag::kSlots; ++i) {
    tagItemBagElement element;
    element.iItemNo = elements.m0[i];
    element.nCount = itembag::CountAt(counts, i);
    element.nRate = itembag::RateAt(rates, i);
    // Bit i of the mask belongs to column i: a mask of 5 marks columns 0 and 2.
    element.byByLevel = (byLevelMask >> i) & 1;
    // Dropping empties closes the gaps, so an index given to GetItemAt is a place in this list,
    // not a table column.
    if (!element.IsEmpty()) m_kElements.push_back(element);
  }
  AccTotalRaiseValue();
  m_iMoneyRate = itembag::MoneyRateOf(money);
  m_iMoneyMin = itembag::MoneyMinOf(money);
  // The subtraction is done in 64 bits so that extreme limits cannot overflow. Limits of 100 and
  // 500 give a range of 400; a maximum at or below the minimum gives 0, and PopMoney then pays the
  // minimum itself.
  const int64_t range = int64_t{itembag::MoneyMaxOf(money)} - m_iMoneyMin;
  m_iMoneyRange = range < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(range, std::numeric_limits<int32_t>::max()));
  return true;
}

void QdItemBag::AccTotalRaiseValue() {
  int32_t total = 0;
  for (const tagItemBagElement& element : m_kElements) {
    if (element.CountsInTotal()) total += element.nRate;
  }
  // A total above 32767 is reported but still stored in full.
  if (total > std::numeric_limits<int16_t>::max()) {
    rulelog::VerifyInfo(4, "QdItemBag::AccTotalRaiseValue", __LINE__, L"Overflow RaiseRate");
  }
  m_iTotalRaiseValue = total;
}

tagItemBagElement* QdItemBag::Draw() {
  // With rates 30, 50 and 20 the total is 100. A draw of 30 is not below the first sum, 30, but is
  // below the second, 80, so the second element is picked.
  const int32_t drawn = Kt::RandomBelow(m_iTotalRaiseValue);
  int32_t sum = 0;
  for (tagItemBagElement& element : m_kElements) {
    if (!element.CountsInDraw()) continue;
    sum += element.nRate;
    if (drawn < sum) return &element;
  }
  return nullptr;
}

Kt::HRESULT QdItemBag::PopItem(int32_t level, int32_t& itemNo, int32_t& count) {
  if (m_iTotalRaiseValue == 0) return Kt::E_FAIL;
  if (const tagItemBagElement* element = Draw()) {
    itemNo = element->GetItemNo(level);
    count = element->nCount;
  }
  // The total is rebuilt after the pick, although this method leaves the counts alone.
  AccTotalRaiseValue();
  return itemNo != 0 && count != 0 ? 0 : kNothingUsable;
}

Kt::HRESULT QdItemBag::PopItemOnce(int32_t level, int32_t& itemNo) {
  if (m_iTotalRaiseValue == 0) return Kt::E_FAIL;
  if (tagItemBagElement* element = Draw()) {
    itemNo = element->GetItemNo(level);
    // The count stops at 0. Draw returns a pointer into m_kElements, so this changes the bag
    // itself.
    if (element->nCount != 0) --element->nCount;
  }
  AccTotalRaiseValue();
  return itemNo != 0 ? 0 : kNothingUsable;
}

Kt::HRESULT QdItemBag::GetItemAt(int32_t level, int32_t& itemNo, int32_t& count, int index) const {
  // A total of 0 refuses even a valid index.
  if (m_iTotalRaiseValue == 0 || index < 0 || index >= static_cast<int>(m_kElements.size())) return Kt::E_FAIL;
  itemNo = m_kElements[index].GetItemNo(level);
  count = m_kElements[index].nCount;
  return 0;
}

Kt::HRESULT QdItemBag::PopMoney(int32_t& amount, int32_t percent) const {
  const int32_t drawn = Kt::RandomBelow(100);
  // A rate of 40 at percent 150 becomes 60, which succeeds on draws 0 to 59. The product is 64-bit
  // so that a large percent cannot overflow it.
  const int64_t rate = percent == 0 ? m_iMoneyRate : int64_t{m_iMoneyRate} * percent / 100;
  if (rate <= drawn) return Kt::E_FAIL;
  int64_t paid = m_iMoneyMin;
  if (m_iMoneyRange != 0) paid += Kt::RandomInRange(0, m_iMoneyRange);
  // A payment of 0 counts as a failure, and amount keeps its old value as on a missed draw.
  if (paid == 0) return Kt::E_FAIL;
  amount = Kt::SaturateToInt32(paid);
  return 0;
}

void QdItemBag::ScaleRates(int32_t percent) {
  const CItemDefMgr& items = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr();
  for (tagItemBagElement& element : m_kElements) {
    const CItemDef* def = items.GetDef(element.iItemNo);
    if (def == nullptr || !def->IsType(2 | 8)) continue;
    // Drop events scale by whole multiples: the percent's whole hundreds, kept in 16 bits.
    const uint32_t scaled = static_cast<uint32_t>(element.nRate) * static_cast<uint32_t>(percent / 100);
    element.nRate = static_cast<int16_t>(static_cast<uint16_t>(scaled));
  }
  // Draw relies on the total matching the new rates.
  AccTotalRaiseValue();
}

void QdItemBag::CopyContentFrom(const QdItemBag& other) {
  // The elements are copied by value, so counts used up in one bag leave the other as it was. The
  // total comes along, which lets the copy draw without a rebuild.
  m_kElements = other.m_kElements;
  m_iTotalRaiseValue = other.m_iTotalRaiseValue;
  m_iMoneyMin = other.m_iMoneyMin;
  m_iMoneyRange = other.m_iMoneyRange;
  m_iMoneyRate = other.m_iMoneyRate;
}
