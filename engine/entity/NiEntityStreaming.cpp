/*
 * Holds the scenes and palette lists that a reader fills, and works out which objects a save must
 * write. The walk starts at the scenes, and the Add methods call one another along masters,
 * components and entity pointers until nothing new turns up. The link table serves as both the
 * result and the record of what has been visited.
 */
#include "engine/entity/NiEntityStreaming.h"

#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityErrorInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiLinkIdTable.h"

NiFixedString NiEntityStreaming::OBJECT_CREATION_FAILED;
NiFixedString NiEntityStreaming::FILE_LOAD_FAILED;
NiFixedString NiEntityStreaming::PARSING_FAILED;
NiFixedString NiEntityStreaming::FILE_SAVE_FAILED;

void NiEntityStreaming::CreateNames() {
  OBJECT_CREATION_FAILED = "Object Creation Failed.";
  FILE_LOAD_FAILED = "GSA file load failed.";
  PARSING_FAILED = "Parsing GSA file failed";
  FILE_SAVE_FAILED = "GSA file save failed.";
}

void NiEntityStreaming::ReleaseNames() {
  for (NiFixedString* name : {&OBJECT_CREATION_FAILED, &FILE_LOAD_FAILED, &PARSING_FAILED, &FILE_SAVE_FAILED})
    *name = NiFixedString();
}

void NiEntityStreaming::ReportError(const NiFixedString& message, const NiFixedString& description,
                                    const NiFixedString& entityName, const NiFixedString& propertyName) {
  // Without a receiver the error is dropped; callers signal failure through their own return
  // value.
  if (m_errors) m_errors->ReportError(message, description, entityName, propertyName);
}

NiScene* NiEntityStreaming::GetSceneAt(uint32_t index) const {
  return index < m_scenes.size() ? static_cast<NiScene*>(m_scenes[index]) : nullptr;
}

void NiEntityStreaming::RemoveScene(NiScene* scene) {
  for (size_t i = 0; i < m_scenes.size(); ++i) {
    if (m_scenes[i] != scene) continue;
    // The slot is emptied rather than erased so that later scenes keep their index. Removing B
    // from A, B, C leaves A, null, C with a count of 3; removing C after that leaves A, null with
    // a count of 2.
    m_scenes[i] = nullptr;
    if (i + 1 == m_scenes.size()) m_scenes.pop_back();
    return;
  }
}

void NiEntityStreaming::RemoveFirst(std::vector<NiFixedString>& list, const NiFixedString& text) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] != text) continue;
    list[i] = NiFixedString();
    if (i + 1 == list.size()) list.pop_back();
    return;
  }
}

void NiEntityStreaming::CollectObjectsToSave(NiLinkIdTable& table) const {
  for (NiScene* scene : m_scenes) {
    if (!scene) continue;
    // Selection sets come first, so their entities get the lower numbers. An entity that is also
    // in the scene's own list keeps the number it got here.
    for (uint32_t s = 0; s < scene->GetSelectionSetCount(); ++s) {
      NiSceneSelectionSet* set = scene->GetSelectionSetAt(s);
      for (uint32_t e = 0; e < set->GetEntityCount(); ++e)
        if (set->GetEntityAt(e)) AddEntityToSave(table, set->GetEntityAt(e));
    }
    for (uint32_t e = 0; e < scene->GetEntityCount(); ++e)
      if (scene->GetEntityAt(e)) AddEntityToSave(table, scene->GetEntityAt(e));
  }
}

void NiEntityStreaming::AddEntityToSave(NiLinkIdTable& table, NiEntityInterface* entity) {
  uint32_t id;
  if (table.FindId(entity, id)) return;
  // Registered before anything it leads to, so that two entities pointing at each other end the
  // recursion at the check above. An entity with a master and one component, none leading further,
  // gives 0 to itself, 1 to the master and 2 to the component.
  table.Register(entity);
  if (entity->GetMaster()) AddEntityToSave(table, entity->GetMaster());
  for (uint32_t i = 0; i < entity->GetComponentCount(); ++i) {
    NiComponentInterface* component = entity->GetComponentAt(i);
    if (component) AddComponentToSave(table, component);
  }
  AddReferencedEntities(table, entity);
}

void NiEntityStreaming::AddComponentToSave(NiLinkIdTable& table, NiComponentInterface* component) {
  uint32_t id;
  if (table.FindId(component, id)) return;
  table.Register(component);
  if (component->GetMaster()) AddComponentToSave(table, component->GetMaster());
  AddReferencedEntities(table, component);
}

void NiEntityStreaming::AddReferencedEntities(NiLinkIdTable& table, NiPropertyInterface* object) {
  PropertyNameList names;
  object->GetPropertyNames(names);
  for (const NiFixedString& name : names) {
    NiFixedString type;
    bool saved = false;
    uint32_t count = 0;
    // Pointers are followed only from properties that will be saved. A target held by an unsaved
    // property gets no number from here, though another path may still reach it.
    if (!object->GetPropertyType(name, type) || type != NiEntityNames::ENTITY_POINTER) continue;
    if (!object->IsPropertySaved(name, saved) || !saved || !object->GetElementCount(name, count)) continue;
    for (uint32_t i = 0; i < count; ++i) {
      NiEntityInterface* entity = nullptr;
      if (object->GetEntityPointer(name, entity, i) && entity) AddEntityToSave(table, entity);
    }
  }
}
