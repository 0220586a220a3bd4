// The program's mission world hands the guardian's range effect to the
// actor's own script attach, over the ground under its point.
#include "client/features/mission/ProgramMissionWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/actor/ActorServices.h"
#include "client/features/mission/tests/MissionTestSupport.h"
#include "client/world/QdWorld.h"
#include "engine/system/NiMatrix3.h"

namespace {

struct RangeAttachCall {
  QdActor* pkActor = nullptr;
  int32_t iSlot = 0;
  NiPoint3 kPoint;
  NiMatrix3 kRotation;
  std::string kId;
  float fScale = 0.0f;
};

class ProgramMissionWorldTest : public missiontest::MissionTest {
 protected:
  void SetUp() override {
    MissionTest::SetUp();
    ActorServices::Get().attachParticleAtPoint = [this](QdActor& kActor, int32_t iSlot, const NiPoint3& kPoint,
                                                        const NiMatrix3& kRotation, const std::string& kId,
                                                        float fScale) {
      calls.push_back({&kActor, iSlot, kPoint, kRotation, kId, fScale});
      return true;
    };
  }
  void TearDown() override {
    ActorServices::Get().attachParticleAtPoint = kept;
    MissionTest::TearDown();
  }

  std::function<bool(QdActor&, int32_t, const NiPoint3&, const NiMatrix3&, const std::string&, float)> kept =
      ActorServices::Get().attachParticleAtPoint;
  std::vector<RangeAttachCall> calls;
  ProgramMissionWorld programWorld;
};

// Without ground bodies the ray finds nothing: the effect stands at the
// point raised by both lifts, unturned, at the scale and slot given.
TEST_F(ProgramMissionWorldTest, TheRangeEffectGoesThroughTheActorsAttachUnturned) {
  const NiPoint3 kPoint(10.0f, -5.0f, 2.0f);
  EXPECT_FALSE(programWorld.AttachGroundEffectToActor(bryn->unit.GetID(), 463743, "eff_range", 2.0f, kPoint, 20.0f,
                                                      4.0f))
      << "no world";
  QdWorld kWorld;
  EXPECT_FALSE(programWorld.AttachGroundEffectToActor(friendtest::GuidOf(L'9'), 463743, "eff_range", 2.0f, kPoint,
                                                      20.0f, 4.0f))
      << "no such actor";
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(programWorld.AttachGroundEffectToActor(bryn->unit.GetID(), 463743, "eff_range", 2.0f, kPoint, 20.0f,
                                                     4.0f));
  ASSERT_EQ(calls.size(), 1u);
  const RangeAttachCall& kCall = calls.front();
  EXPECT_EQ(kCall.pkActor, static_cast<QdActor*>(bryn->actor));
  EXPECT_EQ(kCall.iSlot, 463743);
  EXPECT_EQ(kCall.kPoint, NiPoint3(10.0f, -5.0f, 26.0f));
  EXPECT_EQ(kCall.kRotation, NiMatrix3::IDENTITY);
  EXPECT_EQ(kCall.kId, "eff_range");
  EXPECT_FLOAT_EQ(kCall.fScale, 2.0f);

  ActorServices::Get().attachParticleAtPoint = nullptr;
  EXPECT_FALSE(programWorld.AttachGroundEffectToActor(bryn->unit.GetID(), 463743, "eff_range", 2.0f, kPoint, 20.0f,
                                                      4.0f))
      << "no attach handed to the actors";
}

}  // namespace
