#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "messenger/records/CZRChatRoomInfoEx.h"
#include "messenger/records/CZRClientChannelInfo.h"
#include "messenger/records/CZRGameCode.h"
#include "messenger/tests/RequestTestSupport.h"
#include "messenger/util/ZRGameCodes.h"
#include "messenger/util/ZRPaths.h"
#include "messenger/util/ZRRequestFunctions.h"
#include "messenger/util/ZRRoomConversion.h"

namespace {

class RequestFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeMessenger::Instance().Reset(); }
  void TearDown() override { FakeMessenger::Instance().Reset(); }
  static FakeMessenger& Fake() { return FakeMessenger::Instance(); }
};

TEST_F(RequestFunctionsTest, PlainFunctionsSendTheirArgumentsInOrderAndReturnTheResult) {
  CheckSentRequests({
      {"launcher", [] { return ExecuteLauncher(1, 2, u"a", 3); }, 0x8002,
       WireBuilder().U32(1).U32(2).Str(u"a").U32(3)},
      {"stage log", [] { return GameLogWriteStageLog(4, u"s"); }, 0xF012, WireBuilder().U32(4).Str(u"s")},
      {"error log", [] { return GameLogWriteErrorLog(5, u"e"); }, 0xF013, WireBuilder().U32(5).Str(u"e")},
      {"finalize", [] { return GameLogFinalize(); }, 0xF011, WireBuilder()},
      {"guild mark", [] { return DownloadGuildMarkFile(9, 0x11, 0x22, u"p"); }, 0x801D,
       WireBuilder().U32(9).U64(0x0000002200000011ull).Str(u"p")},
      {"bring forward", [] { return BringForwardStandAloneMsg(); }, 0x1006, WireBuilder()},
  });
}

TEST_F(RequestFunctionsTest, TextRepliesAreCutOrLeaveTheArrayAsTheFunctionSays) {
  Fake().SetScript(0x800F, ReplyScript(WireBuilder().Str(u"short")));
  char16_t name[4] = u"old";
  EXPECT_EQ(GetGameShortName(7, name, 4), 1u);
  EXPECT_EQ(std::u16string(name), u"sho");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(7)).Sealed());

  Fake().SetScript(0x800F, ReturningScript(0));
  char16_t kept[8] = u"old";
  EXPECT_EQ(GetGameShortName(7, kept), 0u);
  EXPECT_EQ(std::u16string(kept), u"old");

  Fake().SetScript(0xF014, ReturningScript(0));
  char16_t session[32] = u"stale";
  EXPECT_EQ(GameLogGetSessionID(session), session);
  EXPECT_EQ(std::u16string(session), u"");

  Fake().SetScript(0x800B, ReturningScript(0));
  char16_t uploaded[16] = u"stale";
  EXPECT_EQ(UploadFile(u"a", u"b", u"c", uploaded, 1), 0u);
  EXPECT_EQ(std::u16string(uploaded), u"");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().Str(u"a").Str(u"b").Str(u"c").U8(1)).Sealed());

  Fake().SetScript(0x8017, ReplyScript(WireBuilder().U32(5)));
  EXPECT_EQ(IsTVLInstalled(), 5u);
  Fake().SetScript(0x8017, ReplyScript(WireBuilder().U32(5), 0));
  EXPECT_EQ(IsTVLInstalled(), 0u);
}

TEST_F(RequestFunctionsTest, SessionValuesAreKeptByTheLibraryByName) {
  EXPECT_EQ(SetSessionValue(u"zone", u"north", 1), 1u);
  EXPECT_EQ(SetSessionValue(u"team", u"red", 0), 1u);
  char16_t value[256] = u"untouched";
  EXPECT_EQ(GetSessionValue(u"zone", value), 1u);
  EXPECT_EQ(std::u16string(value), u"north");
  EXPECT_EQ(SetSessionValue(u"zone", u"south", 1), 1u);  // a name holds one value
  EXPECT_EQ(GetSessionValue(u"zone", value), 1u);
  EXPECT_EQ(std::u16string(value), u"south");
  EXPECT_EQ(GetSessionValue(u"team", value), 1u);
  EXPECT_EQ(std::u16string(value), u"red");
  EXPECT_EQ(GetSessionValue(u"none", value), 0u);
  EXPECT_EQ(std::u16string(value), u"red");
}

TEST_F(RequestFunctionsTest, SupportGameListAsksWithOptionZeroAndKeepsTheListOnFailure) {
  Fake().SetScript(0x800C, ReplyScript(WireBuilder().U32(1).Frame(0x6763, 1, WireBuilder().U32(0x01008206))));
  std::vector<CZRGameCode> games;
  EXPECT_EQ(GetSupportGameList(games), 1u);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].m_code, 0x01008206u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U8(0)).Sealed());
  Fake().SetScript(0x800C, ReturningScript(0));
  EXPECT_EQ(GetSupportGameList(games), 0u);
  EXPECT_EQ(games.size(), 1u);
}

TEST_F(RequestFunctionsTest, UrlSelectorsSetOnlyTheirOwnMembers) {
  struct Case {
    const char* name;
    std::function<uint32_t(char16_t*)> call;
    WireBuilder fields;
  };
  // Flags 1, 2, 3 are passed as 5, 6, 7 where the selector takes them; the
  // selector 4 request's first flag is fixed at 1.
  const Case cases[] = {
      {"target value and address parameters",
       [](char16_t* url) { return GetUrlExSelector1(9, url, 2, u"p", 5, 6, 7, 8); },
       WireBuilder().U32(1).U32(9).U32(2).Str(u"p").U8(5).U8(6).U8(7).U32(8)},
      {"null address text", [](char16_t* url) { return GetUrlExSelector1(9, url, 2, nullptr, 5, 6, 7, 8); },
       WireBuilder().U32(1).U32(9).U32(2).Str(u"").U8(5).U8(6).U8(7).U32(8)},
      {"second target value", [](char16_t* url) { return GetUrlExSelector2(9, url, 5, 6, 7, 8); },
       WireBuilder().U32(2).U32(9).U32(0).Str(u"").U8(5).U8(6).U8(7).U32(8)},
      {"target halves", [](char16_t* url) { return GetUrlExSelector3(0x05060708, 0x01020304, url, 5, 6, 7, 8); },
       WireBuilder().U32(3).U64(0x0102030405060708ull).U32(0).Str(u"").U8(5).U8(6).U8(7).U32(8)},
      {"target text", [](char16_t* url) { return GetUrlExSelector4(u"t", url, 6, 7, 8); },
       WireBuilder().U32(4).Str(u"t").U32(0).Str(u"").U8(1).U8(6).U8(7).U32(8)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fake().SetScript(0x8009, ReplyScript(WireBuilder().Str(u"http://a")));
    char16_t url[kZRUrlCapacity] = {};
    EXPECT_EQ(c.call(url), 1u);
    EXPECT_EQ(std::u16string(url), u"http://a");
    EXPECT_EQ(LastSentRequest(), RequestFrame(c.fields).Sealed());
  }
  Fake().Reset();
  char16_t url[kZRUrlCapacity] = {};
  EXPECT_EQ(GetUrlExSelector1(1, nullptr, 0, nullptr, 0, 0, 0, 0), 0u);
  EXPECT_EQ(GetUrlExSelector2(1, nullptr, 0, 0, 0, 0), 0u);
  EXPECT_EQ(GetUrlExSelector3(1, 2, nullptr, 0, 0, 0, 0), 0u);
  EXPECT_EQ(GetUrlExSelector4(u"t", nullptr, 0, 0, 0), 0u);
  EXPECT_EQ(GetUrlExSelector4(nullptr, url, 0, 0, 0), 0u);
  EXPECT_TRUE(Fake().GetCalls().empty());
}

TEST_F(RequestFunctionsTest, BannerPathsKeepTheAddressPartBehindTheLastSlash) {
  Fake().SetScript(0x8005, ReplyScript(WireBuilder().Str(u"C:\\Data")));
  char16_t path[kZRPathCapacity] = {};
  EXPECT_EQ(GetBannerFilePath(path, u"http://host/img/top.jpg"), path);
  EXPECT_EQ(std::u16string(path), u"C:\\Data\\Banner\\top.jpg");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(2)).Sealed());
  GetGameButtonFilePath(path, u"plain.png");
  EXPECT_EQ(std::u16string(path), u"C:\\Data\\GameButton\\plain.png");
  GetBannerDirectory(path);
  EXPECT_EQ(std::u16string(path), u"C:\\Data\\Banner");

  Fake().SetScript(0x8005, ReturningScript(0));
  EXPECT_EQ(GetPath0(path), nullptr);
  EXPECT_EQ(std::u16string(path), u"");
  EXPECT_EQ(GetBannerFilePath(path, u"a/b.jpg"), path);
  EXPECT_EQ(std::u16string(path), u"\\Banner\\b.jpg");
}

TEST_F(RequestFunctionsTest, BannerFileNamesCannotLeaveTheirFolder) {
  Fake().SetScript(0x8005, ReplyScript(WireBuilder().Str(u"C:\\Data")));
  char16_t path[kZRPathCapacity] = {};
  EXPECT_EQ(GetBannerFilePath(path, u"http://host/..\\..\\evil.exe"), path);
  EXPECT_EQ(std::u16string(path), u"C:\\Data\\Banner\\evil.exe");
  for (const char16_t* address : {u"http://host/..", u"..", u"a\\.", u"x/y\\.."}) {
    EXPECT_EQ(GetGameButtonFilePath(path, address), nullptr);
    EXPECT_EQ(std::u16string(path), u"");
  }
}

TEST_F(RequestFunctionsTest, PathsThatDoNotFitAreRefused) {
  const std::u16string folder(250, u'd');
  Fake().SetScript(0x8005, ReplyScript(WireBuilder().Str(folder)));
  char16_t path[kZRPathCapacity] = {};
  EXPECT_EQ(GetBannerDirectory(path), path);
  EXPECT_EQ(GetBannerFilePath(path, u"x/long-file-name.jpg"), nullptr);
  EXPECT_EQ(std::u16string(path), u"");
  // 250 + 7 + 1 + 1 units leave exactly one place for the terminator.
  EXPECT_EQ(GetBannerFilePath(path, u"x/a"), path);
  EXPECT_EQ(std::u16string(path).size(), 259u);
}

TEST(RoomConversionTest, RoomAndChannelCarryTheSharedFieldsBothWays) {
  CZRClientChannelInfo channel;
  channel.m_value1 = 101;
  channel.m_value2 = 102;
  channel.m_value3 = 103;
  channel.m_value4 = 0x00010003;
  channel.m_value5 = 105;
  channel.m_longText.Set(u"long");
  channel.m_text7.Set(u"seven");
  channel.m_value8 = 108;
  channel.m_value9 = 109;
  channel.m_value10 = 110;
  channel.m_value11 = 111;
  channel.m_value12 = 112;
  channel.m_text13.Set(std::u16string(70, u't').c_str());
  channel.m_value14 = 114;
  channel.m_value15 = 115;

  const CZRChatRoomInfoEx room(channel);
  EXPECT_EQ(room.m_value1, 103u);
  EXPECT_EQ(room.m_value2, 0x1000000400000070ull);
  EXPECT_EQ(room.m_value3, 101u);
  EXPECT_EQ(room.m_userCode, 0x0000006E00010000ull);
  EXPECT_EQ(room.m_value7, 0u);
  EXPECT_EQ(std::u16string(room.m_secondText), u"seven");
  EXPECT_EQ(std::u16string(room.m_firstText), std::u16string(63, u't'));

  const CZRClientChannelInfo back(room);
  EXPECT_EQ(back.m_value1, 0u);
  EXPECT_EQ(back.m_value2, 0u);
  EXPECT_EQ(back.m_value11, 0u);
  EXPECT_EQ(back.m_value3, 103u);
  EXPECT_EQ(back.m_value4, 0x00010003u);
  EXPECT_EQ(back.m_value5, 0x10000004u);
  EXPECT_EQ(std::u16string(back.m_longText.GetText()), u"long");
  EXPECT_EQ(std::u16string(back.m_text7.GetText()), u"seven");
  EXPECT_EQ(back.m_value8, 108u);
  EXPECT_EQ(back.m_value9, 109u);
  EXPECT_EQ(back.m_value10, 110u);
  EXPECT_EQ(back.m_value12, 112u);
  EXPECT_EQ(std::u16string(back.m_text13.GetText()), std::u16string(63, u't'));
  EXPECT_EQ(back.m_value14, 114u);
  EXPECT_EQ(back.m_value15, 115u);
}

TEST(RoomConversionTest, GameCodesGiveRoomCategoriesAndNormalise) {
  EXPECT_EQ(GameCodeToRoomCategory(0x00010001), 0x10000002u);
  EXPECT_EQ(GameCodeToRoomCategory(0x01008206), 0x100001FFu);
  struct Case {
    uint32_t code;
    uint32_t normalised;
  };
  const Case cases[] = {
      {0x01008206, 0x01008206},  // this game, known to its locale
      {0x01000999, 0x01000000},  // unknown game of locale 256
      {0x01000000, 0x01000000},  // already normalised
      {0x00010002, 0x00010002},
      {0x00010009, 0x00010000},
      {0x00050007, 0x00050007},  // no such locale: left alone
  };
  for (const Case& c : cases) {
    uint32_t code = c.code;
    EXPECT_EQ(NormalizeGameCode(&code), &code);
    EXPECT_EQ(code, c.normalised) << std::hex << c.code;
  }
  EXPECT_EQ(NormalizeGameCode(nullptr), nullptr);
}

}  // namespace
