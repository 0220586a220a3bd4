/*
 * Exercises the views that show models and actors inside the user interface, each drawn into a
 * texture of its own. The container creates views and finds them by name; models, player actors
 * and pets are then added to a view under names, and Render, Update, Rotate, Zoom and the camera
 * fit act on what it holds. A view may own a copy of a world actor or merely borrow the actor, and
 * it has to treat the two differently. Drawing and world calls are observed through recording
 * services instead of a screen. The container is shared by the whole program, so it is emptied
 * after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/ui/QdUIModel.h"
#include "client/ui/QdUIModelContainer.h"
#include "client/ui/tests/OverlayTestSupport.h"
#include "client/world/objects/tests/ClientServicesRecorder.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiRenderedTexture.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiTriShape.h"

namespace {

// Views of 64 x 32 over the recording device.
class UIModelTest : public uitest::OverlayTest {
 protected:
  void TearDown() override {
    // The views hold textures of the recording device, so they go before the base class takes its
    // parts down.
    QdUIModelContainer::Instance().Clear();
    OverlayTest::TearDown();
  }
  // A node holding one quad 2 units wide.
  static NiNode* Model() {
    auto* node = new NiNode;
    // The quad lies in the plane x = 0 and reaches from -1 to 1 in y and z, so its corners are
    // sqrt(2) from the centre. The shape takes over the arrays allocated here.
    auto* shape = new NiTriShape(4, new NiPoint3[4]{NiPoint3(0, -1, -1), NiPoint3(0, 1, -1), NiPoint3(0, -1, 1),
                                                    NiPoint3(0, 1, 1)},
                                 nullptr, nullptr, nullptr, 0, 0, 2, new uint16_t[6]{0, 1, 2, 2, 1, 3});
    node->AttachChild(shape);
    // Brings the world positions and bounds up to date, which a camera fit relies on.
    node->Update(0.0f);
    return node;
  }
  // Creates the one view the tests use, or returns the one already there with its state; null if
  // it cannot be made.
  QdUIModel* View(bool orthographic = false) {
    if (!QdUIModelContainer::Instance().InitRenderModel("VIEW", POINT2(64, 32), true, orthographic)) return nullptr;
    return QdUIModelContainer::Instance().FindUIModel("VIEW");
  }
};

TEST_F(UIModelTest, AViewRendersItsModelsIntoItsOwnTexture) {
  QdUIModel* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->RenderedTexture(), nullptr);
  EXPECT_EQ(view->RenderedTexture()->GetWidth(), 64u);
  EXPECT_TRUE(QdUIModelContainer::Instance().InitRenderModel("VIEW", POINT2(8, 8), false, true));
  EXPECT_EQ(QdUIModelContainer::Instance().FindUIModel("VIEW"), view) << "an existing view only takes the switch";
  EXPECT_FALSE(view->IsUpdateEnabled());
  EXPECT_TRUE(view->AddNIF("box", Model(), false, true, false));
  // The same name again replaces the model: the draw count below is two, not three.
  EXPECT_TRUE(view->AddNIF("box", Model(), false, true, false));
  EXPECT_TRUE(view->AddNIF("other", Model(), false, true, false));

  // Forgetting the log makes the draws counted below those of the next rendering alone.
  renderer_.Log().Forget();
  const uint32_t presents = renderer_.Log().Presents();
  // With the world's spotlight on, rendering has to switch it off for the models and on again
  // afterwards.
  world_.spotLight = true;
  EXPECT_TRUE(QdUIModelContainer::Instance().RenderModel("VIEW", &renderer_.Wrapper(), POINT2(10, 20)));
  EXPECT_EQ(renderer_.Log().Draws().size(), 2u) << "one shape of each model";
  EXPECT_EQ(renderer_.Log().Presents(), presents) << "rendering outside a frame does not present";
  EXPECT_EQ(world_.spotLightSwitches, (std::vector<bool>{false, true}));
  // The rendered texture is placed on the screen at the point given to RenderModel, in the view's
  // own size.
  const NiScreenTexture::ScreenRect& rect = view->GetScreenTexture()->GetScreenRect(0);
  EXPECT_EQ(rect.m_sPixLeft, 10);
  EXPECT_EQ(rect.m_sPixTop, 20);
  EXPECT_EQ(rect.m_usPixWidth, 64);
  EXPECT_EQ(rect.m_usPixHeight, 32);
  EXPECT_TRUE(view->IsQueued());

  view->SetModelVisible("other", false);
  renderer_.Log().Forget();
  view->Render(&renderer_.Wrapper(), POINT2(10, 20));
  EXPECT_EQ(renderer_.Log().Draws().size(), 1u) << "a hidden model is not drawn";
  EXPECT_FALSE(QdUIModelContainer::Instance().RenderModel("NONE", &renderer_.Wrapper(), POINT2()));
  QdUIModelContainer::Instance().DelRenderModel("VIEW");
  EXPECT_EQ(QdUIModelContainer::Instance().FindUIModel("VIEW"), nullptr);
}

TEST_F(UIModelTest, TheLastAxisTurnsAndTheAnglesStopAtTheirLimits) {
  QdUIModel* view = View();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->AddNIF("box", Model(), false, false, false));
  NiNode* box = view->GetNIF("box");
  view->Rotate(0, 0, 0);
  EXPECT_EQ(box->GetRotate() * NiPoint3(0, 0, 1), NiPoint3(0, 0, 1)) << "nothing turns";
  // With x and z both given only z turns: +z stays, +x goes a quarter round.
  view->Rotate(90, 0, 90);
  // Had x been turned as well, +z would have left its place; it stays, so the 90 given for x was
  // ignored.
  const NiPoint3 up = box->GetRotate() * NiPoint3(0, 0, 1);
  EXPECT_NEAR(up.x, 0.0f, 1e-5);
  EXPECT_NEAR(up.y, 0.0f, 1e-5);
  EXPECT_NEAR(up.z, 1.0f, 1e-5);
  const NiPoint3 side = box->GetRotate() * NiPoint3(1, 0, 0);
  EXPECT_NEAR(side.x, 0.0f, 1e-5);
  EXPECT_NEAR(std::fabs(side.y), 1.0f, 1e-5);

  // Each limit works both ways, here from -45 to 45 degrees.
  view->SetRotationLimit(45, 45, 45);
  view->Rotate(0, 0, 20);
  ASSERT_EQ(view->RotationAngles().z, 20.0f);
  // The fourth argument asks for a camera fit. It was off for the first model, so this replacement
  // is what sets the counted angle of 20 back to 0.
  ASSERT_TRUE(view->AddNIF("box", Model(), false, true, false));
  EXPECT_EQ(view->RotationAngles(), NiPoint3(0, 0, 0)) << "a camera fit starts the angles over";
  box = view->GetNIF("box");
  view->Rotate(0, 0, 30);
  view->Rotate(0, 0, 30);
  EXPECT_EQ(view->RotationAngles().z, 45.0f);
  // The angle is at its limit already, so this turn does nothing, and of the -100 that follows
  // only -90 is carried out.
  view->Rotate(0, 0, 30);
  view->Rotate(0, 0, -100);
  EXPECT_EQ(view->RotationAngles().z, -45.0f);
  // 30 + 15 + 0 - 90: the box has turned 45 back about z.
  const NiPoint3 x = box->GetRotate() * NiPoint3(1, 0, 0);
  // 0.7853982 is 45 degrees in radians. The absolute value leaves the sense of the turn open.
  EXPECT_NEAR(x.x, std::cos(0.7853982f), 1e-5);
  EXPECT_NEAR(std::fabs(x.y), std::sin(0.7853982f), 1e-5);
}

// Only an axis with a limit counts its angle: free turns before a limit is
// set, or while it is lifted, do not count against it.
TEST_F(UIModelTest, AnAxisCountsItsAngleOnlyWhileItHasALimit) {
  struct Step {
    float limit;  // the x limit set before the turn
    float turn;   // about x, in degrees
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    float angle;   // the x angle at the end
    float turned;  // the model's whole turn about x
  };
  // The angle counts limited turns only, while the model keeps them all. In the last case 40
  // counts, 100 is free, and of the final 10 only 5 fit under the limit: the angle is 45 and the
  // model stands at 145. Limited from the start, 30 + 15 - 90 gives -45 for both.
  const Case cases[] = {
      {"free, then limited", {{0, 100}, {45, 10}}, 10, 110},
      {"free backwards, then limited", {{0, -120}, {45, -10}}, -10, -130},
      {"limited from the start", {{45, 30}, {45, 30}, {45, -100}}, -45, -45},
      {"a lifted limit keeps its angle", {{45, 40}, {0, 100}, {45, 10}}, 45, 145},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this View would return the view of the case before, with its angles still counted.
    QdUIModelContainer::Instance().Clear();
    QdUIModel* view = View();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->AddNIF("box", Model(), false, false, false));
    NiNode* box = view->GetNIF("box");
    for (const Step& step : c.steps) {
      // A limit of 0 means none, so the axis turns freely and its angle stands still.
      view->SetRotationLimit(step.limit, 0, 0);
      view->Rotate(step.turn, 0, 0);
    }
    EXPECT_FLOAT_EQ(view->RotationAngles().x, c.angle);
    // A turn of a about x takes +y to (0, cos a, -sin a).
    const NiPoint3 y = box->GetRotate() * NiPoint3(0, 1, 0);
    EXPECT_NEAR(y.x, 0.0f, 1e-5);
    // Recovers the signed turn from where +y went. The result lies between -180 and 180, which
    // holds all the cases, the widest being 145.
    EXPECT_NEAR(std::atan2(-y.z, y.y) * 180.0f / 3.14159265f, c.turned, 1e-3);
  }
}

// Each way a model comes into a view switches its glow maps to the argument,
// whatever the switch was.
TEST_F(UIModelTest, TheGlowArgumentSwitchesTheModelsGlowMaps) {
  QdUIModel* view = View();
  ASSERT_NE(view, nullptr);
  ClientServicesRecorder client;
  // AddActorByID gets only an ID: the document of that ID names the KFM path, and the path leads
  // to the actor manager registered below.
  client.AddDocument("c_glow", "<ACTOR ID=\"c_glow\"><MODEL><KFMPATH>glow.kfm</KFMPATH></MODEL></ACTOR>");
  enum class Way { Nif, Actor, ActorById };
  struct Case {
    const char* name;
    Way way;
  };
  const Case cases[] = {{"AddNIF", Way::Nif}, {"AddActor", Way::Actor}, {"AddActorByID", Way::ActorById}};
  for (const Case& c : cases) {
    for (bool glow : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (glow ? " glow" : " no glow"));
      NiNode* node = Model();
      // The name must agree with the model root set in the KFM tool, so that the node can become
      // the manager's root.
      node->SetName("Root");
      auto* texturing = new NiTexturingProperty;
      texturing->SetMapAt(NiTexturingProperty::GLOW_INDEX, new NiTexturingProperty::Map(nullptr, 0));
      // The map starts out opposite to the argument, so the check at the end passes only if adding
      // the model really switched it.
      texturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->SetEnabled(!glow);
      node->GetAt(0)->AttachProperty(texturing);
      NiPointer<NiActorManager> manager;
      if (c.way != Way::Nif) {
        NiPointer<NiKFMTool> tool = new NiKFMTool;
        tool->SetModelRoot(NiFixedString("Root"));
        manager = new NiActorManager(tool, false);
        ASSERT_TRUE(manager->ChangeNIFRoot(node));
        // Replaced in each round, so that the lookup by path finds the manager over this round's
        // node.
        services_.actorManagers["glow.kfm"] = manager;
      }
      switch (c.way) {
        case Way::Nif:
          ASSERT_TRUE(view->AddNIF("glow", node, false, false, glow));
          break;
        case Way::Actor:
          ASSERT_TRUE(view->AddActor("glow", manager, false, glow));
          break;
        case Way::ActorById:
          ASSERT_TRUE(view->AddActorByID("glow", "c_glow", glow));
          break;
      }
      EXPECT_EQ(texturing->GetMapAt(NiTexturingProperty::GLOW_INDEX)->GetEnabled(), glow);
    }
  }
}

TEST_F(UIModelTest, OnlyTheViewsOwnCopiesAreShownHiddenAdvancedOrRemoved) {
  QdUIModel* view = View();
  ASSERT_NE(view, nullptr);
  FakeActor& world = Actor(NiPoint3(), L"World");
  FakeActor& pet = Actor(NiPoint3(), L"Pet");
  // The third argument decides between a copy that belongs to the view and the world's own actor
  // on loan.
  EXPECT_TRUE(view->AddPlayerActor("lent", &world, false, false));
  EXPECT_TRUE(view->AddPlayerActor("copy", &world, true, false));
  EXPECT_TRUE(view->AddPetActor("lentPet", &pet, false, false));
  EXPECT_TRUE(view->AddPetActor("petCopy", &pet, true, false));
  IActor* copy = view->GetPlayerActor("copy");
  IActor* petCopy = view->GetPetActor("petCopy");
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(petCopy, nullptr);
  EXPECT_EQ(view->GetPlayerActor("lent"), &world);

  view->Render(&renderer_.Wrapper(), POINT2());
  // Players are drawn before pets. Among the players "copy" precedes "lent" although it was added
  // later, so the names set the order.
  EXPECT_EQ(services_.drawn,
            (std::vector<std::wstring>{L"World copy shown", L"World shown", L"Pet shown", L"Pet pet copy shown"}));
  EXPECT_FALSE(world.hidden) << "a world actor is never hidden by the view";
  // A copy is shown only while it is drawn and hidden again afterwards, so that it does not appear
  // in the world.
  EXPECT_TRUE(copy->IsHide());
  EXPECT_TRUE(petCopy->IsHide());
  view->Update(1.0f, 0.1f);
  EXPECT_EQ(services_.updated, (std::vector<std::wstring>{L"World copy"})) << "only player copies advance";

  EXPECT_TRUE(view->DelPlayerActor("lent"));
  EXPECT_FALSE(view->DelPlayerActor("lent"));
  EXPECT_TRUE(services_.removed.empty()) << "a lent actor stays in the world";
  view->Clear();
  // Clearing removes the copies from the world, the player's before the pet's; lent actors are
  // only forgotten.
  EXPECT_EQ(services_.removed, (std::vector<Kt::GUID>{copy->GetPilotGuid(), petCopy->GetPilotGuid()}));
  EXPECT_EQ(view->GetPetActor("lentPet"), nullptr);

  // When the world cannot make a copy, adding fails and leaves no entry under the name.
  services_.makeCopies = false;
  EXPECT_FALSE(view->AddPetActor("none", &pet, true, false));
  EXPECT_EQ(view->GetPetActor("none"), nullptr);
}

// The world owns the actors a view shows: one it has removed, with its
// pilot, is neither drawn, advanced, turned nor handed out again.
TEST_F(UIModelTest, AnActorTheWorldRemovedIsLeftAlone) {
  QdUIModel* view = View();
  ASSERT_NE(view, nullptr);
  // Held by the test and not by the fixture, so that it can be destroyed while the view still
  // lists it.
  auto lent = std::make_unique<FakeActor>();
  lent->guid = Kt::GUID::Create();
  lent->name = L"Lent";
  services_.actors[lent->guid] = lent.get();
  FakeActor& source = Actor(NiPoint3(), L"Source");
  ASSERT_TRUE(view->AddPetActor("lent", lent.get(), false, false));
  ASSERT_TRUE(view->AddPlayerActor("copy", &source, true, false));
  IActor* copy = view->GetPlayerActor("copy");
  ASSERT_NE(copy, nullptr);
  // Taking the actor out of the world's map and destroying it leaves nothing behind a stored
  // pointer, so the view has to ask the world by GUID before it touches an actor. The copy below
  // only leaves the map, which must have the same effect.
  services_.actors.erase(lent->guid);
  lent.reset();
  services_.actors.erase(copy->GetPilotGuid());

  view->Update(1.0f, 0.1f);
  view->Rotate(0.0f, 0.0f, 10.0f);
  view->Render(&renderer_.Wrapper(), POINT2());
  EXPECT_TRUE(services_.drawn.empty());
  EXPECT_TRUE(services_.updated.empty());
  EXPECT_EQ(view->GetPetActor("lent"), nullptr);
  EXPECT_EQ(view->GetPlayerActor("copy"), nullptr);
  // The entries themselves remain: getting the actor gives null, but its name can still be
  // deleted.
  EXPECT_TRUE(view->DelPetActor("lent"));
  EXPECT_TRUE(view->DelPlayerActor("copy"));
}

// A copy's model hangs under its actor's node, which stands where the
// source stood until the actor next updates; the camera is fitted on the
// model at once, so the model must be at the view's origin already.
TEST_F(UIModelTest, ACopyStandsAtTheOriginBeforeItsFirstUpdate) {
  QdUIModel* view = View();
  ASSERT_NE(view, nullptr);
  FakeActor& source = Actor(NiPoint3(120, 80, 25), L"Source");
  NiPointer<NiNode> holder = new NiNode;
  NiPointer<NiNode> model = Model();
  holder->AttachChild(model);
  // The model's world position is now (120, 80, 25), inherited from the node above it, although
  // its own translation is zero.
  holder->SetTranslate(NiPoint3(120, 80, 25));
  holder->Update(0.0f);
  // Makes the services use this model for the next copy; it is cleared again right after the copy
  // is made.
  services_.copyRoot = model;
  ASSERT_TRUE(view->AddPlayerActor("copy", &source, true, false));
  services_.copyRoot = nullptr;
  const NiPoint3 at = model->GetWorldTranslate();
  EXPECT_FLOAT_EQ(at.x, 0.0f);
  EXPECT_FLOAT_EQ(at.y, 0.0f);
  EXPECT_FLOAT_EQ(at.z, 0.0f);
  view->FitCamera(model, QdUIModel::FitSettings{0.5f, 0.5f, 0.0f, 1}, 1.0f);
  EXPECT_NEAR(view->Camera()->GetTranslate().x, 0.0f, 1e-4) << "the camera aims at the view's origin";
}

// A step moves the orthographic zoom within its bounds and leaves the
// camera alone; bounds never set hold every zoom at 0.
TEST_F(UIModelTest, AZoomStepStaysWithinTheBounds) {
  QdUIModel* view = View(true);
  ASSERT_NE(view, nullptr);
  view->Zoom(5.0f);
  EXPECT_EQ(view->OrthoZoom(), 0.0f);
  // A copy of the frustum, whereas the one taken after the zooms refers to the camera's current
  // one; a reference here would compare the frustum with itself.
  const NiViewFrustum before = view->Camera()->GetViewFrustum();
  view->SetOrthoZoomMinMax(-300.0f, 300.0f);
  // The steps add up and stop at the bounds: 210, then 420 cut to 300, then 250, then -750 cut to
  // -300.
  const struct {
    float step;
    float zoom;
  } kCases[] = {{210.0f, 210.0f}, {210.0f, 300.0f}, {-50.0f, 250.0f}, {-1000.0f, -300.0f}};
  for (const auto& c : kCases) {
    view->Zoom(c.step);
    EXPECT_EQ(view->OrthoZoom(), c.zoom) << "step " << c.step;
  }
  const NiViewFrustum& after = view->Camera()->GetViewFrustum();
  EXPECT_EQ(after.m_fLeft, before.m_fLeft);
  EXPECT_EQ(after.m_fTop, before.m_fTop);
}

TEST_F(UIModelTest, TheCameraFitsAModelIntoTheView) {
  QdUIModel* view = View(true);
  ASSERT_NE(view, nullptr);
  NiPointer<NiNode> box = Model();
  QdUIModel::FitSettings fit;
  fit.centreX = 0.5f;
  fit.centreY = 0.25f;
  fit.size = 1.0f;
  fit.mode = 2;
  view->FitCamera(box, fit, 1.0f);
  // The quad's radius is sqrt(2): fitted size 2.414..., frustum 2.2 times
  // as high and twice as wide, the centre a quarter of it from the top.
  const float s = std::sqrt(2.0f) + 1.0f;
  EXPECT_NEAR(view->FittedSize(), s, 1e-5);
  // In numbers, s is about 2.414 and the frustum 5.311 high: top 1.328, bottom -3.983. The width
  // is 10.623, as the view of 64 x 32 is twice as wide as high. The camera stands 7.243 in front
  // of the model and 2.414 up.
  const NiViewFrustum& frustum = view->Camera()->GetViewFrustum();
  EXPECT_NEAR(frustum.m_fTop, 2.2f * s * 0.25f, 1e-4);
  EXPECT_NEAR(frustum.m_fBottom, -2.2f * s * 0.75f, 1e-4);
  EXPECT_NEAR(frustum.m_fRight - frustum.m_fLeft, 2.2f * s * 2.0f, 1e-4);
  EXPECT_NEAR(view->Camera()->GetTranslate().y, -3 * s, 1e-4);
  EXPECT_NEAR(view->Camera()->GetTranslate().z, s, 1e-4);
}

}  // namespace

namespace {

// The camera of a fitted view looks along +y from in front of the model:
// a shift of -20 brings the model 20 units nearer, whatever its name.
TEST_F(UIModelTest, AShiftMovesTheModelsAlongTheViewDirection) {
  QdUIModel* view = View(true);
  ASSERT_NE(view, nullptr);
  NiPointer<NiNode> box = Model();
  ASSERT_TRUE(view->AddNIF("PreviewObject", box, false, false, false));
  // The model was added without a fit, so the camera is placed here, before its direction is read;
  // the shift follows that direction.
  view->FitCamera(box, QdUIModel::FitSettings{0.5f, 0.5f, 0.0f, 2}, 2.0f);
  const NiPoint3 direction = view->Camera()->GetWorldDirection();
  NiNode* placed = view->GetNIF("PreviewObject");
  const NiPoint3 before = placed->GetTranslate();
  view->ShiftModel(-20.0f);
  const NiPoint3 moved = placed->GetTranslate() - before;
  EXPECT_NEAR(moved.x, -20.0f * direction.x, 1e-4);
  EXPECT_NEAR(moved.y, -20.0f * direction.y, 1e-4);
  EXPECT_NEAR(moved.z, -20.0f * direction.z, 1e-4);
  // The direction has length 1, so a shift of -20 moves the model by 20 units, against the way the
  // camera looks.
  EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y + moved.z * moved.z), 20.0f, 1e-3);
}

}  // namespace
