// The common-type mixer's window: a recipe from the bags fills it, the
// start checks refuse with their texts, and two seconds of bars end in the
// request and a closed window.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/QdUIDataMgr.h"
#include "client/features/item_mixing/CommonTypeMixerWnd.h"
#include "client/features/item_mixing/ItemMixingInstall.h"
#include "client/features/item_mixing/MixBars.h"
#include "client/features/item_mixing/QdCommonTypeMixer.h"
#include "client/features/item_mixing/QdUIData_CommonMixer.h"
#include "client/features/item_mixing/QdUIData_CostumeMix.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/script/QdScripting.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/IUIItemMixPort.h"
#include "client/uiscript/UIFeaturePorts.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// The window's ID is a fixed prefix followed by the type's name from the text table.
constexpr const wchar_t* kCardWindow = L"SFRM_COMMONTYPE_MIXERMonsterCard";

// Drives the window through the program-wide mixer object, so the tests can check the mixer's
// state beside what the window shows.
class CommonTypeMixerTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    DefineStandard();
    for (int32_t iText : {790451, 790452, 790454, 790456, 2200, 790458, 1300, 1301, 1302}) {
      texts.SetText(iText, L"t" + std::to_wstring(iText));
    }
    // The start check compares this amount with the recipe's cost: 1000 is just enough, and 999 is
    // refused in a later test.
    player.SetAbil64(513, 1000, false, false);
  }
  static QdCommonTypeMixer& Mixer() { return Kt::TSingleton<QdCommonTypeMixer>::Instance(); }
  // The window's ID keeps its lower-case letters, which the manager's
  // lookups never find: it is looked for among the listed windows as given.
  static XUI::CXUI_Wnd* Window(const wchar_t* pwcId = kCardWindow) {
    for (XUI::CXUI_Wnd* pkWindow : XUI::CXUI_Manager::Instance().GetActiveList()) {
      if (pkWindow->ID() == pwcId) return pkWindow;
    }
    return nullptr;
  }
  // Works on the card window only and needs it open.
  static XUI::CXUI_Wnd* Slot(int i) { return Window()->GetControl(L"FRM_MATERIAL_SLOT" + std::to_wstring(i)); }
  static std::wstring Text(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId) { return pkParent->GetControl(pwcId)->Text(); }
  template <typename T>
  static T Data(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcId) {
    T kValue{};
    EXPECT_TRUE(pkParent->GetControl(pwcId)->CopyCustomDataTo(&kValue, sizeof kValue)) << pwcId;
    return kValue;
  }
  // Recipe 9001 in slot 0 with 6 of the 6 ore and the bark given of the 10
  // it asks.
  void DropCardRecipe(uint16_t usBark = 4) {
    // Two recipe items are held, the same number as the count the request for this recipe carries.
    Hold(9001, 2, 0);
    Hold(7001, 6, 1);
    Hold(7002, usBark, 2);
    DropCommonMixerRecipe(SItemPos(1, 0));
    ASSERT_NE(Window(), nullptr);
  }
};

TEST_F(CommonTypeMixerTest, ADroppedRecipeFillsTheWindowOfItsType) {
  DropCardRecipe();
  XUI::CXUI_Wnd* pkWindow = Window();
  EXPECT_EQ(Text(pkWindow->GetControl(L"SFRM_TITLE")->GetControl(L"SFRM_COLOR"), L"IMG_TAB"), L"t790451");
  XUI::CXUI_Wnd* pkShadow = pkWindow->GetControl(L"SFRM_COLOR")->GetControl(L"SFRM_SHADOW");
  EXPECT_EQ(Text(pkShadow, L"FRM_ARROW1"), L"t790452");
  EXPECT_EQ(Text(pkShadow, L"FRM_ARROW2"), L"t790454");
  EXPECT_EQ(Text(pkWindow, L"BTN_TRY_REFINE"), L"t790456t2200");
  EXPECT_EQ(Data<SItemPos>(pkWindow, L"ICN_RECIPE"), SItemPos(1, 0));

  // Ore needs 3 x 2 and 6 are held; bark 5 x 2 with 4 held.
  EXPECT_TRUE(Slot(0)->VIsVisible());
  // The held number stands between two texts: t1301, then 6, then t1300, followed by the need. A
  // short material gets t1302 in place of t1301, so the bark below reads t1302, 4, t1300.
  EXPECT_EQ(Slot(0)->Text(), L"t790458 t13016t1300 / 6");
  EXPECT_EQ(Data<SItemPos>(Slot(0), L"ICN_MATERIAL"), SItemPos(1, 1));
  // The gray icon carries its item even while hidden; enough or too few only decides which of the
  // two icons is visible.
  EXPECT_EQ(Data<int32_t>(Slot(0), L"ICN_MATERIAL_GRAY"), 7001);
  EXPECT_TRUE(Slot(0)->GetControl(L"ICN_MATERIAL")->VIsVisible());
  EXPECT_FALSE(Slot(0)->GetControl(L"ICN_MATERIAL_GRAY")->VIsVisible());
  EXPECT_EQ(Text(Slot(0), L"SFRM_MATERIAL_NAME"), L"Ore");
  EXPECT_EQ(Slot(1)->Text(), L"t790458 t13024t1300 / 10");
  EXPECT_FALSE(Slot(1)->GetControl(L"ICN_MATERIAL")->VIsVisible());
  EXPECT_TRUE(Slot(1)->GetControl(L"ICN_MATERIAL_GRAY")->VIsVisible());
  EXPECT_FALSE(Slot(2)->VIsVisible());
  EXPECT_FALSE(Slot(3)->VIsVisible());
  // The bark alone, 4 of 10, is enough to mark the whole mixer short.
  EXPECT_TRUE(Mixer().IsLackMaterial());

  EXPECT_EQ(Data<int32_t>(pkWindow, L"ICN_DEST"), 6001);
  EXPECT_EQ(Text(pkWindow, L"SFRM_DEST_NAME"), L"Result");
  // 60 pixels of name in a 70-pixel control whose limit is 10 less.
  EXPECT_EQ(Text(pkWindow, L"SFRM_RECIPE_NAME"), L"Re...");
}

TEST_F(CommonTypeMixerTest, HeldAboveTheNeedShowsTheNeed) {
  Hold(9002, 1, 0);
  Hold(7001, 7, 1);
  DropCommonMixerRecipe(SItemPos(1, 0));
  XUI::CXUI_Wnd* pkWindow = Window(L"SFRM_COMMONTYPE_MIXERComposite");
  ASSERT_NE(pkWindow, nullptr);
  // 7 are held but 5 are needed, so the text shows 5 / 5 and never more than the need.
  EXPECT_EQ(pkWindow->GetControl(L"FRM_MATERIAL_SLOT0")->Text(), L"t790458 t13015t1300 / 5");
  EXPECT_FALSE(Mixer().IsLackMaterial());
}

TEST_F(CommonTypeMixerTest, ASecondRecipeWhileOneIsLoadedOnlyTellsSo) {
  DropCardRecipe();
  Hold(9002, 1, 3);
  DropCommonMixerRecipe(SItemPos(1, 3));
  // The second drop opens a message box and changes nothing else: the first recipe stays loaded
  // and no window of the other type appears.
  EXPECT_EQ(MessageBoxes(), std::vector<std::string>{"1151/1"});
  EXPECT_EQ(Mixer().GetRecipe().iItemNo, 9001);
  EXPECT_EQ(Window(L"SFRM_COMMONTYPE_MIXERComposite"), nullptr);
}

// The window's ID is never found by the lookups, so opening it again goes
// through the manager's activation, which hands back the window already
// listed under that ID rather than a second copy.
TEST_F(CommonTypeMixerTest, OpeningAgainFillsTheWindowAlreadyShown) {
  DropCardRecipe();
  XUI::CXUI_Wnd* pkFirst = Window();
  // Drops the loaded recipe but leaves the window listed. Without it the next drop would be
  // refused as a second recipe.
  QdScripting::DoString("DeleteCommonMixerInfo()", EScriptSource::Literal);
  // A second stack of bark in another slot: held counts add up over stacks, 4 + 6 = 10.
  Hold(7002, 6, 4);
  DropCommonMixerRecipe(SItemPos(1, 0));
  size_t uListed = 0;
  // Each comparison adds 0 or 1, so the sum is the number of listed windows with this ID.
  for (XUI::CXUI_Wnd* pkWindow : XUI::CXUI_Manager::Instance().GetActiveList()) uListed += pkWindow->ID() == kCardWindow;
  EXPECT_EQ(uListed, 1u);
  EXPECT_EQ(Window(), pkFirst);
  EXPECT_EQ(Slot(1)->Text(), L"t790458 t130110t1300 / 10") << "the bark now held (4 + 6), in the window shown";
  EXPECT_FALSE(Mixer().IsLackMaterial());
}

// Three starts, each refused for one reason: bark short with 4 of 10, then money short with 999 of
// 1000, then no recipe loaded. The info is deleted between them so that the recipe can be dropped
// again.
TEST_F(CommonTypeMixerTest, StartRefusalsShowTheirRowsTexts) {
  DropCardRecipe();
  StartCommonTypeMixer(Window());
  QdScripting::DoString("DeleteCommonMixerInfo()", EScriptSource::Literal);
  Hold(7002, 6, 4);
  DropCommonMixerRecipe(SItemPos(1, 0));
  player.SetAbil64(513, 999, false, false);
  StartCommonTypeMixer(Window());
  QdScripting::DoString("DeleteCommonMixerInfo()", EScriptSource::Literal);
  StartCommonTypeMixer(Window());
  // Row 1 of the text table has 403078 both for a missing recipe and for missing money, so the
  // last two entries read alike.
  EXPECT_EQ(MessageBoxes(), (std::vector<std::string>{"50708/1", "403078/1", "403078/1"}));
  EXPECT_FALSE(Mixer().IsMixing());
  EXPECT_TRUE(report.log.empty());
}

TEST_F(CommonTypeMixerTest, TheMixRunsTwoSecondsThenSendsAndCloses) {
  // With 10 bark nothing is short, and the money set up is exactly the cost, so the start goes
  // through.
  DropCardRecipe(10);
  SetNow(10.0f);
  StartCommonTypeMixer(Window());
  ASSERT_TRUE(Mixer().IsMixing()) << "exactly the cost in money";
  EXPECT_EQ(report.log, std::vector<std::string>{"sound Item_Mix_Mixing"});
  const SMixBarRecord kSlot3 = Data<SMixBarRecord>(Slot(3), L"IMG_SUBPROG");
  EXPECT_FLOAT_EQ(kSlot3.fDuration, 0.34f);
  // The mix began at 10.0, so the last slot's bar starts 1.16 seconds in and ends at 11.5, half a
  // second before the mix is over.
  EXPECT_FLOAT_EQ(kSlot3.fStart, 11.16f);

  SetNow(11.0f);
  // Updated through the script name here and by a direct call below, so both ways in are covered.
  // One of the two seconds has passed, and no packet may exist yet.
  CallScript("UpdateCommonTypeMixer", lwUIWnd(Window()));
  EXPECT_EQ(Window()->GetControl(L"IMG_MAIN_PROGBAR")->ImgSize().y, 50);
  EXPECT_TRUE(mixtest::SentPackets().empty());
  StartCommonTypeMixer(Window());
  EXPECT_EQ(report.log.size(), 1u) << "no second start while mixing";

  SetNow(12.0f);
  // Kept before the update, because the window closes in it and is still examined afterwards.
  XUI::CXUI_Wnd* pkWindow = Window();
  UpdateCommonTypeMixer(pkWindow);
  ASSERT_EQ(mixtest::SentPackets().size(), 1u);
  // Here f4 01 is making number 500 and the 02 after it is the recipe's need. The option byte and
  // both positions at the end are zero, as this mixer sends no extras.
  EXPECT_EQ(mixtest::SentPackets()[0],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 f4 01 00 00 02 00 00 00 00 00 00 00 00"));
  EXPECT_FALSE(Mixer().IsMixing());
  EXPECT_TRUE(pkWindow->IsClosed());
  EXPECT_EQ(pkWindow->GetControl(L"ICN_DEST")->GetCustomDataSize(), 0u);
}

TEST_F(CommonTypeMixerTest, TheItemUseReachesTheMixerThroughItsPort) {
  // Installing sets the port through which the item use opens the mixer; without it the pointer
  // below would not lead to this feature.
  InstallItemMixing();
  IUIItemMixPort* pkPort = FeaturePorts().itemMixing;
  ASSERT_NE(pkPort, nullptr);
  Hold(9002, 1, 0);
  pkPort->OpenCommonMixer(SItemPos(1, 0));
  EXPECT_NE(Window(L"SFRM_COMMONTYPE_MIXERComposite"), nullptr);
  // The ports are shared state, so the pointer is taken out again by hand.
  FeaturePorts().itemMixing = nullptr;
}

// A common mixer's holder sits under the type it was made with and keeps
// its value; asked for as another holder class it is not handed out.
TEST(CommonMixerHolderTest, KeptUnderItsOwnTypeWithItsValue) {
  QdUIDataMgr& registry = QdUIDataMgr::Instance();
  // Type 7 is an arbitrary key here: the holder reports whatever number it was made with, and the
  // registry files it under that.
  auto* holder = new lwItemMix::QdUIData_CommonMixer(7, 40);
  ASSERT_TRUE(registry.Add(holder));
  lwItemMix::QdUIData_CommonMixer* held = nullptr;
  ASSERT_TRUE(registry.Get(7, held));
  EXPECT_EQ(held->GetValue(), 40);
  held->SetValue(41);
  EXPECT_EQ(held->GetValue(), 41);
  lwItemMix::QdUIData_CostumeMix* costume = nullptr;
  // Both the key and the class must match. Type 7 exists but is not a costume holder, and the
  // costume type has no entry even though the class asked for would fit.
  EXPECT_FALSE(registry.Get(7, costume));
  EXPECT_FALSE(registry.Get(QdUIData_Base::COSTUME_MIX, held));
  // The registry is a single shared object, so the entry is removed, and the last lookup shows
  // that it is gone.
  EXPECT_TRUE(registry.Remove(7));
  EXPECT_FALSE(registry.Get(7, held));
}

}  // namespace
