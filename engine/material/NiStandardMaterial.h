#pragma once
// The engine's generated material: it reduces a geometry to a standard
// material descriptor, derives one pass of vertex and pixel program
// descriptors from it and draws each program as a graph of standard
// fragments.
#include "engine/material/NiFragmentMaterial.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiStandardMaterialDescriptor.h"
#include "engine/material/NiStandardPixelProgramDescriptor.h"
#include "engine/material/NiStandardVertexProgramDescriptor.h"

class NiStandardMaterial : public NiFragmentMaterial {
 public:
  static const NiTypeRecord ms_kTypeRecord;
  const NiTypeRecord* GetTypeRecord() const override { return &ms_kTypeRecord; }

  static constexpr uint16_t VERTEX_VERSION = 14;
  static constexpr uint16_t PIXEL_VERSION = 17;

  NiStandardMaterial(const NiFixedString& kName, NiFragmentLibrary* pkLibrary, uint16_t usVertexVersion,
                     uint16_t usPixelVersion, bool bCreateCaches);
  NiStandardMaterial(const NiFixedString& kName, NiFragmentLibrary* pkLibrary, bool bCreateCaches);
  NiStandardMaterial(NiFragmentLibrary* pkLibrary, bool bCreateCaches);

  // The renderer's initial default material: a standard material over a new
  // standard fragment library, not asking for program caches, with the
  // default fallbacks.
  static NiMaterial* CreateDefaultMaterial();
  // Makes new renderers start with that material.
  static void InstallAsDefaultMaterial();

  // Options outside the descriptor: changing one keeps the built shaders.
  bool GetForcePerPixelLighting() const { return m_bForcePerPixelLighting; }
  void SetForcePerPixelLighting(bool bForce) { m_bForcePerPixelLighting = bForce; }
  bool GetSaturateShading() const { return m_bSaturateShading; }
  void SetSaturateShading(bool bSaturate) { m_bSaturateShading = bSaturate; }
  bool GetSaturateTextures() const { return m_bSaturateTextures; }
  void SetSaturateTextures(bool bSaturate) { m_bSaturateTextures = bSaturate; }

  // Gives each map its texture-coordinate output: maps without a transform
  // share one output per set (numbered by set), each transformed map gets
  // its own after them.
  static void AssignTexCoordOutputs(const uint32_t* puiSets, const bool* pbTransforms, uint32_t uiCount,
                                    NiStandardVertexProgramDescriptor& kVertex,
                                    NiStandardPixelProgramDescriptor& kPixel);

  // Registers the five fallbacks below, in this order.
  void AddDefaultFallbacks() override;
  // Fallbacks: each rewrites the passes after the failing one and answers
  // whether it changed them.
  static bool SplitPixelLights(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                               PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount,
                               uint32_t& uiState);
  static bool SplitVertexLights(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                                PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount,
                                uint32_t& uiState);
  static bool SplitTextures(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                            PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount, uint32_t& uiState);
  static bool DropParallaxMap(const NiMaterialKey& kDescriptor, uint32_t uiFailure, uint32_t uiFailedPass,
                              PassDescription* pkPasses, uint32_t uiMaxPasses, uint32_t& uiPassCount,
                              uint32_t& uiState);
  static bool DropParallaxThenSplitPixelLights(const NiMaterialKey& kDescriptor, uint32_t uiFailure,
                                               uint32_t uiFailedPass, PassDescription* pkPasses, uint32_t uiMaxPasses,
                                               uint32_t& uiPassCount, uint32_t& uiState);
  // Whether a pass's pixel descriptor holds a map of the kind: its bit, or
  // for decal i more than i decals.
  static bool IsMapPresent(uint32_t uiMapKind, const NiMaterialKey& kPixel);
  // Takes a map out of a pass; its texture-coordinate output goes too when no
  // other map reads it (later outputs move down). False when the pass has no
  // such map, or for a decal other than the last.
  static bool RemoveMapFromPass(uint32_t uiMapKind, NiMaterialKey& kVertex, NiMaterialKey& kPixel);
  // The texture-coordinate outputs of the maps a pass keeps, from the
  // material descriptor's map usage.
  static void ReassignTexCoordOutputs(const NiMaterialKey& kDescriptor, PassDescription& kPass);

  bool ComputeDescriptor(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                         const NiEffectState* pkEffects, NiMaterialKey& kDescriptor) override;
  uint32_t GeneratePassDescriptions(const NiMaterialKey& kDescriptor, PassDescription* pkPasses, uint32_t uiMaxPasses,
                                    uint32_t& uiPassCount) override;
  bool SetupShaderDeclaration(NiShader* pkShader, const NiMaterialKey& kDescriptor) override;

 protected:
  // The graph of one program build and its four fixed nodes.
  struct GraphContext {
    NiPointer<NiMaterialGraph> spGraph;
    NiMaterialNode* pkUniforms = nullptr;
    NiMaterialNode* pkStatics = nullptr;
    NiMaterialNode* pkInputs = nullptr;
    NiMaterialNode* pkOutputs = nullptr;
    bool bPixel = false;
  };
  // World-space values of a vertex or pixel program (null when absent).
  struct SurfaceValues {
    NiMaterialResource* pkWorldPos = nullptr;
    NiMaterialResource* pkWorldMatrix = nullptr;
    NiMaterialResource* pkWorldNormal = nullptr;
    NiMaterialResource* pkWorldBinormal = nullptr;
    NiMaterialResource* pkWorldTangent = nullptr;
    NiMaterialResource* pkWorldView = nullptr;
    NiMaterialResource* pkTangentView = nullptr;
    NiMaterialResource* pkViewPos = nullptr;
    NiMaterialResource* pkReflection = nullptr;
  };
  struct MaterialColors {
    NiMaterialResource* pkEmissive = nullptr;
    NiMaterialResource* pkDiffuse = nullptr;
    NiMaterialResource* pkAmbient = nullptr;
    NiMaterialResource* pkSpecular = nullptr;
    NiMaterialResource* pkPower = nullptr;
    NiMaterialResource* pkOpacity = nullptr;
  };
  // Running light sums.
  struct LightSums {
    NiMaterialResource* pkAmbient = nullptr;
    NiMaterialResource* pkDiffuse = nullptr;
    NiMaterialResource* pkSpecular = nullptr;
  };
  // Pixel program steps. Colours accumulate in pkColor; texture coordinates
  // are indexed by texture-coordinate output.
  struct TextureValues {
    std::vector<NiMaterialResource*> kCoords;
    NiMaterialResource* pkColor = nullptr;
    NiMaterialResource* pkOpacity = nullptr;
    NiMaterialResource* pkGloss = nullptr;
    NiMaterialResource* pkBumpOffset = nullptr;
    NiMaterialResource* pkEnvironmentCoord = nullptr;
    std::vector<NiMaterialResource*> kProjectedLightCoords;
    std::vector<NiMaterialResource*> kProjectedShadowCoords;
  };
  enum Combine : uint32_t { COMBINE_MULTIPLY = 0, COMBINE_ADD = 1, COMBINE_LERP = 2 };
  enum SampleKind : uint32_t { SAMPLE_RGBA = 0, SAMPLE_RGB = 1, SAMPLE_PROJECT = 2, SAMPLE_CUBE = 3, SAMPLE_ALPHA = 4 };

  // The feature steps, in slot order: a derived material replaces any one.
  virtual bool AddPositionTransform(GraphContext& kContext, uint32_t uiSkinning, SurfaceValues& kValues);
  virtual bool AddNormalTransform(GraphContext& kContext, uint32_t uiNormalMode, SurfaceValues& kValues);
  virtual bool AddTransformExtras(GraphContext&, SurfaceValues&) { return true; }
  virtual bool AddProjection(GraphContext& kContext, bool bFog, SurfaceValues& kValues);
  virtual bool AddViewVectors(GraphContext& kContext, bool bTangentView, SurfaceValues& kValues);
  virtual bool AddReflection(GraphContext& kContext, bool bNormalize, SurfaceValues& kValues);
  virtual bool AddVertexTransforms(GraphContext& kContext, const NiMaterialKey& kVertex, bool bNeedView,
                                   SurfaceValues& kValues);
  virtual bool AddMaterialColors(GraphContext& kContext, uint32_t uiSource, uint32_t uiLighting, bool bSpecular,
                                 bool bEmissive, MaterialColors& kColors);
  virtual bool AddFog(GraphContext& kContext, uint32_t uiFogMode, const SurfaceValues& kValues);
  virtual bool AddTexCoordInputs(GraphContext& kContext, const NiMaterialKey& kVertex,
                                 std::vector<NiMaterialResource*>& kCoords);
  virtual bool AddEffectTexCoords(GraphContext& kContext, const NiMaterialKey& kVertex, const SurfaceValues& kValues,
                                  std::vector<NiMaterialResource*>& kCoords);
  virtual bool AddProjectedTexCoords(GraphContext& kContext, uint32_t uiObjectType, uint32_t uiMode, uint32_t uiIndex,
                                     const SurfaceValues& kValues, NiMaterialResource*& pkCoord);
  virtual bool AddTextureMaps(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                              TextureValues& kTextures);
  virtual bool AddShadingCoefficients(GraphContext& kContext, const MaterialColors& kColors, const LightSums& kSums,
                                      NiMaterialResource*& pkDiffuse, NiMaterialResource*& pkSpecular);
  virtual bool AddEffectMaps(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                             TextureValues& kTextures, NiMaterialResource*& pkSpecular, NiMaterialResource*& pkLit);
  virtual bool AddTexCoordTransform(GraphContext& kContext, NiMaterialResource* pkAttribute, uint32_t uiOutput,
                                    NiMaterialResource*& pkCoord);
  virtual bool AddParallaxOffset(GraphContext& kContext, const NiMaterialKey& kPixel, const SurfaceValues& kValues,
                                 TextureValues& kTextures);
  virtual bool ApplyBaseMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures);
  virtual bool ApplyNormalMap(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                              TextureValues& kTextures);
  virtual bool ApplyDarkMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures);
  virtual bool ApplyDetailMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures);
  virtual bool ApplyGlossMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures);
  virtual bool AddBumpOffset(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures);
  virtual bool ApplyGlowMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures,
                            NiMaterialResource*& pkLit);
  virtual bool ApplyShaderMaps(GraphContext&, const NiMaterialKey&, TextureValues&) { return true; }
  virtual bool ApplyEnvironmentMap(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                                   TextureValues& kTextures, NiMaterialResource*& pkSpecular);
  virtual bool ApplyDecalMap(GraphContext& kContext, const NiMaterialKey& kPixel, uint32_t uiDecal,
                             TextureValues& kTextures);
  virtual bool ApplyProjectedLight(GraphContext& kContext, const NiMaterialKey& kPixel, uint32_t uiIndex,
                                   const SurfaceValues& kValues, TextureValues& kTextures);
  virtual bool ApplyProjectedShadow(GraphContext& kContext, const NiMaterialKey& kPixel, uint32_t uiIndex,
                                    const SurfaceValues& kValues, TextureValues& kTextures);
  virtual bool AddLights(GraphContext& kContext, uint32_t uiPoint, uint32_t uiSpot, uint32_t uiDirectional,
                         uint32_t uiShadowFlags, bool bSpecular, const SurfaceValues& kValues,
                         NiMaterialResource* pkPower, LightSums& kSums);
  virtual bool AddBloom(GraphContext& kContext, const SurfaceValues& kValues, NiMaterialResource*& pkBloom) {
    return AddBloomFactor(kContext, kValues, pkBloom);
  }
  virtual bool AddBloomFactor(GraphContext& kContext, const SurfaceValues& kValues, NiMaterialResource*& pkBloom);
  virtual bool AddLightShadow(GraphContext&, uint32_t, uint32_t, NiMaterialResource*&) { return false; }
  virtual bool AddLight(GraphContext& kContext, uint32_t uiShaderType, uint32_t uiIndex, bool bSpecular,
                        NiMaterialResource* pkShadow, const SurfaceValues& kValues, NiMaterialResource* pkPower,
                        LightSums& kSums);
  virtual bool ApplyFogToColor(GraphContext& kContext, const NiMaterialKey& kPixel, NiMaterialResource*& pkColor);
  // Arithmetic: each adds one standard fragment chosen by the first operand's
  // type and gives its output.
  virtual bool Normalize(GraphContext& kContext, NiMaterialResource*& pkVector);
  virtual bool Add(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                   NiMaterialResource*& pkResult);
  virtual bool Multiply(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                        NiMaterialResource*& pkResult);
  virtual bool MultiplyAdd(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                           NiMaterialResource* pkV3, NiMaterialResource*& pkResult);
  virtual bool Lerp(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                    NiMaterialResource* pkAmount, NiMaterialResource*& pkResult);
  virtual bool Scale(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkScale,
                     NiMaterialResource*& pkResult);
  virtual bool Saturate(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource*& pkResult);
  virtual bool MultiplyScalarSaturateAdd(GraphContext& kContext, NiMaterialResource* pkV1, NiMaterialResource* pkV2,
                                         NiMaterialResource* pkScalar, NiMaterialResource*& pkResult);
  // Samples a texture, scales the sample when a scale is given and combines
  // it with the accumulation; an RGBA sample also gives its opacity.
  virtual bool SampleTexture(GraphContext& kContext, const char* pcSampler, uint32_t uiIndex, uint32_t uiSampleKind,
                             NiMaterialResource* pkCoord, NiMaterialResource* pkScale, uint32_t uiCombine,
                             NiMaterialResource* pkAccumulation, NiMaterialResource*& pkResult,
                             NiMaterialResource*& pkOpacity);
  virtual bool SampleAndApplyMap(GraphContext& kContext, uint32_t uiMapKind, uint32_t uiCombine, uint32_t uiSampleKind,
                                 NiMaterialResource* pkCoord, NiMaterialResource* pkAccumulation,
                                 NiMaterialResource* pkScale, NiMaterialResource*& pkResult,
                                 NiMaterialResource*& pkOpacity);
  virtual bool SplitColorAndOpacity(GraphContext& kContext, NiMaterialResource* pkColorAndOpacity,
                                    NiMaterialResource*& pkColor, NiMaterialResource*& pkOpacity);
  virtual bool SplitRGBA(GraphContext& kContext, NiMaterialResource* pkColorAndOpacity, NiMaterialResource* apkRGBA[4]);
  virtual bool ConvertFloat(GraphContext& kContext, NiMaterialResource* pkInput, const char* pcType,
                            NiMaterialResource*& pkResult);

  // The coordinate input a map of the kind reads; null when the pass has none.
  static NiMaterialResource* MapCoordinate(const NiMaterialKey& kPixel, const TextureValues& kTextures,
                                           uint32_t uiMapKind);

  // Graph helpers.
  bool StartGraph(GraphContext& kContext, uint32_t uiProgramType, const char* pcInputs, const char* pcOutputs,
                  const char* pcOutputKind);
  NiMaterialNode* AddFragment(GraphContext& kContext, const char* pcName);
  // The fragment of the first operand's width (four, three, two floats, float)
  // applied to both operands.
  bool PairFragment(GraphContext& kContext, const char* const* ppcFragments, NiMaterialResource* pkV1,
                    NiMaterialResource* pkV2, NiMaterialResource*& pkResult);
  bool Bind(GraphContext& kContext, NiMaterialResource* pkOutput, const char* pcInput, NiMaterialNode* pkNode);
  NiMaterialResource* Literal(GraphContext& kContext, const char* pcType, const char* pcValue);
  NiMaterialResource* Predefined(GraphContext& kContext, const char* pcMapping, uint32_t uiRegisters,
                                 uint32_t uiCount = 1);
  NiMaterialResource* ObjectUniform(GraphContext& kContext, const char* pcMapping, uint32_t uiObjectType,
                                    uint32_t uiIndex, const char* pcPrefix);
  NiMaterialResource* Input(GraphContext& kContext, const char* pcType, const char* pcSemantic, const char* pcLabel,
                            const char* pcVariable);
  bool Output(GraphContext& kContext, NiMaterialResource* pkValue, const char* pcType, const char* pcSemantic,
              const char* pcVariable);
  static NiMaterialResource* Out(NiMaterialNode* pkNode, const char* pcVariable);

  NiShader* CreateShader(const NiMaterialKey& kDescriptor) override;
  NiMaterialProgram* BuildVertexProgram(const NiProgramKey& kDescriptor, NiMaterialUniformArray& kUniforms) override;
  NiMaterialProgram* BuildPixelProgram(const NiProgramKey& kDescriptor, NiMaterialUniformArray& kUniforms) override;
  // Texture-transform uniforms bind to the transform of the map reading
  // their output.
  bool AddConstantMapEntry(NiShader* pkShader, NiMaterialConstantMap* pkMap, NiMaterialResource* pkUniform,
                           const NiProgramKey& kVertexDescriptor, const NiProgramKey& kPixelDescriptor,
                           const std::vector<ObjectOffsetEntry>& kOffsets, uint32_t uiPass,
                           uint32_t uiProgramType) override;
  // Appends a non-zero index to the variable.
  NiMaterialResource* AddPredefinedUniform(NiMaterialNode* pkNode, uint32_t uiMappingId, uint32_t uiRegisterCount,
                                           uint32_t uiCount, uint32_t uiIndex) override;

 private:
  using GraphBuilder = bool (NiStandardMaterial::*)(GraphContext&, const NiMaterialKey&);
  // The cached program of the descriptor's key text, else a new graph drawn
  // by the builder and evaluated; the key is recorded as failed when that fails.
  NiMaterialProgram* BuildProgram(uint32_t uiProgramType, const NiMaterialKey& kDescriptor,
                                  NiMaterialUniformArray& kUniforms, GraphBuilder pfnBuild);
  bool BuildVertexGraph(GraphContext& kContext, const NiMaterialKey& kDescriptor);
  bool BuildPixelGraph(GraphContext& kContext, const NiMaterialKey& kDescriptor);
  bool AddPixelInputs(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues);
  // The 1/0 scalar of a projected map's clipping plane.
  bool AddClipScalar(GraphContext& kContext, const SurfaceValues& kValues, uint32_t uiObjectType, uint32_t uiIndex,
                     const char* pcPrefix, bool bInvert, NiMaterialResource*& pkScalar);
  bool AddPixelTexCoordInputs(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures);
  bool AddPixelShading(GraphContext& kContext, const NiMaterialKey& kPixel, const MaterialColors& kColors,
                       const LightSums& kSums, NiMaterialResource* pkVertexDiffuse,
                       NiMaterialResource* pkVertexSpecular, NiMaterialResource* pkTexture, NiMaterialResource*& pkLit,
                       NiMaterialResource*& pkSpecular);
  bool AddVertexLighting(GraphContext& kContext, const NiMaterialKey& kVertex, SurfaceValues& kValues);
  bool AddVertexTexCoords(GraphContext& kContext, const NiMaterialKey& kVertex, const SurfaceValues& kValues);
  void ComputeTexturing(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, const NiPropertyState* pkState,
                        const NiEffectState* pkEffects, NiStandardMaterialDescriptor& kDescriptor) const;
  static void ComputeEffects(const NiEffectState* pkEffects, NiStandardMaterialDescriptor& kDescriptor);
  static void ComputeLighting(const NiStandardMaterialDescriptor& kMaterial, NiStandardVertexProgramDescriptor& kVertex,
                              NiStandardPixelProgramDescriptor& kPixel);
  static void CopyIntoPixel(const NiStandardMaterialDescriptor& kMaterial, NiStandardPixelProgramDescriptor& kPixel);

  bool m_bForcePerPixelLighting = false;
  bool m_bSaturateShading = false;
  bool m_bSaturateTextures = false;
};

using NiStandardMaterialPtr = NiPointer<NiStandardMaterial>;
