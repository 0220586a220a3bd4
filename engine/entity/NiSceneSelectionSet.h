/*
 * Keeps entities in the order they were added and hands them out by index, with the name fixed at
 * construction.
 */
#pragma once
// A named list of a scene's entities.
#include <cstdint>
#include <vector>

#include "engine/entity/NiEntityInterface.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiSceneSelectionSet : public NiRefObject {
 public:
  explicit NiSceneSelectionSet(const NiFixedString& name) : m_name(name) {}

  const NiFixedString& GetName() const { return m_name; }
  // Null entries are kept.
  void AddEntity(NiEntityInterface* entity) { m_entities.emplace_back(entity); }
  uint32_t GetEntityCount() const { return static_cast<uint32_t>(m_entities.size()); }
  // Null past the end.
  NiEntityInterface* GetEntityAt(uint32_t index) const {
    return index < m_entities.size() ? static_cast<NiEntityInterface*>(m_entities[index]) : nullptr;
  }

 private:
  NiFixedString m_name;
  // Holds a counted reference to each entity, so a listed entity stays alive with the set.
  // Duplicates are kept and counted.
  std::vector<NiPointer<NiEntityInterface>> m_entities;
};
