/*
 * Checks the soul transfer window from the outside in its two modes. In the insert mode a soul
 * stone goes in first and a weapon after it, and the result slot previews the weapon with the
 * stone's options. In the extract mode a weapon goes in and the result slot shows the soul item it
 * would give. The tests put items in the bags, hand them over by slot number, and read back the
 * slots, texts, shown controls and chat warnings.
 */
#include "client/features/enhance/soultransfer/SoulTransferWnd.h"

#include <gtest/gtest.h>

#include "client/features/enhance/soultransfer/SoulTransferProgress.h"
#include "client/features/enhance/soultransfer/tests/SoulTransferTest.h"
#include "rules/items/QdInventory.h"
#include "rules/items/SEnchantInfo.h"
#include "testing/ServiceRegionScope.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_Icon.h"

namespace {

namespace slots = SoulTransferSlots;
using namespace soultest;
using SoulTransferWndTest = SoulTransferTest;

TEST_F(SoulTransferWndTest, InsertModeTakesTheSoulFirstAndADestinationOfItsLevels) {
  // The stone's rarity of 40 is what the preview must show further down; the blades are held with
  // rarity 0.
  Hold(kSoul, 5, 1, 40);
  Hold(kBlade30, 7);
  Hold(kBlade31, 8);
  Hold(kBlade19, 9);
  SoulTransferWnd::CallSoulTransferUI(true);
  ASSERT_NE(slots::Window(), nullptr);
  EXPECT_TRUE(SoulTransferWnd::IsSoulInsertUI());
  EXPECT_EQ(InventoryGroup(), 2);
  EXPECT_EQ(slots::Window()->GetControl(L"BTN_PROCESS_START")->Text(), L"Put in!");
  EXPECT_EQ(int32_t{dynamic_cast<XUI::CXUI_Icon*>(slots::Icon(slots::DEST))->IconInfo().group}, 253);
  EXPECT_FALSE(Shown(L"FRM_INSURANCE_BIND"));

  // A weapon handed over before the soul stone is refused, and the destination icon keeps no data.
  Insert(7);
  EXPECT_EQ(Lines(), L"warn No soul 1; ");
  EXPECT_EQ(slots::Icon(slots::DEST)->GetCustomDataSize(), 0u);

  Insert(5);
  EXPECT_EQ(InventoryGroup(), 1);
  EXPECT_TRUE(Shown(L"FRM_RESOURCE_ANI"));
  struct Case {
    uint8_t slot;
    const char* region;
    bool fits;
  };
  // The stone takes levels 20 to 30, so 31 and 19 fail, though 19 passes with the region set to
  // TAIWAN. The level-30 blade must come last: it stays in the destination, and the preview checks
  // below read it.
  for (const Case& c : {Case{8, "", false}, Case{9, "", false}, Case{9, "TAIWAN", true}, Case{7, "", true}}) {
    chat.lines.clear();
    vtest::ServiceRegionScope kRegion(c.region);
    Insert(c.slot);
    EXPECT_EQ(Lines(), c.fits ? L"" : L"warn Does not fit 1; ") << int(c.slot) << c.region;
    EXPECT_EQ(slots::PositionItem(slots::DEST).ItemNo(), c.fits ? At(c.slot).ItemNo() : 0) << int(c.slot);
  }
  // The preview joins two items: the number is the destination's, the rarity of 40 the stone's.
  const QdBase_Item kPreview = slots::ReadItem(slots::RESULT);
  EXPECT_EQ(kPreview.ItemNo(), kBlade30);
  EXPECT_EQ(kPreview.EnchantInfo().GetRarity(), 40u);
  EXPECT_EQ(kPreview.EnchantInfo().GetOptionType(2), 8u);
  EXPECT_TRUE(Shown(L"FRM_RESULT_ANI"));
  EXPECT_TRUE(SoulTransferWnd::IsHaveRarity()) << "the blade itself has no soul options";

  EXPECT_EQ(TextOf(L"FRM_LIMIT_MAIN"), L"Levels 20-30");
  EXPECT_EQ(TextOf(L"FRM_LIMIT_SUB"), L"Fits Weapon");
  EXPECT_EQ(TextOf(L"FRM_NEED_SOUL"), L"2 souls");
  EXPECT_EQ(TextOf(L"FRM_GOLD") + L"/" + TextOf(L"FRM_SILVER") + L"/" + TextOf(L"FRM_COPPER"), L"123/45/67");

  // A new soul stone replaces the resource and empties the destination.
  Insert(5);
  EXPECT_EQ(slots::PositionItem(slots::DEST).ItemNo(), 0);
  EXPECT_EQ(slots::ReadItem(slots::RESULT).ItemNo(), 0);
  EXPECT_FALSE(Shown(L"FRM_RESULT_ANI"));
}

TEST_F(SoulTransferWndTest, RateUpItemsStopAtTheBagsOrTheMaximum) {
  struct Case {
    uint16_t owned;
    int32_t added;
    const wchar_t* refusal;
  };
  // With 2 items owned the third add fails for want of items; with 5 owned the fifth fails at the
  // maximum of 4, although one is still in the bags.
  for (const Case& c : {Case{2, 2, L"warn Too few 1; "}, Case{5, 4, L"warn At most 1; "}}) {
    Hold(kRateUp, 10, c.owned);
    OpenWithBoth();
    EXPECT_TRUE(Shown(L"BTN_ADD_RATEUP_ITEM"));
    EXPECT_FALSE(Shown(L"BTN_DEL_RATEUP_ITEM"));
    chat.lines.clear();
    for (int32_t i = 0; i < c.added; ++i) EXPECT_TRUE(SoulTransferWnd::AddRateUpItem()) << c.owned;
    EXPECT_FALSE(SoulTransferWnd::AddRateUpItem());
    EXPECT_EQ(Lines(), c.refusal);
    EXPECT_EQ(slots::ReadItem(slots::RATEUP).Count(), c.added);
    // The add button goes away at the maximum of 4 but stays when the bags run out at 2.
    EXPECT_EQ(Shown(L"BTN_ADD_RATEUP_ITEM"), c.added != 4) << c.owned;
    EXPECT_TRUE(Shown(L"BTN_DEL_RATEUP_ITEM"));
    player.GetInven()->Clear();
  }
}

TEST_F(SoulTransferWndTest, TheRateCountsTheAddedItemsAgainstTheMostTheyCanGive) {
  Hold(kRateUp, 10, 5);
  OpenWithBoth();
  EXPECT_EQ(RateText(L"FRM_TITLE_TEXT"), L"Rate");
  struct Case {
    int32_t added;
    const wchar_t* current;
  };
  // The rate starts at 30% and each item adds 5 points, so 2 items give 40% and 4 give the full
  // 50%. The text is red below the most and green at it. The counts must rise from case to case,
  // as the loop can only add.
  for (const Case& c : {Case{0, L"{C=0XFFFF0000/}30%"}, Case{2, L"{C=0XFFFF0000/}40%"},
                        Case{4, L"{C=0XFF00FF00/}50%"}}) {
    while (slots::ReadItem(slots::RATEUP).Count() < c.added) ASSERT_TRUE(SoulTransferWnd::AddRateUpItem());
    EXPECT_EQ(RateText(L"FRM_CURRENT_PER"), c.current) << c.added;
    EXPECT_EQ(RateText(L"FRM_MAX_PER"), L"50%");
  }
  // Three items are left: 30 + 3 * 5 = 45, below the most and so red again.
  EXPECT_TRUE(SoulTransferWnd::DelRateUpItem());
  EXPECT_EQ(RateText(L"FRM_CURRENT_PER"), L"{C=0XFFFF0000/}45%");
}

TEST_F(SoulTransferWndTest, TheInsuranceIsAddedOnlyWhenTheBagsHoldIt) {
  OpenWithBoth();
  EXPECT_FALSE(SoulTransferWnd::AddInsuranceItem());
  EXPECT_EQ(Lines(), L"warn No insurance 1; ");
  EXPECT_FALSE(SoulTransferWnd::UseInsuranceItem());
  // The insurance reaches the bags with the window already open, and the next add finds it without
  // a reopening.
  Hold(kInsurance, 11);
  EXPECT_TRUE(SoulTransferWnd::AddInsuranceItem());
  EXPECT_FALSE(SoulTransferWnd::AddInsuranceItem()) << "already added";
  EXPECT_TRUE(SoulTransferWnd::UseInsuranceItem());
  EXPECT_TRUE(Shown(L"BTN_DEL_INSURANCE_ITEM"));
  EXPECT_TRUE(SoulTransferWnd::DelInsuranceItem());
  EXPECT_FALSE(SoulTransferWnd::UseInsuranceItem());
  EXPECT_TRUE(Shown(L"BTN_ADD_INSURANCE_ITEM"));
  EXPECT_FALSE(Shown(L"BTN_DEL_INSURANCE_ITEM"));
}

TEST_F(SoulTransferWndTest, ExtractModeMakesTheSoulItemAndNamesItsBox) {
  // The first blade carries rarity 40 and can give a soul; the second has rarity 0 and is refused.
  Hold(kBlade, 3, 1, 40);
  Hold(kBlade30, 4);
  SoulTransferWnd::CallSoulTransferUI(false);
  ASSERT_NE(slots::Window(), nullptr);
  EXPECT_FALSE(SoulTransferWnd::IsSoulInsertUI());
  EXPECT_EQ(InventoryGroup(), 1);
  EXPECT_EQ(int32_t{dynamic_cast<XUI::CXUI_Icon*>(slots::Icon(slots::DEST))->IconInfo().group}, 184);
  EXPECT_TRUE(Shown(L"FRM_RATEUP_BIND"));
  EXPECT_EQ(RateText(L"FRM_CURRENT_PER"), L"100%");

  Insert(4);
  EXPECT_EQ(Lines(), L"warn No soul to draw 1; ");
  Insert(3);
  const QdBase_Item kSoulMade = slots::ReadItem(slots::RESULT);
  EXPECT_EQ(kSoulMade.ItemNo(), kSoul);
  EXPECT_EQ(kSoulMade.Count(), 1);
  EXPECT_EQ(kSoulMade.EnchantInfo().GetRarity(), 40u);
  EXPECT_EQ(slots::ReadItem(slots::DEST).ItemNo(), kBox);
  EXPECT_EQ(slots::ReadItem(slots::DEST).Count(), 0) << "the player owns no box";
  EXPECT_EQ(TextOf(L"FRM_NEED_SOUL"), L"0 souls");

  chat.lines.clear();
  EXPECT_FALSE(SoulTransferProgress::CanStartSoulTransProgress());
  EXPECT_EQ(Lines(), L"warn No box 1; ");
}

TEST_F(SoulTransferWndTest, InventoryIconsAreDimmedByWhatTheWindowTakes) {
  Hold(kBlade, 3, 1, 40);
  Hold(kBlade30, 4);
  Hold(kSoul, 5, 1, 40);
  bool bDimmed = false;
  // The return value and the flag are separate answers: without a window the call returns false,
  // so the calls below assert the return value before they read the flag.
  EXPECT_FALSE(SoulTransferWnd::SoulTrans_IsInvItemDimmed(At(3), bDimmed)) << "no window";
  SoulTransferWnd::CallSoulTransferUI(false);
  struct Case {
    uint8_t slot;
    bool dimmed;
  };
  // Extracting wants a weapon that has a soul: the plain blade and the soul stone itself are
  // dimmed.
  for (const Case& c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    ASSERT_TRUE(SoulTransferWnd::SoulTrans_IsInvItemDimmed(At(c.slot), bDimmed));
    EXPECT_EQ(bDimmed, c.dimmed) << "extract " << int(c.slot);
  }
  SoulTransferWnd::CallSoulTransferUI(true);
  ASSERT_TRUE(SoulTransferWnd::SoulTrans_IsInvItemDimmed(At(4), bDimmed));
  EXPECT_TRUE(bDimmed) << "no resource yet";
  // With the stone in place the weapons of levels 20 and 30 are no longer dimmed, nor is the
  // stone, which may be handed over again as a new resource.
  Insert(5);
  for (const Case& c : {Case{3, false}, Case{4, false}, Case{5, false}}) {
    ASSERT_TRUE(SoulTransferWnd::SoulTrans_IsInvItemDimmed(At(c.slot), bDimmed));
    EXPECT_EQ(bDimmed, c.dimmed) << "insert " << int(c.slot);
  }
}

}  // namespace
