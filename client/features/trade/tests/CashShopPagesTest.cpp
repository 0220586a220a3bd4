#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/TextConvert.h"
#include "client/features/trade/QdCashShop.h"
#include "client/features/trade/lwCashShop.h"
#include "client/features/trade/tests/TradeWindowTest.h"
#include "client/script/QdScriptState.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

constexpr const char* kShopLayout = R"(<XUI>
  <FORM ID="FRM_CASH_SHOP" W="600" H="400">
    <CHECK_BUTTON ID="CBTN_TAB" W="20" H="20"/>
    <BUILD ID="BLD_CBTN_TAB" TARGET_ID="CBTN_TAB" X_COUNT="8" Y_COUNT="1" X_GAB="21" Y_GAB="0"/>
    <CHECK_BUTTON ID="CBTN_SECOND_TAB" W="20" H="20"/>
    <BUILD ID="BLD_CBTN_SECOND_TAB" TARGET_ID="CBTN_SECOND_TAB" X_COUNT="12" Y_COUNT="1" X_GAB="21" Y_GAB="0"/>
    <FORM ID="FRM_PAGE_BG" W="10" H="10"/><FORM ID="FRM_LIST_BG" W="10" H="10"/>
    <FORM ID="FRM_RANK" W="10" H="10"/><FORM ID="FRM_BEST" W="10" H="10"/>
    <CHECK_BUTTON ID="CBTN_LEFT_TAB0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_LEFT_TAB1" W="10" H="10"/>
    <FORM ID="SFRM_BG" W="10" H="10"/><FORM ID="IMG_BG_TOP" W="10" H="10"/>
    <FORM ID="FRM_GOODS" W="10" H="10"/><FORM ID="FRM_GIFT" W="10" H="10"/><FORM ID="FRM_LIMITED" W="10" H="10"/>
    <FORM ID="SFRM_CASH_GACHA" W="10" H="10"/><FORM ID="SFRM_COSTUME_MIX" W="10" H="10"/>
    <FORM ID="SFRM_INFO" W="100" H="100">
      <CHECK_BUTTON ID="BTN_SLOT_SELECT0" W="10" H="10"/><CHECK_BUTTON ID="BTN_SLOT_SELECT35" W="10" H="10"/>
      <FORM ID="SFRM_CASH_TITLE" W="50" H="20">
        <CHECK_BUTTON ID="BTN_TITLE_TAB0" W="10" H="10"/><CHECK_BUTTON ID="BTN_TITLE_TAB1" W="10" H="10"/>
      </FORM>
    </FORM>
    <FORM ID="FRM_PAGE" W="200" H="20">
      <BUTTON ID="BTN_FIRST" W="10" H="10"/><BUTTON ID="BTN_FIRST_BG" W="10" H="10"/>
      <BUTTON ID="BTN_PREV" W="10" H="10"/><BUTTON ID="BTN_PREV_BG" W="10" H="10"/>
      <BUTTON ID="BTN_NEXT" W="10" H="10"/><BUTTON ID="BTN_NEXT_BG" W="10" H="10"/>
      <BUTTON ID="BTN_END" W="10" H="10"/><BUTTON ID="BTN_END_BG" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_NUM0" W="10" H="10"/><CHECK_BUTTON ID="CBTN_NUM1" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_NUM2" W="10" H="10"/><CHECK_BUTTON ID="CBTN_NUM3" W="10" H="10"/>
      <CHECK_BUTTON ID="CBTN_NUM4" W="10" H="10"/>
    </FORM>
  </FORM>
</XUI>)";

// The windows the cash shop and mileage mall show and the gacha and costume
// mix hide.
const char* const kNormalWindows[] = {"FRM_PAGE_BG", "FRM_BEST",   "CBTN_LEFT_TAB0", "CBTN_LEFT_TAB1",
                                      "SFRM_BG",     "IMG_BG_TOP", "FRM_GOODS",      "CBTN_TAB0",
                                      "CBTN_TAB6",   "CBTN_SECOND_TAB0", "CBTN_SECOND_TAB11"};

class CashShopPagesTest : public markettest::TradeWindowTest {
 protected:
  void SetUp() override {
    QdCashShop::Instance().Clear();
    ASSERT_TRUE(StartWith(kShopLayout));
    shop = manager->Activate(L"FRM_CASH_SHOP", false, L"");
    ASSERT_NE(shop, nullptr);
    pageBar = shop->GetControl(L"FRM_PAGE");
    ASSERT_NE(pageBar, nullptr);
    {
      QdScriptState::Lock guard(QdScriptState::Instance());
      lwUIWnd::Register(guard.GetState());
    }
    boxes.RunScript(
        "function UI_Click_CashShop_Tab(w) table.insert(boxes, 'click:' .. w:GetID():GetStr()) end\n"
        "function OnCall_CashShopTopCbtn(w) table.insert(boxes, 'top:' .. w:GetID():GetStr()) end\n"
        "function SelectCashInvType(w, t) table.insert(boxes, 'inv:' .. w:GetID():GetStr() .. '/' .. t) end\n");
  }
  void TearDown() override {
    TradeWindowTest::TearDown();
    QdCashShop::Instance().Clear();
  }

  XUI::CXUI_Wnd* Child(XUI::CXUI_Wnd* parent, const char* id) {
    XUI::CXUI_Wnd* child = parent->GetControl(UNI(id));
    EXPECT_NE(child, nullptr) << id;
    return child;
  }
  XUI::CXUI_CheckButton* Check(XUI::CXUI_Wnd* parent, const char* id) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(Child(parent, id));
  }
  bool Shown(const char* id) { return Child(shop, id)->VIsVisible(); }
  // The visible number buttons' texts, the checked one in brackets.
  std::string NumberButtons() {
    std::string out;
    for (int i = 0; i < 5; ++i) {
      XUI::CXUI_CheckButton* number = Check(pageBar, ("CBTN_NUM" + std::to_string(i)).c_str());
      if (!number->VIsVisible()) continue;
      const std::string text = MB(number->Text());
      out += number->GetCheckState() ? "[" + text + "] " : text + " ";
    }
    return out;
  }
  int32_t PageStart(const char* id) {
    int32_t first = -1;
    EXPECT_TRUE(Child(pageBar, id)->CopyCustomDataTo(&first, sizeof first));
    return first;
  }

  XUI::CXUI_Wnd* shop = nullptr;
  XUI::CXUI_Wnd* pageBar = nullptr;
};

TEST_F(CashShopPagesTest, EachShopTypeShowsItsOwnWindows) {
  struct Case {
    int32_t type;
    bool normal, gacha, mix;
  };
  for (const Case& c : {Case{2, false, true, false}, Case{0, true, false, false}, Case{3, false, false, true},
                        Case{1, true, false, false}}) {
    SCOPED_TRACE(c.type);
    EXPECT_TRUE(lwCashShop::SetShopType(c.type));
    EXPECT_EQ(QdCashShop::Instance().GetShopType(), c.type);
    for (const char* id : kNormalWindows) EXPECT_EQ(Shown(id), c.normal) << id;
    for (const char* id : {"FRM_GIFT", "FRM_LIMITED", "FRM_LIST_BG", "FRM_RANK", "FRM_PAGE"}) {
      EXPECT_FALSE(Shown(id)) << id;
    }
    EXPECT_EQ(Shown("SFRM_CASH_GACHA"), c.gacha);
    EXPECT_EQ(Shown("SFRM_COSTUME_MIX"), c.mix);
  }
  EXPECT_EQ(QdCashShop::Instance().GetBuyType(), 1);
}

TEST_F(CashShopPagesTest, TheCashShopSelectsItsFirstTabAndResetsTheInfoPanel) {
  XUI::CXUI_Wnd* info = Child(shop, "SFRM_INFO");
  XUI::CXUI_Wnd* title = Child(info, "SFRM_CASH_TITLE");
  Check(info, "BTN_SLOT_SELECT0")->SetCheckState(true);
  Check(info, "BTN_SLOT_SELECT35")->SetCheckState(true);
  Check(title, "BTN_TITLE_TAB1")->SetCheckState(true);
  boxes.Clear();

  ASSERT_TRUE(lwCashShop::SetShopType(0));

  EXPECT_EQ(boxes.Shown(), "click:CBTN_TAB0 inv:BTN_TITLE_TAB0/0 top:CBTN_TAB0 click:CBTN_TAB0");
  EXPECT_TRUE(Check(shop, "CBTN_TAB0")->GetCheckState());
  EXPECT_TRUE(Check(shop, "CBTN_TAB0")->IsClickLock());
  EXPECT_FALSE(Check(info, "BTN_SLOT_SELECT0")->GetCheckState());
  EXPECT_FALSE(Check(info, "BTN_SLOT_SELECT35")->GetCheckState());
  EXPECT_TRUE(Check(title, "BTN_TITLE_TAB0")->GetCheckState());
  EXPECT_FALSE(Check(title, "BTN_TITLE_TAB1")->GetCheckState());
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kGoodsList);
}

TEST_F(CashShopPagesTest, TheGachaAndCostumeMixKeepNoListAndAnUnknownTypeIsRefused) {
  ASSERT_TRUE(lwCashShop::SetShopType(2));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kNoList);
  // The gacha keeps no list: the frames stay as they are.
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kGiftList), nullptr);
  EXPECT_FALSE(Shown("FRM_GIFT"));
  EXPECT_EQ(QdCashShop::Instance().GetViewMode(), lwCashShop::kNoList);

  EXPECT_FALSE(lwCashShop::SetShopType(4));
  EXPECT_EQ(QdCashShop::Instance().GetShopType(), 2);
  EXPECT_TRUE(Shown("SFRM_CASH_GACHA"));
}

TEST_F(CashShopPagesTest, TheMileageMallWithoutTheWindowOnlyKeepsItsTypes) {
  shop->Close(false);
  manager->VDisplay();
  boxes.Clear();
  EXPECT_TRUE(lwCashShop::SetShopType(1));
  EXPECT_EQ(QdCashShop::Instance().GetShopType(), 1);
  EXPECT_EQ(QdCashShop::Instance().GetBuyType(), 1);
  EXPECT_EQ(boxes.Shown(), "");
}

TEST_F(CashShopPagesTest, AListFrameIsShownAloneByItsKind) {
  ASSERT_TRUE(lwCashShop::SetShopType(0));
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kLimitedList), Child(shop, "FRM_LIMITED"));
  EXPECT_FALSE(Shown("FRM_GOODS"));
  EXPECT_FALSE(Shown("FRM_GIFT"));
  EXPECT_TRUE(Shown("FRM_LIMITED"));
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kNoList), nullptr);
  for (const char* id : {"FRM_GOODS", "FRM_GIFT", "FRM_LIMITED"}) EXPECT_FALSE(Shown(id)) << id;
  EXPECT_EQ(lwCashShop::ShowListFrame(shop, lwCashShop::kGiftList), Child(shop, "FRM_GIFT"));
  EXPECT_TRUE(Shown("FRM_GIFT"));
}

TEST_F(CashShopPagesTest, ThePageBarShowsItsArrowsOnlyPastFivePages) {
  struct Case {
    int32_t count, kind;
    bool bar, arrows;
    const char* numbers;
  };
  for (const Case& c : {Case{50, lwCashShop::kGoodsList, true, false, "[1] 2 3 4 5 "},
                        Case{51, lwCashShop::kGoodsList, true, true, "[1] 2 3 4 5 "},
                        Case{9, lwCashShop::kGiftList, true, false, "[1] 2 "},
                        Case{10, lwCashShop::kGoodsList, false, false, "[1] "},
                        Case{13, lwCashShop::kLimitedList, true, false, "[1] 2 3 4 "}}) {
    SCOPED_TRACE(c.count);
    lwCashShop::SetPageBar(*pageBar, c.count, c.kind);
    EXPECT_EQ(pageBar->VIsVisible(), c.bar);
    for (const char* id : {"BTN_FIRST", "BTN_PREV", "BTN_NEXT", "BTN_END", "BTN_END_BG"}) {
      EXPECT_EQ(Child(pageBar, id)->VIsVisible(), c.arrows) << id;
    }
    EXPECT_EQ(NumberButtons(), c.numbers);
    EXPECT_EQ(PageStart("BTN_PREV"), 0);
    EXPECT_TRUE(Check(pageBar, "CBTN_NUM0")->IsClickLock());
  }
  lwCashShop::SetPageBar(*pageBar, 0, lwCashShop::kGoodsList);
  EXPECT_FALSE(pageBar->VIsVisible());
}

TEST_F(CashShopPagesTest, TheLastGroupOfTenPagesIsSixToTen) {
  lwCashShop::SetPageNumberButtons(*pageBar, 10, 5, false);
  EXPECT_EQ(NumberButtons(), "6 7 8 9 10 ");
  EXPECT_EQ(PageStart("BTN_PREV"), 5);
  EXPECT_EQ(PageStart("BTN_NEXT"), 5);
  EXPECT_FALSE(Check(pageBar, "CBTN_NUM0")->IsClickLock());
  lwCashShop::SetPageNumberButtons(*pageBar, 7, 5, true);
  EXPECT_EQ(NumberButtons(), "[6] 7 ");
}

}  // namespace
