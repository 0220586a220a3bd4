#pragma once
// Extra data holding one shared string: tags and settings that model files
// attach to objects.
#include "engine/scene/NiExtraData.h"
#include "engine/system/NiFixedString.h"

class NiStringExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  NiStringExtraData() = default;
  explicit NiStringExtraData(const NiFixedString& kValue) : m_kString(kValue) {}

  const NiFixedString& GetValue() const { return m_kString; }
  void SetValue(const NiFixedString& kValue) { m_kString = kValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  bool RegisterForSave(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Compares the value handles only, not the names.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  NiFixedString m_kString;
};
