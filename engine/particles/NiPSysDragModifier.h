#pragma once
// Removes velocity along an axis placed by a scene object: a share per
// 1/30 s, never more than all of it, fading to nothing between the range
// and the range falloff.
#include "engine/particles/NiPSysModifier.h"
#include "engine/system/NiPoint3.h"

class NiAVObject;

class NiPSysDragModifier : public NiPSysModifier {
  NiDeclareTypeRecord

      public : NiPSysDragModifier();
  NiPSysDragModifier(const char* pcName, NiAVObject* pkDragObj, const NiPoint3& kDragAxis, float fPercentage,
                     float fRange, float fRangeFalloff);

  // An axis too short to give a direction drags nothing.
  void Update(float fTime, NiPSysData* pkData) override;

  NiAVObject* GetDragObj() const { return m_pkDragObj; }
  void SetDragObj(NiAVObject* pkObject) { m_pkDragObj = pkObject; }
  const NiPoint3& GetDragAxis() const { return m_kDragAxis; }
  void SetDragAxis(const NiPoint3& kAxis) { m_kDragAxis = kAxis; }
  float GetPercentage() const { return m_fPercentage; }
  void SetPercentage(float fValue) { m_fPercentage = fValue; }
  float GetRange() const { return m_fRange; }
  void SetRange(float fValue) { m_fRange = fValue; }
  float GetRangeFalloff() const { return m_fRangeFalloff; }
  void SetRangeFalloff(float fValue) { m_fRangeFalloff = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void LinkFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  void ProcessClone(NiCloneContext& kContext) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiAVObject* m_pkDragObj = nullptr;
  NiPoint3 m_kDragAxis{1.0f, 0.0f, 0.0f};
  float m_fPercentage = 0.05f;
  float m_fRange = 3.4028235e38f;
  float m_fRangeFalloff = 3.4028235e38f;
};
