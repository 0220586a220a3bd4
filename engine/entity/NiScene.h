#pragma once
// A named list of entities with its selection sets, as a scene file holds
// them.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/entity/NiEntityInterface.h"
#include "engine/entity/NiSceneSelectionSet.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiPointer.h"

class NiScene : public NiRefObject {
 public:
  explicit NiScene(const NiFixedString& name) : m_name(name) {}

  const NiFixedString& GetName() const { return m_name; }
  // Appends the entity (null entries are kept) and marks it as a member.
  void AddEntity(NiEntityInterface* entity);
  uint32_t GetEntityCount() const { return static_cast<uint32_t>(m_entities.size()); }
  // Null past the end.
  NiEntityInterface* GetEntityAt(uint32_t index) const;
  bool IsEntityInScene(NiEntityInterface* entity) const { return m_members.count(entity) != 0; }

  // False, and the set is not kept, when a set of the same name exists.
  bool AddSelectionSet(NiSceneSelectionSet* set);
  uint32_t GetSelectionSetCount() const { return static_cast<uint32_t>(m_selectionSets.size()); }
  NiSceneSelectionSet* GetSelectionSetAt(uint32_t index) const;
  NiSceneSelectionSet* GetSelectionSet(const NiFixedString& name) const;

 private:
  NiFixedString m_name;
  std::vector<NiPointer<NiEntityInterface>> m_entities;
  std::set<NiEntityInterface*> m_members;
  std::vector<NiPointer<NiSceneSelectionSet>> m_selectionSets;
};
