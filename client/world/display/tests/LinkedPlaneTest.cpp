/*
 * Exercises the linked planes through the global group manager: how ids are given out, how a band
 * is laid out in space and how its texture frames change. Random draws come from a fixed list and
 * the camera direction is fixed, so each frame and vertex can be predicted. The manager and the
 * random source are shared by the whole process, so the fixture empties the one and restores the
 * other after each test.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <vector>

#include "base/util/Random.h"
#include "client/world/display/QdLinkedPlane.h"
#include "client/world/display/QdLinkedPlaneGroup.h"
#include "client/world/display/QdLinkedPlaneGroupMan.h"
#include "client/world/objects/tests/FakeWorld.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAlphaProperty.h"
#include "engine/scene/NiCamera.h"
#include "engine/scene/NiTriStrips.h"

namespace {

// Draws taken in turn from a list.
class ScriptedDraws : public Kt::RandomSource {
 public:
  explicit ScriptedDraws(std::vector<uint32_t> draws) : draws_(std::move(draws)) {}
  // The index wraps round, so the list can't run out, but it must hold at least one value or the
  // remainder would divide by zero.
  uint32_t Next() override { return draws_[next_++ % draws_.size()]; }

 private:
  std::vector<uint32_t> draws_;
  size_t next_ = 0;
};

// A world whose camera looks along +x (its world direction), frames drawn
// 0, 1, 2, 3, ... in turn.
class LinkedPlaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Kt::InstallRandomSource(&draws_);
    world_.camera = new NiCamera;
    world_.camera->SetRotate(NiMatrix3(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1), NiPoint3(0, -1, 0)));
    world_.camera->Update(0.0f);
    world_.accumTime = 1.0f;
  }
  void TearDown() override {
    // Releasing everything also sets the ids back to 0, which the next test counts on. The earlier
    // random source then returns before draws_ is destroyed.
    g_kLinkedPlaneGroupMan.ReleaseAll();
    Kt::InstallRandomSource(previous_);
  }
  static NiPoint3 Vertex(QdLinkedPlane& plane, int k) { return plane.Geometry()->GetModelData()->GetVertices()[k]; }
  static float FrameU(QdLinkedPlane& plane) { return plane.Geometry()->GetModelData()->GetTextures()[0].x; }

  ScriptedDraws draws_{{0, 1, 2, 3}};
  Kt::RandomSource* previous_ = nullptr;
  FakeWorld world_;
};

TEST_F(LinkedPlaneTest, IdsCountUpAndStartAgainAfterReleasingAll) {
  QdLinkedPlaneGroup* group = g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup();
  EXPECT_EQ(group->GetInstanceID(), 0);
  EXPECT_EQ(g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup()->GetInstanceID(), 1);
  EXPECT_EQ(group->AddNewPlane(0)->GetInstanceID(), 0);
  EXPECT_EQ(group->AddNewPlane(0)->GetInstanceID(), 1);
  // A single release does not free the id for reuse: the next plane gets 2, not 0. ReleaseAllPlane
  // does restart the count.
  group->ReleasePlane(0);
  EXPECT_EQ(group->GetPlane(0), nullptr);
  EXPECT_EQ(group->AddNewPlane(0)->GetInstanceID(), 2);
  group->ReleaseAllPlane();
  EXPECT_EQ(group->AddNewPlane(0)->GetInstanceID(), 0);
  // Id 0 is the group made first, so the group pointer must not be used from here on.
  g_kLinkedPlaneGroupMan.ReleaseLinkedPlaneGroup(0);
  EXPECT_EQ(g_kLinkedPlaneGroupMan.GetLinkedPlaneGroup(0), nullptr);
  g_kLinkedPlaneGroupMan.ReleaseAll();
  EXPECT_EQ(g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup()->GetInstanceID(), 0);
}

TEST_F(LinkedPlaneTest, TheTestReferenceTakesTheLowByteOfANonZeroArgument) {
  QdLinkedPlaneGroup* group = g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup();
  // 300 - 256 = 44. The later call with 0 leaves that value in place.
  group->AddNewPlane(300);
  EXPECT_EQ(group->AlphaProperty()->GetTestRef(), 44);
  group->AddNewPlane(0);
  EXPECT_EQ(group->AlphaProperty()->GetTestRef(), 44);
}

TEST_F(LinkedPlaneTest, TheBandCrossesItsLineAsTheViewSeesIt) {
  QdLinkedPlane* plane = g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup()->AddNewPlane(0);
  plane->SetWidth(2.0f);
  plane->SetStartPos(0, 0, 0);
  plane->SetEndPos(0, 10, 0);
  // View x, band y: a = x cross y = z, b = z cross y = -x.
  const struct {
    // Even corners lie at the start and odd ones at the end. Corners 0 to 3 are offset by the
    // width along a and 4 to 7 along b, forming two crossed strips, each twice the width across.
    int k;
    NiPoint3 at;
  } corners[] = {{0, {0, 0, 2}},  {1, {0, 10, 2}},  {2, {0, 0, -2}}, {3, {0, 10, -2}},
                 {4, {-2, 0, 0}}, {5, {-2, 10, 0}}, {6, {2, 0, 0}},  {7, {2, 10, 0}}};
  for (const auto& c : corners) EXPECT_EQ(Vertex(*plane, c.k), c.at) << c.k;
  const NiBound& bound = plane->Geometry()->GetModelData()->GetBound();
  EXPECT_EQ(bound.m_kCenter, NiPoint3(0, 5, 0));

  // SetEndPos is the call that rebuilds the vertices, so a new start has to be set before the end.
  plane->SetStartPos(0, 0, 5);
  EXPECT_EQ(Vertex(*plane, 0), NiPoint3(0, 0, 2)) << "the start alone rebuilds nothing";
  plane->SetEndPos(10, 0, 5);
  // The band now runs along the view direction, so their cross product is zero and the offsets
  // vanish. The start corners all fall on (0, 0, 5), whose squared length is 25.
  for (int k = 0; k < 8; k += 2) EXPECT_NEAR(Vertex(*plane, k).SqrLength() - 25.0f, 0.0f, 1e-4f) << "seen end-on: a line";
  plane->SetStartPos(3, 3, 3);
  plane->SetEndPos(3, 3, 3);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Vertex(*plane, k), NiPoint3(3, 3, 3)) << "no length: a point, no NaN";
  // Around 3 a float can still tell 5e-7 apart, so the two ends really differ and the length limit
  // is what is being tested.
  plane->SetEndPos(3, 3 + 5e-7f, 3);
  EXPECT_EQ(Vertex(*plane, 0), NiPoint3(3, 3, 3)) << "a length below a millionth counts as none";
}

TEST_F(LinkedPlaneTest, FramesChangeAtMostEveryDelayAndNotWhileDisabled) {
  QdLinkedPlaneGroup* group = g_kLinkedPlaneGroupMan.CreateNewLinkedPlaneGroup();
  QdLinkedPlane* first = group->AddNewPlane(0);
  QdLinkedPlane* second = group->AddNewPlane(0);
  EXPECT_FLOAT_EQ(FrameU(*first), 0.0f);
  // The draws are 0 and 1, and a frame is a quarter of the texture wide: 1 / 4 = 0.25.
  EXPECT_FLOAT_EQ(FrameU(*second), 0.25f) << "each plane draws its own frame";
  world_.accumTime = 1.04f;
  // After 0.04 s the delay has not passed and no draw is used up; after 0.06 s it has, and the
  // first plane takes draw 2, hence 0.5.
  g_kLinkedPlaneGroupMan.Update(1.04f, 0.0f);
  EXPECT_FLOAT_EQ(FrameU(*first), 0.0f);
  world_.accumTime = 1.06f;
  second->SetEnable(false);
  g_kLinkedPlaneGroupMan.Update(1.06f, 0.0f);
  EXPECT_FLOAT_EQ(FrameU(*first), 0.5f);
  EXPECT_FLOAT_EQ(FrameU(*second), 0.25f) << "disabled";
  EXPECT_FLOAT_EQ(first->Geometry()->GetModelData()->GetTextures()[3].x, 0.75f);
  EXPECT_FLOAT_EQ(first->Geometry()->GetModelData()->GetTextures()[3].y, 1.0f);
}

}  // namespace
