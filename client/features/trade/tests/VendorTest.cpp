// The personal shop: loading and showing a shop, choosing and buying an
// article, opening one's own shop, and shops closing on the players in them.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/features/chat/ChatSeams.h"
#include "client/features/trade/QdVendor.h"
#include "client/features/trade/TradeInstall.h"
#include "client/features/trade/VendorWindows.h"
#include "client/features/trade/lwVendor.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/actions/tests/FakeActionActor.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/player/QdPlayer.h"
#include "testing/Fixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/tests/XuiFixture.h"

namespace {

using markettest::Dispatch;
using markettest::Guid;
using markettest::GuidOf;

constexpr int32_t kVendorPlainItem = 1;
constexpr int32_t kVendorBulkItem = 2;

// The slots are built in a loop and set between two raw pieces of the layout. Each one nests its
// count inside IMG_ICON, the path by which the tests read it back.
std::string VendorLayout() {
  std::string kSlots;
  // Slot 5 has no control: it still takes its article.
  for (int i = 0; i < 24; ++i) {
    if (i == 5) continue;
    kSlots += "<FORM ID=\"FRM_BASKET_ICON" + std::to_string(i) +
              "\" W=\"40\" H=\"40\"><IMG ID=\"IMG_ICON\" W=\"40\" H=\"40\"><FORM ID=\"FRM_ITEM_COUNT\" W=\"20\" "
              "H=\"10\"/></IMG></FORM>";
  }
  return R"(<XUI>
  <FORM ID="SFRM_VENDOR_INV" W="400" H="400">
    <FORM ID="FRM_INFO" W="100" H="10"/><FORM ID="SFRM_TITLE" W="100" H="10"/>
    <BUTTON ID="BTN_BUY" W="50" H="20"/><BUTTON ID="BTN_CANCLE" W="50" H="20"/><BUTTON ID="BTN_CLOSE" W="50" H="20"/>
    <FORM ID="SFRM_INV_SHADOW" W="400" H="300">)" +
         kSlots + R"(</FORM>
  </FORM>
  <FORM ID="SFRM_VENDOR_BUY" W="200" H="100">
    <IMG ID="IMG_ICON" W="40" H="40"><FORM ID="FRM_ITEM_COUNT" W="20" H="10"/></IMG>
    <FORM ID="FRM_ITEM_MONEY1" W="60" H="10">
      <FORM ID="FRM_GOLD" W="20" H="10"/><FORM ID="FRM_SILVER" W="20" H="10"/><FORM ID="FRM_COPPER" W="20" H="10"/>
    </FORM>
    <FORM ID="FRM_ITEM_MONEY2" W="60" H="10"/>
    <BUTTON ID="BTN_BUY" W="50" H="20"/>
  </FORM>
  <FORM ID="SFRM_CALCULATOR" W="100" H="100"/>
</XUI>)";
}

// An article: its GUID's byte, money type, the price's eight bytes, the
// item number's low byte and the count's low byte.
std::string VendorArticle(const char* guid, const char* money, const char* price, const char* item, const char* count) {
  // The GUID goes in twice, ahead of the money type and again ahead of the item number. The price
  // is written low byte first: "FA 00" is 250, "10 27" is 10,000 and "87 D6 12" is 1,234,567.
  return Guid(guid) + money + " " + price + " 00 00 00 00 " + "00 00 00 00 00 00 00 00 00 00 " +
         "00 00 00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 " + Guid(guid) + item + " 00 00 00 " + count +
         " 00 00 00 00 00 00 00 ";
}

// A shop of the owner's GUID byte, the second text "B", with the articles.
std::string ShopInfo(const char* owner, int iCount, const std::string& kArticles) {
  // After the first byte come two texts, each a four-byte length and its UTF-16 units: "A", then
  // "B". The article count fills one byte followed by three zeros, and it must match the articles
  // appended.
  return std::string("00 01 00 00 00 41 00 01 00 00 00 42 00 ") + Guid(owner) + "00 00 00 00 " +
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 " +
         "00 00 00 00 00 00 00 00 " + markettest::HexByte(iCount) + "00 00 00 " + kArticles;
}

// Answers with the GUID and actor the fixture gives it. The fixed name "Ann" is what the default
// shop title is built from.
class VendorPilot : public actiontest::PlayerPilot {
 public:
  Kt::GUID GetGuid() const override { return guid; }
  std::wstring GetName() const override { return L"Ann"; }
  IActionActor* GetActor() const override { return actor; }
  Kt::GUID guid;
  IActionActor* actor = nullptr;
};

// Looks actors up in a map the fixture fills, so a test can make an actor absent by erasing its
// entry. The map holds bare pointers and owns nothing.
class VendorRegistry : public actiontest::PlayerRegistry {
 public:
  IActionActor* FindActor(const Kt::GUID& kGuid) const override {
    const auto it = actors.find(kGuid);
    return it != actors.end() ? it->second : nullptr;
  }
  bool GetPlayerPilotGuid(Kt::GUID& kGuid) const override {
    kGuid = playerGuid;
    return true;
  }
  std::map<Kt::GUID, IActionActor*> actors;
  Kt::GUID playerGuid;
};

class VendorTest : public xuitest::XuiTest {
 protected:
  // Optional, so that the trade is installed in the middle of SetUp, once the window library and
  // the dispatch are ready, and not when the fixture object is built.
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    XuiTest::SetUp();
    // A failed assertion here leaves SetUp at once. The test body is then skipped, but TearDown
    // still runs.
    ASSERT_TRUE(Load(VendorLayout().c_str()));
    ASSERT_TRUE(markettest::DispatchReady());
    trade.emplace();
    boxes.Start();
    // CloseVendor writes 'close' into the same list as the message boxes, so one string shows both
    // how often the script was called and where it fell among the boxes.
    boxes.RunScript("function CloseVendor() boxes[#boxes + 1] = 'close' end function ResetVendorSelect() end");
    g_pkTT = &texts;
    // The expected window texts come from these formats: "B" gives "info B", "Cheap" gives "title
    // Cheap" and "Ann" gives "Ann's shop".
    texts.SetText(799437, L"info %s");
    texts.SetText(799438, L"title %s");
    texts.SetText(799459, L"%s's shop");
    BuildItemDefs();
    // The local player is GUID AA and the shop's owner 0B. The packets and the expected bytes
    // below name them so.
    Place(local, localActor, GuidOf("AA"));
    Place(owner, ownerActor, GuidOf("0B"));
    // The owner starts with an open shop. Tests of the opening notice first set the state back to
    // 0, so that a 1 can only come from the packet.
    owner.SetVendorState(1);
    owner.SetVendorTitle(L"Cheap");
    pilot.unit = &local;
    pilot.guid = local.GetID();
    pilot.actor = &localActor;
    registry.pilot = &pilot;
    registry.playerGuid = local.GetID();
    // The pilot manager, made on its first use, sets itself as the registry.
    Kt::TSingleton<QdPilotMan>::Instance();
    IPilotRegistry::SetCurrent(&registry);
    // The shop is reached through a shared instance, so what an earlier test left is cleared.
    // Packets sent during the set-up are dropped too, and a test compares its own packets alone.
    QdVendor::Instance().Clear();
    PacketCapture::Sent().clear();
  }
  // FlushTrade runs first, while the registry, the texts and the windows are still there for it.
  // After that the globals that point at members of this fixture are cleared, because those
  // members end with it.
  void TearDown() override {
    FlushTrade();
    IPilotRegistry::SetCurrent(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    boxes.Stop();
    g_pkTT = nullptr;
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }
  // Gives the unit and its actor the same GUID and enters the actor under it. Both must outlive
  // the registry's use of them, since pointers are all it keeps.
  void Place(QdPlayer& kPlayer, FakeActionActor& kActor, const Kt::GUID& kGuid) {
    kPlayer.SetID(kGuid);
    kActor.guid = kGuid;
    kActor.unit = &kPlayer;
    registry.actors[kGuid] = &kActor;
  }
  // Each item's row points to an ability row of the item's own number. The two items differ only
  // in ability 5014, 99 against 100000000, and that difference alone makes the same count and
  // price open the dialog for one and the calculator for the other.
  static void BuildItemDefs() {
    CItemDefMgr::CONT_ROW kItems;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (int32_t iItemNo : {kVendorPlainItem, kVendorBulkItem}) {
      tagTblDefItem kRow;
      kRow.m0[0] = iItemNo;
      kRow.abilRows[0] = iItemNo;
      kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
    }
    kAbils[tagTBL_KEY<int>(kVendorPlainItem)] = AbilRowOf<tagTblDefItemAbil>(kVendorPlainItem, {{5014, 99}, {5015, 1}});
    kAbils[tagTBL_KEY<int>(kVendorBulkItem)] = AbilRowOf<tagTblDefItemAbil>(kVendorBulkItem, {{5014, 100000000}, {5015, 1}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
  }
  // Null both when the window is not open and when it has no such control.
  XUI::CXUI_Wnd* Control(const wchar_t* pcWindow, const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWindow = manager->FindActive(pcWindow);
    return pkWindow != nullptr ? pkWindow->GetControl(pcId) : nullptr;
  }
  std::wstring Text(const wchar_t* pcWindow, const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWnd = Control(pcWindow, pcId);
    return pkWnd != nullptr ? pkWnd->Text() : L"<none>";
  }
  // Null when the shop is not open, and for slot 5, which the layout leaves out.
  XUI::CXUI_Wnd* Slot(int i) {
    XUI::CXUI_Wnd* pkShadow = Control(L"SFRM_VENDOR_INV", L"SFRM_INV_SHADOW");
    return pkShadow != nullptr ? pkShadow->GetControl(L"FRM_BASKET_ICON" + std::to_wstring(i)) : nullptr;
  }
  // The buy dialog's button for the bulk article of 5 pieces at 250
  // copper each, chosen in the visited shop.
  XUI::CXUI_Wnd* BuyBulkArticle() {
    Visit(1, VendorArticle("01", "00", "FA 00 00 00 00 00 00 00", "02", "05"));
    // SetPrice selects the article. The dialog is then opened directly, because OpenBuy would
    // bring up the calculator for this article.
    if (!lwVendor::SetPrice(lwUIWnd(Slot(0)))) return nullptr;
    OpenVendorBuyDialog(owner.GetID(), GuidOf("01"), 5);
    return Control(L"SFRM_VENDOR_BUY", L"BTN_BUY");
  }
  // The visitor enters the owner's shop of the articles.
  void Visit(int iCount, const std::string& kArticles) { Dispatch(16186, ShopInfo("0B", iCount, kArticles)); }

  PacketCapture capture;
  QdTextLookup texts;
  markettest::ScriptBoxes boxes;
  QdPlayer local;
  QdPlayer owner;
  FakeActionActor localActor;
  FakeActionActor ownerActor;
  VendorPilot pilot;
  VendorRegistry registry;
};

TEST_F(VendorTest, AVisitedShopShowsItsFirst24ArticlesInGuidOrder) {
  std::string kArticles;
  // Thirty articles, sent from the highest GUID down.
  for (int i = 30; i >= 1; --i) {
    // HexByte ends in a space. VendorArticle adds its own spacing, so just the two digits are
    // kept.
    const std::string kByte = markettest::HexByte(i).substr(0, 2);
    // The GUID byte serves as the count as well, so the number shown on a slot tells which article
    // it holds.
    kArticles += VendorArticle(kByte.c_str(), "00", "10 27 00 00 00 00 00 00", "01", markettest::HexByte(i).substr(0, 2).c_str());
  }
  Visit(30, kArticles);
  // The shop's packet alone puts the local player in the owner's shop; no other message is
  // dispatched here.
  EXPECT_EQ(local.GetVendorGuid(), owner.GetID());
  // The info line takes the second of the packet's two texts, and the title comes from the owner's
  // unit.
  EXPECT_EQ(Text(L"SFRM_VENDOR_INV", L"FRM_INFO"), L"info B");
  EXPECT_EQ(Text(L"SFRM_VENDOR_INV", L"SFRM_TITLE"), L"title Cheap");
  // A visitor gets the buy button and not the close button.
  EXPECT_TRUE(Control(L"SFRM_VENDOR_INV", L"BTN_BUY")->VIsVisible());
  EXPECT_FALSE(Control(L"SFRM_VENDOR_INV", L"BTN_CLOSE")->VIsVisible());
  // Slot i holds the article of GUID byte i + 1; slot 5's article is not shown.
  for (int i : {0, 4, 6, 23}) {
    // The slot carries its item packed as custom data. Reading it back into a cleared item shows
    // which article was put there, apart from what is drawn.
    QdBase_Item kItem{QdBase_Item::Cleared{}};
    Kt::Stream kPacked;
    ASSERT_NE(Slot(i), nullptr);
    Slot(i)->GetCustomDataAsPacket(kPacked);
    ASSERT_TRUE(kItem.ReadFromPacket(kPacked)) << i;
    EXPECT_EQ(kItem.Guid(), GuidOf(markettest::HexByte(i + 1).substr(0, 2).c_str())) << i;
    // The count is shown in decimal: slot 23 holds the article of byte 18 hex and reads "24".
    EXPECT_EQ(Slot(i)->GetControl(L"IMG_ICON")->GetControl(L"FRM_ITEM_COUNT")->Text(), std::to_wstring(i + 1)) << i;
  }
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(VendorTest, ASecondClickOnAnArticleDeselectsIt) {
  Visit(1, VendorArticle("01", "00", "87 D6 12 00 00 00 00 00", "01", "01"));
  const lwUIWnd kIcon(Slot(0));
  EXPECT_TRUE(lwVendor::SetPrice(kIcon));
  // The bytes 87 D6 12 are 0x12D687, or 1,234,567. Money type 00 puts the price on the game money
  // side, so the cash side stays 0.
  EXPECT_EQ(QdVendor::Instance().GetPrice(false), 1234567);
  EXPECT_EQ(QdVendor::Instance().GetPrice(true), 0);
  // The same call on the selected slot clears the selection and answers false, so false does not
  // always mean that the window held no item.
  EXPECT_FALSE(lwVendor::SetPrice(kIcon));
  EXPECT_TRUE(QdVendor::Instance().SelectedArticle().kItem.IsEmpty());
  EXPECT_FALSE(lwVendor::SetPrice(lwUIWnd(Control(L"SFRM_VENDOR_INV", L"FRM_INFO")))) << "a window without an item";
}

TEST_F(VendorTest, TheBuyDialogShowsGameMoneyInCoinsAndCashWhole) {
  for (const char* pcMoney : {"00", "01"}) {
    Visit(1, VendorArticle("01", pcMoney, "87 D6 12 00 00 00 00 00", "01", "01"));
    // The second round visits the shop anew and must select again. Were article 01 still selected
    // from the first round, this call would deselect it and answer false.
    ASSERT_TRUE(lwVendor::SetPrice(lwUIWnd(Slot(0))));
    QdVendor::Instance().OpenBuy();
    XUI::CXUI_Wnd* pkCoins = Control(L"SFRM_VENDOR_BUY", L"FRM_ITEM_MONEY1");
    XUI::CXUI_Wnd* pkCash = Control(L"SFRM_VENDOR_BUY", L"FRM_ITEM_MONEY2");
    ASSERT_NE(pkCoins, nullptr);
    ASSERT_NE(pkCash, nullptr);
    // The second digit of the money type tells the rounds apart: "00" is game money, "01" is cash.
    const bool bCash = pcMoney[1] == '1';
    EXPECT_EQ(pkCoins->VIsVisible(), !bCash) << pcMoney;
    EXPECT_EQ(pkCash->VIsVisible(), bCash) << pcMoney;
    if (bCash) {
      EXPECT_EQ(pkCash->Text(), L"1234567");
    } else {
      // 1,234,567 copper is split by hundreds: 67 copper, 45 silver and the remaining 123 gold.
      EXPECT_EQ(pkCoins->GetControl(L"FRM_GOLD")->Text(), L"123");
      EXPECT_EQ(pkCoins->GetControl(L"FRM_SILVER")->Text(), L"45");
      EXPECT_EQ(pkCoins->GetControl(L"FRM_COPPER")->Text(), L"67");
    }
  }
}

// A bulk article of 5 pieces at 250 copper each, with 1,000 copper: the
// buy button's count is weighed against the money (a button without a
// 4-byte count weighs 0 pieces), and the purchase asks for the article's 5.
TEST_F(VendorTest, ThePurchaseWeighsTheButtonsCountAndAsksForTheArticlesPieces) {
  XUI::CXUI_Wnd* pkBuy = BuyBulkArticle();
  ASSERT_NE(pkBuy, nullptr);
  EXPECT_EQ(Text(L"SFRM_VENDOR_BUY", L"FRM_ITEM_MONEY1"), L"") << "the window's own text";
  // Ability 513 holds the player's copper. With 1,000 of it, 4 pieces at 250 can just be paid and
  // 5 cannot.
  local.SetAbil64(513, 1000, false, false);
  struct Case {
    std::vector<uint8_t> data;
    bool sent;
  };
  // Five pieces cost 1,250 and six 1,500, so both are refused. Four cost exactly 1,000 and pass.
  // The two-byte and five-byte data are not read as a count, weigh 0 pieces and pass as well,
  // though their first byte is 05.
  for (const Case& c : {Case{{0x05, 0, 0, 0}, false}, Case{{0x06, 0, 0, 0}, false}, Case{{0x04, 0, 0, 0}, true},
                        Case{{0, 0, 0, 0}, true}, Case{{0x05, 0}, true}, Case{{0x05, 0, 0, 0, 0}, true}}) {
    PacketCapture::Sent().clear();
    boxes.Clear();
    pkBuy->SetCustomDataVector(c.data);
    lwVendor::VendorBuyOK(lwUIWnd(pkBuy));
    // F2 3E is message 16114, low byte first, followed by the owner, the article and a two-byte
    // count. The count is 5 in each case that sends, whatever the button carried.
    const std::vector<vtest::Bytes> kSent = c.sent ? std::vector<vtest::Bytes>{vtest::HexBytes(
                                                         "F2 3E " + Guid("0B") + Guid("01") + "05 00")}
                                                   : std::vector<vtest::Bytes>{};
    // Each case has at least one byte, so data[0] can be read. It is turned into an int to print
    // as a number and not as a character.
    EXPECT_EQ(PacketCapture::Sent(), kSent) << c.data.size() << " bytes, first " << int{c.data[0]};
    EXPECT_EQ(boxes.Shown(), c.sent ? "" : "403078/1") << c.data.size() << " bytes, first " << int{c.data[0]};
  }
}

// The calculator's count goes as chosen, for the article it was chosen for;
// a count the request's 16 bits cannot carry is refused.
TEST_F(VendorTest, TheCalculatorsCountGoesAsChosenWithinSixteenBits) {
  ASSERT_NE(BuyBulkArticle(), nullptr);
  struct Case {
    int32_t count;
    const char* sent;  // the count's bytes, empty: nothing
  };
  // 65535 is the largest count that fits and 0 is sent as it is. Cut to 16 bits, -1 would become
  // 65535 and 65536 would become 0, so these two must send nothing.
  for (const Case& c : {Case{1, "01 00"}, Case{65535, "FF FF"}, Case{0, "00 00"}, Case{-1, ""}, Case{65536, ""}}) {
    PacketCapture::Sent().clear();
    // The selected article is 01 but the call names 02. The expected packet carries 02, which
    // shows that the request follows its argument and not the selection.
    SendVendorBuy(owner.GetID(), GuidOf("02"), c.count);
    const std::vector<vtest::Bytes> kSent =
        *c.sent != 0 ? std::vector<vtest::Bytes>{vtest::HexBytes("F2 3E " + Guid("0B") + Guid("02") + c.sent)}
                     : std::vector<vtest::Bytes>{};
    EXPECT_EQ(PacketCapture::Sent(), kSent) << c.count;
  }
}

TEST_F(VendorTest, ABulkArticleOfSeveralPiecesOpensTheCalculator) {
  Visit(1, VendorArticle("01", "00", "FA 00 00 00 00 00 00 00", "02", "05"));
  ASSERT_TRUE(lwVendor::SetPrice(lwUIWnd(Slot(0))));
  QdVendor::Instance().OpenBuy();
  EXPECT_EQ(manager->FindActive(L"SFRM_VENDOR_BUY"), nullptr) << "the calculator, not the dialog";
  XUI::CXUI_Wnd* pkCalculator = manager->FindActive(L"SFRM_CALCULATOR");
  tagCalculatorInfo kInfo;
  ASSERT_NE(pkCalculator, nullptr);
  // The copy is asked for with the record's full size, so the calculator must carry a whole
  // tagCalculatorInfo before its fields can be compared.
  ASSERT_TRUE(pkCalculator->CopyCustomDataTo(&kInfo, sizeof(kInfo)));
  // The record is packed: its fields are read by value.
  EXPECT_EQ(int32_t{kInfo.iKind}, 9);
  EXPECT_EQ(int32_t{kInfo.iCount}, 5);
  // This is the price of one piece, not the 1,250 for all five.
  EXPECT_EQ(int64_t{kInfo.i64Price}, 250);
  // The first GUID is the article and the second the shop's owner; swapped, the later request
  // would name the wrong one.
  EXPECT_EQ(kInfo.kFirstGuid, GuidOf("01"));
  EXPECT_EQ(kInfo.kSecondGuid, owner.GetID());
  // The calculator is closed so that the second half starts without it.
  manager->Close(L"SFRM_CALCULATOR");
  // Count and price stay the same and the item changes from 02 to 01. Several pieces alone are
  // therefore not enough to open the calculator.
  Visit(1, VendorArticle("01", "00", "FA 00 00 00 00 00 00 00", "01", "05"));
  ASSERT_TRUE(lwVendor::SetPrice(lwUIWnd(Slot(0))));
  QdVendor::Instance().OpenBuy();
  EXPECT_NE(manager->FindActive(L"SFRM_VENDOR_BUY"), nullptr);
}

TEST_F(VendorTest, AnEmptyTitleSendsTheDefaultTitleWithThePlayersName) {
  // An empty title is replaced by text 799459 filled with the pilot's name.
  lwVendor::RequestVendorCreate(lwWString(std::wstring()));
  // 16169: the player's GUID and "Ann's shop" (10 units).
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes(
                "29 3F " + Guid("AA") + "0A 00 00 00 41 00 6E 00 6E 00 27 00 73 00 20 00 73 00 68 00 6F 00 70 00")}));
  PacketCapture::Sent().clear();
  Kt::GUID kParty;
  // A party GUID that is not null is what puts the player in a party.
  kParty.Generate();
  local.SetPartyGuid(kParty);
  // With a proper title the refusal can only come from the party: one box and no packet.
  lwVendor::RequestVendorCreate(lwWString(std::wstring(L"Mine")));
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(boxes.Shown(), "799444/1");
}

// Yes to a title balloon's question: the installed shop port asks to enter
// the owner's shop; in a party the refusal shows and nothing is sent.
TEST_F(VendorTest, YesToTheBalloonsQuestionAsksToEnterTheOwnersShop) {
  ASSERT_NE(FeaturePorts().shops, nullptr);
  // The call goes through the installed port, as the balloon's answer does, and not straight to
  // the shop's code.
  FeaturePorts().shops->RequestVendorVisit(GuidOf("0C"));
  // 16183 and the owner.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("37 3F " + Guid("0C"))}));
  // The owner is remembered as soon as the request goes out; no reply has been dispatched yet.
  EXPECT_EQ(QdVendor::Instance().OwnerGuid(), GuidOf("0C"));
  PacketCapture::Sent().clear();
  Kt::GUID kParty;
  kParty.Generate();
  local.SetPartyGuid(kParty);
  FeaturePorts().shops->RequestVendorVisit(GuidOf("0C"));
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_EQ(boxes.Shown(), "799444/1");
}

TEST_F(VendorTest, AVisitorIsSentOutWhenTheOwnerClosesTheShop) {
  Visit(1, VendorArticle("01", "00", "10 27 00 00 00 00 00 00", "01", "01"));
  // Without this the later check for a null vendor GUID could pass for a player who had not
  // entered a shop.
  ASSERT_EQ(local.GetVendorGuid(), owner.GetID());
  PacketCapture::Sent().clear();
  // 16174: closed, the owner's actor, shop flag 0, no title, no vendor GUID.
  Dispatch(16174, "00 " + Guid("0B") + "00 00 00 00 00 " + Guid("00"));
  EXPECT_EQ(boxes.Shown(), "close close 799451/1") << "the packet's own call and the close's";
  // The packet names the owner, yet the local player's vendor GUID is cleared too, because it
  // pointed to that owner's shop.
  EXPECT_TRUE(local.GetVendorGuid().IsNull());
  EXPECT_EQ(owner.GetVendorState(), 0);
  EXPECT_TRUE(QdVendor::Instance().IsShopEmpty());
  // 3B 3F is 16187, low byte first, and it has no body. Although the script's close ran twice, the
  // message goes out once.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("3B 3F")})) << "16187 alone";
}

TEST_F(VendorTest, AnOpenedShopMarksItsOwnerAndStartsTheShopAction) {
  owner.SetVendorState(0);
  // 16174: open, the owner's actor, shop flag 1, title "Hi", vendor GUID 0B.
  Dispatch(16174, "01 " + Guid("0B") + "01 02 00 00 00 48 00 69 00 " + Guid("0B"));
  EXPECT_EQ(owner.GetVendorState(), 1);
  EXPECT_EQ(owner.GetVendorTitle(), L"Hi");
  EXPECT_EQ(owner.GetVendorGuid(), owner.GetID());
  // The fake actor notes the name of each action made on it, so this asks for exactly one, on the
  // owner's own actor.
  EXPECT_EQ(ownerActor.created, (std::vector<std::string>{"a_vendor"}));
  EXPECT_EQ(manager->FindActive(L"SFRM_VENDOR_INV"), nullptr) << "not the local player's shop";
}

TEST_F(VendorTest, AShopOpenedBeforeItsOwnersActorStandsWaitsForIt) {
  // The owner's unit is still being built: no actor yet.
  owner.SetVendorState(0);
  // From here FindActor answers null for the owner, though the unit itself still exists in the
  // test.
  registry.actors.erase(owner.GetID());
  QdPilotMan& kPilots = QdPilotMan::Get();
  // The GUID must be reserved before the notice is handled; the packet is kept under that
  // reservation.
  ASSERT_TRUE(kPilots.InsertReservedPilot(owner.GetID(), UT_PLAYER));
  // As from the network: the type read, the body to come.
  const std::string kWhole = "2E 3F 01 " + Guid("0B") + "01 02 00 00 00 48 00 69 00 " + Guid("0B");
  Kt::Stream kPacket = markettest::Packet(kWhole);
  uint16_t wType = 0;
  // Taking the type moves the read position past the first two bytes. The kept copy must still
  // begin with them, or it could not be dispatched again.
  ASSERT_TRUE(kPacket.Pop(wType));
  ASSERT_TRUE(HandlePacket(wType, kPacket));
  // The early notice leaves the unit untouched as well, so nothing is half applied before the
  // packet returns.
  EXPECT_EQ(owner.GetVendorState(), 0);
  EXPECT_TRUE(ownerActor.created.empty());
  // Once the unit stands, the notice comes again whole.
  ClientServicesRecorder kQueue;
  // The flush hands the kept packet to the client services. The recorder made just above catches
  // it there, so it is compared and not handled.
  EXPECT_TRUE(kPilots.FlushReservedPilotPacket(owner.GetID()));
  EXPECT_EQ(kQueue.queued, (std::vector<std::vector<uint8_t>>{vtest::HexBytes(kWhole)}));
  // The reservation lives in the shared pilot manager and would otherwise reach the next test.
  kPilots.RemoveReservedPilot(owner.GetID());
}

TEST_F(VendorTest, APurchaseResultAsksForTheShopAgain) {
  Visit(1, VendorArticle("01", "00", "10 27 00 00 00 00 00 00", "01", "01"));
  PacketCapture::Sent().clear();
  Dispatch(16117, "00 " + Guid("01") + "01 00");
  EXPECT_EQ(boxes.Shown(), "403075/1");
  // 33 3F is 16179 with the owner's GUID. The shop is asked for afresh after the purchase.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("33 3F " + Guid("0B"))}));
  boxes.Clear();
  // 16188 with the local player's own GUID sends that player out. The script's close runs once
  // here, against twice for the owner's closing notice.
  Dispatch(16188, Guid("AA"));
  EXPECT_EQ(boxes.Shown(), "close 799451/1");
  EXPECT_TRUE(local.GetVendorGuid().IsNull());
}

TEST_F(VendorTest, ARefusedShopInformationClosesTheScreen) {
  // No shop has been visited. The refusal alone shows its box first, then closes the screen and
  // sends the leaving message 16187.
  Dispatch(16178, "03");
  EXPECT_EQ(boxes.Shown(), "799442/1 close");
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("3B 3F")}));
}

TEST_F(VendorTest, ADisconnectForgetsTheShopAndReleasesTheInput) {
  QdPilotMan& kPilots = Kt::TSingleton<QdPilotMan>::Instance();
  Visit(1, VendorArticle("01", "00", "10 27 00 00 00 00 00 00", "01", "01"));
  // The lock must be seen on before the flush, or finding it off afterwards would prove nothing.
  ASSERT_TRUE(kPilots.IsInputLocked()) << "the shop window holds the keys";
  FlushTrade();
  EXPECT_FALSE(kPilots.IsInputLocked());
  // The articles and the owner are kept apart, so both are checked.
  EXPECT_TRUE(QdVendor::Instance().IsShopEmpty());
  EXPECT_TRUE(QdVendor::Instance().OwnerGuid().IsNull());
}


// What the trade installs for a test is gone again after it: the next test
// finds the receivers, the shop port and the personal chat line it had.
TEST(TradeInstallScopeTest, PutsBackWhatTheTradeInstalled) {
  // A copy, because Ports() gives access to the live object: a reference would change along with
  // the install and compare equal to itself.
  const DispatchPorts kBefore = Ports();
  // For the chat line the test compares whether one is set, not which one it is.
  const bool bLineBefore = static_cast<bool>(ChatSeams::Get().personalLine);
  IUIShopPort* pkShopsBefore = FeaturePorts().shops;
  {
    // The inner block ends this object, so the checks after it see what its destructor left
    // behind.
    const markettest::TradeInstallScope kTrade;
    EXPECT_NE(Ports().Receiver(EPacketReceiver::Vendor), nullptr);
    EXPECT_TRUE(ChatSeams::Get().personalLine);
    EXPECT_NE(FeaturePorts().shops, nullptr);
  }
  // Mail and Market are compared too, although the block above looked at the Vendor receiver
  // alone.
  for (EPacketReceiver eReceiver : {EPacketReceiver::Mail, EPacketReceiver::Market, EPacketReceiver::Vendor}) {
    EXPECT_EQ(Ports().Receiver(eReceiver), kBefore.Receiver(eReceiver)) << static_cast<int>(eReceiver);
  }
  EXPECT_EQ(static_cast<bool>(ChatSeams::Get().personalLine), bLineBefore);
  EXPECT_EQ(FeaturePorts().shops, pkShopsBefore);
}

}  // namespace
