/*
 * Turns constant mapping names into numeric ids and back, reports the value type behind an id, and
 * finds the light or texture effect that an object mapping reads from. Constant tables hold the
 * ids, names and types. Two arrays of NiFixedString, filled from those tables at engine start,
 * serve the name lookups, which answer false while the arrays are absent. Type queries by id and
 * effect searches need no start-up, since they read just the constant tables or the effect state
 * passed in. A static registration object hands the create and destroy functions to the main
 * library.
 */
#include "engine/material/NiConstantMap.h"

#include <cstring>

#include "engine/scene/NiDynamicEffect.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiMainLibrary.h"
#include "engine/system/NiStricmp.h"

namespace {

// Attribute type codes of mapping values.
constexpr uint32_t kTypeNone = 0;
// These codes must agree with the ATTRIB_ values of NiShaderAttributeInfo, because
// NiFragmentMaterial passes them to AttributeTypeToTypeName, which switches on those values.
constexpr uint32_t kTypeFloat = 4;
constexpr uint32_t kTypePoint2 = 5;
constexpr uint32_t kTypePoint4 = 7;
constexpr uint32_t kTypeMatrix3 = 8;
constexpr uint32_t kTypeMatrix4 = 9;

// One spelling of a predefined mapping. Ids repeat where a mapping has several spellings, as 1
// does for Proj and Projection, so a position in the table is not an id.
struct MappingName {
  uint32_t uiId;
  const char* pcName;
};

// Lookup order: a name finds its only entry, an id the first of its names.
const MappingName kPredefinedNames[NiConstantMap::PREDEFINED_COUNT] = {
    {0, "Invalid"}, {1, "Proj"}, {1, "Projection"}, {2, "InvProj"}, {2, "InvProjection"}, {3, "View"},
    {4, "InvView"}, {5, "World"}, {6, "InvWorld"}, {7, "WorldView"}, {8, "InvWorldView"}, {9, "ViewProj"},
    {9, "ViewProjection"}, {10, "InvViewProj"}, {10, "InvViewProjection"}, {11, "WorldViewProj"},
    {11, "WorldViewProjection"}, {12, "InvWorldViewProj"}, {12, "InvWorldViewProjection"}, {13, "ProjTranspose"},
    {13, "ProjectionTranspose"}, {14, "InvProjTranspose"}, {14, "InvProjectionTranspose"}, {15, "ViewTranspose"},
    {16, "InvViewTranspose"}, {17, "WorldTranspose"}, {18, "InvWorldTranspose"}, {19, "WorldViewTranspose"},
    {20, "InvWorldViewTranspose"}, {21, "ViewProjTranspose"}, {21, "ViewProjectionTranspose"},
    {22, "InvViewProjTranspose"}, {22, "InvViewProjectionTranspose"}, {23, "WorldViewProjTranspose"},
    {23, "WorldViewProjectionTranspose"}, {24, "InvWorldViewProjTranspose"},
    {24, "InvWorldViewProjectionTranspose"}, {25, "SkinWorldView"}, {26, "InvSkinWorldView"},
    {27, "SkinWorldViewTranspose"}, {28, "InvSkinWorldViewTranspose"}, {29, "SkinWorldViewProj"},
    {29, "SkinWorldViewProjection"}, {30, "InvSkinWorldViewProj"}, {30, "InvSkinWorldViewProjection"},
    {31, "SkinWorldViewProjTranspose"}, {31, "SkinWorldViewProjectionTranspose"},
    {32, "InvSkinWorldViewProjTranspose"}, {32, "InvSkinWorldViewProjectionTranspose"}, {33, "BoneMatrix3"},
    {34, "BoneMatrix4"}, {35, "SkinBoneMatrix3"}, {36, "SkinBoneMatrix4"}, {37, "TexTransformBase"},
    {38, "InvTexTransformBase"}, {39, "TexTransformBaseTranspose"}, {40, "InvTexTransformBaseTranspose"},
    {41, "TexTransformDark"}, {42, "InvTexTransformDark"}, {43, "TexTransformDarkTranspose"},
    {44, "InvTexTransformDarkTranspose"}, {45, "TexTransformDetail"}, {46, "InvTexTransformDetail"},
    {47, "TexTransformDetailTranspose"}, {48, "InvTexTransformDetailTranspose"}, {49, "TexTransformGloss"},
    {50, "InvTexTransformGloss"}, {51, "TexTransformGlossTranspose"}, {52, "InvTexTransformGlossTranspose"},
    {53, "TexTransformGlow"}, {54, "InvTexTransformGlow"}, {55, "TexTransformGlowTranspose"},
    {56, "InvTexTransformGlowTranspose"}, {57, "TexTransformBump"}, {58, "InvTexTransformBump"},
    {59, "TexTransformBumpTranspose"}, {60, "InvTexTransformBumpTranspose"}, {61, "TexTransformDecal"},
    {62, "InvTexTransformDecal"}, {63, "TexTransformDecalTranspose"}, {64, "InvTexTransformDecalTranspose"},
    {65, "TexTransformShader"}, {66, "InvTexTransformShader"}, {67, "TexTransformShaderTranspose"},
    {68, "InvTexTransformShaderTranspose"}, {69, "LightPosWS"}, {70, "LightDirWS"}, {71, "LightPosOS"},
    {72, "LightDirOS"}, {73, "MaterialDiffuse"}, {73, "Diffuse"}, {74, "MaterialAmbient"}, {74, "Ambient"},
    {75, "MaterialSpecular"}, {75, "Specular"}, {76, "MaterialEmissive"}, {77, "MaterialPower"},
    {77, "SpecularPower"}, {78, "EyePos"}, {79, "EyeDir"}, {80, "TaylorSin"}, {81, "TaylorCos"}, {82, "time"},
    {83, "sin_time"}, {84, "cos_time"}, {85, "tan_time"}, {86, "time_sin_cos_tan"}, {87, "AmbientLight"},
    {92, "TexTransformParallax"}, {93, "InvTexTransformParallax"}, {94, "TexTransformParallaxTranspose"},
    {95, "InvTexTransformParallaxTranspose"}, {88, "TexTransformNormal"}, {89, "InvTexTransformNormal"},
    {90, "TexTransformNormalTranspose"}, {91, "InvTexTransformNormalTranspose"}, {96, "SkinWorld"},
    {97, "InvSkinWorld"}, {98, "SkinWorldTranspose"}, {99, "InvSkinWorldTranspose"}, {100, "FogDensity"},
    {101, "FogNearFar"}, {102, "FogColor"}, {103, "FogAlpha"}, {104, "BumpMatrix"}, {105, "BumpLumaAndScale"},
    {106, "ParallaxOffset"}, {107, "TexSizeBase"}, {108, "TexSizeDark"}, {109, "TexSizeDetail"},
    {110, "TexSizeGloss"}, {111, "TexSizeGlow"}, {112, "TexSizeBump"}, {113, "TexSizeNormal"},
    {114, "TexSizeParallax"}, {115, "TexSizeDecal"}, {116, "TexSizeShader"},
};

// One object mapping: the inclusive range of object types it applies to, its value type, and its
// size in registers and in floats. A kTypeMatrix3 value takes 3 registers and 12 floats, as a
// register holds four floats.
struct ObjectMapping {
  const char* pcName;
  uint32_t uiFirstObjectType;
  uint32_t uiLastObjectType;
  uint32_t uiType;
  uint32_t uiRegisters;
  uint32_t uiFloats;
};

// Indexed by id.
const ObjectMapping kObjectMappings[NiConstantMap::OBJECT_MAPPING_COUNT] = {
    {"Invalid", 0, 0, kTypeNone, 1, 4},
    {"Dimmer", 1, 4, kTypeFloat, 1, 1},
    {"UndimmedAmbient", 1, 4, kTypePoint4, 1, 4},
    {"UndimmedDiffuse", 1, 4, kTypePoint4, 1, 4},
    {"UndimmedSpecular", 1, 4, kTypePoint4, 1, 4},
    {"Ambient", 1, 4, kTypePoint4, 1, 4},
    {"Diffuse", 1, 4, kTypePoint4, 1, 4},
    {"Specular", 1, 4, kTypePoint4, 1, 4},
    {"WorldPosition", 1, 8, kTypePoint4, 1, 4},
    {"ModelPosition", 1, 8, kTypePoint4, 1, 4},
    {"WorldDirection", 1, 4, kTypePoint4, 1, 4},
    {"ModelDirection", 1, 4, kTypePoint4, 1, 4},
    {"WorldTransform", 1, 8, kTypeMatrix4, 4, 16},
    {"ModelTransform", 1, 8, kTypeMatrix4, 4, 16},
    {"SpotAttenuation", 1, 4, kTypePoint4, 1, 4},
    {"Attenuation", 1, 4, kTypePoint4, 1, 4},
    {"WorldProjectionMatrix", 5, 8, kTypeMatrix3, 3, 12},
    {"ModelProjectionMatrix", 5, 8, kTypeMatrix3, 3, 12},
    {"WorldProjectionTranslation", 5, 8, kTypePoint4, 1, 4},
    {"ModelProjectionTranslation", 5, 8, kTypePoint4, 1, 4},
    {"WorldClippingPlane", 5, 8, kTypePoint4, 1, 4},
    {"ModelClippingPlane", 5, 8, kTypePoint4, 1, 4},
    {"TexCoordGen", 5, 8, kTypeFloat, 1, 1},
    {"WorldProjectionTransform", 5, 8, kTypeMatrix4, 4, 16},
    {"ModelProjectionTransform", 5, 8, kTypeMatrix4, 4, 16},
};

// The list starts at object type 1, so type 5 is found at index 4, EnvironmentMap. Its order must
// follow the ObjectType enum.
const char* const kObjectTypeNames[] = {"GeneralLight",       "PointLight",        "DirectionalLight", "SpotLight",
                                        "EnvironmentMap",     "ProjectedShadowMap", "ProjectedLightMap", "FogMap"};

// The shared names, present between the engine's start and end.
NiFixedString* g_pkPredefinedNames = nullptr;
NiFixedString* g_pkObjectNames = nullptr;

bool InRange(uint32_t uiId, uint32_t uiFirst, uint32_t uiLast) { return uiId >= uiFirst && uiId <= uiLast; }

// The engine's light kind an object type selects; object types number point
// and directional lights the other way round.
uint8_t LightKindOfObjectType(uint32_t uiObjectType) {
  switch (uiObjectType) {
    case NiConstantMap::OT_POINT_LIGHT:
      return NiDynamicEffect::POINT_LIGHT;
    case NiConstantMap::OT_DIRECTIONAL_LIGHT:
      return NiDynamicEffect::DIRECTIONAL_LIGHT;
    default:
      return NiDynamicEffect::SPOT_LIGHT;
  }
}

// Ambient lights are turned away first, so even OT_GENERAL_LIGHT does not match them. The general
// type is tested before LightKindOfObjectType is called, since that function would answer spot
// light for it.
bool LightMatches(const NiDynamicEffect* pkEffect, uint32_t uiObjectType) {
  if (!pkEffect->IsLight() || pkEffect->GetEffectType() == NiDynamicEffect::AMBIENT_LIGHT) return false;
  return uiObjectType == NiConstantMap::OT_GENERAL_LIGHT ||
         pkEffect->GetEffectType() == LightKindOfObjectType(uiObjectType);
}

// Counts uiIndex down on qualifying effects alone, so disabled effects and lights of another kind
// do not use up an index. With a disabled point light, an enabled spot light and an enabled point
// light in the list, OT_POINT_LIGHT with index 0 gives the third item. When bLights is false,
// uiObjectType is not looked at.
NiDynamicEffect* NthEnabled(const NiEffectState::ListItem* pkItem, uint32_t uiObjectType, uint32_t uiIndex,
                            bool bLights) {
  for (; pkItem; pkItem = pkItem->m_pkNext) {
    NiDynamicEffect* pkEffect = pkItem->m_pkEffect;
    if (!pkEffect || !pkEffect->GetSwitch()) continue;
    if (bLights && !LightMatches(pkEffect, uiObjectType)) continue;
    // The comparison uses the value from before the decrement, so index 0 takes the first
    // qualifying effect.
    if (uiIndex-- == 0) return pkEffect;
  }
  return nullptr;
}

NiDynamicEffect* IfEnabled(NiDynamicEffect* pkEffect) { return pkEffect && pkEffect->GetSwitch() ? pkEffect : nullptr; }

}  // namespace

void NiConstantMap::CreatePredefinedMappings() {
  // Destroying first lets a repeated call rebuild the arrays without leaking the earlier ones.
  DestroyPredefinedMappings();
  g_pkPredefinedNames = new NiFixedString[PREDEFINED_COUNT];
  for (uint32_t i = 0; i < PREDEFINED_COUNT; ++i) g_pkPredefinedNames[i] = kPredefinedNames[i].pcName;
  // Names go in at the same index as in kObjectMappings, which makes the index the mapping id.
  g_pkObjectNames = new NiFixedString[OBJECT_MAPPING_COUNT];
  for (uint32_t i = 0; i < OBJECT_MAPPING_COUNT; ++i) g_pkObjectNames[i] = kObjectMappings[i].pcName;
}

// Initialized with a constant, so it is already zero when the constructors of static objects run,
// whatever order the source files come in.
int NiConstantMapRegistration::ms_iConstructions = 0;

NiConstantMapRegistration::NiConstantMapRegistration() {
  // Later constructions just raise the count. The call passes function addresses and builds no
  // names yet, so it does not depend on other static objects of this module.
  if (ms_iConstructions++ == 0) {
    NiMainLibrarySetShaderConstantTables(&NiConstantMap::CreatePredefinedMappings,
                                         &NiConstantMap::DestroyPredefinedMappings);
  }
}

// Setting the pointers to null makes the name lookups answer false again and allows a second call,
// since deleting a null array does nothing.
void NiConstantMap::DestroyPredefinedMappings() {
  delete[] g_pkPredefinedNames;
  g_pkPredefinedNames = nullptr;
  delete[] g_pkObjectNames;
  g_pkObjectNames = nullptr;
}

// Copies the name and cuts a one-digit suffix at the first underscore. WorldView_3 becomes
// WorldView with count 3. The name sin_time stays whole because a letter follows the underscore,
// and so does a name ending in _12, which has two digits. Without a suffix uiRegisterCount keeps
// its old value, so the caller must set a default beforehand.
bool NiConstantMap::SplitMappingName(const char* pcName, char* pcBaseName, size_t stCapacity,
                                     uint32_t& uiRegisterCount) {
  if (stCapacity < NAME_CAPACITY || !pcName) return false;
  // strncpy writes no terminator when the name fills the space, so the last byte is set by hand.
  // Names longer than 259 characters are cut.
  std::strncpy(pcBaseName, pcName, NAME_CAPACITY - 1);
  pcBaseName[NAME_CAPACITY - 1] = '\0';
  char* pcUnderscore = std::strchr(pcBaseName, '_');
  // The tests run left to right, so the character at offset 2 is read only after a digit was found
  // at offset 1 and the read stays within the string.
  if (pcUnderscore && pcUnderscore[1] >= '0' && pcUnderscore[1] <= '9' && pcUnderscore[2] == '\0') {
    uiRegisterCount = static_cast<uint32_t>(pcUnderscore[1] - '0');
    *pcUnderscore = '\0';
  }
  return true;
}

// Strips the suffix, scans the runtime names in table order and takes the id from the same index
// of the constant table. On failure uiId is untouched, but a suffix may already have changed
// uiRegisterCount.
bool NiConstantMap::LookUpPredefinedMapping(const char* pcName, uint32_t& uiId, uint32_t& uiRegisterCount) {
  char acBase[NAME_CAPACITY];
  if (!SplitMappingName(pcName, acBase, sizeof(acBase), uiRegisterCount) || !g_pkPredefinedNames) return false;
  for (uint32_t i = 0; i < PREDEFINED_COUNT; ++i) {
    if (NiStricmp(g_pkPredefinedNames[i], acBase) == 0) {
      uiId = kPredefinedNames[i].uiId;
      return true;
    }
  }
  return false;
}

// Scans for the id, because ids repeat and are not stored in order. The first match wins, so id 73
// gives MaterialDiffuse and not Diffuse.
bool NiConstantMap::LookUpPredefinedMappingName(uint32_t uiId, NiFixedString& kName) {
  if (!g_pkPredefinedNames) return false;
  for (uint32_t i = 0; i < PREDEFINED_COUNT; ++i) {
    if (kPredefinedNames[i].uiId == uiId) {
      kName = g_pkPredefinedNames[i];
      return true;
    }
  }
  return false;
}

// Sorts ids into value types by range. A new predefined id needs a place in these ranges as well
// as in the name table, or its type comes out as kTypeNone, as it does for id 0.
uint32_t NiConstantMap::GetPredefinedMappingType(uint32_t uiId, uint32_t uiRegisterCount) {
  if (InRange(uiId, 1, 24) || InRange(uiId, 37, 68) || InRange(uiId, 88, 95)) {
    // These matrices can shrink to three registers: id 7 gives kTypeMatrix3 with count 3 and
    // kTypeMatrix4 with another count. The skin and bone matrices tested next have a fixed type.
    return uiRegisterCount == 3 ? kTypeMatrix3 : kTypeMatrix4;
  }
  if (InRange(uiId, 25, 32) || uiId == 34 || uiId == 36 || InRange(uiId, 96, 99)) return kTypeMatrix4;
  if (uiId == 33 || uiId == 35) return kTypeMatrix3;
  if (InRange(uiId, 69, 87) || InRange(uiId, 100, 104)) return kTypePoint4;
  if (uiId == 105 || InRange(uiId, 107, 116)) return kTypePoint2;
  if (uiId == 106) return kTypeFloat;
  return kTypeNone;
}

uint32_t NiConstantMap::GetPredefinedMappingTypeByName(const char* pcName) {
  // Four stands for a name without a suffix, so World gives kTypeMatrix4 and World_3 gives
  // kTypeMatrix3.
  uint32_t uiRegisterCount = 4;
  uint32_t uiId = 0;
  if (!LookUpPredefinedMapping(pcName, uiId, uiRegisterCount)) return kTypeNone;
  return GetPredefinedMappingType(uiId, uiRegisterCount);
}

// Compares the whole name, ignoring case, and reads no register-count suffix. The position of the
// match is the id; uiId is left alone when nothing matches.
bool NiConstantMap::LookUpObjectMapping(const char* pcName, uint32_t& uiId) {
  if (!pcName || !g_pkObjectNames) return false;
  for (uint32_t i = 0; i < OBJECT_MAPPING_COUNT; ++i) {
    if (NiStricmp(g_pkObjectNames[i], pcName) == 0) {
      uiId = i;
      return true;
    }
  }
  return false;
}

bool NiConstantMap::LookUpObjectMappingName(uint32_t uiId, NiFixedString& kName) {
  if (!g_pkObjectNames || uiId >= OBJECT_MAPPING_COUNT) return false;
  kName = g_pkObjectNames[uiId];
  return true;
}

// An id outside 1 to 24 falls back to entry 0. Both outputs are therefore written in every case,
// here as 1 register and 4 floats, and the type is kTypeNone.
uint32_t NiConstantMap::GetObjectMappingType(uint32_t uiId, uint32_t& uiRegisterCount, uint32_t& uiFloatCount) {
  const ObjectMapping& kMapping = kObjectMappings[InRange(uiId, 1, 24) ? uiId : 0];
  uiRegisterCount = kMapping.uiRegisters;
  uiFloatCount = kMapping.uiFloats;
  return kMapping.uiType;
}

// The id check guards the array index and also keeps out entry 0, whose range would accept object
// type 0. Id 16, WorldProjectionMatrix, accepts types 5 to 8 and so refuses the light types.
bool NiConstantMap::IsObjectTypeValidForMapping(uint32_t uiId, uint32_t uiObjectType) {
  if (!InRange(uiId, 1, 24)) return false;
  const ObjectMapping& kMapping = kObjectMappings[uiId];
  return InRange(uiObjectType, kMapping.uiFirstObjectType, kMapping.uiLastObjectType);
}

const char* NiConstantMap::GetObjectTypeName(uint32_t uiObjectType) {
  return InRange(uiObjectType, OT_GENERAL_LIGHT, OT_FOG_MAP) ? kObjectTypeNames[uiObjectType - 1] : nullptr;
}

// Lights and projected maps are lists searched by NthEnabled, while the environment map and the
// fog map are single effects that just have to be switched on. A null state or an unknown object
// type gives null.
NiDynamicEffect* NiConstantMap::GetDynamicEffectForObject(const NiEffectState* pkState, uint32_t uiObjectType,
                                                          uint32_t uiIndex) {
  if (!pkState) return nullptr;
  switch (uiObjectType) {
    case OT_GENERAL_LIGHT:
    case OT_POINT_LIGHT:
    case OT_DIRECTIONAL_LIGHT:
    case OT_SPOT_LIGHT:
      return NthEnabled(pkState->GetLights(), uiObjectType, uiIndex, true);
    case OT_ENVIRONMENT_MAP:
      return IfEnabled(pkState->GetEnvironmentMap());
    case OT_PROJECTED_SHADOW_MAP:
      return NthEnabled(pkState->GetProjectedShadows(), uiObjectType, uiIndex, false);
    case OT_PROJECTED_LIGHT_MAP:
      return NthEnabled(pkState->GetProjectedLights(), uiObjectType, uiIndex, false);
    case OT_FOG_MAP:
      return IfEnabled(pkState->GetFogMap());
    default:
      return nullptr;
  }
}
