/*
 * Pairs an RGBA value with the cloning, streaming and comparison that extra data need.
 */
#pragma once
// Extra data holding one colour with alpha.
#include "engine/scene/NiExtraData.h"
#include "engine/system/NiColorA.h"

class NiColorExtraData : public NiExtraData {
  NiDeclareTypeRecord

 public:
  NiColorExtraData() = default;
  // The colour starts opaque here, whereas the three-value SetValue leaves alpha alone: an object
  // built with alpha 0.5 still has 0.5 after it.
  NiColorExtraData(float fR, float fG, float fB) : m_kColor(fR, fG, fB, 1.0f) {}
  NiColorExtraData(float fR, float fG, float fB, float fA) : m_kColor(fR, fG, fB, fA) {}

  const NiColorA& GetValue() const { return m_kColor; }
  // Keeps alpha.
  void SetValue(float fR, float fG, float fB) { m_kColor = NiColorA(fR, fG, fB, m_kColor.a); }
  void SetValue(float fR, float fG, float fB, float fA) { m_kColor = NiColorA(fR, fG, fB, fA); }

  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  // Compares the values only, not the names.
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  // Opaque black until a constructor, SetValue or a load replaces it.
  NiColorA m_kColor{0.0f, 0.0f, 0.0f, 1.0f};
};
