// Particle data: packed live particles, the added block and its resolve,
// copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/particles/NiPSysData.h"
#include "engine/scene/NiCloneContext.h"
#include "engine/system/NiPointer.h"

namespace {

// Marks slot i by its x coordinate and its code.
void TagParticleSlot(NiPSysData& kData, uint16_t usSlot, float fTag) {
  // Both arrays get the same tag, so a move that carries the position but leaves the record behind
  // shows up later. Tags should be whole numbers that fit 16 bits: the cast drops a fraction, and
  // a value out of range has no defined result.
  kData.GetVertices()[usSlot] = NiPoint3(fTag, 0.0f, 0.0f);
  kData.GetParticleInfo()[usSlot].m_usCode = static_cast<uint16_t>(fTag);
}

// The tags go into a multiset because a removal reorders the slots: tests compare which particles
// are live, not where they sit, and a duplicated particle still shows as a second equal tag. Added
// particles lie past the active count and are not read.
std::multiset<float> LiveParticleTags(const NiPSysData& kData) {
  std::multiset<float> kTags;
  for (uint16_t i = 0; i < kData.GetActiveVertexCount(); ++i) {
    kTags.insert(kData.GetVertices()[i].x);
    EXPECT_EQ(kData.GetParticleInfo()[i].m_usCode, static_cast<uint16_t>(kData.GetVertices()[i].x))
        << "records move with their particles";
  }
  return kTags;
}

// Five live particles tagged 0 to 4.
NiPointer<NiPSysData> FiveLiveParticles(uint16_t usMax) {
  // The max count must be at least 5. Otherwise AddParticle would return INVALID_PARTICLE and the
  // tag would be written at that index.
  NiPointer<NiPSysData> spData = new NiPSysData(usMax, true, true);
  // The slots come out as 0 to 4, so tag and slot agree until the first removal.
  for (uint16_t i = 0; i < 5; ++i) TagParticleSlot(*spData, spData->AddParticle(), i);
  spData->CommitAddedParticles();
  return spData;
}

TEST(NiPSysData, NewDataHoldsNothingLiveAndUnitSizes) {
  NiPointer<NiPSysData> spData = new NiPSysData(4, true, true);
  EXPECT_EQ(spData->GetMaxCount(), 4u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 0u);
  EXPECT_EQ(spData->GetNumAddedParticles(), 0u);
  EXPECT_EQ(spData->GetRadii()[3], 1.0f);
  EXPECT_EQ(spData->GetSizes()[0], 1.0f);
  EXPECT_EQ(spData->GetColors()[2], NiColorA(0, 0, 0, 0));
  EXPECT_EQ(spData->GetRotationSpeeds()[1], 0.0f);
  EXPECT_EQ(spData->GetRotationAngles()[1], 0.0f);
  EXPECT_EQ(spData->GetParticleInfo()[3], NiParticleRecord());
  // With both flags off the color and rotation speed getters return null, so callers have to test
  // the pointer before indexing.
  NiPointer<NiPSysData> spPlain = new NiPSysData(4, false, false);
  EXPECT_EQ(spPlain->GetColors(), nullptr);
  EXPECT_EQ(spPlain->GetRotationSpeeds(), nullptr);
}

TEST(NiPSysData, AddedParticlesStayOutsideTheLiveRangeUntilTheResolve) {
  NiPointer<NiPSysData> spData = FiveLiveParticles(10);
  // Slots 0 to 4 are live, so the added block starts at 5 and grows upwards. The commit turns 5 +
  // 2 into 7 live particles and leaves an empty block based at 7.
  EXPECT_EQ(spData->AddParticle(), 5u);
  EXPECT_EQ(spData->AddParticle(), 6u);
  EXPECT_EQ(spData->GetActiveVertexCount(), 5u);
  EXPECT_EQ(spData->GetAddedParticlesBase(), 5u);
  EXPECT_EQ(spData->GetNumAddedParticles(), 2u);
  spData->CommitAddedParticles();
  EXPECT_EQ(spData->GetActiveVertexCount(), 7u);
  EXPECT_EQ(spData->GetNumAddedParticles(), 0u);
  EXPECT_EQ(spData->GetAddedParticlesBase(), 7u);
}

// 5 live, 3 added, then particles 1 and 3 removed: the added ones fill the
// holes and nothing is duplicated or lost.
TEST(NiPSysData, RemovalsBeforeTheResolveAreClosedByTheAddedParticles) {
  NiPointer<NiPSysData> spData = FiveLiveParticles(10);
  for (float fTag : {5.0f, 6.0f, 7.0f}) TagParticleSlot(*spData, spData->AddParticle(), fTag);
  // Removing slot 1 moves particle 4 into it, and slot 3 is then the last live one and just drops
  // off. Tags 0, 4 and 2 stay live, and the commit adds three: 3 + 3 = 6.
  spData->RemoveParticle(1);
  spData->RemoveParticle(3);
  spData->CommitAddedParticles();
  EXPECT_EQ(spData->GetActiveVertexCount(), 6u);
  EXPECT_EQ(LiveParticleTags(*spData), (std::multiset<float>{0, 2, 4, 5, 6, 7}));
}

// More removed than added: the block is used up before the gap closes.
TEST(NiPSysData, AGapLargerThanTheAddedBlockShrinksTheLiveRange) {
  NiPointer<NiPSysData> spData = FiveLiveParticles(10);
  for (float fTag : {5.0f, 6.0f}) TagParticleSlot(*spData, spData->AddParticle(), fTag);
  // Slot 0 is refilled from the end each time, so the four calls remove tags 0, 4, 3 and 2 in
  // turn. Tag 1 is left, and with the two added particles the live count becomes 3.
  spData->RemoveParticle(0);
  spData->RemoveParticle(0);
  spData->RemoveParticle(0);
  spData->RemoveParticle(0);
  spData->CommitAddedParticles();
  EXPECT_EQ(spData->GetActiveVertexCount(), 3u);
  EXPECT_EQ(LiveParticleTags(*spData), (std::multiset<float>{1, 5, 6}));
}

TEST(NiPSysData, AFullDataRefusesSlotsAndTheResolveCountsOnlyTheGrantedOnes) {
  NiPointer<NiPSysData> spData = FiveLiveParticles(7);
  EXPECT_EQ(spData->GetFreeSlotCount(), 2u);
  EXPECT_EQ(spData->AddParticle(), 5u);
  EXPECT_EQ(spData->AddParticle(), 6u);
  // Five live and two added fill the max count of 7 even before the commit. The refused call must
  // not raise the added count, or the commit would give 8.
  EXPECT_EQ(spData->AddParticle(), NiPSysData::INVALID_PARTICLE);
  EXPECT_EQ(spData->GetFreeSlotCount(), 0u);
  spData->CommitAddedParticles();
  EXPECT_EQ(spData->GetActiveVertexCount(), 7u);
  EXPECT_EQ(spData->AddParticle(), NiPSysData::INVALID_PARTICLE);
}

TEST(NiPSysData, RemovingMovesTheLastParticleWithItsRecordAndSpeed) {
  NiPointer<NiPSysData> spData = FiveLiveParticles(10);
  // Slot 4 is the last live one, so its speed should turn up in slot 1 after the removal.
  spData->GetRotationSpeeds()[4] = 2.5f;
  spData->RemoveParticle(1);
  EXPECT_EQ(spData->GetActiveVertexCount(), 4u);
  EXPECT_EQ(spData->GetVertices()[1].x, 4.0f);
  EXPECT_EQ(spData->GetParticleInfo()[1].m_usCode, 4u);
  EXPECT_EQ(spData->GetRotationSpeeds()[1], 2.5f);
  // Slot 9 is within the max count of 10 but past the 4 live particles.
  spData->RemoveParticle(9);
  EXPECT_EQ(spData->GetActiveVertexCount(), 4u) << "a slot that is not live is left alone";
}

TEST(NiPSysData, ACloneCopiesEveryArrayAndRunsApart) {
  NiPointer<NiPSysData> spData = FiveLiveParticles(10);
  // One particle is left uncommitted so that the clone has an added block to take over as well.
  spData->AddParticle();
  NiCloneContext kContext;
  NiPointer<NiPSysData> spClone = static_cast<NiPSysData*>(spData->Clone(kContext));
  ASSERT_NE(spClone, spData);
  EXPECT_TRUE(spClone->IsEqual(spData));
  EXPECT_EQ(spClone->GetNumAddedParticles(), 1u);
  EXPECT_NE(spClone->GetVertices(), spData->GetVertices());
  EXPECT_NE(spClone->GetParticleInfo(), spData->GetParticleInfo());
  // Writing through the clone shows that its records are its own: the two stop being equal while
  // the source keeps its age of 0.
  spClone->GetParticleInfo()[0].m_fAge = 3.0f;
  EXPECT_FALSE(spClone->IsEqual(spData));
  EXPECT_EQ(spData->GetParticleInfo()[0].m_fAge, 0.0f);
}

}  // namespace
