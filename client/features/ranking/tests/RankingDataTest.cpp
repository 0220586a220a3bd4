/*
 * Tests the ranking data without a window: reading the service's answers, the address format, the
 * daily refresh and the cache file. Most tests use the fixture's manager, whose requests go to a
 * scripted service that records each address asked for. Time is passed in as ticks or comes from
 * the stopped clock at noon, so the refresh times can be compared exactly. Tests that need a
 * second start create another manager on the same cache path.
 */
#include <gtest/gtest.h>

#include <climits>

#include "base/files/EncodedFile.h"
#include "client/features/ranking/QdRankingMgr.h"
#include "client/features/ranking/RankingAddress.h"
#include "client/features/ranking/tests/RankingTestSupport.h"
#include "platform/wininet/CurlInternetBackend.h"
#include "platform/wininet/tests/LoopbackHttpServer.h"

namespace {

using rankingtest::Address;
using rankingtest::LE;
using rankingtest::RankingBody;
using rankingtest::RankingItems;
using rankingtest::RankingTest;

constexpr const char* kGuidA = "11111111-2222-3333-4444-555555555555";
constexpr const char* kGuidB = "AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE";

// The elements are never closed; only the depth matters.
std::string DeeplyNestedItems(int32_t iDepth) {
  std::string kItems;
  for (int32_t i = 0; i < iDepth; ++i) kItems += "<ITEMS>";
  return kItems;
}

// The values fall by one from 1000, so no two entries tie.
std::string ManyItems(int32_t iCount) {
  std::string kItems;
  for (int32_t i = 0; i < iCount; ++i) kItems += RankingItems(kGuidA, "n" + std::to_string(i), 1000 - i);
  return kItems;
}

TEST_F(RankingTest, AnswerIsReadInServiceOrderWithSharedOrderNumbers) {
  // "가" is three UTF-8 bytes and one unit; the name keeps its first ten units.
  const std::string kItems = RankingItems(kGuidA, "\xea\xb0\x80" "bcdefghijkl", 500,
                                          "<GUILDNAME>Guild</GUILDNAME><LV>42</LV><CLASS>7</CLASS><OTHER>x</OTHER>") +
                             RankingItems(kGuidB, "second", 480) + RankingItems(kGuidA, "third", 480) +
                             RankingItems(kGuidB, "fourth", 470, "<LV></LV>");
  service.SetBody(Address(1002, 3, 7), RankingBody(4, kItems));
  // The key holds realm, type, class and page, while Address takes type, class and realm: realm 7
  // comes last there.
  SRankingKey kKey{7, 1002, 3, 1};
  CONT_RANKING_ITEM kList;
  ASSERT_EQ(manager.RequestRanking(kKey, kList), Kt::S_OK);
  ASSERT_EQ(kList.size(), 4u);
  EXPECT_EQ(service.Asked(), (std::vector<std::string>{Address(1002, 3, 7)}));
  // The values are 500, 480, 480 and 470. Equal values share a number, and the next entry takes
  // its place in the list, so 3 is left out.
  const uint16_t ausOrders[] = {1, 2, 2, 4};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(kList[i].usOrderNo, ausOrders[i]) << i;
  EXPECT_EQ(kList[0].kCharacterID.str(), L"11111111-2222-3333-4444-555555555555");
  EXPECT_EQ(kList[0].kName, L"\xAC00" L"bcdefghij");
  EXPECT_EQ(kList[0].kGuildName, L"Guild");
  EXPECT_EQ(kList[0].usLevel, 42);
  EXPECT_EQ(kList[0].usClass, 7);
  EXPECT_EQ(kList[0].i64Value, 500);
  // An empty LV element reads as level 0 and does not spoil the answer.
  EXPECT_EQ(kList[3].usLevel, 0);
  EXPECT_EQ(kList[3].kCharacterID.str(), L"AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE");
}

TEST_F(RankingTest, UnusableAnswersAreRefusedAndNothingIsStored) {
  struct Case {
    const char* pcName;
    std::string kBody;
    bool bReachable;
    Kt::HRESULT hrExpected;
  };
  // A stated count must match the entries exactly: one too few or one too many refuses the whole
  // answer. E_ABORT means an answer came but could not be used, E_FAIL that none came.
  const Case akCases[] = {
      {"99 of 100", RankingBody(100, ManyItems(99)), true, QdRankingMgr::E_ABORT},
      {"101 of 100", RankingBody(100, ManyItems(101)), true, QdRankingMgr::E_ABORT},
      {"empty body", "", true, QdRankingMgr::E_ABORT},
      {"not xml", "<RANKING TOTALCOUNT=\"1\"><ITEMS>", true, QdRankingMgr::E_ABORT},
      {"count above the cap", RankingBody(10001, ""), true, QdRankingMgr::E_ABORT},
      {"nested 100,000 deep", RankingBody(1, DeeplyNestedItems(100000)), true, QdRankingMgr::E_ABORT},
      {"unreachable", "", false, Kt::E_FAIL},
  };
  for (const Case& kCase : akCases) {
    // Each case has its own manager, so no list or state of an earlier case can decide the result.
    QdRankingMgr kManager;
    kManager.SetAddressFormat(rankingtest::kAddressFormat);
    kManager.SetCachePath(CachePath());
    ASSERT_TRUE(kManager.LoadRanking());
    if (kCase.bReachable)
      service.SetBody(Address(1002, 0, 1), kCase.kBody);
    else
      service.Forget(Address(1002, 0, 1));
    // Starts as success, so the expected failure must have been set by the call.
    Kt::HRESULT hrResult = Kt::S_OK;
    EXPECT_EQ(kManager.GetRankingList({1, 1002, 0, 1}, rankingtest::kNoonTicks, hrResult), nullptr) << kCase.pcName;
    EXPECT_EQ(hrResult, kCase.hrExpected) << kCase.pcName;
    EXPECT_TRUE(kManager.GetRankings().empty()) << kCase.pcName;
  }
}

// An answer without entries is still a list: it is stored and returned, so it does not cause a new
// download on each ask.
TEST_F(RankingTest, ListWithoutCountOrItemsIsAnEmptyListAndOneDownloadServesThePeriod) {
  service.SetBody(Address(1011, 0, 2), "<RANKING/>");
  ASSERT_TRUE(manager.LoadRanking());
  Kt::HRESULT hrResult = QdRankingMgr::E_ABORT;
  const CONT_RANKING_ITEM* pkList = manager.GetRankingList({2, 1011, 0, 5}, rankingtest::kNoonTicks, hrResult);
  ASSERT_NE(pkList, nullptr);
  EXPECT_EQ(hrResult, Kt::S_OK);
  EXPECT_TRUE(pkList->empty());
  EXPECT_EQ(manager.GetSaveTime(), rankingtest::kNoonTicks);
  // Page 9 instead of 5 finds the same list, because the page is not part of the comparison of
  // keys.
  manager.GetRankingList({2, 1011, 0, 9}, rankingtest::kNoonTicks + 1, hrResult);
  EXPECT_EQ(service.Asked().size(), 1u);
  // The next 06:00 drops every list: the next ask downloads again.
  manager.GetRankingList({2, 1011, 0, 1}, 133546104000000000LL, hrResult);
  // The time asked with equals the refresh time exactly, which already counts as expired.
  EXPECT_EQ(service.Asked().size(), 2u);
  // One day after the old refresh time: 864,000,000,000 ticks of 100 nanoseconds.
  EXPECT_EQ(manager.GetRefreshTime(), 133546968000000000LL);
}

TEST(RankingAddressTest, OnlyThreeIntegerConversionsAreAccepted) {
  struct Case {
    const wchar_t* pwcFormat;
    bool bAccepted;
  };
  // Accepted formats may mix integer sizes, flags and "%%". A star is refused because it would
  // take an argument of its own, "%s" and "%n" because they do not take an integer value, and a
  // lone "%" at the end because no type follows.
  const Case akCases[] = {
      {L"http://h/r?t=%d&c=%d&r=%d", true}, {L"100%%/%u/%I64d/%03x", true}, {L"%s/%d/%d", false},
      {L"%d/%d", false},                    {L"%d/%d/%d/%d", false},        {L"%n%d%d", false},
      {L"%*d%d%d", false},                  {L"%d%d%d%", false},            {L"", false},
  };
  for (const Case& kCase : akCases) EXPECT_EQ(IsRankingAddressFormat(kCase.pwcFormat), kCase.bAccepted) << kCase.pwcFormat;
  // The three conversions add six units: 254 + 6 = 260 is one over the limit, 253 + 6 = 259 just
  // fits.
  EXPECT_FALSE(IsRankingAddressFormat(std::wstring(254, L'a') + L"%d%d%d"));
  EXPECT_TRUE(IsRankingAddressFormat(std::wstring(253, L'a') + L"%d%d%d"));
  EXPECT_EQ(FormatRankingAddress(L"x/%d/%d/%d", 1011, 3, -2), L"x/1011/3/-2");
}

// A refused format is stored as an empty one, and a request then fails before the service is
// asked.
TEST_F(RankingTest, RefusedAddressTurnsTheRankingOff) {
  manager.SetAddressFormat(L"http://rank.test/%s/%d/%d");
  EXPECT_TRUE(manager.GetAddressFormat().empty());
  CONT_RANKING_ITEM kList;
  EXPECT_EQ(manager.RequestRanking({1, 1002, 0, 1}, kList), Kt::E_FAIL);
  EXPECT_TRUE(service.Asked().empty());
}

TEST_F(RankingTest, RefreshIsTheNextSixOClock) {
  struct Case {
    int64_t i64Time;
    int64_t i64Refresh;
  };
  // The refresh always lies after the given time: at 06:00 sharp a new period has begun, so the
  // result is a day later.
  const Case akCases[] = {
      {133545239400000000LL, 133545240000000000LL},  // 05:59 -> 06:00 the same day
      {133545240000000000LL, 133546104000000000LL},  // 06:00 -> 06:00 the next day
      {rankingtest::kNoonTicks, 133546104000000000LL},
  };
  for (const Case& kCase : akCases) {
    manager.SetRefreshTime(kCase.i64Time);
    EXPECT_EQ(manager.GetRefreshTime(), kCase.i64Refresh) << kCase.i64Time;
  }
}

TEST_F(RankingTest, MissingCacheIsCreatedExpired) {
  ASSERT_TRUE(manager.LoadRanking());
  EXPECT_TRUE(manager.GetRankings().empty());
  // Next 06:00 after the fixture's noon, though the file was only just created.
  EXPECT_EQ(manager.GetRefreshTime(), 133546104000000000LL);
  EXPECT_EQ(vtest::ReadFile(folder / "RANK.DAT").size(), 143u);
  std::vector<uint8_t> kContent;
  ASSERT_TRUE(Kt::ReadEncodedFile(CachePath(), kContent));
  EXPECT_EQ(kContent, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0x80}));
  // A second load on the same manager is refused.
  EXPECT_FALSE(manager.LoadRanking());
}

// Refresh tomorrow 06:00, saved at noon, then the lists given.
std::string CacheContent(uint32_t uiLists, const std::string& kLists) {
  // The order is fixed: refresh time, save time and number of lists, then for each list its realm,
  // type, class, number of entries and the entries.
  return LE<int64_t>(133546104000000000LL) + LE<int64_t>(rankingtest::kNoonTicks) + LE<uint32_t>(uiLists) + kLists;
}

// Order 1, GUID 01..10, name "Ab", no guild, level 12, value 500, class 3.
const std::string kCachedEntry = LE<uint16_t>(1) + std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10", 16) +
                                 LE<uint32_t>(2) + std::string("A\0b\0", 4) + LE<uint32_t>(0) + LE<uint16_t>(12) +
                                 LE<int64_t>(500) + LE<uint16_t>(3);

// Returns void because ASSERT_TRUE needs it. A failure leaves only this helper, not the test that
// called it.
void WriteCache(const std::wstring& kPath, const std::string& kContent) {
  ASSERT_TRUE(Kt::WriteEncodedFile(kPath, reinterpret_cast<const uint8_t*>(kContent.data()), kContent.size()));
}

TEST_F(RankingTest, CacheWithinThePeriodRestoresItsLists) {
  const std::string kList = LE<int32_t>(1) + LE<int32_t>(1002) + LE<int32_t>(0) + LE<uint32_t>(1) + kCachedEntry;
  WriteCache(CachePath(), CacheContent(1, kList));
  ASSERT_TRUE(manager.LoadRanking());
  // Page 4 was never saved; realm, type and class are enough to find the list.
  const CONT_RANKING_ITEM* pkList = manager.FindRankingList({1, 1002, 0, 4});
  ASSERT_NE(pkList, nullptr);
  ASSERT_EQ(pkList->size(), 1u);
  const SRankingItem& kItem = pkList->front();
  EXPECT_EQ(kItem.usOrderNo, 1);
  // The first three GUID fields are stored little-endian, so the bytes 01 02 03 04 read as
  // 04030201; the last eight bytes keep their order.
  EXPECT_EQ(kItem.kCharacterID.str(), L"04030201-0605-0807-090A-0B0C0D0E0F10");
  EXPECT_EQ(kItem.kName, L"Ab");
  EXPECT_TRUE(kItem.kGuildName.empty());
  EXPECT_EQ(kItem.usLevel, 12);
  EXPECT_EQ(kItem.i64Value, 500);
  EXPECT_EQ(kItem.usClass, 3);
  EXPECT_EQ(manager.GetSaveTime(), rankingtest::kNoonTicks);
  Kt::HRESULT hrResult = Kt::E_FAIL;
  // The same pointer and no request show that the restored list was used as it was.
  EXPECT_EQ(manager.GetRankingList({1, 1002, 0, 1}, rankingtest::kNoonTicks, hrResult), pkList);
  EXPECT_TRUE(service.Asked().empty());
}

TEST_F(RankingTest, DamagedCachesRestoreNothingHarmful) {
  const std::string kHead = LE<int32_t>(1) + LE<int32_t>(1002) + LE<int32_t>(0);
  // A count whose 38-byte entries would pass 32 bits, a long name, and one
  // byte past the last list.
  const std::string kHuge = kHead + LE<uint32_t>(0xFFFFFFFFu);
  // Twelve units of name, two more than are kept. All twelve must still be read, or the fields
  // after the name would start in the wrong place.
  std::string kLongName = LE<uint16_t>(1) + std::string(16, '\0') + LE<uint32_t>(12);
  for (int i = 0; i < 12; ++i) kLongName += std::string("x\0", 2);
  kLongName += LE<uint32_t>(0) + LE<uint16_t>(1) + LE<int64_t>(9) + LE<uint16_t>(1);
  const std::string kLong = LE<int32_t>(2) + LE<int32_t>(1002) + LE<int32_t>(0) + LE<uint32_t>(1) + kLongName;

  WriteCache(CachePath(), CacheContent(2, kHuge + kLong));
  // The list with the impossible count comes back empty, and reading goes on to the next one. The
  // 38 bytes are an entry with both texts empty: 2 + 16 + 4 + 4 + 2 + 8 + 2.
  ASSERT_TRUE(manager.ReadCacheFile());
  ASSERT_NE(manager.FindRankingList({1, 1002, 0, 0}), nullptr);
  EXPECT_TRUE(manager.FindRankingList({1, 1002, 0, 0})->empty());
  ASSERT_NE(manager.FindRankingList({2, 1002, 0, 0}), nullptr);
  EXPECT_EQ(manager.FindRankingList({2, 1002, 0, 0})->front().kName, std::wstring(10, L'x'));

  // With a byte left over even the well-formed list is dropped, though the read itself reports
  // success.
  WriteCache(CachePath(), CacheContent(1, kHead + LE<uint32_t>(1) + kCachedEntry + std::string(1, '\0')));
  ASSERT_TRUE(manager.ReadCacheFile());
  EXPECT_TRUE(manager.GetRankings().empty());
}

TEST_F(RankingTest, ClearSavesTheListsForTheNextStart) {
  service.SetBody(Address(1002, 0, 1), RankingBody(1, RankingItems(kGuidA, "Ab", 500)));
  ASSERT_TRUE(manager.LoadRanking());
  Kt::HRESULT hrResult = Kt::E_FAIL;
  ASSERT_NE(manager.GetRankingList({1, 1002, 0, 1}, rankingtest::kNoonTicks, hrResult), nullptr);
  // Saves before it empties the manager; afterwards a new load is needed.
  manager.ClearRanking();
  EXPECT_FALSE(manager.HasRefreshTime());
  EXPECT_TRUE(manager.GetRankings().empty());
  // Stands for the next start. It gets no address format, so the list can only come from the cache
  // file.
  QdRankingMgr kNext;
  kNext.SetCachePath(CachePath());
  ASSERT_TRUE(kNext.LoadRanking());
  ASSERT_NE(kNext.FindRankingList({1, 1002, 0, 1}), nullptr);
  EXPECT_EQ(kNext.FindRankingList({1, 1002, 0, 1})->front().kName, L"Ab");
  EXPECT_EQ(kNext.GetRefreshTime(), 133546104000000000LL);
}

TEST_F(RankingTest, StalledServiceEndsAtTheTotalTimeoutWithNothingStored) {
  LoopbackHttpServer kServer("");
  win32::CurlInternetBackend::Limits kLimits;
  kLimits.iTotalTimeoutMs = 200;
  win32::CurlInternetBackend kBackend(kLimits);
  // Replaces the scripted service of the fixture, so this request goes over a real loopback
  // connection.
  win32::SetInternetBackend(&kBackend);
  const std::string kUrl = kServer.Url("/list?type=%d&class=%d&realm=%d");
  // Widening byte by byte is enough for an address of plain ASCII.
  manager.SetAddressFormat(std::wstring(kUrl.begin(), kUrl.end()));
  ASSERT_TRUE(manager.LoadRanking());
  Kt::HRESULT hrResult = Kt::S_OK;
  EXPECT_EQ(manager.GetRankingList({1, 1002, 0, 1}, rankingtest::kNoonTicks, hrResult), nullptr);
  // A timeout counts as an unreachable service, not as an unusable answer.
  EXPECT_EQ(hrResult, Kt::E_FAIL);
  EXPECT_TRUE(manager.GetRankings().empty());
}

}  // namespace
