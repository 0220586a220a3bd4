#pragma once
// What generated materials ask of the Direct3D renderer: their program
// caches, fragment shaders and the passes, programs, declaration, constant
// maps and samplers of those shaders.
#include <cstdint>

#include "engine/material/NiFragmentShaderServices.h"
#include "engine/render/NiD3DShaderConstantMap.h"

class NiDX9FragmentShader;
class NiDX9Renderer;

class NiDX9FragmentShaderServices : public NiFragmentShaderServices {
 public:
  explicit NiDX9FragmentShaderServices(NiDX9Renderer* pkRenderer) : m_pkRenderer(pkRenderer) {}

  void CreateProgramCaches(NiFragmentMaterial* pkMaterial) override;
  NiShader* CreateShader(const NiMaterialKey& kDescriptor) override;
  const NiMaterialKey* GetShaderDescriptor(const NiShader* pkShader) const override;
  bool CanTakePrograms(NiShader* pkShader) override { return Fragment(pkShader) != nullptr; }
  bool CreateDeclaration(NiShader* pkShader, uint32_t uiMaxEntries, uint32_t uiStreams) override;
  void SetDeclarationEntry(NiShader* pkShader, uint32_t uiRegister, uint32_t uiStream, uint32_t uiAttribute,
                           uint32_t uiParameterType, uint32_t uiUsageIndex) override;
  int32_t AppendPass(NiShader* pkShader) override;
  bool SetPassBlending(NiShader* pkShader, uint32_t uiPass, bool bEnable, bool bKeepSource, uint32_t uiSource,
                       bool bKeepDestination, uint32_t uiDestination) override;
  bool SetPassProgram(NiShader* pkShader, uint32_t uiPass, NiMaterialProgram* pkProgram,
                      uint32_t uiProgramType) override;
  // The answer stays valid until the next request.
  NiMaterialConstantMap* GetPassConstantMap(NiShader* pkShader, uint32_t uiPass, uint32_t uiProgramType) override;
  bool BindSampler(NiShader* pkShader, uint32_t uiPass, const char* pcMapName, uint32_t uiIndex) override;

 private:
  // Entries named by their variable; registers come from the program's
  // constant table when the constants are first set.
  class ConstantMap : public NiMaterialConstantMap {
   public:
    uint32_t AddPredefinedEntry(const char* pcMapping, uint32_t uiExtra, const char* pcVariable) override;
    uint32_t AddObjectEntry(const char* pcMapping, const char* pcVariable, uint32_t uiObjectIndex,
                            uint32_t uiObjectType) override;
    uint32_t AddAttributeEntry(const char* pcName, uint32_t uiAttributeType, uint32_t uiExtra,
                               uint32_t uiDataSize) override;
    uint32_t AddGlobalEntry(const char* pcName, uint32_t uiAttributeType, uint32_t uiExtra,
                            uint32_t uiDataSize) override;

    NiPointer<NiD3DShaderConstantMap> m_spMap;
  };

  static NiDX9FragmentShader* Fragment(NiShader* pkShader);

  NiDX9Renderer* m_pkRenderer;
  ConstantMap m_kConstantMap;
};
