/*
 * Checks how the search manager turns a reply into a page of results, counts and turns pages, and
 * writes the search request. A reply goes in through OnRecvSearchResult and is read back through
 * FillPageList and FindResult. The fixture tests work on the shared singleton, while the page
 * tests use managers of their own.
 */
#include "client/features/trade/QdMarKetSearchMgr.h"

#include <gtest/gtest.h>

#include "client/features/trade/tests/MarketTestSupport.h"
#include "testing/Fixture.h"

namespace {

using markettest::Article;
using markettest::GuidOf;
using markettest::Packet;
using markettest::Shop;

class MarketSearchTest : public markettest::MarketTest {
 protected:
  QdMarKetSearchMgr& search = QdMarKetSearchMgr::Instance();

  // One letter for each entry in page order, so a single string comparison checks both content and
  // order.
  std::string PageNames() {
    std::vector<QdMarKetSearchMgr::Result> kPage;
    search.FillPageList(kPage);
    std::string kNames;
    for (const auto& kEntry : kPage) kNames += static_cast<char>(kEntry.first.kShopName[0]);
    return kNames;
  }
};

TEST_F(MarketSearchTest, TheReplyReplacesThePageAndKeepsTheFirstOfEqualShops) {
  // Three entries, the third's shop equal to the first's in every key; total 25.
  Kt::Stream kPacket = Packet("00 03 00 00 00 " + Shop("61", "01", "00", "04", "01") + Article("A1", "01") +
                              Shop("62", "02", "01", "00", "01") + Article("A2", "01") +
                              Shop("63", "03", "00", "04", "01") + Article("A3", "01") + "19 00 00 00");
  // Set beforehand to show that a reply leaves the current page alone.
  search.SetCurPage(1);
  search.OnRecvSearchResult(kPacket);
  // Shop b arrived second but is listed first, so the order comes from the shop's keys. Shop c is
  // dropped although its name and owner differ from a's.
  EXPECT_EQ(PageNames(), "ba");
  // 0x19 is 25, the server's total, which does not depend on the two entries kept. At ten to a
  // page it needs 3 pages.
  EXPECT_EQ(search.GetTotalCount(), 25);
  EXPECT_EQ(search.GetPageCount(), 3);
  EXPECT_EQ(search.GetCurPage(), 1);
  tagMarketArticle kFound;
  EXPECT_TRUE(search.FindResult(GuidOf("01"), GuidOf("A1"), kFound));
  EXPECT_EQ(kFound.kItemGuid, GuidOf("A1"));
  EXPECT_FALSE(search.FindResult(GuidOf("03"), GuidOf("A3"), kFound));
  // Article A2 exists, but in shop 02; owner and article must both match.
  EXPECT_FALSE(search.FindResult(GuidOf("01"), GuidOf("A2"), kFound));
}

TEST_F(MarketSearchTest, ACountThatCannotFitGivesNoEntriesAndAFailureChangesNothing) {
  Kt::Stream kFirst = Packet("00 01 00 00 00 " + Shop("61", "01", "00", "00", "01") + Article("A1", "01") + "01 00 00 00");
  search.OnRecvSearchResult(kFirst);
  // Result 5 is followed by a count and total of zero, which would empty the page if they were
  // read.
  Kt::Stream kRefused = Packet("05 00 00 00 00 00 00 00 00");
  search.OnRecvSearchResult(kRefused);
  EXPECT_EQ(PageNames(), "a");
  EXPECT_EQ(Boxes(), "403105/1");
  // The count is 0x80000000, far more than the packet holds. The old page is emptied, yet the
  // total after it, 0x0B, is still taken: 11 results, 2 pages.
  Kt::Stream kHuge = Packet("00 00 00 00 80 0B 00 00 00");
  search.OnRecvSearchResult(kHuge);
  EXPECT_EQ(PageNames(), "");
  EXPECT_EQ(search.GetTotalCount(), 11);
  EXPECT_EQ(search.GetPageCount(), 2);
}

TEST_F(MarketSearchTest, ClearKeepsTheConditionAndResetsTheTypes) {
  tagMarketSearchCond kCond;
  kCond.kSearchText = L"sword";
  search.SetSearchCond(kCond);
  search.SetSearchItemType(3);
  search.SetSearchSubType(7);
  search.Clear();
  // The type goes back to 0 and the sub type to -1, not to 0.
  EXPECT_EQ(search.GetSearchItemType(), 0);
  EXPECT_EQ(search.GetSearchSubType(), -1);
  EXPECT_EQ(search.GetSearchCond().kSearchText, L"sword");
}

TEST(MarketPageTest, PageCountsAndTurning) {
  struct Case {
    int32_t total;
    int32_t pages;
  };
  // The count rounds up by tens: 10 results fill one page and the eleventh starts a second.
  const Case kCases[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {25, 3}};
  for (const Case& c : kCases) {
    QdMarKetSearchMgr kPages;
    kPages.SetTotalCount(c.total);
    EXPECT_EQ(kPages.GetPageCount(), c.pages) << c.total;
  }
  QdMarKetSearchMgr kPages;
  kPages.SetTotalCount(25);
  // Pages count from 0, so 25 results allow 0 to 2, and turning past either end returns false.
  EXPECT_FALSE(kPages.PrevPage());
  EXPECT_TRUE(kPages.NextPage());
  EXPECT_TRUE(kPages.NextPage());
  EXPECT_FALSE(kPages.NextPage());
  EXPECT_EQ(kPages.GetCurPage(), 2);
  kPages.SetTotalCount(5);
  // A smaller total does not move the current page: 5 results make one page, yet the index stays
  // 2.
  EXPECT_EQ(kPages.GetCurPage(), 2);
}

TEST(MarketSearchCondTest, TheRequestBytes) {
  tagMarketSearchCond kCond;
  // Goes out as four FF bytes.
  kCond.dwSubType = static_cast<uint32_t>(-1);
  kCond.byItemType = 2;
  kCond.dwLevelMin = 10;
  // Two different bytes make the order visible: 34 12, low byte first.
  kCond.dwLevelMax = 0x1234;
  kCond.dwRank = 1;
  kCond.dwGrade = 3;
  kCond.qwClassMask = 0x0102030405060708ull;
  kCond.byCashOnly = 1;
  kCond.i64FirstResult = 20;
  Kt::Stream kPacket;
  kCond.WriteToPacket(kPacket);
  EXPECT_EQ(vtest::Bytes(kPacket.Data().begin(), kPacket.Data().end()),
            vtest::HexBytes("EE 3E  00 00 00 00  00  FF FF FF FF  02  0A 00 00 00  34 12 00 00  01 00 00 00 "
                            "03 00 00 00  08 07 06 05 04 03 02 01  01  14 00 00 00 00 00 00 00"));
  // 2+4+1+4+1+4+4+4+4+8+1+8 bytes, with no padding between the fields.
  EXPECT_EQ(kPacket.Size(), 45u);
}

}  // namespace
