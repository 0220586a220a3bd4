/*
 * Drives the changer through its public functions against a small window layout, three item
 * definitions and two soul options. The fixture puts items straight into the player's inventory,
 * places one by writing its position to the icon, and reads back the row states, the warning boxes
 * and the question box. Place, Rows and Ok use the window without checking it, so
 * CallLuckyChangerUI has to come first. The test of CheckLuckyChangerItem works without the
 * window.
 */
#include "client/features/enhance/lucky/LuckyChangerWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/items/SItemPos.h"
#include "rules/tables/ItemRecords.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

// The four rows share the button id CBTN_ITEM, so a button can only be told apart through its
// FRM_ITEM form.
constexpr const char* kWindows = R"(<XUI>
<FORM ID="SFRM_LUCKY_CHANGER" W="300" H="200">
  <FORM ID="SFRM_BG" W="300" H="160">
    <FORM ID="SFRM_ITEMBG0" W="300" H="20"/><FORM ID="SFRM_ITEMBG1" Y="20" W="300" H="20"/>
    <FORM ID="SFRM_ITEMBG2" Y="40" W="300" H="20"/><FORM ID="SFRM_ITEMBG3" Y="60" W="300" H="20"/>
  </FORM>
  <ICON ID="ICN_ICON" Y="100" W="40" H="40"/>
  <FORM ID="FRM_ITEM0" W="300" H="20"><CHECK_BUTTON ID="CBTN_ITEM" W="20" H="20"/></FORM>
  <FORM ID="FRM_ITEM1" Y="20" W="300" H="20"><CHECK_BUTTON ID="CBTN_ITEM" W="20" H="20"/></FORM>
  <FORM ID="FRM_ITEM2" Y="40" W="300" H="20"><CHECK_BUTTON ID="CBTN_ITEM" W="20" H="20"/></FORM>
  <FORM ID="FRM_ITEM3" Y="60" W="300" H="20"><CHECK_BUTTON ID="CBTN_ITEM" W="20" H="20"/></FORM>
  <BUTTON ID="BTN_OK" Y="180" W="80" H="20"/>
</FORM>
<MSG_BOX ID="OK_CANCEL_BOX" W="200" H="108"><FORM ID="FRM_MESSAGE" W="200" H="80"/>
  <BUTTON ID="BTN_OK" W="40" H="20"/><BUTTON ID="BTN_CANCEL" W="40" H="20"/></MSG_BOX>
</XUI>)";

// A weapon (equip limit 0x40) and one that may not change (5009 bit
// 0x1000); the lucky item 8100 (use kind 40); options 5 and 6 of weapons
// give abilities 7001 and 7002.
constexpr int32_t kWeapon = 8001;
constexpr int32_t kFixedWeapon = 8002;
constexpr int32_t kLucky = 8100;

// The 0x40 in column 2 matches the weapons' 5002 value, which ties the option to them. The two
// values are copied into m24 as raw bytes, the second twice the first: OptionRow(5, 7001, 10)
// stores 10 and 20.
tagTblDefItemOption OptionRow(int32_t iType, int32_t iAbil, int32_t iValue) {
  tagTblDefItemOption kRow;
  kRow.m0[0] = iType;
  kRow.m0[2] = 0x40;
  kRow.m0[5] = iAbil;
  const int32_t aiValues[2] = {iValue, iValue * 2};
  std::memcpy(kRow.m24, aiValues, sizeof aiValues);
  return kRow;
}

class LuckyChangerWndTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindows, &LuckyChangerWnd::RegisterScript);
    Texts({{50615, L"Change it?"}});
    Define({{kWeapon, {{2022, 2}, {5002, 0x40}}},
            {kFixedWeapon, {{2022, 2}, {5002, 0x40}, {5009, 0x1000}}},
            {kLucky, {{5019, 40}}}},
           {});
    ASSERT_TRUE(Options().Build({OptionRow(5, 7001, 10), OptionRow(6, 7002, 3)}));
  }
  void TearDown() override {
    // The option table belongs to a singleton that outlives the fixture, so rows left in it would
    // reach later tests.
    Options().Clear();
    EnhanceTest::TearDown();
  }

  static QdItemOptionMgr& Options() { return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemOptionMgr(); }

  // A weapon with options 5 (grade 2) in set 1 and 6 (grade 1) in set 3.
  void HoldWeapon(uint8_t bySlot, int32_t iItemNo = kWeapon) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    // The arguments are set, option and grade. Set 2 stays empty so that row and set numbers
    // differ: the second row is set 3, and a request built from the row number would show up as
    // wrong.
    kItem.EnchantInfo().SetOption(1, 5, 2);
    kItem.EnchantInfo().SetOption(3, 6, 1);
    Hold(kItem, bySlot);
  }
  void HoldLucky(uint8_t byBag, uint8_t bySlot) {
    QdBase_Item kItem;
    kItem.SetItemNo(kLucky);
    kItem.SetCount(1);
    Hold(kItem, bySlot, byBag);
  }

  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_LUCKY_CHANGER"); }
  static XUI::CXUI_Wnd* Icon() { return Window()->GetControl(L"ICN_ICON"); }
  static XUI::CXUI_CheckButton* Button(int iRow) {
    return dynamic_cast<XUI::CXUI_CheckButton*>(
        Window()->GetControl(L"FRM_ITEM" + std::to_wstring(iRow))->GetControl(L"CBTN_ITEM"));
  }
  // "s" a shown and selected row, "o" shown, "-" hidden.
  static std::string Rows() {
    std::string kRows;
    for (int iRow = 0; iRow < 4; ++iRow) {
      const bool bShown = Window()->GetControl(L"FRM_ITEM" + std::to_wstring(iRow))->VIsVisible();
      kRows += !bShown ? '-' : Button(iRow)->GetCheckState() ? 's' : 'o';
    }
    return kRows;
  }

  // RegLuckyChangerItem takes no position but reads it from the icon, so the custom data has to be
  // written before the call.
  static void Place(uint8_t bySlot) {
    const SItemPos kPosition(1, bySlot);
    Icon()->SetCustomData(&kPosition, sizeof kPosition);
    LuckyChangerWnd::RegLuckyChangerItem(Icon());
  }
  static void Ok() { LuckyChangerWnd::OnOKLuckyChange(lwUIWnd(Window()->GetControl(L"BTN_OK"))); }
  // The layout calls the box OK_CANCEL_BOX; the opened one is found under that id with _27 added.
  static XUI::CXUI_Wnd* ConfirmBox() { return Active(L"OK_CANCEL_BOX_27"); }
};

TEST_F(LuckyChangerWndTest, TheChosenSetAndTheFirstLuckyItemOfTheConsumablesGoIntoTheQuestion) {
  HoldWeapon(5);
  HoldLucky(1, 1);
  HoldLucky(3, 2);
  LuckyChangerWnd::CallLuckyChangerUI();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Rows(), "----");
  Place(5);
  // Placing an item selects its first line, so OK has a choice to send even before a row is
  // clicked.
  EXPECT_EQ(Rows(), "so--") << "the weapon's two soul option lines";
  EXPECT_FALSE(Window()->GetControl(L"SFRM_BG")->GetControl(L"SFRM_ITEMBG2")->VIsVisible());
  // A click moves the selection: the first row loses its check as the second gains it.
  LuckyChangerWnd::OnClickLuckyUISlot(lwUIWnd(Button(1)));
  EXPECT_EQ(Rows(), "os--");

  Ok();
  EXPECT_EQ(Boxes(), "50617;") << "lucky items of the equipment and other bags are not looked for";
  EXPECT_EQ(ConfirmBox(), nullptr);
  // This one is added first and has the lower slot, yet the request must name (2,9), because bag 4
  // is not searched.
  HoldLucky(4, 2);
  HoldLucky(2, 9);
  Ok();
  ASSERT_NE(ConfirmBox(), nullptr);
  std::vector<uint8_t> kRequest;
  ASSERT_TRUE(ConfirmBox()->GetCustomDataVector(kRequest));
  // 17136: set 3 (slot 2), target (1,5), the lucky item at (2,9).
  EXPECT_EQ(kRequest, vtest::HexBytes("F0 42 02 00 00 00 01 05 02 09"));
  EXPECT_EQ(Window(), nullptr) << "the changer closes";
  EXPECT_TRUE(Sent().empty()) << "the box sends it";
}

TEST_F(LuckyChangerWndTest, OkWithoutAnItemOrItsLinesDoesNothing) {
  // With a lucky item in the right bag, its absence cannot be what stops OK; the missing equipment
  // or option lines must be.
  HoldLucky(2, 0);
  LuckyChangerWnd::CallLuckyChangerUI();
  Ok();
  QdBase_Item kPlain;
  kPlain.SetItemNo(kWeapon);
  kPlain.SetCount(1);
  Hold(kPlain, 6);
  Place(6);
  EXPECT_EQ(Rows(), "----");
  Ok();
  EXPECT_EQ(Boxes(), "");
  EXPECT_EQ(ConfirmBox(), nullptr);
  EXPECT_NE(Window(), nullptr);
}

TEST_F(LuckyChangerWndTest, OnlyUnboundEquipmentWithSoulOptionsMayBePlaced) {
  HoldWeapon(1);
  QdBase_Item kBound;
  kBound.SetItemNo(kWeapon);
  kBound.SetCount(1);
  kBound.EnchantInfo().SetOption(1, 5, 2);
  kBound.EnchantInfo().SetBound(true);
  Hold(kBound, 3);
  QdBase_Item kCursed = kBound;
  // The copy starts out bound. Clearing that leaves the seal mark as the sole reason for refusal,
  // and the same is done below when mark B gives way to mark A.
  kCursed.EnchantInfo().SetBound(false);
  kCursed.EnchantInfo().SetSealMarkB(true);
  Hold(kCursed, 4);
  kCursed.EnchantInfo().SetSealMarkB(false);
  kCursed.EnchantInfo().SetSealMarkA(true);
  Hold(kCursed, 5);
  QdBase_Item kPlain;
  kPlain.SetItemNo(kWeapon);
  kPlain.SetCount(1);
  Hold(kPlain, 6);
  HoldWeapon(7, kFixedWeapon);
  // A bound weapon in bag 2 is refused without a box, which shows that the bag is checked before
  // the bound state.
  Hold(kBound, 1, 2);
  struct Case {
    SItemPos position;
    bool accepted;
    const char* boxes;
  };
  // Position (1,9) holds nothing and is refused silently, like the wrong bag.
  for (const Case& c : {Case{SItemPos(1, 1), true, ""}, Case{SItemPos(2, 1), false, ""},
                        Case{SItemPos(1, 3), false, "50609;"}, Case{SItemPos(1, 4), false, "50617;"},
                        Case{SItemPos(1, 5), false, "50618;"}, Case{SItemPos(1, 6), false, "50607;"},
                        Case{SItemPos(1, 7), false, "50608;"}, Case{SItemPos(1, 9), false, ""}}) {
    // Boxes() keeps growing over the loop, so a case is measured against the text before it: after
    // 50609; the next refusal must give 50609;50617; in full.
    const std::string kBefore = Boxes();
    EXPECT_EQ(LuckyChangerWnd::CheckLuckyChangerItem(c.position), c.accepted) << int(c.position.y);
    EXPECT_EQ(Boxes(), kBefore + c.boxes) << int(c.position.y);
  }
}

}  // namespace
