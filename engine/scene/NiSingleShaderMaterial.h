#pragma once
// The material that names exactly one shader and asks the shader factory for
// it when a geometry is drawn.
#include <cstdint>

#include "engine/scene/NiMaterial.h"
#include "engine/scene/NiShader.h"
#include "engine/system/NiPointer.h"

class NiSingleShaderMaterial : public NiMaterial {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  explicit NiSingleShaderMaterial(const NiFixedString& kName);
  // Names and caches the shader, initialising it when it is not yet.
  NiSingleShaderMaterial(const NiFixedString& kName, NiShader* pkShader, bool bKeepLoaded);
  // When the shader is to stay loaded the factory loads it now.
  NiSingleShaderMaterial(const NiFixedString& kName, const NiFixedString& kShaderName, bool bKeepLoaded);

  // The material registered under the shader's name, or a new one over the
  // shader; null for a null shader.
  static NiMaterial* Create(NiShader* pkShader, bool bKeepLoaded);
  // The material registered under the name, or a new one naming that shader.
  static NiMaterial* Create(const NiFixedString& kShaderName, bool bKeepLoaded);

  // Whether the shader is the one this material names.
  bool IsShaderCurrent(NiShader* pkShader, const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                       const NiPropertyState* pkState, const NiEffectState* pkEffects,
                       uint32_t uiMaterialExtraData) override;
  // The material's extra value is the implementation asked for.
  NiShader* GetCurrentShader(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                             const NiEffectState* pkEffects, uint32_t uiImplementation) override;
  // Drops the cached shader unless it is to stay loaded.
  void UnloadShaders() override;

  const NiFixedString& GetShaderName() const { return m_kShaderName; }
  NiShader* GetCachedShader() const { return m_spCachedShader; }
  void SetCachedShader(NiShader* pkShader) { m_spCachedShader = pkShader; }
  bool GetKeepLoaded() const { return m_bKeepLoaded; }
  void SetKeepLoaded(bool bKeepLoaded) { m_bKeepLoaded = bKeepLoaded; }

 private:
  NiFixedString m_kShaderName;
  NiPointer<NiShader> m_spCachedShader;
  bool m_bKeepLoaded = false;
};
