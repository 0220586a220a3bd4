#pragma once
// One step of a particle simulation. A particle system runs its modifiers in
// ascending order value every update (equal orders in the order they were
// added); an inactive modifier is skipped by the update but still sees every
// new particle and every reset.
//
// Order values: 0 age/death; 1000 emitters and spawn; 3000 colour,
// grow/fade, rotation; 4000 forces and fields; 5000 colliders; 6000
// position; 6500 mesh update; 7000 bound update.
#include <cstdint>

#include "engine/scene/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiParticleSystem;
class NiPSysData;

class NiPSysModifier : public NiObject {
  NiDeclareTypeRecord

      public : enum Order : uint32_t {
        ORDER_KILLOLDPARTICLES = 0,
        ORDER_EMITTER = 1000,
        ORDER_SPAWN = 1000,
        ORDER_GENERAL = 3000,
        ORDER_FORCE = 4000,
        ORDER_COLLIDER = 5000,
        ORDER_POS_UPDATE = 6000,
        ORDER_MESH_UPDATE = 6500,
        ORDER_BOUND_UPDATE = 7000
      };

  // One simulation step over the data at the system time.
  virtual void Update(float fTime, NiPSysData* pkData) = 0;
  // Once for every new particle, after its slot is filled.
  virtual void Initialize(NiPSysData*, uint16_t) {}
  virtual void ResetParticleSystem() {}
  virtual void SetActive(bool bActive) { m_bActive = bActive; }
  // The system that added the modifier last.
  virtual void SetSystem(NiParticleSystem* pkSystem) { m_pkSystem = pkSystem; }

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& kName) { m_kName = kName; }
  uint32_t GetOrder() const { return m_uiOrder; }
  NiParticleSystem* GetSystem() const { return m_pkSystem; }
  bool GetActive() const { return m_bActive; }

  // Name, order, the system's link (ignored: the system sets itself when it
  // links its list), active.
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Points the clone at the clone of the system when that was cloned too.
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysModifier() = default;
  NiPSysModifier(const char* pcName, uint32_t uiOrder);
  // Name, order and active; not the system.
  void CopyMembers(NiPSysModifier* pkDest, NiCloneContext& kContext);
  uint32_t m_uiOrder = 0;

 private:
  NiFixedString m_kName;
  NiParticleSystem* m_pkSystem = nullptr;
  bool m_bActive = true;
};
