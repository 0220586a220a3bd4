#pragma once
// The apartment side of the home towns: the homes of the entry window's
// town with its pager, and the requests and answers of entering, leaving,
// buying and selling an apartment. One for the program; the server's
// answers reach it through the packet fallback chain.
#include <cstdint>

#include "client/features/housing/QdHomeListMgr.h"
#include "client/ui/QdPageControl.h"

class QdMyHome;
struct SHomeAddr;

namespace Kt {
class GUID;
class Stream;
}  // namespace Kt

class QdHomeRenew {
 public:
  static constexpr int32_t kEnterRowsPerPage = 10;
  static constexpr int32_t kPagesPerGroup = 5;

  QdHomeRenew();
  static QdHomeRenew& Instance();

  // The town table has the town's row and its kind is 0.
  static bool IsAptTown(int32_t iTown);
  // The house unit of the current world's house; null elsewhere.
  static QdMyHome* GetHomeUnit();
  // 17203, asked first when the player is in an expedition or a party;
  // nothing for the empty address.
  static void RequestMyhomeEnter(const SHomeAddr& kAddr);
  static void SendBuyRequest(bool bPriceQuery, int16_t sTown);
  static void SendExitRequest(const Kt::GUID& kHouse, bool bFlag);
  // The question with the sale request in it.
  static void AskSellApartment();

  // False for a type it does not take, so the next handler gets it.
  bool ProcessPacket(uint16_t usType, Kt::Stream& kPacket);

  int32_t GetEnterTownNo() const { return m_iEnterTownNo; }
  void SetEnterTownNo(int32_t iTown) { m_iEnterTownNo = iTown; }
  QdPageControl& EnterPage() { return m_kEnterPage; }
  const QdHomeListMgr::CONT_HOUSE& EnterHomes() const { return m_kEnterHome; }
  // The homes of the entry window's town from the house list, the pager
  // counted anew.
  void TakeEnterHomes();

 private:
  int32_t m_iEnterTownNo = 0;
  QdPageControl m_kEnterPage;
  QdHomeListMgr::CONT_HOUSE m_kEnterHome;
};
