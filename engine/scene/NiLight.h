#pragma once
// Base of the light kinds: the colours and the dimmer that the renderer's
// light set-up reads.
#include "engine/scene/NiDynamicEffect.h"
#include "engine/system/NiColor.h"

class NiLight : public NiDynamicEffect {
  NiDeclareTypeRecord

 public:
  // Asks the current renderer to drop its data for the light.
  ~NiLight() override;

  float GetDimmer() const { return m_fDimmer; }
  void SetDimmer(float fDimmer) { m_fDimmer = fDimmer; }
  const NiColor& GetAmbientColor() const { return m_kAmb; }
  void SetAmbientColor(const NiColor& kColor) { m_kAmb = kColor; }
  const NiColor& GetDiffuseColor() const { return m_kDiff; }
  void SetDiffuseColor(const NiColor& kColor) { m_kDiff = kColor; }
  const NiColor& GetSpecularColor() const { return m_kSpec; }
  void SetSpecularColor(const NiColor& kColor) { m_kSpec = kColor; }

  // The renderer's own data for the light; neither copied nor saved.
  void* GetRendererData() const { return m_pvRendererData; }
  void SetRendererData(void* pvData) { m_pvRendererData = pvData; }

  void LoadFromStream(NiNIFStream& kStream) override;
  void SaveToStream(NiNIFStream& kStream) override;
  bool IsEqual(const NiObject* pkOther) const override;
  void AddDebugStrings(NiDebugStringArray& kLines) const override;

 protected:
  explicit NiLight(EffectType eType) : NiDynamicEffect(eType) {}

  void CopyMembers(NiLight* pkDest, NiCloneContext& kContext);

 private:
  float m_fDimmer = 1.0f;
  NiColor m_kAmb{1.0f, 1.0f, 1.0f};
  NiColor m_kDiff{1.0f, 1.0f, 1.0f};
  NiColor m_kSpec{1.0f, 1.0f, 1.0f};
  void* m_pvRendererData = nullptr;
};
