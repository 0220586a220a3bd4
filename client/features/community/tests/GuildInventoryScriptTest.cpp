// The guild inventory's requests: open, tab, close, gold in and out, the
// gold asked for, and the owner's authority window.
#include "client/features/community/GuildInventoryScript.h"

#include <gtest/gtest.h>

#include "client/app/QdClientNetwork.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/QdClientGuildMgr.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/PacketCaseGroups.h"
#include "client/net/PacketRouter.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/net/ports/ICommunityPort.h"
#include "client/uiscript/UIScriptLayerState.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "rules/player/QdPlayer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using friendtest::GuidFilled;
using friendtest::Packet;
using friendtest::Sent;

// The expected height of the drop is counted from AUTHORITY_ITEM, whose rows are 14 high.
// EDT_MONEY and LST_ITEMS each appear in two forms under the same ID, so a control has to be
// looked up through its own form.
constexpr const char* kInventoryLayout = R"(<XUI>
  <FORM ID="SFRM_GUILD_INVENTORY" W="100" H="100"/>
  <FORM ID="SFRM_GUILD_INVENTORY_GOLD_IN" W="100" H="50"><EDIT ID="EDT_MONEY" W="50" H="10"/></FORM>
  <FORM ID="SFRM_GUILD_INVENTORY_GOLD_OUT" W="100" H="50"><EDIT ID="EDT_MONEY" W="50" H="10"/></FORM>
  <FORM ID="SFRM_GUILD_INVENTORY_SUPERVISION" W="200" H="100">
    <FORM ID="FRM_AUTHORITY_IN" W="50" H="10"/><FORM ID="FRM_AUTHORITY_OUT" W="50" H="10"/>
    <FORM ID="FRM_DROP_ANCHOR" X="10" Y="20" W="60" H="12"><BUTTON ID="BTN_DROP" W="10" H="10"/></FORM></FORM>
  <FORM ID="AUTHORITY_ITEM" W="60" H="14"/>
  <FORM ID="SFRM_GUILD_INV_AUTHORITY_DROP_IN" W="60" H="100"><FORM ID="SFRM_BORDER" W="60" H="100"/>
    <LIST ID="LST_ITEMS" W="60" H="100" ELEMENT_ID="AUTHORITY_ITEM"/></FORM>
  <FORM ID="SFRM_GUILD_INV_AUTHORITY_DROP_OUT" W="60" H="100"><FORM ID="SFRM_BORDER" W="60" H="100"/>
    <LIST ID="LST_ITEMS" W="60" H="100" ELEMENT_ID="AUTHORITY_ITEM"/></FORM>
</XUI>)";

// The guild's GUID on the wire.
const std::string kGuild = friendtest::Guid("22");

// Puts one player with GUID 0x11 in guild 0x22 with 50000 copper, which is 5 gold. The player is
// not the owner until a test calls `Own`. The guild manager and the UI script layer are reached
// through global accessors and outlive a test, so the fixture resets them.
class GuildInventoryScriptTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(kInventoryLayout));
    // Each text names its own number, so a label such as A403405 shows which text ID the window
    // chose.
    for (int32_t number = 403400; number <= 403405; ++number) texts.SetText(number, L"A" + std::to_wstring(number));
    texts.SetText(400854, L"owner only");
    player.SetID(GuidFilled(0x11));
    player.SetGuildGuid(GuidFilled(0x22));
    player.GetInven()->SetMoney(50000);
    me.unit = &player;
    registry.player = &me;
    UIScriptLayer().guildInvNpcGuid = Kt::GUID();
  }
  void TearDown() override {
    UIScriptLayer().guildInvNpcGuid = Kt::GUID();
    QdClientGuildMgr::Instance().Clear();
    FriendTest::TearDown();
  }
  // The player owns the guild; its authorities and gold as the server's
  // answers 48 and 54 bring them.
  void Own(const char* authority, const char* money) {
    SGuildBasicInfo info;
    info.guild = GuidFilled(0x22);
    info.owner = GuidFilled(0x11);
    QdClientGuildMgr::Instance().SetBasicInfo(info);
    // 0x30 is 48 and 0x36 is 54. The gold follows as 8 bytes, low byte first: E0 93 04 reads as
    // 0x0493E0, or 300000 copper. A failed ASSERT in this helper leaves the helper alone; the test
    // itself runs on.
    Kt::Stream authorityAnswer = Packet(std::string("30 01 ") + authority);
    ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(authorityAnswer));
    Kt::Stream moneyAnswer = Packet(std::string("36 01 ") + money);
    ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(moneyAnswer));
  }
  // Opens the form before typing, since the edit box is reached through the active window.
  // `SendGuildMoney` later reads the box of the form that belongs to its kind, so the text has to
  // go in the matching one.
  void TypeGold(const wchar_t* form, const std::wstring& text) {
    dynamic_cast<XUI::CXUI_Edit*>(manager->Activate(form, false, L"")->GetControl(L"EDT_MONEY"))
        ->SetEditText(text, false);
  }
  XUI::CXUI_Wnd* Supervision(const wchar_t* id) {
    return manager->FindActive(L"SFRM_GUILD_INVENTORY_SUPERVISION")->GetControl(id);
  }
  // Starts from 0xEE, a value no test expects, so that a window whose data was not copied cannot
  // pass for authority 0 or 5.
  static uint8_t Value(XUI::CXUI_Wnd* window) {
    uint8_t value = 0xEE;
    window->CopyCustomDataTo(&value, sizeof(value));
    return value;
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  QdPlayer player;
};

// Follows one visit to the NPC: a refused open, a failed one, then open, tab, gold, close and a
// late tab change. The late one finds no NPC and stays silent, which leaves four packets.
TEST_F(GuildInventoryScriptTest, TheNpcIsKeptOnceTheOpenWentAndDroppedOnClose) {
  const Kt::GUID npc = GuidFilled(0x33);
  GuildInventoryScript::SendGuildInvOpen(2, Kt::GUID());
  EXPECT_TRUE(Sent().empty());
  // A send that fails keeps no NPC.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH | QdClientNetwork::FLAG_CHANNEL_CHANGE);
  GuildInventoryScript::SendGuildInvOpen(2, npc);
  EXPECT_TRUE(UIScriptLayer().guildInvNpcGuid.IsNull());
  // With the channel change flag gone the same call goes through, so that flag alone caused the
  // failure above.
  g_kNetwork.SetFlags(QdClientNetwork::FLAG_SWITCH);

  GuildInventoryScript::SendGuildInvOpen(2, npc);
  EXPECT_EQ(UIScriptLayer().guildInvNpcGuid, npc);
  GuildInventoryScript::ChangeGuildInvTab(3);
  GuildInventoryScript::SendGuildInvMoney();
  GuildInventoryScript::SendGuildInvClose();
  EXPECT_TRUE(UIScriptLayer().guildInvNpcGuid.IsNull());
  GuildInventoryScript::ChangeGuildInvTab(1);
  ASSERT_EQ(Sent().size(), 4u);
  // The open and the tab change share command 0x31 and differ in the last byte, the tab. The gold
  // request is 0x36 and the close 0x32, both with just the guild's GUID.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 31 " + kGuild + " 02"));
  EXPECT_EQ(Sent()[1], vtest::HexBytes("B5 C3 31 " + kGuild + " 03"));
  EXPECT_EQ(Sent()[2], vtest::HexBytes("B5 C3 36 " + kGuild));
  EXPECT_EQ(Sent()[3], vtest::HexBytes("B5 C3 32 " + kGuild));
  // Without a guild the close still drops the NPC and sends nothing.
  UIScriptLayer().guildInvNpcGuid = npc;
  player.SetGuildGuid(Kt::GUID());
  GuildInventoryScript::SendGuildInvClose();
  EXPECT_TRUE(UIScriptLayer().guildInvNpcGuid.IsNull());
  EXPECT_EQ(Sent().size(), 4u);
}

TEST_F(GuildInventoryScriptTest, GoldTypedInAndOut) {
  // The guild inventory holds 30 gold, the player 5.
  Own("00 00 00 00", "E0 93 04 00 00 00 00 00");
  // `sent` is the kind in 4 bytes, then the copper in 8, low byte first; nullptr means no packet.
  // Typed 3 becomes 30000, or 0x7530, sent as 30 75. Reading stops at the letters, so 12abc gives
  // 120000, and -5 gives -50000. 1000000000000 gold is 10^16 copper and still fits, while a
  // thousand times more is 10^19, past the signed 64-bit limit of about 9.22 * 10^18.
  const struct {
    const char* name;
    int32_t kind;
    const wchar_t* typed;
    const char* sent;
  } cases[] = {
      {"in", 1, L"3", "01 00 00 00 30 75 00 00 00 00 00 00"},
      {"in past the player's money, for the server to judge", 1, L"12", "01 00 00 00 C0 D4 01 00 00 00 00 00"},
      {"out", 2, L"12abc", "02 00 00 00 C0 D4 01 00 00 00 00 00"},
      {"out past the guild's gold, for the server to judge", 2, L"31", "02 00 00 00 F0 BA 04 00 00 00 00 00"},
      {"past what money holds, for the server to judge", 1, L"1000000000000", "01 00 00 00 00 00 C1 6F F2 86 23 00"},
      {"nothing typed", 1, L"", "01 00 00 00 00 00 00 00 00 00 00 00"},
      {"negative, for the server to judge", 2, L"-5", "02 00 00 00 B0 3C FF FF FF FF FF FF"},
      {"past 64 bits", 1, L"1000000000000000", nullptr},
      {"other kind", 3, L"1", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sent().clear();
    // Kind 3 has no form of its own. Its text goes in the gold-in form, so that the kind is the
    // sole reason nothing is sent.
    TypeGold(c.kind == 2 ? L"SFRM_GUILD_INVENTORY_GOLD_OUT" : L"SFRM_GUILD_INVENTORY_GOLD_IN", c.typed);
    GuildInventoryScript::SendGuildMoney(c.kind);
    if (c.sent == nullptr) {
      EXPECT_TRUE(Sent().empty());
    } else {
      ASSERT_EQ(Sent().size(), 1u);
      EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 33 " + kGuild + " " + c.sent));
    }
  }
}

// Shows the stored authorities, picks another withdrawal from the drop and sends both. A
// withdrawal's value and its label are separate: 0 is shown as A403403 and 5 as A403405, so
// neither the row nor the text number can serve as the value.
TEST_F(GuildInventoryScriptTest, TheOwnerSetsTheAuthorities) {
  // Deposit 1, withdrawal 5 (shown as 2).
  Own("00 01 00 05", "00 00 00 00 00 00 00 00");
  GuildInventoryScript::CallGuildInvSuperVision();
  EXPECT_EQ(Supervision(L"FRM_AUTHORITY_IN")->Text(), L"A403401");
  EXPECT_EQ(Supervision(L"FRM_AUTHORITY_OUT")->Text(), L"A403405");
  EXPECT_EQ(Value(Supervision(L"FRM_AUTHORITY_OUT")), 5);
  // Nothing picked: nothing sent.
  XUI::CXUI_Wnd* window = manager->FindActive(L"SFRM_GUILD_INVENTORY_SUPERVISION");
  GuildInventoryScript::OnClickGuildInvAuthorityOK(window);
  EXPECT_TRUE(Sent().empty());

  // The 1 selects the withdrawal side, here for the drop and below for the picked row.
  GuildInventoryScript::OnCallGuildInvAuthoritylDrop(Supervision(L"FRM_DROP_ANCHOR")->GetControl(L"BTN_DROP"), 1);
  XUI::CXUI_Wnd* drop = manager->FindActive(L"SFRM_GUILD_INV_AUTHORITY_DROP_OUT");
  ASSERT_NE(drop, nullptr);
  auto* list = dynamic_cast<XUI::CXUI_List*>(drop->GetControl(L"LST_ITEMS"));
  std::vector<XUI::CXUI_Wnd*> items;
  for (XUI::tagListItem* item = list->FirstItem(); item != nullptr; item = list->NextItem(item)) {
    items.push_back(item->pWnd);
  }
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[2]->Text(), L"A403405");
  // Three rows of 14 plus 6 make 48, so the form shrinks from the 100 of the layout to fit its
  // rows.
  EXPECT_EQ(drop->Height(), 3 * 14 + 6);
  GuildInventoryScript::OnClickGuildInvAuthoritySetBtn(items[0], 1);
  EXPECT_EQ(Supervision(L"FRM_AUTHORITY_OUT")->Text(), L"A403403");
  GuildInventoryScript::OnClickGuildInvAuthorityOK(window);
  ASSERT_EQ(Sent().size(), 1u);
  // The packet carries both authorities, so the untouched deposit 1 goes along with the picked
  // withdrawal 0.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("B5 C3 30 01 00"));
}

// `Own` is not called here, so the guild manager has no owner that matches the player and the
// window is refused.
TEST_F(GuildInventoryScriptTest, OnlyTheOwnerOpensTheSupervision) {
  GuildInventoryScript::CallGuildInvSuperVision();
  EXPECT_EQ(manager->FindActive(L"SFRM_GUILD_INVENTORY_SUPERVISION"), nullptr);
}

TEST_F(GuildInventoryScriptTest, TheServerOpensTheInventoryWithOneContainerAndItsGold) {
  Own("00 00 00 00", "05 00 00 00 00 00 00 00");
  // Container 1 without items, nothing reduced or extended; 10000 copper.
  Kt::Stream cut = Packet("31 01 01 00 00 00 00 00 00 10 27");
  // The gold needs 8 bytes and just 10 27 of it arrived. The read fails as a whole: the 5 copper
  // from `Own` stays and no window opens.
  EXPECT_FALSE(QdClientGuildMgr::Instance().Recv_GuildAnswer(cut));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetGuildInventory().GetMoney(), 5);
  EXPECT_EQ(manager->FindActive(L"SFRM_GUILD_INVENTORY"), nullptr);
  Kt::Stream answer = Packet("31 01 01 00 00 00 00 00 00 10 27 00 00 00 00 00 00");
  ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(answer));
  EXPECT_EQ(QdClientGuildMgr::Instance().GetGuildInventory().GetMoney(), 10000);
  EXPECT_NE(manager->FindActive(L"SFRM_GUILD_INVENTORY"), nullptr);
}

// The program's script services answer from the guild inventory once the
// community windows are installed.
TEST_F(GuildInventoryScriptTest, TheScriptServicesReadTheGuildInventory) {
  QdClientUIScriptServices services;
  EXPECT_EQ(services.GuildMoney(), 0);
  InstallCommunity();
  Own("00 00 00 00", "10 27 00 00 00 00 00 00");
  EXPECT_EQ(services.GuildMoney(), 10000);
  int32_t slots = -1;
  // Every page lacks all its slots: no guild inventory.
  EXPECT_FALSE(services.GuildInventorySlots(1, slots));
  SGuildBasicInfo info;
  info.guild = GuidFilled(0x22);
  // The sizes come in pairs of page and missing slots. Page 1 lacks 6 of its 36, which leaves the
  // 30 expected below.
  info.invSizes[0] = 1;
  info.invSizes[1] = 6;
  QdClientGuildMgr::Instance().SetBasicInfo(info);
  ASSERT_TRUE(services.GuildInventorySlots(1, slots));
  EXPECT_EQ(slots, 30);
  EXPECT_FALSE(services.GuildInventorySlots(300, slots));
  services.SetGuildInventoryView(22);
  EXPECT_EQ(services.GuildInventoryView(), 22);
  QdBase_Item item;
  EXPECT_FALSE(services.GuildInventoryItemAt(SItemPos(1, 0), item));
  services.SetGuildInventoryView(0);
  // The port was installed through a static call and would outlast `services`, so it is taken out
  // by hand.
  QdClientUIScriptServices::InstallGuildInventoryPort(nullptr);
}

// A change to the guild inventory the dispatcher reports redraws the open
// window on the changed inventory's tab, in the program's window manager
// the window layer draws in, with the guide over the page's locked rows.
TEST_F(GuildInventoryScriptTest, AChangedInventoryRedrawsTheOpenWindowOnItsTab) {
  ASSERT_TRUE(xuitest::InitProgramManager());
  XUI::CXUI_Manager& program = XUI::CXUI_Manager::Instance();
  QdClientUIScriptServices services;
  // Takes the old pointers when constructed and puts them back in its destructor, so they return
  // even if an ASSERT leaves the test early. It is declared after `services` and so destroyed
  // before it, which clears the global pointer to `services` while that object still exists.
  struct Restore {
    XUI::CXUI_Manager* manager = XUI::Globals().manager;
    ICommunityPort* port = Ports().community;
    ~Restore() {
      XUI::CXUI_Manager::Instance().CloseAll();
      XUI::CXUI_Manager::Instance().VDisplay();
      XUI::Globals().manager = manager;
      Ports().community = port;
      SetUIScriptServices(nullptr);
      QdClientUIScriptServices::InstallGuildInventoryPort(nullptr);
    }
  } restore;
  XUI::Globals().manager = &program;
  SetUIScriptServices(&services);
  ASSERT_TRUE(program.Reader().ParseText(R"(<XUI><FORM ID="SFRM_GUILD_INVENTORY" W="100" H="100">
    <CHECK_BUTTON ID="CBTN_BAG0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_BAG1" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_BAG2" W="10" H="10"/><CHECK_BUTTON ID="CBTN_BAG3" W="10" H="10"/>
    <FORM ID="SFRM_LINE_EXTEND_GUIDE" W="90" H="30"/><FORM ID="SFRM_TAB_EXTEND_GUIDE" W="90" H="90"/>
    <ICON ID="ICON" W="40" H="40"/>
    <BUILD ID="BLD_INV_ICON" TARGET_ID="ICON" X_COUNT="6" Y_COUNT="1" X_GAB="42" Y_GAB="44"/></FORM></XUI>)"));
  XUI::CXUI_Wnd* window = program.Activate(L"SFRM_GUILD_INVENTORY", false, L"");
  ASSERT_NE(window, nullptr);
  InstallCommunity();
  ASSERT_NE(Ports().community, nullptr);
  // Pages 1 and 2 lack 6 of their slots.
  SGuildBasicInfo info;
  info.guild = GuidFilled(0x22);
  info.invSizes[0] = 1;
  info.invSizes[1] = 6;
  info.invSizes[2] = 2;
  info.invSizes[3] = 6;
  QdClientGuildMgr::Instance().SetBasicInfo(info);
  // Inventory 2 belongs to the second button, CBTN_BAG1, as the buttons count from 0.
  Ports().community->RefreshGuildInventory(2);
  std::string ticked;
  for (int i = 0; i < 4; ++i) {
    auto* button = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_BAG" + std::to_wstring(i)));
    ticked += button->GetCheckState() ? '1' : '0';
  }
  EXPECT_EQ(ticked, "0100");
  // Page 2 has 30 of its 36 slots, and the 6 locked ones make one row of the six-column grid, so
  // the line guide shows. The page itself exists, and the guide over the whole tab stays hidden.
  EXPECT_TRUE(window->GetControl(L"SFRM_LINE_EXTEND_GUIDE")->VIsVisible());
  EXPECT_FALSE(window->GetControl(L"SFRM_TAB_EXTEND_GUIDE")->VIsVisible());
}

}  // namespace

namespace {

// 19902 through the program's packet case: the installed community port hands it
// the guild manager's own inventory once the guild has one, and the slots
// it adds stay there.
TEST_F(GuildInventoryScriptTest, AnExtensionFromTheServerGrowsTheGuildsInventory) {
  ICommunityPort* saved = Ports().community;
  InstallCommunity();
  // Result 0, extension kind 0x0095..., type 1, 3 slots more.
  const std::string extension = "00 00 00 00 00 00 00 00 00 00 95 00 01 00 00 00 03";
  PacketRouter router;
  ASSERT_TRUE(RegisterPacketCaseGroups(router));
  const PacketCase extend = router.Find(19902);
  ASSERT_NE(extend, nullptr);
  // Builds a new stream for each call, because a read uses up the bytes and the same extension is
  // sent twice.
  const auto dispatch = [extend](const std::string& hex) {
    Kt::Stream packet = Packet(hex);
    return extend(19902, packet);
  };
  Own("00 00 00 00", "00 00 00 00 00 00 00 00");
  // No inventory made yet: nothing to extend.
  EXPECT_EQ(Ports().community->GetGuildInventory(), nullptr);
  EXPECT_FALSE(dispatch(extension));
  // Made with type 1 lacking 12 of its 36 slots.
  Kt::Stream made = Packet("2F 01 01 0C " + friendtest::Zeros(38 + 40 + 4));
  ASSERT_TRUE(QdClientGuildMgr::Instance().Recv_GuildAnswer(made));
  const QdInventory& inventory = QdClientGuildMgr::Instance().GetGuildInventory();
  ASSERT_EQ(inventory.GetMaxIDX(1), 24);
  EXPECT_EQ(Ports().community->GetGuildInventory(), &inventory);
  // The program's guild inventory window is not open: the slots are added
  // and the answer is false, for the script fallback.
  EXPECT_FALSE(dispatch(extension));
  // 24 open slots plus the 3 from the packet. The result is false here just as it was without an
  // inventory, so the slot count is what tells the two calls apart.
  EXPECT_EQ(inventory.GetMaxIDX(1), 27);
  Ports().community = saved;
}

}  // namespace
