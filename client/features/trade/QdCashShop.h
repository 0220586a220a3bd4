#pragma once
// The cash shop's state for the program: the catalogue from the table
// packet, the shop and buy types, the dialogs' running totals, the gift box,
// the ranking and the basket.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/trade/tagCashShopGift.h"
#include "client/features/trade/tagCashShopGoods.h"
#include "client/features/trade/tagCashShopRank.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CashShopRecords.h"

class ICashShopCategories;
class ICashShopPreview;
class ICashShopStaticTypes;
struct tagCashShopCategory;

namespace XUI {
class CXUI_Wnd;
}

class QdCashShop {
 public:
  static constexpr size_t kMostBasketGoods = 36;

  static QdCashShop& Instance();

  // The catalogue replaces the goods and the limited sales; the shop keeps
  // its lists.
  void Build(const Kt::GUID& kCatalogue, const CONT_CASHSHOP_TABLE2& kGoodsTable,
             const CONT_CASHSHOP_TABLE3& kLimitedTable);
  const Kt::GUID& GetCatalogueGuid() const { return m_kCatalogueGuid; }
  // A copy of the goods of the number; false when the catalogue has none.
  bool FindGoods(int32_t iGoodsNo, tagCashShopGoods& kOut) const;
  // The first goods, by number, whose first item is the item (goods of kind
  // 3 aside); false for none.
  bool FindGoodsByItemNo(int32_t iItemNo, tagCashShopGoods& kOut) const;
  const std::map<int32_t, tagCashShopGoods>& Goods() const { return m_kGoods; }
  // The goods of the page on screen, which the buy dialogs look in first.
  void ClearShownGoods() { m_kShownGoods.clear(); }
  void AddShownGoods(const tagCashShopGoods& kGoods) { m_kShownGoods[kGoods.iGoodsNo] = kGoods; }
  bool FindShownGoods(int32_t iGoodsNo, tagCashShopGoods& kOut) const;
  // The goods of the display group (the mark), by display order, then
  // number; the count of the list.
  size_t GetDisplayGroupGoods(std::list<tagCashShopGoods>& kOut, uint8_t byGroup) const;

  // The number of that goods; 0 for none.
  int32_t GetGoodsNoByItemNo(int32_t iItemNo) const;
  // The first goods delivering exactly the item that the static type's key
  // names (goods of kind 3 and excluded goods aside); 0 for none.
  int32_t GetStaticGoodsNo(int32_t iType, int32_t iKey) const;

  // Total, remaining and a third count by goods number.
  const CONT_CASHSHOP_TABLE3& GetLimitedTable() const { return m_kLimited; }
  void SetLimitedTable(CONT_CASHSHOP_TABLE3 kTable) { m_kLimited = std::move(kTable); }

  // 0 cash shop, 1 mileage mall, 2 and 3 the window's other pages; another
  // type is reported in a box and refused.
  int32_t GetShopType() const { return m_iShopType; }
  bool SetShopType(int32_t iType);
  // Kept only in the cash shop and the mileage mall.
  int32_t GetViewMode() const { return m_iViewMode; }
  bool SetViewMode(int32_t iMode);
  // 0 cash or 1 mileage; another type is reported in a box and refused.
  int32_t GetBuyType() const { return m_iBuyType; }
  bool SetBuyType(int32_t iType);
  int64_t GetMileageGain() const { return m_i64MileageGain; }
  void SetMileageGain(int64_t i64Gain) { m_i64MileageGain = i64Gain; }
  int64_t GetCurPrice() const { return m_i64CurPrice; }
  void SetCurPrice(int64_t i64Price) { m_i64CurPrice = i64Price; }
  // The cash inventory item a renew dialog prolongs.
  const SItemPos& GetRenewItemPos() const { return m_kRenewItemPos; }
  void SetRenewItemPos(const SItemPos& kPos) { m_kRenewItemPos = kPos; }
  // What a purchase outside the shop asked for, until the answer: a static
  // type and key, or the number of the item to renew.
  int32_t GetStaticType() const { return m_iStaticType; }
  void SetStaticType(int32_t iType) { m_iStaticType = iType; }
  int32_t GetStaticIndex() const { return m_iStaticIndex; }
  void SetStaticIndex(int32_t iIndex) { m_iStaticIndex = iIndex; }
  int32_t GetRenewItemNo() const { return m_iRenewItemNo; }
  void SetRenewItemNo(int32_t iItemNo) { m_iRenewItemNo = iItemNo; }
  void ResetStaticPurchase();
  uint8_t GetUseMileage() const { return m_byUseMileage; }
  void SetUseMileage(uint8_t byUse) { m_byUseMileage = byUse; }
  // Shows the dialog's mileage edit (focused, its text kept) and the frame
  // behind it, or hides both with the edit emptied; the flag follows. A
  // dialog without either leaves the flag cleared and nothing shown.
  void ShowDPEdit(bool bShow, XUI::CXUI_Wnd* pkWnd);
  // A price's share of mileage at the percent.
  static int64_t CalcMileage(int64_t i64Price, int32_t iPercent) { return i64Price * iPercent / 100; }

  // Received gifts to one list, sent ones to the other, in packet order.
  void SetGiftList(const std::vector<tagCashShopGift>& kGifts);
  const std::vector<tagCashShopGift>& GetReceivedGifts() const { return m_kReceivedGifts; }
  const std::vector<tagCashShopGift>& GetSentGifts() const { return m_kSentGifts; }
  // The first received gift of the identifier; a null one removes nothing.
  void RemoveReceivedGift(const Kt::GUID& kGift);
  // Append the five received (flagged) or sent gifts from page x 5 on;
  // nothing for a page past the end.
  void GetFlaggedGiftPage(std::vector<tagCashShopGift>& kOut, int32_t iPage) const;
  void GetUnflaggedGiftPage(std::vector<tagCashShopGift>& kOut, int32_t iPage) const;
  void SetRankList(std::vector<tagCashShopRank> kRanks) { m_kRanks = std::move(kRanks); }
  const std::vector<tagCashShopRank>& GetRankList() const { return m_kRanks; }

  // The basket's slots; a goods number of 0 marks an empty one.
  std::vector<tagCashShopGoods>& Basket() { return m_kBasket; }
  void ClearBasket() { m_kBasket.clear(); }
  // The goods with its first article only, into the first empty slot or at
  // the end: 0; 2 for an unknown goods or one without articles.
  int32_t AddBasketGoods(int32_t iGoodsNo);
  // Empties the slot when it holds that goods; another slot is left alone.
  void RemoveFromBasket(size_t uiSlot, int32_t iGoodsNo);
  size_t GetBasketCount() const;
  // Empties the basket slots whose goods the catalogue no longer sells as
  // it was put in: gone, changed, or without an item or period it had.
  void PrepareEnter();
  // The slot's goods keeps only the period the player picked.
  void SetBasketArticle(size_t uiSlot, const tagCashShopArticle& kArticle);
  // The occupied slots in order, their numbers and goods; false for none.
  bool GetBasketGoods(std::vector<int32_t>& kSlots, std::vector<tagCashShopGoods>& kGoods) const;
  using BonusMileageFn = int64_t (*)(int64_t i64Total);
  // The regions' bonus on a total; none until the catalogue's installer
  // sets it.
  void SetBonusMileage(BonusMileageFn pfnBonus) { m_pfnBonusMileage = pfnBonus; }
  BonusMileageFn GetBonusMileage() const { return m_pfnBonusMileage; }
  int64_t CalcBonusMileage(int64_t i64Total) const {
    return m_pfnBonusMileage != nullptr ? m_pfnBonusMileage(i64Total) : 0;
  }
  // The buy prices in force of the goods' first articles (empty slots
  // aside); the mileage they earn and the bonus of the total are stored as
  // the gain.
  int64_t PaidTotal(const std::vector<tagCashShopGoods>& kGoods, BonusMileageFn pfnBonus);
  int64_t GetBasketTotal() { return PaidTotal(m_kBasket, m_pfnBonusMileage); }
  // The goods on the preview character; false for none or no fitting room.
  bool GetPreviewGoods(std::vector<tagCashShopGoods>& kGoods) const;
  // Their total, the gain stored as the basket's is.
  int64_t GetPreviewTotal();
  void SetPreviewArticle(int32_t iGoodsNo, const tagCashShopArticle& kArticle);

  // The catalogue's categories; without them no category exists.
  void SetCategories(ICashShopCategories* pkCategories) { m_pkCategories = pkCategories; }
  // Top category n of the current shop type, then sub-category n of it.
  bool GetTopCategory(int32_t iIndex, tagCashShopCategory& kOut);
  bool GetSubCategory(int32_t iIndex, tagCashShopCategory& kOut);

  // The static types' table; without it no static goods exists.
  void SetStaticTypes(const ICashShopStaticTypes* pkTypes) { m_pkStaticTypes = pkTypes; }
  const ICashShopStaticTypes* GetStaticTypes() const { return m_pkStaticTypes; }

  // The model view and actor name of the preview character, kept until the
  // next one is made.
  void SetPreviewNames(const std::string& kView, const std::string& kActor) {
    m_kPreviewView = kView;
    m_kPreviewActor = kActor;
  }
  const std::string& GetPreviewViewName() const { return m_kPreviewView; }
  const std::string& GetPreviewActorName() const { return m_kPreviewActor; }
  // The fitting room the preview uses; without it nothing is previewed.
  void SetPreview(ICashShopPreview* pkPreview) { m_pkPreview = pkPreview; }
  ICashShopPreview* GetPreview() const { return m_pkPreview; }

  // Back to a program that has not seen the shop; the categories', the
  // static types' and the preview's sources stay.
  void Clear();

 private:
  Kt::GUID m_kCatalogueGuid;
  std::map<int32_t, tagCashShopGoods> m_kGoods;
  std::map<int32_t, tagCashShopGoods> m_kShownGoods;
  CONT_CASHSHOP_TABLE3 m_kLimited;
  int32_t m_iShopType = 0;
  int32_t m_iViewMode = 0;
  int32_t m_iBuyType = 0;
  int64_t m_i64MileageGain = 0;
  int64_t m_i64CurPrice = 0;
  uint8_t m_byUseMileage = 0;
  SItemPos m_kRenewItemPos;
  int32_t m_iStaticType = -1;
  int32_t m_iStaticIndex = -1;
  int32_t m_iRenewItemNo = 0;
  std::vector<tagCashShopGift> m_kReceivedGifts;
  std::vector<tagCashShopGift> m_kSentGifts;
  std::vector<tagCashShopRank> m_kRanks;
  std::vector<tagCashShopGoods> m_kBasket;
  ICashShopCategories* m_pkCategories = nullptr;
  const ICashShopStaticTypes* m_pkStaticTypes = nullptr;
  ICashShopPreview* m_pkPreview = nullptr;
  std::string m_kPreviewView;
  std::string m_kPreviewActor;
  BonusMileageFn m_pfnBonusMileage = nullptr;
};
