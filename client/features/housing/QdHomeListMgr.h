#pragma once
// Every house the server listed, the visitors and invitation letters of the
// player's own house, and the filtered, paged boards the housing windows
// show: the town board and the side-job board. Lists are replaced whole by
// their packets; the boards are rebuilt whenever a source or a filter
// changes.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "base/text/GUID.h"
#include "client/features/housing/HomeAddrOrder.h"
#include "client/features/housing/SHomeInvitation.h"
#include "client/features/housing/SHomeVisitor.h"
#include "client/features/housing/SHouseInfo.h"
#include "client/features/housing/SSideJobBoardRow.h"
#include "client/ui/QdPageControl.h"
#include "rules/units/SHomeAddr.h"

namespace Kt {
class Stream;
}

class QdHomeListMgr {
 public:
  using CONT_HOUSE = std::map<SHomeAddr, SHouseInfo, HomeAddrOrder>;
  using CONT_SIDE_JOB_ROW = std::vector<SSideJobBoardRow>;

  static constexpr int32_t kBoardRowsPerPage = 15;
  static constexpr int32_t kLetterRowsPerPage = 8;
  static constexpr int32_t kPagesPerGroup = 5;
  static constexpr int32_t kViewTypeCount = 5;
  static constexpr int32_t kSideJobCategoryCount = 8;

  QdHomeListMgr();
  static QdHomeListMgr& Instance();
  // The side job's category (its display type), 1 to 7; 0 for a pair no
  // category names.
  static int32_t SideJobCategory(uint32_t uiType, int32_t iKind);

  // The open towns and the town list from the home-town table.
  void Init();

  // Replace their list; a list that does not read whole changes nothing.
  bool ReadHouseList(Kt::Stream& kPacket);
  bool ReadVisitors(Kt::Stream& kPacket);
  bool ReadInvitations(Kt::Stream& kPacket);
  // In all houses and on the town board; false when either lacks it.
  bool SetHouseBid(const SHomeAddr& kAddr, int64_t i64Bid);

  // False, nothing changed, for a value out of range or a town not open;
  // town 0 is every town.
  bool SetTownBoardViewType(int32_t iType);
  bool SetTownBoardTown(int32_t iTown);
  bool SetSideJobCategory(int32_t iCategory);
  bool SetSideJobTown(int32_t iTown);
  void ResetTownBoardFilter();
  void ResetSideJobFilter();

  bool GetHouse(const SHomeAddr& kAddr, SHouseInfo& kOut) const;
  void GetTownHouses(int16_t sTown, CONT_HOUSE& kOut) const;
  void GetTownBoardPage(CONT_HOUSE& kOut) const;
  void GetSideJobPage(CONT_SIDE_JOB_ROW& kOut) const;
  bool GetInvitationPage(std::list<SHomeInvitation>& kOut) const;
  bool GetVisitors(std::list<SHomeVisitor>& kOut) const;
  bool DeleteVisitor(const Kt::GUID& kVisitor);
  // A made-up house for trying the boards out.
  bool AddTestHouse(const SHomeAddr& kAddr);

  QdPageControl& TownBoardPager() { return m_kTownBoardPager; }
  QdPageControl& LetterPager() { return m_kLetterPager; }
  QdPageControl& SideJobPager() { return m_kSideJobPager; }
  const CONT_HOUSE& TownBoard() const { return m_kTownBoard; }
  // The towns some listed house stands in, ascending.
  std::set<int16_t> TownsWithHouses() const;
  int16_t TownBoardTown() const { return m_sTownBoardTown; }
  int32_t TownBoardViewType() const { return m_iTownBoardViewType; }
  // Ascending.
  const std::set<int16_t>& OpenTowns() const { return m_kOpenTowns; }
  // A town whose table row marks it as apartments.
  bool IsAptTown(int16_t sTown) const { return m_kClosedTowns.count(sTown) != 0; }
  int32_t GetTownCount() const { return static_cast<int32_t>(m_kTownList.size()); }
  // 0 outside the list.
  int32_t GetTownNoAt(int32_t iIndex) const;
  // The record of the house the player is in, as its windows last asked.
  SHouseInfo& CurrentHouse() { return m_kCurrentHouse; }
  // The start price (copper) of the house a withdrawal from auction is
  // asked for; the confirmation needs half of it in the player's money.
  int64_t GetUnregistPrice() const { return m_i64UnregistPrice; }
  void SetUnregistPrice(int64_t i64Price) { m_i64UnregistPrice = i64Price; }
  void SetCashShopOpen(bool bOpen) { m_byCashShop = bOpen ? 1 : 0; }
  bool IsUseCashShop() const { return m_byCashShop != 0; }

 private:
  void RebuildTownBoard();
  void RebuildSideJobBoard();
  bool IsKnownTown(int32_t iTown) const;

  CONT_HOUSE m_kHouses;
  CONT_HOUSE m_kTownBoard;
  SHouseInfo m_kCurrentHouse;
  int64_t m_i64UnregistPrice = 0;
  std::set<int16_t> m_kOpenTowns;
  // Towns with a table row whose kind is 0 (closed, or apartments).
  std::set<int16_t> m_kClosedTowns;
  int16_t m_sTownBoardTown = 0;
  int32_t m_iTownBoardViewType = 0;
  CONT_SIDE_JOB_ROW m_kSideJobRows;
  int16_t m_sSideJobTown = 0;
  int32_t m_iSideJobCategory = 0;
  std::list<SHomeVisitor> m_kVisitors;
  std::list<SHomeInvitation> m_kLetters;
  QdPageControl m_kTownBoardPager;
  QdPageControl m_kLetterPager;
  QdPageControl m_kSideJobPager;
  uint8_t m_byCashShop = 0;
  std::vector<int16_t> m_kTownList;
};
