/*
 * Runs the window functions exposed to Lua against a small in-memory XUI layout and checks both
 * sides of the bridge: the value the script sees and the state of the C++ windows behind it. SetUp
 * loads the layout, then a test drives it with Is for boolean Lua expressions or RunScript for
 * statements, while Give publishes a C++ window as a Lua global. Log text is read through TakeLog,
 * and requests to the host are read from script_. The window manager and the XUI globals are
 * process-wide, so whatever a test changes there has to be put back by TearDown or by the test
 * itself.
 */
#include <string>

#include "client/ui/QdUIScene.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/WndDisposal.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

using uiscripttest::UIScriptTest;

XUI::CXUI_Manager& WindowManager() { return XUI::CXUI_Manager::Instance(); }

// The layout is reloaded for each test. Window sizes and nesting are part of the expectations
// below: FRM_A is 200 wide for the centring test, ROW is the element template of LIST, and
// FRM_ZERO exists for its zero width.
class WindowGlobalsTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_A" W="200" H="100">
        <EDIT ID="EDIT" W="100" H="20"/>
        <BUTTON ID="BTN" W="20" H="20"/>
      </FORM>
      <FORM ID="ROW" W="100" H="20"><CHECK_BUTTON ID="CHK" W="20" H="20"/></FORM>
      <FORM ID="FRM_LIST" W="200" H="200"><LIST ID="LIST" W="120" H="100" ELEMENT_ID="ROW"/></FORM>
      <FORM ID="FormHero" W="200" H="100">
        <FORM ID="SFRM_HPMP_BG" W="100" H="50"><FORM ID="FRM_LV" W="50" H="20">
          <FORM ID="FRM_LV_TEXT" W="50" H="20"/>
        </FORM></FORM>
      </FORM>
      <FORM ID="FRM_ZERO" W="0" H="10"/>
    </XUI>)");
    // Drops whatever loading wrote to the log, so that tests comparing the whole log with an exact
    // string start from an empty one.
    TakeLog();
  }
  // Shared state is restored before the base class tears down. Colours and unique types are not
  // reset here, so the tests that register them erase their own entries.
  void TearDown() override {
    QdUIScene::DrawLevel() = 3;
    XUI::Globals().screenSize = savedScreen_;
    WindowManager().ReleaseAllControl();
    UIScriptTest::TearDown();
  }
  XUI::CXUI_Wnd* Active(const wchar_t* id) { return WindowManager().FindActive(id); }

 private:
  // Initialised when the fixture object is built, which GoogleTest does anew for each test before
  // SetUp, so it holds the size from before the test body changes it.
  POINT2 savedScreen_ = XUI::Globals().screenSize;
};

// CallUI acts as a toggle: the first call opens the window, and the second closes it, returns a
// nil window and logs that the ID was not found. The lower-case ID in the first call still reaches
// FRM_A.
TEST_F(WindowGlobalsTest, CallUIOpensThenClosesAndLogsTheSecondCall) {
  EXPECT_TRUE(Is("not CallUI('frm_a', false, nil):IsNil()"));
  ASSERT_NE(Active(L"FRM_A"), nullptr);
  EXPECT_TRUE(Active(L"FRM_A")->VIsVisible());
  EXPECT_EQ(TakeLog(), "");
  EXPECT_TRUE(Is("CallUI('FRM_A', false, nil):IsNil()"));
  // Both outcomes count as closed, because a closed window can still be found in the active list
  // for a while.
  EXPECT_TRUE(Active(L"FRM_A") == nullptr || Active(L"FRM_A")->IsClosed());
  EXPECT_EQ(TakeLog(), "[lwCallUI] Can't find ID=FRM_A\n");
  // No ID: an empty window, nothing logged.
  EXPECT_TRUE(Is("CallUI(nil, false, nil):IsNil()"));
  EXPECT_EQ(TakeLog(), "");
  // A template that does not exist.
  EXPECT_TRUE(Is("CallUI('FRM_NONE', false, nil):IsNil()"));
  // Searches for a fragment instead of comparing the whole log, so other messages written by the
  // failed load do not matter.
  EXPECT_NE(TakeLog().find("Can't find ID='FRM_NONE'"), std::string::npos);
}

TEST_F(WindowGlobalsTest, ActivateUIShowsAHiddenWindowAndNeverClosesIt) {
  RunScript("first = ActivateUI('FRM_A', false, nil)");
  XUI::CXUI_Wnd* window = Active(L"FRM_A");
  ASSERT_NE(window, nullptr);
  // Hidden is not closed: the window stays active, so ActivateUI must show this same object again,
  // which the pointer comparison below confirms.
  window->VVisible(false);
  EXPECT_TRUE(Is("ActivateUI('FRM_A', false, nil):IsVisible()"));
  EXPECT_EQ(Active(L"FRM_A"), window);
  EXPECT_TRUE(window->VIsVisible() && !window->IsClosed());
  EXPECT_TRUE(Is("ActivateUI('FRM_NONE', false, nil):IsNil()"));
  EXPECT_NE(TakeLog().find("[lwActivateUI] Can't find ID=FRM_NONE\n"), std::string::npos);
  // The Lua side only proves that the returned window is usable; the value 42 itself is checked on
  // the C++ window.
  EXPECT_TRUE(Is("ActivateUIPriority('FRM_A', 42):GetPriority() ~= nil"));
  EXPECT_EQ(window->Priority(), 42);
  EXPECT_TRUE(Is("ActivateUIPriority('FRM_NONE', 1):IsNil()"));
  EXPECT_NE(TakeLog().find("[lwActivateUIPriority] Can't find ID=FRM_NONE\n"), std::string::npos);
}

TEST_F(WindowGlobalsTest, GetUIWndFindsActiveWindowsWithoutCaringForCase) {
  Open(L"FRM_A");
  TakeLog();
  EXPECT_TRUE(Is("TextOf(GetUIWnd('frm_a'):GetID()) == 'FRM_A'"));
  EXPECT_EQ(TakeLog(), "");
  EXPECT_TRUE(Is("GetUIWnd('FRM_LIST'):IsNil()"));
  EXPECT_EQ(TakeLog(), "[lwGetUIWnd] Can't find ID=FRM_LIST\n");
  // A nil ID is the constructor's warning, as the start script's GetUIWnd(nil).
  EXPECT_TRUE(Is("GetUIWnd(nil):IsNil()"));
  // rfind with position 0 can match only at the start, so this is a prefix test that ignores the
  // rest of the warning.
  EXPECT_EQ(TakeLog().rfind("[WARNING](lwUIWnd::lwUIWnd-", 0), 0u);
  EXPECT_TRUE(Is("IsUIWnd('frm_a') and not IsUIWnd('FRM_LIST') and not IsUIWnd(nil)"));
  EXPECT_TRUE(Is("IsVisible('FRM_A') and not IsVisible('FRM_LIST') and not IsVisible(nil)"));
  EXPECT_TRUE(Is("PickWnd('FRM_A') and not PickWnd('FRM_LIST') and not PickWnd(nil)"));
}

TEST_F(WindowGlobalsTest, CloneAutoCallUINamesTheFirstFreeInstance) {
  // Numbering starts at 0 and takes the lowest free suffix, so two clones are FRM_A0 and FRM_A1.
  EXPECT_TRUE(Is("TextOf(CloneAutoCallUI('FRM_A', false):GetID()) == 'FRM_A0'"));
  EXPECT_TRUE(Is("TextOf(CloneAutoCallUI('FRM_A', false):GetID()) == 'FRM_A1'"));
  ASSERT_NE(Active(L"FRM_A1"), nullptr);
  Active(L"FRM_A1")->VClose();
  // The display pass comes between closing and cloning so that the name FRM_A1 is free again.
  // FRM_A0 is still open, so the next clone gets suffix 1, not 2.
  WindowManager().VDisplay();
  EXPECT_TRUE(Is("TextOf(CloneAutoCallUI('FRM_A', false):GetID()) == 'FRM_A1'"));
  EXPECT_TRUE(Is("CloneAutoCallUI(nil, false):IsNil()"));
  // An id too long for its numbered names is refused instead of looping.
  EXPECT_TRUE(Is("CloneAutoCallUI(string.rep('F', 600), false):IsNil()"));
  // The template ID itself open: that window closes instead.
  Open(L"FRM_A");
  TakeLog();
  EXPECT_TRUE(Is("CloneAutoCallUI('FRM_A', false):IsNil()"));
  EXPECT_TRUE(Active(L"FRM_A")->IsClosed());
  EXPECT_EQ(TakeLog(), "[lwCallUI] Can't find ID=FRM_A\n");
}

TEST_F(WindowGlobalsTest, CloseUIAnswersWhetherAWindowClosed) {
  Open(L"FRM_A");
  EXPECT_TRUE(Is("CloseUI('frm_a')"));
  EXPECT_TRUE(Active(L"FRM_A")->IsClosed());
  EXPECT_TRUE(Is("not CloseUI('FRM_LIST') and not CloseUI(nil)"));
  Open(L"FRM_LIST");
  RunScript("CloseAllUI(false)");
  EXPECT_TRUE(Active(L"FRM_LIST")->IsClosed());
  // front() is the first host call recorded in the whole test, so nothing before CloseAllUI may
  // record one; back() below is the latest.
  EXPECT_EQ(script_.calls.front(), "RecordSnapGroup 1");
  RunScript("ReleaseAllControl()");
  EXPECT_TRUE(WindowManager().GetActiveList().empty());
  EXPECT_EQ(script_.calls.back(), "ReleaseMapWindows");
}

TEST_F(WindowGlobalsTest, AddChildUIAndCreateControl) {
  Give("form", Open(L"FRM_A"));
  EXPECT_TRUE(Is("TextOf(AddChildUI(form, 'FRM_LIST', 'KID', true):GetID()) == 'KID'"));
  ASSERT_NE(Active(L"FRM_A")->GetControl(L"KID"), nullptr);
  // Counted before the repeated AddChildUI with the same child ID, which must return the existing
  // KID and leave the count unchanged.
  const int32_t children = static_cast<int32_t>(Active(L"FRM_A")->Children().size());
  EXPECT_TRUE(Is("TextOf(AddChildUI(form, 'FRM_LIST', 'KID', true):GetID()) == 'KID'"));
  EXPECT_EQ(static_cast<int32_t>(Active(L"FRM_A")->Children().size()), children) << "the child there is returned";
  EXPECT_TRUE(Is("AddChildUI(form, nil, 'KID2', true):IsNil() and AddChildUI(GetUIWnd(nil), 'FRM_LIST', 'X', true):IsNil()"));
  TakeLog();
  // The control is the caller's until it parents it.
  XUI::CXUI_Wnd* made = UIWindowGlobals::CreateControl("FRM_LIST").GetWnd();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Active(L"FRM_LIST"), nullptr) << "made, not activated";
  // The control has no parent and is not in the active list, so nothing else would release it.
  XUI::WndDisposal::Dispose(made);
  EXPECT_TRUE(Is("CreateControl(nil):IsNil()"));
}

TEST_F(WindowGlobalsTest, UniqueTypesAreTestedAndMarkedInOneCall) {
  EXPECT_TRUE(Is("not IsExistUniqueType('UT_WINDOW_TEST')"));
  // Returns whether the type was already marked and marks it in the same call: false the first
  // time, true the second. The plain query above leaves it unmarked.
  EXPECT_TRUE(Is("not CheckCalledUniqueUIType('UT_WINDOW_TEST')"));
  EXPECT_TRUE(Is("IsExistUniqueType('UT_WINDOW_TEST')"));
  EXPECT_TRUE(Is("CheckCalledUniqueUIType('UT_WINDOW_TEST')"));
  EXPECT_TRUE(Is("not CheckCalledUniqueUIType(nil) and not CheckCalledUniqueUIType('')"));
  EXPECT_TRUE(Is("not IsExistUniqueType(nil) and not IsExistUniqueType('')"));
  // The registration is static and would outlive this test, making the first expectation fail if
  // the test ran again in the same process.
  XUI::CXUI_Wnd::UnregisterUniqueType(L"UT_WINDOW_TEST");
}

TEST_F(WindowGlobalsTest, ColoursAreWhiteUntilRegistered) {
  EXPECT_TRUE(Is("GetUIColor(987654) == 16777215"));
  EXPECT_TRUE(Is("RegUIColor(987654, 1122867)"));
  // A false result means the key was already registered, not that the call was refused: the new
  // value 255 still replaces 1122867.
  EXPECT_TRUE(Is("not RegUIColor(987654, 255)"));
  EXPECT_TRUE(Is("GetUIColor(987654) == 255"));
  XUI::Globals().uiColors.erase(987654);
}

TEST_F(WindowGlobalsTest, ScreenPositions) {
  // At this size the default location is (128, 128) and the arguments are added to it, so (-3, 5)
  // gives (125, 133). In the limit case x would overflow and stays at 2^31 - 1, while y has room
  // and becomes -2^31 + 128.
  XUI::Globals().screenSize = POINT2(1280, 1024);
  EXPECT_TRUE(Is("GetDefaultLocation(0, 0):GetX() == 128 and GetDefaultLocation(0, 0):GetY() == 128"));
  EXPECT_TRUE(Is("GetDefaultLocation(-3, 5):GetX() == 125 and GetDefaultLocation(-3, 5):GetY() == 133"));
  // A sum past the end of the int32 range stops there.
  EXPECT_TRUE(Is("GetDefaultLocation(2^31 - 1, -2^31):GetX() == 2^31 - 1 and "
                 "GetDefaultLocation(2^31 - 1, -2^31):GetY() == -2^31 + 128"));
  EXPECT_TRUE(Is("GetScreenSize():GetX() == 1280 and GetScreenSize():GetY() == 1024"));
  XUI::Globals().mousePos = POINT3INT{7, 9, 0};
  EXPECT_TRUE(Is("GetCursorPos():GetX() == 7 and GetCursorPos():GetY() == 9"));
}

TEST_F(WindowGlobalsTest, WideResolutionsReduceTheRatio) {
  // 1280x800 and 1440x900 reduce to 8:5 and 1920x1080 to 16:9, which are wide; 1280x1024 is 5:4
  // and 1024x768 is 4:3, which are not. A zero in either dimension must answer false.
  const struct {
    const char* size;
    bool wide;
  } cases[] = {{"1280, 800", true}, {"1280, 1024", false}, {"1920, 1080", true}, {"1024, 768", false},
               {"1440, 900", true}, {"0, 0", false},       {"1280, 0", false},    {"0, 800", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Is(std::string("lwIsWideResolution(") + c.size + ")"), c.wide) << c.size;
  }
}

TEST_F(WindowGlobalsTest, KeysFollowTheInputManagerAndStopWhileTyping) {
  // With no input manager present, keys read as neither down nor released.
  EXPECT_TRUE(Is("not KeyIsDown(30, true) and not KeyWasReleased(30)"));
  script_.hasInput = true;
  // The pair is down, then released. KeyIsDown takes a raw key when its second argument is true
  // and an action when it is false, so action 2001 resolves through boundKeys to key 30.
  script_.keys[30] = {true, false};
  script_.keys[31] = {false, true};
  script_.boundKeys[2001] = 30;
  EXPECT_TRUE(Is("KeyIsDown(30, true) and KeyIsDown(2001, false) and not KeyIsDown(31, true)"));
  EXPECT_TRUE(Is("not KeyIsDown(2002, false)")) << "an unbound action";
  EXPECT_TRUE(Is("KeyWasReleased(31) and not KeyWasReleased(30) and not KeyWasReleased(0)"));
  Open(L"FRM_A");
  EXPECT_TRUE(Is("SetEditFocus('FRM_A', 'EDIT')"));
  EXPECT_TRUE(Is("TextOf(GetFocusedEdit():GetID()) == 'EDIT'"));
  // Key 30 is still down in the fake input; only the edit focus makes the answer false, and
  // clearing the focus brings it back.
  EXPECT_TRUE(Is("not KeyIsDown(30, true)"));
  EXPECT_TRUE(Is("ClearEditFocus() and KeyIsDown(30, true)"));
  EXPECT_TRUE(Is("not SetEditFocus('FRM_A', 'BTN') and not SetEditFocus('FRM_A', nil)"));
  RunScript("ReleaseAllKey()");
  EXPECT_EQ(script_.calls.back(), "ReleaseAllKeys");
}

TEST_F(WindowGlobalsTest, CheckButtonsOfAListChangeAndAreCounted) {
  Give("form", Open(L"FRM_LIST"));
  RunScript("list = form:GetControl('LIST') for i = 1, 3 do list:AddNewListItemChar('r' .. i) end");
  // The result counts check buttons whose state changed, not rows visited: three on the first
  // call, none when repeated, three again when unchecking. A missing list or a nil button ID gives
  // 0.
  EXPECT_TRUE(Is("ChangeAllListChkBtn('FRM_LIST', 'LIST', 'CHK', true) == 3"));
  EXPECT_TRUE(Is("ChangeAllListChkBtn('FRM_LIST', 'LIST', 'CHK', true) == 0"));
  EXPECT_TRUE(Is("ChangeAllListChkBtn('FRM_LIST', 'LIST', 'CHK', false) == 3"));
  EXPECT_TRUE(Is("ChangeAllListChkBtn('FRM_LIST', 'NONE', 'CHK', true) == 0"));
  EXPECT_TRUE(Is("ChangeAllListChkBtn('FRM_LIST', 'LIST', nil, true) == 0"));
}

TEST_F(WindowGlobalsTest, UIOnWritesThePlayersLevel) {
  Open(L"FormHero");
  player_.SetAbil(1, 12, false, false);
  RunScript("UIOff(false)");
  // Passes whether UIOff removes the window from the active list or merely hides it.
  EXPECT_FALSE(Active(L"FormHero") != nullptr && Active(L"FormHero")->VIsVisible());
  RunScript("UIOn()");
  XUI::CXUI_Wnd* text =
      Active(L"FormHero")->GetControl(L"SFRM_HPMP_BG")->GetControl(L"FRM_LV")->GetControl(L"FRM_LV_TEXT");
  EXPECT_EQ(text->Text(), L"12");
  player_.SetAbil(8, 3, false, false);
  Give("lv", text);
  RunScript("DrawPlayerLv(lv)");
  // After the second SetAbil call the level is written with a colour tag in front of the number,
  // unlike the plain 12 above.
  EXPECT_EQ(text->Text(), L"{C=0xFFFF0000/}3");
}

TEST_F(WindowGlobalsTest, HideAndFlags) {
  RunScript("HideUI(true)");
  EXPECT_EQ(QdUIScene::DrawLevel(), 0);
  RunScript("HideUI(false)");
  EXPECT_EQ(QdUIScene::DrawLevel(), 3);
  // Across these four cases the result is true exactly when the two arguments are equal.
  EXPECT_TRUE(Is("not IgnoreChannelUI(false, true) and IgnoreChannelUI(true, true) and IgnoreChannelUI(false, false)"));
  EXPECT_TRUE(Is("not IgnoreChannelUI(true, false)"));
  RunScript("BlockGlobalHotKey(true)");
  EXPECT_TRUE(WindowManager().IsGlobalHotKeyBlocked());
  // The block lives in the shared window manager and TearDown does not clear it, so it is lifted
  // here.
  RunScript("BlockGlobalHotKey(false)");
  Open(L"FRM_A");
  RunScript("HidePartUI('FRM_A', true)");
  EXPECT_EQ(Active(L"FRM_A"), nullptr);
  RunScript("HidePartUI('FRM_A', false)");
  ASSERT_NE(Active(L"FRM_A"), nullptr);
  EXPECT_TRUE(Active(L"FRM_A")->VIsVisible());
}

TEST_F(WindowGlobalsTest, TextCentringMovesOnlyWhenThereIsRoom) {
  Give("base", Open(L"FRM_A"));
  Give("zero", Open(L"FRM_ZERO"));
  Give("moved", Open(L"FRM_LIST"));
  RunScript("MoveVCenterUI_TextBase(base, moved, -20)");
  // 90 matches half of the base width less 20: (200 - 20) / 2. A base of zero width or a nil base
  // leaves the window where it was, at x = 5.
  EXPECT_EQ(Active(L"FRM_LIST")->Location().x, 90);
  RunScript("moved:SetLocation(Point2(5, 6)) MoveVCenterUI_TextBase(zero, moved, 0)");
  EXPECT_EQ(Active(L"FRM_LIST")->Location().x, 5);
  RunScript("MoveVCenterUI_TextBase(GetUIWnd(nil), moved, 0)");
  EXPECT_EQ(Active(L"FRM_LIST")->Location().x, 5);
}

TEST_F(WindowGlobalsTest, MovingWindowsSetUpTheirFlight) {
  XUI::CXUI_Wnd* form = Open(L"FRM_A");
  Give("form", form);
  Give("other", Open(L"FRM_LIST"));
  UIMoveState state;
  // The differing z values, 5 and 6, show that SetupMove replaces only x and y of each end. It
  // also takes the start time from appTime, clears the pause and places the window at the start
  // point.
  state.start = NiPoint3(0.0f, 0.0f, 5.0f);
  state.end = NiPoint3(0.0f, 0.0f, 6.0f);
  state.paused = true;
  script_.moveStates[form] = state;
  script_.appTime = 4.0f;
  RunScript("form:SetupMove(Point2(1, 2), Point2(3, 4), 2.5)");
  const UIMoveState& set = script_.moveStates[form];
  EXPECT_EQ(set.start, NiPoint3(1.0f, 2.0f, 5.0f));
  EXPECT_EQ(set.end, NiPoint3(3.0f, 4.0f, 6.0f));
  EXPECT_EQ(set.moveTime, 2.5f);
  EXPECT_EQ(set.startTime, 4.0f);
  EXPECT_FALSE(set.paused);
  EXPECT_EQ(form->Location().x, 1);
  EXPECT_EQ(form->Location().y, 2);
  RunScript("form:SwapMovePoint()");
  // Looked up again after the swap; the whole point changes ends, z included.
  EXPECT_EQ(script_.moveStates[form].start, NiPoint3(3.0f, 4.0f, 6.0f));
  EXPECT_TRUE(Is("form:GetPauseTime() == 0"));
  RunScript("form:SetPauseTime(1500) other:SetPauseTime(1500)");
  // The setter takes milliseconds and the getter answers in seconds, so 1500 reads back as 1.5.
  // The other window has no move state, so its pause time stays 0.
  EXPECT_TRUE(Is("form:GetPauseTime() == 1.5 and other:GetPauseTime() == 0"));
}

}  // namespace
