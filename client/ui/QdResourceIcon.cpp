/*
 * Fills four tables and answers lookups from them, with one lock over all four. ParseXml walks the
 * document through Read, which hands image lists and icons to their own readers; RegistObjectIcon
 * fills the two tables keyed by actor name and object id. An icon is resolved in steps: a name or
 * object id gives an icon id, GetIcon turns that into an image id and cell, and GetIconImage gives
 * the picture. Results are copied out under the lock, so no caller holds a reference into a table.
 */
#include "client/ui/QdResourceIcon.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "base/memory/TSingleton.h"
#include "base/text/TextConvert.h"
#include "engine/system/NiLogger.h"
#include "platform/crt/CaseMapping.h"

namespace {

std::wstring UpperCasedKey(std::wstring text) {
  crt::ToUpperCase(text);
  return text;
}

// A missing attribute or text that does not start with a number gives 0; a negative number wraps,
// so "-1" becomes 4294967295.
uint32_t UnsignedAttribute(const TiXmlElement* pkElement, const char* pcName) {
  const char* pcValue = pkElement->Attribute(pcName);
  return pcValue ? static_cast<uint32_t>(std::atoi(pcValue)) : 0;
}

}  // namespace

QdResourceIcon& QdResourceIcon::Instance() { return Kt::TSingleton<QdResourceIcon>::Instance(); }

bool QdResourceIcon::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  // Held for the whole walk and not recursive: Read and the readers under it must not call the
  // public lookups, which take the same lock.
  std::unique_lock<std::shared_mutex> kGuard(m_kLock);
  Read(pkNode);
  return true;
}

void QdResourceIcon::Clear() {
  std::unique_lock<std::shared_mutex> kGuard(m_kLock);
  m_kImages.clear();
  m_kIcons.clear();
  m_kIconsByObjectID.clear();
  m_kIconsByName.clear();
}

// Siblings in a loop: a long list never deepens the stack.
void QdResourceIcon::Read(const TiXmlNode* pkNode) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    if (pkNode->Type() != TiXmlNode::TINYXML_ELEMENT) continue;
    const char* pcName = pkNode->Value();
    if (std::strcmp(pcName, "RESOURCE_ICON") == 0) {
      Read(pkNode->FirstChild());
    } else if (std::strcmp(pcName, "IMG_LIST") == 0) {
      ReadImages(pkNode->FirstChild());
    } else if (std::strcmp(pcName, "ICON") == 0) {
      ReadIcon(pkNode);
    } else {
      NiLogger(9, "[QdWorld] unknown %s node in %s world\n", pcName, GetID().c_str());
    }
  }
}

void QdResourceIcon::ReadImages(const TiXmlNode* pkNode) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkElement = pkNode->ToElement();
    if (!pkElement || std::strcmp(pkElement->Value(), "IMG") != 0) continue;
    IconImage kImage;
    const char* pcID = pkElement->Attribute("ID");
    kImage.kID = UNI(pcID ? pcID : "");
    kImage.uiWidth = UnsignedAttribute(pkElement, "WIDTH");
    kImage.uiHeight = UnsignedAttribute(pkElement, "HEIGHT");
    kImage.uiMaxX = UnsignedAttribute(pkElement, "MAX_X");
    kImage.uiMaxY = UnsignedAttribute(pkElement, "MAX_Y");
    const char* pcPath = pkElement->GetText();
    kImage.kPath = UNI(pcPath ? pcPath : "");
    // emplace keeps the first image of an id; a repeated id is dropped without a log line.
    m_kImages.emplace(kImage.kID, kImage);
  }
}

void QdResourceIcon::ReadIcon(const TiXmlNode* pkElement) {
  Icon kIcon;
  // ToElement is not null here, as Read passes element nodes only. Without IDX the index stays 0.
  for (const TiXmlAttribute* pkAttr = pkElement->ToElement()->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
    if (std::strcmp(pkAttr->Name(), "ID") == 0) kIcon.kID = UNI(pkAttr->Value());
    else if (std::strcmp(pkAttr->Name(), "IMG_ID") == 0) kIcon.kImageID = UNI(pkAttr->Value());
    else if (std::strcmp(pkAttr->Name(), "IDX") == 0) kIcon.iIndex = std::atoi(pkAttr->Value());
  }
  m_kIcons.emplace(kIcon.kID, kIcon);
}

bool QdResourceIcon::GetIconImage(IconImage& kOut, const std::wstring& kImageID) const {
  std::shared_lock<std::shared_mutex> kGuard(m_kLock);
  auto found = m_kImages.find(kImageID);
  if (found == m_kImages.end()) return false;
  kOut = found->second;
  return true;
}

bool QdResourceIcon::GetIcon(Icon& kOut, const std::wstring& kIconID) const {
  std::shared_lock<std::shared_mutex> kGuard(m_kLock);
  auto found = m_kIcons.find(kIconID);
  if (found != m_kIcons.end()) {
    kOut = found->second;
  } else {
    kOut = Icon{L"NONE_ICON", L"ICON_PATH_MON", 43};
  }
  return true;
}

bool QdResourceIcon::FindIconByName(const std::wstring& kName, std::wstring& kOut) const {
  return Find(m_kIconsByName, kName, kOut);
}

bool QdResourceIcon::FindIconByObjectID(const std::wstring& kObjectID, std::wstring& kOut) const {
  return Find(m_kIconsByObjectID, kObjectID, kOut);
}

bool QdResourceIcon::Find(const IconTable& kTable, const std::wstring& kKey, std::wstring& kOut) const {
  std::shared_lock<std::shared_mutex> kGuard(m_kLock);
  auto found = kTable.find(kKey);
  if (found != kTable.end()) {
    kOut = found->second;
    return true;
  }
  // The search above minds case, so "guard" misses the entry "CITY_GUARD" and is found here as a
  // part of it. A miss costs a pass over the whole table, and an empty key is a part of the first
  // entry.
  const std::wstring kPart = UpperCasedKey(kKey);
  for (const auto& [kEntry, kIconID] : kTable) {
    if (UpperCasedKey(kEntry).find(kPart) == std::wstring::npos) continue;
    kOut = kIconID;
    return true;
  }
  return false;
}

bool QdResourceIcon::RegistObjectIcon(const std::wstring& kActorName, const std::wstring& kObjectID,
                                      const std::wstring& kIconID) {
  std::unique_lock<std::shared_mutex> kGuard(m_kLock);
  // The tables are filled independently: after ("Slime", "A1", "ICON_1") and ("Slime", "A2",
  // "ICON_2"), object A2 has ICON_2 while the name Slime keeps ICON_1.
  m_kIconsByObjectID.emplace(kObjectID, kIconID);
  m_kIconsByName.emplace(kActorName, kIconID);
  return true;
}
