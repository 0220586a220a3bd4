#pragma once
// One item bag of one level band: up to ten elements drawn in proportion to
// their rates, and one money rule.
#include <cstdint>
#include <vector>

#include "base/util/HResult.h"
#include "rules/items/tagItemBagElement.h"
#include "rules/tables/ItemRecords.h"

class QdItemBag {
 public:
  // A draw that took place but gave no item number or no count.
  static constexpr Kt::HRESULT kNothingUsable = 1;
  using CONT_ELEMENTS = std::vector<tagItemBagElement>;

  explicit QdItemBag(int16_t level = 0) : m_nLevel(level) {}

  // Element i from column i of the elements, rate and count rows; empty
  // elements are left out. Always true.
  bool Build(const tagTblDefTable046& elements, const tagTblDefTable042& rates, const tagTblDefTable045& counts,
             const tagTblDefTable065& money);
  // The total drawn from: the rates of the drawable elements.
  void AccTotalRaiseValue();

  // The out values stay as they were when nothing is picked.
  Kt::HRESULT PopItem(int32_t level, int32_t& itemNo, int32_t& count);
  // Uses up one of the picked element's count.
  Kt::HRESULT PopItemOnce(int32_t level, int32_t& itemNo);
  Kt::HRESULT GetItemAt(int32_t level, int32_t& itemNo, int32_t& count, int index) const;
  // percent 0 draws at the bag's own money rate.
  Kt::HRESULT PopMoney(int32_t& amount, int32_t percent) const;
  // Rates of the elements whose item has type bit 2 or 8 become
  // rate x percent / 100, kept within 0 to 32767.
  void ScaleRates(int32_t percent);

  // Everything but the level, as the bag manager hands bags out.
  void CopyContentFrom(const QdItemBag& other);

  const CONT_ELEMENTS& GetElements() const { return m_kElements; }
  int32_t GetTotalRaiseValue() const { return m_iTotalRaiseValue; }
  int32_t GetMoneyMin() const { return m_iMoneyMin; }
  int32_t GetMoneyRange() const { return m_iMoneyRange; }
  int32_t GetMoneyRate() const { return m_iMoneyRate; }
  int16_t GetLevel() const { return m_nLevel; }

 private:
  // The drawable element at a draw below the total, or null.
  tagItemBagElement* Draw();

  CONT_ELEMENTS m_kElements;
  int32_t m_iTotalRaiseValue = 0;
  int32_t m_iMoneyMin = 0;
  int32_t m_iMoneyRange = 0;
  int32_t m_iMoneyRate = 0;
  int16_t m_nLevel = 0;
};
