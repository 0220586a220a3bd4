/*
 * Decides by property names alone whether a component may enter or leave an entity. Neither check
 * changes the entity.
 */
#include "engine/entity/NiComponentInterface.h"

#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiEntityNames.h"

NiFixedString NiComponentInterface::GetInterfaceKind() { return NiEntityNames::COMPONENT_INTERFACE; }

bool NiComponentInterface::CanJoinEntity(NiEntityInterface* entity) {
  PropertyNameList own, present, required;
  GetPropertyNames(own);
  entity->GetPropertyNames(present);
  for (const NiFixedString& name : own)
    if (ContainsName(present, name)) return false;
  GetRequiredPropertyNames(required);
  for (const NiFixedString& name : required)
    if (!ContainsName(present, name)) return false;
  return true;
}

// A component that owns a name NiCameraComponent requires cannot leave while the camera is there.
bool NiComponentInterface::CanLeaveEntity(NiEntityInterface* entity) {
  bool member = false;
  for (uint32_t i = 0; i < entity->GetComponentCount(); ++i) member = member || entity->GetComponentAt(i) == this;
  if (!member) return false;
  PropertyNameList own;
  GetPropertyNames(own);
  // The loop includes this component too, so requiring one of its own names would also hold it.
  // Empty slots add no requirements.
  for (uint32_t i = 0; i < entity->GetComponentCount(); ++i) {
    PropertyNameList required;
    if (NiComponentInterface* component = entity->GetComponentAt(i)) component->GetRequiredPropertyNames(required);
    for (const NiFixedString& name : required)
      if (ContainsName(own, name)) return false;
  }
  return true;
}
