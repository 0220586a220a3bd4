// The modifiers that age, colour, move, bound, size, spawn and spin
// particles.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleTestSupport.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/tests/KeyBuilders.h"
#include "engine/particles/NiPSysAgeDeathModifier.h"
#include "engine/particles/NiPSysBoundUpdateModifier.h"
#include "engine/particles/NiPSysColorModifier.h"
#include "engine/particles/NiPSysGrowFadeModifier.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiPSysRotationModifier.h"
#include "engine/particles/NiPSysSpawnModifier.h"
#include "engine/scene/NiNode.h"

namespace {

// Runs particle modifiers on small systems and compares the particle arrays afterwards with
// results worked out by hand. The usual path is to add the modifier to a system, place live
// particles, set age, life span or generation in their records and call UpdateSystem; some tests
// call the modifier's own Initialize or SpawnParticles directly. Scripted random draws make the
// outcome exact where it depends on chance, and their order has to follow the order in which the
// modifier draws. Spawned particles are counted apart from the live ones until they join them.
NiParticleRecord& ParticleInfo(NiParticleSystem& kSystem, uint16_t usIndex) {
  return kSystem.GetPSysData()->GetParticleInfo()[usIndex];
}

TEST(NiPSysAgeDeathModifier, ParticlesAgeAndDieOnlyPastTheirLifeSpan) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  spSystem->AddModifier(new NiPSysAgeDeathModifier("death", false, nullptr));
  for (float fLife : {1.0f, 2.0f, 0.5f}) {
    // The life span doubles as the x coordinate, which identifies the survivors after the third
    // particle is removed.
    psystest::AddLiveParticle(*spSystem, NiPoint3(fLife, 0, 0));
    // The particle just added is the last live one, hence the active count minus 1.
    ParticleInfo(*spSystem, spSystem->GetPSysData()->GetActiveVertexCount() - 1).m_fLifeSpan = fLife;
  }
  // All three reach age 1. Death needs an age greater than the life span, so 1.0 and 2.0 survive
  // and 0.5 goes.
  spSystem->UpdateSystem(1.0f);
  NiPSysData* pkData = spSystem->GetPSysData();
  ASSERT_EQ(pkData->GetActiveVertexCount(), 2u) << "age 1 equals life 1 and survives";
  EXPECT_EQ(pkData->GetVertices()[0].x, 1.0f);
  EXPECT_EQ(pkData->GetVertices()[1].x, 2.0f);
  EXPECT_EQ(ParticleInfo(*spSystem, 1).m_fAge, 1.0f);
}

TEST(NiPSysAgeDeathModifier, SpawnOnDeathCopiesTheParticleBeforeItGoes) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  auto* pkSpawn = new NiPSysSpawnModifier("spawn", 1, 1.0f, 1, 1, 0.0f, 0.0f, 5.0f, 0.0f);
  // The same object is both a modifier of the system and the spawner that the death modifier
  // calls, so the copy is made in this system.
  spSystem->AddModifier(pkSpawn);
  spSystem->AddModifier(new NiPSysAgeDeathModifier("death", true, pkSpawn));
  psystest::AddLiveParticle(*spSystem, NiPoint3(3, 0, 0), NiPoint3(0, 0, 2));
  ParticleInfo(*spSystem, 0).m_fLifeSpan = 0.5f;
  // Six draws: one for the spawn chance, one for the number of copies and four for the copy
  // itself.
  psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 16383});
  spSystem->UpdateSystem(1.0f);
  NiPSysData* pkData = spSystem->GetPSysData();
  // The parent is gone, while its copy counts as added and not yet as live, so it has to be read
  // from the added base.
  EXPECT_EQ(pkData->GetActiveVertexCount(), 0u);
  ASSERT_EQ(pkData->GetNumAddedParticles(), 1u);
  const NiParticleRecord& kCopy = pkData->GetParticleInfo()[pkData->GetAddedParticlesBase()];
  EXPECT_EQ(kCopy.m_usGeneration, 1u);
  // The parent dies at time 0.5 within an update that runs to 1.0, so the copy is already 1.0 -
  // 0.5 = 0.5 old.
  EXPECT_EQ(kCopy.m_fAge, 0.5f) << "born at the parent's death, 0.5";
  // The copy has the parent's position, so it must be made before the parent's slot is given up.
  EXPECT_EQ(pkData->GetVertices()[pkData->GetAddedParticlesBase()], NiPoint3(3, 0, 0));
}

TEST(NiPSysColorModifier, ColoursFollowTheKeysOverRelativeAge) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4, true);
  auto* pkKeys = new NiColorData;
  pkKeys->ReplaceKeys(
      animtest::ColorKeys(NiAnimationKey::LINKEY, {{0.0f, NiColorA(0, 0, 0, 0)}, {1.0f, NiColorA(1, 0.5f, 0.25f, 1)}}),
      2, NiAnimationKey::LINKEY);
  spSystem->AddModifier(new NiPSysColorModifier("colour", pkKeys));
  const struct {
    float fAge, fLife, fRed;
  } akCases[] = {
      {1.0f, 4.0f, 0.25f},  // a quarter of its life
      {5.0f, 1.0f, 1.0f},   // past its life: the last key
      {0.0f, 0.0f, 1.0f},   // no life at all: the last key, not 0 / 0
      {2.0f, -1.0f, 1.0f},  // a negative life: the last key
  };
  for (const auto& kCase : akCases) {
    const uint16_t usIndex = psystest::AddLiveParticle(*spSystem, NiPoint3());
    ParticleInfo(*spSystem, usIndex).m_fAge = kCase.fAge;
    ParticleInfo(*spSystem, usIndex).m_fLifeSpan = kCase.fLife;
  }
  // Updating at the last time makes a step of zero, so the modifier sees the ages exactly as they
  // were written.
  spSystem->UpdateSystem(spSystem->GetLastTime());
  for (uint16_t i = 0; i < 4; ++i) {
    const NiColorA& kColor = spSystem->GetPSysData()->GetColors()[i];
    EXPECT_FLOAT_EQ(kColor.r, akCases[i].fRed) << "case " << i;
    // Red is already compared with a number. Green is tested for NaN, which 0 / 0 would produce
    // for the particle with no life span.
    EXPECT_FALSE(std::isnan(kColor.g)) << "case " << i;
  }
}

TEST(NiPSysPositionModifier, NewParticlesAreCarriedForwardByTheirFullAge) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4);
  spSystem->AddModifier(new NiPSysPositionModifier("move"));
  // Moves the system's clock to 1.0 before the particle appears, so that the system's step and the
  // particle's age differ in the next update.
  spSystem->UpdateSystem(1.0f);
  NiPSysData* pkData = spSystem->GetPSysData();
  // AddParticle leaves the particle pending; it becomes live in the course of the next
  // UpdateSystem.
  const uint16_t usIndex = pkData->AddParticle();
  pkData->GetVertices()[usIndex] = NiPoint3(0, 0, 0);
  pkData->GetParticleInfo()[usIndex].m_kVelocity = NiPoint3(2, 0, 0);
  // Born at 0.75, before the previous update at 1.0. The way covered by 1.5 is 2 * (1.5 - 0.75) =
  // 1.5; counting only the system's step of 0.5 would give 1.0.
  pkData->GetParticleInfo()[usIndex].m_fLastUpdate = 0.75f;
  pkData->GetParticleInfo()[usIndex].m_fLifeSpan = 10.0f;
  spSystem->UpdateSystem(1.5f);
  EXPECT_EQ(pkData->GetActiveVertexCount(), 1u) << "made live within the same update";
  EXPECT_EQ(pkData->GetVertices()[0], NiPoint3(1.5f, 0, 0));
  // The position modifier stamps the time it has moved the particle to, so the next update starts
  // from there and covers no interval twice.
  EXPECT_EQ(pkData->GetParticleInfo()[0].m_fLastUpdate, 1.5f);
}

// A large system is bounded a part at a time, with the slot marking which part comes next. A step
// of 1 takes in all particles and leaves the slot at 0.
TEST(NiPSysBoundUpdateModifier, TheStepFollowsTheSkipAndTheParticleCount) {
  const struct {
    int16_t sSkip;
    uint16_t usMax, usActive;
    int16_t sSkipAfter;
    uint16_t usSlotAfter;
  } akCases[] = {
      {-1, 200, 10, 5, 0},  // automatic: 200 / 50 + 1; step min(5, 10 / 50 + 1) = 1
      {4, 100, 10, 4, 0},   // step min(4, 1) = 1
      {4, 200, 120, 4, 1},  // step min(4, 3) = 3: the slot advances
  };
  for (const auto& kCase : akCases) {
    NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(kCase.usMax);
    auto* pkBounds = new NiPSysBoundUpdateModifier("bounds", kCase.sSkip);
    spSystem->AddModifier(pkBounds);
    for (uint16_t i = 0; i < kCase.usActive; ++i) psystest::AddLiveParticle(*spSystem, NiPoint3(i, 0, 0));
    spSystem->UpdateSystem(0.0f);
    // The automatic setting is worked out once the modifier is in use and replaces the -1: 200 /
    // 50 + 1 = 5. Given values stay as they are.
    EXPECT_EQ(pkBounds->GetUpdateSkip(), kCase.sSkipAfter);
    EXPECT_EQ(pkBounds->GetCurrentSlot(), kCase.usSlotAfter);
  }
}

TEST(NiPSysBoundUpdateModifier, ASkipOfOneBoundsEveryParticleWithItsExtent) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(8);
  spSystem->AddModifier(new NiPSysBoundUpdateModifier("bounds", 1));
  // The particles sit at -4 and 4 and each reaches 1 further in every direction. Bounding the
  // centres alone would give a radius of 4 instead of about 5.196.
  psystest::AddLiveParticle(*spSystem, NiPoint3(-4, 0, 0));
  psystest::AddLiveParticle(*spSystem, NiPoint3(4, 0, 0));
  spSystem->UpdateSystem(0.0f);
  const NiBound& kBound = spSystem->GetPSysData()->GetBound();
  EXPECT_EQ(kBound.m_kCenter, NiPoint3::ZERO);
  // The box from (-5, -1, -1) to (5, 1, 1): half its diagonal.
  EXPECT_NEAR(kBound.m_fRadius, 0.5f * std::sqrt(100.0f + 4.0f + 4.0f), 1e-5f);

  NiPointer<NiParticleSystem> spEmpty = psystest::MakeSystem(8);
  spEmpty->AddModifier(new NiPSysBoundUpdateModifier("bounds", 1));
  // A bound that is clearly not empty goes in first, so the zero radius shows that the modifier
  // resets it when there are no particles.
  spEmpty->GetPSysData()->SetBound(NiBound{NiPoint3(1, 1, 1), 5.0f});
  spEmpty->UpdateSystem(0.0f);
  EXPECT_EQ(spEmpty->GetPSysData()->GetBound().m_fRadius, 0.0f);
}

TEST(NiPSysBoundUpdateModifier, JoiningAnotherSystemMovesTheDynamicBounds) {
  NiPointer<NiParticleSystem> spFirst = psystest::MakeSystem(4);
  NiPointer<NiParticleSystem> spSecond = psystest::MakeSystem(4);
  // Held by a NiPointer so that it outlives its move from the first system to the second.
  NiPointer<NiPSysBoundUpdateModifier> spBounds = new NiPSysBoundUpdateModifier("bounds", 1);
  spFirst->AddModifier(spBounds);
  EXPECT_TRUE(spFirst->GetDynamicBounds());
  // Adding the modifier to the second system takes the dynamic bounds flag away from the first, so
  // only the system that now holds it is marked.
  spSecond->AddModifier(spBounds);
  EXPECT_FALSE(spFirst->GetDynamicBounds());
  EXPECT_TRUE(spSecond->GetDynamicBounds());
}

TEST(NiPSysGrowFadeModifier, SizesFollowAgeAndGeneration) {
  const struct {
    float fAge, fLife;
    uint16_t usGeneration;
    float fSize;
  } akCases[] = {
      {0.5f, 10.0f, 0, 0.25f},  // growing: 0.5 / 2
      {2.0f, 10.0f, 0, 1.0f},   // grown
      {0.5f, 10.0f, 1, 1.0f},   // another generation does not grow
      {2.5f, 3.0f, 1, 0.5f},    // fading generation 1: 0.5 left of 1
      {3.0f, 3.0f, 1, 1e-4f},   // never 0
      {0.0f, 0.0f, 0, 1e-4f},   // both apply: the smaller
  };
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(8);
  // Growth lasts 2.0 and applies to generation 0; fading lasts 1.0 and applies to generation 1. A
  // particle of age 0.5 in generation 0 has the size 0.5 / 2 = 0.25.
  spSystem->AddModifier(new NiPSysGrowFadeModifier("size", 2.0f, 0, 1.0f, 1));
  for (const auto& kCase : akCases) {
    const uint16_t usIndex = psystest::AddLiveParticle(*spSystem, NiPoint3());
    NiParticleRecord& kInfo = ParticleInfo(*spSystem, usIndex);
    kInfo.m_fAge = kCase.fAge;
    kInfo.m_fLifeSpan = kCase.fLife;
    kInfo.m_usGeneration = kCase.usGeneration;
  }
  spSystem->UpdateSystem(spSystem->GetLastTime());
  // The bound 6 is the number of rows in the table and has to grow with it; the system has room
  // for 8.
  for (uint16_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(spSystem->GetPSysData()->GetSizes()[i], akCases[i].fSize) << i;
}

TEST(NiPSysSpawnModifier, TheCopyCountRoundsTheDrawnShare) {
  const struct {
    uint16_t usMin, usMax;
    int iDraw;
    uint16_t usCount;
  } akCases[] = {
      {2, 4, 22937, 3},  // v = 0.7: x = 1.4 -> 1
      {2, 4, 29490, 4},  // v = 0.9: x = 1.8 -> 2
      {0, 0, 0, 1},      // none asked: one
  };
  for (const auto& kCase : akCases) {
    NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(16);
    auto* pkSpawn = new NiPSysSpawnModifier("spawn", 1, 1.0f, kCase.usMin, kCase.usMax, 0.0f, 0.0f, 1.0f, 0.0f);
    spSystem->AddModifier(pkSpawn);
    psystest::AddLiveParticle(*spSystem, NiPoint3(), NiPoint3(1, 0, 0));
    // The first draw decides whether to spawn at all, the second how many copies.
    psystest::ScriptedRand kRand({0, kCase.iDraw});
    // Each copy uses four more draws, so three copies take 2 + 3 * 4 = 14.
    for (int i = 0; i < kCase.usCount; ++i) kRand.Add({0, 0, 0, 0});
    pkSpawn->SpawnParticles(0.0f, 0.0f, 0, spSystem);
    EXPECT_EQ(spSystem->GetPSysData()->GetNumAddedParticles(), kCase.usCount);
    // An empty script proves that exactly the planned draws were made; the count is drawn even
    // when the minimum and maximum are both 0.
    EXPECT_EQ(kRand.Remaining(), 0u);
  }
}

// The three calls share one system, so the added count carries over: 0 after the refusal, 1 after
// the spawn and still 1 at the end.
TEST(NiPSysSpawnModifier, GenerationsAndTheSpawnChanceLimitSpawning) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(16);
  auto* pkSpawn = new NiPSysSpawnModifier("spawn", 1, 0.0f, 1, 1, 0.0f, 0.0f, 1.0f, 0.0f);
  spSystem->AddModifier(pkSpawn);
  psystest::AddLiveParticle(*spSystem, NiPoint3());
  {
    // A refusal costs the chance draw and nothing more.
    psystest::ScriptedRand kRand({1});
    pkSpawn->SpawnParticles(0.0f, 0.0f, 0, spSystem);
    EXPECT_EQ(spSystem->GetPSysData()->GetNumAddedParticles(), 0u) << "a chance of 0 refuses a draw above 0";
  }
  {
    psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 0});
    pkSpawn->SpawnParticles(0.0f, 0.0f, 0, spSystem);
    EXPECT_EQ(spSystem->GetPSysData()->GetNumAddedParticles(), 1u) << "a draw of 0 still spawns";
  }
  // The modifier allows one generation, so a particle already in generation 1 is refused before
  // any number is drawn. The empty script goes with that.
  ParticleInfo(*spSystem, 0).m_usGeneration = 1;
  psystest::ScriptedRand kNoDraws({});
  pkSpawn->SpawnParticles(0.0f, 0.0f, 0, spSystem);
  EXPECT_EQ(spSystem->GetPSysData()->GetNumAddedParticles(), 1u) << "the last generation spawns nothing";
}

// Parent in system S (placed by a node), copy in system T elsewhere: with
// no chaos the copy sits at the parent's world position and flies its way.
TEST(NiPSysSpawnModifier, ACopyInAnotherSystemKeepsWorldPlaceAndDirection) {
  NiPointer<NiNode> spWorld = new NiNode;
  NiPointer<NiParticleSystem> spSource = new NiParticleSystem(4, false, false, false);
  NiPointer<NiParticleSystem> spTarget = new NiParticleSystem(4, false, false, false);
  spWorld->AttachChild(spSource);
  spWorld->AttachChild(spTarget);
  spSource->SetTranslate(NiPoint3(10, 0, 0));
  // The points are the columns, so x turns to y and y to -x, a quarter turn about z.
  spSource->SetRotate(NiMatrix3(NiPoint3(0, 1, 0), NiPoint3(-1, 0, 0), NiPoint3(0, 0, 1)));
  spTarget->SetTranslate(NiPoint3(0, 5, 0));
  spTarget->SetScale(2.0f);
  // World transforms must be current in both systems, since the copy goes from source space to
  // world space and then into target space.
  spWorld->Update(0.0f);
  spSource->UpdateSystem(0.0f);
  spTarget->UpdateSystem(0.0f);
  auto* pkSpawn = new NiPSysSpawnModifier("spawn", 1, 1.0f, 1, 1, 0.0f, 0.0f, 1.0f, 0.0f);
  // The modifier belongs to the target while the parent is in the source, so the copy is added to
  // the target.
  spTarget->AddModifier(pkSpawn);
  psystest::AddLiveParticle(*spSource, NiPoint3(1, 0, 0), NiPoint3(3, 0, 0));
  psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 0});
  pkSpawn->SpawnParticles(0.0f, 0.0f, 0, spSource);
  NiPSysData* pkData = spTarget->GetPSysData();
  ASSERT_EQ(pkData->GetNumAddedParticles(), 1u);
  // World: (10, 1, 0) moving (0, 3, 0); in T: ((10, 1) - (0, 5)) / 2.
  const NiPoint3& kPosition = pkData->GetVertices()[0];
  // On x, (10 - 0) / 2 = 5; on y, (1 - 5) / 2 = -2.
  EXPECT_NEAR(kPosition.x, 5.0f, 1e-5f);
  EXPECT_NEAR(kPosition.y, -2.0f, 1e-5f);
  const NiPoint3& kVelocity = pkData->GetParticleInfo()[0].m_kVelocity;
  EXPECT_NEAR(kVelocity.x, 0.0f, 1e-5f);
  // The velocity is turned with the source, but the target's scale of 2 does not divide it: the
  // speed is still 3.
  EXPECT_NEAR(kVelocity.y, 3.0f, 1e-5f);
  EXPECT_NEAR(kVelocity.z, 0.0f, 1e-5f);
}

TEST(NiPSysRotationModifier, AnglesAdvanceAndWrapAsAuthored) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4, false, true);
  spSystem->AddModifier(new NiPSysRotationModifier("spin", 1.0f, 0.0f, false, 0.0f, 0.0f, false, NiPoint3(1, 0, 0)));
  // The position modifier stamps each particle's last update time, so every update below turns it
  // by its own step only.
  spSystem->AddModifier(new NiPSysPositionModifier("move"));
  NiPSysData* pkData = spSystem->GetPSysData();
  psystest::AddLiveParticle(*spSystem, NiPoint3());
  pkData->GetRotationSpeeds()[0] = 1.0f;
  spSystem->UpdateSystem(3.0f);
  EXPECT_FLOAT_EQ(pkData->GetRotationAngles()[0], 3.0f);
  // The step of 4 takes the angle to 7, past a full turn: 7 - 6.2831855 = 0.7168145.
  spSystem->UpdateSystem(7.0f);
  EXPECT_FLOAT_EQ(pkData->GetRotationAngles()[0], 0.7168145f);
  // Half a second at 100 adds 50, which makes about 50.7 and passes 10 pi, about 31.4. The angle
  // is then set to 0 rather than wrapped.
  pkData->GetRotationSpeeds()[0] = 100.0f;
  spSystem->UpdateSystem(7.5f);
  EXPECT_EQ(pkData->GetRotationAngles()[0], 0.0f) << "past 10 pi it starts again";
  pkData->GetRotationSpeeds()[0] = -1.0f;
  spSystem->UpdateSystem(9.5f);
  // The angle goes from 0 to -1 * 2 = -2; wrapped into a positive turn it would read about 4.28.
  EXPECT_FLOAT_EQ(pkData->GetRotationAngles()[0], -2.0f) << "negative angles are not wrapped";
}

TEST(NiPSysRotationModifier, TheSignDrawSplitsAtOneHalf) {
  for (const auto& kCase : {std::pair<int, float>{16383, -2.0f}, {16384, 2.0f}}) {
    NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4, false, true);
    NiPointer<NiPSysRotationModifier> spSpin =
        new NiPSysRotationModifier("spin", 2.0f, 0.0f, true, 0.0f, 0.0f, false, NiPoint3(0, 0, 3));
    spSystem->AddModifier(spSpin);
    // The third draw settles the sign: 16383 / 32767 is just under one half and makes the speed
    // negative, 16384 / 32767 is just over it and leaves it positive. The variations are 0, so the
    // size stays at 2.
    psystest::ScriptedRand kRand({0, 0, kCase.first});
    spSpin->Initialize(spSystem->GetPSysData(), 0);
    EXPECT_EQ(spSystem->GetPSysData()->GetRotationSpeeds()[0], kCase.second) << kCase.first;
  }
}

TEST(NiPSysRotationModifier, RandomAxesAreUnitVectors) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(4, false, true);
  NiPSysData* pkData = spSystem->GetPSysData();
  // The axis array is supplied by hand, with one entry for each of the system's four particles.
  pkData->SetRotationAxes(new NiPoint3[4]);
  NiPointer<NiPSysRotationModifier> spSpin =
      new NiPSysRotationModifier("spin", 0.0f, 0.0f, false, 0.0f, 0.0f, true, NiPoint3(0, 0, 3));
  // Fifty unscripted draws, each leaving its axis in slot 1, check the length over many
  // directions.
  for (int i = 0; i < 50; ++i) {
    spSpin->Initialize(pkData, 1);
    EXPECT_NEAR(pkData->GetRotationAxes()[1].Length(), 1.0f, 1e-5f);
  }
  spSpin->SetRandomInitialAxis(false);
  spSpin->Initialize(pkData, 1);
  // The fixed axis keeps its length of 3: only random axes are brought to unit length.
  EXPECT_EQ(pkData->GetRotationAxes()[1], NiPoint3(0, 0, 3)) << "the given axis as it is";
}

}  // namespace
