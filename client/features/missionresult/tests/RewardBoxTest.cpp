/*
 * Drives reward boxes by hand against a recording world. A test sets the world's clock, gives the
 * box a state, calls Update with the time and the frame length, and reads back spin, position,
 * sounds or visibility. The fixture installs the recorder before a test body makes its box and
 * removes it afterwards, so the clock and the sound list belong to one test alone.
 */
#include <gtest/gtest.h>

#include "client/features/missionresult/QdRewardBox.h"
#include "client/features/missionresult/tests/ResultTestSupport.h"
#include "client/world/render/QdNifMan.h"
#include "engine/scene/NiAVObject.h"

namespace resulttest {
namespace {

class RewardBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PrepareCubeModel();
    SetResultWorld(&world);
  }
  // The models the boxes loaded go before the engine that made them.
  void TearDown() override {
    // The pointer goes before the recorder it points to, which is a member and dies with the
    // fixture.
    SetResultWorld(nullptr);
    QdNifMan::Instance().DeleteAll();
  }

  // Runs the box from the world's time to the end at the frame rate.
  void RunFrames(QdRewardBox& kBox, float fEnd, float fFramesPerSecond) {
    const float fStep = 1.0f / fFramesPerSecond;
    // The slack of 1e-4 admits the last frame when the summed steps round slightly above the end.
    // Without it one frame rate could stop a frame earlier than another.
    while (world.now + fStep <= fEnd + 1e-4f) {
      world.now += fStep;
      kBox.Update(world.now, fStep);
    }
  }

  ResultWorldRecorder world;
};

TEST_F(RewardBoxTest, TheModelLoadsAndTheSameStateAgainChangesNothing) {
  QdRewardBox kBox;
  ASSERT_NE(kBox.GetModelRoot(), nullptr);
  world.now = 3.0f;
  kBox.SetState(QdRewardBox::STATE_PLAIN);
  EXPECT_EQ(kBox.GetState(), QdRewardBox::STATE_PLAIN);
  EXPECT_FLOAT_EQ(kBox.GetStateTime(), 3.0f);
  world.now = 5.0f;
  kBox.SetState(QdRewardBox::STATE_PLAIN);
  // Still 3, not 5: setting the state the box already has must not stamp its time again.
  EXPECT_FLOAT_EQ(kBox.GetStateTime(), 3.0f);

  // Without a world nothing changes state.
  world.loaded = false;
  kBox.SetState(QdRewardBox::STATE_DISCARDED);
  EXPECT_EQ(kBox.GetState(), QdRewardBox::STATE_PLAIN);
  world.loaded = true;
  kBox.SetState(QdRewardBox::STATE_DISCARDED);
  // Discarding hides the model by culling it, and the idle state below shows it again.
  EXPECT_TRUE(kBox.GetModelRoot()->GetAppCulled());
  kBox.SetState(QdRewardBox::STATE_IDLE);
  EXPECT_FALSE(kBox.GetModelRoot()->GetAppCulled());
  EXPECT_FALSE(kBox.Update(6.0f, 0.1f)) << "an idle box does not move";
}

TEST_F(RewardBoxTest, AHighlightedBoxKeepsItsSpinAndResumesFromIt) {
  QdRewardBox kBox;
  kBox.SetState(QdRewardBox::STATE_PLAIN);
  EXPECT_TRUE(kBox.Update(1.0f, 0.5f));
  // The spin runs at 0.7 a second, so half a second gives 0.35.
  EXPECT_FLOAT_EQ(kBox.GetSpinAngle(), 0.35f);
  kBox.SetState(QdRewardBox::STATE_HIGHLIGHTED);
  kBox.Update(1.5f, 0.5f);
  EXPECT_FLOAT_EQ(kBox.GetSpinAngle(), 0.35f);
  kBox.SetState(QdRewardBox::STATE_PLAIN);
  kBox.Update(2.0f, 1.0f);
  // 0.35 kept from before plus 1.0 s * 0.7 makes 1.05; the half second spent highlighted adds
  // nothing.
  EXPECT_FLOAT_EQ(kBox.GetSpinAngle(), 1.05f);
}

// The choice stamps its time 2.4 s back: the sound comes 2 s after it, then
// every 4.4 s.
TEST_F(RewardBoxTest, AChosenBoxSoundsAtTwoThenEveryFourPointFourSeconds) {
  QdRewardBox kBox;
  world.now = 10.0f;
  kBox.SetState(QdRewardBox::STATE_CHOSEN);
  // The state change itself asks for the effect, before any Update.
  EXPECT_EQ(world.effects, (std::vector<std::string>{"e_ef_RewardBox_Select 0.7"}));
  std::vector<float> kHeard;
  // 120 frames of 0.1 s cover 12 s, which takes in the marks at 2, 6.4 and 10.8 s but not the next
  // at 15.2 s.
  for (int i = 1; i <= 120; ++i) {
    world.now = 10.0f + 0.1f * static_cast<float>(i);
    const size_t uiBefore = world.sounds.size();
    kBox.Update(world.now, 0.1f);
    if (world.sounds.size() != uiBefore) kHeard.push_back(world.now - 10.0f);
  }
  ASSERT_EQ(kHeard.size(), 3u);
  // The first frame at or after each mark, frames 0.1 s apart.
  EXPECT_NEAR(kHeard[0], 2.0f, 0.11f);
  EXPECT_NEAR(kHeard[1], 6.4f, 0.11f);
  EXPECT_NEAR(kHeard[2], 10.8f, 0.11f);
  EXPECT_EQ(world.sounds[0], "MSC_Rotate_Particle");
}

TEST_F(RewardBoxTest, TheBobIsTheSameAtThirtyAndAHundredFortyFourFrames) {
  NiPoint3 akEnd[2];
  const float afRates[2] = {30.0f, 144.0f};
  for (int i = 0; i < 2; ++i) {
    // Both rates start from time 0, so that the two end positions can be compared.
    world.now = 0.0f;
    QdRewardBox kBox;
    kBox.SetPosition(NiPoint3(10.0f, 20.0f, 30.0f));
    kBox.SetBobAxis(0.0f, 1.0f, 0.0f);
    kBox.SetState(QdRewardBox::STATE_PLACED);
    kBox.SetLanded(true);
    RunFrames(kBox, 1.0f, afRates[i]);
    akEnd[i] = kBox.GetPosition();
  }
  // 13 / 3.14159265 is about 4.14 and its cosine about -0.54, so the lift after one second is
  // about 4.48 and y ends near 24.48.
  const float fLift = 2.9f * (1.0f - std::cos(13.0f / 3.14159265f));
  EXPECT_NEAR(akEnd[0].y, 20.0f + fLift, 1e-3f);
  EXPECT_NEAR(akEnd[1].y, akEnd[0].y, 1e-3f);
  EXPECT_FLOAT_EQ(akEnd[1].x, 10.0f);
  EXPECT_FLOAT_EQ(akEnd[1].z, 30.0f);
}

TEST_F(RewardBoxTest, TheRayHitsOnlyTheCentre) {
  QdRewardBox kBox;
  kBox.SetState(QdRewardBox::STATE_PLAIN);
  kBox.SetPosition(NiPoint3(50.0f, 0.0f, 0.0f));
  kBox.Update(0.0f, 0.0f);
  EXPECT_TRUE(kBox.HitTest(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f)));
  // The same ray moved 5 units aside passes the box, so the hit area reaches less than 5 from its
  // centre line.
  EXPECT_FALSE(kBox.HitTest(NiPoint3(0.0f, 5.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f)));
}

}  // namespace
}  // namespace resulttest
