// The market window driven as its scripts drive it: the tabs, the three
// lists and their lines, paging, the search and entering a shop.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdMarKetSearchMgr.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/QdMarketShopMgr.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketBrowse.h"
#include "client/features/trade/lwMarketBuy.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"

namespace {

using markettest::Guid;
using markettest::GuidOf;
using markettest::HexByte;
using markettest::Dispatch;
using markettest::DispatchReady;
using markettest::Packet;
using markettest::Shop;

// MARKET_LINE is the one template for the shop list, the search results and the goods of a shop,
// so it carries the columns of all three. Each of the three groups has a list with the same ID,
// LIST_AUCTION_ITEMS, so a lookup has to go through the group. The marks for selection and
// mouse-over start hidden.
constexpr const char* kLayout = R"(<XUI>
  <FORM ID="MARKET_LINE" W="300" H="30">
    <IMG ID="IMG_ICON" W="40" H="40"/>
    <FORM ID="FRM_ITEM_NAME" W="100" H="10"/><FORM ID="FRM_ITEM_DISPLAY_GRADE" W="10" H="10"/>
    <FORM ID="FRM_ITEM_LEVEL" W="10" H="10"/>
    <FORM ID="FRM_ITEM_MONEY1" W="60" H="10">
      <FORM ID="FRM_GOLD" W="20" H="10"/><FORM ID="FRM_SILVER" W="20" H="10"/><FORM ID="FRM_COPPER" W="20" H="10"/>
    </FORM>
    <FORM ID="FRM_ITEM_MONEY2" W="60" H="10"/>
    <FORM ID="FRM_SHOP_NAME" W="50" H="10"/><FORM ID="FRM_SHOP_LANK" W="50" H="10"/>
    <FORM ID="FRM_SHOP_HP" W="50" H="10"/><FORM ID="FRM_SHOP_SELLER" W="50" H="10"/>
    <FORM ID="FRM_ITEM_BGTYPE1" W="300" H="30"/><FORM ID="FRM_ITEM_BGTYPE2" W="300" H="30"/>
    <FORM ID="FRM_ITEM_CLICK" W="300" H="30" IS_VISIBLE="0"/><FORM ID="FRM_ITEM_OVER" W="300" H="30" IS_VISIBLE="0"/>
  </FORM>
  <FORM ID="FRM_AUCTION_MAIN" W="600" H="400">
    <FORM ID="SFRM_TITLEBAR" W="600" H="20"/>
    <BUTTON ID="BTN_SEARCH" W="50" H="20"/><BUTTON ID="BTN_ITEM_REGIST" W="50" H="20"/>
    <BUTTON ID="BTN_SALE_RESULT" W="50" H="20"/><BUTTON ID="BTN_ACTION" W="50" H="20"/>
    <BUTTON ID="BTN_BACK_MOVE" W="50" H="20"/>
    <FORM ID="FRM_SEARCH" W="600" H="350">
      <CHECK_BUTTON ID="CBTN_ITEM" W="10" H="10"/><CHECK_BUTTON ID="CBTN_SELLER" W="10" H="10"/>
      <EDIT ID="EDT_SEARCH_VALUE" W="100" H="20"/>
      <EDIT ID="EDT_LV_LOW_LIMIT" W="30" H="20"/><EDIT ID="EDT_LV_HIGH_LIMIT" W="30" H="20"/>
      <FORM ID="SFRM_ITEM_LANK" W="50" H="20"/><FORM ID="SFRM_ITEM_CLASS" W="50" H="20"/>
      <FORM ID="FRM_SHOP_LIST_GROUP" W="600" H="300"><LIST ID="LIST_AUCTION_ITEMS" W="600" H="300" ELEMENT_ID="MARKET_LINE"/></FORM>
      <FORM ID="FRM_SEARCH_LIST_GROUP" W="600" H="300"><LIST ID="LIST_AUCTION_ITEMS" W="600" H="300" ELEMENT_ID="MARKET_LINE"/></FORM>
      <FORM ID="FRM_SHOP_ITEM_GROUP" W="600" H="300"><LIST ID="LIST_AUCTION_ITEMS" W="600" H="300" ELEMENT_ID="MARKET_LINE"/></FORM>
    </FORM>
    <FORM ID="FRM_SALE_LIST" W="10" H="10"/><FORM ID="FRM_SALE_REG" W="10" H="10"/>
  </FORM>
  <FORM ID="SFRM_OPEN_MARKET_BUY" W="200" H="100">
    <IMG ID="IMG_ICON" W="40" H="40"/><FORM ID="FRM_ITEM_NAME" W="100" H="10"/>
    <FORM ID="FRM_ITEM_MONEY1" W="60" H="10">
      <FORM ID="FRM_GOLD" W="20" H="10"/><FORM ID="FRM_SILVER" W="20" H="10"/><FORM ID="FRM_COPPER" W="20" H="10"/>
    </FORM>
    <FORM ID="FRM_ITEM_MONEY2" W="60" H="10"/><BUTTON ID="BTN_BUY" W="50" H="20"/>
  </FORM>
  <FORM ID="SFRM_CALCULATOR" W="200" H="200"/>
  <FORM ID="SFRM_SEARCH_ITEM_POPUP" W="80" H="60"/>
</XUI>)";

// An article of item 73000220 (a currency) for cash: count and price as
// written.
std::string CashArticle(const char* guid, const char* count, const char* price) {
  // The byte after the GUID is the money kind, 01 for cash. The price is four bytes, followed by
  // four zero bytes to make 64 bits, and 1C E5 59 04 is 73000220 low byte first. The GUID is
  // written twice, for the article and for the item inside it.
  return Guid(guid) + "01 " + price + " 00 00 00 00  00 00 00 00 " + "00 00 00 00 00 00 00 00 00 00 " +
         "00 00 00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 " + Guid(guid) + "1C E5 59 04 " + count +
         " 00 00 00 00 00 00 00 ";
}

// Starts each test with the market already entered. The tests call the lwMarketBrowse functions
// directly, play the server's answers through Dispatch, and then look at the lines, the buttons,
// the current tab and the captured packets.
class MarketBrowseTest : public xuitest::XuiTest {
 protected:
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    // The key test reads the program's manager; made first, it does not
    // take the place of the test's.
    XUI::CXUI_Manager::Instance();
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kLayout));
    ASSERT_TRUE(DispatchReady());
    trade.emplace();
    for (int32_t iText : {224, 699, 4001, 4106, 403000, 403014, 403016, 403041, 403042, 403257}) {
      texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    }
    // The three numbers are the first and last entry of the page and the total.
    texts.SetText(403056, L"%d-%d/%d");
    g_pkTT = &texts;
    // Shops, search and market state live in singletons that outlast a test, so leftovers are
    // cleared before the entry.
    QdMarketShopMgr::Instance().Clear();
    QdMarKetSearchMgr::Instance().Clear();
    QdMarKetSearchMgr::Instance().SetCurPage(0);
    QdMarket::Instance().Clear();
    // Enters the market: the packet has no body, opens the window, sends two requests and locks
    // the player's input. Those requests stay in Sent(), so a test that looks at its own packets
    // clears the capture first.
    Dispatch(16159, "");
    // The pilot manager, made by the entry's input lock, names itself the
    // registry; the test's player is the local one.
    IPilotRegistry::SetCurrent(&player.registry);
    // Looked up after the entry, since this fixture does not activate the window itself.
    main = manager->FindActive(L"FRM_AUCTION_MAIN");
    ASSERT_NE(main, nullptr);
    search = main->GetControl(L"FRM_SEARCH");
  }
  void TearDown() override {
    // Leaving comes before the texts and ports are taken away. It also releases the input lock of
    // the pilot manager, a singleton that would otherwise carry the lock into the next test.
    lwMarketBrowse::OutOpenMarket();
    g_pkTT = nullptr;
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }

  // The shops a..(a + n - 1), owners 01.., grade 0, points 0, sequence 1..
  void ReceiveShops(int n) {
    // HexByte adds a space that the two-digit arguments of Shop do not have, hence the substr.
    // Shop i is named by the letter 0x61 + i and owned by the GUID byte 1 + i in hex, so the tenth
    // shop is "j" of owner 0A.
    std::string kHex = "00 " + HexByte(n) + "00 00 00 ";
    for (int i = 0; i < n; ++i) {
      kHex += Shop(HexByte(0x61 + i).substr(0, 2).c_str(), HexByte(1 + i).substr(0, 2).c_str(), "00", "00",
                   HexByte(1 + i).substr(0, 2).c_str());
    }
    Dispatch(16167, kHex);
  }
  XUI::CXUI_List* List(const wchar_t* pcGroup) {
    return dynamic_cast<XUI::CXUI_List*>(search->GetControl(pcGroup)->GetControl(L"LIST_AUCTION_ITEMS"));
  }
  // Collects the line windows in list order. A redraw can change the lines, so the tests call this
  // again after a page turn or a new result.
  std::vector<XUI::CXUI_Wnd*> Lines(const wchar_t* pcGroup) {
    std::vector<XUI::CXUI_Wnd*> kLines;
    XUI::CXUI_List* pkList = List(pcGroup);
    for (XUI::tagListItem* pkItem = pkList->FirstItem(); pkItem != nullptr; pkItem = pkList->NextItem(pkItem)) {
      kLines.push_back(pkItem->pWnd);
    }
    return kLines;
  }
  std::wstring Text(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) { return pkParent->GetControl(pcId)->Text(); }
  bool Shown(XUI::CXUI_Wnd* pkParent, const wchar_t* pcId) { return pkParent->GetControl(pcId)->VIsVisible(); }
  std::vector<vtest::Bytes>& Sent() { return PacketCapture::Sent(); }

  PacketCapture capture;
  QdTextLookup texts;
  markettest::LocalPlayer player;
  XUI::CXUI_Wnd* main = nullptr;
  XUI::CXUI_Wnd* search = nullptr;
};

TEST_F(MarketBrowseTest, TheEntryOpensTheShopListTabAndHoldsThePlayer) {
  // The own shop's information, then the shop list of tab 0.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("06 3F"), vtest::HexBytes("25 3F")}));
  EXPECT_EQ(QdMarket::Instance().m_byCurTab, lwMarket::TAB_SHOP_LIST);
  EXPECT_TRUE(Shown(search, L"FRM_SHOP_LIST_GROUP"));
  EXPECT_FALSE(Shown(search, L"FRM_SEARCH_LIST_GROUP"));
  EXPECT_FALSE(Shown(search, L"FRM_SHOP_ITEM_GROUP"));
  EXPECT_FALSE(Shown(main, L"BTN_BACK_MOVE"));
  // No shop is selected yet, so there is nothing for the button to act on.
  EXPECT_FALSE(main->GetControl(L"BTN_ACTION")->IsEnable());
  // No sale waits to be collected.
  EXPECT_FALSE(main->GetControl(L"BTN_SALE_RESULT")->IsEnable());
  // The button's text follows the tab: 403041 here, 403042 among the goods of a shop.
  EXPECT_EQ(Text(main, L"BTN_ACTION"), L"<403041>");
  EXPECT_EQ(Text(main, L"SFRM_TITLEBAR"), L"<699> {C=<4001>/}<403000>");
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().IsInputLocked());
  Sent().clear();
  lwMarketBrowse::OutOpenMarket();
  // 20 3F is packet 16160, sent on leaving.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("20 3F")}));
  EXPECT_FALSE(Kt::TSingleton<QdPilotMan>::Instance().IsInputLocked());
}

TEST_F(MarketBrowseTest, TheShopListShowsTenShopsAPageAndTurnsItsPagesOnTheClient) {
  ReceiveShops(12);
  // Twelve shops fill page 0 with ten and leave two for page 1.
  std::vector<XUI::CXUI_Wnd*> kLines = Lines(L"FRM_SHOP_LIST_GROUP");
  ASSERT_EQ(kLines.size(), 10u);
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_NAME"), L"a");
  EXPECT_EQ(Text(kLines[9], L"FRM_SHOP_NAME"), L"j");
  // The rank text is 403014 for grade 0; the grade 2 of the next test gives 403016.
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_LANK"), L"<403014>");
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_HP"), L"0");
  // The line keeps its shop's owner GUID, and that is what entering the shop sends later on.
  EXPECT_EQ(kLines[0]->OwnerGuid(), GuidOf("01"));
  XUI::CXUI_Wnd* pkPage = main->GetControl(L"SFRM_TITLEBAR");
  // The page text is written into the window that is passed in; the title bar is borrowed for it
  // here.
  lwMarketBrowse::DrawShopPageInfo(lwUIWnd(pkPage));
  EXPECT_EQ(pkPage->Text(), L"1-10/12");
  Sent().clear();
  lwMarketBrowse::NextShopPageInfo();
  kLines = Lines(L"FRM_SHOP_LIST_GROUP");
  ASSERT_EQ(kLines.size(), 2u);
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_NAME"), L"k");
  lwMarketBrowse::DrawShopPageInfo(lwUIWnd(pkPage));
  EXPECT_EQ(pkPage->Text(), L"11-12/12");
  // The last page has no next one; the pages never ask the server.
  lwMarketBrowse::NextShopPageInfo();
  // A step past the last page changes nothing, and the second of the two steps back below stops at
  // page 0 in the same way.
  EXPECT_EQ(QdMarketShopMgr::Instance().GetCurPage(), 1);
  lwMarketBrowse::PrevShopPageInfo();
  lwMarketBrowse::PrevShopPageInfo();
  EXPECT_EQ(QdMarketShopMgr::Instance().GetCurPage(), 0);
  EXPECT_EQ(Lines(L"FRM_SHOP_LIST_GROUP").size(), 10u);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MarketBrowseTest, AShopLineShowsItsGradesBackgroundAlone) {
  // The arguments of Shop are name, owner, grade, points and sequence, so this is grade 2 with 5
  // points.
  Dispatch(16167, "00 01 00 00 00 " + Shop("61", "01", "02", "05", "01"));
  std::vector<XUI::CXUI_Wnd*> kLines = Lines(L"FRM_SHOP_LIST_GROUP");
  ASSERT_EQ(kLines.size(), 1u);
  EXPECT_TRUE(Shown(kLines[0], L"FRM_ITEM_BGTYPE2"));
  EXPECT_FALSE(Shown(kLines[0], L"FRM_ITEM_BGTYPE1"));
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_LANK"), L"<403016>");
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_HP"), L"5");
}

TEST_F(MarketBrowseTest, PageTextsCountFromOneAndEndAtTheTotal) {
  struct Case {
    int32_t total;
    int32_t page;
    const wchar_t* text;
  };
  // The range starts at page x 10 + 1 and ends at start + 9 or at the total, whichever is smaller:
  // page 2 of 25 is 21 to 25. An empty result is the exception and reads 0-0/0.
  for (const Case& kCase : {Case{0, 0, L"0-0/0"}, Case{25, 0, L"1-10/25"}, Case{25, 2, L"21-25/25"},
                            Case{20, 1, L"11-20/20"}}) {
    QdMaketPage<10> kPage;
    kPage.SetTotalCount(kCase.total);
    kPage.SetCurPage(kCase.page);
    EXPECT_EQ(lwMarket::PageInfoText(kPage), kCase.text) << kCase.total << " " << kCase.page;
  }
}

TEST_F(MarketBrowseTest, ExchangeRatesAndTheirTexts) {
  struct Case {
    int64_t count;
    int64_t price;
    const wchar_t* left;
    const wchar_t* right;
  };
  // Both sides are divided by the smaller one, which becomes 1: 100 to 5 gives 20 to 1, and 3 to 4
  // gives 1 to 1.3333. Two zeros count as an even rate, but a single zero, as checked after the
  // loop, has none.
  for (const Case& kCase : {Case{100, 5, L"20", L"1"}, Case{5, 100, L"1", L"20"}, Case{3, 4, L"1", L"1.3333"},
                            Case{7, 7, L"1", L"1"}, Case{0, 0, L"1", L"1"}}) {
    const auto kRate = lwMarket::CalcExchangeRate(kCase.count, kCase.price);
    ASSERT_TRUE(kRate.has_value()) << kCase.count << " " << kCase.price;
    EXPECT_EQ(lwMarket::FormatRate(kRate->first, 4), kCase.left);
    EXPECT_EQ(lwMarket::FormatRate(kRate->second, 4), kCase.right);
  }
  EXPECT_FALSE(lwMarket::CalcExchangeRate(0, 5).has_value());
  EXPECT_FALSE(lwMarket::CalcExchangeRate(5, 0).has_value());
  // The 4 is a limit on the decimals and not a fixed width: trailing zeros are dropped, and so is
  // a bare point.
  EXPECT_EQ(lwMarket::FormatRate(2.5f, 4), L"2.5");
  EXPECT_EQ(lwMarket::FormatRate(0.0f, 4), L"0");
}

// 16113 with one result (shop "a" of owner 01, an article of 10000
// copper) and the total 1; then a cash article priced 1234567.
TEST_F(MarketBrowseTest, SearchResultsShowTheirTabAndTheirPrices) {
  // After the result byte and the 32-bit number of entries come a shop and its article as a pair.
  // The total of the whole search closes the packet.
  Dispatch(16113, "00 01 00 00 00 " + Shop("61", "01", "01", "03", "01") + markettest::Article("A1", "02") +
                      "01 00 00 00");
  // The answer itself moves the window from the shop list to the search tab.
  EXPECT_EQ(QdMarket::Instance().m_byCurTab, lwMarket::TAB_SEARCH);
  EXPECT_TRUE(Shown(search, L"FRM_SEARCH_LIST_GROUP"));
  EXPECT_FALSE(Shown(search, L"FRM_SHOP_LIST_GROUP"));
  EXPECT_FALSE(Shown(main, L"BTN_ACTION"));
  std::vector<XUI::CXUI_Wnd*> kLines = Lines(L"FRM_SEARCH_LIST_GROUP");
  ASSERT_EQ(kLines.size(), 1u);
  EXPECT_EQ(kLines[0]->OwnerGuid(), GuidOf("01"));
  Kt::GUID kArticle;
  // A result line carries two keys: the shop's owner as its owner GUID and the article's GUID as
  // custom data. A purchase request needs both.
  ASSERT_TRUE(kLines[0]->CopyCustomDataTo(&kArticle, sizeof(kArticle)));
  EXPECT_EQ(kArticle, GuidOf("A1"));
  EXPECT_TRUE(Shown(kLines[0], L"FRM_ITEM_BGTYPE1"));
  EXPECT_EQ(Text(kLines[0], L"FRM_SHOP_HP"), L"3");
  // Its pop-up beside the mouse carries the shop and the article.
  XUI::Globals().mousePos = POINT3INT(100, 50, 0);
  lwMarketBuy::OnCallSearchListPopUpMenu(lwUIWnd(kLines[0]));
  XUI::CXUI_Wnd* pkPopup = manager->FindActive(L"SFRM_SEARCH_ITEM_POPUP");
  ASSERT_NE(pkPopup, nullptr);
  EXPECT_EQ(pkPopup->OwnerGuid(), GuidOf("01"));
  // The pop-up opens five to the right of the mouse and five below it: 100 + 5 and 50 + 5.
  EXPECT_EQ(pkPopup->Location().x, 105);
  EXPECT_EQ(pkPopup->Location().y, 55);
  // 10,000 copper is exactly 1 gold; the empty silver and copper places are written as 0.
  XUI::CXUI_Wnd* pkMoney = kLines[0]->GetControl(L"FRM_ITEM_MONEY1");
  EXPECT_EQ(Text(pkMoney, L"FRM_GOLD"), L"1");
  EXPECT_EQ(Text(pkMoney, L"FRM_SILVER"), L"0");
  EXPECT_EQ(Text(pkMoney, L"FRM_COPPER"), L"0");
  EXPECT_TRUE(pkMoney->VIsVisible());
  EXPECT_FALSE(Shown(kLines[0], L"FRM_ITEM_MONEY2"));

  // 64 is a count of 100 and 87 D6 12 00 the price 1,234,567, low byte first. The new answer
  // replaces the earlier result instead of adding a line.
  Dispatch(16113, "00 01 00 00 00 " + Shop("61", "01", "00", "00", "01") + CashArticle("A2", "64", "87 D6 12 00") +
                      "01 00 00 00");
  kLines = Lines(L"FRM_SEARCH_LIST_GROUP");
  ASSERT_EQ(kLines.size(), 1u);
  EXPECT_EQ(Text(kLines[0], L"FRM_ITEM_MONEY2"), L"1234567");
  // Cash prices use FRM_ITEM_MONEY2 and coin prices FRM_ITEM_MONEY1. The template has both, so the
  // one that does not apply has to be hidden.
  EXPECT_TRUE(Shown(kLines[0], L"FRM_ITEM_MONEY2"));
  EXPECT_FALSE(Shown(kLines[0], L"FRM_ITEM_MONEY1"));
  // 100 of the cash currency for 1234567: its rate to the price.
  EXPECT_EQ(Text(kLines[0], L"FRM_ITEM_LEVEL"), L"-");
}

TEST_F(MarketBrowseTest, ANumberSearchSendsTheNumberAndWaitsFiveSeconds) {
  lwMarketBrowse::ClearSearchInfoUI(lwUIWnd(search), 403041, 403042);
  // Clearing the search fields also chooses the search by item and writes the first text number it
  // is given, 403041, into the rank field.
  EXPECT_TRUE(dynamic_cast<XUI::CXUI_CheckButton*>(search->GetControl(L"CBTN_ITEM"))->GetCheckState());
  EXPECT_EQ(Text(search, L"SFRM_ITEM_LANK"), L"<403041>");
  // Type 92 becomes search item type 3, the 03 in the packet below.
  lwMarketBrowse::SelectItemType(92, 0);
  // A text of digits is sent as a number: the text's count is 0 and 1234 goes out as D2 04 00 00.
  dynamic_cast<XUI::CXUI_Edit*>(search->GetControl(L"EDT_SEARCH_VALUE"))->SetEditText(L"1234", false);
  XUI::CXUI_Wnd* pkButton = main->GetControl(L"BTN_SEARCH");
  Sent().clear();
  lwMarketBrowse::SearchItemList(lwUIWnd(search), lwUIWnd(pkButton));
  // 16110: no text, by item, 1234 as the sub type, type 3, levels 0 and 0,
  // rank 5, grade 7, no class, not only cash, from result 0.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes(
                        "EE 3E  00 00 00 00  00  D2 04 00 00  03  00 00 00 00  00 00 00 00  05 00 00 00  07 00 00 00"
                        "  00 00 00 00 00 00 00 00  00  00 00 00 00 00 00 00 00")}));
  // The search has started the cool-down. The button is off, and the second call below sends
  // nothing although it does not go through a click.
  EXPECT_FALSE(pkButton->IsEnable());
  EXPECT_EQ(QdMarket::Instance().m_byCurTab, lwMarket::TAB_SEARCH);
  lwMarketBrowse::SearchItemList(lwUIWnd(search), lwUIWnd(pkButton));
  EXPECT_EQ(Sent().size(), 1u);
  // SearchBtnState brings the button back once the cool-down is over; until then it leaves it off.
  lwMarketBrowse::SearchBtnState(lwUIWnd(pkButton));
  EXPECT_FALSE(pkButton->IsEnable());
  // Past the cool-down the button comes back and a search goes out again.
  QdMarket::Instance().m_fSearchBlockUntil = -1.0f;
  // A block time of -1 lies in the past, so the test does not have to wait out the five seconds.
  lwMarketBrowse::SearchBtnState(lwUIWnd(pkButton));
  EXPECT_TRUE(pkButton->IsEnable());
  lwMarketBrowse::SearchItemList(lwUIWnd(search), lwUIWnd(pkButton));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(MarketBrowseTest, ASearchTextOfFiftyCharactersIsSentAndOfFiftyOneRefused) {
  lwMarketBrowse::ClearSearchInfoUI(lwUIWnd(search), 403041, 403042);
  auto* pkValue = dynamic_cast<XUI::CXUI_Edit*>(search->GetControl(L"EDT_SEARCH_VALUE"));
  XUI::CXUI_Wnd* pkButton = main->GetControl(L"BTN_SEARCH");
  Sent().clear();
  markettest::ScriptBoxes kBoxes;
  kBoxes.Start();
  // The %d makes the box show the limit that was applied, 50.
  texts.SetText(7101, L"at most %d");
  pkValue->SetEditText(std::wstring(51, L'x'), false);
  lwMarketBrowse::SearchItemList(lwUIWnd(search), lwUIWnd(pkButton));
  EXPECT_EQ(kBoxes.Shown(), "at most 50/nil");
  kBoxes.Stop();
  EXPECT_TRUE(Sent().empty());
  // A refused text starts no cool-down, so the search with fifty characters can follow at once.
  EXPECT_TRUE(pkButton->IsEnable());
  pkValue->SetEditText(std::wstring(50, L'x'), false);
  lwMarketBrowse::SearchItemList(lwUIWnd(search), lwUIWnd(pkButton));
  ASSERT_EQ(Sent().size(), 1u);
  // Type, count 50, then the text.
  EXPECT_EQ(Sent()[0][2], 50);
  // A request without text is 45 bytes long, as in the number search above; fifty characters add
  // two bytes each.
  EXPECT_EQ(Sent()[0].size(), 45u + 100u);
}

TEST_F(MarketBrowseTest, SearchPagesAskTheServerFromThePagesFirstResult) {
  // The closing 19 is hexadecimal: 25 results in all, which makes three pages, though the packet
  // brings one of them.
  Dispatch(16113, "00 01 00 00 00 " + Shop("61", "01", "00", "00", "01") + markettest::Article("A1", "02") +
                      "19 00 00 00");
  Sent().clear();
  lwMarketBrowse::PrevSearchPageInfo();
  // Page 0 has no page before it, so no request goes out.
  EXPECT_TRUE(Sent().empty());
  lwMarketBrowse::NextSearchPageInfo();
  // The page moves on with the request and not with the answer, so this second call asks for
  // results from 20 instead of 10 again.
  lwMarketBrowse::NextSearchPageInfo();
  ASSERT_EQ(Sent().size(), 2u);
  // Start index 10, then 20, in the condition's last eight bytes.
  EXPECT_EQ(Sent()[0][Sent()[0].size() - 8], 10);
  EXPECT_EQ(Sent()[1][Sent()[1].size() - 8], 20);
  // Page 2 of 3 is the last.
  lwMarketBrowse::NextSearchPageInfo();
  EXPECT_EQ(Sent().size(), 2u);
  lwMarketBrowse::DrawSearchPageInfo(lwUIWnd(main->GetControl(L"SFRM_TITLEBAR")));
  EXPECT_EQ(Text(main, L"SFRM_TITLEBAR"), L"21-25/25");
}

TEST_F(MarketBrowseTest, TheSelectedShopIsEnteredAndTheBackButtonReturnsToTheList) {
  ReceiveShops(3);
  std::vector<XUI::CXUI_Wnd*> kLines = Lines(L"FRM_SHOP_LIST_GROUP");
  ASSERT_EQ(kLines.size(), 3u);
  Sent().clear();
  // No line is selected, so there is no shop to ask for.
  lwMarketBrowse::RequestEnterShop();
  EXPECT_TRUE(Sent().empty());
  lwMarketBrowse::OnClickListItem(lwUIWnd(kLines[0]));
  // The second click moves the mark: the first line loses its own, which leaves one selection for
  // the action button.
  lwMarketBrowse::OnClickListItem(lwUIWnd(kLines[1]));
  EXPECT_FALSE(Shown(kLines[0], L"FRM_ITEM_CLICK"));
  EXPECT_TRUE(Shown(kLines[1], L"FRM_ITEM_CLICK"));
  EXPECT_TRUE(main->GetControl(L"BTN_ACTION")->IsEnable());
  lwMarketBrowse::RequestEnterShop();
  // 16 3F is packet 16150. It carries the owner of the marked line, and the second shop belongs to
  // owner 02.
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("16 3F " + Guid("02"))}));
  // The owner is remembered with the request, before the goods arrive.
  EXPECT_EQ(QdMarketShopMgr::Instance().GetEnteredOwnerGuid(), GuidOf("02"));
  // Two articles come back, and the answer switches the window to the goods tab with one line for
  // each.
  Dispatch(16153, "00 02 00 00 00 " + markettest::Article("A1", "02") + markettest::Article("A2", "03"));
  EXPECT_EQ(QdMarket::Instance().m_byCurTab, lwMarket::TAB_SHOP_ITEMS);
  EXPECT_TRUE(Shown(search, L"FRM_SHOP_ITEM_GROUP"));
  EXPECT_EQ(Lines(L"FRM_SHOP_ITEM_GROUP").size(), 2u);
  EXPECT_EQ(Text(main, L"BTN_ACTION"), L"<403042>");
  // A search line's pop-up only: a shop line's has no article.
  lwMarketBuy::OnCallSearchListPopUpMenu(lwUIWnd(kLines[1]));
  EXPECT_EQ(manager->FindActive(L"SFRM_SEARCH_ITEM_POPUP"), nullptr);
  XUI::CXUI_Wnd* pkBack = main->GetControl(L"BTN_BACK_MOVE");
  EXPECT_TRUE(pkBack->VIsVisible());
  Sent().clear();
  // Going back changes the tab at once and asks the server for the shop list again.
  lwMarketBrowse::DrawShopListUpdate(lwUIWnd(pkBack));
  EXPECT_EQ(QdMarket::Instance().m_byCurTab, lwMarket::TAB_SHOP_LIST);
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("25 3F")}));
}

}  // namespace

namespace {

// Runs the market functions from script text instead of C++ calls. No window layout is loaded
// here, so the calls also have to cope with a market that has no window.
class MarketScriptsTest : public markettest::MarketTest {
 protected:
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    trade.emplace();
    MarketTest::SetUp();
  }
  void TearDown() override {
    Ports() = DispatchPorts();
    MarketTest::TearDown();
  }
};

TEST_F(MarketScriptsTest, TheWindowScriptsReachTheMarket) {
  // Type 92 sets search item type 3. For type 7 below, the second argument, 5, becomes the sub
  // type.
  Run("SelectItemType(92, 5)");
  EXPECT_EQ(QdMarKetSearchMgr::Instance().GetSearchItemType(), 3);
  Run("SelectItemType(7, 5)");
  EXPECT_EQ(QdMarKetSearchMgr::Instance().GetSearchSubType(), 5);
  // Without the market window nothing happens, nil windows included.
  Run("MarketTabChange(1) SearchItemList(nil, nil) OnClickListItem(nil) DrawShopPageInfo(nil)");
  // These two are checked for being registered and are not called.
  EXPECT_TRUE(Is("type(OutOpenMarket) == 'function' and type(SelectShopInOK) == 'function'"));
}

}  // namespace

namespace {

// The packets below spell these numbers by hand, low byte first, as E9 03, EA 03 and EB 03, so
// numbers and bytes have to change together.
constexpr int32_t kPlainItem = 1001;
constexpr int32_t kHugeItem = 1002;
constexpr int32_t kNotForSaleItem = 1003;

// An article of game money: its item number, count and price written out.
std::string ArticleOf(const char* guid, const char* item, const char* count, const char* price) {
  // Differs from CashArticle in the money kind, 00 for coins, and in taking the item number as
  // four bytes and the count as two.
  return Guid(guid) + "00 " + price + " 00 00 00 00  00 00 00 00 " + "00 00 00 00 00 00 00 00 00 00 " +
         "00 00 00 00 00 00 00 00 00 00 " + "00 00 00 00 00 00 00 00 " + Guid(guid) + item + " " + count +
         " 00 00 00 00 00 00 ";
}

// Goes on from the entered market to the inside of a shop. SetUp builds three item definitions,
// then lists, selects and enters shop 01; Offer plays the goods that the shop sends.
class MarketBuyTest : public MarketBrowseTest {
 protected:
  void SetUp() override {
    MarketBrowseTest::SetUp();
    CItemDefMgr::CONT_ROW kItems;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    for (int32_t iItemNo : {kPlainItem, kHugeItem, kNotForSaleItem}) {
      tagTblDefItem kRow;
      // The item's number also serves as the number of its ability row, so each definition leads
      // to its own entry in kAbils.
      kRow.m0[0] = iItemNo;
      kRow.abilRows[0] = iItemNo;
      kItems[tagTBL_KEY<int>(iItemNo)] = kRow;
    }
    // The plain and the huge item differ in ability 5014, 99 against 100,000,000. The item not for
    // sale has the value 0x20 in ability 5009 and otherwise the plain item's 99.
    kAbils[tagTBL_KEY<int>(kPlainItem)] = AbilRowOf<tagTblDefItemAbil>(kPlainItem, {{5014, 99}, {5015, 1}});
    kAbils[tagTBL_KEY<int>(kHugeItem)] = AbilRowOf<tagTblDefItemAbil>(kHugeItem, {{5014, 100000000}, {5015, 1}});
    kAbils[tagTBL_KEY<int>(kNotForSaleItem)] = AbilRowOf<tagTblDefItemAbil>(kNotForSaleItem, {{5009, 0x20}, {5014, 99}});
    // The definitions go into a program-wide manager, which is why TearDown builds it again with
    // empty tables.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
    // Shop 01 entered, its one article on the first line.
    ReceiveShops(1);
    // Selecting has to come before entering, because RequestEnterShop works from the marked line.
    lwMarketBrowse::OnClickListItem(lwUIWnd(Lines(L"FRM_SHOP_LIST_GROUP")[0]));
    lwMarketBrowse::RequestEnterShop();
  }
  void TearDown() override {
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    MarketBrowseTest::TearDown();
  }
  // Plays the shop's answer with this one article, replacing the goods shown before, and returns
  // its line. If the list does not end up with exactly one line, the result is null.
  XUI::CXUI_Wnd* Offer(const std::string& kArticle) {
    Dispatch(16153, "00 01 00 00 00 " + kArticle);
    std::vector<XUI::CXUI_Wnd*> kLines = Lines(L"FRM_SHOP_ITEM_GROUP");
    return kLines.size() == 1 ? kLines[0] : nullptr;
  }
  bool IsOpen(const wchar_t* pcId) {
    XUI::CXUI_Wnd* pkWnd = manager->FindActive(pcId);
    return pkWnd != nullptr && !pkWnd->IsClosed();
  }
  void SetMoney(int64_t i64Copper) { player.player.SetAbil64(513, i64Copper, false, false); }
};

// 3,000,000,000 copper is 00 5E D0 B2 00 00 00 00.
TEST_F(MarketBuyTest, APurchaseIsWeighedAgainstTheWholePriceAndSendsTheArticlesCount) {
  // The price is larger than a signed 32-bit number can hold, so a value cut on the way would show
  // in the gold text or in the money check.
  XUI::CXUI_Wnd* pkLine = Offer(ArticleOf("A1", "E9 03 00 00", "02 00", "00 5E D0 B2"));
  ASSERT_NE(pkLine, nullptr);
  lwMarketBrowse::OnClickListItem(lwUIWnd(pkLine));
  XUI::CXUI_Wnd* pkAction = main->GetControl(L"BTN_ACTION");
  // On the goods tab the action opens the purchase dialog for the marked line and turns the button
  // off.
  lwMarketBrowse::MarketAction(lwUIWnd(pkAction));
  EXPECT_FALSE(pkAction->IsEnable());
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_OPEN_MARKET_BUY");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(pkDialog->OwnerGuid(), GuidOf("01"));
  // 3,000,000,000 / 10,000 = 300,000 gold. That is the price of both pieces together and is not
  // multiplied by the count.
  EXPECT_EQ(Text(pkDialog->GetControl(L"FRM_ITEM_MONEY1"), L"FRM_GOLD"), L"300000");
  XUI::CXUI_Wnd* pkBuy = pkDialog->GetControl(L"BTN_BUY");
  int32_t iCount = 0;
  // The number to buy is kept as custom data on the buy button, the same button that is handed to
  // SelectBuyOK.
  ASSERT_TRUE(pkBuy->CopyCustomDataTo(&iCount, sizeof(iCount)));
  EXPECT_EQ(iCount, 2);
  Sent().clear();
  SetMoney(INT64_C(2999999999));
  // With one copper too little nothing is sent. The next try has exactly the price and goes
  // through.
  lwMarketBuy::SelectBuyOK(lwUIWnd(pkBuy));
  EXPECT_TRUE(Sent().empty());
  SetMoney(INT64_C(3000000000));
  lwMarketBuy::SelectBuyOK(lwUIWnd(pkBuy));
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("F2 3E " + Guid("01") + Guid("A1") + "02 00")}));
}

TEST_F(MarketBuyTest, HugeAmountsAreCountedOutAndAnItemNotForSaleIsRefused) {
  // 300 pieces at 7 copper each: the calculator asks how many.
  lwMarketBuy::OnCallItemBuyUI(lwUIWnd(Offer(ArticleOf("A1", "EA 03 00 00", "2C 01", "07 00 00 00"))));
  // 2C 01 is a count of 300. For a huge item in more than one piece the calculator comes first and
  // the purchase dialog stays shut.
  EXPECT_TRUE(IsOpen(L"SFRM_CALCULATOR"));
  EXPECT_FALSE(IsOpen(L"SFRM_OPEN_MARKET_BUY"));
  // Closed here, so that the next check of the calculator speaks for the next offer.
  manager->Close(L"SFRM_CALCULATOR");
  // One piece: the dialog, priced for the piece.
  lwMarketBuy::OnCallItemBuyUI(lwUIWnd(Offer(ArticleOf("A2", "EA 03 00 00", "01 00", "07 00 00 00"))));
  EXPECT_FALSE(IsOpen(L"SFRM_CALCULATOR"));
  ASSERT_TRUE(IsOpen(L"SFRM_OPEN_MARKET_BUY"));
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_OPEN_MARKET_BUY");
  EXPECT_EQ(Text(pkDialog->GetControl(L"FRM_ITEM_MONEY1"), L"FRM_COPPER"), L"7");
  manager->Close(L"SFRM_OPEN_MARKET_BUY");
  lwMarketBuy::OnCallItemBuyUI(lwUIWnd(Offer(ArticleOf("A3", "EB 03 00 00", "01 00", "07 00 00 00"))));
  // Count and price are the same as in the offer before, so the refusal comes from item 1003
  // itself. The dialog was closed above, and this call does not open it again.
  EXPECT_FALSE(IsOpen(L"SFRM_OPEN_MARKET_BUY"));
}

}  // namespace
