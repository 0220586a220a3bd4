/*
 * Tests the special unlock window from opening to closing, with a test inventory, recorded packets
 * and message boxes, and a clock the tests set by hand. Clicks, frames and closing go through the
 * registered script names, so the registration is exercised as well. Answers are given as raw
 * bytes to the receive handler. Time moves only when a test sets it, which lets the tests stop
 * just before and just after an effect's hold.
 */
#include "client/features/enhance/unlock/UnlockItemWnd.h"

#include <gtest/gtest.h>

#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/features/enhance/unlock/QdUIData_UseUnlockItem.h"
#include "client/script/ScriptCall.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

using enhancetest::ViewRecorder;
using lwUseUnlockItem::QdUIData_UseUnlockItem;

// The control IDs are the ones the window code looks up; a renamed one would be skipped there
// without an error.
constexpr const char* kWindow = R"(<XUI><FORM ID="SFRM_SPECIAL_UNLOCK" W="300" H="200">
  <FORM ID="FRM_UIMODEL" W="300" H="100"/>
  <ICON ID="ICN_TARGET" Y="100" W="40" H="40"/>
  <FORM ID="SFRM_SHADOW" Y="140" W="300" H="20"/>
  <BUTTON ID="BTN_TRY_REFINE" Y="160" W="80" H="20"/>
</FORM></XUI>)";

// Unlock items 9001 (levels 3 to 3) and 9002 (levels 2 to 4); equipment
// 7001 (level 4, named) and 7002 (level 1), and the plain item 7003.
constexpr int32_t kUnlock = 9001;
constexpr int32_t kWideUnlock = 9002;
constexpr int32_t kSword = 7001;
constexpr int32_t kLowSword = 7002;
constexpr int32_t kStone = 7003;

class UnlockItemTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindow, &UnlockItemWnd::RegisterScript);
    Texts({{405302, L"Place"}, {405303, L"Unlocked"}, {405305, L"Try"}, {400002, L"Again"}, {2200, L"!"},
           {405312, L"Only #FIRST#"}, {405313, L"#FIRST# to #SECOND#"}, {405315, L"#NAME# is free"},
           {790707, L"II"}, {790708, L"III"}, {790709, L"IV"}});
    // Entries 5020 and 5023 bound an unlock item's levels and 5042 is the level of the item to be
    // unlocked. The stone has level 4, inside the range of 9002, so its refusal cannot come from
    // the level.
    Define({{kUnlock, {{5019, 200}, {5020, 3}, {5023, 3}}},
            {kWideUnlock, {{5019, 200}, {5020, 2}, {5023, 4}}},
            {kSword, {{2022, 2}, {5002, 0x40}, {5042, 4}}},
            {kLowSword, {{2022, 2}, {5002, 0x40}, {5042, 1}}},
            {kStone, {{5042, 4}}}},
           {{7101, "Ember Blade"}});
  }

  // The lock is set on the single item, so the same sword can lie locked in one slot and unlocked
  // in another.
  void Hold(int32_t iItemNo, uint8_t bySlot, bool bLocked = false) {
    QdBase_Item kItem;
    kItem.SetItemNo(iItemNo);
    kItem.SetCount(1);
    kItem.EnchantInfo().SetSealState(bLocked);
    EnhanceTest::Hold(kItem, bySlot);
  }

  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_SPECIAL_UNLOCK"); }
  static XUI::CXUI_Wnd* Control(const wchar_t* pcId) { return Window()->GetControl(pcId); }
  static std::wstring TextOf(const wchar_t* pcId) { return Control(pcId)->Text(); }
  static bool ButtonEnabled() { return Control(L"BTN_TRY_REFINE")->IsEnable(); }
  // The bytes begin with the packet type, low byte first: 6C 45 is 0x456C, or 17772.
  static void Answer(const char* pcBytes) { EnhanceTest::Answer(&UnlockItemWnd::RecvSpecialUnlockResult, pcBytes); }

  static void Frame(float fNow) {
    // The clock is set before the update runs, since the update compares it with the stored start
    // time.
    ViewRecorder::Now() = fNow;
    CallScript("OnUpdateSpecialUnlockUI", lwUIWnd(Window()));
  }

  static void Click() { CallScript("OnClickSpecialUnlockUIAction", lwUIWnd(Control(L"BTN_TRY_REFINE"))); }

  // The wide unlock item at slot 2 and the locked sword at slot 5, placed.
  void OpenWithTarget() {
    // Not zero, because the update takes a start time of 0 for no running effect and the spin
    // would never end.
    ViewRecorder::Now() = 0.25f;
    Hold(kWideUnlock, 2);
    Hold(kSword, 5, true);
    UnlockItemWnd::UseSpecialUnlockItem(SItemPos(1, 2));
    ASSERT_NE(Window(), nullptr);
    UnlockItemWnd::RegSpecialUnlockTarget(SItemPos(1, 5));
  }

  ViewRecorder recorder{"SPECIAL_UNLOCK"};
};

TEST_F(UnlockItemTest, OpeningNamesTheLevelsTheUnlockItemReaches) {
  struct Case {
    int32_t itemNo;
    const wchar_t* shadow;
  };
  for (const Case& c : {Case{kUnlock, L"Only III"}, Case{kWideUnlock, L"II to IV"}}) {
    // Both cases use slot 3, so the first unlock item has to go before the second is held.
    player.GetInven()->Clear();
    Hold(c.itemNo, 3);
    UnlockItemWnd::UseSpecialUnlockItem(SItemPos(1, 3));
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(TextOf(L"SFRM_SHADOW"), c.shadow);
    EXPECT_EQ(TextOf(L"FRM_UIMODEL"), L"Place");
    EXPECT_EQ(TextOf(L"BTN_TRY_REFINE"), L"Try!");
    EXPECT_EQ(Window()->OwnerState(), 0u);
  }
}

TEST_F(UnlockItemTest, AnEmptyPositionTakesTheSmallestUnlockItemAndNoneIsRefused) {
  Hold(kWideUnlock, 1);
  Hold(kUnlock, 7);
  // Slot 20 is empty, so the search runs; 9001 is chosen by its number although 9002 lies in an
  // earlier slot.
  UnlockItemWnd::UseSpecialUnlockItem(SItemPos(1, 20));
  QdUIData_UseUnlockItem* holder = nullptr;
  ASSERT_TRUE(QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, holder));
  EXPECT_EQ(holder->UnlockItem().itemNo, uint32_t(kUnlock));
  EXPECT_EQ(holder->UnlockItem().position.y, 7);
  player.GetInven()->Clear();
  // With the inventory empty the fallback finds nothing either, which is the only way to this
  // code.
  EXPECT_EQ(holder->SetUnlockItem(SItemPos(1, 7)), QdUIData_UseUnlockItem::NO_UNLOCK_ITEM);
}

TEST_F(UnlockItemTest, TheTargetIsCheckedAgainstTheUnlockItem) {
  Hold(kWideUnlock, 2);
  Hold(kSword, 5, true);
  Hold(kLowSword, 6, true);
  Hold(kSword, 7, false);
  Hold(kStone, 8, true);
  UnlockItemWnd::UseSpecialUnlockItem(SItemPos(1, 2));
  struct Case {
    uint8_t slot;
    const char* boxes;
  };
  // 405307 below the lowest level, 405309 not locked, 5813 not
  // equippable, 405310 no item.
  for (const Case& c : {Case{6, "405307;"}, Case{7, "405307;405309;"}, Case{8, "405307;405309;5813;"},
                        Case{30, "405307;405309;5813;405310;"}}) {
    // Boxes pile up over the loop, so each expected string repeats the earlier ones and adds one.
    // The low sword has level 1 below 2, giving 405305 + 2; the unlocked sword passes the level
    // check and gives 405305 + 4.
    UnlockItemWnd::RegSpecialUnlockTarget(SItemPos(1, c.slot));
    EXPECT_EQ(Boxes(), c.boxes) << int(c.slot);
    // No data on the icon shows that a refused item was not placed.
    EXPECT_EQ(Control(L"ICN_TARGET")->GetCustomDataSize(), 0u);
  }
  // Level 4 is the unlock item's highest: accepted.
  UnlockItemWnd::RegSpecialUnlockTarget(SItemPos(1, 5));
  std::vector<uint8_t> data;
  ASSERT_TRUE(Control(L"ICN_TARGET")->GetCustomDataVector(data));
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 5}));
  QdUIData_UseUnlockItem* holder = nullptr;
  ASSERT_TRUE(QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, holder));
  EXPECT_EQ(holder->TargetItem().itemNo, uint32_t(kSword));
  // The string has not grown, so accepting the sword raised no box.
  EXPECT_EQ(Boxes(), "405307;405309;5813;405310;");
}

TEST_F(UnlockItemTest, TheSpinSendsTheRequestAndTheSuccessFlashesAndNamesTheItem) {
  OpenWithTarget();
  ViewRecorder::Now() = 10.0f;
  Click();
  EXPECT_EQ(Window()->OwnerState(), 1u);
  EXPECT_FALSE(ButtonEnabled());
  EXPECT_EQ(recorder.sounds, (std::vector<std::string>{"0 Item-try 0 80 100"}));
  // The spin began at 10.0, so 0.6 s is too early and the frame at 10.7 is past the hold.
  Frame(10.6f);
  EXPECT_TRUE(Sent().empty()) << "the spin holds 0.667 s";
  Frame(10.7f);
  ASSERT_EQ(Sent().size(), 1u);
  // Type 17771 is 0x456B, sent low byte first, followed by the unlock item's position (1, 2) and
  // the target's (1, 5).
  EXPECT_EQ(Sent()[0], vtest::HexBytes("6B 45 01 02 01 05"));
  EXPECT_EQ(Window()->OwnerState(), 2u);
  // This frame also sets the clock to 20.0, from which the flash is measured later.
  Frame(20.0f);
  EXPECT_EQ(Sent().size(), 1u) << "one request";
  CallScript("OnCloseSpecialUnlockUI", lwUIWnd(Window()));
  ASSERT_NE(Window(), nullptr) << "no close while the request travels";

  // Forgets the spin's operations so that the list compared below holds the flash alone.
  recorder.view.ops.clear();
  // Four zero bytes after the type are result 0, the success.
  Answer("6C 45 00 00 00 00");
  EXPECT_EQ(Window()->OwnerState(), 3u);
  EXPECT_EQ(TextOf(L"FRM_UIMODEL"), L"Unlocked");
  EXPECT_EQ(TextOf(L"BTN_TRY_REFINE"), L"Again!");
  Frame(20.5f);
  EXPECT_TRUE(chat.lines.empty()) << "the flash holds 0.53 s";
  Frame(20.75f);
  // The leading 16 is the chat mode passed along with the line.
  EXPECT_EQ(chat.lines, (std::vector<std::wstring>{L"16 Ember Blade is free"}));
  EXPECT_TRUE(ButtonEnabled());
  // A frame after the flash adds no second line, because the start time has been cleared.
  Frame(22.0f);
  EXPECT_EQ(chat.lines.size(), 1u);
  EXPECT_EQ(recorder.view.ops, (std::vector<std::string>{"show CraftFlash", "start CraftFlash", "update on",
                                                         "hide CraftFlash", "update off"}));
  EXPECT_EQ(recorder.sounds.back(), "0 EnchantFail 0 80 100");

  // In the flashing state a click starts no spin; it clears the holder and calls the window again
  // with the old unlock position.
  Click();
  EXPECT_EQ(Window()->OwnerState(), 0u) << "the next try starts over with the same unlock item";
  QdUIData_UseUnlockItem* holder = nullptr;
  ASSERT_TRUE(QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, holder));
  EXPECT_EQ(holder->TargetItem().itemNo, 0u);
  EXPECT_EQ(holder->UnlockItem().position.y, 2);
  CallScript("OnCloseSpecialUnlockUI", lwUIWnd(Window()));
  EXPECT_EQ(Window(), nullptr);
  // Closing has also removed the holder, so the lookup fails.
  EXPECT_FALSE(QdUIDataMgr::Instance().Get(QdUIData_Base::USE_UNLOCK_ITEM, holder));
}

TEST_F(UnlockItemTest, ARefusalShowsItsTextAndFreesTheWindow) {
  OpenWithTarget();
  Click();
  // The spin started at 0.25, so 0.75 s have passed and the request is out.
  Frame(1.0f);
  ASSERT_EQ(Window()->OwnerState(), 2u);
  // 0x80000007 is text 385827.
  Answer("6C 45 07 00 00 80");
  EXPECT_EQ(Boxes(), "385827;");
  EXPECT_EQ(Window()->OwnerState(), 0u);
  EXPECT_TRUE(ButtonEnabled());
  CallScript("OnCloseSpecialUnlockUI", lwUIWnd(Window()));
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(UnlockItemTest, AnAnswerTooShortForItsResultFreesTheWindowWithoutABox) {
  OpenWithTarget();
  Click();
  Frame(1.0f);
  ASSERT_EQ(Window()->OwnerState(), 2u);
  // Only two of the result's four bytes are there, so reading it fails before a text could be
  // worked out.
  Answer("6C 45 07 00");
  EXPECT_EQ(Boxes(), "");
  EXPECT_EQ(Window()->OwnerState(), 0u);
  EXPECT_TRUE(ButtonEnabled());
}

TEST_F(UnlockItemTest, AnItemGoneDuringTheSpinSendsNothing) {
  OpenWithTarget();
  Click();
  // The click has already passed its check, so the one at the end of the spin has to notice the
  // loss. Both items are gone, but only the unlock item's box appears.
  player.GetInven()->Clear();
  Frame(1.0f);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Boxes(), "405306;");
  EXPECT_EQ(Window()->OwnerState(), 0u);
}

TEST_F(UnlockItemTest, WithoutTheViewTheSpinNeverEnds) {
  OpenWithTarget();
  // With no view to be found, the effect returns before it changes the state or stores a start
  // time, so later frames have nothing to end.
  recorder.registered = false;
  Click();
  EXPECT_EQ(Window()->OwnerState(), 0u);
  Frame(5.0f);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(recorder.sounds.empty());
}

}  // namespace
