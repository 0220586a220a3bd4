/*
 * Runs the camera modes one at a time on the fixture's engine camera and reads the outcome from
 * the camera's transform, the shared frustum and the mode's own getters. A test prepares the
 * world, the actor and the settings before it builds the mode, since some constructors already
 * write the shared frustum or the shared speed table. ProcessInput takes the wishes and Update
 * then moves the camera. Where a blend or an aim matters rather than the movement, the camera
 * starts within the smoothing's rest of its goal and must stay there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/world/camera/QdCameraInput.h"
#include "client/world/camera/QdCameraModeAni.h"
#include "client/world/camera/QdCameraModeBox.h"
#include "client/world/camera/QdCameraModeCircle.h"
#include "client/world/camera/QdCameraModeEvent.h"
#include "client/world/camera/QdCameraModeFree.h"
#include "client/world/camera/QdCameraModeMovie.h"
#include "client/world/camera/tests/CameraTestSupport.h"
#include "engine/animation/NiActorManager.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/scene/NiNode.h"
#include "engine/scene/tests/RenderTestClasses.h"
#include "engine/system/NiMessageBox.h"

namespace {

constexpr float kModesPi = 3.141592f;

QdCameraInput ModeInput(uint32_t semantic, int32_t value) {
  QdCameraInput input;
  input.uiSemantic = semantic;
  input.iValue = value;
  return input;
}

// The semantic keeps its default, so a mode can know this input only by its device and key.
QdCameraInput KeyInput(uint32_t key, bool pressed) {
  QdCameraInput input;
  input.uiDevice = QdCameraInput::DEVICE_KEYBOARD;
  input.uiKey = key;
  input.bPressed = pressed;
  return input;
}

// A quaternion and its negative are the same rotation, and the one read back from the matrix may
// carry either sign, so it is flipped to the expected one's side first: four times 0.5 against
// four times -0.5 gives a dot product of -1 and a sign of -1. The expected quaternion must have
// unit length.
void ExpectSameRotation(const NiQuaternion& expected, const NiMatrix3& actual) {
  NiQuaternion read;
  read.FromRotation(actual);
  const float sign = NiQuaternion::Dot(expected, read) < 0.0f ? -1.0f : 1.0f;
  EXPECT_NEAR(read.w * sign, expected.w, 1e-4f);
  EXPECT_NEAR(read.x * sign, expected.x, 1e-4f);
  EXPECT_NEAR(read.y * sign, expected.y, 1e-4f);
  EXPECT_NEAR(read.z * sign, expected.z, 1e-4f);
}

// The hook is a plain function pointer and can't carry a test's own list, so the texts land here;
// a test clears the list before it installs the hook.
std::vector<std::string> g_kModeBoxes;
int RecordModeBox(const char* text, const char*, unsigned int) {
  g_kModeBoxes.emplace_back(text);
  return 0;
}

}  // namespace

using CameraModesTest = CameraTest;

// The desired position 470 behind an actor at y = -430 lies at y = -900:
// 435 / 535 of the way from the far shot (y -1335) to the near one (-800).
// A camera already there (within the smoothing's rest) keeps its place and
// takes the blended rotation.
TEST_F(CameraModesTest, BoxBlendsTheShotsByTheDesiredDepth) {
  player.actor.pathNormal = NiPoint3(0, 1, 0);
  player.actor.position = NiPoint3(0, -430, 0);
  const float t = 435.0f / 535.0f;
  // The height falls from 224 at the far shot to 125 at the near one: t is about 0.813, so it is
  // 224 - 99 x 0.813 = 143.5 here.
  camera->SetTranslate(NiPoint3(0.1f, -900.0f, 224.0f - 99.0f * t));
  camera->Update(0.0f);
  QdCameraModeBox box(camera, &player.actor);
  ASSERT_TRUE(box.Update(0.1f));
  EXPECT_FLOAT_EQ(camera->GetTranslate().y, -900.0f);
  // The far shot is the first argument, so t = 0 would give it unchanged and t = 1 the near shot.
  NiQuaternion expected = NiQuaternion::FastSlerp(t, NiQuaternion(0.5368f, 0.4599f, 0.5356f, 0.4599f),
                                              NiQuaternion(0.51f, 0.4906f, 0.5075f, 0.4894f));
  expected.Normalize();
  ExpectSameRotation(expected, camera->GetRotate());
}

TEST_F(CameraModesTest, BoxBeyondTheFarShotUsesTheFarShot) {
  player.actor.pathNormal = NiPoint3(0, 1, 0);
  player.actor.position = NiPoint3(500, -1030, 0);  // desired (500, -1500)
  // The desired point lies 359.9 further along x and 165 further back than this place, yet the
  // camera must not move: both are held to the far shot's limits.
  camera->SetTranslate(NiPoint3(140.1f, -1335.0f, 224.0f));
  camera->Update(0.0f);
  QdCameraModeBox box(camera, &player.actor);
  ASSERT_TRUE(box.Update(0.1f));
  EXPECT_EQ(camera->GetTranslate(), NiPoint3(140.1f, -1335.0f, 224.0f));
  NiQuaternion far(0.5368f, 0.4599f, 0.5356f, 0.4599f);
  // The rounded constants have a length of about 0.9990. Unscaled, w would be 0.5368 instead of
  // 0.5373, which is more than the tolerance of 1e-4 allows.
  far.Normalize();
  ExpectSameRotation(far, camera->GetRotate());
}

// Six degrees of drag while rotating: the turn is spent in halves until a
// half falls below 0.01 radian.
TEST_F(CameraModesTest, FreeCameraSpendsAYawInHalves) {
  QdCameraModeFree free(camera);
  free.ProcessInput(ModeInput(QdCameraInput::SEMANTIC_ROTATE_BUTTON, 1));
  free.ProcessInput(ModeInput(QdCameraInput::SEMANTIC_AXIS_X, 10));
  EXPECT_EQ(free.GetPendingYaw(), 0.0f);  // no earlier value: no delta
  free.ProcessInput(ModeInput(QdCameraInput::SEMANTIC_AXIS_X, 16));
  // One unit of the axis is one degree and only the difference counts: 16 - 10 = 6 degrees, about
  // 0.1047 radian.
  const float yaw = 6.0f * kModesPi / 180.0f;
  EXPECT_FLOAT_EQ(free.GetPendingYaw(), yaw);
  EXPECT_EQ(free.GetRotateFlags(), QdCameraModeFree::ROTATE_YAW);
  // The manager updates the camera between the mode's updates.
  for (float left : {yaw / 2, yaw / 4, yaw / 8}) {
    EXPECT_TRUE(free.Update(0.0f));
    camera->Update(0.0f);
    EXPECT_FLOAT_EQ(free.GetPendingYaw(), left);
  }
  // About 0.0131 radian is left. This update still turns by it, but its half, 0.0065, is below the
  // limit, so the remainder is dropped and the flag is cleared.
  EXPECT_TRUE(free.Update(0.0f));
  camera->Update(0.0f);
  EXPECT_EQ(free.GetPendingYaw(), 0.0f);
  EXPECT_EQ(free.GetRotateFlags(), 0u);
  EXPECT_FALSE(free.Update(0.0f));
  // The view turned about -z by the whole drag.
  const NiPoint3 view = camera->GetRotate().GetCol(0);
  // Each update turns by the whole pending angle before halving it, so the turns add up to 1 + 1/2
  // + 1/4 + 1/8 = 15/8 of the drag: 11.25 degrees for these 6.
  EXPECT_NEAR(std::atan2(view.y, view.x), -yaw * 15.0f / 8.0f, 1e-4f);
}

TEST_F(CameraModesTest, FreeCameraCoastsWhileItSlows) {
  QdCameraModeFree free(camera);
  EXPECT_TRUE(free.ProcessInput(KeyInput(1072, true)));
  EXPECT_FALSE(free.ProcessInput(KeyInput(1000, true)));
  EXPECT_TRUE(free.Update(1.0f));
  EXPECT_FLOAT_EQ(free.GetCurrentSpeed(), 100.0f);
  EXPECT_NEAR(camera->GetTranslate().x, 100.0f, 1e-3f);  // forward is the view axis x
  free.ProcessInput(KeyInput(1072, false));
  // The speed changes before the move: it drops from 100 to 50, and 50 x 0.5 adds 25. Moving first
  // would have put the camera at 150.
  EXPECT_TRUE(free.Update(0.5f));
  EXPECT_FLOAT_EQ(free.GetCurrentSpeed(), 50.0f);
  EXPECT_NEAR(camera->GetTranslate().x, 125.0f, 1e-3f);
  EXPECT_FALSE(free.Update(0.5f));  // stopped
  EXPECT_EQ(free.GetCurrentSpeed(), 0.0f);
}

// The sides are sin(61.9 / 2) = 0.51429, not tan(30.95) = 0.59970; the
// vertical ones over the aspect 1024 / 768.
TEST_F(CameraModesTest, FreeCameraFieldOfViewUsesTheSineOfHalfTheAngle) {
  // The renderer must exist before the mode is built, because the constructor sets the frustum at
  // once, using the renderer's aspect.
  scenetest::TestRenderer renderer(1024, 768);
  QdCameraModeFree free(camera);
  const NiViewFrustum& frustum = camera->GetViewFrustum();
  EXPECT_NEAR(frustum.m_fRight, 0.51429f, 1e-5f);
  EXPECT_NEAR(frustum.m_fLeft, -0.51429f, 1e-5f);
  EXPECT_NEAR(frustum.m_fTop, 0.51429f * 768.0f / 1024.0f, 1e-5f);
  EXPECT_EQ(CameraFrustum().m_fRight, frustum.m_fRight);
}

TEST_F(CameraModesTest, EventCameraWithoutDurationJumpsToItsEnd) {
  QdCameraModeEvent event(camera);
  event.SetTargetPos(NiPoint3(0, 0, 0));
  event.StartMoveCamera(0.0f, 100.0f, 0.0f, 0.0f, 0.0f);
  // Starting only arms the move; even without a duration the camera waits for the next Update,
  // which places it and ends the move in one call.
  EXPECT_EQ(event.GetState(), QdCameraModeEvent::STATE_MOVING);
  EXPECT_TRUE(event.Update(0.0f));
  EXPECT_EQ(event.GetState(), QdCameraModeEvent::STATE_IDLE);
  EXPECT_EQ(camera->GetTranslate(), NiPoint3(-100, 0, 0));
}

// Half way through two seconds the cubic has covered half the path.
TEST_F(CameraModesTest, EventCameraEasesAlongItsPathFromTheWall) {
  world.hasWallNormal = true;
  world.wallNormal = NiPoint3(0, 1, 0);
  player.actor.position = NiPoint3(0, 0, 70);
  player.actor.lastFloor = NiPoint3(0, 0, 10);
  QdCameraModeEvent event(camera);
  event.SetTargetActor(player.Guid());
  // The height is that of the floor under the actor, 10, and not the actor's own 70.
  EXPECT_EQ(event.GetTargetPos(), NiPoint3(0, 0, 10));
  event.StartMoveCamera(2.0f, 100.0f, 0.0f, 90.0f, 0.0f);
  // -y x 100, turned a quarter about z: +x.
  EXPECT_NEAR(event.GetEndPos().x, 100.0f, 1e-3f);
  EXPECT_NEAR(event.GetEndPos().y, 0.0f, 1e-3f);
  // The move runs on the world's clock; the argument of Update is 0 and plays no part. One of two
  // seconds gives half of the 100 in x and half of the 10 in z.
  world.accumTime = 1.0f;
  event.Update(0.0f);
  EXPECT_NEAR(camera->GetTranslate().x, 50.0f, 1e-3f);
  EXPECT_NEAR(camera->GetTranslate().z, 5.0f, 1e-3f);
}

TEST_F(CameraModesTest, MovieWithoutACameraSaysSoAndStaysInert) {
  g_kModeBoxes.clear();
  NiSetMessageBoxHook(&RecordModeBox);
  {
    QdCameraModeMovie movie(camera, nullptr);
    EXPECT_FALSE(movie.SetAnimation(3, "Done()"));
    EXPECT_TRUE(movie.Update(0.1f));
    EXPECT_EQ(movie.GetMovieCamera(), nullptr);
  }
  // The hook is shared by the whole program, so it is put back for the tests that follow.
  NiSetMessageBoxHook(&NiDefaultMessageBox);
  EXPECT_EQ(g_kModeBoxes, std::vector<std::string>{"Can't Find Camera"});
}

TEST_F(CameraModesTest, MovieTakesObjectZeroOrTheFirstCamera) {
  for (bool named : {false, true}) {
    SCOPED_TRACE(named);
    NiPointer<NiNode> root = new NiNode;
    root->SetName("Scene Root");
    NiPointer<NiNode> holder = new NiNode;
    NiPointer<NiCamera> first = new NiCamera;
    first->SetViewFrustum(NiViewFrustum(-1, 1, 1, -1, 2, 50, false));
    holder->AttachChild(first);
    root->AttachChild(holder);
    // This camera comes after the nested one in the tree, so it can be chosen only for its name.
    NiPointer<NiCamera> second = new NiCamera;
    second->SetName(named ? "object0" : "other");
    root->AttachChild(second);
    NiPointer<NiKFMTool> tool = new NiKFMTool;
    tool->SetModelRoot("Scene Root");
    NiPointer<NiActorManager> manager = new NiActorManager(tool, false);
    ASSERT_TRUE(manager->ChangeNIFRoot(root));
    {
      QdCameraModeMovie movie(camera, manager);
      EXPECT_EQ(movie.GetMovieCamera(), named ? second : first);
      // The far distance is the movie mode's own, not the 50 of the first camera's frustum.
      EXPECT_EQ(CameraFrustum().m_fFar, 100000.0f);
    }
    EXPECT_EQ(CameraFrustum().m_fFar, 5000.0f);
  }
}

TEST_F(CameraModesTest, AniCopiesItsSourceCameraAndRestoresTheFrustum) {
  NiPointer<NiCamera> source = new NiCamera;
  source->SetTranslate(NiPoint3(3, 4, 5));
  // The source's world transform must be current before the mode copies it.
  source->Update(0.0f);
  {
    QdCameraModeAni ani(camera);
    EXPECT_FALSE(ani.Update(0.0f));
    ani.SetSourceCamera(source);
    EXPECT_EQ(CameraFrustum().m_fFar, 100000.0f);
    EXPECT_TRUE(ani.Update(0.0f));
    EXPECT_EQ(camera->GetTranslate(), NiPoint3(3, 4, 5));
    EXPECT_EQ(ani.GetListenerTarget(), nullptr);
  }
  EXPECT_EQ(CameraFrustum().m_fFar, 5000.0f);
}

// The ground under an actor at (300, 400) is found 5 below it; the camera
// stands on the line from the origin through that ground point, 100 beyond
// it and 50 up.
TEST_F(CameraModesTest, CircleStandsOnTheLineFromTheOriginThroughTheActor) {
  QdCameraMan::Settings().m_kCurrentInfo = CameraTest::Info(100.0f, 50.0f, 0.0f);
  player.actor.position = NiPoint3(300, 400, 20);
  world.rayHit = NiPoint3(300, 400, 15);
  NiPoint3 outward(300, 400, 15);
  outward.Unitize();
  // The direction keeps its height part, so the 100 units also lift the camera by about 3: z is 15
  // + 3 + 50 = 68.
  const NiPoint3 nearDesired = NiPoint3(300, 400, 15) + outward * 100.0f + NiPoint3(0.1f, 0, 50);
  camera->SetTranslate(nearDesired);
  camera->Update(0.0f);
  QdCameraModeCircle circle(camera, &player.actor);
  EXPECT_EQ(QdCameraMan::Settings().m_afCameraSpeed[3], 20.0f);
  EXPECT_TRUE(circle.Update(0.1f));
  ASSERT_EQ(world.rays.size(), 1u);
  // The ray starts 10 above the actor's height of 20, and one update casts just one.
  EXPECT_EQ(world.rays[0], NiPoint3(300, 400, 30));
  // Already within the smoothing's rest of the desired point: it stays.
  EXPECT_EQ(camera->GetTranslate(), nearDesired);
}
