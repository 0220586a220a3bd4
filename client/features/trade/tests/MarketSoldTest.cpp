// The sold list tab: pages of eight sold entries with their charge and net
// money, the selection and the request for an entry's money.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdMarket.h"
#include "client/features/trade/lwMarket.h"
#include "client/features/trade/lwMarketSold.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/HandlePacket.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/script/QdTextLookup.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

using markettest::Guid;
using markettest::GuidOf;
using markettest::HexByte;
using markettest::Dispatch;
using markettest::DispatchReady;
using markettest::Packet;

// Builds one line of the sold list, numbered from 0. Price and net money each have a coin frame
// (MONEY1 and MONEY3) and a plain number (MONEY2 and MONEY4) for cash. FRM_ITEM_CLICK marks the
// selected line and starts hidden.
std::string SoldLine(int i) {
  const std::string kId = "FRM_SOLD_ITEM" + std::to_string(i);
  return "<FORM ID=\"" + kId + "\" W=\"300\" H=\"30\"><FORM ID=\"FRM_ITEM_NAME\" W=\"100\" H=\"10\"/>" +
         "<FORM ID=\"FRM_ITEM_MONEY1\" W=\"60\" H=\"10\"><FORM ID=\"FRM_GOLD\" W=\"20\" H=\"10\"/>"
         "<FORM ID=\"FRM_SILVER\" W=\"20\" H=\"10\"/><FORM ID=\"FRM_COPPER\" W=\"20\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_ITEM_MONEY2\" W=\"60\" H=\"10\"/>"
         "<FORM ID=\"FRM_ITEM_MONEY3\" W=\"60\" H=\"10\"><FORM ID=\"FRM_GOLD\" W=\"20\" H=\"10\"/>"
         "<FORM ID=\"FRM_SILVER\" W=\"20\" H=\"10\"/><FORM ID=\"FRM_COPPER\" W=\"20\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_ITEM_MONEY4\" W=\"60\" H=\"10\"/><FORM ID=\"FRM_ITEM_CHARGE\" W=\"20\" H=\"10\"/>"
         "<FORM ID=\"FRM_ITEM_BUYER\" W=\"50\" H=\"10\"/><FORM ID=\"FRM_ITEM_CLICK\" W=\"300\" H=\"30\" IS_VISIBLE=\"0\"/>"
         "</FORM>";
}

std::string SoldLayout() {
  std::string kLines;
  for (int i = 0; i < 8; ++i) kLines += SoldLine(i);
  return "<XUI><FORM ID=\"FRM_AUCTION_MAIN\" W=\"600\" H=\"400\">"
         "<BUTTON ID=\"BTN_SEARCH\" W=\"10\" H=\"10\"/><BUTTON ID=\"BTN_ITEM_REGIST\" W=\"10\" H=\"10\"/>"
         "<BUTTON ID=\"BTN_SALE_RESULT\" W=\"10\" H=\"10\"/><BUTTON ID=\"BTN_ACTION\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_SEARCH\" W=\"10\" H=\"10\"/><FORM ID=\"FRM_SALE_REG\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_SALE_LIST\" W=\"600\" H=\"300\">" +
         kLines + "<BUTTON ID=\"BTN_SELL_LIST_GETITEM\" W=\"50\" H=\"20\"/></FORM></FORM></XUI>";
}

// A sold entry: buyer "b", item 7, two of it, no enchantment, the price's
// eight bytes and money kind as written, no time, the charge in percent.
std::string SoldLog(int iGuid, const std::string& kPrice, const char* kind, const char* charge) {
  // HexByte adds a space after its two digits, and Guid wants the digits alone.
  const std::string kGuid = HexByte(iGuid).substr(0, 2);
  return Guid(kGuid.c_str()) + "01 00 00 00 62 00  07 00 00 00  02 00 " + Guid("00") + Guid("00") + kPrice + " " +
         kind + " 00 " + Guid("00") + charge + " 00 00 00 ";
}

class MarketSoldTest : public xuitest::XuiTest {
 protected:
  std::optional<markettest::TradeInstallScope> trade;
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(SoldLayout()));
    ASSERT_TRUE(DispatchReady());
    trade.emplace();
    texts.SetText(403056, L"%d-%d/%d");
    // The global text table points at a member of this fixture, so TearDown must clear it before
    // the fixture is destroyed.
    g_pkTT = &texts;
    QdMarket& kMarket = QdMarket::Instance();
    kMarket.Clear();
    // The singleton keeps its state between tests. The log and the page are reset here besides the
    // call to Clear, so that page numbers start at 0.
    kMarket.m_kSaleLog.clear();
    kMarket.m_iSalePage = 0;
    Dispatch(16159, "");
    main = manager->FindActive(L"FRM_AUCTION_MAIN");
    ASSERT_NE(main, nullptr);
    tab = main->GetControl(L"FRM_SALE_LIST");
  }
  void TearDown() override {
    QdMarket::Instance().Clear();
    g_pkTT = nullptr;
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }

  // The closing sale-log notice with the entries, limit 50.
  void ReceiveSold(const std::string& kLogs, int n) {
    // The count is four bytes with the low one first, and HexByte fills just the lowest, so n must
    // stay below 256. The final 32 is hexadecimal for the limit of 50.
    Dispatch(16168, "25 " + HexByte(n) + "00 00 00 " + kLogs + "00 00 00 00 00 00 00 00  32 00 00 00");
  }
  // n entries of 1000 copper at 10 percent, GUID bytes 10, 11, ...
  void ReceiveSold(int n) {
    std::string kLogs;
    // E8 03 is 1000 with the low byte first, and 0A is 10 percent. The GUIDs rise with i, so entry
    // i of the first page is found on line i.
    for (int i = 0; i < n; ++i) kLogs += SoldLog(0x10 + i, "E8 03 00 00 00 00 00 00", "00", "0A");
    ReceiveSold(kLogs, n);
  }
  XUI::CXUI_Wnd* Line(int i) { return tab->GetControl(L"FRM_SOLD_ITEM" + std::to_wstring(i)); }
  std::wstring PageText() {
    XUI::CXUI_Wnd* pkTarget = tab->GetControl(L"FRM_SOLD_ITEM0")->GetControl(L"FRM_ITEM_BUYER");
    lwMarketSold::DrawSoldPageInfo(lwUIWnd(pkTarget));
    return pkTarget->Text();
  }
  std::wstring Coin(int iLine, const wchar_t* pcFrame, const wchar_t* pcCoin) {
    return Line(iLine)->GetControl(pcFrame)->GetControl(pcCoin)->Text();
  }
  // The capture's list is handed out by reference, so a test can clear it between steps.
  std::vector<vtest::Bytes>& Sent() { return PacketCapture::Sent(); }

  PacketCapture capture;
  QdTextLookup texts;
  XUI::CXUI_Wnd* main = nullptr;
  XUI::CXUI_Wnd* tab = nullptr;
};

TEST_F(MarketSoldTest, TwentyEntriesShowEightAPage) {
  ReceiveSold(20);
  lwMarket::MarketTabChange(lwMarket::TAB_SALE_LIST);
  EXPECT_TRUE(tab->VIsVisible());
  EXPECT_EQ(PageText(), L"1-8/20");
  lwMarketSold::NextSoldPageInfo();
  lwMarketSold::NextSoldPageInfo();
  EXPECT_EQ(QdMarket::Instance().m_iSalePage, 2);
  EXPECT_EQ(PageText(), L"17-20/20");
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Line(i)->VIsVisible(), i < 4) << i;
  lwMarketSold::PrevSoldPageInfo();
  lwMarketSold::PrevSoldPageInfo();
  // One step more than there are pages to go back: the index stops at 0 instead of turning
  // negative.
  lwMarketSold::PrevSoldPageInfo();
  EXPECT_EQ(QdMarket::Instance().m_iSalePage, 0);
  EXPECT_EQ(PageText(), L"1-8/20");
}

TEST_F(MarketSoldTest, ShortListsCountFromZeroWhenEmpty) {
  // The first number is normally the page's start plus one. An empty list must give 0 there, not
  // 1.
  EXPECT_EQ(PageText(), L"0-0/0");
  // Eight entries fill the page exactly, the edge case in which the last line must still be shown.
  ReceiveSold(8);
  lwMarketSold::DrawSoldPage();
  EXPECT_EQ(PageText(), L"1-8/8");
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Line(i)->VIsVisible()) << i;
}

// 1,000,000 copper (40 42 0F 00) at 3 percent, then 155 cash (9B) at 10.
TEST_F(MarketSoldTest, ALineShowsTheChargeAndTheMoneyLeftAfterIt) {
  ReceiveSold(SoldLog(0x10, "40 42 0F 00 00 00 00 00", "00", "03") + SoldLog(0x11, "9B 00 00 00 00 00 00 00", "01", "0A"), 2);
  lwMarketSold::DrawSoldPage();
  EXPECT_EQ(Line(0)->GetControl(L"FRM_ITEM_CHARGE")->Text(), L"3%");
  EXPECT_EQ(Coin(0, L"FRM_ITEM_MONEY1", L"FRM_GOLD"), L"100");
  // 3 percent of 1,000,000 is 30,000, which leaves 970,000 copper: 97 gold and no silver.
  EXPECT_EQ(Coin(0, L"FRM_ITEM_MONEY3", L"FRM_GOLD"), L"97");
  EXPECT_EQ(Coin(0, L"FRM_ITEM_MONEY3", L"FRM_SILVER"), L"0");
  EXPECT_EQ(Line(0)->GetControl(L"FRM_ITEM_BUYER")->Text(), L"b");
  EXPECT_EQ(Line(1)->GetControl(L"FRM_ITEM_MONEY2")->Text(), L"155");
  // 10 percent of 155 is 15.5. The charge loses its fraction and becomes 15, so 140 is left.
  EXPECT_EQ(Line(1)->GetControl(L"FRM_ITEM_MONEY4")->Text(), L"140");
  // A line paid in cash uses the plain number, so its coin frame has to be hidden.
  EXPECT_FALSE(Line(1)->GetControl(L"FRM_ITEM_MONEY3")->VIsVisible());
}

TEST_F(MarketSoldTest, TheSelectedEntrysMoneyIsAskedForAndItsAnswerRemovesIt) {
  ReceiveSold(3);
  lwMarketSold::DrawSoldPage();
  XUI::CXUI_Wnd* pkButton = tab->GetControl(L"BTN_SELL_LIST_GETITEM");
  Sent().clear();
  // With no line selected the request does nothing.
  lwMarketSold::RequestSoldReceive(lwUIWnd(tab));
  EXPECT_TRUE(Sent().empty());
  lwMarketSold::BuildItemCheckUpdate(lwUIWnd(Line(0)));
  lwMarketSold::BuildItemCheckUpdate(lwUIWnd(Line(1)));
  EXPECT_FALSE(Line(0)->GetControl(L"FRM_ITEM_CLICK")->VIsVisible());
  EXPECT_TRUE(Line(1)->GetControl(L"FRM_ITEM_CLICK")->VIsVisible());
  EXPECT_TRUE(pkButton->IsEnable());
  lwMarketSold::RequestSoldReceive(lwUIWnd(tab));
  EXPECT_EQ(Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("FE 3E " + Guid("11"))}));
  // The button stays off and the wait flag on until the answer arrives, which keeps the same money
  // from being asked for twice.
  EXPECT_FALSE(pkButton->IsEnable());
  EXPECT_TRUE(QdMarket::Instance().m_bRequestWait);
  // The answer is a bare result without a GUID, so the entry to remove must be remembered from the
  // request.
  Dispatch(16129, "00");
  EXPECT_EQ(QdMarket::Instance().m_kSaleList.size(), 2u);
  EXPECT_EQ(QdMarket::Instance().m_kSaleList.count(GuidOf("11")), 0u);
  EXPECT_FALSE(Line(2)->VIsVisible());
  EXPECT_TRUE(pkButton->IsEnable());
  EXPECT_FALSE(QdMarket::Instance().m_bRequestWait);
}

}  // namespace
