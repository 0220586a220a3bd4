/*
 * Exercises the script calls that walk, search, close and re-parent a small tree of UI windows,
 * and what they answer when a window is nil or has been destroyed. SetUp loads the same layout for
 * each test, opens FRM_TREE and hands it to the script as "form", while the C++ side reads the
 * same window through the member of that name. Is evaluates a script expression, so one test can
 * change the tree from either side and check it from the other. TakeLog is called before a step
 * whose log lines matter, so that earlier output does not mix in.
 */
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Dummy.h"

namespace {

using uiscripttest::UIScriptTest;

class WindowTreeTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // FRM_TREE has two direct children, BTN and Lower, and one grandchild, INNER. ROW stands
    // outside it and serves as the pattern for a child added at run time.
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_TREE" X="100" Y="200" W="300" H="200">
        <FORM ID="BTN" X="10" Y="20" W="50" H="20"><FORM ID="INNER" W="5" H="5"/></FORM>
        <FORM ID="Lower" W="10" H="10"/>
      </FORM>
      <FORM ID="ROW" W="40" H="10"/>
    </XUI>)");
    form = Open(L"FRM_TREE");
    // A fatal failure in SetUp keeps the test body from running, so the tests may use form without
    // checking it again.
    ASSERT_NE(form, nullptr);
    Give("form", form);
    TakeLog();
  }
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(WindowTreeTest, TheTopWindowHasNoParentAndIsItsOwnTop) {
  EXPECT_TRUE(Is("form:GetParent():IsNil()"));
  const std::string log = TakeLog();
  EXPECT_EQ(log.rfind("[WARNING](lwUIWnd::lwUIWnd-", 0), 0u) << log;
  // The searched text is 5 characters long and find gives its first occurrence. In a log of 80
  // characters it must therefore start at 75; a second such warning would put the first match
  // earlier.
  EXPECT_EQ(log.find("pWnd\n"), log.size() - 5) << "one warning line";
  EXPECT_TRUE(Is("TextOf(form:GetTopParent():GetID()) == 'FRM_TREE'"));
  EXPECT_TRUE(Is("TextOf(form:GetControl('btn'):GetControl('inner'):FindTopParent():GetID()) == 'FRM_TREE'"));
  EXPECT_TRUE(Is("TextOf(form:GetControl('btn'):GetControl('inner'):GetTopParent():GetID()) == 'FRM_TREE'"));
}

TEST_F(WindowTreeTest, ControlsAreDirectChildrenFoundByTheirUpperCaseID) {
  EXPECT_TRUE(Is("TextOf(form:GetControl('btn'):GetID()) == 'BTN'"));
  // INNER is a grandchild of the form, so the search must not descend to it; it is reached through
  // BTN.
  EXPECT_TRUE(Is("form:GetControl('inner'):IsNil()"));
  EXPECT_NE(TakeLog().find("[lwUIWnd::GetControl] Can't find ID=inner in FRM_TREE\n"), std::string::npos);
  // An ID with small letters is never found.
  form->GetControl(L"LOWER")->SetID(L"Lower");
  // The width of 10 read by position proves that the control is still there, so the nil comes from
  // the ID comparison and not from a missing child.
  EXPECT_TRUE(Is("form:GetControl('Lower'):IsNil() and form:GetContAt(1):GetWidth() == 10"));
  EXPECT_TRUE(Is("form:GetControl(nil):IsNil()"));
  EXPECT_NE(TakeLog().find("[GetControl] Can't find self ID = (null)\n"), std::string::npos);
}

TEST_F(WindowTreeTest, ChildrenByPositionStopAtTheCount) {
  EXPECT_TRUE(Is("form:GetContCount() == 2 and TextOf(form:GetContAt(0):GetID()) == 'BTN'"));
  TakeLog();
  // With two children the valid positions are 0 and 1, so 2 is the first one past the end.
  EXPECT_TRUE(Is("form:GetContAt(2):IsNil() and form:GetContAt(-1):IsNil()"));
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[lwUIWnd::GetContAt] Can't find 2 of FRM_TREE\n"), std::string::npos);
  EXPECT_NE(log.find("[lwUIWnd::GetContAt] Can't find -1 of FRM_TREE\n"), std::string::npos);
}

TEST_F(WindowTreeTest, CloseReachesOnlyActiveWindowsAndCloseParentTheForm) {
  EXPECT_TRUE(Is("form:GetControl('BTN'):Close()"));
  EXPECT_FALSE(form->IsClosed());
  EXPECT_TRUE(Is("form:GetControl('BTN'):CloseParent()"));
  EXPECT_TRUE(form->IsClosed());
  EXPECT_TRUE(Is("form:GetClose() and not form:CloseParent()"));
}

TEST_F(WindowTreeTest, ClosingEndsTheWindowsDistanceBoundScript) {
  RunScript("left = 0 function OnWalkedAway(id) left = left + 1 end");
  ASSERT_TRUE(scene_->RegistPositionBoundWnd(L"FRM_TREE", L"OnWalkedAway", NiPoint3(0, 0, 0), 160.0f));
  EXPECT_TRUE(Is("form:Close()"));
  // The player now stands 1000 units from a centre with a bound of 160. A binding that outlived
  // the close would run OnWalkedAway in the next update and raise left to 1.
  services_.player = NiPoint3(1000, 0, 0);
  scene_->Update(1.0f, 0.016f);
  EXPECT_TRUE(Is("left == 0"));
  EXPECT_EQ(scene_->PositionBoundWndCount(), 0u);
}

TEST_F(WindowTreeTest, ValuesOfDestroyedWindowsReadNil) {
  XUI::CXUI_Wnd* added = XUI::CXUI_Manager::Instance().AddChildUI(form, L"ROW", L"ADDED", false);
  ASSERT_NE(added, nullptr);
  EXPECT_TRUE(Is("form:GetContCount() == 3"));
  RunScript("kept = form:GetControl('ADDED')");
  // ClearOutside takes away the child added at run time and keeps the two from the layout, so the
  // count goes from 3 back to 2.
  EXPECT_TRUE(Is("not kept:IsNil() and form:ClearOutside()"));
  EXPECT_TRUE(Is("kept:IsNil() and kept:GetWidth() == 0 and form:GetContCount() == 2"));

  RunScript("function OnWnd(w, n) got = w last = n end");
  // This window belongs to no form. It reaches the script as a call argument, and the global that
  // keeps it must notice the delete just as a value from GetControl does.
  auto* window = new XUI::CXUI_Dummy();
  CallScript("OnWnd", window, 7);
  EXPECT_TRUE(Is("last == 7 and not got:IsNil()"));
  delete window;
  EXPECT_TRUE(Is("got:IsNil()"));
}

TEST_F(WindowTreeTest, AControlsClickScriptRemovingEveryControlOfItsForm) {
  XUI::CXUI_Wnd* button = form->GetControl(L"BTN");
  ASSERT_NE(button, nullptr);
  RunScript("clicked = form:GetControl('BTN')");
  // The script destroys the very button whose click is running it, so the input handling has to
  // survive the loss of its target.
  button->RegistScript(L"ON_L_BTN_UP", L"form:RemoveAllControls() left = form:GetContCount() gone = clicked:IsNil()");
  XUI::CXUI_Manager& manager = XUI::CXUI_Manager::Instance();
  const POINT3INT at = button->TotalLocation() + POINT3INT(5, 5, 0);
  // A move carries the distance from the current mouse position, not the target itself: from (100,
  // 200) to (115, 225) it is (15, 25). It must come first, because the two button messages carry
  // no position.
  manager.VProcessInput(XUI::MSG_MOUSE_MOVE, at - XUI::Globals().mousePos, 0, nullptr);
  manager.VProcessInput(XUI::MSG_BUTTON_DOWN, POINT3INT(), XUI::BUTTON_LEFT, nullptr);
  manager.VProcessInput(XUI::MSG_BUTTON_UP, POINT3INT(), XUI::BUTTON_LEFT, nullptr);
  EXPECT_TRUE(Is("left == 0 and gone"));
  EXPECT_EQ(form->GetChildCount(), 0u);
}

TEST_F(WindowTreeTest, ANilWindowAnswersNeutrally) {
  Give("none", nullptr);
  EXPECT_TRUE(Is("none:IsNil() and TextOf(none:GetID()) == '' and none:GetContCount() == 0 and not none:Close()"));
  EXPECT_TRUE(Is("none:GetOwnerGuid():IsNil() and none:GetOwnerState() == 0 and not none:ClearOutside()"));
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[GetID] Can't find self\n"), std::string::npos);
  EXPECT_NE(log.find("[GetOwnerGuid] Can't find self\n"), std::string::npos);
}

TEST_F(WindowTreeTest, ScriptOwnersNeitherLoopNorOutliveTheirWindow) {
  LoadLayout(R"(<XUI><FORM ID="FRM_OWNER" W="10" H="10"/></XUI>)");
  XUI::CXUI_Wnd* owner = XUI::CXUI_Manager::Instance().Create(L"FRM_OWNER", true, L"");
  ASSERT_NE(owner, nullptr);
  Give("owner", owner);
  RunScript("form:SetParent(owner)");
  EXPECT_EQ(form->Parent(), owner);
  // The owner below its own window would make a loop.
  RunScript("owner:SetParent(form)");
  EXPECT_EQ(owner->Parent(), nullptr);
  RunScript("form:GetControl('BTN'):SetParent(form:GetControl('BTN'):GetControl('INNER'))");
  EXPECT_EQ(form->GetControl(L"BTN")->Parent(), form);
  // The form must survive its owner and drop the link to it, which makes it the top of its own
  // tree again.
  delete owner;
  EXPECT_EQ(form->Parent(), nullptr);
  EXPECT_TRUE(Is("TextOf(form:FindTopParent():GetID()) == 'FRM_TREE'"));
}

}  // namespace
