/*
 * Checks the follow camera: how wheel and drag change the placement, how the camera is set behind
 * its actor, how walls hold it back and how objects in its line of sight fade. The input tests go
 * through the manager, which hands events to the mode it holds; others build the mode directly and
 * call a single step. Placement, zoom and smoothing live in the program-wide settings, so they
 * must be in place before the mode is created. Wall and fade tests also need their scene graphs
 * updated first, because the geometry is tested in world space.
 */
#include <gtest/gtest.h>

#include "client/world/camera/QdCameraInput.h"
#include "client/world/camera/QdCameraModeFollow.h"
#include "client/world/camera/tests/CameraTestSupport.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/NiProperty.h"
#include "engine/scene/NiTriShape.h"

namespace {

QdCameraInput AxisInput(uint32_t semantic, int32_t value) {
  QdCameraInput input;
  input.uiSemantic = semantic;
  input.iValue = value;
  return input;
}

// One triangle under a node of the name (the wall's name).
NiPointer<NiNode> WallNode(const char* name, const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2) {
  // The name sits on the node and not on the shape, and the wall tables are keyed by it.
  NiPointer<NiNode> node = new NiNode;
  node->SetName(name);
  node->AttachChild(new NiTriShape(3, new NiPoint3[3]{p0, p1, p2}, nullptr, nullptr, nullptr, 0, 0, 1,
                                   new uint16_t[3]{0, 1, 2}));
  return node;
}

// A wall in the plane x = 10 whose normal points to -x.
NiPointer<NiNode> BlockerAtTen(const char* name) {
  // The order of the points decides the side: the edges (0, 100, 200) and (0, 200, 0) have the
  // cross product (-40000, 0, 0). Swapping two points would turn the normal to +x and reverse
  // which crossings are stopped.
  return WallNode(name, NiPoint3(10, -100, -100), NiPoint3(10, 0, 100), NiPoint3(10, 100, -100));
}

// An actor that counts the reads of its floor (one per translate step).
class FloorCountingActor : public FakeActionActor {
 public:
  NiPoint3 GetLastFloorPos() const override {
    ++floorReads;
    return FakeActionActor::GetLastFloorPos();
  }
  // Mutable because the floor is read through a const method.
  mutable int floorReads = 0;
};

class FollowCameraTest : public CameraTest {
 protected:
  // The placements are set here, after the base fixture has reset the settings and before a test
  // builds a mode. With the path along +x, behind the actor means towards -x.
  FollowCameraTest() {
    UseStandardPlacements();
    player.actor.pathNormal = NiPoint3(1, 0, 0);
  }

  // The cast is unchecked, so this may be called only after the manager has been given
  // CAMERA_FOLLOW.
  QdCameraModeFollow& Follow() { return *static_cast<QdCameraModeFollow*>(manager.GetCameraMode()); }

  // As a member of the derived fixture it is destroyed before the camera, the world and the actor
  // that its mode uses.
  QdCameraMan manager;
};

}  // namespace

TEST_F(FollowCameraTest, WheelZoomsInWholeStepsOfTwenty) {
  // Without this function the mode refuses input, even though no button matters for the wheel.
  CameraSeams::Get().mouseButtonDown = [](int) { return false; };
  manager.SetCamera(camera);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  const float zoom = QdCameraMan::GetCameraZoom();
  // 19 is short of one step, so the zoom stays, but the event still counts as handled.
  EXPECT_TRUE(manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_WHEEL, 19)));
  EXPECT_EQ(QdCameraMan::GetCameraZoom(), zoom);
  EXPECT_TRUE(manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_WHEEL, 120)));
  // 120 / 20 = 6 steps of 0.01 each; turning the wheel forward brings the camera nearer.
  EXPECT_FLOAT_EQ(QdCameraMan::GetCameraZoom(), zoom - 0.06f);
  EXPECT_TRUE(manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_WHEEL, -1200)));
  // 60 steps back would add 0.6 to the 0.44 reached so far; the 1.04 is cut to 1.
  EXPECT_EQ(QdCameraMan::GetCameraZoom(), 1.0f);  // held within the zoom bounds
}

TEST_F(FollowCameraTest, InputNeedsTheInputManagerAndAFreeCamera) {
  manager.SetCamera(camera);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  EXPECT_FALSE(manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_WHEEL, 120)));
  CameraSeams::Get().mouseButtonDown = [](int) { return true; };
  // The button function is now present, so being fixed is the only reason left for refusing.
  Follow().SetFixed(true);
  EXPECT_FALSE(manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_WHEEL, 120)));
}

// With button 1 held, the vertical axis raises the far placement by a
// hundredth of the delta over two; the first value gives no delta.
TEST_F(FollowCameraTest, DragRaisesTheFarPlacement) {
  CameraSeams::Get().mouseButtonDown = [](int button) { return button == 1; };
  manager.SetCamera(camera);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  EXPECT_FALSE(manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_AXIS_Y, 100)));
  EXPECT_EQ(QdCameraMan::Settings().m_fUp, 0.0f);
  manager.ProcessInput(AxisInput(QdCameraInput::SEMANTIC_AXIS_Y, 200));
  const QdCameraSettings& settings = QdCameraMan::Settings();
  EXPECT_FLOAT_EQ(settings.m_fUp, 0.5f);
  // The far placement moves between zoomed out and raised: 500 + (600 - 500) x 0.5 = 550.
  EXPECT_FLOAT_EQ(settings.m_kFarInfo.m_fDistance, 550.0f);
  // The current distance follows at once, as the zoom of 0.5 now spans 100 to 550 instead of 100
  // to 500: 325.
  EXPECT_FLOAT_EQ(settings.m_kCurrentInfo.m_fDistance, 100.0f + 450.0f * 0.5f);
}

// Without smoothing one update places the camera: behind the actor by 300
// along the path and 55 up (the zoom halfway between 20 and 90), at floor
// height while the jump stays under the jump height; above it the camera
// rises by 0.3 of the jump.
TEST_F(FollowCameraTest, JumpsUnderTheJumpHeightKeepTheFloorHeight) {
  QdCameraMan::Settings().m_bSmoothMove = false;
  manager.SetCamera(camera);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  player.actor.lastFloor = NiPoint3(0, 0, 0);
  player.actor.position = NiPoint3(0, 0, 50);
  player.actor.jumpAccumHeight = 50.0f;
  Follow().Update(0.1f);
  EXPECT_EQ(camera->GetTranslate(), NiPoint3(-300, 0, 55));
  player.actor.position = NiPoint3(0, 0, 150);
  player.actor.jumpAccumHeight = 150.0f;
  Follow().Update(0.1f);
  // The 105 taken off is 0.7 of the jump of 150. What remains is 45 of the jump plus the camera
  // height of 55, so z is 100.
  EXPECT_FLOAT_EQ(camera->GetTranslate().z, 150.0f + 55.0f - 105.0f);
}

TEST_F(FollowCameraTest, RefreshStopsAfterAHundredRounds) {
  FloorCountingActor actor;
  actor.pathNormal = NiPoint3(0, 1, 0);
  // The mode is built without the manager, so the default placement applied by the fixture still
  // holds: 300 back and 50 up, not the zoomed height of 55.
  QdCameraModeFollow follow(camera, &actor);
  const bool smooth = QdCameraMan::Settings().m_bSmoothMove;
  follow.RefreshCameraPosition();
  // One floor read belongs to one round, so the count shows that the limit ended the loop.
  EXPECT_EQ(actor.floorReads, 100);
  // The refresh must leave the shared smoothing flag and speed as it found them, or later updates
  // would move differently.
  EXPECT_EQ(QdCameraMan::Settings().m_bSmoothMove, smooth);
  EXPECT_FLOAT_EQ(QdCameraMan::Settings().m_afCameraSpeed[1], 7.0f);
  EXPECT_EQ(camera->GetTranslate(), NiPoint3(0, -300, 50));
}

// A map's minimum distance never lowers the lower zoom bound below its old
// value of 0; the maximum distance caps the upper one.
TEST_F(FollowCameraTest, ZoomLimitsComeFromTheAdjustDistances) {
  QdCameraModeFollow follow(camera, &player.actor);
  QdCameraAdjustInfo info;
  info.m_fMinDistance = 200.0f;
  info.m_fMaxDistance = 300.0f;
  follow.SetAdjustInfo(info);
  EXPECT_EQ(follow.GetAdjustInfo().m_fZoomMin, 0.0f);
  // The zoom runs from distance 100 to 500, so a maximum of 300 gives (300 - 100) / 400 = 0.5.
  EXPECT_FLOAT_EQ(follow.GetAdjustInfo().m_fZoomMax, 0.5f);
  EXPECT_FLOAT_EQ(QdCameraMan::GetCameraZoom(), 0.5f);
}

TEST_F(FollowCameraTest, WallsAreSortedIntoActivePendingAndTheWallTable) {
  NiPointer<NiNode> root = new NiNode;
  root->SetName("camera_walls");
  root->AttachChild(BlockerAtTen("c_wall_section_01"));
  root->AttachChild(BlockerAtTen("c_wall_section_02"));
  root->AttachChild(BlockerAtTen("c_wall_section"));
  root->AttachChild(BlockerAtTen("blocker"));
  NiPointer<NiNode> empty = new NiNode;
  empty->SetName("empty");
  // The shape has no triangles and so yields no plane; its node must appear in neither table.
  empty->AttachChild(new NiTriShape(3, new NiPoint3[3], nullptr, nullptr, nullptr, 0, 0, 0, nullptr));
  root->AttachChild(empty);
  root->Update(0.0f);
  // The mode collects the walls while it is being set, so the root has to be known to the world
  // before SetCameraMode.
  world.wallRoot = root;
  manager.SetCamera(camera);
  manager.SetCameraMode(QdCameraMan::CAMERA_FOLLOW, &player.actor, nullptr);
  QdCameraModeFollow& follow = Follow();
  EXPECT_EQ(follow.GetActivePlanes().count("c_wall_section_01"), 1u);
  EXPECT_EQ(follow.GetActivePlanes().count("blocker"), 1u);
  EXPECT_EQ(follow.GetPendingPlanes().count("c_wall_section_02"), 1u);
  EXPECT_EQ(follow.GetPendingPlanes().count("c_wall_section"), 1u);
  EXPECT_EQ(follow.GetActivePlanes().count("empty") + follow.GetPendingPlanes().count("empty"), 0u);
  // Only the wall without the section name enters this table; the active section 01 does not.
  ASSERT_EQ(follow.GetWalls().size(), 1u);
  EXPECT_EQ(follow.GetWalls().begin()->first, "blocker");

  EXPECT_TRUE(follow.RemoveCameraWall("c_wall_section_02"));
  EXPECT_EQ(follow.GetRemovedPlanes().count("c_wall_section_02"), 1u);
  // A name found nowhere answers true as long as there are walls.
  EXPECT_TRUE(follow.RemoveCameraWall("no_such_wall"));
  EXPECT_EQ(follow.GetRemovedPlanes().size(), 1u);
  // A null name is refused even though there are walls.
  EXPECT_FALSE(follow.RemoveCameraWall(nullptr));
  EXPECT_TRUE(follow.RecoverCameraWall("no_such_wall"));
  EXPECT_EQ(follow.GetRemovedPlanes().size(), 1u);
  EXPECT_TRUE(follow.RecoverCameraWall("c_wall_section_02"));
  // A recovered wall becomes active, although it was pending when it was removed.
  EXPECT_EQ(follow.GetActivePlanes().count("c_wall_section_02"), 1u);
  // The removed table is empty now, so the answer is false; while it still held a wall, even an
  // unknown name got true.
  EXPECT_FALSE(follow.RecoverCameraWall("c_wall_section_02"));
}

TEST_F(FollowCameraTest, RemovingNeedsAnActiveWall) {
  NiPointer<NiNode> root = new NiNode;
  root->AttachChild(BlockerAtTen("c_wall_section_02"));
  root->Update(0.0f);
  QdCameraModeFollow follow(camera, &player.actor);
  follow.CollectCameraWalls(root);
  // The wall is known but only pending, and with no active wall the removal fails whatever the
  // name.
  EXPECT_FALSE(follow.RemoveCameraWall("c_wall_section_02"));
}

TEST_F(FollowCameraTest, CrossingAWallInOneFrameIsHeldOnIt) {
  NiPointer<NiNode> root = BlockerAtTen("blocker");
  root->Update(0.0f);
  QdCameraModeFollow follow(camera, &player.actor);
  follow.CollectCameraWalls(root);
  // The first point is the new one and the second the old one. The path from x = 5 to x = 15 goes
  // against the normal and meets the triangle at (10, 0, 0), where the target is held.
  const NiPoint3 held = follow.AdjustTargetByWall(NiPoint3(15, 0, 0), NiPoint3(5, 0, 0));
  EXPECT_NEAR(held.x, 10.0f, 1e-4f);
  EXPECT_NEAR(held.y, 0.0f, 1e-4f);
  // Back from the far side, and far away from the wall: not stopped.
  EXPECT_EQ(follow.AdjustTargetByWall(NiPoint3(5, 0, 0), NiPoint3(15, 0, 0)), NiPoint3(5, 0, 0));
  // This path crosses the triangle at the same point, but the new position is too far from the
  // wall to be held.
  EXPECT_EQ(follow.AdjustTargetByWall(NiPoint3(5000, 0, 0), NiPoint3(5, 0, 0)), NiPoint3(5000, 0, 0));
  QdCameraMan::Settings().m_bUseCameraWall = false;
  EXPECT_EQ(follow.AdjustTargetByWall(NiPoint3(15, 0, 0), NiPoint3(5, 0, 0)), NiPoint3(15, 0, 0));
}

namespace {

// An occluder in the plane x = -50 between the actor's centre at the origin
// and a camera at x = -100; its own alpha property tests against 128.
class OccluderFadeTest : public FollowCameraTest {
 protected:
  OccluderFadeTest() {
    NiPointer<NiNode> center = new NiNode;
    center->SetName("p_ef_center");
    // The line of sight runs from the camera to this node, which stays at the origin.
    actorRoot->AttachChild(center);
    actorRoot->Update(0.0f);
    player.actor.nifRoot = actorRoot;
    // The line along the x axis passes the triangle at y = 0, z = 0. That is inside, since the
    // slanted edge is y + z = 10.
    occluder = new NiTriShape(3, new NiPoint3[3]{NiPoint3(-50, -10, -10), NiPoint3(-50, -10, 20), NiPoint3(-50, 20, -10)},
                              nullptr, nullptr, nullptr, 0, 0, 1, new uint16_t[3]{0, 1, 2});
    ownAlpha = new NiAlphaProperty;
    ownAlpha->SetTestRef(128);
    ownMaterial = new NiMaterialProperty;
    occluder->AttachProperty(ownAlpha);
    occluder->AttachProperty(ownMaterial);
    fadeRoot->AttachChild(occluder);
    fadeRoot->Update(0.0f);
    // The entry is keyed by the node above the shape, and 0.3 is the alpha at which the fade ends.
    world.fadeTable[fadeRoot] = SCameraAlphaFade{true, 0.3f};
    LookFrom(NiPoint3(-100, 0, 0));
  }

  // The update carries the new position into the world transform; without it the pick would still
  // start from the old place.
  void LookFrom(const NiPoint3& position) {
    camera->SetTranslate(position);
    camera->Update(0.0f);
  }
  // This reads whichever material is attached at the moment, the fade's or the object's own.
  float Alpha() const {
    return static_cast<NiMaterialProperty*>(occluder->FindProperty(NiProperty::MATERIAL))->GetAlpha();
  }
  uint8_t TestRef() const {
    return static_cast<NiAlphaProperty*>(occluder->FindProperty(NiProperty::ALPHA))->GetTestRef();
  }

  NiPointer<NiNode> actorRoot = new NiNode;
  NiPointer<NiNode> fadeRoot = new NiNode;
  NiPointer<NiTriShape> occluder;
  // These references keep the object's own properties alive while they are detached and let the
  // tests compare by identity.
  NiPointer<NiAlphaProperty> ownAlpha;
  NiPointer<NiMaterialProperty> ownMaterial;
};

}  // namespace

TEST_F(OccluderFadeTest, FadesDownInSevenTenthsAndBackWithItsOwnProperties) {
  QdCameraModeFollow follow(camera, &player.actor);
  // The first update only starts the fade: it exchanges the properties and takes 0 as the starting
  // time.
  follow.UpdateOccluderFade(0.0f, 0.0f);
  ASSERT_EQ(follow.GetFadeStates().size(), 1u);
  EXPECT_NE(occluder->FindProperty(NiProperty::ALPHA), ownAlpha);
  const auto* faded = static_cast<NiAlphaProperty*>(occluder->FindProperty(NiProperty::ALPHA));
  EXPECT_TRUE(faded->GetAlphaBlending());
  EXPECT_EQ(faded->GetTestMode(), NiAlphaProperty::TEST_GREATEREQUAL);
  EXPECT_EQ(faded->GetExtraValue(), static_cast<uint32_t>(-8));
  for (float time : {0.35f, 0.7f}) {
    follow.UpdateOccluderFade(time, 0.0f);
    // Alpha falls by 1 per second, giving 0.65 and then 0.3, so the way from 1 takes 0.7 seconds.
    EXPECT_NEAR(Alpha(), 1.0f - time, 1e-5f);
    EXPECT_LE(TestRef(), 128);
  }
  // The product is 76.5 and the fraction is cut off.
  EXPECT_EQ(TestRef(), 76);  // 255 x 0.3

  // From here the line of sight runs along x = 0 and misses the occluder's plane.
  LookFrom(NiPoint3(0, -100, 0));
  // Restoring starts at this update, so the time since 0.7 doesn't count: 0.3 + 0.35 = 0.65 at
  // 1.35, and the full 1 at 1.7.
  follow.UpdateOccluderFade(1.0f, 0.0f);
  follow.UpdateOccluderFade(1.35f, 0.0f);
  EXPECT_NEAR(Alpha(), 0.65f, 1e-5f);
  EXPECT_LE(TestRef(), 128);
  follow.UpdateOccluderFade(1.7f, 0.0f);
  EXPECT_TRUE(follow.GetFadeStates().empty());
  EXPECT_EQ(occluder->FindProperty(NiProperty::ALPHA), ownAlpha);
  EXPECT_EQ(occluder->FindProperty(NiProperty::MATERIAL), ownMaterial);
}

TEST_F(OccluderFadeTest, HitAgainWhileRestoringTurnsBackKeepingItsOwnProperties) {
  auto follow = std::make_unique<QdCameraModeFollow>(camera, &player.actor);
  follow->UpdateOccluderFade(0.0f, 0.0f);
  follow->UpdateOccluderFade(0.7f, 0.0f);
  LookFrom(NiPoint3(0, -100, 0));
  follow->UpdateOccluderFade(1.0f, 0.0f);
  follow->UpdateOccluderFade(1.2f, 0.0f);
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
  LookFrom(NiPoint3(-100, 0, 0));
  follow->UpdateOccluderFade(1.3f, 0.0f);
  // The turn keeps the alpha reached at 1.2 and starts anew from 1.3, so nothing jumps; 0.1 second
  // later it is 0.4.
  EXPECT_NEAR(Alpha(), 0.5f, 1e-5f);
  follow->UpdateOccluderFade(1.4f, 0.0f);
  EXPECT_NEAR(Alpha(), 0.4f, 1e-5f);
  ASSERT_EQ(follow->GetFadeStates().size(), 1u);
  EXPECT_FALSE(follow->GetFadeStates().begin()->second.m_bRestoring);
  // Saving again at the turn would have stored the fade's property here, and the object could
  // never get its own back.
  EXPECT_EQ(follow->GetFadeStates().begin()->second.m_spSavedAlpha, ownAlpha);
  // A camera that goes while the object is faded leaves it faded.
  follow.reset();
  EXPECT_NE(occluder->FindProperty(NiProperty::ALPHA), ownAlpha);
  EXPECT_NE(occluder->FindProperty(NiProperty::ALPHA), nullptr);
  EXPECT_NEAR(Alpha(), 0.4f, 1e-5f);
}

TEST_F(OccluderFadeTest, NothingFadesWithoutTheActorsCentreNode) {
  // The occluder still stands in the line of sight, so the missing node alone prevents the fade.
  player.actor.nifRoot = nullptr;
  QdCameraModeFollow follow(camera, &player.actor);
  follow.UpdateOccluderFade(0.0f, 0.0f);
  EXPECT_TRUE(follow.GetFadeStates().empty());
}
