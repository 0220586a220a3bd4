// The engine values of predefined effect parameters: transforms, skinning,
// texture transforms and sizes, material, fog, time and the renderer's
// other per-draw values.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/render/NiDX9Renderer.h"
#include "engine/scene/NiMaterialProperty.h"
#include "engine/scene/NiPropertyState.h"
#include "engine/scene/NiSkinInstance.h"
#include "engine/scene/NiTexture.h"
#include "engine/scene/NiTextureTransform.h"
#include "engine/scene/NiTexturingProperty.h"
#include "engine/shaderlib/NiD3DXEffectParameter.h"
#include "platform/d3dx/D3DXMath.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

// The numbers carry meaning. Matrix families take four consecutive codes, one per variant, so the
// offset from the family's start gives the variant and, divided by four, the family. Moving a code
// breaks the range tests and this arithmetic.
enum EffectPredefined : uint32_t {
  kEffectLastCamera = 24,
  kEffectSkinWorldView = 25,
  kEffectSkinWorldViewProj = 29,
  kEffectBoneMatrix3 = 33,
  kEffectBoneMatrix4 = 34,
  kEffectSkinBoneMatrix3 = 35,
  kEffectSkinBoneMatrix4 = 36,
  kEffectTexTransformFirst = 37,
  kEffectTexTransformDecal = 61,
  kEffectTexTransformShader = 65,
  kEffectTexTransformLast = 68,
  kEffectLightFirst = 69,
  kEffectLightLast = 72,
  kEffectMaterialAmbient = 74,
  kEffectMaterialEmissive = 76,
  kEffectMaterialPower = 77,
  kEffectTime = 82,
  kEffectTanTime = 85,
  kEffectTexTransformNormal = 88,
  kEffectTexTransformParallax = 92,
  kEffectTexTransformParallaxLast = 95,
  kEffectSkinWorld = 96,
  kEffectSkinWorldLast = 99,
  kEffectBumpMatrix = 104,
  kEffectBumpLuma = 105,
  kEffectParallaxOffset = 106,
  kEffectTexSizeFirst = 107,
  kEffectTexSizeDecal = 115,
  kEffectTexSizeShader = 116,
};

// The 4x4 scratch palette bone parameters are assembled in.
std::vector<D3DXMATRIX>& EffectBonePalette() {
  // Built on first use and reused by later draws, so its contents hold only until the next bone
  // parameter is set.
  static std::vector<D3DXMATRIX> s_kPalette;
  return s_kPalette;
}

D3DXMATRIX EffectIdentity() {
  D3DXMATRIX matrix{};
  for (int i = 0; i < 4; ++i) matrix.m[i][i] = 1.0f;
  return matrix;
}

// Variant 0 plain, 1 inverse, 2 transposed, 3 both.
bool EffectSetMatrixVariant(ID3DXEffect* effect, D3DXHANDLE handle, const D3DXMATRIX& matrix, uint32_t variant) {
  D3DXMATRIX value = matrix;
  // D3DXMatrixInverse returns null for a matrix that has no inverse; the effect then keeps its
  // earlier value and the caller gets false.
  if ((variant & 1) && !D3DXMatrixInverse(&value, nullptr, &matrix)) return false;
  const HRESULT written =
      (variant & 2) ? effect->SetMatrixTranspose(handle, &value) : effect->SetMatrix(handle, &value);
  return SUCCEEDED(written);
}

bool EffectSetVector(ID3DXEffect* effect, D3DXHANDLE handle, float x, float y, float z, float w) {
  const D3DXVECTOR4 vector{x, y, z, w};
  return SUCCEEDED(effect->SetVector(handle, &vector));
}

// The texturing property's map of a family (base ... parallax by map slot,
// decals and shader maps by index).
const NiTexturingProperty::Map* EffectFamilyMap(const NiPropertyState* state, uint32_t slot, bool decal, bool shader,
                                                uint32_t index) {
  // A missing state or texturing property ends in null, which the callers turn into neutral
  // values.
  const NiTexturingProperty* texturing = state ? state->GetTexturing() : nullptr;
  if (!texturing) return nullptr;
  if (shader) return texturing->GetShaderMapAt(index);
  if (decal) {
    // The index is checked against the decal count before it is offset by DECAL_BASE, so one past
    // the last decal yields null.
    return index < texturing->GetDecalMapCount() ? texturing->GetMapAt(NiTexturingProperty::DECAL_BASE + index)
                                                 : nullptr;
  }
  return texturing->GetMapAt(slot);
}

// A texture transform as a 4x4 for row vectors: the translation in the
// third row for fixed-function coordinates, in the fourth for programs.
D3DXMATRIX EffectTextureTransform(const NiTexturingProperty::Map* map, bool program) {
  // Without a map or a transform the identity is returned, which leaves the coordinates unchanged.
  D3DXMATRIX out = EffectIdentity();
  NiTextureTransform* transform = map ? map->GetTextureTransform() : nullptr;
  if (!transform) return out;
  const NiMatrix3& m = transform->GetMatrix();
  for (int row = 0; row < 2; ++row) {
    // Row and column are swapped because the result multiplies row vectors: entry (0, 1) of the
    // engine's matrix lands in m[1][0].
    for (int column = 0; column < 2; ++column) out.m[row][column] = m.GetEntry(column, row);
  }
  // Row 2 is scaled by the third coordinate and row 3 by the fourth, so the translation must sit
  // in the row whose coordinate is 1.
  const int translation = program ? 3 : 2;
  out.m[translation][0] = m.GetEntry(0, 2);
  out.m[translation][1] = m.GetEntry(1, 2);
  return out;
}

}  // namespace

NiTexture* NiD3DXEffectParameter::SlotTexture(const NiPropertyState* state) const {
  const bool shader = m_uiTextureSlot >= SLOT_SHADER;
  // Shader codes also lie above SLOT_DECAL, so they have to be ruled out first.
  const bool decal = !shader && m_uiTextureSlot >= SLOT_DECAL;
  const NiTexturingProperty::Map* map =
      EffectFamilyMap(state, (m_uiTextureSlot >> 20) - 2, decal, shader, m_uiTextureSlot & 0xFFFF);
  return map ? map->GetTexture() : nullptr;
}

void NiD3DXEffectParameter::ReleaseBoneMatrixScratch() {
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  // The palette grows again if a bone parameter is set later.
  std::vector<D3DXMATRIX>().swap(EffectBonePalette());
}

// Starts from the skin-to-world matrix, appends view and projection as the code demands, and
// applies the inverse or transpose to the finished product.
bool NiD3DXEffectParameter::SetSkinValue(ID3DXEffect* effect, const DrawArgs& args) const {
  const NiSkinInstance* skin = args.context.pkSkin;
  // A draw without a skin counts as success although nothing is written, unlike SetBonePalette,
  // which reports false.
  if (!skin || !args.renderer) return true;
  // The skin-to-world matrix the renderer kept with the bone matrices, else
  // the draw's world transform.
  D3DXMATRIX skinToWorld;
  // The size test keeps the copy below from reading past a buffer smaller than one 4x4 matrix.
  if (skin->GetSkinToWorldWorldToSkin() && skin->GetSkinToWorldAllocSize() >= sizeof(D3DXMATRIX)) {
    std::memcpy(&skinToWorld, skin->GetSkinToWorldWorldToSkin(), sizeof(skinToWorld));
  } else {
    const D3DMATRIX world = NiDX9Renderer::WorldMatrix(args.context.pkWorld ? *args.context.pkWorld : NiTransform());
    std::memcpy(&skinToWorld, &world, sizeof(skinToWorld));
  }
  uint32_t variant = 0;
  D3DXMATRIX value = skinToWorld;
  if (m_uiPredefined >= kEffectSkinWorld) {
    variant = m_uiPredefined - kEffectSkinWorld;
  } else {
    // Both view families start a multiple of four after 25, so one formula serves them: code 30
    // gives (30 - 25) % 4 = 1, the inverse, and being at least 29 it also gets the projection.
    variant = (m_uiPredefined - kEffectSkinWorldView) % 4;
    const D3DXMATRIX view = MatrixFrom(&args.renderer->GetViewMatrix().m[0][0]);
    // Row vectors are transformed from left to right, so view follows skin-to-world and projection
    // comes last.
    D3DXMatrixMultiply(&value, &skinToWorld, &view);
    if (m_uiPredefined >= kEffectSkinWorldViewProj) {
      const D3DXMATRIX projection = MatrixFrom(&args.renderer->GetProjectionMatrix().m[0][0]);
      D3DXMatrixMultiply(&value, &value, &projection);
    }
  }
  return EffectSetMatrixVariant(effect, m_hParameter, value, variant);
}

// Gathers the partition's bones from the skin's matrix buffer into the shared palette and uploads
// them in one call.
bool NiD3DXEffectParameter::SetBonePalette(ID3DXEffect* effect, const DrawArgs& args) const {
  const NiSkinInstance* skin = args.context.pkSkin;
  const NiSkinPartition::Partition* partition = args.partition;
  if (!skin || !partition || !skin->GetBoneMatrices()) return false;
  const uint32_t rows = (m_uiPredefined == kEffectBoneMatrix3 || m_uiPredefined == kEffectSkinBoneMatrix3) ? 3 : 4;
  const uint32_t registers = skin->GetBoneMatrixRegisters();
  // The parameter's own size limits the upload: 20 bones with a register count of 16 send 16. A
  // count of 0 is treated as 1.
  const uint32_t bones = std::min<uint32_t>(partition->m_usBones, std::max<uint32_t>(m_uiRegisterCount, 1));
  std::vector<D3DXMATRIX>& palette = EffectBonePalette();
  // The palette only grows here; entries beyond the current bones may be stale, but the upload
  // stops before them.
  if (palette.size() < bones) palette.resize(bones);
  const auto* matrices = static_cast<const float*>(skin->GetBoneMatrices());
  // Each register is four floats, 16 bytes, so 1920 bytes at 3 registers per bone hold 40 bones.
  // The maximum avoids a division by zero.
  const uint32_t available = skin->GetBoneMatrixAllocSize() / (16 * std::max<uint32_t>(registers, 1));
  for (uint32_t i = 0; i < bones; ++i) {
    // The partition's list turns its local bone number into the skin's; without a list both are
    // the same.
    const uint32_t bone = partition->m_pusBones ? partition->m_pusBones[i] : i;
    D3DXMATRIX& out = palette[i];
    out = EffectIdentity();
    // A bone outside the buffer stays at the identity set above instead of reading past the end.
    if (bone >= available) continue;
    // Stops at the smaller of the rows wanted and the registers stored, so a fourth row that the
    // skin does not store remains that of the identity. Bone 5 at 3 registers has its row 1 at
    // float (15 + 1) * 4 = 64.
    for (uint32_t row = 0; row < rows && row < registers; ++row) {
      std::memcpy(out.m[row], matrices + (bone * registers + row) * 4, 4 * sizeof(float));
    }
    if (rows == 3) out.m[3][0] = out.m[3][1] = out.m[3][2] = 0.0f, out.m[3][3] = 1.0f;
  }
  // Each copied register is a row here and becomes a column of the effect's matrix through the
  // transpose.
  return SUCCEEDED(effect->SetMatrixTransposeArray(m_hParameter, palette.data(), bones));
}

// Expects a code from the map ranges that SetPredefinedValue tests; whatever the earlier branches
// do not take is handled as a texture size.
bool NiD3DXEffectParameter::SetMapValue(ID3DXEffect* effect, const DrawArgs& args) const {
  const NiPropertyState* state = args.context.pkState;
  const uint32_t id = m_uiPredefined;
  if ((id >= kEffectTexTransformFirst && id <= kEffectTexTransformLast) ||
      (id >= kEffectTexTransformNormal && id <= kEffectTexTransformParallaxLast)) {
    // Code 46 gives family (46 - 37) / 4 = 2 and variant 1, the inverse. Code 93 counts from 88
    // instead: family 1, the parallax map, again inverse.
    const uint32_t first = id <= kEffectTexTransformLast ? kEffectTexTransformFirst : kEffectTexTransformNormal;
    const uint32_t family = (id - first) / 4;
    const bool decal = id >= kEffectTexTransformDecal && id < kEffectTexTransformShader;
    const bool shader = id >= kEffectTexTransformShader && id <= kEffectTexTransformLast;
    uint32_t slot = family;
    // In the first range the family number is the map slot itself; the second range has to name
    // its two slots.
    if (first == kEffectTexTransformNormal) slot = family == 0 ? NiTexturingProperty::NORMAL_INDEX
                                                               : NiTexturingProperty::PARALLAX_INDEX;
    const NiTexturingProperty::Map* map = EffectFamilyMap(state, slot, decal, shader, m_uiIndex);
    return EffectSetMatrixVariant(effect, m_hParameter, EffectTextureTransform(map, args.passHasVertexShader),
                                  (id - first) % 4);
  }
  if (id == kEffectBumpMatrix || id == kEffectBumpLuma) {
    // The cast gives null both for an absent map and for a map of another class, so both cases
    // take the defaults below.
    const auto* bump = dynamic_cast<const NiTexturingProperty::BumpMap*>(
        EffectFamilyMap(state, NiTexturingProperty::BUMP_INDEX, false, false, 0));
    if (id == kEffectBumpMatrix) {
      return bump ? EffectSetVector(effect, m_hParameter, bump->m_fBumpMat00, bump->m_fBumpMat01,
                                    bump->m_fBumpMat10, bump->m_fBumpMat11)
                  : EffectSetVector(effect, m_hParameter, 1, 1, 1, 1);
    }
    // Offset goes in x and scale in y; the default 0 and 1 leaves luminance unchanged.
    return bump ? EffectSetVector(effect, m_hParameter, bump->m_fLumaOffset, bump->m_fLumaScale, 0, 0)
                : EffectSetVector(effect, m_hParameter, 0, 1, 0, 0);
  }
  if (id == kEffectParallaxOffset) {
    const auto* parallax = dynamic_cast<const NiTexturingProperty::ParallaxMap*>(
        EffectFamilyMap(state, NiTexturingProperty::PARALLAX_INDEX, false, false, 0));
    return SUCCEEDED(effect->SetFloat(m_hParameter, parallax ? parallax->m_fParallaxOffset : 0.0f));
  }
  // Texture sizes: base ... parallax, decal, shader.
  const uint32_t family = id - kEffectTexSizeFirst;
  // The family doubles as the slot for the plain maps; for the decal and shader codes it is
  // ignored and m_uiIndex selects the map.
  const NiTexturingProperty::Map* map =
      EffectFamilyMap(state, family, id == kEffectTexSizeDecal, id == kEffectTexSizeShader, m_uiIndex);
  const NiTexture* texture = map ? map->GetTexture() : nullptr;
  // A missing texture writes zeros, so the size of a previously drawn texture does not linger in
  // the effect.
  return texture ? EffectSetVector(effect, m_hParameter, static_cast<float>(texture->GetWidth()),
                                   static_cast<float>(texture->GetHeight()), 0, 0)
                 : EffectSetVector(effect, m_hParameter, 0, 0, 0, 0);
}

// Sorts the code by range to the skin, bone or map setter, handles material colours itself and
// asks the renderer's constant map for the rest. The range tests must precede that last step.
bool NiD3DXEffectParameter::SetPredefinedValue(ID3DXEffect* effect, const DrawArgs& args) {
  const uint32_t id = m_uiPredefined;
  if (!effect) return false;
  if ((id >= kEffectSkinWorldView && id < kEffectBoneMatrix3) || (id >= kEffectSkinWorld && id <= kEffectSkinWorldLast)) {
    return SetSkinValue(effect, args);
  }
  if (id >= kEffectBoneMatrix3 && id <= kEffectSkinBoneMatrix4) return SetBonePalette(effect, args);
  if ((id >= kEffectTexTransformFirst && id <= kEffectTexTransformLast) ||
      (id >= kEffectTexTransformNormal && id <= kEffectTexTransformParallaxLast) ||
      (id >= kEffectBumpMatrix && id <= kEffectTexSizeShader)) {
    return SetMapValue(effect, args);
  }
  // Light codes report success without writing a value here.
  if (id >= kEffectLightFirst && id <= kEffectLightLast) return true;
  if (id == kEffectMaterialAmbient || id == kEffectMaterialEmissive) {
    const NiMaterialProperty* material = args.context.pkState ? args.context.pkState->GetMaterial() : nullptr;
    if (!material) return false;
    const NiColor& colour = id == kEffectMaterialAmbient ? material->GetAmbientColor() : material->GetEmittance();
    // The material's alpha travels as the fourth component of either colour.
    return EffectSetVector(effect, m_hParameter, colour.r, colour.g, colour.b, material->GetAlpha());
  }
  // The rest is the renderer's own per-draw value.
  float value[16];
  uint32_t result = 0;
  // The buffer starts uninitialised, so it may be read only after this call succeeds.
  if (!args.values || !args.values->PredefinedValue(id, 0, args.context, false, value, result)) return false;
  // Codes up to 24 are sent as full matrices exactly as delivered, with no variant applied here.
  if (id <= kEffectLastCamera) {
    const D3DXMATRIX matrix = MatrixFrom(value);
    return SUCCEEDED(effect->SetMatrix(m_hParameter, &matrix));
  }
  if (id == kEffectMaterialPower || (id >= kEffectTime && id <= kEffectTanTime)) {
    return SUCCEEDED(effect->SetFloat(m_hParameter, value[0]));
  }
  return EffectSetVector(effect, m_hParameter, value[0], value[1], value[2], value[3]);
}
