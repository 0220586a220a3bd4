#pragma once
// The interface through which the renderer draws a geometry with a shader:
// a named object with a fixed sequence of render steps. Every step has a
// harmless default, so a concrete shader overrides only what it needs.
#include <cstdint>

#include "engine/scene/NiRefObject.h"
#include "engine/scene/NiTypeRecord.h"
#include "engine/system/NiFixedString.h"

class NiBound;
class NiEffectState;
class NiGeometry;
class NiConstantMap;
class NiGeometryBufferData;
class NiGPUProgram;
class NiPropertyState;
class NiShaderDeclaration;
class NiSkinInstance;
class NiSkinPartition;
class NiTransform;

class NiShader : public NiRefObject {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }

  // What a shader made for one material instance was made from; each kind
  // of generated shader has its own kind of descriptor.
  class NiShaderInstanceDescriptor {
   public:
    static const NiTypeRecord ms_kTypeRecord;
    virtual const NiTypeRecord* GetTypeRecord() const { return &ms_kTypeRecord; }
    virtual ~NiShaderInstanceDescriptor() = default;
  };

  virtual bool IsInitialized() { return m_bInitialized; }
  virtual bool Initialize();
  virtual bool SetupGeometry(NiGeometry*) { return true; }

  // Render steps; each answers 0 unless a shader overrides it.
  virtual uint32_t PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                      NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                      const NiEffectState* pkEffects, const NiTransform& kWorld,
                                      const NiBound& kWorldBound);
  virtual uint32_t UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                                  const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                  const NiTransform& kWorld, const NiBound& kWorldBound);
  virtual uint32_t SetupPass(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                             const NiPropertyState* pkState, const NiEffectState* pkEffects, const NiTransform& kWorld,
                             const NiBound& kWorldBound);
  virtual uint32_t SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                        const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                        const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                        const NiTransform& kWorld, const NiBound& kWorldBound);
  virtual uint32_t SetupShaderPrograms(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                       const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                       const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                       const NiTransform& kWorld, const NiBound& kWorldBound);
  virtual uint32_t SetupConstants(NiGeometry* pkGeometry, const NiSkinPartition* pkPartition,
                                  NiGeometryBufferData* pkBuffers, uint32_t uiPass);
  virtual uint32_t PostRender(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiSkinPartition* pkPartition,
                              NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                              const NiEffectState* pkEffects, const NiTransform& kWorld, const NiBound& kWorldBound);
  virtual uint32_t PostProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                       NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                                       const NiEffectState* pkEffects, const NiTransform& kWorld,
                                       const NiBound& kWorldBound);
  // The pass loop: each answers the number of passes left.
  virtual uint32_t FirstPass() { return 0; }
  virtual uint32_t NextPass() { return 0; }
  // The generic configuration operations a material system fills a shader
  // through; a shader that takes them answers true to the first.
  virtual bool HasConfigurationOperations() const { return false; }
  virtual NiShaderDeclaration* CreateShaderDeclaration(uint32_t /*uiMaxEntries*/, uint32_t /*uiStreamCount*/) {
    return nullptr;
  }
  virtual bool AppendRenderPass(uint32_t& /*uiPassIndex*/) { return false; }
  virtual bool SetAlphaOverride(uint32_t /*uiPassIndex*/, bool /*bAlphaBlend*/, bool /*bKeepSourceBlend*/,
                                uint32_t /*uiSourceBlend*/, bool /*bKeepDestinationBlend*/,
                                uint32_t /*uiDestinationBlend*/) {
    return false;
  }
  // False here; the Direct3D shader keeps the flag and answers true.
  virtual bool SetUsesRenderState(bool) { return false; }
  virtual bool SetGPUProgram(uint32_t /*uiPassIndex*/, NiGPUProgram* /*pkProgram*/, uint32_t& /*uiProgramType*/) {
    return false;
  }
  virtual NiConstantMap* CreateShaderConstantMap(uint32_t /*uiPassIndex*/, uint32_t /*uiProgramType*/) {
    return nullptr;
  }
  virtual bool AppendTextureSampler(uint32_t /*uiPassIndex*/, uint32_t& /*uiSamplerIndex*/,
                                    const char* /*pcMapName*/, uint32_t /*uiInstance*/) {
    return false;
  }
  // Null for a shader not made for a material instance.
  virtual const NiShaderInstanceDescriptor* GetInstanceDescriptor() const { return nullptr; }

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& kName) { m_kName = kName; }
  // Which implementation of a multi-implementation shader is in use.
  uint32_t GetImplementation() const { return m_uiImplementation; }
  void SetImplementation(uint32_t uiImplementation) { m_uiImplementation = uiImplementation; }

 protected:
  bool m_bInitialized = false;

 private:
  NiFixedString m_kName;
  uint32_t m_uiImplementation = 0;
};
