/*
 * Reads the preview file into a camera table, a default camera and a table of monster maps, and
 * answers lookups from them. LoadFile hands each known top-level group to its reader by element
 * name, and the readers write straight into the members of the single instance. A lookup that
 * finds nothing reports so or returns an empty list, so callers can ask before a load as well.
 */
#include "client/features/book/QdBookPreviewInfo.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cwchar>
#include <list>

#include "base/text/SplitByString.h"
#include "base/text/TextConvert.h"
#include "client/app/QdXmlLoader.h"

namespace {

// Attributes may come in any order and unknown ones are ignored. A missing one leaves the starting
// value of the camera, and text that is no number is read as 0.
SBookCameraInfo ReadCamera(const TiXmlElement* pkElement) {
  SBookCameraInfo kCamera;
  for (const TiXmlAttribute* pkAt = pkElement->FirstAttribute(); pkAt != nullptr; pkAt = pkAt->Next()) {
    const float fValue = static_cast<float>(std::atof(pkAt->Value()));
    const std::string kName = pkAt->Name();
    if (kName == "POS_X") kCamera.fPosX = fValue;
    if (kName == "POS_Y") kCamera.fPosY = fValue;
    if (kName == "POS_Z") kCamera.fPosZ = fValue;
    if (kName == "ZOOM_MIN") kCamera.fZoomMin = fValue;
    if (kName == "ZOOM_MAX") kCamera.fZoomMax = fValue;
  }
  return kCamera;
}

std::vector<int32_t> ReadMapNumbers(const char* pcText) {
  std::list<std::wstring> kPieces;
  SplitByString(UNI(pcText != nullptr ? pcText : ""), L",", kPieces, false);
  std::vector<int32_t> kMaps;
  // "10,20,30" gives 10, 20 and 30. A piece without a leading number is not dropped but becomes 0.
  for (const std::wstring& kPiece : kPieces) kMaps.push_back(static_cast<int32_t>(std::wcstol(kPiece.c_str(), nullptr, 10)));
  return kMaps;
}

}  // namespace

QdBookPreviewInfo& QdBookPreviewInfo::Instance() {
  static QdBookPreviewInfo s_kInstance;
  return s_kInstance;
}

bool QdBookPreviewInfo::LoadFile() {
  // The readers use emplace, which keeps an existing entry, so old cameras would survive a reload
  // without this. It happens before the file is opened: after a failed load no camera but the
  // default is left.
  m_kCameras.clear();
  TiXmlDocument kDocument;
  if (!QdXmlLoader::LoadFile(kDocument, L"bookPreviewInfo.xml")) return false;
  for (const TiXmlElement* pkGroup = kDocument.FirstChildElement(); pkGroup != nullptr;
       pkGroup = pkGroup->NextSiblingElement()) {
    const std::string kName = pkGroup->Value();
    if (kName == "BOOK_PREVIEW_CAMERA_INFO") ReadCameras(pkGroup);
    // Names are compared letter by letter, so this spelling has to match the file's. A group of
    // any other name is skipped without an error.
    if (kName == "BOOK_PREIVEW_MONSTER_CONTENTS") ReadMonsterContents(pkGroup);
  }
  return true;
}

void QdBookPreviewInfo::ReadCameras(const TiXmlElement* pkGroup) {
  for (const TiXmlElement* pkItem = pkGroup->FirstChildElement(); pkItem != nullptr;
       pkItem = pkItem->NextSiblingElement()) {
    const std::string kName = pkItem->Value();
    if (kName == "DEFAULT") {
      m_kDefaultCamera = ReadCamera(pkItem);
    } else if (kName == "ITEM") {
      const char* pcID = pkItem->Attribute("ID");
      // Of two items with the same ID the first wins. An item without an ID is stored under the
      // empty string.
      m_kCameras.emplace(pcID != nullptr ? pcID : "", ReadCamera(pkItem));
    }
  }
}

void QdBookPreviewInfo::ReadMonsterContents(const TiXmlElement* pkGroup) {
  for (const TiXmlElement* pkItem = pkGroup->FirstChildElement("ITEM"); pkItem != nullptr;
       pkItem = pkItem->NextSiblingElement("ITEM")) {
    const char* pcID = pkItem->Attribute("ID");
    const int32_t iMonsterNo = pcID != nullptr ? std::atoi(pcID) : 0;
    // An entry already present is kept, so a reload adds new monsters but does not change known
    // ones. A missing ID is stored as monster 0.
    m_kMonsterMaps.emplace(iMonsterNo, ReadMapNumbers(pkItem->Attribute("MAPNO")));
  }
}

bool QdBookPreviewInfo::FindCamera(const std::string& kID, SBookCameraInfo& kOut) const {
  const auto kFound = m_kCameras.find(kID);
  if (kFound == m_kCameras.end()) return false;
  kOut = kFound->second;
  return true;
}

const std::vector<int32_t>& QdBookPreviewInfo::GetMonsterMaps(int32_t iMonsterNo) const {
  // Static, so that the reference returned for an unknown monster stays valid after the call.
  static const std::vector<int32_t> s_kNone;
  const auto kFound = m_kMonsterMaps.find(iMonsterNo);
  return kFound != m_kMonsterMaps.end() ? kFound->second : s_kNone;
}
