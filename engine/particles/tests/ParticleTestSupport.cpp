/*
 * Replaces the particle library's random source with a per-thread queue of scripted numbers and
 * builds small systems holding live particles. ScriptedRand fills the queue and installs
 * ScriptedDraw, which pops one value per draw; its destructor restores the null source and empties
 * the queue. The queue belongs to the thread, not the object, so keep one ScriptedRand alive at a
 * time.
 */
#include "ParticleTestSupport.h"

#include <gtest/gtest.h>

#include <deque>

#include "engine/particles/NiPSysRandom.h"

namespace psystest {
namespace {

thread_local std::deque<int> t_kScriptedDraws;

int ScriptedDraw() {
  if (t_kScriptedDraws.empty()) {
    ADD_FAILURE() << "a random draw past the scripted ones";
    return 0;
  }
  const int iValue = t_kScriptedDraws.front();
  t_kScriptedDraws.pop_front();
  return iValue;
}

}  // namespace

ScriptedRand::ScriptedRand(std::initializer_list<int> kValues) {
  t_kScriptedDraws.assign(kValues.begin(), kValues.end());
  NiPSysRandom::SetSource(&ScriptedDraw);
}

ScriptedRand::~ScriptedRand() {
  NiPSysRandom::SetSource(nullptr);
  t_kScriptedDraws.clear();
}

void ScriptedRand::Add(std::initializer_list<int> kValues) {
  t_kScriptedDraws.insert(t_kScriptedDraws.end(), kValues.begin(), kValues.end());
}

size_t ScriptedRand::Remaining() const { return t_kScriptedDraws.size(); }

NiParticleSystem* MakeSystem(uint16_t usMaxCount, bool bHasColors, bool bHasRotations) {
  auto* pkSystem = new NiParticleSystem(usMaxCount, bHasColors, bHasRotations, false);
  pkSystem->UpdateSystem(0.0f);
  return pkSystem;
}

uint16_t AddLiveParticle(NiParticleSystem& kSystem, const NiPoint3& kPosition, const NiPoint3& kVelocity) {
  NiPSysData* pkData = kSystem.GetPSysData();
  const uint16_t usIndex = pkData->AddParticle();
  EXPECT_NE(usIndex, NiPSysData::INVALID_PARTICLE);
  // EXPECT_NE records a failure without leaving the function, so this return keeps the invalid
  // index away from the arrays below.
  if (usIndex == NiPSysData::INVALID_PARTICLE) return usIndex;
  pkData->GetVertices()[usIndex] = kPosition;
  NiParticleRecord& kInfo = pkData->GetParticleInfo()[usIndex];
  // Drops whatever the slot held, leaving defaults in the fields not set here.
  kInfo = NiParticleRecord();
  kInfo.m_kVelocity = kVelocity;
  kInfo.m_fLifeSpan = 100.0f;
  kInfo.m_fLastUpdate = kSystem.GetLastTime();
  pkData->CommitAddedParticles();
  return usIndex;
}

}  // namespace psystest
