#pragma once
// Decides which shader draws a piece of geometry. Every material has a name
// under which it is registered process-wide, so that scene data can name
// materials; the registry holds no reference.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiFixedString.h"

class NiEffectState;
class NiGeometry;
class NiPropertyState;
class NiShader;
class NiSkinInstance;

class NiMaterial : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // Registers the material; a material registered under the same name is
  // no longer found by it.
  explicit NiMaterial(const NiFixedString& kName);
  // Removes the registry entry of the name, whichever material it names.
  ~NiMaterial() override;

  // Whether the shader the geometry draws with now is the one this material
  // would choose for it.
  virtual bool IsShaderCurrent(NiShader* pkShader, const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                               uint32_t uiMaterialExtraData) = 0;
  // The shader for the geometry, created when needed; null when none fits.
  virtual NiShader* GetCurrentShader(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                     const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                     uint32_t uiMaterialExtraData) = 0;
  virtual void UnloadShaders() = 0;

  const NiFixedString& GetName() const { return m_kName; }

  // The registered material of that name; null for a null or empty name.
  static NiMaterial* GetMaterial(const NiFixedString& kName);

 private:
  NiFixedString m_kName;
};
