#include <gtest/gtest.h>

#include <vector>

#include "messenger/events/ZRRoomEvents.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/tests/EventTestSupport.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

WireBuilder Room() { return ChatRoomInfoFrame(); }
WireBuilder RoomEx() { return ChatRoomInfoExFrame(); }
WireBuilder RoomMember() { return ChatRoomMemberFrame(); }
WireBuilder Channel() { return ClientChannelInfoFrame(); }
WireBuilder ChannelMember() { return ChannelMemberInfoFrame(); }

WireBuilder RoomKey(const WireBuilder& rest) { return WireBuilder().U32(0x2A).Raw(rest.Get()); }

std::vector<EventCase> RoomEventsCases() {
  return {
      MakeEventCase<CZRCRChatRoomCreatedEvent>("created", RoomKey(Then(Room(), RoomMember())), 0x2Au),
      MakeEventCase<CZRCRChatRoomEstablishedEvent>("established", RoomKey(Then(Room(), RoomMember())), 0x2Au),
      MakeEventCase<CZRCRChatRoomErrorEvent>("error", WireBuilder().U32(7).U32(9), 7u, 9u),
      MakeEventCase<CZRCRChatRoomMemberEvent>("members by key",
                                              RoomKey(Then(Then(WireBuilder().U32(6).U32(0), RoomMember()), RoomMember())), 0x2Au),
      MakeEventCase<CZRCRChatRoomInfoEvent>("info", RoomKey(Then(Room(), RoomMember())), 0x2Au),
      {"message",
       [] { return std::make_unique<CZRCRChatRoomMessageReceivedEvent>(0x2A, CZRChatMessage(), 1u, 0u); },
       [] { return std::make_unique<CZRCRChatRoomMessageReceivedEvent>(); },
       RoomKey(WireBuilder(ChatMessageFrame()).U8(1).U8(0))},
      MakeEventCase<CZRCRChatRoomCreatedExEvent>("created ex", RoomKey(Then(RoomEx(), RoomMember())), 0x2Au),
      MakeEventCase<CZRCRChatRoomEstablishedExEvent>("established ex", RoomKey(Then(RoomEx(), RoomMember())), 0x2Au),
      MakeEventCase<CZRCRChatRoomInfoExEvent>("info ex", RoomKey(Then(RoomEx(), RoomMember())), 0x2Au),
      MakeEventCase<CZRChannelErrorEvent>("channel error", WireBuilder().U32(7).U32(9), 7u, 9u),
      MakeEventCase<CZRChannelCreatedEvent>("channel created", RoomKey(Then(Channel(), ChannelMember())), 0x2Au),
      MakeEventCase<CZRChannelEstablishedEvent>("channel established", RoomKey(Then(Channel(), ChannelMember())), 0x2Au),
      MakeEventCase<CZRChannelInfoEvent>("channel info", RoomKey(Then(Channel(), ChannelMember())), 0x2Au),
      MakeEventCase<CZRChannelMemberInfoEvent>("channel member", RoomKey(Then(WireBuilder().U32(3), ChannelMember())),
                                               0x2Au, 3u, nullptr),
      MakeEventCase<CZRChannelMemberInfoListEvent>("channel members", RoomKey(WireBuilder().U32(0)), 0x2Au,
                                                   std::vector<CZRChannelMemberInfo>()),
      MakeEventCase<CZRChannelMessageEvent>("channel message", RoomKey(ChannelMessageFrame()), 0x2Au,
                                            nullptr),
  };
}

TEST(RoomEventsTest, EachEventMatchesItsWireFormAndKey) {
  for (const EventCase& c : RoomEventsCases()) {
    CheckEventCase(c);
    std::unique_ptr<CZREvent> event = c.makeEmpty();
    ASSERT_TRUE(DecodeEventFrame(*event, c.fields));
    EXPECT_EQ(event->GetSerialKey(), c.make()->GetSerialKey()) << c.name;
  }
}

TEST(RoomEventsTest, ErrorBytes) {
  EXPECT_EQ(EncodedEventFields(CZRCRChatRoomErrorEvent(7, 9)), (WireBuilder::Bytes{7, 0, 0, 0, 9, 0, 0, 0}));
}

// A mode-2 frame nests only the event part (which holds no fields); the key
// and the error code are the event's own and follow that nested frame.
TEST(RoomEventsTest, ModeTwoFrameNestsOnlyTheEventPart) {
  const uint16_t tag = CZREvent::kClassTag;
  WireBuilder body;
  body.U8(2).U8(1).U16(tag).U32(0).U32(7).U32(9);
  WireBuilder frame;
  frame.U8(2).U8(1).U16(tag).U32(static_cast<uint32_t>(body.Get().size())).Raw(body.Get());
  const WireBuilder::Bytes block = frame.Sealed();
  CZRStreamBuffer buffer;
  ASSERT_TRUE(buffer.Attach(block.data(), true, block.size()));
  CZRCRChatRoomErrorEvent event;
  EXPECT_TRUE(event.Decode(buffer));
  EXPECT_EQ(event.GetSerialKey(), 7u);
  EXPECT_EQ(event.m_value, 9u);
  EXPECT_EQ(buffer.GetPosition(), buffer.GetDataEnd());
}

TEST(RoomEventsTest, MemberEventKindsAndList) {
  const std::vector<CZRChatRoomMemberInfo> two(2);
  EXPECT_EQ(EncodedEventFields(CZRCRChatRoomMemberEvent(1, two)),
            Then(Then(Then(Then(WireBuilder().U32(1).U32(1).U32(2), RoomMember()), RoomMember()), RoomMember()), RoomMember()).Get());
  EXPECT_EQ(CZRCRChatRoomMemberEvent(1, CZRChatRoomMemberInfo(), CZRChatRoomMemberInfo()).m_kind, 5u);
  EXPECT_EQ(CZRCRChatRoomMemberEvent(1, 3u, CZRChatRoomMemberInfo()).m_kind, 3u);
  EXPECT_EQ(CZRCRChatRoomMemberEvent().m_kind, 0u);

  CZRCRChatRoomMemberEvent event(1, two);
  ASSERT_TRUE(DecodeEventFrame(event, RoomKey(Then(Then(WireBuilder().U32(6).U32(0), RoomMember()), RoomMember()))));
  EXPECT_TRUE(event.m_members.empty());
}

TEST(RoomEventsTest, MessageSecondFlagIsTheEventValue) {
  CZRCRChatRoomMessageReceivedEvent event(1, CZRChatMessage(), 1, 0);
  EXPECT_EQ(event.GetEventValue(), 0u);
  event.SetEventValue(1);
  const WireBuilder::Bytes bytes = EncodedEventFields(event);
  EXPECT_EQ(WireBuilder::Bytes(bytes.end() - 2, bytes.end()), (WireBuilder::Bytes{1, 1}));
}

}  // namespace
