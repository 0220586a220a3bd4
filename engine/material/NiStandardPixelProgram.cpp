// The standard material's pixel program: a graph of standard fragments.
#include <cstring>
#include <string>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiFragmentShaderServices.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/system/NiStricmp.h"

namespace {

using PixelBits = NiStandardPixelProgramDescriptor;
using PixelMapKind = NiStandardMaterialDescriptor;

// Sampler name and texture-transform mapping of each map kind.
struct PixelMapNames {
  const char* pcSampler;
  const char* pcTransform;
};

// Gives the names under which a map kind is bound. Shader maps and decals share one name per
// family and differ by uiIndex, so MAP_DECAL0 + 2 yields "Decal" with index 2; the other kinds use
// index 0.
PixelMapNames PixelNamesOfKind(uint32_t uiKind, uint32_t& uiIndex) {
  static const PixelMapNames s_akNames[] = {{"Parallax", "TexTransformParallax"}, {"Base", "TexTransformBase"},
                                            {"Normal", "TexTransformNormal"},     {"Dark", "TexTransformDark"},
                                            {"Detail", "TexTransformDetail"},     {"Bump", "TexTransformBump"},
                                            {"Gloss", "TexTransformGloss"},       {"Glow", "TexTransformGlow"}};
  uiIndex = 0;
  // The kind is used directly as the table index, so the rows must stay in the order of the kind
  // constants below MAP_SHADER0.
  if (uiKind < PixelMapKind::MAP_SHADER0) return s_akNames[uiKind];
  if (uiKind < PixelMapKind::MAP_DECAL0) {
    uiIndex = uiKind - PixelMapKind::MAP_SHADER0;
    return {"Shader", "TexTransformShader"};
  }
  uiIndex = uiKind - PixelMapKind::MAP_DECAL0;
  return {"Decal", "TexTransformDecal"};
}

// Views a plain key as a pixel descriptor, which gives access to the map helpers. It works on a
// copy, so changes to the result do not reach kKey.
PixelBits PixelBitsOf(const NiMaterialKey& kKey) {
  PixelBits kBits;
  kBits.CopyWords(kKey);
  return kBits;
}

}  // namespace

NiMaterialProgram* NiStandardMaterial::BuildPixelProgram(const NiProgramKey& kDescriptor,
                                                         NiMaterialUniformArray& kUniforms) {
  return BuildProgram(PROGRAM_PIXEL, kDescriptor, kUniforms, &NiStandardMaterial::BuildPixelGraph);
}

// Assembles the graph in stages: inputs, colour sources, texture maps, lights, shading, effect
// maps, fog and final colour. Later stages consume resources that earlier ones leave in kValues,
// kColors, kSums and kTextures, so the stages cannot be reordered freely. A false return means
// that the graph is incomplete.
bool NiStandardMaterial::BuildPixelGraph(GraphContext& kContext, const NiMaterialKey& kPixel) {
  Input(kContext, "float4", "Position", "World", "PosProjected");
  NiMaterialNode::ResourceDescription kColor0;
  kColor0.kType = "float4";
  kColor0.kSemantic = "Color";
  kColor0.kVariable = "Color0";
  kContext.pkOutputs->AddInputResource(kColor0);

  // Interpolated values are read in the order the vertex program writes
  // them: vectors, colours, then texture coordinates.
  SurfaceValues kValues;
  TextureValues kTextures;
  if (!AddPixelInputs(kContext, kPixel, kValues)) return false;
  bool bModulate = kPixel.Get(PixelBits::APPLY_MODULATE) != 0;
  bool bPerVertex = kPixel.Get(PixelBits::PER_VERTEX_LIGHTING) != 0;
  bool bSpecular = kPixel.Get(PixelBits::SPECULAR_ON) != 0;
  MaterialColors kColors;
  LightSums kSums;
  NiMaterialResource* pkVertexDiffuse = nullptr;
  NiMaterialResource* pkVertexSpecular = nullptr;
  // The vertex program has already lit the surface, so its result replaces the material colours
  // and light sums. Diffuse arrives as float4 because the opacity travels in its fourth component.
  if (bModulate && bPerVertex) {
    if (!SplitColorAndOpacity(kContext, Input(kContext, "float4", "TexCoord", "", "DiffuseAccum"), pkVertexDiffuse,
                              kColors.pkOpacity)) {
      return false;
    }
    if (bSpecular) pkVertexSpecular = Input(kContext, "float3", "TexCoord", "", "SpecularAccum");
  } else if (bModulate) {
    // Ambient seeds the light sums before AddLights receives them.
    if (kPixel.Get(PixelBits::APPLY_AMBIENT)) kSums.pkAmbient = Predefined(kContext, "AmbientLight", 1);
    if (!AddMaterialColors(kContext, kPixel.Get(PixelBits::VERTEX_COLOR_SOURCE),
                           kPixel.Get(PixelBits::VERTEX_COLOR_LIGHTING), bSpecular,
                           kPixel.Get(PixelBits::APPLY_EMISSIVE) != 0, kColors)) {
      return false;
    }
  }
  if (!AddPixelTexCoordInputs(kContext, kPixel, kTextures)) return false;
  // The base map's alpha multiplies the opacity of the colour sources.
  kTextures.pkOpacity = kColors.pkOpacity;
  if (!AddTextureMaps(kContext, kPixel, kValues, kTextures)) return false;
  // This has to follow AddTextureMaps, since a normal map replaces kValues.pkWorldNormal and the
  // lights should see the perturbed normal. ComputeLighting fills in the pixel key's light counts
  // only for per-pixel lighting.
  if (!AddLights(kContext, kPixel.Get(PixelBits::POINT_LIGHT_COUNT), kPixel.Get(PixelBits::SPOT_LIGHT_COUNT),
                 kPixel.Get(PixelBits::DIRECTIONAL_LIGHT_COUNT), kPixel.Get(PixelBits::LIGHT_SHADOW_FLAGS), bSpecular,
                 kValues, kColors.pkPower, kSums)) {
    return false;
  }
  NiMaterialResource* pkLit = nullptr;
  NiMaterialResource* pkSpecular = nullptr;
  // Gloss is applied to the specular colour before the effect maps are added. ApplyEnvironmentMap
  // multiplies its own sample by gloss, so doing this afterwards would apply gloss to the
  // environment twice.
  if (!AddPixelShading(kContext, kPixel, kColors, kSums, pkVertexDiffuse, pkVertexSpecular, kTextures.pkColor, pkLit,
                       pkSpecular) ||
      (pkSpecular && !Multiply(kContext, pkSpecular, kTextures.pkGloss, pkSpecular)) ||
      !AddEffectMaps(kContext, kPixel, kValues, kTextures, pkSpecular, pkLit)) {
    return false;
  }
  // Either part may be missing, and an input is bound only when there is something to put in it.
  NiMaterialNode* pkRGB = AddFragment(kContext, "CompositeFinalRGBColor");
  if (!pkRGB || (pkLit && !Bind(kContext, pkLit, "DiffuseColor", pkRGB)) ||
      (pkSpecular && !Bind(kContext, pkSpecular, "SpecularColor", pkRGB))) {
    return false;
  }
  NiMaterialResource* pkColor = Out(pkRGB, "OutputColor");
  // Fog works on the finished RGB, so it covers diffuse, specular, environment and glow alike.
  // Opacity joins afterwards and is not fogged.
  if (!ApplyFogToColor(kContext, kPixel, pkColor)) return false;
  NiMaterialNode* pkRGBA = AddFragment(kContext, "CompositeFinalRGBAColor");
  if (!Bind(kContext, pkColor, "FinalColor", pkRGBA) ||
      (kTextures.pkOpacity && !Bind(kContext, kTextures.pkOpacity, "FinalOpacity", pkRGBA))) {
    return false;
  }
  return Bind(kContext, Out(pkRGBA, "OutputColor"), "Color0", kContext.pkOutputs);
}

// Reads the interpolated vectors that the pixel key asks for. The row order of the table is the
// reading order and has to match the order in which the vertex program writes them.
bool NiStandardMaterial::AddPixelInputs(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues) {
  // The normal, binormal and tangent are needed together. A normal or parallax map sets only
  // INPUT_WORLD_NBT, so this flag also brings in the normal, even when INPUT_WORLD_NORMAL is 0.
  bool bNBT = kPixel.Get(PixelBits::INPUT_WORLD_NBT) != 0;
  if (kPixel.Get(PixelBits::INPUT_WORLD_POSITION))
    kValues.pkWorldPos = Input(kContext, "float4", "TexCoord", "", "WorldPos");
  struct Interpolated {
    bool bWanted;
    const char* pcName;
    NiMaterialResource** ppkValue;
  };
  const Interpolated akVectors[] = {
      {kPixel.Get(PixelBits::INPUT_WORLD_NORMAL) || bNBT, "WorldNormal", &kValues.pkWorldNormal},
      {bNBT, "WorldBinormal", &kValues.pkWorldBinormal},
      {bNBT, "WorldTangent", &kValues.pkWorldTangent},
      {kPixel.Get(PixelBits::INPUT_WORLD_VIEW) != 0, "WorldView", &kValues.pkWorldView},
      {kPixel.Get(PixelBits::PARALLAX_MAP) != 0, "TangentSpaceView", &kValues.pkTangentView},
  };
  for (const Interpolated& kVector : akVectors) {
    if (!kVector.bWanted) continue;
    *kVector.ppkValue = Input(kContext, "float3", "TexCoord", "", kVector.pcName);
    // Interpolating unit vectors across a triangle shortens them, so each is normalized again and
    // the result replaces the raw input. The world position is a point and is left alone.
    if (!Normalize(kContext, *kVector.ppkValue)) return false;
  }
  return true;
}

// Continues the vertex program's output numbering with one running counter: map coordinates first,
// then environment, projected lights and projected shadows. With two map outputs, an environment
// map without a normal map, one light and one shadow, they take 0 and 1, 2, 3 and 4.
bool NiStandardMaterial::AddPixelTexCoordInputs(GraphContext& kContext, const NiMaterialKey& kPixel,
                                                TextureValues& kTextures) {
  PixelBits kBits = PixelBitsOf(kPixel);
  uint32_t uiOutput = 0;
  for (; uiOutput < kBits.CountTexCoordOutputsNeeded(); ++uiOutput) {
    // The position in kCoords equals the output number, which is what MapCoordinate indexes by.
    kTextures.kCoords.push_back(Input(kContext, "float2", "TexCoord", "", GetTexCoordName(uiOutput)));
  }
  // With a normal map the vertex key has its environment mode set to 0 and writes no such
  // coordinate. Reading one here would shift the number of every projected coordinate that
  // follows.
  if (kPixel.Get(PixelBits::ENVIRONMENT_MAP) && !kPixel.Get(PixelBits::NORMAL_MAP)) {
    kTextures.pkEnvironmentCoord = Input(kContext, "float4", "TexCoord", "", GetTexCoordName(uiOutput++));
  }
  for (uint32_t i = 0; i < kPixel.Get(PixelBits::PROJECTED_LIGHT_COUNT); ++i) {
    kTextures.kProjectedLightCoords.push_back(Input(kContext, "float4", "TexCoord", "", GetTexCoordName(uiOutput++)));
  }
  for (uint32_t i = 0; i < kPixel.Get(PixelBits::PROJECTED_SHADOW_COUNT); ++i) {
    kTextures.kProjectedShadowCoords.push_back(Input(kContext, "float4", "TexCoord", "", GetTexCoordName(uiOutput++)));
  }
  return true;
}

// Joins lighting and texture colour into pkLit and hands back the specular part separately, so
// that gloss and the environment map can still change it.
bool NiStandardMaterial::AddPixelShading(GraphContext& kContext, const NiMaterialKey& kPixel,
                                         const MaterialColors& kColors, const LightSums& kSums,
                                         NiMaterialResource* pkVertexDiffuse, NiMaterialResource* pkVertexSpecular,
                                         NiMaterialResource* pkTexture, NiMaterialResource*& pkLit,
                                         NiMaterialResource*& pkSpecular) {
  // Replaced colours come from the textures alone. If no map supplied a colour there is nothing to
  // show and the build fails.
  if (!kPixel.Get(PixelBits::APPLY_MODULATE)) {
    pkLit = pkTexture;
    return pkLit != nullptr;
  }
  NiMaterialResource* pkDiffuse = pkVertexDiffuse;
  pkSpecular = pkVertexSpecular;
  if (!kPixel.Get(PixelBits::PER_VERTEX_LIGHTING)) {
    LightSums kUsed = kSums;
    // Unless the setting is 1, the diffuse and ambient sums are dropped and only the specular sum
    // goes on. The change is made on a copy because kSums belongs to the caller.
    if (kPixel.Get(PixelBits::VERTEX_COLOR_LIGHTING) != 1) {
      kUsed.pkDiffuse = nullptr;
      kUsed.pkAmbient = nullptr;
    }
    if (!AddShadingCoefficients(kContext, kColors, kUsed, pkDiffuse, pkSpecular)) return false;
  }
  if (!pkDiffuse && !pkTexture) return false;
  if (!Multiply(kContext, pkDiffuse, pkTexture, pkLit)) return false;
  // Clamping is asked for only when two factors were really multiplied; a lone diffuse or texture
  // colour passes as it is.
  return !(GetSaturateTextures() && pkDiffuse && pkTexture) || Saturate(kContext, pkLit, pkLit);
}

// Applies the maps in a fixed order that decides the result. Dark map and projected lights are
// added up first, the base map multiplies that sum, and detail, decals, shader maps and shadows
// work on the product. A dark value of 0.3 plus a projected 0.2 under a base of 0.8 gives 0.5 *
// 0.8 = 0.4.
bool NiStandardMaterial::AddTextureMaps(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                                        TextureValues& kTextures) {
  PixelBits kBits = PixelBitsOf(kPixel);
  // Parallax comes first because it replaces entries of kCoords, and the maps sampled after it
  // must read the shifted coordinates.
  if (kBits.HasMap(PixelMapKind::MAP_PARALLAX) && !AddParallaxOffset(kContext, kPixel, kValues, kTextures))
    return false;
  if (kBits.HasMap(PixelMapKind::MAP_NORMAL) && !ApplyNormalMap(kContext, kPixel, kValues, kTextures)) return false;
  if (kBits.HasMap(PixelMapKind::MAP_DARK) && !ApplyDarkMap(kContext, kPixel, kTextures)) return false;
  for (uint32_t i = 0; i < kPixel.Get(PixelBits::PROJECTED_LIGHT_COUNT); ++i) {
    if (!ApplyProjectedLight(kContext, kPixel, i, kValues, kTextures)) return false;
  }
  // The white fallback is used only when no earlier map has left a colour. With a dark map and no
  // base map, the dark colour itself goes on.
  if (kBits.HasMap(PixelMapKind::MAP_BASE)) {
    if (!ApplyBaseMap(kContext, kPixel, kTextures)) return false;
  } else if (!kTextures.pkColor && kPixel.Get(PixelBits::APPLY_MODULATE)) {
    // Replaced colours need a texture: white stands in only under lighting.
    kTextures.pkColor = Literal(kContext, "float3", "(1.0f, 1.0f, 1.0f)");
  }
  if (kBits.HasMap(PixelMapKind::MAP_DETAIL) && !ApplyDetailMap(kContext, kPixel, kTextures)) return false;
  for (uint32_t i = 0; i < kPixel.Get(PixelBits::DECAL_MAP_COUNT); ++i) {
    if (!ApplyDecalMap(kContext, kPixel, i, kTextures)) return false;
  }
  if (!ApplyShaderMaps(kContext, kPixel, kTextures)) return false;
  // Shadows come after the colour maps so that they also darken the detail and decals.
  for (uint32_t i = 0; i < kPixel.Get(PixelBits::PROJECTED_SHADOW_COUNT); ++i) {
    if (!ApplyProjectedShadow(kContext, kPixel, i, kValues, kTextures)) return false;
  }
  // Gloss is only sampled here. It stays apart from the colour and is used later on the specular
  // and environment parts.
  return !kBits.HasMap(PixelMapKind::MAP_GLOSS) || ApplyGlossMap(kContext, kPixel, kTextures);
}

// Finds the coordinate resource a map reads. The number from MapTexCoordSet is used here as an
// output index into kCoords, not as a vertex texture coordinate set. A negative or too large index
// gives null, which SampleTexture turns into a failed build.
NiMaterialResource* NiStandardMaterial::MapCoordinate(const NiMaterialKey& kPixel, const TextureValues& kTextures,
                                                      uint32_t uiMapKind) {
  int32_t iOutput = PixelBitsOf(kPixel).MapTexCoordSet(uiMapKind);
  return iOutput >= 0 && static_cast<size_t>(iOutput) < kTextures.kCoords.size() ? kTextures.kCoords[iOutput] : nullptr;
}

// Adds the sampler name and index of the map kind and forwards to SampleTexture. The two take
// their arguments in a different order, so a call cannot be switched from one to the other by name
// alone.
bool NiStandardMaterial::SampleAndApplyMap(GraphContext& kContext, uint32_t uiMapKind, uint32_t uiCombine,
                                           uint32_t uiSampleKind, NiMaterialResource* pkCoord,
                                           NiMaterialResource* pkAccumulation, NiMaterialResource* pkScale,
                                           NiMaterialResource*& pkResult, NiMaterialResource*& pkOpacity) {
  uint32_t uiIndex = 0;
  PixelMapNames kNames = PixelNamesOfKind(uiMapKind, uiIndex);
  return SampleTexture(kContext, kNames.pcSampler, uiIndex, uiSampleKind, pkCoord, pkScale, uiCombine, pkAccumulation,
                       pkResult, pkOpacity);
}

// Samples one texture and merges it with what has been accumulated. pkAccumulation is a pointer
// passed by value, so callers can give the same variable for it and for pkResult, as most of the
// map methods here do.
bool NiStandardMaterial::SampleTexture(GraphContext& kContext, const char* pcSampler, uint32_t uiIndex,
                                       uint32_t uiSampleKind, NiMaterialResource* pkCoord, NiMaterialResource* pkScale,
                                       uint32_t uiCombine, NiMaterialResource* pkAccumulation,
                                       NiMaterialResource*& pkResult, NiMaterialResource*& pkOpacity) {
  // Indexed by the sample kind, so the order must match the SAMPLE_ constants. The first and last
  // rows use the same fragment, because an alpha-only sample is a full RGBA sample whose colour is
  // ignored.
  static const char* const s_apcFragments[] = {"TextureRGBASample", "TextureRGBSample", "TextureRGBProjectSample",
                                               "TextureRGBCubeSample", "TextureRGBASample"};
  // The upper bound keeps the table lookup below in range.
  if (!pkCoord || uiSampleKind > SAMPLE_ALPHA) return false;
  NiMaterialResource* pkSampler =
      AddSamplerUniform(kContext.pkUniforms, pcSampler, uiSampleKind == SAMPLE_CUBE ? 1 : 0, uiIndex);
  NiMaterialNode* pkNode = AddFragment(kContext, s_apcFragments[uiSampleKind]);
  if (!Bind(kContext, pkCoord, "TexCoord", pkNode) || !Bind(kContext, pkSampler, "Sampler", pkNode)) return false;
  NiMaterialResource* pkSample = Out(pkNode, "ColorOut");
  NiMaterialResource* pkAlpha = nullptr;
  if ((uiSampleKind == SAMPLE_RGBA || uiSampleKind == SAMPLE_ALPHA) &&
      !SplitColorAndOpacity(kContext, pkSample, pkSample, pkAlpha)) {
    return false;
  }
  // Kinds without alpha set this to null, so an opacity held in the variable passed here is lost.
  // ApplyBaseMap therefore receives alpha in a local and multiplies it in afterwards.
  pkOpacity = pkAlpha;
  if (uiSampleKind == SAMPLE_ALPHA) {
    pkResult = pkAccumulation;  // the colour is not used
    return true;
  }
  // The scale touches the new sample only, not the accumulated colour.
  if (pkScale && !Scale(kContext, pkSample, pkScale, pkSample)) return false;
  bool bCombined = false;
  // A blend needs something to blend onto. With no accumulated colour, a COMBINE_LERP request ends
  // up in the multiply branch and the sample's alpha is not used.
  if (uiCombine == COMBINE_LERP && pkAccumulation) {
    bCombined = Lerp(kContext, pkAccumulation, pkSample, pkAlpha, pkResult);
  } else if (uiCombine == COMBINE_ADD) {
    bCombined = Add(kContext, pkAccumulation, pkSample, pkResult);
  } else {
    bCombined = Multiply(kContext, pkAccumulation, pkSample, pkResult);
  }
  if (!bCombined) return false;
  // Clamping happens after each combination, so with it enabled a sum above 1 is cut before the
  // next map multiplies it: 0.8 + 0.6 under a base of 0.5 gives 0.5 instead of 0.7.
  return !GetSaturateTextures() || Saturate(kContext, pkResult, pkResult);
}

// Shifts texture coordinates by a height sample and the view direction in tangent space. The
// height is read at the unshifted coordinate, which pkCoord keeps while the entries of kCoords are
// being replaced.
bool NiStandardMaterial::AddParallaxOffset(GraphContext& kContext, const NiMaterialKey& kPixel,
                                           const SurfaceValues& kValues, TextureValues& kTextures) {
  NiMaterialResource* pkCoord = MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_PARALLAX);
  NiMaterialResource* pkHeight = nullptr;
  NiMaterialResource* pkUnused = nullptr;
  if (!SampleAndApplyMap(kContext, PixelMapKind::MAP_PARALLAX, COMBINE_MULTIPLY, SAMPLE_RGB, pkCoord, nullptr, nullptr,
                         pkHeight, pkUnused)) {
    return false;
  }
  NiMaterialNode* pkNode = AddFragment(kContext, "CalculateParallaxOffset");
  if (!Bind(kContext, pkCoord, "TexCoord", pkNode) || !Bind(kContext, pkHeight, "Height", pkNode) ||
      !Bind(kContext, Predefined(kContext, "ParallaxOffset", 1), "OffsetScale", pkNode) ||
      !Bind(kContext, kValues.pkTangentView, "TangentSpaceEyeVec", pkNode)) {
    return false;
  }
  // Every map reading the same output takes the shifted coordinate.
  for (NiMaterialResource*& pkEntry : kTextures.kCoords) {
    // Entries are compared by resource, so a transformed map, which AssignTexCoordOutputs gives an
    // output of its own, is not shifted along with the parallax map.
    if (pkEntry == pkCoord) pkEntry = Out(pkNode, "ParallaxOffsetUV");
  }
  return true;
}

// Replaces the interpolated world normal with one computed from the map. Lights and environment
// coordinates added later pick it up through kValues. All three basis vectors must be present,
// which INPUT_WORLD_NBT ensures.
bool NiStandardMaterial::ApplyNormalMap(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                                        TextureValues& kTextures) {
  NiMaterialResource* pkCoord = MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_NORMAL);
  uint32_t uiIndex = 0;
  PixelMapNames kNames = PixelNamesOfKind(PixelMapKind::MAP_NORMAL, uiIndex);
  // The sample is built by hand instead of through SampleTexture, which would split, combine and
  // possibly clamp it. The normal fragment takes the whole RGBA value, and the Saturate input is
  // explicitly set to false.
  NiMaterialNode* pkSample = AddFragment(kContext, "TextureRGBASample");
  if (!Bind(kContext, pkCoord, "TexCoord", pkSample) ||
      !Bind(kContext, AddSamplerUniform(kContext.pkUniforms, kNames.pcSampler, 0, uiIndex), "Sampler", pkSample) ||
      !Bind(kContext, Literal(kContext, "bool", "(false)"), "Saturate", pkSample)) {
    return false;
  }
  // The kind is written into the shader as a constant, so a value of 1 becomes the literal "(1)".
  // It is therefore fixed when the program is built.
  std::string kKind = "(" + std::to_string(kPixel.Get(PixelBits::NORMAL_MAP_KIND)) + ")";
  NiMaterialNode* pkNode = AddFragment(kContext, "CalculateNormalFromColor");
  if (!Bind(kContext, Out(pkSample, "ColorOut"), "NormalMap", pkNode) ||
      !Bind(kContext, kValues.pkWorldNormal, "WorldNormalIn", pkNode) ||
      !Bind(kContext, kValues.pkWorldBinormal, "WorldBinormalIn", pkNode) ||
      !Bind(kContext, kValues.pkWorldTangent, "WorldTangentIn", pkNode) ||
      !Bind(kContext, Literal(kContext, "int", kKind.c_str()), "NormalMapType", pkNode)) {
    return false;
  }
  kValues.pkWorldNormal = Out(pkNode, "WorldNormalOut");
  return true;
}

// Adds to the accumulated colour, where the projected lights are added next, so the dark map
// counts as one more light on the base map.
bool NiStandardMaterial::ApplyDarkMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures) {
  NiMaterialResource* pkUnused = nullptr;
  return SampleAndApplyMap(kContext, PixelMapKind::MAP_DARK, COMBINE_ADD, SAMPLE_RGB,
                           MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_DARK), kTextures.pkColor, nullptr,
                           kTextures.pkColor, pkUnused);
}

// Multiplies the base colour into the accumulated light and its alpha into the opacity. With
// BASE_MAP_ALPHA_ONLY, SampleTexture returns the accumulated colour unchanged and only the alpha
// has an effect.
bool NiStandardMaterial::ApplyBaseMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures) {
  uint32_t uiSample = kPixel.Get(PixelBits::BASE_MAP_ALPHA_ONLY) ? SAMPLE_ALPHA : SAMPLE_RGBA;
  NiMaterialResource* pkAlpha = nullptr;
  if (!SampleAndApplyMap(kContext, PixelMapKind::MAP_BASE, COMBINE_MULTIPLY, uiSample,
                         MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_BASE), kTextures.pkColor, nullptr,
                         kTextures.pkColor, pkAlpha)) {
    return false;
  }
  return Multiply(kContext, kTextures.pkOpacity, pkAlpha, kTextures.pkOpacity);
}

bool NiStandardMaterial::ApplyDetailMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures) {
  NiMaterialResource* pkUnused = nullptr;
  return SampleAndApplyMap(kContext, PixelMapKind::MAP_DETAIL, COMBINE_MULTIPLY, SAMPLE_RGB,
                           MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_DETAIL), kTextures.pkColor,
                           Literal(kContext, "float", "(2.0)"), kTextures.pkColor, pkUnused);
}

// Blends the decal over the colour by the decal's own alpha, which is then dropped, so decals do
// not change the opacity of the surface. Decals are applied by rising index, and later ones cover
// earlier ones.
bool NiStandardMaterial::ApplyDecalMap(GraphContext& kContext, const NiMaterialKey& kPixel, uint32_t uiDecal,
                                       TextureValues& kTextures) {
  NiMaterialResource* pkUnused = nullptr;
  uint32_t uiKind = PixelMapKind::MAP_DECAL0 + uiDecal;
  return SampleAndApplyMap(kContext, uiKind, COMBINE_LERP, SAMPLE_RGBA, MapCoordinate(kPixel, kTextures, uiKind),
                           kTextures.pkColor, nullptr, kTextures.pkColor, pkUnused);
}

// No accumulated colour is passed in, so pkGloss holds the sample alone.
bool NiStandardMaterial::ApplyGlossMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures) {
  NiMaterialResource* pkUnused = nullptr;
  return SampleAndApplyMap(kContext, PixelMapKind::MAP_GLOSS, COMBINE_MULTIPLY, SAMPLE_RGB,
                           MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_GLOSS), nullptr, nullptr,
                           kTextures.pkGloss, pkUnused);
}

// Adds to the lit colour rather than to the texture colour. Running after AddPixelShading, the
// glow is not darkened by missing light.
bool NiStandardMaterial::ApplyGlowMap(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures,
                                      NiMaterialResource*& pkLit) {
  NiMaterialResource* pkUnused = nullptr;
  return SampleAndApplyMap(kContext, PixelMapKind::MAP_GLOW, COMBINE_ADD, SAMPLE_RGB,
                           MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_GLOW), pkLit, nullptr, pkLit, pkUnused);
}

// Turns the bump sample into a coordinate offset. It leaves the colour alone; ApplyEnvironmentMap
// applies the offset, so this has to run before it.
bool NiStandardMaterial::AddBumpOffset(GraphContext& kContext, const NiMaterialKey& kPixel, TextureValues& kTextures) {
  NiMaterialResource* pkDuDv = nullptr;
  NiMaterialResource* pkUnused = nullptr;
  if (!SampleAndApplyMap(kContext, PixelMapKind::MAP_BUMP, COMBINE_MULTIPLY, SAMPLE_RGB,
                         MapCoordinate(kPixel, kTextures, PixelMapKind::MAP_BUMP), nullptr, nullptr, pkDuDv,
                         pkUnused)) {
    return false;
  }
  NiMaterialNode* pkNode = AddFragment(kContext, "CalculateBumpOffset");
  if (!Bind(kContext, pkDuDv, "DuDv", pkNode) ||
      !Bind(kContext, Predefined(kContext, "BumpMatrix", 1), "BumpMatrix", pkNode)) {
    return false;
  }
  kTextures.pkBumpOffset = Out(pkNode, "BumpOffset");
  return true;
}

// Produces a scalar that tells on which side of an object's world clipping plane the pixel lies.
// It needs the world position, which GeneratePassDescriptions requests as soon as any projected
// light or shadow is clipped.
bool NiStandardMaterial::AddClipScalar(GraphContext& kContext, const SurfaceValues& kValues, uint32_t uiObjectType,
                                       uint32_t uiIndex, const char* pcPrefix, bool bInvert,
                                       NiMaterialResource*& pkScalar) {
  NiMaterialNode* pkClip = AddFragment(kContext, "ClippingPlaneTest");
  NiMaterialResource* pkPlane = ObjectUniform(kContext, "WorldClippingPlane", uiObjectType, uiIndex, pcPrefix);
  // InvertClip is bound only when inversion is wanted. Otherwise the input is left to the
  // fragment's own handling.
  if (!Bind(kContext, kValues.pkWorldPos, "WorldPos", pkClip) || !Bind(kContext, pkPlane, "WorldClipPlane", pkClip) ||
      (bInvert && !Bind(kContext, Literal(kContext, "bool", "(true)"), "InvertClip", pkClip))) {
    return false;
  }
  pkScalar = Out(pkClip, "Scalar");
  return true;
}

// Adds one projected texture to the light gathered before the base map. Clipping works by scaling
// the sample, so the scalar has to be made before SampleTexture is called.
bool NiStandardMaterial::ApplyProjectedLight(GraphContext& kContext, const NiMaterialKey& kPixel, uint32_t uiIndex,
                                             const SurfaceValues& kValues, TextureValues& kTextures) {
  // The clip and perspective settings hold one bit per light. A value of 2 means that light 0 is
  // off (2 >> 0 has a low bit of 0) and light 1 is on (2 >> 1 is 1).
  bool bClipped = (kPixel.Get(PixelBits::PROJECTED_LIGHT_CLIPPED) >> uiIndex) & 1u;
  bool bPerspective = (kPixel.Get(PixelBits::PROJECTED_LIGHT_PERSPECTIVE) >> uiIndex) & 1u;
  NiMaterialResource* pkScalar = nullptr;
  if (bClipped && !AddClipScalar(kContext, kValues, NiConstantMap::OT_PROJECTED_LIGHT_MAP, uiIndex, "ProjLightMap",
                                 false, pkScalar)) {
    return false;
  }
  NiMaterialResource* pkUnused = nullptr;
  NiMaterialResource* pkCoord =
      uiIndex < kTextures.kProjectedLightCoords.size() ? kTextures.kProjectedLightCoords[uiIndex] : nullptr;
  return SampleTexture(kContext, "ProjectedLight", uiIndex, bPerspective ? SAMPLE_PROJECT : SAMPLE_RGB, pkCoord,
                       pkScalar, COMBINE_ADD, kTextures.pkColor, kTextures.pkColor, pkUnused);
}

// Darkens the accumulated colour by one projected shadow. In contrast to a projected light, the
// sample is fetched on its own, because the clip scalar must be merged with it before it meets the
// colour.
bool NiStandardMaterial::ApplyProjectedShadow(GraphContext& kContext, const NiMaterialKey& kPixel, uint32_t uiIndex,
                                              const SurfaceValues& kValues, TextureValues& kTextures) {
  bool bClipped = (kPixel.Get(PixelBits::PROJECTED_SHADOW_CLIPPED) >> uiIndex) & 1u;
  bool bPerspective = (kPixel.Get(PixelBits::PROJECTED_SHADOW_PERSPECTIVE) >> uiIndex) & 1u;
  NiMaterialResource* pkScalar = nullptr;
  // The scalar is inverted because it is added to the shadow sample instead of multiplying it. A
  // scalar of 1 lifts a sample of 0.3 to the clamped value 1, so no shadow shows there, while 0
  // keeps the 0.3.
  if (bClipped && !AddClipScalar(kContext, kValues, NiConstantMap::OT_PROJECTED_SHADOW_MAP, uiIndex, "ProjShadowMap",
                                 true, pkScalar)) {
    return false;
  }
  NiMaterialResource* pkCoord =
      uiIndex < kTextures.kProjectedShadowCoords.size() ? kTextures.kProjectedShadowCoords[uiIndex] : nullptr;
  NiMaterialResource* pkSample = nullptr;
  NiMaterialResource* pkUnused = nullptr;
  if (!SampleTexture(kContext, "ProjectedShadow", uiIndex, bPerspective ? SAMPLE_PROJECT : SAMPLE_RGB, pkCoord, nullptr,
                     COMBINE_MULTIPLY, nullptr, pkSample, pkUnused)) {
    return false;
  }
  return MultiplyScalarSaturateAdd(kContext, kTextures.pkColor, pkSample, pkScalar, kTextures.pkColor);
}

// Adds the maps that act after shading. The environment goes into the specular part and glow into
// the lit part, and bump comes first because it supplies the environment's offset.
bool NiStandardMaterial::AddEffectMaps(GraphContext& kContext, const NiMaterialKey& kPixel, SurfaceValues& kValues,
                                       TextureValues& kTextures, NiMaterialResource*& pkSpecular,
                                       NiMaterialResource*& pkLit) {
  PixelBits kBits = PixelBitsOf(kPixel);
  if (kBits.HasMap(PixelMapKind::MAP_BUMP) && !AddBumpOffset(kContext, kPixel, kTextures)) return false;
  if (kPixel.Get(PixelBits::ENVIRONMENT_MAP) &&
      !ApplyEnvironmentMap(kContext, kPixel, kValues, kTextures, pkSpecular)) {
    return false;
  }
  return !kBits.HasMap(PixelMapKind::MAP_GLOW) || ApplyGlowMap(kContext, kPixel, kTextures, pkLit);
}

// Samples the environment map, masks it with gloss and adds it to the specular colour. The
// coordinate comes from the vertex program or, with a normal map, is worked out here per pixel.
bool NiStandardMaterial::ApplyEnvironmentMap(GraphContext& kContext, const NiMaterialKey& kPixel,
                                             SurfaceValues& kValues, TextureValues& kTextures,
                                             NiMaterialResource*& pkSpecular) {
  uint32_t uiMode = kPixel.Get(PixelBits::ENVIRONMENT_MAP);
  NiMaterialResource* pkCoord = kTextures.pkEnvironmentCoord;
  // The presence of the CalculateNormalFromColor node shows that ApplyNormalMap has run. In that
  // case the vertex program has written no environment coordinate.
  if (kValues.pkWorldNormal && kContext.spGraph->GetNodeByName("CalculateNormalFromColor", 0)) {
    // Per-pixel coordinates from the perturbed normal.
    if ((uiMode == 3 || uiMode == 5) && !AddReflection(kContext, false, kValues)) return false;
    pkCoord = nullptr;
    if (!AddProjectedTexCoords(kContext, NiConstantMap::OT_ENVIRONMENT_MAP, uiMode, 0, kValues, pkCoord)) return false;
  }
  if (!pkCoord) return false;
  if (kTextures.pkBumpOffset) {
    static const char* const s_apcOffsets[] = {"OffsetUVFloat4", "OffsetUVFloat3", "OffsetUVFloat2"};
    const char* pcType = pkCoord->GetType();
    // The offset fragment has to match the width of the coordinate, which depends on how it was
    // made. A type other than float4 and float3 is treated as float2.
    int iWidth = std::strcmp(pcType, "float4") == 0 ? 0 : std::strcmp(pcType, "float3") == 0 ? 1 : 2;
    NiMaterialNode* pkOffset = AddFragment(kContext, s_apcOffsets[iWidth]);
    if (!Bind(kContext, pkCoord, "TexCoordIn", pkOffset) ||
        !Bind(kContext, kTextures.pkBumpOffset, "TexCoordOffset", pkOffset)) {
      return false;
    }
    pkCoord = Out(pkOffset, "TexCoordOut");
  }
  // Mode 5 takes both a reflection and a cube sample, mode 3 a reflection with a plain sample, and
  // mode 4 a cube sample without a reflection.
  uint32_t uiSample = (uiMode == 4 || uiMode == 5) ? SAMPLE_CUBE : uiMode == 2 ? SAMPLE_PROJECT : SAMPLE_RGB;
  NiMaterialResource* pkEnvironment = nullptr;
  NiMaterialResource* pkUnused = nullptr;
  if (!SampleTexture(kContext, "EnvironmentMap", 0, uiSample, pkCoord, nullptr, COMBINE_MULTIPLY, kTextures.pkGloss,
                     pkEnvironment, pkUnused)) {
    return false;
  }
  return Add(kContext, pkSpecular, pkEnvironment, pkSpecular);
}

bool NiStandardMaterial::ApplyFogToColor(GraphContext& kContext, const NiMaterialKey& kPixel,
                                         NiMaterialResource*& pkColor) {
  // Without fog, or where fixed-function fog serves, the colour passes unchanged.
  const NiFixedString& kPlatform = kContext.spGraph->GetPlatform();
  const NiTArray<NiFixedString>& kTargets = kContext.spGraph->GetProgramCache()->GetValidTargets();
  // Only the first valid target is looked at. The size and Exists tests have to come first, so
  // that an empty list or an unset name is not compared.
  bool bShaderModel3 =
      kTargets.GetSize() > 0 && kTargets.GetAt(0).Exists() && std::strcmp(kTargets.GetAt(0), "ps_3_0") == 0;
  bool bDX9 = kPlatform.Exists() && std::strcmp(kPlatform, "DX9") == 0;
  bool bPS3 = kPlatform.Exists() && std::strcmp(kPlatform, "PS3") == 0;
  // On DX9 the fragment is needed only with ps_3_0, because Direct3D 9 does not blend
  // fixed-function fog into the output of that shader model. PS3 skips it, and other platforms get
  // it whenever FOG_ON is set.
  if (!kPixel.Get(PixelBits::FOG_ON) || (bDX9 && !bShaderModel3) || bPS3) return true;
  NiMaterialNode* pkNode = AddFragment(kContext, "ApplyFog");
  // The fog input is read here, after all texture coordinate inputs, and only when the fragment is
  // used.
  if (!Bind(kContext, Input(kContext, "float", "Fog", "", "FogDepth"), "FogAmount", pkNode) ||
      !Bind(kContext, pkColor, "UnfoggedColor", pkNode) ||
      !Bind(kContext, Predefined(kContext, "FogColor", 1), "FogColor", pkNode) ||
      !Bind(kContext, Predefined(kContext, "FogAlpha", 1), "FogAlpha", pkNode)) {
    return false;
  }
  pkColor = Out(pkNode, "FoggedColor");
  return true;
}

// Handles texture transforms and leaves every other uniform to the base class. A transform uniform
// only knows its output number, so the pixel key is searched for the map that reads this output.
// With the base map on output 0 and detail on 1, extra data of 1 maps to "TexTransformDetail".
bool NiStandardMaterial::AddConstantMapEntry(NiShader* pkShader, NiMaterialConstantMap* pkMap,
                                             NiMaterialResource* pkUniform, const NiProgramKey& kVertexDescriptor,
                                             const NiProgramKey& kPixelDescriptor,
                                             const std::vector<ObjectOffsetEntry>& kOffsets, uint32_t uiPass,
                                             uint32_t uiProgramType) {
  // The pointer and the semantic are tested before use, so a null uniform also goes to the base
  // class. The name is compared without regard to case.
  bool bTransform = pkUniform && pkUniform->GetSource() == NiMaterialResource::SOURCE_PREDEFINED &&
                    pkUniform->GetSemantic().Exists() && NiStricmp(pkUniform->GetSemantic(), "TexTransform") == 0;
  if (!bTransform) {
    return NiFragmentMaterial::AddConstantMapEntry(pkShader, pkMap, pkUniform, kVertexDescriptor, kPixelDescriptor,
                                                   kOffsets, uiPass, uiProgramType);
  }
  const NiFixedString& kIdentifier = kPixelDescriptor.GetIdentifier();
  if (!kIdentifier.Exists() || std::strcmp(kIdentifier, PixelBits::GetIdentifierText()) != 0) return false;
  PixelBits kPixel = PixelBitsOf(kPixelDescriptor);
  // The first matching kind wins. That is unambiguous for transformed maps, since
  // AssignTexCoordOutputs gives each of them an output that no other map reads.
  for (uint32_t uiKind = 0; uiKind < PixelMapKind::MAP_KIND_COUNT; ++uiKind) {
    if (!kPixel.HasMap(uiKind) || kPixel.MapTexCoordSet(uiKind) != static_cast<int32_t>(pkUniform->GetExtraData())) {
      continue;
    }
    uint32_t uiIndex = 0;
    PixelMapNames kNames = PixelNamesOfKind(uiKind, uiIndex);
    // AddPredefinedEntry reports success as 0, which is turned into true here.
    return pkMap->AddPredefinedEntry(kNames.pcTransform, uiIndex, pkUniform->GetVariable()) == 0;
  }
  // No map in the pixel key reads this output, so there is no transform to bind and the entry
  // fails.
  return false;
}
