/*
 * Walks a map's XML level by level and sends each element to the locale chooser, the WORLD handler
 * or the world itself. ParseLevel and ParseWorldXml call each other through ParseLocal and
 * ParseWorld, so nesting in the document becomes recursion here. The world id and the post-load
 * flag are shared by all levels, which means one object serves one load.
 */
#include "client/world/QdWorldDescription.h"

#include <tinyxml.h>

#include <cstring>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "client/world/objects/ClientServices.h"
#include "client/world/objects/XmlValues.h"
#include "engine/system/NiLogger.h"

namespace {

// In the order the dispatcher tests them.
const char* const kKnownNames[] = {
    "LOCAL",          "TIME_EVENT",       "WORLD",           "NIFPATH",
    "MINIMAP",        "PROGRESS_MAP",     "GSAPATH",         "BACKGROUND_COLOR",
    "CAMERA_MODE",    "FREE_DIRECTION",   "WAVE_EFFECT",     "CAMERA_ADJUST",
    "EVENT_SCRIPT_ON_ENTER", "MAP_MOVE_COMPLETE_FADE", "MAPVALUE", "SCRIPT",
    "BGSOUND",        "BGSOUND_SUB",      "BLOOM",           "FOG",
    "WORLD_OBJECT_LOD", "WORLD_QUALITY",  "VIEW_DISTANCE",   "ROPE",
    "OBJECT",         "TRIGGER",          "PROGRESS",        "PROGRESS_WAY",
    "STONES",         "INPUT",            "TRAP",            "CAMERA_KFMPATH",
    "WORLD_ACTION_SETTING", "WATER_SETTING", "PUPPET_SETTING", "SPOTLIGHT",
    "NPC",            "COMPLETE_PATH",    "DISABLE_RANDOM_ANI", "PVP",
    "BUILDING",       "WORLDEVENT_OBJECT_LIST", "WORLD_EVENT", "DUNGEON_EXIT_UI",
};

}  // namespace

bool QdWorldDescription::IsKnownName(const std::string& kName) {
  for (const char* pcName : kKnownNames) {
    if (kName == pcName) return true;
  }
  return false;
}

// ParseWorldXml chooses the next node, so null covers both the end of the level and a handler's
// stop. A stop inside a LOCAL block ends only that block; the level around it goes on with the
// node after LOCAL.
void QdWorldDescription::ParseLevel(const TiXmlNode* pkFirst) {
  for (const TiXmlNode* pkNode = pkFirst; pkNode != nullptr; pkNode = ParseWorldXml(pkNode)) {
  }
}

const TiXmlNode* QdWorldDescription::ParseWorldXml(const TiXmlNode* pkNode) {
  if (pkNode == nullptr) {
    client::AssertLine("QdWorld::ParseWorldXml", __LINE__, "pkElement");
    return nullptr;
  }
  const TiXmlElement* pkElement = pkNode->ToElement();
  // Comments and text are not elements and are stepped over.
  if (pkElement == nullptr) return pkNode->NextSibling();
  const std::string kName = pkElement->Value();
  if (kName == "LOCAL") {
    ParseLocal(*pkElement);
  } else if (kName == "WORLD") {
    ParseWorld(*pkElement);
  } else if (kName == "TRAP") {
    // Traps are placed by the server.
  } else if (IsKnownName(kName)) {
    if (m_kWorld.HandleElement(kName, *pkElement) == EHandled::Stop) return nullptr;
  } else {
    NiLogger(9, "[QdWorld] unknown %s node in %s world\n", kName.c_str(), m_kWorldID.c_str());
  }
  return pkNode->NextSibling();
}

void QdWorldDescription::ParseLocal(const TiXmlElement& kElement) {
  const TiXmlElement* pkChosen = LOCAL_MGR::CLocal::FindLocalNode(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(),
                                                                  &kElement, "QdWorld", false);
  // When no locale block matches, the whole LOCAL element is skipped without a message.
  if (pkChosen != nullptr) ParseLevel(pkChosen->FirstChildElement());
}

void QdWorldDescription::ParseWorld(const TiXmlElement& kElement) {
  // Starting from the current id means a WORLD without an ID attribute keeps the earlier one. ID
  // must match in exact case, while DESCRIPTION may be in any case; other attributes are reported
  // and the load goes on.
  std::string kID = m_kWorldID;
  for (const TiXmlAttribute* pkAttr = kElement.FirstAttribute(); pkAttr != nullptr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "ID") == 0) {
      kID = pkAttr->Value();
    } else if (!xmlvalue::SameNoCase(pkAttr->Name(), "DESCRIPTION")) {
      client::XmlError("QdWorld::ParseWorldXml", &kElement, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
    }
  }
  m_kWorldID = kID;
  // The world must have its id before the children are read, since their handlers run inside
  // ParseLevel.
  m_kWorld.EnterWorld(m_kWorldID);
  ParseLevel(kElement.FirstChild());
  // The description is read whole once the last node of its level is a
  // WORLD element: any node after it (a comment too) goes first.
  if (kElement.NextSibling() != nullptr || m_bPostLoadDone) return;
  // Set before the call, so the steps run at most once for this object, even if they lead back
  // into the parser.
  m_bPostLoadDone = true;
  m_kWorld.RunPostLoadSteps();
}
