// Forces on particle velocities: the field modifiers and the gravity, drag
// and bomb modifiers, each placed by a scene object.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleTestSupport.h"
#include "engine/particles/NiPSysAirFieldModifier.h"
#include "engine/particles/NiPSysBombModifier.h"
#include "engine/particles/NiPSysDragFieldModifier.h"
#include "engine/particles/NiPSysDragModifier.h"
#include "engine/particles/NiPSysGravityFieldModifier.h"
#include "engine/particles/NiPSysGravityModifier.h"
#include "engine/particles/NiPSysRadialFieldModifier.h"
#include "engine/particles/NiPSysTurbulenceFieldModifier.h"
#include "engine/particles/NiPSysVortexFieldModifier.h"
#include "engine/scene/NiNode.h"

namespace {

// A local-space system at the origin (last updated at 0) and a placing
// object at the position.
struct ForceRig {
  // Both members are set up before the constructor body runs, so Place can already use the object.
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(16);
  NiPointer<NiNode> spObject = new NiNode;

  explicit ForceRig(const NiPoint3& kObjectAt = NiPoint3()) { Place(kObjectAt); }
  // The update is needed after each move, since the modifiers work from the object's world
  // transform and would otherwise still see the old place.
  void Place(const NiPoint3& kAt) {
    spObject->SetTranslate(kAt);
    spObject->Update(0.0f);
  }
  // Returns the slot of the new particle. The index stays good for the whole test because no test
  // here removes particles.
  uint16_t Particle(const NiPoint3& kAt, const NiPoint3& kVelocity = NiPoint3()) {
    return psystest::AddLiveParticle(*spSystem, kAt, kVelocity);
  }
  // Reads without stepping. One modifier step acts on all live particles, so a test that checks a
  // second particle uses this to avoid pushing twice.
  NiPoint3 Velocity(uint16_t usIndex) const { return spSystem->GetPSysData()->GetParticleInfo()[usIndex].m_kVelocity; }
  // The velocity after one modifier step at the time (particles last
  // updated at 0).
  NiPoint3 VelocityAfter(NiPSysModifier& kModifier, float fTime, uint16_t usIndex) {
    // A modifier is attached on its first use and not added again on later calls. Update is then
    // called on it directly, so other modifiers of the same system do not act in this step.
    if (kModifier.GetSystem() != spSystem) spSystem->AddModifier(&kModifier);
    // The step does not advance the particles' own last update time. A second call therefore
    // counts again from 0 and adds to the velocity already there: calls at 0.5 and 1 push for 0.5
    // s and then for 1 s.
    kModifier.Update(fTime, spSystem->GetPSysData());
    return spSystem->GetPSysData()->GetParticleInfo()[usIndex].m_kVelocity;
  }
};

// Compares each axis with a tolerance. A NaN fails too, since no comparison with it holds.
void ExpectNearPoint(const NiPoint3& kActual, const NiPoint3& kExpected, const char* pcWhat = "") {
  EXPECT_NEAR(kActual.x, kExpected.x, 1e-5f) << pcWhat;
  EXPECT_NEAR(kActual.y, kExpected.y, 1e-5f) << pcWhat;
  EXPECT_NEAR(kActual.z, kExpected.z, 1e-5f) << pcWhat;
}

TEST(NiPSysAirFieldModifier, AirPushesOnlyParticlesSlowerThanItself) {
  ForceRig kRig;
  // The direction (2, 0, 0) is brought to unit length, so the air moves at the magnitude of 4 and
  // not at 8. The 0.5 after it is the share of the air's velocity passed on per second.
  NiPointer<NiPSysAirFieldModifier> spAir = new NiPSysAirFieldModifier(
      "air", kRig.spObject, 4.0f, 0.0f, false, 0.0f, NiPoint3(2, 0, 0), 0.5f, 0.0f, false, false, false, 0.0f);
  kRig.spSystem->AddModifier(spAir);
  const uint16_t usRest = kRig.Particle(NiPoint3());
  const uint16_t usFast = kRig.Particle(NiPoint3(), NiPoint3(6, 0, 0));
  ExpectNearPoint(kRig.VelocityAfter(*spAir, 0.5f, usRest), NiPoint3(1, 0, 0));  // 0.5 * (4, 0, 0) * 0.5
  // At 6 along x this particle already outruns the air at 4, and the air must not slow it down.
  ExpectNearPoint(kRig.VelocityAfter(*spAir, 0.5f, usFast), NiPoint3(6, 0, 0));
}

TEST(NiPSysAirFieldModifier, AZeroDirectionBlowsAlongX) {
  NiPointer<NiPSysAirFieldModifier> spAir = new NiPSysAirFieldModifier(
      "air", nullptr, 1.0f, 0.0f, false, 0.0f, NiPoint3::ZERO, 1.0f, 0.0f, false, false, false, 0.0f);
  // A zero vector cannot be brought to unit length, so the x axis takes its place. No object or
  // system is needed to read it.
  EXPECT_EQ(spAir->GetUnitDirection(), NiPoint3(1, 0, 0));
}

TEST(NiPSysAirFieldModifier, InheritedVelocityAddsTheObjectsMotion) {
  ForceRig kRig;
  NiPointer<NiPSysAirFieldModifier> spAir = new NiPSysAirFieldModifier(
      "air", kRig.spObject, 0.0f, 0.0f, false, 0.0f, NiPoint3(1, 0, 0), 1.0f, 1.0f, false, false, false, 0.0f);
  const uint16_t usParticle = kRig.Particle(NiPoint3(0, 0, 0));
  // An object's motion needs two positions, so this first step has to come before the object
  // moves. The magnitude is 0, which leaves the inherited part as the only source of velocity.
  ExpectNearPoint(kRig.VelocityAfter(*spAir, 0.5f, usParticle), NiPoint3::ZERO, "the first update adds nothing");
  // The object covers 2 units between the updates at 0.5 and 1, which makes 4 per second.
  kRig.Place(NiPoint3(2, 0, 0));
  // Air velocity (4, 0, 0) for the step of 1 s since the particle's update.
  ExpectNearPoint(kRig.VelocityAfter(*spAir, 1.0f, usParticle), NiPoint3(4, 0, 0));
}

TEST(NiPSysAirFieldModifier, SpreadBlowsOutwardWithinItsCone) {
  ForceRig kRig;
  NiPointer<NiPSysAirFieldModifier> spAir = new NiPSysAirFieldModifier(
      "air", kRig.spObject, 2.0f, 0.0f, false, 0.0f, NiPoint3(1, 0, 0), 1.0f, 0.0f, false, false, true, 0.5f);
  // The two particles lie about 42 and 48 degrees off the air's direction, on either side of the
  // edge that a spread of 0.5 gives.
  const uint16_t usInside = kRig.Particle(NiPoint3(1, 0.9f, 0));
  const uint16_t usOutside = kRig.Particle(NiPoint3(1, 1.1f, 0));
  const NiPoint3 kPushed = kRig.VelocityAfter(*spAir, 1.0f, usInside);
  // The push points from the object to the particle, not along the air's direction, and has the
  // full length of 2.
  ExpectNearPoint(kPushed, NiPoint3(1, 0.9f, 0) * (2.0f / NiPoint3(1, 0.9f, 0).Length()));
  ExpectNearPoint(kRig.VelocityAfter(*spAir, 1.0f, usOutside), NiPoint3::ZERO);
}

TEST(NiPSysFieldModifiers, DragGravityRadialAndVortexFollowTheirLaws) {
  ForceRig kRig;
  NiPointer<NiPSysDragFieldModifier> spDrag =
      new NiPSysDragFieldModifier("drag", kRig.spObject, 10.0f, 0.0f, false, 0.0f, false, NiPoint3());
  uint16_t usParticle = kRig.Particle(NiPoint3(1, 0, 0), NiPoint3(3, 0, 0));
  // The drag factor is 10 * 0.2 = 2. Unclamped it would turn the velocity 3 into -3; clamped to 1
  // it stops the particle and never reverses it.
  ExpectNearPoint(kRig.VelocityAfter(*spDrag, 0.2f, usParticle), NiPoint3::ZERO, "c = 2: stopped");

  NiPointer<NiPSysGravityFieldModifier> spGravity =
      new NiPSysGravityFieldModifier("gravity", kRig.spObject, 1.0f, 2.0f, false, 0.0f, NiPoint3(0, -3, 0));
  const uint16_t usNear = kRig.Particle(NiPoint3(0.5f, 0, 0));
  const uint16_t usFar = kRig.Particle(NiPoint3(4, 0, 0));
  // With attenuation 2 the pull falls with the square of the distance. At 0.5 that would be 1 /
  // 0.25 = 4, but it is capped at the magnitude of 1; at 4 it is 1 / 16. The direction's length of
  // 3 plays no part.
  ExpectNearPoint(kRig.VelocityAfter(*spGravity, 1.0f, usNear), NiPoint3(0, -1, 0), "never above the full pull");
  ExpectNearPoint(kRig.Velocity(usFar), NiPoint3(0, -1.0f / 16.0f, 0));

  NiPointer<NiPSysGravityFieldModifier> spNowhere =
      new NiPSysGravityFieldModifier("none", kRig.spObject, 1.0f, 0.0f, false, 0.0f, NiPoint3::ZERO);
  usParticle = kRig.Particle(NiPoint3(1, 1, 1));
  // Unlike the air field, gravity without a direction does not fall back to an axis: it pulls
  // nowhere.
  ExpectNearPoint(kRig.VelocityAfter(*spNowhere, 1.0f, usParticle), NiPoint3::ZERO);

  NiPointer<NiPSysRadialFieldModifier> spRadial =
      new NiPSysRadialFieldModifier("radial", kRig.spObject, 2.0f, 0.0f, false, 0.0f, 0.0f);
  // Each law gets a new particle, since the earlier ones still carry velocity from the steps
  // before.
  usParticle = kRig.Particle(NiPoint3(0, 3, 0));
  // The push grows with the offset from the object, which is not brought to unit length: 2 * (0,
  // 3, 0) * 0.5 s gives 3, where a unit direction would give 1.
  ExpectNearPoint(kRig.VelocityAfter(*spRadial, 0.5f, usParticle), NiPoint3(0, 3, 0));

  NiPointer<NiPSysVortexFieldModifier> spVortex =
      new NiPSysVortexFieldModifier("vortex", kRig.spObject, 2.0f, 0.0f, false, 0.0f, NiPoint3(0, 0, 1));
  const uint16_t usOnAxis = kRig.Particle(NiPoint3(0, 0, 5));
  const uint16_t usBeside = kRig.Particle(NiPoint3(2, 0, 0));
  // On the axis there is no direction around it, so the particle is left at rest.
  ExpectNearPoint(kRig.VelocityAfter(*spVortex, 1.0f, usOnAxis), NiPoint3::ZERO);
  // The push goes around the z axis, from x towards y. Its size is the magnitude of 2 and does not
  // grow with the distance of 2 from the axis.
  ExpectNearPoint(kRig.Velocity(usBeside), NiPoint3(0, 2, 0));
}

TEST(NiPSysFieldModifiers, ParticlesUpdatedAtTheSameTimeAreLeftAlone) {
  ForceRig kRig;
  NiPointer<NiPSysGravityFieldModifier> spGravity =
      new NiPSysGravityFieldModifier("gravity", kRig.spObject, 1.0f, 0.0f, false, 0.0f, NiPoint3(0, -1, 0));
  const uint16_t usParticle = kRig.Particle(NiPoint3(1, 0, 0));
  // The particle was last updated at 0, so a step at time 0 covers no time.
  ExpectNearPoint(kRig.VelocityAfter(*spGravity, 0.0f, usParticle), NiPoint3::ZERO);
  NiPointer<NiPSysGravityFieldModifier> spLoose =
      new NiPSysGravityFieldModifier("loose", nullptr, 1.0f, 0.0f, false, 0.0f, NiPoint3(0, -1, 0));
  // A full second would give a visible pull, so the zero here comes from the null object alone.
  ExpectNearPoint(kRig.VelocityAfter(*spLoose, 1.0f, usParticle), NiPoint3::ZERO, "no field object");
}

// Frequency 10 at 0, 0.05 and 0.1: kicks at 0 and 0.1 only, three draws
// for each particle kicked.
TEST(NiPSysTurbulenceFieldModifier, KicksAtItsFrequency) {
  ForceRig kRig;
  NiPointer<NiPSysTurbulenceFieldModifier> spTurbulence =
      new NiPSysTurbulenceFieldModifier("turbulence", kRig.spObject, 2.0f, 0.0f, false, 0.0f, 10.0f);
  const uint16_t usParticle = kRig.Particle(NiPoint3(1, 0, 0));
  // Draws of 32767 and 0 stand for 1 and -1 on an axis. The first three give (2, -2, 2) at
  // magnitude 2; the last three add (-2, -2, -2).
  psystest::ScriptedRand kRand({32767, 0, 32767, 0, 0, 0});
  // A kick is not scaled by the time step: the full push arrives at time 0, although no time has
  // passed for the particle.
  ExpectNearPoint(kRig.VelocityAfter(*spTurbulence, 0.0f, usParticle), NiPoint3(2, -2, 2));
  ExpectNearPoint(kRig.VelocityAfter(*spTurbulence, 0.05f, usParticle), NiPoint3(2, -2, 2));
  ExpectNearPoint(kRig.VelocityAfter(*spTurbulence, 0.1f, usParticle), NiPoint3(0, -4, 0));
  EXPECT_EQ(kRand.Remaining(), 0u);
  // A frequency of 0 has no finite period, so a very long one is used in its place. At 5 s the
  // next kick is still far off, and no draw is needed.
  spTurbulence->SetFrequency(0.0f);
  ExpectNearPoint(kRig.VelocityAfter(*spTurbulence, 5.0f, usParticle), NiPoint3(0, -4, 0), "period 10000 s");
}

TEST(NiPSysGravityModifier, PlanarAndSphericalPulls) {
  ForceRig kRig(NiPoint3(0, 0, 0));
  NiPointer<NiPSysGravityModifier> spPlanar = new NiPSysGravityModifier(
      "g", kRig.spObject, NiPoint3(0, 0, -2), 0.0f, 1.0f, NiPSysGravityModifier::FORCE_PLANAR, 0.0f, 1.0f);
  const uint16_t usFar = kRig.Particle(NiPoint3(10, 0, 0));
  const uint16_t usNear = kRig.Particle(NiPoint3(1, 0, 0));
  // A strength of 1 pulls at 1.6 units per second squared, so half a second gives 0.8. The axis
  // counts as a direction only, and with a decay of 0 the distance of 10 does not weaken the pull.
  ExpectNearPoint(kRig.VelocityAfter(*spPlanar, 0.5f, usFar), NiPoint3(0, 0, -0.8f));

  NiPointer<NiPSysGravityModifier> spSpherical = new NiPSysGravityModifier(
      "g", kRig.spObject, NiPoint3(1, 0, 0), 0.5f, 1.0f, NiPSysGravityModifier::FORCE_SPHERICAL, 0.0f, 1.0f);
  // The planar pull is cleared from the far particle. The near one keeps its z velocity, which
  // does not disturb the checks below because they read x alone.
  kRig.spSystem->GetPSysData()->GetParticleInfo()[usFar].m_kVelocity = NiPoint3::ZERO;
  kRig.spSystem->AddModifier(spSpherical);
  // One direct update moves both particles, and both are then read from the records.
  spSpherical->Update(1.0f, kRig.spSystem->GetPSysData());
  const NiParticleRecord* pkInfo = kRig.spSystem->GetPSysData()->GetParticleInfo();
  // The spherical pull points to the object and fades with exp(-decay * distance): 0.5 * 1 for the
  // near particle and 0.5 * 10 for the far one. The axis (1, 0, 0) does not steer it.
  EXPECT_NEAR(pkInfo[usNear].m_kVelocity.x, -1.6f * std::exp(-0.5f), 1e-5f);
  EXPECT_NEAR(pkInfo[usFar].m_kVelocity.x, -1.6f * std::exp(-5.0f), 1e-5f);
}

TEST(NiPSysGravityModifier, TurbulenceDrawsThreeValuesAParticle) {
  ForceRig kRig;
  // The strength is 0, so the velocity comes from the turbulence of 0.002 alone.
  NiPointer<NiPSysGravityModifier> spGravity = new NiPSysGravityModifier(
      "g", kRig.spObject, NiPoint3(1, 0, 0), 0.0f, 0.0f, NiPSysGravityModifier::FORCE_PLANAR, 0.002f, 1.0f);
  const uint16_t usParticle = kRig.Particle(NiPoint3(1, 0, 0));
  psystest::ScriptedRand kRand({32767, 16383, 0});
  // T = 0.002 * 500 = 1; r = (1, ~0, -1); a step of 2 s.
  const NiPoint3 kVelocity = kRig.VelocityAfter(*spGravity, 2.0f, usParticle);
  EXPECT_NEAR(kVelocity.x, 2.0f, 1e-4f);
  EXPECT_NEAR(kVelocity.z, -2.0f, 1e-4f);
}

TEST(NiPSysDragModifier, RemovesTheAxialShareAtItsRate) {
  const struct {
    float fDistance, fStep, fAxialLeft;
  } akCases[] = {
      {0.0f, 1.0f / 30.0f, 10.0f * 0.95f},    // 5 % of the axial part in 1/30 s
      {0.0f, 1.0f, 0.0f},                     // k = 1.5 clamps to all of it
      {15.0f, 1.0f / 30.0f, 10.0f * 0.975f},  // half way to the range falloff: half the share
      {20.0f, 1.0f, 10.0f},                   // at the falloff: nothing
  };
  for (const auto& kCase : akCases) {
    // A new rig for each case keeps the velocity left by one step out of the next.
    ForceRig kRig;
    // The share removed is 0.05 * 30 * step, at most 1, in full up to the range of 10 and fading
    // to nothing at 20. At distance 15 half is left: 0.025 of 10, so 9.75 remains. The axis length
    // of 2 does not raise the share.
    NiPointer<NiPSysDragModifier> spDrag =
        new NiPSysDragModifier("drag", kRig.spObject, NiPoint3(0, 2, 0), 0.05f, 10.0f, 20.0f);
    const uint16_t usParticle = kRig.Particle(NiPoint3(kCase.fDistance, 0, 0), NiPoint3(3, 10, 0));
    const NiPoint3 kVelocity = kRig.VelocityAfter(*spDrag, kCase.fStep, usParticle);
    EXPECT_NEAR(kVelocity.y, kCase.fAxialLeft, 1e-4f) << kCase.fDistance << " " << kCase.fStep;
    EXPECT_EQ(kVelocity.x, 3.0f) << "the perpendicular part stays";
  }
}

TEST(NiPSysDragModifier, AnAxisWithoutLengthDragsNothing) {
  ForceRig kRig;
  NiPointer<NiPSysDragModifier> spDrag =
      new NiPSysDragModifier("drag", kRig.spObject, NiPoint3(0, 1e-7f, 0), 0.5f, 10.0f, 20.0f);
  const uint16_t usParticle = kRig.Particle(NiPoint3(), NiPoint3(1, 2, 3));
  const NiPoint3 kVelocity = kRig.VelocityAfter(*spDrag, 1.0f, usParticle);
  // An axis this short is treated as none. Scaled up to unit length it would be the y axis, and
  // the clamped share of 0.5 * 30 would wipe out the y velocity of 2.
  EXPECT_EQ(kVelocity, NiPoint3(1, 2, 3));
}

TEST(NiPSysBombModifier, ImpulsesFollowSymmetryAndDecay) {
  // Decay is 10 and the impulse 5. Linear decay leaves (10 - 4) / 10 of it at distance 4, which is
  // 3, and nothing at 11; without decay, distance 100 still gets 5. Planar pushes along z, away
  // from the plane, and a particle in the plane counts as on the positive side. Cylindrical
  // ignores the offset along z, so (0, 2, 7) is pushed along y.
  const struct {
    NiPSysBombModifier::DecayType eDecay;
    NiPSysBombModifier::SymmType eSymmetry;
    NiPoint3 kAt, kVelocity;
  } akCases[] = {
      {NiPSysBombModifier::LINEAR, NiPSysBombModifier::SPHERICAL, NiPoint3(4, 0, 0), NiPoint3(3, 0, 0)},
      {NiPSysBombModifier::LINEAR, NiPSysBombModifier::SPHERICAL, NiPoint3(11, 0, 0), NiPoint3(0, 0, 0)},
      {NiPSysBombModifier::NONE, NiPSysBombModifier::SPHERICAL, NiPoint3(0, 100, 0), NiPoint3(0, 5, 0)},
      {NiPSysBombModifier::NONE, NiPSysBombModifier::PLANAR, NiPoint3(3, 0, -2), NiPoint3(0, 0, -5)},
      {NiPSysBombModifier::NONE, NiPSysBombModifier::PLANAR, NiPoint3(3, 0, 0), NiPoint3(0, 0, 5)},
      {NiPSysBombModifier::NONE, NiPSysBombModifier::CYLINDRICAL, NiPoint3(0, 2, 7), NiPoint3(0, 5, 0)},
      // At the bomb itself there is no direction away from it.
      {NiPSysBombModifier::NONE, NiPSysBombModifier::SPHERICAL, NiPoint3(0, 0, 0), NiPoint3(0, 0, 0)},
  };
  for (const auto& kCase : akCases) {
    ForceRig kRig;
    NiPointer<NiPSysBombModifier> spBomb =
        new NiPSysBombModifier("bomb", kRig.spObject, NiPoint3(0, 0, 1), 10.0f, 5.0f, kCase.eDecay, kCase.eSymmetry);
    const uint16_t usParticle = kRig.Particle(kCase.kAt);
    const NiPoint3 kVelocity = kRig.VelocityAfter(*spBomb, 1.0f, usParticle);
    ExpectNearPoint(kVelocity, kCase.kVelocity);
    // Bringing the zero offset of the last case to unit length would divide by 0 and give NaN.
    EXPECT_FALSE(std::isnan(kVelocity.x));
  }
}

// A decay of 0 reaches only a particle at the bomb itself: the fading decays
// leave it as it is (their factor has no value there), any other decay type
// pushes it with the full impulse; a negative decay reaches nothing.
TEST(NiPSysBombModifier, AZeroDecayReachesOnlyTheBombsOwnPlace) {
  // The cast yields a decay type that is handled neither as LINEAR nor as EXPONENTIAL, as the
  // different results at the same place below show.
  const auto kOther = static_cast<NiPSysBombModifier::DecayType>(3);
  const struct {
    NiPSysBombModifier::DecayType eDecay;
    float fDecay;
    NiPoint3 kAt, kVelocity;
  } akCases[] = {
      {NiPSysBombModifier::LINEAR, 0.0f, NiPoint3(0, 0, 0), NiPoint3(0, 0, 0)},
      {NiPSysBombModifier::EXPONENTIAL, 0.0f, NiPoint3(0, 0, 0), NiPoint3(0, 0, 0)},
      {kOther, 0.0f, NiPoint3(0, 0, 0), NiPoint3(0, 0, 5)},
      {kOther, 0.0f, NiPoint3(0, 0, 1), NiPoint3(0, 0, 0)},
      {kOther, -1.0f, NiPoint3(0, 0, 0), NiPoint3(0, 0, 0)},
  };
  for (const auto& kCase : akCases) {
    ForceRig kRig;
    // Planar symmetry has a push direction even at the bomb's own place, so a full impulse shows
    // there as 5 along z. Spherical symmetry would give 0 in each case and hide the difference.
    NiPointer<NiPSysBombModifier> spBomb = new NiPSysBombModifier("bomb", kRig.spObject, NiPoint3(0, 0, 1), kCase.fDecay,
                                                                  5.0f, kCase.eDecay, NiPSysBombModifier::PLANAR);
    const uint16_t usParticle = kRig.Particle(kCase.kAt);
    const NiPoint3 kVelocity = kRig.VelocityAfter(*spBomb, 1.0f, usParticle);
    // With a decay of 0 the linear factor at the bomb would be (0 - 0) / 0, which is NaN and would
    // spread into the velocity.
    EXPECT_FALSE(std::isnan(kVelocity.z)) << kCase.eDecay;
    ExpectNearPoint(kVelocity, kCase.kVelocity);
  }
}

}  // namespace
