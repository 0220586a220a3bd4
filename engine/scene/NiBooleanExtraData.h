/*
 * Stores a flag that callers read and set directly and that is carried along by clones and scene
 * streams.
 */
#pragma once
// Extra data holding one boolean.
#include "engine/scene/NiExtraData.h"

class NiBooleanExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  NiBooleanExtraData() = default;
  // Explicit, so that a bool is not silently converted into an extra data object.
  explicit NiBooleanExtraData(bool bValue) : m_bValue(bValue) {}

  bool GetValue() const { return m_bValue; }
  void SetValue(bool bValue) { m_bValue = bValue; }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Compares the values only, not the names.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  bool m_bValue = false;
};
