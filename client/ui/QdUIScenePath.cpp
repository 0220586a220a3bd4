// The UI path file and its layouts, the UI reset, and the tables of loading
// and mission images.
#include <tinyxml.h>

#include <cstdlib>

#include "client/ui/QdUIReport.h"
#include "client/ui/QdUIScene.h"
#include "client/ui/QdUIScript.h"
#include "client/ui/QdUIServices.h"
#include "engine/system/NiLogger.h"
#include "engine/system/NiSystemClock.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Loads the UI from its path file and keeps the tables that choose loading and mission images.
// LoadUIPath reads a list of layout files and gives each to the UI manager, and ResetUI tears the
// UI down and runs it again. The two image parsers skip bad entries with a report and keep the
// first entry for an ID. GetLoadingImage later searches the four loading tables from the most
// specific key to a general fallback. Names it returns point into those tables and stay valid
// while the entries do.
int32_t AttributeNumber(const TiXmlElement& kElement, const char* pcName, int32_t iDefault) {
  const char* pcValue = kElement.Attribute(pcName);
  // The default covers a missing attribute alone. One that is present but has no leading digits
  // reads as 0, and 12a reads as 12.
  return pcValue ? static_cast<int32_t>(std::strtol(pcValue, nullptr, 10)) : iDefault;
}

template <class Key>
const char* FindLoadingImage(const std::map<Key, std::string>& kTable, Key kKey) {
  const auto kFound = kTable.find(kKey);
  return kFound == kTable.end() ? nullptr : kFound->second.c_str();
}

}  // namespace

// Fails when the path file cannot be loaded or has no root element. A layout that cannot be loaded
// is reported and the rest still load, so true does not mean that all of them did.
bool QdUIScene::LoadUIPath(const std::string& kFile) {
  const float fStart = NiSystemSeconds();
  TiXmlDocument kDocument;
  if (!LoadXmlDocument(kDocument, kFile)) {
    NiLogger(16, "[ASSERT](%s-%d) !\"failed to loading path.xml\"\n", "QdUIScene::LoadUIPath", __LINE__);
    return false;
  }
  const TiXmlElement* pkRoot = kDocument.FirstChildElement();
  if (!pkRoot) {
    QdUIReport::Error("QdUIScene::LoadUIPath", "No [%s] Top Class Node", kFile.c_str());
    return false;
  }
  for (const TiXmlElement* pkChild = pkRoot->FirstChildElement(); pkChild; pkChild = pkChild->NextSiblingElement()) {
    for (const TiXmlAttribute* pkAttr = pkChild->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next())
      if (std::string(pkAttr->Name()) != "ID")
        QdUIReport::XmlError("QdUIScene::LoadUIPath", pkChild, "XmlParse: Incoreect Attr '%s'", pkAttr->Name());
    const char* pcLayout = pkChild->GetText();
    TiXmlDocument kLayout;
    // The order matters: a missing file name stops the test before it is used, and a document is
    // parsed after it has loaded.
    if (!pcLayout || !LoadXmlDocument(kLayout, pcLayout) || !XUI::CXUI_Manager::Instance().ParseDocument(kLayout)) {
      NiLogger(16, "[ASSERT](%s-%d) NULL\n", "QdUIScene::LoadUIPath", __LINE__);
      // The empty string stands in for a missing name because a null pointer must not be given to
      // %s.
      QdUIReport::XmlError("QdUIScene::LoadUIPath", pkChild, "Can't Load XML:[%s]", pcLayout ? pcLayout : "");
    }
  }
  NiLogger(12, "[QdUIScene] ParseXml %f time elasped\n", static_cast<double>(NiSystemSeconds() - fStart));
  return true;
}

// The order of steps matters. The active windows are saved before anything is destroyed, templates
// are cleared before the path file fills them again, and the active state is restored once the
// windows exist. A failed step is logged and the rest still run.
void QdUIScene::ResetUI() {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  kManager.SaveActiveAndReset();
  ReleaseOffscreenTextures();
  DeleteCreatedObjects();
  ClearDrawList();
  kManager.ClearTemplates();
  if (!LoadUIPath("UIPath.xml")) NiLogger(16, "[ASSERT](%s-%d) NULL\n", "QdUIScene::ResetUI", __LINE__);
  if (!kManager.CreateConfig()) NiLogger(16, "[ASSERT](%s-%d) NULL\n", "QdUIScene::ResetUI", __LINE__);
  // The minimaps made again by the reset have no map data yet, so it is handed out before the
  // windows come back.
  m_pkServices->HandMiniMapDataToAll();
  kManager.RestoreActive();
}

bool QdUIScene::ParseXmlForLoadingImg(const std::string& kFile) {
  TiXmlDocument kDocument;
  if (!LoadXmlDocument(kDocument, kFile)) {
    QdUIReport::Error("QdUIScene::ParseXmlForLoadingImg", "Parse Failed [%s]", kFile.c_str());
    return false;
  }
  const TiXmlElement* pkRoot = kDocument.FirstChildElement();
  // A document without elements counts as success and adds nothing.
  if (!pkRoot) return true;
  if (std::string(pkRoot->Value()) != "IMAGE_LINK")
    NiLogger(16, "[ASSERT](%s-%d) strcmp(pkElement->Value(), \"IMAGE_LINK\") == 0\n",
             "QdUIScene::ParseXmlForLoadingImg", __LINE__);
  for (const TiXmlElement* pkItem = pkRoot->FirstChildElement(); pkItem; pkItem = pkItem->NextSiblingElement()) {
    if (std::string(pkItem->Value()) != "ITEM") {
      QdUIReport::XmlError("QdUIScene::ParseXmlForLoadingImg", pkItem, "XmlParse: Incoreect Tag '%s'", pkItem->Value());
      continue;
    }
    // An item without a TYPE goes into the first table.
    const int32_t iID = AttributeNumber(*pkItem, "ID", 0), iType = AttributeNumber(*pkItem, "TYPE", 1);
    const char* pcName = pkItem->GetText();
    // An ID of 0 is accepted for type 0 but not for types 1 to 3, because GetLoadingImage treats 0
    // as no key for those. TYPE 0 with ID 0 is kept; TYPE 2 with ID 0 is reported and skipped.
    if (!((iType < 1 || iID != 0) && pcName)) {
      QdUIReport::XmlError("QdUIScene::ParseXmlForLoadingImg", pkItem, "Not Enough Effect Data");
      continue;
    }
    switch (iType) {
      case 0:
        // The key is cut to eight bits, so kind IDs must stay within 0 to 255; 256 would become 0.
        // For a repeated ID, emplace keeps the earlier name.
        m_kLoadingImageByKind.emplace(static_cast<uint8_t>(iID), pcName);
        break;
      case 1:
        m_kLoadingImageFirst.emplace(iID, pcName);
        break;
      case 2:
        m_kLoadingImageSecond.emplace(iID, pcName);
        break;
      case 3:
        m_kLoadingImageThird.emplace(iID, pcName);
        break;
      default:
        QdUIReport::XmlError("QdUIScene::ParseXmlForLoadingImg", pkItem, "Not Find LoadingImageType");
    }
  }
  return true;
}

bool QdUIScene::ParseXmlForMission(const std::string& kFile) {
  TiXmlDocument kDocument;
  if (!LoadXmlDocument(kDocument, kFile)) {
    QdUIReport::Error("QdUIScene::ParseXmlForMission", "Parse Failed [%s]", kFile.c_str());
    return false;
  }
  const TiXmlElement* pkRoot = kDocument.FirstChildElement();
  if (!pkRoot) return true;
  if (std::string(pkRoot->Value()) != "MISSION_IMG")
    NiLogger(16, "[ASSERT](%s-%d) strcmp(pkElement->Value(), \"MISSION_IMG\") == 0\n", "QdUIScene::ParseXmlForMission",
             __LINE__);
  for (const TiXmlElement* pkItem = pkRoot->FirstChildElement(); pkItem; pkItem = pkItem->NextSiblingElement()) {
    if (std::string(pkItem->Value()) != "MISSION") {
      QdUIReport::XmlError("QdUIScene::ParseXmlForMission", pkItem, "XmlParse: Incoreect Tag '%s'", pkItem->Value());
      continue;
    }
    const char* pcID = pkItem->Attribute("ID");
    const char* pcPath = pkItem->Attribute("PATH");
    // ID and PATH are required, while a missing EXTENSION falls back to tga below.
    if (!pcID || !pcPath) {
      QdUIReport::XmlError("QdUIScene::ParseXmlForMission", pkItem, "Not Enough Effect Data");
      continue;
    }
    const char* pcExtension = pkItem->Attribute("EXTENSION");
    const int32_t iMission = static_cast<int32_t>(std::strtol(pcID, nullptr, 10));
    m_kMissionImageMap.emplace(iMission, MissionImage{iMission, pcPath, pcExtension ? pcExtension : "tga"});
  }
  return true;
}

// Folds the kind codes into the kinds 1 to 8 used as keys in the kind table, with 0 for an unknown
// code. Code 4, for example, gives kind 3. Kinds 9 and 10 are never returned here; GetLoadingImage
// asks for them directly.
int32_t QdUIScene::LoadingKindOf(int32_t iKindCode) {
  switch (iKindCode) {
    case 0:
    case 1:
    case 1024:
      return 1;
    case 2:
    case 3:
      return 4;
    case 4:
    case 5:
      return 3;
    case 8:
    case 9:
      return 6;
    case 12:
      return 2;
    case 32:
    case 35:
      return 5;
    case 256:
      return 7;
    case 512:
      return 8;
    default:
      return 0;
  }
}

// Tries the second key, kind 9, kind 10, the third key, the first key and then the kind code. A
// key that is set but has no image falls through to the next step, so reordering these tests
// changes which image wins.
const char* QdUIScene::GetLoadingImage(int32_t iFirstKey, int32_t iKindCode, int32_t iSecondKey, bool bUseKind9,
                                       int32_t iThirdKey) {
  if (iSecondKey != 0)
    if (const char* pcName = FindLoadingImage(m_kLoadingImageSecond, iSecondKey)) return pcName;
  if (bUseKind9)
    if (const char* pcName = FindLoadingImage(m_kLoadingImageByKind, uint8_t{9})) return pcName;
  if (QdUIScript::CallBool("GetNewRaceLoadingImg"))
    if (const char* pcName = FindLoadingImage(m_kLoadingImageByKind, uint8_t{10})) {
      // The script's request is cleared once an image has been found for it. If the table has
      // none, the request stays and is asked about again next time.
      QdUIScript::Call("SetNewRaceLoadingImg", false);
      return pcName;
    }
  // The third key counts only when a first key is given as well.
  if (iThirdKey > 0 && iFirstKey != 0)
    if (const char* pcName = FindLoadingImage(m_kLoadingImageThird, iThirdKey)) return pcName;
  if (iFirstKey != 0)
    if (const char* pcName = FindLoadingImage(m_kLoadingImageFirst, iFirstKey)) return pcName;
  if (const char* pcName = FindLoadingImage(m_kLoadingImageByKind, static_cast<uint8_t>(LoadingKindOf(iKindCode))))
    return pcName;
  // The last resort is the entry with the lowest kind, as the map is sorted by key. The result is
  // null when no step matched and this table is empty, so callers must allow for that.
  return m_kLoadingImageByKind.empty() ? nullptr : m_kLoadingImageByKind.begin()->second.c_str();
}

// Appends to the caller's list without clearing it, and a name found in several tables appears
// several times.
void QdUIScene::GetAllLoadingImageNames(std::list<std::string>& kOut) const {
  for (const auto& kEntry : m_kLoadingImageThird) kOut.push_back(kEntry.second);
  for (const auto& kEntry : m_kLoadingImageFirst) kOut.push_back(kEntry.second);
  for (const auto& kEntry : m_kLoadingImageByKind) kOut.push_back(kEntry.second);
  for (const auto& kEntry : m_kLoadingImageSecond) kOut.push_back(kEntry.second);
}

std::string QdUIScene::GetMissionImagePath(int32_t iMission) const {
  const auto kFound = m_kMissionImageMap.find(iMission);
  // An unknown mission gives an empty string. The path comes back as it was read, without the
  // extension stored beside it.
  return kFound == m_kMissionImageMap.end() ? std::string() : kFound->second.path;
}
