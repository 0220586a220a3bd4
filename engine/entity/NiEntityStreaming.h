#pragma once
// Base of the entity-scene readers and writers: the scenes of the last load,
// the palette lists, the error receiver, and the walk that numbers every
// object a save must write.
#include <cstdint>
#include <vector>

#include "engine/entity/NiScene.h"
#include "engine/scene/NiRefObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"

class NiComponentInterface;
class NiEntityErrorInterface;
class NiLinkIdTable;

class NiEntityStreaming : public NiRefObject {
 public:
  static NiFixedString OBJECT_CREATION_FAILED;  // "Object Creation Failed."
  static NiFixedString FILE_LOAD_FAILED;        // "GSA file load failed."
  static NiFixedString PARSING_FAILED;          // "Parsing GSA file failed"
  static NiFixedString FILE_SAVE_FAILED;        // "GSA file save failed."
  static void CreateNames();
  static void ReleaseNames();

  virtual bool Load(const char* fileName) = 0;
  virtual bool Save(const char* fileName) = 0;
  virtual NiFixedString ReadObjectType(const char* fileName, const NiFixedString& entityName) = 0;
  virtual NiFixedString GetFormatName() = 0;
  virtual NiFixedString GetFileDescription() = 0;

  // Borrowed: the receiver must outlive the loads that use it.
  void SetErrorHandler(NiEntityErrorInterface* errors) { m_errors = errors; }
  void ReportError(const NiFixedString& message, const NiFixedString& description, const NiFixedString& entityName,
                   const NiFixedString& propertyName);

  uint32_t GetSceneCount() const { return static_cast<uint32_t>(m_scenes.size()); }
  // Null for an empty slot or past the end.
  NiScene* GetSceneAt(uint32_t index) const;
  void AddScene(NiScene* scene) { m_scenes.emplace_back(scene); }
  // Empties the first slot holding the scene; the last slot goes.
  void RemoveScene(NiScene* scene);
  void RemoveAllScenes() { m_scenes.clear(); }

  void AddPaletteDirectory(const NiFixedString& text) { m_paletteDirectories.push_back(text); }
  void AddPaletteName(const NiFixedString& text) { m_paletteNames.push_back(text); }
  void AddPaletteDirectoryIndex(const NiFixedString& text) { m_paletteDirectoryIndexes.push_back(text); }
  void RemovePaletteDirectory(const NiFixedString& text) { RemoveFirst(m_paletteDirectories, text); }
  void RemovePaletteName(const NiFixedString& text) { RemoveFirst(m_paletteNames, text); }
  void RemovePaletteDirectoryIndex(const NiFixedString& text) { RemoveFirst(m_paletteDirectoryIndexes, text); }
  void RemoveAllPaletteDirectories() { m_paletteDirectories.clear(); }
  void RemoveAllPaletteNames() { m_paletteNames.clear(); }
  void RemoveAllPaletteDirectoryIndexes() { m_paletteDirectoryIndexes.clear(); }
  const std::vector<NiFixedString>& PaletteDirectories() const { return m_paletteDirectories; }
  const std::vector<NiFixedString>& PaletteNames() const { return m_paletteNames; }
  const std::vector<NiFixedString>& PaletteDirectoryIndexes() const { return m_paletteDirectoryIndexes; }

  // Numbers, from 0 in walk order, every entity and component the scenes
  // reach: per scene the selection sets' entities, then its own.
  void CollectObjectsToSave(NiLinkIdTable& table) const;
  static void AddEntityToSave(NiLinkIdTable& table, NiEntityInterface* entity);
  static void AddComponentToSave(NiLinkIdTable& table, NiComponentInterface* component);
  static void AddReferencedEntities(NiLinkIdTable& table, NiPropertyInterface* object);

 private:
  // Empties the slot of the first same handle; the last slot goes.
  static void RemoveFirst(std::vector<NiFixedString>& list, const NiFixedString& text);

  std::vector<NiPointer<NiScene>> m_scenes;
  NiEntityErrorInterface* m_errors = nullptr;
  std::vector<NiFixedString> m_paletteDirectories;
  std::vector<NiFixedString> m_paletteNames;
  std::vector<NiFixedString> m_paletteDirectoryIndexes;
};
