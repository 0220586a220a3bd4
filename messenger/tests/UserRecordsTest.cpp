#include <gtest/gtest.h>

#include <string>

#include "messenger/records/CZRAvatarFullInfo.h"
#include "messenger/records/CZRCateFriendInfo.h"
#include "messenger/records/CZRChannelMemberInfo.h"
#include "messenger/records/CZRCharacter.h"
#include "messenger/records/CZRChatRoomMemberInfo.h"
#include "messenger/records/CZRFindUserInfo.h"
#include "messenger/records/CZRFindUserRequestInfo.h"
#include "messenger/records/CZRFriendList.h"
#include "messenger/records/CZRRejectedUser.h"
#include "messenger/records/CZRRequestNewFriendData.h"
#include "messenger/records/CZRSelfUserInfo.h"
#include "messenger/records/CZRVirtualFriendInfo.h"
#include "messenger/records/CZRVirtualUserInfo.h"
#include "messenger/tests/RecordTestSupport.h"

namespace {

constexpr uint16_t kUserTag = 0x7569;

WireBuilder DefaultUserRows() {
  return WireBuilder().Str(u"id").U64(0x0000000500010000ull).U32(3).Str(u"long").U32(5).U32(6).U32(7).U16(8);
}

// Rows 9 to 25 of the real user record.
WireBuilder RealUserRows() {
  return DefaultUserRows()
      .Str(u"t9")
      .Str(u"nick")
      .U32(11)
      .U8(12)
      .U32(13)
      .U32(14)
      .Str(u"t15")
      .U32(16)
      .Str(u"t17")
      .U32(2024)  // year
      .U8(3)      // month
      .U8(7)      // day
      .Raw(AvatarFullFrame().Get())
      .U8(22)
      .U8(23)
      .U8(24)
      .U8(25);
}

WireBuilder FriendRows(uint64_t key) {
  return DefaultUserRows()
      .U8(0)  // blank text
      .Raw(AvatarItemFrame().Get())
      .U64(key)
      .U32(16)
      .U32(17)
      .U32(18)
      .U32(19)
      .Str(u"nick")
      .Str(u"position")
      .U8(22)
      .U32(23)
      .U32(2023)
      .U8(12)
      .U8(31)
      .U8(9)
      .Str(u"meta")
      .Str(u"closing");
}

WireBuilder FriendFrame(uint64_t key) { return WireBuilder().Frame(kUserTag, 3, FriendRows(key)); }

TEST(UserRecordsTest, WireFormsMatchHandWrittenFields) {
  const RecordCase cases[] = {
      {"DefaultUserInfo", Make<CZRDefaultUserInfo>, kUserTag, 1, DefaultUserRows()},
      {"RealUserInfo", Make<CZRRealUserInfo>, kUserTag, 2, RealUserRows().U8(26).Str(u"ext")},
      {"SelfUserInfo", Make<CZRSelfUserInfo>, kUserTag, 2, RealUserRows().U8(26).Str(u"ext")},
      {"ChatRoomMemberInfo", Make<CZRChatRoomMemberInfo>, kUserTag, 3,
       RealUserRows().Str(u"t28").U32(29).U32(30).U32(31).Str(u"t32").U32(33).U32(34)},
      {"AvatarItemInfo", Make<CZRAvatarItemInfo>, 0x6169, 1, WireBuilder().U8(0).U32(0)},
      {"Character", Make<CZRCharacter>, 0x6372, 1, WireBuilder().Str(u"first").U32(2).U32(3).Str(u"name")},
      {"VirtualUserInfo", Make<CZRVirtualUserInfo>, 0x7576, 1,
       WireBuilder().U32(1).U32(2).Str(u"nick").Str(u"pos").U8(5).U8(6).U8(7).U32(8).Str(u"meta")},
      {"RealFriendInfo", Make<CZRRealFriendInfo>, kUserTag, 2,
       DefaultUserRows().U8(0).Raw(AvatarItemFrame().Get()).U32(2022).U8(1).U8(2).U8(14)},
      {"FriendInfo", Make<CZRFriendInfo>, kUserTag, 3, FriendRows(0x1122334455667788ull)},
      {"VirtualFriendInfo", Make<CZRVirtualFriendInfo>, 0x6676, 1,
       WireBuilder().U64(1).U32(2).U32(3).U32(4).U32(5).Str(u"nick").Str(u"pos").U32(8).U32(9).U32(10).Str(u"meta").Str(
           u"closing")},
      {"CategoryInfo", Make<CZRCategoryInfo>, 0x6369, 1, WireBuilder().U32(1).U32(2).U32(3).Str(u"cat").U8(5).U8(6)},
      {"CateFriendInfo", Make<CZRCateFriendInfo>, 0x6369, 2,
       WireBuilder().U32(1).U32(2).U32(3).Str(u"cat").U32(2).Raw(FriendFrame(1).Get()).Raw(FriendFrame(2).Get()).U8(5).U8(
           6)},
      {"FriendList", Make<CZRFriendList>, 0x466C, 1, WireBuilder().U32(1).Raw(FriendFrame(7).Get())},
      {"RejectedUser", Make<CZRRejectedUser>, 0x7275, 1,
       WireBuilder().Raw(CharacterFrame(u"f", 1, 2, u"n").Get()).Str(u"text")},
      {"FindUserRequestInfo", Make<CZRFindUserRequestInfo>, 0x6672, 1,
       WireBuilder().U32(1).Str(u"find").U32(3).U32(4).U32(5).U32(6).U32(7).U8(8)},
      {"FindUserInfo", Make<CZRFindUserInfo>, 0x6675, 1,
       WireBuilder().U64(1).Str(u"id").Str(u"t3").Str(u"t4").U32(5).U32(6).U32(7).U32(8).Raw(AvatarItemFrame().Get()).U32(
           10)},
      {"RequestNewFriendData", Make<CZRRequestNewFriendData>, 0x7266, 1,
       WireBuilder().U32(1).Str(u"a").U32(3).U32(4).U32(5).U32(6).U32(7).Str(u"b").Str(u"c").U32(10).Str(u"hello").U8(
           12)},
  };
  for (const RecordCase& c : cases) CheckRecordCase(c);
}

TEST(UserRecordsTest, EmptyRecordsHaveTheirFieldSizes) {
  EXPECT_EQ(EncodedFields(CZRDefaultUserInfo()).size(), 28u);
  EXPECT_EQ(EncodedFields(CZRRealUserInfo()).size(), 383u);
  EXPECT_EQ(EncodedFields(CZRSelfUserInfo()).size(), 383u);
  EXPECT_EQ(EncodedFields(CZRChatRoomMemberInfo()).size(), 403u);
  EXPECT_EQ(EncodedFields(CZRAvatarItemInfo()).size(), 5u);
  EXPECT_EQ(EncodedFields(CZRAvatarFullInfo()).size(), 314u);
  EXPECT_EQ(EncodedFields(CZRRealFriendInfo()).size(), 49u);
  EXPECT_EQ(EncodedFields(CZRFriendInfo()).size(), 82u);
  EXPECT_EQ(EncodedFields(CZRCategoryInfo()).size(), 15u);
  EXPECT_EQ(EncodedFields(CZRCateFriendInfo()).size(), 19u);
}

TEST(UserRecordsTest, LongIdKeepsWhatFitsAndTheUserCodeAfterItReads) {
  const std::u16string forty(40, u'i');
  WireBuilder rows;
  rows.Str(forty).U64(0x0000000500010000ull).U32(3).Str(u"").U32(5).U32(6).U32(7).U16(8);
  CZRDefaultUserInfo user;
  ASSERT_TRUE(DecodeFrame(user, kUserTag, 1, rows));
  EXPECT_EQ(std::u16string(user.m_id), std::u16string(31, u'i'));
  EXPECT_EQ(user.m_userCode, 0x0000000500010000ull);
  EXPECT_EQ(user.m_value8, 8);
}

TEST(UserRecordsTest, ReceivedAvatarValuesComeBackAsZeros) {
  WireBuilder fields;
  fields.U8(0x11).U32(0x22222222).U8(0x33).U16(0x4444).U16(0x5555);
  for (int i = 0; i < 76; ++i) fields.U32(0x66666666);
  CZRAvatarFullInfo avatar;
  ASSERT_TRUE(DecodeFrame(avatar, 0x6169, 2, fields));
  EXPECT_EQ(EncodedFields(avatar), WireBuilder::Bytes(314, 0));
}

TEST(UserRecordsTest, ChatRoomMemberLeavesOutTheExtensionRows) {
  CZRChatRoomMemberInfo member;
  CZRRealUserInfo real;
  const WireBuilder::Bytes memberBytes = EncodedFields(member);
  const WireBuilder::Bytes realBytes = EncodedFields(real);
  // Real rows 1-25 are 381 bytes; the member's own rows follow at once.
  EXPECT_EQ(WireBuilder::Bytes(memberBytes.begin(), memberBytes.begin() + 381),
            WireBuilder::Bytes(realBytes.begin(), realBytes.begin() + 381));
  EXPECT_EQ(realBytes.size(), 383u);  // extension flag and empty text
}

TEST(UserRecordsTest, BlankFriendTextWithUnitsIsSkippedWhole) {
  CZRRealFriendInfo friendInfo;
  WireBuilder rows = DefaultUserRows().Str(u"not blank").Raw(AvatarItemFrame().Get()).U32(2021).U8(4).U8(5).U8(6);
  ASSERT_TRUE(DecodeFrame(friendInfo, kUserTag, 2, rows));
  const uint16_t year = friendInfo.m_date.wYear;  // the packed date is read by value
  EXPECT_EQ(year, 2021);
  EXPECT_EQ(friendInfo.m_value14, 6);
  EXPECT_EQ(EncodedFields(friendInfo)[40], 0);  // written back as the empty text, after the 40 base bytes
}

TEST(UserRecordsTest, WideMembersTravelAsTheirLowByte) {
  CZRFindUserRequestInfo request;
  request.m_flag8 = 0x1FF;
  EXPECT_EQ(EncodedFields(request).back(), 0xFF);
}

TEST(UserRecordsTest, FriendOfAnotherTagRepeatsThePreviousFriend) {
  // The frame of another tag is not consumed, so the third entry meets it too.
  WireBuilder fields;
  fields.U32(3).Raw(FriendFrame(1).Get()).Raw(WireBuilder().Frame(0x1234, 1, FriendRows(2)).Get()).Raw(FriendFrame(3).Get());
  CZRFriendList list;
  list.m_friends.resize(5);
  ASSERT_TRUE(DecodeFrame(list, 0x466C, 1, fields));
  ASSERT_EQ(list.m_friends.size(), 3u);
  for (const CZRFriendInfo& friendInfo : list.m_friends) EXPECT_EQ(friendInfo.m_key.m_userCode, 1u);
}

TEST(UserRecordsTest, ListCountBeyondTheFrameReadsNothing) {
  WireBuilder fields;
  fields.U32(0x20000000).Raw(FriendFrame(1).Get());
  CZRFriendList list;
  ASSERT_TRUE(DecodeFrame(list, 0x466C, 1, fields));
  EXPECT_TRUE(list.m_friends.empty());
}

TEST(UserRecordsTest, ChatRoomMemberFromAChannelMemberTakesItsSerialNumber) {
  CZRChannelMemberInfo channelMember;
  channelMember.m_serialNumber = 5;
  channelMember.m_value2 = 22;
  channelMember.m_nickname.Set(u"nick");
  channelMember.m_value5 = 55;
  const CZRChatRoomMemberInfo member(channelMember, 9);
  EXPECT_EQ(member.GetVersion(), 3);
  EXPECT_EQ(member.m_value29, 9u);
  EXPECT_EQ(member.m_value30, 22u);
  EXPECT_EQ(member.m_value33, 55u);
  EXPECT_EQ(std::u16string(member.m_nickname), u"nick");
  const WireBuilder::Bytes bytes = EncodedFields(member);
  EXPECT_EQ(WireBuilder::Bytes(bytes.begin() + 1, bytes.begin() + 9), (WireBuilder::Bytes{0x00, 0x00, 0x01, 0x00, 0x05, 0x00, 0x00, 0x00}));
}

}  // namespace
