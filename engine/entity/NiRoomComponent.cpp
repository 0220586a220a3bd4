/*
 * Keeps two lists of borrowed entities, addressed by index, behind the collection properties
 * "Portals" and "Objects". List picks the vector for a name, and both accessors work through it.
 * Stores and EntityGone may leave null gaps in the middle but trim nulls from the end, so the last
 * element of a non-empty list is an entity.
 */
#include "engine/entity/NiRoomComponent.h"

#include <algorithm>

#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"

NiFixedString NiRoomComponent::CLASS_NAME, NiRoomComponent::COMPONENT_NAME, NiRoomComponent::PORTALS,
    NiRoomComponent::OBJECTS, NiRoomComponent::BOX_SIZE;
const NiTemplateId NiRoomComponent::TEMPLATE_ID = {
    {0x2A, 0x0C, 0x39, 0x39, 0x41, 0x18, 0x4E, 0xEE, 0xAB, 0x4B, 0x06, 0xCA, 0xBD, 0xD1, 0x11, 0xF0}};

namespace {

std::vector<NiPropertyInfo> g_roomProperties;

NiPropertyInterface* CreateRoom(uint32_t) { return new NiRoomComponent; }

}  // namespace

void NiRoomComponent::RegisterRoomComponent() {
  CLASS_NAME = "NiRoomComponent";
  COMPONENT_NAME = "PS_Room";
  PORTALS = "Portals";
  OBJECTS = "Objects";
  BOX_SIZE = "BoxSize";
  g_roomProperties = {{PORTALS, NiEntityNames::ENTITY_POINTER, "Portal List"},
                  {OBJECTS, NiEntityNames::ENTITY_POINTER, "Object List"}};
  for (NiPropertyInfo& info : g_roomProperties) info.collection = true;
  NiComponentFactory::Get()->RegisterCreator("NiRoomComponent", CreateRoom);
}

void NiRoomComponent::ReleaseRoomComponentNames() {
  g_roomProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &PORTALS, &OBJECTS, &BOX_SIZE}) *name = NiFixedString();
}

const std::vector<NiPropertyInfo>& NiRoomComponent::Properties() const { return g_roomProperties; }

std::vector<NiEntityInterface*>* NiRoomComponent::List(const NiFixedString& name) {
  // Null stands for a name that is neither list, and the accessors turn it into a false result.
  return name == PORTALS ? &m_portals : name == OBJECTS ? &m_objects : nullptr;
}

uint32_t NiRoomComponent::ElementCount(const NiFixedString& name) const {
  // Any name but PORTALS counts the objects, so the name must have been checked already. Null gaps
  // count too.
  return static_cast<uint32_t>((name == PORTALS ? m_portals : m_objects).size());
}

bool NiRoomComponent::GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t index) {
  std::vector<NiEntityInterface*>* list = List(name);
  if (!list) return false;
  // An index past the end is not an error: value becomes null and the result stays true.
  value = index < list->size() ? (*list)[index] : nullptr;
  return true;
}

bool NiRoomComponent::SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t index) {
  std::vector<NiEntityInterface*>* list = List(name);
  if (!list || index >= MAX_ELEMENTS) return false;
  // Storing at index 3 in a list of one grows it to four, with nulls at 1 and 2; storing null at 3
  // later trims it back to one.
  if (index >= list->size()) list->resize(index + 1, nullptr);
  // Runs before the slot is overwritten, since it needs the entity being replaced.
  Rewatch((*list)[index], value);
  (*list)[index] = value;
  while (!list->empty() && !list->back()) list->pop_back();
  return true;
}

NiComponentInterface* NiRoomComponent::Clone(bool) {
  auto* clone = new NiRoomComponent;
  clone->m_flags = m_flags;
  return clone;
}

void NiRoomComponent::EntityGone(NiEntityInterface* entity) {
  for (std::vector<NiEntityInterface*>* list : {&m_portals, &m_objects}) {
    // The entity is replaced by null and not erased, so those behind it keep their indexes.
    std::replace(list->begin(), list->end(), entity, static_cast<NiEntityInterface*>(nullptr));
    while (!list->empty() && !list->back()) list->pop_back();
  }
}
