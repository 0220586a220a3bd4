#pragma once
// The implementations of one shader in an effect file, each at its index.
// Asked for a shader it answers with the implementation asked for or, when
// none is asked for or it is absent, with the first that the device takes.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiShaderDescription.h"
#include "engine/shaderlib/NiD3DXEffectTechnique.h"
#include "engine/system/NiPointer.h"

class NiD3DXEffectAttributeList;
class NiD3DXEffectShader;
class NiDX9Renderer;

class NiD3DXEffectTechniqueSet : public NiRefObject {
 public:
  // The implementation number of a shader made by the fallback choice.
  static constexpr uint32_t DEFAULT_IMPLEMENTATION = 0xFFFFFFFF;
  // Implementation indexes a shader description holds.
  static constexpr uint32_t MAX_IMPLEMENTATIONS = 0xFFFF;

  ~NiD3DXEffectTechniqueSet() override;

  const std::string& GetName() const { return m_kName; }
  void SetName(const std::string& name) { m_kName = name; }
  // At its implementation index; a technique there before is released.
  // False for an index of MAX_IMPLEMENTATIONS or more.
  bool PlaceTechnique(NiD3DXEffectTechnique* technique);
  uint32_t GetSize() const { return static_cast<uint32_t>(m_kTechniques.size()); }
  uint32_t GetUsedCount() const;
  NiD3DXEffectTechnique* GetTechnique(uint32_t implementation) const;

  NiD3DXEffectShader* GetD3DShader(NiDX9Renderer* renderer, uint32_t implementation);
  NiD3DXEffectShader* GetD3DShader(NiDX9Renderer* renderer);
  // The shader's description: the file's attributes and every
  // implementation's requirements; made once.
  NiShaderDescription* GetShaderDesc(const NiD3DXEffectAttributeList& attributes);
  void ClearHandles();
  // Every technique lets its shader go; the default is chosen again, as the
  // next device may validate other techniques.
  void ReleaseShaders();

 private:
  std::string m_kName;
  std::vector<NiD3DXEffectTechniquePtr> m_kTechniques;
  NiD3DXEffectTechnique* m_pkChosen = nullptr;
  NiPointer<NiShaderDescription> m_spDescription;
};

using NiD3DXEffectTechniqueSetPtr = NiPointer<NiD3DXEffectTechniqueSet>;
