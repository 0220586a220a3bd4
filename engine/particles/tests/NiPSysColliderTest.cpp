// Colliders: the earliest hit along each particle's path, bounce or slide,
// spawning and dying, and the manager that runs the chain.
#include <gtest/gtest.h>

#include <cmath>

#include "ParticleTestSupport.h"
#include "engine/particles/NiPSysColliderManager.h"
#include "engine/particles/NiPSysPlanarCollider.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiPSysSpawnModifier.h"
#include "engine/particles/NiPSysSphericalCollider.h"
#include "engine/scene/NiNode.h"

namespace {

// A plane through the object's origin (or the system's) with normal +y.
NiPSysPlanarCollider* FloorCollider(float fBounce, NiAVObject* pkObject = nullptr, bool bDie = false) {
  // The normal is the cross product of the axes in this order, (0, 0, 1) x (1, 0, 0) = (0, 1, 0);
  // swapping them would turn it downwards. The sizes are full widths, so the rectangle reaches 5
  // to each side.
  return new NiPSysPlanarCollider(fBounce, false, bDie, nullptr, pkObject, 10.0f, 10.0f, NiPoint3(0, 0, 1),
                                  NiPoint3(1, 0, 0));
}

NiNode* PlacedAt(const NiPoint3& kAt, float fScale = 1.0f) {
  auto* pkNode = new NiNode;
  pkNode->SetTranslate(kAt);
  pkNode->SetScale(fScale);
  // Colliders read the object's world transform, which only follows the translation and scale
  // after an update.
  pkNode->Update(0.0f);
  return pkNode;
}

// A system (last updated at 0) whose manager runs the chain.
struct ColliderRig {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(16);
  NiPointer<NiPSysColliderManager> spManager;

  explicit ColliderRig(NiPSysCollider* pkChain) : spManager(new NiPSysColliderManager("colliders", pkChain)) {
    spSystem->AddModifier(spManager);
    // Sets the back pointer on the whole chain, since the tests link colliders together before a
    // manager exists.
    for (NiPSysCollider* pkWalk = pkChain; pkWalk; pkWalk = pkWalk->GetNext()) pkWalk->SetManager(spManager);
  }
  NiPSysData& Data() { return *spSystem->GetPSysData(); }
  const NiParticleRecord& Info(uint16_t usIndex) { return Data().GetParticleInfo()[usIndex]; }
};

// Falling from y = 1 at speed 2, the particle meets the plane at time 0.5, when x is 0.5.
// Reflection turns (1, -2, 0) into (1, 2, 0), and the bounce of 0.5 scales all of it to (0.5, 1,
// 0).
TEST(NiPSysPlanarCollider, APathThroughThePlaneBouncesAtTheCrossing) {
  ColliderRig kRig(FloorCollider(0.5f));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(0, 1, 0), NiPoint3(1, -2, 0));
  kRig.spManager->Update(1.0f, &kRig.Data());
  EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(0.5f, 1, 0));
  EXPECT_EQ(kRig.Data().GetVertices()[0], NiPoint3(0.5f, 0, 0));
  EXPECT_EQ(kRig.Info(0).m_fLastUpdate, 0.5f) << "the position modifier goes on from the collision";
}

// The first particle rises away from the plane. The second does cross y = 0, but at x = 20, well
// past the rectangle's edge at 5.
TEST(NiPSysPlanarCollider, MissesAndParticlesAwayFromThePlaneTakeThePreviousTime) {
  ColliderRig kRig(FloorCollider(1.0f));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(0, 1, 0), NiPoint3(0, 2, 0));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(20, 1, 0), NiPoint3(0, -2, 0));
  // Moves the system's last time to 0.5, so the time given to a particle without a hit can be told
  // from the initial 0.
  kRig.spSystem->UpdateSystem(0.5f);
  kRig.spManager->Update(1.0f, &kRig.Data());
  EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(0, 2, 0));
  EXPECT_EQ(kRig.Info(1).m_kVelocity, NiPoint3(0, -2, 0)) << "outside the rectangle";
  EXPECT_EQ(kRig.Info(0).m_fLastUpdate, 0.5f);
}

// The planes are crossed at times 0.5 and 0.75. The far one has a bounce of 0 and would stop the
// particle, so the velocity shows which collision was applied, and the loop shows that chain order
// does not matter.
TEST(NiPSysPlanarCollider, TheEarlierOfTwoPlanesWinsWhateverTheChainOrder) {
  for (bool bNearFirst : {true, false}) {
    NiPointer<NiNode> spLow = PlacedAt(NiPoint3(0, -0.5f, 0));
    NiPSysPlanarCollider* pkNear = FloorCollider(1.0f);
    NiPSysPlanarCollider* pkFar = FloorCollider(0.0f, spLow);
    NiPSysPlanarCollider* pkHead = bNearFirst ? pkNear : pkFar;
    pkHead->SetNext(bNearFirst ? pkFar : pkNear);
    ColliderRig kRig(pkHead);
    psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(0, 1, 0), NiPoint3(0, -2, 0));
    kRig.spManager->Update(1.0f, &kRig.Data());
    EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(0, 2, 0)) << bNearFirst;
    EXPECT_EQ(kRig.Info(0).m_fLastUpdate, 0.5f) << bNearFirst;
  }
}

// The particle is just above the plane and moves towards it very slowly. A full bounce would
// return a y velocity of 0.0005; sliding removes that part and leaves the motion along the plane.
TEST(NiPSysPlanarCollider, AParticleOnThePlaneCollidesAtOnceAndMaySlide) {
  ColliderRig kRig(FloorCollider(1.0f));
  // Last time and update time are both 2, so the step is empty and the hit comes from the distance
  // alone, not from a crossing.
  kRig.spSystem->UpdateSystem(2.0f);
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(1, 0.0005f, 0), NiPoint3(1, -0.0005f, 0));
  kRig.spManager->Update(2.0f, &kRig.Data());
  EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(1, 0, 0)) << "slides at the update's own time";
  EXPECT_EQ(kRig.Info(0).m_fLastUpdate, 2.0f);
}

// The cross product of (1, 0, 0) and (2, 0, 0) is zero, so there is no normal to test against. The
// particle starts at the collider's origin, where a wrongly accepted plane would be hit at once.
TEST(NiPSysPlanarCollider, ParallelAxesSpanNoPlaneAndAreNeverHit) {
  auto* pkFlat = new NiPSysPlanarCollider(1.0f, false, false, nullptr, nullptr, 10.0f, 10.0f, NiPoint3(1, 0, 0),
                                          NiPoint3(2, 0, 0));
  ColliderRig kRig(pkFlat);
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(0, 0, 0), NiPoint3(0, -2, 0));
  kRig.spManager->Update(1.0f, &kRig.Data());
  EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(0, -2, 0));
  EXPECT_EQ(kRig.Data().GetVertices()[0], NiPoint3(0, 0, 0));
}

// A width of 1 at scale 2 reaches 1 to each side, which takes in x = 0.9; unscaled, it would reach
// only 0.5 and the particle would fall through.
TEST(NiPSysPlanarCollider, AScaledObjectScalesTheRectangle) {
  NiPointer<NiNode> spObject = PlacedAt(NiPoint3(), 2.0f);
  ColliderRig kRig(new NiPSysPlanarCollider(1.0f, false, false, nullptr, spObject, 1.0f, 1.0f, NiPoint3(0, 0, 1),
                                            NiPoint3(1, 0, 0)));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(0.9f, 1, 0), NiPoint3(0, -2, 0));
  kRig.spManager->Update(1.0f, &kRig.Data());
  EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(0, 2, 0)) << "within a half width of 1";
}

// Both particles cross the floor and die on it. The survivor moved into the
// first's slot takes that collision's time (0.5) and is not examined in
// this update (which would give it the previous time, 0).
TEST(NiPSysColliderManager, AParticleMovedIntoADeadOnesSlotTakesItsCollisionTime) {
  ColliderRig kRig(FloorCollider(1.0f, nullptr, true));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(0, 1, 0), NiPoint3(0, -2, 0));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(1, 1, 0), NiPoint3(0, -4, 0));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(2, 5, 0), NiPoint3(0, 1, 0));
  // The first particle dies at 0.5 and the third moves into slot 0. Slot 1 is examined next, and
  // its particle dies at 0.25, so a survivor with any time but 0.5 would have taken it from the
  // wrong place.
  kRig.spManager->Update(1.0f, &kRig.Data());
  ASSERT_EQ(kRig.Data().GetActiveVertexCount(), 1u);
  EXPECT_EQ(kRig.Data().GetVertices()[0], NiPoint3(2, 5, 0));
  EXPECT_EQ(kRig.Info(0).m_fLastUpdate, 0.5f);
}

// The collision is at time 0.5 and position (0.5, 0, 0). The copy has to be made there while its
// parent still exists, since the removal frees the parent's slot.
TEST(NiPSysColliderManager, CopiesAreMadeAtTheCollisionBeforeTheParticleDies) {
  NiPointer<NiParticleSystem> spSystem = psystest::MakeSystem(16);
  auto* pkSpawn = new NiPSysSpawnModifier("spawn", 1, 1.0f, 1, 1, 0.0f, 0.0f, 1.0f, 0.0f);
  spSystem->AddModifier(pkSpawn);
  auto* pkFloor =
      new NiPSysPlanarCollider(1.0f, true, true, pkSpawn, nullptr, 10.0f, 10.0f, NiPoint3(0, 0, 1), NiPoint3(1, 0, 0));
  auto* pkManager = new NiPSysColliderManager("colliders", pkFloor);
  pkFloor->SetManager(pkManager);
  spSystem->AddModifier(pkManager);
  psystest::AddLiveParticle(*spSystem, NiPoint3(0, 1, 0), NiPoint3(1, -2, 0));
  // Scripted random numbers make the spawned copy land exactly on the collision point.
  psystest::ScriptedRand kRand({0, 0, 0, 0, 0, 0});
  pkManager->Update(1.0f, spSystem->GetPSysData());
  NiPSysData* pkData = spSystem->GetPSysData();
  EXPECT_EQ(pkData->GetActiveVertexCount(), 0u);
  ASSERT_EQ(pkData->GetNumAddedParticles(), 1u);
  // The copy is not yet committed, so it is found from the base of the added particles rather than
  // in live slot 0.
  EXPECT_EQ(pkData->GetVertices()[pkData->GetAddedParticlesBase()], NiPoint3(0.5f, 0, 0));
  EXPECT_EQ(pkData->GetParticleInfo()[pkData->GetAddedParticlesBase()].m_fAge, 0.5f);
}

// Takes the middle of three colliders out, the case in which the one before must be joined to the
// one after.
TEST(NiPSysColliderManager, RemovingAColliderRelinksTheChain) {
  NiPSysPlanarCollider* pkFirst = FloorCollider(1.0f);
  NiPSysPlanarCollider* pkSecond = FloorCollider(1.0f);
  NiPSysPlanarCollider* pkThird = FloorCollider(1.0f);
  pkFirst->SetNext(pkSecond);
  pkSecond->SetNext(pkThird);
  ColliderRig kRig(pkFirst);
  // The returned pointer keeps the collider alive once the chain has let go of it, so the checks
  // on pkSecond below stay valid.
  NiPointer<NiPSysCollider> spRemoved = kRig.spManager->RemoveCollider(pkSecond);
  EXPECT_EQ(spRemoved, pkSecond);
  EXPECT_EQ(pkFirst->GetNext(), pkThird);
  EXPECT_EQ(pkSecond->GetManager(), nullptr);
  EXPECT_EQ(pkSecond->GetNext(), pkThird) << "the removed collider keeps its next";
  NiPointer<NiPSysCollider> spStranger = FloorCollider(1.0f);
  // A collider that is not in the chain gives null.
  EXPECT_EQ(kRig.spManager->RemoveCollider(spStranger), nullptr);
}

// The sphere has radius 2 about the origin. Both hits cover 2 units at speed 4 and so fall at 0.5;
// the last case passes at a distance of 3 and never touches it.
TEST(NiPSysSphericalCollider, HitsOnEntryAndOnExit) {
  const struct {
    NiPoint3 kAt, kVelocity, kHitPoint;
    bool bHit;
  } akCases[] = {
      {NiPoint3(0, 0, 0), NiPoint3(4, 0, 0), NiPoint3(2, 0, 0), true},    // inside: where the path leaves
      {NiPoint3(-4, 0, 0), NiPoint3(4, 0, 0), NiPoint3(-2, 0, 0), true},  // outside: where it enters
      {NiPoint3(-4, 0, 0), NiPoint3(-4, 0, 0), NiPoint3(), false},        // moving away
      {NiPoint3(-4, 3, 0), NiPoint3(4, 0, 0), NiPoint3(), false},         // passing by
  };
  for (const auto& kCase : akCases) {
    NiPointer<NiPSysSphericalCollider> spSphere =
        new NiPSysSphericalCollider(1.0f, false, false, nullptr, nullptr, 2.0f);
    ColliderRig kRig(spSphere);
    psystest::AddLiveParticle(*kRig.spSystem, kCase.kAt, kCase.kVelocity);
    // Resolve is called directly here, without an update of the manager, so the collider's
    // transform is brought up to date first.
    spSphere->UpdateWorldTransform();
    // Passed in as the end of the step and lowered to the collision time by a hit. Handing the
    // same value along a chain lets a later collider win only with an earlier hit.
    float fEnd = 1.0f;
    NiPSysCollider* pkHit = spSphere->Resolve(0.0f, fEnd, kRig.Data(), 0);
    EXPECT_EQ(pkHit != nullptr, kCase.bHit) << kCase.kAt.x << " " << kCase.kAt.y;
    // Only a hit gives the collision point and the end time something to check.
    if (!pkHit) continue;
    EXPECT_EQ(spSphere->GetCollisionPoint(), kCase.kHitPoint);
    EXPECT_EQ(fEnd, 0.5f);
  }
}

// Radius 1 at scale 2 about x = 10 puts the near surface at x = 8, reached from 6 at speed 4 after
// 0.5. The velocity is reversed and halved by the bounce, from 4 to -2.
TEST(NiPSysSphericalCollider, AScaledObjectScalesTheRadiusAndTheBounceReflects) {
  NiPointer<NiNode> spObject = PlacedAt(NiPoint3(10, 0, 0), 2.0f);
  ColliderRig kRig(new NiPSysSphericalCollider(0.5f, false, false, nullptr, spObject, 1.0f));
  psystest::AddLiveParticle(*kRig.spSystem, NiPoint3(6, 0, 0), NiPoint3(4, 0, 0));
  kRig.spManager->Update(1.0f, &kRig.Data());
  EXPECT_EQ(kRig.Data().GetVertices()[0], NiPoint3(8, 0, 0));
  EXPECT_EQ(kRig.Info(0).m_kVelocity, NiPoint3(-2, 0, 0));
  NiPointer<NiPSysSphericalCollider> spNegative =
      new NiPSysSphericalCollider(1.0f, false, false, nullptr, nullptr, -3.0f);
  // A radius of -3 is not taken over; the collider reports 1 instead.
  EXPECT_EQ(spNegative->GetRadius(), 1.0f);
}

// Two colliders of different kinds, so the copy has to follow the next links and keep each type.
TEST(NiPSysColliderManager, ACloneCarriesItsOwnChain) {
  NiPSysPlanarCollider* pkFirst = FloorCollider(0.5f);
  pkFirst->SetNext(new NiPSysSphericalCollider(1.0f, false, false, nullptr, nullptr, 2.0f));
  ColliderRig kRig(pkFirst);
  NiPointer<NiParticleSystem> spClone = static_cast<NiParticleSystem*>(kRig.spSystem->Clone());
  auto* pkManager = static_cast<NiPSysColliderManager*>(spClone->GetModifierAt(0));
  ASSERT_NE(pkManager->GetColliders(), nullptr);
  EXPECT_NE(pkManager->GetColliders(), pkFirst);
  // Each copied collider must point to the copied manager; a pointer left on the source would tie
  // the clone to the original system.
  EXPECT_EQ(pkManager->GetColliders()->GetManager(), pkManager);
  ASSERT_NE(pkManager->GetColliders()->GetNext(), nullptr);
  EXPECT_EQ(pkManager->GetColliders()->GetNext()->GetManager(), pkManager);
  // Equality goes by content, so it holds although the two managers share no collider.
  EXPECT_TRUE(pkManager->IsEqual(kRig.spManager));
}

}  // namespace
