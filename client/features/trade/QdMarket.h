#pragma once
// The player's own market shop: header and registered articles, its state,
// the grade the window shows and the sale list waiting to be collected.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/trade/tagMarketSaleEntry.h"
#include "client/features/trade/tagMarketSaleLog.h"
#include "client/features/trade/tagMyShopInfo.h"

namespace Kt {
class Stream;
}
class QdInventory;
namespace XUI {
class CXUI_Wnd;
}

class QdMarket {
 public:
  enum EShopState : int32_t { STATE_NONE = 0, STATE_OPEN = 1, STATE_SUSPENDED = 2 };
  static constexpr int32_t kSalePageSize = 8;
  static constexpr uint8_t kLastLogMarker = 37;

  static QdMarket& Instance();
  virtual ~QdMarket() = default;

  void SetCurrentMarketGrade(int32_t iGrade);
  void SetPrevMarketGrade(int32_t iGrade);
  int32_t GetCurrentMarketGrade() const { return m_iCurGrade; }
  int32_t GetPrevMarketGrade() const { return m_iPrevGrade; }
  void RevertMarketGrade();

  // Result codes of the registration: 0 done, 1 no player, 2 present or not
  // added, 3 limit of the grade, 5 the shop trades, 6 nothing registered,
  // 7 not found, 12 no free slot, 13 the sale list is over its limit.
  int32_t AddRegArticle(const tagShopRegItem& kItem, const tagShopArticle& kArticle, int32_t iChosenGrade);
  int32_t DelRegArticle(const Kt::GUID& kItemGuid);
  // 0 sent, 1 refused; nothing is sent without an item at the position.
  int32_t RequestMinimumCost(const SItemPos& kPos, const Kt::GUID& kItemGuid);
  // Prepares a new shop and hands its opening request (16142) to the
  // window's confirmation: 0 done, 1 no player, 4 no grade item, 6 nothing
  // registered.
  int32_t RequestShopOpen(const std::wstring& kShopName, int32_t iGrade);
  // The item a paid grade needs; 0 for grade 0.
  static int32_t GradeItemNo(int32_t iGrade);
  // The grade item's place in the bag; false without it. Grade 0 needs
  // none and gives an empty place.
  static bool FindGradeItem(const QdInventory& kInventory, int32_t iGrade, SItemPos& kPos);
  static bool HasFreeInvenSlot(int32_t iItemNo);
  // A sellable bag item at the position fills the registration window's
  // item slot: the slot's record, the item's GUID on its form, the name and
  // the price edit's focus.
  void SetRegItemFromCursor(XUI::CXUI_Wnd* pkIcon, const SItemPos& kPos);

  static uint64_t GetClassMask(int32_t iClass);
  static int32_t GetMaxRegCount(int32_t iGrade);
  static int64_t GetGradeOpenTime(int32_t iGrade);
  // The HP a new shop of the grade gets from its grade item.
  static int64_t GetGradeKeepTime(int32_t iGrade);
  void DecreaseOpenTime(float fElapsed);

  bool FindRegArticle(const Kt::GUID& kItemGuid, tagShopArticle& kOut) const;
  bool FindSaleEntry(const Kt::GUID& kItemGuid, tagShopArticle& kOut) const;
  bool FillSalePage(int32_t iPage, std::vector<tagMarketSaleEntry>& kList);
  void Clear();
  // True for 0; another result shows text 403100 + result.
  static bool CheckResult(uint8_t byResult);

  // Replies 16105, 16109, 16129, 16133, 16137, 16145, 16149 (the flag for
  // the window), 16157, 16164 and 16168.
  void OnRecvRegArticle(Kt::Stream& kPacket);
  void OnRecvDelRegArticle(Kt::Stream& kPacket);
  void OnRecvSoldReceive(Kt::Stream& kPacket);
  void OnRecvMinimumCost(Kt::Stream& kPacket);
  void OnRecvMyShopInfo(Kt::Stream& kPacket);
  void OnRecvShopOpen(Kt::Stream& kPacket);
  bool OnRecvShopInfoChange(Kt::Stream& kPacket, uint8_t& byFlag);
  void OnRecvShopState(Kt::Stream& kPacket);
  void OnRecvShopClose(Kt::Stream& kPacket);
  void OnRecvSaleLog(Kt::Stream& kPacket);

  tagMyShopInfo m_kMyShop;
  int32_t m_iShopState = STATE_NONE;
  std::map<Kt::GUID, tagMarketSaleEntry> m_kSaleList;
  int32_t m_iSalePage = 0;
  // The market window's tab (lwMarket::ETab).
  uint8_t m_byCurTab = 0;
  bool m_bSearchWait = false;
  float m_fSearchBlockUntil = 0.0f;
  bool m_bRequestWait = false;
  Kt::GUID m_kPendingGuid;
  int32_t m_iPrevGrade = 0;
  int32_t m_iCurGrade = 0;
  std::vector<tagMarketSaleLog> m_kSaleLog;
  int32_t m_iMaxSaleEntries = 0;
  // The world time the open time last counted down at; set by its first display.
  std::optional<float> m_fOpenTimeTick;

 private:
  void ApplyShopInfoChange(int64_t i64OpenTime, int64_t i64GradeTime, int32_t iPoints, const std::wstring& kName,
                           int32_t iGrade);
  void RebuildSaleList(uint32_t dwStamp);
};
