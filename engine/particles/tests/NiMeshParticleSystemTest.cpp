// Mesh particle systems: one instance of a generation's mesh per live
// particle, pools of spare instances, placement after the particles move.
#include <gtest/gtest.h>

#include "ParticleTestSupport.h"
#include "engine/particles/NiMeshParticleSystem.h"
#include "engine/particles/NiPSysBoundUpdateModifier.h"
#include "engine/particles/NiPSysMeshUpdateModifier.h"
#include "engine/particles/NiPSysPositionModifier.h"
#include "engine/particles/NiPSysUpdateCtlr.h"
#include "engine/scene/NiNIFStream.h"
#include "engine/scene/NiNode.h"

namespace {

// A mesh told apart from its copies by the number of its children.
NiNode* MeshWithChildren(uint32_t uiChildren) {
  auto* pkMesh = new NiNode;
  for (uint32_t i = 0; i < uiChildren; ++i) pkMesh->AttachChild(new NiNode);
  return pkMesh;
}

// A mesh system of two generations (pools of two) with a mesh update
// modifier over two meshes and a position modifier.
struct MeshSystemRig {
  // Room for 8 particles, with pools of 2 for each of 2 generations; the final false leaves the
  // pools empty at the start.
  NiPointer<NiMeshParticleSystem> spSystem = new NiMeshParticleSystem(8, false, false, false, 2, 2, false);
  // A plain pointer is enough because the system's modifier list holds the reference once the
  // constructor has added it.
  NiPSysMeshUpdateModifier* pkMeshes = new NiPSysMeshUpdateModifier("meshes");

  MeshSystemRig() {
    pkMeshes->SetMeshAt(0, MeshWithChildren(1));
    pkMeshes->SetMeshAt(1, MeshWithChildren(2));
    spSystem->AddModifier(pkMeshes);
    spSystem->AddModifier(new NiPSysPositionModifier("move"));
    // Gives the system a last time of 0. Without it Emit would stamp particles with NEVER_UPDATED,
    // and their first move would span an enormous step.
    spSystem->UpdateSystem(0.0f);
  }
  NiMeshPSysData& Data() { return *spSystem->GetMeshPSysData(); }
  NiNode& Container() { return *Data().GetContainerNode(); }
  // A new particle of the generation at the position, made ready by the
  // modifiers.
  uint16_t Emit(uint16_t usGeneration, const NiPoint3& kAt) {
    const uint16_t usIndex = Data().AddParticle();
    Data().GetVertices()[usIndex] = kAt;
    NiParticleRecord& kInfo = Data().GetParticleInfo()[usIndex];
    // Clears whatever an earlier particle left in the slot.
    kInfo = NiParticleRecord();
    kInfo.m_usGeneration = usGeneration;
    kInfo.m_fLifeSpan = 10.0f;
    kInfo.m_fLastUpdate = spSystem->GetLastTime();
    // Comes last because the mesh modifier picks the instance by the generation set above.
    spSystem->PrepareNewParticle(usIndex);
    return usIndex;
  }
};

// The meshes have one and two children, so the child count of an instance tells which mesh it was
// copied from. Generation 5 has no mesh of its own and falls back to the second, hence two
// children.
TEST(NiMeshParticleSystem, NewParticlesGetAHiddenInstanceOfTheirGenerationsMesh) {
  MeshSystemRig kRig;
  kRig.Emit(0, NiPoint3(1, 2, 3));
  kRig.Emit(5, NiPoint3(4, 5, 6));
  ASSERT_NE(kRig.Container().GetAt(1), nullptr);
  EXPECT_EQ(static_cast<NiNode*>(kRig.Container().GetAt(0))->GetArrayCount(), 1u);
  EXPECT_EQ(static_cast<NiNode*>(kRig.Container().GetAt(1))->GetArrayCount(), 2u)
      << "generations past the meshes use the last";
  EXPECT_TRUE(kRig.Container().GetAt(0)->GetAppCulled()) << "hidden until the resolve";
  // This update commits both particles and then places their instances. A new record has zero
  // velocity, so the second instance ends exactly where its particle was emitted.
  kRig.spSystem->UpdateSystem(0.5f);
  EXPECT_FALSE(kRig.Container().GetAt(0)->GetAppCulled());
  EXPECT_EQ(kRig.Container().GetAt(1)->GetTranslate(), NiPoint3(4, 5, 6));
  EXPECT_EQ(kRig.Container().GetAt(1)->GetScale(), 1.0f);
}

// The pool of generation 0 starts empty and holds at most 2. Three removals take it to 1, then 2,
// and then leave it at 2, while the container shrinks from 3 instances to none.
TEST(NiMeshParticleSystem, RemovalsLeaveNoHoleAndRefillThePools) {
  MeshSystemRig kRig;
  for (uint16_t i = 0; i < 3; ++i) kRig.Emit(0, NiPoint3(i, 0, 0));
  // Makes the three particles live, so that the removals below work on live slots 0 to 2.
  kRig.Data().CommitAddedParticles();
  NiAVObject* pkLast = kRig.Container().GetAt(2);
  kRig.Data().RemoveParticle(0);
  // The last particle fills the freed slot and its instance moves along, which keeps instance
  // index and particle index the same.
  EXPECT_EQ(kRig.Container().GetAt(0), pkLast);
  EXPECT_EQ(kRig.Container().GetArrayCount(), 2u);
  EXPECT_EQ(kRig.Data().GetPoolSize(0), 1u);
  kRig.Data().RemoveParticle(1);
  EXPECT_EQ(kRig.Container().GetArrayCount(), 1u) << "the last particle leaves no hole";
  EXPECT_EQ(kRig.Data().GetPoolSize(0), 2u);
  kRig.Data().RemoveParticle(0);
  EXPECT_EQ(kRig.Data().GetPoolSize(0), 2u) << "a full pool lets the instance go";
  // Taking an instance and putting it straight back shows which one the pool will hand out next;
  // the pointer also keeps it alive for the comparison.
  NiPointer<NiAVObject> spPooled = kRig.Data().TakeFromPool(0);
  kRig.Data().ReturnToPool(0, spPooled);
  kRig.Emit(0, NiPoint3());
  EXPECT_EQ(kRig.Container().GetAt(0), spPooled) << "new particles take pooled instances first";
}

TEST(NiMeshParticleSystem, GenerationsGrowAndShrinkThePools) {
  MeshSystemRig kRig;
  EXPECT_EQ(kRig.Data().GetPoolCount(), 2u);
  kRig.Data().SetNumGenerations(4);
  EXPECT_EQ(kRig.Data().GetPoolCount(), 4u);
  // A pool added by growing gets the same capacity as the first two.
  EXPECT_EQ(kRig.Data().GetPoolCapacity(3), 2u);
  kRig.Data().SetNumGenerations(1);
  EXPECT_EQ(kRig.Data().GetPoolCount(), 1u);
  // MAX_COUNT_POOL_SIZE stands for the particle limit, so a system of 6 gets a pool of 6.
  NiPointer<NiMeshPSysData> spDefault =
      new NiMeshPSysData(6, false, true, NiMeshPSysData::MAX_COUNT_POOL_SIZE, 1, false);
  EXPECT_EQ(spDefault->GetPoolCapacity(0), 6u);
  EXPECT_NE(spDefault->GetRotationAxes(), nullptr);
}

// The last constructor argument asks for filled pools of 3. They cannot be filled at construction
// because the meshes to copy only arrive with the modifier.
TEST(NiMeshParticleSystem, PoolsAskedToFillAreFilledAfterTheLink) {
  NiPointer<NiMeshParticleSystem> spSystem = new NiMeshParticleSystem(8, false, false, false, 3, 2, true);
  auto* pkMeshes = new NiPSysMeshUpdateModifier("meshes");
  pkMeshes->SetMeshAt(0, MeshWithChildren(1));
  pkMeshes->SetMeshAt(1, MeshWithChildren(2));
  spSystem->AddModifier(pkMeshes);
  NiNIFStream kStream;
  kStream.SetFileVersion(NiNIFStream::CURRENT_VERSION);
  // Called by hand in place of a stream load; both generations have a mesh, so both pools fill up
  // to 3.
  pkMeshes->PostLink(kStream);
  EXPECT_EQ(spSystem->GetMeshPSysData()->GetPoolSize(0), 3u);
  EXPECT_EQ(spSystem->GetMeshPSysData()->GetPoolSize(1), 3u);
}

TEST(NiMeshParticleSystem, TheContainerFollowsTheSystemAndUpdatesRunAfterIt) {
  MeshSystemRig kRig;
  kRig.Emit(0, NiPoint3(1, 0, 0));
  NiPointer<NiNode> spParent = new NiNode;
  spParent->AttachChild(kRig.spSystem);
  spParent->SetTranslate(NiPoint3(0, 0, 7));
  (new NiPSysUpdateCtlr)->SetTarget(kRig.spSystem);
  // One update has to do three things in order: move the container with the system, let the
  // controller run the modifiers, and give the instances their world transforms.
  spParent->Update(1.0f);
  EXPECT_EQ(kRig.Container().GetWorldTranslate(), NiPoint3(0, 0, 7));
  EXPECT_EQ(kRig.spSystem->GetLastTime(), 1.0f);
  // The particle's own (1, 0, 0) plus the parent's (0, 0, 7). A stale instance would lack one of
  // the two.
  EXPECT_EQ(kRig.Container().GetAt(0)->GetWorldTranslate(), NiPoint3(1, 0, 7));
  EXPECT_EQ(kRig.spSystem->GetLastUpdateTime(), 1.0f);
}

TEST(NiMeshParticleSystem, AClonedSystemClonesItsContainerAndStartsWithEmptyPools) {
  MeshSystemRig kRig;
  kRig.Emit(0, NiPoint3(1, 0, 0));
  // The particle must be live before cloning for its instance to be expected in the copy.
  kRig.Data().CommitAddedParticles();
  NiPointer<NiMeshParticleSystem> spClone = static_cast<NiMeshParticleSystem*>(kRig.spSystem->Clone());
  NiMeshPSysData* pkData = spClone->GetMeshPSysData();
  ASSERT_NE(pkData, nullptr);
  ASSERT_NE(pkData->GetContainerNode(), nullptr);
  EXPECT_NE(pkData->GetContainerNode(), kRig.Data().GetContainerNode());
  EXPECT_NE(pkData->GetContainerNode()->GetAt(0), nullptr);
  // The clone has no pools at all, not merely empty ones.
  EXPECT_EQ(pkData->GetPoolCount(), 0u);
  auto* pkMeshes = static_cast<NiPSysMeshUpdateModifier*>(spClone->FindModifierByName("meshes"));
  // The modifier's meshes are copied too, so the two systems share no source mesh.
  EXPECT_NE(pkMeshes->GetMeshAt(0), kRig.pkMeshes->GetMeshAt(0));
}

// 21 instances and a skip of 2: the first update bounds slot 0 (even
// instances), the second slot 1 (odd ones). Each slot's merge starts from
// instance 0's world bound, so slot 1 takes instance 0 where it is now.
TEST(NiMeshParticleSystem, EachBoundSlotMergesFromTheFirstInstance) {
  NiPointer<NiMeshParticleSystem> spSystem = new NiMeshParticleSystem(40, false, false, false, 2, 1, false);
  auto* pkMeshes = new NiPSysMeshUpdateModifier("meshes");
  pkMeshes->SetMeshAt(0, MeshWithChildren(1));
  spSystem->AddModifier(pkMeshes);
  spSystem->UpdateSystem(0.0f);
  NiMeshPSysData& kData = *spSystem->GetMeshPSysData();
  for (uint16_t i = 0; i < 21; ++i) {
    const uint16_t usIndex = kData.AddParticle();
    NiParticleRecord& kInfo = kData.GetParticleInfo()[usIndex];
    // The zero last-update time of a fresh record already matches the system, which was updated at
    // 0.
    kInfo = NiParticleRecord();
    kInfo.m_fLifeSpan = 10.0f;
    spSystem->PrepareNewParticle(usIndex);
  }
  kData.CommitAddedParticles();
  ASSERT_EQ(kData.GetActiveVertexCount(), 21u);
  NiNode& kContainer = *kData.GetContainerNode();
  // Bounds are set by hand, with centres at x = 0 to 20 and radius 0.5, so the container's bound
  // depends on nothing else.
  for (uint32_t i = 0; i < 21; ++i) {
    NiBound kAt;
    kAt.m_kCenter = NiPoint3(static_cast<float>(i), 0.0f, 0.0f);
    kAt.m_fRadius = 0.5f;
    kContainer.GetAt(i)->SetWorldBound(kAt);
  }
  NiPointer<NiPSysBoundUpdateModifier> spBounds = new NiPSysBoundUpdateModifier("bounds", 2);
  spBounds->Update(0.0f, &kData);
  NiBound kFar;
  kFar.m_kCenter = NiPoint3(-100.0f, 0.0f, 0.0f);
  kFar.m_fRadius = 0.5f;
  // Moved between the two updates. Slot 0 was bounded before the move and is not redone by the
  // next update, so only slot 1's starting bound can bring the new place in.
  kContainer.GetAt(0)->SetWorldBound(kFar);
  spBounds->Update(0.0f, &kData);
  const NiBound& kBound = kContainer.GetWorldBound();
  // The distance from the bound's centre to the far side of instance 0. Exact merging spans x from
  // -100.5 to 20.5, so the centre is -40, the radius 60.5 and the reach 60 + 0.5 = 60.5; the
  // tolerance covers rounding.
  const float fReach = (kBound.m_kCenter - NiPoint3(-100.0f, 0.0f, 0.0f)).Length() + 0.5f;
  EXPECT_LE(fReach, kBound.m_fRadius + 1e-3f) << "instance 0 where it is now lies inside";
}

}  // namespace
