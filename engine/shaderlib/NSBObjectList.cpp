/*
 * Appends objects to one vector and finds them by a linear scan.
 */
#include "engine/shaderlib/NSBObjectList.h"

#include "engine/system/NiStricmp.h"

bool NSBObjectList::AddObject(const std::string& name, uint32_t type, uint32_t index) {
  if (FindObject(name) != nullptr) return false;
  m_kObjects.push_back({name, type, index});
  return true;
}

// The returned pointer goes into the vector, so a later successful AddObject may invalidate it.
const NSBObjectList::Object* NSBObjectList::FindObject(const std::string& name) const {
  for (const Object& object : m_kObjects) {
    if (NiStricmp(object.name.c_str(), name.c_str()) == 0) return &object;
  }
  return nullptr;
}
