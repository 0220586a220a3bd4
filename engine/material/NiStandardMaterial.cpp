/*
 * Boils a geometry's skin, vertex data, properties and effects down to a descriptor key, from
 * which CreateShader asks the current shader services for a shader. ComputeDescriptor leads: it
 * records vertex facts and simple properties, calls ComputeTexturing for the maps, then counts
 * lights and calls ComputeEffects. The order matters, since each stage reads descriptor fields
 * that an earlier one wrote. The helpers in the unnamed namespace only read the scene objects and
 * treat null ones as absent. CreateDefaultMaterial pairs a new material with the standard fragment
 * library.
 */
#include "engine/material/NiStandardMaterial.h"

#include <algorithm>

#include "engine/material/NiFragmentShaderServices.h"
#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiGeometryData.h"
#include "engine/scene/NiHighlightProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiRenderer.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/scene/NiVertexColorProperty.h"

const NiTypeRecord NiStandardMaterial::ms_kTypeRecord("NiStandardMaterial", &NiFragmentMaterial::ms_kTypeRecord);

namespace {

using Descriptor = NiStandardMaterialDescriptor;

// Gives null for a missing skin, a missing partition object or an empty one. The callers judge the
// whole skin by this first partition.
const NiSkinPartition::Partition* StandardFirstPartition(const NiSkinInstance* pkSkin) {
  NiSkinPartition* pkPartition = pkSkin ? pkSkin->GetSkinPartition() : nullptr;
  if (!pkPartition || pkPartition->GetPartitionCount() == 0) return nullptr;
  return pkPartition->GetPartitions();
}

// Whether the geometry's vertex data, or its skin partition's data, has the
// attribute; tangents and binormals need normals and a tangent method.
bool StandardHasAttribute(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin, uint32_t uiAttribute) {
  const NiGeometryData* pkData = pkGeometry ? pkGeometry->GetModelData() : nullptr;
  // Without model data the answer is no, even if the skin partition has data of its own.
  if (!pkData) return false;
  // This test looks at the model data alone and comes first, so tangents held by a partition do
  // not count unless the model has normals and a tangent method.
  if (uiAttribute == NiGeometryData::SEMANTIC_TANGENT || uiAttribute == NiGeometryData::SEMANTIC_BINORMAL) {
    if (!pkData->GetNormals() || pkData->GetNormalBinormalTangentMethod() == 0) return false;
  }
  if (pkData->ContainsVertexData(uiAttribute)) return true;
  const NiSkinPartition::Partition* pkFirst = StandardFirstPartition(pkSkin);
  return pkFirst && pkFirst->m_pkBuffData && pkFirst->m_pkBuffData->ContainsVertexData(uiAttribute);
}

// 0 is unskinned, 1 skinned with a bone palette, 2 skinned without one. A partition object with no
// partitions also gives 2.
uint32_t StandardSkinningMode(const NiSkinInstance* pkSkin) {
  if (!pkSkin || !pkSkin->GetSkinPartition()) return 0;
  const NiSkinPartition::Partition* pkFirst = StandardFirstPartition(pkSkin);
  return pkFirst && pkFirst->m_pucBonePalette ? 1 : 2;
}

// A map without a texture counts as absent, so callers need a single null test.
const NiTexturingProperty::Map* StandardUsableMap(const NiTexturingProperty::Map* pkMap) {
  return pkMap && pkMap->GetTexture() ? pkMap : nullptr;
}

// A present map in kind order, with the bit or count that records it.
struct StandardTakenMap {
  uint32_t uiKind;
  const NiTexturingProperty::Map* pkMap;
};

// The environment-map field of a texture effect's coordinate mode.
uint32_t StandardEnvironmentMode(uint32_t uiCoordMode) {
  switch (uiCoordMode) {
    case NiTextureEffect::WORLD_PARALLEL:
      return 1;
    case NiTextureEffect::WORLD_PERSPECTIVE:
      return 2;
    case NiTextureEffect::SPHERE_MAP:
      return 3;
    case NiTextureEffect::SPECULAR_CUBE_MAP:
      return 5;
    case NiTextureEffect::DIFFUSE_CUBE_MAP:
      return 4;
    default:
      return 0;
  }
}

// Projected lights or shadows of the list: at most three, each switched on,
// of the type and with parallel or perspective coordinates.
template <class SetFn>
uint32_t StandardProjectedEffects(const NiEffectState::ListItem* pkItem, NiTextureEffect::TextureType eType,
                                  SetFn fnSet) {
  // Only accepted effects are counted. Skipped ones use up neither a slot nor the limit, so the
  // slots handed to fnSet run 0, 1, 2 without gaps.
  uint32_t uiCount = 0;
  for (; pkItem && uiCount < 3; pkItem = pkItem->m_pkNext) {
    const NiTextureEffect* pkEffect = NiDynamicCast<const NiTextureEffect>(pkItem->m_pkEffect);
    if (!pkEffect || !pkEffect->GetSwitch() || pkEffect->GetTextureType() != eType) continue;
    uint32_t uiMode = pkEffect->GetTextureCoordGen();
    if (uiMode != NiTextureEffect::WORLD_PARALLEL && uiMode != NiTextureEffect::WORLD_PERSPECTIVE) continue;
    fnSet(uiCount++, pkEffect->GetClippingPlaneEnable(), uiMode == NiTextureEffect::WORLD_PERSPECTIVE);
  }
  return uiCount;
}

}  // namespace

// The shorter constructors end here: one fills in the name, the next the shader versions. The base
// class takes the library before the name, the reverse of this order.
NiStandardMaterial::NiStandardMaterial(const NiFixedString& kName, NiFragmentLibrary* pkLibrary,
                                       uint16_t usVertexVersion, uint16_t usPixelVersion, bool bCreateCaches)
    : NiFragmentMaterial(pkLibrary, kName, usVertexVersion, usPixelVersion, bCreateCaches) {}

NiStandardMaterial::NiStandardMaterial(const NiFixedString& kName, NiFragmentLibrary* pkLibrary, bool bCreateCaches)
    : NiStandardMaterial(kName, pkLibrary, VERTEX_VERSION, PIXEL_VERSION, bCreateCaches) {}

NiStandardMaterial::NiStandardMaterial(NiFragmentLibrary* pkLibrary, bool bCreateCaches)
    : NiStandardMaterial("NiStandardMaterial", pkLibrary, bCreateCaches) {}

// Each call builds a new material with a library of its own, made without caches, and adds the
// fallbacks before handing it out.
NiMaterial* NiStandardMaterial::CreateDefaultMaterial() {
  NiStandardMaterial* pkMaterial = new NiStandardMaterial(CreateStandardFragmentLibrary(), false);
  pkMaterial->AddDefaultFallbacks();
  return pkMaterial;
}

// Only registers the function; no material is built here.
void NiStandardMaterial::InstallAsDefaultMaterial() { NiRenderer::SetDefaultMaterialFactory(&CreateDefaultMaterial); }

// Gives null when no shader services are current, so callers must be ready for that.
NiShader* NiStandardMaterial::CreateShader(const NiMaterialKey& kDescriptor) {
  NiFragmentShaderServices* pkServices = NiFragmentShaderServices::GetCurrent();
  return pkServices ? pkServices->CreateShader(kDescriptor) : nullptr;
}

// Fails only for a null property state, and then leaves kResult untouched. Null geometry, skin or
// effects just leave their features out.
bool NiStandardMaterial::ComputeDescriptor(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                           const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                           NiMaterialKey& kResult) {
  if (!pkState) return false;
  Descriptor kDescriptor;
  kDescriptor.Set(Descriptor::SKINNING_MODE, StandardSkinningMode(pkSkin));
  bool bNormals = StandardHasAttribute(pkGeometry, pkSkin, NiGeometryData::SEMANTIC_NORMAL);
  // 2 needs normals, tangents and binormals together, 1 is normals alone, 0 none. ComputeTexturing
  // may still raise this to 2.
  if (bNormals && StandardHasAttribute(pkGeometry, pkSkin, NiGeometryData::SEMANTIC_TANGENT) &&
      StandardHasAttribute(pkGeometry, pkSkin, NiGeometryData::SEMANTIC_BINORMAL)) {
    kDescriptor.Set(Descriptor::NORMAL_MODE, 2);
  } else {
    kDescriptor.Set(Descriptor::NORMAL_MODE, bNormals ? 1 : 0);
  }
  bool bColors = StandardHasAttribute(pkGeometry, pkSkin, NiGeometryData::SEMANTIC_COLOR);
  kDescriptor.Set(Descriptor::VERTEX_COLORS_PRESENT, bColors);

  if (const NiVertexColorProperty* pkColors = pkState->GetVertexColor()) {
    uint32_t uiSource = pkColors->GetSourceMode();
    // A source other than 1 or 2, or a geometry without colours, is stored as 0, so such cases
    // share one key.
    kDescriptor.Set(Descriptor::VERTEX_COLOR_SOURCE, bColors && (uiSource == 1 || uiSource == 2) ? uiSource : 0);
    kDescriptor.Set(Descriptor::VERTEX_COLOR_LIGHTING, pkColors->GetLightingMode());
  }
  if (const NiSpecularProperty* pkSpecular = pkState->GetSpecular()) {
    kDescriptor.Set(Descriptor::SPECULAR_ON, pkSpecular->GetSpecular());
  }
  if (const NiFogProperty* pkFog = pkState->GetFog()) {
    uint32_t uiFunction = pkFog->GetFogFunction();
    // Stays 0 when fog is off or uses another function.
    uint32_t uiMode = 0;
    if (pkFog->GetFog() && uiFunction == NiFogProperty::FOG_Z_LINEAR) uiMode = 1;
    if (pkFog->GetFog() && uiFunction == NiFogProperty::FOG_RANGE_SQ) uiMode = 2;
    kDescriptor.Set(Descriptor::FOG_MODE, uiMode);
  }
  // Must follow the specular step, because the gloss map depends on SPECULAR_ON, and precede the
  // lights, which depend on APPLY_MODULATE.
  ComputeTexturing(pkGeometry, pkSkin, pkState, pkEffects, kDescriptor);

  if (pkEffects) {
    // In replace mode lights are not added, but environment and projected effects below still are.
    if (kDescriptor.Get(Descriptor::APPLY_MODULATE)) {
      for (const NiEffectState::ListItem* pkItem = pkEffects->GetLights(); pkItem; pkItem = pkItem->m_pkNext) {
        kDescriptor.AddLight(pkItem->m_pkEffect);
      }
    }
    ComputeEffects(pkEffects, kDescriptor);
  }
  bool bSurfaceMap = kDescriptor.Get(Descriptor::PARALLAX_MAP) || kDescriptor.Get(Descriptor::NORMAL_MAP);
  // Unless forced, per-pixel lighting needs both a light and a parallax or normal map. The light
  // count must be read here, before the block below can clear it.
  bool bPerPixel = m_bForcePerPixelLighting || (kDescriptor.GetLightCount() > 0 && bSurfaceMap);
  kDescriptor.Set(Descriptor::PER_VERTEX_LIGHTING, !bPerPixel);
  // Lighting needs a normal, so without one the light counts are dropped and do not split
  // otherwise equal keys.
  if (kDescriptor.Get(Descriptor::NORMAL_MODE) == 0) {
    kDescriptor.Set(Descriptor::POINT_LIGHT_COUNT, 0);
    kDescriptor.Set(Descriptor::SPOT_LIGHT_COUNT, 0);
    kDescriptor.Set(Descriptor::DIRECTIONAL_LIGHT_COUNT, 0);
  }
  // Written in one step at the end, so the caller never sees a half-filled key.
  kResult = kDescriptor;
  return true;
}

void NiStandardMaterial::ComputeTexturing(const NiGeometry* pkGeometry, const NiSkinInstance* pkSkin,
                                          const NiPropertyState* pkState, const NiEffectState* pkEffects,
                                          Descriptor& kDescriptor) const {
  const NiTexturingProperty* pkTexturing = pkState->GetTexturing();
  if (!pkTexturing) return;
  uint32_t uiSets = 0;
  for (uint32_t uiSet = 0; uiSet < 8; ++uiSet) {
    // Counts the sets present, not the highest index: sets 0 and 2 alone give 2.
    uiSets += StandardHasAttribute(pkGeometry, pkSkin, NiGeometryData::SEMANTIC_TEXCOORD0 + uiSet) ? 1 : 0;
  }
  // The count field holds 0 to 7.
  uiSets = std::min(uiSets, Descriptor::MAX_TEXCOORD_SETS);
  // Recorded before the early return, as ComputeDescriptor needs the apply mode even for geometry
  // without texture coordinates.
  kDescriptor.Set(Descriptor::APPLY_MODULATE, pkTexturing->GetApplyMode() != NiTexturingProperty::APPLY_REPLACE);
  kDescriptor.Set(Descriptor::TEXCOORD_SET_COUNT, uiSets);
  if (uiSets == 0) return;

  bool bEnvironment = pkEffects && pkEffects->GetEnvironmentMap();
  bool bSpecular = kDescriptor.Get(Descriptor::SPECULAR_ON) != 0;
  struct Candidate {
    uint32_t uiKind;
    uint32_t uiIndex;
    NiMaterialKey::Field kBit;
    bool bAllowed;
  };
  // The row order is part of the key: it decides which usage entry each map gets further down. The
  // last column turns off bump without an environment map, and gloss without specular or an
  // environment map.
  const Candidate akCandidates[] = {
      {Descriptor::MAP_PARALLAX, NiTexturingProperty::PARALLAX_INDEX, Descriptor::PARALLAX_MAP, true},
      {Descriptor::MAP_BASE, NiTexturingProperty::BASE_INDEX, Descriptor::BASE_MAP, true},
      {Descriptor::MAP_NORMAL, NiTexturingProperty::NORMAL_INDEX, Descriptor::NORMAL_MAP, true},
      {Descriptor::MAP_DARK, NiTexturingProperty::DARK_INDEX, Descriptor::DARK_MAP, true},
      {Descriptor::MAP_DETAIL, NiTexturingProperty::DETAIL_INDEX, Descriptor::DETAIL_MAP, true},
      {Descriptor::MAP_BUMP, NiTexturingProperty::BUMP_INDEX, Descriptor::BUMP_MAP, bEnvironment},
      {Descriptor::MAP_GLOSS, NiTexturingProperty::GLOSS_INDEX, Descriptor::GLOSS_MAP, bSpecular || bEnvironment},
      {Descriptor::MAP_GLOW, NiTexturingProperty::GLOW_INDEX, Descriptor::GLOW_MAP, true},
  };
  std::vector<StandardTakenMap> kTaken;
  for (const Candidate& kCandidate : akCandidates) {
    const NiTexturingProperty::Map* pkMap = StandardUsableMap(pkTexturing->GetMapAt(kCandidate.uiIndex));
    if (!pkMap || !kCandidate.bAllowed) continue;
    kDescriptor.Set(kCandidate.kBit, 1);
    // A normal map calls for the full tangent frame, so it overrides the mode found from the
    // vertex data.
    if (kCandidate.uiKind == Descriptor::MAP_NORMAL) {
      kDescriptor.Set(Descriptor::NORMAL_MODE, 2);
      kDescriptor.Set(Descriptor::NORMAL_MAP_KIND, 0);
    }
    kTaken.push_back({kCandidate.uiKind, pkMap});
  }
  // Held apart because decals come after the shader maps in the usage order, though they are
  // scanned first.
  std::vector<StandardTakenMap> kDecals;
  uint32_t uiDecals = pkTexturing->GetDecalMapCount();
  for (uint32_t i = 0; i < uiDecals; ++i) {
    // Three decals are the limit: with five present, the scan stops here and the count becomes 3.
    if (i == 3) {
      uiDecals = 3;
      break;
    }
    const NiTexturingProperty::Map* pkMap =
        StandardUsableMap(pkTexturing->GetMapAt(NiTexturingProperty::DECAL_BASE + i));
    if (pkMap) {
      kDecals.push_back({Descriptor::MAP_DECAL0 + i, pkMap});
    } else {
      --uiDecals;  // a missing decal also shortens the scan
    }
  }
  kDescriptor.Set(Descriptor::DECAL_MAP_COUNT, uiDecals);
  for (uint32_t i = 0; i < 5; ++i) {
    const NiTexturingProperty::Map* pkMap = StandardUsableMap(pkTexturing->GetShaderMapAt(i));
    if (!pkMap) continue;
    // The first four shader maps share one bit mask, so maps 0 and 2 give 5; the fifth has a field
    // of its own.
    if (i < 4) {
      kDescriptor.Set(Descriptor::SHADER_MAPS, kDescriptor.Get(Descriptor::SHADER_MAPS) | (1u << i));
    } else {
      kDescriptor.Set(Descriptor::SHADER_MAP4, 1);
    }
    kTaken.push_back({Descriptor::MAP_SHADER0 + i, pkMap});
  }
  // Decals go last, so they are the first to lose their entries when the usage entries run out.
  kTaken.insert(kTaken.end(), kDecals.begin(), kDecals.end());
  // A map past the last usage entry stays present and gets no entry.
  for (uint32_t k = 0; k < kTaken.size() && k < Descriptor::MAP_USAGE_COUNT; ++k) {
    // With two sets, indices 0 and 1 are kept and anything higher is stored as 2, the set count
    // itself.
    uint32_t uiSet = std::min<uint32_t>(kTaken[k].pkMap->GetTextureIndex(), uiSets);
    kDescriptor.SetMapUsage(k, uiSet, kTaken[k].pkMap->GetTextureTransform() != nullptr);
  }
}

// The caller must pass a non-null effect state. Environment maps count only when switched on and
// of the right type.
void NiStandardMaterial::ComputeEffects(const NiEffectState* pkEffects, Descriptor& kDescriptor) {
  const NiTextureEffect* pkEnvironment = NiDynamicCast<const NiTextureEffect>(pkEffects->GetEnvironmentMap());
  if (pkEnvironment && pkEnvironment->GetSwitch() &&
      pkEnvironment->GetTextureType() == NiTextureEffect::ENVIRONMENT_MAP) {
    kDescriptor.Set(Descriptor::ENVIRONMENT_MAP, StandardEnvironmentMode(pkEnvironment->GetTextureCoordGen()));
  }
  // The helper runs first and fills the slots through the lambda; its return value then becomes
  // the count, so slots and count agree.
  kDescriptor.Set(Descriptor::PROJECTED_LIGHT_COUNT,
                  StandardProjectedEffects(pkEffects->GetProjectedLights(), NiTextureEffect::PROJECTED_LIGHT,
                                           [&kDescriptor](uint32_t i, bool bClipped, bool bPerspective) {
                                             kDescriptor.SetProjectedLight(i, bClipped, bPerspective);
                                           }));
  // Shadows have their own slots and their own limit of three, whatever the number of projected
  // lights.
  kDescriptor.Set(Descriptor::PROJECTED_SHADOW_COUNT,
                  StandardProjectedEffects(pkEffects->GetProjectedShadows(), NiTextureEffect::PROJECTED_SHADOW,
                                           [&kDescriptor](uint32_t i, bool bClipped, bool bPerspective) {
                                             kDescriptor.SetProjectedShadow(i, bClipped, bPerspective);
                                           }));
}

// Forwards to the named variant with its last argument fixed to true.
NiMaterialResource* NiStandardMaterial::AddPredefinedUniform(NiMaterialNode* pkNode, uint32_t uiMappingId,
                                                             uint32_t uiRegisterCount, uint32_t uiCount,
                                                             uint32_t uiIndex) {
  return AddPredefinedUniformNamed(pkNode, uiMappingId, uiRegisterCount, uiCount, uiIndex, true);
}
