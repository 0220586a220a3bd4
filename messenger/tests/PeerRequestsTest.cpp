#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/caller/CZRFuncCaller.h"
#include "messenger/requests/ZRChannelRequests.h"
#include "messenger/requests/ZRPeerRequests.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "platform/messenger/FakeMessenger.h"
#include "testing/Fixture.h"

namespace {

std::vector<RequestCase> PeerRequestsCases() {
  const CZRClientChannelInfo channel;
  const CZRChannelMemberInfo member;
  return {
      MakeRequestCase<CZRCreateChannelFunc>("create out", kOut, WireBuilder()),
      MakeRequestCase<CZRCreateChannelFunc>("create back", kBack, WireBuilder()),
      MakeRequestCase<CZRJoinChannelFunc>("join empty", kOut,
                                          WireBuilder()
                                              .U32(0)
                                              .U32(0)
                                              .Str(u"")
                                              .Str(u"")
                                              .U16(0)
                                              .Raw(ClientChannelInfoFrame().Get())
                                              .Raw(ChannelMemberInfoFrame().Get())
                                              .U8(1)),
      MakeRequestCase<CZRJoinChannelFunc>("join back", kBack, WireBuilder().U32(0).U32(0)),
      MakeRequestCase<CZRCHCloseFunc>("close", kOut, WireBuilder(), 0u),
      MakeRequestCase<CZRCHGetChannelInfoFunc>("info back", kBack, ClientChannelInfoFrame()),
      MakeRequestCase<CZRCHChangeChannelInfoFunc>("change info", kOut, ClientChannelInfoFrame(), 0u, channel),
      MakeRequestCase<CZRCHGetMemberInfoListFunc>("members back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRCHChangeMyInfoFunc>("my info", kOut, ChannelMemberInfoFrame(), 0u, member),
      MakeRequestCase<CZRCHInviteUserFunc>("invite", kOut, WireBuilder().Str(u"a").Str(u"b"), 0u, u"a", u"b"),
      MakeRequestCase<CZRCHBanUserFunc>("ban", kOut, WireBuilder().U32(6), 0u, 6u),
      MakeRequestCase<CZRCHSendChannelMessageFunc>("message", kOut, ChannelMessageFrame(), 0u),
      MakeRequestCase<CZRUploadFileFunc>("upload", kOut, WireBuilder().Str(u"a").Str(u"b").Str(u"c").U8(1), u"a",
                                         u"b", u"c", 1u),
      MakeRequestCase<CZRUploadFileFunc>("upload back", kBack, WireBuilder().Str(u"")),
      MakeRequestCase<CZRDownloadFileFunc>("download", kOut, WireBuilder().Str(u"a").Str(u"b"), u"a", u"b"),
      MakeRequestCase<CZRP2PLoginFunc>("peer log-in", kOut, WireBuilder().Str(u"p"), u"p"),
      MakeRequestCase<CZRP2PLoginFunc>("peer log-in back", kBack, WireBuilder().U32(0xFFFFFFFF)),
      MakeRequestCase<CZRP2PLogoutFunc>("peer log-out back", kBack, WireBuilder().U32(0xFFFFFFFF)),
      MakeRequestCase<CZRP2PSendDataFunc>("send", kOut,
                                          WireBuilder().Raw(P2PMessageFrame().Get()).U32(0).U32(9),
                                          CZRP2PMessage(), 9u),
      MakeRequestCase<CZRP2PSendDataFunc>("send back", kBack, WireBuilder().U32(0xFFFFFFFF).U32(0)),
      MakeRequestCase<CZRP2PMultiSendDataFunc>("multi back", kBack, WireBuilder().U32(0xFFFFFFFF).U32(0)),
  };
}

TEST(PeerRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : PeerRequestsCases()) CheckRequestCase(c);
}

TEST(PeerRequestsTest, KeyedSendCarriesTheKeyAndItsFlag) {
  CZRP2PSendDataFunc request(0x2A, CZRP2PMessage(), 3);
  const vtest::Bytes frame = EncodedFrame(request, kOut);
  EXPECT_EQ(vtest::Bytes(frame.begin() + 8, frame.begin() + 12), vtest::HexBytes("2A 00 00 00"));
  EXPECT_EQ(vtest::Bytes(frame.end() - 8, frame.end()), vtest::HexBytes("01 00 00 00 03 00 00 00"));
}

TEST(PeerRequestsTest, MultiSendIsTheDescribedBlockAndKeepsItsLimits) {
  const CZRKeyPair target(0x44, 0x33);
  const uint8_t data[] = {0xAA, 0xBB};
  CZRP2PMultiSendDataFunc request(CZRKeyPair(0x22, 0x11), &target, 1, data, 2, 5);
  const vtest::Bytes frame = EncodedFrame(request, kOut);
  EXPECT_EQ(vtest::Bytes(frame.begin() + 12, frame.end()),
            vtest::HexBytes("22 00 00 00 11 00 00 00 01 00 00 00 44 00 00 00 33 00 00 00 02 00 00 00 08 AA BB "
                            "05 00 00 00"));

  const std::vector<CZRKeyPair> many(40, CZRKeyPair(1, 2));
  const std::vector<uint8_t> big(5000, 9);
  CZRP2PMultiSendDataFunc cut(CZRKeyPair(), many.data(), 40, big.data(), 5000, 0);
  EXPECT_EQ(cut.m_targetCount, 32u);
  EXPECT_EQ(cut.m_dataLength, 4096u);

  WireBuilder received;
  received.U32(0x22).U32(0x11).U32(40);
  for (uint32_t i = 0; i < 40; ++i) received.U32(i).U32(i + 100);
  received.U32(3).Block({1, 2, 3}).U32(7);
  CZRP2PMultiSendDataFunc decoded;
  ASSERT_TRUE(DecodeRequestFrame(decoded, kOut, received));
  EXPECT_EQ(decoded.m_targetCount, 32u);
  EXPECT_EQ(decoded.m_targets[31], CZRKeyPair(31, 131));
  EXPECT_EQ(decoded.m_dataLength, 3u);
  EXPECT_EQ(decoded.m_context, 7u);
}

TEST(PeerRequestsTest, PeerLogInWithoutReplyKeepsItsPresetReply) {
  FakeMessenger::Instance().Reset();
  FakeMessenger::Script refused;
  refused.returnValue = 0;
  FakeMessenger::Instance().SetScript(CZRP2PLoginFunc::kCode, refused);
  CZRP2PLoginFunc request(u"p");
  EXPECT_EQ(CZRFuncCaller::GetInstance().Call(&request), 0u);
  EXPECT_EQ(request.m_reply, 0xFFFFFFFFu);
  FakeMessenger::Instance().Reset();
}

TEST(PeerRequestsTest, LongUploadResultIsCut) {
  CZRUploadFileFunc request;
  ASSERT_TRUE(DecodeRequestFrame(request, kBack, WireBuilder().Str(std::u16string(1500, u'r'))));
  EXPECT_EQ(std::u16string(request.m_result), std::u16string(1023, u'r'));
}

}  // namespace
