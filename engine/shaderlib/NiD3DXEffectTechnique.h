#pragma once
// One technique of an effect file: one implementation of a shader. It
// knows its passes' programs and the parameters it uses, and makes its
// effect shader once the device accepts it (vertex processing, validation
// and the bone-palette layout of its skinning parameters).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiShaderRequirementDesc.h"
#include "engine/system/NiPointer.h"
#include "platform/d3dx/D3DXEffectTypes.h"

class ID3DXEffect;
class NiD3DXEffectFile;
class NiD3DXEffectParameter;
class NiD3DXEffectShader;
class NiDX9Renderer;
struct NiD3DXEffectTechniqueDesc;

class NiD3DXEffectTechnique : public NiRefObject {
 public:
  NiD3DXEffectTechnique();
  ~NiD3DXEffectTechnique() override;

  void Initialize(const NiD3DXEffectTechniqueDesc& desc);
  // A time parameter makes geometry drawn with the technique keep a time.
  void AddParameter(NiD3DXEffectParameter* parameter);
  void LinkHandles(ID3DXEffect* effect);
  // The shader made once the device accepts the technique; null when it
  // does not.
  NiD3DXEffectShader* GetD3DShader(NiDX9Renderer* renderer);
  // False when there was none.
  bool ReleaseShader();
  // The handle goes, and the shader drops its device data.
  void ClearHandle();

  const std::string& GetTechniqueName() const { return m_kName; }
  uint32_t GetImplementation() const { return m_uiImplementation; }
  D3DXHANDLE GetTechniqueHandle() const { return m_hTechnique; }
  NiD3DXEffectFile* GetFile() const { return m_pkFile; }
  void SetFile(NiD3DXEffectFile* file) { m_pkFile = file; }
  const std::vector<NiD3DXEffectParameter*>& GetParameters() const { return m_kParameters; }
  NiShaderRequirementDesc* GetRequirementDesc() const { return m_spRequirements.get(); }
  bool UsesTime() const { return m_bUsesTime; }
  bool GetSoftwareVPRequired() const {
    return m_spRequirements && m_spRequirements->GetSoftwareVertexProcessingRequired();
  }
  bool GetSoftwareVPFallback() const {
    return m_spRequirements && m_spRequirements->GetSoftwareVertexProcessingFallback();
  }

  uint32_t GetPassCount() const { return m_uiPassCount; }
  // Without passes every-pass queries answer true, any-pass ones false.
  bool IsVertexShaderInEveryPass() const;
  bool IsVertexShaderInAnyPass() const;
  bool IsPixelShaderInEveryPass() const;
  bool IsPixelShaderInAnyPass() const;
  bool HasVertexShaderInPass(uint32_t pass) const { return pass < m_uiPassCount && m_kVertexPasses[pass]; }
  bool HasPixelShaderInPass(uint32_t pass) const { return pass < m_uiPassCount && m_kPixelPasses[pass]; }

 private:
  // Registers per bone and world-space bones of the first bone palette
  // large enough for a partition.
  void ChooseBoneLayout(ID3DXEffect* effect, uint32_t& registers, bool& worldSpace) const;
  // Whether the device takes the technique; the vertex processing it took
  // it with.
  bool Validate(ID3DXEffect* effect, NiDX9Renderer& renderer, bool& software) const;

  std::string m_kName;
  uint32_t m_uiImplementation = 0;
  D3DXHANDLE m_hTechnique = nullptr;
  NiD3DXEffectFile* m_pkFile = nullptr;
  NiPointer<NiD3DXEffectShader> m_spShader;
  std::vector<NiD3DXEffectParameter*> m_kParameters;
  uint32_t m_uiPassCount = 0;
  std::vector<bool> m_kVertexPasses;
  std::vector<bool> m_kPixelPasses;
  bool m_bUsesTime = false;
  bool m_bUsesNiRenderState = false;
  bool m_bUsesNiLightState = false;
  std::unique_ptr<NiShaderRequirementDesc> m_spRequirements;
};

using NiD3DXEffectTechniquePtr = NiPointer<NiD3DXEffectTechnique>;
