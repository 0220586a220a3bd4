#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "base/text/TextConvert.h"
#include "client/actor/QdPilotMan.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/housing/QdHomeListMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/TradeInstall.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tagCashShopArticle.h"
#include "client/features/trade/tagCashShopBuyRequest.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/features/trade/tests/TradeInstallScope.h"
#include "client/net/ports/DispatchPorts.h"
#include "client/net/tests/NeutralDispatchRegistry.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"
#include "xui/tests/XuiFixture.h"
#include "xui/widgets/CXUI_Edit.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/features/trade/tagCashShopGiftRequest.h"

namespace {

using markettest::Dispatch;
using markettest::GuidOf;
using markettest::Packet;

constexpr const char* kCashShopLayout = R"(<XUI>
  <FORM ID="FRM_CASH_SHOP" W="400" H="300"><CHECK_BUTTON ID="CBTN_TAB0" W="10" H="10"/>
    <FORM ID="FRM_GOODS" W="50" H="50"><BUTTON ID="BTN_BUY" W="10" H="10"/></FORM>
    <FORM ID="FRM_DAY_GOODS" W="50" H="50"><BUTTON ID="BTN_BUY" W="10" H="10"/><FORM ID="FRM_DAY" W="10" H="10"/></FORM>
    <FORM ID="FRM_RANK" W="100" H="50">
      <FORM ID="FRM_RANK_ELE0" W="100" H="20"><FORM ID="FRM_CASH_TEXT" W="50" H="20"/></FORM>
      <FORM ID="FRM_RANK_ELE1" W="100" H="20"><FORM ID="FRM_CASH_TEXT" W="50" H="20"/></FORM>
    </FORM>
    <FORM ID="FRM_LIMITED" W="100" H="90">
      <FORM ID="FRM_LIMITED_ELE0" W="100" H="30"><FORM ID="FRM_REMAIN" W="50" H="20"/></FORM>
      <FORM ID="FRM_LIMITED_ELE1" W="100" H="30"><FORM ID="FRM_REMAIN" W="50" H="20"/></FORM>
    </FORM>
    <FORM ID="FRM_BEST" W="100" H="90">
      <FORM ID="FRM_BEST_ELE0" W="100" H="30"><FORM ID="FRM_CASH_TEXT" W="50" H="20"/><FORM ID="IMG_ICON" W="9" H="9"/></FORM>
      <FORM ID="FRM_BEST_ELE1" W="100" H="30"><FORM ID="FRM_CASH_TEXT" W="50" H="20"/><FORM ID="IMG_ICON" W="9" H="9"/></FORM>
      <FORM ID="FRM_BEST_ELE2" W="100" H="30"><FORM ID="FRM_CASH_TEXT" W="50" H="20"/><FORM ID="IMG_ICON" W="9" H="9"/></FORM>
      <FORM ID="FRM_BEST_ELE3" W="100" H="30"><FORM ID="FRM_CASH_TEXT" W="50" H="20"/><FORM ID="IMG_ICON" W="9" H="9"/></FORM>
    </FORM>
  </FORM>
  <FORM ID="FRM_CASH_SHOP_BG" W="10" H="10"/>
  <FORM ID="FRM_GIFT_RECV" W="10" H="10"/>
  <FORM ID="SFRM_CASHSHOP_BUY" W="200" H="100">
    <BUTTON ID="BTN_BUY" W="10" H="10"/><FORM ID="FRM_NAME" W="100" H="10"/>
    <FORM ID="FRM_COST" W="50" H="10"/><FORM ID="FRM_CASH" W="50" H="10"/><FORM ID="FRM_TOTAL" W="50" H="10"/>
    <FORM ID="FRM_TOTAL_TOL" W="50" H="10"/><FORM ID="FRM_TOTAL_HAPPYCOIN" W="50" H="10"/>
  </FORM>
  <FORM ID="SFRM_CASHSHOP_RENEW" W="200" H="100">
    <BUTTON ID="BTN_BUY" W="10" H="10"/><FORM ID="FRM_NAME" W="100" H="10"/>
    <FORM ID="FRM_COST" W="50" H="10"/><FORM ID="FRM_CASH" W="50" H="10"/><FORM ID="FRM_TOTAL" W="50" H="10"/>
  </FORM>
  <FORM ID="SFRM_GIFT_SEND" W="200" H="100">
    <BUTTON ID="BTN_BUY" W="10" H="10"/><EDIT ID="EDT_NAME" W="100" H="10"/><EDIT ID="EDT_COMMENT" W="100" H="10"/>
    <FORM ID="FRM_NAME" W="100" H="10"/><FORM ID="FRM_COST" W="50" H="10"/>
  </FORM>
  <FORM ID="BASKET_ROW" W="100" H="20"><FORM ID="FRM_NAME" W="50" H="10"/></FORM>
  <FORM ID="SFRM_CASHSHOP_ALL_BUY" W="200" H="100">
    <LIST ID="LIST_PREVIEW_ITEM" W="100" H="60" ELEMENT_ID="BASKET_ROW"/>
    <FORM ID="FRM_COST" W="50" H="10"/><FORM ID="FRM_CASH" W="50" H="10"/><FORM ID="FRM_TOTAL" W="50" H="10"/>
  </FORM>
</XUI>)";

// The 28 bytes of an article: 7 periods, price 300 (sale 200), renew 90
// (sale 80), value 5, buy sale on, renew sale off, cash, time unit 1.
constexpr const char* kArticleHex =
    "07 00 00 00 2C 01 00 00 C8 00 00 00 5A 00 00 00 50 00 00 00 05 00 00 00 01 00 00 01";

tagCashShopArticle Article() {
  std::array<uint8_t, tagCashShopArticle::kBytes> kBytes{};
  const vtest::Bytes kHex = vtest::HexBytes(kArticleHex);
  std::copy(kHex.begin(), kHex.end(), kBytes.begin());
  return tagCashShopArticle::FromBytes(kBytes);
}

// Goods 101 (item 30301) selling the article above.
CONT_CASHSHOP_TABLE2 Catalogue() {
  SCashShopRecord2 kGoods;
  kGoods.iValue1 = 101;
  kGoods.iValue2 = 1;
  kGoods.kText2 = L"Red potion";
  kGoods.kText3 = L"a\r\nb";
  kGoods.kValues = {30301 | (uint64_t{1} << 32)};
  std::array<uint8_t, 28> kBlock{};
  const vtest::Bytes kHex = vtest::HexBytes(kArticleHex);
  std::copy(kHex.begin(), kHex.end(), kBlock.begin());
  kGoods.kBlocks.kBlocks[{1, 7, 0, 0, 0}] = kBlock;
  return {{101, kGoods}};
}

// A world whose ground attributes the test sets; nothing else is asked.
class GroundRegistry : public NeutralDispatchRegistry {
 public:
  uint32_t groundAttr = 0;
  bool HasWorld() override { return true; }
  bool IsGroundAttr(uint32_t mask) override { return (groundAttr & mask) != 0; }
};

class CashShopTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    // Saved first: a failed assertion below still runs the tear-down.
    previousTexts = g_pkTT;
    previousServices = &UIScriptServices();
    previousLimited = Kt::TSingleton<CTableDataManager>::Instance().GetCashShopTable3();
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kCashShopLayout));
    ASSERT_TRUE(markettest::DispatchReady());
    trade.emplace();
    boxes.Start();
    boxes.RunScript(
        "function CheckActionForEnterCashShop() return true end "
        "function CommonMsgBoxByText(t, k) boxes[#boxes + 1] = t:GetStr() .. '/' .. tostring(k) end");
    SetUIScriptServices(&warnings);
    g_pkTT = &texts;
    for (int32_t iText : {700144, 1919, 1938, 403062, 3540, 403262, 1901, 1902, 1848, 90004, 1846}) {
      texts.SetText(iText, L"<" + std::to_wstring(iText) + L">");
    }
    texts.SetText(790217, L"wait %d");
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().Build(GuidOf("C1"), Catalogue(), {});
    Ports().registry = &ground;
    PacketCapture::Sent().clear();
  }
  void TearDown() override {
    lwCashShop::ReleaseInputLock();
    QdHomeListMgr::Instance().SetCashShopOpen(false);
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().SetBonusMileage(nullptr);
    Kt::TSingleton<CTableDataManager>::Instance().SetCashShopTable3(previousLimited);
    boxes.Stop();
    g_pkTT = previousTexts;
    SetUIScriptServices(previousServices);
    Ports() = DispatchPorts();
    XuiTest::TearDown();
  }
  bool ShopOpen() {
    const XUI::CXUI_Wnd* pkShop = manager->FindActive(L"FRM_CASH_SHOP");
    return pkShop != nullptr && !pkShop->IsClosed();
  }
  static std::string Text(XUI::CXUI_Wnd* pkDialog, const wchar_t* pcId) {
    return MB(pkDialog->GetControl(pcId)->Text());
  }

  QdTextLookup* previousTexts = nullptr;
  QdUIScriptServices* previousServices = nullptr;
  CONT_CASHSHOP_TABLE3 previousLimited;
  std::optional<markettest::TradeInstallScope> trade;
  markettest::ScriptBoxes boxes;
  markettest::WarningRecorder warnings;
  QdTextLookup texts;
  PacketCapture capture;
  markettest::LocalPlayer local;
  GroundRegistry ground;
};

TEST(CashShopRecordsTest, AnArticleReadsItsPackedFieldsAndThePricesInForce) {
  const tagCashShopArticle kArticle = Article();
  EXPECT_EQ(kArticle.iPeriod, 7);
  EXPECT_EQ(kArticle.dwValue, 5u);
  EXPECT_EQ(kArticle.byMileage, 0);
  EXPECT_EQ(kArticle.byTimeUnit, 1);
  EXPECT_EQ(kArticle.BuyPrice(), 200u) << "the buy sale is on";
  EXPECT_EQ(kArticle.RenewPrice(), 90u) << "the renew sale is off";
}

TEST(CashShopRecordsTest, APurchaseOfOneGoodsIs40Bytes) {
  tagCashShopBuyRequest kRequest(GuidOf("C1"));
  kRequest.kEntries.push_back({101, 1, 7});
  kRequest.i64Mileage = 3;
  kRequest.byBuyKind = 2;
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  EXPECT_EQ(kPacket.Data(), vtest::HexBytes("4E 3F 02 01 00 00 00 65 00 00 00 01 07 00 00 00 "
                                            "03 00 00 00 00 00 00 00 " + markettest::Guid("C1")));
}

TEST(CashShopRecordsTest, AGiftWithEmptyTextsIs43Bytes) {
  tagCashShopGiftRequest kRequest(GuidOf("C1"));
  kRequest.dwGoodsNo = 101;
  kRequest.byTimeUnit = 1;
  kRequest.iPeriod = 7;
  Kt::Stream kPacket;
  kRequest.WriteToPacket(kPacket);
  EXPECT_EQ(kPacket.Data(), vtest::HexBytes("56 3F 65 00 00 00 01 07 00 00 00 00 00 00 00 00 00 00 00 "
                                            "00 00 00 00 00 00 00 00 " + markettest::Guid("C1")));
}

// Seven received gifts and one sent, filed by their flag and paged by five.
TEST(CashShopGiftPagesTest, EachListIsPagedByFiveAndAPageIsAppended) {
  std::vector<tagCashShopGift> kGifts;
  for (int32_t i = 1; i <= 8; ++i) {
    tagCashShopGift kGift;
    kGift.iGoodsNo = i;
    kGift.byReceived = i == 4 ? 0 : 1;
    kGifts.push_back(kGift);
  }
  QdCashShop& kShop = QdCashShop::Instance();
  kShop.SetGiftList(kGifts);
  const auto kGoods = [](const std::vector<tagCashShopGift>& kPage) {
    std::vector<int32_t> kOut;
    for (const tagCashShopGift& kGift : kPage) kOut.push_back(kGift.iGoodsNo);
    return kOut;
  };
  std::vector<tagCashShopGift> kPage;
  kShop.GetFlaggedGiftPage(kPage, 0);
  EXPECT_EQ(kGoods(kPage), (std::vector<int32_t>{1, 2, 3, 5, 6}));
  kShop.GetFlaggedGiftPage(kPage, 1);
  EXPECT_EQ(kGoods(kPage), (std::vector<int32_t>{1, 2, 3, 5, 6, 7, 8})) << "appended";
  for (const int32_t iPage : {2, -1}) {
    kPage.clear();
    kShop.GetFlaggedGiftPage(kPage, iPage);
    EXPECT_TRUE(kPage.empty()) << iPage;
  }
  kShop.GetUnflaggedGiftPage(kPage, 0);
  EXPECT_EQ(kGoods(kPage), (std::vector<int32_t>{4}));
  kPage.clear();
  kShop.GetUnflaggedGiftPage(kPage, 1);
  EXPECT_TRUE(kPage.empty());
  kShop.Clear();
}

TEST_F(CashShopTest, EachResultCodeShowsItsMessage) {
  struct Case {
    uint32_t code;
    int32_t value;
    std::string boxes;
    std::vector<std::wstring> warnings;
  };
  const Case kCases[] = {
      {0, 0, "", {}},
      {3, 0, "1922/1", {}},
      {11, 0, "", {L"<700144>", L"<1919>"}},
      {12, 0, "1932/1", {}},
      {15, 0, "1939/1", {}},
      {16, 0, "1935/1", {}},
      {19, 5, "wait 5/1", {}},
      {21, 0, "3570/1", {}},
      {23, 0, "1942/1", {}},
  };
  for (const Case& c : kCases) {
    boxes.Clear();
    warnings.warnings.clear();
    EXPECT_EQ(lwCashShop::CheckResult(c.code, c.value), c.code == 0) << c.code;
    EXPECT_EQ(boxes.Shown(), c.boxes) << c.code;
    EXPECT_EQ(warnings.warnings, c.warnings) << c.code;
  }
}

TEST_F(CashShopTest, EnteringSendsTheCatalogueOnlyWhereTheGroundAllowsTheShop) {
  struct Case {
    uint32_t ground;
    bool sent;
  };
  for (const Case& c : {Case{0, true}, Case{0x1, false}, Case{0x1 | 0x80, true}, Case{0x1 | 0x2000, true},
                        Case{0x80000, false}}) {
    PacketCapture::Sent().clear();
    warnings.warnings.clear();
    ground.groundAttr = c.ground;
    lwCashShop::CallCashShop();
    EXPECT_EQ(PacketCapture::Sent().size(), c.sent ? 1u : 0u) << c.ground;
    EXPECT_EQ(warnings.warnings.size(), c.sent ? 0u : 1u) << c.ground;
    EXPECT_EQ(QdHomeListMgr::Instance().IsUseCashShop(), c.sent) << c.ground;
    QdHomeListMgr::Instance().SetCashShopOpen(false);
  }
  ground.groundAttr = 0;
  lwCashShop::CallCashShop();
  EXPECT_EQ(PacketCapture::Sent().back(), vtest::HexBytes("5A 3F " + markettest::Guid("C1")));
}

std::string Zeros(int iBytes) {
  std::string kHex;
  for (int i = 0; i < iBytes; ++i) kHex += "00 ";
  return kHex;
}

// A gift record: identifier, the other party "a", a null send time, goods
// 101, an empty message, the received flag, 0, 0.
std::string GiftHex(const char* pcGuid, bool bReceived) {
  return markettest::Guid(pcGuid) + "01 00 00 00 61 00 " + Zeros(16) + "65 00 00 00 00 00 00 00 " +
         (bReceived ? "01 " : "00 ") + "00 00 00 00 00";
}

// One received and one sent gift, one rank line.
TEST_F(CashShopTest, ASuccessfulEnterAnswerStoresTheListsOpensTheShopAndLocksTheInput) {
  QdHomeListMgr::Instance().SetCashShopOpen(true);
  Dispatch(16221, "00 00 00 00 02 00 00 00 " + GiftHex("A1", true) + GiftHex("A2", false) +
                      "01 00 00 00 01 00 00 00 62 00 09 00 00 00 00 00 00 00");
  const QdCashShop& kShop = QdCashShop::Instance();
  ASSERT_EQ(kShop.GetReceivedGifts().size(), 1u);
  EXPECT_EQ(kShop.GetReceivedGifts()[0].kName, L"a");
  EXPECT_EQ(kShop.GetSentGifts().size(), 1u);
  ASSERT_EQ(kShop.GetRankList().size(), 1u);
  EXPECT_EQ(kShop.GetRankList()[0].i64Amount, 9);
  EXPECT_TRUE(ShopOpen());
  // The ranking shows its one line; the second cell stays empty.
  const XUI::CXUI_Wnd* pkRanks = manager->FindActive(L"FRM_CASH_SHOP")->GetControl(L"FRM_RANK");
  EXPECT_EQ(pkRanks->GetControl(L"FRM_RANK_ELE0")->Text(), L"b");
  EXPECT_EQ(pkRanks->GetControl(L"FRM_RANK_ELE0")->GetControl(L"FRM_CASH_TEXT")->Text(), L"9 <403062>");
  EXPECT_EQ(pkRanks->GetControl(L"FRM_RANK_ELE1")->Text(), L"");
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
  EXPECT_TRUE(QdHomeListMgr::Instance().IsUseCashShop());
  lwCashShop::ExitCashShop();
  EXPECT_FALSE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
  EXPECT_FALSE(QdHomeListMgr::Instance().IsUseCashShop());
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("66 3F")}));
}

// The shop window's closing alone leaves the player in the shop; the leave
// its layout's scripts send lets him go.
TEST_F(CashShopTest, ThePlayerIsLetGoByTheLeaveNotByTheWindowsClosing) {
  QdHomeListMgr::Instance().SetCashShopOpen(true);
  Dispatch(16221, "00 00 00 00 00 00 00 00 00 00 00 00");
  ASSERT_TRUE(ShopOpen());
  ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
  manager->Close(L"FRM_CASH_SHOP_BG");
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock)) << "another window";
  manager->Close(L"FRM_CASH_SHOP");
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock)) << "the window only closed";
  EXPECT_TRUE(PacketCapture::Sent().empty());
  boxes.RunScript("SendExitCashShop()");
  EXPECT_FALSE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("66 3F")}));

  // Outside the shop a closing window touches no lock another feature took.
  QdHomeListMgr::Instance().SetCashShopOpen(false);
  Kt::TSingleton<QdPilotMan>::Instance().LockPlayerInput({lwCashShop::kShopInputLock, false});
  manager->Activate(L"FRM_CASH_SHOP", false, L"");
  manager->Close(L"FRM_CASH_SHOP");
  EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
}

// A failed answer shows its result and opens the shop over the lists of the
// last visit; a cut list keeps the records read whole and stops the read.
TEST_F(CashShopTest, AFailedOrCutEnterAnswerStillOpensTheShop) {
  struct Case {
    std::string answer;
    size_t received;
    size_t ranks;
    const wchar_t* firstRankShown;  // a failed answer shows no ranking
  };
  const std::string kLongName = "15 00 00 00 " + Zeros(42);
  const Case kCases[] = {
      {"0C 00 00 00", 1, 1, L""},
      {"00 00 00 00 05 00 00 00 " + GiftHex("A1", true) + GiftHex("A2", true) + "01", 2, 0, L""},
      {"00 00 00 00 02 00 00 00 " + GiftHex("A1", true) + markettest::Guid("A2") + kLongName, 1, 0, L""},
      {"00 00 00 00 00 00 00 00 03 00 00 00 01 00 00 00 62 00 09 00 00 00 00 00 00 00 " + kLongName, 0, 1, L"b"},
  };
  for (const Case& c : kCases) {
    tagCashShopGift kOld;
    kOld.byReceived = 1;
    QdCashShop::Instance().SetGiftList({kOld});
    QdCashShop::Instance().SetRankList({{L"old", 4}});
    QdHomeListMgr::Instance().SetCashShopOpen(true);
    Dispatch(16221, c.answer);
    EXPECT_TRUE(ShopOpen()) << c.answer;
    EXPECT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock)) << c.answer;
    EXPECT_TRUE(QdHomeListMgr::Instance().IsUseCashShop()) << c.answer;
    EXPECT_EQ(QdCashShop::Instance().GetReceivedGifts().size(), c.received) << c.answer;
    EXPECT_EQ(QdCashShop::Instance().GetRankList().size(), c.ranks) << c.answer;
    if (const XUI::CXUI_Wnd* shop = manager->FindActive(L"FRM_CASH_SHOP")) {
      EXPECT_EQ(shop->GetControl(L"FRM_RANK")->GetControl(L"FRM_RANK_ELE0")->Text(), c.firstRankShown) << c.answer;
    }
    lwCashShop::ExitCashShop();
    if (XUI::CXUI_Wnd* shop = manager->FindActive(L"FRM_CASH_SHOP")) shop->Close(false);
  }
  EXPECT_EQ(boxes.Shown(), "1932/1");
}

TEST_F(CashShopTest, TheEnterAnswerShowsTheBestGroupByDisplayOrder) {
  // Goods 102 (order 2, 300), 103 (order 1, on sale at 40 of 50) and 104
  // (order 1, no article) are of the best group (6); goods 101 is not.
  CONT_CASHSHOP_TABLE2 kTable = Catalogue();
  const std::pair<int32_t, uint16_t> kBest[] = {{102, 2}, {103, 1}, {104, 1}};
  for (const auto& [iGoodsNo, wOrder] : kBest) {
    SCashShopRecord2& kRow = kTable[iGoodsNo];
    kRow.iValue1 = iGoodsNo;
    kRow.byValue6 = 6;
    kRow.wValue = wOrder;
  }
  // Seven days; buy price 300 (2C 01), or 50 (32) on sale at 40 (28).
  const auto Block = [](const char* hex) {
    std::array<uint8_t, 28> kBlock{};
    const vtest::Bytes kHex = vtest::HexBytes(hex);
    std::copy(kHex.begin(), kHex.end(), kBlock.begin());
    return kBlock;
  };
  kTable[102].kBlocks.kBlocks[{1, 7, 0, 0, 0}] =
      Block("07000000 2C010000 00000000 00000000 00000000 00000000 00 00 00 01");
  kTable[103].kBlocks.kBlocks[{1, 7, 0, 0, 0}] =
      Block("07000000 32000000 28000000 00000000 00000000 00000000 01 00 00 01");
  QdCashShop::Instance().Build(GuidOf("C1"), kTable, {});
  QdHomeListMgr::Instance().SetCashShopOpen(true);
  Dispatch(16221, "00 00 00 00 00 00 00 00 00 00 00 00");
  ASSERT_TRUE(ShopOpen());
  const XUI::CXUI_Wnd* pkBest = manager->FindActive(L"FRM_CASH_SHOP")->GetControl(L"FRM_BEST");
  std::string kShown;
  for (const wchar_t* pcCell : {L"FRM_BEST_ELE0", L"FRM_BEST_ELE1", L"FRM_BEST_ELE2", L"FRM_BEST_ELE3"}) {
    const XUI::CXUI_Wnd* pkCell = pkBest->GetControl(pcCell);
    kShown += "[" + MB(pkCell->GetControl(L"FRM_CASH_TEXT")->Text()) + "]";
    EXPECT_FALSE(pkCell->GetControl(L"IMG_ICON")->VIsVisible());
  }
  EXPECT_EQ(kShown, "[40<403062>][][300<403062>][]");
}

TEST_F(CashShopTest, TheConnectionsFlushLeavesTheShopAndItsLists) {
  QdHomeListMgr::Instance().SetCashShopOpen(true);
  Dispatch(16221, "00 00 00 00 01 00 00 00 " + GiftHex("A1", true) + "01 00 00 00 01 00 00 00 62 00 09 00 00 00 00 00 00 00");
  ASSERT_TRUE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
  FlushTrade();
  EXPECT_FALSE(QdHomeListMgr::Instance().IsUseCashShop());
  EXPECT_FALSE(Kt::TSingleton<QdPilotMan>::Instance().HasKeyLock(lwCashShop::kShopInputLock));
  EXPECT_TRUE(QdCashShop::Instance().GetReceivedGifts().empty());
  EXPECT_TRUE(QdCashShop::Instance().GetRankList().empty());
}

TEST_F(CashShopTest, TheBuyDialogShowsThePriceAndItsConfirmSendsThePurchase) {
  local.player.SetAbil64(570, 500, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  const int32_t iGoods = 101;
  pkCell->SetCustomData(&iGoods, sizeof iGoods);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 0);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_BUY");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "200");
  EXPECT_EQ(Text(pkDialog, L"FRM_CASH"), "500");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "300");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 2, 0);
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("4E 3F 02 01 00 00 00 65 00 00 00 01 07 00 00 00 "
                                                       "00 00 00 00 00 00 00 00 " + markettest::Guid("C1"))}));
  EXPECT_TRUE(pkDialog->IsClosed());
}

// A cell with a day control buys the article the control holds; without
// one held, nothing opens and no box shows, though the goods has articles.
TEST_F(CashShopTest, ACellsDayControlChoosesTheArticle) {
  local.player.SetAbil64(570, 500, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_DAY_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 101);
  EXPECT_EQ(manager->FindActive(L"SFRM_CASHSHOP_BUY"), nullptr);
  EXPECT_EQ(boxes.Shown(), "");
  // 7 periods of unit 1 for 150.
  const vtest::Bytes kArticle =
      vtest::HexBytes("07 00 00 00 96 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01");
  pkCell->GetControl(L"FRM_DAY")->SetCustomData(kArticle.data(), kArticle.size());
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 101);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_BUY");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "150");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "350");
}

TEST_F(CashShopTest, APriceAboveTheCashOpensNoDialog) {
  local.player.SetAbil64(570, 199, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 101);
  EXPECT_EQ(manager->FindActive(L"SFRM_CASHSHOP_BUY"), nullptr);
  EXPECT_EQ(warnings.warnings.size(), 1u);
}

TEST_F(CashShopTest, BuyKind12EmptiesTheBasketWhateverTheResult) {
  std::vector<tagCashShopGoods>& kBasket = QdCashShop::Instance().Basket();
  for (const std::string& kResult : {std::string("0C 00 00 00"), std::string("00 00 00 00")}) {
    ASSERT_TRUE(QdCashShop::Instance().FindGoods(101, kBasket.emplace_back()));
    Dispatch(16209, kResult + " 00 00 00 00 02");
    EXPECT_EQ(kBasket.size(), 1u) << kResult << ": another kind";
    Dispatch(16209, kResult + " 00 00 00 00 0C");
    EXPECT_TRUE(kBasket.empty()) << kResult;
  }
  EXPECT_EQ(boxes.Shown(), "1932/1 1932/1");
  EXPECT_EQ(warnings.warnings, (std::vector<std::wstring>{L"<1938>", L"<1938>"}));
}

TEST_F(CashShopTest, ANewLimitedSaleTableUpdatesTheSalesOnScreen) {
  XUI::CXUI_Wnd* pkList = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_LIMITED");
  const int32_t iShown = 101;
  pkList->GetControl(L"FRM_LIMITED_ELE0")->SetCustomData(&iShown, sizeof iShown);
  // Goods 101: 10 in all, 3 left.
  Dispatch(16248, "01 00 00 00 65 00 00 00 0A 00 00 00 03 00 00 00 00 00 00 00");
  EXPECT_EQ(pkList->GetControl(L"FRM_LIMITED_ELE0")->GetControl(L"FRM_REMAIN")->Text(), L"<3540> 3<403262>10");
  // An empty cell stays empty.
  EXPECT_EQ(pkList->GetControl(L"FRM_LIMITED_ELE1")->GetControl(L"FRM_REMAIN")->Text(), L"");
}

TEST_F(CashShopTest, ACutLimitedSaleTableEmptiesBothCopies) {
  Dispatch(16248, "01 00 00 00 65 00 00 00 0A 00 00 00 03 00 00 00 00 00 00 00");
  ASSERT_EQ(QdCashShop::Instance().GetLimitedTable().size(), 1u);
  EXPECT_EQ(QdCashShop::Instance().GetLimitedTable().at(101).iValue2, 3);
  EXPECT_EQ(Kt::TSingleton<CTableDataManager>::Instance().GetCashShopTable3().size(), 1u);
  for (const char* pcCut : {"02 00 00 00 65 00 00 00 0A 00 00 00 03 00 00 00 00 00 00 00", "01 00"}) {
    Dispatch(16248, "01 00 00 00 65 00 00 00 0A 00 00 00 03 00 00 00 00 00 00 00");
    Dispatch(16248, pcCut);
    EXPECT_TRUE(QdCashShop::Instance().GetLimitedTable().empty()) << pcCut;
    EXPECT_TRUE(Kt::TSingleton<CTableDataManager>::Instance().GetCashShopTable3().empty()) << pcCut;
  }
}

TEST_F(CashShopTest, TheCatalogueDescriptionLosesItsCarriageReturns) {
  tagCashShopGoods kGoods;
  ASSERT_TRUE(QdCashShop::Instance().FindGoods(101, kGoods));
  EXPECT_EQ(kGoods.kDescription, L"a\nb");
  EXPECT_EQ(kGoods.kItems, (std::vector<std::pair<int32_t, int32_t>>{{30301, 1}}));
}

TEST_F(CashShopTest, AGiftIsAskedForByItsCellsIdentifierAndGoesOnlyWhenTaken) {
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  XUI::CXUI_Wnd* pkButton = pkCell->GetControl(L"BTN_BUY");
  const Kt::GUID kNull;
  pkCell->SetCustomData(&kNull, sizeof kNull);
  lwCashShop::RecvGift(lwUIWnd(pkButton));
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "a null identifier";
  const Kt::GUID kGift = GuidOf("A1");
  pkCell->SetCustomData(&kGift, sizeof kGift);
  lwCashShop::RecvGift(lwUIWnd(pkButton));
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<vtest::Bytes>{vtest::HexBytes("5E 3F " + markettest::Guid("A1"))}));

  tagCashShopGift kReceived;
  kReceived.kGiftGuid = kGift;
  kReceived.byReceived = 1;
  QdCashShop::Instance().SetGiftList({kReceived});
  Dispatch(16225, "0C 00 00 00 " + markettest::Guid("A1"));
  EXPECT_EQ(QdCashShop::Instance().GetReceivedGifts().size(), 1u) << "a failed take keeps it";
  Dispatch(16225, "00 00 00 00 " + markettest::Guid("A1"));
  EXPECT_TRUE(QdCashShop::Instance().GetReceivedGifts().empty());
}

// Goods 102: one article of 30 days whose renew price is 0; with the renew
// sale on at 40 it can still be renewed.
CONT_CASHSHOP_TABLE2 UnrenewableCatalogue(bool bRenewSale) {
  CONT_CASHSHOP_TABLE2 kTable = Catalogue();
  SCashShopRecord2 kGoods;
  kGoods.iValue1 = 102;
  kGoods.kText2 = L"Blue potion";
  std::array<uint8_t, 28> kBlock{};
  const vtest::Bytes kHex = vtest::HexBytes("1E 00 00 00 64 00 00 00 00 00 00 00 00 00 00 00 28 00 00 00 "
                                            "00 00 00 00 00 00 00 02");
  std::copy(kHex.begin(), kHex.end(), kBlock.begin());
  kBlock[25] = bRenewSale ? 1 : 0;
  kGoods.kBlocks.kBlocks[{2, 30, 0, 0, 0}] = kBlock;
  kTable[102] = kGoods;
  return kTable;
}

TEST_F(CashShopTest, ARenewDialogNeedsARenewablePeriod) {
  local.player.SetAbil64(570, 500, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  QdCashShop::Instance().Build(GuidOf("C1"), UnrenewableCatalogue(false), {});
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 3, 102);
  EXPECT_EQ(manager->FindActive(L"SFRM_CASHSHOP_RENEW"), nullptr);
  EXPECT_EQ(boxes.Shown(), "1909/1");

  QdCashShop::Instance().Build(GuidOf("C1"), UnrenewableCatalogue(true), {});
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 3, 102);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_RENEW");
  ASSERT_NE(pkDialog, nullptr) << "the renew sale's price counts";
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "40");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "460");
}

// A renew of goods 101 (renew price 90) for the item at cash slot (4, 2):
// asked for even without mileage, sent only when accepted.
TEST_F(CashShopTest, ARenewIsAskedForAndSendsTheItemsPosition) {
  const markettest::ProgramBoxesScope kBoxes;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(markettest::kBoxLayout));
  local.player.SetAbil64(570, 500, false, false);
  QdCashShop::Instance().SetRenewItemPos(SItemPos(4, 2));
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 3, 101);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_RENEW");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "90");
  EXPECT_EQ(Text(pkDialog, L"FRM_CASH"), "500");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "410");

  local.player.SetAbil64(570, 89, false, false);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 4, 0);
  EXPECT_EQ(warnings.warnings, std::vector<std::wstring>{L"<1848>"});
  EXPECT_FALSE(pkDialog->IsClosed()) << "a refused renew keeps its dialog";

  local.player.SetAbil64(570, 500, false, false);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 4, 0);
  EXPECT_TRUE(pkDialog->IsClosed());
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "nothing goes before the answer";
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_27"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(MB(pkBox->GetControl(L"FRM_MESSAGE")->Text()), "7<90004><1846>");
  UIMsgBoxAnswers::AnswerOk(*pkBox);
  EXPECT_EQ(warnings.sent,
            (std::vector<vtest::Bytes>{vtest::HexBytes("6A 3F 65 00 00 00 01 07 00 00 00 04 02 "
                                                       "00 00 00 00 00 00 00 00 " + markettest::Guid("C1"))}));
}

TEST_F(CashShopTest, TheGiftDialogAsksForTheReceiverOnly) {
  local.player.SetAbil64(570, 500, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 5, 101);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_GIFT_SEND");
  ASSERT_NE(pkDialog, nullptr);
  auto* pkName = dynamic_cast<XUI::CXUI_Edit*>(pkDialog->GetControl(L"EDT_NAME"));
  ASSERT_NE(pkName, nullptr);
  EXPECT_TRUE(pkName->VIsEditFocus());
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "") << "a gift shows no price";
  EXPECT_EQ(Text(pkDialog, L"FRM_NAME"), "");
  int32_t iGoods = 0;
  ASSERT_TRUE(pkDialog->CopyCustomDataTo(&iGoods, sizeof iGoods));
  EXPECT_EQ(iGoods, 101);
}

// Goods 101 at 200 cash sent to each receiver; the player is "Aldric".
TEST_F(CashShopTest, AGiftGoesToAnotherPlayerOnly) {
  struct Case {
    const wchar_t* pcName;
    int64_t i64Cash;
    std::vector<std::wstring> kWarnings;
    bool bSent;
  };
  const Case kCases[] = {
      {L"", 500, {L"<1901>"}, false},
      {L"Aldric", 500, {L"<1902>"}, false},
      {L"aldric", 199, {L"<1900>"}, false},
      {L"aldric", 500, {}, true},
  };
  texts.SetText(1900, L"<1900>");
  local.player.SetName(L"Aldric");
  for (const Case& kCase : kCases) {
    SCOPED_TRACE(MB(kCase.pcName));
    warnings.warnings.clear();
    PacketCapture::Sent().clear();
    local.player.SetAbil64(570, 500, false, false);
    XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
    lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 5, 101);
    XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_GIFT_SEND");
    ASSERT_NE(pkDialog, nullptr);
    dynamic_cast<XUI::CXUI_Edit*>(pkDialog->GetControl(L"EDT_NAME"))->SetEditText(kCase.pcName, false);
    dynamic_cast<XUI::CXUI_Edit*>(pkDialog->GetControl(L"EDT_COMMENT"))->SetEditText(L"hi", false);
    local.player.SetAbil64(570, kCase.i64Cash, false, false);
    lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 6, 0);
    EXPECT_EQ(warnings.warnings, kCase.kWarnings);
    EXPECT_EQ(pkDialog->IsClosed(), kCase.bSent);
    if (kCase.bSent) {
      EXPECT_EQ(PacketCapture::Sent(),
                (std::vector<vtest::Bytes>{vtest::HexBytes(
                    "56 3F 65 00 00 00 01 07 00 00 00 06 00 00 00 61 00 6C 00 64 00 72 00 69 00 63 00 "
                    "02 00 00 00 68 00 69 00 00 00 00 00 00 00 00 00 " + markettest::Guid("C1"))}));
    } else {
      EXPECT_TRUE(PacketCapture::Sent().empty());
    }
    pkDialog->Close(false);
  }
}

// Goods 101 (200 cash) in basket slots 0 and 2, slot 1 emptied.
TEST_F(CashShopTest, TheWholeBasketIsBoughtInOnePurchase) {
  for (int32_t i = 0; i < 3; ++i) lwCashShop::AddBasketGoods(101);
  QdCashShop::Instance().RemoveFromBasket(1, 101);
  local.player.SetAbil64(570, 500, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 11, 0);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_ALL_BUY");
  ASSERT_NE(pkDialog, nullptr);
  ASSERT_FALSE(pkDialog->IsClosed());
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "400");
  EXPECT_EQ(Text(pkDialog, L"FRM_CASH"), "500");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL"), "100");
  auto* pkList = dynamic_cast<XUI::CXUI_List*>(pkDialog->GetControl(L"LIST_PREVIEW_ITEM"));
  ASSERT_NE(pkList, nullptr);
  std::vector<vtest::Bytes> kRows;
  for (XUI::tagListItem* pkRow = pkList->FirstItem(); pkRow != nullptr; pkRow = pkList->NextItem(pkRow)) {
    vtest::Bytes kData(8);
    ASSERT_TRUE(pkRow->pWnd->CopyCustomDataTo(kData.data(), kData.size()));
    kRows.push_back(kData);
  }
  EXPECT_EQ(kRows, (std::vector<vtest::Bytes>{vtest::HexBytes("00 00 00 00 65 00 00 00"),
                                              vtest::HexBytes("02 00 00 00 65 00 00 00")}));

  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkList), 12, 0);
  EXPECT_EQ(PacketCapture::Sent(),
            (std::vector<vtest::Bytes>{vtest::HexBytes("4E 3F 0C 02 00 00 00 65 00 00 00 01 07 00 00 00 "
                                                       "65 00 00 00 01 07 00 00 00 "
                                                       "00 00 00 00 00 00 00 00 " + markettest::Guid("C1"))}));
  EXPECT_TRUE(pkDialog->IsClosed());
}

TEST_F(CashShopTest, ABasketDialogThatCannotBeBoughtClosesAgain) {
  texts.SetText(1900, L"<1900>");
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  local.player.SetAbil64(570, 500, false, false);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 11, 0);
  const XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_ALL_BUY");
  EXPECT_TRUE(pkDialog == nullptr || pkDialog->IsClosed()) << "an empty basket";
  EXPECT_TRUE(warnings.warnings.empty());

  lwCashShop::AddBasketGoods(101);
  lwCashShop::AddBasketGoods(101);
  local.player.SetAbil64(570, 399, false, false);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 11, 0);
  pkDialog = manager->FindActive(L"SFRM_CASHSHOP_ALL_BUY");
  EXPECT_TRUE(pkDialog == nullptr || pkDialog->IsClosed()) << "too little cash";
  EXPECT_EQ(warnings.warnings, std::vector<std::wstring>{L"<1900>"});
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 12, 0);
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

// Region 1 pays goods 101 (200) from 80 mileage first and 120 of the 150
// cash; a gift pays from the cash alone.
TEST_F(CashShopTest, TheFirstRegionBuysFromBothBalancesButGivesFromTheCash) {
  const vtest::ServiceRegionScope kRegion("KOREA");
  texts.SetText(1900, L"<1900>");
  local.player.SetAbil64(570, 150, false, false);
  local.player.SetAbil64(600, 80, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 101);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_BUY");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(Text(pkDialog, L"FRM_COST"), "200");
  EXPECT_EQ(Text(pkDialog, L"FRM_CASH"), "150");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL_TOL"), "30");
  EXPECT_EQ(Text(pkDialog, L"FRM_TOTAL_HAPPYCOIN"), "0");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 5, 101);
  EXPECT_EQ(manager->FindActive(L"SFRM_GIFT_SEND"), nullptr);
  EXPECT_EQ(warnings.warnings, std::vector<std::wstring>{L"<1900>"});
}

// A buy that earns the regions' bonus is asked for first; the box sends it.
TEST_F(CashShopTest, ABuyEarningBonusMileageIsAskedFor) {
  const markettest::ProgramBoxesScope kBoxes;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(markettest::kBoxLayout));
  texts.SetText(790212, L"earn %lld?");
  QdCashShop::Instance().SetBonusMileage([](int64_t i64Total) { return i64Total / 40; });
  local.player.SetAbil64(570, 500, false, false);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 101);
  XUI::CXUI_Wnd* pkDialog = manager->FindActive(L"SFRM_CASHSHOP_BUY");
  ASSERT_NE(pkDialog, nullptr);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 2, 0);
  EXPECT_TRUE(PacketCapture::Sent().empty());
  auto* pkBox = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_27"));
  ASSERT_NE(pkBox, nullptr);
  EXPECT_EQ(MB(pkBox->GetControl(L"FRM_MESSAGE")->Text()), "earn 5?");
  UIMsgBoxAnswers::AnswerOk(*pkBox);
  ASSERT_EQ(warnings.sent.size(), 1u);
  EXPECT_EQ(warnings.sent[0].size(), 40u);
}

// Goods whose sale ended on 2001-01-01 cannot be renewed.
TEST_F(CashShopTest, GoodsWhoseSaleEndedCannotBeRenewed) {
  local.player.SetAbil64(570, 500, false, false);
  Kt::PackedTime kEnd;
  kEnd.SetYear(1);
  kEnd.SetMonth(1);
  kEnd.SetDay(1);
  tagCashShopGoods kGoods;
  ASSERT_TRUE(QdCashShop::Instance().FindGoods(101, kGoods));
  std::memcpy(&kGoods.dwSaleEnd, &kEnd, sizeof kGoods.dwSaleEnd);
  QdCashShop::Instance().AddShownGoods(kGoods);
  XUI::CXUI_Wnd* pkCell = manager->Activate(L"FRM_CASH_SHOP", false, L"")->GetControl(L"FRM_GOODS");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 3, 101);
  EXPECT_EQ(manager->FindActive(L"SFRM_CASHSHOP_RENEW"), nullptr);
  EXPECT_EQ(boxes.Shown(), "1908/1");
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkCell->GetControl(L"BTN_BUY")), 1, 101);
  EXPECT_NE(manager->FindActive(L"SFRM_CASHSHOP_BUY"), nullptr) << "it can still be bought";
}

}  // namespace
