// The monster card mixer's window: made with the window and removed with
// it, cards refused with their warnings, the insurance item, and the mix
// that sends the request with the insurance's position.
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/item_mixing/CardMixerWnd.h"
#include "client/features/item_mixing/QdMonsterCardMixer.h"
#include "client/features/item_mixing/tests/MixTestSupport.h"
#include "client/script/QdScripting.h"
#include "rules/items/CItemDef.h"
#include "rules/items/QdBase_Item.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Each test starts from the standard definitions, with every text number set to "t" and the number
// itself, so a warning in the log names the text it came from.
class CardMixerTest : public mixtest::MixTest {
 protected:
  void SetUp() override {
    MixTest::SetUp();
    DefineStandard();
    for (int32_t iText : {790484, 790485, 790486, 790487, 790488, 790490, 790491, 1712}) {
      texts.SetText(iText, L"t" + std::to_wstring(iText));
    }
  }
  static void Run(const char* pcScript) { QdScripting::DoString(pcScript, EScriptSource::Literal); }
  static XUI::CXUI_Wnd* Window() { return XUI::CXUI_Manager::Instance().FindActive(L"SFRM_MONSTERCARD_MIXER"); }
  // Needs the mixer window open and the frame present, as neither lookup is checked for null.
  static XUI::CXUI_Wnd* Control(const wchar_t* pwcFrame, const wchar_t* pwcId) {
    return Window()->GetControl(pwcFrame)->GetControl(pwcId);
  }
  template <typename T>
  static T Data(XUI::CXUI_Wnd* pkControl) {
    T kValue{};
    EXPECT_TRUE(pkControl->CopyCustomDataTo(&kValue, sizeof kValue));
    return kValue;
  }
};

// The first default is set while no mixer exists and is lost, so the new mixer reports 0. Calling
// the window again keeps the same mixer and its 55; closing the window removes it.
TEST_F(CardMixerTest, TheMixerLivesWithItsWindow) {
  Run("SetDefaultInsItemNo(55)");
  EXPECT_EQ(FindCardMixer(), nullptr) << "nothing stored before the mixer exists";
  Run("OnCallMonsterCardMixerType2()");
  QdMonsterCardMixer* pkMixer = FindCardMixer();
  ASSERT_NE(pkMixer, nullptr);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(pkMixer->GetDefaultInsItemNo(), 0);
  Run("SetDefaultInsItemNo(55)");
  Run("OnCallMonsterCardMixerType2()");
  EXPECT_EQ(FindCardMixer(), pkMixer);
  EXPECT_EQ(pkMixer->GetDefaultInsItemNo(), 55);
  Run("OnCloseMonsterCardMixerType2()");
  EXPECT_EQ(FindCardMixer(), nullptr);
}

TEST_F(CardMixerTest, RefusedCardsSayWhy) {
  Run("OnCallMonsterCardMixerType2()");
  Hold(9008, 1, 1);
  Hold(9009, 1, 2);
  Hold(9010, 1, 3);
  Hold(9006, 1, 4);
  // Slot 0 holds nothing and slots 1 to 3 hold one item each that is refused for a different
  // reason. Slot 4 holds a single 9006, whose mix asks for two of that card, so the shared stock
  // of 1 is short.
  const struct {
    uint8_t bySlot;
    const char* pcWarning;
  } kCases[] = {{0, "warn t790487"}, {1, "warn t790485"}, {2, "warn t1712"}, {3, "warn t790490"},
                {4, "warn t790484"}};
  for (const auto& kCase : kCases) {
    report.log.clear();
    OpenCardMixerWithItem(SItemPos(1, kCase.bySlot), false);
    EXPECT_EQ(report.log, std::vector<std::string>{kCase.pcWarning}) << int(kCase.bySlot);
    report.log.clear();
    // The same refusal with the second argument true must leave the log empty, which is why the
    // log is cleared between the two calls.
    OpenCardMixerWithItem(SItemPos(1, kCase.bySlot), true);
    EXPECT_TRUE(report.log.empty()) << "silent";
  }
  EXPECT_EQ(Control(L"FRM_RESULT_ITEM", L"ICN_SRC")->GetCustomDataSize(), 0u) << "one card held for two empties";
}

// Follows one mix from the insurance choice to the packet. The two 9006 lie in separate slots,
// since both cards of the definition are the same item and need one each.
TEST_F(CardMixerTest, TwoCardsAndTheInsuranceMixIntoTheRequest) {
  Hold(9006, 1, 0);
  Hold(9006, 1, 1);
  Hold(9007, 3, 2);
  Run("OnCallMonsterCardMixerType2()");
  Run("SetDefaultInsItemNo(9007)");
  Run("SetMonsterCardMixerType2Ins()");
  // The three insurance items lie in slot 2; that position, not only the item number, is what the
  // request carries later.
  EXPECT_EQ(Data<SItemPos>(Control(L"FRM_INSURANCE_SCROLL", L"ICN_RATEUP")), SItemPos(1, 2));
  EXPECT_TRUE(Control(L"FRM_INSURANCE_SCROLL", L"BTN_DEREG")->VIsVisible());
  EXPECT_FALSE(Control(L"FRM_INSURANCE_SCROLL", L"BTN_REG")->VIsVisible());
  EXPECT_EQ(Data<int32_t>(Control(L"FRM_INSURANCE_SCROLL", L"ICN_RATEUP_BAG")), 9007);

  // The card is opened from slot 1, yet the first icon shows slot 0 below: a refresh stores the
  // first position holding the item number, not the one clicked.
  OpenCardMixerWithItem(SItemPos(1, 1), false);
  EXPECT_TRUE(report.log.empty());
  // The first slot's icon holds the position, the second's the item only.
  EXPECT_EQ(Data<SItemPos>(Control(L"FRM_MATERIAL_SLOT_0", L"ICN_MATERIAL")), SItemPos(1, 0));
  EXPECT_EQ(Data<int32_t>(Control(L"FRM_MATERIAL_SLOT_1", L"ICN_MATERIAL")), 9006);
  EXPECT_EQ(Data<int32_t>(Control(L"FRM_MATERIAL_SLOT_1", L"ICN_MATERIAL_BAG")), 9006);
  EXPECT_EQ(Control(L"FRM_MATERIAL_SLOT_0", L"FRM_ITEM_NAME")->Text(), L"Card");
  EXPECT_EQ(Data<int32_t>(Control(L"FRM_RESULT_ITEM", L"ICN_SRC")), 6003);
  EXPECT_EQ(Control(L"FRM_RESULT_ITEM", L"FRM_ITEM_NAME")->Text(), L"Gem");

  SetNow(5.0f);
  Run("OnClickMonsterCardMixerType2Start()");
  ASSERT_TRUE(FindCardMixer()->IsMixing());
  EXPECT_EQ(report.log, std::vector<std::string>{"sound Item_Mix_Mixing"});
  // While the mix runs the insurance cannot be switched: the call only warns and the choice stays
  // on.
  Run("SetMonsterCardMixerType2Ins()");
  EXPECT_EQ(report.log.back(), "warn t790488");
  EXPECT_TRUE(FindCardMixer()->IsUseInsurance());

  // The mix began at 5.0, so 1.06 seconds have passed: the gear has turned but nothing may be sent
  // yet. At 7.0 the two seconds are over and the request goes out once.
  SetNow(6.06f);
  UpdateCardMixer(Window());
  XUI::CXUI_Wnd* pkGear = Window()->GetControl(L"SFRM_BG")->GetControl(L"IMG_GEAR_L");
  EXPECT_EQ(pkGear->UVInfo().Index, 2);
  EXPECT_TRUE(mixtest::SentPackets().empty());
  SetNow(7.0f);
  UpdateCardMixer(Window());
  ASSERT_EQ(mixtest::SentPackets().size(), 1u);
  // Numbers are little-endian: a5 38 is 14501, f8 01 is making number 504, and the 01 after it is
  // the count the first card needs. The rate-up position is 00 00, and the closing 01 02 is the
  // insurance position checked above.
  EXPECT_EQ(mixtest::SentPackets()[0],
            vtest::HexBytes("a5 38 01 00 00 00 00 00 00 00 f8 01 00 00 01 00 00 00 00 00 00 01 02"));
  EXPECT_FALSE(FindCardMixer()->IsMixing());
}

// No default insurance item was set, so switching it on warns and leaves the choice off with the
// register button showing. Starting with no card loaded then gives a warning of its own.
TEST_F(CardMixerTest, InsuranceWithoutAnInsuranceItemSwitchesOff) {
  Run("OnCallMonsterCardMixerType2()");
  Run("SetMonsterCardMixerType2Ins()");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn t790486"});
  EXPECT_FALSE(FindCardMixer()->IsUseInsurance());
  EXPECT_TRUE(Control(L"FRM_INSURANCE_SCROLL", L"BTN_REG")->VIsVisible());
  report.log.clear();
  Run("OnClickMonsterCardMixerType2Start()");
  EXPECT_EQ(report.log, std::vector<std::string>{"warn t790491"});
}

}  // namespace

namespace {

// The success window shows an item whose icon resource the table holds.
TEST_F(CardMixerTest, TheSuccessWindowNeedsTheMadeItemsResource) {
  QdBase_Item kItem;
  kItem.SetItemNo(9006);
  kItem.SetCount(1);
  CItemDef kDef;
  kDef.SetItemNo(9006);
  kDef.SetResNo(4321);
  ShowCardMixSuccess(&kDef, kItem);
  // Item and definition stay the same between the two calls; only the resource number changes, so
  // it alone decides whether the window opens.
  EXPECT_EQ(XUI::CXUI_Manager::Instance().FindActive(L"FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS"), nullptr);
  kDef.SetResNo(0);
  ShowCardMixSuccess(&kDef, kItem);
  EXPECT_NE(XUI::CXUI_Manager::Instance().FindActive(L"FRM_MONSTER_CARD_MIX_TYPE2_SUCCESS"), nullptr);
}

}  // namespace
