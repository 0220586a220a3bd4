#pragma once
// A rectangle of the given width and height spanned by two axes, placed
// and oriented by a scene object (at the system's origin without one; its
// plane is then computed once). Two parallel axes span no plane: such a
// collider is never hit.
#include "engine/particles/NiPSysCollider.h"
#include "engine/system/NiMatrix3.h"

class NiAVObject;

class NiPSysPlanarCollider : public NiPSysCollider {
  NiDeclareTypeRecord

      public : NiPSysPlanarCollider();
  NiPSysPlanarCollider(float fBounce, bool bSpawnOnCollide, bool bDieOnCollide, NiPSysSpawnModifier* pkSpawnModifier,
                       NiAVObject* pkColliderObj, float fWidth, float fHeight, const NiPoint3& kXAxis,
                       const NiPoint3& kYAxis);

  NiPSysCollider* Resolve(float fStartTime, float& fEndTime, NiPSysData& kData, uint16_t usParticle) override;
  // A particle on the plane at the update's own time, moving into it, slides
  // along it; otherwise it bounces.
  void Respond(float fTime, NiPSysData& kData, uint16_t usParticle) override;
  void UpdateWorldTransform() override;

  NiAVObject* GetColliderObj() const { return m_pkColliderObj; }
  void SetColliderObj(NiAVObject* pkObject) { m_pkColliderObj = pkObject; }
  float GetWidth() const { return m_fWidth; }
  void SetWidth(float fWidth) { m_fWidth = fWidth; }
  float GetHeight() const { return m_fHeight; }
  void SetHeight(float fHeight) { m_fHeight = fHeight; }
  const NiPoint3& GetXAxis() const { return m_kXAxis; }
  void SetXAxis(const NiPoint3& kAxis) { m_kXAxis = kAxis; }
  const NiPoint3& GetYAxis() const { return m_kYAxis; }
  void SetYAxis(const NiPoint3& kAxis) { m_kYAxis = kAxis; }
  const NiPoint3& GetPlaneNormal() const { return m_kNormal; }
  float GetPlaneConstant() const { return m_fConstant; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;

 protected:
  void AddOwnDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  bool IsInside(const NiPoint3& kPoint) const;

  NiAVObject* m_pkColliderObj = nullptr;
  float m_fWidth = 1.0f;
  float m_fHeight = 1.0f;
  NiPoint3 m_kXAxis{1.0f, 0.0f, 0.0f};
  NiPoint3 m_kYAxis{0.0f, 1.0f, 0.0f};
  float m_fHalfSqWidth = 0.0f;
  float m_fHalfSqHeight = 0.0f;
  // All zero until first computed.
  NiPoint3 m_kNormal;
  float m_fConstant = 0.0f;
  NiPoint3 m_kPosition;
  NiMatrix3 m_kRotation;
  NiTransform m_kLastColliderTransform;
  NiTransform m_kLastSystemTransform;
};
