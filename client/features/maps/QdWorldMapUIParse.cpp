// The "WORLDMAP" document: worlds, their shards, background images and
// labels.
#include <tinyxml.h>

#include <cstdlib>

#include "base/text/TextConvert.h"
#include "client/app/QdError.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "engine/system/NiLogger.h"

namespace {

std::wstring WorldMapText(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue ? UNI(pcValue) : std::wstring();
}

// A missing attribute and a text that does not start with a number both give 0, so callers cannot
// tell them from a written 0.
int32_t WorldMapInt(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue ? std::atoi(pcValue) : 0;
}

float WorldMapFloat(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue ? static_cast<float>(std::atof(pcValue)) : 0.0f;
}

// Pieces between "/" signs; a text without any stays whole.
std::list<std::string> SplitShardIDs(const std::string& kText) {
  // "101/102" gives "101" and "102"; empty pieces are left out, so "101//102/" gives the same two.
  std::list<std::string> kIDs;
  size_t uiStart = 0;
  while (uiStart <= kText.size()) {
    // Without the min, a search that finds nothing would return npos, and uiEnd + 1 would wrap to
    // 0 and start the text over without end.
    const size_t uiEnd = std::min(kText.find('/', uiStart), kText.size());
    if (uiEnd > uiStart) kIDs.push_back(kText.substr(uiStart, uiEnd - uiStart));
    uiStart = uiEnd + 1;
  }
  // Keeps the list from ever being empty, even for "" or "/", because ReadShard takes its front()
  // as the key.
  if (kIDs.empty()) kIDs.push_back(kText);
  return kIDs;
}

// Reads the attributes that shards and background images have in common; ReadShard passes its
// shard as the image.
void ReadWorldMapImage(const TiXmlElement* pkElement, SWorldMapImage& kImage) {
  kImage.IMG = WorldMapText(pkElement, "IMG");
  kImage.IMG_X = WorldMapFloat(pkElement, "IMG_X");
  kImage.IMG_Y = WorldMapFloat(pkElement, "IMG_Y");
  kImage.IMG_Z = WorldMapFloat(pkElement, "IMG_Z");
  kImage.IMG_WIDTH = WorldMapInt(pkElement, "IMG_WIDTH");
  kImage.IMG_HEIGHT = WorldMapInt(pkElement, "IMG_HEIGHT");
}

// The type must match in exact case. A missing TYPE passes silently, an unknown one is reported,
// and in both cases the shard is kept as WMST_NONE.
int32_t ShardTypeOf(const TiXmlElement* pkShard) {
  const char* pcType = pkShard->Attribute("TYPE");
  if (!pcType) return WMST_NONE;
  const std::string kType(pcType);
  if (kType == "FIELD") return WMST_FIELD;
  if (kType == "TOWN") return WMST_TOWN;
  if (kType == "DUNGEON") return WMST_DUNGEON;
  QdXmlError("QdWorldMapUI::ParseXml_Shard", pkShard, "XmlParse: Incoreect Attr '%s'", pcType);
  return WMST_NONE;
}

void ReadShard(const TiXmlElement* pkElement, SWorldMapWorld& kWorld) {
  const char* pcID = pkElement->Attribute("ID");
  if (!pcID) return;
  SWorldMapShard kShard;
  kShard.IDs = SplitShardIDs(pcID);
  ReadWorldMapImage(pkElement, kShard);
  kShard.OVER_IMG = WorldMapText(pkElement, "OVER_IMG");
  kShard.CHILD = WorldMapText(pkElement, "CHILD");
  kShard.TYPE = ShardTypeOf(pkElement);
  kShard.NAME_DEFSTR = WorldMapText(pkElement, "NAME_DEFSTR");
  kShard.LOCATION_TTW = WorldMapInt(pkElement, "LOCATION_TTW");
  // Stored once, under the first ID: "101/102" has the key "101", and 102 is found only through
  // IDs. A later shard with the same first ID is ignored.
  kWorld.Shards.emplace(UNI(kShard.IDs.front()), kShard);
}

void ReadBgForm(const TiXmlElement* pkElement, SWorldMapWorld& kWorld) {
  const char* pcID = pkElement->Attribute("ID");
  if (!pcID) return;
  SWorldMapImage kImage;
  // Unlike a shard's, this ID is not split at "/" signs.
  kImage.IDs.push_back(pcID);
  ReadWorldMapImage(pkElement, kImage);
  kWorld.BgForms.emplace(UNI(pcID), kImage);
}

void ReadFont(const TiXmlElement* pkElement, SWorldMapWorld& kWorld) {
  SWorldMapFont kFont;
  kFont.TTW = WorldMapInt(pkElement, "TTW");
  // TTW is also the key of the label, so a label without one is left out, and a second with the
  // same number is dropped.
  if (kFont.TTW == 0) return;
  kFont.kPos = NiPoint3(WorldMapFloat(pkElement, "POS_X"), WorldMapFloat(pkElement, "POS_Y"),
                        WorldMapFloat(pkElement, "POS_Z"));
  kWorld.Fonts.emplace(std::to_wstring(kFont.TTW), kFont);
}

}  // namespace

QdWorldMapUI::~QdWorldMapUI() = default;

// Walks the node and its following siblings and calls itself for the children of WORLDMAP, so
// worlds are read both inside that element and beside it. It returns true even for a null node,
// which is only logged.
bool QdWorldMapUI::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  if (!pkNode) {
    NiLogger(16, "[ASSERT](%s-%d) pkElement\n", "QdWorldMapUI::ParseXml", __LINE__);
    return true;
  }
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    // Comments and text between the elements are nodes too, and are passed over here.
    if (!pkElement) continue;
    const std::string& kName = pkElement->ValueStr();
    if (kName == "WORLDMAP") {
      if (pkElement->FirstChild()) ParseXml(pkElement->FirstChild());
    } else if (kName == "WORLD") {
      SWorldMapWorld kWorld;
      kWorld.ID = WorldMapText(pkElement, "ID");
      kWorld.TYPE = WorldMapText(pkElement, "TYPE");
      kWorld.PARENT = WorldMapText(pkElement, "PARENT");
      // The world is stored before its shards are read, so that they land in the map's copy and
      // not in the local one. A second world with an ID already held is ignored together with its
      // children.
      const auto kAdded = m_kWorlds.emplace(kWorld.ID, kWorld);
      if (kAdded.second && pkElement->FirstChildElement())
        ParseXml_Shard(pkElement->FirstChildElement(), kAdded.first->second);
    } else {
      NiLogger(9, "[QdWorld] unknown %s node in %s world\n", kName.c_str(), GetID().c_str());
    }
  }
  return true;
}

// Fills the world from the element and its siblings. Other element names are skipped without a
// message, and a null element is logged and leaves the world as it was.
bool QdWorldMapUI::ParseXml_Shard(const TiXmlElement* pkElement, SWorldMapWorld& kWorld) {
  if (!pkElement) NiLogger(16, "[ASSERT](%s-%d) pkElement\n", "QdWorldMapUI::ParseXml_Shard", __LINE__);
  for (; pkElement; pkElement = pkElement->NextSiblingElement()) {
    const std::string& kName = pkElement->ValueStr();
    if (kName == "SHARD")
      ReadShard(pkElement, kWorld);
    else if (kName == "BGFORM")
      ReadBgForm(pkElement, kWorld);
    else if (kName == "FONT")
      ReadFont(pkElement, kWorld);
  }
  return true;
}

// ParseXml never replaces a world it already holds, so a changed document takes effect only after
// this. Descriptions, minimap paths and NPC tables come from the map files and are kept.
void QdWorldMapUI::Reset() {
  m_kWorlds.clear();
  m_kCurWorldID.clear();
}
