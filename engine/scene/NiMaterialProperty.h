#pragma once
// Material colours, shine and alpha of the surfaces below it. Every instance
// has its own material index; the revision counts the changes of its values
// so that renderers and shaders can tell when to rebuild what they derived.
#include <atomic>
#include <cstdint>

#include "engine/scene/NiProperty.h"
#include "engine/system/NiColor.h"

class NiMaterialProperty : public NiProperty {
  NiDeclareTypeRecord

 public:
  NiMaterialProperty();
  // The current renderer drops what it keeps for the material first.
  ~NiMaterialProperty() override;

  const NiColor& GetAmbientColor() const { return m_amb; }
  void SetAmbientColor(const NiColor& kColor) { SetValue(m_amb, kColor); }
  const NiColor& GetDiffuseColor() const { return m_diff; }
  void SetDiffuseColor(const NiColor& kColor) { SetValue(m_diff, kColor); }
  const NiColor& GetSpecularColor() const { return m_spec; }
  void SetSpecularColor(const NiColor& kColor) { SetValue(m_spec, kColor); }
  const NiColor& GetEmittance() const { return m_emit; }
  void SetEmittance(const NiColor& kColor) { SetValue(m_emit, kColor); }
  float GetShineness() const { return m_fShine; }
  void SetShineness(float fShine) { SetValue(m_fShine, fShine); }
  float GetAlpha() const { return m_fAlpha; }
  void SetAlpha(float fAlpha) { SetValue(m_fAlpha, fAlpha); }

  int32_t GetIndex() const { return m_iIndex; }
  uint32_t GetRevisionID() const { return m_uiRevID; }

  // What the renderer keeps for this material; the renderer owns it.
  void* GetRendererData() const { return m_pvRendererData; }
  void SetRendererData(void* pvRendererData) { m_pvRendererData = pvRendererData; }

  uint32_t GetPropertyType() const override { return MATERIAL; }
  NiObject* CreateClone(NiCloneContext& kContext) override;
  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 private:
  template <class T>
  void SetValue(T& kField, const T& kValue) {
    kField = kValue;
    ++m_uiRevID;
  }

  static std::atomic<int32_t> ms_iNextIndex;

  int32_t m_iIndex;
  NiColor m_amb{0.5f, 0.5f, 0.5f};
  NiColor m_diff{0.5f, 0.5f, 0.5f};
  NiColor m_spec{0.0f, 0.0f, 0.0f};
  NiColor m_emit{0.0f, 0.0f, 0.0f};
  float m_fShine = 4.0f;
  float m_fAlpha = 1.0f;
  uint32_t m_uiRevID = 1;
  void* m_pvRendererData = nullptr;
};
