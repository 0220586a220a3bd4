#pragma once
// A shape particles collide with, one link of the chain its collider
// manager owns. For each particle the chain finds the collider hit first
// on the particle's path over the update's interval; that collider then
// bounces (or slides) the particle, and may spawn copies of it or kill it.
#include "engine/scene/NiObject.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTransform.h"

class NiPSysColliderManager;
class NiPSysData;
class NiPSysSpawnModifier;

class NiPSysCollider : public NiObject {
  NiDeclareTypeRecord

      public : ~NiPSysCollider() override;

  // Whether the particle hits this collider or a later one between the two
  // times; on a hit fEndTime drops to the collision time and the collider
  // hit first is returned.
  virtual NiPSysCollider* Resolve(float fStartTime, float& fEndTime, NiPSysData& kData, uint16_t usParticle);
  // The response to the collision the last Resolve found: the particle
  // moves to the collision point, then the spawn and die settings apply.
  virtual void Respond(float fTime, NiPSysData& kData, uint16_t usParticle);
  // Brings the shape into the system's particle space; then the next one.
  virtual void UpdateWorldTransform() = 0;

  float GetBounce() const { return m_fBounce; }
  void SetBounce(float fBounce) { m_fBounce = fBounce; }
  bool GetSpawnOnCollide() const { return m_bSpawnOnCollide; }
  void SetSpawnOnCollide(bool bSpawn) { m_bSpawnOnCollide = bSpawn; }
  bool GetDieOnCollide() const { return m_bDieOnCollide; }
  void SetDieOnCollide(bool bDie) { m_bDieOnCollide = bDie; }
  NiPSysSpawnModifier* GetSpawnModifier() const { return m_pkSpawnModifier; }
  void SetSpawnModifier(NiPSysSpawnModifier* pkModifier) { m_pkSpawnModifier = pkModifier; }
  NiPSysColliderManager* GetManager() const { return m_pkManager; }
  void SetManager(NiPSysColliderManager* pkManager) { m_pkManager = pkManager; }
  NiPSysCollider* GetNext() const { return m_spNext; }
  void SetNext(NiPSysCollider* pkNext) { m_spNext = pkNext; }
  const NiPoint3& GetCollisionPoint() const { return m_kCollisionPoint; }
  float GetCollisionTime() const { return m_fCollisionTime; }

  void LoadFromStream(NiNIFStream& kStream) override;
  // A chain that leads back to this collider fails the load.
  void LinkFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  NiPSysCollider() = default;
  NiPSysCollider(float fBounce, bool bSpawnOnCollide, bool bDieOnCollide, NiPSysSpawnModifier* pkSpawnModifier);
  // Bounce, the flags and a clone of the next collider.
  void CopyMembers(NiPSysCollider* pkDest, NiCloneContext& kContext);
  // The world transform of the manager's system (the identity without one).
  NiTransform SystemWorldTransform() const;
  void SetCollision(float fTime, const NiPoint3& kPoint) {
    m_fCollisionTime = fTime;
    m_kCollisionPoint = kPoint;
  }
  // The lines of the class itself, after the collider part.
  virtual void AddOwnDebugStrings(NiDebugStringArray& kLines) const = 0;

 private:
  float m_fBounce = 1.0f;
  bool m_bSpawnOnCollide = false;
  bool m_bDieOnCollide = false;
  NiPSysSpawnModifier* m_pkSpawnModifier = nullptr;
  NiPoint3 m_kCollisionPoint;
  float m_fCollisionTime = 0.0f;
  NiPSysColliderManager* m_pkManager = nullptr;
  NiPointer<NiPSysCollider> m_spNext;
};
