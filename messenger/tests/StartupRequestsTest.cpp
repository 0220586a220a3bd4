#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRAuthRequests.h"
#include "messenger/requests/ZRLoginRequests.h"
#include "messenger/requests/ZRStartupRequests.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/tests/RequestTestSupport.h"
#include "testing/Fixture.h"

namespace {

WireBuilder ConnConfigFrame(const std::u16string& messenger, uint16_t port, uint32_t flag) {
  return WireBuilder().Frame(
      0x6363, 1, WireBuilder().Str(messenger).U16(port).Str(u"").U16(0).U8(static_cast<uint8_t>(flag)).Str(u"").U16(0));
}

CZRConnConfig SomeConfig() { return CZRConnConfig(u"m.example", 9000, u"", 0, 0, u"", 0); }

const uint8_t kPassportBytes[] = {0xAA, 0xBB};

std::vector<RequestCase> StartupCases() {
  return {
      MakeRequestCase<CZRInitializeFunc>("initialize", kOut, WireBuilder().U32(16810502).U32(0x80000000), 16810502u,
                                         0x80000000u),
      MakeRequestCase<CZRInitializeFunc>("initialize empty", kOut, WireBuilder().U32(0).U32(0x80000000)),
      MakeRequestCase<CZRInitializeFunc>("initialize reply", kBack, WireBuilder()),
      MakeRequestCase<CZRSetLocaleFunc>("locale", kOut, WireBuilder().U32(256).U32(504), 256u, 504u),
      MakeRequestCase<CZRSetLocaleFunc>("locale empty", kOut, WireBuilder().U32(1).U32(0)),
      MakeRequestCase<CZRGetConnConfigFunc>("get config out", kOut, WireBuilder()),
      MakeRequestCase<CZRGetConnConfigFunc>("get config back", kBack, ConnConfigFrame(u"", 0, 1)),
      {"set config", [] { return std::make_unique<CZRSetConnConfigFunc>(SomeConfig()); },
       [] { return std::make_unique<CZRSetConnConfigFunc>(); }, kOut, ConnConfigFrame(u"m.example", 9000, 0)},
      MakeRequestCase<CZRSetConnConfigFunc>("set config back", kBack, WireBuilder()),
      MakeRequestCase<CZRRegisterCallbackFunc>("register", kOut, WireBuilder().U32(0x1234).U32(1041), 0x1234u, 1041u),
      MakeRequestCase<CZRResetCallbackFunc>("reset", kOut, WireBuilder().U32(7), 7u),
      MakeRequestCase<CZRInitFunc>("init", kOut, WireBuilder().U32(5).Str(u"ab").U32(9), 5u, u"ab", 9u),
      MakeRequestCase<CZRInitFunc>("init empty", kOut, WireBuilder().U32(0).Str(u"").U32(0x80000000)),
      MakeRequestCase<CZRInitClientObjectFunc>("client object empty", kOut,
                                               WireBuilder().U32(0).Str(u"").U32(0x80000000).U8(1)),
      MakeRequestCase<CZRInitClientObjectFunc>("client object", kOut, WireBuilder().U32(2).Str(u"t").U32(3).U8(0xFF),
                                               2u, u"t", 3u, 0x1FFu),
      MakeRequestCase<CZRAttachToZRCOServerFunc>("attach empty", kOut,
                                                 WireBuilder().U32(0).U32(0).U32(0).U32(1).U32(0)),
      MakeRequestCase<CZRAttachToZRCOServerFunc>("attach", kOut, WireBuilder().U32(1).U32(2).U32(3).U32(4).U32(5),
                                                 1u, 2u, 3u, 4u, 5u),
      MakeRequestCase<CZRDetachFromZRCOServerFunc>("detach", kOut, WireBuilder().U32(3), 3u),
  };
}

std::vector<RequestCase> LoginCases() {
  return {
      MakeRequestCase<CZRLoginAuthFunc>("log-in by passport", kOut,
                                        WireBuilder().U32(1).Str(u"pp").Str(u"").Str(u"").U32(0).U32(4).Str(u""),
                                        u"pp", 4u),
      MakeRequestCase<CZRLoginAuthFunc>("log-in with extra text", kOut,
                                        WireBuilder().U32(2).Str(u"").Str(u"id").Str(u"pw").U32(0).U32(0).Str(u"x"),
                                        u"id", u"pw", 0u, u"x"),
      MakeRequestCase<CZRLoginAuthFunc>("log-in empty", kOut,
                                        WireBuilder().U32(0).Str(u"").Str(u"").Str(u"").U32(0).U32(0).Str(u"")),
      MakeRequestCase<CZRLoginAuthFunc>("log-in reply", kBack, WireBuilder().U32(20000)),
      MakeRequestCase<CZRLogoutAuthFunc>("log-out", kOut, WireBuilder().U8(0xFF).U32(1), 0x1FFu, 1u),
      MakeRequestCase<CZRLogoutAuthFunc>("log-out empty", kOut, WireBuilder().U8(0).U32(0)),
      MakeRequestCase<CZRGetMatrixInfoFunc>("matrix info out", kOut, WireBuilder()),
      MakeRequestCase<CZRGetMatrixInfoFunc>("matrix info back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRLoginAuthMatrixFunc>("matrix log-in", kOut, WireBuilder().Str(u"a").Str(u"b"), u"a", u"b"),
      MakeRequestCase<CZRLoginAuthMatrixFunc>("matrix log-in reply", kBack, WireBuilder().U32(20000)),
      MakeRequestCase<CZRGetMirevoPassportFunc>("passport out", kOut, WireBuilder().U32(1), 1u),
      MakeRequestCase<CZRGetMirevoPassportFunc>("passport back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRIsGuestIDPassportFunc>("guest out", kOut, WireBuilder().Str(u"p"), u"p"),
      MakeRequestCase<CZRIsGuestIDPassportFunc>("guest back", kBack, WireBuilder()),
      MakeRequestCase<CZRLoginFunc>("messenger log-in", kOut,
                                    WireBuilder().Str(u"a").Str(u"b").U32(0).U64(0x0000000200000001).U32(0x10000),
                                    u"a", u"b", 1u, 2u, 0x10000u),
      MakeRequestCase<CZRLoginFunc>("messenger log-in empty", kOut,
                                    WireBuilder().Str(u"").Str(u"").U32(0).U64(0).U32(0x10000)),
      MakeRequestCase<CZRLogoutFunc>("messenger log-out out", kOut, WireBuilder().U8(5), 5u),
      MakeRequestCase<CZRLogoutFunc>("messenger log-out back", kBack, WireBuilder().U8(5), 5u),
      {"passport log-in short",
       [] { return std::make_unique<CZRLoginPassportFunc>(u"a", u"b", kPassportBytes, 2u, 7u, 8u); },
       [] { return std::make_unique<CZRLoginPassportFunc>(); }, kOut,
       WireBuilder().Str(u"a").Str(u"b").U32(0).U64(0).Block({0xAA, 0xBB}).U32(0x10000).U32(7).U32(8)},
      {"passport log-in long",
       [] { return std::make_unique<CZRLoginPassportFunc>(u"a", u"b", 1u, 2u, kPassportBytes, 2u, 5u, 6u); },
       [] { return std::make_unique<CZRLoginPassportFunc>(); }, kOut,
       WireBuilder().Str(u"a").Str(u"b").U32(0).U64(0x0000000200000001).Block({0xAA, 0xBB}).U32(5).U32(
           0x80000000).U32(6)},
      MakeRequestCase<CZRLoginPassportFunc>(
          "passport log-in empty", kOut,
          WireBuilder().Str(u"").Str(u"").U32(0).U64(0).Block({}).U32(0x10000).U32(0x80000000).U32(0)),
      MakeRequestCase<CZRLoginMirevoPassportFunc>("text passport log-in", kOut,
                                                  WireBuilder().Str(u"p").U32(0).U64(0x0000000400000003).U32(5), u"p",
                                                  3u, 4u, 5u),
      MakeRequestCase<CZRLoginMessengerFunc>("messenger", kOut, WireBuilder().U32(7), 7u),
      MakeRequestCase<CZRLoginMessengerFunc>("messenger empty", kOut, WireBuilder().U32(0x80000000)),
      MakeRequestCase<CZRLogoutMessengerFunc>("leave messenger out", kOut, WireBuilder()),
      MakeRequestCase<CZRLogoutMessengerFunc>("leave messenger back", kBack, WireBuilder()),
      MakeRequestCase<CZRLoginVirtualFunc>("virtual", kOut, WireBuilder().Str(u"v").U32(0).U32(3).Str(u"t"), u"v", 3u,
                                           u"t"),
      MakeRequestCase<CZRLogoutVirtualFunc>("virtual out", kOut, WireBuilder().U32(1).U32(2), 1u, 2u),
  };
}

TEST(StartupRequestsTest, EachStartupRequestFollowsItsTable) {
  for (const RequestCase& c : StartupCases()) CheckRequestCase(c);
}

TEST(StartupRequestsTest, EachLoginRequestFollowsItsTable) {
  for (const RequestCase& c : LoginCases()) CheckRequestCase(c);
}

TEST(StartupRequestsTest, AccountLogInIsTheWorkedExampleAndItsReplyGivesTheResult) {
  CZRLoginAuthFunc request(u"abc", u"", 0);
  request.SetRequest();
  CZRStreamBuffer buffer;
  ASSERT_TRUE(request.Encode(buffer));
  const uint8_t* sealed = buffer.Seal();
  EXPECT_EQ(vtest::Bytes(sealed, sealed + buffer.GetTotalSize()),
            vtest::Fixture("messenger/tests/data/login-auth-request.hex"));

  const vtest::Bytes reply = vtest::Fixture("messenger/tests/data/login-auth-reply.hex");
  CZRStreamBuffer in;
  ASSERT_TRUE(in.Attach(reply.data(), true, reply.size()));
  request.SetReply();
  ASSERT_TRUE(request.Decode(in));
  EXPECT_EQ(request.m_loginResult, 0u);
  EXPECT_EQ(CZRLoginAuthFunc().m_loginResult, 20000u);
}

TEST(StartupRequestsTest, LongAccountKeepsItsStartAndThePasswordAfterItStillReads) {
  CZRLoginAuthFunc request;
  const std::u16string account(40, u'a');
  ASSERT_TRUE(DecodeRequestFrame(
      request, kOut, WireBuilder().U32(2).Str(u"").Str(account).Str(u"secret").U32(1).U32(2).Str(u"")));
  EXPECT_EQ(std::u16string(request.m_account), account.substr(0, 31));
  EXPECT_EQ(std::u16string(request.m_password), u"secret");
  EXPECT_EQ(request.m_secondary, 1u);
  EXPECT_EQ(request.m_option, 2u);
}

TEST(StartupRequestsTest, LongPassportBlockKeepsFourKilobytesAndTheValuesBehindIt) {
  CZRLoginPassportFunc request;
  ASSERT_TRUE(DecodeRequestFrame(request, kOut,
                                 WireBuilder().Str(u"").Str(u"").U32(0).U64(0).Block(WireBuilder::Bytes(5000, 0x5A)).U32(
                                     11).U32(12).U32(13)));
  EXPECT_EQ(request.m_passportLength, 4096u);
  EXPECT_EQ(request.m_passport[4095], 0x5A);
  EXPECT_EQ(request.m_flags, 11u);
  EXPECT_EQ(request.m_companion, 12u);
  EXPECT_EQ(request.m_last, 13u);

  const std::vector<uint8_t> big(5000, 1);
  CZRLoginPassportFunc built(u"", u"", big.data(), 5000u, 0u, 0u);
  EXPECT_EQ(built.m_passportLength, 4096u);
}

TEST(StartupRequestsTest, LogInRequestsWipeTheirSecrets) {
  CZRLoginAuthFunc request(u"abc", u"hunter2", 0);
  CopyZRText(request.m_passport, u"passport");
  request.WipeSecrets();
  EXPECT_EQ(std::u16string(request.m_password), u"");
  EXPECT_EQ(std::u16string(request.m_passport), u"");
  EXPECT_EQ(std::u16string(request.m_account), u"abc");
}

}  // namespace
