#pragma once
// What generated materials need of the renderer: their program caches, new
// fragment shaders holding a descriptor, and the passes, programs, vertex
// declaration, constant maps and samplers of such a shader. The renderer
// installs its implementation while it exists; without one no material can
// make shaders.
#include <cstdint>

#include "engine/material/NiMaterialProgramCache.h"

class NiFragmentMaterial;
class NiMaterialKey;
class NiShader;

// Entries of one pass's constant map of one program type; each answers 0 on
// success.
class NiMaterialConstantMap {
 public:
  virtual ~NiMaterialConstantMap() = default;
  virtual uint32_t AddPredefinedEntry(const char* pcMapping, uint32_t uiExtra, const char* pcVariable) = 0;
  virtual uint32_t AddObjectEntry(const char* pcMapping, const char* pcVariable, uint32_t uiObjectIndex,
                                  uint32_t uiObjectType) = 0;
  virtual uint32_t AddAttributeEntry(const char* pcName, uint32_t uiAttributeType, uint32_t uiExtra,
                                     uint32_t uiDataSize) = 0;
  // Bound to the shader factory's global value of that name.
  virtual uint32_t AddGlobalEntry(const char* pcName, uint32_t uiAttributeType, uint32_t uiExtra,
                                  uint32_t uiDataSize) = 0;
};

class NiFragmentShaderServices {
 public:
  virtual ~NiFragmentShaderServices() = default;

  static NiFragmentShaderServices* GetCurrent() { return ms_pkCurrent; }
  static void SetCurrent(NiFragmentShaderServices* pkServices) { ms_pkCurrent = pkServices; }

  // Ends in the material's SetProgramCache for the vertex, then the pixel cache.
  virtual void CreateProgramCaches(NiFragmentMaterial* pkMaterial) = 0;
  // A new fragment shader holding a copy of the descriptor; null when none.
  virtual NiShader* CreateShader(const NiMaterialKey& kDescriptor) = 0;
  // The descriptor a fragment shader holds; null for any other shader.
  virtual const NiMaterialKey* GetShaderDescriptor(const NiShader* pkShader) const = 0;

  virtual bool CanTakePrograms(NiShader* pkShader) = 0;
  virtual bool CreateDeclaration(NiShader* pkShader, uint32_t uiMaxEntries, uint32_t uiStreams) = 0;
  // Parameter types: 1 two floats, 2 three floats, 3 four floats, 4 packed
  // colour, 5 four unsigned bytes.
  virtual void SetDeclarationEntry(NiShader* pkShader, uint32_t uiRegister, uint32_t uiStream, uint32_t uiAttribute,
                                   uint32_t uiParameterType, uint32_t uiUsageIndex) = 0;
  // The new pass's index; negative when the shader refuses.
  virtual int32_t AppendPass(NiShader* pkShader) = 0;
  // Factors are the alpha property's blend codes.
  virtual bool SetPassBlending(NiShader* pkShader, uint32_t uiPass, bool bEnable, bool bKeepSource, uint32_t uiSource,
                               bool bKeepDestination, uint32_t uiDestination) = 0;
  virtual bool SetPassProgram(NiShader* pkShader, uint32_t uiPass, NiMaterialProgram* pkProgram,
                              uint32_t uiProgramType) = 0;
  // Created on first request; null when the pass has none.
  virtual NiMaterialConstantMap* GetPassConstantMap(NiShader* pkShader, uint32_t uiPass, uint32_t uiProgramType) = 0;
  // Binds the texture map of that name and instance to the pass's next sampler.
  virtual bool BindSampler(NiShader* pkShader, uint32_t uiPass, const char* pcMapName, uint32_t uiIndex) = 0;

 private:
  static NiFragmentShaderServices* ms_pkCurrent;
};
