/*
 * Holds a scene's entities and its named selection sets; lookups by index or name give null when
 * nothing matches, and a set whose name is already taken is refused.
 */
#include "engine/entity/NiScene.h"

void NiScene::AddEntity(NiEntityInterface* entity) {
  m_entities.emplace_back(entity);
  // A null entity still takes a slot in m_entities, but is not a member.
  if (entity) m_members.insert(entity);
}

NiEntityInterface* NiScene::GetEntityAt(uint32_t index) const {
  return index < m_entities.size() ? static_cast<NiEntityInterface*>(m_entities[index]) : nullptr;
}

bool NiScene::AddSelectionSet(NiSceneSelectionSet* set) {
  // Takes a reference before the checks, so a new set that nobody else holds is freed when it is
  // refused.
  NiPointer<NiSceneSelectionSet> hold(set);
  if (!set || GetSelectionSet(set->GetName())) return false;
  m_selectionSets.push_back(hold);
  return true;
}

NiSceneSelectionSet* NiScene::GetSelectionSetAt(uint32_t index) const {
  return index < m_selectionSets.size() ? static_cast<NiSceneSelectionSet*>(m_selectionSets[index]) : nullptr;
}

NiSceneSelectionSet* NiScene::GetSelectionSet(const NiFixedString& name) const {
  for (NiSceneSelectionSet* set : m_selectionSets)
    if (set->GetName() == name) return set;
  return nullptr;
}
