/*
 * Keeps the cash shop's goods, basket, gifts and purchase choices in one shared object and answers
 * the dialogs from them. Build fills the goods map, the find methods hand out copies of its
 * entries, and AddBasketGoods puts such a copy into the basket. Those copies outlive a new
 * catalogue, so PrepareEnter compares them with the goods map again and empties the slots that no
 * longer match. Basket and preview totals both run through PaidTotal, which also overwrites the
 * one stored mileage gain. Categories, static types, the preview and the mileage bonus come
 * through pointers set from outside, and each may be null.
 */
#include "client/features/trade/QdCashShop.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "base/util/NeutralRegistry.h"
#include "client/app/QdError.h"
#include "client/features/trade/ICashShopCategories.h"
#include "client/features/trade/ICashShopPreview.h"
#include "client/features/trade/ICashShopStaticTypes.h"
#include "client/features/trade/WindowChildren.h"
#include "client/features/trade/tagCashShopCategory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

// Bundles and the like: never the answer of an item lookup.
constexpr uint8_t kBundleKind = 3;

bool RefuseType() {
  NiAppMessageBox("Unknown ShopType", "QdCashShop::SetShopType()", 0);
  return false;
}

}  // namespace

QdCashShop& QdCashShop::Instance() {
  static QdCashShop kShop;
  return kShop;
}

// The shown goods and the basket are not touched, so after a rebuild their copies can differ from
// m_kGoods until the page is filled again and PrepareEnter has run.
void QdCashShop::Build(const Kt::GUID& kCatalogue, const CONT_CASHSHOP_TABLE2& kGoodsTable,
                       const CONT_CASHSHOP_TABLE3& kLimitedTable) {
  m_kCatalogueGuid = kCatalogue;
  m_kLimited = kLimitedTable;
  m_kGoods.clear();
  for (const auto& [iKey, kRecord] : kGoodsTable) m_kGoods.emplace(iKey, tagCashShopGoods::FromRecord(kRecord));
}

// When the number is unknown kOut keeps what it held, so test the result before reading it. The
// entry is copied, and changing the copy leaves the catalogue alone.
bool QdCashShop::FindGoods(int32_t iGoodsNo, tagCashShopGoods& kOut) const {
  const auto it = m_kGoods.find(iGoodsNo);
  if (it == m_kGoods.end()) return false;
  kOut = it->second;
  return true;
}

bool QdCashShop::FindShownGoods(int32_t iGoodsNo, tagCashShopGoods& kOut) const {
  const auto it = m_kShownGoods.find(iGoodsNo);
  if (it == m_kShownGoods.end()) return false;
  kOut = it->second;
  return true;
}

// Sorts in a list of its own and then moves the nodes behind whatever kOut already holds, so
// earlier entries keep their place. The returned count includes them: 2 entries held and 3 found
// give 5.
size_t QdCashShop::GetDisplayGroupGoods(std::list<tagCashShopGoods>& kOut, uint8_t byGroup) const {
  std::list<tagCashShopGoods> kGroup;
  for (const auto& [iGoodsNo, kGoods] : m_kGoods) {
    if (kGoods.byMark == byGroup) kGroup.push_back(kGoods);
  }
  kGroup.sort([](const tagCashShopGoods& kLeft, const tagCashShopGoods& kRight) {
    // The order is compared as a signed number, so an order of 65535 counts as -1 and comes before
    // 0. The goods number settles equal orders.
    return std::make_tuple(static_cast<int16_t>(kLeft.wOrder), kLeft.iGoodsNo) <
           std::make_tuple(static_cast<int16_t>(kRight.wOrder), kRight.iGoodsNo);
  });
  kOut.splice(kOut.end(), kGroup);
  return kOut.size();
}

bool QdCashShop::FindGoodsByItemNo(int32_t iItemNo, tagCashShopGoods& kOut) const {
  for (const auto& [iGoodsNo, kGoods] : m_kGoods) {
    // The emptiness test has to stand before front(), which is undefined on an empty list.
    if (kGoods.byKind == kBundleKind || kGoods.kItems.empty() || kGoods.kItems.front().first != iItemNo) continue;
    kOut = kGoods;
    return true;
  }
  return false;
}

int32_t QdCashShop::AddBasketGoods(int32_t iGoodsNo) {
  tagCashShopGoods kGoods;
  if (!FindGoods(iGoodsNo, kGoods) || kGoods.kArticles.empty()) return 2;
  // Only the article at begin() stays, which is also the one PaidTotal charges. The test for empty
  // articles above makes the std::next valid.
  kGoods.kArticles.erase(std::next(kGoods.kArticles.begin()), kGoods.kArticles.end());
  // An emptied slot is used again before the basket grows, and no slot is ever shifted, so the
  // slot numbers given out by GetBasketGoods stay valid.
  const auto kEmpty = std::find_if(m_kBasket.begin(), m_kBasket.end(),
                                   [](const tagCashShopGoods& kSlot) { return kSlot.iGoodsNo == 0; });
  if (kEmpty != m_kBasket.end()) {
    *kEmpty = std::move(kGoods);
  } else {
    m_kBasket.push_back(std::move(kGoods));
  }
  return 0;
}

// Only the number is zeroed; the slot keeps its other old data until it is overwritten, so readers
// must test iGoodsNo first. Comparing the number keeps an outdated slot index from emptying goods
// put there since.
void QdCashShop::RemoveFromBasket(size_t uiSlot, int32_t iGoodsNo) {
  if (uiSlot < m_kBasket.size() && m_kBasket[uiSlot].iGoodsNo == iGoodsNo) m_kBasket[uiSlot].iGoodsNo = 0;
}

namespace {

// Compares everything except the items and articles, which StillSold checks on its own because
// there the catalogue may hold more than the copy.
bool SameDescription(const tagCashShopGoods& kA, const tagCashShopGoods& kB) {
  return kA.iGoodsNo == kB.iGoodsNo && kA.iCategoryNo == kB.iCategoryNo &&
         std::equal(std::begin(kA.abyLayout), std::end(kA.abyLayout), std::begin(kB.abyLayout)) &&
         kA.kIconPath == kB.kIconPath && kA.kName == kB.kName && kA.kDescription == kB.kDescription &&
         kA.byExclusion == kB.byExclusion && kA.byKind == kB.byKind && kA.dwSaleStart == kB.dwSaleStart &&
         kA.dwSaleEnd == kB.dwSaleEnd && kA.iMileagePercent == kB.iMileagePercent && kA.byMark == kB.byMark &&
         kA.wOrder == kB.wOrder;
}

// The basket's copy still describes the catalogue's goods, whose items and
// periods include the copy's.
bool StillSold(const tagCashShopGoods& kCopy, const tagCashShopGoods& kNow) {
  if (!SameDescription(kCopy, kNow)) return false;
  for (const auto& kItem : kCopy.kItems) {
    if (std::find(kNow.kItems.begin(), kNow.kItems.end(), kItem) == kNow.kItems.end()) return false;
  }
  // A basket copy holds one article while the catalogue may list several, so plain equality would
  // reject unchanged goods. A copy with one period passes against three as long as that one is
  // still there with the same bytes.
  for (const auto& [kKey, kArticle] : kCopy.kArticles) {
    const auto kFound = kNow.kArticles.find(kKey);
    if (kFound == kNow.kArticles.end() || kFound->second.ToBytes() != kArticle.ToBytes()) return false;
  }
  return true;
}

}  // namespace

void QdCashShop::PrepareEnter() {
  for (tagCashShopGoods& kSlot : m_kBasket) {
    if (kSlot.iGoodsNo == 0) continue;
    const auto kNow = m_kGoods.find(kSlot.iGoodsNo);
    if (kNow == m_kGoods.end() || !StillSold(kSlot, kNow->second)) kSlot.iGoodsNo = 0;
  }
}

// Leaves the picked article as the only one, which makes it the one PaidTotal reads. It is not
// compared with the catalogue here; PrepareEnter does that.
void QdCashShop::SetBasketArticle(size_t uiSlot, const tagCashShopArticle& kArticle) {
  if (uiSlot >= m_kBasket.size() || m_kBasket[uiSlot].iGoodsNo == 0) return;
  auto& kArticles = m_kBasket[uiSlot].kArticles;
  kArticles.clear();
  kArticles[{kArticle.byTimeUnit, kArticle.iPeriod}] = kArticle;
}

size_t QdCashShop::GetBasketCount() const {
  return static_cast<size_t>(std::count_if(m_kBasket.begin(), m_kBasket.end(),
                                           [](const tagCashShopGoods& kSlot) { return kSlot.iGoodsNo != 0; }));
}

// Both lists are appended to in step, so equal indexes belong together. Pass them empty: earlier
// entries would stay in front and make the result true even for an empty basket.
bool QdCashShop::GetBasketGoods(std::vector<int32_t>& kSlots, std::vector<tagCashShopGoods>& kGoods) const {
  for (size_t uiSlot = 0; uiSlot < m_kBasket.size(); ++uiSlot) {
    if (m_kBasket[uiSlot].iGoodsNo == 0) continue;
    kSlots.push_back(static_cast<int32_t>(uiSlot));
    kGoods.push_back(m_kBasket[uiSlot]);
  }
  return !kGoods.empty();
}

int64_t QdCashShop::PaidTotal(const std::vector<tagCashShopGoods>& kGoods, BonusMileageFn pfnBonus) {
  int64_t i64Total = 0;
  int64_t i64Gain = 0;
  for (const tagCashShopGoods& kSlot : kGoods) {
    if (kSlot.iGoodsNo == 0 || kSlot.kArticles.empty()) continue;
    const int64_t i64Price = kSlot.kArticles.begin()->second.BuyPrice();
    i64Total += i64Price;
    // The share is cut to a whole number for each slot: 333 at 10 percent gives 33, and together
    // with 1000 at 5 percent the gain is 83.
    i64Gain += CalcMileage(i64Price, kSlot.iMileagePercent);
  }
  // The bonus is worked out once on the full total, not per slot. The stored gain is replaced on
  // every call, so it belongs to whichever total was asked for last.
  m_i64MileageGain = i64Gain + (pfnBonus != nullptr ? pfnBonus(i64Total) : 0);
  return i64Total;
}

bool QdCashShop::GetPreviewGoods(std::vector<tagCashShopGoods>& kGoods) const {
  kGoods.clear();
  if (m_pkPreview != nullptr) m_pkPreview->GetPreviewGoods(kGoods);
  return !kGoods.empty();
}

// An empty preview still goes through PaidTotal, so the gain left by an earlier basket total is
// replaced here too.
int64_t QdCashShop::GetPreviewTotal() {
  std::vector<tagCashShopGoods> kGoods;
  GetPreviewGoods(kGoods);
  return PaidTotal(kGoods, m_pfnBonusMileage);
}

void QdCashShop::SetPreviewArticle(int32_t iGoodsNo, const tagCashShopArticle& kArticle) {
  if (m_pkPreview != nullptr) m_pkPreview->SetPreviewArticle(iGoodsNo, kArticle);
}

void QdCashShop::SetGiftList(const std::vector<tagCashShopGift>& kGifts) {
  m_kReceivedGifts.clear();
  m_kSentGifts.clear();
  for (const tagCashShopGift& kGift : kGifts) (kGift.byReceived != 0 ? m_kReceivedGifts : m_kSentGifts).push_back(kGift);
}

void QdCashShop::RemoveReceivedGift(const Kt::GUID& kGift) {
  if (kGift.IsNull()) return;
  const auto it = std::find_if(m_kReceivedGifts.begin(), m_kReceivedGifts.end(),
                               [&kGift](const tagCashShopGift& kHeld) { return kHeld.kGiftGuid == kGift; });
  if (it != m_kReceivedGifts.end()) m_kReceivedGifts.erase(it);
}

namespace {

constexpr size_t kGiftsPerPage = 5;

void AppendGiftPage(const std::vector<tagCashShopGift>& kGifts, int32_t iPage, std::vector<tagCashShopGift>& kOut) {
  // The negative test comes first because the cast would turn -1 into a huge page number. With 12
  // gifts, page 2 starts at 10 and gives the last two, while page 3 would start at 15 and adds
  // nothing.
  if (iPage < 0 || static_cast<size_t>(iPage) * kGiftsPerPage >= kGifts.size()) return;
  const size_t uiFirst = static_cast<size_t>(iPage) * kGiftsPerPage;
  const size_t uiEnd = std::min(kGifts.size(), uiFirst + kGiftsPerPage);
  kOut.insert(kOut.end(), kGifts.begin() + static_cast<ptrdiff_t>(uiFirst),
              kGifts.begin() + static_cast<ptrdiff_t>(uiEnd));
}

}  // namespace

void QdCashShop::GetFlaggedGiftPage(std::vector<tagCashShopGift>& kOut, int32_t iPage) const {
  AppendGiftPage(m_kReceivedGifts, iPage, kOut);
}

void QdCashShop::GetUnflaggedGiftPage(std::vector<tagCashShopGift>& kOut, int32_t iPage) const {
  AppendGiftPage(m_kSentGifts, iPage, kOut);
}

void QdCashShop::ShowDPEdit(bool bShow, XUI::CXUI_Wnd* pkWnd) {
  if (pkWnd == nullptr) return;
  XUI::CXUI_Edit* pkEdit = FindEdit(pkWnd, L"EDT_DP");
  XUI::CXUI_Wnd* pkBackground = FindChild(pkWnd, L"SFRM_DPNUM_BG");
  if (pkEdit == nullptr || pkBackground == nullptr) {
    // Cleared even when bShow is true, since the player would have no edit to enter mileage in. A
    // null window, by contrast, leaves the flag as it was.
    m_byUseMileage = 0;
    return;
  }
  pkEdit->VVisible(bShow);
  pkBackground->VVisible(bShow);
  if (bShow) {
    pkEdit->VSetEditFocus(true);
  } else {
    pkEdit->SetEditText(L"", false);
  }
  m_byUseMileage = bShow ? 1 : 0;
}

bool QdCashShop::SetShopType(int32_t iType) {
  if (iType < 0 || iType > 3) return RefuseType();
  m_iShopType = iType;
  return true;
}

bool QdCashShop::SetBuyType(int32_t iType) {
  if (iType != 0 && iType != 1) return RefuseType();
  m_iBuyType = iType;
  return true;
}

bool QdCashShop::SetViewMode(int32_t iMode) {
  // Shop types 2 and 3 are refused quietly, without the box the type setters show, and the earlier
  // mode stays.
  if (m_iShopType != 0 && m_iShopType != 1) return false;
  m_iViewMode = iMode;
  return true;
}

// Assigning a fresh object resets every field, including ones added later. A new pointer set from
// outside must therefore be saved and put back here like these four, or it is lost.
void QdCashShop::Clear() {
  ICashShopCategories* pkCategories = m_pkCategories;
  const BonusMileageFn pfnBonus = m_pfnBonusMileage;
  const ICashShopStaticTypes* pkStaticTypes = m_pkStaticTypes;
  ICashShopPreview* pkPreview = m_pkPreview;
  *this = QdCashShop();
  m_pkPreview = pkPreview;
  m_pkCategories = pkCategories;
  m_pfnBonusMileage = pfnBonus;
  m_pkStaticTypes = pkStaticTypes;
}

void QdCashShop::ResetStaticPurchase() {
  m_iStaticType = -1;
  m_iStaticIndex = -1;
  m_iRenewItemNo = 0;
}

int32_t QdCashShop::GetGoodsNoByItemNo(int32_t iItemNo) const {
  tagCashShopGoods kGoods;
  return FindGoodsByItemNo(iItemNo, kGoods) ? kGoods.iGoodsNo : 0;
}

// Stricter than GetGoodsNoByItemNo: if goods 100 deliver items A and B and goods 200 only A, that
// method answers 100 for A and this one 200.
int32_t QdCashShop::GetStaticGoodsNo(int32_t iType, int32_t iKey) const {
  if (m_pkStaticTypes == nullptr) return 0;
  const int32_t iItemNo = m_pkStaticTypes->GetCSTypeItemNo(iType, iKey);
  if (iItemNo == 0) return 0;
  for (const auto& [iGoodsNo, kGoods] : m_kGoods) {
    if (kGoods.byKind != kBundleKind && kGoods.kItems.size() == 1 && kGoods.byExclusion == 0 &&
        kGoods.kItems.front().first == iItemNo) {
      return iGoodsNo;
    }
  }
  return 0;
}

bool QdCashShop::GetTopCategory(int32_t iIndex, tagCashShopCategory& kOut) {
  return m_pkCategories != nullptr && m_pkCategories->SelectTopCategory(iIndex, kOut);
}

// Depends on the top category chosen last, so GetTopCategory has to be called before it.
bool QdCashShop::GetSubCategory(int32_t iIndex, tagCashShopCategory& kOut) {
  return m_pkCategories != nullptr && m_pkCategories->SelectSubCategory(iIndex, kOut);
}

NEUTRAL_HOOK(QdCashShop, SetBonusMileage, [] { return QdCashShop::Instance().GetBonusMileage() != nullptr; });
