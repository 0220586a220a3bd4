#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/events/ZRFriendEvents.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRCharacter.h"
#include "messenger/records/CZRGuildOnlineInfoEx.h"
#include "messenger/records/CZRNoteInfo2.h"
#include "messenger/tests/EventTestSupport.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

template <class Event>
EventCase RecordEventCase(const char* name, const WireBuilder& record) {
  return MakeEventCase<Event>(name, record);
}

std::vector<EventCase> FriendEventsCases() {
  return {
      RecordEventCase<CZRRequestNewFriendEvent>("new friend", RequestNewFriendDataFrame()),
      RecordEventCase<CZRNoteInstantMsgEvent>("instant note", NoteInfoFrame()),
      MakeEventCase<CZRFindUserReplyEvent>("find user", WireBuilder().U32(6), 6u),
      MakeEventCase<CZRInviteVirtualUserEvent>(
          "invite", WireBuilder().U64(0).U32(0).U32(2).U32(0).U32(0).U32(0).U32(0).Str(u"").Str(u"").Str(u"")),
      RecordEventCase<CZRUserInfoEvent>("user info", RealUserInfoFrame()),
      RecordEventCase<CZRGuildOnlineInfoEvent>("guild online", GuildOnlineInfoFrame()),
      MakeEventCase<CZRRealFriendInfoChangedEvent>(
          "real friend", WireBuilder().U32(4).Raw(RealFriendInfoFrame().Get()).U8(0), 4u, nullptr),
      MakeEventCase<CZRVirtualFriendInfoChangedEvent>(
          "virtual friend", WireBuilder().U32(4).Raw(VirtualFriendInfoFrame().Get()), 4u, nullptr),
      MakeEventCase<CZRFriendInfoChangedEvent>(
          "friend with avatar", WireBuilder().Raw(FriendInfoFrame().Get()).U8(2).Raw(AvatarFullFrame().Get()),
          CZRFriendInfo(), 2u, nullptr),
      RecordEventCase<CZRGuildOnlineInfoExEvent>("guild online ex", GuildOnlineInfoExFrame()),
      MakeEventCase<CZRGuildChatMessageEvent>(
          "guild chat", WireBuilder().U64(0).U64(0).U8(0).Raw(ChatMessageFrame().Get())),
      MakeEventCase<CZRRejectedUserListChangedEvent>("rejected", WireBuilder()),
      RecordEventCase<CZRNoteInfoEvent>("note info", NoteInfo2Frame()),
  };
}

TEST(FriendEventsTest, EachEventMatchesItsWireForm) {
  for (const EventCase& c : FriendEventsCases()) CheckEventCase(c);
}

TEST(FriendEventsTest, AvatarTravelsOnlyWithItsFlag) {
  // The avatar keeps nothing it reads, so what shows is where each frame ends.
  CZRFriendInfoChangedEvent event;
  ASSERT_TRUE(DecodeEventFrame(event, WireBuilder().Raw(FriendInfoFrame().Get()).U8(0)));
  EXPECT_EQ(event.m_avatarFlag, 0u);
  EXPECT_EQ(EncodedEventFields(event), WireBuilder().Raw(FriendInfoFrame().Get()).U8(0).Get());

  ASSERT_TRUE(
      DecodeEventFrame(event, WireBuilder().Raw(FriendInfoFrame().Get()).U8(2).Raw(AvatarFullFrame().Get())));
  EXPECT_EQ(event.m_avatarFlag, 2u);
  EXPECT_EQ(EncodedEventFields(event),
            WireBuilder().Raw(FriendInfoFrame().Get()).U8(2).Raw(AvatarFullFrame().Get()).Get());
}

TEST(FriendEventsTest, InviteValueNeverTravels) {
  CZRInviteVirtualUserEvent source;
  source.SetEventValue(9);
  EXPECT_EQ(source.GetEventValue(), 9u);
  CZRInviteVirtualUserEvent target;
  target.CopyFrom(source);
  EXPECT_EQ(target.GetEventValue(), 0u);
  EXPECT_EQ(EncodedEventFields(source), EncodedEventFields(target));
}

TEST(FriendEventsTest, LongInviteTextIsCutAndTheNextReadInPlace) {
  CZRInviteVirtualUserEvent event;
  const std::u16string longText(40, u'a');
  ASSERT_TRUE(DecodeEventFrame(
      event, WireBuilder().U64(0).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0).Str(longText).Str(u"b").Str(u"c")));
  EXPECT_EQ(std::u16string(event.m_firstText), longText.substr(0, 31));
  EXPECT_EQ(std::u16string(event.m_secondText), u"b");
  EXPECT_EQ(event.GetSerialKey(), 0u);
}

TEST(FriendEventsTest, FixedLayouts) {
  CZRGuildChatMessageEvent chat;
  chat.m_firstKey = 0x0000000100000002ull;
  const WireBuilder::Bytes bytes = EncodedEventFields(chat);
  EXPECT_EQ(WireBuilder::Bytes(bytes.begin(), bytes.begin() + 8), (WireBuilder::Bytes{2, 0, 0, 0, 1, 0, 0, 0}));
  EXPECT_TRUE(EncodedEventFields(CZRRejectedUserListChangedEvent()).empty());
}

TEST(FriendEventsTest, PlainFormsAreConvertedIntoTheEventsRecords) {
  CZRGuildOnlineInfoEx guild;
  guild.m_guildKey = 0x0000000900000005ull;
  guild.m_value3 = 2;
  CopyZRText(guild.m_text4, u"guild");
  guild.m_members.resize(2);
  const CZRGuildOnlineInfoEvent online(guild);
  EXPECT_EQ(online.m_record.m_value1, 5u);
  EXPECT_EQ(online.m_record.m_value3, 2u);
  EXPECT_EQ(std::u16string(online.m_record.m_text4), u"guild");
  EXPECT_EQ(online.m_record.m_members.size(), 2u);

  CZRNoteInfo2 note;
  note.m_value2 = 4;
  note.m_character = CZRCharacter(6, 7, u"sender", u"first");
  note.m_receivers.push_back(CZRCharacter(0, 0, u"a", u""));
  const CZRNoteInstantMsgEvent instant(note);
  EXPECT_EQ(instant.m_record.m_value2, 4u);
  EXPECT_EQ(instant.m_record.m_firstKey, 6u);
  EXPECT_EQ(std::u16string(instant.m_record.m_characterName), u"sender");
  EXPECT_EQ(std::u16string(instant.m_record.m_receivers), u"a");
}

}  // namespace
