#pragma once
// The engine shader that draws with one technique of an effect file: the
// renderer's pass protocol mapped onto the effect's Begin, BeginPass,
// CommitChanges, EndPass and End, the parameters' values written every
// draw, the vertex declaration built from the passes' vertex inputs, and a
// time kept on geometry whose technique reads one.
#include <cstdint>

#include "engine/render/NiD3DShader.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "platform/d3dx/D3DXEffectTypes.h"

class ID3DXEffect;
class NiD3DXEffectTechnique;

class NiD3DXEffectShader : public NiD3DShader {
 public:
  NiDeclareTypeRecord;

  NiD3DXEffectShader();
  ~NiD3DXEffectShader() override;

  // Every texture stage of the renderer takes its own coordinate set and
  // no texture transform.
  static void ResetTextureStages(NiDX9Renderer& renderer);

  NiD3DXEffectTechnique* GetTechnique() const { return m_pkTechnique; }
  void SetTechnique(NiD3DXEffectTechnique* technique) { m_pkTechnique = technique; }
  // The index of the technique in its set (the engine's implementation
  // number may say "default" instead).
  uint32_t GetTechniqueIndex() const { return m_uiTechniqueIndex; }
  void SetTechniqueIndex(uint32_t index) { m_uiTechniqueIndex = index; }
  void SetBoneLayout(uint32_t registers, bool worldSpace) {
    m_uiBoneRegisters = registers;
    m_bWorldSpaceBones = worldSpace;
  }
  uint32_t GetBoneRegisters() const { return m_uiBoneRegisters; }
  bool GetWorldSpaceBones() const { return m_bWorldSpaceBones; }
  bool GetSoftwareVertexProcessing() const { return m_bSoftwareVertexProcessing; }
  void SetSoftwareVertexProcessing(bool software) { m_bSoftwareVertexProcessing = software; }
  ID3DXEffect* GetEffect() const { return m_pkEffect; }
  D3DXHANDLE GetTechniqueHandle() const { return m_hTechnique; }

  bool Initialize() override;
  // False for a null geometry.
  bool SetupGeometry(NiGeometry* pkGeometry) override;
  uint32_t PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                              const NiPropertyState* pkState, const NiEffectState* pkEffects,
                              const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t UpdatePipeline(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*, const NiPropertyState*,
                          const NiEffectState*, const NiTransform&, const NiBound&) override {
    return 0;
  }
  uint32_t SetupPass(NiGeometry*, const NiSkinInstance*, NiGeometryBufferData*, const NiPropertyState*,
                     const NiEffectState*, const NiTransform&, const NiBound&) override {
    return 0;
  }
  uint32_t SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t SetupShaderPrograms(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                               const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                               const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t PostRender(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiSkinPartition* pkPartition,
                      NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                      const NiEffectState* pkEffects, const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t FirstPass() override;
  uint32_t NextPass() override;
  void HandleLostDevice() override;
  void HandleResetDevice() override;

  // The effect, technique handle and declaration go; Initialize or the next
  // draw makes them again.
  void DestroyRendererData();
  bool RecreateRendererData();

  bool IsVertexShaderInEveryPass() const;
  bool IsVertexShaderInAnyPass() const;
  bool IsPixelShaderInEveryPass() const;
  bool IsPixelShaderInAnyPass() const;

 private:
  void BuildDeclaration();
  void Report(const char* format) const;

  NiD3DXEffectTechnique* m_pkTechnique = nullptr;
  D3DXHANDLE m_hTechnique = nullptr;
  ID3DXEffect* m_pkEffect = nullptr;
  uint32_t m_uiTechniqueIndex = 0;
  uint32_t m_uiBoneRegisters = 4;
  bool m_bWorldSpaceBones = false;
  bool m_bSoftwareVertexProcessing = false;
  uint32_t m_uiPassCount = 0;
  uint32_t m_uiPass = 0;
  // The renderer's per-draw values the parameters take.
  NiPointer<NiD3DShaderConstantMap> m_spValues;
};

using NiD3DXEffectShaderPtr = NiPointer<NiD3DXEffectShader>;
