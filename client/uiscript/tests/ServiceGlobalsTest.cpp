/*
 * Drives small script globals for movies, revival, image sizes, the open store, buffs and the home
 * size tooltip, mostly through script text and in one test by a direct C++ call. The fixture's
 * script_ object both supplies the answers of the services and records the calls made to them.
 * Tests therefore set its fields first, run the script, then read script_.calls, which keeps
 * growing until it is cleared.
 */
#include <string>
#include <vector>

#include "client/ui/Qd2DString.h"
#include "client/uiscript/UIServiceGlobals.h"
#include "client/uiscript/UIOpenStore.h"
#include "client/uiscript/tests/MakingTestSupport.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/store/QdStore.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class ServiceGlobalsTest : public UIScriptTest {
 protected:
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
};

TEST_F(ServiceGlobalsTest, MoviesPlayOneAtATime) {
  EXPECT_TRUE(Is("PlayMovie('intro') == 1 and PlayMovie('none') == 0 and PlayMovie(nil) == 0"));
  // With a movie running, the second PlayMovie('intro') answers 0 and adds no entry. The unknown
  // name 'none' does get recorded although it answers 0, while nil does not.
  script_.moviePlaying = true;
  EXPECT_TRUE(Is("PlayMovie('intro') == 0 and IsPlayMovie()"));
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"PlayMovie intro", "PlayMovie none"}));
}

TEST_F(ServiceGlobalsTest, ReviveForMoneyReadsBothArgumentsAsNumbers) {
  // The second argument picks the kind after it is cut to a whole number: 1 gives kind 3 and true,
  // while 0.5 becomes 0 and leaves the first argument as the kind. A boolean true counts as 0
  // here, and missing or non-numeric arguments read as 0.
  const struct {
    const char* arguments;
    const char* kind;
    bool result;
  } cases[] = {{"2, 0", "2", false},     {"2, 1", "3", true},      {"2, true", "2", false},
               {"2.9, 0.5", "2", false}, {"'x', nil", "0", false}, {"", "0", false},
               // Numbers no int32 holds read as the binding layer reads them.
               {"2^31, 0", "-2147483648", false}, {"-2^31, 0", "-2147483648", false},
               {"0/0, 0", "-2147483648", false},  {"2, 1e300", "3", true}};
  for (const auto& c : cases) {
    // The record is emptied for every case, since the comparison below expects exactly one entry.
    script_.calls.clear();
    EXPECT_TRUE(Is(std::string("SendSpendMoneyAction(") + c.arguments + ") == " + (c.result ? "true" : "false")))
        << c.arguments;
    EXPECT_EQ(script_.calls, (std::vector<std::string>{std::string("ReviveForMoney ") + c.kind})) << c.arguments;
  }
}

TEST_F(ServiceGlobalsTest, SmallAdaptersAnswerNeutrallyWithoutTheirService) {
  EXPECT_TRUE(Is("GetImgSizeFromPath('ui/a.dds'):GetX() == 64 and GetImgSizeFromPath('ui/a.dds'):GetY() == 32"));
  EXPECT_TRUE(Is("GetImgSizeFromPath('ui/b.dds'):GetX() == 0 and GetImgSizeFromPath(nil):GetY() == 0"));
  EXPECT_TRUE(Is("TextOf(ChangeIndexToSysEmoFont(4)) == '{F=4/}'"));
  EXPECT_TRUE(Is("not CheckReservedClassPromotionAction() and not IsPlayerPlayTime() and GetShopGoodsViewSize() == 0"));
  script_.promotion = true;
  script_.playTime = true;
  // The open store's view: twelve goods of defined items.
  std::vector<int32_t> goods;
  for (int32_t itemNo = 601; itemNo <= 612; ++itemNo) goods.push_back(itemNo);
  uiscripttest::DefineStackingItems({601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612});
  QdStore store;
  for (const int32_t itemNo : goods) {
    // Only the item number is filled in; the items themselves must be defined before BuildAllItems
    // for the view to count them.
    tagTblDefStore record;
    record.m20[1] = itemNo;
    store.AddGoods(record);
  }
  store.BuildAllItems();
  // The lambda holds a reference to the local store, so UIOpenStore has to be reset before this
  // test returns, or it would keep a dangling reference.
  UIOpenStore::Get().store = [&store] { return &store; };
  EXPECT_TRUE(Is("CheckReservedClassPromotionAction() and IsPlayerPlayTime() and GetShopGoodsViewSize() == 12"));
  UIOpenStore::Get() = UIOpenStore();
  uiscripttest::ClearItemTables();
  // The fractions are recorded as hundredths: 0.25 becomes 25 and 0.5 becomes 50.
  RunScript("AddNewScreenBreak(0.25, 0.5) ParseXml_BasicCombo()");
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"AddScreenBreak 25 50", "ReloadBasicCombo"}));
}

TEST_F(ServiceGlobalsTest, BuffRemovalNeedsAnEffectOfThePlayer) {
  LoadLayout(R"(<XUI><FORM ID="ICN_BUFF" W="10" H="10"/></XUI>)");
  Give("buff", Open(L"ICN_BUFF"));
  // The window carries effect number 7001, but the player was given no such effect, so neither a
  // call nor the confirmation box may follow. The second run repeats this with no player at all.
  RunScript("buff:SetCustomDataAsInt(7001) RemoveBuffEffect(buff)");
  script_.player = nullptr;
  RunScript("RemoveBuffEffect(buff)");
  EXPECT_TRUE(script_.calls.empty());
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"OK_CANCEL_BOX_27"), nullptr);
}

TEST_F(ServiceGlobalsTest, HomeSizeTooltipSitsAboveTheBuffDisplay) {
  LoadLayout(R"(<XUI><FORM ID="TOOL_TIP_MYHOME_SIZE" X="40" Y="10" W="100" H="50" FONT="Font_Text"/>
      <FORM ID="FRM_MYHOME_BUFF_DISPLAY" X="0" Y="500" W="100" H="20"/></XUI>)");
  texts_.SetText(201819, L"#SIZEX# x #SIZEY#");
  ShowHomeSizeToolTip();
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"TOOL_TIP_MYHOME_SIZE"), nullptr) << "no house";
  CAbilObject house;
  // Abilities 6103 and 6104 fill #SIZEX# and #SIZEY#, which turns the text set above into 8 x 6.
  house.SetAbil(6103, 8);
  house.SetAbil(6104, 6);
  script_.itemDefs[555] = &house;
  script_.houseItem = 555;
  Open(L"FRM_MYHOME_BUFF_DISPLAY");
  ShowHomeSizeToolTip();
  XUI::CXUI_Wnd* tip = XUI::CXUI_Manager::Instance().FindActive(L"TOOL_TIP_MYHOME_SIZE");
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text(), L"8 x 6");
  // The expected size is measured with the tip's own style, so the test does not depend on the
  // font. The frame adds 24 to each dimension, and the text's x lies at half the frame's width: a
  // text 60 wide gives a width of 84 and an x of 42.
  const POINT2 text = Qd2DString::CalcTextSize(tip->StyleText(), 206, true);
  EXPECT_EQ(tip->Width(), text.x + 24);
  EXPECT_EQ(tip->Height(), text.y + 24);
  EXPECT_EQ(tip->TextPos().x, text.x / 2 + 12);
  // The tip's lower edge meets the display's top at 500, while x keeps the 40 of the layout.
  EXPECT_EQ(tip->Location().y, 500 - tip->Height());
  EXPECT_EQ(tip->Location().x, 40);
}

}  // namespace
