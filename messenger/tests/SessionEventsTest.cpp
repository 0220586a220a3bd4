#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/events/ZRSessionEvents.h"
#include "messenger/tests/EventTestSupport.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

const WireBuilder kKey = WireBuilder().U32(0x2A);

WireBuilder Session() { return SessionInfoFrame(); }
WireBuilder SessionMember() { return SessionMemberInfoFrame(); }

template <class Event>
EventCase KeyedCase(const char* name, const WireBuilder& rest) {
  return {name,
          [] {
            auto event = std::make_unique<Event>();
            event->m_serialKey = 0x2A;
            return event;
          },
          [] { return std::make_unique<Event>(); }, WireBuilder(kKey).Raw(rest.Get())};
}

std::vector<EventCase> SessionEventsCases() {
  const WireBuilder noMembers = WireBuilder().U32(0);
  return {
      KeyedCase<CZRGSSessionCreatedEvent>("created", WireBuilder(Session()).Raw(noMembers.Get()).U8(0).U8(0)),
      KeyedCase<CZRGSSessionEstablishedEvent>("established", WireBuilder(Session()).Raw(noMembers.Get()).U8(0)),
      KeyedCase<CZRGSSessionFailedEvent>("failed", Session()),
      KeyedCase<CZRGSSessionClosedEvent>("closed", Session()),
      KeyedCase<CZRGSSessionInfoChangedEvent>("info changed", Session()),
      KeyedCase<CZRGSNewMemberJoinedEvent>("joined", SessionMember()),
      KeyedCase<CZRGSMemberLeavedEvent>("left", SessionMember()),
      KeyedCase<CZRGSMemberInfoChangedEvent>("member changed", WireBuilder(SessionMember()).Raw(SessionMember().Get())),
      KeyedCase<CZRGSSessionInfoEvent>("info", WireBuilder(Session()).Raw(noMembers.Get()).U8(0)),
      KeyedCase<CZRGSInviteRejectedEvent>("rejected", WireBuilder(Session()).Str(u"").Str(u"").U32(0)),
      KeyedCase<CZRCSChatMessageReceivedEvent>("chat", WireBuilder(ChatMessageFrame()).U8(0)),
      KeyedCase<CZRCSMultiChatCreatedEvent>("multi chat", WireBuilder().U32(0)),
  };
}

TEST(SessionEventsTest, EachEventMatchesItsWireFormAndKey) {
  for (const EventCase& c : SessionEventsCases()) {
    CheckEventCase(c);
    std::unique_ptr<CZREvent> event = c.makeEmpty();
    ASSERT_TRUE(DecodeEventFrame(*event, c.fields));
    EXPECT_EQ(event->GetSerialKey(), 0x2Au) << c.name;
  }
}

TEST(SessionEventsTest, CreatedFlagsAndEventValue) {
  CZRGSSessionCreatedEvent event;
  event.m_flag = 1;
  WireBuilder::Bytes bytes = EncodedEventFields(event);
  EXPECT_EQ(WireBuilder::Bytes(bytes.end() - 2, bytes.end()), (WireBuilder::Bytes{0x01, 0x00}));
  EXPECT_EQ(event.GetEventValue(), 1u);
  event.SetEventValue(0);
  bytes = EncodedEventFields(event);
  EXPECT_EQ(WireBuilder::Bytes(bytes.end() - 2, bytes.end()), (WireBuilder::Bytes{0x00, 0x00}));
}

TEST(SessionEventsTest, MemberListReplacesAndStopsAtImpossibleCounts) {
  CZRGSSessionInfoEvent event;
  event.m_members.resize(3);
  ASSERT_TRUE(DecodeEventFrame(event, WireBuilder(kKey).Raw(Session().Get()).U32(2).Raw(SessionMember().Get()).Raw(
                                          SessionMember().Get()).U8(1)));
  EXPECT_EQ(event.m_members.size(), 2u);
  EXPECT_EQ(event.m_flag, 1u);

  ASSERT_TRUE(DecodeEventFrame(event, WireBuilder(kKey).Raw(Session().Get()).U32(0)));
  EXPECT_TRUE(event.m_members.empty());

  CZRGSSessionInfoEvent damaged;
  DecodeEventFrame(damaged, WireBuilder(kKey).Raw(Session().Get()).U32(0x7FFFFFFF));
  EXPECT_TRUE(damaged.m_members.empty());
}

TEST(SessionEventsTest, LongRejectTextIsCutAndTheRestReadInPlace) {
  CZRGSInviteRejectedEvent event;
  const std::u16string longText(32, u'q');
  ASSERT_TRUE(DecodeEventFrame(event, WireBuilder(kKey).Raw(Session().Get()).Str(longText).Str(u"s").U32(5)));
  EXPECT_EQ(std::u16string(event.m_firstText), longText.substr(0, 31));
  EXPECT_EQ(std::u16string(event.m_secondText), u"s");
  EXPECT_EQ(event.m_value, 5u);
  EXPECT_EQ(EncodedEventFields(CZRCSMultiChatCreatedEvent(1, 2)).size(), 8u);
}

}  // namespace
