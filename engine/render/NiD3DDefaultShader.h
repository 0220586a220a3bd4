#pragma once
// Draws geometry that has no shader of its own with the fixed-function
// pipeline: the texturing property's base, dark, detail, glow and decal
// maps and the alpha and fog properties become passes of texture stages,
// within the device's texture-stage and simultaneous-texture limits.
#include <cstdint>
#include <vector>

#include "engine/render/NiD3DShader.h"
#include "engine/scene/NiTexturingProperty.h"

class NiTextureEffect;

class NiD3DDefaultShader : public NiD3DShader {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }
  static constexpr const char* DESCRIPTION = "Default Shader From Deduduru 2.1";
  static constexpr uint32_t BUILD_FAILED = 0xFFFFFFFF;

  // Reads which blend operations the device has (single-pass decals and fog
  // maps; the bump-environment operation).
  // Named after its class, as the material that gives it is.
  NiD3DDefaultShader();
  bool Initialize() override;
  // Property states and lights, then the base steps; the lighting state is
  // saved for the post-process.
  uint32_t PreProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                              const NiPropertyState* pkState, const NiEffectState* pkEffects,
                              const NiTransform& kWorld, const NiBound& kWorldBound) override;
  // Builds the passes afresh, in the pass and stage objects of the last build.
  uint32_t UpdatePipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                          const NiPropertyState* pkState, const NiEffectState* pkEffects, const NiTransform& kWorld,
                          const NiBound& kWorldBound) override;
  uint32_t PostProcessPipeline(NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, NiGeometryBufferData* pkBuffers,
                               const NiPropertyState* pkState, const NiEffectState* pkEffects,
                               const NiTransform& kWorld, const NiBound& kWorldBound) override;

  // 0, or BUILD_FAILED without a property state or without geometry and
  // complete buffer data.
  uint32_t BuildPasses(NiGeometry* pkGeometry, NiGeometryBufferData* pkBuffers, const NiPropertyState* pkState,
                       const NiEffectState* pkEffects = nullptr);

  bool GetSinglePassDecalsAndFogAllowed() const { return m_bSinglePassDecalsAndFog; }
  uint32_t GetBumpEnvironmentOperation() const { return m_uiBumpEnvOp; }
  void SetSinglePassDecals(bool bAllowed) { m_bSinglePassDecals = bAllowed; }

 private:
  using Map = NiTexturingProperty::Map;

  // The passes of the last build go; each draw builds again from the pools.
  void RecyclePasses();

  // A new stage at the next index of the current pass, or null when the pass
  // has no stage (or, for a textured stage, no texture) left.
  NiD3DTextureStage* AddStage(NiTexture* pkTexture);
  // Alpha argument 2 of a stage: the diffuse colour on the first stage of
  // its pass, else the current colour.
  uint32_t NextAlphaArgument();
  NiD3DTextureStage* AddMapStage(const Map& kMap);
  NiD3DTextureStage* AddDiffuseStage();
  // Only when no pass is open; later passes blend with the pair given.
  void OpenPass(uint32_t uiSource, uint32_t uiDestination);
  // Appends the held-back base stage when reserved, then ends the pass.
  void ClosePass(const Map* pkBase);
  // Whether the open pass blends with the pair (true with no pass yet).
  bool PassBlendIs(uint32_t uiSource, uint32_t uiDestination) const;
  bool HasRoom(bool bTexture) const;

  // The effect's texture projected by its coordinate generation.
  NiD3DTextureStage* AddEffectStage(const NiTextureEffect& kEffect);
  // The ramp texture cut at the effect's clipping plane (0.5 on the plane).
  NiD3DTextureStage* AddClipStage(const NiTextureEffect& kEffect, bool bShadow);
  // The effects of the state that are on and have a usable texture.
  void CollectEffects(const NiEffectState* pkEffects);

  void BuildLightingGroup(const Map* pkBase, const Map* pkDark, const Map* pkDetail);
  void BuildShadows(const Map* pkBase);
  // The environment map with, when the stage limits allow, the bump map
  // that perturbs it and the gloss map that scales it.
  void BuildEnvironment(const Map* pkBase, const Map* pkBump, const Map* pkGloss);
  void BuildFogMaps(const Map* pkBase);
  void BuildDecals(const std::vector<const Map*>& kDecals, const Map* pkBase);
  void BuildGlow(const Map& kGlow, const Map* pkBase);
  void FixUpFog(const Map* pkBase);

  // Effects of the state the lists were built from, by kind; they are built
  // again only when another state is drawn. The state is held, so that its
  // address cannot come back as a new state while the lists are kept.
  NiPointer<NiEffectState> m_spListsState;
  std::vector<const NiTextureEffect*> m_kLights;
  std::vector<const NiTextureEffect*> m_kShadows;
  const NiTextureEffect* m_pkEnvironment = nullptr;
  const NiTextureEffect* m_pkFogMap = nullptr;

  // Stages of this build that its pass refused.
  std::vector<NiPointer<NiD3DTextureStage>> m_kRefusedStages;

  // Build state.
  NiPointer<NiD3DPass> m_spPass;
  uint32_t m_uiPassCount = 0;
  bool m_bReserve = false;
  bool m_bFirstStage = false;
  uint32_t m_uiMaxTexCoord = 0;
  uint32_t m_uiStagesLeft = 0;
  uint32_t m_uiTexturesLeft = 0;
  uint32_t m_uiApplyMode = NiTexturingProperty::APPLY_MODULATE;
  bool m_bAlphaInUse = false;
  bool m_bAlphaTest = false;
  uint32_t m_uiAlphaSource = 0;
  uint32_t m_uiSavedLighting = 0;

  bool m_bSinglePassDecalsAndFog = false;
  uint32_t m_uiBumpEnvOp = D3DTOP_DISABLE;
  bool m_bSinglePassDecals = true;
};
