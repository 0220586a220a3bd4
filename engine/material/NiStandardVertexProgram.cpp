// The standard material's vertex program: a graph of standard fragments.
#include <string>

#include "engine/material/NiConstantMap.h"
#include "engine/material/NiStandardMaterial.h"

namespace {

using VertexBits = NiStandardVertexProgramDescriptor;

// The light fragment numbers lights 0 directional, 1 point, 2 spot; the
// constant maps know them by object type.
struct ShaderLightKind {
  uint32_t uiObjectType;
  const char* pcPrefix;
};

// Any number other than 0 or 1 is treated as a spot light.
ShaderLightKind VertexLightKind(uint32_t uiShaderType) {
  switch (uiShaderType) {
    case 0:
      return {NiConstantMap::OT_DIRECTIONAL_LIGHT, "Dir"};
    case 1:
      return {NiConstantMap::OT_POINT_LIGHT, "Point"};
    default:
      return {NiConstantMap::OT_SPOT_LIGHT, "Spot"};
  }
}

const char* VertexFlagText(bool bValue) { return bValue ? "(true)" : "(false)"; }

}  // namespace

// Shared by the program types: the descriptor's key text is looked up in the cache for that type,
// and a graph is built through pfnBuild just when the lookup finds neither a program nor an
// earlier failure. Returns null when the type has no cache or the build fails.
NiMaterialProgram* NiStandardMaterial::BuildProgram(uint32_t uiProgramType, const NiMaterialKey& kDescriptor,
                                                    NiMaterialUniformArray& kUniforms, GraphBuilder pfnBuild) {
  char acKey[NiMaterialKey::KEY_TEXT_SIZE];
  kDescriptor.GenerateKey(acKey, sizeof(acKey));
  NiMaterialProgramCache* pkCache = GetProgramCache(uiProgramType);
  if (!pkCache) return nullptr;
  bool bFailed = false;
  if (NiMaterialProgram* pkCached = pkCache->FindCachedProgram(acKey, kUniforms, bFailed)) return pkCached;
  // A null result alone means the key is new; with bFailed set it means the key failed before, and
  // building the graph again would repeat that work.
  if (bFailed) return nullptr;
  GraphContext kContext;
  bool bVertex = uiProgramType == PROGRAM_VERTEX;
  // The vertex stage runs from VertexIn to VertexOut and the pixel stage from VertexOut to
  // PixelOut, so the outputs of the first carry the same name as the inputs of the second.
  if (!StartGraph(kContext, uiProgramType, bVertex ? "VertexIn" : "VertexOut", bVertex ? "VertexOut" : "PixelOut",
                  bVertex ? "Vertex" : "Pixel") ||
      !(this->*pfnBuild)(kContext, kDescriptor)) {
    // Remembering the key makes the next request for it stop at the bFailed test above.
    pkCache->AddFailedProgram(acKey);
    return nullptr;
  }
  // A built graph always binds the stage outputs; the graph records its own failures.
  return kContext.spGraph->Evaluate(acKey, uiProgramType, kUniforms);
}

NiMaterialProgram* NiStandardMaterial::BuildVertexProgram(const NiProgramKey& kDescriptor,
                                                          NiMaterialUniformArray& kUniforms) {
  return BuildProgram(PROGRAM_VERTEX, kDescriptor, kUniforms, &NiStandardMaterial::BuildVertexGraph);
}

// Each step reads what earlier ones left in kValues: the transforms supply position, normal and
// view vector, the reflection is made from the last two, and texture coordinates and fog come
// after them. The first step that fails ends the build.
bool NiStandardMaterial::BuildVertexGraph(GraphContext& kContext, const NiMaterialKey& kVertex) {
  NiMaterialNode::ResourceDescription kPosition;
  kPosition.kType = "float4";
  kPosition.kSemantic = "Position";
  kPosition.kLabel = "World";
  kPosition.kVariable = "PosProjected";
  // The clip-space position has to exist as an input of the output node before AddProjection binds
  // PosProjected to it.
  kContext.pkOutputs->AddInputResource(kPosition);

  uint32_t uiLights = kVertex.Get(VertexBits::POINT_LIGHT_COUNT) + kVertex.Get(VertexBits::SPOT_LIGHT_COUNT) +
                      kVertex.Get(VertexBits::DIRECTIONAL_LIGHT_COUNT);
  uint32_t uiEnvironment = kVertex.Get(VertexBits::ENVIRONMENT_MAP);
  // Modes 3 and 5 are the ones for which AddProjectedTexCoords takes the reflection vector.
  bool bReflect = uiEnvironment == 3 || uiEnvironment == 5;
  // Reflection and specular lighting both read the world view vector, so it is requested here even
  // when the key does not ask for it as an output. Two lights without VERTEX_SPECULAR and an
  // environment mode of 1 leave it out.
  bool bNeedView = bReflect || (uiLights > 0 && kVertex.Get(VertexBits::VERTEX_SPECULAR));
  SurfaceValues kValues;
  if (!AddVertexTransforms(kContext, kVertex, bNeedView, kValues)) return false;
  if (bReflect && !AddReflection(kContext, true, kValues)) return false;
  if (kVertex.Get(VertexBits::APPLY_MODULATE) && !AddVertexLighting(kContext, kVertex, kValues)) return false;
  if (!AddVertexTexCoords(kContext, kVertex, kValues)) return false;
  return AddFog(kContext, kVertex.Get(VertexBits::FOG_MODE), kValues);
}

// Has three outcomes. Without lights or shading it passes the vertex colours on at most; with
// lights but no shading it outputs the raw light sums for a later stage; with shading it combines
// material and light here and outputs a finished colour.
bool NiStandardMaterial::AddVertexLighting(GraphContext& kContext, const NiMaterialKey& kVertex,
                                           SurfaceValues& kValues) {
  uint32_t uiPoint = kVertex.Get(VertexBits::POINT_LIGHT_COUNT);
  uint32_t uiSpot = kVertex.Get(VertexBits::SPOT_LIGHT_COUNT);
  uint32_t uiDirectional = kVertex.Get(VertexBits::DIRECTIONAL_LIGHT_COUNT);
  bool bShade = kVertex.Get(VertexBits::SHADE_IN_VERTEX_PROGRAM) != 0;
  bool bSpecular = kVertex.Get(VertexBits::VERTEX_SPECULAR) != 0;
  uint32_t uiSource = kVertex.Get(VertexBits::VERTEX_COLOR_SOURCE);
  uint32_t uiLighting = kVertex.Get(VertexBits::VERTEX_COLOR_LIGHTING);
  if (uiPoint + uiSpot + uiDirectional == 0 && !bShade) {
    // Vertex colours matter as source 1 whatever the lighting mode, but as source 2 just with
    // lighting mode 1, the same test that AddMaterialColors uses before it reads them.
    bool bPassColors =
        kVertex.Get(VertexBits::VERTEX_COLORS_PRESENT) && (uiSource == 1 || (uiSource == 2 && uiLighting == 1));
    if (!bPassColors) return true;
    return Output(kContext, Input(kContext, "float4", "Color", "", "VertexColors"), "float4", "TexCoord",
                  "VertexColors");
  }
  MaterialColors kColors;
  // Without shading kColors stays empty, so the lights below get no specular power from the
  // material.
  if (bShade && !AddMaterialColors(kContext, uiSource, uiLighting, bSpecular, true, kColors)) return false;
  LightSums kSums;
  // In other lighting modes the sums stay null: no light is added, and shading works from the
  // material colours alone.
  if (uiLighting == 1) {
    // The scene's ambient light starts the ambient sum, and each light then adds to it. With no
    // lights it is the whole sum.
    kSums.pkAmbient = Predefined(kContext, "AmbientLight", 1);
    // Geometry without normals has none to normalise: it is lit by the
    // ambient and emissive colours only.
    if (kValues.pkWorldNormal && !Normalize(kContext, kValues.pkWorldNormal)) return false;
    if (kValues.pkWorldView && !Normalize(kContext, kValues.pkWorldView)) return false;
    // The shadow flags are 0, so no light in the vertex program gets a shadow term.
    if (!AddLights(kContext, uiPoint, uiSpot, uiDirectional, 0, bSpecular, kValues, kColors.pkPower, kSums)) {
      return false;
    }
  }
  // A sum that was never started is null and gets no output. With lighting mode 1 and no lights
  // there would be just the ambient one, while other lighting modes output nothing here.
  if (!bShade) {
    return (!kSums.pkDiffuse || Output(kContext, kSums.pkDiffuse, "float3", "TexCoord", "DiffuseAccum")) &&
           (!kSums.pkAmbient || Output(kContext, kSums.pkAmbient, "float3", "TexCoord", "AmbientAccum")) &&
           (!kSums.pkSpecular || Output(kContext, kSums.pkSpecular, "float3", "TexCoord", "SpecularAccum"));
  }
  NiMaterialResource* pkDiffuse = nullptr;
  NiMaterialResource* pkSpecular = nullptr;
  if (!AddShadingCoefficients(kContext, kColors, kSums, pkDiffuse, pkSpecular)) return false;
  NiMaterialNode* pkComposite = AddFragment(kContext, "CompositeFinalRGBAColor");
  if (!Bind(kContext, pkDiffuse, "FinalColor", pkComposite)) return false;
  // Opacity is missing when no material colour was split, and the composite input is then left
  // unbound.
  if (kColors.pkOpacity && !Bind(kContext, kColors.pkOpacity, "FinalOpacity", pkComposite)) return false;
  // The name DiffuseAccum is shared with the unshaded path, but here it holds a finished float4
  // colour with opacity instead of a float3 light sum.
  if (!Output(kContext, Out(pkComposite, "OutputColor"), "float4", "TexCoord", "DiffuseAccum")) return false;
  return !bSpecular || Output(kContext, pkSpecular, "float3", "TexCoord", "SpecularAccum");
}

// Collects the coordinates in one list before writing any, because the position in the list
// decides the output name. Ordinary sets come first, then the environment map, projected lights
// and projected shadows.
bool NiStandardMaterial::AddVertexTexCoords(GraphContext& kContext, const NiMaterialKey& kVertex,
                                            const SurfaceValues& kValues) {
  std::vector<NiMaterialResource*> kCoords;
  if (!AddTexCoordInputs(kContext, kVertex, kCoords) || !AddEffectTexCoords(kContext, kVertex, kValues, kCoords)) {
    return false;
  }
  for (uint32_t i = 0; i < kCoords.size(); ++i) {
    // The type is taken from the resource, as an attribute passed through and a transformed or
    // projected coordinate come from different sources.
    if (!Output(kContext, kCoords[i], kCoords[i]->GetType(), "TexCoord", GetTexCoordName(i))) return false;
  }
  return true;
}

// Skinning mode 0 is rigid, 1 blends bones picked by vertex indices, and 2 blends bones without
// indices. Besides the world position it leaves in kValues the matrix that the normals must use.
bool NiStandardMaterial::AddPositionTransform(GraphContext& kContext, uint32_t uiSkinning, SurfaceValues& kValues) {
  static const char* const s_apcFragments[] = {"TransformPosition", "TransformSkinnedPosition",
                                               "TransformSkinnedPositionNoIndices"};
  // The mode indexes the three fragment names, so anything above 2 has to be refused first.
  if (uiSkinning > 2) return false;
  NiMaterialNode* pkNode = AddFragment(kContext, s_apcFragments[uiSkinning]);
  if (!Bind(kContext, Input(kContext, "float3", "Position", "Local", "Position"), "Position", pkNode)) return false;
  if (uiSkinning == 0) {
    kValues.pkWorldMatrix = Predefined(kContext, "World", 4);
    if (!Bind(kContext, kValues.pkWorldMatrix, "World", pkNode)) return false;
  } else {
    if (!Bind(kContext, Input(kContext, "float4", "BlendWeight", "Local", "BlendWeights"), "BlendWeights", pkNode))
      return false;
    if (uiSkinning == 1 &&
        !Bind(kContext, Input(kContext, "int4", "BlendIndices", "", "BlendIndices"), "BlendIndices", pkNode)) {
      return false;
    }
    // With indices the bone array has 30 entries to choose from; without them it has 4.
    if (!Bind(kContext, Predefined(kContext, "BoneMatrix3", 3, uiSkinning == 1 ? 30 : 4), "Bones", pkNode) ||
        !Bind(kContext, Predefined(kContext, "SkinWorld", 4), "SkinToWorldTransform", pkNode)) {
      return false;
    }
    // Skinned normals must follow the blended bones, so the matrix comes from the fragment instead
    // of the World constant.
    kValues.pkWorldMatrix = Out(pkNode, "SkinBoneTransform");
  }
  kValues.pkWorldPos = Out(pkNode, "WorldPos");
  return true;
}

// Mode 0 has no normals, mode 2 adds binormal and tangent, and any other mode transforms the
// normal alone. It must run after AddPositionTransform, which sets pkWorldMatrix.
bool NiStandardMaterial::AddNormalTransform(GraphContext& kContext, uint32_t uiNormalMode, SurfaceValues& kValues) {
  // The normal stays null here, and that is how later steps recognise geometry without normals.
  if (uiNormalMode == 0) return true;
  NiMaterialNode* pkNode = AddFragment(kContext, uiNormalMode == 2 ? "TransformNBT" : "TransformNormal");
  if (!Bind(kContext, Input(kContext, "float3", "Normal", "Local", "Normal"), "Normal", pkNode) ||
      !Bind(kContext, kValues.pkWorldMatrix, "World", pkNode)) {
    return false;
  }
  kValues.pkWorldNormal = Out(pkNode, "WorldNrm");
  if (uiNormalMode != 2) return true;
  if (!Bind(kContext, Input(kContext, "float3", "Binormal", "Local", "Binormal"), "Binormal", pkNode) ||
      !Bind(kContext, Input(kContext, "float3", "Tangent", "Local", "Tangent"), "Tangent", pkNode)) {
    return false;
  }
  kValues.pkWorldBinormal = Out(pkNode, "WorldBinormal");
  kValues.pkWorldTangent = Out(pkNode, "WorldTangent");
  return true;
}

// Fog needs the position in view space, so with fog the view and projection matrices are applied
// one after the other and the middle result is kept. Without fog a single combined matrix does the
// same job and pkViewPos is not set.
bool NiStandardMaterial::AddProjection(GraphContext& kContext, bool bFog, SurfaceValues& kValues) {
  NiMaterialNode* pkNode =
      AddFragment(kContext, bFog ? "ProjectPositionWorldToViewToProj" : "ProjectPositionWorldToProj");
  if (!Bind(kContext, kValues.pkWorldPos, "WorldPosition", pkNode)) return false;
  if (bFog) {
    if (!Bind(kContext, Predefined(kContext, "View", 4), "ViewTransform", pkNode) ||
        !Bind(kContext, Predefined(kContext, "Proj", 4), "ProjTransform", pkNode)) {
      return false;
    }
    kValues.pkViewPos = Out(pkNode, "ViewPos");
  } else if (!Bind(kContext, Predefined(kContext, "ViewProj", 4), "ViewProjection", pkNode)) {
    return false;
  }
  return Bind(kContext, Out(pkNode, "ProjPos"), "PosProjected", kContext.pkOutputs);
}

// The vector is built from the world position and the camera position, so the position transform
// comes first. The tangent-space version also reads normal, binormal and tangent, which
// AddNormalTransform fills in mode 2.
bool NiStandardMaterial::AddViewVectors(GraphContext& kContext, bool bTangentView, SurfaceValues& kValues) {
  NiMaterialNode* pkView = AddFragment(kContext, "CalculateViewVector");
  if (!Bind(kContext, kValues.pkWorldPos, "WorldPos", pkView) ||
      !Bind(kContext, Predefined(kContext, "EyePos", 1), "CameraPos", pkView)) {
    return false;
  }
  kValues.pkWorldView = Out(pkView, "WorldViewVector");
  if (!bTangentView) return true;
  NiMaterialNode* pkTangent = AddFragment(kContext, "WorldToTangent");
  if (!Bind(kContext, kValues.pkWorldView, "VectorIn", pkTangent) ||
      !Bind(kContext, kValues.pkWorldNormal, "WorldNormalIn", pkTangent) ||
      !Bind(kContext, kValues.pkWorldBinormal, "WorldBinormalIn", pkTangent) ||
      !Bind(kContext, kValues.pkWorldTangent, "WorldTangentIn", pkTangent)) {
    return false;
  }
  kValues.pkTangentView = Out(pkTangent, "VectorOut");
  return true;
}

// Reads pkWorldView, so AddViewVectors must have run. The vertex graph passes true for bNormalize
// because its reflection is built before AddVertexLighting normalises the normal.
bool NiStandardMaterial::AddReflection(GraphContext& kContext, bool bNormalize, SurfaceValues& kValues) {
  NiMaterialNode* pkNode = AddFragment(kContext, "WorldReflect");
  if (!Bind(kContext, kValues.pkWorldNormal, "WorldNrm", pkNode) ||
      !Bind(kContext, kValues.pkWorldView, "WorldViewVector", pkNode) ||
      !Bind(kContext, Literal(kContext, "bool", VertexFlagText(bNormalize)), "NormalizeNormal", pkNode)) {
    return false;
  }
  kValues.pkReflection = Out(pkNode, "WorldReflect");
  return true;
}

// Builds the shared vectors first and then writes those the key asks for. The outputs are taken
// before lighting normalises anything, so the world normal goes out as the transform produced it.
bool NiStandardMaterial::AddVertexTransforms(GraphContext& kContext, const NiMaterialKey& kVertex, bool bNeedView,
                                             SurfaceValues& kValues) {
  uint32_t uiNormalMode = kVertex.Get(VertexBits::NORMAL_MODE);
  // The order matters: the normal needs the matrix from the position step, and the projection
  // needs the world position.
  if (!AddPositionTransform(kContext, kVertex.Get(VertexBits::SKINNING_MODE), kValues) ||
      !AddNormalTransform(kContext, uiNormalMode, kValues) || !AddTransformExtras(kContext, kValues) ||
      !AddProjection(kContext, kVertex.Get(VertexBits::FOG_MODE) != 0, kValues)) {
    return false;
  }
  if (kVertex.Get(VertexBits::OUTPUT_WORLD_POSITION) &&
      !Output(kContext, kValues.pkWorldPos, "float4", "TexCoord", "WorldPos")) {
    return false;
  }
  // Normal mode 0 has nothing to write, so the output bit is ignored for it.
  if (kVertex.Get(VertexBits::OUTPUT_WORLD_NORMAL) && uiNormalMode != 0) {
    if (!Output(kContext, kValues.pkWorldNormal, "float3", "TexCoord", "WorldNormal")) return false;
    if (uiNormalMode == 2 && (!Output(kContext, kValues.pkWorldBinormal, "float3", "TexCoord", "WorldBinormal") ||
                              !Output(kContext, kValues.pkWorldTangent, "float3", "TexCoord", "WorldTangent"))) {
      return false;
    }
  }
  bool bWorldView = kVertex.Get(VertexBits::OUTPUT_WORLD_VIEW) != 0;
  bool bTangentView = kVertex.Get(VertexBits::OUTPUT_TANGENT_VIEW) != 0;
  // The vector is built when any of the three wants it. With bNeedView alone it stays inside the
  // vertex program and gets no output.
  if (!bWorldView && !bTangentView && !bNeedView) return true;
  if (!AddViewVectors(kContext, bTangentView, kValues)) return false;
  if (bWorldView && !Output(kContext, kValues.pkWorldView, "float3", "TexCoord", "WorldView")) return false;
  return !bTangentView || Output(kContext, kValues.pkTangentView, "float3", "TexCoord", "TangentSpaceView");
}

// Source 1 makes the vertex colours the emissive colour; source 2 with lighting mode 1 makes them
// diffuse and ambient. The remaining terms come from the material constants. Outside lighting mode
// 1 diffuse and ambient stay null, and the shading step replaces them with defaults.
bool NiStandardMaterial::AddMaterialColors(GraphContext& kContext, uint32_t uiSource, uint32_t uiLighting,
                                           bool bSpecular, bool bEmissive, MaterialColors& kColors) {
  if (bSpecular) {
    kColors.pkSpecular = Predefined(kContext, "MaterialSpecular", 1);
    kColors.pkPower = Predefined(kContext, "MaterialPower", 1);
  }
  NiMaterialResource* pkVertexColors = nullptr;
  if (uiSource == 1 || (uiSource == 2 && uiLighting == 1)) {
    // Interpolated in the pixel program.
    pkVertexColors = Input(kContext, "float4", kContext.bPixel ? "TexCoord" : "Color", "", "VertexColors");
  }
  if (bEmissive) kColors.pkEmissive = uiSource == 1 ? pkVertexColors : Predefined(kContext, "MaterialEmissive", 1);
  if (uiLighting == 1 && uiSource == 2) {
    kColors.pkDiffuse = pkVertexColors;
    kColors.pkAmbient = pkVertexColors;
  } else if (uiLighting == 1) {
    kColors.pkDiffuse = Predefined(kContext, "MaterialDiffuse", 1);
    kColors.pkAmbient = Predefined(kContext, "MaterialAmbient", 1);
  }
  // Opacity comes from the diffuse colour, or from the emissive one when there is no diffuse.
  // Being a reference, pkSplit lets the colour part take the place of the four-component value in
  // that same member. Lighting mode 0 with source 1, for example, takes opacity from the vertex
  // colours' emissive role.
  NiMaterialResource*& pkSplit = kColors.pkDiffuse ? kColors.pkDiffuse : kColors.pkEmissive;
  if (!pkSplit) return true;
  return SplitColorAndOpacity(kContext, pkSplit, pkSplit, kColors.pkOpacity);
}

// Joins the material colours with the light sums. A material colour that was not built is replaced
// by a constant, white for diffuse, specular and ambient and black for emissive, so a missing
// emissive colour adds no light.
bool NiStandardMaterial::AddShadingCoefficients(GraphContext& kContext, const MaterialColors& kColors,
                                                const LightSums& kSums, NiMaterialResource*& pkDiffuse,
                                                NiMaterialResource*& pkSpecular) {
  NiMaterialNode* pkNode = AddFragment(kContext, "ComputeShadingCoefficients");
  if (!pkNode) return false;
  auto Color = [&](NiMaterialResource* pkValue, const char* pcDefault) {
    return pkValue ? pkValue : Literal(kContext, "float3", pcDefault);
  };
  if (!Bind(kContext, Color(kColors.pkDiffuse, "(1.0, 1.0, 1.0)"), "MatDiffuse", pkNode) ||
      !Bind(kContext, Color(kColors.pkSpecular, "(1.0, 1.0, 1.0)"), "MatSpecular", pkNode) ||
      !Bind(kContext, Color(kColors.pkAmbient, "(1.0, 1.0, 1.0)"), "MatAmbient", pkNode) ||
      !Bind(kContext, Color(kColors.pkEmissive, "(0.0, 0.0, 0.0)"), "MatEmissive", pkNode) ||
      !Bind(kContext, Literal(kContext, "bool", VertexFlagText(GetSaturateShading())), "Saturate", pkNode)) {
    return false;
  }
  // Null sums are skipped, which leaves those inputs of the fragment unbound.
  if ((kSums.pkDiffuse && !Bind(kContext, kSums.pkDiffuse, "LightDiffuseAccum", pkNode)) ||
      (kSums.pkSpecular && !Bind(kContext, kSums.pkSpecular, "LightSpecularAccum", pkNode)) ||
      (kSums.pkAmbient && !Bind(kContext, kSums.pkAmbient, "LightAmbientAccum", pkNode))) {
    return false;
  }
  pkDiffuse = Out(pkNode, "Diffuse");
  pkSpecular = Out(pkNode, "Specular");
  return true;
}

// Adds the lights in a fixed order of point, directional, spot. uiIndex restarts for each type and
// selects the light's constants, while uiNumber runs on across the types and selects the shadow
// bit. With 2 point, 1 directional and 1 spot light, the spot light has index 0 but number 3, so
// its shadow flag is 8.
bool NiStandardMaterial::AddLights(GraphContext& kContext, uint32_t uiPoint, uint32_t uiSpot, uint32_t uiDirectional,
                                   uint32_t uiShadowFlags, bool bSpecular, const SurfaceValues& kValues,
                                   NiMaterialResource* pkPower, LightSums& kSums) {
  using Light = NiStandardMaterialDescriptor;
  const uint32_t auiTypes[] = {Light::SHADER_LIGHT_POINT, Light::SHADER_LIGHT_DIRECTIONAL, Light::SHADER_LIGHT_SPOT};
  const uint32_t auiCounts[] = {uiPoint, uiDirectional, uiSpot};
  uint32_t uiNumber = 0;
  for (int t = 0; t < 3; ++t) {
    for (uint32_t uiIndex = 0; uiIndex < auiCounts[t]; ++uiIndex, ++uiNumber) {
      NiMaterialResource* pkShadow = nullptr;
      // The flags hold eight lights, so later ones are added without a shadow. The limit also
      // keeps the shift below the width of the integer.
      if (uiNumber < 8 && (uiShadowFlags & (1u << uiNumber)) &&
          !AddLightShadow(kContext, auiTypes[t], uiIndex, pkShadow)) {
        return false;
      }
      if (!AddLight(kContext, auiTypes[t], uiIndex, bSpecular, pkShadow, kValues, pkPower, kSums)) return false;
    }
  }
  return true;
}

// Adds one light to a running chain: the sums so far go into the fragment, and its outputs replace
// them in kSums for the next light. The first light finds the diffuse and specular sums null and
// leaves those inputs unbound.
bool NiStandardMaterial::AddLight(GraphContext& kContext, uint32_t uiShaderType, uint32_t uiIndex, bool bSpecular,
                                  NiMaterialResource* pkShadow, const SurfaceValues& kValues,
                                  NiMaterialResource* pkPower, LightSums& kSums) {
  NiMaterialNode* pkNode = AddFragment(kContext, "Light");
  // The light type goes in as a literal, so it is fixed in the program; a point light gives the
  // text (1).
  std::string kType = "(" + std::to_string(uiShaderType) + ")";
  if (!Bind(kContext, kValues.pkWorldPos, "WorldPos", pkNode) ||
      !Bind(kContext, kValues.pkWorldNormal, "WorldNrm", pkNode) ||
      !Bind(kContext, Literal(kContext, "bool", VertexFlagText(bSpecular)), "SpecularEnable", pkNode) ||
      !Bind(kContext, Literal(kContext, "int", kType.c_str()), "LightType", pkNode)) {
    return false;
  }
  if ((kSums.pkAmbient && !Bind(kContext, kSums.pkAmbient, "AmbientAccum", pkNode)) ||
      (kSums.pkDiffuse && !Bind(kContext, kSums.pkDiffuse, "DiffuseAccum", pkNode)) ||
      (kSums.pkSpecular && !Bind(kContext, kSums.pkSpecular, "SpecularAccum", pkNode)) ||
      (pkShadow && !Bind(kContext, pkShadow, "Shadow", pkNode))) {
    return false;
  }
  // The power is null when the light sums are not shaded in the vertex program; the specular input
  // is then left unbound.
  if (bSpecular && (!Bind(kContext, kValues.pkWorldView, "WorldViewVector", pkNode) ||
                    (pkPower && !Bind(kContext, pkPower, "SpecularPower", pkNode)))) {
    return false;
  }
  ShaderLightKind kKind = VertexLightKind(uiShaderType);
  using Light = NiStandardMaterialDescriptor;
  struct LightMapping {
    const char* pcMapping;
    const char* pcInput;
    bool bUsed;
  };
  // A directional light has no attenuation and a point light no direction, so each binds five of
  // these constants. A spot light binds all seven.
  const LightMapping akMappings[] = {
      {"Ambient", "LightAmbient", true},
      {"Diffuse", "LightDiffuse", true},
      {"Specular", "LightSpecular", true},
      {"WorldPosition", "LightPos", true},
      {"Attenuation", "LightAttenuation", uiShaderType != Light::SHADER_LIGHT_DIRECTIONAL},
      {"WorldDirection", "LightDirection", uiShaderType != Light::SHADER_LIGHT_POINT},
      {"SpotAttenuation", "LightSpotAttenuation", uiShaderType == Light::SHADER_LIGHT_SPOT},
  };
  for (const LightMapping& kMapping : akMappings) {
    if (!kMapping.bUsed) continue;
    // The index counts within one type, so point light 0 and spot light 0 both exist; object type
    // and prefix tell them apart.
    NiMaterialResource* pkUniform =
        ObjectUniform(kContext, kMapping.pcMapping, kKind.uiObjectType, uiIndex, kKind.pcPrefix);
    if (!Bind(kContext, pkUniform, kMapping.pcInput, pkNode)) return false;
  }
  kSums.pkAmbient = Out(pkNode, "AmbientAccumOut");
  kSums.pkDiffuse = Out(pkNode, "DiffuseAccumOut");
  kSums.pkSpecular = Out(pkNode, "SpecularAccumOut");
  return true;
}

// Works in two passes over the output slots. The first finds the highest vertex set in use, the
// second gives each output its set, transformed if the slot says so. Outputs that share a set
// share one vertex input.
bool NiStandardMaterial::AddTexCoordInputs(GraphContext& kContext, const NiMaterialKey& kVertex,
                                           std::vector<NiMaterialResource*>& kCoords) {
  VertexBits kBits;
  // The key arrives as its base type, so its words are copied into the vertex descriptor, which
  // can decode output slots.
  kBits.CopyWords(kVertex);
  uint32_t uiOutputs = kVertex.Get(VertexBits::TEXCOORD_OUTPUT_COUNT);
  uint32_t uiSet = 0;
  bool bTransform = false;
  uint32_t uiHighestSet = 0;
  for (uint32_t j = 0; j < uiOutputs && kBits.GetOutputSlot(j, uiSet, bTransform); ++j) {
    uiHighestSet = std::max(uiHighestSet, uiSet);
  }
  std::vector<NiMaterialResource*> kAttributes;
  // Sets are declared from 0 without gaps so that kAttributes can be indexed by set number:
  // outputs reading sets 0 and 2 also declare set 1. The test on uiOutputs keeps set 0 from being
  // declared when there are no outputs.
  for (uint32_t s = 0; uiOutputs > 0 && s <= uiHighestSet; ++s) {
    kAttributes.push_back(Input(kContext, "float2", "TexCoord", "", GetTexCoordName(s)));
  }
  for (uint32_t j = 0; j < uiOutputs && kBits.GetOutputSlot(j, uiSet, bTransform); ++j) {
    // The loop stops under the same condition as the first pass, so uiSet never exceeds the
    // highest set declared.
    NiMaterialResource* pkCoord = kAttributes[uiSet];
    // The transform is chosen by output j and not by set, so two outputs can move the same set
    // differently.
    if (bTransform && !AddTexCoordTransform(kContext, kAttributes[uiSet], j, pkCoord)) return false;
    kCoords.push_back(pkCoord);
  }
  return true;
}

// Both the matrix name and its extra data carry the output number, which ties the constant to one
// output.
bool NiStandardMaterial::AddTexCoordTransform(GraphContext& kContext, NiMaterialResource* pkAttribute,
                                              uint32_t uiOutput, NiMaterialResource*& pkCoord) {
  NiMaterialNode::ResourceDescription kTransform;
  kTransform.kType = "float4x4";
  kTransform.kSemantic = "TexTransform";
  kTransform.kLabel = "";
  kTransform.kVariable = (std::string(GetTexCoordName(uiOutput)) + "_TexTransform").c_str();
  kTransform.uiSource = NiMaterialResource::SOURCE_PREDEFINED;
  kTransform.uiExtraData = uiOutput;
  NiMaterialNode* pkNode = AddFragment(kContext, "TexTransformApply");
  if (!Bind(kContext, pkAttribute, "TexCoord", pkNode) ||
      !Bind(kContext, kContext.pkUniforms->AddOutputResource(kTransform), "TexTransform", pkNode)) {
    return false;
  }
  pkCoord = Out(pkNode, "TexCoordOut");
  return true;
}

// Appends the coordinates of the texture effects after the ordinary ones. With two ordinary
// outputs, an environment map and one projected light, the environment map lands at place 2 and
// the light at place 3.
bool NiStandardMaterial::AddEffectTexCoords(GraphContext& kContext, const NiMaterialKey& kVertex,
                                            const SurfaceValues& kValues, std::vector<NiMaterialResource*>& kCoords) {
  NiMaterialResource* pkCoord = nullptr;
  if (!AddProjectedTexCoords(kContext, NiConstantMap::OT_ENVIRONMENT_MAP, kVertex.Get(VertexBits::ENVIRONMENT_MAP), 0,
                             kValues, pkCoord)) {
    return false;
  }
  // An effect that yields no coordinate takes no place in the list.
  if (pkCoord) kCoords.push_back(pkCoord);
  const uint32_t auiTypes[] = {NiConstantMap::OT_PROJECTED_LIGHT_MAP, NiConstantMap::OT_PROJECTED_SHADOW_MAP};
  const uint32_t auiCounts[] = {kVertex.Get(VertexBits::PROJECTED_LIGHT_COUNT),
                                kVertex.Get(VertexBits::PROJECTED_SHADOW_COUNT)};
  for (int t = 0; t < 2; ++t) {
    for (uint32_t i = 0; i < auiCounts[t]; ++i) {
      // Cleared each time because the call can succeed without setting it; otherwise the previous
      // effect's coordinate would be added again.
      pkCoord = nullptr;
      // Projected lights and shadows pass mode 1, which projects the world position.
      if (!AddProjectedTexCoords(kContext, auiTypes[t], 1, i, kValues, pkCoord)) return false;
      if (pkCoord) kCoords.push_back(pkCoord);
    }
  }
  return true;
}

// The mode picks the vector to project: 1 and 2 the world position, 3 and 5 the reflection, 4 the
// world normal. Other modes, 0 among them, succeed and leave pkCoord as it was.
bool NiStandardMaterial::AddProjectedTexCoords(GraphContext& kContext, uint32_t uiObjectType, uint32_t uiMode,
                                               uint32_t uiIndex, const SurfaceValues& kValues,
                                               NiMaterialResource*& pkCoord) {
  NiMaterialResource* pkVector = nullptr;
  switch (uiMode) {
    case 1:
    case 2:
      pkVector = kValues.pkWorldPos;
      break;
    case 3:
      pkVector = kValues.pkReflection;
      // This is the difference between modes 3 and 5: mode 5 uses the reflection as it is. The
      // pointer is a local copy, so kValues keeps its own.
      if (pkVector && !Normalize(kContext, pkVector)) return false;
      break;
    case 4:
      pkVector = kValues.pkWorldNormal;
      break;
    case 5:
      pkVector = kValues.pkReflection;
      break;
    default:
      return true;
  }
  const char* pcPrefix = NiConstantMap::GetObjectTypeName(uiObjectType);
  // A missing vector, such as mode 4 on geometry without normals, drops the coordinate instead of
  // failing the program.
  if (!pkVector || !pcPrefix) return true;
  NiMaterialNode* pkNode = AddFragment(kContext, "ProjectTextureCoordinates");
  NiMaterialResource* pkTransform =
      ObjectUniform(kContext, "WorldProjectionTransform", uiObjectType, uiIndex, pcPrefix);
  if (!Bind(kContext, pkVector, "TexCoord", pkNode) || !Bind(kContext, pkTransform, "TexTransform", pkNode)) {
    return false;
  }
  pkCoord = Out(pkNode, "TexCoordOut");
  return true;
}

// Needs pkViewPos, which AddProjection sets when its fog argument is true; AddVertexTransforms
// derives that argument from the same FOG_MODE field. Mode 2 turns FogRange on, and other nonzero
// modes leave it off.
bool NiStandardMaterial::AddFog(GraphContext& kContext, uint32_t uiFogMode, const SurfaceValues& kValues) {
  if (uiFogMode == 0) return true;
  NiMaterialNode* pkNode = AddFragment(kContext, "CalculateFog");
  if (!Bind(kContext, Literal(kContext, "int", "(3)"), "FogType", pkNode) ||
      !Bind(kContext, Literal(kContext, "bool", VertexFlagText(uiFogMode == 2)), "FogRange", pkNode) ||
      !Bind(kContext, Predefined(kContext, "FogDensity", 1), "FogDensity", pkNode) ||
      !Bind(kContext, Predefined(kContext, "FogNearFar", 1), "FogStartEnd", pkNode) ||
      !Bind(kContext, kValues.pkViewPos, "ViewPosition", pkNode)) {
    return false;
  }
  return Output(kContext, Out(pkNode, "FogOut"), "float", "Fog", "FogOut");
}
