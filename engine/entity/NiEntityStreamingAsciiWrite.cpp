// The writing half of the GSA scene files.
#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/entity/GsaText.h"
#include "engine/entity/NiBase64.h"
#include "engine/entity/NiComponentInterface.h"
#include "engine/entity/NiEntityNames.h"
#include "engine/entity/NiEntityStreamingAscii.h"
#include "engine/system/NiColor.h"
#include "engine/system/NiColorA.h"
#include "engine/system/NiFile.h"
#include "engine/system/NiMatrix3.h"
#include "engine/system/NiPath.h"
#include "engine/system/NiPoint2.h"
#include "engine/system/NiPoint3.h"
#include "engine/system/NiQuaternion.h"

namespace {

// LinkEndChild takes ownership of the new element, so the returned pointer is borrowed and dies
// with the tree. The order of calls is the order in the file.
TiXmlElement* AddElement(TiXmlNode* parent, const char* name) {
  return parent->LinkEndChild(new TiXmlElement(name))->ToElement();
}

// Empty text adds no text node, so the element stays without content.
void AddText(TiXmlElement* element, const std::string& text) {
  if (!text.empty()) element->LinkEndChild(new TiXmlText(text.c_str()));
}

// A string that does not exist becomes "", so its attribute is still written and SetAttribute gets
// no null pointer.
const char* OrEmpty(const NiFixedString& text) { return text.Exists() ? static_cast<const char*>(text) : ""; }

// Fails when the file object is null or tests false, and also when fewer bytes were written than
// the text holds.
bool WriteFileText(const char* fileName, const std::string& text) {
  std::unique_ptr<NiFile> file(NiFile::GetFile(fileName, NiFile::WRITE_ONLY, 32768));
  if (!file || !*file) return false;
  auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  return file->WriteArray(bytes, static_cast<unsigned>(text.size())) == text.size();
}

}  // namespace

// Collects, builds, prints and writes in that order. The link table must be full before
// WriteDocument, since a reference may name an object that comes later in the file. fileName must
// not be null. The result is that of the file write alone.
bool NiEntityStreamingAscii::Save(const char* fileName) {
  // Must come before SetFolderFromFile, whose folder it would empty, and before the collecting, so
  // that ids of an earlier run do not mix in.
  ResetWorkState();
  SetFolderFromFile(fileName);
  CollectObjectsToSave(m_links);
  m_document = new TiXmlDocument(fileName);
  // Only this copy is cut to 259 characters; the write below uses fileName in full. For "town.gsa"
  // the extension becomes "gsa", which WriteDocument checks for the palettes.
  m_fileName.assign(fileName, std::min<size_t>(std::strlen(fileName), 259));
  size_t dot = m_fileName.rfind('.');
  m_extension = dot != std::string::npos ? m_fileName.substr(dot + 1) : m_fileName.substr(m_fileName.empty() ? 0 : 1);
  WriteDocument();
  TiXmlPrinter printer;
  m_document->Accept(&printer);
  bool saved = WriteFileText(fileName, printer.Str());
  if (!saved) ReportError(FILE_SAVE_FAILED, fileName, NiFixedString(), NiFixedString());
  // Runs after a failed write too, so neither the document nor the link ids outlive the call.
  ResetWorkState();
  return saved;
}

// Objects are written as one flat list in id order; components, masters and scenes then refer to
// them by id.
void NiEntityStreamingAscii::WriteDocument() {
  m_document->LinkEndChild(new TiXmlDeclaration("1.0", "", ""));
  TiXmlElement* root = AddElement(m_document, "GSA");
  root->SetAttribute("Major", 1);
  root->SetAttribute("Minor", 0);
  root->SetAttribute("Patch", 0);
  // The comparison is exact: "gsa" and "GSA" get palettes, "Gsa" does not.
  if (m_extension == "GSA" || m_extension == "gsa") WritePalettes(root);
  TiXmlElement* objects = AddElement(root, "OBJECTS");
  // Ids must run from 0 without gaps, because the result of Find is used unchecked. Three objects
  // get the LinkIDs 0, 1 and 2.
  for (uint32_t id = 0; id < m_links.GetCount(); ++id) {
    NiPropertyInterface* object = m_links.Find(id);
    // Whatever is not an entity is cast to a component, so the table may hold just these two
    // kinds.
    if (object->GetInterfaceKind() == NiEntityNames::ENTITY_INTERFACE)
      WriteEntity(objects, static_cast<NiEntityInterface*>(object), id);
    else
      WriteComponent(objects, static_cast<NiComponentInterface*>(object), id);
  }
  TiXmlElement* scenes = AddElement(root, "SCENES");
  for (uint32_t i = 0; i < GetSceneCount(); ++i)
    if (GetSceneAt(i)) WriteScene(scenes, GetSceneAt(i));
}

// Stores each directory text once and lets the palettes point to it by index. Directories "a",
// "b", "a" give distinct = {a, b} and positions = {0, 1, 0}, so the third palette gets DIR_IDX 0.
// Directory i belongs to palette i, so both lists must keep the same order.
void NiEntityStreamingAscii::WritePalettes(TiXmlElement* root) {
  std::vector<std::string> distinct;
  std::vector<std::string> positions;
  for (const NiFixedString& directory : PaletteDirectories()) {
    std::string text = OrEmpty(directory);
    size_t at = std::find(distinct.begin(), distinct.end(), text) - distinct.begin();
    if (at == distinct.size()) distinct.push_back(text);
    positions.push_back(std::to_string(at));
  }
  TiXmlElement* directories = AddElement(root, "PALETTES_DIRECTORY");
  for (size_t i = 0; i < distinct.size(); ++i) {
    TiXmlElement* entry = AddElement(directories, "PALETTE_DIR");
    entry->SetAttribute("IDX", static_cast<int>(i));
    entry->SetAttribute("DIRECTORY", distinct[i].c_str());
  }
  TiXmlElement* palettes = AddElement(root, "PALETTES");
  for (size_t i = 0; i < PaletteNames().size(); ++i) {
    TiXmlElement* entry = AddElement(palettes, "PALETTE");
    entry->SetAttribute("NAME", OrEmpty(PaletteNames()[i]));
    // A palette without a directory entry names the first directory.
    entry->SetAttribute("DIR_IDX", i < positions.size() ? positions[i].c_str() : "0");
  }
}

// An object that was not collected gives "NULL", just as a null pointer does. 0 is an ordinary id
// and cannot stand for none.
std::string NiEntityStreamingAscii::LinkText(NiPropertyInterface* object) const {
  uint32_t id;
  return object && m_links.FindId(object, id) ? std::to_string(id) : "NULL";
}

// The id is passed as text, which keeps the full uint32_t range that the int form of SetAttribute
// lacks.
void NiEntityStreamingAscii::WriteCommon(TiXmlElement* element, NiPropertyInterface* object, uint32_t id) {
  element->SetAttribute("LinkID", std::to_string(id).c_str());
  element->SetAttribute("Class", OrEmpty(object->GetTypeName()));
  element->SetAttribute("Name", OrEmpty(object->GetName()));
}

// Components appear here as references in the entity's order; their own properties go into
// separate COMPONENT elements under OBJECTS, so WriteProperties is told to leave them out.
void NiEntityStreamingAscii::WriteEntity(TiXmlElement* objects, NiEntityInterface* entity, uint32_t id) {
  TiXmlElement* element = AddElement(objects, "ENTITY");
  WriteCommon(element, entity, id);
  if (entity->GetMaster()) {
    if (entity->GetObjectType().GetLength() > 0) element->SetAttribute("Type", entity->GetObjectType());
    element->SetAttribute("UsePhysX", entity->GetUsePhysX() ? "TRUE" : "FALSE");
    if (entity->GetPostfixTexture().GetLength() > 0)
      element->SetAttribute("PostfixTexture", entity->GetPostfixTexture());
    // An empty value is replaced by "0" on the entity itself, so saving changes the live object;
    // the attributes below are then read from it.
    if (entity->GetOptimization().GetLength() == 0) entity->SetOptimization("0");
    if (entity->GetAlphaGroup().GetLength() == 0) entity->SetAlphaGroup("0");
    element->SetAttribute("Optimization", entity->GetOptimization());
    element->SetAttribute("AlphaGroup", entity->GetAlphaGroup());
    element->SetAttribute("RandomAni", entity->GetRandomAni() ? "TRUE" : "FALSE");
  }
  if (!entity->HasFixedTemplateId())
    element->SetAttribute("TemplateID", GsaText::FormatTemplateId(entity->GetTemplateId().bytes).c_str());
  if (entity->IsHidden()) element->SetAttribute("Hidden", "TRUE");
  // Written as "NULL" when there is no master, whereas WriteComponent leaves the attribute out.
  element->SetAttribute("MasterLinkID", LinkText(entity->GetMaster()).c_str());
  for (uint32_t i = 0; i < entity->GetComponentCount(); ++i)
    AddElement(element, "COMPONENT")->SetAttribute("RefLinkID", LinkText(entity->GetComponentAt(i)).c_str());
  WriteProperties(element, entity, true);
}

void NiEntityStreamingAscii::WriteComponent(TiXmlElement* objects, NiComponentInterface* component, uint32_t id) {
  TiXmlElement* element = AddElement(objects, "COMPONENT");
  WriteCommon(element, component, id);
  if (!component->HasFixedTemplateId())
    element->SetAttribute("TemplateID", GsaText::FormatTemplateId(component->GetTemplateId().bytes).c_str());
  if (component->GetMaster()) element->SetAttribute("MasterLinkID", LinkText(component->GetMaster()).c_str());
  WriteProperties(element, component, false);
}

// A property is written only if the object answers the query and says it is saved. Callers may
// pass true for skipComponentProperties only with an entity, because the object is then cast to
// one.
void NiEntityStreamingAscii::WriteProperties(TiXmlElement* element, NiPropertyInterface* object,
                                             bool skipComponentProperties) {
  PropertyNameList names;
  object->GetPropertyNames(names);
  for (const NiFixedString& name : names) {
    bool saved = false, componentProperty = false;
    if (skipComponentProperties) {
      auto* entity = static_cast<NiEntityInterface*>(object);
      // A name the entity cannot classify is skipped like a component's property.
      if (!entity->IsComponentProperty(name, componentProperty) || componentProperty) continue;
    }
    if (object->IsPropertySaved(name, saved) && saved) WriteProperty(element, object, name);
  }
}

// A single value sits directly on PROPERTY; a collection puts each value into an ITEM child, in
// index order.
void NiEntityStreamingAscii::WriteProperty(TiXmlElement* parent, NiPropertyInterface* object,
                                           const NiFixedString& name) {
  NiFixedString type, semantic, display, description;
  object->GetPropertyType(name, type);
  TiXmlElement* element = AddElement(parent, "PROPERTY");
  element->SetAttribute("Class", OrEmpty(type));
  element->SetAttribute("Name", OrEmpty(name));
  // The three attributes are written together or not at all: one failing getter drops them all.
  if (object->CanAddProperties() && object->GetSemanticType(name, semantic) && object->GetDisplayName(name, display) &&
      object->GetDescription(name, description)) {
    element->SetAttribute("SemanticType", OrEmpty(semantic));
    element->SetAttribute("DisplayName", OrEmpty(display));
    element->SetAttribute("Description", OrEmpty(description));
  }
  bool collection = false;
  uint32_t count = 0;
  object->IsCollection(name, collection);
  if (!collection) return WriteValue(element, object, type, name, 0);
  object->GetElementCount(name, count);
  // An empty collection still gets one bare ITEM, so the element keeps the shape of a collection.
  if (count == 0) AddElement(element, "ITEM");
  for (uint32_t i = 0; i < count; ++i) WriteValue(AddElement(element, "ITEM"), object, type, name, i);
}

// Picks the getter by the type name. A getter that fails leaves the element without a value, and
// nothing is reported.
void NiEntityStreamingAscii::WriteValue(TiXmlElement* element, NiPropertyInterface* object,
                                        const NiFixedString& type, const NiFixedString& name, uint32_t index) {
  char number[256];
  float f[4];
  if (type == NiEntityNames::ENTITY_POINTER) {
    NiEntityInterface* entity = nullptr;
    object->GetEntityPointer(name, entity, index);
    uint32_t id;
    // No entity gives "NULL", a collected one its id, such as "7", and one outside the link table
    // gets no RefLinkID at all. The FindId call is there to tell the last two apart.
    if (!entity || m_links.FindId(entity, id)) element->SetAttribute("RefLinkID", LinkText(entity).c_str());
  } else if (type == NiEntityNames::NIOBJECT_POINTER) {
  } else if (type == NiEntityNames::FLOAT) {
    if (object->GetFloat(name, f[0], index)) AddText(element, GsaText::FormatFloats(f, 1));
  } else if (type == NiEntityNames::BOOLEAN) {
    bool value = false;
    if (object->GetBool(name, value, index)) AddText(element, value ? "TRUE" : "FALSE");
  } else if (type == NiEntityNames::INTEGER) {
    int32_t value = 0;
    if (object->GetInt(name, value, index)) AddText(element, std::to_string(value));
  } else if (type == NiEntityNames::UNSIGNED_INTEGER) {
    uint32_t value = 0;
    if (object->GetUnsignedInt(name, value, index)) AddText(element, std::to_string(value));
  } else if (type == NiEntityNames::SHORT) {
    int16_t value = 0;
    if (object->GetShort(name, value, index)) AddText(element, std::to_string(value));
  } else if (type == NiEntityNames::UNSIGNED_SHORT) {
    uint16_t value = 0;
    if (object->GetUnsignedShort(name, value, index)) AddText(element, std::to_string(value));
  } else if (type == NiEntityNames::STRING) {
    NiFixedString value;
    bool asset = false;
    if (!object->GetString(name, value, index) || value.GetLength() == 0) return;
    // Only strings confirmed as asset paths are made relative to m_folder; if the query fails, the
    // text is written unchanged.
    if (!object->IsAssetPathProperty(name, index, asset) || !asset) return AddText(element, OrEmpty(value));
    element->SetAttribute("Asset", "TRUE");
    // On 0 the stored path itself is used, with its separators unified.
    if (NiPath::ConvertToRelative(number, sizeof number, value, m_folder.c_str()) == 0) {
      std::snprintf(number, sizeof number, "%s", static_cast<const char*>(value));
      NiPath::UnifySeparators(number);
    }
    AddText(element, number);
  } else if (type == NiEntityNames::POINT2) {
    NiPoint2 p;
    if (!object->GetPoint2(name, p, index)) return;
    const float xy[2] = {p.x, p.y};
    AddText(element, GsaText::FormatFloats(xy, 2));
  } else if (type == NiEntityNames::POINT3) {
    NiPoint3 p;
    if (!object->GetPoint3(name, p, index)) return;
    const float xyz[3] = {p.x, p.y, p.z};
    AddText(element, GsaText::FormatFloats(xyz, 3));
  } else if (type == NiEntityNames::QUATERNION) {
    NiQuaternion q;
    if (!object->GetQuaternion(name, q, index)) return;
    // w goes first, so the identity rotation is saved as 1, 0, 0, 0; reading has to use the same
    // order.
    const float wxyz[4] = {q.w, q.x, q.y, q.z};
    AddText(element, GsaText::FormatFloats(wxyz, 4));
  } else if (type == NiEntityNames::MATRIX3) {
    NiMatrix3 m;
    if (!object->GetMatrix3(name, m, index)) return;
    // Each matrix row becomes a ROW child and the element itself gets no text. The second ROW
    // holds entries (1,0), (1,1) and (1,2).
    for (int r = 0; r < 3; ++r) {
      const float row[3] = {m.GetEntry(r, 0), m.GetEntry(r, 1), m.GetEntry(r, 2)};
      AddText(AddElement(element, "ROW"), GsaText::FormatFloats(row, 3));
    }
  } else if (type == NiEntityNames::COLOR) {
    NiColor c;
    if (!object->GetColor(name, c, index)) return;
    const float rgb[3] = {c.r, c.g, c.b};
    AddText(element, GsaText::FormatFloats(rgb, 3));
  } else if (type == NiEntityNames::COLORA) {
    NiColorA c;
    if (!object->GetColorA(name, c, index)) return;
    const float rgba[4] = {c.r, c.g, c.b, c.a};
    AddText(element, GsaText::FormatFloats(rgba, 4));
  } else {
    // Types not named above are saved as Base64 of their raw bytes. NIOBJECT_POINTER has an empty
    // branch of its own so that it does not end up here; its element carries no value.
    void* data = nullptr;
    size_t size = 0;
    if (object->GetRawData(name, data, size, index) && data)
      AddText(element, Base64Encode(static_cast<const uint8_t*>(data), size));
  }
}

void NiEntityStreamingAscii::WriteScene(TiXmlElement* scenes, NiScene* scene) {
  TiXmlElement* element = AddElement(scenes, "SCENE");
  element->SetAttribute("Class", "NiScene");
  element->SetAttribute("Name", OrEmpty(scene->GetName()));
  // The ENTITY elements of a set lie inside its SET, which keeps them apart from the scene's own
  // ENTITY elements that follow.
  if (scene->GetSelectionSetCount() > 0) {
    TiXmlElement* selections = AddElement(element, "SELECTIONS");
    for (uint32_t s = 0; s < scene->GetSelectionSetCount(); ++s) {
      NiSceneSelectionSet* set = scene->GetSelectionSetAt(s);
      TiXmlElement* setElement = AddElement(selections, "SET");
      setElement->SetAttribute("Name", OrEmpty(set->GetName()));
      for (uint32_t e = 0; e < set->GetEntityCount(); ++e)
        AddElement(setElement, "ENTITY")->SetAttribute("RefLinkID", LinkText(set->GetEntityAt(e)).c_str());
    }
  }
  // An entity that was not collected still gets an element, with "NULL" as its reference, so count
  // and order match the scene.
  for (uint32_t e = 0; e < scene->GetEntityCount(); ++e)
    AddElement(element, "ENTITY")->SetAttribute("RefLinkID", LinkText(scene->GetEntityAt(e)).c_str());
}
