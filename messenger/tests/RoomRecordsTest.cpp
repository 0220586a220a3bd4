#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/records/CZRChannelMemberInfoList.h"
#include "messenger/records/CZRChannelMessage.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRChatRoomInfo.h"
#include "messenger/records/CZRChatRoomInfoEx.h"
#include "messenger/records/CZRChatRoomMemberList.h"
#include "messenger/records/CZRClientChannelInfo.h"
#include "messenger/records/CZRConnConfig.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRP2PMessage.h"
#include "messenger/records/CZRReportInfo.h"
#include "messenger/records/CZRRequestSessionData.h"
#include "messenger/records/CZRSessionMemberList.h"
#include "messenger/session/CZRAuthState.h"
#include "messenger/session/CZRCRChatRoom.h"
#include "messenger/session/CZRFDSFileDownloadSession.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/tests/RecordTestSupport.h"
#include "testing/Fixture.h"

namespace {

WireBuilder SessionMemberFrame(uint64_t userCode) {
  return WireBuilder().Frame(
      0x736D, 1,
      WireBuilder().U64(userCode).Str(u"id").Str(u"long").U32(4).U32(5).Str(u"nick").U32(7).Raw(AvatarFullFrame().Get()));
}

WireBuilder ChannelRows() {
  return WireBuilder().U32(1).U32(2).U32(3).U32(4).U32(5).Str(u"desc").Str(u"t7").U32(8).U32(9).U32(10).U32(11).U32(12).Str(
      u"t13");
}

WireBuilder ChannelMemberFrame(uint32_t serial) {
  return WireBuilder().Frame(0x686D, 1, WireBuilder().U32(serial).U32(2).Str(u"nick").Str(u"long").U32(5));
}

TEST(RoomRecordsTest, WireFormsMatchHandWrittenFields) {
  const RecordCase cases[] = {
      {"ConnConfig", Make<CZRConnConfig>, 0x6363, 1,
       WireBuilder().Str(u"m").U16(1001).Str(u"s").U16(1002).U8(0).Str(u"a").U16(1003)},
      {"SessionInfo", Make<CZRSessionInfo>, 0x7369, 1,
       WireBuilder().U32(1).U32(2).U32(3).U8(4).U32(5).U32(6).U64(7).U64(8).U32(9).U32(10).U32(11).U32(12)},
      {"SessionMemberInfo", Make<CZRSessionMemberInfo>, 0x736D, 1,
       WireBuilder().U64(1).Str(u"id").Str(u"long").U32(4).U32(5).Str(u"nick").U32(7).Raw(AvatarFullFrame().Get())},
      {"SessionMemberList", Make<CZRSessionMemberList>, 0x6D6C, 1,
       WireBuilder().U32(2).Raw(SessionMemberFrame(1).Get()).Raw(SessionMemberFrame(2).Get())},
      {"RequestSessionData", Make<CZRRequestSessionData>, 0x7273, 1, WireBuilder().U32(1).U32(2).Str(u"a").Str(u"b")},
      {"ChatRoomInfo", Make<CZRChatRoomInfo>, 0x7269, 1,
       WireBuilder().U32(1).U32(2).U32(3).Str(u"first").Str(u"long").U32(6).U32(7).U32(8).Str(u"second").U64(10).U32(11).U32(
           12).Str(u"l1").Str(u"l2").Str(u"l3").Str(u"l4").Str(u"l5")},
      {"ChatRoomInfoEx", Make<CZRChatRoomInfoEx>, 0x7265, 1,
       WireBuilder().U32(1).U64(2).U32(3).U32(4).Str(u"first").Str(u"long").U32(7).U32(8).U32(9).Str(u"second").U64(11).U32(
           12).U32(13).U32(1).Raw(WireBuilder().Frame(0x6D65, 1, WireBuilder().U8(2).Str(u"level")).Get())},
      {"ChatRoomMemberList", Make<CZRChatRoomMemberList>, 0x6D61, 1,
       WireBuilder().U32(3).Raw(ChatRoomMemberFrame(1).Get()).Raw(ChatRoomMemberFrame(2).Get()).Raw(ChatRoomMemberFrame(3).Get())},
      {"ChatMessage", Make<CZRChatMessage>, 0x636D, 1,
       WireBuilder().U32(1).U32(2).Raw(AvatarItemFrame().Get()).Str(u"sender").Str(u"x1").Str(u"x2").Str(u"message").U32(8)},
      {"ChannelInfo", Make<CZRChannelInfo>, 0x6869, 1, ChannelRows()},
      {"ClientChannelInfo", Make<CZRClientChannelInfo>, 0x6869, 2, ChannelRows().U32(14).U32(15)},
      {"ChannelMemberInfo", Make<CZRChannelMemberInfo>, 0x686D, 1,
       WireBuilder().U32(1).U32(2).Str(u"nick").Str(u"long").U32(5)},
      {"ChannelMemberInfoList", Make<CZRChannelMemberInfoList>, 0x686C, 1,
       WireBuilder().U32(2).Raw(ChannelMemberFrame(1).Get()).Raw(ChannelMemberFrame(2).Get())},
      {"ChannelMessage", Make<CZRChannelMessage>, 0x6873, 1,
       WireBuilder().U32(1).U32(2).U32(3).Str(u"sender").U32(5).U32(6).Str(u"message").Str(u"extra").U32(9)},
      {"P2PMessage", Make<CZRP2PMessage>, 0x726D, 1,
       WireBuilder().U32(0x22).U32(0x11).U32(0x44).U32(0x33).U32(3).Block({0xAA, 0xBB, 0xCC})},
  };
  for (const RecordCase& c : cases) CheckRecordCase(c);
}

TEST(RoomRecordsTest, DefaultConnConfigMatchesItsFixture) {
  CZRStreamBuffer buffer;
  ASSERT_TRUE(CZRConnConfig().Encode(buffer));
  EXPECT_EQ(vtest::Bytes(buffer.GetBlock() + 8, buffer.GetBlock() + buffer.GetDataEnd()),
            vtest::Fixture("messenger/tests/data/conn-config-default.hex"));
}

TEST(RoomRecordsTest, ConnConfigKeepsWhatFitsOfLongAddresses) {
  const std::u16string forty(40, u'a');
  const CZRConnConfig config(forty.c_str(), 1, u"s", 2, 0, forty.c_str(), 3);
  EXPECT_EQ(std::u16string(config.m_messengerAddress), std::u16string(31, u'a'));
  EXPECT_EQ(std::u16string(config.m_authServer.GetTextPointer()), std::u16string(31, u'a'));

  CZRConnConfig read;
  ASSERT_TRUE(DecodeFrame(read, 0x6363, 1, WireBuilder().Str(forty).U16(7).Str(u"").U16(0).U8(1).Str(u"").U16(9)));
  EXPECT_EQ(std::u16string(read.m_messengerAddress), std::u16string(31, u'a'));
  EXPECT_EQ(read.m_messengerPort, 7);
  EXPECT_EQ(read.m_authServer.GetPort(), 9);
}

TEST(RoomRecordsTest, PeerMessageLengthIsBoundedAndItsBlockConsumedWhole) {
  struct Case {
    uint32_t lengthRow;
    uint32_t blockSize;
    uint32_t length;
    uint32_t kept;
  };
  const Case cases[] = {{5000, 5000, 4096, 4096}, {0, 10, 0, 10}, {3, 10, 3, 3}, {10, 3, 10, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lengthRow);
    WireBuilder::Bytes data(c.blockSize);
    for (uint32_t i = 0; i < c.blockSize; ++i) data[i] = static_cast<uint8_t>(i + 1);
    CZRP2PMessage message;
    ASSERT_TRUE(DecodeFrame(message, 0x726D, 1, WireBuilder().U32(1).U32(2).U32(3).U32(4).U32(c.lengthRow).Block(data)));
    EXPECT_EQ(message.m_length, c.length);
    EXPECT_EQ(message.m_data[c.kept - 1], static_cast<uint8_t>(c.kept));
    if (c.kept < CZRP2PMessage::kMaxData) {
      EXPECT_EQ(message.m_data[c.kept], 0);
    }
  }
  const std::vector<uint8_t> big(5000, 7);
  EXPECT_EQ(CZRP2PMessage({1, 2}, {3, 4}, big.data(), 5000).m_length, 4096u);
}

TEST(RoomRecordsTest, NoticeSendersTurnIntoKindsAndBack) {
  struct Case {
    const char16_t* sender;
    uint32_t kind;
    const char16_t* back;
  };
  const Case cases[] = {{u"_OPEN_", 1, u"_NOTICE_"},
                        {u"_NOTICE_", 1, u"_NOTICE_"},
                        {u"_SYSTEM_", 2, u"_SYSTEM_"},
                        {u"_open_", 0, u"_open_"},
                        {u"someone", 0, u"someone"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.back, c.back + std::char_traits<char16_t>::length(c.back)));
    CZRChatMessage chat;
    CopyZRText(chat.m_sender, c.sender);
    CopyZRText(chat.m_message, u"hello");
    chat.m_value2 = 22;
    chat.m_value8 = 88;
    const CZRChannelMessage channel(chat, 5);
    EXPECT_EQ(channel.m_kind, c.kind);
    EXPECT_EQ(channel.m_value2, 5u);
    EXPECT_EQ(channel.m_value3, 22u);
    EXPECT_EQ(channel.m_value9, 88u);
    const CZRChatMessage back(channel, 6);
    EXPECT_EQ(std::u16string(back.m_sender), c.back);
    EXPECT_EQ(std::u16string(back.m_message), u"hello");
    EXPECT_EQ(back.m_value1, 6u);
    EXPECT_EQ(back.m_value2, 22u);
  }
}

TEST(RoomRecordsTest, ChannelMemberAndChatRoomMemberConvertBothWays) {
  CZRChatRoomMemberInfo member;
  member.m_userCode = 0x0000000700010000ull;
  member.m_value30 = 30;
  member.m_value33 = 33;
  CopyZRText(member.m_nickname, u"nick");
  const CZRChannelMemberInfo channelMember(member);
  EXPECT_EQ(channelMember.m_serialNumber, 7u);
  EXPECT_EQ(channelMember.m_value2, 30u);
  EXPECT_EQ(std::u16string(channelMember.m_nickname.GetText()), u"nick");
  EXPECT_EQ(channelMember.m_value5, 33u);
  EXPECT_EQ(CZRChatRoomMemberInfo(channelMember, 1).m_userCode, 0x0000000700010000ull);
}

TEST(RoomRecordsTest, ClientChannelFromAChannelKeepsItsRowsAndSetsItsOwn) {
  CZRChannelInfo channel;
  channel.m_value1 = 1;
  channel.m_text13.Set(u"name");
  const CZRClientChannelInfo client(channel);
  EXPECT_EQ(client.GetVersion(), 2);
  EXPECT_EQ(client.m_value14, 4u);
  EXPECT_EQ(client.m_value15, 0u);
  EXPECT_EQ(std::u16string(client.m_text13.GetText()), u"name");
}

TEST(RoomRecordsTest, ChatRoomMemberListGivesEachElementItsOwnFrame) {
  CZRChatRoomMemberList list;
  list.m_members.resize(3);
  const WireBuilder::Bytes bytes = EncodedFields(list);
  EXPECT_EQ(bytes.size(), 4u + 3 * 411u);
  EXPECT_EQ(WireBuilder::Bytes(bytes.begin(), bytes.begin() + 8), vtest::HexBytes("03 00 00 00 01 03 69 75"));
}

TEST(RoomRecordsTest, FlatAndExtendedRoomsConvertWithTheirLevelNames) {
  CZRChatRoomInfo flat;
  flat.m_value2 = 0x22;
  flat.m_unsentValue = 4;
  flat.m_value10 = 0x0000000900010000ull;
  CopyZRText(flat.m_levelNames[1], u"second");
  const CZRChatRoomInfoEx extended(flat);
  EXPECT_EQ(extended.m_value2, 0x22u);
  EXPECT_EQ(extended.m_value4, 4u);
  EXPECT_EQ(extended.m_userCode, 0x0000000900010000ull);
  ASSERT_EQ(extended.m_levels.size(), 5u);
  EXPECT_EQ(extended.m_levels[1].m_level, 2);
  EXPECT_EQ(std::u16string(extended.m_levels[1].m_levelName), u"second");

  // Levels 2, 7 and 2: the last level-2 name wins, level 7 is skipped.
  CZRChatRoomInfoEx room;
  room.m_value2 = 0x0000000500000033ull;
  for (const auto& [level, name] : {std::pair<uint8_t, const char16_t*>{2, u"a"}, {7, u"b"}, {2, u"c"}}) {
    CZRGuildMemberLevelInfo entry;
    entry.m_level = level;
    CopyZRText(entry.m_levelName, name);
    room.m_levels.push_back(entry);
  }
  const CZRChatRoomInfo back(room);
  EXPECT_EQ(back.m_value2, 0x33u);
  EXPECT_EQ(std::u16string(back.m_levelNames[1]), u"c");
  EXPECT_EQ(std::u16string(back.m_levelNames[0]), u"");
}

TEST(RoomRecordsTest, ReportFrameIsReadByAChatRoomRecord) {
  CZRReportInfo report;
  report.m_flag1 = 1;
  CZRStreamBuffer buffer;
  ASSERT_TRUE(report.Encode(buffer));
  buffer.Rewind();
  CZRChatRoomInfo room;
  EXPECT_TRUE(room.Decode(buffer));
}

TEST(RoomRecordsTest, SessionObjectsStartWithTheirTypeAndNoKey) {
  const CZRFDSFileDownloadSession session;
  EXPECT_EQ(session.GetSessionInfo().m_sessionType, 3u);
  EXPECT_EQ(session.GetKey(), 0u);
  const CZRCRChatRoom room;
  EXPECT_EQ(room.GetRoomInfo().GetClassTag(), 0x7265);
  EXPECT_EQ(room.GetSerialKey(), 0u);
}

TEST(RoomRecordsTest, AuthStateStartsNotReady) {
  EXPECT_FALSE(CZRAuthState::IsReady());
  CZRAuthState::SetReady(true);
  EXPECT_TRUE(CZRAuthState::IsReady());
  CZRAuthState::SetReady(false);
}

}  // namespace
