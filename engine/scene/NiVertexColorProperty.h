/*
 * Packs the source and lighting modes into one flag word, which the accessors read and write
 * through a mask and shift per field. The same word is what gets saved, so moving a field changes
 * the file format.
 */
#pragma once
// What per-vertex colours stand for and which lighting terms apply.
#include <cstdint>

#include "engine/scene/NiProperty.h"
#include "engine/system/NiFlagBits.h"

class NiVertexColorProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  // These values are stored in files and index the debug name tables, so they must not be
  // renumbered.
  enum SourceVertexMode : uint16_t { SOURCE_IGNORE = 0, SOURCE_EMISSIVE = 1, SOURCE_AMB_DIFF = 2 };
  enum LightingMode : uint16_t { LIGHTING_E = 0, LIGHTING_E_A_D = 1 };

  SourceVertexMode GetSourceMode() const {
    return static_cast<SourceVertexMode>(NiGetFlagField(m_usFlags, SOURCE_MASK, SOURCE_SHIFT));
  }
  void SetSourceMode(SourceVertexMode eMode) { NiSetFlagField(m_usFlags, SOURCE_MASK, SOURCE_SHIFT, eMode); }
  LightingMode GetLightingMode() const {
    return static_cast<LightingMode>(NiGetFlagField(m_usFlags, LIGHTING_MASK, LIGHTING_SHIFT));
  }
  void SetLightingMode(LightingMode eMode) { NiSetFlagField(m_usFlags, LIGHTING_MASK, LIGHTING_SHIFT, eMode); }
  uint16_t GetFlags() const { return m_usFlags; }

  uint32_t GetPropertyType() const override { return VERTEX_COLOR; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t LIGHTING_MASK = 0x0008;
  static constexpr uint16_t LIGHTING_SHIFT = 3;
  // Bits 4 and 5, next to the lighting bit. Two bits can hold 3, which has no enumerator.
  static constexpr uint16_t SOURCE_MASK = 0x0030;
  static constexpr uint16_t SOURCE_SHIFT = 4;

  // Starts as 0x0008: lighting LIGHTING_E_A_D, source SOURCE_IGNORE.
  uint16_t m_usFlags = LIGHTING_E_A_D << LIGHTING_SHIFT;
};
