#pragma once
// Particle data whose particles are drawn as small scene objects: a
// container node holds one instance per live particle (child i belongs to
// particle i), and pools keep spare instances per particle generation for
// reuse.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/particles/NiPSysData.h"
#include "engine/system/NiPointer.h"

class NiAVObject;
class NiNode;
class NiRenderer;

class NiMeshPSysData : public NiPSysData {
  NiDeclareTypeRecord

      public :
      // As a pool size: the max count.
      static constexpr uint32_t MAX_COUNT_POOL_SIZE = 0xFFFFFFFF;

  // For the stream loader: no container, no pools.
  NiMeshPSysData();
  // With rotations the rotation axes exist too; numGenerations pools of
  // the pool size each.
  NiMeshPSysData(uint16_t usMaxCount, bool bHasColors, bool bHasRotations, uint32_t uiPoolSize,
                 uint32_t uiNumGenerations, bool bFillPoolsOnLoad);
  ~NiMeshPSysData() override;

  NiNode* GetContainerNode() const { return m_spParticleMeshes; }
  void SetContainerWorldBound(const NiBound& kBound);
  bool GetFillPoolsOnLoad() const { return m_bFillPoolsOnLoad; }
  uint32_t GetDefaultPoolSize() const { return m_uiDefaultPoolSize; }

  // Pools beyond the count go (the last first); new ones take the default
  // size.
  void SetNumGenerations(uint32_t uiNumGenerations);
  uint32_t GetPoolCount() const { return static_cast<uint32_t>(m_kPools.size()); }
  // 0 for no pool at the index.
  uint32_t GetPoolCapacity(uint32_t uiGeneration) const;
  uint32_t GetPoolSize(uint32_t uiGeneration) const;
  // The last instance of the generation's pool, or null.
  NiPointer<NiAVObject> TakeFromPool(uint32_t uiGeneration);
  // False (the instance not kept) without a pool with room.
  bool ReturnToPool(uint32_t uiGeneration, NiAVObject* pkInstance);

  void ReleasePoolRendererData(uint32_t uiGeneration, NiRenderer* pkRenderer);

  // Detaches the instances of the particles that stop being live.
  void SetActiveVertexCount(uint16_t usActive) override;
  // The instance leaves the container (into its generation's pool when it
  // has room); the last particle's instance takes its place.
  void RemoveParticle(uint16_t usIndex) override;
  // The added particles' instances are shown from now on.
  void CommitAddedParticles() override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // From 10.1.0.1 on: the default pool size, the fill flag and the pool
  // capacities; before, one pool of the max count. Then the container.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  struct Pool {
    uint32_t uiCapacity = 0;
    std::vector<NiPointer<NiAVObject>> kInstances;
  };
  void LoadPools(NiNIFStream& kStream);

  NiPointer<NiNode> m_spParticleMeshes;
  bool m_bFillPoolsOnLoad = false;
  uint32_t m_uiDefaultPoolSize = 0;
  // A null entry is no pool.
  std::vector<std::unique_ptr<Pool>> m_kPools;
};
