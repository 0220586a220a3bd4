#include "engine/entity/NiGeneralEntity.h"

#include <algorithm>

#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityListener.h"

NiFixedString NiGeneralEntity::CLASS_NAME;

void NiGeneralEntity::CreateNames() { CLASS_NAME = "NiGeneralEntity"; }
void NiGeneralEntity::ReleaseNames() { CLASS_NAME = NiFixedString(); }

NiGeneralEntity::NiGeneralEntity(const NiFixedString& name, const NiTemplateId& id, uint32_t componentCapacity)
    : m_name(name), m_templateId(id), m_objectType("Object"), m_postfixTexture(""), m_optimization("0"),
      m_alphaGroup("0") {
  m_components.reserve(componentCapacity);
}

NiGeneralEntity::~NiGeneralEntity() {
  NiEntityListener::AnnounceGone(this);
  m_alphaGroup = NiFixedString();
  m_optimization = NiFixedString();
  m_postfixTexture = NiFixedString();
  m_objectType = NiFixedString();
  m_master = nullptr;
  m_name = NiFixedString();
  RemoveAllComponents();
}

bool NiGeneralEntity::SetTemplateId(const NiTemplateId& id) {
  m_templateId = id;
  return true;
}

bool NiGeneralEntity::SetName(const NiFixedString& name) {
  m_name = name;
  return true;
}

bool NiGeneralEntity::HasAnimation() {
  return std::any_of(m_components.begin(), m_components.end(),
                     [](NiComponentInterface* component) { return component && component->HasAnimation(); });
}

void NiGeneralEntity::UpdateFrame(NiPropertyInterface*, float time, NiEntityErrorInterface* errors,
                                  NiExternalAssetDispatcher* store) {
  for (NiComponentInterface* component : m_components)
    if (component) component->UpdateFrame(this, time, errors, store);
}

void NiGeneralEntity::AddToVisibleSet(NiRenderContext& context, NiEntityErrorInterface* errors) {
  if (m_hidden) return;
  for (NiComponentInterface* component : m_components)
    if (component) component->AddToVisibleSet(context, errors);
}

void NiGeneralEntity::GetPropertyNames(PropertyNameList& names) {
  for (NiComponentInterface* component : m_components)
    if (component) component->GetPropertyNames(names);
}

bool NiGeneralEntity::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  return Forward(&NiPropertyInterface::CanRevertProperty, name, canRevert);
}
bool NiGeneralEntity::RevertProperty(const NiFixedString& name) {
  return Forward(&NiPropertyInterface::RevertProperty, name);
}
bool NiGeneralEntity::MakePropertyOwn(const NiFixedString& name, bool& madeOwn) {
  return Forward(&NiPropertyInterface::MakePropertyOwn, name, madeOwn);
}
bool NiGeneralEntity::GetDisplayName(const NiFixedString& name, NiFixedString& value) {
  return Forward(&NiPropertyInterface::GetDisplayName, name, value);
}
bool NiGeneralEntity::SetDisplayName(const NiFixedString& name, const NiFixedString& value) {
  return Forward(&NiPropertyInterface::SetDisplayName, name, value);
}
bool NiGeneralEntity::GetPropertyType(const NiFixedString& name, NiFixedString& value) {
  return Forward(&NiPropertyInterface::GetPropertyType, name, value);
}
bool NiGeneralEntity::SetPropertyType(const NiFixedString& name, const NiFixedString& value) {
  return Forward(&NiPropertyInterface::SetPropertyType, name, value);
}
bool NiGeneralEntity::GetSemanticType(const NiFixedString& name, NiFixedString& value) {
  return Forward(&NiPropertyInterface::GetSemanticType, name, value);
}
bool NiGeneralEntity::SetSemanticType(const NiFixedString& name, const NiFixedString& value) {
  return Forward(&NiPropertyInterface::SetSemanticType, name, value);
}
bool NiGeneralEntity::GetDescription(const NiFixedString& name, NiFixedString& value) {
  return Forward(&NiPropertyInterface::GetDescription, name, value);
}
bool NiGeneralEntity::SetDescription(const NiFixedString& name, const NiFixedString& value) {
  return Forward(&NiPropertyInterface::SetDescription, name, value);
}
bool NiGeneralEntity::GetCategory(const NiFixedString& name, NiFixedString& value) {
  return Forward(&NiPropertyInterface::GetCategory, name, value);
}
bool NiGeneralEntity::IsPropertyReadOnly(const NiFixedString& name, bool& value) {
  return Forward(&NiPropertyInterface::IsPropertyReadOnly, name, value);
}
bool NiGeneralEntity::IsPropertyOwn(const NiFixedString& name, bool& value) {
  return Forward(&NiPropertyInterface::IsPropertyOwn, name, value);
}
bool NiGeneralEntity::IsPropertySaved(const NiFixedString& name, bool& value) {
  return Forward(&NiPropertyInterface::IsPropertySaved, name, value);
}
bool NiGeneralEntity::IsPropertyInheritable(const NiFixedString& name, bool& value) {
  return Forward(&NiPropertyInterface::IsPropertyInheritable, name, value);
}
bool NiGeneralEntity::IsAssetPathProperty(const NiFixedString& name, uint32_t index, bool& value) {
  return Forward(&NiPropertyInterface::IsAssetPathProperty, name, index, value);
}
bool NiGeneralEntity::GetElementCount(const NiFixedString& name, uint32_t& count) {
  return Forward(&NiPropertyInterface::GetElementCount, name, count);
}
bool NiGeneralEntity::IsCollection(const NiFixedString& name, bool& value) {
  return Forward(&NiPropertyInterface::IsCollection, name, value);
}

bool NiGeneralEntity::GetRawData(const NiFixedString& name, void*& data, size_t& size, uint32_t index) {
  return Forward(&NiPropertyInterface::GetRawData, name, data, size, index);
}

#define NI_FORWARD_VALUE(Type, Getter, Setter, SetterType)                                          \
  bool NiGeneralEntity::Getter(const NiFixedString& name, Type& value, uint32_t index) {            \
    return Forward(&NiPropertyInterface::Getter, name, value, index);                               \
  }                                                                                                 \
  bool NiGeneralEntity::Setter(const NiFixedString& name, SetterType value, uint32_t index) {       \
    return Forward(&NiPropertyInterface::Setter, name, value, index);                               \
  }

NI_FORWARD_VALUE(NiEntityInterface*, GetEntityPointer, SetEntityPointer, NiEntityInterface*)
NI_FORWARD_VALUE(NiObject*, GetObjectPointer, SetObjectPointer, NiObject*)
NI_FORWARD_VALUE(NiColorA, GetColorA, SetColorA, const NiColorA&)
NI_FORWARD_VALUE(NiColor, GetColor, SetColor, const NiColor&)
NI_FORWARD_VALUE(NiMatrix3, GetMatrix3, SetMatrix3, const NiMatrix3&)
NI_FORWARD_VALUE(NiQuaternion, GetQuaternion, SetQuaternion, const NiQuaternion&)
NI_FORWARD_VALUE(NiPoint3, GetPoint3, SetPoint3, const NiPoint3&)
NI_FORWARD_VALUE(NiPoint2, GetPoint2, SetPoint2, const NiPoint2&)
NI_FORWARD_VALUE(NiFixedString, GetString, SetString, const NiFixedString&)
NI_FORWARD_VALUE(uint16_t, GetUnsignedShort, SetUnsignedShort, uint16_t)
NI_FORWARD_VALUE(int16_t, GetShort, SetShort, int16_t)
NI_FORWARD_VALUE(uint32_t, GetUnsignedInt, SetUnsignedInt, uint32_t)
NI_FORWARD_VALUE(int32_t, GetInt, SetInt, int32_t)
NI_FORWARD_VALUE(bool, GetBool, SetBool, bool)
NI_FORWARD_VALUE(float, GetFloat, SetFloat, float)
#undef NI_FORWARD_VALUE

bool NiGeneralEntity::SetRawData(const NiFixedString& name, const void* data, size_t size, uint32_t index) {
  return Forward(&NiPropertyInterface::SetRawData, name, data, size, index);
}

NiEntityInterface* NiGeneralEntity::Clone(const NiFixedString& newName, bool inherit) {
  auto* clone = new NiGeneralEntity(newName, m_templateId, GetComponentCount());
  clone->StoreMaster(inherit ? this : static_cast<NiEntityInterface*>(m_master));
  for (NiComponentInterface* component : m_components)
    clone->AddComponent(component ? component->Clone(inherit) : nullptr, false);
  return clone;
}

void NiGeneralEntity::SetMaster(NiEntityInterface* master) {
  // Keep a reference on the master while components move.
  NiPointer<NiEntityInterface> hold(master);
  if (!master) {
    for (NiComponentInterface* component : m_components)
      if (component) component->SetMaster(nullptr);
    StoreMaster(nullptr);
    return;
  }
  std::vector<NiPointer<NiComponentInterface>> unmatched;
  for (NiComponentInterface* component : m_components)
    if (component && !master->FindComponentByTemplateId(component->GetTemplateId())) unmatched.push_back(component);
  for (NiComponentInterface* component : unmatched) RemoveComponent(component, false);
  for (uint32_t i = 0; i < master->GetComponentCount(); ++i) {
    NiComponentInterface* masterComponent = master->GetComponentAt(i);
    if (!masterComponent) continue;
    NiComponentInterface* own = FindComponentByTemplateId(masterComponent->GetTemplateId());
    if (own)
      own->SetMaster(masterComponent);
    else
      AddComponent(masterComponent->Clone(true), false);
  }
  StoreMaster(master);
}

// Without the check a null component takes a slot of its own: files keep
// empty slots, and a file read back writes them again.
bool NiGeneralEntity::AddComponent(NiComponentInterface* component, bool check) {
  if (check && (!component || !component->CanJoinEntity(this))) return false;
  m_components.emplace_back(component);
  return true;
}

NiComponentInterface* NiGeneralEntity::GetComponentAt(uint32_t index) {
  return index < m_components.size() ? static_cast<NiComponentInterface*>(m_components[index]) : nullptr;
}

NiComponentInterface* NiGeneralEntity::FindComponentByTemplateId(const NiTemplateId& id) {
  for (NiComponentInterface* component : m_components)
    if (component && component->GetTemplateId() == id) return component;
  return nullptr;
}

bool NiGeneralEntity::RemoveComponent(NiComponentInterface* component, bool check) {
  for (uint32_t i = 0; i < m_components.size(); ++i)
    if (m_components[i] == component) return RemoveComponentAt(i, check);
  return false;
}

bool NiGeneralEntity::RemoveComponentAt(uint32_t index, bool check) {
  if (index >= m_components.size()) return false;
  if (check && m_components[index] && !m_components[index]->CanLeaveEntity(this)) return false;
  RemovePosition(index);
  return true;
}

void NiGeneralEntity::RemovePosition(uint32_t index) {
  // The last component takes the freed place; order is not kept.
  NiPointer<NiComponentInterface> removed = m_components[index];
  m_components[index] = m_components.back();
  m_components.pop_back();
}

void NiGeneralEntity::RemoveAllComponents() { m_components.clear(); }

bool NiGeneralEntity::IsComponentProperty(const NiFixedString& name, bool& value) {
  PropertyNameList names;
  GetPropertyNames(names);
  if (!ContainsName(names, name)) return false;
  value = true;
  return true;
}
