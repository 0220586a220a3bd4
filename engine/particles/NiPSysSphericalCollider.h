#pragma once
// A sphere placed (and scaled) by a scene object; a particle inside it
// collides where its path leaves it.
#include "engine/particles/NiPSysCollider.h"

class NiAVObject;

class NiPSysSphericalCollider : public NiPSysCollider {
  NiDeclareTypeRecord

      public : NiPSysSphericalCollider();
  // A negative radius is ignored (1 stays).
  NiPSysSphericalCollider(float fBounce, bool bSpawnOnCollide, bool bDieOnCollide, NiPSysSpawnModifier* pkSpawnModifier,
                          NiAVObject* pkColliderObj, float fRadius);

  NiPSysCollider* Resolve(float fStartTime, float& fEndTime, NiPSysData& kData, uint16_t usParticle) override;
  void Respond(float fTime, NiPSysData& kData, uint16_t usParticle) override;
  void UpdateWorldTransform() override;

  NiAVObject* GetColliderObj() const { return m_pkColliderObj; }
  void SetColliderObj(NiAVObject* pkObject) { m_pkColliderObj = pkObject; }
  float GetRadius() const { return m_fRadius; }
  void SetRadius(float fRadius) { m_fRadius = fRadius; }
  const NiPoint3& GetCenter() const { return m_kCenter; }
  float GetScaledRadius() const { return m_fScaledRadius; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  // The radius from 10.0.1.19 on; older files keep 1.
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;

 protected:
  void AddOwnDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiAVObject* m_pkColliderObj = nullptr;
  float m_fRadius = 1.0f;
  float m_fScaledRadius = 1.0f;
  float m_fScaledRadiusSq = 1.0f;
  NiPoint3 m_kCenter;
  // Scale -FLT_MAX: never equal to a real transform.
  NiTransform m_kLastColliderTransform;
  NiTransform m_kLastSystemTransform;
};
