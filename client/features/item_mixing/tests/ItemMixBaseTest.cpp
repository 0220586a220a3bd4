// The mixers' shared part: recipes and materials from the making
// definitions, the bags matched, the item-making request, the mixer table
// and the timed bars and gears.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/MixRequest.h"
#include "client/features/item_mixing/QdCommonTypeMixer.h"
#include "client/features/item_mixing/QdMixerTable.h"
#include "client/features/item_mixing/QdMonsterCardMixer.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/widgets/CXUI_AniBar.h"
#include "xui/widgets/CXUI_Image.h"

namespace {

// Checks the common mixer, the card mixer, the mixer table and the bar helpers without opening a
// window. SetRecipe loads a making definition by item number, SetRecipePos also matches it against
// the bags, and SendMixRequest turns the result into a packet. A mixer keeps state from one load
// to the next, so the order of calls within a test matters. Bars and gears keep their timing
// record as custom data on the control itself and advance only when called after SetNow.
class ItemMixBaseTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    DefineStandard();
  }
  QdCommonTypeMixer mixer;
};

// Recipe 9001 lists itself among its materials. That entry becomes the recipe's own needed count
// of 2 and is left out of the material list, which holds just 7001 and 7002.
TEST_F(ItemMixBaseTest, TheRecipeListedAsMaterialGivesTheRecipeCountAndTheLastResultWins) {
  ASSERT_TRUE(mixer.SetRecipe(9001));
  ASSERT_EQ(mixer.GetMaterials().size(), 2u);
  auto it = mixer.GetMaterials().begin();
  EXPECT_EQ(it->first, 7001);
  EXPECT_EQ(it->second.iNeeded, 3);
  ++it;
  EXPECT_EQ(it->first, 7002);
  EXPECT_EQ(it->second.iNeeded, 5);
  EXPECT_EQ(mixer.GetRecipe().iNeeded, 2);
  EXPECT_EQ(mixer.GetCost(), 1000);
  EXPECT_EQ(mixer.GetMakingNo(), 500);
  // 6001 of group 1 comes after 6002 of group 0; 6003 has no amount.
  EXPECT_EQ(mixer.GetResultItemNo(), 6001);
  EXPECT_EQ(mixer.CommonMixType(), 1);
}

TEST_F(ItemMixBaseTest, RefusedRecipesLoadNothing) {
  const struct {
    int32_t iRecipeNo;
    const char* pcWhy;
  } kCases[] = {{9003, "a material listed twice"}, {9004, "no making number"}, {9005, "a kind not accepted"},
                {12345, "an unknown item"}};
  for (const auto& kCase : kCases) {
    EXPECT_FALSE(mixer.SetRecipe(kCase.iRecipeNo)) << kCase.pcWhy;
  }
  // Without a current player even 9001 is refused, though it loads in the other tests.
  IPilotRegistry::SetCurrent(nullptr);
  EXPECT_FALSE(mixer.SetRecipe(9001)) << "no player";
}

// Loading sets the result number only from an entry it finds: a recipe
// naming no result, or one refused, keeps the number before.
TEST_F(ItemMixBaseTest, ARecipeWithoutAResultKeepsTheLastResult) {
  ASSERT_TRUE(mixer.SetRecipe(9001));
  ASSERT_TRUE(mixer.SetRecipe(9002));
  EXPECT_EQ(mixer.GetResultItemNo(), 6001);
  EXPECT_EQ(mixer.GetRecipe().iNeeded, 1) << "a recipe not listed needs one";
  // The mix type follows the newly loaded recipe, 1 for 9001 and 2 for 9002, while the result
  // number stays behind.
  EXPECT_EQ(mixer.CommonMixType(), 2);
  ASSERT_TRUE(mixer.SetRecipe(9001));
  EXPECT_FALSE(mixer.SetRecipe(9003));
  EXPECT_EQ(mixer.GetResultItemNo(), 6001);
}

// Clearing empties both flags, the cost and the result: a recipe without a
// result entry loaded after it shows no result.
TEST_F(ItemMixBaseTest, ClearingForgetsTheResultOfTheRecipeBefore) {
  ASSERT_TRUE(mixer.SetRecipe(9001));
  // Both flags are set by hand so that Clear() has something to undo.
  mixer.SetMixing(true);
  mixer.SetLackMaterial(true);
  ASSERT_EQ(mixer.GetResultItemNo(), 6001);
  mixer.Clear();
  EXPECT_EQ(mixer.GetResultItemNo(), 0);
  EXPECT_EQ(mixer.GetCost(), 0);
  EXPECT_FALSE(mixer.IsMixing());
  EXPECT_FALSE(mixer.IsLackMaterial());
  // The same 9001 then 9002 order as in the test before, but with Clear() between them: the result
  // is 0 instead of the leftover 6001.
  ASSERT_TRUE(mixer.SetRecipe(9002));
  EXPECT_EQ(mixer.GetResultItemNo(), 0);
}

TEST_F(ItemMixBaseTest, TheRecipeTakenFromASecondStackPointsAtTheFirst) {
  // Two stacks of the recipe, 1 in slot 2 and 3 in slot 5. Picking slot 5 still gives the position
  // of slot 2, and the held count is the sum, 4.
  Hold(9001, 1, 2);
  Hold(9001, 3, 5);
  Hold(7001, 4, 6);
  ASSERT_TRUE(mixer.SetRecipePos(SItemPos(1, 5)));
  EXPECT_EQ(mixer.GetRecipe().iItemNo, 9001);
  EXPECT_EQ(mixer.GetRecipe().kPos, SItemPos(1, 2));
  EXPECT_EQ(mixer.GetRecipe().iHeld, 4);
  const SMixMaterial& kOre = mixer.GetMaterials().at(7001);
  EXPECT_EQ(kOre.kPos, SItemPos(1, 6));
  EXPECT_EQ(kOre.iHeld, 4);
  // A material that is not in the bags keeps its entry, with a held count of 0.
  EXPECT_EQ(mixer.GetMaterials().at(7002).iHeld, 0);

  // Slot 9 is empty. The refusal also drops the recipe and materials loaded above, unlike a
  // refused SetRecipe, which leaves the earlier result number.
  EXPECT_FALSE(mixer.SetRecipePos(SItemPos(1, 9)));
  EXPECT_TRUE(mixer.GetRecipe().IsEmpty());
  EXPECT_TRUE(mixer.GetMaterials().empty());
}

TEST_F(ItemMixBaseTest, TheRequestsLongFormByteForByte) {
  Hold(9001, 2, 0);
  ASSERT_TRUE(mixer.SetRecipePos(SItemPos(1, 0)));
  // Numbers go out low byte first: making number 500 is 0x1F4, sent as f4 01 00 00, then the count
  // as 02 00 00 00. The last four bytes are the rate-up and insurance positions, zero here because
  // the common mixer has neither.
  mixer.SendMixRequest();
  SItemMakingRequest kCreator;
  kCreator.iMakingNo = 500;
  kCreator.iCount = 1;
  kCreator.kRateUp = SItemPos(1, 5);
  kCreator.kInsurance = SItemPos(1, 9);
  SendItemMakingRequest(kCreator);
  // A default request still has the full length; everything after the fixed start is zero.
  SendItemMakingRequest(SItemMakingRequest());
  ASSERT_EQ(mixtest::SentPackets().size(), 3u);
  EXPECT_EQ(mixtest::SentPackets()[0],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 f4 01 00 00 02 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(mixtest::SentPackets()[1],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 f4 01 00 00 01 00 00 00 00 01 05 01 09"));
  EXPECT_EQ(mixtest::SentPackets()[2],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(ItemMixBaseTest, TheCardMixerAsksCardOnesCountAndSendsTheInsurance) {
  QdMonsterCardMixer kCards;
  // The recipe is itself the card and fills both card places, so a single 9006 is one short.
  Hold(9006, 1, 0);
  ASSERT_TRUE(kCards.SetCardRecipe(9006));
  EXPECT_EQ(kCards.GetCard1().iItemNo, 9006);
  EXPECT_EQ(kCards.GetCard2().iItemNo, 9006);
  EXPECT_EQ(kCards.GetResultItemNo(), 6003);
  EXPECT_TRUE(kCards.IsLackMaterial()) << "one card held for two";
  Hold(9006, 1, 1);
  // The recipe is loaded again so that the second card, in another stack, is counted.
  ASSERT_TRUE(kCards.SetCardRecipe(9006));
  EXPECT_FALSE(kCards.IsLackMaterial());
  // The insurance position fills the last two bytes, 01 07, and the rate-up bytes before it stay
  // zero. Making number 504 is sent as f8 01.
  kCards.Insurance().kPos = SItemPos(1, 7);
  kCards.SendMixRequest();
  ASSERT_EQ(mixtest::SentPackets().size(), 1u);
  EXPECT_EQ(mixtest::SentPackets()[0],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 f8 01 00 00 01 00 00 00 00 00 00 01 07"));
  EXPECT_FALSE(kCards.SetRecipe(9001)) << "a recipe without the card bit";
}

TEST_F(ItemMixBaseTest, TheTableKeepsTheFirstMixerOfAType) {
  QdMixerTable& kTable = Kt::TSingleton<QdMixerTable>::Instance();
  ASSERT_TRUE(kTable.Create(1));
  auto* pkCards = dynamic_cast<QdMonsterCardMixer*>(kTable.Find(1));
  ASSERT_NE(pkCards, nullptr);
  // The 77 marks this very mixer. Finding it after the second Create(1) shows that the refused
  // call neither replaced nor reset the first one.
  pkCards->SetDefaultInsItemNo(77);
  EXPECT_FALSE(kTable.Create(1));
  EXPECT_EQ(kTable.Find(1), pkCards);
  EXPECT_EQ(pkCards->GetDefaultInsItemNo(), 77);
  // No mixer exists for type 2, so nothing is entered and Find gives null.
  EXPECT_FALSE(kTable.Create(2));
  EXPECT_EQ(kTable.Find(2), nullptr);
  // The table is a singleton, so the entry is removed to leave type 1 free for later tests.
  kTable.Remove(1);
  EXPECT_EQ(kTable.Find(1), nullptr);
}

TEST_F(ItemMixBaseTest, ABarFillsFromItsStartAndFinishesFromNinetyNineHundredths) {
  XUI::CXUI_Image kBar;
  kBar.VSetSize(POINT2(20, 100), false);
  kBar.SetImgSize(POINT2(20, 7));
  EXPECT_FALSE(AdvanceMixBar(&kBar)) << "no record";
  // Lasts 2 s from time 1.0. At 0.5 the bar has not begun and keeps its height of 7; at 2.0 it is
  // half way, 50 of 100. At 2.99 the share is 1.99 / 2 = 0.995, past 0.99, so it counts as
  // finished and is drawn at the full 100. At 4.0 it stays there.
  StartMixBar(&kBar, 2.0f, 1.0f);
  const struct {
    float fNow;
    bool bFinished;
    int32_t iHeight;
  } kSteps[] = {{0.5f, false, 7}, {2.0f, false, 50}, {2.99f, true, 100}, {4.0f, true, 100}};
  for (const auto& kStep : kSteps) {
    SetNow(kStep.fNow);
    EXPECT_EQ(AdvanceMixBar(&kBar), kStep.bFinished) << kStep.fNow;
    EXPECT_EQ(kBar.ImgSize().y, kStep.iHeight) << kStep.fNow;
    EXPECT_EQ(kBar.ImgSize().x, 20);
  }
  EXPECT_TRUE(IsMixBarFull(&kBar));
  // Resetting removes the record as well as the height, which puts the bar back in the "no record"
  // state tested first.
  ResetMixBar(&kBar);
  EXPECT_EQ(kBar.ImgSize().y, 0);
  EXPECT_EQ(kBar.GetCustomDataSize(), 0u);

  XUI::CXUI_AniBar kAniBar;
  StartMixBar(&kAniBar, 2.0f, 0.0f);
  // An animated bar takes its progress as a percentage instead of a height: 1.5 of 2 s is 75.
  SetNow(1.5f);
  EXPECT_FALSE(AdvanceMixBar(&kAniBar));
  EXPECT_EQ(kAniBar.Now(), 75);
  // A duration of zero never finishes and leaves the shown value at 75.
  StartMixBar(&kAniBar, 0.0f, 0.0f);
  EXPECT_FALSE(AdvanceMixBar(&kAniBar)) << "no duration";
  EXPECT_EQ(kAniBar.Now(), 75);
}

TEST_F(ItemMixBaseTest, AGearStepsEveryFiveHundredthsAndWrapsToItsFirstCell) {
  XUI::CXUI_Image kGear;
  // Two by two cells, numbered from 1 to 4, starting at cell 3.
  kGear.SetUVInfo(XUI::SUVInfo(2, 2, 3));
  StartMixGear(&kGear, 1.0f);
  SetNow(1.04f);
  AdvanceMixGear(&kGear);
  EXPECT_EQ(kGear.UVInfo().Index, 3);
  SetNow(1.06f);
  AdvanceMixGear(&kGear);
  EXPECT_EQ(kGear.UVInfo().Index, 4);
  // The record moves by the step, 1.00 to 1.05, and not to the current 1.06, so late frames do not
  // shift the rhythm.
  float fLast = 0.0f;
  ASSERT_TRUE(kGear.CopyCustomDataTo(&fLast, sizeof fLast));
  EXPECT_FLOAT_EQ(fLast, 1.05f);
  // Several steps are due by now, 0.15 s after the record, but one call turns the gear by a single
  // cell: 4 wraps to 1.
  SetNow(1.2f);
  AdvanceMixGear(&kGear);
  EXPECT_EQ(kGear.UVInfo().Index, 1);
}

}  // namespace
