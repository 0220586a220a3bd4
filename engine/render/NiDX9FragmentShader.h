#pragma once
// The shader generated materials fill: passes, programs, constant maps,
// samplers named by texture map, alpha blending and a vertex declaration
// set through generic operations. Its stages take their textures from the
// drawn geometry's texturing property or effect state before every draw.
#include <cstdint>

#include "engine/material/NiFragmentShaderInstanceDescriptor.h"
#include "engine/material/NiMaterialKey.h"
#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiD3DShaderDeclaration.h"

class NiDX9FragmentShader : public NiD3DShader {
 public:
  NiDeclareTypeRecord;

  // Keeps a copy of the descriptor of the material instance.
  explicit NiDX9FragmentShader(const NiMaterialKey& kDescriptor);

  // Resolves the texture of every stage of every pass; 0.
  uint32_t UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                          const NiPropertyState* pkState, const NiEffectState* pkEffects, const NiTransform& kWorld,
                          const NiBound& kWorldBound) override;
  // A skin partition is skinned by the vertex program: its bones go out as
  // three transposed registers each, with the skin-to-world matrix.
  uint32_t SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t PostRender(NiGeometry*, const NiSkinInstance*, const NiSkinPartition*, NiGeometryBufferData*,
                      const NiPropertyState*, const NiEffectState*, const NiTransform&, const NiBound&) override {
    return 0;
  }

  bool HasConfigurationOperations() const override { return true; }
  // A new declaration of the renderer, made the shader's own.
  NiD3DShaderDeclaration* CreateShaderDeclaration(uint32_t uiMaxEntries, uint32_t uiStreamCount) override;
  bool AppendRenderPass(uint32_t& uiPassIndex) override;
  bool SetAlphaOverride(uint32_t uiPassIndex, bool bAlphaBlend, bool bKeepSourceBlend, uint32_t uiSourceBlend,
                        bool bKeepDestinationBlend, uint32_t uiDestinationBlend) override;
  bool SetGPUProgram(uint32_t uiPassIndex, NiGPUProgram* pkProgram, uint32_t& uiProgramType) override;
  // The pass's map of that program type, made when absent; null for a bad
  // pass or type.
  NiD3DShaderConstantMap* CreateShaderConstantMap(uint32_t uiPassIndex, uint32_t uiProgramType) override;
  // A stage that takes the named texturing map ("Base" ... "Parallax",
  // "Decal" and "Shader" by instance) or effect texture ("ProjectedLight",
  // "ProjectedShadow", "EnvironmentMap", "FogMap" by instance).
  bool AppendTextureSampler(uint32_t uiPassIndex, uint32_t& uiSamplerIndex, const char* pcMapName,
                            uint32_t uiInstance) override;
  const NiShaderInstanceDescriptor* GetInstanceDescriptor() const override { return &m_kDescriptor; }

  // Source word fields of the stages.
  static constexpr uint32_t SOURCE_MAP_SHIFT = 20;
  static constexpr uint32_t SOURCE_KIND_SHIFT = 24;
  static constexpr uint32_t SOURCE_USE_MAP_COORDINATES = 1u << 28;

 private:
  void ResolveStage(NiD3DTextureStage& kStage, const NiPropertyState* pkState, const NiEffectState* pkEffects);

  NiFragmentShaderInstanceDescriptor m_kDescriptor;
};
