/*
 * Checks the shop's records without a running shop: articles are converted, kept in the player's
 * own shop, read from hand-written packets, and the registration and purchase requests are
 * compared byte by byte. Articles are built in code for the list tests and as hex text for the
 * reading tests. Numbers in the packets stand low byte first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/features/trade/tagMarketShopInfo.h"
#include "client/features/trade/tagShopBuyRequest.h"
#include "client/features/trade/tagShopRegRequest.h"
#include "client/features/trade/tagMyShopInfo.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "testing/Fixture.h"

namespace {

using markettest::Article;
using markettest::GuidOf;
using markettest::Packet;

// Price, count and money type are fixed so that the conversion test can expect them; only the guid
// and item number vary.
tagMarketArticle ShopArticleOf(const char* guid, int32_t iItemNo) {
  tagMarketArticle kArticle;
  kArticle.kItemGuid = GuidOf(guid);
  kArticle.byMoneyType = 1;
  kArticle.i64Price = 77;
  kArticle.kItem.SetItemNo(iItemNo);
  kArticle.kItem.SetCount(4);
  return kArticle;
}

TEST(ShopRecordsTest, ArticlesConvertWithTheMoneyArticlesSpecialType) {
  struct Case {
    int32_t itemNo;
    uint8_t special;
  };
  // 73000221 sits right beside a special number and still gets 0, so the numbers are matched
  // exactly and not as a range.
  const Case kCases[] = {{73000220, 2}, {73000230, 1}, {73000221, 0}, {1, 0}};
  for (const Case& c : kCases) {
    const tagShopArticle kArticle(ShopArticleOf("01", c.itemNo));
    EXPECT_EQ(kArticle.bySpecialType, c.special) << c.itemNo;
    EXPECT_EQ(kArticle.wCount, 4);
    EXPECT_EQ(kArticle.byMoneyType, 1);
    EXPECT_EQ(kArticle.i64Price, 77);
    EXPECT_EQ(kArticle.kItemGuid, GuidOf("01"));
  }
}

TEST(ShopRecordsTest, RebuildKeepsTheFirstOfAGuidAndMyShopDropsPendingWithTheArticle) {
  tagMyShopInfo kShop;
  tagShopRegItem kPending;
  kPending.wCount = 9;
  EXPECT_TRUE(kShop.AddPending(GuidOf("02"), kPending));
  EXPECT_FALSE(kShop.AddPending(GuidOf("02"), kPending));
  // Shares guid 01 with the first article but costs 99, so finding 77 shows that the earlier one
  // was kept.
  tagMarketArticle kLater = ShopArticleOf("01", 5);
  kLater.i64Price = 99;
  kShop.Rebuild({ShopArticleOf("01", 1), ShopArticleOf("02", 2), kLater});
  tagShopArticle kFound;
  ASSERT_TRUE(kShop.Find(GuidOf("01"), kFound));
  EXPECT_EQ(kFound.i64Price, 77);
  // Rebuild runs the shop's own Clear, the pending list with it.
  EXPECT_TRUE(kShop.Pending().empty());
  // A guid may be pending while its article is listed. Remove then drops both, and a second Remove
  // finds nothing and returns false.
  EXPECT_TRUE(kShop.AddPending(GuidOf("02"), kPending));
  EXPECT_TRUE(kShop.Remove(GuidOf("02")));
  EXPECT_TRUE(kShop.Pending().empty());
  EXPECT_FALSE(kShop.Remove(GuidOf("02")));
  // Guid 01 is still listed, so Insert refuses it whatever its item number, and one article
  // remains.
  EXPECT_FALSE(kShop.Insert(tagShopArticle(ShopArticleOf("01", 3))));
  EXPECT_EQ(kShop.Articles().size(), 1u);
}

TEST(ShopRecordsTest, ShopInformationReadsItsFieldsOnlyOnSuccess) {
  // Name "m", second text "s", owner 0x0C..., grade 1, two unused values,
  // open time 3600, grade time 60, points 5, state open, one article.
  Kt::Stream kPacket = Packet("00  01 00 00 00 6D 00  01 00 00 00 73 00  " + markettest::Guid("0C") +
                              "01 00 00 00  11 00 00 00 00 00 00 00  22 00 00 00 00 00 00 00 "
                              "10 0E 00 00 00 00 00 00  3C 00 00 00 00 00 00 00  05 00 00 00  01 00 00 00 "
                              "01 00 00 00 " + Article("A1", "02"));
  tagMarketShopInfo kInfo;
  ASSERT_TRUE(kInfo.ReadFromPacket(kPacket));
  EXPECT_EQ(kInfo.kHeader.kShopName, L"m");
  EXPECT_EQ(kInfo.kHeader.kSecondText, L"s");
  EXPECT_EQ(kInfo.kHeader.kOwnerGuid, GuidOf("0C"));
  EXPECT_EQ(kInfo.kHeader.iGrade, 1);
  EXPECT_EQ(kInfo.kHeader.i64OpenTime, 3600);
  EXPECT_EQ(kInfo.kHeader.i64GradeTime, 60);
  EXPECT_EQ(kInfo.kHeader.iPoints, 5);
  EXPECT_EQ(kInfo.iShopState, tagMarketShopInfo::OPEN);
  ASSERT_EQ(kInfo.kArticles.size(), 1u);
  EXPECT_EQ(kInfo.kArticles[0].kItem.Count(), 2);
  // Nothing left over shows that the reader consumed every field, the unused values included.
  EXPECT_EQ(kPacket.RemainSize(), 0u);

  Kt::Stream kFailed = Packet("04 01 02 03");
  tagMarketShopInfo kNone;
  // Reading succeeds even though the result byte is 4: the return value tells whether the packet
  // was well formed, byResult whether the request worked. The three bytes after it stay unread.
  ASSERT_TRUE(kNone.ReadFromPacket(kFailed));
  EXPECT_EQ(kNone.byResult, 4);
  EXPECT_EQ(kFailed.RemainSize(), 3u);
}

// No article sells for less than nothing: a price below 0 makes the record
// malformed, so a vendor's shop never shows negative coins. 0 is free.
TEST(ShopRecordsTest, AnArticleOfANegativePriceDoesNotRead) {
  // Low byte first, these are -1, the lowest 64-bit value, 0 and the highest one, so both ends of
  // each sign are covered.
  const struct {
    const char* price;
    bool read;
  } kCases[] = {{"FF FF FF FF FF FF FF FF", false}, {"00 00 00 00 00 00 00 80", false},
                {"00 00 00 00 00 00 00 00", true}, {"FF FF FF FF FF FF FF 7F", true}};
  for (const auto& c : kCases) {
    std::string kArticle = Article("A1", "02");
    // Article writes a price of 10000, and its 23 characters (eight pairs and seven spaces) are
    // swapped for the case's price. If that text were absent, find would return npos and replace
    // would throw.
    kArticle.replace(kArticle.find("10 27 00 00 00 00 00 00"), 23, c.price);
    Kt::Stream kPacket = Packet("01 00 00 00 " + kArticle);
    std::vector<tagMarketArticle> kList;
    EXPECT_EQ(tagMarketArticle::ReadList(kPacket, kList), c.read) << c.price;
    // A refused article must not stay behind in the list.
    EXPECT_EQ(kList.size(), c.read ? 1u : 0u) << c.price;
  }
}

}  // namespace

namespace {

vtest::Bytes BytesOf(const Kt::Stream& kPacket) { return vtest::Bytes(kPacket.Data().begin(), kPacket.Data().end()); }

// 123456 is 0x1E240, hence 40 E2 01 and five zero bytes. The count 0x0102 has two different bytes,
// so 02 01 would expose a swapped order.
TEST(ShopRequestsTest, RegistrationAndPurchaseBytes) {
  tagShopRegItem kItem;
  kItem.kItemPos = SItemPos(1, 7);
  kItem.byMoneyType = 0;
  kItem.i64Price = 123456;
  kItem.wCount = 3;
  kItem.bySpecialType = 2;
  Kt::Stream kRegister;
  tagShopRegRequest(kItem).WriteToPacket(kRegister);
  EXPECT_EQ(BytesOf(kRegister), vtest::HexBytes("E6 3E  01 07  00  40 E2 01 00 00 00 00 00  03 00  02"));

  tagShopBuyRequest kBuy;
  kBuy.kOwnerGuid = GuidOf("0C");
  kBuy.kItemGuid = GuidOf("A1");
  kBuy.wCount = 0x0102;
  Kt::Stream kPurchase;
  kBuy.WriteToPacket(kPurchase);
  EXPECT_EQ(BytesOf(kPurchase), vtest::HexBytes("F2 3E " + markettest::Guid("0C") + markettest::Guid("A1") + "02 01"));
}

}  // namespace
