#pragma once
// A particle system that draws a scene object (an instance of one of its
// mesh update modifier's meshes) at every particle instead of a sprite. The
// instances hang below a container node of the data that follows the
// system's world transform; they are placed and animated after the
// particles move.
#include <cstdint>

#include "engine/particles/NiMeshPSysData.h"
#include "engine/particles/NiParticleSystem.h"

class NiMeshParticleSystem : public NiParticleSystem {
  NiDeclareTypeRecord

      public : NiMeshParticleSystem() = default;
  NiMeshParticleSystem(uint16_t usMaxCount, bool bHasColors, bool bHasRotations, bool bWorldSpace, uint32_t uiPoolSize,
                       uint32_t uiNumGenerations, bool bFillPoolsOnLoad);
  NiMeshParticleSystem(NiMeshPSysData* pkData, bool bWorldSpace);

  NiMeshPSysData* GetMeshPSysData() const;
  float GetLastUpdateTime() const { return m_fLastUpdateTime; }

  // Property controllers and every controller but the update controller,
  // then the transform, then the update controller: the instances are
  // placed once the system's transform is known.
  void UpdateDown(float fTime, bool bUpdateControllers) override;
  void UpdateSelectedDown(float fTime) override;
  void UpdateRigidDown(float fTime) override;
  void ComputeWorldTransform() override;
  void ComputeWorldBound() override;
  void ComputeSelectiveFlags(bool& bSelective, bool bTransforms, bool& bRigid) override;
  void UpdatePropertyStateDown(NiPropertyState* pkState) override;
  void UpdateEffectStateDown(NiEffectState* pkState) override;
  void CollectVisible(NiCullingProcess& kProcess) override;
  // Also the pooled instances and the meshes of the mesh modifiers and
  // mesh emitters.
  void ReleaseRendererData(NiRenderer* pkRenderer) override;

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fLastUpdateTime = 0.0f;
  bool m_bLastUpdateControllers = true;
};
