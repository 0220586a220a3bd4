/*
 * Plays a trade between the player, whose GUID is all ones, and a partner whose GUID is all twos,
 * under a trade GUID of sevens. The player's side acts through method calls or the script
 * services, while the server's side is written as packet bytes and handed to the Recv_ methods.
 * Results are read from the trade state, the controls of a small trade window, the log lines and
 * the bytes sent. NewTradeStart has to come before item changes, which otherwise send nothing.
 * Most tests use the fixture's own manager, but those that install the community work on the
 * shared one.
 */
#include "client/features/community/QdTradeMgr.h"

#include <gtest/gtest.h>

#include "client/actor/QdPilot.h"
#include "client/app/QdClientUIScriptServices.h"
#include "client/features/chat/QdChatMgrUtil.h"
#include "client/features/community/CommunityInstall.h"
#include "client/features/community/tests/FriendTestSupport.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/world/actions/tests/ActionTestWorld.h"
#include "engine/system/tests/EngineLogCapture.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/units/tests/FakeUnit.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"

namespace {

using friendtest::Guid;
using friendtest::GuidOf;
using friendtest::Packet;
using friendtest::Sent;


// At inventory kind 1, slot n: item GUID c..., item number 0x1234, count 1,
// no state, no date, no optional blocks.
std::string Item(const char* guidByte, const char* slot) {
  // One item is 30 bytes: two for its place, sixteen for its GUID and twelve for the rest. The
  // same text serves for received and for expected sent packets, as both directions use this
  // layout.
  return std::string("01 ") + slot + " " + Guid(guidByte) + "34 12 00 00 01 00 00 00 00 00 00 00 ";
}

// Builds the panel of one side, "1" for the player and "2" for the partner. The ten icons match
// the ten items a half can hold. The three coin edits share the ID EDT_COIN and are told apart
// only by the form around them, so they have to be reached by path.
std::string Side(const char* panel) {
  std::string icons;
  for (int i = 0; i < 10; ++i) icons += "<ICON ID=\"ICN_MY_ITEM" + std::to_string(i) + "\" W=\"32\" H=\"32\"/>";
  return std::string("<FORM ID=\"SFRM_COLOR") + panel + "\" W=\"200\" H=\"200\"><FORM ID=\"SFRM_CONFIRM\" W=\"10\" H=\"10\"/>" +
         "<FORM ID=\"SFRM_SDW\" W=\"200\" H=\"200\">" + icons +
         "<FORM ID=\"SFRM_GOLD\" W=\"50\" H=\"20\"><EDIT ID=\"EDT_COIN\" W=\"50\" H=\"20\"/></FORM>" +
         "<FORM ID=\"SFRM_SILVER\" W=\"50\" H=\"20\"><EDIT ID=\"EDT_COIN\" W=\"50\" H=\"20\"/></FORM>" +
         "<FORM ID=\"SFRM_COPER\" W=\"50\" H=\"20\"><EDIT ID=\"EDT_COIN\" W=\"50\" H=\"20\"/></FORM></FORM></FORM>";
}

// The four check buttons hang directly under the trade window and not in a side's panel, which is
// why they can still be found after a panel is removed. SFRM_MSG_TRADE is a window of its own that
// a trade result has to close as well.
std::string TradeLayout() {
  return "<XUI><FORM ID=\"SFRM_TRADE\" W=\"400\" H=\"300\">" + Side("1") + Side("2") +
         "<CHECK_BUTTON ID=\"CBTN_READY\" W=\"10\" H=\"10\"/><CHECK_BUTTON ID=\"CBTN_OK\" W=\"10\" H=\"10\"/>"
         "<CHECK_BUTTON ID=\"CBTN_OTHER_READY\" W=\"10\" H=\"10\"/><CHECK_BUTTON ID=\"CBTN_OTHER_OK\" W=\"10\" H=\"10\"/>"
         "</FORM><FORM ID=\"SFRM_MSG_TRADE\" W=\"10\" H=\"10\"/></XUI>";
}

// The program's services with the community installed, as at start-up; the
// trade receivers and services go back as they were.
class InstalledTrade {
 public:
  // The receivers are saved first because InstallCommunity puts its own in their place.
  InstalledTrade() {
    for (int i = 0; i < 3; ++i) saved_[i] = Ports().Receiver(kIds[i]);
    SetUIScriptServices(&services_);
    InstallCommunity();
  }
  // The service pointer refers to a member of this object, so it has to be withdrawn before the
  // object is gone; the destructor body runs ahead of the destruction of members.
  ~InstalledTrade() {
    QdClientUIScriptServices::InstallTradePort(nullptr);
    SetUIScriptServices(nullptr);
    for (int i = 0; i < 3; ++i) Ports().Install(kIds[i], saved_[i]);
  }

 private:
  // saved_ runs parallel to this array: entry i holds the former receiver of kIds[i].
  static constexpr EPacketReceiver kIds[] = {EPacketReceiver::TradeItem, EPacketReceiver::TradeReady,
                                             EPacketReceiver::TradeResult};
  PacketReceiver saved_[3];
  QdClientUIScriptServices services_;
};

class TradeTest : public friendtest::FriendTest {
 protected:
  void SetUp() override {
    FriendTest::SetUp();
    ASSERT_TRUE(Load(TradeLayout()));
    QdChatMgrUtil::ChatFilterAdd(1, 12, L"LST_ALL");
    // Each text is its own number behind a W, so a log line tells which text number the manager
    // chose.
    for (int32_t number : {400703, 400714, 400715, 400716, 400717, 400718, 400719, 400720, 400728, 400729, 400712}) {
      texts.SetText(number, L"W" + std::to_wstring(number));
    }
    unit.SetID(GuidOf(L'1'));
    // This is less than the 200000000 copper typed in one of the coin cases, so that case also
    // shows that GetInputCoin does not cap the amount at the money held.
    unit.GetInven()->SetMoney(100000000);
    me.unit = &unit;
    registry.player = &me;
    trade.ClearTradeInfo();
  }
  void TearDown() override {
    // The shared manager outlives the test, and a trade left open in it would be seen by the next
    // test that uses it.
    QdTradeMgr::Instance().ClearTradeInfo();
    FriendTest::TearDown();
  }
  // Activates the window and then starts the trade with the trade's GUID first and the partner's
  // second. The player's own GUID is not passed; it is that of the unit behind the registered
  // pilot.
  void Open() {
    manager->Activate(L"SFRM_TRADE", false, L"");
    trade.NewTradeStart(GuidOf(L'7'), GuidOf(L'2'));
  }
  // A window that was found but is marked closed counts as not open, so the check holds whether
  // closing removes the window or only marks it.
  bool IsOpen(const wchar_t* id) {
    const XUI::CXUI_Wnd* wnd = manager->FindActive(id);
    return wnd != nullptr && !wnd->IsClosed();
  }
  // Walks down from the trade window one ID at a time and returns null as soon as a step is
  // missing. With "SFRM_COLOR1/SFRM_SDW" the slash is at 11, so the first step takes characters 0
  // to 10 and start becomes 12. The second step ends at 20, start becomes 21, and the loop stops
  // past the end of the path. An empty path gives the window itself.
  XUI::CXUI_Wnd* Control(const std::wstring& path) {
    XUI::CXUI_Wnd* wnd = manager->FindActive(L"SFRM_TRADE");
    size_t start = 0;
    while (wnd != nullptr && start < path.size()) {
      const size_t slash = path.find(L'/', start);
      const size_t end = slash == std::wstring::npos ? path.size() : slash;
      wnd = wnd->GetControl(path.substr(start, end - start));
      start = end + 1;
    }
    return wnd;
  }
  // The result is null both for a missing control and for one of another kind.
  XUI::CXUI_CheckButton* Button(const wchar_t* id) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Control(id));
  }
  // Reaches the player's panel only. The partner's coins are text on the forms themselves and are
  // read through Control.
  XUI::CXUI_Edit* Coin(const wchar_t* form) {
    return dynamic_cast<XUI::CXUI_Edit*>(Control(std::wstring(L"SFRM_COLOR1/SFRM_SDW/") + form + L"/EDT_COIN"));
  }
  void Type(const wchar_t* gold, const wchar_t* silver, const wchar_t* copper) {
    Coin(L"SFRM_GOLD")->SetEditText(gold, false);
    Coin(L"SFRM_SILVER")->SetEditText(silver, false);
    Coin(L"SFRM_COPER")->SetEditText(copper, false);
  }
  // There is no packet type in front here, unlike in the friend tests: the bytes begin with the
  // four-byte result.
  void Receive(const std::string& hex) {
    Kt::Stream packet = Packet(hex);
    trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM(&packet);
  }
  // Carries the same number and count as the hex from Item, so a sent packet can be compared with
  // that text. The place is missing because the caller passes it separately as an SItemPos.
  QdBase_Item ItemOf(wchar_t digit) {
    QdBase_Item item{QdBase_Item::Cleared()};
    item.Guid(GuidOf(digit));
    item.SetItemNo(0x1234);
    item.SetCount(1);
    return item;
  }

  FakePilotRegistry registry;
  FakeActionPilot me;
  FakeUnit unit;
  QdTradeMgr trade;
};

TEST_F(TradeTest, PuttingUpAnItemSendsThePlayersHalfWithTheTypedCoins) {
  // No trade yet.
  QdBase_Item item = ItemOf(L'C');
  // Without a started trade there is no partner to tell, so the change must not reach the wire.
  trade.ModifyItem(SItemPos(1, 3), &item, false);
  EXPECT_TRUE(Sent().empty());
  Open();
  Type(L"1", L"150", L"7");
  // 1 gold is 10000 copper and 1 silver is 100, so this is 10000 + 15000 + 7. Silver above 99 is
  // added up as typed and not refused.
  EXPECT_EQ(trade.GetInputCoin(), 25007);
  trade.ModifyItem(SItemPos(1, 3), &item, false);
  ASSERT_EQ(Sent().size(), 1u);
  // After the type come the trade GUID, the player's GUID, the item count, the items, eight bytes
  // of copper and two flag bytes. 25007 is 0x61AF, written low byte first as AF 61. The flags are
  // the ready state and whether the ready button was the sender, both 0 for a change of items.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "01 00 00 00 " + Item("CC", "03") +
                                       "AF 61 00 00 00 00 00 00 00 00"));
  // Taking back an item not on the trade logs its GUID and sends nothing.
  EngineLogCapture log(9);
  QdBase_Item stranger = ItemOf(L'D');
  trade.ModifyItem(SItemPos(1, 4), &stranger, true);
  EXPECT_TRUE(log.Saw("[ModifyItem] Cannot Find Item. Guid Is "));
  trade.ModifyItem(SItemPos(1, 3), &item, true);
  ASSERT_EQ(Sent().size(), 2u);
  // The half is empty again, but the coins still standing in the edits go along with it.
  EXPECT_EQ(Sent()[1], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "00 00 00 00 AF 61 00 00 00 00 00 00 00 00"));
}

TEST_F(TradeTest, TheEleventhItemIsRefusedUnsent) {
  Open();
  // Ten different digits give ten different GUIDs, and the eleventh item uses a digit that is not
  // among them, so it cannot pass for one already put up.
  const wchar_t digits[] = L"ABCDEF0123";
  for (int i = 0; i < 10; ++i) {
    QdBase_Item item = ItemOf(digits[i]);
    trade.ModifyItem(SItemPos(1, static_cast<uint8_t>(i)), &item, false);
  }
  // Each change is sent at once as a packet of its own.
  ASSERT_EQ(Sent().size(), 10u);
  QdBase_Item eleventh = ItemOf(L'4');
  trade.ModifyItem(SItemPos(1, 10), &eleventh, false);
  EXPECT_EQ(Sent().size(), 10u);
  EXPECT_TRUE(LastLineIs(L"W400703"));
  // Indexes run from 0 to 9 in a full half; index 10 gives null instead of an item.
  EXPECT_NE(trade.GetTradeItem(9, true), nullptr);
  EXPECT_EQ(trade.GetTradeItem(10, true), nullptr);
}

// The amount is the server's to judge against the money held, signs and
// all; only a sum 64 bits cannot hold is refused, as 0.
TEST_F(TradeTest, TypedCoinsAreReadAsTheLibraryReadsNumbers) {
  Open();
  const struct {
    const wchar_t* gold;
    const wchar_t* silver;
    const wchar_t* copper;
    int64_t copperTotal;
  } kCases[] = {
      {L"1", L"150", L"7", 25007},        {L"12abc", L"", L"", 120000},   {L"", L"", L"12abc", 12},
      {L" +3", L"0", L"0", 30000},        {L"-5", L"0", L"0", -50000},    {L"1", L"-1", L"0", 9900},
      {L"20000", L"0", L"0", 200000000},  {L"1000000000000000", L"0", L"0", 0},
      {L"99999999999999999999", L"0", L"0", 0},
      {L"922337203685477", L"58", L"7", INT64_MAX},  {L"922337203685477", L"58", L"8", 0},
      {L"-922337203685477", L"-58", L"-8", INT64_MIN},
  };
  // Reading stops at the first letter, so "12abc" gold is 120000 copper, and an empty edit counts
  // as 0. Signs are kept for each edit: 1 gold and -1 silver make 10000 - 100 = 9900. The limits
  // are met exactly: 922337203685477 gold, 58 silver and 7 copper make INT64_MAX, and one copper
  // more gives 0. The product can overflow even when the typed number fits, as with
  // 1000000000000000 gold, which would be 10 to the 19th copper.
  for (const auto& c : kCases) {
    Type(c.gold, c.silver, c.copper);
    EXPECT_EQ(trade.GetInputCoin(), c.copperTotal) << c.gold << " " << c.silver << " " << c.copper;
  }
}

TEST_F(TradeTest, CoinsAreShownInGoldSilverAndCopper) {
  Open();
  XUI::CXUI_Wnd* mine = Control(L"SFRM_COLOR1/SFRM_SDW");
  XUI::CXUI_Wnd* theirs = Control(L"SFRM_COLOR2/SFRM_SDW");
  // 1234567 / 10000 is 123 gold; of the 4567 left, 45 are silver and 67 copper.
  ASSERT_TRUE(trade.DiplayCoin(mine, 1234567, 1));
  EXPECT_EQ(Coin(L"SFRM_GOLD")->EditText(), L"123");
  EXPECT_EQ(Coin(L"SFRM_SILVER")->EditText(), L"45");
  EXPECT_EQ(Coin(L"SFRM_COPER")->EditText(), L"67");
  // Side 2 writes the text of the three forms, whereas side 1 fills the edits inside them, where
  // the player types.
  ASSERT_TRUE(trade.DiplayCoin(theirs, 1234567, 2));
  EXPECT_EQ(Control(L"SFRM_COLOR2/SFRM_SDW/SFRM_GOLD")->Text(), L"123");
  EXPECT_EQ(Control(L"SFRM_COLOR2/SFRM_SDW/SFRM_SILVER")->Text(), L"45");
  EXPECT_EQ(Control(L"SFRM_COLOR2/SFRM_SDW/SFRM_COPER")->Text(), L"67");
  // A missing panel is reported as false, so callers can go on without one.
  EXPECT_FALSE(trade.DiplayCoin(nullptr, 5, 1));
}

TEST_F(TradeTest, ThePartnersHalfIsShownAndANotReadyChangeWithdrawsTheReadyState) {
  Open();
  // The player is ready.
  Receive("04 00 00 00 " + Guid("77") + Guid("11") + "00 00 00 00 00 00 00 00 00 00 00 00 01");
  // The item notice holds the result, the trade GUID, the owner's GUID, the item count, the items,
  // eight bytes of copper and the ready byte. The owner's GUID decides which half is changed; here
  // it is the player's, so myReady takes the last byte.
  EXPECT_TRUE(trade.GetTradeInfo().myReady);
  EXPECT_TRUE(Button(L"CBTN_READY")->GetCheckState());
  // The partner's ready mark is not checked: the own confirm button is shut.
  EXPECT_TRUE(Button(L"CBTN_OK")->IsClosed());
  // Puts the button in the state it has after a press, so that its reopening by the partner's
  // change can be seen further down.
  Button(L"CBTN_READY")->SetClosed(true);

  // The partner puts up two items and 1234567 copper, not ready.
  Receive("04 00 00 00 " + Guid("77") + Guid("22") + "02 00 00 00 " + Item("CC", "00") + Item("DD", "01") +
          "87 D6 12 00 00 00 00 00 00");
  // The partner's offer is no longer the one the player agreed to, so the player's ready state is
  // dropped even though the notice concerns the other half.
  EXPECT_FALSE(trade.GetTradeInfo().myReady);
  ASSERT_NE(trade.GetTradeItem(0, false), nullptr);
  ASSERT_NE(trade.GetTradeItem(1, false), nullptr);
  EXPECT_EQ(trade.GetTradeItem(1, false)->Guid(), GuidOf(L'D'));
  EXPECT_EQ(trade.GetTradeItem(2, false), nullptr);
  EXPECT_EQ(Control(L"SFRM_COLOR2/SFRM_SDW/SFRM_GOLD")->Text(), L"123");
  // The free icons are emptied, the filled ones left alone.
  EXPECT_EQ(Control(L"SFRM_COLOR2/SFRM_SDW/ICN_MY_ITEM2")->GetCustomDataSize(), 4u);
  EXPECT_TRUE(Control(L"SFRM_COLOR2/SFRM_SDW/ICN_MY_ITEM1")->GetCustomDataSize() == 0);
  // Both ready marks withdrawn; the player may press ready again; the
  // partner's buttons take no input.
  EXPECT_FALSE(Button(L"CBTN_READY")->GetCheckState());
  EXPECT_FALSE(Button(L"CBTN_READY")->IsClosed());
  EXPECT_FALSE(Button(L"CBTN_OTHER_READY")->GetCheckState());
  EXPECT_FALSE(Control(L"SFRM_COLOR2/SFRM_CONFIRM")->VVisibleFlag());
  EXPECT_TRUE(Button(L"CBTN_OTHER_OK")->IsClosed());
  EXPECT_TRUE(Button(L"CBTN_OTHER_READY")->IsClosed());

  // So the next ready press sends ready 1 again, from the ready button.
  trade.OnConfirmButton(false);
  EXPECT_TRUE(Sent().empty());
  // The argument tells the buttons apart: true is the ready button. The press with false just
  // before sends nothing in this state.
  trade.OnConfirmButton(true);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "00 00 00 00 00 00 00 00 00 00 00 00 01 01"));
  // The button locks on the press itself, without waiting for the server's echo, so a second press
  // cannot follow in the meantime.
  EXPECT_TRUE(Button(L"CBTN_READY")->IsClosed());
  EXPECT_TRUE(Button(L"CBTN_READY")->IsClickLock());
}

TEST_F(TradeTest, AHalfIsKeptWhenAPanelIsMissing) {
  Open();
  QdBase_Item item = ItemOf(L'A');
  trade.ModifyItem(SItemPos(1, 3), &item, false);
  // The player's panel is gone: the partner's half, not ready, is still
  // kept for its icons, and the player's next change still carries the
  // player's item.
  manager->FindActive(L"SFRM_TRADE")->RemoveChild(L"SFRM_COLOR1");
  Receive("04 00 00 00 " + Guid("77") + Guid("22") + "02 00 00 00 " + Item("CC", "00") + Item("DD", "01") +
          "00 00 00 00 00 00 00 00 00");
  // The items have to be stored whether or not a panel is found to show them, since the state is
  // what later packets are built from.
  ASSERT_NE(trade.GetTradeItem(1, false), nullptr);
  EXPECT_EQ(trade.GetTradeItem(1, false)->Guid(), GuidOf(L'D'));
  // The server's echo of the player's half without a panel to show it.
  Receive("04 00 00 00 " + Guid("77") + Guid("11") + "01 00 00 00 " + Item("AA", "03") + "00 00 00 00 00 00 00 00 00");
  ASSERT_NE(trade.GetTradeItem(0, true), nullptr);
  EXPECT_EQ(trade.GetTradeItem(0, true)->Guid(), GuidOf(L'A'));
  trade.OnConfirmButton(true);
  // The first packet was the item being put up, the second is the ready press.
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "01 00 00 00 " + Item("AA", "03") +
                                       "00 00 00 00 00 00 00 00 01 01"));
}

// The ready press confirms the half the server last reported: an item put
// up since, not yet echoed, is not in it; a refused notice keeps the list.
TEST_F(TradeTest, TheReadyPressCarriesTheHalfTheServerLastReported) {
  Open();
  Receive("04 00 00 00 " + Guid("77") + Guid("11") + "01 00 00 00 " + Item("AA", "03") + "00 00 00 00 00 00 00 00 00");
  QdBase_Item item = ItemOf(L'B');
  trade.ModifyItem(SItemPos(1, 4), &item, false);
  // This notice ends right after its result. Any GUID or list expected behind it would be missing,
  // so a result that refuses must be handled before the rest is used.
  Receive("05 00 00 00");
  trade.OnConfirmButton(true);
  ASSERT_EQ(Sent().size(), 2u);
  // Only A is listed, although B was put up after it and sent in the first packet: the server has
  // not confirmed B yet.
  EXPECT_EQ(Sent()[1], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "01 00 00 00 " + Item("AA", "03") +
                                       "00 00 00 00 00 00 00 00 01 01"));
  // The partner's half is kept apart from the player's.
  Receive("04 00 00 00 " + Guid("77") + Guid("22") + "01 00 00 00 " + Item("CC", "00") + "00 00 00 00 00 00 00 00 01");
  // The notice from the partner replaces the partner's list and leaves the player's single item in
  // place.
  ASSERT_EQ(trade.GetTradeInfo().otherList.size(), 1u);
  EXPECT_EQ(trade.GetTradeInfo().otherList[0].item.Guid(), GuidOf(L'C'));
  ASSERT_EQ(trade.GetTradeInfo().myList.size(), 1u);
  trade.ClearTradeInfo();
  EXPECT_TRUE(trade.GetTradeInfo().myList.empty());
  EXPECT_TRUE(trade.GetTradeInfo().otherList.empty());
}

// A half whose item list cannot be read leaves that side with no items and
// the rest as it was; a stranger's half changes nothing.
TEST_F(TradeTest, AnUnreadableItemListLeavesThatSideWithNoItems) {
  // This half is complete and ready, with one item. It is received again at the start of every
  // round, so each case begins from the same state.
  const std::string kept = "04 00 00 00 " + Guid("77") + Guid("22") + "01 00 00 00 " + Item("CC", "00") +
                           "00 00 00 00 00 00 00 00 01";
  const struct {
    std::string hex;
    // Says whether the partner's items are gone afterwards; broken says whether the log reports a
    // damaged packet. They differ for the stranger that ends early, whose packet is read and found
    // short but belongs to neither side.
    bool emptied;
    bool broken;
  } cases[] = {
      // A count past the bytes left.
      {"04 00 00 00 " + Guid("77") + Guid("22") + "02 00 00 00 " + Item("DD", "00") + "00 00 00 00 00 00 00 00 00",
       true, true},
      // An item that ends early.
      {"04 00 00 00 " + Guid("77") + Guid("22") + "01 00 00 00 01 00 " + Guid("DD"), true, true},
      // A stranger's half, read whole.
      {"04 00 00 00 " + Guid("77") + Guid("33") + "00 00 00 00 00 00 00 00 00 00 00 00 00", false, false},
      // A stranger's half that ends early.
      {"04 00 00 00 " + Guid("77") + Guid("33") + "05 00 00 00", false, true},
  };
  Open();
  for (const auto& c : cases) {
    Receive(kept);
    ASSERT_NE(trade.GetTradeItem(0, false), nullptr);
    ASSERT_EQ(trade.GetTradeInfo().otherList.size(), 1u);
    // Created after the good half has been received, so it catches only what the case itself logs.
    EngineLogCapture log(9);
    Receive(c.hex);
    // The icon's lookup and the stored list must agree; an item left in just one of them would be
    // shown without being part of the trade, or the reverse.
    EXPECT_EQ(trade.GetTradeItem(0, false) == nullptr, c.emptied) << c.hex;
    EXPECT_EQ(trade.GetTradeInfo().otherList.empty(), c.emptied) << c.hex;
    EXPECT_TRUE(Button(L"CBTN_OTHER_READY")->GetCheckState()) << "the ready state stays";
    // Coins and the ready byte come after the items, so a packet that fails in its list must not
    // touch them. The first case ends in a ready byte of 00 that has to stay without effect.
    EXPECT_TRUE(trade.GetTradeInfo().otherReady);
    EXPECT_EQ(log.Saw("Packet Is Broken"), c.broken) << c.hex;
  }
}

TEST_F(TradeTest, RefusedItemNoticesChangeNothing) {
  Open();
  Receive("04 00 00 00 " + Guid("77") + Guid("22") + "01 00 00 00 " + Item("CC", "00") + "00 00 00 00 00 00 00 00 01");
  ASSERT_NE(trade.GetTradeItem(0, false), nullptr);
  // The same GUIDs and an empty, not ready half follow in each notice below, except for the
  // stranger's owner GUID. Had one of them been applied, the item and the ready state would be
  // lost.
  EngineLogCapture log(9);
  Receive("04 00 00 00 " + Guid("77") + Guid("33") + "00 00 00 00 00 00 00 00 00 00 00 00 00");
  ASSERT_NE(trade.GetTradeItem(0, false), nullptr);
  EXPECT_TRUE(log.Saw("Cannot Find Guid"));
  // A refusal shows 400710 + the result and changes nothing either.
  Receive("02 00 00 00 " + Guid("77") + Guid("22") + "00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_TRUE(LastLineIs(L"W400712"));
  // A result past the texts' range (the largest int) names no text.
  Receive("FF FF FF 7F " + Guid("77") + Guid("22") + "00 00 00 00 00 00 00 00 00 00 00 00 00");
  // FF FF FF 7F is 2147483647, and adding 400710 to it would overflow an int, so the range has to
  // be checked before the sum is formed. The last line is still the one from result 2.
  EXPECT_TRUE(LastLineIs(L"W400712"));
  EXPECT_TRUE(trade.GetTradeInfo().otherReady);
  EXPECT_NE(trade.GetTradeItem(0, false), nullptr);
}

TEST_F(TradeTest, ConfirmNoticesMarkTheirSideOnlyDuringATrade) {
  // This notice is nothing but the GUID of the side that confirmed. It arrives here with neither a
  // trade nor a window and must be tolerated.
  Kt::Stream early = Packet(Guid("22"));
  trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(&early);
  manager->Activate(L"SFRM_TRADE", false, L"");
  EXPECT_FALSE(Button(L"CBTN_OTHER_OK")->GetCheckState());
  trade.NewTradeStart(GuidOf(L'7'), GuidOf(L'2'));
  Kt::Stream stranger = Packet(Guid("33"));
  // A trade is running now, but the GUID belongs to neither side, so no mark may change.
  trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(&stranger);
  EXPECT_FALSE(Button(L"CBTN_OTHER_OK")->GetCheckState());

  Kt::Stream partner = Packet(Guid("22"));
  trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(&partner);
  // A confirmation implies readiness, so it sets both marks of the side although no ready notice
  // came first.
  EXPECT_TRUE(Button(L"CBTN_OTHER_READY")->GetCheckState());
  EXPECT_TRUE(Button(L"CBTN_OTHER_OK")->GetCheckState());
  EXPECT_TRUE(Control(L"SFRM_COLOR2/SFRM_CONFIRM")->VVisibleFlag());
  // The partner's buttons only display a state, hence they are closed to the player whatever they
  // show.
  EXPECT_TRUE(Button(L"CBTN_OTHER_OK")->IsClosed());
  EXPECT_TRUE(Button(L"CBTN_OTHER_READY")->IsClosed());
  // The partner is ready: the own confirm button stays open.
  EXPECT_FALSE(Button(L"CBTN_OK")->IsClosed());

  Kt::Stream mine = Packet(Guid("11"));
  trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_READY(&mine);
  EXPECT_TRUE(Button(L"CBTN_OK")->GetCheckState());
  // The player's own confirmation shuts the confirm button, as there is nothing left to press.
  EXPECT_TRUE(Button(L"CBTN_OK")->IsClosed());
}

TEST_F(TradeTest, TheButtonsFollowTheLockRules) {
  Open();
  // The side updated, its ready and confirmed states, whether the own ready
  // button and the partner's ready mark were checked (the own ready button
  // starts closed, as after a ready press), and what the own buttons are
  // left as.
  const struct {
    int32_t side;
    bool ready;
    bool confirmed;
    bool ownReadyChecked;
    bool otherReadyChecked;
    bool ownConfirmClosed;
    bool ownReadyClosed;
  } kCases[] = {
      {1, false, false, false, false, false, true}, {1, true, false, false, false, true, true},
      {1, true, false, false, true, false, true},   {1, true, true, false, true, true, true},
      {2, false, false, true, false, true, false},  {2, true, false, true, false, false, true},
      {2, false, false, false, false, false, false}, {2, false, true, true, false, true, true},
  };
  for (const auto& c : kCases) {
    for (const wchar_t* id : {L"CBTN_READY", L"CBTN_OK", L"CBTN_OTHER_READY", L"CBTN_OTHER_OK"}) {
      // Clears the locks of the round before, as UpdateWnd does not touch every button for every
      // side and an old lock would look like a new one.
      Button(id)->SetClosed(false);
      Button(id)->SetClickLock(false);
    }
    // Starting closed makes the difference between reopening the button and leaving it alone
    // visible.
    Button(L"CBTN_READY")->SetClosed(true);
    Button(L"CBTN_READY")->SetCheckState(c.ownReadyChecked);
    Button(L"CBTN_OTHER_READY")->SetCheckState(c.otherReadyChecked);
    const std::wstring panel = L"SFRM_COLOR" + std::to_wstring(c.side) + L"/SFRM_SDW";
    trade.UpdateWnd(Control(panel), c.side, c.ready, c.confirmed);
    const bool own = c.side == 1;
    EXPECT_EQ(Button(own ? L"CBTN_READY" : L"CBTN_OTHER_READY")->GetCheckState(), c.ready) << c.side << c.ready;
    EXPECT_EQ(Button(own ? L"CBTN_OK" : L"CBTN_OTHER_OK")->GetCheckState(), c.confirmed) << c.side << c.ready;
    EXPECT_EQ(Button(L"CBTN_OK")->IsClosed(), c.ownConfirmClosed) << c.side << c.ready << c.confirmed;
    // Closing and click lock have to go together on the confirm button, so both are held to the
    // same expected value.
    EXPECT_EQ(Button(L"CBTN_OK")->IsClickLock(), c.ownConfirmClosed) << c.side << c.ready << c.confirmed;
    EXPECT_EQ(Button(L"CBTN_READY")->IsClosed(), c.ownReadyClosed) << c.side << c.ready << c.confirmed;
    if (!own) {
      EXPECT_TRUE(Button(L"CBTN_OTHER_OK")->IsClosed());
      EXPECT_TRUE(Button(L"CBTN_OTHER_READY")->IsClosed());
    }
  }
}

TEST_F(TradeTest, TheResultEndsTheTradeAndClosesItsWindows) {
  // Results 4 to 6 use text 400710 plus the result, but 0A, 0B and 0C do not follow that sum. 09
  // and 0D write no line, yet they end the trade like the others.
  const struct {
    const char* hex;
    const wchar_t* line;
  } kCases[] = {{"04 00 00 00", L"W400714"},
                {"05 00 00 00 ", L"W400715"},
                {"06 00 00 00 ", L"W400716"},
                {"0A 00 00 00 ", L"W400719"},
                {"0B 00 00 00 ", L"W400728"},
                {"0C 00 00 00 ", L"W400729"},
                {"09 00 00 00 ", nullptr},
                {"0D 00 00 00 ", nullptr}};
  for (const auto& c : kCases) {
    // The result of the previous round closed both windows and cleared the trade, so every round
    // opens them anew.
    Open();
    manager->Activate(L"SFRM_MSG_TRADE", false, L"");
    ASSERT_TRUE(IsOpen(L"SFRM_TRADE"));
    ASSERT_TRUE(IsOpen(L"SFRM_MSG_TRADE"));
    // A silent result can only be told by the count, because the last line may be left from an
    // earlier round.
    const size_t before = Lines().size();
    const std::string hex = std::string(c.hex) + (std::string(c.hex).size() > 12 ? Guid("22") : "");
    Kt::Stream packet = Packet(hex);
    trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT(&packet);
    EXPECT_EQ(trade.GetTradeGuid(), Kt::GUID::NullData()) << c.hex;
    EXPECT_FALSE(IsOpen(L"SFRM_TRADE")) << c.hex;
    EXPECT_FALSE(IsOpen(L"SFRM_MSG_TRADE")) << c.hex;
    if (c.line == nullptr) {
      EXPECT_EQ(Lines().size(), before) << c.hex;
    } else {
      EXPECT_TRUE(LastLineIs(c.line)) << c.hex;
    }
  }
}

TEST_F(TradeTest, AResultNamingAKnownCharacterAddsItsPilotsId) {
  QdPilot named;
  named.SetID("Bob");
  // Registered under the partner's GUID, the one the result packets below carry, so the manager
  // can find a name for it.
  registry.pilots[GuidOf(L'2')] = &named;
  for (const char* result : {"05", "07", "08"}) {
    Open();
    Kt::Stream packet = Packet(std::string(result) + " 00 00 00 " + Guid("22"));
    trade.Recv_PT_M_C_NFY_EXCHANGE_ITEM_RESULT(&packet);
    // For "05" this is 10 + 5 = 15, which gives "W400715 : Bob".
    const std::wstring expected = L"W4007" + std::to_wstring(10 + std::stoi(result)) + L" : Bob";
    EXPECT_TRUE(LastLineIs(expected)) << result;
  }
}

TEST_F(TradeTest, TheInstalledReceiversAndScriptCallsReachTheManager) {
  const InstalledTrade installed;
  // The installed receivers and services work on this shared manager; the fixture's trade takes no
  // part in the test.
  QdTradeMgr& shared = QdTradeMgr::Instance();
  UIScriptServices().NewTradeStart(GuidOf(L'7'), GuidOf(L'2'));
  EXPECT_EQ(UIScriptServices().TradeGuid(), GuidOf(L'7'));
  // The script passes only the trade and the partner, and the player's GUID is filled in from the
  // registered pilot.
  EXPECT_EQ(shared.GetTradeInfo().kMyGuid, GuidOf(L'1'));
  manager->Activate(L"SFRM_TRADE", false, L"");
  Kt::Stream item = Packet("04 00 00 00 " + Guid("77") + Guid("22") + "00 00 00 00 00 00 00 00 00 00 00 00 01");
  EXPECT_TRUE(ForwardPacket(EPacketReceiver::TradeItem, QdTradeMgr::PT_M_C_NFY_EXCHANGE_ITEM_ITEM, item));
  EXPECT_TRUE(shared.GetTradeInfo().otherReady);
  Kt::Stream ready = Packet(Guid("22"));
  EXPECT_TRUE(ForwardPacket(EPacketReceiver::TradeReady, QdTradeMgr::PT_M_C_NFY_EXCHANGE_ITEM_READY, ready));
  EXPECT_TRUE(Button(L"CBTN_OTHER_OK")->GetCheckState());
  UIScriptServices().ConfirmTrade(true);
  EXPECT_EQ(Sent().size(), 1u);
  Kt::Stream result = Packet("04 00 00 00");
  EXPECT_TRUE(ForwardPacket(EPacketReceiver::TradeResult, QdTradeMgr::PT_M_C_NFY_EXCHANGE_ITEM_RESULT, result));
  // The result that came in through the port has ended the trade, so the script sees the null GUID
  // again.
  EXPECT_EQ(UIScriptServices().TradeGuid(), Kt::GUID::NullData());
  UIScriptServices().SetTradeGuid(GuidOf(L'8'));
  EXPECT_EQ(shared.GetTradeGuid(), GuidOf(L'8'));
  UIScriptServices().ClearTradeInfo();
  EXPECT_EQ(shared.GetTradeGuid(), Kt::GUID::NullData());

}

// The icon layer's trade calls: a tradable bag item goes up with the half
// sent, an empty slot is refused unsent, the half's items read back in key
// order, a taken-back item leaves the half sent without it, and the half
// the server reports ready holds its items.
TEST_F(TradeTest, TheIconLayerPutsUpReadsAndTakesBackItemsThroughTheServices) {
  CItemDefMgr::CONT_ROW items;
  CItemDefMgr::CONT_ABIL_ROW abils;
  tagTblDefItem row;
  // 0x1234 is the number ItemOf gives its items, so the item in the bag has a definition to be
  // found by.
  row.m0[0] = 0x1234;
  row.abilRows[0] = 0x1234;
  items[tagTBL_KEY<int>(0x1234)] = row;
  abils[tagTBL_KEY<int>(0x1234)] = AbilRowOf<tagTblDefItemAbil>(0x1234, {{5014, 1}});
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items, abils);
  // The item must really lie in the bag: PutTradeItem is given only a place and has to fetch the
  // item from there, which is also why the empty slot 4 is refused.
  ASSERT_EQ(unit.GetInven()->AddItemDirect(ItemOf(L'C'), SItemPos(1, 3)), 0);
  const InstalledTrade installed;
  manager->Activate(L"SFRM_TRADE", false, L"");
  UIScriptServices().NewTradeStart(GuidOf(L'7'), GuidOf(L'2'));

  EXPECT_TRUE(UIScriptServices().PutTradeItem(SItemPos(1, 3)));
  EXPECT_FALSE(UIScriptServices().PutTradeItem(SItemPos(1, 4))) << "nothing lies there";
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "01 00 00 00 " + Item("CC", "03") +
                                       "00 00 00 00 00 00 00 00 00 00"));
  QdBase_Item read{QdBase_Item::Cleared()};
  // The player's half can be read as soon as the item is put up, without an echo from the server.
  ASSERT_TRUE(UIScriptServices().TradeItem(0, true, read));
  EXPECT_EQ(read.Guid(), GuidOf(L'C'));
  EXPECT_FALSE(UIScriptServices().TradeItem(1, true, read));
  EXPECT_FALSE(UIScriptServices().TradeItem(0, false, read)) << "the partner put nothing up";
  // The first call removes the only item, so for the second one index 0 already lies past the end
  // and nothing more is sent.
  UIScriptServices().TakeBackTradeItem(0);
  UIScriptServices().TakeBackTradeItem(0);
  ASSERT_EQ(Sent().size(), 2u) << "an index past the half takes nothing back";
  EXPECT_EQ(Sent()[1], vtest::HexBytes("9E 33 " + Guid("77") + Guid("11") + "00 00 00 00 00 00 00 00 00 00 00 00 00 00"));

  EXPECT_FALSE(UIScriptServices().IsTradeLocked());
  Kt::Stream ready = Packet("04 00 00 00 " + Guid("77") + Guid("11") + "00 00 00 00 00 00 00 00 00 00 00 00 01");
  QdTradeMgr::Instance().Recv_PT_M_C_NFY_EXCHANGE_ITEM_ITEM(&ready);
  // The player's half being reported ready is enough to lock the trade; the partner has neither
  // put anything up nor confirmed.
  EXPECT_TRUE(UIScriptServices().IsTradeLocked());

  // The definitions are shared by the whole program, so empty tables are built to keep this test's
  // item out of later ones.
  Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
}

}  // namespace
