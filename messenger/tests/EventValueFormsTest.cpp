#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/events/ZRFriendEvents.h"
#include "messenger/events/ZRRoomEvents.h"
#include "messenger/events/ZRSessionEvents.h"
#include "messenger/object/ZRText.h"
#include "messenger/tests/EventTestSupport.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

CZRSessionInfo ValueFormSession() {
  CZRSessionInfo session;
  session.m_sessionType = 2;
  session.m_firstKey = 0x01008206;
  return session;
}

CZRChatMessage ValueFormMessage() {
  CZRChatMessage message;
  message.m_value1 = 4;
  CopyZRText(message.m_sender, u"s");
  return message;
}

TEST(EventValueFormsTest, InviteVirtualUserJoinsItsKeyHalvesAndCutsItsTexts) {
  const uint32_t values[6] = {1, 2, 3, 4, 5, 6};
  const CZRInviteVirtualUserEvent event(2, 1, values, std::u16string(40, u'a').c_str(), nullptr);
  EXPECT_EQ(EncodedEventFields(event), WireBuilder()
                                           .U8(2).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0)
                                           .U32(1).U32(2).U32(3).U32(4).U32(5).U32(6)
                                           .Str(std::u16string(31, u'a'))
                                           .Str(u"")
                                           .Str(u"")
                                           .Get());
  EXPECT_EQ(event.GetEventValue(), 0u);
}

TEST(EventValueFormsTest, GuildChatTakesItsKeysAndValueTogether) {
  const CZRGuildChatMessageEvent event({0x0000000100000002ull, 3, 4}, ValueFormMessage());
  EXPECT_EQ(EncodedEventFields(event),
            WireBuilder().U64(0x0000000100000002ull).U64(3).U8(4).Raw(ChatMessageFrame(4, u"s").Get()).Get());
}

TEST(EventValueFormsTest, InstantNoteFromTheSecondNoteForm) {
  CZRNoteInfo2 note;
  note.m_value1 = 7;
  note.m_value3 = 9;
  const CZRNoteInstantMsgEvent event(note);
  EXPECT_EQ(EncodedEventFields(event), NoteInfoFrame(7, 9).Get());
  EXPECT_EQ(event.m_record.m_value1, 7u);
}

TEST(EventValueFormsTest, SessionEventsCarryKeySessionMembersAndFlags) {
  const std::vector<CZRSessionMemberInfo> members(2);
  const WireBuilder start = WireBuilder()
                                .U32(0x2A)
                                .Raw(SessionInfoFrame(2, 0x01008206).Get())
                                .U32(2)
                                .Raw(SessionMemberInfoFrame().Get())
                                .Raw(SessionMemberInfoFrame().Get());
  const CZRGSSessionCreatedEvent created(0x2A, ValueFormSession(), members, 1);
  EXPECT_EQ(EncodedEventFields(created), WireBuilder(start).U8(1).U8(0).Get());
  EXPECT_EQ(created.GetSerialKey(), 0x2Au);
  const CZRGSSessionCreatedEvent both(0x2A, ValueFormSession(), members, 1, 3);
  EXPECT_EQ(EncodedEventFields(both), WireBuilder(start).U8(1).U8(3).Get());
  const CZRGSSessionInfoEvent info(0x2A, ValueFormSession(), members, 5);
  EXPECT_EQ(EncodedEventFields(info), WireBuilder(start).U8(5).Get());
  EXPECT_EQ(info.GetEventValue(), 5u);

  const CZRGSInviteRejectedEvent rejected(0x2A, ValueFormSession(), std::u16string(40, u'r').c_str(), nullptr, 5);
  EXPECT_EQ(EncodedEventFields(rejected), WireBuilder()
                                              .U32(0x2A)
                                              .Raw(SessionInfoFrame(2, 0x01008206).Get())
                                              .Str(std::u16string(31, u'r'))
                                              .Str(u"")
                                              .U32(5)
                                              .Get());

  const CZRCSChatMessageReceivedEvent chat(0x2A, ValueFormMessage(), 1);
  EXPECT_EQ(EncodedEventFields(chat),
            WireBuilder().U32(0x2A).Raw(ChatMessageFrame(4, u"s").Get()).U8(1).Get());
  EXPECT_EQ(chat.GetEventValue(), 1u);
}

TEST(EventValueFormsTest, RoomInfoFromAnExtendedRoomIsItsFlatForm) {
  CZRChatRoomInfoEx room;
  room.m_value1 = 11;
  CopyZRText(room.m_firstText, u"room");
  CZRChatRoomMemberInfo member;
  const CZRCRChatRoomInfoEvent event(0x2A, room, member);
  EXPECT_EQ(EncodedEventFields(event), WireBuilder()
                                           .U32(0x2A)
                                           .Raw(ChatRoomInfoFrame(11, u"room").Get())
                                           .Raw(ChatRoomMemberFrame().Get())
                                           .Get());
  EXPECT_EQ(event.m_first.m_value1, 11u);
}

TEST(EventValueFormsTest, FriendChangeCarriesAnAvatarOnlyUnderItsFlag) {
  CZRFriendInfo friendInfo;
  CopyZRText(friendInfo.m_nickname, u"f");
  CZRAvatarFullInfo avatar;
  const CZRFriendInfoChangedEvent without(friendInfo, 0, &avatar);
  EXPECT_EQ(EncodedEventFields(without), WireBuilder().Raw(FriendInfoFrame(u"f").Get()).U8(0).Get());
  const CZRFriendInfoChangedEvent withDefault(friendInfo, 1, nullptr);
  EXPECT_EQ(EncodedEventFields(withDefault),
            WireBuilder().Raw(FriendInfoFrame(u"f").Get()).U8(1).Raw(AvatarFullFrame().Get()).Get());
}

TEST(EventValueFormsTest, RoomMessageFlagTravelsAsItsLowByte) {
  CZRCRChatRoomMessageReceivedEvent event(3, ValueFormMessage(), 2, 0);
  event.SetEventValue(0x101);
  const WireBuilder fields = WireBuilder().U32(3).Raw(ChatMessageFrame(4, u"s").Get()).U8(2).U8(1);
  EXPECT_EQ(EncodedEventFields(event), fields.Get());
  CZRCRChatRoomMessageReceivedEvent decoded;
  ASSERT_TRUE(DecodeEventFrame(decoded, fields));
  EXPECT_EQ(decoded.GetEventValue(), 1u);
  EXPECT_EQ(decoded.m_firstFlag, 2u);

  const CZRCRChatRoomMemberEvent keyOnly(7);
  EXPECT_EQ(keyOnly.m_kind, 6u);
  EXPECT_TRUE(keyOnly.m_members.empty());
  EXPECT_EQ(keyOnly.GetSerialKey(), 7u);
}

}  // namespace
