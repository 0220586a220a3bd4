#pragma once
// Ages every particle and removes those older than their life span, first
// asking the spawn modifier for copies when spawning on death is set. It
// comes first in every system (order 0).
#include "engine/particles/NiPSysModifier.h"

class NiPSysSpawnModifier;

class NiPSysAgeDeathModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysAgeDeathModifier();
  NiPSysAgeDeathModifier(const char* pcName, bool bSpawnOnDeath, NiPSysSpawnModifier* pkSpawnModifier);

  // Walks from the last live particle down, so that a removal, which moves
  // the last particle into the hole, skips none.
  void Update(float fTime, NiPSysData* pkData) override;

  bool GetSpawnOnDeath() const { return m_bSpawnOnDeath; }
  void SetSpawnOnDeath(bool bSpawn) { m_bSpawnOnDeath = bSpawn; }
  NiPSysSpawnModifier* GetSpawnModifier() const { return m_pkSpawnModifier; }
  void SetSpawnModifier(NiPSysSpawnModifier* pkModifier) { m_pkSpawnModifier = pkModifier; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  bool m_bSpawnOnDeath = false;
  // A modifier of the same system; not counted.
  NiPSysSpawnModifier* m_pkSpawnModifier = nullptr;
};
