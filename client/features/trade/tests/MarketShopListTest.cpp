/*
 * Feeds hand-written packets to the QdMarketShopMgr singleton and checks what it then holds: the
 * sorted, paged shop list, the articles of the entered shop, and the message boxes shown through
 * the script. MarketShopListTest covers the list. MarketArticlesTest derives from it and first
 * receives a list of two shops and enters the second, so its tests begin with three articles at
 * hand. Because the manager is one shared instance, a packet acts on what the packets before it
 * left.
 */
#include "client/features/trade/QdMarketShopMgr.h"

#include <gtest/gtest.h>

#include "client/features/trade/tests/MarketTestSupport.h"

namespace {

using markettest::Article;
using markettest::GuidOf;
using markettest::Packet;
using markettest::Shop;

class MarketShopListTest : public markettest::MarketTest {
 protected:
  QdMarketShopMgr& shops = QdMarketShopMgr::Instance();

  // Turns the current page into one string, the first letter of each shop name in page order, so
  // order, page size and dropped shops show in a single comparison. An empty page gives an empty
  // string.
  std::string PageNames() {
    std::vector<tagMarketShop> kPage;
    shops.FillPageList(kPage);
    std::string kNames;
    for (const tagMarketShop& kShop : kPage) kNames += static_cast<char>(kShop.kShopName[0]);
    return kNames;
  }
};

TEST_F(MarketShopListTest, ShopsSortByGradeThenPointsThenSequenceKeepingTheFirstOfEqualKeys) {
  // Result 0, six shops: a (0, 9, 1), b (2, 1, 5), c (1, 3, 1), d (2, 1, 2), e (2, 7, 9), f equal to d.
  Kt::Stream kPacket = Packet("00 06 00 00 00 " + Shop("61", "01", "00", "09", "01") + Shop("62", "02", "02", "01", "05") +
                              Shop("63", "03", "01", "03", "01") + Shop("64", "04", "02", "01", "02") +
                              Shop("65", "05", "02", "07", "09") + Shop("66", "06", "02", "01", "02"));
  shops.OnRecvShopList(kPacket);
  // Grade and points sort downwards, the sequence upwards. Grade 2 comes first with e (7 points),
  // then d (sequence 2) before b (sequence 5), then c of grade 1 and a of grade 0. f has the key
  // of d and is dropped, which leaves five of the six.
  EXPECT_EQ(PageNames(), "edbca");
  EXPECT_EQ(shops.GetTotalCount(), 5);
  EXPECT_EQ(shops.GetPageCount(), 1);
  EXPECT_EQ(Boxes(), "");
}

TEST_F(MarketShopListTest, PagesSkipTenShopsEach) {
  std::string kList = "00 0C 00 00 00 ";
  const char* kLetters[] = {"61", "62", "63", "64", "65", "66", "67", "68", "69", "6A", "6B", "6C"};
  const char* kSequences[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "0A", "0B", "0C"};
  // Grade and points are equal throughout, so the sequence alone decides the order and the letters
  // stay alphabetical.
  for (int i = 0; i < 12; ++i) kList += Shop(kLetters[i], kSequences[i], "00", "00", kSequences[i]);
  Kt::Stream kPacket = Packet(kList);
  shops.OnRecvShopList(kPacket);
  EXPECT_EQ(shops.GetPageCount(), 2);
  EXPECT_EQ(PageNames(), "abcdefghij");
  EXPECT_TRUE(shops.NextPage());
  EXPECT_EQ(PageNames(), "kl");
  // Pages count from 0, so page 1 is the last of two. The refused step leaves the page where it
  // was.
  EXPECT_FALSE(shops.NextPage());
  EXPECT_EQ(shops.GetCurPage(), 1);
  // The page is taken as given, not clamped: page 2 would begin at the 21st shop, past the twelve
  // held, and is empty.
  shops.SetCurPage(2);
  EXPECT_EQ(PageNames(), "");
}

TEST_F(MarketShopListTest, AFailedOrShortListLeavesTheLastOne) {
  Kt::Stream kFirst = Packet("00 01 00 00 00 " + Shop("61", "01", "00", "00", "01"));
  shops.OnRecvShopList(kFirst);
  Kt::Stream kRefused = Packet("25 01 00 00 00 " + Shop("62", "02", "00", "00", "01"));
  shops.OnRecvShopList(kRefused);
  // A count of 2^31 cannot fit; a second shop cut short.
  Kt::Stream kHuge = Packet("00 00 00 00 80 " + Shop("62", "02", "00", "00", "01"));
  shops.OnRecvShopList(kHuge);
  // The entry for b is complete here, yet it must not appear: the old list is replaced only once
  // the whole packet has been read.
  Kt::Stream kShort = Packet("00 02 00 00 00 " + Shop("62", "02", "00", "00", "01") + "01 00");
  shops.OnRecvShopList(kShort);
  EXPECT_EQ(PageNames(), "a");
  // The refusal shows a box. The two lists that cannot be read are dropped silently.
  EXPECT_EQ(Boxes(), "403137/1");
}

TEST_F(MarketShopListTest, ResultCodesShowTheirTexts) {
  struct Case {
    const char* result;
    const char* box;
  };
  // 01 gives 403101 and hex 25, which is 37, gives 403137: 403100 plus the code. Hex 26 and FF get
  // the general text 699972.
  const Case kCases[] = {{"01", "403101/1"}, {"25", "403137/1"}, {"26", "699972/1"}, {"FF", "699972/1"}};
  for (const Case& c : kCases) {
    Run("boxes = {}");
    Kt::Stream kPacket = Packet(std::string(c.result) + " 00 00 00 00");
    shops.OnRecvShopList(kPacket);
    EXPECT_EQ(Boxes(), c.box) << c.result;
  }
}

class MarketArticlesTest : public MarketShopListTest {
 protected:
  void SetUp() override {
    MarketShopListTest::SetUp();
    Kt::Stream kList = Packet("00 02 00 00 00 " + Shop("61", "01", "00", "00", "01") + Shop("62", "02", "00", "00", "02"));
    shops.OnRecvShopList(kList);
    // This names shop b as the one being entered, and it is the shop a failed entry takes off the
    // list.
    shops.SetEnteredOwnerGuid(GuidOf("02"));
    Kt::Stream kEnter = Packet("00 03 00 00 00 " + Article("A1", "03") + Article("A2", "03") + Article("A3", "03"));
    ASSERT_TRUE(shops.OnRecvEnterShop(kEnter));
  }

  // Returns -1 when the article is gone, so an erased article differs from one with a count of 0.
  int Count(const char* guid) {
    tagMarketArticle kArticle;
    return shops.FindArticle(GuidOf(guid), kArticle) ? kArticle.kItem.Count() : -1;
  }
};

TEST_F(MarketArticlesTest, EnteringAShopReadsItsArticlesInOrder) {
  ASSERT_EQ(shops.Articles().size(), 3u);
  const tagMarketArticle& kFirst = shops.Articles()[0];
  EXPECT_EQ(kFirst.kItemGuid, GuidOf("A1"));
  EXPECT_EQ(kFirst.byMoneyType, 0);
  EXPECT_EQ(kFirst.i64Price, 10000);
  EXPECT_EQ(kFirst.kItem.ItemNo(), 1);
  EXPECT_EQ(kFirst.kItem.Count(), 3);
  EXPECT_EQ(shops.Articles()[2].kItemGuid, GuidOf("A3"));
}

TEST_F(MarketArticlesTest, AFailedEntryRemovesTheShop) {
  // A failed entry needs no more than its result byte. The articles read by the earlier entry
  // stay.
  Kt::Stream kEnter = Packet("02");
  EXPECT_FALSE(shops.OnRecvEnterShop(kEnter));
  EXPECT_EQ(PageNames(), "a");
  EXPECT_EQ(shops.Articles().size(), 3u);
  EXPECT_EQ(Boxes(), "403102/1");
}

TEST_F(MarketArticlesTest, APurchaseTakesTheBoughtCountAndAWholeOrUnknownCountErases) {
  struct Case {
    const char* guid;
    const char* bought;
    int left;
  };
  // One of three leaves two; none bought, or more than the article holds, erases it.
  const Case kCases[] = {{"A1", "01 00", 2}, {"A2", "00 00", -1}, {"A3", "05 00", -1}};
  for (const Case& c : kCases) {
    Kt::Stream kResult = Packet("00 " + markettest::Guid(c.guid) + c.bought);
    EXPECT_TRUE(shops.OnRecvBuyResult(kResult));
    EXPECT_EQ(Count(c.guid), c.left) << c.guid;
  }
  // One box for each purchase; the list and the entry received in the set-up showed none.
  EXPECT_EQ(Boxes(), "403075/1 403075/1 403075/1");
  Kt::Stream kRefused = Packet("03 " + markettest::Guid("A1") + "01 00");
  EXPECT_FALSE(shops.OnRecvBuyResult(kRefused));
  EXPECT_EQ(Count("A1"), 2);
}

}  // namespace
