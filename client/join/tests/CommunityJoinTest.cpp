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
#include "client/app/QdClientWorldServices.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/QdTradeMgr.h"
#include "client/features/community/SGuildBrief.h"
#include "client/features/party/QdClientPartyMgr.h"
#include "client/features/party/SPartyInfo.h"
#include "client/features/trade/QdMToMChatMgr.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/join/ClientJoin.h"
#include "client/net/HandlePacket.h"
#include "client/net/QdPacketDispatcher.h"
#include "client/uiscript/IUICommunityPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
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

// A player who leaves the map goes from the other party's and the guild's
// records of who is here; each record goes with its last one.
TEST(CommunityJoinTest, APlayerLeavingTheMapGoesFromThePartyAndGuildRecords) {
  JoinClientParts();
  QdClientPartyMgr& kParties = QdClientPartyMgr::Instance();
  QdClientGuildMgr& kGuilds = QdClientGuildMgr::Instance();
  const Kt::GUID kGroup = Kt::GUID::Create();
  const Kt::GUID kFirst = Kt::GUID::Create();
  const Kt::GUID kSecond = Kt::GUID::Create();
  SPartyInfo kParty;
  kParty.kPartyGuid = kGroup;
  kParties.UpdatePartyInfo(kParty);
  SGuildBrief kBrief;
  kBrief.guild = kGroup;
  ASSERT_TRUE(kGuilds.AddGuildBrief(kBrief));
  for (const Kt::GUID& kMember : {kFirst, kSecond}) {
    ASSERT_TRUE(kParties.GetPartyInfoForMember(kGroup, kMember, kParty));
    ASSERT_TRUE(kGuilds.GetGuildBrief(kGroup, kMember, kBrief));
  }
  QdClientWorldServices kWorld;
  kWorld.PartyMemberLeftMap(kGroup, kFirst);
  kWorld.GuildMemberLeftMap(kGroup, kFirst);
  ASSERT_TRUE(kParties.GetOtherPartyInfo(kGroup, kParty));
  EXPECT_EQ(kParty.kMembers, std::vector<Kt::GUID>{kSecond});
  EXPECT_TRUE(kGuilds.FindGuildBrief(kGroup, kBrief));
  kWorld.PartyMemberLeftMap(kGroup, kSecond);
  kWorld.GuildMemberLeftMap(kGroup, kSecond);
  EXPECT_FALSE(kParties.GetOtherPartyInfo(kGroup, kParty));
  EXPECT_FALSE(kGuilds.FindGuildBrief(kGroup, kBrief));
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

// The guild inventory changed on the server: the installed community port
// redraws the open window on the page with the guides over what is not
// bought, through the program's guild inventory.
TEST(CommunityJoinTest, AChangedGuildInventoryShowsTheGuidesOfItsPage) {
  JoinClientParts();
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& windows = XUI::CXUI_Manager::Instance();
  ASSERT_TRUE(windows.Reader().ParseText(R"(<XUI><FORM ID="SFRM_GUILD_INVENTORY" W="300" H="400">
    <CHECK_BUTTON ID="CBTN_BAG0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_BAG1" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_BAG2" W="10" H="10"/><CHECK_BUTTON ID="CBTN_BAG3" W="10" H="10"/>
    <FORM ID="SFRM_LINE_EXTEND_GUIDE" W="250" H="30"/><FORM ID="SFRM_TAB_EXTEND_GUIDE" W="250" H="300"/>
    <ICON ID="ICON" W="40" H="40"/>
    <BUILD ID="BLD_INV_ICON" TARGET_ID="ICON" X_COUNT="6" Y_COUNT="1" X_GAB="42" Y_GAB="44"/></FORM></XUI>)"));
  XUI::CXUI_Wnd* inventory = windows.Activate(L"SFRM_GUILD_INVENTORY", false, L"");
  ASSERT_NE(inventory, nullptr);
  QdClientGuildMgr& guild = QdClientGuildMgr::Instance();
  SGuildBasicInfo info;
  info.guild = Owner();
  guild.SetBasicInfo(info);
  // Guild answer 47: page 1 lacks 12 of its 36 slots, page 2 all of them.
  std::string made = "2F 01 01 0C 02 24";
  for (int i = 0; i < 36 + 40 + 4; ++i) made += " 00";
  Kt::Stream answer;
  const vtest::Bytes body = vtest::HexBytes(made);
  answer.Push(body.data(), body.size());
  ASSERT_TRUE(guild.Recv_GuildAnswer(answer));
  ASSERT_TRUE(guild.HaveGuildInventory());
  ICommunityPort* community = Ports().community;
  ASSERT_NE(community, nullptr);
  XUI::CXUI_Wnd* line = inventory->GetControl(L"SFRM_LINE_EXTEND_GUIDE");
  XUI::CXUI_Wnd* page = inventory->GetControl(L"SFRM_TAB_EXTEND_GUIDE");
  community->RefreshGuildInventory(2);
  EXPECT_TRUE(page->VIsVisible()) << "page 2 is not bought";
  EXPECT_FALSE(line->VIsVisible());
  community->RefreshGuildInventory(1);
  EXPECT_TRUE(line->VIsVisible()) << "page 1 has locked rows";
  EXPECT_FALSE(page->VIsVisible());
  std::string ticked;
  for (int i = 0; i < 4; ++i) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(inventory->GetControl(L"CBTN_BAG" + std::to_wstring(i)));
    ticked += button != nullptr && button->GetCheckState() ? '1' : '0';
  }
  EXPECT_EQ(ticked, "1000");
  guild.Clear();
  windows.CloseAll();
}

}  // namespace
