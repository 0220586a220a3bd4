#include <gtest/gtest.h>

#include <vector>

#include "messenger/events/ZRTransferEvents.h"
#include "messenger/tests/EventTestSupport.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

std::vector<EventCase> TransferEventsCases() {
  return {
      MakeEventCase<CZRFUSFileUploadEventReceivedEvent>(
          "upload", WireBuilder().U32(0x2A).U32(1).Raw(FileEventFrame().Get()), 0x2Au,
          std::vector<CZRFileEvent>(1)),
      MakeEventCase<CZRFDSFileDownloadEventReceivedEvent>("download", WireBuilder().U32(0x2A).U32(0), 0x2Au,
                                                          std::vector<CZRFileEvent>()),
      MakeEventCase<CZRWSWhiteBoardMsgReceivedEvent>("whiteboard", WireBuilder().U32(0x2A).Count(0), 0x2Au, nullptr,
                                                     0u),
      MakeEventCase<CZRWSWhiteBoardAckReceivedEvent>("ack", WireBuilder().U32(0x2A).U32(3), 0x2Au, 3u),
      MakeEventCase<CZRWSAssocSerialKeyEvent>("assoc", WireBuilder().U32(0x2A).U32(0x2B), 0x2Au, 0x2Bu),
      MakeEventCase<CZRP2PLoginReplyEvent>("p2p login", WireBuilder().U32(1).U32(2).U32(3), 1u, CZRKeyPair(2, 3)),
      MakeEventCase<CZRP2PSendDataReplyEvent>("p2p send", WireBuilder().U32(1).U32(2), 1u, 2u),
      MakeEventCase<CZRP2PMessageEvent>("p2p message", P2PMessageFrame(), nullptr),
      MakeEventCase<CZRP2PConnectionClosedEvent>("p2p closed", WireBuilder().U32(4), 4u),
  };
}

TEST(TransferEventsTest, EachEventMatchesItsWireForm) {
  for (const EventCase& c : TransferEventsCases()) CheckEventCase(c);
}

TEST(TransferEventsTest, SerialKeys) {
  EXPECT_EQ(CZRWSAssocSerialKeyEvent(5, 6).GetSerialKey(), 5u);
  EXPECT_EQ(CZRFUSFileUploadEventReceivedEvent(7).GetSerialKey(), 7u);
  EXPECT_EQ(CZRP2PLoginReplyEvent(8).GetSerialKey(), 0u);
  EXPECT_EQ(CZRP2PSendDataReplyEvent(9, 9).GetSerialKey(), 0u);
}

TEST(TransferEventsTest, PeerLoginReplyBytes) {
  CZRP2PLoginReplyEvent event(1);
  event.m_peer.m_word0 = 0x11;
  event.m_peer.m_word1 = 0x22;
  EXPECT_EQ(EncodedEventFields(event), (WireBuilder::Bytes{1, 0, 0, 0, 0x22, 0, 0, 0, 0x11, 0, 0, 0}));
}

TEST(TransferEventsTest, APeerMessageBuiltFromItsPartsKeepsAtMost4096Bytes) {
  WireBuilder::Bytes big(5000, 0x5A);
  big[4095] = 0x01;
  const CZRP2PMessageEvent event(CZRKeyPair(1, 2), CZRKeyPair(3, 4), big.data(), 5000);
  EXPECT_EQ(event.m_record.m_length, 4096u);
  EXPECT_EQ(event.m_record.m_data[4095], 0x01);
  EXPECT_EQ(event.m_record.m_firstKey.m_word1, 1u);
  EXPECT_EQ(event.m_record.m_secondKey.m_word0, 4u);
}

TEST(TransferEventsTest, WhiteboardBlocks) {
  const uint8_t three[] = {0xAA, 0xBB, 0xCC};
  EXPECT_EQ(EncodedEventFields(CZRWSWhiteBoardMsgReceivedEvent(1, three, 3)),
            (WireBuilder::Bytes{1, 0, 0, 0, 0x0C, 0xAA, 0xBB, 0xCC}));

  WireBuilder::Bytes big(40000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i);
  CZRWSWhiteBoardMsgReceivedEvent event;
  ASSERT_TRUE(DecodeEventFrame(event, WireBuilder().U32(1).Block(big)));
  ASSERT_EQ(event.m_data.size(), 32768u);
  EXPECT_EQ(event.m_data.back(), static_cast<uint8_t>(32767));
  EXPECT_EQ(CZRWSWhiteBoardMsgReceivedEvent(1, big.data(), 40000).m_data.size(), 32768u);
}

}  // namespace
