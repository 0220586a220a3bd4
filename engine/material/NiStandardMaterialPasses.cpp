// The pass and program descriptors of the standard material, and the vertex
// declaration of its shaders.
#include <algorithm>
#include <cstring>
#include <set>

#include "engine/material/NiFragmentShaderServices.h"
#include "engine/material/NiStandardMaterial.h"
#include "engine/scene/NiGeometryData.h"

namespace {

using PassMaterial = NiStandardMaterialDescriptor;
using PassVertex = NiStandardVertexProgramDescriptor;
using PassPixel = NiStandardPixelProgramDescriptor;

// Declaration parameter types.
enum PassParameterType : uint32_t {
  PARAMETER_FLOAT2 = 1,
  PARAMETER_FLOAT3 = 2,
  PARAMETER_FLOAT4 = 3,
  PARAMETER_COLOR = 4,
  PARAMETER_UBYTE4 = 5,
};

// Source and target are each addressed with their own field constant, because nothing here ties
// the two key layouts together. A field of one descriptor must not be used on the other.
void CopyField(const NiMaterialKey& kFrom, const NiMaterialKey::Field& kFromField, NiMaterialKey& kTo,
               const NiMaterialKey::Field& kToField) {
  kTo.Set(kToField, kFrom.Get(kFromField));
}

}  // namespace

// Carries over the settings that both keys hold. The light counts, shadow flags and ambient and
// emissive switches are left to ComputeLighting, which has to run afterwards because it may
// override the PER_VERTEX_LIGHTING and SPECULAR_ON values written here.
void NiStandardMaterial::CopyIntoPixel(const PassMaterial& kMaterial, PassPixel& kPixel) {
  CopyField(kMaterial, PassMaterial::APPLY_MODULATE, kPixel, PassPixel::APPLY_MODULATE);
  CopyField(kMaterial, PassMaterial::NORMAL_MAP_KIND, kPixel, PassPixel::NORMAL_MAP_KIND);
  // Kinds below MAP_DECAL0 are copied one by one. Decals are held as a count, so DECAL_MAP_COUNT
  // carries all of them.
  for (uint32_t uiKind = 0; uiKind < PassMaterial::MAP_DECAL0; ++uiKind)
    kPixel.SetMap(uiKind, kMaterial.HasMap(uiKind));
  CopyField(kMaterial, PassMaterial::DECAL_MAP_COUNT, kPixel, PassPixel::DECAL_MAP_COUNT);
  // The pixel key only records whether there is fog, so materials that differ just in a nonzero
  // fog mode get the same value here. The vertex key receives the mode itself.
  kPixel.Set(PassPixel::FOG_ON, kMaterial.Get(PassMaterial::FOG_MODE) != 0);
  CopyField(kMaterial, PassMaterial::ENVIRONMENT_MAP, kPixel, PassPixel::ENVIRONMENT_MAP);
  CopyField(kMaterial, PassMaterial::PROJECTED_LIGHT_COUNT, kPixel, PassPixel::PROJECTED_LIGHT_COUNT);
  CopyField(kMaterial, PassMaterial::PROJECTED_LIGHT_PERSPECTIVE, kPixel, PassPixel::PROJECTED_LIGHT_PERSPECTIVE);
  CopyField(kMaterial, PassMaterial::PROJECTED_LIGHT_CLIPPED, kPixel, PassPixel::PROJECTED_LIGHT_CLIPPED);
  CopyField(kMaterial, PassMaterial::PROJECTED_SHADOW_COUNT, kPixel, PassPixel::PROJECTED_SHADOW_COUNT);
  CopyField(kMaterial, PassMaterial::PROJECTED_SHADOW_PERSPECTIVE, kPixel, PassPixel::PROJECTED_SHADOW_PERSPECTIVE);
  CopyField(kMaterial, PassMaterial::PROJECTED_SHADOW_CLIPPED, kPixel, PassPixel::PROJECTED_SHADOW_CLIPPED);
  CopyField(kMaterial, PassMaterial::PER_VERTEX_LIGHTING, kPixel, PassPixel::PER_VERTEX_LIGHTING);
  CopyField(kMaterial, PassMaterial::SPECULAR_ON, kPixel, PassPixel::SPECULAR_ON);
  CopyField(kMaterial, PassMaterial::VERTEX_COLOR_SOURCE, kPixel, PassPixel::VERTEX_COLOR_SOURCE);
  CopyField(kMaterial, PassMaterial::VERTEX_COLOR_LIGHTING, kPixel, PassPixel::VERTEX_COLOR_LIGHTING);
}

// Decides which program evaluates the lights and asks for the interpolated values this needs. The
// light counts go to one key only: BuildPixelGraph adds lights by the pixel key's counts, so
// filling in both would light the surface twice.
void NiStandardMaterial::ComputeLighting(const PassMaterial& kMaterial, PassVertex& kVertex, PassPixel& kPixel) {
  if (!kMaterial.Get(PassMaterial::APPLY_MODULATE)) {
    // Replaced colours: lit by nothing, shaded per vertex.
    kPixel.Set(PassPixel::PER_VERTEX_LIGHTING, 1);
    kPixel.Set(PassPixel::SPECULAR_ON, 0);
    kVertex.Set(PassVertex::SHADE_IN_VERTEX_PROGRAM, 1);
    return;
  }
  bool bSpecular = kMaterial.Get(PassMaterial::SPECULAR_ON) != 0;
  if (kMaterial.Get(PassMaterial::PER_VERTEX_LIGHTING)) {
    CopyField(kMaterial, PassMaterial::POINT_LIGHT_COUNT, kVertex, PassVertex::POINT_LIGHT_COUNT);
    CopyField(kMaterial, PassMaterial::SPOT_LIGHT_COUNT, kVertex, PassVertex::SPOT_LIGHT_COUNT);
    CopyField(kMaterial, PassMaterial::DIRECTIONAL_LIGHT_COUNT, kVertex, PassVertex::DIRECTIONAL_LIGHT_COUNT);
    kVertex.Set(PassVertex::VERTEX_SPECULAR, bSpecular);
    // Shading is done by the vertex program on this path, so the pixel program must not add
    // ambient and emissive again.
    kPixel.Set(PassPixel::APPLY_AMBIENT, 0);
    kPixel.Set(PassPixel::APPLY_EMISSIVE, 0);
    kVertex.Set(PassVertex::SHADE_IN_VERTEX_PROGRAM, 1);
    return;
  }
  CopyField(kMaterial, PassMaterial::POINT_LIGHT_COUNT, kPixel, PassPixel::POINT_LIGHT_COUNT);
  CopyField(kMaterial, PassMaterial::SPOT_LIGHT_COUNT, kPixel, PassPixel::SPOT_LIGHT_COUNT);
  CopyField(kMaterial, PassMaterial::DIRECTIONAL_LIGHT_COUNT, kPixel, PassPixel::DIRECTIONAL_LIGHT_COUNT);
  CopyField(kMaterial, PassMaterial::LIGHT_SHADOW_FLAGS, kPixel, PassPixel::LIGHT_SHADOW_FLAGS);
  kPixel.Set(PassPixel::APPLY_AMBIENT, 1);
  kPixel.Set(PassPixel::APPLY_EMISSIVE, 1);
  // Vertex outputs and pixel inputs are switched on in pairs. A pixel input without its output
  // would read a value that the vertex program does not write.
  if (bSpecular) {
    kVertex.Set(PassVertex::OUTPUT_WORLD_VIEW, 1);
    kPixel.Set(PassPixel::INPUT_WORLD_VIEW, 1);
  }
  bool bLights = kMaterial.GetLightCount() > 0;
  if (bLights) {
    kVertex.Set(PassVertex::OUTPUT_WORLD_POSITION, 1);
    kVertex.Set(PassVertex::OUTPUT_WORLD_NORMAL, 1);
    kPixel.Set(PassPixel::INPUT_WORLD_POSITION, 1);
    kPixel.Set(PassPixel::INPUT_WORLD_NORMAL, 1);
  }
  // With no lights, position and normal are not passed and this becomes 1. The pixel key's
  // PER_VERTEX_LIGHTING stays 0, so BuildPixelGraph still takes its per-pixel branch and builds
  // the material colours there.
  kVertex.Set(PassVertex::SHADE_IN_VERTEX_PROGRAM, !bLights);
}

// Translates a material key into exactly one pass with a vertex and a pixel key. On a bad
// descriptor it returns before writing to pkPasses or uiPassCount, so the caller must check the
// result before reading either.
uint32_t NiStandardMaterial::GeneratePassDescriptions(const NiMaterialKey& kDescriptor, PassDescription* pkPasses,
                                                      uint32_t uiMaxPasses, uint32_t& uiPassCount) {
  const NiFixedString& kIdentifier = kDescriptor.GetIdentifier();
  // The words of a key only make sense for the descriptor type that wrote them, so the identifier
  // is compared before CopyWords reinterprets them.
  if (!kIdentifier.Exists() || std::strcmp(kIdentifier, PassMaterial::GetIdentifierText()) != 0) {
    return RC_BAD_DESCRIPTOR;
  }
  if (!pkPasses || uiMaxPasses == 0) return RC_BAD_DESCRIPTOR;
  PassMaterial kMaterial;
  kMaterial.CopyWords(kDescriptor);
  PassVertex kVertex;
  PassPixel kPixel;
  CopyIntoPixel(kMaterial, kPixel);
  ComputeLighting(kMaterial, kVertex, kPixel);
  CopyField(kMaterial, PassMaterial::SKINNING_MODE, kVertex, PassVertex::SKINNING_MODE);
  CopyField(kMaterial, PassMaterial::NORMAL_MODE, kVertex, PassVertex::NORMAL_MODE);
  CopyField(kMaterial, PassMaterial::FOG_MODE, kVertex, PassVertex::FOG_MODE);
  CopyField(kMaterial, PassMaterial::VERTEX_COLORS_PRESENT, kVertex, PassVertex::VERTEX_COLORS_PRESENT);
  CopyField(kMaterial, PassMaterial::PROJECTED_LIGHT_COUNT, kVertex, PassVertex::PROJECTED_LIGHT_COUNT);
  CopyField(kMaterial, PassMaterial::PROJECTED_SHADOW_COUNT, kVertex, PassVertex::PROJECTED_SHADOW_COUNT);

  uint32_t uiEnvironment = kMaterial.Get(PassMaterial::ENVIRONMENT_MAP);
  if (kMaterial.Get(PassMaterial::NORMAL_MAP)) {
    // Coordinates are made per pixel from the perturbed normal.
    kVertex.Set(PassVertex::OUTPUT_WORLD_NORMAL, 1);
    kPixel.Set(PassPixel::INPUT_WORLD_NBT, 1);
    kVertex.Set(PassVertex::ENVIRONMENT_MAP, 0);
    // Modes 3 and 5 are those for which ApplyEnvironmentMap adds a reflection, which needs the
    // view vector. The other modes do without it.
    if (uiEnvironment == 3 || uiEnvironment == 5) {
      kVertex.Set(PassVertex::OUTPUT_WORLD_VIEW, 1);
      kPixel.Set(PassPixel::INPUT_WORLD_VIEW, 1);
    }
  } else {
    kVertex.Set(PassVertex::ENVIRONMENT_MAP, uiEnvironment);
  }
  // No pixel flag is set for the tangent-space view, because AddPixelInputs reads that vector
  // whenever the parallax map is present.
  if (kMaterial.Get(PassMaterial::PARALLAX_MAP)) {
    kVertex.Set(PassVertex::OUTPUT_WORLD_NORMAL, 1);
    kVertex.Set(PassVertex::OUTPUT_TANGENT_VIEW, 1);
    kPixel.Set(PassPixel::INPUT_WORLD_NBT, 1);
  }
  // The clipping plane test in the pixel program works on the world position. ComputeLighting asks
  // for it only when there are per-pixel lights, so it is requested again here.
  if (kMaterial.Get(PassMaterial::PROJECTED_LIGHT_CLIPPED) || kMaterial.Get(PassMaterial::PROJECTED_SHADOW_CLIPPED)) {
    kVertex.Set(PassVertex::OUTPUT_WORLD_POSITION, 1);
    kPixel.Set(PassPixel::INPUT_WORLD_POSITION, 1);
  }
  uint32_t auiSets[PassMaterial::MAP_USAGE_COUNT];
  bool abTransforms[PassMaterial::MAP_USAGE_COUNT];
  uint32_t uiMaps = std::min(kMaterial.CountMaps(), PassMaterial::MAP_USAGE_COUNT);
  // k counts the maps present, not the map kinds. AssignTexCoordOutputs stores its results under
  // the same numbering, and RemoveMapFromPass relies on it through MapIndex.
  for (uint32_t k = 0; k < uiMaps; ++k) kMaterial.GetMapUsage(k, auiSets[k], abTransforms[k]);
  AssignTexCoordOutputs(auiSets, abTransforms, uiMaps, kVertex, kPixel);
  CopyField(kMaterial, PassMaterial::VERTEX_COLOR_SOURCE, kVertex, PassVertex::VERTEX_COLOR_SOURCE);
  CopyField(kMaterial, PassMaterial::VERTEX_COLOR_LIGHTING, kVertex, PassVertex::VERTEX_COLOR_LIGHTING);
  CopyField(kMaterial, PassMaterial::APPLY_MODULATE, kVertex, PassVertex::APPLY_MODULATE);

  PassDescription& kPass = pkPasses[0];
  kPass.bAppliesPropertyState = true;
  kPass.bStartsGroup = true;
  kPass.kVertexDescriptor = kVertex;
  kPass.kPixelDescriptor = kPixel;
  uiPassCount = 1;
  return RC_SUCCESS;
}

// Maps that read the same set without a transform share one output, while each transformed map
// gets its own. Sets 0, 2, 0, 0 with only the third transformed give the plain sets {0, 2},
// outputs 0, 1, 2, 0 and an output count of 3.
void NiStandardMaterial::AssignTexCoordOutputs(const uint32_t* puiSets, const bool* pbTransforms, uint32_t uiCount,
                                               PassVertex& kVertex, PassPixel& kPixel) {
  std::set<uint32_t> kPlainSets;
  for (uint32_t k = 0; k < uiCount; ++k) {
    if (!pbTransforms[k]) kPlainSets.insert(puiSets[k]);
  }
  // Transformed outputs are numbered after the plain ones, so the two ranges cannot overlap.
  uint32_t uiNextTransformed = static_cast<uint32_t>(kPlainSets.size());
  int32_t iHighest = -1;
  for (uint32_t k = 0; k < uiCount; ++k) {
    uint32_t uiOutput = pbTransforms[k]
                            ? uiNextTransformed++
                            : static_cast<uint32_t>(std::distance(kPlainSets.begin(), kPlainSets.find(puiSets[k])));
    kPixel.SetMapOutput(k, uiOutput);
    kVertex.SetOutputSlot(uiOutput, puiSets[k], pbTransforms[k]);
    iHighest = std::max(iHighest, static_cast<int32_t>(uiOutput));
  }
  // Without maps iHighest is still -1, which gives a count of 0.
  kVertex.Set(PassVertex::TEXCOORD_OUTPUT_COUNT, static_cast<uint32_t>(iHighest + 1));
}

// Builds the vertex layout from the material key. Registers are handed out in call order with no
// gaps, so moving or adding an Entry call shifts the register of every later attribute.
bool NiStandardMaterial::SetupShaderDeclaration(NiShader* pkShader, const NiMaterialKey& kDescriptor) {
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  // 15 is the most entries the code below can make: position, two for skinning, normal, colour,
  // eight texture coordinate sets, binormal and tangent.
  if (!pkServices || !pkServices->CreateDeclaration(pkShader, 15, 1)) return false;
  PassMaterial kMaterial;
  kMaterial.CopyWords(kDescriptor);
  uint32_t uiRegister = 0;
  auto Entry = [&](uint32_t uiAttribute, uint32_t uiType) {
    pkServices->SetDeclarationEntry(pkShader, uiRegister++, 0, uiAttribute, uiType, 0);
  };
  Entry(NiGeometryData::SEMANTIC_POSITION, PARAMETER_FLOAT3);
  uint32_t uiSkinning = kMaterial.Get(PassMaterial::SKINNING_MODE);
  // Skinning mode 1 adds both attributes, mode 2 only the first.
  if (uiSkinning == 1 || uiSkinning == 2) Entry(1, PARAMETER_FLOAT4);
  if (uiSkinning == 1) Entry(2, PARAMETER_UBYTE4);
  uint32_t uiNormals = kMaterial.Get(PassMaterial::NORMAL_MODE);
  if (uiNormals != 0) Entry(NiGeometryData::SEMANTIC_NORMAL, PARAMETER_FLOAT3);
  if (kMaterial.Get(PassMaterial::VERTEX_COLORS_PRESENT)) Entry(NiGeometryData::SEMANTIC_COLOR, PARAMETER_COLOR);
  for (uint32_t uiSet = 0; uiSet < kMaterial.Get(PassMaterial::TEXCOORD_SET_COUNT) && uiSet < 8; ++uiSet) {
    Entry(NiGeometryData::SEMANTIC_TEXCOORD0 + uiSet, PARAMETER_FLOAT2);
  }
  // Normal mode 2 adds binormal and tangent to the normal; other nonzero modes have the normal
  // alone.
  if (uiNormals == 2) {
    Entry(NiGeometryData::SEMANTIC_BINORMAL, PARAMETER_FLOAT3);
    Entry(NiGeometryData::SEMANTIC_TANGENT, PARAMETER_FLOAT3);
  }
  return true;
}

bool NiStandardMaterial::IsMapPresent(uint32_t uiMapKind, const NiMaterialKey& kPixelKey) {
  PassPixel kPixel;
  kPixel.CopyWords(kPixelKey);
  return kPixel.HasMap(uiMapKind);
}

// Takes one map out of a finished pair of keys and closes the gaps it leaves. It works on local
// copies, so a false return leaves both keys as they were.
bool NiStandardMaterial::RemoveMapFromPass(uint32_t uiMapKind, NiMaterialKey& kVertexKey, NiMaterialKey& kPixelKey) {
  PassPixel kPixel;
  kPixel.CopyWords(kPixelKey);
  PassVertex kVertex;
  kVertex.CopyWords(kVertexKey);
  if (!kPixel.HasMap(uiMapKind)) return false;
  uint32_t uiDecals = kPixel.Get(PassPixel::DECAL_MAP_COUNT);
  // Decals are stored as a count, so only the last can go. With three decals, MAP_DECAL0 + 2 is
  // accepted and MAP_DECAL0 + 1 is refused.
  if (uiMapKind >= PassMaterial::MAP_DECAL0 && uiMapKind - PassMaterial::MAP_DECAL0 + 1 != uiDecals) return false;
  // The count, the entry and its output have to be read before the map is cleared below, since
  // they describe the numbering with the map still in it.
  uint32_t uiMaps = std::min(kPixel.CountPassMaps(), PassPixel::MAP_OUTPUT_COUNT);
  uint32_t uiEntry = static_cast<uint32_t>(kPixel.MapIndex(uiMapKind));
  int32_t iOutput = kPixel.GetMapOutput(uiEntry);
  bool bShared = false;
  for (uint32_t k = 0; k < uiMaps; ++k) bShared = bShared || (k != uiEntry && kPixel.GetMapOutput(k) == iOutput);
  // Entries are numbered by maps present, so those after the removed one move down by one and the
  // vacated last entry is cleared.
  for (uint32_t k = uiEntry; k + 1 < uiMaps; ++k)
    kPixel.SetMapOutput(k, static_cast<uint32_t>(kPixel.GetMapOutput(k + 1)));
  if (uiMaps > 0) kPixel.SetMapOutput(uiMaps - 1, 0);
  if (uiMapKind >= PassMaterial::MAP_DECAL0) {
    kPixel.Set(PassPixel::DECAL_MAP_COUNT, uiDecals - 1);
  } else {
    kPixel.SetMap(uiMapKind, false);
  }
  // An output that another map still reads must stay. Otherwise the higher outputs move down in
  // both keys: with outputs 0, 1, 2, removing the middle map leaves 0, 2, which becomes 0, 1, and
  // vertex slot 2 moves to slot 1.
  if (!bShared) {
    for (uint32_t k = 0; k + 1 < uiMaps; ++k) {
      int32_t iOther = kPixel.GetMapOutput(k);
      if (iOther > iOutput) kPixel.SetMapOutput(k, static_cast<uint32_t>(iOther - 1));
    }
    uint32_t uiOutputs = kVertex.Get(PassVertex::TEXCOORD_OUTPUT_COUNT);
    for (uint32_t j = static_cast<uint32_t>(iOutput); j + 1 < PassVertex::OUTPUT_SLOT_COUNT; ++j) {
      uint32_t uiSet = 0;
      bool bTransform = false;
      kVertex.GetOutputSlot(j + 1, uiSet, bTransform);
      kVertex.SetOutputSlot(j, uiSet, bTransform);
    }
    kVertex.SetOutputSlot(PassVertex::OUTPUT_SLOT_COUNT - 1, 0, false);
    if (uiOutputs > 0) kVertex.Set(PassVertex::TEXCOORD_OUTPUT_COUNT, uiOutputs - 1);
  }
  kPixelKey.CopyWords(kPixel);
  kVertexKey.CopyWords(kVertex);
  return true;
}
