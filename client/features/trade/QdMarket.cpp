/*
 * Keeps the grade pair, the limits of each grade, the lookups and the paging of the sale list.
 * Setting a grade moves the current one into the previous slot, from where a revert swaps it back.
 * Lookups go to the registered articles or to the sale list and fill the same article type for
 * both.
 */
#include "client/features/trade/QdMarket.h"

#include <algorithm>
#include <initializer_list>

#include "client/app/QdError.h"
#include "client/script/ScriptCall.h"

namespace {

bool IsGrade(int32_t iGrade) { return iGrade >= 0 && iGrade <= 2; }

uint64_t Bits(std::initializer_list<int> kBits) {
  uint64_t qwMask = 0;
  // The shifted one is 64 bits wide because class numbers reach 58; a bit has to stay within 0 to
  // 63.
  for (int iBit : kBits) qwMask |= uint64_t{1} << iBit;
  return qwMask;
}

}  // namespace

QdMarket& QdMarket::Instance() {
  static QdMarket kInstance;
  return kInstance;
}

void QdMarket::SetCurrentMarketGrade(int32_t iGrade) {
  if (!IsGrade(iGrade)) {
    _QdMessageBox("QdMarket::SetCurrentMarketGrade()", "Unknown Grade value");
    return;
  }
  // Setting 2 over 1 leaves 1 to revert to; setting 2 once more puts 2 in both slots, and a revert
  // then changes nothing.
  m_iPrevGrade = m_iCurGrade;
  m_iCurGrade = iGrade;
}

void QdMarket::SetPrevMarketGrade(int32_t iGrade) {
  if (!IsGrade(iGrade)) {
    _QdMessageBox("QdMarket::SetPrevMarketGrade()", "Unknown Grade value");
    return;
  }
  m_iPrevGrade = iGrade;
}

void QdMarket::RevertMarketGrade() { std::swap(m_iCurGrade, m_iPrevGrade); }

// A base class's bit with the bits of every class that advances from it.
uint64_t QdMarket::GetClassMask(int32_t iClass) {
  switch (iClass) {
    case 1: return Bits({1, 5, 6, 13, 14, 21, 22});
    case 2: return Bits({2, 7, 8, 15, 16, 23, 24});
    case 3: return Bits({3, 9, 10, 17, 18, 25, 26});
    case 4: return Bits({4, 11, 12, 19, 20, 27, 28});
    case 51: return Bits({51, 53, 55, 57});
    case 52: return Bits({52, 54, 56, 58});
    default: return 0;
  }
}

int32_t QdMarket::GetMaxRegCount(int32_t iGrade) {
  if (iGrade == 1) return 10;
  if (iGrade == 2) return 20;
  // Grade 0 ends here, and so does a value outside the grades.
  return 5;
}

int64_t QdMarket::GetGradeOpenTime(int32_t iGrade) { return iGrade == 1 || iGrade == 2 ? 259200 : 0; }

// The fraction is cut before the subtraction: 2.7 takes off 2 and 0.9 nothing, so the caller has
// to gather whole units first.
void QdMarket::DecreaseOpenTime(float fElapsed) { m_kMyShop.Header().i64OpenTime -= static_cast<int64_t>(fElapsed); }

bool QdMarket::FindRegArticle(const Kt::GUID& kItemGuid, tagShopArticle& kOut) const {
  return m_kMyShop.Find(kItemGuid, kOut);
}

bool QdMarket::FindSaleEntry(const Kt::GUID& kItemGuid, tagShopArticle& kOut) const {
  auto it = m_kSaleList.find(kItemGuid);
  if (it == m_kSaleList.end()) return false;
  kOut.kItemGuid = it->second.kArticle.kItemGuid;
  kOut.byMoneyType = it->second.kArticle.byMoneyType;
  kOut.i64Price = it->second.kArticle.i64Price;
  kOut.kItem = it->second.kArticle.kItem;
  return true;
}

// A page before the first or past the last shows the first.
bool QdMarket::FillSalePage(int32_t iPage, std::vector<tagMarketSaleEntry>& kList) {
  // The product is 64 bits wide so that a large page cannot overflow it. With 9 entries page 1
  // starts at 8 and shows one; once that is gone, 8 >= 8 falls back to page 0.
  if (iPage < 0 || static_cast<int64_t>(iPage) * kSalePageSize >= static_cast<int64_t>(m_kSaleList.size())) iPage = 0;
  auto it = m_kSaleList.begin();
  std::advance(it, std::min<size_t>(static_cast<size_t>(iPage) * kSalePageSize, m_kSaleList.size()));
  for (int32_t i = 0; i < kSalePageSize && it != m_kSaleList.end(); ++i, ++it) kList.push_back(it->second);
  // The page really shown is stored, after the fallback, since later redraws of the sold list
  // start from it.
  m_iSalePage = iPage;
  return true;
}

void QdMarket::Clear() {
  // The shop state, the grades and the sale log keep their values here.
  m_kMyShop.Clear();
  m_kSaleList.clear();
}

bool QdMarket::CheckResult(uint8_t byResult) {
  if (byResult == 0) return true;
  // Result 5 shows text 403105.
  CallScript("CommonMsgBoxByTextTable", 403100 + byResult, 1);
  return false;
}
