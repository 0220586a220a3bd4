/*
 * Declares an entry whose single float travels with the base class's name through cloning and
 * streaming.
 */
#pragma once
// Extra data holding one float.
#include "engine/scene/NiExtraData.h"

class NiFloatExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  NiFloatExtraData() = default;
  // Sets the value only; the name stays empty until SetName, loading or CopyMembers fills it.
  explicit NiFloatExtraData(float fValue) : m_fValue(fValue) {}

  float GetValue() const { return m_fValue; }
  void SetValue(float fValue) { m_fValue = fValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Compares the values only, not the names.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  float m_fValue = 0.0f;
};
