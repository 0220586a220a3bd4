/*
 * Carries one effect parameter from its parsed description to the value written into the effect at
 * each draw. Initialize records where the value comes from and either registers a global value or
 * adds an attribute with the default; LinkHandle then finds the parameter in a compiled effect.
 * SetParameter picks the source by the recorded fields, fetches the value from the draw arguments,
 * geometry, globals or a texture, and reports a result code. Shutdown gives back the global
 * registration and the loaded texture.
 */
#include "engine/shaderlib/NiD3DXEffectParameter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/render/NiDX9Renderer.h"
#include "engine/render/NiDX9TextureBinder.h"
#include "engine/scene/NiBooleanExtraData.h"
#include "engine/scene/NiColorExtraData.h"
#include "engine/scene/NiFloatExtraData.h"
#include "engine/scene/NiFloatsExtraData.h"
#include "engine/scene/NiGeometry.h"
#include "engine/scene/NiIntegerExtraData.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/scene/NiTextureEffect.h"
#include "engine/shaderlib/NiD3DXEffectAttributeList.h"
#include "engine/shaderlib/NiD3DXEffectParameterDesc.h"
#include "platform/d3d9/IDirect3DBaseTexture9.h"
#include "platform/d3d9/IDirect3DCubeTexture9.h"
#include "platform/d3d9/IDirect3DTexture9.h"
#include "platform/d3dx/D3DXTexture.h"
#include "platform/d3dx/ID3DXEffect.h"

namespace {

using Attr = NiShaderAttributeInfo;

struct EffectSlotName {
  const char* name;
  uint32_t code;
};
const EffectSlotName kEffectSlotNames[] = {{"base", 0x200000},   {"dark", 0x300000},   {"detail", 0x400000},
                                           {"gloss", 0x500000},  {"glow", 0x600000},   {"bump", 0x700000},
                                           {"normal", 0x800000}, {"parallax", 0x900000}};

// Turns a texture map name into a slot code: "glow" gives 0x600000 whatever the index, and "decal"
// with index 2 gives SLOT_DECAL + 2. Any other name, matched with case, counts as a shader map.
// The index is cut to 16 bits so that it cannot spill into the slot part of the code.
uint32_t EffectSlotCode(const std::string& map, int32_t index) {
  for (const EffectSlotName& slot : kEffectSlotNames) {
    if (map == slot.name) return slot.code;
  }
  const uint32_t low = static_cast<uint32_t>(index) & 0xFFFF;
  return (map == "decal" ? NiD3DXEffectParameter::SLOT_DECAL : NiD3DXEffectParameter::SLOT_SHADER) + low;
}

// A range counts when no maximum is below its minimum and one is above.
bool EffectRangeUsed(const float* low, const float* high, uint32_t count) {
  bool above = false;
  for (uint32_t i = 0; i < count; ++i) {
    if (high[i] < low[i]) return false;
    above = above || high[i] > low[i];
  }
  return above;
}

// The numbers a stored value offers: a global constant's bytes as floats,
// or the geometry's extra data of the name.
struct EffectStoredValue {
  // Holds at most the first sixteen floats, zero beyond `count`.
  float values[16] = {};
  uint32_t count = 0;
  // Colour extra data: the alpha may be dropped.
  bool colour = false;
  // The whole value, which may run past the sixteen floats above and is what arrays are read from.
  // It is borrowed from the global or the extra data, or points at `values` of this same object,
  // so a copy of the struct must not outlive the original.
  const void* bytes = nullptr;
  uint32_t size = 0;
};

}  // namespace

// Reads sixteen floats whatever the caller holds, so a shorter value must be widened first, as
// SetStoredValue does.
D3DXMATRIX NiD3DXEffectParameter::MatrixFrom(const float* values) {
  D3DXMATRIX matrix;
  std::memcpy(&matrix, values, sizeof(matrix));
  return matrix;
}

NiD3DXEffectParameter::~NiD3DXEffectParameter() { Shutdown(); }

bool NiD3DXEffectParameter::IsTimeParameter() const {
  return m_uiPredefined >= 82 && m_uiPredefined <= 86;
}

void NiD3DXEffectParameter::RegisterGlobal(uint32_t type, uint32_t size, const void* data) {
  // The result is kept so that Shutdown unregisters the name just when this parameter's own
  // registration succeeded.
  m_bGlobalRegistered = NiShaderFactory::RegisterGlobalValue(m_kName, type, size, data);
}

// Sets the fields that SetParameter later chooses by, and returns false when the description names
// no usable source. Global values go to the shader factory under the parameter's name; others
// become attributes, which SetStoredValue looks up as extra data of that name on the geometry.
bool NiD3DXEffectParameter::Initialize(const NiD3DXEffectParameterDesc& desc, NiD3DXEffectAttributeList& attributes) {
  m_kName = desc.name.c_str();
  m_bGlobal = desc.global;
  m_uiKind = desc.kind;
  const std::string& name = desc.name;
  switch (desc.kind) {
    case NiD3DXEffectParameterDesc::KIND_MATRIX: {
      const auto& matrix = static_cast<const NiD3DXEffectParameterMatrixDesc&>(desc);
      m_uiColumns = matrix.columns;
      m_uiRows = matrix.rows;
      m_uiValueCount = matrix.rows * matrix.columns;
      if (matrix.rows == 3 && matrix.columns == 3) {
        // Nine floats in rows of three, as every other matrix3 value.
        float rows[9];
        // The source has rows of four floats, so the fourth of each is skipped: i = 5 reads (5 /
        // 3) * 4 + 5 % 3 = 6, the third float of the second row.
        for (uint32_t i = 0; i < 9; ++i) rows[i] = matrix.value[(i / 3) * 4 + i % 3];
        if (m_bGlobal) RegisterGlobal(Attr::ATTRIB_MATRIX3, sizeof(rows), rows);
        else attributes.AddMatrix3(name, matrix.hidden, rows);
      } else if (m_bGlobal) {
        RegisterGlobal(Attr::ATTRIB_MATRIX4, sizeof(matrix.value), matrix.value);
      } else {
        attributes.AddMatrix4(name, matrix.hidden, matrix.value);
      }
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_VECTOR: {
      const auto& vector = static_cast<const NiD3DXEffectParameterVectorDesc&>(desc);
      m_uiValueCount = std::min<uint32_t>(vector.elements, 4);
      const bool ranged = EffectRangeUsed(vector.minimum, vector.maximum, m_uiValueCount);
      const float* low = ranged ? vector.minimum : nullptr;
      const float* high = ranged ? vector.maximum : nullptr;
      if (vector.colour) {
        if (m_bGlobal) RegisterGlobal(Attr::ATTRIB_COLOR, m_uiValueCount * 4, vector.value);
        else attributes.AddColor(name, vector.hidden, m_uiValueCount == 3 ? 3 : 4, vector.value, low, high);
        return true;
      }
      // Kind 1 gives width 3, and a global is then registered as ATTRIB_POINT2 + 1 with 12 bytes.
      // This needs the point attribute types to stay consecutive.
      const uint32_t width = vector.GetVectorKind() + 2;
      if (m_bGlobal) RegisterGlobal(Attr::ATTRIB_POINT2 + width - 2, width * 4, vector.value);
      else attributes.AddPoint(name, vector.hidden, width, vector.value, low, high);
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_FLOAT: {
      const auto& value = static_cast<const NiD3DXEffectParameterFloatDesc&>(desc);
      m_uiValueCount = 1;
      // Equal limits or a maximum of 0 mean no range, and 0, 0 is passed on in their place.
      const bool ranged = value.minimum != value.maximum && value.maximum != 0.0f;
      if (m_bGlobal) RegisterGlobal(Attr::ATTRIB_FLOAT, 4, &value.value);
      else attributes.AddFloat(name, value.hidden, value.value, ranged ? value.minimum : 0, ranged ? value.maximum : 0);
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_BOOLEAN: {
      const auto& value = static_cast<const NiD3DXEffectParameterBooleanDesc&>(desc);
      m_uiValueCount = 1;
      if (m_bGlobal) RegisterGlobal(Attr::ATTRIB_BOOL, 1, &value.value);
      else attributes.AddBoolean(name, value.hidden, value.value);
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_INTEGER: {
      const auto& value = static_cast<const NiD3DXEffectParameterIntegerDesc&>(desc);
      m_uiValueCount = 1;
      const bool ranged = value.minimum != value.maximum && value.maximum != 0;
      if (m_bGlobal) {
        RegisterGlobal(Attr::ATTRIB_UNSIGNEDINT, 4, &value.value);
      } else {
        // The cast keeps the bits, so -1 travels as 0xFFFFFFFF and reads as -1 again once taken as
        // signed.
        attributes.AddUnsignedInt(name, value.hidden, static_cast<uint32_t>(value.value),
                                  ranged ? static_cast<uint32_t>(value.minimum) : 0,
                                  ranged ? static_cast<uint32_t>(value.maximum) : 0);
      }
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_TEXTURE:
      return InitializeTexture(desc, attributes);
    case NiD3DXEffectParameterDesc::KIND_PREDEFINED: {
      const auto& predefined = static_cast<const NiD3DXEffectParameterPredefinedDesc&>(desc);
      // No attribute is added for a predefined or object parameter, since its value is worked out
      // from the draw arguments at each draw.
      m_uiPredefined = predefined.mapping;
      m_uiRegisterCount = predefined.registerCount;
      m_uiIndex = static_cast<uint32_t>(predefined.mapIndex);
      m_uiValueCount = 1;
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_OBJECT: {
      const auto& object = static_cast<const NiD3DXEffectParameterObjectDesc&>(desc);
      m_uiObjectMapping = object.mapping;
      m_uiObjectType = object.objectType;
      m_uiIndex = object.objectIndex;
      m_uiValueCount = 1;
      return true;
    }
    case NiD3DXEffectParameterDesc::KIND_ARRAY: {
      const auto& array = static_cast<const NiD3DXEffectParameterArrayDesc&>(desc);
      m_uiValueCount = array.elements;
      const uint32_t kinds[] = {Attr::ATTRIB_FLOAT, Attr::ATTRIB_POINT2, Attr::ATTRIB_POINT3, Attr::ATTRIB_POINT4,
                                Attr::ATTRIB_COLOR};
      // The element kind indexes the table directly, so it must stay within 0 to 4 and the table
      // must keep the order of the kinds.
      const uint32_t type = kinds[array.GetElementKind()];
      const uint32_t size = array.GetElementSize();
      const uint32_t count = std::min(array.elements, NiD3DXEffectParameterArrayDesc::MAX_ROWS);
      // The limit test covers the floats of the kept elements: three elements of one row by four
      // columns give 12. Both caps keep the reads inside the fixed arrays of the description.
      const uint32_t floats = std::min(array.rows * array.columns * count, NiD3DXEffectParameterArrayDesc::MAX_FLOATS);
      const bool ranged = EffectRangeUsed(array.minimum, array.maximum, floats);
      if (m_bGlobal) {
        RegisterGlobal(Attr::ATTRIB_ARRAY, size * count, array.values);
      } else {
        attributes.AddArray(name, array.hidden, array.values, count, size, type, ranged ? array.minimum : nullptr,
                            ranged ? array.maximum : nullptr);
      }
      return true;
    }
    default:
      return false;
  }
}

bool NiD3DXEffectParameter::InitializeTexture(const NiD3DXEffectParameterDesc& desc,
                                              NiD3DXEffectAttributeList& attributes) {
  const auto& texture = static_cast<const NiD3DXEffectParameterTextureDesc&>(desc);
  if (m_bGlobal) RegisterGlobal(Attr::ATTRIB_TEXTURE, sizeof(texture.texture), &texture.texture);
  m_uiObjectType = texture.objectType;
  m_uiIndex = texture.objectIndex;
  // A texture tied to an object type comes from a dynamic effect at draw time, so neither a slot
  // nor a file is needed.
  if (m_uiObjectType != 0) return true;
  if (!texture.map.empty()) {
    m_uiTextureSlot = EffectSlotCode(texture.map, texture.mapIndex);
    // Shader maps get a texture attribute with the index and file; maps of the named slots get
    // none.
    if (m_uiTextureSlot >= SLOT_SHADER) {
      attributes.AddTexture(desc.name, texture.hidden, static_cast<uint32_t>(texture.mapIndex), texture.file);
    }
    return true;
  }
  m_uiShape = texture.shape;
  // Negative sizes become 0, which D3DX takes as a request for the size stored in the file.
  m_uiColumns = static_cast<uint32_t>(std::max(texture.width, 0));
  m_uiRows = static_cast<uint32_t>(std::max(texture.height, 0));
  m_uiDepth = static_cast<uint32_t>(std::max(texture.depth, 0));
  if (!texture.file.empty()) {
    m_kTextureFile = texture.file;
    return true;
  }
  // With no object, map, file or function there is nothing to draw a texture from, so
  // initialization fails.
  if (texture.function.empty()) return false;
  // The field now holds a function name instead of a file. The target, never empty on this path,
  // marks the difference and keeps SetFileTexture from opening the name as a file.
  m_kTextureFile = texture.function;
  m_kTarget = texture.target.empty() ? "tx_1_0" : texture.target;
  return true;
}

void NiD3DXEffectParameter::LinkHandle(ID3DXEffect* effect) {
  // A handle belongs to the effect it came from, so this must run again when the effect is
  // replaced; a null effect clears the handle.
  m_hParameter = effect ? effect->GetParameterByName(nullptr, m_kName) : nullptr;
}

void NiD3DXEffectParameter::ReleaseTexture() {
  if (m_pkTexture) m_pkTexture->Release();
  // Cleared so that a second release does nothing and SetFileTexture can load the file again.
  m_pkTexture = nullptr;
}

// Can run more than once, and the destructor runs it again: the flag and the pointer are reset
// after use. The file name is cleared too, so no texture is loaded afterwards.
void NiD3DXEffectParameter::Shutdown() {
  if (m_bGlobalRegistered) NiShaderFactory::UnregisterGlobalValue(m_kName);
  m_bGlobalRegistered = false;
  ReleaseTexture();
  m_kTextureFile.clear();
  m_kTarget.clear();
}

// The order of the tests matters. An object parameter also fills the object type, so its mapping
// is tested before the texture sources; a texture with a map or object type also has the texture
// kind, so it must be caught before the file case.
uint32_t NiD3DXEffectParameter::SetParameter(ID3DXEffect* effect, const DrawArgs& args) {
  if (m_uiPredefined != 0) return SetPredefinedValue(effect, args) ? RESULT_SET : RESULT_REFUSED;
  if (m_uiObjectMapping != 0) return SetObjectValue(effect, args);
  if (m_uiObjectType != 0 || m_uiTextureSlot != 0) return SetGeometryTexture(effect, args);
  if (m_uiKind == 0) return RESULT_NOT_SET;
  if (m_uiKind == NiD3DXEffectParameterDesc::KIND_TEXTURE) return SetFileTexture(effect, args);
  return SetStoredValue(effect, args);
}

uint32_t NiD3DXEffectParameter::SetObjectValue(ID3DXEffect* effect, const DrawArgs& args) const {
  if (m_uiObjectMapping < 1 || m_uiObjectMapping >= NiConstantMap::OBJECT_MAPPING_COUNT || !args.values) {
    return RESULT_NOT_SET;
  }
  uint32_t registers = 0, floats = 0;
  // The mapping decides how many floats the value has, and that count picks the setter below: 1 a
  // float, 4 a vector, 12 or 16 a matrix. Another count is refused.
  NiConstantMap::GetObjectMappingType(m_uiObjectMapping, registers, floats);
  float value[16];
  const bool found = args.values->ObjectValue(m_uiObjectMapping, m_uiObjectType, m_uiIndex, args.context, value);
  HRESULT written = D3D_OK;
  if (floats == 1) {
    written = effect->SetFloat(m_hParameter, value[0]);
  } else if (floats == 4) {
    const D3DXVECTOR4 vector{value[0], value[1], value[2], value[3]};
    written = effect->SetVector(m_hParameter, &vector);
  } else if (floats == 12 || floats == 16) {
    const D3DXMATRIX matrix = MatrixFrom(value);
    written = effect->SetMatrix(m_hParameter, &matrix);
  } else {
    return RESULT_REFUSED;
  }
  if (FAILED(written)) return RESULT_NOT_SET;
  // The write has succeeded by here; RESULT_NO_EFFECT reports that ObjectValue returned false.
  return found ? RESULT_SET : RESULT_NO_EFFECT;
}

uint32_t NiD3DXEffectParameter::SetGeometryTexture(ID3DXEffect* effect, const DrawArgs& args) const {
  NiTexture* texture = nullptr;
  // Just the object types from environment map to fog map are looked up among the dynamic effects,
  // with the index choosing among them.
  if (m_uiObjectType >= NiConstantMap::OT_ENVIRONMENT_MAP && m_uiObjectType <= NiConstantMap::OT_FOG_MAP) {
    auto* map = NiDynamicCast<NiTextureEffect>(
        NiConstantMap::GetDynamicEffectForObject(args.context.pkEffects, m_uiObjectType, m_uiIndex));
    if (map) texture = map->GetEffectTexture();
  }
  // The slot is the second choice, used when no dynamic effect supplied a texture.
  if (!texture && m_uiTextureSlot != 0) texture = SlotTexture(args.context.pkState);
  if (!texture || !args.renderer) return RESULT_NOT_SET;
  bool created = false, mipmapped = false, nonPow2 = false;
  IDirect3DBaseTexture9* prepared =
      args.renderer->GetTextureBinder()->PrepareTexture(texture, created, mipmapped, nonPow2);
  if (!prepared || FAILED(effect->SetTexture(m_hParameter, prepared))) return RESULT_NOT_SET;
  return RESULT_SET;
}

uint32_t NiD3DXEffectParameter::SetFileTexture(ID3DXEffect* effect, const DrawArgs& args) {
  // Loads at the first draw that has a renderer and keeps the texture for later ones. After a
  // failed load the pointer stays null, so the next draw tries again.
  if (!m_pkTexture && !m_kTextureFile.empty() && m_kTarget.empty() && args.renderer) {
    IDirect3DDevice9* device = args.renderer->GetD3DDevice();
    const char* file = m_kTextureFile.c_str();
    if (m_uiShape == NiD3DXEffectParameterTextureDesc::SHAPE_CUBE) {
      IDirect3DCubeTexture9* cube = nullptr;
      // A cube map has one edge length, taken from the width. The managed pool, used for all three
      // shapes, lets the texture survive a device reset without a reload.
      if (SUCCEEDED(D3DXCreateCubeTextureFromFileExA(device, file, m_uiColumns, D3DX_DEFAULT, 0, D3DFMT_UNKNOWN,
                                                     D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr,
                                                     nullptr, &cube))) {
        m_pkTexture = cube;
      }
    } else if (m_uiShape == NiD3DXEffectParameterTextureDesc::SHAPE_VOLUME) {
      void* volume = nullptr;
      if (SUCCEEDED(D3DXCreateVolumeTextureFromFileExA(device, file, m_uiColumns, m_uiRows, m_uiDepth, 1, 0,
                                                       D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT,
                                                       0, nullptr, nullptr, &volume))) {
        m_pkTexture = static_cast<IDirect3DBaseTexture9*>(volume);
      }
    } else {
      IDirect3DTexture9* plain = nullptr;
      if (SUCCEEDED(D3DXCreateTextureFromFileExA(device, file, m_uiColumns, m_uiRows, D3DX_DEFAULT, 0,
                                                 D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0,
                                                 nullptr, nullptr, &plain))) {
        m_pkTexture = plain;
      }
    }
  }
  if (!m_pkTexture || FAILED(effect->SetTexture(m_hParameter, m_pkTexture))) return RESULT_NOT_SET;
  return RESULT_SET;
}

uint32_t NiD3DXEffectParameter::SetStoredValue(ID3DXEffect* effect, const DrawArgs& args) const {
  NiGeometry* geometry = args.context.pkGeometry;
  if (!geometry) return RESULT_NOT_SET;
  EffectStoredValue stored;
  if (m_bGlobal) {
    if (!NiShaderFactory::GetGlobalValue(m_kName, stored.size, stored.bytes) || !stored.bytes) return RESULT_NOT_SET;
    // A one-byte boolean global gives a count of 0 here, which is why the boolean case below reads
    // the raw bytes instead.
    stored.count = std::min<uint32_t>(stored.size / 4, 16);
    std::memcpy(stored.values, stored.bytes, stored.count * sizeof(float));
  } else {
    NiExtraData* extra = geometry->GetExtraData(m_kName);
    if (auto* floats = NiDynamicCast<NiFloatsExtraData>(extra)) {
      // `values` takes the first sixteen floats, while `bytes` and `size` describe the full list
      // for the array case.
      stored.count = std::min<uint32_t>(floats->GetSize(), 16);
      std::copy(floats->GetValues(), floats->GetValues() + stored.count, stored.values);
      stored.bytes = floats->GetValues();
      stored.size = floats->GetSize() * 4;
    } else if (auto* colour = NiDynamicCast<NiColorExtraData>(extra)) {
      const NiColorA& value = colour->GetValue();
      stored.values[0] = value.r, stored.values[1] = value.g, stored.values[2] = value.b, stored.values[3] = value.a;
      stored.count = 4;
      stored.colour = true;
    } else if (auto* single = NiDynamicCast<NiFloatExtraData>(extra)) {
      stored.values[0] = single->GetValue();
      stored.count = 1;
    } else if (auto* integer = NiDynamicCast<NiIntegerExtraData>(extra)) {
      const int32_t value = integer->GetValue();
      // The integer's bits are stored unchanged, not converted to a float, because the integer
      // case copies them back; conversion would lose precision in large values.
      std::memcpy(stored.values, &value, 4);
      stored.count = 1;
    } else if (auto* boolean = NiDynamicCast<NiBooleanExtraData>(extra)) {
      stored.values[0] = boolean->GetValue() ? 1.0f : 0.0f;
      stored.count = 1;
    } else {
      return RESULT_NOT_SET;
    }
    // Single values and colours live in `values` alone; pointing `bytes` there lets the array case
    // read them like any other.
    if (!stored.bytes) {
      stored.bytes = stored.values;
      stored.size = stored.count * 4;
    }
  }
  const float* v = stored.values;
  HRESULT written = E_FAIL;
  switch (m_uiKind) {
    case NiD3DXEffectParameterDesc::KIND_MATRIX: {
      // Starts with 0, 0, 0, 1 as the last row, which stays when the stored value brings just
      // three rows.
      float rows[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
      if (stored.count == 16) {
        std::copy(v, v + 16, rows);
      } else if (m_uiColumns == 3 && stored.count >= (m_uiRows == 4 ? 12u : 9u)) {
        // Rows of three take 0 as fourth component; a fourth row is the
        // translation.
        for (uint32_t row = 0; row < 3; ++row) std::copy(v + row * 3, v + row * 3 + 3, rows + row * 4);
        // The translation fills floats 12 to 14 of the matrix, and float 15 keeps its 1.
        if (m_uiRows == 4) std::copy(v + 9, v + 12, rows + 12);
      } else if (m_uiColumns != 3 && stored.count >= 12) {
        // Twelve floats are three full rows of four here, so they are copied without a gap.
        std::copy(v, v + 12, rows);
      } else {
        return RESULT_NOT_SET;
      }
      const D3DXMATRIX matrix = MatrixFrom(rows);
      written = effect->SetMatrix(m_hParameter, &matrix);
      break;
    }
    case NiD3DXEffectParameterDesc::KIND_VECTOR: {
      if (stored.count < 2) return RESULT_NOT_SET;
      // Missing components become 0 for z and 1 for w: two stored floats x, y give (x, y, 0, 1).
      D3DXVECTOR4 vector{v[0], v[1], stored.count > 2 ? v[2] : 0.0f, stored.count > 3 ? v[3] : 1.0f};
      // Colour extra data brings four components, so a three-component parameter would otherwise
      // receive the stored alpha, such as 0.5, in w.
      if (stored.colour && m_uiValueCount == 3) vector.w = 1.0f;
      written = effect->SetVector(m_hParameter, &vector);
      break;
    }
    case NiD3DXEffectParameterDesc::KIND_FLOAT:
      // A global of another size was registered as another type, so it is not read as a float.
      if (m_bGlobal && stored.size != 4) return RESULT_NOT_SET;
      written = effect->SetFloat(m_hParameter, v[0]);
      break;
    case NiD3DXEffectParameterDesc::KIND_BOOLEAN:
      if (m_bGlobal && stored.size != 1) return RESULT_NOT_SET;
      written = effect->SetBool(m_hParameter, m_bGlobal ? *static_cast<const uint8_t*>(stored.bytes) != 0 : v[0] != 0);
      break;
    case NiD3DXEffectParameterDesc::KIND_INTEGER: {
      if (m_bGlobal && stored.size != 4) return RESULT_NOT_SET;
      int32_t value = 0;
      std::memcpy(&value, v, 4);
      written = effect->SetInt(m_hParameter, value);
      break;
    }
    case NiD3DXEffectParameterDesc::KIND_ARRAY:
      // Hands over the full value rather than the sixteen-float copy, so long arrays are not cut.
      return SetStoredArray(effect, static_cast<const float*>(stored.bytes), stored.size / 4);
    default:
      return RESULT_NOT_SET;
  }
  return FAILED(written) ? RESULT_NOT_SET : RESULT_SET;
}

uint32_t NiD3DXEffectParameter::SetStoredArray(ID3DXEffect* effect, const float* values, uint32_t count) const {
  D3DXPARAMETER_DESC parameter{};
  // The effect's own declaration, not the stored value, decides the layout; a parameter that is
  // not of float type is left unset.
  if (FAILED(effect->GetParameterDesc(m_hParameter, &parameter)) || parameter.Type != D3DXPT_FLOAT) {
    return RESULT_NOT_SET;
  }
  HRESULT written = E_FAIL;
  if (parameter.Class == D3DXPC_SCALAR) {
    written = effect->SetFloatArray(m_hParameter, values, count);
  } else if (parameter.Rows == 1 && parameter.Columns == 4) {
    // Whole vectors only: ten floats write two vectors, and the last two floats are left out.
    written = effect->SetVectorArray(m_hParameter, reinterpret_cast<const D3DXVECTOR4*>(values), count / 4);
  } else {
    // Rows of another width spread to four floats, the missing ones 0.
    const uint32_t width = std::max<uint32_t>(parameter.Columns, 1);
    // Elements is 0 for a parameter that is not an array, hence the minimum of 1. A float3 array
    // of four with ten stored floats gives min(1 * 4, 10 / 3) = 3 rows, so no read passes the end
    // of the values.
    const uint32_t rows = std::min(parameter.Rows * std::max<uint32_t>(parameter.Elements, 1), count / width);
    std::vector<D3DXVECTOR4> spread(rows, D3DXVECTOR4{0, 0, 0, 0});
    for (uint32_t row = 0; row < rows; ++row) {
      float* out = &spread[row].x;
      // With width 3, row 1 takes values 3 to 5 and its fourth float stays 0; the test against 4
      // keeps the writes inside one vector.
      for (uint32_t i = 0; i < width && i < 4; ++i) out[i] = values[row * width + i];
    }
    written = effect->SetVectorArray(m_hParameter, spread.data(), rows);
  }
  return FAILED(written) ? RESULT_NOT_SET : RESULT_SET;
}
