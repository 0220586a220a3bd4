/*
 * Reads NPC placements from an XML file and serves them by world ID, by map number or by GUID.
 * LoadFile walks the nodes under the root, and ParseAllNpcXml descends through each one, gathering
 * its NPCs in m_kReading. AddWorld then files that batch and empties it for the next node. NPC
 * events met on the way go straight to QdNpcEventMgr with the map number read so far.
 */
#include "client/world/objects/QdWorldNpcMgr.h"

#include <tinyxml.h>

#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/system/NiLogger.h"
#include "rules/npc/QdNpcEventMgr.h"
#include "rules/skills/TextFunctions.h"

namespace {

// The type is the name's place in the list plus one: FIXED 1, DYNAMIC 2, CREATURE 3. An unknown
// name leaves the type as it was.
bool NpcTypeOf(const char* text, int32_t& type) {
  static const char* const kNames[] = {"FIXED", "DYNAMIC", "CREATURE"};
  for (int32_t i = 0; i < 3; ++i) {
    if (xmlvalue::SameNoCase(text, kNames[i])) {
      type = i + 1;
      return true;
    }
  }
  return false;
}

// A point with a number that is not finite is reported and not taken.
void ReadPoint(const TiXmlElement& element, const TiXmlAttribute& attribute, NiPoint3& point) {
  // Starting from the point's present numbers means that a component the scan does not write keeps
  // its value.
  float values[3] = {point.x, point.y, point.z};
  xmlvalue::ScanFloats(attribute.Value(), values, 3);
  if (!xmlvalue::CheckFinite("QdWorldNpcMgr::ParseNpcXml", element, attribute.Name(), attribute.Value(), values, 3)) {
    return;
  }
  point = NiPoint3(values[0], values[1], values[2]);
}

// One attribute of an NPC element; names are case-blind.
void ReadNpcAttribute(const TiXmlElement& element, const TiXmlAttribute& attribute, tagNpcPlacement& npc) {
  const char* name = attribute.Name();
  const char* value = attribute.Value();
  auto is = [name](const char* wanted) { return xmlvalue::SameNoCase(name, wanted); };
  if (is("NAME")) {
    npc.iNameNo = SafeAtoi(value);
  } else if (is("KID")) {
    npc.iKindNo = SafeAtoi(value);
  } else if (is("GUID")) {
    npc.kGuid.Set(std::string(value));
  } else if (is("ACTOR")) {
    npc.kActorID = value;
  } else if (is("SCRIPT")) {
    npc.kScript = value;
  } else if (is("LOCATION")) {
    ReadPoint(element, attribute, npc.kLocation);
  } else if (is("DIRECTION")) {
    ReadPoint(element, attribute, npc.kDirection);
  } else if (is("TYPE")) {
    // The report names the actor read so far, so its name is empty when ACTOR comes after TYPE in
    // the element.
    if (!NpcTypeOf(value, npc.iType)) {
      NiLogger(9, "[QdWorld] %s NPC has unknown type(%s)\n", npc.kActorID.c_str(), value);
    }
  } else if (is("HIDDEN")) {
    npc.bHidden = xmlvalue::SameNoCase(value, "TRUE");
  } else if (is("IGNORE_CAMERA_CULLING")) {
    npc.bIgnoreCameraCulling = xmlvalue::SameNoCase(value, "TRUE");
  } else if (is("PARAM")) {
    npc.iParam = SafeAtoi(value);
  } else if (is("DESCRIPTION")) {
    npc.iDescriptionNo = SafeAtoi(value);
  } else if (is("HIDE_MINIMAP")) {
    // Read as a number, where any value but 0 hides, unlike the flags above that take the word
    // TRUE.
    npc.bHideMinimap = SafeAtoi(value) != 0;
  } else if (is("MINIMAP_ICON")) {
    npc.iMinimapIcon = SafeAtoi(value);
  } else if (is("GIVE_EFFECTNO")) {
    npc.iGiveEffectNo = SafeAtoi(value);
  }
}

}  // namespace

void QdWorldNpcMgr::LoadFile(const std::string& name) {
  m_kWorlds.clear();
  m_kReading.clear();
  // Named, so that reports of its elements name the file.
  TiXmlDocument document(name.c_str());
  if (!client::LoadXmlFile(document, name)) {
    client::Error("QdWorldNpcMgr::LoadFile", "Parse Failed [%s]", name.c_str());
    return;
  }
  const TiXmlNode* root = document.FirstChild("TOTALNPC");
  if (root == nullptr) return;
  const TiXmlNode* node = root->FirstChild();
  while (node != nullptr) {
    // The ID and map number start anew for each node under the root. Whatever is read below that
    // node, through a LOCAL element too, is stored as one world.
    std::string worldID;
    int32_t mapNo = 0;
    node = ParseAllNpcXml(node, worldID, mapNo);
    if (!AddWorld(worldID, mapNo)) {
      NiLogger(9, "[QdWorldNpcMgr::LoadFile] duplicate World ID =[%s]\n", worldID.c_str());
    }
  }
}

// Handles one node and returns its next sibling, so callers loop on the result until it is null.
// Nodes that are not elements, such as comments, are stepped over. The ID and map number are
// passed down by reference, so a WORLD nested in LOCAL still reports them to LoadFile.
const TiXmlNode* QdWorldNpcMgr::ParseAllNpcXml(const TiXmlNode* node, std::string& worldID, int32_t& mapNo) {
  if (node == nullptr) {
    client::AssertLine("QdWorldNpcMgr::ParseAllNpcXml", __LINE__, "pkElement");
    return nullptr;
  }
  const TiXmlElement* element = node->ToElement();
  if (element == nullptr) return node->NextSibling();
  const char* name = element->Value();
  if (std::strcmp(name, "LOCAL") == 0) {
    // Only the children of the node that FindLocalNode picks are read; when it finds none, the
    // whole LOCAL element is skipped.
    const TiXmlElement* local =
        LOCAL_MGR::CLocal::FindLocalNode(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(), element, "QdWorldNpcMgr", false);
    const TiXmlNode* child = local != nullptr ? local->FirstChildElement() : nullptr;
    while (child != nullptr) child = ParseAllNpcXml(child, worldID, mapNo);
  } else if (std::strcmp(name, "WORLD") == 0) {
    // The attributes must be read before the children: NPC_EVENT passes the map number on, and the
    // reports name the world.
    for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      if (std::strcmp(attr->Name(), "ID") == 0) {
        worldID = attr->Value();
      } else if (std::strcmp(attr->Name(), "MAPNO") == 0) {
        mapNo = SafeAtoi(attr->Value());
      }
    }
    const TiXmlNode* child = element->FirstChild();
    while (child != nullptr) child = ParseAllNpcXml(child, worldID, mapNo);
  } else if (std::strcmp(name, "NPC") == 0) {
    // A fresh placement for each element, since absent attributes leave their fields alone and SAY
    // items are appended.
    tagNpcPlacement npc;
    ParseNpcXml(element, npc);
    if (!AddNpc(npc)) {
      NiLogger(9, "[QdWorldNpcMgr::AddNpc] duplicate Npc KID=[%d], world[%s]\n", npc.iKindNo, worldID.c_str());
    }
  } else if (std::strcmp(name, "NPC_EVENT") == 0) {
    Kt::TSingleton<QdNpcEventMgr>::Instance().ParseNpcEvent(element, mapNo);
  } else {
    NiLogger(9, "[QdWorldNpcMgr] unknown %s node in %s world\n", name, worldID.c_str());
  }
  return node->NextSibling();
}

bool QdWorldNpcMgr::ParseNpcXml(const TiXmlElement* element, tagNpcPlacement& out) {
  if (element == nullptr) return false;
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    ReadNpcAttribute(*element, *attr, out);
  }
  for (const TiXmlElement* say = element->FirstChildElement("SAY"); say != nullptr; say = say->NextSiblingElement()) {
    tagSayItem item;
    if (item.ParseXml(say)) out.kSayItems.push_back(item);
  }
  return true;
}

// The GUID is the key, so a second NPC with the same GUID in one batch is refused and the first
// one stays.
bool QdWorldNpcMgr::AddNpc(const tagNpcPlacement& npc) { return m_kReading.emplace(npc.kGuid, npc).second; }

bool QdWorldNpcMgr::AddWorld(const std::string& worldID, int32_t mapNo) {
  // Both tables get a copy of the batch, which is emptied on either path so that its NPCs cannot
  // leak into the next world. A repeated world ID is refused before the map table is touched.
  if (!m_kWorlds.emplace(worldID, m_kReading).second) {
    m_kReading.clear();
    return false;
  }
  // A world without a positive map number, or without NPCs, can be found by its ID only. When two
  // worlds share a map number, the first keeps it and the method still returns true.
  if (mapNo > 0 && !m_kReading.empty()) m_kMapNumbers.emplace(mapNo, m_kReading);
  m_kReading.clear();
  return true;
}

const QdWorldNpcMgr::CONT_NPC* QdWorldNpcMgr::FindWorld(const std::string& worldID) const {
  const auto found = m_kWorlds.find(worldID);
  // Points into the table itself, so the result must not be kept across the next LoadFile.
  return found != m_kWorlds.end() ? &found->second : nullptr;
}

const QdWorldNpcMgr::CONT_NPC* QdWorldNpcMgr::FindMap(int32_t mapNo) const {
  const auto found = m_kMapNumbers.find(mapNo);
  return found != m_kMapNumbers.end() ? &found->second : nullptr;
}

void QdWorldNpcMgr::FindNpc(tagNpcPlacement& out, const Kt::GUID& guid, int32_t mapNo) const {
  // The reset comes first, so a miss leaves a default placement in out. For the same reason guid
  // must not refer to out's own kGuid.
  out = tagNpcPlacement();
  // With no map given, the maps are searched in ascending number and entries whose name number is
  // 0 are passed over. A search in one given map does return such an entry.
  if (mapNo <= 0) {
    for (const auto& [number, npcs] : m_kMapNumbers) {
      const auto found = npcs.find(guid);
      if (found != npcs.end() && found->second.iNameNo != 0) {
        out = found->second;
        return;
      }
    }
    return;
  }
  const auto map = m_kMapNumbers.find(mapNo);
  if (map == m_kMapNumbers.end()) return;
  const auto found = map->second.find(guid);
  if (found != map->second.end()) out = found->second;
}
