#pragma once
// A multi-pass Direct3D shader: an ordered list of passes, a vertex
// declaration and a shader-wide render-state group, drawn through the pass
// protocol (pre-process; per pass set-up, transforms, buffers, programs,
// draw, post-render; post-process).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/NiD3DPass.h"
#include "engine/render/NiD3DRenderStateGroup.h"
#include "engine/render/NiD3DShaderDeclaration.h"
#include "engine/render/NiD3DShaderInterface.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiD3DShader : public NiD3DShaderInterface {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  NiD3DShader() = default;
  ~NiD3DShader() override;

  // Gives the geometry a fresh cache of the extra data its attribute
  // constants read (none when no map has such constants).
  bool SetupGeometry(NiGeometry* pkGeometry) override;
  // 0xFFFFFFFF (nothing touched) when not initialised.
  uint32_t PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                              const NiPropertyState* pkState, const NiEffectState* pkEffects,
                              const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t SetupPass(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                     const NiPropertyState* pkState, const NiEffectState* pkEffects, const NiTransform& kWorld,
                     const NiBound& kWorldBound) override;
  // On the first pass, the world transform (no vertex blending).
  uint32_t SetupTransformations(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                                const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                const NiTransform& kWorld, const NiBound& kWorldBound) override;
  // Packs the geometry on the first pass and binds its streams and indices;
  // the buffer data to draw, null when there is none.
  NiGeometryBufferData* BindGeometryBuffers(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                            const NiSkinPartition* pkPartition,
                                            NiGeometryBufferData* pkBuffers) override;
  uint32_t SetupShaderPrograms(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                               const NiSkinPartition* pkPartition, NiGeometryBufferData* pkBuffers,
                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                               const NiTransform& kWorld, const NiBound& kWorldBound) override;
  uint32_t PostProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                               const NiTransform& kWorld, const NiBound& kWorldBound) override;
  // The pass count; the first pass becomes current.
  uint32_t FirstPass() override;
  // Ends the current pass; the passes left (0 after the last, which stays current).
  uint32_t NextPass() override;
  bool SetUsesRenderState(bool bUses) override;
  bool GetUsesRenderState() const { return m_bUsesRenderState; }
  void SetUsesLightState(bool bUses) { m_bUsesLightState = bUses; }
  void HandleLostDevice() override;
  void HandleResetDevice() override;

  NiD3DShaderDeclaration* GetDeclaration() const { return m_spDeclaration; }
  void SetDeclaration(NiD3DShaderDeclaration* pkDeclaration) { m_spDeclaration = pkDeclaration; }
  NiD3DRenderStateGroup* GetRenderStateGroup() const { return m_spRenderStates.get(); }
  void SetRenderStateGroup(std::unique_ptr<NiD3DRenderStateGroup> spGroup) { m_spRenderStates = std::move(spGroup); }

  bool AllPassesHaveVertexShaders() const;
  bool AnyPassHasVertexShader() const;
  bool AllPassesHavePixelShaders() const;
  bool AnyPassHasPixelShader() const;
  // Applied in every pass after the pass's own maps.
  NiD3DShaderConstantMap* GetVertexConstantMap() const { return m_spVertexConstantMap; }
  void SetVertexConstantMap(NiD3DShaderConstantMap* pkMap) { m_spVertexConstantMap = pkMap; }
  NiD3DShaderConstantMap* GetPixelConstantMap() const { return m_spPixelConstantMap; }
  void SetPixelConstantMap(NiD3DShaderConstantMap* pkMap) { m_spPixelConstantMap = pkMap; }

  uint32_t GetPassCount() const { return static_cast<uint32_t>(m_kPasses.size()); }
  NiD3DPass* GetPass(uint32_t uiIndex) const { return uiIndex < m_kPasses.size() ? m_kPasses[uiIndex] : nullptr; }
  void AppendPass(NiD3DPass* pkPass) { m_kPasses.emplace_back(pkPass); }
  uint32_t GetCurrentPassIndex() const { return m_uiCurrentPass; }
  NiD3DPass* GetCurrentPass() const { return m_spCurrentPass; }
  void ReleasePasses();

 protected:
  bool m_bUsesRenderState = false;
  bool m_bUsesLightState = false;

 private:
  // Whether the current pass sets constants from a map, the only readers of
  // the geometry's lookup cache.
  bool ReadsLookupCache() const;

  // Made once: a name from text costs a hash and the string table's lock.
  NiFixedString m_kLookupCacheName{NiD3DShaderConstantMap::LOOKUP_CACHE_NAME};
  NiPointer<NiD3DShaderDeclaration> m_spDeclaration;
  std::unique_ptr<NiD3DRenderStateGroup> m_spRenderStates;
  uint32_t m_uiCurrentPass = 0;
  NiPointer<NiD3DPass> m_spCurrentPass;
  std::vector<NiPointer<NiD3DPass>> m_kPasses;
  NiPointer<NiD3DShaderConstantMap> m_spPixelConstantMap;
  NiPointer<NiD3DShaderConstantMap> m_spVertexConstantMap;
};
