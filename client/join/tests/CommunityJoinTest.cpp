// The program's installation joins the community: the box answers' couple
// answers and giving the emporia up reach their senders, and the UI scene
// sees the trade manager's trade.
#include <gtest/gtest.h>

#include <string>

#include "base/text/GUID.h"
#include "client/app/QdClientUIServices.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/community/QdTradeMgr.h"
#include "client/join/ClientJoin.h"
#include "client/uiscript/IUICommunityPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "testing/Fixture.h"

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

}  // namespace
