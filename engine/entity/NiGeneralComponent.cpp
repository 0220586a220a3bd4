#include "engine/entity/NiGeneralComponent.h"

#include <cstring>

#include "engine/entity/NiEntityNames.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

NiFixedString NiGeneralComponent::CLASS_NAME;

void NiGeneralComponent::CreateNames() { CLASS_NAME = "NiGeneralComponent"; }
void NiGeneralComponent::ReleaseNames() { CLASS_NAME = NiFixedString(); }

namespace {

bool IsStandardType(const NiFixedString& type) {
  for (const NiFixedString* known :
       {&NiEntityNames::FLOAT, &NiEntityNames::BOOLEAN, &NiEntityNames::INTEGER, &NiEntityNames::UNSIGNED_INTEGER,
        &NiEntityNames::SHORT, &NiEntityNames::UNSIGNED_SHORT, &NiEntityNames::STRING, &NiEntityNames::POINT2,
        &NiEntityNames::POINT3, &NiEntityNames::QUATERNION, &NiEntityNames::MATRIX3, &NiEntityNames::COLOR,
        &NiEntityNames::COLORA, &NiEntityNames::NIOBJECT_POINTER, &NiEntityNames::ENTITY_POINTER})
    if (type == *known) return true;
  return false;
}

// Matrices are held column by column.
void ColumnsOf(const NiMatrix3& m, float out[9]) {
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) out[c * 3 + r] = m.GetEntry(r, c);
}

// The default value of each type, as element bytes; none for other types.
bool WriteDefault(NiGeneralProperty& property) {
  const NiFixedString& type = property.m_type;
  const float zeros[4] = {0, 0, 0, 0};
  if (type == NiEntityNames::BOOLEAN) return property.SetElement(zeros, 1, 0);
  if (type == NiEntityNames::SHORT || type == NiEntityNames::UNSIGNED_SHORT) return property.SetElement(zeros, 2, 0);
  if (type == NiEntityNames::FLOAT || type == NiEntityNames::INTEGER || type == NiEntityNames::UNSIGNED_INTEGER)
    return property.SetElement(zeros, 4, 0);
  if (type == NiEntityNames::STRING) return property.SetElement("", 1, 0);
  if (type == NiEntityNames::POINT2) return property.SetElement(zeros, 8, 0);
  if (type == NiEntityNames::POINT3 || type == NiEntityNames::COLOR) return property.SetElement(zeros, 12, 0);
  if (type == NiEntityNames::QUATERNION) {
    const float identity[4] = {1, 0, 0, 0};
    return property.SetElement(identity, 16, 0);
  }
  if (type == NiEntityNames::COLORA) {
    const float opaque[4] = {0, 0, 0, 1};
    return property.SetElement(opaque, 16, 0);
  }
  if (type == NiEntityNames::MATRIX3) {
    float identity[9];
    ColumnsOf(NiMatrix3::IDENTITY, identity);
    return property.SetElement(identity, sizeof identity, 0);
  }
  if (type == NiEntityNames::NIOBJECT_POINTER || type == NiEntityNames::ENTITY_POINTER) {
    const void* none = nullptr;
    return property.SetElement(&none, sizeof none, 0);
  }
  return true;
}

}  // namespace

NiGeneralComponent::~NiGeneralComponent() {
  m_master = nullptr;
  m_properties.clear();
}

bool NiGeneralComponent::SetTemplateId(const NiTemplateId& id) {
  m_templateId = id;
  return true;
}

bool NiGeneralComponent::SetName(const NiFixedString& name) {
  m_name = name;
  return true;
}

NiGeneralProperty* NiGeneralComponent::FindOwn(const NiFixedString& name) const {
  for (NiGeneralProperty* property : m_properties)
    if (property->m_name == name) return property;
  return nullptr;
}

NiGeneralProperty* NiGeneralComponent::FindInMaster(const NiFixedString& name) const {
  return m_master ? m_master->FindOwn(name) : nullptr;
}

NiGeneralProperty* NiGeneralComponent::Find(const NiFixedString& name) const {
  NiGeneralProperty* own = FindOwn(name);
  return own ? own : FindInMaster(name);
}

NiGeneralProperty* NiGeneralComponent::FindForWriting(const NiFixedString& name) {
  NiGeneralProperty* own = FindOwn(name);
  if (own) return own;
  NiGeneralProperty* inherited = FindInMaster(name);
  if (!inherited) return nullptr;
  m_properties.emplace_back(inherited->Copy());
  return m_properties.back();
}

void NiGeneralComponent::RemoveOwn(const NiFixedString& name) {
  for (size_t i = 0; i < m_properties.size(); ++i) {
    if (m_properties[i]->m_name != name) continue;
    m_properties[i] = m_properties.back();
    m_properties.pop_back();
    return;
  }
}

void NiGeneralComponent::GetPropertyNames(PropertyNameList& names) {
  if (m_master) return m_master->GetPropertyNames(names);
  for (NiGeneralProperty* property : m_properties) names.push_back(property->m_name);
}

bool NiGeneralComponent::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  if (!Find(name)) return false;
  canRevert = FindOwn(name) && FindInMaster(name);
  return true;
}

bool NiGeneralComponent::RevertProperty(const NiFixedString& name) {
  bool canRevert = false;
  if (!CanRevertProperty(name, canRevert) || !canRevert) return false;
  RemoveOwn(name);
  return true;
}

bool NiGeneralComponent::MakePropertyOwn(const NiFixedString& name, bool& madeOwn) {
  if (!Find(name)) return false;
  madeOwn = !FindOwn(name) && FindInMaster(name);
  if (madeOwn) FindForWriting(name);
  return true;
}

bool NiGeneralComponent::AddProperty(const NiFixedString& name, const NiFixedString& displayName,
                                     const NiFixedString& propertyType, const NiFixedString& semanticType,
                                     const NiFixedString& description) {
  if (m_master || FindOwn(name)) return false;
  NiPointer<NiGeneralProperty> property =
      new NiGeneralProperty(name, displayName, propertyType, semanticType, description);
  WriteDefault(*property);
  m_properties.push_back(property);
  return true;
}

bool NiGeneralComponent::SetCollectionFlag(const NiFixedString& name, bool collection) {
  NiGeneralProperty* own = FindOwn(name);
  if (FindInMaster(name) || !own) return false;
  own->m_collection = collection;
  return true;
}

bool NiGeneralComponent::RemoveProperty(const NiFixedString& name) {
  if (FindInMaster(name) || !FindOwn(name)) return false;
  RemoveOwn(name);
  return true;
}

#define NI_RECORD_TEXT(Member, Getter, Setter)                                                \
  bool NiGeneralComponent::Getter(const NiFixedString& name, NiFixedString& value) {           \
    NiGeneralProperty* property = Find(name);                                                 \
    if (!property) return false;                                                              \
    value = property->Member;                                                                 \
    return true;                                                                              \
  }                                                                                           \
  bool NiGeneralComponent::Setter(const NiFixedString& name, const NiFixedString& value) {     \
    NiGeneralProperty* property = FindForWriting(name);                                       \
    if (!property) return false;                                                              \
    property->Member = value;                                                                 \
    return true;                                                                              \
  }

NI_RECORD_TEXT(m_displayName, GetDisplayName, SetDisplayName)
NI_RECORD_TEXT(m_type, GetPropertyType, SetPropertyType)
NI_RECORD_TEXT(m_semanticType, GetSemanticType, SetSemanticType)
NI_RECORD_TEXT(m_description, GetDescription, SetDescription)
#undef NI_RECORD_TEXT

bool NiGeneralComponent::GetCategory(const NiFixedString& name, NiFixedString& value) {
  if (!Find(name)) return false;
  value = m_name;
  return true;
}

bool NiGeneralComponent::IsPropertyReadOnly(const NiFixedString& name, bool& value) {
  if (!Find(name)) return false;
  value = false;
  return true;
}

bool NiGeneralComponent::IsPropertyOwn(const NiFixedString& name, bool& value) {
  if (!Find(name)) return false;
  value = FindOwn(name) != nullptr;
  return true;
}

bool NiGeneralComponent::IsPropertyInheritable(const NiFixedString& name, bool& value) {
  if (!Find(name)) return false;
  value = true;
  return true;
}

bool NiGeneralComponent::IsAssetPathProperty(const NiFixedString& name, uint32_t, bool& value) {
  if (!Find(name)) return false;
  value = false;
  return true;
}

bool NiGeneralComponent::GetElementCount(const NiFixedString& name, uint32_t& count) {
  NiGeneralProperty* property = Find(name);
  if (!property) return false;
  count = property->m_collection ? property->GetElementCount() : 1;
  return true;
}

bool NiGeneralComponent::IsCollection(const NiFixedString& name, bool& value) {
  NiGeneralProperty* property = Find(name);
  if (!property) return false;
  value = property->m_collection;
  return true;
}

NiGeneralProperty* NiGeneralComponent::Typed(const NiFixedString& name, const NiFixedString& type, uint32_t index,
                                             bool writing) {
  NiGeneralProperty* property = Find(name);
  if (!property || (index > 0 && !property->m_collection)) return nullptr;
  bool typeMatches = type.Exists() ? property->m_type == type : !IsStandardType(property->m_type);
  if (!typeMatches) return nullptr;
  return writing ? FindForWriting(name) : property;
}

bool NiGeneralComponent::Read(const NiFixedString& name, const NiFixedString& type, uint32_t index, void* out,
                              size_t size) {
  NiGeneralProperty* property = Typed(name, type, index, false);
  const std::vector<uint8_t>* element = property ? property->GetElement(index) : nullptr;
  if (!element || element->size() != size) return false;
  std::memcpy(out, element->data(), size);
  return true;
}

bool NiGeneralComponent::Write(const NiFixedString& name, const NiFixedString& type, uint32_t index,
                               const void* data, size_t size) {
  NiGeneralProperty* property = Typed(name, type, index, true);
  return property && property->SetElement(data, size, index);
}

bool NiGeneralComponent::GetRawData(const NiFixedString& name, void*& data, size_t& size, uint32_t index) {
  NiGeneralProperty* property = Find(name);
  if (!property || (index > 0 && !property->m_collection) || index >= property->GetElementCount()) return false;
  const std::vector<uint8_t>* element = property->GetElement(index);
  data = element ? const_cast<uint8_t*>(element->data()) : nullptr;
  size = element ? element->size() : 0;
  return true;
}

bool NiGeneralComponent::SetRawData(const NiFixedString& name, const void* data, size_t size, uint32_t index) {
  return Write(name, NiFixedString(), index, data, size);
}

#define NI_PLAIN_VALUE(Type, TypeName, Getter, Setter)                                               \
  bool NiGeneralComponent::Getter(const NiFixedString& name, Type& value, uint32_t index) {          \
    return Read(name, NiEntityNames::TypeName, index, &value, sizeof value);                         \
  }                                                                                                  \
  bool NiGeneralComponent::Setter(const NiFixedString& name, Type value, uint32_t index) {           \
    return Write(name, NiEntityNames::TypeName, index, &value, sizeof value);                        \
  }

NI_PLAIN_VALUE(NiEntityInterface*, ENTITY_POINTER, GetEntityPointer, SetEntityPointer)
NI_PLAIN_VALUE(NiObject*, NIOBJECT_POINTER, GetObjectPointer, SetObjectPointer)
NI_PLAIN_VALUE(uint16_t, UNSIGNED_SHORT, GetUnsignedShort, SetUnsignedShort)
NI_PLAIN_VALUE(int16_t, SHORT, GetShort, SetShort)
NI_PLAIN_VALUE(uint32_t, UNSIGNED_INTEGER, GetUnsignedInt, SetUnsignedInt)
NI_PLAIN_VALUE(int32_t, INTEGER, GetInt, SetInt)
NI_PLAIN_VALUE(float, FLOAT, GetFloat, SetFloat)
#undef NI_PLAIN_VALUE

bool NiGeneralComponent::GetBool(const NiFixedString& name, bool& value, uint32_t index) {
  uint8_t byte;
  if (!Read(name, NiEntityNames::BOOLEAN, index, &byte, 1)) return false;
  value = byte != 0;
  return true;
}

bool NiGeneralComponent::SetBool(const NiFixedString& name, bool value, uint32_t index) {
  uint8_t byte = value ? 1 : 0;
  return Write(name, NiEntityNames::BOOLEAN, index, &byte, 1);
}

#define NI_FLOATS_VALUE(Type, TypeName, Getter, Setter, Count, ...)                                  \
  bool NiGeneralComponent::Getter(const NiFixedString& name, Type& value, uint32_t index) {          \
    float f[Count];                                                                                  \
    if (!Read(name, NiEntityNames::TypeName, index, f, sizeof f)) return false;                      \
    value = Type(__VA_ARGS__);                                                                       \
    return true;                                                                                     \
  }

NI_FLOATS_VALUE(NiPoint2, POINT2, GetPoint2, SetPoint2, 2, f[0], f[1])
NI_FLOATS_VALUE(NiPoint3, POINT3, GetPoint3, SetPoint3, 3, f[0], f[1], f[2])
NI_FLOATS_VALUE(NiQuaternion, QUATERNION, GetQuaternion, SetQuaternion, 4, f[0], f[1], f[2], f[3])
NI_FLOATS_VALUE(NiColor, COLOR, GetColor, SetColor, 3, f[0], f[1], f[2])
NI_FLOATS_VALUE(NiColorA, COLORA, GetColorA, SetColorA, 4, f[0], f[1], f[2], f[3])
#undef NI_FLOATS_VALUE

bool NiGeneralComponent::SetPoint2(const NiFixedString& name, const NiPoint2& v, uint32_t index) {
  const float f[2] = {v.x, v.y};
  return Write(name, NiEntityNames::POINT2, index, f, sizeof f);
}
bool NiGeneralComponent::SetPoint3(const NiFixedString& name, const NiPoint3& v, uint32_t index) {
  const float f[3] = {v.x, v.y, v.z};
  return Write(name, NiEntityNames::POINT3, index, f, sizeof f);
}
bool NiGeneralComponent::SetQuaternion(const NiFixedString& name, const NiQuaternion& v, uint32_t index) {
  const float f[4] = {v.w, v.x, v.y, v.z};
  return Write(name, NiEntityNames::QUATERNION, index, f, sizeof f);
}
bool NiGeneralComponent::SetColor(const NiFixedString& name, const NiColor& v, uint32_t index) {
  const float f[3] = {v.r, v.g, v.b};
  return Write(name, NiEntityNames::COLOR, index, f, sizeof f);
}
bool NiGeneralComponent::SetColorA(const NiFixedString& name, const NiColorA& v, uint32_t index) {
  const float f[4] = {v.r, v.g, v.b, v.a};
  return Write(name, NiEntityNames::COLORA, index, f, sizeof f);
}

bool NiGeneralComponent::GetMatrix3(const NiFixedString& name, NiMatrix3& value, uint32_t index) {
  float f[9];
  if (!Read(name, NiEntityNames::MATRIX3, index, f, sizeof f)) return false;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) value.SetEntry(r, c, f[c * 3 + r]);
  return true;
}

bool NiGeneralComponent::SetMatrix3(const NiFixedString& name, const NiMatrix3& value, uint32_t index) {
  float f[9];
  ColumnsOf(value, f);
  return Write(name, NiEntityNames::MATRIX3, index, f, sizeof f);
}

bool NiGeneralComponent::GetString(const NiFixedString& name, NiFixedString& value, uint32_t index) {
  NiGeneralProperty* property = Typed(name, NiEntityNames::STRING, index, false);
  const std::vector<uint8_t>* element = property ? property->GetElement(index) : nullptr;
  if (!element || element->empty() || element->back() != 0) return false;
  value = reinterpret_cast<const char*>(element->data());
  return true;
}

bool NiGeneralComponent::SetString(const NiFixedString& name, const NiFixedString& value, uint32_t index) {
  const char* text = value;
  return Write(name, NiEntityNames::STRING, index, text, text ? std::strlen(text) + 1 : 0);
}

NiComponentInterface* NiGeneralComponent::Clone(bool inherit) {
  auto* clone = new NiGeneralComponent;
  clone->m_name = m_name;
  clone->m_templateId = m_templateId;
  if (inherit) {
    clone->m_master = this;
    clone->m_properties.reserve(m_properties.size());
    return clone;
  }
  clone->m_master = m_master;
  for (NiGeneralProperty* property : m_properties) clone->m_properties.emplace_back(property->Copy());
  return clone;
}

void NiGeneralComponent::SetMaster(NiComponentInterface* master) {
  auto* general = dynamic_cast<NiGeneralComponent*>(master);
  // A master whose chain comes back here would keep both alive for ever.
  for (NiGeneralComponent* walk = general; walk; walk = walk->m_master)
    if (walk == this) return;
  if (!general) {
    PropertyNameList names;
    GetPropertyNames(names);
    bool madeOwn;
    for (const NiFixedString& name : names) MakePropertyOwn(name, madeOwn);
    m_master = nullptr;
    return;
  }
  m_master = general;
  std::vector<NiFixedString> unmatched;
  for (NiGeneralProperty* property : m_properties)
    if (!general->FindOwn(property->m_name)) unmatched.push_back(property->m_name);
  for (const NiFixedString& name : unmatched) RemoveOwn(name);
}
