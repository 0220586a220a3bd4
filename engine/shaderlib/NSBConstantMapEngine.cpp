// Turning a binary shader's constant map into the renderer's.
#include <cstring>
#include <string>
#include <vector>

#include "engine/material/NiShaderAttributeInfo.h"
#include "engine/render/NiD3DShaderConstantMap.h"
#include "engine/scene/NiShaderDescription.h"
#include "engine/scene/NiShaderFactory.h"
#include "engine/shaderlib/NSBConstantMap.h"

namespace {

constexpr uint32_t kEngineMapGlobalKind = 0x40000000;
constexpr uint32_t kEngineMapAttributeKind = 0x30000000;

// The key up to the first "@@" (the object name after it is not part of
// the constant's name).
NiFixedString EngineMapKey(const std::string& key) {
  // Without "@@", find returns npos and substr keeps the complete key: "Tint@@Box" becomes "Tint",
  // while "Tint" stays as it is.
  return NiFixedString(key.substr(0, key.find("@@")).c_str());
}

// The attribute's current value as constant bytes and their stride.
void EngineMapAttributeValue(const NiShaderAttributeInfo& attribute, std::vector<uint8_t>& bytes, uint32_t& stride) {
  auto put = [&bytes](const void* data, size_t size) {
    bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
  };
  // Sixteen floats are room for the largest fixed-size case, the 4x4 matrix of 64 bytes; smaller
  // types fill only the front.
  float values[16] = {};
  stride = 4;
  switch (attribute.GetType()) {
    case NiShaderAttributeInfo::ATTRIB_BOOL: {
      bool value = false;
      attribute.GetValue_Bool(value);
      const uint8_t byte = value ? 1 : 0;
      put(&byte, 1);
      stride = 1;
      return;
    }
    case NiShaderAttributeInfo::ATTRIB_STRING:
    case NiShaderAttributeInfo::ATTRIB_TEXTURE: {
      const char* text = nullptr;
      uint32_t slot = 0;
      if (attribute.GetType() == NiShaderAttributeInfo::ATTRIB_STRING) attribute.GetValue_String(text);
      else attribute.GetValue_Texture(slot, text);
      // The terminator is not counted, so "abc" gives 3 bytes; a missing text gives an empty value
      // instead of a null passed to strlen.
      put(text ? text : "", text ? std::strlen(text) : 0);
      stride = 1;
      return;
    }
    case NiShaderAttributeInfo::ATTRIB_UNSIGNEDINT: {
      uint32_t value = 0;
      attribute.GetValue_UnsignedInt(value);
      put(&value, 4);
      return;
    }
    case NiShaderAttributeInfo::ATTRIB_FLOAT: attribute.GetValue_Float(values[0]); put(values, 4); return;
    case NiShaderAttributeInfo::ATTRIB_POINT2: attribute.GetValue_Point2(values); put(values, 8); return;
    case NiShaderAttributeInfo::ATTRIB_POINT3: attribute.GetValue_Point3(values); put(values, 12); return;
    case NiShaderAttributeInfo::ATTRIB_POINT4: attribute.GetValue_Point4(values); put(values, 16); return;
    case NiShaderAttributeInfo::ATTRIB_MATRIX3: attribute.GetValue_Matrix3(values); put(values, 36); return;
    case NiShaderAttributeInfo::ATTRIB_MATRIX4: attribute.GetValue_Matrix4(values, sizeof(values)); put(values, 64); return;
    case NiShaderAttributeInfo::ATTRIB_COLOR: attribute.GetValue_ColorA(values); put(values, 16); return;
    case NiShaderAttributeInfo::ATTRIB_ARRAY: {
      uint32_t type = 0, size = 0, count = 0;
      attribute.GetArrayInfo(type, size, count);
      // The product is formed in size_t so that a 32-bit multiplication cannot wrap on 64-bit
      // builds. With size 16 and count 4 this makes 64 zeroed bytes at stride 16.
      bytes.assign(static_cast<size_t>(size) * count, 0);
      if (!bytes.empty()) attribute.GetArrayData(bytes.data(), bytes.size());
      stride = size;
      return;
    }
    // An unhandled type yields no bytes, yet EngineMapAddAttribute still registers the entry, with
    // a null data pointer and size 0.
    default:
      bytes.clear();
      stride = 0;
      return;
  }
}

// Passes the value through the factory: it is registered under the entry's full key, read back,
// copied into the map and unregistered. The map receives extra 0 rather than the entry's own.
uint32_t EngineMapAddGlobal(NiD3DShaderConstantMap& map, const NSBConstantEntry& entry) {
  const NiFixedString key(entry.GetKey().c_str());
  NiShaderFactory::RegisterGlobalValue(key, entry.GetFlags() & 0xFF, entry.GetDataSize(), entry.GetData());
  uint32_t size = 0;
  const void* data = nullptr;
  NiShaderFactory::GetGlobalValue(key, size, data);
  // Copied: the registration below is released before the map is used.
  const uint32_t result =
      map.RegisterEntry(key, entry.GetFlags(), 0, entry.GetShaderRegister(), entry.GetRegisterCount(),
                        NiFixedString(entry.GetVariableName().c_str()), size, entry.GetDataStride(), data, true);
  NiShaderFactory::UnregisterGlobalValue(key);
  return result;
}

// Takes the value from the description instead of the entry. The lookup uses the complete key,
// including any "@@" part, whereas the map entry is registered under the shortened key.
uint32_t EngineMapAddAttribute(NiD3DShaderConstantMap& map, const NSBConstantEntry& entry, NiShaderDescription* desc) {
  // A null description, an unknown name and an attribute of another class all end as null here,
  // and ToEngineMap reports the entry.
  auto* attribute = desc ? dynamic_cast<NiShaderAttributeInfo*>(desc->FindAttribute(entry.GetKey().c_str())) : nullptr;
  if (!attribute) return NiD3DShaderConstantMap::RESULT_UNKNOWN_ENTRY;
  std::vector<uint8_t> bytes;
  uint32_t stride = 0;
  EngineMapAttributeValue(*attribute, bytes, stride);
  // The local vector is destroyed on return, so the map has to copy the bytes, as the final true
  // asks.
  return map.RegisterEntry(EngineMapKey(entry.GetKey()), entry.GetFlags(), entry.GetExtra(),
                           entry.GetShaderRegister(), entry.GetRegisterCount(),
                           NiFixedString(entry.GetVariableName().c_str()), static_cast<uint32_t>(bytes.size()),
                           stride, bytes.empty() ? nullptr : bytes.data(), true);
}

uint32_t EngineMapAddEntry(NiD3DShaderConstantMap& map, const NSBConstantEntry& entry, NiShaderDescription* desc) {
  // The test is on the entire top nibble: 0x40000012 gives 0x40000000 and goes to the global path,
  // while 0x70000000 matches neither kind and takes the plain path below.
  const uint32_t kind = entry.GetFlags() & 0xF0000000;
  if (kind == kEngineMapGlobalKind) return EngineMapAddGlobal(map, entry);
  if (kind == kEngineMapAttributeKind) return EngineMapAddAttribute(map, entry, desc);
  // The entry owns its data, and the map keeps a copy.
  return map.RegisterEntry(EngineMapKey(entry.GetKey()), entry.GetFlags(), entry.GetExtra(),
                           entry.GetShaderRegister(), entry.GetRegisterCount(),
                           NiFixedString(entry.GetVariableName().c_str()), entry.GetDataSize(),
                           entry.GetDataStride(), entry.GetData(), true);
}

}  // namespace

NiD3DShaderConstantMap* NSBConstantMap::GetVertexConstantMap(NiDX9Renderer* renderer, NiShaderDescription* desc) const {
  return ToEngineMap(renderer, desc, 0, "GetVertexConstantMap");
}

NiD3DShaderConstantMap* NSBConstantMap::GetPixelConstantMap(NiDX9Renderer* renderer, NiShaderDescription* desc) const {
  return ToEngineMap(renderer, desc, 1, "GetPixelConstantMap");
}

NiD3DShaderConstantMap* NSBConstantMap::ToEngineMap(NiDX9Renderer* renderer, NiShaderDescription* desc,
                                                    uint32_t programType, const char* caller) const {
  // A vertex map asked for pixel constants gives null here, which the callers then set as the
  // shader's or pass's map.
  if (!renderer || m_uiProgramType != programType || GetTotalEntryCount() == 0) return nullptr;
  auto* map = new NiD3DShaderConstantMap(renderer, programType);
  for (const EntryList* list : {&m_kLists[0], GetList(NSB_DX9)}) {
    for (const std::unique_ptr<NSBConstantEntry>& entry : *list) {
      // A failure costs just that entry: the loop goes on, and the map is returned with what was
      // registered.
      if (EngineMapAddEntry(*map, *entry, desc) == NiD3DShaderConstantMap::RESULT_OK) continue;
      NiShaderFactory::ReportError(1, true, "* ERROR: NSBConstantMap::%s\n    Failed processing of entry %s\n", caller,
                                   entry->GetKey().c_str());
    }
  }
  // The map comes back as a plain pointer from new; the setup code in NSBImplementation and
  // NSBPassDesc takes it into a NiPointer at once.
  return map;
}
