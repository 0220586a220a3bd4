#include "client/features/enhance/antique/AntiqueExchangeWnd.h"

#include <gtest/gtest.h>

#include "client/features/enhance/antique/AntiquePointDefencePacket.h"
#include "client/features/enhance/antique/tests/DefenceTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

class StoreKindServices : public QdUIScriptServices {
 public:
  int32_t GemStoreType() override { return storeKind; }
  int32_t storeKind = 6;
};

class AntiqueExchangeTest : public defencetest::DefenceTest {
 protected:
  void SetUp() override {
    DefenceTest::SetUp();
    Texts({{750000, L"Antiques"}, {790542, L"Relics"}, {750003, L"Drop an antique"}, {790543, L"Drop a relic"},
           {310002, L"Drop zederaz"}, {750007, L" received"}, {671, L"Refused"}});
    Define({{9101, {}}}, {{9201, "Sage Card"}});
    SetUIScriptServices(&services);
  }
  void TearDown() override {
    SetUIScriptServices(nullptr);
    DefenceTest::TearDown();
  }
  static void Answer(const char* bytes) { EnhanceTest::Answer(&RecvAntiquePointDefencePacket, bytes); }
  // The window opened with a material and a target in its icons.
  static XUI::CXUI_Wnd* Filled(const wchar_t* id) {
    Open(id);
    XUI::CXUI_Wnd* window = Active(id);
    const uint8_t position[2] = {1, 4};
    const int32_t target = 20;
    window->GetControl(L"ICN_MATERIAL")->SetCustomData(position, sizeof position);
    window->GetControl(L"ICN_TARGET")->SetCustomData(&target, sizeof target);
    return window;
  }
  static bool Empty(XUI::CXUI_Wnd* window) {
    int32_t target = 0;
    uint8_t position[2] = {};
    return !window->GetControl(L"ICN_MATERIAL")->CopyCustomDataTo(position, sizeof position) &&
           !window->GetControl(L"ICN_TARGET")->CopyCustomDataTo(&target, sizeof target);
  }
  static std::wstring HelpOf(XUI::CXUI_Wnd* window) {
    return window->GetControl(L"SFRM_COLOR_BG")->GetControl(L"FRM_HELP_TEXT")->Text();
  }
  StoreKindServices services;
};

TEST_F(AntiqueExchangeTest, TheResetEmptiesTheIconsAndTellsTheStoreKindsTexts) {
  struct Case {
    int32_t storeKind;
    const wchar_t* title;
    const wchar_t* help;
  };
  for (const Case& c : {Case{6, L"Antiques", L"Drop an antique"}, Case{2, L"Relics", L"Drop a relic"}}) {
    services.storeKind = c.storeKind;
    XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
    CallScript("InitCollectAntiqueWnd", lwUIWnd(window));
    EXPECT_TRUE(Empty(window)) << c.storeKind;
    EXPECT_EQ(window->GetControl(L"SFRM_ANTIQUE_TITLE")->GetControl(L"IMG_TITLE_TAB")->Text(), c.title);
    EXPECT_EQ(HelpOf(window), c.help);
  }
  XUI::CXUI_Wnd* exchange = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  ASSERT_NE(AntiqueExchangeWnd::ActiveExchangeForm(), nullptr);
  EXPECT_EQ(AntiqueExchangeWnd::ActiveExchangeForm()->iKind, 11);
  CallScript("InitExchangeItemWnd", lwUIWnd(exchange));
  EXPECT_TRUE(Empty(exchange));
  EXPECT_EQ(HelpOf(exchange), L"Drop zederaz");
}

TEST_F(AntiqueExchangeTest, ARefusalWarnsAndLeavesTheWindowAsItWas) {
  XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
  Answer("EA 42 02 44 00 80");
  Answer("EA 42 01 44 00 80");
  EXPECT_EQ(chat.lines, std::vector<std::wstring>{L"warn Refused 1"}) << "0x80004401 shows nothing";
  EXPECT_FALSE(Empty(window));
}

TEST_F(AntiqueExchangeTest, ASuccessNamesWhatCameAndResetsItsWindow) {
  XUI::CXUI_Wnd* antique = Filled(L"SFRM_COLLECT_ANTIQUE");
  XUI::CXUI_Wnd* exchange = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  // 17132 received 9201; then 17130 of a number without a name.
  Answer("EC 42 00 00 00 00 F1 23 00 00");
  EXPECT_EQ(chat.lines, std::vector<std::wstring>{L"11 [Sage Card] received"});
  EXPECT_TRUE(Empty(exchange));
  EXPECT_FALSE(Empty(antique));
  Answer("EA 42 00 00 00 00 99 00 00 00");
  EXPECT_EQ(chat.lines.size(), 1u);
  EXPECT_TRUE(Empty(antique));
}

TEST_F(AntiqueExchangeTest, AnAnswerTooShortChangesNothing) {
  XUI::CXUI_Wnd* antique = Filled(L"SFRM_COLLECT_ANTIQUE");
  Answer("EA 42 00 00 00 00 99 00");
  Answer("EA 42 00 00");
  EXPECT_FALSE(Empty(antique));
  EXPECT_TRUE(chat.lines.empty());
}

// The trade asks first, naming the target; confirmed, 17131 goes out with
// the exchange kind, the material's place and the target, and the arrows
// hide until the answer. Without a choice or with the material gone the
// player is told.
TEST_F(AntiqueExchangeTest, TheExchangeTradeAsksThenSendsItsKindMaterialAndTarget) {
  Texts({{750005, L"Trade for #ITEMNAME#?"}, {750006, L" Sure?"}});
  Define({{9101, {}}, {20, {}}}, {{20, "Sage Card"}});
  XUI::CXUI_Wnd* window = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  CallScript("ClickChangeItemButton", lwUIWnd(window), false, 11);
  EXPECT_EQ(Boxes(), "2851;") << "nothing lies at the material's place";
  EXPECT_TRUE(Empty(window));

  window = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  QdBase_Item material;
  material.SetItemNo(9101);
  material.SetCount(3);
  Hold(material, 4, 1);
  CallScript("ClickChangeItemButton", lwUIWnd(window), false, 11);
  EXPECT_EQ(TakeQuestion(), "Trade for Sage Card? Sure?");
  EXPECT_TRUE(Sent().empty());
  CallScript("ClickChangeItemButton", lwUIWnd(window), true, 11);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("EB 42 0B 00 00 00 01 04 14 00 00 00"));
  XUI::CXUI_Wnd* back = window->GetControl(L"SFRM_COLOR_BG");
  EXPECT_FALSE(back->GetControl(L"BTN_UP")->VIsVisible());
  EXPECT_FALSE(back->GetControl(L"BTN_DOWN")->VIsVisible());

  window->GetControl(L"ICN_TARGET")->ClearCustomData();
  CallScript("ClickChangeItemButton", lwUIWnd(window), true, 11);
  EXPECT_EQ(Boxes(), "2851;403076;");
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
