// The equipment mix creator: materials over two builders, the extra items
// picked from the bags, the start checks, the mix that sends both extra
// positions, and the rebuild after a change in the bags.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/EqItemMixCreatorWnd.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/QdEqItemMixCreator.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "rules/items/QdBaseItemContainer.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Runs the creator the way the window script does, through the free functions, and checks what
// they leave behind: data, texts and colours on the controls, captured packets, and the state of
// one shared QdEqItemMixCreator. A test fills bag 1 with Hold, opens the window with
// UseEqItemMixRecipe, and only then reaches for slots, which are looked up under the open window.
// Time moves by SetNow, and a mix or a blink advances only when the test calls the update itself.
// The recorder takes the place of the UI script services so that tooltip calls can be compared as
// text.
class ToolTipRecorder : public QdUIScriptServices {
 public:
  // Only the slot within the container is recorded, so positions (1, 1) and (5, 1) would both read
  // "at 1". The prefix tells this call from the one made by item number.
  bool ShowItemToolTip(const SItemPos& kPos, const POINT2& kAt) override {
    shown.push_back("at " + std::to_string(kPos.y) + " " + std::to_string(kAt.x) + "," + std::to_string(kAt.y));
    return true;
  }
  void ShowSimpleItemToolTip(int32_t iItemNo, const POINT2& kAt) override {
    shown.push_back("item " + std::to_string(iItemNo) + " " + std::to_string(kAt.x) + "," + std::to_string(kAt.y));
  }
  std::vector<std::string> shown;
};

// The creator is a singleton that outlives each test, so it is reset on both sides of a test,
// while the money, texts and items belong to the base fixture.
class EqItemMixCreatorTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    DefineStandard();
    texts.SetText(50714, L"t50714");
    // Ability 513 holds the money. 300 is exactly what the recipe costs, so a mix can start and
    // one less stops it from being ready.
    player.SetAbil64(513, 300, false, false);
    Creator().Reset();
  }
  void TearDown() override {
    Creator().Reset();
    MixTest::TearDown();
  }
  static QdEqItemMixCreator& Creator() { return Kt::TSingleton<QdEqItemMixCreator>::Instance(); }
  // Looked up afresh on each call and null while no such window is active. Slot() dereferences the
  // result, so a test asserts Window() before using a slot.
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_ITEM_MIX_CREATOR"); }
  static XUI::CXUI_Wnd* Slot(int i) { return Window()->GetControl(L"FRM_MATERIAL_SLOT" + std::to_wstring(i)); }
  template <typename T>
  static T Data(XUI::CXUI_Wnd* pkControl) {
    // T must be the type the control stores. A failed copy is reported without ending the test,
    // and the caller then gets a zeroed value.
    T kValue{};
    EXPECT_TRUE(pkControl->CopyCustomDataTo(&kValue, sizeof kValue));
    return kValue;
  }
  // The recipe (2 of the 2 it asks) in slot 0 and every material in full.
  void HoldAll() {
    Hold(9011, 2, 0);
    Hold(7001, 4, 1);
    // Two each of 7002 to 7005 in bag slots 2 to 5, which leaves the slots from 6 on free for
    // extra items.
    for (uint8_t i = 0; i < 4; ++i) Hold(7002 + i, 2, static_cast<uint8_t>(2 + i));
  }
};

TEST_F(EqItemMixCreatorTest, MaterialsAlternateBetweenTheTwoBuilders) {
  HoldAll();
  Hold(9012, 1, 9);
  UseEqItemMixRecipe(SItemPos(1, 0));
  ASSERT_NE(Window(), nullptr);
  // 7001, 7003 and 7005 in the first builder's 0-2, 7002 and 7004 in 3-4.
  const int32_t aiSlotItems[] = {7001, 7003, 7005, 7002, 7004};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(Slot(i)->VIsVisible()) << i;
    // The bag icon carries an item number, while other icons such as ICN_RATEUP carry a position;
    // reading with the wrong type fails in Data().
    EXPECT_EQ(Data<int32_t>(Slot(i)->GetControl(L"ICN_MATERIAL_BAG")), aiSlotItems[i]) << i;
  }
  EXPECT_FALSE(Slot(5)->VIsVisible());
  EXPECT_EQ(Slot(0)->GetControl(L"FRM_CNT_NEED")->Text(), L"4");
  EXPECT_EQ(Slot(0)->GetControl(L"FRM_CNT_HAVE")->Text(), L"4");
  // Four held of four needed gives this colour; three of four gives the other one in the next
  // test.
  EXPECT_EQ(Slot(0)->GetControl(L"FRM_CNT_HAVE")->FontColor(), 0xFF88FF27u);
  EXPECT_EQ(Data<int32_t>(Window()->GetControl(L"FRM_RESULT_ITEM")->GetControl(L"ICN_SRC")), 6003);
  EXPECT_FALSE(Creator().IsLackMaterial());
  // The one insurance item held is taken; no rate-up item shows its mark.
  XUI::CXUI_Wnd* pkInsurance = Window()->GetControl(L"FRM_INSURANCE_SCROLL");
  EXPECT_EQ(Data<int32_t>(pkInsurance->GetControl(L"ICN_RATEUP_BAG")), 9012);
  EXPECT_EQ(Data<SItemPos>(pkInsurance->GetControl(L"ICN_RATEUP")), SItemPos(1, 9));
  EXPECT_TRUE(Window()->GetControl(L"IMG_INSURANCE_RECIPE")->VIsVisible());
  EXPECT_EQ(Data<int32_t>(Window()->GetControl(L"FRM_RATE_UP_SCROLL")->GetControl(L"ICN_RATEUP_BAG")), 98001180);
}

TEST_F(EqItemMixCreatorTest, AShortMaterialShowsWhatIsHeldInTheShortColour) {
  Hold(9011, 2, 0);
  // One short of the four 7001 needed. 7002 to 7005 are not held at all, yet slot 0 still shows
  // its own count of 3.
  Hold(7001, 3, 1);
  UseEqItemMixRecipe(SItemPos(1, 0));
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Slot(0)->GetControl(L"FRM_CNT_HAVE")->Text(), L"3");
  EXPECT_EQ(Slot(0)->GetControl(L"FRM_CNT_HAVE")->FontColor(), 0xFFFF4A51u);
  EXPECT_TRUE(Creator().IsLackMaterial());
  // With materials lacking, the start ends in a message and the creator stays idle.
  StartEqItemMixing(Window());
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"50708/1"});
  EXPECT_FALSE(Creator().IsMixing());
}

TEST_F(EqItemMixCreatorTest, TheMixSendsTheRateUpAndInsurancePositions) {
  HoldAll();
  Hold(9012, 1, 9);
  // Slot 10 appears as 0a in the request, next to 09 for the insurance item, so swapped positions
  // would show.
  Hold(9014, 1, 10);
  UseEqItemMixRecipe(SItemPos(1, 0));
  ASSERT_NE(Window(), nullptr);
  SetNow(20.0f);
  StartEqItemMixing(Window());
  ASSERT_TRUE(Creator().IsMixing()) << "exactly the cost in money";
  // Five materials leave slot 5 hidden, but its bar still gets a record. It starts 0.52 s after
  // the mix began at 20.0.
  const SMixBarRecord kSlot5 = Data<SMixBarRecord>(Slot(5)->GetControl(L"IMG_SUBPROG"));
  EXPECT_FLOAT_EQ(kSlot5.fStart, 20.52f) << "slot 5 waits as slot 1";
  // Taking the rate-up item off during a mix is refused with a warning, and the request below
  // still carries its position.
  UpdateEqItemMixExtra(Window()->GetControl(L"FRM_RATE_UP_SCROLL")->GetControl(L"BTN_DEREG"), false);
  EXPECT_EQ(report.log.back(), "warn t50714");
  // Two seconds after the start, a single update both sends the request and ends the mix.
  SetNow(22.0f);
  UpdateEqItemMixCreatorUI(Window());
  ASSERT_EQ(mixtest::SentPackets().size(), 1u);
  // Making 505 (f9 01), the recipe's 2, rate-up (1, 10), insurance (1, 9).
  EXPECT_EQ(mixtest::SentPackets()[0],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 f9 01 00 00 02 00 00 00 00 01 0a 01 09"));
  EXPECT_FALSE(Creator().IsMixing());
  EXPECT_NE(Window(), nullptr) << "filled again";
}

// A recipe dropped on the creator's slot starts it afresh: a mix under way
// ends, and the window shows the recipe.
TEST_F(EqItemMixCreatorTest, ARecipeDroppedOnTheSlotStartsTheCreatorAfresh) {
  HoldAll();
  UseEqItemMixRecipe(SItemPos(1, 0));
  ASSERT_NE(Window(), nullptr);
  SetNow(20.0f);
  StartEqItemMixing(Window());
  // Makes sure a mix is running, so that the idle state below can only come from the drop.
  ASSERT_TRUE(Creator().IsMixing());
  DropEqItemMixRecipe(SItemPos(1, 0));
  EXPECT_FALSE(Creator().IsMixing());
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Creator().GetRecipe().kPos == SItemPos(1, 0));
}

TEST_F(EqItemMixCreatorTest, TheMixImageBlinksFromNowOnceTheMixCanStart) {
  HoldAll();
  UseEqItemMixRecipe(SItemPos(1, 0));
  ASSERT_NE(Window(), nullptr);
  XUI::CXUI_Wnd* pkImage = Window()->GetControl(L"IMG_MIX");
  // The window is made once; an earlier mix leaves its record.
  pkImage->ClearCustomData();
  // Gives a known starting cell; the image then alternates between cells 1 and 2.
  pkImage->SetUVIndex(1);
  // A missing record read as time 0 would be long overdue at 3600 and would switch the cell on
  // this first update.
  SetNow(3600.0f);
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 1) << "a missing record starts now, it does not catch up";
  SetNow(3600.04f);
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 1);
  SetNow(3600.06f);
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 2);
  // Despite its name, the value read is the time of the last step: 3600.00 + 0.05 after the switch
  // at 3600.06. The next switch therefore comes once 3600.10 is past.
  float fNext = 0.0f;
  ASSERT_TRUE(pkImage->CopyCustomDataTo(&fNext, sizeof fNext));
  EXPECT_FLOAT_EQ(fNext, 3600.05f) << "the kept time + 0.05, not now + 0.05";
  SetNow(3600.08f);
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 2) << "3600.10 is not past";
  // A frame long after: each frame switches once and steps 0.05 on.
  SetNow(3600.3f);
  // Still at 3600.3, the first update moves the record from 3600.05 to 3600.10 and the second to
  // 3600.15, so the cell goes 2, 1, 2 instead of jumping over the delay.
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 1);
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 2);
  ASSERT_TRUE(pkImage->CopyCustomDataTo(&fNext, sizeof fNext));
  EXPECT_FLOAT_EQ(fNext, 3600.15f);
  // One below the cost. By 3601 a step is long due, so the unchanged cell shows that the money is
  // what holds it.
  player.SetAbil64(513, 299, false, false);
  SetNow(3601.0f);
  UpdateEqItemMixCreatorUI(Window());
  EXPECT_EQ(pkImage->UVInfo().Index, 2) << "no blinking without the money";
}

TEST_F(EqItemMixCreatorTest, TheLastRecipeGoneClosesTheWindowOnTheRebuild) {
  HoldAll();
  UseEqItemMixRecipe(SItemPos(1, 0));
  // Kept as a pointer because the closed state is asked of the window after the rebuild.
  XUI::CXUI_Wnd* pkWindow = Window();
  ASSERT_NE(pkWindow, nullptr);
  QdBaseItemContainer* pkBag = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(1, pkBag), 0);
  // Storing a default item empties slot 0, which held both recipes, so the rebuild finds none
  // left.
  ASSERT_EQ(pkBag->SetItemDirect(QdBase_Item(), SItemPos(1, 0)), 0);
  RebuildEqItemMixCreator();
  EXPECT_TRUE(pkWindow->IsClosed());
  EXPECT_TRUE(Creator().GetRecipe().IsEmpty());
}

// The source is found wherever the player keeps it, in a safe as well as in
// the bags.
TEST_F(EqItemMixCreatorTest, TheSourceIsFoundInASafeAsWell) {
  HoldAll();
  UseEqItemMixRecipe(SItemPos(1, 0));
  QdBase_Item kRecipe;
  // The recipe is copied out before its bag slot is emptied below; the copy goes into container 5,
  // the safe.
  ASSERT_EQ(player.GetInven()->GetItem(SItemPos(1, 0), kRecipe), 0);
  QdBaseItemContainer* pkBag = nullptr;
  QdBaseItemContainer* pkSafe = nullptr;
  ASSERT_EQ(player.GetInven()->GetContainer(1, pkBag), 0);
  ASSERT_EQ(player.GetInven()->GetContainer(5, pkSafe), 0);
  ASSERT_EQ(pkSafe->SetItemDirect(kRecipe, SItemPos(5, 2)), 0);
  ASSERT_EQ(pkBag->SetItemDirect(QdBase_Item(), SItemPos(1, 0)), 0);
  // Forgets the recipe loaded from the bag, so the one checked below must come from the search by
  // number.
  Creator().Reset();
  EXPECT_TRUE(Creator().SetSourceByItemNo(kRecipe.ItemNo()));
  EXPECT_EQ(Creator().GetRecipe().iItemNo, kRecipe.ItemNo());
}

TEST_F(EqItemMixCreatorTest, TheToolTipShowsTheHeldItemOrTheBagsItemNumber) {
  ToolTipRecorder kToolTips;
  // The services keep a pointer to this local recorder, so it is taken out again before the
  // comparison.
  SetUIScriptServices(&kToolTips);
  XUI::Globals().mousePos = POINT3INT(100, 50, 0);
  Hold(9011, 2, 0);
  // One 7001 is enough for slot 0 to have a position to show, though four are needed. Slot 3 holds
  // 7002, the second builder's first material, which is not in the bags and so is shown by number.
  // Both tips appear 3 right of and 3 below the mouse: 100,50 becomes 103,53.
  Hold(7001, 1, 1);
  UseEqItemMixRecipe(SItemPos(1, 0));
  ASSERT_NE(Window(), nullptr);
  CallEqItemMixToolTip(Slot(0)->GetControl(L"ICN_MATERIAL"));
  CallEqItemMixToolTip(Slot(3)->GetControl(L"ICN_MATERIAL"));
  SetUIScriptServices(nullptr);
  XUI::Globals().mousePos = POINT3INT();
  EXPECT_EQ(kToolTips.shown, (std::vector<std::string>{"at 1 103,53", "item 7002 103,53"}));
}

}  // namespace
