/*
 * Checks the marks in a window with a 12 by 12 slot grid and title tabs for kinds 1 and 2. Tests
 * put stacks straight into the player's inventory, call the mark functions and read which marks
 * are visible. The copy and the shown view group are shared state, so the fixture resets both
 * before and after a test. One test goes through a Lua script, and the last compares items on its
 * own QdCompareInventory without the fixture.
 */
#include "client/features/enhance/newitem/InvNewItemMarks.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "base/text/PackedTime.h"
#include "base/text/SYSTEMTIME.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/script/LuaValue.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/UIInventoryViews.h"
#include "client/app/QdCompareInventory.h"
#include "rules/items/QdInventory.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The BUILD line repeats InvIcon together with its mark, giving the slots InvIcon0 and up. The
// mark inside matters, as CallNewInvItem fails at a slot that lacks one.
constexpr const char* kWindows = R"(<XUI>
  <FORM ID="Inv" W="400" H="400">
    <FORM ID="SFRM_TITLE" W="400" H="30">
      <FORM ID="SFRM_CONSUM_BG" W="60" H="30"><CHECK_BUTTON ID="CBTN_CONSUM" W="60" H="30"><FORM ID="FRM_NEW_ITEM" W="8" H="8"/></CHECK_BUTTON></FORM>
      <FORM ID="SFRM_EQUIP_BG" X="60" W="60" H="30"><CHECK_BUTTON ID="CBTN_EQUIP" W="60" H="30"><FORM ID="FRM_NEW_ITEM" W="8" H="8"/></CHECK_BUTTON></FORM>
    </FORM>
    <FORM ID="SFRM_ITEM_BIG" Y="30" W="400" H="370"><FORM ID="SFRM_SDW" W="400" H="370"><FORM ID="FRM_ICON" W="400" H="370">
      <ICON ID="InvIcon" W="30" H="30"><FORM ID="FRM_NEW_ITEM" W="8" H="8"/></ICON>
      <BUILD ID="ICONS" TARGET_ID="InvIcon" X_COUNT="12" Y_COUNT="12" X_GAB="32" Y_GAB="32"/>
    </FORM></FORM></FORM>
  </FORM>
</XUI>)";

constexpr int32_t kPotion = 5001;
constexpr int32_t kSword = 5002;

class InvNewItemMarksTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kWindows, &InvNewItemMarks::RegisterScript);
    Define({{kPotion, {}}, {kSword, {}}}, {});
    // Kind 2 is the shown one, so its slots get marks; kind 1 serves as the hidden kind.
    UIInventoryViews::ChangeInvViewGroup(2);
    QdCompareInventory::Instance().Clear();
    ASSERT_NE(XUI::CXUI_Manager::Instance().Activate(L"Inv", false, L""), nullptr);
  }
  void TearDown() override {
    QdCompareInventory::Instance().Clear();
    UIInventoryViews::ChangeInvViewGroup(1);
    EnhanceTest::TearDown();
  }
  // The count is the slot's new total, not an amount added: putting 8 where 5 lay leaves 8.
  void Put(uint8_t kind, uint8_t slot, int32_t itemNo, uint16_t count) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    player.GetInven()->SetItemDirect(item, SItemPos(kind, slot));
  }
  // The lookups are unchecked, so the window must be open and the slot within the grid.
  static XUI::CXUI_Wnd* Mark(int slot) {
    XUI::CXUI_Wnd* icons = Active(L"Inv")->GetControl(L"SFRM_ITEM_BIG")->GetControl(L"SFRM_SDW")->GetControl(L"FRM_ICON");
    return icons->GetControl(L"InvIcon" + std::to_wstring(slot))->GetControl(L"FRM_NEW_ITEM");
  }
  static bool Marked(int slot) { return Mark(slot)->VIsVisible(); }
  static bool TabMarked(const wchar_t* background, const wchar_t* button) {
    return Active(L"Inv")->GetControl(L"SFRM_TITLE")->GetControl(background)->GetControl(button)->GetControl(
        L"FRM_NEW_ITEM")->VIsVisible();
  }
};

// A stack growing from 5 to 8 is marked once, then the copy has it.
TEST_F(InvNewItemMarksTest, AGrowingStackIsMarkedOnceAndTheCopyUpdated) {
  // The layout has 144 icons. With more slots than that, marking would reach a missing icon and
  // return false.
  ASSERT_LE(player.GetInven()->GetMaxIDX(2), 144);
  Put(2, 3, kPotion, 5);
  InvNewItemMarks::ApplyCurrentInv(2);
  Put(2, 3, kPotion, 8);
  EXPECT_TRUE(InvNewItemMarks::CallNewInvItem(2));
  EXPECT_TRUE(Marked(3));
  EXPECT_FALSE(Marked(4));
  EXPECT_TRUE(InvNewItemMarks::CallNewInvItem(2));
  EXPECT_FALSE(Marked(3)) << "measured against the new copy";
  // The tab is compared before the copy is refreshed, so the first call still sees 5 against 8;
  // the second sees 8 against 8 and clears the mark.
  EXPECT_FALSE(TabMarked(L"SFRM_CONSUM_BG", L"CBTN_CONSUM"));

  // A shrinking stack: no slot mark, but its tab differs from the copy.
  Put(2, 3, kPotion, 2);
  // The tab function leaves the copy alone, so the call below still compares 2 with 8 and finds a
  // loss, which gets no slot mark.
  InvNewItemMarks::CallNewInvItem_Tab(2);
  EXPECT_TRUE(TabMarked(L"SFRM_CONSUM_BG", L"CBTN_CONSUM"));
  EXPECT_TRUE(InvNewItemMarks::CallNewInvItem(2));
  EXPECT_FALSE(Marked(3));
}

// The copy the world fills when the player's unit arrives is the one the
// marks read: what the player held then is not new.
TEST_F(InvNewItemMarksTest, ItemsHeldWhenThePlayerArrivedAreNotNew) {
  Put(2, 3, kPotion, 5);
  ASSERT_TRUE(player.GetInven()->SetAbil(1, 1)) << "an inventory the server filled";
  QdCompareInventory::Instance().InitFromInventory(player.GetInven());
  // Put in after the copy was taken, so this slot is missing there and counts as a gain.
  Put(2, 4, kSword, 1);
  EXPECT_TRUE(InvNewItemMarks::CallNewInvItem(2));
  EXPECT_FALSE(Marked(3));
  EXPECT_TRUE(Marked(4)) << "came after";
}

TEST_F(InvNewItemMarksTest, AHiddenKindMarksOnlyItsTab) {
  Put(1, 2, kSword, 1);
  // Hidden by hand to give a known start: the copy lacks the sword, so the mark would turn visible
  // if the slots of kind 1 were processed.
  Mark(2)->VVisible(false);
  EXPECT_TRUE(InvNewItemMarks::CallNewInvItem(1));
  EXPECT_FALSE(Marked(2)) << "kind 1 is not shown: its slots stay as they were";
  EXPECT_TRUE(TabMarked(L"SFRM_EQUIP_BG", L"CBTN_EQUIP"));
  QdBase_Item copy;
  QdCompareInventory::Instance().Snapshot().GetItem(SItemPos(1, 2), copy);
  EXPECT_TRUE(copy.IsEmpty()) << "the copy is left as it was";

  XUI::CXUI_Manager::Instance().Close(L"Inv");
  XUI::CXUI_Manager::Instance().VDisplay();
  // Without the window the lookup of the slots ends in null, which is reported as false.
  EXPECT_FALSE(InvNewItemMarks::CallNewInvItem(2));
}

// A script hands back an inventory native code gave it: that kind of the
// copy becomes the inventory's; a value that is no inventory changes nothing.
TEST_F(InvNewItemMarksTest, ScriptsReplaceAKindOfTheCopyByAnInventoryTheyWereGiven) {
  QdInventory other;
  QdBase_Item potion;
  potion.SetItemNo(kPotion);
  potion.SetCount(4);
  other.SetItemDirect(potion, SItemPos(2, 7));
  {
    // The lock covers just the handing over of the global; its scope ends before the script runs.
    QdScriptState::Lock lock(QdScriptState::Instance());
    lua_tinker::push(lock.GetState(), lua_tinker::Handle<QdInventory>{&other});
    lua_setglobal(lock.GetState(), "given");
  }
  // The first call passes a number, which arrives as a null handle and is ignored; the second
  // copies kind 2 from the given inventory.
  QdScripting::DoString("ModifyCompInv(1, 7) ModifyCompInv(2, given)", EScriptSource::Literal);
  QdBase_Item copy;
  QdCompareInventory::Instance().Snapshot().GetItem(SItemPos(2, 7), copy);
  EXPECT_EQ(copy.ItemNo(), kPotion);
  EXPECT_EQ(copy.Count(), 4);
  // The same item and count as in the copy, so the live slot shows no gain although the player did
  // not hold it before.
  Put(2, 7, kPotion, 4);
  EXPECT_TRUE(InvNewItemMarks::CallNewInvItem(2));
  EXPECT_FALSE(Marked(7)) << "the copy already holds the stack";
}

// Another creation time is another item; an empty slot, nothing now.
TEST(QdCompareInventoryTest, ComparisonResults) {
  QdCompareInventory copy;
  QdBase_Item before;
  before.SetItemNo(5001);
  before.SetCount(5);
  QdInventory seen;
  seen.SetItemDirect(before, SItemPos(2, 1));
  copy.CopyContainer(2, &seen);
  QdBase_Item later = before;
  // The third field is the day of the week and the fourth the day of the month. Number and count
  // stay equal, so the creation time alone makes this another item.
  win32::SYSTEMTIME other{2024, 5, 0, 2, 0, 0, 0, 0};
  later.SetCreateDate(Kt::PackedTime(other));
  QdBase_Item empty;
  EXPECT_EQ(copy.CompareItem(SItemPos(2, 1), later), QdCompareInventory::OTHER_ITEM);
  EXPECT_EQ(copy.CompareItem(SItemPos(2, 1), empty), QdCompareInventory::LIVE_EMPTY);
  EXPECT_EQ(copy.CompareItem(SItemPos(2, 2), before), QdCompareInventory::NOT_IN_SNAPSHOT);
  // This test defines no items, so even an identical stack gives NO_DEFINITION. The three results
  // above are reached without a definition.
  EXPECT_EQ(copy.CompareItem(SItemPos(2, 1), before), QdCompareInventory::NO_DEFINITION);
}

}  // namespace
