#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messenger/client/CZRClient.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRChatMessage.h"
#include "messenger/records/CZRSessionMemberInfo.h"
#include "messenger/records/CZRVirtualUserInfo.h"
#include "messenger/session/CZRCRChatRoom.h"
#include "messenger/session/CZRCSChatSession.h"
#include "messenger/session/CZRFDSFileDownloadSession.h"
#include "messenger/session/CZRFUSFileUploadSession.h"
#include "messenger/session/CZRWSWBSession.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"

namespace {

constexpr uint64_t kSessionTestUserKey = 0x0000000100000002ull;
constexpr uint32_t kSessionTestGame = 0x01008206;

class SessionObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fake().Reset();
    CZRClient::GetInstance().ResetUserInfo();
  }
  void TearDown() override {
    Fake().Reset();
    CZRClient::GetInstance().ResetUserInfo();
  }
  static FakeMessenger& Fake() { return FakeMessenger::Instance(); }

  // Caches the user's own record as a successful own-information call would.
  static void CacheMyInfo(uint64_t userKey, const char16_t* nickname) {
    Fake().SetScript(0x2001, ReplyScript(WireBuilder().Raw(RealUserInfoFrame(userKey, nickname).Get()).U64(0).U64(0).U32(
                                 0).U32(0).Str(u"")));
    CZRRealUserInfo copy;
    CZRClient::GetInstance().GetMyInfo(copy);
    Fake().Reset();
  }
};

WireBuilder SessionTestMember(uint64_t userKey, const char16_t* nickname) {
  return SessionMemberInfoFrame(userKey, nickname);
}

FakeMessenger::Script SessionMembersReply(const std::vector<WireBuilder>& members) {
  WireBuilder fields;
  fields.U32(static_cast<uint32_t>(members.size()));
  for (const WireBuilder& member : members) fields.Raw(member.Get());
  return ReplyScript(fields);
}

FakeMessenger::Script SessionInfoReply(const WireBuilder& info) { return ReplyScript(WireBuilder(info).U32(0)); }

TEST_F(SessionObjectsTest, RequestsCarryTheObjectsKey) {
  CheckSentRequests({
      {"want close", [] { return CZRCSChatSession().SetKey(0x2A).WantClose(); }, 0xC002, WireBuilder().U8(0), 0x2A},
      {"send file",
       [] {
         CZRFUSFileUploadSession session;
         session.SetKey(0x2A);
         return session.SendFile(u"f");
       },
       0xC202, WireBuilder().Str(u"f"), 0x2A},
      {"download control",
       [] {
         CZRFDSFileDownloadSession session;
         session.SetKey(0x2A);
         return session.Control3(9);
       },
       0xC301, WireBuilder().U32(3).U32(9), 0x2A},
      {"room ban", [] { return CZRCRChatRoom().SetSerialKey(0x2A).BanUser(5, 6); }, 0xB008,
       WireBuilder().U32(5).U32(6), 0x2A},
  });
}

TEST_F(SessionObjectsTest, SendFileReturnsTheCallsResult) {
  CZRFUSFileUploadSession session;
  session.SetKey(3);
  Fake().SetScript(0xC202, ReturningScript(0));
  EXPECT_EQ(session.SendFile(u"f"), 0u);
  Fake().SetScript(0xC202, ReplyScript(WireBuilder(), 1));
  EXPECT_EQ(session.SendFile(u"f"), 1u);
}

TEST_F(SessionObjectsTest, PeerIsTheOtherOfExactlyTwoMembers) {
  CacheMyInfo(kSessionTestUserKey, u"me");
  CZRCSChatSession session;
  session.SetKey(4);
  Fake().SetScript(0xC005, SessionMembersReply({SessionTestMember(kSessionTestUserKey, u"me"),
                                                SessionTestMember(7, u"peer")}));
  CZRSessionMemberInfo peer;
  EXPECT_EQ(std::u16string(session.GetPeerMemberInfo(peer).m_nickname), u"peer");
  EXPECT_EQ(std::u16string(session.GetPeerDisplayName(false)), u"peer");

  Fake().SetScript(0xC005, SessionMembersReply({SessionTestMember(7, u"first"),
                                                SessionTestMember(kSessionTestUserKey, u"me")}));
  EXPECT_EQ(std::u16string(session.GetPeerMemberInfo(peer).m_nickname), u"first");

  Fake().SetScript(0xC005, SessionMembersReply({SessionTestMember(7, u"a"), SessionTestMember(8, u"b"),
                                                SessionTestMember(9, u"c")}));
  peer.m_value4 = 5;
  EXPECT_EQ(session.GetPeerMemberInfo(peer).m_userCode, 0u);
  EXPECT_EQ(peer.m_value4, 0u);
}

TEST_F(SessionObjectsTest, PeerTitleWithoutASinglePeerHasNoGameName) {
  CZRCSChatSession session;
  session.SetKey(4);
  Fake().SetScript(0xC005, SessionMembersReply({SessionTestMember(7, u"a"), SessionTestMember(8, u"b"),
                                                SessionTestMember(9, u"c")}));
  Fake().SetScript(0x800F, ReplyScript(WireBuilder().Str(u"G")));
  EXPECT_EQ(std::u16string(session.GetPeerDisplayName(true)), u"없음");
  for (const FakeMessenger::Call& call : Fake().GetCalls()) EXPECT_NE(call.code, 0x800Fu);
}

TEST_F(SessionObjectsTest, PeerTitleJoinsTheGameNameAndKeepsTheLastTitleWhenItFails) {
  CZRCSChatSession session;
  session.SetKey(4);
  Fake().SetScript(0xC003, SessionInfoReply(SessionInfoFrame(1, kSessionTestGame)));
  ASSERT_EQ(session.UpdateSessionInfo(), 1u);
  Fake().SetScript(0xC005, SessionMembersReply({SessionTestMember(7, u"peer"), SessionTestMember(8, u"x")}));
  Fake().SetScript(0x800F, ReplyScript(WireBuilder().Str(u"Vaelorn")));
  EXPECT_EQ(std::u16string(session.GetPeerDisplayName(true)), u"peer@Vaelorn");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(kSessionTestGame)).Sealed());

  Fake().SetScript(0xC005, SessionMembersReply({SessionTestMember(7, u"other"), SessionTestMember(8, u"x")}));
  Fake().SetScript(0x800F, ReturningScript(0));
  EXPECT_EQ(std::u16string(session.GetPeerDisplayName(true)), u"peer@Vaelorn");
}

TEST_F(SessionObjectsTest, KeyZeroClearsTheSessionRecordWithoutARequest) {
  CZRWSWBSession session;
  EXPECT_EQ(session.GetKind(), 4u);
  EXPECT_EQ(session.UpdateSessionInfo(), 1u);
  EXPECT_EQ(session.GetKind(), 0u);
  EXPECT_TRUE(Fake().GetCalls().empty());
}

TEST_F(SessionObjectsTest, FailedRefreshKeepsTheCachedValues) {
  // Keys 11 and 12, flag 1, the 64-bit value 0x0000000300000004, values 9,
  // 10 and 13.
  const WireBuilder info = WireBuilder().Frame(
      0x7369, 1,
      WireBuilder().U32(0).U32(11).U32(12).U8(1).U32(0).U32(0).U64(0).U64(0x0000000300000004ull).U32(9).U32(10).U32(0).U32(
          13));
  CZRFDSFileDownloadSession session;
  session.SetKey(5);
  Fake().SetScript(0xC003, SessionInfoReply(info));
  EXPECT_EQ(session.GetSessionGameKey().value, 12u);
  Fake().SetScript(0xC003, ReturningScript(0));
  EXPECT_EQ(session.UpdateSessionInfo(), 0u);
  EXPECT_EQ(session.GetSessionGameKey().gameCode, 11u);
  EXPECT_EQ(session.GetSessionFlag(), 1u);
  EXPECT_EQ(session.GetSessionValues().value, 0x0000000300000004ull);
  EXPECT_EQ(session.GetSessionValues().third, 10u);
  EXPECT_EQ(session.GetSessionLastValue(), 13u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder(), 5).Sealed());
}

TEST_F(SessionObjectsTest, MyTitleUsesTheMatchingVirtualUserOnlyInVirtualSessions) {
  CacheMyInfo(kSessionTestUserKey, u"me");
  const WireBuilder info = SessionInfoFrame(0, 21, 22, 3);
  Fake().SetScript(0x1105, ReplyScript(WireBuilder()
                                           .U32(2)
                                           .Raw(VirtualUserInfoFrame(21, 99, u"wrong").Get())
                                           .Raw(VirtualUserInfoFrame(21, 22, u"virtual").Get())));

  CZRCSChatSession plain;
  plain.SetKey(6);
  Fake().SetScript(0xC003, SessionInfoReply(SessionInfoFrame()));
  plain.UpdateSessionInfo();
  EXPECT_EQ(std::u16string(plain.GetMyDisplayName(false)), u"me");

  CZRCSChatSession virtualSession;
  virtualSession.SetKey(7);
  Fake().SetScript(0xC003, SessionInfoReply(info));
  virtualSession.UpdateSessionInfo();
  EXPECT_EQ(std::u16string(virtualSession.GetMyDisplayName(false)), u"virtual");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(21)).Sealed());
}

TEST_F(SessionObjectsTest, WhiteboardAndDownloadRepliesOnlyOnSuccess) {
  CZRWSWBSession board;
  board.SetKey(8);
  Fake().SetScript(0xC402, ReplyScript(WireBuilder().U32(0x55)));
  EXPECT_EQ(board.GetAssocSerialKey(), 0x55u);
  Fake().SetScript(0xC402, ReplyScript(WireBuilder().U32(0x55), 0));
  EXPECT_EQ(board.GetAssocSerialKey(), 0u);

  CZRFDSFileDownloadSession download;
  Fake().SetScript(0xC302, ReturningScript(0));
  char16_t directory[260] = u"kept";
  EXPECT_EQ(download.GetDownloadDir(directory), 0u);
  EXPECT_EQ(std::u16string(directory), u"kept");
}

TEST_F(SessionObjectsTest, FailedRoomInfoLeavesBothRecords) {
  CZRCRChatRoom room;
  room.SetSerialKey(9);
  Fake().SetScript(0xB00B, ReturningScript(0));
  CZRChatRoomInfoEx mine;
  mine.m_value1 = 5;
  EXPECT_EQ(room.GetRoomInfoEx(mine), 0u);
  EXPECT_EQ(mine.m_value1, 5u);
  EXPECT_EQ(room.GetRoomInfo().m_value1, 0u);

  Fake().SetScript(0xB00B, ReplyScript(ChatRoomInfoExFrame(77)));
  EXPECT_EQ(room.GetRoomInfoEx(mine), 1u);
  EXPECT_EQ(mine.m_value1, 77u);
  EXPECT_EQ(room.GetRoomInfo().m_value1, 77u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder(), 9).Sealed());
}

}  // namespace
