// The start-up reading of every map file: descriptions, minimap pictures
// and the NPCs placed on each map.
#include <strings.h>
#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/util/NeutralRegistry.h"
#include "base/text/TextConvert.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/maps/QdWorldMapUI.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/CaseMapping.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/DefString.h"

namespace {

// The folded path is the key of both m_kMapDescriptions and m_kMiniMapPaths. Both maps compare
// keys exactly, so an entry is found only by a path upper-cased in the same way.
std::wstring UpperMapPath(const std::string& kPath) {
  std::wstring kUpper = UNI(kPath);
  crt::ToUpperCase(kUpper);
  return kUpper;
}

// An attribute by its name in any letter case.
const char* AnyCaseAttribute(const TiXmlElement* pkElement, const char* pcName) {
  // TinyXML's own Attribute() compares names exactly, hence the walk. When two names differ only
  // in case, the first in document order wins.
  for (const TiXmlAttribute* pkAttribute = pkElement->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next())
    if (strcasecmp(pkAttribute->Name(), pcName) == 0) return pkAttribute->Value();
  return nullptr;
}

constexpr uint8_t kFixedNpc = 1;

// "%f, %f, %f"; what is missing stays 0.
NiPoint3 NpcPoint(const char* pcValue) {
  NiPoint3 kPoint(0.0f, 0.0f, 0.0f);
  // sscanf stops at the first mismatch and leaves the remaining members alone, so they must be
  // zeroed first: "1.5, 2" gives (1.5, 2, 0). Blanks after a comma are optional, but one before a
  // comma ends the reading there.
  std::sscanf(pcValue, "%f, %f, %f", &kPoint.x, &kPoint.y, &kPoint.z);
  return kPoint;
}

// Handles one attribute per call and ignores names it does not know. The name comes back as a
// number in iName, since ReadNpc still has to look its text up; a value that is not a number gives
// 0, which ReadNpc takes as no name.
void ReadNpcAttribute(const char* pcName, const char* pcValue, SNpcCreateInfo& kInfo, int32_t& iName) {
  if (strcasecmp(pcName, "NAME") == 0) {
    iName = std::atoi(pcValue);
  } else if (strcasecmp(pcName, "ACTOR") == 0) {
    kInfo.ACTOR = UNI(pcValue);
  } else if (strcasecmp(pcName, "SCRIPT") == 0) {
    kInfo.SCRIPT = UNI(pcValue);
  } else if (strcasecmp(pcName, "GUID") == 0) {
    // A text that does not parse as a whole gives no GUID, not a partial one.
    if (!kInfo.GUID.Set(std::string(pcValue))) kInfo.GUID.Clear();
  } else if (strcasecmp(pcName, "KID") == 0) {
    kInfo.KID = std::atoi(pcValue);
  } else if (strcasecmp(pcName, "LOCATION") == 0) {
    kInfo.Location = NpcPoint(pcValue);
  } else if (strcasecmp(pcName, "TYPE") == 0) {
    static const char* const kTypes[] = {"FIXED", "DYNAMIC", "CREATURE"};
    // The stored type is the position in kTypes plus one, so "DYNAMIC" at index 1 gives 2, and
    // "FIXED" gives the same 1 as kFixedNpc. The order of the table must therefore stay as it is.
    for (uint8_t i = 0; i < 3; ++i) {
      if (strcasecmp(pcValue, kTypes[i]) != 0) continue;
      kInfo.TYPE = static_cast<uint8_t>(i + 1);
      return;
    }
    // TYPE keeps the value it had. The ACTOR logged is empty if that attribute comes after TYPE in
    // the element.
    NiLogger(9, "[QdWorld] %s NPC has unknown type(%s)\n", MB(kInfo.ACTOR).c_str(), pcValue);
  } else if (strcasecmp(pcName, "DESCRIPTION") == 0) {
    kInfo.DESCRIPTION = std::atoi(pcValue);
  } else if (strcasecmp(pcName, "HIDE_MINIMAP") == 0) {
    kInfo.HIDE_MINIMAP = std::atoi(pcValue) != 0;
  }
}

}  // namespace

NEUTRAL_HOOK(QdWorldMapUI, SetNpcNameRegistration,
             [] { return Kt::TSingleton<QdWorldMapUI>::Instance().HasNpcNameRegistration(); });

// Goes through the map table and hands the root of each map's document to ReadMapXml; a map whose
// document is not found or has no element is skipped without a message. When two maps name the
// same file, its NPCs are recorded for both numbers, while the description and minimap picture are
// kept once, by path.
void QdWorldMapUI::OnBuild() {
  const auto& kMaps = Kt::TSingleton<CTableDataManager>::Instance().Table<16>();
  NiLogger(12, "[QdWorldMapUI::OnBuild] start mapCount = %d\n", static_cast<int32_t>(kMaps.size()));
  QdXmlLoader* pkLoader = QdXmlLoader::Get();
  for (const auto& kEntry : kMaps) {
    const std::string kPath = MB(kEntry.second.f11);
    const QdXmlLoader::Document spDocument =
        pkLoader ? pkLoader->GetXmlDocumentInCacheByPath(kPath.c_str(), nullptr) : nullptr;
    // pkRoot points into the document, so spDocument has to stay in scope until ReadMapXml
    // returns.
    const TiXmlElement* pkRoot = spDocument ? spDocument->FirstChildElement() : nullptr;
    if (pkRoot) ReadMapXml(pkRoot, kPath, kEntry.second.mapNo);
  }
  NiLogger(12, "[QdWorldMapUI::OnBuild] end\n");
}

bool QdWorldMapUI::ReadMapXml(const TiXmlElement* pkRoot, const std::string& kPath, int32_t iMapNo) {
  return ParseXml_WorldNpc(pkRoot, kPath, iMapNo);
}

// Walks the element and its following siblings, calling itself for what lies inside LOCAL and
// WORLD. Element names must match in exact case, unlike attribute names, and others are skipped. A
// null element is logged and still returns true.
bool QdWorldMapUI::ParseXml_WorldNpc(const TiXmlElement* pkElement, const std::string& kPath, int32_t iMapNo) {
  if (!pkElement) NiLogger(16, "[ASSERT](%s-%d) pkElement\n", "QdWorldMapUI::ParseXml_WorldNpc", __LINE__);
  const std::wstring kKey = UpperMapPath(kPath);
  for (; pkElement; pkElement = pkElement->NextSiblingElement()) {
    const std::string& kName = pkElement->ValueStr();
    if (kName == "LOCAL") {
      const TiXmlElement* pkLocal =
          LOCAL_MGR::CLocal::FindLocalNode(Kt::TSingleton<LOCAL_MGR::CLocal>::Instance(), pkElement, "QdWorld", false);
      // The children of the node found are read as if they stood in place of LOCAL; the loop then
      // goes on with LOCAL's own next sibling.
      if (pkLocal && pkLocal->FirstChildElement()) ParseXml_WorldNpc(pkLocal->FirstChildElement(), kPath, iMapNo);
    } else if (kName == "WORLD") {
      const char* pcDescription = AnyCaseAttribute(pkElement, "DESCRIPTION");
      const int32_t iDescription = pcDescription ? std::atoi(pcDescription) : 0;
      // emplace keeps the first entry: with descriptions 12 and then 15 for one path, 12 stays. A
      // missing, zero or negative number leaves no entry.
      if (iDescription > 0) m_kMapDescriptions.emplace(kKey, iDescription);
      if (pkElement->FirstChildElement()) ParseXml_WorldNpc(pkElement->FirstChildElement(), kPath, iMapNo);
    } else if (kName == "NPC") {
      ReadNpc(pkElement, iMapNo);
    } else if (kName == "MINIMAP") {
      const char* pcPath = pkElement->GetText();
      if (!pcPath || !*pcPath) continue;
      NiLogger(12, "[QdWorldMapUI::ParseXml_WorldNpc] MapXML : %s MinimapPath : %s\n", MB(kKey).c_str(), pcPath);
      m_kMiniMapPaths.emplace(kKey, UNI(pcPath));
    }
  }
  return true;
}

// An NPC whose name has a definition string is announced with its record
// and found by that name, upper-cased, and by its GUID. Attributes are read
// in their order, names in any letter case.
void QdWorldMapUI::ReadNpc(const TiXmlElement* pkNpc, int32_t iMapNo) {
  SNpcCreateInfo kInfo;
  // Set before the attributes are read, because a missing or unknown TYPE leaves this value
  // standing.
  kInfo.TYPE = kFixedNpc;
  int32_t iName = 0;
  for (const TiXmlAttribute* pkAttribute = pkNpc->FirstAttribute(); pkAttribute; pkAttribute = pkAttribute->Next())
    ReadNpcAttribute(pkAttribute->Name(), pkAttribute->Value(), kInfo, iName);
  const wchar_t* pwcName = nullptr;
  // Without a name text the NPC is dropped entirely: not announced, not in the placements and not
  // in either table.
  if (iName == 0 || !GetDefString(iName, pwcName) || !pwcName) return;
  kInfo.Name = pwcName;
  // The callback gets the name in its original case; only the copy for the tables is upper-cased.
  if (m_kNpcNameRegistration) m_kNpcNameRegistration(kInfo, kInfo.Name);
  std::wstring kUpper = kInfo.Name;
  crt::ToUpperCase(kUpper);
  // The placements are the source that RefillNpcMaps rebuilds from, so an NPC added to the tables
  // alone would be lost at the next refill.
  m_kNpcPlacements.push_back(SNpcPlacement{kUpper, kInfo.GUID, iMapNo});
  AddNpcMaps(m_kNpcPlacements.back());
}

// Both tables are multimaps, so an NPC placed on maps 3 and 7 has two entries in each. NPCs
// without a GUID share the cleared one as their key.
void QdWorldMapUI::AddNpcMaps(const SNpcPlacement& kPlacement) {
  m_kNpcMapsByName.emplace(kPlacement.kUpperName, kPlacement.iMapNo);
  m_kNpcMapsByGuid.emplace(kPlacement.kGuid, kPlacement.iMapNo);
}

void QdWorldMapUI::RefillNpcMaps() {
  // A multimap takes every insertion, so refilling without clearing would double the entries.
  m_kNpcMapsByName.clear();
  m_kNpcMapsByGuid.clear();
  for (const SNpcPlacement& kPlacement : m_kNpcPlacements) AddNpcMaps(kPlacement);
}
