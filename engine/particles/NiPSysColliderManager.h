#pragma once
// The modifier that runs a chain of colliders over the particles. Each
// particle's path since the previous system update is tested against the
// chain; the first collider hit responds and the particle's last update
// time becomes the collision time, so that the position modifier moves it
// on from the collision point for the rest of the step.
#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPointer.h"

class NiPSysCollider;

class NiPSysColliderManager : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysColliderManager();
  NiPSysColliderManager(const char* pcName, NiPSysCollider* pkColliders);
  ~NiPSysColliderManager() override;

  // A particle that dies on its collision leaves its slot to the last
  // live particle, which is then examined in turn.
  void Update(float fTime, NiPSysData* pkData) override;

  NiPSysCollider* GetColliders() const { return m_spColliders; }
  void SetColliders(NiPSysCollider* pkColliders);
  // Takes the collider out of the chain (it keeps its own next) and
  // returns it; null when it is not in the chain.
  NiPointer<NiPSysCollider> RemoveCollider(NiPSysCollider* pkCollider);

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiPointer<NiPSysCollider> m_spColliders;
};
