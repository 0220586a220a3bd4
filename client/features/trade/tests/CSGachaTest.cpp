/*
 * Drives the coin roulette from packet to window: byte strings are fed to the manager or the
 * dispatcher, and the tests then read window texts, logged boxes and script calls, and the bytes
 * sent back. The fixture loads a small layout, replaces the window scripts with ones that log, and
 * defines the coin as the only item. Rolling needs pages loaded first and a coin in the bags;
 * buying the coin needs a catalogue that sells it and a balance that covers it. Manager, catalogue
 * and definitions are singletons, so what one test stores would reach the next unless the fixture
 * emptied it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/PackedTime.h"
#include "rules/time/QdGameClock.h"
#include "client/app/tests/PacketCapture.h"
#include "client/features/trade/QdCSGachaMgr.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/QdGachaRoll.h"
#include "client/features/trade/lwCSGacha.h"
#include "client/features/trade/lwCashShop.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/tables/CTableDataManager.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/CItemDefMgr.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/QdGambleMachine.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SItemPos.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using markettest::Dispatch;
using markettest::Packet;

// The control names are what the code under test looks up, so they must stay as they are. The 10
// by 5 build of single items gives the 50 cells of one page, and the build of four page buttons
// yields numbered names such as CBTN_PAGE0.
std::string GachaLayout() {
  std::string kCells;
  for (int i = 0; i < 10; ++i) kCells += "<FORM ID=\"ICN_ROULETTE_ITEM" + std::to_string(i) + "\" W=\"10\" H=\"10\"/>";
  return "<XUI><FORM ID=\"FRM_CASH_SHOP\" W=\"400\" H=\"400\"><FORM ID=\"SFRM_CASH_GACHA\" W=\"300\" H=\"300\">"
         "<CHECK_BUTTON ID=\"CBTN_PAGE\" W=\"9\" H=\"9\"/>"
         "<BUILD ID=\"BLD_PAGE\" TARGET_ID=\"CBTN_PAGE\" X_COUNT=\"4\" Y_COUNT=\"1\" X_GAB=\"10\"/>"
         "<FORM ID=\"ICN_SINGLE_ITEM\" W=\"9\" H=\"9\"/>"
         "<BUILD ID=\"BLD_SINGLE_ITEM\" TARGET_ID=\"ICN_SINGLE_ITEM\" X_COUNT=\"10\" Y_COUNT=\"5\" X_GAB=\"10\" "
         "Y_GAB=\"10\"/>"
         "<FORM ID=\"FRM_RARE_ITEM0\" W=\"9\" H=\"9\"><FORM ID=\"ICN_ITEM\" W=\"9\" H=\"9\"/></FORM>"
         "<FORM ID=\"FRM_RARE_ITEM1\" W=\"9\" H=\"9\"><FORM ID=\"ICN_ITEM\" W=\"9\" H=\"9\"/></FORM></FORM></FORM>"
         "<FORM ID=\"SFRM_CASHSHOP_BUY\" W=\"200\" H=\"100\"><BUTTON ID=\"BTN_BUY\" W=\"10\" H=\"10\"/>"
         "<FORM ID=\"FRM_NAME\" W=\"100\" H=\"10\"/><FORM ID=\"FRM_COST\" W=\"50\" H=\"10\"/>"
         "<FORM ID=\"FRM_CASH\" W=\"50\" H=\"10\"/><FORM ID=\"FRM_TOTAL\" W=\"50\" H=\"10\"/></FORM>"
         "<FORM ID=\"FRM_ROULETTE\" W=\"200\" H=\"100\">" +
         kCells + "<FORM ID=\"SFRM_RELOAD_CNT\" W=\"9\" H=\"9\"/></FORM></XUI>";
}

// An item in packet form: GUID of 0x44 bytes, the number, count 1.
std::string ItemHex(const std::string& kNumberHex) {
  // The caller passes the number as four bytes, lowest first: "40 9C 00 00" is 0x9C40, or 40000.
  return "44 44 44 44 44 44 44 44 44 44 44 44 44 44 44 44 " + kNumberHex + " 01 00 00 00 00 00 00 00 ";
}

// The article of 7 periods of unit 1: 300 cash, on sale at 200, renewed for 90.
constexpr const char* kCoinArticleHex =
    "07 00 00 00 2C 01 00 00 C8 00 00 00 5A 00 00 00 50 00 00 00 05 00 00 00 01 00 00 01";

// Goods 205 (not the first of the catalogue) delivers one coin through the
// given articles (28-byte blocks, keyed by time unit and period).
CONT_CASHSHOP_TABLE2 CoinCatalogue(const std::vector<std::string>& kArticles = {kCoinArticleHex}) {
  // An entry of kValues packs two numbers: the item number in the low 32 bits and the count in the
  // high 32, so 30301 | (1 << 32) is one piece of item 30301.
  SCashShopRecord2 kOther;
  kOther.iValue1 = 101;
  kOther.kValues = {30301 | (uint64_t{1} << 32)};
  SCashShopRecord2 kCoin;
  kCoin.iValue1 = 205;
  kCoin.kText2 = L"Gacha coin";
  // The cast to an unsigned 32-bit number keeps a sign from spreading into the count half.
  kCoin.kValues = {static_cast<uint32_t>(QdCSGachaMgr::kCoinItemNo) | (uint64_t{1} << 32)};
  for (const std::string& kHex : kArticles) {
    std::array<uint8_t, 28> kBlock{};
    const vtest::Bytes kBytes = vtest::HexBytes(kHex);
    std::copy(kBytes.begin(), kBytes.end(), kBlock.begin());
    // The key is taken from the block itself: byte 27 is the time unit and byte 0 the low byte of
    // the period. Two articles with the same unit and period would share a key and the later one
    // would replace the earlier, so test data must differ in one of them.
    kCoin.kBlocks.kBlocks[{kBlock[27], kBlock[0], 0, 0, 0}] = kBlock;
  }
  return {{101, kOther}, {205, kCoin}};
}

// Script calls are logged into the same list as the message boxes, so boxes.Shown() gives both in
// the order they happened, parted by spaces.
class CSGachaTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(GachaLayout()));
    ASSERT_NE(manager->Activate(L"FRM_CASH_SHOP", false, L""), nullptr);
    // The stubs stand in for the window's own script. Two rare cells per page match FRM_RARE_ITEM0
    // and FRM_RARE_ITEM1 of the layout, and CallRoulette answers true.
    boxes.RunScript(
        "function Log(s) boxes[#boxes + 1] = s end "
        "function CSGacha_MaxRareItemCntOnPage() return 2 end "
        "function CSGacha_SetRareUIPos(n, p) Log('rare ' .. n .. '@' .. p) end "
        "function CallRoulette() Log('roulette') return true end "
        "function Roulette_SetResultIdx(r) Log('result') end");
    CItemDefMgr::CONT_ROW kRows;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefItem kCoin;
    kCoin.m0[0] = QdCSGachaMgr::kCoinItemNo;
    kCoin.abilRows[0] = QdCSGachaMgr::kCoinItemNo;
    kRows[tagTBL_KEY<int>(QdCSGachaMgr::kCoinItemNo)] = kCoin;
    kAbils[tagTBL_KEY<int>(QdCSGachaMgr::kCoinItemNo)] = AbilRowOf<tagTblDefItemAbil>(QdCSGachaMgr::kCoinItemNo, {});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kRows, kAbils);
    QdCSGachaMgr::Instance().Reset();
  }
  // These objects outlive the test, so each is emptied here, and the base fixture is torn down
  // last.
  void TearDown() override {
    QdCashShop::Instance().Clear();
    QdCSGachaMgr::Instance().Reset();
    Kt::Stream kEmpty = Packet("00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    Kt::TSingleton<QdGambleMachine>::Instance().ReadFromPacket(kEmpty);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }
  // A failed ASSERT_TRUE in a helper leaves only the helper, not the calling test, which then goes
  // on without a loaded machine.
  void LoadMachine(int iItems) {
    Kt::Stream kPacket = Packet(markettest::PagedMachineHex(4, iItems));
    ASSERT_TRUE(QdCSGachaMgr::Instance().ProcessPacket(17505, kPacket));
  }
};

// With 50 items to a page, 51 items need a second page for the last one. The rare list comes out
// as 3, 5, so the first cell must hold the group of order 3.
TEST_F(CSGachaTest, PartFourFillsPagesOf50AndTheRareCellsFollowTheGroupsOrder) {
  LoadMachine(51);
  QdGachaPages& kPages = QdCSGachaMgr::Instance().Pages();
  EXPECT_EQ(kPages.PageCount(), 2);
  EXPECT_EQ(kPages.RareList(), (std::vector<int32_t>{3, 5}));
  int32_t iNumber = 0;
  XUI::CXUI_Wnd* pkGacha = manager->FindActive(L"FRM_CASH_SHOP")->GetControl(L"SFRM_CASH_GACHA");
  // The cell carries its item number as custom data of four bytes, so the size passed has to be
  // that of an int32_t.
  ASSERT_TRUE(pkGacha->GetControl(L"FRM_RARE_ITEM0")->CopyCustomDataTo(&iNumber, sizeof iNumber));
  EXPECT_EQ(iNumber, 90) << "order 3 first: group 9";
  EXPECT_EQ(pkGacha->GetControl(L"FRM_RARE_ITEM0")->GetControl(L"ICN_ITEM")->ImgSize(), POINT2(490, 490));
  EXPECT_EQ(boxes.Shown(), "rare 2@0");
}

// A script may store any page, bundle or rare page; the steps from the ends
// of the int32 range refuse or stay in it (2^31 and NaN store -2^31).
TEST_F(CSGachaTest, PagesSteppedFromTheEndsOfTheRangeStayInIt) {
  {
    // The script state is locked for the registration alone; the inner block releases it before
    // the packet and the scripts run.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwCSGacha::RegisterWrapper(guard.GetState());
  }
  LoadMachine(51);
  // The manager isn't reset between cases, so a script sets the page or bundle it depends on. With
  // 51 items pages 0 and 1 exist, which is why stepping back from 1 and forward from 0 succeed
  // even under an extreme bundle.
  const struct {
    const char* script;
    const char* answer;
  } akCases[] = {
      {"SetCSGachaCurrentPage(-2^31) Log(tostring(PrevCSGachaItemPage()))", "false"},
      {"SetCSGachaCurrentPage(2^31 - 1) Log(tostring(NextCSGachaItemPage()))", "false"},
      {"SetCSGachaCurrentPage(2^31) Log(tostring(PrevCSGachaItemPage()))", "false"},
      {"SetCSGachaCurrentPage(0/0) Log(tostring(PrevCSGachaItemPage()))", "false"},
      {"SetCSGachaCurrentPageBundle(-2^31) Log(tostring(PrevCSGachaPageBundle()))", "false"},
      {"SetCSGachaCurrentPageBundle(2^31 - 1) Log(tostring(NextCSGachaPageBundle()))", "false"},
      // Page 1 lies below the first page of bundle -2^31 x 4: the page is
      // shown, with a bar of no page.
      {"SetCSGachaCurrentPageBundle(-2^31) SetCSGachaCurrentPage(1) Log(tostring(PrevCSGachaItemPage()))",
       "true"},
      {"SetCSGachaCurrentPageBundle(2^31 - 1) SetCSGachaCurrentPage(0) Log(tostring(NextCSGachaItemPage()))",
       "true"},
      {"SetCSGachaCurrentRareItemPage(-2^31) Log(tostring(PrevCSGachaRareItemPage()))", "false"},
      {"SetCSGachaCurrentRareItemPage(2^31 - 1) Log(tostring(NextCSGachaRareItemPage()))", "false"},
  };
  XUI::CXUI_Wnd* pkGacha = manager->FindActive(L"FRM_CASH_SHOP")->GetControl(L"SFRM_CASH_GACHA");
  for (const auto& k : akCases) {
    // Emptied per case, so that the answer compared is the one this script logged.
    boxes.Clear();
    boxes.RunScript(k.script);
    EXPECT_EQ(boxes.Shown(), k.answer) << k.script;
  }
  // The last case to set a bundle left it at 2^31 - 1, and the rare page cases after it don't
  // touch it.
  EXPECT_EQ(pkGacha->GetControl(L"CBTN_PAGE0")->Text(), L"") << "bundle 2^31 - 1 holds no page";
}

// The expected log follows the steps: 1261 for a roll without pages, the rare cells placed by the
// load, then 550005 for a roll with pages but no coin.
TEST_F(CSGachaTest, ARollNeedsPagesAndACoinAndSendsTheCoinsPlace) {
  QdCSGachaMgr& kGacha = QdCSGachaMgr::Instance();
  EXPECT_FALSE(kGacha.ReqStartRoulette());
  LoadMachine(3);
  EXPECT_FALSE(kGacha.ReqStartRoulette());
  EXPECT_EQ(boxes.Shown(), "1261/1 rare 2@0 550005/1");
  QdBase_Item kCoin;
  kCoin.SetItemNo(QdCSGachaMgr::kCoinItemNo);
  kCoin.SetCount(3);
  // Bag 2, cell 7 comes back as the last two bytes of the roll request, "66 44 02 07".
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(kCoin, SItemPos(2, 7)), Kt::S_OK);
  PacketCapture::Sent().clear();
  EXPECT_TRUE(kGacha.ReqStartRoulette());
  QdCSGachaMgr::RequestItemList();
  QdCSGachaMgr::ReqReloadRoulette();
  // Packet types are sent low byte first: "66 44" is 17510, "60 44" is 17504 and "68 44" is 17512.
  // The answers used in these tests, 17511, 17505 and 17513, are each one higher than their
  // request.
  EXPECT_EQ(PacketCapture::Sent(), (std::vector<std::vector<uint8_t>>{vtest::HexBytes("66 44 02 07"),
                                                                      vtest::HexBytes("60 44 01"),
                                                                      vtest::HexBytes("68 44")}));
}

// A leading zero is success and the payload follows. "B6 44 00 80" is 0x800044B6, whose top bit
// marks a failure; it brings a box and needs no payload.
TEST_F(CSGachaTest, TheAnswersStoreTheReloadsShowTheRouletteAndHandOverTheItems) {
  Dispatch(17511, "00 00 00 00 03 00 00 00");
  EXPECT_EQ(QdCSGachaMgr::Instance().GetRemainReloadCnt(), 3);
  Dispatch(17511, "B6 44 00 80");
  EXPECT_EQ(boxes.Shown(), "790735/1");
  boxes.Clear();
  // The window must be open before the answer arrives, since the reload count is checked on its
  // control.
  manager->Activate(L"FRM_ROULETTE", false, L"");
  // After the result come the list of won items, the list of roulette items, each with its count
  // in front, and last the reloads left, here 2.
  Dispatch(17513, "00 00 00 00 01 00 00 00 " + ItemHex("40 9C 00 00") +
                      "01 00 00 00 40 9C 00 00 01 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                      "02 00 00 00");
  EXPECT_EQ(boxes.Shown(), "roulette result");
  EXPECT_EQ(manager->FindActive(L"FRM_ROULETTE")->GetControl(L"SFRM_RELOAD_CNT")->Text(), L"2");
  // Taking one reload off also redraws the count, so the control goes from 2 to 1 without another
  // packet.
  EXPECT_TRUE(QdCSGachaMgr::Instance().DecRemainReloadCnt());
  EXPECT_EQ(manager->FindActive(L"FRM_ROULETTE")->GetControl(L"SFRM_RELOAD_CNT")->Text(), L"1");
  media.ids.clear();
  Dispatch(17515, "00 00 00 00 01 00 00 00 " + ItemHex("40 9C 00 00"));
  EXPECT_EQ(media.ids, std::vector<std::wstring>{L"roulette_fanfare"});
  boxes.Clear();
  Dispatch(17516, "");
  EXPECT_EQ(boxes.Shown(), "790631/1");
  Kt::Stream kOther;
  // A number the manager doesn't handle is reported by false.
  EXPECT_FALSE(QdCSGachaMgr::Instance().ProcessPacket(17517, kOther));
}

// The same roll is read twice on purpose: the whole packet fills it first, so the empty list at
// the end shows that the failed read cleared it and not that it was never filled.
TEST(GachaRollTest, ARouletteCutInItsRouletteItemsKeepsNeitherList) {
  const std::string kResult = "01 00 00 00 " + ItemHex("40 9C 00 00");
  const std::string kOneRoulette = "40 9C 00 00 01 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 ";
  QdGachaRoll kRoll;
  Kt::Stream kWhole = Packet(kResult + "01 00 00 00 " + kOneRoulette + "04 00 00 00");
  ASSERT_TRUE(kRoll.ReadRoulette(kWhole));
  EXPECT_EQ(kRoll.ResultItems().size(), 1u);
  EXPECT_EQ(kRoll.RemainReloadCnt(), 4);
  // The count announces two roulette items but one follows. The won items before them were
  // complete, and still have to go.
  Kt::Stream kCut = Packet(kResult + "02 00 00 00 " + kOneRoulette);
  EXPECT_FALSE(kRoll.ReadRoulette(kCut));
  EXPECT_TRUE(kRoll.ResultItems().empty()) << "no item of a cut roll is handed over";
}

TEST_F(CSGachaTest, TheCoinsBuyDialogConfirmsTheCoinsGoodsNumber) {
  // The catalogue is still empty here, so the call ends in box 2851 without a dialog.
  QdCSGachaMgr::CallBuyCoinUI();
  EXPECT_EQ(boxes.Shown(), "2851/1") << "no goods sells the coin";
  QdCashShop::Instance().Build(markettest::GuidOf("C1"), CoinCatalogue(), {});
  // Ability 570 holds the cash. With 1000 and the sale price of 200, not the regular 300, the
  // dialog shows a total of 800 left.
  local.player.SetAbil64(570, 1000, false, false);
  QdCSGachaMgr::CallBuyCoinUI();
  XUI::CXUI_Wnd* pkDialog = manager->FindOpen(L"SFRM_CASHSHOP_BUY");
  ASSERT_NE(pkDialog, nullptr);
  EXPECT_EQ(pkDialog->GetControl(L"FRM_COST")->Text(), L"200");
  EXPECT_EQ(pkDialog->GetControl(L"FRM_TOTAL")->Text(), L"800");
  PacketCapture::Sent().clear();
  lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 2, 0);
  // "CD 00 00 00" is goods 205, "01 07" is the article's unit and period, and the packet ends with
  // the GUID the catalogue was built with.
  EXPECT_EQ(PacketCapture::Sent(), std::vector<std::vector<uint8_t>>{vtest::HexBytes(
                                       "4E 3F 02 01 00 00 00 CD 00 00 00 01 07 00 00 00 00 00 00 00 00 00 00 00 " +
                                       markettest::Guid("C1"))});
}

// The coin is bought from the first goods, by number, whose item list starts
// with it and that is no bundle (kind 3): a lower goods holding it elsewhere
// in its list, or a bundle starting with it, is passed over.
TEST_F(CSGachaTest, TheCoinIsBoughtFromTheFirstPlainGoodsStartingWithIt) {
  constexpr uint64_t kOne = uint64_t{1} << 32;
  const uint64_t kCoinOne = static_cast<uint32_t>(QdCSGachaMgr::kCoinItemNo) | kOne;
  struct Case {
    const char* what;
    uint8_t byKind;
    std::vector<uint64_t> kItems;
    std::string kGoodsHex;  // the goods number the purchase names
  };
  // Goods 205 always sells the coin, so passing over goods 150 shows as "CD" (205) and choosing it
  // as "96" (150).
  const Case akCases[] = {
      {"a bundle starting with the coin", 3, {kCoinOne}, "CD 00 00 00"},
      {"a bundle holding the coin second", 3, {30301 | kOne, kCoinOne}, "CD 00 00 00"},
      {"plain goods holding the coin second", 0, {30301 | kOne, kCoinOne}, "CD 00 00 00"},
      {"plain goods starting with the coin", 0, {kCoinOne, 30301 | kOne}, "96 00 00 00"},
  };
  local.player.SetAbil64(570, 1000, false, false);
  for (const Case& k : akCases) {
    SCOPED_TRACE(k.what);
    CONT_CASHSHOP_TABLE2 kTable = CoinCatalogue();
    // A copy of goods 205 keeps its name and articles, so only the number, kind and item list can
    // decide the choice.
    SCashShopRecord2 kAhead = kTable[205];
    kAhead.iValue1 = 150;
    kAhead.byValue5 = k.byKind;
    kAhead.kValues = k.kItems;
    kTable[150] = kAhead;
    QdCashShop::Instance().Build(markettest::GuidOf("C1"), kTable, {});
    // A dialog left from the case before would be found by FindOpen and hide that this case opened
    // none.
    if (XUI::CXUI_Wnd* pkOld = manager->FindOpen(L"SFRM_CASHSHOP_BUY")) pkOld->Close(false);
    QdCSGachaMgr::CallBuyCoinUI();
    XUI::CXUI_Wnd* pkDialog = manager->FindOpen(L"SFRM_CASHSHOP_BUY");
    ASSERT_NE(pkDialog, nullptr);
    PacketCapture::Sent().clear();
    lwCashShop::BuyCashItemOnClick(lwUIWnd(pkDialog->GetControl(L"BTN_BUY")), 2, 0);
    EXPECT_EQ(PacketCapture::Sent(), std::vector<std::vector<uint8_t>>{vtest::HexBytes(
                                         "4E 3F 02 01 00 00 00 " + k.kGoodsHex + " 01 07 00 00 00 00 00 00 00 00 00 00 00 " +
                                         markettest::Guid("C1"))});
  }
}

// The bags' first coin rolls even when its use time is over: the server
// judges the coin, not the client.
TEST_F(CSGachaTest, ARollSendsTheFirstCoinEvenWhenItsTimeIsOver) {
  // Pages are needed even for this test, as a roll without them is refused before any coin is
  // looked for.
  LoadMachine(3);
  QdBase_Item kSpent;
  kSpent.SetItemNo(QdCSGachaMgr::kCoinItemNo);
  kSpent.SetCount(1);
  ASSERT_TRUE(kSpent.SetUseTime(2, 7));
  const win32::SYSTEMTIME kLongAgo{2001, 1, 0, 1, 0, 0, 0, 0};
  kSpent.SetCreateDate(Kt::PackedTime(kLongAgo));
  const win32::SYSTEMTIME kNow{2024, 3, 0, 8, 0, 0, 0, 0};
  ASSERT_TRUE(Kt::TSingleton<QdGameClock>::Instance().Begin(&kNow, &kNow));
  // Checks the setup: if the coin weren't over its time, the test would pass without proving
  // anything.
  ASSERT_TRUE(kSpent.IsUseTimeOver());
  QdBase_Item kFresh;
  kFresh.SetItemNo(QdCSGachaMgr::kCoinItemNo);
  kFresh.SetCount(2);
  // The spent coin lies in cell 3, ahead of the fresh one in cell 7, so the last byte sent tells
  // which was taken.
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(kSpent, SItemPos(2, 3)), Kt::S_OK);
  ASSERT_EQ(local.player.GetInven()->SetItemDirect(kFresh, SItemPos(2, 7)), Kt::S_OK);
  PacketCapture::Sent().clear();
  EXPECT_TRUE(QdCSGachaMgr::Instance().ReqStartRoulette());
  EXPECT_EQ(PacketCapture::Sent(), std::vector<std::vector<uint8_t>>{vtest::HexBytes("66 44 02 03")});
}

// A failed roulette answer leaves no item of the roll before it.
TEST_F(CSGachaTest, AFailedRouletteAnswerEmptiesBothLists) {
  // The lists are filled first, and kRoll refers to the manager's own roll, so the checks after
  // the failure see its current state.
  Dispatch(17513, "00 00 00 00 01 00 00 00 " + ItemHex("40 9C 00 00") +
                      "01 00 00 00 40 9C 00 00 01 00 00 00 0A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                      "02 00 00 00");
  const QdGachaRoll& kRoll = QdCSGachaMgr::Instance().Roll();
  ASSERT_EQ(kRoll.ResultItems().size(), 1u);
  ASSERT_EQ(kRoll.RouletteItems().size(), 1u);
  Dispatch(17513, "B6 44 00 80");
  // FRM_ROULETTE isn't opened here, and the log has "roulette" without the "result" seen in the
  // test that opens it.
  EXPECT_EQ(boxes.Shown(), "roulette 790735/1");
  EXPECT_TRUE(kRoll.ResultItems().empty());
  EXPECT_TRUE(kRoll.RouletteItems().empty());
}

// The coin's article and balance: the first article with a period and a
// renew price (a renew sale counts only with its own price), else the last;
// its own balance pays in every region and the totals show the cash.
TEST_F(CSGachaTest, TheCoinsArticlePaysFromItsOwnBalanceInEveryRegion) {
  // The warnings are compared by their text, so the two expected ones get texts that name their
  // number.
  texts.SetText(1900, L"<1900>");
  texts.SetText(790216, L"<790216>");
  // 7 periods, 300 cash, renewed at 90 with a renew sale of no price.
  const std::string kRenewSaleNoPrice =
      "07 00 00 00 2C 01 00 00 00 00 00 00 5A 00 00 00 00 00 00 00 00 00 00 00 00 01 00 01";
  // 30 periods, 500 cash, renewed at 90.
  const std::string kLater =
      "1E 00 00 00 F4 01 00 00 00 00 00 00 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01";
  // 7 periods, no renew price at all, 400 cash; then 30 periods without one, 600.
  const std::string kNoRenew7 =
      "07 00 00 00 90 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01";
  const std::string kNoRenew30 =
      "1E 00 00 00 58 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01";
  // 7 periods paid with mileage: 250.
  const std::string kMileage =
      "07 00 00 00 FA 00 00 00 00 00 00 00 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 01 01";
  struct Case {
    const char* region;
    std::vector<std::string> articles;
    int64_t cash, mileage;
    std::string cost, shownCash, total;  // empty cost: no dialog
    std::vector<std::wstring> warnings;
  };
  // Case by case: the first article has a renew price, so 300 is taken and not the later 500; with
  // no renew price the last one counts, 600. Mileage 100 can't pay 250 although the cash could;
  // mileage 300 can, and the total still shows cash, 40 - 250 = -210. In the fifth case cash 100
  // plus mileage 250 would cover 300, so the warning shows they aren't added.
  const Case akCases[] = {
      {"", {kRenewSaleNoPrice, kLater}, 1000, 0, "300", "1000", "700", {}},
      {"", {kNoRenew7, kNoRenew30}, 1000, 0, "600", "1000", "400", {}},
      {"", {kMileage}, 1000, 100, "", "", "", {L"<790216>"}},
      {"", {kMileage}, 40, 300, "250", "40", "-210", {}},
      // Region 1 adds no mileage to the cash for a coin.
      {"KOREA", {kRenewSaleNoPrice}, 100, 250, "", "", "", {L"<1900>"}},
      {"KOREA", {kRenewSaleNoPrice}, 1000, 50, "300", "1000", "700", {}},
  };
  for (const Case& k : akCases) {
    SCOPED_TRACE(k.cost + " of " + std::to_string(k.articles.size()) + " in " + k.region);
    // Lives for one pass of the loop, so the region of one case doesn't carry over to the next.
    const vtest::ServiceRegionScope kRegion(k.region);
    QdCashShop::Instance().Build(markettest::GuidOf("C1"), CoinCatalogue(k.articles), {});
    local.player.SetAbil64(570, k.cash, false, false);
    local.player.SetAbil64(600, k.mileage, false, false);
    warnings.warnings.clear();
    // Closed before the call, so that finding no dialog below really means this case was refused.
    if (XUI::CXUI_Wnd* pkOld = manager->FindOpen(L"SFRM_CASHSHOP_BUY")) pkOld->Close(false);
    QdCSGachaMgr::CallBuyCoinUI();
    EXPECT_EQ(warnings.warnings, k.warnings);
    XUI::CXUI_Wnd* pkDialog = manager->FindOpen(L"SFRM_CASHSHOP_BUY");
    if (k.cost.empty()) {
      EXPECT_EQ(pkDialog, nullptr);
      continue;
    }
    ASSERT_NE(pkDialog, nullptr);
    // Copying character by character widens the text correctly because it holds only digits and a
    // minus sign.
    EXPECT_EQ(pkDialog->GetControl(L"FRM_COST")->Text(), std::wstring(k.cost.begin(), k.cost.end()));
    EXPECT_EQ(pkDialog->GetControl(L"FRM_CASH")->Text(), std::wstring(k.shownCash.begin(), k.shownCash.end()));
    EXPECT_EQ(pkDialog->GetControl(L"FRM_TOTAL")->Text(), std::wstring(k.total.begin(), k.total.end()));
  }
}

}  // namespace
