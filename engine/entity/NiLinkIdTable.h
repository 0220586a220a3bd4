#pragma once
// Link ids of the entities and components of one scene file, both ways; the
// table holds one reference on each object.
#include <cstdint>
#include <map>

#include "engine/entity/NiPropertyInterface.h"
#include "engine/system/NiPointer.h"

class NiLinkIdTable {
 public:
  // The next id (the number of objects so far).
  uint32_t Register(NiPropertyInterface* object);
  // False, nothing changed, when the id or the object is registered already.
  bool Register(NiPropertyInterface* object, uint32_t id);
  // Enters the object under the id; an earlier object of the id is let go,
  // its own entry with it.
  void Replace(NiPropertyInterface* object, uint32_t id);
  NiPropertyInterface* Find(uint32_t id) const;
  bool FindId(NiPropertyInterface* object, uint32_t& id) const;
  uint32_t GetCount() const { return static_cast<uint32_t>(m_objects.size()); }
  void RemoveAll();

 private:
  std::map<uint32_t, NiPointer<NiPropertyInterface>> m_objects;
  std::map<NiPropertyInterface*, uint32_t> m_ids;
};
