/*
 * Keeps two maps, id to object and object to id, for lookup from either side. Only the first holds
 * references; the second has plain pointers.
 */
#include "engine/entity/NiLinkIdTable.h"

uint32_t NiLinkIdTable::Register(NiPropertyInterface* object) {
  uint32_t id = GetCount();
  Register(object, id);
  return id;
}

bool NiLinkIdTable::Register(NiPropertyInterface* object, uint32_t id) {
  if (m_objects.count(id) || m_ids.count(object)) return false;
  m_objects[id] = object;
  m_ids[object] = id;
  return true;
}

void NiLinkIdTable::Replace(NiPropertyInterface* object, uint32_t id) {
  auto earlier = m_objects.find(id);
  // Must happen before the id is reassigned, which may release the earlier object.
  if (earlier != m_objects.end()) m_ids.erase(earlier->second);
  m_ids[object] = id;
  m_objects[id] = object;
}

NiPropertyInterface* NiLinkIdTable::Find(uint32_t id) const {
  auto it = m_objects.find(id);
  return it == m_objects.end() ? nullptr : static_cast<NiPropertyInterface*>(it->second);
}

bool NiLinkIdTable::FindId(NiPropertyInterface* object, uint32_t& id) const {
  auto it = m_ids.find(object);
  if (it == m_ids.end()) return false;
  id = it->second;
  return true;
}

void NiLinkIdTable::RemoveAll() {
  // The plain pointers go first, before releasing the references can destroy their objects.
  m_ids.clear();
  m_objects.clear();
}
