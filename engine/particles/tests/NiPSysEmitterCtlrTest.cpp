// The emitter controller: particles born on the rate's grid between two
// evaluations, with the active switch constant or keyed, across wraps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ParticleTestSupport.h"
#include "engine/animation/NiBlendInterpolator.h"
#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiBoolInterpolator.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/animation/tests/KeyBuilders.h"
#include "engine/particles/NiPSysBoxEmitter.h"
#include "engine/particles/NiPSysEmitterCtlr.h"

namespace {

// A system of the max count with a box emitter named "emitter" whose
// particles live long, driven by an emitter controller over the two
// interpolators (controller key range 0 to 1000, clamped).
class EmitterCtlrRig {
 public:
  EmitterCtlrRig(NiInterpolator* pkBirthRate, NiInterpolator* pkActive, uint16_t usMaxCount = 200)
      : m_spSystem(new NiParticleSystem(usMaxCount, false, false, false)) {
    m_spSystem->AddModifier(new NiPSysBoxEmitter("emitter", nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, NiColorA(1, 1, 1, 1),
                                                 1.0f, 100000.0f, 0.0f, 0.0f));
    m_spCtlr = new NiPSysEmitterCtlr("emitter");
    m_spCtlr->SetInterpolator(pkBirthRate, NiPSysEmitterCtlr::BIRTH_RATE_INDEX);
    m_spCtlr->SetInterpolator(pkActive, NiPSysEmitterCtlr::EMITTER_ACTIVE_INDEX);
    m_spCtlr->SetLoKeyTime(0.0f);
    m_spCtlr->SetHiKeyTime(1000.0f);
    m_spCtlr->SetTarget(m_spSystem);
  }

  // The ages of the particles one evaluation at the time emits; the system
  // then updates at the same time.
  std::vector<float> Step(float fTime) {
    m_spCtlr->Update(fTime);
    NiPSysData* pkData = m_spSystem->GetPSysData();
    std::vector<float> kAges;
    for (uint16_t i = 0; i < pkData->GetNumAddedParticles(); ++i) {
      kAges.push_back(pkData->GetParticleInfo()[pkData->GetAddedParticlesBase() + i].m_fAge);
      m_kLastUpdates.push_back(pkData->GetParticleInfo()[pkData->GetAddedParticlesBase() + i].m_fLastUpdate);
    }
    m_spSystem->UpdateSystem(fTime);
    return kAges;
  }

  NiParticleSystem& System() { return *m_spSystem; }
  NiPSysEmitterCtlr& Ctlr() { return *m_spCtlr; }
  const std::vector<float>& LastUpdates() const { return m_kLastUpdates; }

 private:
  NiPointer<NiParticleSystem> m_spSystem;
  NiPointer<NiPSysEmitterCtlr> m_spCtlr;
  std::vector<float> m_kLastUpdates;
};

NiInterpolator* ActiveKeys(std::initializer_list<std::pair<float, bool>> kKeys) {
  auto* pkData = new NiBoolData;
  pkData->ReplaceKeys(animtest::BoolKeys(kKeys), static_cast<uint32_t>(kKeys.size()), NiAnimationKey::HOLDKEY);
  return new NiBoolInterpolator(pkData);
}

NiInterpolator* RateKeys(std::initializer_list<std::pair<float, float>> kKeys) {
  auto* pkData = new NiFloatData;
  pkData->ReplaceKeys(animtest::FloatKeys(NiAnimationKey::LINKEY, kKeys), static_cast<uint32_t>(kKeys.size()),
                      NiAnimationKey::LINKEY);
  return new NiFloatInterpolator(pkData);
}

void ExpectAges(const std::vector<float>& kAges, std::initializer_list<float> kExpected) {
  ASSERT_EQ(kAges.size(), kExpected.size());
  size_t i = 0;
  for (float fExpected : kExpected) EXPECT_NEAR(kAges[i++], fExpected, 1e-5f);
}

TEST(NiPSysEmitterCtlr, AConstantRateBearsParticlesOnItsGrid) {
  EmitterCtlrRig kRig(new NiFloatInterpolator(10.0f), new NiBoolInterpolator(true));
  EXPECT_TRUE(kRig.Step(0.0f).empty());
  ExpectAges(kRig.Step(0.25f), {0.15f, 0.05f});
  ExpectAges(kRig.Step(0.5f), {0.2f, 0.1f, 0.0f});
  size_t uiTotal = 5;
  for (float fTime = 0.6f; fTime < 1.05f; fTime += 0.1f) uiTotal += kRig.Step(fTime).size();
  EXPECT_EQ(uiTotal, 10u) << "ten particles in a second";
}

TEST(NiPSysEmitterCtlr, NoRateOrNoSwitchBearsNothing) {
  for (float fRate : {0.0f, -5.0f}) {
    EmitterCtlrRig kRig(new NiFloatInterpolator(fRate), new NiBoolInterpolator(true));
    kRig.Step(0.0f);
    EXPECT_TRUE(kRig.Step(1.0f).empty()) << fRate;
  }
  EmitterCtlrRig kOff(new NiFloatInterpolator(10.0f), new NiBoolInterpolator(false));
  kOff.Step(0.0f);
  EXPECT_TRUE(kOff.Step(1.0f).empty());
}

// Active keys off at 0, on at 1, off at 2: nothing at 0.5 (the first
// evaluation records), the births of (1, 1.5] at 1.5 and of (1.5, 2] at 2.5.
TEST(NiPSysEmitterCtlr, KeyedSwitchBearsWithinItsOnStretches) {
  EmitterCtlrRig kRig(new NiFloatInterpolator(10.0f), ActiveKeys({{0.0f, false}, {1.0f, true}, {2.0f, false}}));
  EXPECT_TRUE(kRig.Step(0.5f).empty());
  ExpectAges(kRig.Step(1.5f), {0.4f, 0.3f, 0.2f, 0.1f, 0.0f});
  ExpectAges(kRig.Step(2.5f), {0.4f, 0.3f, 0.2f, 0.1f, 0.0f});
  EXPECT_TRUE(kRig.Step(3.5f).empty());
}

// A switch whose last key is on gives no stretch past it: the evaluation
// ends instead of going round for ever.
TEST(NiPSysEmitterCtlr, ASwitchEndingOnTerminates) {
  EmitterCtlrRig kRig(new NiFloatInterpolator(10.0f), ActiveKeys({{0.0f, false}, {1.0f, true}}));
  kRig.Step(1.5f);
  EXPECT_TRUE(kRig.Step(2.5f).empty());
}

// Rate keys from 0 to 10 and a looping controller: the evaluation that
// wraps from 9.5 to 0.5 bears the rest of the cycle and the new stretch.
TEST(NiPSysEmitterCtlr, AWrapBearsBothStretches) {
  EmitterCtlrRig kRig(RateKeys({{0.0f, 10.0f}, {10.0f, 10.0f}}), new NiBoolInterpolator(true));
  kRig.Ctlr().SetHiKeyTime(10.0f);
  kRig.Ctlr().SetCycleType(NiTimeController::LOOP);
  kRig.Step(9.0f);
  EXPECT_EQ(kRig.Step(9.5f).size(), 5u);
  ExpectAges(kRig.Step(10.5f), {0.4f, 0.3f, 0.2f, 0.1f, 0.0f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f});
}

// Births past 65,535 on the grid keep their true ages.
TEST(NiPSysEmitterCtlr, LongStretchesCountBeyondSixteenBits) {
  EmitterCtlrRig kRig(new NiFloatInterpolator(100.0f), ActiveKeys({{0.0f, true}, {1000.0f, true}}));
  EXPECT_TRUE(kRig.Step(655.25f).empty());
  const std::vector<float> kAges = kRig.Step(655.5f);
  ASSERT_EQ(kAges.size(), 25u);
  for (float fAge : kAges) {
    EXPECT_GE(fAge, -1e-3f);
    EXPECT_LE(fAge, 0.25f);
  }
}

// A batch larger than the free slots fills them and stops.
TEST(NiPSysEmitterCtlr, ABatchIsCutToTheFreeSlots) {
  EmitterCtlrRig kRig(new NiFloatInterpolator(1e9f), new NiBoolInterpolator(true), 50);
  kRig.Step(0.0f);
  EXPECT_EQ(kRig.Step(1.0f).size(), 50u);
  EXPECT_EQ(kRig.System().GetPSysData()->GetActiveVertexCount(), 50u);
}

// After a stop the first evaluation counts from the stretch's start and
// puts its particles at the controller's time, not at an endless one.
TEST(NiPSysEmitterCtlr, TheFirstEvaluationAfterAStopKeepsFiniteTimes) {
  EmitterCtlrRig kRig(new NiFloatInterpolator(10.0f), new NiBoolInterpolator(true));
  kRig.Step(0.0f);
  kRig.Step(5.0f);
  kRig.Ctlr().Stop();
  kRig.Ctlr().Start(5.0f);
  const size_t uiBefore = kRig.LastUpdates().size();
  EXPECT_EQ(kRig.Step(7.0f).size(), 70u);
  for (size_t i = uiBefore; i < kRig.LastUpdates().size(); ++i) {
    EXPECT_GE(kRig.LastUpdates()[i], 0.0f);
    EXPECT_LE(kRig.LastUpdates()[i], 7.0f);
  }
}

TEST(NiPSysEmitterCtlr, ChannelsAreFoundByNameAndTakeTheirKinds) {
  NiPointer<NiPSysEmitterCtlr> spCtlr = new NiPSysEmitterCtlr("emitter");
  EXPECT_EQ(spCtlr->GetInterpolatorCount(), 2u);
  EXPECT_EQ(spCtlr->FindInterpolatorIndex("birthrate"), 0u);
  EXPECT_EQ(spCtlr->FindInterpolatorIndex("EMITTERACTIVE"), 1u);
  EXPECT_EQ(spCtlr->FindInterpolatorIndex("Speed"), NiInterpController::INVALID_INDEX);
  NiPointer<NiInterpolator> spFloat = new NiFloatInterpolator(1.0f);
  NiPointer<NiInterpolator> spBool = new NiBoolInterpolator(true);
  EXPECT_TRUE(spCtlr->AcceptsInterpolator(spFloat, 0));
  EXPECT_FALSE(spCtlr->AcceptsInterpolator(spBool, 0));
  EXPECT_TRUE(spCtlr->AcceptsInterpolator(spBool, 1));
  NiPointer<NiInterpolator> spBlend(spCtlr->MakeBlendInterpolator(1, false, false, 0.0f, 2));
  EXPECT_TRUE(spCtlr->AcceptsInterpolator(spBlend, 1));
  EXPECT_FALSE(spCtlr->AcceptsInterpolator(spBlend, 0));
}

}  // namespace
