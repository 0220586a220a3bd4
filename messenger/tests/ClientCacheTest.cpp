#include <gtest/gtest.h>

#include <string>

#include "messenger/client/CZRClient.h"
#include "messenger/object/ZRText.h"
#include "messenger/records/CZRFindUserInfo.h"
#include "messenger/records/CZRGuildInfoEx.h"
#include "messenger/records/CZRGuildOnlineInfoEx.h"
#include "messenger/requests/ZRProfileRequests.h"
#include "messenger/session/CZRUserRef.h"
#include "messenger/tests/RecordTestSupport.h"
#include "messenger/tests/RequestTestSupport.h"
#include "platform/messenger/FakeMessenger.h"

namespace {

class ClientCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeMessenger::Instance().Reset();
    Client().ResetUserInfo();
  }
  void TearDown() override {
    FakeMessenger::Instance().Reset();
    Client().ResetUserInfo();
  }
  static CZRClient& Client() { return CZRClient::GetInstance(); }
};

TEST_F(ClientCacheTest, MyInfoIsCachedAndKeptWhenTheLibraryIsDown) {
  CZRRealUserInfo named;
  CopyZRText(named.m_nickname, u"nick");
  named.m_userCode = 0x1122334455ull;
  FakeMessenger::Script reply;
  const WireBuilder::Bytes frame = WireBuilder()
                                       .Frame(0x666F, 1,
                                              WireBuilder().U32(1).Raw(RealUserInfoFrame(0x1122334455ull, u"nick").Get()).U64(0).U64(0).U32(0).U32(
                                                  0).Str(u""))
                                       .Get();
  reply.reply = [frame](const FakeMessenger::Bytes&) { return frame; };
  FakeMessenger::Instance().SetScript(CZRGetMyInfoFunc::kCode, reply);
  CZRRealUserInfo info;
  EXPECT_EQ(std::u16string(Client().GetMyInfo(info).m_nickname), u"nick");

  FakeMessenger::Script down;
  down.returnValue = 0;
  FakeMessenger::Instance().SetScript(CZRGetMyInfoFunc::kCode, down);
  CZRRealUserInfo again;
  EXPECT_EQ(std::u16string(Client().GetMyInfo(again).m_nickname), u"nick");
  EXPECT_EQ(Client().GetMyUserKey(), 0x1122334455ull);
  char16_t name[3] = {};
  EXPECT_EQ(std::u16string(Client().GetMyNameText(name, 3)), u"ni");

  Client().ResetUserInfo();
  EXPECT_EQ(std::u16string(Client().GetMyInfo(again).m_nickname), u"");
}

TEST_F(ClientCacheTest, GuildLookups) {
  CZRGuildOnlineInfoEx found;
  EXPECT_EQ(Client().FindGuildOnlineInfoByGuildKey(1, 0, found), 0u);
  CZRGuildOnlineInfoEx guild;
  guild.m_guildKey = 0x0000000200000001ull;
  guild.m_value7 = 3;
  Client().StoreGuildOnlineInfo(guild);
  EXPECT_EQ(Client().FindGuildOnlineInfo(3, 2, 1, found), 1u);
  EXPECT_EQ(Client().FindGuildOnlineInfo(4, 2, 1, found), 0u);
  EXPECT_EQ(Client().FindGuildOnlineInfoByGuildKey(1, 2, found), 1u);
  Client().ClearGuildOnlineInfo();
  EXPECT_EQ(Client().FindGuildOnlineInfoByGuildKey(1, 2, found), 0u);
}

TEST_F(ClientCacheTest, GuildRecordsFindTheirOnlineRecordByTheirOnlineKey) {
  // The guild list's record: key 0x0000000200000001, guild value 3 (last).
  CZRGuildInfoEx listed;
  listed.m_value1 = 0x0000000200000001ull;
  listed.m_value7 = 3;
  EXPECT_EQ(listed.GetOnlineKey(), CZRUserRef(3, 0x0000000200000001ull));
  EXPECT_EQ(listed.GetOnlineKey().m_keyHigh, 2u);
  EXPECT_EQ(listed.GetOnlineKey().m_keyLow, 1u);

  CZRGuildOnlineInfoEx other;
  other.m_guildKey = 0x0000000200000001ull;
  other.m_value7 = 4;
  CZRGuildOnlineInfoEx online;
  online.m_guildKey = 0x0000000200000001ull;
  online.m_value7 = 3;
  online.m_value2 = 9;
  EXPECT_EQ(online.GetOnlineKey(), listed.GetOnlineKey());
  EXPECT_TRUE(listed.GetOnlineKey() == online);
  EXPECT_FALSE(listed.GetOnlineKey() == other);
  EXPECT_FALSE(CZRUserRef(3, 0x0000000100000002ull) == online);  // the halves in their places

  Client().StoreGuildOnlineInfo(other);
  CZRGuildOnlineInfoEx found;
  const CZRUserRef key = listed.GetOnlineKey();
  EXPECT_EQ(Client().FindGuildOnlineInfo(key.m_value, key.m_keyHigh, key.m_keyLow, found), 0u);
  Client().ClearGuildOnlineInfo();
  Client().StoreGuildOnlineInfo(online);
  ASSERT_EQ(Client().FindGuildOnlineInfo(key.m_value, key.m_keyHigh, key.m_keyLow, found), 1u);
  EXPECT_EQ(found.m_value2, 9u);
}

TEST_F(ClientCacheTest, ASearchResultHandsOutItsUserRef) {
  CZRFindUserInfo user;
  user.m_userCode = 0x1122334455667788ull;
  user.m_value10 = 6;
  const CZRUserRef ref = user.GetUserRef();
  EXPECT_EQ(ref.m_value, 6u);
  EXPECT_EQ(ref.m_keyHigh, 0x11223344u);
  EXPECT_EQ(ref.m_keyLow, 0x55667788u);
}

TEST_F(ClientCacheTest, ZeroIsSentAsASecondNumberButNotAsAnOption) {
  Client().ChangeMyInfoSecondNumber(0);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0x10).U32(0).U32(0)).Sealed());
  Client().ChangeMyInfoFirstText(u"t");
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0x02).Str(u"t").U32(0)).Sealed());
  Client().ChangeConfigOption1(0);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0)).Sealed());
  Client().ChangeConfigOption3(2);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0x04).U8(2)).Sealed());
}

TEST_F(ClientCacheTest, ConfigOptionsAreReadFromTheirOwnPlace) {
  FakeMessenger::Script reply;
  // Result 1, then the mask and the one option it names.
  const WireBuilder::Bytes frame = WireBuilder().Frame(0x666F, 1, WireBuilder().U32(1).U32(0x04).U8(9)).Get();
  reply.reply = [frame](const FakeMessenger::Bytes&) { return frame; };
  FakeMessenger::Instance().SetScript(0x2004, reply);
  EXPECT_EQ(Client().GetConfigOption3(), 9u);
  EXPECT_EQ(LastSentRequest(), RequestFrame(WireBuilder().U32(0x04)).Sealed());
  FakeMessenger::Script down;
  down.returnValue = 0;
  FakeMessenger::Instance().SetScript(0x2004, down);
  EXPECT_EQ(Client().GetConfigOption3(), 0u);
}

}  // namespace
