#pragma once
// Reads and writes entity scenes as GSA files: XML with the objects (entities
// and components with their saved properties), palettes and scenes, objects
// naming each other by link ids unique within the file.
#include <string>

#include "engine/entity/NiEntityStreaming.h"
#include "engine/entity/NiLinkIdTable.h"

class TiXmlDocument;
class TiXmlElement;

class NiEntityStreamingAscii : public NiEntityStreaming {
 public:
  // "GSA" at library start; the client renames it. Shared by all instances.
  static NiFixedString FORMAT_NAME;
  static NiFixedString FILE_DESCRIPTION;
  static void CreateNames();
  static void ReleaseNames();

  NiEntityStreamingAscii();
  ~NiEntityStreamingAscii() override;

  bool Load(const char* fileName) override;
  bool Save(const char* fileName) override;
  NiFixedString ReadObjectType(const char* fileName, const NiFixedString& entityName) override;
  NiFixedString GetFormatName() override { return FORMAT_NAME; }
  NiFixedString GetFileDescription() override { return FILE_DESCRIPTION; }

  // Closes the document, empties the link table and the folder.
  void ResetWorkState();
  // A copy of a parsed document to read.
  void AttachDocument(const TiXmlDocument& document);
  // Reads the attached document into new scenes.
  bool ReadDocument();

 protected:
  // The folder relative asset paths of the document are read against.
  void SetFolder(const std::string& folder) { m_folder = folder; }

 private:
  bool SetFolderFromFile(const char* fileName);
  bool OpenAndParse(const char* fileName);
  bool CheckRoot(TiXmlElement*& root) const;

  // Reading.
  bool CreateObjects(TiXmlElement* objects);
  bool ReadObjectDetails(TiXmlElement* objects);
  bool ReadDetails(NiPropertyInterface* object, TiXmlElement* element);
  bool ReadMaster(NiPropertyInterface* object, const char* masterId);
  bool ReadComponentReference(NiEntityInterface* entity, TiXmlElement* element);
  bool ReadProperty(NiPropertyInterface* object, TiXmlElement* element);
  bool ReadPropertyValue(NiPropertyInterface* object, TiXmlElement* element, const char* type,
                         const NiFixedString& name);
  bool ReadValue(NiPropertyInterface* object, TiXmlElement* element, const char* type, const NiFixedString& name,
                 uint32_t index);
  int ScanFinite(NiPropertyInterface* object, const NiFixedString& name, const char* text, float* values, int count);
  bool ReadPalettes(TiXmlElement* section);
  bool ReadScenes(TiXmlElement* scenes);
  void ReadSelections(NiScene* scene, TiXmlElement* selections);
  // The entity a reference names: false for a text that does not scan or an
  // id of a component; none for "NULL", 4294967295 or an unknown id.
  bool ResolveEntity(const char* refLinkId, NiEntityInterface*& entity) const;
  std::string AbsoluteAssetPath(const char* text) const;

  // Writing.
  void WriteDocument();
  void WritePalettes(TiXmlElement* root);
  void WriteEntity(TiXmlElement* objects, NiEntityInterface* entity, uint32_t id);
  void WriteComponent(TiXmlElement* objects, NiComponentInterface* component, uint32_t id);
  void WriteCommon(TiXmlElement* element, NiPropertyInterface* object, uint32_t id);
  void WriteProperties(TiXmlElement* element, NiPropertyInterface* object, bool skipComponentProperties);
  void WriteProperty(TiXmlElement* parent, NiPropertyInterface* object, const NiFixedString& name);
  void WriteValue(TiXmlElement* element, NiPropertyInterface* object, const NiFixedString& type,
                  const NiFixedString& name, uint32_t index);
  void WriteScene(TiXmlElement* scenes, NiScene* scene);
  // "RefLinkID" of an entity: its id, "NULL" for none.
  std::string LinkText(NiPropertyInterface* object) const;

  NiLinkIdTable m_links;
  TiXmlDocument* m_document = nullptr;
  std::string m_folder;
  std::string m_fileName;
  std::string m_extension;
};
