#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "client/features/trade/ICashShopStaticTypes.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/script/QdScriptState.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/UIMsgBoxAnswers.h"
#include "client/uiscript/lwUIWnd.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/CashShopRecords.h"
#include "testing/Fixture.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"
#include "xui/widgets/CXUI_List.h"
#include "xui/widgets/CXUI_MsgBox.h"

namespace {

constexpr const char* kWindowLayout = R"(<XUI>
  <FORM ID="DESC_ROW" W="180" H="5"/>
  <FORM ID="FRM_CONTENTS_LIST" W="10" H="10"/>
  <FORM ID="SFRM_CASH_OUT_BUY" W="300" H="200">
    <FORM ID="SFRM_CASH_TITLE" W="100" H="20"><FORM ID="IMG_TITLE_TAB" W="100" H="20"/></FORM>
    <FORM ID="FRM_NAME" W="100" H="20"/><FORM ID="FRM_CASH" W="50" H="10"/>
    <LIST ID="LST_CONTENTS" W="200" H="100" ELEMENT_ID="DESC_ROW"/>
    <CHECK_BUTTON ID="CBTN_DAY0" X="0" Y="50" W="10" H="10"><SCRIPT ID="ON_L_BTN_DOWN">day0</SCRIPT></CHECK_BUTTON>
    <CHECK_BUTTON ID="CBTN_DAY1" X="0" Y="70" W="10" H="10"/><CHECK_BUTTON ID="CBTN_DAY2" X="0" Y="90" W="10" H="10"/>
    <FORM ID="FRM_DAY0" X="20" Y="50" W="80" H="10"/><FORM ID="FRM_DAY1" X="20" Y="70" W="80" H="10"/>
    <FORM ID="FRM_DAY2" X="20" Y="90" W="80" H="10"/>
    <BUTTON ID="BTN_BUY" W="40" H="20"/>
  </FORM>
</XUI>)";

// 7 days (unit 1), price 300, renew 90.
constexpr const char* kRenewableArticle =
    "07 00 00 00 2C 01 00 00 00 00 00 00 5A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01";
// 30 days, price 800, no renew price.
constexpr const char* kBuyOnlyArticle =
    "1E 00 00 00 20 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01";

SCashShopRecord2 Goods(int32_t goodsNo, std::vector<int32_t> items, std::vector<const char*> articles,
                       uint8_t kind = 0, uint8_t exclusion = 0) {
  SCashShopRecord2 goods;
  goods.iValue1 = goodsNo;
  goods.kText2 = L"Goods " + std::to_wstring(goodsNo);
  goods.kText3 = L"About " + std::to_wstring(goodsNo);
  goods.byValue4 = exclusion;
  goods.byValue5 = kind;
  for (int32_t item : items) goods.kValues.push_back(static_cast<uint32_t>(item) | (uint64_t{1} << 32));
  int32_t period = 0;
  for (const char* hex : articles) {
    std::array<uint8_t, 28> block{};
    const vtest::Bytes bytes = vtest::HexBytes(hex);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    goods.kBlocks.kBlocks[{1, static_cast<uint8_t>(++period), 0, 0, 0}] = block;
  }
  return goods;
}

// Goods 101 and 102 are bundles (kind 3) or excluded, 103 delivers two
// items: none is a static goods of item 30301; 104 is. 105 sells item 30302
// without a renew price, 106 item 30303 without articles, 107 item 30304
// with both kinds of article.
CONT_CASHSHOP_TABLE2 Catalogue() {
  CONT_CASHSHOP_TABLE2 table;
  for (SCashShopRecord2 goods :
       {Goods(101, {30301}, {kRenewableArticle}, 3), Goods(102, {30301}, {kRenewableArticle}, 0, 1),
        Goods(103, {30301, 30302}, {kRenewableArticle}), Goods(104, {30301}, {kRenewableArticle}),
        Goods(105, {30302}, {kBuyOnlyArticle}), Goods(106, {30303}, {}),
        Goods(107, {30304}, {kBuyOnlyArticle, kRenewableArticle})}) {
    table[goods.iValue1] = goods;
  }
  return table;
}

// Type 0 asks nothing, type 2 asks with text 5000; key n of a type names
// item 30300 + n; a value names its own key except 99, which names none.
class FakeStaticTypes : public ICashShopStaticTypes {
 public:
  int32_t GetCSTypeTextNo(int32_t type) const override { return type == 2 ? 5000 : 0; }
  int32_t GetCSTypeItemNo(int32_t, int32_t key) const override { return 30300 + key; }
  int32_t GetCSTypeKey(int32_t, int32_t value) const override { return value == 99 ? -1 : value; }
};


class CashShopStaticBuyTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartWith(kWindowLayout));
    {
      QdScriptState::Lock guard(QdScriptState::Instance());
      lwUIWnd::Register(guard.GetState());
    }
    for (int32_t text : {1835, 1842, 400172, 121, 2200, 5000}) texts.SetText(text, L"<" + std::to_wstring(text) + L">");
    texts.SetText(403108, L"unknown");
    CItemDefMgr::CONT_ROW rows;
    CItemDefMgr::CONT_ABIL_ROW abils;
    tagTblDefItem row;
    row.m0[0] = 30301;
    row.abilRows[0] = 30301;
    rows[tagTBL_KEY<int>(30301)] = row;
    abils[tagTBL_KEY<int>(30301)] = AbilRowOf<tagTblDefItemAbil>(30301, {{5014, 1}});
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(rows, abils);
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().Build(markettest::GuidOf("C1"), Catalogue(), {});
    QdCashShop::Instance().SetStaticTypes(&types);
    local.player.SetAbil64(570, 450, false, false);
  }
  void TearDown() override {
    QdCashShop::Instance().Clear();
    QdCashShop::Instance().SetStaticTypes(nullptr);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build({}, {});
    TradeWindowTest::TearDown();
  }

  static std::string Static() {
    const QdCashShop& shop = QdCashShop::Instance();
    return std::to_string(shop.GetStaticType()) + "/" + std::to_string(shop.GetStaticIndex()) + "/" +
           std::to_string(shop.GetRenewItemNo());
  }
  static std::vector<vtest::Bytes> Requests(std::initializer_list<std::string> hex) {
    std::vector<vtest::Bytes> out;
    for (const std::string& one : hex) out.push_back(vtest::HexBytes(one));
    return out;
  }
  XUI::CXUI_Wnd* Window() { return manager->FindActive(L"SFRM_CASH_OUT_BUY"); }
  static std::string Text(XUI::CXUI_Wnd* parent, const wchar_t* id) { return MB(parent->GetControl(id)->Text()); }

  FakeStaticTypes types;
};

const std::string kNoGuid = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";

TEST_F(CashShopStaticBuyTest, OutsideTheTableRegionTheRequestGoesAtOnce) {
  lwCashShop::OnCallStaticCashItemBuy(14, 99);
  EXPECT_EQ(Static(), "14/99/0") << "the value is stored as given";
  EXPECT_EQ(PacketCapture::Sent(), Requests({"71 3F " + kNoGuid}));
}

TEST_F(CashShopStaticBuyTest, InTheTableRegionATypesTextAsksFirst) {
  const vtest::ServiceRegionScope region("DEVELOP");
  const markettest::ProgramBoxesScope programBoxes;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(markettest::kBoxLayout));

  lwCashShop::OnCallStaticCashItemBuy(0, 1);
  EXPECT_EQ(Static(), "0/1/0");
  EXPECT_EQ(PacketCapture::Sent(), Requests({"71 3F " + kNoGuid})) << "type 0 has no question";

  PacketCapture::Sent().clear();
  QdCashShop::Instance().ResetStaticPurchase();
  lwCashShop::OnCallStaticCashItemBuy(5, 99);
  EXPECT_EQ(Static(), "-1/-1/0") << "a value naming no key stores nothing";
  EXPECT_TRUE(PacketCapture::Sent().empty());

  lwCashShop::OnCallStaticCashItemBuy(2, 4);
  EXPECT_EQ(Static(), "2/4/0");
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "sent by the box's yes";
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_27"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MB(box->GetControl(L"FRM_MESSAGE")->Text()), "<5000>");
}

TEST_F(CashShopStaticBuyTest, ARenewAsksForATimedKnownItem) {
  struct Case {
    int32_t itemNo;
    bool timed;
    const char* box;
    bool sent;
  };
  const Case cases[] = {
      {30301, false, "1845/1", false},
      {30399, true, "22020/1", false},
      {30301, true, "", true},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    PacketCapture::Sent().clear();
    QdBase_Item item;
    item.SetItemNo(c.itemNo);
    item.SetCount(1);
    if (c.timed) item.EnchantInfo().Set(SEnchantInfo::kTimeLimit, 1);
    ASSERT_EQ(local.player.GetInven()->SetItemDirect(item, SItemPos(4, 3)), Kt::S_OK);
    lwCashShop::OnCallStaticCashItemRenew(4, 3);
    EXPECT_EQ(boxes.Shown(), c.box) << c.itemNo;
    EXPECT_EQ(PacketCapture::Sent().size(), c.sent ? 1u : 0u) << c.itemNo;
  }
  EXPECT_EQ(QdCashShop::Instance().GetRenewItemNo(), 30301);
  EXPECT_EQ(QdCashShop::Instance().GetRenewItemPos(), SItemPos(4, 3));

  PacketCapture::Sent().clear();
  lwCashShop::OnCallStaticCashItemRenew(4, 4);
  lwCashShop::OnCallStaticCashItemRenew(4, 300);
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "an empty or impossible slot asks nothing";
}

TEST_F(CashShopStaticBuyTest, TheItemLookupsSkipBundlesExcludedAndMixedGoods) {
  const QdCashShop& shop = QdCashShop::Instance();
  EXPECT_EQ(shop.GetStaticGoodsNo(0, 1), 104);
  EXPECT_EQ(shop.GetStaticGoodsNo(0, 2), 105);
  EXPECT_EQ(shop.GetStaticGoodsNo(0, 9), 0);
  EXPECT_EQ(shop.GetGoodsNoByItemNo(30301), 102) << "an excluded goods still renews";
  EXPECT_EQ(shop.GetGoodsNoByItemNo(30302), 105) << "only a first item names a goods";
  EXPECT_EQ(shop.GetGoodsNoByItemNo(30309), 0);
}

// 16246 through the program's dispatch: the stored type 0 and key 1 choose
// goods 104, opened for a buy with its first period chosen.
TEST_F(CashShopStaticBuyTest, TheAnswerOpensTheWindowForTheStoredPurchase) {
  QdCashShop::Instance().SetStaticType(0);
  QdCashShop::Instance().SetStaticIndex(1);
  markettest::Dispatch(16246, "00 00 00 00");
  EXPECT_EQ(Static(), "-1/-1/0");
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  int32_t goodsNo = 0;
  EXPECT_TRUE(window->CopyCustomDataTo(&goodsNo, sizeof goodsNo));
  EXPECT_EQ(goodsNo, 104);
  EXPECT_EQ(lwCashShop::GetStaticBuyType(lwUIWnd(window)), 15);
  EXPECT_EQ(Text(window->GetControl(L"SFRM_CASH_TITLE"), L"IMG_TITLE_TAB"), "<1835>");
  EXPECT_EQ(Text(window, L"FRM_CASH"), "450");
  EXPECT_EQ(Text(window, L"BTN_BUY"), "<400172><2200>");
  auto* list = dynamic_cast<XUI::CXUI_List*>(window->GetControl(L"LST_CONTENTS"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->VGetItemCount(), 1);
  EXPECT_EQ(MB(list->FirstItem()->pWnd->Text()), "About 104");
  auto* firstDay = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_DAY0"));
  ASSERT_NE(firstDay, nullptr);
  EXPECT_TRUE(firstDay->GetCheckState());
  EXPECT_NE(xuitest::ScriptLog().find("day0@CBTN_DAY0"), std::string::npos) << xuitest::ScriptLog();
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

TEST_F(CashShopStaticBuyTest, ARenewAnswerOffersOnlyRenewablePeriods) {
  QdCashShop::Instance().SetRenewItemNo(30304);
  markettest::Dispatch(16246, "00 00 00 00");
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(lwCashShop::GetStaticBuyType(lwUIWnd(window)), 17);
  EXPECT_EQ(Text(window->GetControl(L"SFRM_CASH_TITLE"), L"IMG_TITLE_TAB"), "<1842>");
  EXPECT_EQ(Text(window, L"BTN_BUY"), "<121><2200>");
  auto* firstDay = dynamic_cast<XUI::CXUI_CheckButton*>(window->GetControl(L"CBTN_DAY0"));
  ASSERT_NE(firstDay, nullptr);
  EXPECT_TRUE(firstDay->VIsVisible());
  EXPECT_TRUE(firstDay->GetCheckState()) << "priced by the first renewable article";
  EXPECT_FALSE(window->GetControl(L"CBTN_DAY1")->VIsVisible()) << "the 30 days have no renew price";
  EXPECT_EQ(Static(), "-1/-1/0");
}

TEST_F(CashShopStaticBuyTest, AnAnswerThatOpensNothingStillSpendsTheRequest) {
  struct Case {
    const char* hex;
    int32_t renewItemNo;
    const char* boxes;
  };
  const Case cases[] = {
      {"01 00 00 00", 0, "1920/1"},
      {"00 00 00 00", 30309, ""},
      {"00 00", 0, ""},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    QdCashShop::Instance().SetStaticType(0);
    QdCashShop::Instance().SetStaticIndex(1);
    QdCashShop::Instance().SetRenewItemNo(c.renewItemNo);
    markettest::Dispatch(16246, c.hex);
    EXPECT_EQ(Window(), nullptr) << c.hex;
    EXPECT_EQ(boxes.Shown(), c.boxes) << c.hex;
    EXPECT_EQ(Static(), "-1/-1/0") << c.hex;
  }
  EXPECT_TRUE(PacketCapture::Sent().empty());
}

// Goods the window cannot show: some also tell the server it is done.
TEST_F(CashShopStaticBuyTest, AWindowThatCannotBeShownSaysWhy) {
  struct Case {
    int32_t goodsNo;
    const char* boxes;
    bool closes;
  };
  const Case cases[] = {
      {0, "unknown/1", true},
      {106, "1909/1", true},
      {105, "1909/1", false},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    PacketCapture::Sent().clear();
    lwCashShop::CallStaticBuyUI(c.goodsNo, false);
    EXPECT_EQ(Window(), nullptr) << c.goodsNo;
    EXPECT_EQ(boxes.Shown(), c.boxes) << c.goodsNo;
    EXPECT_EQ(PacketCapture::Sent(), c.closes ? Requests({"72 3F"}) : Requests({})) << c.goodsNo;
  }
}

TEST_F(CashShopStaticBuyTest, TheScriptNamesReachThePurchase) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwCashShop::RegisterWrapper(guard.GetState());
  }
  CallScript("OnCallStaticCashItemBuy", 3, 7);
  CallScript("OnCloseStaticCashItemBuy");
  EXPECT_EQ(Static(), "3/7/0");
  EXPECT_EQ(PacketCapture::Sent(), Requests({"71 3F " + kNoGuid, "72 3F"}));
  EXPECT_EQ(CallScriptInt("GetStaticBuyType", lwUIWnd(nullptr)), 0);
}

// The window's buy, priced by its first period (7 units of 1 for 300),
// goes as 16243 with kind 16 and tells the server the window is done.
TEST_F(CashShopStaticBuyTest, TheWindowsBuyGoesAsItsOwnPurchase) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwCashShop::RegisterWrapper(guard.GetState());
  }
  QdCashShop::Instance().SetStaticType(0);
  QdCashShop::Instance().SetStaticIndex(1);
  markettest::Dispatch(16246, "00 00 00 00");
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  lwCashShop::DayBtnOnClick(lwUIWnd(window->GetControl(L"CBTN_DAY0")), 15);

  texts.SetText(1900, L"<1900>");
  local.player.SetAbil64(570, 299, false, false);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(window->GetControl(L"BTN_BUY")), 16, 0);
  EXPECT_EQ(warnings.warnings, std::vector<std::wstring>{L"<1900>"});
  EXPECT_TRUE(PacketCapture::Sent().empty());
  EXPECT_FALSE(window->IsClosed()) << "a refused buy keeps the window";

  local.player.SetAbil64(570, 300, false, false);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(window->GetControl(L"BTN_BUY")), 16, 0);
  EXPECT_EQ(PacketCapture::Sent(),
            Requests({"73 3F 10 01 00 00 00 68 00 00 00 01 07 00 00 00 00 00 00 00 00 00 00 00 " +
                          markettest::Guid("C1"),
                      "72 3F"}));
  EXPECT_TRUE(window->IsClosed());
}

// The window's renew of goods 102 (item 30301 at 4,3; renew 90) is asked in
// a box of its own type, whose yes sends 16244 and closes the purchase.
TEST_F(CashShopStaticBuyTest, TheWindowsRenewIsAskedAndSendsTheItemsPosition) {
  {
    QdScriptState::Lock guard(QdScriptState::Instance());
    lwCashShop::RegisterWrapper(guard.GetState());
  }
  const markettest::ProgramBoxesScope programBoxes;
  ASSERT_TRUE(XUI::CXUI_Manager::Instance().Reader().ParseText(markettest::kBoxLayout));
  texts.SetText(90004, L"<90004>");
  texts.SetText(1846, L"<1846>");
  QdCashShop::Instance().SetRenewItemNo(30301);
  QdCashShop::Instance().SetRenewItemPos(SItemPos(4, 3));
  markettest::Dispatch(16246, "00 00 00 00");
  XUI::CXUI_Wnd* window = Window();
  ASSERT_NE(window, nullptr);
  lwCashShop::DayBtnOnClick(lwUIWnd(window->GetControl(L"CBTN_DAY0")), 17);
  lwCashShop::BuyCashItemOnClick(lwUIWnd(window->GetControl(L"BTN_BUY")), 18, 0);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_TRUE(PacketCapture::Sent().empty()) << "a renew always waits for the answer";
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_27"), nullptr);
  auto* box = dynamic_cast<XUI::CXUI_MsgBox*>(XUI::CXUI_Manager::Instance().FindOpen(L"OK_CANCEL_BOX_51"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(MB(box->GetControl(L"FRM_MESSAGE")->Text()), "7<90004><1846>");
  UIMsgBoxAnswers::AnswerOk(*box);
  EXPECT_EQ(warnings.sent, Requests({"74 3F 66 00 00 00 01 07 00 00 00 04 03 00 00 00 00 00 00 00 00 " +
                                     markettest::Guid("C1")}));
  EXPECT_EQ(PacketCapture::Sent(), Requests({"72 3F"}));
}

}  // namespace
