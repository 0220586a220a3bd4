#pragma once
// Fog of an object: bit 0 of the flag word switches it on, bits 1-2 choose
// the fog function; depth and colour are saved with it. Start, end, density
// and alpha are kept beside the saved state.
#include <cstdint>

#include "engine/scene/NiProperty.h"
#include "engine/system/NiColor.h"

class NiFogProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  enum FogFunction : uint16_t { FOG_Z_LINEAR, FOG_RANGE_SQ, FOG_VERTEX_ALPHA, FOG_MAX_MODES };

  static NiObject* CreateObject() { return new NiFogProperty; }

  // Fog off, linear in depth, black.
  NiFogProperty() = default;

  uint32_t GetPropertyType() const override { return FOG; }

  bool GetFog() const { return (m_usFlags & FOG_MASK) != 0; }
  void SetFog(bool bFog) { m_usFlags = static_cast<uint16_t>((m_usFlags & ~FOG_MASK) | (bFog ? FOG_MASK : 0)); }
  FogFunction GetFogFunction() const { return static_cast<FogFunction>((m_usFlags & FUNCTION_MASK) >> FUNCTION_SHIFT); }
  void SetFogFunction(FogFunction eFunction) {
    m_usFlags = static_cast<uint16_t>((m_usFlags & ~FUNCTION_MASK) | ((eFunction << FUNCTION_SHIFT) & FUNCTION_MASK));
  }
  float GetDepth() const { return m_fDepth; }
  void SetDepth(float fDepth) { m_fDepth = fDepth; }
  const NiColor& GetFogColor() const { return m_kColor; }
  void SetFogColor(const NiColor& kColor) { m_kColor = kColor; }
  float GetFogStart() const { return m_fStart; }
  void SetFogStart(float fStart) { m_fStart = fStart; }
  float GetFogEnd() const { return m_fEnd; }
  void SetFogEnd(float fEnd) { m_fEnd = fEnd; }
  float GetFogDensity() const { return m_fDensity; }
  // A negative density is stored as 0.
  void SetFogDensity(float fDensity) { m_fDensity = fDensity < 0.0f ? 0.0f : fDensity; }
  float GetFogAlpha() const { return m_fAlpha; }
  void SetFogAlpha(float fAlpha) { m_fAlpha = fAlpha; }
  uint16_t GetFlags() const { return m_usFlags; }

  // Copies all but the alpha, which the clone keeps at its default.
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  static constexpr uint16_t FOG_MASK = 0x0001;
  static constexpr uint16_t FUNCTION_MASK = 0x0006;
  static constexpr uint16_t FUNCTION_SHIFT = 1;

  uint16_t m_usFlags = 0;
  float m_fDepth = 1.0f;
  NiColor m_kColor;
  float m_fStart = 10.0f;
  float m_fEnd = 10000.0f;
  float m_fDensity = 0.05f;
  float m_fAlpha = 1.0f;
};
