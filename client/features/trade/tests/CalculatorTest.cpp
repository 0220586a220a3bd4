/*
 * Runs the number calculator as a player would: CallCalculator opens it for a request, CalcValue
 * applies a key to g_iCalcValue, SetCalcDigit writes number and total into the window, and
 * DoCalcuratorAction confirms. The request's kind decides what a confirmation sends: a market
 * purchase, a store sale or a split. The fixture supplies the layout, two bulk items and a local
 * player. Packets are read from PacketCapture or, where warnings are recorded too, from the
 * recorder that takes the place of the window services.
 */
#include "client/features/trade/Calculator.h"

#include <gtest/gtest.h>

#include "client/app/tests/PacketCapture.h"
#include "base/memory/TSingleton.h"
#include "client/features/trade/CalcKeyPress.h"
#include "client/features/trade/tagCalculatorInfo.h"
#include "client/features/trade/tests/MarketTestSupport.h"
#include "client/app/QdClientNetwork.h"
#include "client/script/InterfaceText.h"
#include "client/script/QdTextLookup.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIOpenStore.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/store/QdStore.h"
#include "testing/Fixture.h"
#include "xui/tests/XuiFixture.h"

namespace {

// While it lives, warning lines are recorded, and text 400195 is the text
// given.
class RecordedWarnings {
 public:
  // The services in place are remembered before the recorder replaces them; the texts must be set
  // before a warning looks one up.
  explicit RecordedWarnings(const wchar_t* pcText) : m_pkSaved(&UIScriptServices()) {
    m_kTexts.SetText(400195, pcText);
    g_pkTT = &m_kTexts;
    SetUIScriptServices(&recorder);
  }
  // The earlier services return, while the text pointer becomes null, because m_kTexts dies with
  // this object.
  ~RecordedWarnings() {
    SetUIScriptServices(m_pkSaved);
    g_pkTT = nullptr;
  }
  // A copy would restore the services a second time, and the globals hold addresses inside the one
  // original.
  RecordedWarnings(const RecordedWarnings&) = delete;
  RecordedWarnings& operator=(const RecordedWarnings&) = delete;

  markettest::WarningRecorder recorder;

 private:
  QdUIScriptServices* m_pkSaved;
  QdTextLookup m_kTexts;
};

// In packets these appear low byte first: 20000001 is "01 2D 31 01" and 20000101 is "65 2D 31 01".
constexpr int32_t kBulkItem = 20000001;
constexpr int32_t kPricedBulkItem = 20000101;

// Digit and coin controls lie two forms deep, in SFRM_SDW within SFRM_COLOR; Shadow() walks the
// same path.
constexpr const char* kCalculatorLayout = R"(<XUI>
  <FORM ID="SFRM_CALCULATOR" W="200" H="200"><FORM ID="BTN_BUY" W="10" H="10"/>
    <FORM ID="SFRM_COLOR" W="200" H="200"><FORM ID="SFRM_SDW" W="200" H="200">
      <FORM ID="SFRM_DIGIT" W="10" H="10"/><FORM ID="FRM_ARROW8" W="10" H="10"/>
      <FORM ID="SFRM_MONEY" W="100" H="10"><FORM ID="FRM_COIN1" W="10" H="10"/><FORM ID="FRM_COIN2" W="10" H="10"/>
        <FORM ID="FRM_COIN3" W="10" H="10"/><FORM ID="FRM_COIN4" W="10" H="10"/></FORM>
    </FORM></FORM>
  </FORM>
</XUI>)";

// The window layer sends through the client's network, as the program's
// services do, while it lives.
class NetworkServices : public QdUIScriptServices {
 public:
  // The initializer reads the current services before the body replaces them, so the destructor
  // can put them back.
  NetworkServices() : m_pkSaved(&UIScriptServices()) { SetUIScriptServices(this); }
  ~NetworkServices() override { SetUIScriptServices(m_pkSaved); }
  // Going through the client's network lets PacketCapture see what the window layer sends.
  bool SendPacket(const Kt::Stream& kPacket) override { return g_kNetwork.SendPacket(kPacket); }

 private:
  QdUIScriptServices* const m_pkSaved;
};

class CalculatorTest : public xuitest::XuiTest {
 protected:
  void SetUp() override {
    XuiTest::SetUp();
    ASSERT_TRUE(Load(kCalculatorLayout));
    // Counted in huge amounts.
    CItemDefMgr::CONT_ROW kItems;
    CItemDefMgr::CONT_ABIL_ROW kAbils;
    tagTblDefItem kRow;
    kRow.m0[0] = kBulkItem;
    kRow.abilRows[0] = kBulkItem;
    kItems[tagTBL_KEY<int>(kBulkItem)] = kRow;
    kAbils[tagTBL_KEY<int>(kBulkItem)] = AbilRowOf<tagTblDefItemAbil>(kBulkItem, {{5014, 100000000}});
    // Copied from the plain bulk item, so the two differ in number and price only.
    tagTblDefItem kPriced = kRow;
    kPriced.m0[0] = kPricedBulkItem;
    kPriced.abilRows[0] = kPricedBulkItem;
    kPriced.m14[0] = 25;  // the store's price
    kItems[tagTBL_KEY<int>(kPricedBulkItem)] = kPriced;
    kAbils[tagTBL_KEY<int>(kPricedBulkItem)] = AbilRowOf<tagTblDefItemAbil>(kPricedBulkItem, {{5014, 100000000}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(kItems, kAbils);
  }
  void TearDown() override {
    XuiTest::TearDown();
  }

  // Kind 5 is a market purchase; other tests take this request and change the kind. The purchase
  // packet carries the second GUID first: 0C, then A1.
  tagCalculatorInfo Purchase(int64_t i64Price, int32_t iCount, uint8_t byMoneyType = 0) {
    tagCalculatorInfo kInfo;
    kInfo.iKind = 5;
    kInfo.i64Price = i64Price;
    kInfo.iItemNo = kBulkItem;
    kInfo.iCount = iCount;
    kInfo.byMoneyType = byMoneyType;
    kInfo.kFirstGuid = markettest::GuidOf("A1");
    kInfo.kSecondGuid = markettest::GuidOf("0C");
    return kInfo;
  }

  // Null while the calculator is closed. Coin() doesn't check for that, so it may be called only
  // with the window open.
  XUI::CXUI_Wnd* Shadow() {
    XUI::CXUI_Wnd* pkCalc = manager->FindActive(L"SFRM_CALCULATOR");
    return pkCalc != nullptr ? pkCalc->GetControl(L"SFRM_COLOR")->GetControl(L"SFRM_SDW") : nullptr;
  }
  std::wstring Coin(const wchar_t* pcId) { return Shadow()->GetControl(L"SFRM_MONEY")->GetControl(pcId)->Text(); }

  // Must stay ahead of player, which refers into it: members are built in the order they are
  // declared.
  markettest::LocalPlayer local;
  FakeUnit& player = local.player;
  std::vector<vtest::Bytes>& Sent() { return PacketCapture::Sent(); }

  PacketCapture capture;
};

// Money type 1 pays from ability 570, type 0 from 513. At 250 each, the 3000 in 513 buys 12, so
// reaching 25 shows that the 100000 in 570 was used. After the switch to type 0 the maximum key
// stops at 12, below the 40 on offer.
TEST_F(CalculatorTest, AMarketPurchaseIsLimitedByTheMoneyTypesBalanceAndShowsItsTotal) {
  player.SetAbil64(513, 3000, false, false);
  player.SetAbil64(570, 100000, false, false);
  CallCalculator(Purchase(250, 40, 1));
  ASSERT_NE(Shadow(), nullptr);
  EXPECT_EQ(Shadow()->GetControl(L"SFRM_DIGIT")->Text(), L"0");
  // Cash pays, not the game money: 25 of them cost 6,250.
  CalcValue(2);
  CalcValue(5);
  EXPECT_EQ(g_iCalcValue, 25);
  SetCalcDigit();
  EXPECT_EQ(Shadow()->GetControl(L"SFRM_DIGIT")->Text(), L"25");
  EXPECT_EQ(Coin(L"FRM_COIN4"), L"6250");
  EXPECT_TRUE(Shadow()->GetControl(L"SFRM_MONEY")->GetControl(L"FRM_COIN4")->VIsVisible());
  EXPECT_FALSE(Shadow()->GetControl(L"SFRM_MONEY")->GetControl(L"FRM_COIN1")->VIsVisible());

  // Closed first, so the second request starts with a new calculator.
  manager->Close(L"SFRM_CALCULATOR");
  CallCalculator(Purchase(250, 40, 0));
  CalcValue(kCalcKeyMax);
  EXPECT_EQ(g_iCalcValue, 12);
}

TEST_F(CalculatorTest, TheTotalInGoldSilverAndCopperAndTheConfirmedPurchase) {
  player.SetAbil64(513, 100000000, false, false);
  // 100 copper make a silver and 100 silver a gold, so 1234567 splits into 123, 45 and 67.
  CallCalculator(Purchase(1234567, 40));
  CalcValue(1);
  SetCalcDigit();
  EXPECT_EQ(Coin(L"FRM_COIN1"), L"123");
  EXPECT_EQ(Coin(L"FRM_COIN2"), L"45");
  EXPECT_EQ(Coin(L"FRM_COIN3"), L"67");
  DoCalcuratorAction();
  ASSERT_EQ(Sent().size(), 1u);
  // The packet ends with the number bought as two bytes, "01 00".
  EXPECT_EQ(Sent()[0], vtest::HexBytes("F2 3E " + markettest::Guid("0C") + markettest::Guid("A1") + "01 00"));
}

// Price times number past 64 bits is held at the largest total, not
// wrapped to a negative one: gold, silver and copper of 2^63 - 1.
TEST_F(CalculatorTest, ATotalPast64BitsIsHeldAtTheLargest) {
  // Three times half of 2^63 - 1 is beyond the range, so the total stays at 9223372036854775807:
  // its last two digits, 07, are the copper and the 58 before them the silver.
  tagCalculatorInfo kSale = Purchase(INT64_MAX / 2, 3);
  kSale.iKind = 2;  // a store sale starts at the count: no balance holds it back
  CallCalculator(kSale);
  SetCalcDigit();
  EXPECT_EQ(Shadow()->GetControl(L"SFRM_DIGIT")->Text(), L"3");
  EXPECT_EQ(Coin(L"FRM_COIN1"), L"1566804069") << "the low 32 bits of 922,337,203,685,477 gold";
  EXPECT_EQ(Coin(L"FRM_COIN2"), L"58");
  EXPECT_EQ(Coin(L"FRM_COIN3"), L"7");
}

TEST_F(CalculatorTest, OneAvailablePieceIsBoughtAtOnceAndAnItemNotInBulkOpensNothing) {
  // With a single piece there is no number to ask for, so the purchase goes out without a
  // calculator or a confirmation.
  CallCalculator(Purchase(7, 1));
  EXPECT_EQ(manager->FindActive(L"SFRM_CALCULATOR"), nullptr);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("F2 3E " + markettest::Guid("0C") + markettest::Guid("A1") + "01 00"));
  tagCalculatorInfo kOther = Purchase(7, 5);
  // This number has no definition in the fixture, so it doesn't count as a bulk item.
  kOther.iItemNo = kBulkItem + 1;
  {
    RecordedWarnings kWarnings(L"not in bulk");
    CallCalculator(kOther);
    EXPECT_EQ(kWarnings.recorder.warnings, std::vector<std::wstring>{L"not in bulk"});
    EXPECT_EQ(kWarnings.recorder.flags, std::vector<int32_t>{0}) << "a plain warning line";
  }
  EXPECT_EQ(manager->FindActive(L"SFRM_CALCULATOR"), nullptr);
  // Keys and the confirmation do nothing without the calculator.
  CalcValue(3);
  DoCalcuratorAction();
  // Still the one packet from the first purchase.
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CalculatorTest, AStoreSaleStartsAtTheCountAndTheNextKeyStartsOver) {
  tagCalculatorInfo kSale = Purchase(10, 30);
  kSale.iKind = 2;
  CallCalculator(kSale);
  EXPECT_EQ(g_iCalcValue, 30);
  EXPECT_EQ(Shadow()->GetControl(L"SFRM_DIGIT")->Text(), L"30");
  // Appending the 4 would give 304, cut to the count of 30; the result 4 shows that the first key
  // replaces the preset number.
  CalcValue(4);
  EXPECT_EQ(g_iCalcValue, 4);
  CalcValue(kCalcKeyMax);
  EXPECT_EQ(g_iCalcValue, 30);
}

// The confirmed number of a stock-shop sale goes to the open store with the
// item's position and the stock flag.
TEST_F(CalculatorTest, AConfirmedStockSaleSellsTheNumberToTheOpenStore) {
  NetworkServices kServices;
  QdStore kStore(3);
  kStore.Reset(markettest::GuidOf("B2"));
  // The function refers to the local kStore, so it must not outlive this test.
  UIOpenStore::Get().store = [&kStore] { return &kStore; };
  tagCalculatorInfo kSale = Purchase(10, 30);
  kSale.iKind = 7;
  kSale.kItemPos = SItemPos(2, 5);
  CallCalculator(kSale);
  CalcValue(4);
  DoCalcuratorAction();
  // Reset ahead of the ASSERT, which would leave the test at once and keep a reference to a dead
  // store.
  UIOpenStore::Get() = UIOpenStore();
  ASSERT_EQ(Sent().size(), 1u);
  // After the store's GUID come 03, the position 02 05, the item number, the count of 4 in four
  // bytes and the stock flag 01.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("7F 37 " + markettest::Guid("B2") + "03 02 05 01 2D 31 01 04 00 00 00 01"));
}

// A store sale at the item's own price needs a price in the definition:
// without one the confirmation warns 400195 and sells nothing; the stock
// sale at a given price asks for none.
TEST_F(CalculatorTest, AStoreSaleAtTheItemsPriceNeedsAPrice) {
  // The recorder takes the place of the window services, so the sale packets land in its own list
  // and not in PacketCapture.
  RecordedWarnings kRecorded(L"no price");
  markettest::WarningRecorder& kWarnings = kRecorded.recorder;
  QdStore kStore(3);
  kStore.Reset(markettest::GuidOf("B2"));
  UIOpenStore::Get().store = [&kStore] { return &kStore; };
  struct Case {
    const char* name;
    int32_t kind;
    int32_t itemNo;
    std::vector<std::wstring> warnings;
    std::string sent;  // empty: nothing
  };
  // The two sales that go through differ in their last byte: 00 for kind 2 and 01 for the stock
  // sale of kind 7.
  const Case cases[] = {
      {"no price", 2, kBulkItem, {L"no price"}, ""},
      {"priced", 2, kPricedBulkItem, {}, "7F 37 " + markettest::Guid("B2") + "03 02 05 65 2D 31 01 04 00 00 00 00"},
      {"stock sale, no price asked", 7, kBulkItem, {},
       "7F 37 " + markettest::Guid("B2") + "03 02 05 01 2D 31 01 04 00 00 00 01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kWarnings.warnings.clear();
    kWarnings.sent.clear();
    tagCalculatorInfo kSale = Purchase(10, 30);
    kSale.iKind = c.kind;
    kSale.iItemNo = c.itemNo;
    kSale.kItemPos = SItemPos(2, 5);
    CallCalculator(kSale);
    CalcValue(4);
    DoCalcuratorAction();
    // Whatever the confirmation did, the next case must open its own calculator.
    manager->Close(L"SFRM_CALCULATOR");
    EXPECT_EQ(kWarnings.warnings, c.warnings);
    if (c.sent.empty()) {
      EXPECT_TRUE(kWarnings.sent.empty());
    } else {
      ASSERT_EQ(kWarnings.sent.size(), 1u);
      EXPECT_EQ(kWarnings.sent[0], vtest::HexBytes(c.sent));
    }
  }
  UIOpenStore::Get() = UIOpenStore();
}

// The split calculator moves the confirmed count off the stack: 14124 with
// the position, the item number, the item's GUID and the count.
TEST_F(CalculatorTest, AConfirmedSplitSendsTheCountOffTheStack) {
  NetworkServices kServices;
  // A split costs nothing, so the price is 0, and 100 is the size of the stack.
  tagCalculatorInfo kSplit = Purchase(0, 100);
  kSplit.iKind = 4;
  kSplit.kItemPos = SItemPos(1, 7);
  CallCalculator(kSplit);
  CalcValue(1);
  CalcValue(2);
  DoCalcuratorAction();
  ASSERT_EQ(Sent().size(), 1u);
  // Keys 1 and 2 make 12, sent as "0C 00 00 00"; the position 01 07 stands right after the type.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("2C 37 01 07 01 2D 31 01 " + markettest::Guid("A1") + "0C 00 00 00"));
}

}  // namespace
