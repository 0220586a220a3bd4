/*
 * Feeds server packets written as hex text to the market singleton and checks the shop state,
 * header, articles and sale list that result. Numbers in the hex text are little-endian, so E8 03
 * is 1000. Because the market outlives each test, the first fixture resets it before every one.
 * The second fixture builds on the first and adds a local player and a capture of outgoing
 * packets, which separates articles kept at the client from requests sent to the server. The last
 * test goes through the installed shop port instead of calling the market directly.
 */
#include "client/features/trade/QdMarket.h"

#include <gtest/gtest.h>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "testing/Fixture.h"

namespace {

using markettest::Article;
using markettest::Guid;
using markettest::HexByte;
using markettest::GuidOf;
using markettest::Packet;

// Buyer "b", item 7, two of it, no enchantment, 1000 copper in game money,
// flag 0, a zero time, fee 10 percent.
std::string Log(const char* guid, const char* price = "E8 03") {
  // Names are a four-byte length and then two bytes per character, so "b" is 01 00 00 00 62 00.
  // The price argument gives only the low two of eight bytes; the zeros after it supply the rest.
  return Guid(guid) + "01 00 00 00 62 00  07 00 00 00  02 00 " + Guid("00") + Guid("00") + price +
         " 00 00 00 00 00 00  00 00 " + Guid("00") + "0A 00 00 00 ";
}

class MarketOwnShopTest : public markettest::MarketTest {
 protected:
  void SetUp() override {
    MarketTest::SetUp();
    // The base set-up has to run before this. The fields below are then set one by one, as tests
    // write them directly or through packets and the singleton would keep the values.
    market.Clear();
    market.m_kSaleLog.clear();
    market.m_iShopState = QdMarket::STATE_NONE;
    market.m_kMyShop.SetHeader(tagMarketShopHeader());
    market.m_iCurGrade = 0;
    market.m_iPrevGrade = 0;
  }

  // A closing sale-log packet of n entries, GUID bytes 10, 11, ...
  void ReceiveSaleList(int n) {
    // 25 is hexadecimal for marker 37, the closing one. The count fills only the lowest of its
    // four bytes, which is enough for the at most 20 entries used here.
    std::string kHex = "25 " + HexByte(n) + "00 00 00 ";
    // HexByte's text is cut to its two digits, since Log wants a bare GUID byte. The temporary
    // string lives until the end of the full expression, so the pointer is valid throughout the
    // call.
    for (int i = 0; i < n; ++i) kHex += Log(HexByte(0x10 + i).substr(0, 2).c_str());
    // The tail that a closing packet carries after its records: an eight-byte stamp, here zero,
    // and the entry limit, 0x32 or 50.
    kHex += "00 00 00 00 00 00 00 00  32 00 00 00";
    Kt::Stream kPacket = Packet(kHex);
    market.OnRecvSaleLog(kPacket);
  }

  QdMarket& market = QdMarket::Instance();
};

TEST_F(MarketOwnShopTest, GradeLimitsMasksAndTheGradeChoice) {
  EXPECT_EQ(QdMarket::GetMaxRegCount(0), 5);
  EXPECT_EQ(QdMarket::GetMaxRegCount(1), 10);
  EXPECT_EQ(QdMarket::GetMaxRegCount(2), 20);
  // A grade outside the known ones gets the limit of grade 0.
  EXPECT_EQ(QdMarket::GetMaxRegCount(7), 5);
  EXPECT_EQ(QdMarket::GetGradeOpenTime(1), 259200);
  EXPECT_EQ(QdMarket::GetGradeOpenTime(0), 0);
  // In these masks the lowest bit set is the class asked for: 0x62 holds bits 1, 5 and 6, 0x10 is
  // bit 4, and the third mask starts at bit 52. Class 5 has an empty mask although bit 5 is set in
  // that of class 1.
  EXPECT_EQ(QdMarket::GetClassMask(1), 0x0000000000606062ull);
  EXPECT_EQ(QdMarket::GetClassMask(4), 0x0000000018181810ull);
  EXPECT_EQ(QdMarket::GetClassMask(52), 0x0550000000000000ull);
  EXPECT_EQ(QdMarket::GetClassMask(5), 0u);
  market.SetCurrentMarketGrade(2);
  // Grade 3 is out of range and is ignored, so 2 stays. The revert then exchanges the two grades,
  // 2 and 0, and a previous grade of -1 is refused in the same way.
  market.SetCurrentMarketGrade(3);
  EXPECT_EQ(market.GetCurrentMarketGrade(), 2);
  EXPECT_EQ(market.GetPrevMarketGrade(), 0);
  market.RevertMarketGrade();
  EXPECT_EQ(market.GetCurrentMarketGrade(), 0);
  EXPECT_EQ(market.GetPrevMarketGrade(), 2);
  market.SetPrevMarketGrade(-1);
  EXPECT_EQ(market.GetPrevMarketGrade(), 2);
}

TEST_F(MarketOwnShopTest, TheSaleListChangesOnlyWithTheClosingLogPacket) {
  // Marker 0: one record, only logged.
  Kt::Stream kFirst = Packet("00 01 00 00 00 " + Log("10"));
  market.OnRecvSaleLog(kFirst);
  EXPECT_EQ(market.m_kSaleLog.size(), 1u);
  EXPECT_TRUE(market.m_kSaleList.empty());
  // Marker 37: a second record of the same GUID (price 2000) and another;
  // stamp 0x1'00000005, limit 50.
  Kt::Stream kLast = Packet("25 02 00 00 00 " + Log("10", "D0 07") + Log("11") +
                            "05 00 00 00 01 00 00 00  32 00 00 00");
  market.OnRecvSaleLog(kLast);
  EXPECT_EQ(market.m_iMaxSaleEntries, 50);
  // Three records are logged by now but they carry two GUIDs. The list is built from the whole
  // log, including the record that came with marker 0.
  ASSERT_EQ(market.m_kSaleList.size(), 2u);
  const tagMarketSaleEntry& kEntry = market.m_kSaleList.at(GuidOf("10"));
  // The first record of a GUID wins: 1000 from the earlier packet stays and the later 2000 is
  // dropped.
  EXPECT_EQ(kEntry.kArticle.i64Price, 1000);
  // Only the low 32 bits of the stamp are kept, so 0x1'00000005 becomes 5.
  EXPECT_EQ(kEntry.dwStamp, 5u);
  EXPECT_EQ(kEntry.iFeePercent, 10);
  EXPECT_EQ(kEntry.kBuyerName, L"b");
  // The fee comes off the price: 10 percent of 1000 is 100, leaving 900.
  EXPECT_EQ(kEntry.NetAmount(), 900);
  EXPECT_EQ(kEntry.kArticle.kItem.ItemNo(), 7);
  EXPECT_EQ(kEntry.kArticle.kItem.Count(), 2);
  // A count that cannot fit changes nothing.
  Kt::Stream kHuge = Packet("25 00 00 00 80 " + Log("12"));
  market.OnRecvSaleLog(kHuge);
  EXPECT_EQ(market.m_kSaleLog.size(), 3u);
}

TEST_F(MarketOwnShopTest, SalePagesHoldEightAndAPageOutsideShowsTheFirst) {
  struct Case {
    int entries;
    int page;
    int shownPage;
    size_t shown;
  };
  // With nine entries page 1 holds the ninth, while page 2 would start at the seventeenth and
  // falls back to page 0 with eight. Twenty entries leave 20 - 16 = 4 on page 2, and an empty list
  // still succeeds with an empty page.
  const Case kCases[] = {{9, 1, 1, 1}, {9, 2, 0, 8}, {9, -1, 0, 8}, {20, 2, 2, 4}, {0, 0, 0, 0}};
  for (const Case& c : kCases) {
    // Each closing packet builds the list from the accumulated log, so without this the twenty
    // records of one round would still be there in the round that expects none.
    market.m_kSaleLog.clear();
    ReceiveSaleList(c.entries);
    std::vector<tagMarketSaleEntry> kPage;
    EXPECT_TRUE(market.FillSalePage(c.page, kPage));
    EXPECT_EQ(kPage.size(), c.shown) << c.entries << " " << c.page;
    EXPECT_EQ(market.m_iSalePage, c.shownPage);
    if (c.entries == 20) {
      // The 17th to the 20th entry.
      EXPECT_EQ(kPage.front().kArticle.kItemGuid, GuidOf("20"));
      EXPECT_EQ(kPage.back().kArticle.kItemGuid, GuidOf("23"));
    }
  }
}

TEST_F(MarketOwnShopTest, ShopInformationSetsTheShopAndOtherResultsChangeNothing) {
  // Name "m", grade 2, open time 3600, grade time 60, points 5, suspended, one article.
  const std::string kInfo = "00  01 00 00 00 6D 00  00 00 00 00  " + Guid("0C") +
                            "02 00 00 00  " + Guid("00") + "10 0E 00 00 00 00 00 00  3C 00 00 00 00 00 00 00 "
                            "05 00 00 00  02 00 00 00  01 00 00 00 " + Article("A1", "02");
  Kt::Stream kPacket = Packet(kInfo);
  // One blank record makes it visible whether a reply empties the log: the successful one does,
  // result 05 below does not.
  market.m_kSaleLog.resize(1);
  market.OnRecvMyShopInfo(kPacket);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_SUSPENDED);
  EXPECT_EQ(market.m_kMyShop.Header().kShopName, L"m");
  EXPECT_EQ(market.m_kMyShop.Header().i64OpenTime, 3600);
  EXPECT_EQ(market.m_kMyShop.Header().i64GradeTime, 60);
  EXPECT_EQ(market.GetCurrentMarketGrade(), 2);
  tagShopArticle kArticle;
  EXPECT_TRUE(market.FindRegArticle(GuidOf("A1"), kArticle));
  EXPECT_TRUE(market.m_kSaleLog.empty());

  market.m_kSaleLog.resize(1);
  Kt::Stream kOther = Packet("05");
  market.OnRecvMyShopInfo(kOther);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_SUSPENDED);
  EXPECT_EQ(market.m_kMyShop.Header().kShopName, L"m");
  EXPECT_EQ(market.m_kSaleLog.size(), 1u);
  // The only box so far, so the successful reply opened none.
  EXPECT_EQ(Boxes(), "403105/1");

  // Result 0C, unlike 05, is an answer about the shop itself: there is none, so state, name and
  // log are all reset.
  Kt::Stream kNoShop = Packet("0C");
  market.OnRecvMyShopInfo(kNoShop);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_NONE);
  EXPECT_EQ(market.m_kMyShop.Header().kShopName, L"");
  EXPECT_TRUE(market.m_kSaleLog.empty());
}

TEST_F(MarketOwnShopTest, AnInformationChangeReplacesOrExtendsTheTimes) {
  struct Case {
    int32_t oldGrade;
    const char* newGrade;
    int64_t openTime;
    int64_t gradeTime;
    int32_t points;
  };
  // Before: open time 100, grade time 10, points 3; received 50, 5, 2 and name "n".
  const Case kCases[] = {
      {0, "01", 50, 5, 3}, {1, "00", 50, 5, 0}, {1, "01", 150, 15, 5}, {0, "00", 50, 5, 5},
  };
  for (const Case& c : kCases) {
    tagMarketShopHeader kHeader;
    kHeader.iGrade = c.oldGrade;
    kHeader.i64OpenTime = 100;
    kHeader.i64GradeTime = 10;
    kHeader.iPoints = 3;
    market.m_kMyShop.SetHeader(kHeader);
    Kt::Stream kPacket = Packet(std::string("00 01  32 00 00 00 00 00 00 00  05 00 00 00 00 00 00 00  02 00 00 00 "
                                            "01 00 00 00 6E 00  ") + c.newGrade + " 00 00 00");
    // Starts at 0 so that the 1 checked below can only come from the packet's second byte.
    uint8_t byFlag = 0;
    EXPECT_TRUE(market.OnRecvShopInfoChange(kPacket, byFlag));
    EXPECT_EQ(byFlag, 1);
    const tagMarketShopHeader& kAfter = market.m_kMyShop.Header();
    EXPECT_EQ(kAfter.i64OpenTime, c.openTime) << c.oldGrade << c.newGrade;
    EXPECT_EQ(kAfter.i64GradeTime, c.gradeTime);
    EXPECT_EQ(kAfter.iPoints, c.points);
    EXPECT_EQ(kAfter.kShopName, L"n");
  }
}

TEST_F(MarketOwnShopTest, StateRepliesAndWithdrawals) {
  Kt::Stream kOpen = Packet("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  market.OnRecvShopOpen(kOpen);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_OPEN);
  Kt::Stream kState = Packet("00 02");
  market.OnRecvShopState(kState);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_SUSPENDED);
  // The first byte is a refusal, so the state in the second byte must not be applied.
  Kt::Stream kRefused = Packet("03 01");
  market.OnRecvShopState(kRefused);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_SUSPENDED);

  Kt::Stream kRegistered = Packet("00 " + Article("A1", "02"));
  market.OnRecvRegArticle(kRegistered);
  tagShopArticle kArticle;
  ASSERT_TRUE(market.FindRegArticle(GuidOf("A1"), kArticle));
  EXPECT_EQ(kArticle.wCount, 0);
  // The withdrawal reply holds nothing but a result, so the market takes the article to remove
  // from this pending GUID.
  market.m_kPendingGuid = GuidOf("A1");
  Kt::Stream kWithdrawn = Packet("00");
  market.OnRecvDelRegArticle(kWithdrawn);
  EXPECT_FALSE(market.FindRegArticle(GuidOf("A1"), kArticle));

  market.m_kMyShop.SetHeader(tagMarketShopHeader());
  market.m_kMyShop.Header().i64OpenTime = 10;
  // The elapsed time is cut to whole units before it is subtracted: 2.9 counts as 2, and 10 - 2
  // gives 8. Cutting the difference of 7.1 instead would give 7.
  market.DecreaseOpenTime(2.9f);
  EXPECT_EQ(market.m_kMyShop.Header().i64OpenTime, 8);
  Kt::Stream kClosed = Packet("00");
  market.OnRecvShopClose(kClosed);
  EXPECT_EQ(market.m_iShopState, QdMarket::STATE_NONE);
  // Six replies were handled above, the refused one included, and each left one box.
  EXPECT_EQ(Boxes(), "403069/1 403070/1 403103/1 403071/1 403072/1 403205/1");
}

}  // namespace

namespace {

class MarketRegistrationTest : public MarketOwnShopTest {
 protected:
  tagShopArticle ArticleOf(const char* guid) {
    tagShopArticle kArticle;
    kArticle.kItemGuid = GuidOf(guid);
    kArticle.kItem.SetItemNo(5);
    kArticle.kItem.SetCount(1);
    return kArticle;
  }

  markettest::LocalPlayer local;
  PacketCapture capture;
};

TEST_F(MarketRegistrationTest, ArticlesWaitForTheOpeningUpToTheGradesLimit) {
  const char* kGuids[] = {"01", "02", "03", "04", "05", "06"};
  // The set-up leaves the shop without a state, so the articles only join the pending list. Grade
  // 0 allows five, and the sixth is turned away with 3.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(market.AddRegArticle(tagShopRegItem(), ArticleOf(kGuids[i]), 0), 0);
  EXPECT_EQ(market.AddRegArticle(tagShopRegItem(), ArticleOf("06"), 0), 3);
  // The same article fits under grade 1, whose limit is ten. Adding it once more returns 2,
  // because its GUID is already pending.
  EXPECT_EQ(market.AddRegArticle(tagShopRegItem(), ArticleOf("06"), 1), 0);
  EXPECT_EQ(market.AddRegArticle(tagShopRegItem(), ArticleOf("06"), 1), 2);
  EXPECT_EQ(market.m_kMyShop.Pending().size(), 6u);
  EXPECT_EQ(market.DelRegArticle(GuidOf("06")), 0);
  EXPECT_EQ(market.DelRegArticle(GuidOf("06")), 7);
  // An open shop takes neither additions nor withdrawals: both return 5, even for 01, which is
  // still pending.
  market.m_iShopState = QdMarket::STATE_OPEN;
  EXPECT_EQ(market.AddRegArticle(tagShopRegItem(), ArticleOf("07"), 2), 5);
  EXPECT_EQ(market.DelRegArticle(GuidOf("01")), 5);
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

TEST_F(MarketRegistrationTest, TheSuspendedShopAsksTheServer) {
  market.m_iShopState = QdMarket::STATE_SUSPENDED;
  tagShopRegItem kItem;
  kItem.kItemPos = SItemPos(2, 9);
  kItem.byMoneyType = 1;
  kItem.i64Price = 500;
  kItem.wCount = 4;
  EXPECT_EQ(market.AddRegArticle(kItem, ArticleOf("01"), 2), 0);
  EXPECT_TRUE(market.m_bRequestWait);
  ASSERT_EQ(PacketCapture::Sent().size(), 1u);
  // After the first two bytes come position 02 09, money type 01, the price 500 as eight bytes
  // from F4 01, and the count 4 as two bytes, followed by one zero byte.
  EXPECT_EQ(PacketCapture::Sent()[0], vtest::HexBytes("E6 3E 02 09 01 F4 01 00 00 00 00 00 00 04 00 00"));
  // The article registered, but no slot for its item to come back to: no withdrawal.
  market.m_kMyShop.Insert(ArticleOf("01"));
  EXPECT_EQ(market.DelRegArticle(GuidOf("01")), 12);
  EXPECT_EQ(PacketCapture::Sent().size(), 1u);
  // No item at the position: no minimum-price request.
  EXPECT_EQ(market.RequestMinimumCost(SItemPos(1, 0), GuidOf("01")), 1);
  EXPECT_EQ(PacketCapture::Sent().size(), 1u);
}

}  // namespace

// The installed trade answers the market's message box through the
// market window: without its page and buttons nothing goes back.
TEST_F(MarketOwnShopTest, TheInstalledShopPortRevertsNothingWithoutTheMarketWindow) {
  const markettest::TradeInstallScope kTrade;
  IUIShopPort* pkShops = FeaturePorts().shops;
  ASSERT_NE(pkShops, nullptr);
  // Makes current and previous grade differ, 2 and 0. A revert that got through would exchange
  // them, as it does when called on the market directly.
  market.SetCurrentMarketGrade(2);
  pkShops->RevertMarketGrade();
  EXPECT_EQ(market.GetCurrentMarketGrade(), 2);
  EXPECT_EQ(market.GetPrevMarketGrade(), 0);
}
