/*
 * Builds one fixed charge page, varied by region, and compares the address it gives with literals
 * written out in full. The region chooses the form: 1 appends the launcher key, 7 leaves the base
 * address as it is, and 3 appends a query that ends in a signing token. The encoding is also
 * checked by itself, since the account in region 3's query shows the same escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/features/trade/CashChargePage.h"

namespace {

constexpr const char* kSecret = "abcdefghijklmnopqrstuvwxyz0=";

CashChargePage Page(int32_t iRegion) {
  CashChargePage kPage;
  kPage.kAddress = L"https://pay.example/charge?";
  kPage.kLauncherKey = L"KEY9";
  kPage.kAccount = L"a b&c";
  kPage.iRegion = iRegion;
  kPage.i64Time = 1700000000;
  kPage.kSecret = kSecret;
  return kPage;
}

TEST(CashChargePageTest, EachRegionOpensItsAddress) {
  EXPECT_EQ(Page(1).Address(), L"https://pay.example/charge?KEY9");
  EXPECT_EQ(Page(7).Address(), L"https://pay.example/charge?");
  // The digest of "525|1700000000|qv|a b&c|0|" and the secret, worked out apart.
  EXPECT_EQ(Page(3).Address(),
            L"https://pay.example/charge?APPID=525&USERNAME=a%20b%26c&GAME=qv&SERVER_ID=0&TS=1700000000"
            L"&TOKEN=4d1dfc4a97db7d871fde0f7c502ddb4c");
}

TEST(CashChargePageTest, WithoutAnAddressNothingOpens) {
  for (const int32_t iRegion : {1, 3, 7}) {
    CashChargePage kPage = Page(iRegion);
    kPage.kAddress.clear();
    EXPECT_EQ(kPage.Address(), L"") << iRegion;
  }
}

// An empty secret still signs: the digest of "525|1700000000|qv|a b&c|0|",
// worked out apart.
TEST(CashChargePageTest, AnEmptySecretStillSignsThePage) {
  CashChargePage kPage = Page(3);
  kPage.kSecret.clear();
  EXPECT_EQ(kPage.Address(),
            L"https://pay.example/charge?APPID=525&USERNAME=a%20b%26c&GAME=qv&SERVER_ID=0&TS=1700000000"
            L"&TOKEN=e0b62258794f20adca52db9b5d49248d");
}

TEST(CashChargePageTest, TheAccountIsEncodedByItsUtf8Bytes) {
  EXPECT_EQ(CashChargePage::PercentEncoded(L"Ab-_.~09"), L"Ab-_.~09");
  EXPECT_EQ(CashChargePage::PercentEncoded(L"a b&c"), L"a%20b%26c");
  // U+00E9 is two bytes in UTF-8, C3 A9, so one character gives two escapes; the slash is escaped
  // as well.
  EXPECT_EQ(CashChargePage::PercentEncoded(L"\u00e9/"), L"%C3%A9%2F");
}

}  // namespace
