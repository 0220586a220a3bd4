#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/events/ZRConnectionEvents.h"
#include "messenger/tests/EventTestSupport.h"

namespace {

WireBuilder MessageFrame(uint32_t value, const std::u16string& text) {
  return WireBuilder().Frame(0x6D64, 1, WireBuilder().U32(value).Str(text));
}

WireBuilder EmptyCustomNotifyFrame() {
  return WireBuilder().Frame(
      0x636E, 1,
      WireBuilder().U32(0).U64(0).U32(0).U32(0).U64(0).U32(0).U32(0).Str(u"").Str(u"").Str(u"").U32(0).U8(0).U8(0).U32(
          0));
}

std::vector<EventCase> ConnectionEventsCases() {
  static const CZRMessageData message(3, u"hi");
  return {
      MakeEventCase<CZRMessengerReplyEvent>("reply", WireBuilder().U32(7), 7u),
      MakeEventCase<CZRMsgConnectionClosedEvent>("msg closed", WireBuilder().U32(5), 5u),
      MakeEventCase<CZRRefreshEvent>("refresh", WireBuilder().U32(3), 3u),
      MakeEventCase<CZRSpecialEvent>("special", WireBuilder().U32(9).Str(u"sp"), 9u, u"sp"),
      MakeEventCase<CZRServerMessageEvent>("server message", MessageFrame(3, u"hi"), &message),
      MakeEventCase<CZRCustomMessageEvent>("custom message", MessageFrame(3, u"hi"), &message),
      MakeEventCase<CZRRefreshMessageEvent>("refresh message", WireBuilder().U32(0x12345678), 0x12345678u),
      MakeEventCase<CZRNotifyEvent>("notify", WireBuilder().U32(0).U32(0).U32(0).U64(0).U64(0).Str(u"").Str(u"")),
      MakeEventCase<CZRCustomNotifyEvent>("custom notify", EmptyCustomNotifyFrame()),
      MakeEventCase<CZRAuthConnectionClosedEvent>("auth closed", WireBuilder().U32(4), 4u),
      MakeEventCase<CZRAuthSecondaryConnectionClosedEvent>("secondary closed", WireBuilder().U32(4), 4u),
      MakeEventCase<CZRAttendanceEventEvent>("attendance", WireBuilder().U32(1).U32(2), 1u, 2u),
      MakeEventCase<CZRLogReportSyncEvent>("log report", WireBuilder().U16(0x1234), uint16_t{0x1234}),
  };
}

TEST(ConnectionEventsTest, EachEventMatchesItsWireForm) {
  for (const EventCase& c : ConnectionEventsCases()) CheckEventCase(c);
}

TEST(ConnectionEventsTest, DefaultsOnTheWire) {
  EXPECT_EQ(EncodedEventFields(CZRAuthConnectionClosedEvent()), (WireBuilder::Bytes{0x01, 0x00, 0x00, 0x00}));
  EXPECT_EQ(EncodedEventFields(CZRAuthSecondaryConnectionClosedEvent()), (WireBuilder::Bytes{0x01, 0x00, 0x00, 0x00}));
  EXPECT_EQ(EncodedEventFields(CZRMsgConnectionClosedEvent()), (WireBuilder::Bytes{0x00, 0x00, 0x00, 0x00}));
  EXPECT_EQ(EncodedEventFields(CZRLogReportSyncEvent(0xABCD)), (WireBuilder::Bytes{0xCD, 0xAB}));
  EXPECT_EQ(EncodedEventFields(CZRNotifyEvent()).size(), 30u);
}

TEST(ConnectionEventsTest, OnlyTheReplyCarriesASerialKey) {
  CZRMessengerReplyEvent reply;
  ASSERT_TRUE(DecodeEventFrame(reply, WireBuilder().U32(7)));
  EXPECT_EQ(reply.GetSerialKey(), 7u);
  CZRRefreshEvent refresh(7);
  EXPECT_EQ(refresh.GetSerialKey(), 0u);
  refresh.SetEventValue(5);
  EXPECT_EQ(refresh.GetEventValue(), 0u);
}

TEST(ConnectionEventsTest, LongSpecialTextIsCutAndConsumed) {
  const std::u16string text(300, u'x');
  CZRSpecialEvent event;
  ASSERT_TRUE(DecodeEventFrame(event, WireBuilder().U32(1).Str(text)));
  EXPECT_EQ(std::u16string(event.m_text), text.substr(0, 255));
}

TEST(ConnectionEventsTest, ShortFrameReadsZeroForMissingFields) {
  CZRAttendanceEventEvent event(8, 9);
  DecodeEventFrame(event, WireBuilder().U32(4));
  EXPECT_EQ(event.m_first, 4u);
  EXPECT_EQ(event.m_second, 0u);
}

TEST(ConnectionEventsTest, CopyKeepsEveryMember) {
  CZRNotifyEvent source;
  source.m_value3 = 3;
  source.m_wideValue2 = 0x1122334455667788ull;
  source.m_secondText[0] = u'z';
  CZRNotifyEvent copy;
  copy.CopyFrom(source);
  EXPECT_EQ(EncodedEventFields(copy), EncodedEventFields(source));
}

}  // namespace
