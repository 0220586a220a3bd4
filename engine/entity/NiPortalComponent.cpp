/*
 * Stores which room entity a portal leads to and offers it as the single property "Room". The
 * pointer is borrowed, so setting or cloning it goes with a listener call, and EntityGone clears
 * it when the room goes. RegisterPortalComponent has to run first, since the accessors compare
 * names with ROOM.
 */
#include "engine/entity/NiPortalComponent.h"

#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiEntityNames.h"

NiFixedString NiPortalComponent::CLASS_NAME, NiPortalComponent::COMPONENT_NAME, NiPortalComponent::ROOM,
    NiPortalComponent::PLANE_SIZE;
const NiTemplateId NiPortalComponent::TEMPLATE_ID = {
    {0xCC, 0xE3, 0xAA, 0x11, 0x87, 0x6B, 0x4D, 0xF4, 0xAC, 0x50, 0x2F, 0xE5, 0x00, 0xDA, 0x5C, 0x00}};

namespace {

std::vector<NiPropertyInfo> g_portalProperties;

NiPropertyInterface* CreatePortal(uint32_t) { return new NiPortalComponent; }

}  // namespace

void NiPortalComponent::RegisterPortalComponent() {
  CLASS_NAME = "NiPortalComponent";
  COMPONENT_NAME = "PS_Portal";
  ROOM = "Room";
  // Only a requirement on another component, so the table below leaves it out.
  PLANE_SIZE = "PlaneSize";
  g_portalProperties = {{ROOM, NiEntityNames::ENTITY_POINTER, "Target Room"}};
  NiComponentFactory::Get()->RegisterCreator("NiPortalComponent", CreatePortal);
}

void NiPortalComponent::ReleasePortalComponentNames() {
  g_portalProperties.clear();
  for (NiFixedString* name : {&CLASS_NAME, &COMPONENT_NAME, &ROOM, &PLANE_SIZE}) *name = NiFixedString();
}

const std::vector<NiPropertyInfo>& NiPortalComponent::Properties() const { return g_portalProperties; }

bool NiPortalComponent::GetEntityPointer(const NiFixedString& name, NiEntityInterface*& value, uint32_t) {
  if (name != ROOM) return false;
  value = m_room;
  return true;
}

bool NiPortalComponent::SetEntityPointer(const NiFixedString& name, NiEntityInterface* value, uint32_t) {
  if (name != ROOM) return false;
  // Rewatch needs the old room, so it runs before m_room is overwritten.
  Rewatch(m_room, value);
  m_room = value;
  return true;
}

NiComponentInterface* NiPortalComponent::Clone(bool) {
  auto* clone = new NiPortalComponent;
  clone->m_flags = m_flags;
  // The clone must watch the room itself, or its copied pointer would stay set after the room
  // goes.
  clone->Watch(m_room);
  clone->m_room = m_room;
  return clone;
}

void NiPortalComponent::EntityGone(NiEntityInterface* entity) {
  if (m_room == entity) m_room = nullptr;
}
