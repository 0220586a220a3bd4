/*
 * Drives the script wrapper lwUIWnd over one small layout and checks what it answers about
 * position, scale, flags, screen sizes and owner tracking. SetUp loads the layout, opens two forms
 * and hands them to the script as form and flat, plus none, a wrapper with no window behind it.
 * Tests change state from one side, script or C++, and often read it back from the other. Calls on
 * none or on a window of the wrong kind must give a neutral value instead of an error.
 */
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_CheckButton.h"

namespace {

using uiscripttest::UIScriptTest;

class LayoutStateTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    // The values make each answer distinguishable: CHILD starts hidden, FRM_FLAT has priority 0
    // and sets only one of its two alignments, and the scroll has a MIN that is not 0.
    LoadLayout(R"(<XUI>
      <FORM ID="FRM_PLACE" X="100" Y="200" W="300" H="200" PRIORITY="50">
        <FORM ID="CHILD" X="10" Y="20" W="50" H="20" IS_VISIBLE="0"/>
        <BUTTON ID="BTN" W="20" H="20"/>
        <CHECK_BUTTON ID="CHECK" W="20" H="20"/>
        <HSCROLL ID="SCROLL" W="60" H="10" MIN="10" MAX="110" CUR="40"><BUTTON ID="THUMB" W="10" H="10"/></HSCROLL>
      </FORM>
      <FORM ID="FRM_FLAT" W="40" H="40" PRIORITY="0" ALIGN_X="30"/>
    </XUI>)");
    form = Open(L"FRM_PLACE");
    // A fatal failure in SetUp makes the test framework skip the test body, so tests can use form
    // without checking it.
    ASSERT_NE(form, nullptr);
    Give("form", form);
    Give("flat", Open(L"FRM_FLAT"));
    // Not a Lua nil, on which a method call would raise an error: none still has the methods, with
    // no window to apply them to.
    Give("none", nullptr);
    // Drops what the setup logged, so a test that reads the log sees only its own messages.
    TakeLog();
  }
  XUI::CXUI_Wnd* form = nullptr;
};

TEST_F(LayoutStateTest, PlacesAreRelativeAndTotal) {
  form->VRefresh();
  EXPECT_TRUE(Is("form:GetControl('CHILD'):GetLocation():GetX() == 10 and "
                 "form:GetControl('CHILD'):GetLocation():GetY() == 20"));
  // Total places add the parent's: 100 + 10 = 110 and 200 + 20 = 220.
  EXPECT_TRUE(Is("form:GetControl('CHILD'):GetTotalLocation():GetX() == 110 and "
                 "form:GetControl('CHILD'):GetTotalLocation():GetY() == 220"));
  EXPECT_TRUE(Is("form:GetLocation3():GetX() == 100 and form:GetSize():GetX() == 300 and form:GetHeight() == 200"));
  // An alignment the layout leaves out reads -1, while a wrapper without a window reads 0, so 0
  // does not mean "not set".
  EXPECT_TRUE(Is("flat:GetAlignX() == 30 and flat:GetAlignY() == -1 and none:GetAlignX() == 0"));
  // The number 0 counts as true in Lua, so "not flat:GetPriority()" holds only if the wrapper
  // answers false or nil for priority 0, not the number itself.
  EXPECT_TRUE(Is("form:GetPriority() and not flat:GetPriority() and not none:GetPriority()"));
  EXPECT_TRUE(Is("not form:GetControl('CHILD'):IsVisible() and form:IsVisible() and not none:IsVisible()"));
  EXPECT_TRUE(Is("none:GetLocation():GetX() == 0"));
  const std::string log = TakeLog();
  EXPECT_NE(log.find("[IsVisible] Can't find self\n"), std::string::npos);
  EXPECT_NE(log.find("[GetLocation] Can't find self\n"), std::string::npos);
}

TEST_F(LayoutStateTest, ScaleAndAlphaHaveTheirOwnDefaults) {
  form->SetScale(0.5f);
  form->SetMaxAlpha(0.75f);
  // 0.5 and 0.75 are exact in binary, so comparing a float with Lua's number by == is reliable
  // here; 0.1 would not be.
  EXPECT_TRUE(Is("form:GetScale() == 0.5 and form:GetSizeScale() == 0.5 and form:GetMaxAlpha() == 0.75"));
  // The defaults differ by getter: without a window GetScale gives 0 but GetSizeScale gives 1, and
  // GetAlpha gives 0 but GetMaxAlpha gives 1.
  EXPECT_TRUE(Is("none:GetScale() == 0 and none:GetSizeScale() == 1 and none:GetMaxAlpha() == 1 and "
                 "none:GetAlpha() == 0 and none:GetRotationDeg() == 0"));
}

TEST_F(LayoutStateTest, KindSpecificFlagsOfOtherWindowsAreNeutral) {
  // The second call goes to a plain form, which has no click lock to set; it must pass without
  // effect.
  RunScript("form:GetControl('CHECK'):SetClickLock(true) form:SetClickLock(true)");
  EXPECT_TRUE(Is("form:GetControl('CHECK'):IsClickLock() and not form:IsClickLock()"));
  // The current value is absolute, not counted from MIN: with MIN 10 and CUR 40 the answer is 40,
  // not 30.
  EXPECT_TRUE(Is("form:GetControl('SCROLL'):GetScrollCur() == 40 and form:GetControl('SCROLL'):GetScrollMax() == 110"));
  EXPECT_TRUE(Is("form:GetScrollCur() == 0 and form:GetScrollMax() == 0"));
  EXPECT_TRUE(Is("not form:GetControl('BTN'):IsFocus() and not form:IsFocus() and form:GetState() == 0"));
}

TEST_F(LayoutStateTest, TheShopsCheckAndLockButtonsSetACheckButtonOnly) {
  RunScript("form:GetControl('CHECK'):CheckState(true) form:GetControl('CHECK'):LockClick(true) "
            "form:CheckState(true) form:LockClick(true)");
  // The cast gives null both for a missing control and for one of another kind, so the assertion
  // covers both before the pointer is used.
  auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(form->GetControl(L"CHECK"));
  ASSERT_NE(pkCheck, nullptr);
  EXPECT_TRUE(pkCheck->GetCheckState());
  EXPECT_TRUE(pkCheck->IsClickLock());
  RunScript("form:GetControl('CHECK'):CheckState(false) form:GetControl('CHECK'):LockClick(false)");
  EXPECT_FALSE(pkCheck->GetCheckState());
  EXPECT_FALSE(pkCheck->IsClickLock());
}

TEST_F(LayoutStateTest, TheShopReadsCheckStatesAndDisablesButtonsOnly) {
  auto* pkCheck = dynamic_cast<XUI::CXUI_CheckButton*>(form->GetControl(L"CHECK"));
  ASSERT_NE(pkCheck, nullptr);
  pkCheck->SetCheckState(true);
  EXPECT_TRUE(Is("form:GetControl('CHECK'):GetCheckState() and not form:GetControl('BTN'):GetCheckState() and "
                 "not form:GetCheckState()"));
  pkCheck->SetCheckState(false);
  EXPECT_TRUE(Is("not form:GetControl('CHECK'):GetCheckState()"));

  // All three windows get the same call, but only the button and the check button may change; the
  // form has to stay enabled.
  RunScript("form:GetControl('BTN'):Disable(true) form:GetControl('CHECK'):Disable(true) form:Disable(true)");
  EXPECT_FALSE(form->GetControl(L"BTN")->IsEnable());
  EXPECT_FALSE(pkCheck->IsEnable());
  EXPECT_TRUE(form->IsEnable()) << "a form is no button";
  EXPECT_TRUE(Is("form:GetControl('BTN'):IsDisable() and form:GetControl('CHECK'):IsDisable() and "
                 "not form:IsDisable()"));
  RunScript("form:GetControl('BTN'):Disable(false)");
  EXPECT_TRUE(Is("not form:GetControl('BTN'):IsDisable()"));
}

TEST_F(LayoutStateTest, WideResolutionsAreSixteenToTenOrWider) {
  // The limit is 1.6 and belongs to the wide side: 1680 / 1050 and 1280 / 800 are exactly 1.6,
  // while 1024 / 768 is about 1.33. A zero width or height is never wide, which also covers the
  // division by zero a plain ratio would run into.
  const struct {
    uint32_t width, height;
    bool wide;
  } cases[] = {{1680, 1050, true}, {1280, 720, true},   {1280, 800, true},  {1920, 1080, true},
               {1024, 768, false}, {1280, 1024, false}, {768, 1024, false}, {0, 768, false},
               {1024, 0, false},   {0, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(lwUIWnd().IsWideResolution(c.width, c.height), c.wide) << c.width << " x " << c.height;
  }
  EXPECT_TRUE(Is("none:IsWideResolution(1280, 720) and not none:IsWideResolution(1024, 768)"));
}

TEST_F(LayoutStateTest, TheGapIsTheScreenBeyondTheBaseLayout) {
  XUI::Globals().screenSize = POINT2(1280, 1024);
  // 1280 - 256 = 1024 and 1024 - 256 = 768, so the gap is measured from a base of 1024 x 768.
  EXPECT_TRUE(Is("none:GetResolutionGap():GetX() == 256 and none:GetResolutionGap():GetY() == 256"));
}

TEST_F(LayoutStateTest, DisplayModesOfOtherDepthsAndBeyondTheListAreEmpty) {
  // The stand-in adapter lists four 32-bit sizes first, then the same four
  // in 16 bits.
  EXPECT_TRUE(Is("none:GetResolutionModeCount() == 8"));
  EXPECT_TRUE(Is("none:GetResolutionSize(0):GetX() == 640 and none:GetResolutionSize(0):GetY() == 480"));
  EXPECT_TRUE(Is("none:GetResolutionSize(3):GetX() == 1280 and none:GetResolutionSize(3):GetY() == 1024"));
  // 4 and 7 are the first and last 16-bit entries, 8 is one past the list, and the others lie far
  // outside or below it. The second pair of parentheses below unwraps the script value to its
  // point.
  for (int32_t index : {4, 7, 8, -1, 1000000}) {
    EXPECT_EQ(lwUIWnd().GetResolutionSize(index)().x, 0) << index;
    EXPECT_EQ(lwUIWnd().GetResolutionSize(index)().y, 0) << index;
  }
}

TEST_F(LayoutStateTest, OwnerFormsFollowTheirOwnersActor) {
  // The expected place fits a 1024 x 768 screen with y counted from the bottom: 0.25 * 1024 = 256
  // and (1 - 0.75) * 768 = 192.
  script_.owner = {UIScreenPoint::Shown, 0.25f, 0.75f};
  RunScript("form:AdjustToOwnerPos()");
  EXPECT_EQ(form->Location().x, 256);
  EXPECT_EQ(form->Location().y, 192);
  // Behind the camera, or without one, the form stays where it is.
  script_.owner = {UIScreenPoint::Hidden, 0.9f, 0.9f};
  RunScript("form:AdjustToOwnerPos()");
  EXPECT_EQ(form->Location().x, 256);
  EXPECT_FALSE(form->IsClosed());
  // A missing owner, unlike a hidden one, closes the form.
  script_.owner = {UIScreenPoint::Missing, 0.0f, 0.0f};
  RunScript("form:AdjustToOwnerPos() form:GetControl('BTN'):AdjustToOwnerPos()");
  EXPECT_TRUE(form->IsClosed());
  // Nothing has taken the log since SetUp, so the exact match also shows that the earlier calls
  // logged nothing.
  EXPECT_EQ(TakeLog(), "[AdjustToOwnerPos] Can't find self\n");
}

}  // namespace
