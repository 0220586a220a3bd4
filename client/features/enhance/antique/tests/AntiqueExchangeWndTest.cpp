#include "client/features/enhance/antique/AntiqueExchangeWnd.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <tuple>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/antique/AntiquePointDefencePacket.h"
#include "client/features/enhance/antique/ExchangeTables.h"
#include "client/features/enhance/antique/tests/DefenceTestSupport.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBase_Item.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

class StoreKindServices : public QdUIScriptServices {
 public:
  int32_t GemStoreType() override { return storeKind; }
  CUnit* PlayerUnit() override { return player; }
  int32_t storeKind = 6;
  CUnit* player = nullptr;
};

class AntiqueExchangeTest : public defencetest::DefenceTest {
 protected:
  void SetUp() override {
    DefenceTest::SetUp();
    Texts({{750000, L"Antiques"}, {790542, L"Relics"}, {750003, L"Drop an antique"}, {790543, L"Drop a relic"},
           {310002, L"Drop zederaz"}, {750007, L" received"}, {671, L"Refused"}});
    Define({{9101, {}}}, {{9201, "Sage Card"}});
    services.player = &player;
    SetUIScriptServices(&services);
  }
  void TearDown() override {
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), DefTables()));
    SetUIScriptServices(nullptr);
    DefenceTest::TearDown();
  }
  // The antique 9101 of store kind 6 becomes 10, 20 or 30, the antique 9102
  // only 40; the zederaz trades give 10 and 30 for 9101 (kind 11), the
  // socket card trade 40 for three of 9101 (kind 7).
  void TradeTables() {
    DefTables tables;
    auto antique = [&tables](int32_t itemNo, std::initializer_list<int32_t> targets) {
      tagTblDefTable114 row;
      for (int32_t target : targets) row.f3[target] = 0;
      tables.At<114>()[ExchangeTables::AntiqueKey(6, itemNo)] = row;
    };
    antique(9101, {30, 10, 20});
    antique(9102, {40});
    tagTblDefTable113 trades;
    for (const auto& [target, kind, needed, result] :
         std::initializer_list<std::tuple<int32_t, int32_t, int16_t, int32_t>>{{10, 11, 2, 5}, {30, 11, 3, 4}, {40, 7, 3, 1}}) {
      tagTblDefTable113ElemKey key;
      key.f1[0] = target;
      key.f1[1] = kind;
      tagTblDefTable113Elem trade;
      trade.f1[2] = result;
      tagTblDefTable113ElemElem material;
      material.m0 = 9101;
      material.m4 = needed;
      trade.f4.push_back(material);
      trades.elems[key] = trade;
    }
    tables.At<113>()[Kt::GUID("00000000-0000-0000-0000-0000000000A1")] = trades;
    ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  }
  // The material in the first bag, at slot 4 unless named.
  QdBase_Item HoldMaterial(int32_t itemNo, uint16_t count, uint8_t slot = 4) {
    QdBase_Item material;
    material.SetItemNo(itemNo);
    material.SetCount(count);
    material.Guid(kMaterialGuid);
    Hold(material, slot, 1);
    return material;
  }
  static int32_t TargetOf(XUI::CXUI_Wnd* window) {
    int32_t target = 0;
    window->GetControl(L"ICN_TARGET")->CopyCustomDataTo(&target, sizeof target);
    return target;
  }
  static void PlaceMaterial(XUI::CXUI_Wnd* window, uint8_t slot) {
    const uint8_t position[2] = {1, slot};
    window->GetControl(L"ICN_MATERIAL")->SetCustomData(position, sizeof position);
  }
  static void ShowTarget(XUI::CXUI_Wnd* window, int32_t target) {
    window->GetControl(L"ICN_TARGET")->SetCustomData(&target, sizeof target);
  }
  static XUI::CXUI_Wnd* Arrow(XUI::CXUI_Wnd* window, const wchar_t* id) {
    return window->GetControl(L"SFRM_COLOR_BG")->GetControl(id);
  }
  const Kt::GUID kMaterialGuid{"00000000-0000-0000-0000-00000000BEEF"};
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

// One target: the arrows hide and the single-target help shows; several:
// the arrows show with the many-targets help. The target icon gets the
// smallest target and the material's GUID.
TEST_F(AntiqueExchangeTest, TheAntiquesFirstTargetShowsWithArrowsOnlyForSeveral) {
  Texts({{750003, L"One"}, {750004, L"Many"}});
  Define({{9101, {}}, {9102, {}}}, {});
  TradeTables();
  struct Case {
    int32_t itemNo;
    uint8_t slot;
    int32_t target;
    const wchar_t* help;
    bool arrows;
  };
  for (const Case& c : {Case{9102, 5, 40, L"One", false}, Case{9101, 4, 10, L"Many", true}}) {
    XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
    window->GetControl(L"ICN_TARGET")->ClearCustomData();
    HoldMaterial(c.itemNo, 1, c.slot);
    PlaceMaterial(window, c.slot);
    EXPECT_TRUE(CallScriptBool("ShowTargetAntiqueItem", lwUIWnd(window))) << c.itemNo;
    EXPECT_EQ(TargetOf(window), c.target);
    EXPECT_EQ(window->GetControl(L"ICN_TARGET")->OwnerGuid(), kMaterialGuid);
    EXPECT_EQ(HelpOf(window), c.help);
    EXPECT_EQ(Arrow(window, L"BTN_UP")->VIsVisible(), c.arrows);
    EXPECT_EQ(Arrow(window, L"BTN_DOWN")->VIsVisible(), c.arrows);
  }
  HoldMaterial(9103, 1, 6);
  XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
  PlaceMaterial(window, 6);
  EXPECT_FALSE(AntiqueExchangeWnd::ShowTargetAntiqueItem(lwUIWnd(window))) << "no antique of the store kind";
}

// Targets 10, 20, 30: from 20 up shows 30 and disables up; up again keeps
// 30; from 20 down shows 10 and disables down. The exchange arrows the same
// over the trades' targets.
TEST_F(AntiqueExchangeTest, TheArrowsCycleTheTargetsAndStopAtTheEnds) {
  Define({{9101, {}}}, {});
  TradeTables();
  HoldMaterial(9101, 1);
  XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
  CallScript("ClickAntiqueButtonUpDown", lwUIWnd(window), true);
  EXPECT_EQ(TargetOf(window), 30);
  EXPECT_FALSE(Arrow(window, L"BTN_UP")->IsEnable());
  EXPECT_TRUE(Arrow(window, L"BTN_DOWN")->IsEnable());
  AntiqueExchangeWnd::ClickAntiqueButtonUpDown(lwUIWnd(window), true);
  EXPECT_EQ(TargetOf(window), 30);
  ShowTarget(window, 20);
  AntiqueExchangeWnd::ClickAntiqueButtonUpDown(lwUIWnd(window), false);
  EXPECT_EQ(TargetOf(window), 10);
  EXPECT_FALSE(Arrow(window, L"BTN_DOWN")->IsEnable());
  EXPECT_TRUE(Arrow(window, L"BTN_UP")->IsEnable());
  EXPECT_EQ(window->GetControl(L"ICN_TARGET")->OwnerGuid(), kMaterialGuid);

  XUI::CXUI_Wnd* exchange = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  ShowTarget(exchange, 10);
  Arrow(exchange, L"BTN_UP")->VVisible(false);
  CallScript("ClickItemButtonUpDown", lwUIWnd(exchange), 11, true);
  EXPECT_EQ(TargetOf(exchange), 30);
  EXPECT_TRUE(Arrow(exchange, L"BTN_UP")->VIsVisible());
  EXPECT_FALSE(Arrow(exchange, L"BTN_UP")->IsEnable());
  // Kind 7 has one target for 9101: the arrows stay hidden.
  ShowTarget(exchange, 40);
  AntiqueExchangeWnd::ClickItemButtonUpDown(lwUIWnd(exchange), 7, false);
  EXPECT_EQ(TargetOf(exchange), 40);
  EXPECT_FALSE(Arrow(exchange, L"BTN_DOWN")->VIsVisible());
  EXPECT_EQ(Boxes(), "");
}

// The antique trade asks first; confirmed, 17129 names the window's owner,
// the store kind, the material's place and number and the target, and the
// arrows hide. A target not among the antique's is not traded.
TEST_F(AntiqueExchangeTest, TheAntiqueTradeAsksThenSendsInTheOwnersName) {
  Texts({{750005, L"Trade for #ITEMNAME#?"}, {750006, L" Sure?"}});
  Define({{9101, {}}, {20, {}}}, {{20, "Sage Card"}});
  TradeTables();
  HoldMaterial(9101, 1);
  XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
  window->SetOwnerGuid(Kt::GUID("11223344-5566-7788-99AA-BBCCDDEEFF00"));
  CallScript("ClickChangeAntiqueButton", lwUIWnd(window), false);
  EXPECT_EQ(TakeQuestion(), "Trade for Sage Card? Sure?");
  EXPECT_TRUE(Sent().empty());
  CallScript("ClickChangeAntiqueButton", lwUIWnd(window), true);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("E9 42 44 33 22 11 66 55 88 77 99 AA BB CC DD EE FF 00 06 00 00 00 01 04 "
                                       "8D 23 00 00 14 00 00 00"));
  EXPECT_FALSE(Arrow(window, L"BTN_UP")->VIsVisible());
  EXPECT_FALSE(Arrow(window, L"BTN_DOWN")->VIsVisible());

  ShowTarget(window, 40);
  AntiqueExchangeWnd::ClickChangeAntiqueButton(lwUIWnd(window), true);
  EXPECT_EQ(Sent().size(), 1u) << "40 is another antique's target";
  EXPECT_EQ(Boxes(), "");
}

// The zederaz form tells the result count after " X ", with the
// many-targets line first, and disables the trade when short; the socket
// card form tells the owned and needed counts.
TEST_F(AntiqueExchangeTest, TheExchangeTargetTellsItsCountsByForm) {
  Texts({{750004, L"Many"}, {750005, L"Get #ITEMNAME#"}, {759902, L"(#NUM#/#MAX#)"}});
  Define({{9101, {}}, {30, {}}, {40, {}}}, {{30, "Key"}, {40, "Card"}});
  TradeTables();
  HoldMaterial(9101, 2);
  XUI::CXUI_Wnd* zederaz = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  ShowTarget(zederaz, 30);
  EXPECT_TRUE(AntiqueExchangeWnd::ShowTargetItem(lwUIWnd(zederaz), 11));
  EXPECT_EQ(HelpOf(zederaz), L"Many\nGet Key{C=0xFFB4100F/} X 4");
  EXPECT_FALSE(zederaz->GetControl(L"BTN_OK")->IsEnable()) << "three needed, two held";
  ShowTarget(zederaz, 40);
  EXPECT_FALSE(AntiqueExchangeWnd::ShowTargetItem(lwUIWnd(zederaz), 11)) << "40 is no zederaz trade";
  // With a third held, the socket card form (the first of the forms)
  // tells it and allows the trade.
  HoldMaterial(9101, 1, 7);
  XUI::CXUI_Wnd* socket = Filled(L"SFRM_EXCHANGE_SOCKETCARD");
  ShowTarget(socket, 40);
  EXPECT_TRUE(CallScriptBool("ShowTargetItem", lwUIWnd(socket), 7));
  EXPECT_EQ(HelpOf(socket), L"Get Card (3/3)");
  EXPECT_TRUE(socket->GetControl(L"BTN_OK")->IsEnable());
}

// With nothing carried the drop keeps the icon's place: an antique of the
// store kind stays; another item clears both icons, one without a
// definition the material icon, and the player is told why. An exchange material gets its first target; a
// wrong one restores the form's help and shows its message.
TEST_F(AntiqueExchangeTest, ADroppedMaterialIsCheckedAgainstItsTables) {
  Texts({{310002, L"Drop zederaz"}});
  Define({{9101, {}}, {9103, {}}}, {});
  TradeTables();
  HoldMaterial(9101, 1);
  HoldMaterial(9103, 1, 5);
  HoldMaterial(9999, 1, 6);
  Open(L"Cursor");
  struct Case {
    uint8_t slot;
    bool kept;
    bool targetKept;
    const char* boxes;  // so far
  };
  for (const Case& c : {Case{4, true, true, ""}, Case{5, false, false, "750009;"},
                        Case{6, false, true, "750009;460034;"}}) {
    XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
    PlaceMaterial(window, c.slot);
    EXPECT_EQ(CallScriptBool("OnMouseUpChangeAntiqueIcon", lwUIWnd(window->GetControl(L"ICN_MATERIAL"))), c.kept)
        << int(c.slot);
    uint8_t position[2] = {};
    EXPECT_EQ(window->GetControl(L"ICN_MATERIAL")->CopyCustomDataTo(position, sizeof position), c.kept);
    EXPECT_EQ(TargetOf(window) == 20, c.targetKept);
    EXPECT_EQ(Boxes(), c.boxes);
  }
  XUI::CXUI_Wnd* exchange = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  exchange->GetControl(L"ICN_TARGET")->ClearCustomData();
  EXPECT_TRUE(CallScriptBool("OnMouseUpChangeIcon", lwUIWnd(exchange->GetControl(L"ICN_MATERIAL")), 11));
  EXPECT_EQ(TargetOf(exchange), 10);
  PlaceMaterial(exchange, 5);
  EXPECT_FALSE(AntiqueExchangeWnd::OnMouseUpChangeIcon(lwUIWnd(exchange->GetControl(L"ICN_MATERIAL")), 11));
  EXPECT_TRUE(Empty(exchange));
  EXPECT_EQ(HelpOf(exchange), L"Drop zederaz");
  EXPECT_EQ(Boxes(), "750009;460034;310007;");
}

// A bag item placed by itself: the antique window takes an antique of store
// kind 6 with its first target; the zederaz form a material of its kind
// with its target and counts; anything else resets the window with the
// refusal. Without either window nothing decides.
TEST_F(AntiqueExchangeTest, APlacedBagItemBecomesTheOpenWindowsMaterial) {
  Texts({{750004, L"Many"}, {750005, L"Get #ITEMNAME#"}});
  Define({{9101, {}}, {9103, {}}}, {});
  TradeTables();
  const QdBase_Item antique = HoldMaterial(9101, 1);
  const QdBase_Item other = HoldMaterial(9103, 1, 5);
  EXPECT_FALSE(AntiqueExchangeWnd::PlaceMaterial(SItemPos(1, 4), antique).has_value());

  XUI::CXUI_Wnd* exchange = Filled(L"SFRM_EXCHANGE_ZEDERAZ");
  exchange->GetControl(L"ICN_MATERIAL")->ClearCustomData();
  EXPECT_EQ(AntiqueExchangeWnd::PlaceMaterial(SItemPos(1, 4), antique), std::optional<bool>(true));
  EXPECT_EQ(TargetOf(exchange), 10);
  EXPECT_EQ(HelpOf(exchange).substr(0, 4), L"Many");
  EXPECT_EQ(AntiqueExchangeWnd::PlaceMaterial(SItemPos(1, 5), other), std::optional<bool>(false));
  EXPECT_TRUE(Empty(exchange));

  XUI::CXUI_Wnd* window = Filled(L"SFRM_COLLECT_ANTIQUE");
  window->GetControl(L"ICN_MATERIAL")->ClearCustomData();
  EXPECT_EQ(AntiqueExchangeWnd::PlaceMaterial(SItemPos(1, 4), antique), std::optional<bool>(true));
  EXPECT_EQ(TargetOf(window), 10);
  EXPECT_FALSE(Arrow(window, L"BTN_DOWN")->IsEnable()) << "the first target";
  EXPECT_EQ(AntiqueExchangeWnd::PlaceMaterial(SItemPos(1, 5), other), std::optional<bool>(false));
  EXPECT_TRUE(Empty(window));
  EXPECT_EQ(Boxes(), "310007;750009;");
}

}  // namespace
