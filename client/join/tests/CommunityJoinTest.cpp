// The program's installation joins the community: the box answers' couple
// answers and giving the emporia up reach their senders, the UI scene
// sees the trade manager's trade, and the guild's emporia notices reach the
// person-to-person chats.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text/GUID.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdTradeMgr.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/join/ClientJoin.h"
#include "client/net/HandlePacket.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/uiscript/IUICommunityPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

// Sixteen bytes of 0x11, the same in any byte order.
Kt::GUID Owner() { return Kt::GUID(L"11111111-1111-1111-1111-111111111111"); }

TEST(CommunityJoinTest, TheBoxAnswersReachTheCoupleAndEmporiaSenders) {
  JoinClientParts();
  IUICommunityPort* port = FeaturePorts().community;
  ASSERT_NE(port, nullptr);
  PacketCapture capture;
  const std::string owner = "11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 ";
  port->SendAnsCouple(Owner(), 1, 1);
  port->SendAnsSweetHeartQuest(Owner(), 0, 5);
  port->SendAnsCoupleQuest24(Owner(), 1, 7);
  port->EmporiaGiveUp();
  ASSERT_EQ(PacketCapture::Sent().size(), 4u);
  EXPECT_EQ(PacketCapture::Sent()[0], vtest::HexBytes("19 C4 05 " + owner + "01 01"));
  EXPECT_EQ(PacketCapture::Sent()[1], vtest::HexBytes("19 C4 13 " + owner + "05 00 00 00 00"));
  EXPECT_EQ(PacketCapture::Sent()[2], vtest::HexBytes("19 C4 18 " + owner + "01 07 00 00 00"));
  // Guild command 28 with the byte 1.
  EXPECT_EQ(PacketCapture::Sent()[3], vtest::HexBytes("B5 C3 1C 01"));
}

TEST(CommunityJoinTest, TheUISceneSeesATradeWhileTheTradeManagerHoldsOne) {
  JoinClientParts();
  QdClientUIServices ui;
  EXPECT_FALSE(ui.IsTrading());
  QdTradeMgr::Instance().SetTradeGuid(Owner());
  EXPECT_TRUE(ui.IsTrading());
  QdTradeMgr::Instance().SetTradeGuid(Kt::GUID());
  EXPECT_FALSE(ui.IsTrading());
}

// The guild's emporia record (guild answer 29): with the battle near
// (state 4) the emporia's question notice is a conversation of its own
// among the person-to-person chats, kind 3; a later record of another
// state takes it away.
TEST(CommunityJoinTest, TheEmporiaBattleNoticeComesAndGoesWithTheGuildsEmporiaState) {
  JoinClientParts();
  ASSERT_TRUE(xuitest::InitProgramManager());
  if (QdPacketDispatcher::Instance().Router().Find(50102) == nullptr) ASSERT_TRUE(InitPacketDispatch());
  const std::string emporia = "22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 22 ";
  const auto Answer = [&emporia](const char* state) {
    // Command 29, result 1; the record: emporia, grade 1, the state, a
    // byte, the battle's time.
    Kt::Stream packet;
    const vtest::Bytes body = vtest::HexBytes("1D 01 " + emporia + "01 " + state + " 00 00 00 00 00 00 00 00 00");
    packet.Push(body.data(), body.size());
    return HandlePacket(50102, packet);
  };
  ASSERT_TRUE(Answer("04"));
  std::vector<std::pair<Kt::GUID, uint8_t>> chats;
  ASSERT_TRUE(QdMToMChatMgr::Instance().GetChatList(chats));
  EXPECT_EQ(chats, (std::vector<std::pair<Kt::GUID, uint8_t>>{{Kt::GUID(L"22222222-2222-2222-2222-222222222222"), 3}}));
  ASSERT_TRUE(Answer("00"));
  EXPECT_FALSE(QdMToMChatMgr::Instance().GetChatList(chats));
  QdClientGuildMgr::Instance().Clear();
  QdMToMChatMgr::Instance().Clear();
}

}  // namespace
