#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/object/ZRText.h"
#include "messenger/requests/ZRChatRoomRequests.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "testing/Fixture.h"

namespace {

WireBuilder RoomFields(const WireBuilder& room) {
  return WireBuilder().Raw(room.Get()).Raw(ChatRoomMemberFrame().Get()).Str(u"host").U16(0x1F90);
}

std::vector<RequestCase> ChatRoomRequestsCases() {
  const CZRChatRoomMemberInfo member;
  WireBuilder tenZeros;
  for (int i = 0; i < 10; ++i) tenZeros.U64(0);
  return {
      MakeRequestCase<CZRCreateChatRoomFunc>("create", kOut, RoomFields(ChatRoomInfoFrame()), 0u, 0u, u"", u"", 0u, 0u,
                                             0u, u"", u"host", uint16_t{0x1F90}),
      MakeRequestCase<CZRJoinToChatRoomFunc>("join", kOut, RoomFields(ChatRoomInfoFrame()), 0u, 0u, u"", u"host",
                                             uint16_t{0x1F90}),
      MakeRequestCase<CZRJoinToChatRoomFunc>("join back", kBack, WireBuilder().U32(0).U32(0)),
      MakeRequestCase<CZRCreateChatRoomExFunc>("create ex", kOut, WireBuilder().Raw(RoomFields(ChatRoomInfoExFrame()).Get()).U32(5),
                                               0u, 0u, 0u, u"", u"", 0u, 0u, 0u, u"", u"host", uint16_t{0x1F90}, 5u),
      MakeRequestCase<CZRJoinToChatRoomExFunc>(
          "join ex empty", kOut,
          WireBuilder().Raw(ChatRoomInfoExFrame().Get()).Raw(ChatRoomMemberFrame().Get()).Str(u"").U16(0).U32(1)),
      MakeRequestCase<CZRCRRegisterCallbackFunc>("register", kOut, WireBuilder().U32(5).U32(1041), 0u, 5u, 1041u),
      MakeRequestCase<CZRCRCloseFunc>("close out", kOut, WireBuilder()),
      MakeRequestCase<CZRCRCloseFunc>("close back", kBack, WireBuilder()),
      MakeRequestCase<CZRCRGetRoomInfoFunc>("room back", kBack, ChatRoomInfoFrame()),
      MakeRequestCase<CZRCRChangeRoomInfoFunc>("change nothing", kOut, WireBuilder().U32(0)),
      MakeRequestCase<CZRCRChangeMyInfoFunc>("my info", kOut, ChatRoomMemberFrame(), 0u, member),
      MakeRequestCase<CZRCRGetMemberListFunc>("members back", kBack, WireBuilder().U32(0)),
      MakeRequestCase<CZRCRInviteUserFunc>("invite", kOut, WireBuilder().Str(u"a").Str(u""), 0u, u"a",
                                           static_cast<const char16_t*>(nullptr)),
      MakeRequestCase<CZRCRBanUserFunc>("ban", kOut, WireBuilder().U64(0x0000000200000001), 0u, 1u, 2u),
      MakeRequestCase<CZRCRSendChatMessageFunc>("chat, null table", kOut,
                                                WireBuilder().Raw(tenZeros.Get()).Raw(ChatMessageFrame().Get()),
                                                0u, static_cast<const uint64_t*>(nullptr), CZRChatMessage()),
      MakeRequestCase<CZRCRGetMemberInfoFunc>("member out", kOut, WireBuilder().U32(2), 0u, 2u),
      MakeRequestCase<CZRCRGetMemberInfoFunc>("member back", kBack, ChatRoomMemberFrame()),
      MakeRequestCase<CZRCRGetRoomInfoExFunc>("room ex back", kBack, ChatRoomInfoExFrame()),
  };
}

TEST(ChatRoomRequestsTest, EachRequestFollowsItsTable) {
  for (const RequestCase& c : ChatRoomRequestsCases()) CheckRequestCase(c);
}

TEST(ChatRoomRequestsTest, ChangeRoomInfoSendsWhatItsFlagsSelect) {
  const uint32_t first = 7;
  const uint64_t wide = 0x0000000900000008;
  CZRCRChangeRoomInfoFunc request(0, nullptr, &first, nullptr, nullptr, nullptr, &wide);
  const vtest::Bytes frame = EncodedFrame(request, kOut);
  EXPECT_EQ(vtest::Bytes(frame.begin() + 12, frame.end()),
            vtest::HexBytes("12 00 00 00 07 00 00 00 08 00 00 00 09 00 00 00"));

  CZRCRChangeRoomInfoFunc decoded;
  CopyZRText(decoded.m_longText, u"kept");
  decoded.m_value2 = 5;
  ASSERT_TRUE(DecodeRequestFrame(decoded, kOut, WireBuilder().U32(0x52).U32(7).U64(wide).Str(u"short")));
  EXPECT_EQ(decoded.m_flags, 0x52u);
  EXPECT_EQ(std::u16string(decoded.m_longText), u"kept");
  EXPECT_EQ(decoded.m_value2, 5u);
  EXPECT_EQ(decoded.m_value64, wide);
  EXPECT_EQ(std::u16string(decoded.m_shortText), u"");  // 0x20 is clear; 0x40 selects nothing
}

TEST(ChatRoomRequestsTest, LongAddressKeepsItsStartAndThePortAfterIt) {
  CZRCreateChatRoomFunc request;
  ASSERT_TRUE(DecodeRequestFrame(request, kOut,
                                 WireBuilder()
                                     .Raw(ChatRoomInfoFrame().Get())
                                     .Raw(ChatRoomMemberFrame().Get())
                                     .Str(std::u16string(40, u'h'))
                                     .U16(0x1234)));
  EXPECT_EQ(std::u16string(request.m_address), std::u16string(31, u'h'));
  EXPECT_EQ(request.m_port, 0x1234);
}

}  // namespace

namespace {

TEST(ChatRoomRequestsTest, RowConstructorsFillTheRoomRecord) {
  CZRCreateChatRoomFunc create(1, 2, u"first", u"long", 6, 7, 8, u"second", u"host", 80);
  EXPECT_EQ(create.m_room.m_value2, 2u);
  EXPECT_EQ(create.m_room.m_value3, 0u);
  EXPECT_EQ(std::u16string(create.m_room.m_longText), u"long");
  EXPECT_EQ(create.m_room.m_value8, 8u);
  EXPECT_EQ(std::u16string(create.m_room.m_secondText), u"second");
  EXPECT_EQ(create.m_port, 80);

  CZRJoinToChatRoomExFunc join(3, 4, 5, u"second", u"host", 80, 9, 10);
  EXPECT_EQ(join.m_room.m_value2, 0x0000000400000003u);
  EXPECT_EQ(join.m_room.m_value3, 5u);
  EXPECT_EQ(join.m_room.m_value9, 9u);
  EXPECT_EQ(join.m_last, 10u);
  EXPECT_EQ(std::u16string(join.m_address), u"host");

  CZRCreateChatRoomExFunc createEx(1, 3, 4, u"f", u"l", 7, 8, 9, u"s", u"h", 80, 2);
  EXPECT_EQ(createEx.m_room.m_value2, 0x0000000400000003u);
  EXPECT_EQ(createEx.m_room.m_value7, 7u);
  EXPECT_EQ(createEx.m_last, 2u);
  CZRJoinToChatRoomFunc plainJoin(2, 3, u"s", u"h", 80);
  EXPECT_EQ(plainJoin.m_room.m_value3, 3u);
  EXPECT_EQ(plainJoin.m_reply1, 0u);
}

}  // namespace
