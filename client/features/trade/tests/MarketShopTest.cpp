// The player's own shop on the registration page: creating and confirming
// it, closing and reopening it, its grade and name changes, its list of
// slots, its open time and the result messages.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/LocalPlayer.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketShop.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/IUIShopPort.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/world/objects/IWorld.h"
#include "rules/items/QdInventory.h"
#include "rules/items/QdItemWrapper.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using markettest::Dispatch;
using markettest::DispatchReady;
using markettest::GuidOf;

// REG_LINE is the element form that the registration list names for its lines. The style buttons 1
// to 3 stand for grades 0 to 2, and AUCTION_BLINK_BTN starts hidden so that a test can see it
// being shown.
constexpr const char* kShopLayout = R"(<XUI>
  <FORM ID="REG_LINE" W="300" H="30">
    <FORM ID="FRM_ITEM_NAME" W="100" H="10"/>
    <FORM ID="FRM_ITEM_MONEY1" W="60" H="10">
      <FORM ID="FRM_GOLD" W="20" H="10"/><FORM ID="FRM_SILVER" W="20" H="10"/><FORM ID="FRM_COPPER" W="20" H="10"/>
    </FORM>
    <FORM ID="FRM_ITEM_MONEY2" W="60" H="10"/>
  </FORM>
  <FORM ID="FRM_AUCTION_MAIN" W="600" H="400">
    <FORM ID="SFRM_TITLEBAR" W="600" H="20"/>
    <BUTTON ID="BTN_SEARCH" W="50" H="20"/><BUTTON ID="BTN_ITEM_REGIST" W="50" H="20"/>
    <BUTTON ID="BTN_SALE_RESULT" W="50" H="20"/><BUTTON ID="BTN_ACTION" W="50" H="20"/>
    <FORM ID="FRM_SEARCH" W="10" H="10"/><FORM ID="FRM_SALE_LIST" W="10" H="10"/>
    <FORM ID="FRM_SALE_REG" W="600" H="350">
      <EDIT ID="EDT_SHOP_NAME" W="100" H="20"/>
      <CHECK_BUTTON ID="CBTN_SHOP_STYLE1" W="10" H="10"/><CHECK_BUTTON ID="CBTN_SHOP_STYLE2" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_SHOP_STYLE3" W="10" H="10"/>
      <BUTTON ID="BTN_SHOP_OPEN" W="50" H="20"/><BUTTON ID="AUCTION_BLINK_BTN" W="50" H="20" IS_VISIBLE="0"/>
      <LIST ID="LIST_AUCTION_REG_ITEM" W="300" H="300" ELEMENT_ID="REG_LINE"/>
    </FORM>
  </FORM>
  <FORM ID="SFRM_CONFIRM_OPEN" W="200" H="100">
    <FORM ID="SFRM_BG_COLOR" W="200" H="100">
      <FORM ID="SFRM_MARKET_NAME" W="100" H="10"/><FORM ID="SFRM_MARKET_GRADE" W="100" H="10"/>
      <FORM ID="SFRM_MARKET_POINT" W="100" H="10"/>
    </FORM>
  </FORM>
  <FORM ID="TIME_TEXT" W="100" H="10"/>
</XUI>)";

// A world whose clock the test sets.
class ClockWorld : public IWorld {
 public:
  // The world is the current one for just as long as this object lives. A test keeps it as a
  // local, and the destructor leaves no pointer to it behind.
  ClockWorld() { IWorld::SetCurrent(this); }
  ~ClockWorld() override { IWorld::SetCurrent(nullptr); }
  float GetAccumTime() const override { return now; }
  NiNode* GetSceneRoot() const override { return nullptr; }
  bool RemoveUnitFromAddUnitQueue(const Kt::GUID&) override { return false; }
  EStateTarget SetPuppetWorldEventState(const std::string&, int32_t, int64_t) override {
    return EStateTarget::NotFound;
  }
  EStateTarget SetRidableWorldEventState(const Kt::GUID&, int32_t, int64_t) override { return EStateTarget::NotFound; }
  bool SetActorHidden(const Kt::GUID&, bool) override { return false; }
  float now = 0.0f;
};

// Drives the lwMarketShop functions against a real page built from the layout above. The state
// lives in the QdMarket singleton, which tests set directly, and results are read from the sent
// packets, the boxes and the controls.
class MarketShopTest : public markettest::ShopPageTest {
 protected:
  const char* Layout() const override { return kShopLayout; }
  void SetUp() override {
    ShopPageTest::SetUp();
    // Each text is its own number in brackets, so a check shows which text was chosen without
    // depending on any wording.
    for (int32_t iText : {403014, 403015, 403016, 403023, 403068}) {
      texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    }
    texts.SetText(403059, L"%dd %dh %dm");
    texts.SetText(403268, L"limit %d");
    player.player.SetName(L"Me");
  }
  // The closed or open shop "Sh" of the grade with 7 points.
  void HaveShop(int32_t iState, int32_t iGrade) {
    QdMarket& kMarket = QdMarket::Instance();
    tagMarketShopHeader kHeader;
    kHeader.kShopName = L"Sh";
    kHeader.iGrade = iGrade;
    kHeader.iPoints = 7;
    kMarket.m_kMyShop.SetHeader(kHeader);
    kMarket.m_iShopState = iState;
    // Current and previous grade both start at the shop's own grade, meaning no other grade has
    // been chosen yet. Tests that want a pending choice change m_iCurGrade afterwards.
    kMarket.m_iCurGrade = iGrade;
    kMarket.m_iPrevGrade = iGrade;
  }
  // An item article of the GUID's byte at bag 1, the byte's slot, priced
  // in copper.
  static void Pend(const char* pcGuid, uint8_t bySlot, int64_t i64Price) {
    tagShopRegItem kItem;
    kItem.kItemPos = SItemPos(1, bySlot);
    kItem.i64Price = i64Price;
    tagShopArticle kArticle;
    kArticle.kItemGuid = GuidOf(pcGuid);
    kArticle.i64Price = i64Price;
    // A failed ASSERT here leaves this helper, not the calling test, which runs on without the
    // article.
    ASSERT_EQ(QdMarket::Instance().AddRegArticle(kItem, kArticle, 0), 0);
  }
  // The slot matters as much as the number: requests name a paying item by its bag and slot, so
  // slot 6 is later found in the packet as 01 06.
  void GiveItem(int32_t iItemNo, uint8_t bySlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    player.player.GetInven()->InsertItemList({QdItemWrapper(kItem, SItemPos(1, bySlot))});
  }
  XUI::CXUI_Edit* NameEdit() { return dynamic_cast<XUI::CXUI_Edit*>(page->GetControl(L"EDT_SHOP_NAME")); }
  // Buttons count from 1 and grades from 0, so Style(3) is the button of grade 2.
  XUI::CXUI_CheckButton* Style(int i) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(page->GetControl(L"CBTN_SHOP_STYLE" + std::to_wstring(i)));
  }
  // One digit for each button in order: "010" means that grade 1 alone is checked. Two checked
  // buttons would show as two ones.
  std::string Checked() {
    std::string kOut;
    for (int i = 1; i <= 3; ++i) kOut += Style(i)->GetCheckState() ? "1" : "0";
    return kOut;
  }
  XUI::CXUI_List* RegList() { return dynamic_cast<XUI::CXUI_List*>(page->GetControl(L"LIST_AUCTION_REG_ITEM")); }
  // A dash means that the dialog is not open, which keeps it apart from an open dialog with an
  // empty text.
  std::wstring DialogText(const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CONFIRM_OPEN");
    return pkDialog != nullptr ? pkDialog->GetControl(L"SFRM_BG_COLOR")->GetControl(pcId)->Text() : L"-";
  }
};

TEST_F(MarketShopTest, ANewFreeShopIsConfirmedWithItsNameOpeningArticlesInGuidOrderAndState) {
  // The articles are added against GUID order, 22 before 11, so the order of the packets below
  // proves the sorting.
  Pend("22", 5, 0x0102);
  Pend("11", 3, 0x03);
  NameEdit()->SetEditText(L"Ab", false);
  lwMarketShop::RequestShopAction(lwUIWnd(page), lwUIWnd(page->GetControl(L"BTN_SHOP_OPEN")));
  // Without a shop the open button only brings up the dialog. Nothing goes out before the
  // confirmation.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(DialogText(L"SFRM_MARKET_NAME"), L"Ab");
  EXPECT_EQ(DialogText(L"SFRM_MARKET_GRADE"), L"<403014>");
  EXPECT_EQ(DialogText(L"SFRM_MARKET_POINT"), L"0");
  // The page is reset for the shop still to come: the character's name.
  EXPECT_EQ(NameEdit()->EditText(), L"Me");
  lwMarketShop::MarketOpenConfirm();
  // The order is the name, the opening, the articles and last the state. The first packet carries
  // a free-name flag of 01, an empty item place, the name with its length, and the grade. An
  // article gives its bag and slot, then its price with the low byte first: 0x0102 is written 02
  // 01. The closing 1A 3F 01 opens the shop.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{
                        vtest::HexBytes("12 3F 01 00 00 02 00 00 00 41 00 62 00 00"),
                        vtest::HexBytes("0E 3F 02 00 00 00 41 00 62 00 00 00"),
                        vtest::HexBytes("E6 3E 01 03 00 03 00 00 00 00 00 00 00 00 00 00"),
                        vtest::HexBytes("E6 3E 01 05 00 02 01 00 00 00 00 00 00 00 00 00"),
                        vtest::HexBytes("1A 3F 01"),
                    }));
  // The waiting articles have been handed over with the requests, but they do not count as the
  // shop's articles yet, so both lists are empty.
  EXPECT_TRUE(QdMarket::Instance().m_kMyShop.Pending().empty());
  EXPECT_TRUE(QdMarket::Instance().m_kMyShop.Articles().empty());
  EXPECT_TRUE(QdMarket::Instance().m_bRequestWait);
}

TEST_F(MarketShopTest, ANewShopNeedsAnArticleAndItsGradesItem) {
  NameEdit()->SetEditText(L"Ab", false);
  // The first try has no article and gets 403125. The second has one, but grade 2 needs an item
  // the bag lacks, which gives 403123. Neither opens the dialog.
  lwMarketShop::RequestShopAction(lwUIWnd(page), lwUIWnd());
  Pend("11", 3, 3);
  QdMarket::Instance().m_iCurGrade = 2;
  lwMarketShop::RequestShopAction(lwUIWnd(page), lwUIWnd());
  EXPECT_EQ(boxes.Shown(), "403125/1 403123/1");
  EXPECT_EQ(DialogText(L"SFRM_MARKET_NAME"), L"-");
  // This is the item that pays for grade 2. Its slot 4 comes back in the opening packet.
  GiveItem(99600020, 4);
  NameEdit()->SetEditText(L"Ab", false);
  lwMarketShop::RequestShopAction(lwUIWnd(page), lwUIWnd());
  EXPECT_EQ(DialogText(L"SFRM_MARKET_GRADE"), L"<403016>");
  lwMarketShop::MarketOpenConfirm();
  // A paid grade sends no free name; its item's place goes with the opening.
  ASSERT_EQ(Sent().size(), 3u);
  // The last two bytes are bag 1 and slot 4. The three packets are the opening, the one article
  // and the state; the name packet of a free shop is missing.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("0E 3F 02 00 00 00 41 00 62 00 01 04"));
  // The opening sets the time at once, without an answer: 259200 seconds are 3 days of 86400.
  EXPECT_EQ(QdMarket::Instance().m_kMyShop.Header().i64OpenTime, 259200);
}

TEST_F(MarketShopTest, AnOpenShopClosesAtOnceAndAClosedOneReopensThroughTheDialog) {
  HaveShop(QdMarket::STATE_OPEN, 1);
  lwMarketShop::RequestShopStateChange();
  // State 2 closes and state 1 opens. Closing asks nothing, so the packet is there right after the
  // call.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("1A 3F 02")}));
  Sent().clear();
  HaveShop(QdMarket::STATE_SUSPENDED, 1);
  // A grade and a name are changed on the page but not sent. Reopening must discard both and show
  // the shop as it is, grade 1 and "Sh".
  QdMarket::Instance().m_iCurGrade = 2;
  NameEdit()->SetEditText(L"x", false);
  lwMarketShop::RequestShopStateChange();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Checked(), "010");
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 1);
  EXPECT_EQ(NameEdit()->EditText(), L"Sh");
  EXPECT_EQ(DialogText(L"SFRM_MARKET_GRADE"), L"<403015>");
  EXPECT_EQ(DialogText(L"SFRM_MARKET_POINT"), L"7");
  lwMarketShop::MarketOpenConfirm();
  // A reopened shop already has its name, grade and articles, so the state is the one thing sent.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("1A 3F 01")}));
  // Cancelled, the open button blinks.
  lwMarketShop::MarketOpenCancel();
  XUI::CXUI_Wnd* pkBlink = page->GetControl(L"AUCTION_BLINK_BTN");
  EXPECT_TRUE(pkBlink->VIsVisible());
  int32_t iBlink = 0;
  // The blink value is kept as a 32-bit number in the window's custom data and is read back with
  // the same size.
  ASSERT_TRUE(pkBlink->CopyCustomDataTo(&iBlink, sizeof(iBlink)));
  EXPECT_EQ(iBlink, 20);
}

TEST_F(MarketShopTest, AClosedShopsGradeChangeIsPaidWithTheGradesItem) {
  HaveShop(QdMarket::STATE_SUSPENDED, 1);
  // The name equals the shop's, so the grade is the only difference and the refusal below can only
  // concern the grade.
  NameEdit()->SetEditText(L"Sh", false);
  QdMarket::Instance().m_iCurGrade = 2;
  lwMarketShop::RequestShopInfoChange();
  EXPECT_EQ(boxes.Shown(), "403123/1");
  EXPECT_TRUE(Sent().empty());
  GiveItem(99600020, 6);
  lwMarketShop::RequestShopInfoChange();
  // The flag 00 marks a change that is not free. Then come the item's bag 1 and slot 6, the name
  // and the new grade 2.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("12 3F 00 01 06 02 00 00 00 53 00 68 00 02")}));
  Sent().clear();
  // Only a new name: the grade stays and its item is not asked for.
  QdMarket::Instance().m_iCurGrade = 1;
  NameEdit()->SetEditText(L"N", false);
  lwMarketShop::RequestShopInfoChange();
  // With the grade unchanged, the item place is 00 00 even though the item is still in the bag.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("12 3F 00 00 00 01 00 00 00 4E 00 01")}));
  // Nothing changed: nothing sent.
  Sent().clear();
  // The requests sent above did not alter the shop held here. It is still "Sh" of grade 1, so
  // these values count as unchanged.
  NameEdit()->SetEditText(L"Sh", false);
  lwMarketShop::RequestShopInfoChange();
  EXPECT_TRUE(Sent().empty());
}

// The yes/no box sends it when answered.
TEST_F(MarketShopTest, AFreeShopsRenameIsNotSentAtOnce) {
  HaveShop(QdMarket::STATE_SUSPENDED, 0);
  NameEdit()->SetEditText(L"N", false);
  lwMarketShop::RequestShopInfoChange();
  EXPECT_TRUE(Sent().empty());
  // The question is not one of the boxes counted here, so an empty result means that no refusal
  // was shown.
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(MarketShopTest, ShopActionsRefusedByTheShopsState) {
  struct Case {
    int32_t state;
    int32_t grade;
    const char* boxes;
  };
  // An open shop refuses all four calls with 403114, and without a shop three calls give 403112. A
  // closed shop of grade 0 draws one message from its three calls.
  for (const Case& kCase : {Case{QdMarket::STATE_OPEN, 1, "403114/1 403114/1 403114/1 403114/1"},
                            Case{QdMarket::STATE_NONE, 0, "403112/1 403112/1 403112/1"},
                            Case{QdMarket::STATE_SUSPENDED, 0, "403119/1"}}) {
    boxes.Clear();
    HaveShop(kCase.state, kCase.grade);
    lwMarketShop::RequestShopInfoChange();
    lwMarketShop::RequestShopUpdateOpenTime(lwUIWnd(page));
    lwMarketShop::RequestShopUpdateHP(0);
    // Giving up is tried for the open shop only. With no shop the call sends its packet, as the
    // next test shows, and the check for no packets at the end would fail.
    if (kCase.state == QdMarket::STATE_OPEN) lwMarketShop::CloseMyShop();
    EXPECT_EQ(boxes.Shown(), kCase.boxes) << kCase.state;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MarketShopTest, AShopIsGivenUpOnlyWithoutArticlesOrSales) {
  lwMarketShop::CloseMyShop();
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("22 3F")}));
  // An article still waiting to be registered is enough to refuse, even though no shop exists yet.
  // The packet count stays at the one sent before.
  Pend("11", 3, 3);
  lwMarketShop::CloseMyShop();
  EXPECT_EQ(boxes.Shown(), "403202/1");
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(MarketShopTest, ALowerGradeMustHoldTheArticles) {
  HaveShop(QdMarket::STATE_SUSPENDED, 1);
  tagMyShopInfo& kShop = QdMarket::Instance().m_kMyShop;
  for (const char* pcGuid : {"01", "02", "03", "04"}) {
    tagShopArticle kArticle;
    kArticle.kItemGuid = GuidOf(pcGuid);
    kShop.Insert(kArticle);
  }
  // Waiting articles count too: four listed and two waiting make six, one more than the five slots
  // of grade 0. Grades 1 and 2 have 10 and 20 slots and can take them.
  kShop.AddPending(GuidOf("05"), tagShopRegItem());
  kShop.AddPending(GuidOf("06"), tagShopRegItem());
  EXPECT_FALSE(lwMarketShop::IsChangeShop(0));
  EXPECT_TRUE(lwMarketShop::IsChangeShop(1));
  EXPECT_TRUE(lwMarketShop::IsChangeShop(2));
  EXPECT_EQ(boxes.Shown(), "403203/1");
  QdMarket::Instance().m_iShopState = QdMarket::STATE_OPEN;
  // Grade 2 has room enough, so it is the open state that refuses here.
  EXPECT_FALSE(lwMarketShop::IsChangeShop(2));
}

TEST_F(MarketShopTest, ThePageListsTheArticlesThenEmptySlotsOfTheGrade) {
  HaveShop(QdMarket::STATE_SUSPENDED, 1);
  tagMyShopInfo& kShop = QdMarket::Instance().m_kMyShop;
  // GUID 02 goes in before 01, and the page must still list 01 first.
  for (const auto& [pcGuid, i64Price] : {std::pair{"02", 20304}, std::pair{"01", 10000}}) {
    tagShopArticle kArticle;
    kArticle.kItemGuid = GuidOf(pcGuid);
    kArticle.i64Price = i64Price;
    kShop.Insert(kArticle);
  }
  // The registration tab draws the page.
  lwMarket::MarketTabChange(lwMarket::TAB_SALE_REG);
  EXPECT_TRUE(page->VIsVisible());
  EXPECT_EQ(NameEdit()->EditText(), L"Sh");
  EXPECT_EQ(Checked(), "010");
  EXPECT_EQ(page->GetControl(L"BTN_SHOP_OPEN")->Text(), L"<403023>");
  EXPECT_FALSE(main->GetControl(L"BTN_SALE_RESULT")->IsEnable());
  XUI::CXUI_List* pkList = RegList();
  // Grade 1 has ten slots: two lines for the articles and eight empty ones.
  ASSERT_EQ(pkList->VGetItemCount(), 10);
  XUI::tagListItem* pkLine = pkList->FirstItem();
  // One gold is 10000 copper, so 10000 shows 1 gold and 20304 shows 2, with the rest left to the
  // smaller coins.
  for (const auto& [pcGuid, pcGold] : {std::pair{"01", L"1"}, std::pair{"02", L"2"}}) {
    Kt::GUID kGuid;
    ASSERT_TRUE(pkLine->pWnd->CopyCustomDataTo(&kGuid, sizeof(kGuid)));
    EXPECT_EQ(kGuid, GuidOf(pcGuid));
    EXPECT_EQ(pkLine->pWnd->GetControl(L"FRM_ITEM_MONEY1")->GetControl(L"FRM_GOLD")->Text(), pcGold);
    pkLine = pkList->NextItem(pkLine);
  }
  // The slots left are empty lines.
  EXPECT_NE(pkLine->pWnd->GetCustomDataSize(), sizeof(Kt::GUID));
  EXPECT_EQ(pkLine->pWnd->GetControl(L"FRM_ITEM_MONEY1")->GetControl(L"FRM_GOLD")->Text(), L"");
  // Opened, the button reads "close".
  Dispatch(16157, "00 01");
  EXPECT_EQ(page->GetControl(L"BTN_SHOP_OPEN")->Text(), L"<403068>");
  // Without a shop, the chosen grade's slots; its item is at hand.
  GiveItem(99600020, 2);
  Style(2)->SetCheckState(false);
  Style(3)->SetCheckState(true);
  QdMarket::Instance().m_iCurGrade = 2;
  Dispatch(16137, "0C");
  EXPECT_EQ(RegList()->VGetItemCount(), 20);
  EXPECT_EQ(page->GetControl(L"BTN_SHOP_OPEN")->Text(), L"<403023>");
}

// A refused paid grade (the cancel of its question, through the installed
// shop port) goes back with its buttons: grade 0 current again, its button
// alone checked; again, the refused grade comes back.
TEST_F(MarketShopTest, CancellingTheGradeQuestionRestoresTheGradeAndItsButtons) {
  // The shop port exists only while the trade feature is installed, so the scope must live until
  // the last call through it.
  const markettest::TradeInstallScope kTrade;
  IUIShopPort* pkShops = FeaturePorts().shops;
  ASSERT_NE(pkShops, nullptr);
  HaveShop(QdMarket::STATE_SUSPENDED, 0);
  // Choosing grade 2 makes grade 0 the previous one. Reverting swaps the two, so a second revert
  // leads back to 2.
  QdMarket::Instance().SetCurrentMarketGrade(2);
  for (int i = 1; i <= 3; ++i) Style(i)->SetCheckState(i == 3);
  pkShops->RevertMarketGrade();
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 0);
  EXPECT_EQ(QdMarket::Instance().GetPrevMarketGrade(), 2);
  EXPECT_EQ(Checked(), "100");
  pkShops->RevertMarketGrade();
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 2);
  EXPECT_EQ(Checked(), "001");
}

TEST_F(MarketShopTest, AChosenPaidGradeWithoutItsItemIsUndone) {
  HaveShop(QdMarket::STATE_SUSPENDED, 0);
  // The buttons are set by hand to what a click on the third would leave, since the function
  // called below handles the choice after the click.
  Style(1)->SetCheckState(false);
  Style(3)->SetCheckState(true);
  lwMarketShop::SetCurrentMarketGrade(2);
  // The item is missing, so both the grade and the buttons return to grade 0. With the item in the
  // bag, the same choice stays.
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 0);
  EXPECT_EQ(Checked(), "100");
  GiveItem(99600020, 2);
  Style(1)->SetCheckState(false);
  Style(3)->SetCheckState(true);
  lwMarketShop::SetCurrentMarketGrade(2);
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 2);
  EXPECT_EQ(Checked(), "001");
  EXPECT_EQ(lwMarket::GetCheckedMarketGrade(), 2);
  // The closed shop's page shows the chosen grade's buttons and its own slots.
  EXPECT_EQ(RegList()->VGetItemCount(), 5);
}

TEST_F(MarketShopTest, ResultCodesShowTheirMessages) {
  // The text for code 13 contains a number, and this value must turn up in it as "limit 30".
  QdMarket::Instance().m_iMaxSaleEntries = 30;
  // 0 and 0x100 both count as success and show nothing. The five codes after them return false
  // with one box each, in the order listed.
  EXPECT_TRUE(lwMarket::ShowMarketResult(0));
  EXPECT_TRUE(lwMarket::ShowMarketResult(0x100));
  for (int32_t iCode : {11, 12, 1, 0x104, 13}) EXPECT_FALSE(lwMarket::ShowMarketResult(iCode)) << iCode;
  EXPECT_EQ(boxes.Shown(), "403018/1 20023/1 403120/1 403123/1 limit 30/1");
}

TEST_F(MarketShopTest, TheOpenTimeCountsDownInWholeSecondsWhileTheShopIsOpen) {
  ClockWorld kWorld;
  XUI::CXUI_Wnd* pkText = manager->Activate(L"TIME_TEXT", false, L"");
  HaveShop(QdMarket::STATE_OPEN, 1);
  // 90061 is 86400 + 3600 + 60 + 1. The other time is negative so that the last argument, 0 or 1,
  // visibly selects which one is drawn.
  QdMarket::Instance().m_kMyShop.Header().i64OpenTime = 90061;
  QdMarket::Instance().m_kMyShop.Header().i64GradeTime = -5;
  struct Step {
    float now;
    int64_t left;
    const wchar_t* text;
  };
  // 1 day, 1 hour, 1 minute and 1 second; a second passed counts only
  // once more than one has.
  for (const Step& kStep : {Step{10.0f, 90061, L"1d 1h 1m"}, Step{11.0f, 90061, L"1d 1h 1m"},
                            Step{12.5f, 90059, L"1d 1h 0m"}, Step{73.9f, 89998, L"1d 0h 59m"}}) {
    kWorld.now = kStep.now;
    lwMarketShop::DrawShopOpenTime(lwUIWnd(pkText), lwUIWnd(), 0);
    EXPECT_EQ(QdMarket::Instance().m_kMyShop.Header().i64OpenTime, kStep.left) << kStep.now;
    EXPECT_EQ(pkText->Text(), kStep.text) << kStep.now;
  }
  // A negative HP shows as none.
  lwMarketShop::DrawShopOpenTime(lwUIWnd(pkText), lwUIWnd(), 1);
  EXPECT_EQ(pkText->Text(), L"0d 0h 0m");
  // Closed, the time stands.
  QdMarket::Instance().m_iShopState = QdMarket::STATE_SUSPENDED;
  // More than two minutes pass on the clock, but a closed shop loses none of them.
  kWorld.now = 200.0f;
  lwMarketShop::DrawShopOpenTime(lwUIWnd(pkText), lwUIWnd(), 0);
  EXPECT_EQ(QdMarket::Instance().m_kMyShop.Header().i64OpenTime, 89998);
  lwMarketShop::DrawShopHistoryPoint(lwUIWnd(pkText));
  EXPECT_EQ(pkText->Text(), L"7");
}

// The player's HP items by number, and what the item chooser was offered.
class HPItemServices : public QdUIScriptServices {
 public:
  std::map<int32_t, int32_t> ItemsOfCustomType(int32_t iCustomType) override {
    // Items are given for type 7 alone, so a request for another type would find nothing and the
    // test would fail.
    return iCustomType == 7 ? items : std::map<int32_t, int32_t>();
  }
  // Records what the chooser would be given and opens nothing, so the test can compare the
  // arguments afterwards.
  void CallUseCustomItemsSelector(const std::map<int32_t, int32_t>& kItems, int32_t iValue,
                                  const std::map<std::string, int32_t>& kNumbers,
                                  const std::map<std::string, std::wstring>& kTexts) override {
    offered = kItems;
    value = iValue;
    numbers = kNumbers;
    texts = kTexts;
  }
  std::map<int32_t, int32_t> items;
  std::map<int32_t, int32_t> offered;
  int32_t value = 0;
  std::map<std::string, int32_t> numbers;
  std::map<std::string, std::wstring> texts;
};

TEST_F(MarketShopTest, TheHPIsRaisedWithTheOnlyHPItemOrTheChosenOne) {
  HPItemServices kServices;
  SetUIScriptServices(&kServices);
  HaveShop(QdMarket::STATE_SUSPENDED, 2);
  // No HP item is held, so the request ends in a message.
  lwMarketShop::RequestShopUpdateHP(0);
  EXPECT_EQ(boxes.Shown(), "403091/1");
  // One kind of HP item: the first of it goes with the shop's name and grade.
  kServices.items = {{501, 3}};
  // The services say which kinds are held, but the request needs a bag place, so the item must
  // really lie in the bag. Slot 8 appears in the packet as 01 08.
  GiveItem(501, 8);
  lwMarketShop::RequestShopUpdateHP(0);
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("12 3F 00 01 08 02 00 00 00 53 00 68 00 02")}));
  Sent().clear();
  // Two kinds: the chooser offers them with the shop's grade and name.
  kServices.items = {{501, 3}, {502, 1}};
  lwMarketShop::RequestShopUpdateHP(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(kServices.offered, kServices.items);
  EXPECT_EQ(kServices.value, 1);
  // The chooser is handed the shop's grade and name along with the items, because the request for
  // the chosen item has to carry both.
  EXPECT_EQ(kServices.numbers, (std::map<std::string, int32_t>{{"SHOP_GRADE", 2}}));
  EXPECT_EQ(kServices.texts, (std::map<std::string, std::wstring>{{"SHOP_NAME", L"Sh"}})) << "the name the request needs";
  // The services object is a local of this test, so the global pointer must be cleared before it
  // goes.
  SetUIScriptServices(nullptr);
}

TEST_F(MarketShopTest, TheGradeButtonsFollowTheShopAndTheChoice) {
  HaveShop(QdMarket::STATE_SUSPENDED, 2);
  // The chosen grade differs from the shop's. Initialising the buttons drops the choice and makes
  // both current and previous grade 2.
  QdMarket::Instance().m_iCurGrade = 0;
  lwMarketShop::MarKetGradeRadioBtnInit();
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 2);
  EXPECT_EQ(QdMarket::Instance().GetPrevMarketGrade(), 2);
  // A stray check on the first button must vanish: fixing leaves the current grade's button as the
  // only one checked.
  Style(1)->SetCheckState(true);
  lwMarket::lwFixGradeRadioBtn();
  EXPECT_EQ(Checked(), "001");
  EXPECT_EQ(lwMarket::GetCheckedMarketGrade(), 2);
  // Without the shop the page offers the character's name and grade 0's button.
  QdMarket::Instance().m_iShopState = QdMarket::STATE_NONE;
  // State and header are cleared together, so nothing of "Sh" is left for the page to show.
  QdMarket::Instance().m_kMyShop.SetHeader(tagMarketShopHeader());
  lwMarketShop::ClearShopRegUI(lwUIWnd(page));
  EXPECT_EQ(NameEdit()->EditText(), L"Me");
  EXPECT_EQ(Checked(), "100");
  EXPECT_EQ(lwMarket::GetCheckedMarketGrade(), 0);
}

}  // namespace

namespace {

class MarketShopScriptsTest : public markettest::MarketTest {
 protected:
  // Being optional, the scope is built in SetUp rather than with the fixture. It is not reset in
  // TearDown, so it lasts until the fixture itself is destroyed.
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    trade.emplace();
    MarketTest::SetUp();
    markettest::ResetOwnShop();
  }
  void TearDown() override {
    // The shop and the dispatch ports are global. Both are put back so that a later test does not
    // start with them.
    markettest::ResetOwnShop();
    Ports() = DispatchPorts();
    MarketTest::TearDown();
  }
};

// Without the market window the globals change nothing but the grade.
TEST_F(MarketShopScriptsTest, TheShopsScriptsReachIt) {
  // The bag holds no item for grade 2, yet the grade stays: without the window the choice is not
  // undone.
  Run("SetCurrentMarketGrade(2)");
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 2);
  EXPECT_TRUE(Is("IsChangeShop(0)"));
  Run("RequestShopStateChange() MarketOpenConfirm() MarketOpenCancel() FixGradeRadioBtn() RequestShopInfoChange() "
      "RequestShopUpdateHP(0) MarKetGradeRadioBtnInit()");
  EXPECT_EQ(Alerts(), "");
  // Renaming and HP need a shop.
  EXPECT_EQ(Boxes(), "403112/1 403112/1");
  // The chain ends with MarKetGradeRadioBtnInit, which takes the grade from the shop, and the
  // reset shop has grade 0.
  EXPECT_EQ(QdMarket::Instance().GetCurrentMarketGrade(), 0);
  // These names are checked for being registered as functions, not called.
  for (const char* pcName : {"RequestShopAction", "ClearShopRegUI", "DrawShopOpenTime", "DrawShopHistoryPoint",
                             "RequestShopUpdateOpenTime", "CloseMyShop", "AddRegItem", "DelRegListItem",
                             "UpdateRegList", "DrawIconImage", "DrawMarketItemIcon", "OnOverMarketItemToolTip",
                             "DrawMarketItemTooltip"}) {
    EXPECT_TRUE(Is(std::string("type(") + pcName + ") == 'function'")) << pcName;
  }
}

}  // namespace

namespace {

// A shop given up leaves the registration page as for no shop: the
// player's name to name a new one.
TEST_F(MarketShopTest, AClosedShopsPageReadsAsForNoShop) {
  HaveShop(QdMarket::STATE_OPEN, 1);
  lwMarket::MarketTabChange(lwMarket::TAB_SALE_REG);
  ASSERT_EQ(NameEdit()->EditText(), L"Sh");
  // The answer to giving up is a bare result 0. It must both end the shop and redraw the page that
  // still shows "Sh".
  Dispatch(16164, "00");
  EXPECT_EQ(QdMarket::Instance().m_iShopState, QdMarket::STATE_NONE);
  EXPECT_EQ(NameEdit()->EditText(), LocalPlayerUnit()->GetName());
}

}  // namespace
