#pragma once
// Creates copies of a particle, with random changes of speed, direction and
// life span, when the age/death modifier or a collider asks for them. Each
// copy is one generation older than its parent; parents of the last
// generation spawn nothing. The copies go into this modifier's own system,
// which may differ from the parent's.
#include <cstdint>

#include "engine/particles/NiPSysModifier.h"

class NiPSysSpawnModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysSpawnModifier();
  NiPSysSpawnModifier(const char* pcName, uint16_t usNumSpawnGenerations, float fPercentageSpawned,
                      uint16_t usMinNumToSpawn, uint16_t usMaxNumToSpawn, float fSpawnSpeedChaos, float fSpawnDirChaos,
                      float fLifeSpan, float fLifeSpanVar);

  void Update(float, NiPSysData*) override {}

  // The particle must still be live in the source system's data.
  virtual void SpawnParticles(float fTime, float fSpawnTime, uint16_t usParticle, NiParticleSystem* pkSource);
  virtual void SpawnParticle(float fTime, float fSpawnTime, uint16_t usParticle, NiParticleSystem* pkSource);

  uint16_t GetNumSpawnGenerations() const { return m_usNumSpawnGenerations; }
  void SetNumSpawnGenerations(uint16_t usValue) { m_usNumSpawnGenerations = usValue; }
  float GetPercentageSpawned() const { return m_fPercentageSpawned; }
  void SetPercentageSpawned(float fValue) { m_fPercentageSpawned = fValue; }
  uint16_t GetMinNumToSpawn() const { return m_usMinNumToSpawn; }
  void SetMinNumToSpawn(uint16_t usValue) { m_usMinNumToSpawn = usValue; }
  uint16_t GetMaxNumToSpawn() const { return m_usMaxNumToSpawn; }
  void SetMaxNumToSpawn(uint16_t usValue) { m_usMaxNumToSpawn = usValue; }
  float GetSpawnSpeedChaos() const { return m_fSpawnSpeedChaos; }
  void SetSpawnSpeedChaos(float fValue) { m_fSpawnSpeedChaos = fValue; }
  float GetSpawnDirChaos() const { return m_fSpawnDirChaos; }
  void SetSpawnDirChaos(float fValue) { m_fSpawnDirChaos = fValue; }
  float GetLifeSpan() const { return m_fLifeSpan; }
  void SetLifeSpan(float fValue) { m_fLifeSpan = fValue; }
  float GetLifeSpanVar() const { return m_fLifeSpanVar; }
  void SetLifeSpanVar(float fValue) { m_fLifeSpanVar = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  uint16_t m_usNumSpawnGenerations = 1;
  // The chance that a parent spawns at all, 0 to 1.
  float m_fPercentageSpawned = 1.0f;
  uint16_t m_usMinNumToSpawn = 1;
  uint16_t m_usMaxNumToSpawn = 1;
  float m_fSpawnSpeedChaos = 0.0f;
  float m_fSpawnDirChaos = 0.0f;
  float m_fLifeSpan = 0.0f;
  float m_fLifeSpanVar = 0.0f;
};
