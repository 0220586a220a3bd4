#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/client/CZRClient.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRCateFriendInfo.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRFriendInfo.h"
#include "messenger/records/CZRGameListData.h"
#include "messenger/records/CZRKeyPair.h"
#include "messenger/records/CZRNoteInfo.h"
#include "messenger/records/CZRNoteInfo2.h"
#include "messenger/records/CZRRequestNewFriendData.h"
#include "messenger/records/CZRShortUserKey.h"
#include "messenger/requests/ZRChatRoomRequests.h"
#include "messenger/requests/ZRNoteRequests.h"
#include "messenger/stream/CZRStreamBuffer.h"
#include "messenger/session/CZRUserRef.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

class ClientOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override { FakeMessenger::Instance().Reset(); }
  void TearDown() override { FakeMessenger::Instance().Reset(); }
  static FakeMessenger& Fake() { return FakeMessenger::Instance(); }
  static CZRClient& Client() { return CZRClient::GetInstance(); }
};

CZRShortUserKey ClientSessionUserKey() {
  CZRShortUserKey key;
  key.m_userCode = 0x0000000500010000ull;
  key.m_values[0] = 6;
  key.m_values[1] = 7;
  return key;
}

TEST_F(ClientOperationsTest, OperationsSendTheirArgumentsWhereTheirRequestsCarryThem) {
  CheckSentRequests({
      {"nickname", [] { return Client().ChangeNickname(1, 2, u"n"); }, 0x200A, WireBuilder().U32(1).U32(2).Str(u"n")},
      {"level", [] { return Client().ChangeMyLevel(4, 5); }, 0x1108, WireBuilder().U32(0).U32(0).U32(4).U32(5)},
      {"position", [] { return Client().ChangeMyPosition(u"p"); }, 0x1106, WireBuilder().U32(0).U32(0).Str(u"p")},
      {"confirm friend", [] { return Client().ConfirmNewFriend(5, 1); }, 0x4004, WireBuilder().U32(5).U8(1).U32(0)},
      {"note action 2", [] { return Client().ProcessNoteAction2(9); }, 0x6003, WireBuilder().U8(2).U32(9)},
      {"guild monitor", [] { return Client().MonitorGuildOnlineInfoEx(0x0000000300000004ull, 1); }, 0x7004,
       WireBuilder().U64(0x0000000300000004ull).U8(1).U32(0).U32(0).U32(0)},
      {"guild monitor by record",
       [] { return Client().MonitorGuildOnlineInfoExForGuild(CZRUserRef(7, 0x0000000300000004ull), 8, 1); }, 0x7004,
       WireBuilder().U64(0x0000000300000004ull).U8(1).U32(0).U32(7).U32(8)},
      {"chat session", [] { return Client().RequestChatSession(ClientSessionUserKey()); }, 0xA001,
       WireBuilder().U64(0x0000000500010000ull).U32(6).U32(7).U32(0)},
      {"multi chat session", [] { return Client().RequestMultiChatSession(1, 2, {ClientSessionUserKey()}); }, 0xA002,
       WireBuilder().U32(1).U32(2).U32(0).U32(1).U64(0x0000000500010000ull).U32(6).U32(7)},
      {"session to other", [] { return Client().RequestSessionToOther(3, 4, u"t"); }, 0xA008,
       WireBuilder().U32(1).U32(1).U32(0).U32(3).U32(4).Str(u"t").U32(0).U32(0).U32(0)},
  });
}

// The request as the library receives it, read back in the request direction.
template <class Request>
Request SentChatRoomRequest() {
  const WireBuilder::Bytes block = LastSentRequest();
  Request request;
  request.SetRequest();
  CZRStreamBuffer buffer;
  EXPECT_TRUE(buffer.Attach(block.data(), true, block.size()));
  EXPECT_TRUE(request.Decode(buffer));
  return request;
}

TEST_F(ClientOperationsTest, ChatRoomOperationsSendTheCallersArguments) {
  Client().CreateChatRoomEx(1, 3, 4, u"f", u"l", 7, 8, 9, u"s", u"h", 80, 2);
  const CZRCreateChatRoomExFunc create = SentChatRoomRequest<CZRCreateChatRoomExFunc>();
  EXPECT_EQ(create.m_room.m_value1, 1u);
  EXPECT_EQ(create.m_room.m_value2, 0x0000000400000003u);
  EXPECT_EQ(std::u16string(create.m_room.m_firstText), u"f");
  EXPECT_EQ(create.m_room.m_value9, 9u);
  EXPECT_EQ(std::u16string(create.m_room.m_secondText), u"s");
  EXPECT_EQ(std::u16string(create.m_address), u"h");
  EXPECT_EQ(create.m_port, 80);
  EXPECT_EQ(create.m_last, 2u);

  Client().JoinToChatRoomEx(3, 4, 5, u"second", u"host", 81, 9, 10);
  const CZRJoinToChatRoomExFunc join = SentChatRoomRequest<CZRJoinToChatRoomExFunc>();
  EXPECT_EQ(join.m_room.m_value2, 0x0000000400000003u);
  EXPECT_EQ(join.m_room.m_value3, 5u);
  EXPECT_EQ(std::u16string(join.m_room.m_secondText), u"second");
  EXPECT_EQ(join.m_room.m_value9, 9u);
  EXPECT_EQ(std::u16string(join.m_address), u"host");
  EXPECT_EQ(join.m_port, 81);
  EXPECT_EQ(join.m_last, 10u);
}

TEST_F(ClientOperationsTest, RequiredNullArgumentsSendNothing) {
  EXPECT_EQ(Client().ChangeNickname(1, 2, nullptr), 0u);
  EXPECT_EQ(Client().ChangeMetaData(1, 2, nullptr), 0u);
  EXPECT_EQ(Client().CheckRestrictedWords(nullptr), 0u);
  EXPECT_EQ(Client().ReplaceRestrictedWords(nullptr, 8), 0u);
  EXPECT_EQ(Client().GetGameList(nullptr), 0u);
  EXPECT_TRUE(Fake().GetCalls().empty());
}

TEST_F(ClientOperationsTest, ReplyValuesOnlyWhenTheCallSucceeded) {
  Fake().SetScript(0x2008, ReplyScript(WireBuilder().U32(12)));
  EXPECT_EQ(Client().GetCount(), 12u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(2)).Sealed());
  Fake().SetScript(0x2008, ReplyScript(WireBuilder().U32(12), 0));
  EXPECT_EQ(Client().GetCount(), 0u);

  Fake().SetScript(0x2102, ReplyScript(WireBuilder().U64(0x0000000500000006ull)));
  EXPECT_EQ(Client().GetVersion1(), 0x0000000500000006ull);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(1)).Sealed());
}

TEST_F(ClientOperationsTest, RestrictedWordsReplaceOnlyOnAPositiveOutcome) {
  Fake().SetScript(0x8018, ReplyScript(WireBuilder().U32(3)));
  EXPECT_EQ(Client().CheckRestrictedWords(u"bad"), 3u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(1).U32(0).Str(u"bad")).Sealed());

  char16_t text[6] = u"a bad";
  Fake().SetScript(0x8018, ReplyScript(WireBuilder().U32(0).Str(u"a ***")));
  EXPECT_EQ(Client().ReplaceRestrictedWords(text, 6), 0u);
  EXPECT_EQ(std::u16string(text), u"a bad");

  Fake().SetScript(0x8018, ReplyScript(WireBuilder().U32(1).Str(u"a *** !")));
  EXPECT_EQ(Client().ReplaceRestrictedWords(text, 6), 1u);
  EXPECT_EQ(std::u16string(text), u"a ***");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(2).U32(0).Str(u"a bad")).Sealed());
}

TEST_F(ClientOperationsTest, NoteBoxesFollowTheirOwnFailureRules) {
  std::vector<CZRNoteInfo> notes(2);
  Fake().SetScript(0x6001, ReturningScript(0));
  EXPECT_TRUE(Client().GetNoteBox(notes, 2, 5).empty());
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U8(2).U32(5).U32(0)).Sealed());

  std::vector<CZRNoteInfo2> kept(2);
  Fake().SetScript(0x6005, ReplyScript(WireBuilder().U32(0).U8(0), 0));
  EXPECT_EQ(Client().GetNoteBox2(1, 5, kept), 0u);
  EXPECT_EQ(kept.size(), 2u);
  Fake().SetScript(0x6005, ReplyScript(WireBuilder().U32(0).U8(0), 4));
  EXPECT_EQ(Client().GetNoteBox2(1, 5, kept), 4u);
  EXPECT_TRUE(kept.empty());
}

TEST_F(ClientOperationsTest, FriendListsAreReplacedTogetherOrNotAtAll) {
  std::vector<CZRCateFriendInfo> categories(1);
  std::vector<CZRFriendInfo> friends(3);
  Fake().SetScript(0x4001, ReturningScript(0));
  EXPECT_EQ(Client().GetFriendList(categories, friends, 1, 2), 0u);
  EXPECT_EQ(categories.size(), 1u);
  EXPECT_EQ(friends.size(), 3u);
  Fake().SetScript(0x4001, ReplyScript(WireBuilder().U32(0).U32(0)));
  EXPECT_EQ(Client().GetFriendListByFlag(categories, friends, 1), 1u);
  EXPECT_TRUE(categories.empty());
  EXPECT_TRUE(friends.empty());
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0).U32(0)).Sealed());
  EXPECT_EQ(Client().GetFriendListByFlag(categories, friends, 0), 1u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0xFFFFFFFF).U32(0)).Sealed());
}

TEST_F(ClientOperationsTest, NewFriendRequestPlacesItsNumbersInTheNestedRecord) {
  Client().RequestNewFriend(u"id", u"hello", 0xA, 0xB, 0xC, 0xD);
  // Values 3 to 7: B, A, D, A again, C.
  EXPECT_EQ(LastSentRequest(), RequestFrame(RequestNewFriendDataFrame(u"id", {0xB, 0xA, 0xD, 0xA, 0xC}, u"hello")).Sealed());
}

TEST_F(ClientOperationsTest, NoteFormCarriesTheKeysOnlyWhenTheFirstIsSet) {
  // The option byte, then the note: values 0, 1, 2, the two keys, flag 0, a
  // zero date, receivers, two empty character texts, the text, two extra
  // texts and an empty avatar.
  const auto sentNote = [](uint32_t firstKey, uint32_t secondKey) {
    const WireBuilder note = WireBuilder()
                                 .U32(0)
                                 .U32(1)
                                 .U32(2)
                                 .U32(firstKey)
                                 .U32(secondKey)
                                 .U8(0)
                                 .U16(0)
                                 .U8(0)
                                 .U8(0)
                                 .U8(0)
                                 .U8(0)
                                 .U8(0)
                                 .Str(u"r")
                                 .Str(u"")
                                 .Str(u"")
                                 .Str(u"n")
                                 .Str(u"x")
                                 .Str(u"y")
                                 .Raw(AvatarFullFrame().Get());
    return RequestFrame(WireBuilder().U8(1).Frame(0x6E69, 1, note)).Sealed();
  };
  Client().SendNoteMsg(1, 2, 0, 9, u"r", u"n", u"x", u"y", 1);
  EXPECT_EQ(LastSentRequest(), sentNote(0, 0));
  Client().SendNoteMsg(1, 2, 8, 9, u"r", u"n", u"x", u"y", 1);
  EXPECT_EQ(LastSentRequest(), sentNote(8, 9));
}

TEST_F(ClientOperationsTest, PeerSendsReturnTheFirstReplyValueAndHandBackTheSecond) {
  Fake().SetScript(0x3004, ReplyScript(WireBuilder().U32(5).U32(6)));
  const CZRKeyPair targets[2] = {CZRKeyPair(3, 4), CZRKeyPair(5, 6)};
  const uint8_t data[2] = {0xAA, 0xBB};
  uint32_t second = 0;
  EXPECT_EQ(Client().P2PMultiSendData(CZRKeyPair(1, 2), targets, data, 2, &second, 7), 5u);
  EXPECT_EQ(second, 6u);
  EXPECT_EQ(LastSentRequest(),
            RequestFrame(WireBuilder().U32(1).U32(2).U32(1).U32(3).U32(4).U32(2).Count(2).U8(0xAA).U8(0xBB).U32(7)).Sealed());
  EXPECT_EQ(Client().P2PMultiSendDataCount(CZRKeyPair(1, 2), targets, 2, data, 0, nullptr, 7), 5u);
  EXPECT_EQ(LastSentRequest(),
            RequestFrame(WireBuilder().U32(1).U32(2).U32(2).U32(3).U32(4).U32(5).U32(6).U32(0).Count(0).U32(7)).Sealed());
}

TEST_F(ClientOperationsTest, GuildChatCarriesKeyAndByteBeforeAnEmptyKeyTable) {
  CZRChatMessage message;
  Client().SendGuildChatMessage(0x0000000100000002ull, 3, message);
  WireBuilder fields;
  fields.U64(0x0000000100000002ull);
  for (int i = 0; i < 10; ++i) fields.U64(0);
  fields.U8(3).Raw(ChatMessageFrame().Get());
  EXPECT_EQ(LastSentRequest(), RequestFrame(fields).Sealed());
}

}  // namespace
