// The engine-computed values of a constant map: predefined constants from
// the renderer's transforms and the draw's properties, and object constants
// from a light or other dynamic effect.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/render/NiD3DShaderProgram.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiGeometryBufferData.h"
#include "engine/scene/NiAmbientLight.h"
#include "engine/scene/NiDirectionalLight.h"
#include "engine/scene/NiEffectState.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFogProperty.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiSpotLight.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/system/NiTransform.h"

// Turns shader constant entries into numbers and sends them to a shader program. PreparePredefined
// and PrepareObject resolve an entry's key to a numeric id and store it in the entry; they must
// succeed before SetPredefinedValue or SetObjectValue, which read that id back. Those two have
// PredefinedValue or ObjectValue fill a buffer of sixteen floats, laid out for row vectors, and
// pass it to Send. Bone palettes are too large for that buffer, so SetBonePalette packs them into
// the member m_kPacked. Inputs come from the renderer's current matrices and from the DrawContext,
// whose pointers are tested before use because a draw may lack some of them.
const float NiD3DShaderConstantMap::TAYLOR_SIN[4] = {1.0f, -0.16161616f, 0.0083333002f, -0.00019840999f};
const float NiD3DShaderConstantMap::TAYLOR_COS[4] = {-0.5f, -0.041666664f, -0.0013888889f, 2.4801588e-05f};

namespace {

using ValueEntry = NiConstantMapEntry;

// The values matter as well as the names: ids form runs, and the code works out the map family,
// the matrix form or the lane by subtraction, division and remainder. Inserting or moving an id
// inside a run shifts the meaning of those after it.
enum PredefinedId : uint32_t {
  ID_TRANSFORM_LAST = 24,
  ID_SKIN_WORLD_VIEW = 25,
  ID_SKIN_WORLD_VIEW_PROJ = 29,
  ID_BONE_MATRIX3 = 33,
  ID_SKIN_BONE_MATRIX4 = 36,
  ID_TEX_TRANSFORM_FIRST = 37,
  ID_TEX_TRANSFORM_DARK_TRANSPOSE = 43,
  ID_TEX_TRANSFORM_DARK_INVERSE_TRANSPOSE = 44,
  ID_TEX_TRANSFORM_LAST = 68,
  ID_LIGHT_FIRST = 69,
  ID_MATERIAL_DIFFUSE = 73,
  ID_MATERIAL_AMBIENT = 74,
  ID_MATERIAL_SPECULAR = 75,
  ID_MATERIAL_EMISSIVE = 76,
  ID_MATERIAL_POWER = 77,
  ID_EYE_POS = 78,
  ID_EYE_DIR = 79,
  ID_TAYLOR_SIN = 80,
  ID_TAYLOR_COS = 81,
  ID_TIME = 82,
  ID_TIME_SIN_COS_TAN = 86,
  ID_AMBIENT_LIGHT = 87,
  ID_TEX_TRANSFORM_NORMAL = 88,
  ID_TEX_TRANSFORM_PARALLAX = 92,
  ID_TEX_TRANSFORM_PARALLAX_LAST = 95,
  ID_SKIN_WORLD = 96,
  ID_SKIN_WORLD_LAST = 99,
  ID_FOG_DENSITY = 100,
  ID_FOG_NEAR_FAR = 101,
  ID_FOG_COLOR = 102,
  ID_FOG_ALPHA = 103,
  ID_BUMP_MATRIX = 104,
  ID_BUMP_LUMA = 105,
  ID_PARALLAX_OFFSET = 106,
  ID_TEX_SIZE_FIRST = 107,
  ID_TEX_SIZE_DARK = 108,
  ID_TEX_SIZE_LAST = 116,
};

// Indices 2 to 7 are the light colours: undimmed ambient, diffuse and specular, then the same
// three dimmed. ObjectValue picks the colour by remainder, so their order is fixed. Indices 8 to
// 15 are answered for lights, 16 to 24 for texture effects.
enum ObjectIndex : uint32_t {
  OBJ_DIMMER = 1,
  OBJ_UNDIMMED_SPECULAR = 4,
  OBJ_SPECULAR = 7,
  OBJ_WORLD_POSITION = 8,
  OBJ_MODEL_POSITION = 9,
  OBJ_WORLD_DIRECTION = 10,
  OBJ_MODEL_DIRECTION = 11,
  OBJ_WORLD_TRANSFORM = 12,
  OBJ_MODEL_TRANSFORM = 13,
  OBJ_SPOT_ATTENUATION = 14,
  OBJ_ATTENUATION = 15,
  OBJ_WORLD_PROJECTION_MATRIX = 16,
  OBJ_MODEL_PROJECTION_MATRIX = 17,
  OBJ_WORLD_PROJECTION_TRANSLATION = 18,
  OBJ_MODEL_PROJECTION_TRANSLATION = 19,
  OBJ_WORLD_CLIPPING_PLANE = 20,
  OBJ_MODEL_CLIPPING_PLANE = 21,
  OBJ_TEX_COORD_GEN = 22,
  OBJ_WORLD_PROJECTION_TRANSFORM = 23,
  OBJ_MODEL_PROJECTION_TRANSFORM = 24,
};

// Minus 2 to the 20th. A directional light has no usable position, so ObjectValue places it this
// far back against its direction: direction (0, 0, -1) gives position (0, 0, 1048576).
constexpr float kDirectionalDistance = -1048576.0f;
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;
const float kValueIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Relies on D3DMATRIX being sixteen contiguous floats stored row by row, so m[3][0], the x
// translation, lands in afOut[12].
void ValueMatrix(const D3DMATRIX& kMatrix, float afOut[16]) { std::memcpy(afOut, &kMatrix, sizeof(float) * 16); }

// Writes the first four floats and leaves the other twelve as they were, so callers clear the
// buffer beforehand. Passing afOut + 12 fills the fourth row of a matrix instead.
void ValueLanes(float afOut[16], float fX, float fY, float fZ, float fW) {
  afOut[0] = fX, afOut[1] = fY, afOut[2] = fZ, afOut[3] = fW;
}

// A rotation and translation as a 4x4 for row vectors.
void ValueRotationTranslation(const NiMatrix3& kRotation, const NiPoint3& kTranslation, float afOut[16]) {
  std::fill(afOut, afOut + 16, 0.0f);
  for (uint32_t uiRow = 0; uiRow < 3; ++uiRow) {
    // The indices are swapped on purpose: NiMatrix3 multiplies column vectors while the output is
    // for row vectors, so entry (0, 1) goes to afOut[4]. Copying without the swap would give the
    // inverse rotation.
    for (uint32_t uiColumn = 0; uiColumn < 3; ++uiColumn) afOut[uiRow * 4 + uiColumn] = kRotation.GetEntry(uiColumn, uiRow);
  }
  ValueLanes(afOut + 12, kTranslation.x, kTranslation.y, kTranslation.z, 1.0f);
}

// The draw's explicit world transform wins over the geometry's own. The result may refer to
// kFallback itself, so the caller's object must outlive the returned reference.
const NiTransform& ValueWorldOf(const NiD3DShaderConstantMap::DrawContext& kContext, NiTransform& kFallback) {
  if (kContext.pkWorld) return *kContext.pkWorld;
  if (kContext.pkGeometry) return kContext.pkGeometry->GetWorldTransform();
  return kFallback;
}


using ValueMap = NiTexturingProperty::Map;

// A map of the texturing property: a standard slot, decal n or shader map n.
const ValueMap* ValueMapAt(const NiTexturingProperty* pkTexturing, uint32_t uiSlot, uint32_t uiInstance) {
  if (!pkTexturing) return nullptr;
  if (uiSlot == NiTexturingProperty::DECAL_BASE) {
    // The instance is checked against the decal count before it is added to the slot, since a
    // larger one would run on into slots that are not decals. Instance 2 therefore needs at least
    // three decals.
    return uiInstance < pkTexturing->GetDecalMapCount() ? pkTexturing->GetMapAt(uiSlot + uiInstance) : nullptr;
  }
  if (uiSlot == NiTexturingProperty::SHADER_BASE) return pkTexturing->GetShaderMapAt(uiInstance);
  return pkTexturing->GetMapAt(uiSlot);
}

// Transform families in id order: base, dark, detail, gloss, glow, bump,
// decal n, shader map n; then normal and parallax. A glow map that is
// switched off has no transform.
const ValueMap* ValueTransformMap(const NiTexturingProperty* pkTexturing, uint32_t uiId, uint32_t uiInstance) {
  // Indexed by family, with four ids to each: plain, inverse, transpose, inverse transpose. Id 43
  // gives (43 - 37) / 4 = 1, the dark map, and id 68 gives 31 / 4 = 7, the shader maps. The order
  // must follow the ids.
  static const uint32_t s_auiFamilySlots[] = {
      NiTexturingProperty::BASE_INDEX, NiTexturingProperty::DARK_INDEX,  NiTexturingProperty::DETAIL_INDEX,
      NiTexturingProperty::GLOSS_INDEX, NiTexturingProperty::GLOW_INDEX, NiTexturingProperty::BUMP_INDEX,
      NiTexturingProperty::DECAL_BASE, NiTexturingProperty::SHADER_BASE};
  // Parallax is the starting choice and stands for ids 92 to 95; the tests below replace it for
  // ids up to 68 and for 88 to 91. The caller has to keep other ids out, as they would also get a
  // slot here.
  uint32_t uiSlot = NiTexturingProperty::PARALLAX_INDEX;
  if (uiId <= ID_TEX_TRANSFORM_LAST) uiSlot = s_auiFamilySlots[(uiId - ID_TEX_TRANSFORM_FIRST) / 4];
  else if (uiId < ID_TEX_TRANSFORM_PARALLAX) uiSlot = NiTexturingProperty::NORMAL_INDEX;
  const ValueMap* pkMap = ValueMapAt(pkTexturing, uiSlot, uiInstance);
  if (pkMap && uiSlot == NiTexturingProperty::GLOW_INDEX && !pkMap->GetEnabled()) return nullptr;
  return pkMap;
}

// Size families in id order: base ... bump, normal, parallax, decal n,
// shader map n.
const ValueMap* ValueSizeMap(const NiTexturingProperty* pkTexturing, uint32_t uiId, uint32_t uiInstance) {
  // The offset is used directly as the slot number, with no table between, so the size ids have to
  // run in the same order as the property's slot constants. Id 108 gives 1, the dark map.
  const uint32_t uiFamily = uiId - ID_TEX_SIZE_FIRST;
  return ValueMapAt(pkTexturing, uiFamily, uiInstance);
}

// The map's 3x3 texture transform as a 4x4 for row vectors, its third row
// and column empty; false (identity) without a map or transform.
bool ValueTextureTransform(const ValueMap* pkMap, float afOut[16]) {
  NiTextureTransform* pkTransform = pkMap ? pkMap->GetTextureTransform() : nullptr;
  if (!pkTransform) {
    std::copy(kValueIdentity, kValueIdentity + 16, afOut);
    return false;
  }
  // Refreshed first when it has changed.
  const NiMatrix3& kM = pkTransform->GetMatrix();
  std::fill(afOut, afOut + 16, 0.0f);
  afOut[0] = kM.GetEntry(0, 0);
  afOut[4] = kM.GetEntry(0, 1);
  afOut[1] = kM.GetEntry(1, 0);
  afOut[5] = kM.GetEntry(1, 1);
  // The 2D translation sits in the third column of the 3x3 matrix and moves to the fourth row of
  // the 4x4, where row vectors expect it.
  afOut[12] = kM.GetEntry(0, 2);
  afOut[13] = kM.GetEntry(1, 2);
  return true;
}

// The bump map's 2x2 matrix, its luminance offset and scale, and the
// parallax map's offset; defaults without those maps.
void ValueBumpAndParallax(const NiTexturingProperty* pkTexturing, uint32_t uiId, float afOut[16]) {
  const ValueMap* pkBump = ValueMapAt(pkTexturing, NiTexturingProperty::BUMP_INDEX, 0);
  // The map kind is tested before the static_cast, because a plain map stored in the bump slot has
  // none of the bump fields; it is treated as if no bump map were there. The parallax map below is
  // handled alike.
  const auto* pkBumpMap = pkBump && pkBump->GetMapKind() == NiTexturingProperty::MAP_CLASS_BUMP
                              ? static_cast<const NiTexturingProperty::BumpMap*>(pkBump)
                              : nullptr;
  const ValueMap* pkParallax = ValueMapAt(pkTexturing, NiTexturingProperty::PARALLAX_INDEX, 0);
  const auto* pkParallaxMap = pkParallax && pkParallax->GetMapKind() == NiTexturingProperty::MAP_CLASS_PARALLAX
                                  ? static_cast<const NiTexturingProperty::ParallaxMap*>(pkParallax)
                                  : nullptr;
  if (uiId == ID_BUMP_MATRIX) {
    if (pkBumpMap) {
      ValueLanes(afOut, pkBumpMap->m_fBumpMat00, pkBumpMap->m_fBumpMat01, pkBumpMap->m_fBumpMat10,
                 pkBumpMap->m_fBumpMat11);
    } else {
      ValueLanes(afOut, 1, 1, 1, 1);
    }
  } else if (uiId == ID_BUMP_LUMA) {
    ValueLanes(afOut, pkBumpMap ? pkBumpMap->m_fLumaOffset : 0.0f, pkBumpMap ? pkBumpMap->m_fLumaScale : 1.0f, 0, 0);
  } else {
    // Sets the first lane only; the others keep the zeros PredefinedValue wrote before calling.
    afOut[0] = pkParallaxMap ? pkParallaxMap->m_fParallaxOffset : 0.0f;
  }
}

}  // namespace

// Decides from the entry's kind and id alone, without looking at a draw. For predefined entries
// the ids up to 24, the two transposed dark map transforms and the dark map size answer true; for
// object entries it is everything from the projection matrices up. An entry of another kind
// answers false.
bool NiD3DShaderConstantMap::ChangesBetweenDraws(const NiConstantMapEntry& kEntry) {
  const uint32_t uiId = kEntry.GetInternal();
  if (kEntry.GetKind() == ValueEntry::PREDEFINED) {
    return uiId <= ID_TRANSFORM_LAST || uiId == ID_TEX_TRANSFORM_DARK_TRANSPOSE ||
           uiId == ID_TEX_TRANSFORM_DARK_INVERSE_TRANSPOSE || uiId == ID_TEX_SIZE_DARK;
  }
  return kEntry.GetKind() == ValueEntry::OBJECT && uiId >= OBJ_WORLD_PROJECTION_MATRIX;
}

// Resolves the key to an id and sets the entry's flags, id and, for the ids handled below, its
// register count. An id of 0 counts as not found even when the lookup succeeds, and the entry is
// then left untouched.
uint32_t NiD3DShaderConstantMap::PreparePredefined(NiConstantMapEntry* pkEntry) {
  uint32_t uiId = 0;
  uint32_t uiCount = 4;
  if (!LookUpPredefinedMapping(pkEntry->GetKey(), uiId, uiCount) || uiId == 0) return RESULT_INVALID_MAPPING;
  // Replaces the flags entirely, whereas PrepareObject keeps everything above the low byte. The
  // kind bit therefore has to be put back here.
  pkEntry->SetFlags(ValueEntry::PREDEFINED | GetPredefinedMappingType(uiId, uiCount));
  pkEntry->SetInternal(uiId);
  // The upper half of the extra value holds the bone count for palettes. With 20 bones, ids 33 and
  // 35 take 60 registers at three a bone, and ids 34 and 36 take 80 at four a bone.
  const uint32_t uiBones = pkEntry->GetExtra() >> 16;
  if (uiId == 33 || uiId == 35) {
    pkEntry->SetRegisterCount(3 * uiBones);
  } else if (uiId == 34 || uiId == 36) {
    pkEntry->SetRegisterCount(4 * uiBones);
  } else if (uiId >= ID_SKIN_WORLD_VIEW && uiId < ID_BONE_MATRIX3) {
    // The skin transforms 25 to 32 are whole 4x4 matrices, so the count from the lookup is
    // overridden with four registers.
    pkEntry->SetRegisterCount(4);
  } else if (uiId < ID_LIGHT_FIRST) {
    // Ids below 69 that are not skin or bone ids use the count the lookup gave. From 69 up the
    // entry keeps the register count it already had.
    pkEntry->SetRegisterCount(uiCount);
  }
  // The series coefficients are constants, so they can be stored in the entry once, at
  // preparation.
  if (uiId == ID_TAYLOR_SIN) pkEntry->StoreData(sizeof(TAYLOR_SIN), sizeof(TAYLOR_SIN), TAYLOR_SIN, false);
  if (uiId == ID_TAYLOR_COS) pkEntry->StoreData(sizeof(TAYLOR_COS), sizeof(TAYLOR_COS), TAYLOR_COS, false);
  return RESULT_OK;
}

// Works like PreparePredefined, but the type and register count both come from the index alone. On
// a failed lookup, or index 0, the entry is not changed.
uint32_t NiD3DShaderConstantMap::PrepareObject(NiConstantMapEntry* pkEntry) {
  uint32_t uiIndex = 0;
  if (!LookUpObjectMapping(pkEntry->GetKey(), uiIndex) || uiIndex == 0) return RESULT_INVALID_MAPPING;
  uint32_t uiRegisters = 0, uiFloats = 0;
  const uint32_t uiType = GetObjectMappingType(uiIndex, uiRegisters, uiFloats);
  // Only the low byte, which takes the type, is replaced; the higher flag bits, the entry's kind
  // among them, survive.
  pkEntry->SetFlags((pkEntry->GetFlags() & ~0xFFu) | uiType);
  pkEntry->SetInternal(uiIndex);
  pkEntry->SetRegisterCount(uiRegisters);
  return RESULT_OK;
}

// Computes one predefined value into afOut. False means there is nothing to send, either because a
// source such as the renderer, material or fog is missing or because the id is not handled.
// uiResult is written only when the time is missing, so the caller must initialise it. With
// bOperand set, the normal and parallax transforms, map sizes, bump and parallax values and series
// coefficients are refused, and the geometry's tint is not applied.
bool NiD3DShaderConstantMap::PredefinedValue(uint32_t uiId, uint32_t uiExtra, const DrawContext& kContext,
                                             bool bOperand, float afOut[16], uint32_t& uiResult) {
  std::fill(afOut, afOut + 16, 0.0f);
  if (uiId >= 1 && uiId <= ID_TRANSFORM_LAST) {
    if (!m_pkRenderer) return false;
    float afWorld[16], afView[16], afProjection[16], afTemp[16];
    // These are the renderer's matrices as they stand now, not the world transform in kContext, so
    // the renderer must already be set up for this draw.
    ValueMatrix(m_pkRenderer->GetWorldMatrix(), afWorld);
    ValueMatrix(m_pkRenderer->GetViewMatrix(), afView);
    ValueMatrix(m_pkRenderer->GetProjectionMatrix(), afProjection);
    // Ids 1 to 24 are two runs of twelve, the second transposed. Within a run each pair shares a
    // matrix and the second of the pair is inverted. Id 20 gives 19 % 12 = 7 and 7 / 2 = 3, world
    // times view; 19 is odd and 20 is at least 13, so it is inverted and transposed.
    switch (((uiId - 1) % 12) / 2) {
      case 0: std::copy(afProjection, afProjection + 16, afOut); break;
      case 1: std::copy(afView, afView + 16, afOut); break;
      case 2: std::copy(afWorld, afWorld + 16, afOut); break;
      case 3: MatrixProduct(afWorld, afView, afOut); break;
      case 4: MatrixProduct(afView, afProjection, afOut); break;
      default:
        MatrixProduct(afWorld, afView, afTemp);
        MatrixProduct(afTemp, afProjection, afOut);
    }
    MatrixInvertTranspose(afOut, (uiId - 1) % 2 == 1, uiId >= 13);
    return true;
  }
  if ((uiId >= ID_SKIN_WORLD_VIEW && uiId < ID_BONE_MATRIX3) || (uiId >= ID_SKIN_WORLD && uiId <= ID_SKIN_WORLD_LAST)) {
    const float* pfSkinToWorld =
        kContext.pkSkin ? static_cast<const float*>(kContext.pkSkin->GetSkinToWorldWorldToSkin()) : nullptr;
    // Sixteen floats are read below, so a smaller allocation is refused just like a missing one.
    if (!pfSkinToWorld || kContext.pkSkin->GetSkinToWorldAllocSize() < sizeof(float) * 16) return false;
    std::copy(pfSkinToWorld, pfSkinToWorld + 16, afOut);
    // For ids 25 to 32 this unsigned subtraction wraps around, but the block below then assigns
    // uiForm afresh, so the wrapped value is not used.
    uint32_t uiForm = uiId - ID_SKIN_WORLD;
    if (uiId < ID_BONE_MATRIX3) {
      if (!m_pkRenderer) return false;
      float afView[16], afTemp[16];
      ValueMatrix(m_pkRenderer->GetViewMatrix(), afView);
      // Multiplied in the order skin, view, projection, as row vectors need. The product goes
      // through afTemp so that its input is not overwritten while it is being computed.
      MatrixProduct(afOut, afView, afTemp);
      if (uiId >= ID_SKIN_WORLD_VIEW_PROJ) {
        float afProjection[16];
        ValueMatrix(m_pkRenderer->GetProjectionMatrix(), afProjection);
        MatrixProduct(afTemp, afProjection, afOut);
      } else {
        std::copy(afTemp, afTemp + 16, afOut);
      }
      // Both runs of four share this rule: id 31 gives (31 - 25) % 4 = 2, transposed but not
      // inverted.
      uiForm = (uiId - ID_SKIN_WORLD_VIEW) % 4;
    }
    MatrixInvertTranspose(afOut, uiForm % 2 == 1, uiForm >= 2);
    return true;
  }
  const NiTexturingProperty* pkTexturing = kContext.pkState ? kContext.pkState->GetTexturing() : nullptr;
  if ((uiId >= ID_TEX_TRANSFORM_FIRST && uiId <= ID_TEX_TRANSFORM_LAST) ||
      (!bOperand && uiId >= ID_TEX_TRANSFORM_NORMAL && uiId <= ID_TEX_TRANSFORM_PARALLAX_LAST)) {
    // Without a transform the identity stands, neither inverted nor transposed.
    if (ValueTextureTransform(ValueTransformMap(pkTexturing, uiId, uiExtra), afOut)) {
      const uint32_t uiFirst = uiId >= ID_TEX_TRANSFORM_NORMAL ? ID_TEX_TRANSFORM_NORMAL : ID_TEX_TRANSFORM_FIRST;
      // Both starting ids make the form 0 to 3: odd forms are inverted, and forms 2 and 3 are
      // transposed. Id 44 gives 7 % 4 = 3, which is both.
      const uint32_t uiForm = (uiId - uiFirst) % 4;
      MatrixInvertTranspose(afOut, uiForm % 2 == 1, uiForm >= 2);
    }
    return true;
  }
  if (!bOperand && uiId >= ID_TEX_SIZE_FIRST && uiId <= ID_TEX_SIZE_LAST) {
    const NiTexturingProperty::Map* pkMap = ValueSizeMap(pkTexturing, uiId, uiExtra);
    // A map that is switched off or has no texture still succeeds, with a size of zero, so the
    // constant is sent rather than keeping an earlier draw's size.
    const NiTexture* pkTexture = pkMap && pkMap->GetEnabled() ? pkMap->GetTexture() : nullptr;
    if (pkTexture) {
      ValueLanes(afOut, static_cast<float>(pkTexture->GetWidth()), static_cast<float>(pkTexture->GetHeight()), 0, 0);
    }
    return true;
  }
  if (!bOperand && uiId >= ID_BUMP_MATRIX && uiId <= ID_PARALLAX_OFFSET) {
    ValueBumpAndParallax(pkTexturing, uiId, afOut);
    return true;
  }
  const NiMaterialProperty* pkMaterial = kContext.pkState ? kContext.pkState->GetMaterial() : nullptr;
  const NiFogProperty* pkFog = kContext.pkState ? kContext.pkState->GetFog() : nullptr;
  NiColorA kTint(1.0f, 1.0f, 1.0f, 1.0f);
  // The tint stays white, which changes nothing, for operands and for draws without a geometry. It
  // scales diffuse, ambient and emissive colours and their alpha; the specular colour does not use
  // it.
  if (!bOperand && kContext.pkGeometry) kTint = kContext.pkGeometry->GetWorldTint();
  switch (uiId) {
    case ID_MATERIAL_DIFFUSE:
    case ID_MATERIAL_AMBIENT:
    case ID_MATERIAL_EMISSIVE: {
      if (!pkMaterial) return false;
      const NiColor& kColor = uiId == ID_MATERIAL_DIFFUSE   ? pkMaterial->GetDiffuseColor()
                              : uiId == ID_MATERIAL_AMBIENT ? pkMaterial->GetAmbientColor()
                                                            : pkMaterial->GetEmittance();
      ValueLanes(afOut, kColor.r * kTint.r, kColor.g * kTint.g, kColor.b * kTint.b, pkMaterial->GetAlpha() * kTint.a);
      return true;
    }
    case ID_MATERIAL_SPECULAR:
      if (!pkMaterial) return false;
      ValueLanes(afOut, pkMaterial->GetSpecularColor().r, pkMaterial->GetSpecularColor().g,
                 pkMaterial->GetSpecularColor().b, pkMaterial->GetAlpha());
      return true;
    case ID_MATERIAL_POWER:
      if (!pkMaterial) return false;
      std::fill(afOut, afOut + 4, pkMaterial->GetShineness());
      return true;
    case ID_EYE_POS:
    case ID_EYE_DIR: {
      if (!m_pkRenderer) return false;
      const D3DMATRIX& kInverseView = m_pkRenderer->GetInverseViewMatrix();
      // The inverse view matrix takes camera space to world space, so for row vectors its fourth
      // row is the eye position and its third row the viewing axis. The fourth lane is 1 for the
      // point and 0 for the direction, so that a translation affects only the point.
      const float* pfRow = kInverseView.m[uiId == ID_EYE_POS ? 3 : 2];
      ValueLanes(afOut, pfRow[0], pfRow[1], pfRow[2], uiId == ID_EYE_POS ? 1.0f : 0.0f);
      return true;
    }
    case ID_TAYLOR_SIN:
    case ID_TAYLOR_COS:
      if (bOperand) return false;
      std::copy(uiId == ID_TAYLOR_SIN ? TAYLOR_SIN : TAYLOR_COS, (uiId == ID_TAYLOR_SIN ? TAYLOR_SIN : TAYLOR_COS) + 4,
                afOut);
      return true;
    case ID_AMBIENT_LIGHT: {
      float afSum[3] = {0, 0, 0};
      for (const NiEffectState::ListItem* pkItem = kContext.pkEffects ? kContext.pkEffects->GetLights() : nullptr;
           pkItem; pkItem = pkItem->m_pkNext) {
        auto* pkAmbient = NiDynamicCast<NiAmbientLight>(pkItem->m_pkEffect);
        // The cast skips lights that are not ambient. The switch is consulted only for operands.
        if (!pkAmbient || (bOperand && !pkAmbient->GetSwitch())) continue;
        // Each colour is scaled by its own dimmer before being added: red 0.5 at dimmer 0.5 and
        // red 0.2 at dimmer 1 give 0.45. The sum is not clamped, and with no ambient lights the
        // result is black with a fourth lane of 1.
        afSum[0] += pkAmbient->GetAmbientColor().r * pkAmbient->GetDimmer();
        afSum[1] += pkAmbient->GetAmbientColor().g * pkAmbient->GetDimmer();
        afSum[2] += pkAmbient->GetAmbientColor().b * pkAmbient->GetDimmer();
      }
      ValueLanes(afOut, afSum[0], afSum[1], afSum[2], 1.0f);
      return true;
    }
    case ID_FOG_DENSITY:
    case ID_FOG_ALPHA:
      if (!pkFog) return false;
      std::fill(afOut, afOut + 4, uiId == ID_FOG_DENSITY ? pkFog->GetFogDensity() : pkFog->GetFogAlpha());
      return true;
    case ID_FOG_NEAR_FAR:
      if (!pkFog) return false;
      ValueLanes(afOut, pkFog->GetFogStart(), pkFog->GetFogEnd(), 0.0f, 0.0f);
      return true;
    case ID_FOG_COLOR:
      if (!pkFog) return false;
      ValueLanes(afOut, pkFog->GetFogColor().r, pkFog->GetFogColor().g, pkFog->GetFogColor().b, 1.0f);
      return true;
    default:
      break;
  }
  if (uiId >= ID_TIME && uiId <= ID_TIME_SIN_COS_TAN) {
    auto* pkTime = kContext.pkGeometry
                       ? NiDynamicCast<NiFloatExtraData>(kContext.pkGeometry->GetExtraData("RUR_UpdateTime"))
                       : nullptr;
    if (!pkTime) {
      // The one failure that is reported: SetPredefinedValue returns this result, while its other
      // misses return RESULT_OK without sending.
      uiResult = RESULT_UNKNOWN_ENTRY;
      return false;
    }
    const float fTime = pkTime->GetValue();
    const float afTime[5] = {fTime, std::sin(fTime), std::cos(fTime), std::tan(fTime), 0.0f};
    // Id 86 packs the time, sine, cosine and tangent into one register; ids 82 to 85 repeat a
    // single one of them in all four lanes. The time is taken as radians.
    if (uiId == ID_TIME_SIN_COS_TAN) ValueLanes(afOut, afTime[0], afTime[1], afTime[2], afTime[3]);
    else std::fill(afOut, afOut + 4, afTime[uiId - ID_TIME]);
    return true;
  }
  return false;
}

uint32_t NiD3DShaderConstantMap::SetPredefinedValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                                    const DrawContext& kContext) {
  float afValue[16];
  uint32_t uiResult = RESULT_OK;
  // Palettes must branch off first: PredefinedValue does not handle ids 33 to 36, and they would
  // end as a silent success with nothing sent.
  if (pkEntry->GetInternal() >= ID_BONE_MATRIX3 && pkEntry->GetInternal() <= ID_SKIN_BONE_MATRIX4) {
    return SetBonePalette(pkProgram, pkEntry, kContext);
  }
  if (!PredefinedValue(pkEntry->GetInternal(), pkEntry->GetExtra(), kContext, false, afValue, uiResult)) return uiResult;
  return Send(pkProgram, pkEntry, afValue);
}

uint32_t NiD3DShaderConstantMap::SetObjectValue(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                                const DrawContext& kContext) {
  float afValue[16];
  const bool bFound =
      ObjectValue(pkEntry->GetInternal(), pkEntry->GetObjectType(), pkEntry->GetExtra(), kContext, afValue);
  // Sent whether or not the effect was found, because ObjectValue fills in defaults either way.
  // This stops a missing light from leaving the previous draw's values in the registers.
  const uint32_t uiSent = Send(pkProgram, pkEntry, afValue);
  // A failed send takes precedence over the missing effect; RESULT_NO_EFFECT is returned only when
  // the defaults went through.
  return bFound || uiSent != RESULT_OK ? uiSent : RESULT_NO_EFFECT;
}

// Writes a default for the index first and then overwrites it if the effect is a light or texture
// effect that supplies the value. Model-space values go through the inverse of the draw's world
// transform, or the identity when the draw has neither a transform nor a geometry.
bool NiD3DShaderConstantMap::ObjectValue(uint32_t uiIndex, uint32_t uiObjectType, uint32_t uiObjectIndex,
                                         const DrawContext& kContext, float afValue[16]) const {
  NiDynamicEffect* pkEffect = GetDynamicEffectForObject(kContext.pkEffects, uiObjectType, uiObjectIndex);
  auto* pkLight = NiDynamicCast<NiLight>(pkEffect);
  auto* pkTextureEffect = NiDynamicCast<NiTextureEffect>(pkEffect);
  NiTransform kIdentity;
  kIdentity.MakeIdentity();
  const NiTransform& kWorld = ValueWorldOf(kContext, kIdentity);
  NiTransform kInverse;
  kWorld.Invert(kInverse);
  std::fill(afValue, afValue + 16, 0.0f);
  // Defaults first: they stand when the effect is missing or of another kind.
  switch (uiIndex) {
    case OBJ_WORLD_DIRECTION: case OBJ_MODEL_DIRECTION: ValueLanes(afValue, 1, 0, 0, 1); break;
    case OBJ_WORLD_TRANSFORM: case OBJ_MODEL_TRANSFORM: case OBJ_WORLD_PROJECTION_MATRIX:
    case OBJ_MODEL_PROJECTION_MATRIX: case OBJ_WORLD_PROJECTION_TRANSFORM: case OBJ_MODEL_PROJECTION_TRANSFORM:
      std::copy(kValueIdentity, kValueIdentity + 16, afValue);
      break;
    // -1 is the cosine of 180 degrees, so the default cone is open in every direction.
    case OBJ_SPOT_ATTENUATION: ValueLanes(afValue, -1, -1, 0, 0); break;
    case OBJ_ATTENUATION: case OBJ_WORLD_CLIPPING_PLANE: case OBJ_MODEL_CLIPPING_PLANE:
      // As an attenuation this is a constant term of 1 with no linear or quadratic part, hence no
      // falloff with distance.
      ValueLanes(afValue, 1, 0, 0, 0);
      break;
    case OBJ_DIMMER: case OBJ_TEX_COORD_GEN: break;
    default:
      // Reached by the colours, positions and projection translations, indices 2 to 9, 18 and 19,
      // which become zero with a fourth lane of 1.
      if (uiIndex >= 2 && uiIndex <= OBJ_MODEL_PROJECTION_TRANSLATION) afValue[3] = 1.0f;
  }
  if (!pkEffect) return false;
  NiPoint3 kPosition = pkEffect->GetWorldTranslate();
  NiPoint3 kDirection(1, 0, 0);
  auto* pkDirectional = NiDynamicCast<NiDirectionalLight>(pkEffect);
  auto* pkSpot = NiDynamicCast<NiSpotLight>(pkEffect);
  auto* pkPoint = NiDynamicCast<NiPointLight>(pkEffect);
  if (pkDirectional) {
    kDirection = pkDirectional->GetWorldDirection();
    kPosition = kDirection * kDirectionalDistance;
  } else if (pkSpot) {
    kDirection = pkSpot->GetWorldDirection();
  } else if (pkPoint && kContext.pkWorldBound) {
    // A point light shines every way, so its direction is taken from the light to the centre of
    // the draw's bound. Without a bound it stays (1, 0, 0).
    kDirection = kContext.pkWorldBound->m_kCenter - kPosition;
    kDirection.Unitize();
  }
  if (pkLight && uiIndex >= OBJ_DIMMER && uiIndex <= OBJ_SPECULAR) {
    const float fDimmer = pkLight->GetDimmer();
    if (uiIndex == OBJ_DIMMER) {
      ValueLanes(afValue, fDimmer, 0, 0, 0);
    } else {
      // Index 6 gives (6 - 2) % 3 = 1, the diffuse colour, and being above 4 it is scaled by the
      // dimmer.
      const uint32_t uiColor = (uiIndex - 2) % 3;
      const NiColor& kColor = uiColor == 0   ? pkLight->GetAmbientColor()
                              : uiColor == 1 ? pkLight->GetDiffuseColor()
                                             : pkLight->GetSpecularColor();
      const float fScale = uiIndex > OBJ_UNDIMMED_SPECULAR ? fDimmer : 1.0f;
      ValueLanes(afValue, kColor.r * fScale, kColor.g * fScale, kColor.b * fScale, 1.0f);
    }
  } else if (pkLight) {
    switch (uiIndex) {
      case OBJ_WORLD_POSITION: ValueLanes(afValue, kPosition.x, kPosition.y, kPosition.z, 1); break;
      case OBJ_MODEL_POSITION: {
        NiPoint3 kModel = kInverse * kPosition;
        ValueLanes(afValue, kModel.x, kModel.y, kModel.z, 1);
        break;
      }
      case OBJ_WORLD_DIRECTION: ValueLanes(afValue, kDirection.x, kDirection.y, kDirection.z, 1); break;
      case OBJ_MODEL_DIRECTION: {
        // Only the rotation is applied, as a direction must not be moved by the translation; the
        // position above uses the whole inverse.
        NiPoint3 kModel = kInverse.m_Rotate * kDirection;
        ValueLanes(afValue, kModel.x, kModel.y, kModel.z, 1);
        break;
      }
      // A transform's 4x4 carries its scale, as the renderer's own world
      // matrix does: a scaled geometry's model-space light needs it.
      case OBJ_WORLD_TRANSFORM: {
        NiTransform kLight = pkEffect->GetWorldTransform();
        // For a directional light this swaps in the distant position computed above; other lights
        // get their own translation back.
        kLight.m_Translate = kPosition;
        ValueMatrix(NiDX9Renderer::WorldMatrix(kLight), afValue);
        break;
      }
      case OBJ_MODEL_TRANSFORM:
        ValueMatrix(NiDX9Renderer::WorldMatrix(kInverse * pkEffect->GetWorldTransform()), afValue);
        break;
      case OBJ_SPOT_ATTENUATION:
        if (pkSpot) {
          // The angles are held in degrees and sent as cosines, inner cone first: 60 degrees
          // becomes 0.5.
          ValueLanes(afValue, std::cos(pkSpot->GetInnerSpotAngle() * kDegreesToRadians),
                     std::cos(pkSpot->GetSpotAngle() * kDegreesToRadians), pkSpot->GetSpotExponent(), 0);
        }
        break;
      case OBJ_ATTENUATION:
        if (pkPoint) {
          ValueLanes(afValue, pkPoint->GetConstantAttenuation(), pkPoint->GetLinearAttenuation(),
                     pkPoint->GetQuadraticAttenuation(), 0);
        }
        break;
      default:
        break;
    }
  } else if (pkTextureEffect) {
    const NiPoint3& kTranslation = pkTextureEffect->GetWorldProjectionTranslation();
    const NiPoint3 kModelTranslation = kInverse * kTranslation;
    // The transpose of the world rotation is its inverse, so this expresses the projection in
    // model space without a general matrix inversion.
    const NiMatrix3 kModelProjection = kWorld.m_Rotate.TransposedProduct(pkTextureEffect->GetWorldProjectionMatrix());
    const bool bClipping = pkTextureEffect->GetClippingPlaneEnable();
    const NiPlane& kPlane = pkTextureEffect->GetWorldClippingPlane();
    switch (uiIndex) {
      case OBJ_WORLD_PROJECTION_MATRIX:
        ValueRotationTranslation(pkTextureEffect->GetWorldProjectionMatrix(), NiPoint3(0, 0, 0), afValue);
        break;
      case OBJ_MODEL_PROJECTION_MATRIX: ValueRotationTranslation(kModelProjection, NiPoint3(0, 0, 0), afValue); break;
      case OBJ_WORLD_PROJECTION_TRANSLATION: ValueLanes(afValue, kTranslation.x, kTranslation.y, kTranslation.z, 1); break;
      case OBJ_MODEL_PROJECTION_TRANSLATION:
        ValueLanes(afValue, kModelTranslation.x, kModelTranslation.y, kModelTranslation.z, 1);
        break;
      case OBJ_WORLD_CLIPPING_PLANE:
        if (bClipping) {
          ValueLanes(afValue, kPlane.m_kNormal.x, kPlane.m_kNormal.y, kPlane.m_kNormal.z, kPlane.m_fConstant);
        } else {
          // An effect with clipping switched off gets an all-zero plane, which differs from the
          // (1, 0, 0, 0) default left when there is no effect.
          ValueLanes(afValue, 0, 0, 0, 0);
        }
        break;
      case OBJ_MODEL_CLIPPING_PLANE:
        if (bClipping) {
          // A point of the plane and its normal taken into model space.
          const NiPoint3 kNormal = kInverse.m_Rotate * kPlane.m_kNormal;
          // The normal times the constant lies on the plane when the normal has unit length. With
          // a world translation of (0, 0, 2), normal (0, 0, 1) and constant 5, the point (0, 0, 5)
          // becomes (0, 0, 3) and the model constant is 3.
          const float fConstant = kNormal.Dot(kInverse * (kPlane.m_kNormal * kPlane.m_fConstant));
          ValueLanes(afValue, kNormal.x, kNormal.y, kNormal.z, fConstant);
        } else {
          ValueLanes(afValue, 0, 0, 0, 0);
        }
        break;
      case OBJ_WORLD_PROJECTION_TRANSFORM:
        ValueRotationTranslation(pkTextureEffect->GetWorldProjectionMatrix(), kTranslation, afValue);
        break;
      case OBJ_MODEL_PROJECTION_TRANSFORM:
        ValueRotationTranslation(kModelProjection, kModelTranslation, afValue);
        break;
      case OBJ_TEX_COORD_GEN: {
        const uint32_t uiMode = pkTextureEffect->GetTextureCoordGen();
        // Maps the generation mode to a number in the first lane: 0 and 1 give 2, 2 and 3 give 3,
        // 4 gives 1, and anything higher gives 0.
        afValue[0] = uiMode == 2 || uiMode == 3 ? 3.0f : uiMode == 4 ? 1.0f : uiMode <= 1 ? 2.0f : 0.0f;
        break;
      }
      default:
        break;
    }
  }
  // An effect of the wrong kind for the index also counts as found; the defaults stand and
  // SetObjectValue does not report RESULT_NO_EFFECT.
  return true;
}

// Sends the matrices of the bones used by the current skin partition, in partition order, so slot
// i of the palette holds the matrix of bone m_pusBones[i]. A draw without a skin, matrices or
// partition bones sends nothing and still succeeds; a null program gives RESULT_REFUSED once the
// palette is packed.
uint32_t NiD3DShaderConstantMap::SetBonePalette(NiD3DShaderProgram* pkProgram, NiConstantMapEntry* pkEntry,
                                                const DrawContext& kContext) {
  const NiSkinPartition::Partition* pkPartition = kContext.pkBuffers ? kContext.pkBuffers->GetPartition() : nullptr;
  const NiSkinInstance* pkSkin = kContext.pkSkin;
  const auto* pfMatrices = pkSkin ? static_cast<const float*>(pkSkin->GetBoneMatrices()) : nullptr;
  if (!pfMatrices || !pkPartition || !pkPartition->m_pusBones) return RESULT_OK;
  const uint32_t uiRegisters = pkSkin->GetBoneMatrixRegisters();
  const uint32_t uiBones = pkPartition->m_usBones;
  const size_t stBoneFloats = static_cast<size_t>(uiRegisters) * 4;
  // The number of whole matrices the allocation holds. At three registers a bone a matrix is 12
  // floats or 48 bytes, so 2400 bytes hold 50 and bone numbers 0 to 49 are valid. The test avoids
  // dividing by zero when no registers are set.
  const size_t stMatrices = stBoneFloats ? pkSkin->GetBoneMatrixAllocSize() / (stBoneFloats * sizeof(float)) : 0;
  // The partition's bone numbers come from a file: a bone past the
  // instance's matrices gets a zero matrix instead of a read past them.
  m_kPacked.assign(uiBones * stBoneFloats, 0.0f);
  for (uint32_t i = 0; i < uiBones; ++i) {
    const uint16_t usBone = pkPartition->m_pusBones[i];
    if (usBone >= stMatrices) continue;
    std::copy(pfMatrices + usBone * stBoneFloats, pfMatrices + (usBone + 1) * stBoneFloats,
              m_kPacked.begin() + i * stBoneFloats);
  }
  return pkProgram && pkProgram->SetShaderConstantArray(pkEntry, m_kPacked.data(), uiBones, uiRegisters)
             ? RESULT_OK
             : RESULT_REFUSED;
}
