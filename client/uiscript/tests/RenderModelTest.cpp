/*
 * Runs the model view calls of the Lua window class and checks the camera, the frustum, the model
 * transforms and the recorded calls. Each script call names its view: "VIEW" is the fixture's
 * recording view, "NOWHERE" is a name that finds none, and the container tests make real views.
 * The view container is shared by the whole process, so the tests that fill it clear it at their
 * end. The craft effect keeps its start time outside the windows as well, and must be reset before
 * it is tested.
 */
#include <lua.hpp>

#include <map>
#include <string>
#include <vector>

#include "client/script/LuaClass.h"
#include "client/script/QdScriptState.h"
#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UICraftEffectView.h"
#include "client/uiscript/UIModelView.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/uiscript/tests/RecordingModelView.h"
#include "client/uiscript/tests/UIScriptFixture.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiScreenTexture.h"
#include "engine/system/NiPointer.h"

namespace {

using uiscripttest::RecordingModelView;
using uiscripttest::UIScriptTest;

// The node comes back without an owner. The caller must put it into a smart pointer or attach it
// to a parent, whose reference then keeps it alive.
NiNode* NamedNode(const char* name) {
  auto* node = new NiNode;
  node->SetName(NiFixedString(name));
  return node;
}

// Offers a view with one actor, "hero", and one model, "item", under the name "VIEW". The node
// maps belong to the view, so a test can reach the same nodes that the script changes.
class RenderModelTest : public UIScriptTest {
 protected:
  void SetUp() override {
    UIScriptTest::SetUp();
    script_.views["VIEW"] = &view;
    // The recording view starts with both bounds at 0, which would hold the zooms at 0.
    view.SetOrthoZoomMinMax(0.0f, 10.0f);
    view.actors["hero"] = NamedNode("hero");
    view.nifs["item"] = NamedNode("item");
    // The script value w has no window behind it. Calls that need just the view's name still work
    // through it; those that need a window's size do not.
    Give("w", nullptr);
  }
  const NiViewFrustum& Frustum() const { return view.camera->GetViewFrustum(); }
  RecordingModelView view;
};

TEST_F(RenderModelTest, ZoomStepsStopMovingTheCameraAtTheLimits) {
  view.cameraZoom = 8.0f;
  // 8 + 5 = 13 passes the maximum, so the zoom stops at 10 and the camera stays where it was.
  RunScript("w:RenderModelCameraZoom('VIEW', 5)");
  EXPECT_EQ(view.cameraZoom, 10.0f);
  EXPECT_EQ(view.camera->GetTranslate().x, 0.0f) << "the maximum does not move the camera";
  RunScript("w:RenderModelCameraZoom('VIEW', -3)");
  EXPECT_EQ(view.cameraZoom, 7.0f);
  EXPECT_EQ(view.camera->GetTranslate().x, -3.0f) << "along the view direction";
  // Unlike a step, a substitution moves the camera even when the zoom is cut: the value 20 is
  // clamped to 10, yet the camera goes from -3 by the full 20 to 17.
  RunScript("w:RenderModelCameraZoomSubstitution('VIEW', 20)");
  EXPECT_EQ(view.cameraZoom, 10.0f);
  EXPECT_EQ(view.camera->GetTranslate().x, 17.0f) << "by the whole value";
  // Passes if the unknown view is simply skipped.
  RunScript("w:RenderModelCameraZoom('NOWHERE', 1)");
}

TEST_F(RenderModelTest, TheUISceneViewsAreFoundByNameAndZoomTheSameWay) {
  QdUIModelContainer& views = QdUIModelContainer::Instance();
  ASSERT_TRUE(views.InitRenderModel("REAL", POINT2(64, 32), true, false));
  QdUIModel* real = views.FindUIModel("REAL");
  EXPECT_EQ(QdUIScriptServices().FindUIModel("REAL"), real);
  script_.views["REAL"] = real;
  const NiPoint3 start = real->Camera()->GetTranslate();
  // The bounds must be set first: the step of 5 is then cut to 2, and the later step of -1 ends at
  // 1, inside them.
  RunScript("w:SetRenderModelCameraZoomMinMax('REAL', 0, 2) w:RenderModelCameraZoom('REAL', 5)");
  EXPECT_EQ(real->CameraZoom(), 2.0f);
  EXPECT_EQ(real->Camera()->GetTranslate(), start) << "a zoom that reaches a bound does not move the camera";
  RunScript("w:RenderModelCameraZoom('REAL', -1)");
  EXPECT_EQ(real->CameraZoom(), 1.0f);
  // The test asks just for a change, because a real view's camera has its own direction.
  EXPECT_NE(real->Camera()->GetTranslate(), start);
  // Without this the view would stay in the shared container for the tests that follow.
  views.Clear();
}

TEST_F(RenderModelTest, OrthographicZoomsAroundTheFittedSize) {
  // The fitted size x 2.2 high (22), as wide as the 2:1 view (44), placed by
  // the fit's centre (0.5, 0.25).
  RunScript("w:RenderModelOrthoCameraZoomSubstitution('VIEW', 1)");
  // Left is -0.5 x 44 = -22 and right lies 44 further on. Top is 0.25 x 22 = 5.5, and bottom is 22
  // below it, at -16.5.
  EXPECT_FLOAT_EQ(Frustum().m_fLeft, -22.0f);
  EXPECT_FLOAT_EQ(Frustum().m_fRight, 22.0f);
  EXPECT_FLOAT_EQ(Frustum().m_fTop, 5.5f);
  EXPECT_FLOAT_EQ(Frustum().m_fBottom, -16.5f);
  // Zoom 0.5 halves the frustum to 22 by 11, and the last two numbers shift it: left is 4 - 0.5 x
  // 22 = -7, top is 6 + 0.25 x 11 = 8.75.
  RunScript("w:UpdateOrthoZoom('VIEW', 0.5, 4, 6)");
  EXPECT_EQ(view.orthoZoom, 0.5f);
  EXPECT_FLOAT_EQ(Frustum().m_fLeft, 4.0f - 11.0f);
  EXPECT_FLOAT_EQ(Frustum().m_fTop, 6.0f + 2.75f);
  // 0.5 + 20 passes the maximum and stops at 10.
  RunScript("w:RenderModelOrthoCameraZoom('VIEW', 20)");
  EXPECT_EQ(view.orthoZoom, 10.0f);
  // The old form takes the view's size instead of the fitted one and centres it: 200 x 100 at zoom
  // 0.5 is 100 x 50, so the edges lie at 50 to each side and 25 above.
  RunScript("w:SetRenderModelCameraZoomMinMax('VIEW', 0, 2) w:RenderModelOrthoCameraZoomSubstitutionOldVer('VIEW', 0.5)");
  EXPECT_FLOAT_EQ(Frustum().m_fLeft, -50.0f);
  EXPECT_FLOAT_EQ(Frustum().m_fRight, 50.0f);
  EXPECT_FLOAT_EQ(Frustum().m_fTop, 25.0f);
  // At zoom 1 the half height is 50; shifted by -10, the bottom lies at -60.
  RunScript("w:UpdateOrthoZoomOldVer('VIEW', 1, 10, -10)");
  EXPECT_FLOAT_EQ(Frustum().m_fBottom, -60.0f);
}

// Each axis that is not 0 turns the rotation the model had before the call:
// with several, the last one (x, y, z in that order) is what stays.
TEST_F(RenderModelTest, TheLastAxisThatIsNotZeroTurnsTheModel) {
  RunScript("w:SetRenderModelActorRotate('VIEW', 'hero', 0, 90, 0)");
  NiMatrix3 aboutY;
  // The matrices are compared exactly, so the angle must come from the same float factor as in the
  // code under test; a more precise pi could differ in the last bit.
  aboutY.SetRotationAboutY(90.0f * 0.017453292f);
  EXPECT_EQ(view.actors["hero"]->GetRotate(), aboutY);
  // The model starts unrotated. Had the turns added up, the result would hold the x turn too; it
  // is the z turn alone.
  RunScript("w:SetRenderModelNIFRotate('VIEW', 'item', 90, 0, 90)");
  NiMatrix3 aboutX, aboutZ;
  aboutX.SetRotationAboutX(90.0f * 0.017453292f);
  aboutZ.SetRotationAboutZ(90.0f * 0.017453292f);
  EXPECT_EQ(view.nifs["item"]->GetRotate(), aboutZ);
  RunScript("w:SetRenderModelActorRotate('VIEW', 'hero', 90, 0, 0)");
  // The earlier rotation stands on the left of the product; swapping the factors gives another
  // matrix.
  EXPECT_EQ(view.actors["hero"]->GetRotate(), aboutY * aboutX) << "onto the rotation it had before the call";
  // The actor "gone" does not exist, and the call for it must pass without effect.
  RunScript("w:SetRenderModelNIFTranslate('VIEW', 'item', 1, 2, 3) w:SetRenderModelActorTranslate('VIEW', 'gone', 1, 1, 1)");
  EXPECT_EQ(view.nifs["item"]->GetTranslate(), NiPoint3(1, 2, 3));
  EXPECT_EQ(view.nifs["item"]->GetWorldTranslate(), NiPoint3(0, 0, 0)) << "the world follows at the view's update";
}

// Builds item > holder > first and item > deeper > middle > second. The plain search takes a named
// node that is a camera or has one as a direct child, so it finds first through "holder" but
// nothing through "deeper", where the camera lies one level further down. The recursive search
// reaches it.
TEST_F(RenderModelTest, CamerasAreTakenFromAModel) {
  NiNode* holder = NamedNode("holder");
  NiNode* deeper = NamedNode("deeper");
  NiNode* middle = NamedNode("middle");
  auto* first = new NiCamera;
  first->SetName(NiFixedString("first"));
  auto* second = new NiCamera;
  second->SetName(NiFixedString("second"));
  holder->AttachChild(first);
  middle->AttachChild(second);
  deeper->AttachChild(middle);
  view.nifs["item"]->AttachChild(holder);
  view.nifs["item"]->AttachChild(deeper);
  EXPECT_TRUE(Is("w:SetCameraByName('VIEW', 'item', 'holder')"));
  EXPECT_EQ(static_cast<NiCamera*>(view.camera), first);
  EXPECT_TRUE(Is("not w:SetCameraByName('VIEW', 'item', 'deeper') and not w:SetCameraByName('VIEW', 'none', 'holder')"));
  EXPECT_TRUE(Is("w:SetRecursiveCameraByName('VIEW', 'item', 'deeper')"));
  EXPECT_EQ(static_cast<NiCamera*>(view.camera), second);
  EXPECT_TRUE(Is("w:SetCameraByName('VIEW', 'item', 'first') and not w:SetCameraByName('NOWHERE', 'item', 'first')"));
  EXPECT_EQ(static_cast<NiCamera*>(view.camera), first);
}

TEST_F(RenderModelTest, TheViewKeepsItsOwnSwitches) {
  // The names differ between script and view: switching off an actor's update hides the actor, and
  // resetting a model's animation starts it. The calls for "NOWHERE" and TurnPetModel leave no
  // line.
  RunScript("w:RotateRenderModel('VIEW', 10, 0, 20) w:SetAutoRotateRenderModel('VIEW', true, 0, 3, 0) "
            "w:SetRenderModelEnableUpdate('VIEW', false) w:SetRenderModelActorEnableUpdate('VIEW', 'hero', false) "
            "w:SetRenderModelNIFEnableUpdate('VIEW', 'item', true) w:SetRenderModelActorTargetAnimation('VIEW', 'hero', 7) "
            "w:ResetRenderModelNIFAnimation('VIEW', 'item') w:RotateRenderModel('NOWHERE', 1, 1, 1) w:TurnPetModel(5)");
  EXPECT_EQ(view.ops, (std::vector<std::string>{"Rotate 10 0 20", "SetAutoRotate on 3", "SetEnableUpdate off",
                                                "SetActorVisible hero off", "SetModelVisible item on",
                                                "SetTargetAnimation hero 7", "StartNIFAnimation item"}));
}

TEST_F(RenderModelTest, ANIFModelLeavesItsViewByName) {
  // A model name that is unknown still reaches the view, which logs it; an unknown or nil view
  // name stops before that.
  RunScript("DelRenderModelNIF('VIEW', 'item') DelRenderModelNIF('VIEW', 'none') DelRenderModelNIF('NOWHERE', 'item') "
            "DelRenderModelNIF(nil, 'item')");
  EXPECT_EQ(view.ops, (std::vector<std::string>{"DelNIF item", "DelNIF none"}));
  EXPECT_EQ(view.nifs.count("item"), 0u);
}

// Views made with a window's size and drawn at its place; the first
// window's size stays.
TEST_F(RenderModelTest, WindowsMakeDrawQueueAndDeleteViewsByName) {
  LoadLayout(R"(<XUI><FORM ID="FRM_PREVIEW" X="10" Y="20" W="64" H="32"/>
    <FORM ID="FRM_OTHER" W="128" H="64"/></XUI>)");
  Give("preview", Open(L"FRM_PREVIEW"));
  Give("other", Open(L"FRM_OTHER"));
  QdUIModelContainer& views = QdUIModelContainer::Instance();
  RunScript("preview:InitRenderModel(nil, true, false) w:InitRenderModel('PREVIEW', true, false)");
  EXPECT_EQ(views.Count(), 0u) << "no name, or no window";
  // The second call finds the name taken. The size stays 64 x 32, but the update switch follows
  // the new first flag, false.
  RunScript("preview:InitRenderModel('PREVIEW', true, false) other:InitRenderModel('PREVIEW', false, true)");
  QdUIModel* made = views.FindUIModel("PREVIEW");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Size().x, 64);
  EXPECT_EQ(made->Size().y, 32);
  EXPECT_FALSE(made->IsUpdateEnabled()) << "a second window only switches its update";
  RunScript("preview:DrawRenderModel('PREVIEW') preview:DrawRenderModel('NOWHERE')");
  // Drawing puts the view in the queue and moves its screen rectangle to the window's corner, 10
  // and 20.
  EXPECT_TRUE(made->IsQueued());
  EXPECT_EQ(made->GetScreenTexture()->GetScreenRect(0).m_sPixLeft, 10);
  EXPECT_EQ(made->GetScreenTexture()->GetScreenRect(0).m_sPixTop, 20);
  RunScript("preview:DelRenderModel('PREVIEW') preview:DrawRenderModel('PREVIEW')");
  EXPECT_EQ(views.FindUIModel("PREVIEW"), nullptr);
  views.Clear();
}

TEST_F(RenderModelTest, ViewsAreFilledWithFixedFlagsAndAnsweredByName) {
  // Both script flags are true, yet the record ends in 0: the glow flag the view gets is fixed and
  // does not come from the script.
  RunScript("w:AddRenderModelActorByID('VIEW', 'hero', 'c_knight', true, true) w:ClearRenderModel('VIEW')");
  // Neither 35 nor 37 characters are a GUID; a GUID without a pilot has no actor.
  RunScript("w:AddRenderModelActorByGuid('VIEW', 'a', '0000000-0000-0000-0000-000000000001', true, true) "
            "w:AddRenderModelActorByGuid('VIEW', 'a', '000000000-0000-0000-0000-000000000001', true, true) "
            "w:AddRenderModelActorByGuid('VIEW', 'a', '00000000-0000-0000-0000-000000000001', true, true)");
  {
    // The lock is held while the state is used directly, and the braces release it before the next
    // script runs.
    QdScriptState::Lock guard(QdScriptState::Instance());
    lua_tinker::AddClass<lwActor>(guard.GetState(), "Actor");
    // A default actor value with nothing behind it, made global so that the script can pass it.
    lua_tinker::push(guard.GetState(), lwActor());
    lua_setglobal(guard.GetState(), "nobody");
  }
  RunScript("w:AddRenderModelActor('VIEW', 'a', nobody, true, true)");
  RunScript("w:AddRenderModelNIFByPath('VIEW', 'box', 'missing.nif', false, true)");
  RunScript("w:AddRenderModelActorByID('NOWHERE', 'hero', 'c_knight', false, false) w:DrawPetModel()");
  // Nine calls leave two lines. A bad GUID, a GUID without a pilot, an empty actor, a missing
  // model file and an unknown view must not reach the recording view.
  EXPECT_EQ(view.ops, (std::vector<std::string>{"AddActorByID hero c_knight 0", "Clear"}));
  EXPECT_TRUE(Is("w:IsRenderModelActorAnimationDone('VIEW', 'done')"));
  EXPECT_FALSE(Is("w:IsRenderModelActorAnimationDone('VIEW', 'hero')"));
  // The recording view would say yes to the name "done", so the false answer comes from the
  // unknown view.
  EXPECT_FALSE(Is("w:IsRenderModelActorAnimationDone('NOWHERE', 'done')"));
}

// The craft spin: state 2 runs 0.53 s and ends hiding the flash, any other
// state 0.667 s and ends hiding the spin; the owner state goes back to 0.
// The start time is one for every window: state 0 does nothing meanwhile,
// and another window ends the running effect as its own.
TEST_F(RenderModelTest, TheCraftSpinRunsItsTimeAndSetsTheOwnerStateBack) {
  LoadLayout(R"(<XUI><FORM ID="FRM_CRAFT" W="64" H="32"/><FORM ID="FRM_TRIAL" W="64" H="32"/></XUI>)");
  XUI::CXUI_Wnd* craft = Open(L"FRM_CRAFT");
  XUI::CXUI_Wnd* trial = Open(L"FRM_TRIAL");
  ASSERT_TRUE(craft != nullptr && trial != nullptr);
  // A start time left by an earlier test would make the first call below continue an effect
  // instead of starting one.
  UICraftEffectView::Reset();
  struct Case {
    uint32_t state;
    float end;
    const char* hidden;
  };
  // State 7 stands for the states that have no case of their own and shows that they act like 1.
  for (const Case& c : {Case{2, 0.53f, "CraftFlash"}, Case{1, 0.667f, "CraftSpin"}, Case{7, 0.667f, "CraftSpin"}}) {
    view.ops.clear();
    craft->SetOwnerState(c.state);
    script_.appTime = 10.0f;
    // No effect is running, so this call starts one: it shows the spin, plays the flash and
    // switches the view's update on.
    UICraftEffectView::OnEffectView(lwUIWnd(craft), "VIEW");
    EXPECT_EQ(view.ops, (std::vector<std::string>{"SetModelVisible CraftSpin on", "StartNIFAnimation CraftFlash",
                                                  "SetEnableUpdate on"}))
        << c.state;
    view.ops.clear();
    // Just before the end, for state 2 at 10 + 0.53 - 0.01 = 10.52. A call from the owner, from a
    // window in state 0 or for an unknown view must change nothing.
    script_.appTime = 10.0f + c.end - 0.01f;
    UICraftEffectView::OnEffectView(lwUIWnd(craft), "VIEW");
    UICraftEffectView::OnEffectView(lwUIWnd(trial), "VIEW");  // state 0
    UICraftEffectView::OnEffectView(lwUIWnd(craft), "NOWHERE");
    EXPECT_TRUE(view.ops.empty()) << c.state;
    EXPECT_EQ(craft->OwnerState(), c.state);
    script_.appTime = 10.0f + c.end + 0.01f;
    // The other window gets the same state, since the running time is chosen by the state of the
    // window that calls. At 10.54 for state 2 it therefore ends the effect, and its own state is
    // the one set back.
    trial->SetOwnerState(c.state);
    UICraftEffectView::OnEffectView(lwUIWnd(trial), "VIEW");
    EXPECT_EQ(view.ops, (std::vector<std::string>{std::string("SetModelVisible ") + c.hidden + " off",
                                                  "SetEnableUpdate off"}))
        << c.state;
    EXPECT_EQ(trial->OwnerState(), 0u) << "the window that ended it";
    // The window that started the effect keeps its state, which the next round overwrites.
    EXPECT_EQ(craft->OwnerState(), c.state);
  }
  EXPECT_TRUE(Is("type(OnEffectView) == 'function'"));
}

}  // namespace
