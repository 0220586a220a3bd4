/*
 * Reads a GSA scene file, an XML text, into scenes, entities, components and palette lists.
 * OpenAndParse builds the document, CheckRoot tests its version and ReadDocument hands each
 * section to its reader. Objects are created in a first pass and filled in a second, with m_links
 * turning link ids into objects, so a reference may point forward in the file. The document, links
 * and folder are work state for one read, and Load drops them before it returns. The readers
 * return false to stop, and Load turns that into one report and an empty scene list.
 */
#include "engine/entity/NiEntityStreamingAscii.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "base/files/XmlText.h"
#include "engine/entity/GsaText.h"
#include "engine/entity/NiBase64.h"
#include "engine/entity/NiComponentFactory.h"
#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

NiFixedString NiEntityStreamingAscii::FORMAT_NAME;
NiFixedString NiEntityStreamingAscii::FILE_DESCRIPTION;

namespace {

// Counts the terminator, so the longest path that fits has 259 characters.
constexpr size_t PATH_LIMIT = 260;
// A reference with this id means no object and is not looked up in the link table.
constexpr uint32_t NO_LINK = 0xFFFFFFFF;

// The kind is compared before the cast, and another kind gives null just as a null object does.
// Callers that must tell a wrong kind from no object test the original pointer as well.
NiEntityInterface* AsEntity(NiPropertyInterface* object) {
  return object && object->GetInterfaceKind() == NiEntityNames::ENTITY_INTERFACE
             ? static_cast<NiEntityInterface*>(object)
             : nullptr;
}

NiComponentInterface* AsComponent(NiPropertyInterface* object) {
  return object && object->GetInterfaceKind() == NiEntityNames::COMPONENT_INTERFACE
             ? static_cast<NiComponentInterface*>(object)
             : nullptr;
}

bool Named(TiXmlElement* element, const char* name) { return GsaText::SameNoCase(element->Value(), name); }

// TinyXML returns null when the first child is not text, so an empty element reads as an empty
// string.
const char* Text(TiXmlElement* element) {
  const char* text = element->GetText();
  return text ? text : "";
}

bool ReadFileText(const char* fileName, std::string& text) {
  std::unique_ptr<NiFile> file(NiFile::GetFile(fileName, NiFile::READ_ONLY, 32768));
  if (!file || !*file) return false;
  text.resize(file->GetFileSize());
  // A short read counts as failure, so a cut-off file is not parsed as if it were whole.
  return file->ReadArray(reinterpret_cast<uint8_t*>(text.data()), static_cast<unsigned>(text.size())) == text.size();
}

}  // namespace

void NiEntityStreamingAscii::CreateNames() {
  FORMAT_NAME = "GSA";
  FILE_DESCRIPTION = "Deduduru ASCII Scene files (*.gsa)|*.gsa";
}

void NiEntityStreamingAscii::ReleaseNames() {
  FORMAT_NAME = NiFixedString();
  FILE_DESCRIPTION = NiFixedString();
}

NiEntityStreamingAscii::NiEntityStreamingAscii() = default;

NiEntityStreamingAscii::~NiEntityStreamingAscii() { ResetWorkState(); }

// Scenes and palette lists are results, not work state, and stay.
void NiEntityStreamingAscii::ResetWorkState() {
  delete m_document;
  m_document = nullptr;
  m_links.RemoveAll();
  m_folder.clear();
}

void NiEntityStreamingAscii::AttachDocument(const TiXmlDocument& document) {
  delete m_document;
  // The copy is a full tree of its own, so the caller's document may go away afterwards.
  m_document = new TiXmlDocument(document);
}

// Finds the folder against which relative asset paths are resolved: "C:\data\a.gsa" gives
// "C:\data". A name of 260 characters or more, or one that cannot be made absolute, returns false
// and leaves m_folder as it was.
bool NiEntityStreamingAscii::SetFolderFromFile(const char* fileName) {
  char path[PATH_LIMIT];
  if (std::strlen(fileName) >= PATH_LIMIT) return false;
  std::strcpy(path, fileName);
  if (!NiPath::IsStandardAbsolute(path)) {
    if (NiPath::IsRelative(path)) {
      if (NiPath::ConvertToAbsolute(path, sizeof path) == 0) return false;
    } else {
      NiPath::Standardize(path);
    }
  }
  m_folder = path;
  size_t cut = m_folder.rfind('\\');
  if (cut != std::string::npos) m_folder.resize(cut);
  return true;
}

bool NiEntityStreamingAscii::OpenAndParse(const char* fileName) {
  std::string text;
  delete m_document;
  // The file name becomes the document's value, which ScanFinite later gives as the place of a bad
  // number. After a failure the document stays allocated until the caller resets the work state.
  m_document = new TiXmlDocument(fileName);
  return ReadFileText(fileName, text) && Kt::ParseXmlFileBytes(text, *m_document);
}

bool NiEntityStreamingAscii::Load(const char* fileName) {
  ResetWorkState();
  // Comes after the reset, which clears the folder, and before the parse, because asset strings
  // are made absolute while properties are read.
  SetFolderFromFile(fileName);
  RemoveAllScenes();
  if (!OpenAndParse(fileName)) {
    ResetWorkState();
    ReportError(FILE_LOAD_FAILED, fileName, NiFixedString(), NiFixedString());
    return false;
  }
  bool read = ReadDocument();
  ResetWorkState();
  if (read) return true;
  // Scenes are added to the list before they are filled, so a failed read can leave partial ones
  // behind; they are dropped here.
  RemoveAllScenes();
  ReportError(PARSING_FAILED, fileName, NiFixedString(), NiFixedString());
  return false;
}

// Accepts any version with major 0 and exactly 1.0.0: 0.9.3 passes, 1.0.1 and 1.1.0 do not. All
// three numbers must parse, even where major 0 makes the others irrelevant. Unlike the section
// names, the root's name is matched with its case.
bool NiEntityStreamingAscii::CheckRoot(TiXmlElement*& root) const {
  root = m_document ? m_document->FirstChildElement("GSA") : nullptr;
  uint32_t major, minor, patch;
  if (!root || !GsaText::ParseUnsigned(root->Attribute("Major"), major) ||
      !GsaText::ParseUnsigned(root->Attribute("Minor"), minor) ||
      !GsaText::ParseUnsigned(root->Attribute("Patch"), patch))
    return false;
  return major == 0 || (major == 1 && minor == 0 && patch == 0);
}

bool NiEntityStreamingAscii::ReadDocument() {
  TiXmlElement* root;
  if (!CheckRoot(root) || !root->FirstChildElement()) return false;
  // Sections are taken in file order and unknown ones are skipped. SCENES has to follow OBJECTS:
  // an id that is not yet in the link table resolves to null without an error, so the scene would
  // get empty entries.
  for (TiXmlElement* section = root->FirstChildElement(); section; section = section->NextSiblingElement()) {
    bool ok = true;
    if (Named(section, "OBJECTS"))
      ok = CreateObjects(section) && ReadObjectDetails(section);
    else if (Named(section, "PALETTES_DIRECTORY") || Named(section, "PALETTES"))
      ok = ReadPalettes(section);
    else if (Named(section, "SCENES"))
      ok = ReadScenes(section);
    if (!ok) return false;
  }
  return true;
}

bool NiEntityStreamingAscii::ReadPalettes(TiXmlElement* section) {
  // One reader serves both sections; the flag decides which item name counts, and the other kind
  // is skipped.
  bool directories = Named(section, "PALETTES_DIRECTORY");
  for (TiXmlElement* item = section->FirstChildElement(); item; item = item->NextSiblingElement()) {
    if (directories && Named(item, "PALETTE_DIR")) {
      AddPaletteDirectory(item->Attribute("DIRECTORY"));
    } else if (!directories && Named(item, "PALETTE")) {
      const char* name = item->Attribute("NAME");
      const char* index = item->Attribute("DIR_IDX");
      if (!name || !index) return false;
      // Name and index are added together, after both are known to be present, so the two lists
      // grow in step. The index is kept as text.
      AddPaletteName(name);
      AddPaletteDirectoryIndex(index);
    }
  }
  return true;
}

// First pass over the objects: makes each one by class name and files it under its link id. Class,
// Name and LinkID are required on every child element, whatever its tag.
bool NiEntityStreamingAscii::CreateObjects(TiXmlElement* objects) {
  for (TiXmlElement* element = objects->FirstChildElement(); element; element = element->NextSiblingElement()) {
    const char* className = element->Attribute("Class");
    const char* name = element->Attribute("Name");
    uint32_t id;
    if (!className || !name || !GsaText::ParseUnsigned(element->Attribute("LinkID"), id)) return false;
    NiComponentFactory* factory = NiComponentFactory::Get();
    NiPointer<NiPropertyInterface> object = factory ? factory->Create(className) : nullptr;
    // A missing factory and an unknown class end the same way. Under Load the receiver hears
    // twice, first of the class and then of the failed parse.
    if (!object) {
      ReportError(OBJECT_CREATION_FAILED, className, NiFixedString(), NiFixedString());
      return false;
    }
    object->SetName(name);
    // A later object of an id replaces the earlier one.
    if (Named(element, "COMPONENT") || Named(element, "ENTITY")) m_links.Replace(object, id);
  }
  return true;
}

// Second pass, which finds the objects again through the link table. Where two elements share an
// id, both are read into the later object, since that is the one the table holds.
bool NiEntityStreamingAscii::ReadObjectDetails(TiXmlElement* objects) {
  for (TiXmlElement* element = objects->FirstChildElement(); element; element = element->NextSiblingElement()) {
    uint32_t id;
    if (!element->Attribute("Class") || !element->Attribute("Name") ||
        !GsaText::ParseUnsigned(element->Attribute("LinkID"), id))
      return false;
    if ((Named(element, "COMPONENT") || Named(element, "ENTITY")) && !ReadDetails(m_links.Find(id), element))
      return false;
  }
  return true;
}

// An id that does not scan, or names no object, gives no master.
bool NiEntityStreamingAscii::ReadMaster(NiPropertyInterface* object, const char* masterId) {
  uint32_t id;
  NiPropertyInterface* master = GsaText::ParseUnsigned(masterId, id) ? m_links.Find(id) : nullptr;
  if (NiEntityInterface* entity = AsEntity(object)) {
    NiEntityInterface* masterEntity = AsEntity(master);
    if (master && !masterEntity) return false;
    // A chain of masters that comes back would make every value walk endless.
    for (NiEntityInterface* walk = masterEntity; walk; walk = walk->GetMaster())
      if (walk == entity) return false;
    // The check starts at the new master itself, so an object naming itself is refused. If A
    // already has master B, giving B the master A walks A, then B, and fails.
    entity->StoreMaster(masterEntity);
    return true;
  }
  NiComponentInterface* component = AsComponent(object);
  NiComponentInterface* masterComponent = AsComponent(master);
  if (!component || (master && !masterComponent)) return false;
  for (NiComponentInterface* walk = masterComponent; walk; walk = walk->GetMaster())
    if (walk == component) return false;
  component->SetMaster(masterComponent);
  return true;
}

// Fills one object from its element: master, template id, entity attributes, then children. An
// attribute that is absent leaves the object's value alone. A null object is neither entity nor
// component and fails at once.
bool NiEntityStreamingAscii::ReadDetails(NiPropertyInterface* object, TiXmlElement* element) {
  NiEntityInterface* entity = AsEntity(object);
  if (!entity && !AsComponent(object)) return false;
  const char* masterId = element->Attribute("MasterLinkID");
  // "NULL" leaves the master untouched, while an id that finds no object goes through ReadMaster
  // and stores a null one.
  if (masterId && !GsaText::SameNoCase(masterId, "NULL") && !ReadMaster(object, masterId)) return false;
  if (const char* text = element->Attribute("TemplateID")) {
    NiTemplateId id;
    if (!GsaText::ParseTemplateId(text, id.bytes)) return false;
    object->SetTemplateId(id);
  }
  if (entity) {
    if (const char* text = element->Attribute("Hidden")) entity->SetHidden(GsaText::IsTrue(text));
    if (const char* text = element->Attribute("Type")) entity->SetObjectType(text);
    // Any text but FALSE switches this on, so "0" does too; RandomAni follows the same rule.
    // Hidden above is the other way round and needs a text that IsTrue accepts.
    if (const char* text = element->Attribute("UsePhysX")) entity->SetUsePhysX(!GsaText::SameNoCase(text, "FALSE"));
    if (const char* text = element->Attribute("PostfixTexture")) entity->SetPostfixTexture(text);
    if (const char* text = element->Attribute("Optimization")) entity->SetOptimization(text);
    if (const char* text = element->Attribute("AlphaGroup")) entity->SetAlphaGroup(text);
    if (const char* text = element->Attribute("RandomAni")) entity->SetRandomAni(!GsaText::SameNoCase(text, "FALSE"));
  }
  // Children are handled in file order and unknown tags are skipped. A COMPONENT child counts only
  // under an entity; under a component it is passed over.
  for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
    bool ok = true;
    if (entity && Named(child, "COMPONENT"))
      ok = ReadComponentReference(entity, child);
    else if (Named(child, "PROPERTY"))
      ok = ReadProperty(object, child);
    if (!ok) return false;
  }
  return true;
}

// "NULL", NO_LINK and an id without an object keep an empty slot, as the
// writer writes one.
bool NiEntityStreamingAscii::ReadComponentReference(NiEntityInterface* entity, TiXmlElement* element) {
  const char* ref = element->Attribute("RefLinkID");
  if (!ref) return false;
  if (GsaText::SameNoCase(ref, "NULL")) return entity->AddComponent(nullptr, false);
  uint32_t id;
  if (!GsaText::ParseUnsigned(ref, id)) return false;
  NiPropertyInterface* object = id == NO_LINK ? nullptr : m_links.Find(id);
  NiComponentInterface* component = AsComponent(object);
  // An object that is found but is not a component, such as another entity, is an error, whereas
  // no object at all adds an empty slot.
  return (!object || component) && entity->AddComponent(component, false);
}

bool NiEntityStreamingAscii::ReadProperty(NiPropertyInterface* object, TiXmlElement* element) {
  const char* type = element->Attribute("Class");
  const char* name = element->Attribute("Name");
  if (!type || !name) return false;
  // An object that takes new properties must have this one declared before its value can be set.
  // For others the declaration in the file is ignored and only the value is read.
  if (object->CanAddProperties() &&
      !object->AddProperty(name, element->Attribute("DisplayName"), type, element->Attribute("SemanticType"),
                           element->Attribute("Description")))
    return false;
  return ReadPropertyValue(object, element, type, name);
}

// Reads a single value into index 0, or a collection with one index per ITEM. Siblings with other
// tags take no index.
bool NiEntityStreamingAscii::ReadPropertyValue(NiPropertyInterface* object, TiXmlElement* element,
                                               const char* type, const NiFixedString& name) {
  TiXmlElement* item = element->FirstChildElement("ITEM");
  if (!item) return ReadValue(object, element, type, name, 0);
  if (object->CanAddProperties()) object->SetCollectionFlag(name, true);
  uint32_t index = 0;
  for (; item; item = item->NextSiblingElement()) {
    if (!Named(item, "ITEM")) continue;
    // An ITEM with attributes is not empty even without children, because an entity pointer stands
    // in RefLinkID alone. An empty ITEM is not set but still uses up its index: 5, empty, 7 sets
    // indexes 0 and 2.
    bool empty = item->NoChildren() && !item->FirstAttribute();
    if (!empty && !ReadValue(object, item, type, name, index)) return false;
    ++index;
  }
  return true;
}

// Numbers are read as far as they scan; a value whose text is missing or
// does not scan wholly still reaches its setter, with 0 where nothing was
// read.
bool NiEntityStreamingAscii::ReadValue(NiPropertyInterface* object, TiXmlElement* element, const char* type,
                                       const NiFixedString& name, uint32_t index) {
  using namespace GsaText;
  const char* text = element->GetText();
  // Four is the most that any type below scans, for quaternions and colours with alpha.
  float f[4];
  if (SameNoCase(type, NiEntityNames::ENTITY_POINTER)) {
    NiEntityInterface* entity;
    return ResolveEntity(element->Attribute("RefLinkID"), entity) && object->SetEntityPointer(name, entity, index);
  }
  // Object pointers are not restored from the file; the property is set to null whatever the
  // element holds.
  if (SameNoCase(type, NiEntityNames::NIOBJECT_POINTER)) return object->SetObjectPointer(name, nullptr, index);
  if (SameNoCase(type, NiEntityNames::FLOAT)) {
    ScanFinite(object, name, text, f, 1);
    return object->SetFloat(name, f[0], index);
  }
  if (SameNoCase(type, NiEntityNames::BOOLEAN)) return object->SetBool(name, IsTrue(text), index);
  if (SameNoCase(type, NiEntityNames::INTEGER)) {
    int32_t value;
    ParseInteger(text, value);
    return object->SetInt(name, value, index);
  }
  if (SameNoCase(type, NiEntityNames::UNSIGNED_INTEGER)) {
    uint32_t value;
    ParseUnsigned(text, value);
    return object->SetUnsignedInt(name, value, index);
  }
  if (SameNoCase(type, NiEntityNames::SHORT)) {
    int16_t value;
    ParseShort(text, value);
    return object->SetShort(name, value, index);
  }
  if (SameNoCase(type, NiEntityNames::UNSIGNED_SHORT)) {
    uint16_t value;
    ParseUnsignedShort(text, value);
    return object->SetUnsignedShort(name, value, index);
  }
  if (SameNoCase(type, NiEntityNames::STRING)) {
    // Asset marks a string that is a file path. It is made absolute here; other strings are stored
    // as written.
    if (IsTrue(element->Attribute("Asset"))) {
      return object->SetString(name, AbsoluteAssetPath(Text(element)).c_str(), index);
    }
    return object->SetString(name, Text(element), index);
  }
  if (SameNoCase(type, NiEntityNames::POINT2)) {
    ScanFinite(object, name, text, f, 2);
    return object->SetPoint2(name, NiPoint2(f[0], f[1]), index);
  }
  if (SameNoCase(type, NiEntityNames::POINT3)) {
    ScanFinite(object, name, text, f, 3);
    return object->SetPoint3(name, NiPoint3(f[0], f[1], f[2]), index);
  }
  if (SameNoCase(type, NiEntityNames::QUATERNION)) {
    ScanFinite(object, name, text, f, 4);
    return object->SetQuaternion(name, NiQuaternion(f[0], f[1], f[2], f[3]), index);
  }
  if (SameNoCase(type, NiEntityNames::MATRIX3)) {
    // The first child element and the two after it, whatever their names,
    // until one is missing or holds fewer than three numbers.
    NiMatrix3 matrix;
    TiXmlElement* row = element->FirstChildElement();
    for (int r = 0; r < 3 && row; ++r, row = row->NextSiblingElement()) {
      const int scanned = ScanFinite(object, name, row->GetText(), f, 3);
      // A short row is still stored, with 0 for what is missing, before it ends the loop: "0 1"
      // gives 0, 1, 0.
      for (int c = 0; c < 3; ++c) matrix.SetEntry(r, c, f[c]);
      if (scanned < 3) break;
    }
    return object->SetMatrix3(name, matrix, index);
  }
  if (SameNoCase(type, NiEntityNames::COLOR)) {
    ScanFinite(object, name, text, f, 3);
    return object->SetColor(name, NiColor(f[0], f[1], f[2]), index);
  }
  if (SameNoCase(type, NiEntityNames::COLORA)) {
    ScanFinite(object, name, text, f, 4);
    return object->SetColorA(name, NiColorA(f[0], f[1], f[2], f[3]), index);
  }
  // An element with nothing in it is a value never set, as the writer
  // writes one.
  if (!text) return !element->FirstChild();
  // Base64 turns four characters into at most three bytes, so a buffer as long as the text is
  // always enough. A text that decodes to no bytes is refused.
  std::vector<uint8_t> bytes(std::strlen(text) + 1);
  size_t count = 0;
  return Base64Decode(bytes.data(), text, count) && count > 0 && object->SetRawData(name, bytes.data(), count, index);
}

// A number that is not finite is read as one that does not scan: 0 from it
// on, and the value named to the error handler.
int NiEntityStreamingAscii::ScanFinite(NiPropertyInterface* object, const NiFixedString& name, const char* text,
                                       float* values, int count) {
  int scanned = GsaText::ScanFloats(text, values, count);
  for (int i = 0; i < scanned; ++i) {
    if (std::isfinite(values[i])) continue;
    // Fills up to count, past what was scanned. With 1, infinity, 3 the values become 1, 0, 0 and
    // the result is 1.
    std::fill(values + i, values + count, 0.0f);
    scanned = i;
    // Reported once per text, at the first bad number. It does not stop the load: the setter still
    // receives the zeros.
    ReportError(PARSING_FAILED, m_document ? m_document->Value() : "", object->GetName(), name);
    break;
  }
  return scanned;
}

// Separates no entity from a bad reference. "NULL", NO_LINK and an id without an object return
// true with a null entity; an id that does not parse, or one that names a component, returns
// false.
bool NiEntityStreamingAscii::ResolveEntity(const char* refLinkId, NiEntityInterface*& entity) const {
  entity = nullptr;
  if (GsaText::SameNoCase(refLinkId, "NULL")) return true;
  uint32_t id;
  if (!GsaText::ParseUnsigned(refLinkId, id)) return false;
  NiPropertyInterface* object = id == NO_LINK ? nullptr : m_links.Find(id);
  entity = AsEntity(object);
  return !object || entity;
}

// At most 259 characters of the text, separators unified; a relative path
// is made absolute against the file's folder where the result fits.
std::string NiEntityStreamingAscii::AbsoluteAssetPath(const char* text) const {
  char path[PATH_LIMIT];
  std::snprintf(path, sizeof path, "%s", text);
  NiPath::UnifySeparators(path);
  // An empty text stays empty instead of turning into the folder. With the folder "C:\data",
  // "a.nif" becomes "C:\data\a.nif".
  if (*path && NiPath::IsRelative(path)) NiPath::ConvertToAbsolute(path, sizeof path, m_folder.c_str());
  return path;
}

bool NiEntityStreamingAscii::ReadScenes(TiXmlElement* scenes) {
  if (!scenes->FirstChildElement()) return false;
  for (TiXmlElement* element = scenes->FirstChildElement(); element; element = element->NextSiblingElement()) {
    if (!Named(element, "SCENE")) continue;
    // Class must be present, but its value is not used: an NiScene is made in any case.
    if (!element->Attribute("Class")) return false;
    NiScene* scene = new NiScene(element->Attribute("Name"));
    // The list takes hold of the scene before it is filled, so the early return below does not
    // leak it.
    AddScene(scene);
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
      // Selections cannot fail the load, while a bad entity reference in the scene itself does.
      if (Named(child, "SELECTIONS")) ReadSelections(scene, child);
      if (!Named(child, "ENTITY")) continue;
      NiEntityInterface* entity;
      if (!ResolveEntity(child->Attribute("RefLinkID"), entity)) return false;
      scene->AddEntity(entity);
    }
  }
  return true;
}

// Lenient throughout: a set without a name is skipped, and so is a reference that does not
// resolve, such as one to a component. The rest of the set is kept.
void NiEntityStreamingAscii::ReadSelections(NiScene* scene, TiXmlElement* selections) {
  for (TiXmlElement* element = selections->FirstChildElement(); element; element = element->NextSiblingElement()) {
    if (!Named(element, "SET") || !element->Attribute("Name")) continue;
    NiPointer<NiSceneSelectionSet> set = new NiSceneSelectionSet(element->Attribute("Name"));
    for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
      NiEntityInterface* entity;
      if (Named(child, "ENTITY") && ResolveEntity(child->Attribute("RefLinkID"), entity)) set->AddEntity(entity);
    }
    scene->AddSelectionSet(set);
  }
}

// Looks up the object type of a named entity without building scenes. The null handle stands for a
// file that cannot be read, a bad version, a failed object and a name not found; of these, the
// unreadable file is reported from here.
NiFixedString NiEntityStreamingAscii::ReadObjectType(const char* fileName, const NiFixedString& entityName) {
  if (!OpenAndParse(fileName)) {
    ResetWorkState();
    ReportError(FILE_LOAD_FAILED, fileName, NiFixedString(), NiFixedString());
    return NiFixedString();
  }
  TiXmlElement* root;
  if (!CheckRoot(root)) return NiFixedString();
  // The details have to be read too, because the object type comes from the Type attribute, which
  // ReadDetails stores.
  for (TiXmlElement* section = root->FirstChildElement(); section; section = section->NextSiblingElement())
    if (Named(section, "OBJECTS") && (!CreateObjects(section) || !ReadObjectDetails(section))) return NiFixedString();
  for (uint32_t id = 0; id < m_links.GetCount(); ++id) {
    NiEntityInterface* entity = AsEntity(m_links.Find(id));
    // Goes by ascending id, so of several entities with the same name the one with the lowest id
    // answers.
    if (entity && entity->GetName() == entityName) return entity->GetObjectType();
  }
  ResetWorkState();
  return NiFixedString();
}
