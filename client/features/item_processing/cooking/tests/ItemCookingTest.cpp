// Cooking: recipe items checked against hand-made cooking rows and making
// definitions, the making count, the optional ingredient, the request's
// bytes and the window's rows.
#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/MixPlayer.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/features/item_processing/cooking/CookingInstall.h"
#include "client/features/item_processing/cooking/QdItemCookingMgr.h"
#include "client/features/item_processing/cooking/lwUIItemCooking.h"
#include "client/script/QdScriptState.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptRegistrations.h"
#include "client/uiscript/IUICookingPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "rules/items/QdBase_Item.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The recipe slot, five need rows cloned by the builder (icon in a slot
// form with its two buttons, the row carrying the name), the result and the
// results' caption.
constexpr const char* kCookWindow = R"(<XUI><FORM ID="SFRM_ITEM_MAKING_COOK" W="400" H="500">
  <FORM ID="SFRM_COLOR" W="400" H="40"><FORM ID="SFRM_SHADOW" W="400" H="40">
    <FORM ID="FRM_ARROW2" W="300" H="20" FONT="TenPixels"/></FORM></FORM>
  <FORM ID="FRM_SRC" Y="40" W="300" H="50"><FORM ID="SFRM_SRC_SLOT" W="40" H="40"><ICON ID="ICN_SRC" W="40" H="40"/></FORM>
    <FORM ID="SFRM_SRC_NAME" X="50" W="250" H="20" FONT="TenPixels"/></FORM>
  <FORM ID="FRM_NEED" Y="100" W="400" H="50" FONT="TenPixels">
    <FORM ID="SFRM_NEED_SLOT" W="60" H="40"><ICON ID="ICN_NEED" W="40" H="40"/>
      <BUTTON ID="BTN_PLUS" X="40" W="10" H="10"/><BUTTON ID="BTN_MINUS" X="50" W="10" H="10"/></FORM>
    <FORM ID="SFRM_MATERIAL_NAME" X="60" W="300" H="20" FONT="TenPixels"/></FORM>
  <BUILD ID="BLD_NEED" Y="100" TARGET_ID="FRM_NEED" X_COUNT="1" Y_COUNT="5" Y_GAB="50"/>
  <FORM ID="FRM_DEST" Y="360" W="300" H="50"><FORM ID="SFRM_DEST_SLOT" W="40" H="40"><ICON ID="ICN_DEST" W="40" H="40"/></FORM>
    <FORM ID="SFRM_DEST_NAME" X="50" W="250" H="20" FONT="TenPixels"/></FORM>
</FORM>
<FORM ID="SFRM_MSG_COOKING_REFINE" W="200" H="100"><FORM ID="SFRM_COLOR" W="200" H="100">
  <FORM ID="SFR_SDW" W="200" H="100"/></FORM></FORM></XUI>)";

// Recipes: 9101 the soup's cooking row 700, 9102 a cooking number without
// a row, 9103 the making definition 500, 9104 no recipe number, 9105 an
// unknown recipe type, 9106 the making definition 501 without results.
constexpr int32_t kSoupRecipe = 9101;
constexpr int32_t kRowless = 9102;
constexpr int32_t kMakingRecipe = 9103;
constexpr int32_t kNoNumber = 9104;
constexpr int32_t kOddType = 9105;
constexpr int32_t kEmptyResults = 9106;
constexpr int32_t kFish = 7101;
constexpr int32_t kSalt = 7102;
constexpr int32_t kHerb = 7103;

using Bytes = vtest::Bytes;

// Every test works on the one program-wide manager, so the fixture clears it before and after each
// test; otherwise a recipe or the cooking flag would carry over.
class ItemCookingTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    // The static makes the window text parse once for the whole run, however many tests use the
    // fixture.
    static const bool bLoaded = XUI::CXUI_Manager::Instance().Reader().ParseText(kCookWindow);
    ASSERT_TRUE(bLoaded);
    // Each item is given as number, recipe number, recipe type and name text. Definition 500 costs
    // 1000 and takes its materials and counts from lists 10 and 20, its results from 30 and 40;
    // definition 501 names no results.
    Define({{kSoupRecipe, 700, 1025, 8101}, {kRowless, 799, 1025, 8102}, {kMakingRecipe, 500, 1, 8103},
            {kNoNumber, 0, 1025, 8104}, {kOddType, 700, 7, 8105}, {kEmptyResults, 501, 1, 8106}, {kFish, 0, 0, 8201},
            {kSalt, 0, 0, 8202}, {kHerb, 0, 0, 8203}, {6101, 0, 0, 8301}, {6102, 0, 0, 8302}, {6103, 0, 0, 8303}},
           {{500, 1000, 10, 20, {{30, 40}}}, {501, 0, 10, 20, {}}},
           {{{10, {kFish, kSalt}}, {30, {6101}}},
            {{20, "00 00 00 00 02 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
             {40, "00 00 00 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"}}},
           {{8101, "Soup recipe"}, {8201, "Fish"}, {8202, "Salt"}, {8203, "Herb"}, {8301, "Soup"}, {8302, "Stew"},
            {8303, "Broth"}});
    // Each text reads as T and its own number, so an expected string shows directly which text the
    // code chose.
    for (const int32_t iText : {1300, 1301, 1302, 1303, 1500, 1603, 1607, 1610, 1611, 1613, 1618, 1619}) {
      texts.SetText(iText, L"T" + std::to_wstring(iText));
    }
    // The caption's count part needs a real placeholder, which is why this text is set apart from
    // the others.
    texts.SetText(1617, L"(#COUNT#)");
    // Ability 513 is the money the checks read; 1000 is enough for each soup count up to 10.
    player.SetAbil64(513, 1000, false, false);
    // Taken before InstallCooking, so that TearDown can put the registrations back as they were.
    m_kRegistrations = ScriptRegistrationList();
    InstallCooking();
    QdScriptState::Lock kGuard(QdScriptState::Instance());
    lwUIItemCooking::RegisterWrapper(kGuard.GetState());
    Mgr().Clear();
  }
  void TearDown() override {
    Mgr().Clear();
    // The port is program-wide as well and would otherwise stay installed for later tests.
    FeaturePorts().cooking = nullptr;
    SetScriptRegistrations(m_kRegistrations);
    MixTest::TearDown();
  }
  // The soup: 50 a making, 2 fish and 1 salt, 1 herb optional; Soup at
  // rate 100, two Stew at 50, three Broth only with the herb.
  void AddTables(DefTables& kTables) override {
    tagTblDefTable072 kRow;
    // The third and fourth need pairs are 0 and drop out, which gives the herb need index 2. Broth
    // has a plain rate of 0 and an optional rate of 50, so it is listed only with the herb.
    const int32_t aiValues[25] = {0, 0, 50, kFish, 2, kSalt, 1, 0, 0, 0, 0, kHerb, 1,
                                  6101, 1, 100, 100, 6102, 2, 50, 50, 6103, 3, 0, 50};
    std::copy(std::begin(aiValues), std::end(aiValues), kRow.value);
    tabletest::At<72>(kTables)[tagTBL_KEY<int>(700)] = kRow;
  }
  std::vector<ScriptRegistrationFn> m_kRegistrations;
  static QdItemCookingMgr& Mgr() { return Kt::TSingleton<QdItemCookingMgr>::Instance(); }
  static XUI::CXUI_Wnd* OpenWindow() {
    return XUI::CXUI_Manager::Instance().Call(L"SFRM_ITEM_MAKING_COOK", false, L"");
  }
  // The builder names its clones by number, from FRM_NEED0 on, and that number is the need index
  // as well.
  static XUI::CXUI_Wnd* NeedRow(XUI::CXUI_Wnd* pkWindow, int i) {
    return pkWindow->GetControl(L"FRM_NEED" + std::to_wstring(i));
  }
  static XUI::CXUI_Wnd* NeedIcon(XUI::CXUI_Wnd* pkWindow, int i) {
    return NeedRow(pkWindow, i)->GetControl(L"SFRM_NEED_SLOT")->GetControl(L"ICN_NEED");
  }
  // Gives -1 when the control holds no number at all, which keeps that apart from the 0 stored for
  // an empty slot.
  static int32_t ShownItem(const XUI::CXUI_Wnd* pkIcon) {
    int32_t iItemNo = -1;
    return pkIcon->CopyCustomDataTo(&iItemNo, sizeof iItemNo) ? iItemNo : -1;
  }
  // The soup recipe in slot 1 with the ingredients for that many makings.
  void HoldSoup(uint16_t usRecipes, uint16_t usMakings) {
    PutItem(1, 1, kSoupRecipe, usRecipes);
    PutItem(1, 2, kFish, static_cast<uint16_t>(2 * usMakings));
    PutItem(1, 3, kSalt, usMakings);
    ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 1)));
  }
};

// Which recipe items are taken, which are refused with 1611 and which
// silently.
TEST_F(ItemCookingTest, RecipeItemsAreTakenOrRefused) {
  PutItem(1, 4, kRowless);
  PutItem(1, 5, kNoNumber);
  PutItem(1, 6, kOddType);
  PutItem(1, 7, kSoupRecipe);
  const struct {
    SItemPos kPos;
    const char* pcWarning;
  } kCases[] = {{SItemPos(1, 4), "warn T1611"}, {SItemPos(1, 5), "warn T1611"}, {SItemPos(1, 6), "warn T1611"},
                {SItemPos(1, 9), nullptr}};
  for (const auto& kCase : kCases) {
    // A good recipe is taken before each refusal, so the checks below prove that the refusal
    // cleared it and not merely that nothing was ever set.
    ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 7)));
    report.log.clear();
    EXPECT_FALSE(Mgr().SetSrcItemFromInv(kCase.kPos)) << int(kCase.kPos.y);
    EXPECT_EQ(report.log, kCase.pcWarning != nullptr ? std::vector<std::string>{kCase.pcWarning}
                                                     : std::vector<std::string>{});
    EXPECT_EQ(Mgr().GetRecipeType(), 0) << "left cleared";
    EXPECT_TRUE(Mgr().GetResultList().empty());
    EXPECT_EQ(Mgr().GetNeedMoney(), 0);
  }
  ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 7)));
  Mgr().SetNowCooking(true);
  report.log.clear();
  // Slot 4 would give warning 1611 if it were looked at, so the empty log shows that the cooking
  // flag is tested first and the running recipe is kept.
  EXPECT_FALSE(Mgr().SetSrcItemFromInv(SItemPos(1, 4))) << "no new recipe while cooking";
  EXPECT_TRUE(report.log.empty());
  EXPECT_EQ(Mgr().GetRecipeType(), 1025);
  EXPECT_TRUE(Mgr().NowCooking());
  // Clear drops the cooking flag too, so it also opens the way for the next recipe.
  Mgr().Clear();
  EXPECT_FALSE(Mgr().NowCooking());
}

// The count cycles within 1 and the smaller of 10, the stack and what the
// bags allow.
TEST_F(ItemCookingTest, TheMakingCountCyclesWithinWhatTheBagsAllow) {
  // Twenty recipes but ingredients for three makings: the bags set the limit.
  HoldSoup(20, 3);
  EXPECT_EQ(Mgr().GetMaxMakingCount(), 3);
  EXPECT_EQ(Mgr().AddMakingCount(1), 2);
  EXPECT_EQ(Mgr().AddMakingCount(1), 3);
  EXPECT_EQ(Mgr().AddMakingCount(1), 1) << "past the top back to 1";
  EXPECT_EQ(Mgr().AddMakingCount(-1), 3) << "below 1 to the top";
  EXPECT_EQ(Mgr().AddMakingCount(-1), 2);
  EXPECT_EQ(Mgr().AddMakingCount(-1), 1);

  HoldSoup(20, 5);
  // From 1 up by 3 is 4, still within the limit of 5, so a larger positive step counts in full.
  Mgr().AddMakingCount(3);
  EXPECT_EQ(Mgr().GetMakingCount(), 4);
  EXPECT_EQ(Mgr().AddMakingCount(-5), 3) << "a negative step is one down";

  // 25 recipes, 80 fish and 40 salt would allow more than 10, so only the fixed maximum is left to
  // stop the count. Thirty single steps run through the whole cycle and beyond.
  HoldSoup(25, 40);
  int32_t iHighest = 0;
  for (int i = 0; i < 30; ++i) iHighest = std::max(iHighest, Mgr().AddMakingCount(1));
  EXPECT_EQ(iHighest, 10);
  HoldSoup(2, 40);
  EXPECT_EQ(Mgr().GetMaxMakingCount(), 2) << "the recipe stack bounds it";

  // Without ingredients the limit is 0, yet the making count must not drop below 1.
  HoldSoup(20, 0);
  EXPECT_EQ(Mgr().AddMakingCount(-1), 1) << "nothing to make: the count stays";
  EXPECT_EQ(Mgr().AddMakingCount(1), 1);
}

// The herb lists the third result and is only switched on when held.
TEST_F(ItemCookingTest, TheOptionalIngredientAddsAResultWhenHeld) {
  // The window must be open before the recipe is taken, because the result caption is written into
  // it.
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  HoldSoup(5, 2);
  const QdItemCookingMgr::CONT_RESULT kWithout = {{6101, 1}, {6102, 2}};
  EXPECT_EQ(Mgr().GetResultList(), kWithout);
  XUI::CXUI_Wnd* pkCaption = pkWindow->GetControl(L"SFRM_COLOR")->GetControl(L"SFRM_SHADOW")->GetControl(L"FRM_ARROW2");
  EXPECT_EQ(pkCaption->Text(), L"T1603(2)");
  // Index 2 is the herb, as only fish and salt come before it in the packed list. While it is off
  // its need reads 0, although the row asks for 1.
  EXPECT_EQ(Mgr().GetNowNeedItemCount(2), 0) << "the herb is off";

  // The script object is made on the icon of row 2; the manager climbs from there to the row and
  // finds index 2.
  lwUIItemCooking kHerbIcon{lwUIWnd(NeedIcon(pkWindow, 2))};
  kHerbIcon.SetUseOptionItem(true);
  EXPECT_FALSE(Mgr().UseOptionItem()) << "no herb held";
  EXPECT_EQ(pkCaption->Text(), L"T1603(2)");

  PutItem(1, 4, kHerb, 1);
  kHerbIcon.SetUseOptionItem(true);
  EXPECT_TRUE(Mgr().UseOptionItem());
  const QdItemCookingMgr::CONT_RESULT kWith = {{6101, 1}, {6102, 2}, {6103, 3}};
  EXPECT_EQ(Mgr().GetResultList(), kWith);
  EXPECT_EQ(pkCaption->Text(), L"T1603(3)");
  EXPECT_EQ(Mgr().GetNowNeedItemCount(2), 1);
  // Fish and salt would do for 2 makings, so the one herb is now what limits the count.
  EXPECT_EQ(Mgr().GetMaxMakingCount(), 1) << "one herb";
  kHerbIcon.SetUseOptionItem(false);
  // Switching off rebuilds the list as well, and the third result is gone again.
  EXPECT_EQ(Mgr().GetResultList(), kWithout);
}

// The readiness test, and the request's bytes.
TEST_F(ItemCookingTest, CheckOKAndTheRequest) {
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  HoldSoup(5, 2);
  PutItem(1, 4, kHerb, 2);
  Mgr().SetUseOptionItem(NeedIcon(pkWindow, 2), true);
  // Two makings at 50 each make the 100 expected below, and need 4 fish, 2 salt and 2 herbs.
  Mgr().AddMakingCount(1);
  EXPECT_EQ(Mgr().CheckOK(), 0);
  EXPECT_EQ(Mgr().GetNeedMoney(), 100);
  // Overwrites the salt slot, leaving 1 where 2 are needed.
  PutItem(1, 3, kSalt, 1);
  EXPECT_EQ(Mgr().CheckOK(), 1609) << "one salt short";
  // Now both the money, 99 of 100, and the salt are short, which shows that the money is tested
  // before the ingredients.
  player.SetAbil64(513, 99, false, false);
  EXPECT_EQ(Mgr().CheckOK(), 1608) << "money first";
  report.log.clear();
  EXPECT_FALSE(Mgr().SendReqItemCooking(true));
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1500"});
  EXPECT_TRUE(mixtest::SentPackets().empty());

  // Exactly the cost is enough. One salt is still missing here and the calls below succeed all the
  // same: reporting a short ingredient is left to CheckOK.
  player.SetAbil64(513, 100, false, false);
  EXPECT_TRUE(Mgr().SendReqItemCooking(false));
  // With false the call succeeds but sends nothing; only the finished call puts the request on the
  // wire.
  EXPECT_TRUE(mixtest::SentPackets().empty()) << "still cooking";
  EXPECT_TRUE(Mgr().SendReqItemCooking(true));
  // Type, long form, type 1025, recipe 700, two makings, the herb, two
  // empty positions.
  EXPECT_EQ(mixtest::SentPackets(),
            std::vector<Bytes>{vtest::HexBytes("a5 38 01 00 00 00 01 04 00 00 "
                                               "bc 02 00 00 02 00 00 00 01 00 00 00 00")});
  // The finished request closes the cooking window as well.
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_ITEM_MAKING_COOK"), nullptr);
}

// Every need pair whose number and count are not 0 is taken as the row gives
// it, a negative count too; the maximum is lowered only by a need the bags
// fall short of, so a negative count leaves the bound alone, and the lack
// check finds no need short of a negative amount.
TEST_F(ItemCookingTest, TheRowsNeedPairsAreTakenUnlessANumberOrCountIs0) {
  tagTblDefTable072 kRow;
  // The second pair has a count of 0 and the third a number of 0, so both drop out. The fourth
  // pair moves up to index 1 and the optional pair to index 2.
  const int32_t aiValues[25] = {0, 0, 50, kFish, 2, kSalt, 0, 0, 5, kHerb, -3, 6103, -2,
                                6101, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0};
  std::copy(std::begin(aiValues), std::end(aiValues), kRow.value);
  QdItemCookingMgr::SCookingData kData;
  kData.SetTableData(kRow);
  const struct {
    int32_t iItemNo;
    int32_t iCount;
    bool bOption;
  } kNeeds[] = {{kFish, 2, false}, {kHerb, -3, false}, {6103, -2, true}, {0, 0, false}};
  for (int32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(kData.GetNeedItemNo(i), kNeeds[i].iItemNo) << i;
    EXPECT_EQ(kData.GetNeedItemCount(i), kNeeds[i].iCount) << i;
    EXPECT_EQ(kData.IsOptionItem(i), kNeeds[i].bOption) << i;
  }
  // Only fish is held, so it is the one need that can set a limit in the checks below.
  PutItem(1, 2, kFish, 20);
  const QdInventory* pkInven = MixPlayer::Inventory();
  ASSERT_NE(pkInven, nullptr);
  EXPECT_EQ(kData.GetMaxMakingCount(pkInven, 10, true), 10) << "no herb held, the need is negative";
  // Ten makings need exactly 20 fish, and an equal amount is not short; with eleven the need is 22
  // and fish is reported.
  EXPECT_EQ(kData.GetLackItemNo(pkInven, 10, true), 0);
  EXPECT_EQ(kData.GetLackItemNo(pkInven, 11, true), kFish);
  // 12 makings would need 24 fish, so the bound falls to 20 / 2 = 10.
  EXPECT_EQ(kData.GetMaxMakingCount(pkInven, 12, false), 10) << "20 fish, 2 a making";
}

// A making definition: its materials and cost, one result even when empty,
// and no optional ingredient.
TEST_F(ItemCookingTest, AMakingDefinitionIsARecipeToo) {
  PutItem(1, 1, kMakingRecipe, 3);
  PutItem(1, 2, kFish, 4);
  PutItem(1, 3, kSalt, 1);
  ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 1)));
  EXPECT_EQ(Mgr().GetResultList(), (QdItemCookingMgr::CONT_RESULT{{6101, 4}}));
  // Four fish at 2 a making allow 2, the single salt allows 1, and the smaller wins.
  EXPECT_EQ(Mgr().GetMaxMakingCount(), 1) << "one salt";
  EXPECT_EQ(Mgr().GetNeedMoney(), 1000);
  EXPECT_EQ(Mgr().GetLackItemNo(), 0);
  // With a limit of 1 the step up wraps straight back to 1.
  Mgr().AddMakingCount(1);
  EXPECT_EQ(Mgr().GetMakingCount(), 1);
  // The second salt raises the limit to 2 without the recipe being taken again, so the bags are
  // read at each step and not remembered.
  PutItem(1, 3, kSalt, 2);
  Mgr().AddMakingCount(1);
  EXPECT_EQ(Mgr().GetLackItemNo(), 0);
  // Removing the salt does not lower the count already chosen. It stays at 2, which is why the
  // fish need below is 2 * 2 = 4.
  RemoveItem(1, 3);
  EXPECT_EQ(Mgr().GetLackItemNo(), kSalt);
  EXPECT_EQ(Mgr().GetNowNeedItemCount(0), 4);

  PutItem(1, 5, kEmptyResults);
  ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 5)));
  // The definition without results still gives one entry, (0, 0), so the list is not empty.
  EXPECT_EQ(Mgr().GetResultList(), (QdItemCookingMgr::CONT_RESULT{{0, 0}}));
}

// The need rows: prefixes by what is held, the herb's row while it is off,
// and empty rows after Clear.
TEST_F(ItemCookingTest, TheWindowShowsTheRecipeTheNeedsAndTheResults) {
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  HoldSoup(5, 1);
  // The salt is removed after the recipe was taken, so row 1 must show the shortage from the bags
  // as they are at drawing time.
  RemoveItem(1, 3);
  // The herb is held but stays off: its row gets prefix 1618 and the amount 0, and not the
  // shortage prefix.
  PutItem(1, 4, kHerb, 1);
  XUI::CXUI_Wnd* pkSrcIcon = pkWindow->GetControl(L"FRM_SRC")->GetControl(L"SFRM_SRC_SLOT")->GetControl(L"ICN_SRC");
  lwUIItemCooking(lwUIWnd(pkSrcIcon)).DisplaySrcIcon();
  EXPECT_EQ(pkWindow->GetControl(L"FRM_SRC")->GetControl(L"SFRM_SRC_NAME")->Text(), L"Soup recipe");
  EXPECT_EQ(ShownItem(pkSrcIcon), kSoupRecipe);

  // One row for each state: enough held, too few held, and optional but off. Only the last may
  // show the plus button, and none shows minus.
  const struct {
    int iRow;
    const wchar_t* pwcName;
    const wchar_t* pwcLine;
    int32_t iItemNo;
    bool bPlus;
  } kRows[] = {{0, L"T1301Fish", L"T1301T1613 2T1300 / 2", kFish, false},
               {1, L"T1302Salt", L"T1302T1613 0T1300 / 1", kSalt, false},
               {2, L"T1618Herb", L"T1618T1619T1613 0T1300 / 1", kHerb, true}};
  for (const auto& kRow : kRows) {
    XUI::CXUI_Wnd* pkIcon = NeedIcon(pkWindow, kRow.iRow);
    lwUIItemCooking(lwUIWnd(pkIcon)).DisplayNeedItemIcon();
    EXPECT_EQ(NeedRow(pkWindow, kRow.iRow)->GetControl(L"SFRM_MATERIAL_NAME")->Text(), kRow.pwcName);
    EXPECT_EQ(NeedRow(pkWindow, kRow.iRow)->Text(), kRow.pwcLine);
    EXPECT_EQ(ShownItem(pkIcon), kRow.iItemNo);
    EXPECT_EQ(pkIcon->Parent()->GetControl(L"BTN_PLUS")->VIsVisible(), kRow.bPlus);
    EXPECT_FALSE(pkIcon->Parent()->GetControl(L"BTN_MINUS")->VIsVisible());
  }

  XUI::CXUI_Wnd* pkDest = pkWindow->GetControl(L"FRM_DEST")->GetControl(L"SFRM_DEST_SLOT")->GetControl(L"ICN_DEST");
  lwUIItemCooking kResult{lwUIWnd(pkDest)};
  kResult.DisplayResultItemIcon();
  EXPECT_EQ(ShownItem(pkDest), 6101);
  EXPECT_EQ(pkWindow->GetControl(L"FRM_DEST")->GetControl(L"SFRM_DEST_NAME")->Text(), L"Soup");

  // The same controls are drawn again after Clear, which shows that texts and item numbers from
  // the earlier draw are wiped and not just left alone.
  Mgr().Clear();
  lwUIItemCooking(lwUIWnd(pkSrcIcon)).DisplaySrcIcon();
  EXPECT_EQ(pkWindow->GetControl(L"FRM_SRC")->GetControl(L"SFRM_SRC_NAME")->Text(), L"T1610");
  EXPECT_EQ(ShownItem(pkSrcIcon), 0);
  lwUIItemCooking(lwUIWnd(NeedIcon(pkWindow, 0))).DisplayNeedItemIcon();
  EXPECT_EQ(NeedRow(pkWindow, 0)->Text(), L"");
  EXPECT_EQ(NeedRow(pkWindow, 0)->GetControl(L"SFRM_MATERIAL_NAME")->Text(), L"");
  kResult.DisplayResultItemIcon();
  EXPECT_EQ(ShownItem(pkDest), 0);
  EXPECT_EQ(pkWindow->GetControl(L"FRM_DEST")->GetControl(L"SFRM_DEST_NAME")->Text(), L"");
}

// Several results take turns every 3 seconds of drawing; one never moves.
TEST_F(ItemCookingTest, ResultsTakeTurnsEveryThreeSeconds) {
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  XUI::CXUI_Wnd* pkDest = pkWindow->GetControl(L"FRM_DEST")->GetControl(L"SFRM_DEST_SLOT")->GetControl(L"ICN_DEST");
  lwUIItemCooking kResult{lwUIWnd(pkDest)};
  // The herb must be in the bags before the option is switched on, or the switch is refused and
  // the list holds two results and not three.
  PutItem(1, 4, kHerb, 1);
  HoldSoup(5, 1);
  Mgr().SetUseOptionItem(NeedIcon(pkWindow, 2), true);
  const struct {
    float fSeconds;
    int32_t iItemNo;
  } kSteps[] = {{2.9f, 6101}, {3.1f, 6102}, {6.0f, 6102}, {6.2f, 6103}, {9.4f, 6101}};
  for (const auto& kStep : kSteps) {
    SetNow(kStep.fSeconds);
    kResult.DisplayResultItemIcon();
    EXPECT_EQ(ShownItem(pkDest), kStep.iItemNo) << kStep.fSeconds;
  }
  // A turn asked for by script does not wait for the 3 seconds: the index goes from 0 to 1 at
  // once.
  kResult.NextResultItem();
  EXPECT_EQ(Mgr().GetResultIndex(), 1);

  PutItem(1, 5, kMakingRecipe);
  ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 5)));
  // More than 10 seconds after the last turn, but a list of one is not stepped by drawing.
  SetNow(20.0f);
  kResult.DisplayResultItemIcon();
  EXPECT_EQ(Mgr().GetResultIndex(), 0) << "one result stays";
  Mgr().Clear();
  // Called straight on the manager with an empty list; the index must stay 0 and not move past the
  // end.
  Mgr().NextResultItem(1000);
  EXPECT_EQ(Mgr().GetResultIndex(), 0) << "an empty list has nothing to step to";
}

// The refine question by the recipe's plus level.
TEST_F(ItemCookingTest, TheConfirmBoxAsksForRecipesUpToPlusFourteen) {
  report.log.clear();
  // The question does not depend on a control, so a script object without one will do.
  lwUIItemCooking kAny{lwUIWnd(nullptr)};
  EXPECT_EQ(kAny.CallConfirmMessageBox(), 0);
  EXPECT_EQ(report.log, std::vector<std::string>{"warn T1611"});
  const struct {
    uint64_t uPlus;
    bool bAsks;
  } kCases[] = {{0, true}, {14, true}, {15, false}};
  for (const auto& kCase : kCases) {
    // Each case starts with the windows closed, so a box found afterwards was opened by this very
    // call.
    XUI::CXUI_Manager::Instance().CloseAll();
    XUI::CXUI_Manager::Instance().VDisplay();
    // The plus level is set before the recipe is taken, because the manager keeps its own copy of
    // the item and would not see a later change in the bag.
    PutItem(1, 1, kSoupRecipe).EnchantInfo().Set(SEnchantInfo::kPlusLevelLow, kCase.uPlus);
    ASSERT_TRUE(Mgr().SetSrcItemFromInv(SItemPos(1, 1)));
    report.log.clear();
    kAny.CallConfirmMessageBox();
    XUI::CXUI_Wnd* pkBox = XUI::CXUI_Manager::Instance().FindOpen(L"SFRM_MSG_COOKING_REFINE");
    EXPECT_EQ(pkBox != nullptr, kCase.bAsks) << kCase.uPlus;
    if (pkBox != nullptr) EXPECT_EQ(pkBox->GetControl(L"SFRM_COLOR")->GetControl(L"SFR_SDW")->Text(), L"T1607");
    // Exactly one of the two happens: the box opens and the log stays empty, or a warning is
    // logged and there is no box.
    EXPECT_EQ(report.log.empty(), kCase.bAsks);
  }
}

// The script class reaches the manager, and the program's port hands it
// recipes.
TEST_F(ItemCookingTest, TheScriptClassAndThePortReachTheManager) {
  XUI::CXUI_Wnd* pkWindow = OpenWindow();
  ASSERT_NE(pkWindow, nullptr);
  PutItem(1, 1, kSoupRecipe, 5);
  PutItem(1, 2, kFish, 4);
  PutItem(1, 3, kSalt, 2);
  ASSERT_NE(FeaturePorts().cooking, nullptr);
  // The recipe is taken through the port, as the rest of the program does it, and the script below
  // then finds it in the same manager.
  EXPECT_TRUE(FeaturePorts().cooking->SetSrcItemFromInv(SItemPos(1, 1)));
  // The step up runs first, so the later values are those for 2 makings: money 2 * 50 = 100 and
  // fish 2 * 2 = 4. The cooking flag blocks neither the count nor the checks. The closing 0 is the
  // confirm call's fixed return value.
  QdScripting::DoString(
      "local w = ItemCookingWnd(GetUIWnd('SFRM_ITEM_MAKING_COOK'))\n"
      "w:SetNowCooking(true)\n"
      "COOK_SEEN = w:AddMakingCount(1) .. ' ' .. w:GetMakingCount() .. ' ' .. w:GetCookingNeedMoney() .. ' ' ..\n"
      "  w:CheckOK() .. ' ' .. w:GetNowNeedItemCount(0) .. ' ' .. tostring(w:NowCooking()) .. ' ' ..\n"
      "  w:CallComfirmMessageBox()\n"
      "w:ClearCookingData()\n",
      EScriptSource::Literal);
  QdScriptState::Lock kGuard(QdScriptState::Instance());
  lua_State* L = kGuard.GetState();
  lua_getglobal(L, "COOK_SEEN");
  // The pointer is null if the script failed before it set the global; the empty string then gives
  // a plain mismatch in the comparison.
  const char* pcSeen = lua_tostring(L, -1);
  EXPECT_STREQ(pcSeen != nullptr ? pcSeen : "", "2 2 100 0 4 true 0");
  lua_pop(L, 1);
  // The script's last line cleared the manager, which ends the cooking it had switched on and
  // drops the recipe.
  EXPECT_FALSE(Mgr().NowCooking());
  EXPECT_EQ(Mgr().GetRecipeType(), 0);
}

}  // namespace
