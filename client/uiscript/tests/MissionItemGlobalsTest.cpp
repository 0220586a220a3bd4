/*
 * Checks the script functions that deal with mission items: finding them in the bag, drawing a
 * reward with its tool tip, and using a hidden scroll. The functions take their item from the
 * custom data of a window, so a test first puts an item, a number or a bag position there and then
 * runs the script. Definitions, bag and player level come from the fixture, which also records the
 * calls and warnings that result. Two of the functions call back into the script, so the tests
 * define those script functions themselves.
 */
#include <lua.hpp>

#include <string>
#include <vector>

#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/script/values/lwActor.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "rules/items/QdBase_Item.h"
#include "rules/units/CAbilObject.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

class MissionItemGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(
        "<XUI><FORM ID=\"FRM_REWARD\" X=\"10\" Y=\"20\" W=\"200\" H=\"100\"><IMG ID=\"IMG_ITEM\" X=\"3\" Y=\"4\" W=\"9\" "
        "H=\"9\"/><FORM ID=\"FRM_TEXT\" W=\"9\" H=\"9\"/></FORM>"
        "<FORM ID=\"SFRM_COIN_CHANGER\" W=\"200\" H=\"100\"><IMG ID=\"IMG_ITEM\" W=\"9\" H=\"9\"/></FORM>"
        "<FORM ID=\"MSG_HIDDEN\" W=\"200\" H=\"100\"><FORM ID=\"FRM_MESSAGE\" W=\"9\" H=\"9\"/>"
        "<BUTTON ID=\"BTN_OK\" W=\"9\" H=\"9\"/></FORM></XUI>");
    // The image lies at 3,4 in a form at 10,20. The tool tip checks rely on the sum, 13,24.
    reward_ = Open(L"FRM_REWARD");
    Give("image", reward_->GetControl(L"IMG_ITEM"));
    Give("text", reward_->GetControl(L"FRM_TEXT"));
  }
  void TearDown() override {
    XUI::CXUI_Manager::Instance().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  // Stores the item on the window through the script's own window class, in the form the reward
  // functions read back.
  void Hold(XUI::CXUI_Wnd* window, int32_t itemNo, uint16_t count) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    lwUIWnd(window).SetCustomDataAsSItem(item);
  }

  XUI::CXUI_Wnd* reward_ = nullptr;
};

TEST_F(MissionItemGlobalsTest, DefenceItemsAreFoundByKindAndMark) {
  // Two abilities together decide a match: 5019 must be 128, and 5023 tells the relay item, 210,
  // from the copy item, 216. The third definition has the right mark but the wrong kind.
  CAbilObject relay, copy, wrongKind;
  relay.SetAbil(5019, 128);
  relay.SetAbil(5023, 210);
  copy.SetAbil(5019, 128);
  copy.SetAbil(5023, 216);
  wrongKind.SetAbil(5019, 127);
  wrongKind.SetAbil(5023, 210);
  script_.itemDefs = {{11, &wrongKind}, {12, &relay}, {13, &copy}, {14, &relay}};
  // The bag's order decides between equal items: 14 comes before 12, so 14 is the answer although
  // 12 is the lower number. 99 has no definition and is passed over.
  script_.bagItems = {99, 11, 13, 14, 12};
  EXPECT_TRUE(Is("GetDefence7RelayItem() == 14 and GetDefence7PointCopyItem() == 13"));
  // Without a player there is no bag to search, and both functions answer 0.
  script_.player = nullptr;
  EXPECT_TRUE(Is("GetDefence7RelayItem() == 0 and GetDefence7PointCopyItem() == 0"));
}

TEST_F(MissionItemGlobalsTest, TheMissionCashItemCountsASoloPlayerAsAParty) {
  script_.missionNo = 31;
  // The stage number is asked of this script function, so it must exist before the call.
  RunScript("function GetDefenceStageNo() return 4 end");
  EXPECT_TRUE(Is("GetMissionCashItemNo() == 777"));
  script_.partyMembers = 3;
  RunScript("GetMissionCashItemNo()");
  // The recorded numbers are the mission, the party size and the stage. The first call has no
  // party set and still passes 1.
  EXPECT_EQ(script_.calls, (std::vector<std::string>{"DefenceStageCashItem 31 1 4", "DefenceStageCashItem 31 3 4"}));
}

TEST_F(MissionItemGlobalsTest, RewardIconsAndTheirToolTips) {
  XUI::SUVInfo cells;
  // The icon covers one cell across and two down. At 40 for a cell the image grows from the
  // layout's 9 by 9 to 40 by 80.
  cells.U = 1;
  cells.V = 2;
  script_.icons[5001] = {XUI::ResourceHandle(3), cells};
  XUI::CXUI_Wnd* image = reward_->GetControl(L"IMG_ITEM");
  Hold(image, 5001, 2);
  // The second call gets a plain form instead of an image and must pass without an error.
  RunScript("DrawMissionRewardItem(image) DrawMissionRewardItem(text)");
  EXPECT_TRUE(image->VIsVisible());
  EXPECT_EQ(image->Width(), 40);
  EXPECT_EQ(image->Height(), 80);
  // Item number 0 means no reward, and the image is hidden instead of keeping the last icon.
  Hold(image, 0, 0);
  RunScript("DrawMissionRewardItem(image)");
  EXPECT_FALSE(image->VIsVisible());

  // A count of 0 suppresses the record tool tip but not the text one, as the last two rows show
  // with the same item. The number 90000000 gets no tool tip even with a count of 1.
  const struct {
    int32_t itemNo;
    uint16_t count;
    bool text;
    const char* call;
  } cases[] = {{5001, 2, false, "ItemRecordToolTip 5001 at 13,24"},
               {90000000, 1, false, nullptr},
               {5001, 0, false, nullptr},
               {5001, 0, true, "ItemTextToolTip 5001 at 13,24"}};
  for (const auto& c : cases) {
    script_.calls.clear();
    Hold(image, c.itemNo, c.count);
    RunScript(std::string("OnCallMissionRewardItemToolTip(image, ") + (c.text ? "true" : "false") + ")");
    EXPECT_EQ(script_.calls, c.call != nullptr ? std::vector<std::string>{c.call} : std::vector<std::string>{})
        << c.itemNo;
  }
  script_.calls.clear();
  TakeLog();
  // An empty GUID makes a window object with no window behind it; the call logs this and returns.
  RunScript("OnCallMissionRewardItemToolTip(UIWnd(GUID()), false)");
  EXPECT_TRUE(script_.calls.empty());
  EXPECT_NE(TakeLog().find("kControl is NULL"), std::string::npos);
}

TEST_F(MissionItemGlobalsTest, TheHiddenScrollChecksTheLevelBeforeItsAction) {
  CAbilObject scroll;
  // Ability 2025 is the lowest level that may use the scroll and 563 the highest.
  scroll.SetAbil(2025, 10);
  scroll.SetAbil(563, 20);
  script_.itemDefs = {{600, &scroll}};
  XUI::CXUI_Wnd* box = Open(L"MSG_HIDDEN");
  const int32_t itemNo = 600;
  const SItemPos position(2, 9);
  // The box carries its data in two places: the item number on the message form and the bag
  // position on the OK button.
  box->GetControl(L"FRM_MESSAGE")->SetCustomData(&itemNo, sizeof itemNo);
  box->GetControl(L"BTN_OK")->SetCustomData(&position, sizeof position);
  Give("box", box);
  {
    // The script must know the actor's class before one is passed to it. The block ends the lock
    // before the next script runs.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::AddClass<lwActor>(guard.GetState(), "Actor");
  }
  // Records its arguments in one string, so position 2,9 with the kind "Hidden" reads 'Hidden2/9'.
  RunScript("used = {} function World_ScrollPortal_Action(kind, actor, x, y) used[#used + 1] = kind .. x .. '/' .. y end");
  // An actor's identity only: the layer hands it on without using it.
  script_.actorInAction = reinterpret_cast<IActionActor*>(&scroll);
  // Both ends of the range are allowed: 10 and 20 pass, while 9 and 21 are refused with one
  // warning each.
  const struct {
    int32_t level;
    bool used;
  } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}};
  for (const auto& c : cases) {
    player_.SetAbil(1, c.level, false, false);
    script_.warnings.clear();
    RunScript("used = {} UseHiddenItem(box)");
    EXPECT_TRUE(Is(c.used ? "used[1] == 'Hidden2/9'" : "#used == 0")) << c.level;
    EXPECT_EQ(script_.warnings.size(), c.used ? 0u : 1u) << c.level;
  }
  script_.actorInAction = nullptr;
  RunScript("used = {} UseHiddenItem(box)");
  EXPECT_TRUE(Is("#used == 0")) << "an actor without an action";
}

}  // namespace
