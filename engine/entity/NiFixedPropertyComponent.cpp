/*
 * Answers questions about properties from the table that a subclass returns from Properties().
 * Nearly all go through Find: an unknown name gives false and leaves the output alone, a known one
 * fills it from the table entry. Values are not handled here; FindSingle helps subclasses check a
 * request for one.
 */
#include "engine/entity/NiFixedPropertyComponent.h"

void NiFixedPropertyComponent::GetPropertyNames(PropertyNameList& names) {
  for (const NiPropertyInfo& info : Properties()) names.push_back(info.Name());
}

// Searches in table order, so the first of two equal names wins. The pointer leads into the
// subclass's table and is valid only while that table stays unchanged.
const NiPropertyInfo* NiFixedPropertyComponent::Find(const NiFixedString& name) const {
  for (const NiPropertyInfo& info : Properties())
    if (info.Name() == name) return &info;
  return nullptr;
}

const NiPropertyInfo* NiFixedPropertyComponent::FindSingle(const NiFixedString& name, const NiFixedString& type,
                                                           uint32_t index) const {
  const NiPropertyInfo* info = Find(name);
  return info && info->Type() == type && index == 0 ? info : nullptr;
}

void NiFixedPropertyComponent::MakeEveryPropertyOwn() {
  PropertyNameList names;
  GetPropertyNames(names);
  bool madeOwn;
  for (const NiFixedString& name : names) MakePropertyOwn(name, madeOwn);
}

bool NiFixedPropertyComponent::GetWritableDisplayName(const NiFixedString& name, NiFixedString& value) const {
  const NiPropertyInfo* info = Find(name);
  if (!info) return false;
  // A read-only property still returns true, with an empty string as its display name.
  value = info->readOnly ? NiFixedString() : info->Name();
  return true;
}

bool NiFixedPropertyComponent::CanRevertProperty(const NiFixedString& name, bool& canRevert) {
  if (!Find(name)) return false;
  canRevert = false;
  return true;
}

// Known names succeed with madeOwn false, since the properties already count as own. The name
// check runs through the virtual CanRevertProperty, so an override there also affects this method.
bool NiFixedPropertyComponent::MakePropertyOwn(const NiFixedString& name, bool& madeOwn) {
  bool canRevert;
  if (!CanRevertProperty(name, canRevert)) return false;
  madeOwn = false;
  return true;
}

// Expression is expanded inside the method after the null check, so it may use info and name.
#define NI_TABLE_ANSWER(Operation, Type, Expression)                                   \
  bool NiFixedPropertyComponent::Operation(const NiFixedString& name, Type& value) {   \
    const NiPropertyInfo* info = Find(name);                                           \
    if (!info) return false;                                                           \
    value = Expression;                                                                \
    return true;                                                                       \
  }

// The category is the component's own name, the same for each property. ElementCount is virtual,
// so a subclass with collections can give its own counts.
NI_TABLE_ANSWER(GetDisplayName, NiFixedString, info->Name())
NI_TABLE_ANSWER(GetPropertyType, NiFixedString, info->Type())
NI_TABLE_ANSWER(GetSemanticType, NiFixedString, info->Semantic())
NI_TABLE_ANSWER(GetDescription, NiFixedString, info->description)
NI_TABLE_ANSWER(GetCategory, NiFixedString, GetName())
NI_TABLE_ANSWER(IsPropertyReadOnly, bool, info->readOnly)
NI_TABLE_ANSWER(IsPropertyOwn, bool, true)
NI_TABLE_ANSWER(IsPropertyInheritable, bool, info->inheritable)
NI_TABLE_ANSWER(GetElementCount, uint32_t, ElementCount(name))
NI_TABLE_ANSWER(IsCollection, bool, info->collection)
#undef NI_TABLE_ANSWER

bool NiFixedPropertyComponent::IsAssetPathProperty(const NiFixedString& name, uint32_t, bool& value) {
  const NiPropertyInfo* info = Find(name);
  if (!info) return false;
  value = info->assetPath;
  return true;
}
