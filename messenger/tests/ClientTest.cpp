#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "messenger/caller/CZRFuncCaller.h"
#include "messenger/client/CZRClient.h"
#include "messenger/records/CZRConnConfig.h"
#include "messenger/text/CZRServerEntry.h"
#include "messenger/tests/RequestTestSupport.h"
#include "platform/messenger/FakeMessenger.h"

namespace {

using Script = FakeMessenger::Script;

class ClientTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeMessenger::Instance().Reset(); }
  void TearDown() override { FakeMessenger::Instance().Reset(); }

  static FakeMessenger& Fake() { return FakeMessenger::Instance(); }
  static CZRClient& Client() { return CZRClient::GetInstance(); }
  // The request block of the only call so far.
  static WireBuilder::Bytes OnlyRequest() {
    const auto calls = Fake().GetCalls();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? WireBuilder::Bytes() : calls[0].request;
  }
};

TEST_F(ClientTest, LocaleIsSentOnlyAfterTheLibraryAcceptedIt) {
  Fake().SetAcceptLocale(false);
  EXPECT_EQ(Client().SetLocaleAndRegion(256, 504), 0u);
  EXPECT_EQ(Client().SetLocale(256), 0u);
  EXPECT_TRUE(Fake().GetCalls().empty());

  Fake().SetAcceptLocale(true);
  EXPECT_EQ(Client().SetLocale(257), 1u);
  EXPECT_EQ(OnlyRequest(), RequestFrame(WireBuilder().U32(257).U32(0)).Sealed());
  EXPECT_EQ(Fake().GetLocale(), 257u);
}

TEST_F(ClientTest, OperationsSendTheirRequestFields) {
  CheckSentRequests({
      {"initialize", [] { return Client().Initialize(16810502); }, 0x1111,
       WireBuilder().U32(16810502).U32(0x80000000)},
      {"register", [] { return Client().RegisterCallbackMessage(0x1234, 1041); }, 0x1002,
       WireBuilder().U32(0x1234).U32(1041)},
      {"reset", [] { return Client().ResetCallback(9); }, 0x1003, WireBuilder().U32(9)},
      {"log-out", [] { return Client().LogoutAuth(); }, 0x1110, WireBuilder().U8(0).U32(0)},
      {"secondary log-out", [] { return Client().LogoutAuthSecondary(); }, 0x1110, WireBuilder().U8(0).U32(1)},
      {"messenger", [] { return Client().LoginMessenger(5); }, 0x110D, WireBuilder().U32(5)},
      {"leave messenger", [] { return Client().LogoutMessenger(); }, 0x110E, WireBuilder()},
      {"virtual", [] { return Client().LoginVirtual(u"v", 2, u"t"); }, 0x1103,
       WireBuilder().Str(u"v").U32(0).U32(2).Str(u"t")},
      {"servers", [] { return Client().SetServerInfo(std::vector<CZRServerEntry>(1)); }, 0x801C,
       WireBuilder().U32(1).U32(0).U32(0).Str(u"").U16(0)},
      {"leave virtual", [] { return Client().LogoutVirtual(); }, 0x1104, WireBuilder().U32(0).U32(0)},
      {"config", [] { return Client().SetConnConfig(CZRConnConfig(u"m", 1, u"s", 2, 0, u"a", 3)); }, 0x8013,
       WireBuilder().Frame(0x6363, 1,
                           WireBuilder().Str(u"m").U16(1).Str(u"s").U16(2).U8(0).Str(u"a").U16(3))},
  });
}

TEST_F(ClientTest, LogInsReturnTheLogInResultAndTwentyThousandWithoutReply) {
  Fake().State().AddAccount(u"abc", u"pw", 0);
  EXPECT_EQ(Client().LoginAuth(u"abc", u"pw", 0, nullptr), 0u);
  EXPECT_EQ(Client().LoginAuth(u"abc", u"no", 0, nullptr), 20026u);

  Fake().SetScript(0x110F, ReturningScript(0));
  EXPECT_EQ(Client().LoginAuth(u"abc", u"pw", 0, nullptr), 20000u);
  EXPECT_EQ(Client().LoginAuthByPassport(u"pp", 0), 20000u);
  Fake().SetScript(0x1112, ReturningScript(2));
  EXPECT_EQ(Client().LoginAuthMatrix(u"a", u"b"), 20000u);
  Fake().SetScript(0x1112, ReplyScript(WireBuilder().U32(20021)));
  EXPECT_EQ(Client().LoginAuthMatrix(u"a", u"b"), 20021u);
}

TEST_F(ClientTest, SecondaryLogInCarriesTheSecondaryFlag) {
  Client().LoginAuthSecondary(u"id", u"pw");
  EXPECT_EQ(OnlyRequest(),
            RequestFrame(WireBuilder().U32(2).Str(u"").Str(u"id").Str(u"pw").U32(1).U32(0).Str(u"")).Sealed());
}

TEST_F(ClientTest, TextOperationsCutToTheCallersArrayOrEmptyIt) {
  const std::u16string passport(2000, u'p');
  Fake().SetScript(0x2105, ReplyScript(WireBuilder().Str(passport)));
  char16_t text[CZRClient::kTextCapacity];
  ASSERT_EQ(Client().GetMirevoPassport(text), text);
  EXPECT_EQ(std::u16string(text), passport.substr(0, 1023));
  char16_t whole[4096];
  ASSERT_EQ(Client().GetMirevoPassportSelector1(whole, 4096), whole);
  EXPECT_EQ(std::u16string(whole), passport);
  EXPECT_EQ(Fake().GetCalls().back().request, RequestFrame(WireBuilder().U32(1)).Sealed());

  Fake().SetScript(0x2105, ReturningScript(0));
  EXPECT_EQ(Client().GetMirevoPassport(text), nullptr);
  EXPECT_EQ(text[0], 0);
  Fake().SetScript(0x2106, ReplyScript(WireBuilder().Str(u"matrix")));
  ASSERT_NE(Client().GetMatrixInfo(text), nullptr);
  EXPECT_EQ(std::u16string(text), u"matrix");
}

TEST_F(ClientTest, OptionCallsPassThroughAndPassportLogInSendsItsBytes) {
  EXPECT_EQ(Client().SetPatchOption(5), 5u);
  EXPECT_EQ(Client().SetUseFriendModuleOption(6), 6u);
  EXPECT_TRUE(Fake().GetCalls().empty());
  const uint8_t bytes[] = {1, 2, 3};
  Client().LoginPassport(u"a", u"b", bytes, 3, 4, 5);
  EXPECT_EQ(OnlyRequest(),
            RequestFrame(WireBuilder().Str(u"a").Str(u"b").U32(0).U64(0).Block({1, 2, 3}).U32(0x10000).U32(4).U32(5))
                .Sealed());
}

}  // namespace
