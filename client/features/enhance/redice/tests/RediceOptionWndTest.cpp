/*
 * Drives the redice window through its script functions, made-up server answers and a clock set by
 * hand, and checks the step, the button, the chat lines and the bytes sent. The fixture opens the
 * window with a recorder in place of the effect view, and a test then holds pets and redice items,
 * places one and moves time on with Frame. The step and positions are static in the tested code,
 * so the fixture resets them before and after a test.
 */
#include "client/features/enhance/redice/RediceOptionWnd.h"

#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "client/features/enhance/common/tests/EnhanceTestSupport.h"
#include "client/features/enhance/common/tests/ModelViewRecorder.h"
#include "client/script/ScriptCall.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdItem_PetInfo.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Y_COUNT gives both columns two rows, built from the SFRM_ATTR_LEFT and SFRM_ATTR_RIGHT forms
// with their SFRM_VALUE inside.
constexpr const char* kRediceWindow = R"(<XUI>
<FORM ID="SFRM_REDICE_ITEM" W="300" H="300"><ICON ID="ICN_REGICON" W="40" H="40"/>
  <ICON ID="ICN_USEICON" X="50" W="40" H="40"/><FORM ID="SFRM_NEED" Y="50" W="200" H="20"/>
  <BUTTON ID="BTN_OK" Y="260" W="80" H="20"/>
  <FORM ID="SFRM_ATTR_LEFT" Y="80" W="100" H="20"><FORM ID="SFRM_VALUE" X="60" W="40" H="20"/></FORM>
  <BUILD ID="BLD_ATTR_LEFT" TARGET_ID="SFRM_ATTR_LEFT" X_COUNT="1" Y_COUNT="2" Y_GAB="20"/>
  <FORM ID="SFRM_ATTR_RIGHT" X="150" Y="80" W="100" H="20"><FORM ID="SFRM_VALUE" X="60" W="40" H="20"/></FORM>
  <BUILD ID="BLD_ATTR_RIGHT" TARGET_ID="SFRM_ATTR_RIGHT" X_COUNT="1" Y_COUNT="2" Y_GAB="20"/>
</FORM></XUI>)";

constexpr int32_t kPetItem = 4001;
constexpr int32_t kStone = 4002;

// Pet classes 510 (type 1), 520 (type 2) and 540 (type 0); redice items
// 4102 and 4101.
class RediceOptionTest : public enhancetest::EnhanceTest {
 protected:
  void SetUp() override {
    Start(kRediceWindow, &RediceOptionWnd::RegisterScript);
    Texts({{3402, L"have #HAVE#"}, {256, L"Try"}, {400533, L"Again"}, {2200, L"!"}});
    Define({{kPetItem, {{5019, 53}}}, {kStone, {{5019, 1}}}, {4101, {{5019, 105}}}, {4102, {{5019, 105}}}}, {});
    CONT_DEFCLASS_PET classes;
    CONT_DEFCLASS_PET_LEVEL levels;
    for (auto [classNo, type] : {std::pair{510, 1}, std::pair{520, 2}, std::pair{540, 0}}) {
      classes[tagTBL_KEY<int>(classNo)] = PetClassRowOf(classNo, 0, static_cast<uint8_t>(type), 1);
    }
    // Level 5 is the one level defined, and HoldPet gives its pets that level so that their
    // definition is found.
    levels[PetLevelKeyOf(1, 5)] = PetLevelRowOf(5, 5);
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Build(classes, levels, CONT_DEFCLASS_PET_SKILL(),
                                                                     CONT_DEFCLASS_PET_ABIL());
    recorder = std::make_unique<enhancetest::ViewRecorder>("REDICE_EFFECT_VIEW");
    XUI::CXUI_Manager::Instance().Activate(L"SFRM_REDICE_ITEM", false, std::wstring());
    ASSERT_TRUE(RediceOptionWnd::RediceOptionInit(lwUIWnd(Window())));
  }
  void TearDown() override {
    // Resets the static state while the window still stands; otherwise a step left by one test
    // would reach the next.
    RediceOptionWnd::RediceOptionInit(lwUIWnd(Window()));
    recorder.reset();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetSubDefMgr().Clear();
    EnhanceTest::TearDown();
  }

  void HoldPet(uint8_t slot, int32_t classNo, int32_t itemNo = kPetItem) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    item.State(QdBase_Item::kStatePet);
    QdItem_PetInfo* pet = nullptr;
    item.GetExtInfo(pet);
    pet->SetClassKey(SClassKey{classNo, 5});
    Hold(item, slot);
  }
  // The slot comes before the bag here, while SItemPos takes the bag first.
  void HoldItem(int32_t itemNo, uint8_t slot, uint8_t bag) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(1);
    Hold(item, slot, bag);
  }
  // One frame of the redice window at the application time.
  static void Frame(float seconds) {
    enhancetest::ViewRecorder::Now() = seconds;
    CallScript("OnEffectViewAndSending_Redice", lwUIWnd(Window()));
  }
  static XUI::CXUI_Wnd* Window() { return Active(L"SFRM_REDICE_ITEM"); }
  static XUI::CXUI_Wnd* Ok() { return Window()->GetControl(L"BTN_OK"); }
  // A line counts only if it starts with "warn " and holds the number in brackets, so a test first
  // defines text 5809 as "[5809]".
  static bool Warned(const std::vector<std::wstring>& lines, int32_t textNo) {
    for (const std::wstring& line : lines) {
      if (line.rfind(L"warn ", 0) == 0 && line.find(L"[" + std::to_wstring(textNo) + L"]") != std::wstring::npos) {
        return true;
      }
    }
    return false;
  }

  std::unique_ptr<enhancetest::ViewRecorder> recorder;
};

TEST_F(RediceOptionTest, ATryAnimatesThenSpendsTheSmallerRediceItem) {
  HoldPet(3, 520);
  // 4102 lies in the earlier slot, yet 4101 must be spent for its smaller number.
  HoldItem(4102, 1, 2);
  HoldItem(4101, 7, 2);
  ASSERT_TRUE(RediceOptionWnd::RegRediceItem(SItemPos(1, 3)));
  EXPECT_EQ(Window()->GetControl(L"SFRM_NEED")->Text(), L"have 1");
  EXPECT_FALSE(Window()->GetControl(L"ICN_USEICON")->GrayScale());
  ASSERT_TRUE(CallScriptBool("DoActionRediceOption"));
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::TRYING);
  // This refusal comes before the target is stored, so the packet below still names slot 3.
  EXPECT_FALSE(RediceOptionWnd::RegRediceItem(SItemPos(1, 4))) << "refused while trying";
  // The first frame starts the animation at 1.0; it still runs 0.52 s later and has ended 0.54 s
  // later.
  Frame(1.0f);
  EXPECT_FALSE(Ok()->IsEnable());
  Frame(1.52f);
  EXPECT_TRUE(Sent().empty()) << "0.53 s have not passed";
  Texts({{5809, L"[5809]"}});
  chat.lines.clear();
  CallScript("OnCloseRediceOption");
  // A close takes effect in VDisplay, so the window is looked for only after it.
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_NE(Window(), nullptr) << "closing is refused while trying";
  EXPECT_TRUE(Warned(chat.lines, 5809));
  Frame(1.54f);
  ASSERT_EQ(Sent().size(), 1u);
  // Type 17763 low byte first, then the redice item in bag 2 slot 7 and the pet in bag 1 slot 3.
  EXPECT_EQ(Sent()[0], vtest::HexBytes("63 45 02 07 01 03"));
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::IDLE);
  EXPECT_FALSE(Ok()->IsEnable()) << "until the answer";
}

TEST_F(RediceOptionTest, UsingARediceItemTogglesTheWindowEvenWhileTrying) {
  HoldPet(3, 520);
  HoldItem(4101, 7, 2);
  ASSERT_TRUE(RediceOptionWnd::RegRediceItem(SItemPos(1, 3)));
  ASSERT_TRUE(CallScriptBool("DoActionRediceOption"));
  ASSERT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::TRYING);
  Texts({{5809, L"[5809]"}});
  chat.lines.clear();
  RediceOptionWnd::CallRediceItemUI();
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Window(), nullptr) << "the item use closes the window, try or not";
  EXPECT_FALSE(Warned(chat.lines, 5809));
  RediceOptionWnd::CallRediceItemUI();
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_NE(Window(), nullptr) << "and opens it again";
}

TEST_F(RediceOptionTest, TheAnswerShowsSuccessThenLetsTheSameItemBeTriedAgain) {
  HoldPet(3, 540);
  HoldItem(4101, 1, 2);
  ASSERT_TRUE(RediceOptionWnd::RegRediceItem(SItemPos(1, 3)));
  // Result 0 and an enchant record without options.
  std::string answer = "64 45 00 00 00 00";
  // The record's 32 bytes are zero, so no option line comes out and the chat gets the no-option
  // text instead.
  for (int i = 0; i < 32; ++i) answer += " 00";
  Answer(&RediceOptionWnd::RecvRediceOptionResult, answer.c_str());
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::SUCCESS_SHOWN);
  EXPECT_EQ(Ok()->Text(), L"Again!");
  ASSERT_FALSE(chat.lines.empty()) << "no option came: text 3404";
  EXPECT_EQ(chat.lines.back().substr(0, 3), L"11 ");
  CallScript("OnCloseRediceOption");
  EXPECT_NE(Window(), nullptr) << "closing is refused while the success shows";
  // Starts the success animation at 2.0; it still runs after 0.66 s and has ended after 0.668 s.
  Frame(2.0f);
  Frame(2.66f);
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::SUCCESS_SHOWN);
  Frame(2.668f);
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::FINISHED);
  EXPECT_TRUE(Ok()->IsEnable());
  // From FINISHED the press starts no try but places the pet again, which brings back the try
  // text.
  ASSERT_TRUE(CallScriptBool("DoActionRediceOption"));
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::IDLE) << "the same item is placed again";
  EXPECT_EQ(Ok()->Text(), L"Try!");
  CallScript("OnCloseRediceOption");
  XUI::CXUI_Manager::Instance().VDisplay();
  EXPECT_EQ(Window(), nullptr);
  // TearDown resets the state through the window, so the window must be open again.
  XUI::CXUI_Manager::Instance().Activate(L"SFRM_REDICE_ITEM", false, std::wstring());
}

TEST_F(RediceOptionTest, ARefusedItemStillBecomesTheTarget) {
  Texts({{3410, L"[3410]"}, {3411, L"[3411]"}});
  HoldPet(3, 510);
  HoldPet(5, 520);
  HoldItem(kStone, 4, 1);
  HoldItem(4101, 1, 2);
  EXPECT_FALSE(RediceOptionWnd::RegRediceItem(SItemPos(1, 3)));
  EXPECT_TRUE(Warned(chat.lines, 3410)) << "a type-1 pet";
  // This placing finds the redice item in bag 2 slot 1. A refused pet returns before that search,
  // so without it the press below would stop for want of a place.
  ASSERT_TRUE(RediceOptionWnd::RegRediceItem(SItemPos(1, 5)));
  // The stone's position is stored before the refusal and the redice place is kept, hence 02 01
  // and then 01 04 in the packet.
  EXPECT_FALSE(RediceOptionWnd::RegRediceItem(SItemPos(1, 4)));
  EXPECT_TRUE(Warned(chat.lines, 3411)) << "no pet item";
  ASSERT_TRUE(CallScriptBool("DoActionRediceOption"));
  Frame(1.0f);
  Frame(1.6f);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0], vtest::HexBytes("63 45 02 01 01 04")) << "the refused item is the target";
}

TEST_F(RediceOptionTest, AnAnswerRefusalWarnsAndEmptiesTheWindow) {
  Texts({{3411, L"[3411]"}});
  HoldPet(3, 520);
  HoldItem(4101, 1, 2);
  ASSERT_TRUE(RediceOptionWnd::RegRediceItem(SItemPos(1, 3)));
  // C2 4B 00 80 is 0x80004BC2, one past the first refusal, so the text is 3410 + 1.
  Answer(&RediceOptionWnd::RecvRediceOptionResult, "64 45 C2 4B 00 80");
  EXPECT_TRUE(Warned(chat.lines, 3411));
  SItemPos placed;
  // The refusal emptied the icon, so there is no position to copy out.
  EXPECT_FALSE(Window()->GetControl(L"ICN_REGICON")->CopyCustomDataTo(&placed, sizeof placed));
  EXPECT_TRUE(Ok()->IsEnable());
  EXPECT_EQ(Ok()->Text(), L"Again!");
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::IDLE);
  chat.lines.clear();
  // One past the last refusal, so the handler ignores it.
  Answer(&RediceOptionWnd::RecvRediceOptionResult, "64 45 C4 4B 00 80");
  EXPECT_TRUE(chat.lines.empty()) << "0x80004BC4 shows nothing";
}

TEST_F(RediceOptionTest, TheDyeingEffectRunsBothStepsWithoutARequest) {
  // The clock starts at 0.1 because a start time of 0 means that no animation has begun.
  enhancetest::ViewRecorder::Now() = 0.1f;
  CallScript("InitDyeingEffect");
  CallScript("UpdateDyeingEffect");
  enhancetest::ViewRecorder::Now() = 0.7f;
  CallScript("UpdateDyeingEffect");
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::SUCCESS_SHOWN);
  // The call before only ended the progress; this one starts the success animation at 0.7, and it
  // has ended by 1.4.
  CallScript("UpdateDyeingEffect");
  enhancetest::ViewRecorder::Now() = 1.4f;
  CallScript("UpdateDyeingEffect");
  EXPECT_EQ(RediceOptionWnd::Step(), RediceOptionWnd::IDLE);
  EXPECT_TRUE(Sent().empty());
  // One sound for the start of the progress and one for the success.
  EXPECT_EQ(recorder->sounds.size(), 2u);
}

}  // namespace
