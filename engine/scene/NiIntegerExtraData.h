#pragma once
// Extra data holding one signed 32-bit integer.
#include <cstdint>

#include "engine/scene/NiExtraData.h"

class NiIntegerExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  int32_t GetValue() const { return m_iValue; }
  void SetValue(int32_t iValue) { m_iValue = iValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Compares the values only, not the names.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  int32_t m_iValue = 0;
};
