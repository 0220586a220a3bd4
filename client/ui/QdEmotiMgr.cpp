/*
 * Loads emotion and balloon definitions from XML, groups item numbers by sub type from two tables,
 * and answers lookups by text, number and kind. ParseXml fills the two definition maps first and
 * then calls BuildSubTypes, so definitions and sub types are found only after it has run. A number
 * found by FindEmotionByText can go to Perform, which turns it into parameters and a queued action
 * on an actor. The maps are ordered by number, and the text searches rely on that order.
 */
#include "client/ui/QdEmotiMgr.h"

#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/memory/TSingleton.h"
#include "base/text/SplitByString.h"
#include "base/text/TextConvert.h"
#include "client/actor/IActor.h"
#include "client/ui/EmotiUnlockFlags.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/TableNames.h"

namespace {

std::wstring WideAttribute(const TiXmlElement& kElement, const char* pcName) {
  const char* pcValue = kElement.Attribute(pcName);
  return pcValue ? UNI(pcValue) : std::wstring();
}

// Reads the attributes an emotion and a balloon share; false for another.
bool ReadEmotiAttribute(const TiXmlAttribute& kAttr, QdEmotiMgr::tagEmotiExtend& kEntry) {
  const std::string kName = kAttr.Name();
  if (kName == "ID") {
    // A value that is not a number becomes 0, which IsEmpty treats as no entry.
    kEntry.SetID(std::atoi(kAttr.Value()));
  } else if (kName == "INPUT") {
    kEntry.SetInput(UNI(kAttr.Value()));
  } else if (kName == "ICON_PATH") {
    kEntry.SetIconPath(UNI(kAttr.Value()));
  } else {
    return false;
  }
  return true;
}

// Where the keyword first occurs in the text fits the position (-1: any).
bool KeywordMatches(const std::wstring& kText, const std::wstring& kKeyword, int32_t iPosition) {
  // Only the first occurrence is compared: for "hi" in "oh hi" it is 3, so position 3 or -1
  // matches and 0 does not.
  const size_t uiAt = kText.find(kKeyword);
  return uiAt != std::wstring::npos && (iPosition == -1 || uiAt == static_cast<size_t>(iPosition));
}

const CTableDataManager& EmotiTables() { return Kt::TSingleton<CTableDataManager>::Instance(); }

}  // namespace

bool QdEmotiMgr::tagEmotiExtend::SetInput(const std::wstring& kInput) {
  SplitByString(kInput, L",", m_kInputList);
  return !m_kInputList.empty();
}

std::wstring QdEmotiMgr::tagEmotiExtend::JoinInputs(const wchar_t* pcPrefix) const {
  std::wstring kText;
  for (const std::wstring& kInput : m_kInputList) {
    // The separator goes in only once the text has content, so the keywords hi and love with the
    // prefix "/" give "/hi, /love".
    if (!kText.empty()) kText += L", ";
    kText += pcPrefix + kInput;
  }
  return kText;
}

QdEmotiMgr& QdEmotiMgr::Instance() { return Kt::TSingleton<QdEmotiMgr>::Instance(); }

bool QdEmotiMgr::ParseXml(const TiXmlNode* pkNode, void*, bool) {
  for (; pkNode; pkNode = pkNode->NextSibling()) {
    const TiXmlElement* pkRoot = pkNode->ToElement();
    if (!pkRoot || std::strcmp(pkRoot->Value(), "LINE_COMMAND") != 0) continue;
    for (const TiXmlElement* pkGroup = pkRoot->FirstChildElement(); pkGroup; pkGroup = pkGroup->NextSiblingElement()) {
      if (std::strcmp(pkGroup->Value(), "EMOTION_KEYWORD") == 0) {
        ParseEmotions(*pkGroup);
      } else if (std::strcmp(pkGroup->Value(), "BALLOON_KEYWARD") == 0) {
        ParseBalloons(*pkGroup);
      } else {
        // Entries of the groups read before this one stay in their maps.
        return false;
      }
    }
  }
  return BuildSubTypes();
}

void QdEmotiMgr::ParseEmotions(const TiXmlElement& kGroup) {
  for (const TiXmlElement* pkItem = kGroup.FirstChildElement("EMOTION"); pkItem;
       pkItem = pkItem->NextSiblingElement("EMOTION")) {
    tagEmotion kEmotion;
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
      if (!ReadEmotiAttribute(*pkAttr, kEmotion) && std::strcmp(pkAttr->Name(), "ACTION_NAME") == 0) {
        kEmotion.SetActionName(UNI(pkAttr->Value()));
      }
    }
    // Child elements count as parameters whatever their tag name; a missing KEY or VALUE becomes
    // an empty string.
    for (const TiXmlElement* pkParam = pkItem->FirstChildElement(); pkParam; pkParam = pkParam->NextSiblingElement()) {
      kEmotion.AddParam(WideAttribute(*pkParam, "KEY"), WideAttribute(*pkParam, "VALUE"));
    }
    // The first entry of a repeated number is kept, and an entry without an ID lands under 0.
    m_kEmotionMap.emplace(kEmotion.m_iID, kEmotion);
  }
}

void QdEmotiMgr::ParseBalloons(const TiXmlElement& kGroup) {
  for (const TiXmlElement* pkItem = kGroup.FirstChildElement("BALLOON"); pkItem;
       pkItem = pkItem->NextSiblingElement("BALLOON")) {
    tagEmotiExtend kBalloon;
    for (const TiXmlAttribute* pkAttr = pkItem->FirstAttribute(); pkAttr; pkAttr = pkAttr->Next()) {
      ReadEmotiAttribute(*pkAttr, kBalloon);
    }
    m_kBalloonMap.emplace(kBalloon.m_iID, kBalloon);
  }
}

// Table 132 must be read first: it creates the sub types, and the rows of table 131 only add item
// numbers to sub types that exist, in table order. A row with an unknown kind or sub type is
// passed over. Since numbers are appended, a second parse needs Clear before it, or they would
// appear twice.
bool QdEmotiMgr::BuildSubTypes() {
  // The keys are packed: their members are copied, never bound.
  for (const auto& kRow : EmotiTables().Table<132>()) {
    const uint8_t byKind = kRow.first.m0;
    const int32_t iSubType = kRow.first.m1;
    if (SubTypeMap* pkSubTypes = SubTypesOf(byKind)) pkSubTypes->emplace(iSubType, std::vector<int32_t>());
  }
  for (const auto& kRow : EmotiTables().Table<131>()) {
    const uint8_t byKind = kRow.first.m0;
    const int32_t iID = kRow.first.m1;
    SubTypeMap* pkSubTypes = SubTypesOf(byKind);
    if (pkSubTypes == nullptr) continue;
    const auto kFound = pkSubTypes->find(kRow.second);
    if (kFound != pkSubTypes->end()) kFound->second.push_back(iID);
  }
  return true;
}

bool QdEmotiMgr::FindEmotionByText(const std::wstring& kText, int32_t& iID, int32_t iPosition) const {
  size_t uiBestLength = 0;
  bool bFound = false;
  for (const auto& [iNumber, kEmotion] : m_kEmotionMap) {
    for (const std::wstring& kKeyword : kEmotion.m_kInputList) {
      // A later keyword must be strictly longer to win. With "hi" for emotion 3 and "hit" for
      // emotion 7, the text "hit" first picks 3 with length 2, then 7 with length 3. At equal
      // length the lower number stays, because the map runs in ascending order.
      if (!KeywordMatches(kText, kKeyword, iPosition) || (bFound && kKeyword.size() <= uiBestLength)) continue;
      bFound = true;
      uiBestLength = kKeyword.size();
      iID = iNumber;
    }
  }
  return bFound;
}

bool QdEmotiMgr::FindBalloonByText(const std::wstring& kText, int32_t& iID, int32_t iPosition) const {
  for (const auto& [iNumber, kBalloon] : m_kBalloonMap) {
    for (const std::wstring& kKeyword : kBalloon.m_kInputList) {
      if (!KeywordMatches(kText, kKeyword, iPosition)) continue;
      iID = iNumber;
      return true;
    }
  }
  return false;
}

// The static empty entry keeps the returned reference valid for an unknown number, so callers test
// IsEmpty instead of a null.
const QdEmotiMgr::tagEmotion& QdEmotiMgr::GetEmotion(int32_t iID) const {
  static const tagEmotion s_kEmpty;
  const auto kFound = m_kEmotionMap.find(iID);
  return kFound == m_kEmotionMap.end() ? s_kEmpty : kFound->second;
}

const std::wstring& QdEmotiMgr::GetBalloonIconPath(int32_t iID) const {
  static const std::wstring s_kEmpty;
  const auto kFound = m_kBalloonMap.find(iID);
  return kFound == m_kBalloonMap.end() ? s_kEmpty : kFound->second.m_kIconPath;
}

std::wstring QdEmotiMgr::GetKeywordText(uint8_t byKind, int32_t iID) const {
  // The number is not looked up, so an emoticon gets a text even when no table lists it.
  if (byKind == EMOTI_KIND_EMOTICON) return L"#" + std::to_wstring(iID);
  if (byKind == EMOTI_KIND_EMOTION) {
    const auto kFound = m_kEmotionMap.find(iID);
    return kFound == m_kEmotionMap.end() ? std::wstring() : kFound->second.GetInputText();
  }
  if (byKind == EMOTI_KIND_BALLOON) {
    const auto kFound = m_kBalloonMap.find(iID);
    return kFound == m_kBalloonMap.end() ? std::wstring() : kFound->second.GetInputText();
  }
  return std::wstring();
}

const QdEmotiMgr::SubTypeMap* QdEmotiMgr::SubTypesOf(uint8_t byKind) const {
  // The other overload only picks a map's address and changes nothing, so both can share one
  // switch.
  return const_cast<QdEmotiMgr*>(this)->SubTypesOf(byKind);
}

QdEmotiMgr::SubTypeMap* QdEmotiMgr::SubTypesOf(uint8_t byKind) {
  switch (byKind) {
    case EMOTI_KIND_EMOTICON: return &m_kEmoticonSubTypes;
    case EMOTI_KIND_EMOTION: return &m_kEmotionSubTypes;
    case EMOTI_KIND_BALLOON: return &m_kBalloonSubTypes;
    default: return nullptr;
  }
}

bool QdEmotiMgr::GetSubTypeIds(uint8_t byKind, std::vector<int32_t>& kOut) const {
  const SubTypeMap* pkSubTypes = SubTypesOf(byKind);
  if (!pkSubTypes) return false;
  for (const auto& kEntry : *pkSubTypes) kOut.push_back(kEntry.first);
  return true;
}

bool QdEmotiMgr::GetSubTypeItems(uint8_t byKind, int32_t iSubType, std::vector<int32_t>& kOut) const {
  const SubTypeMap* pkSubTypes = SubTypesOf(byKind);
  if (!pkSubTypes) return false;
  const auto kFound = pkSubTypes->find(iSubType);
  if (kFound == pkSubTypes->end()) return false;
  kOut.insert(kOut.end(), kFound->second.begin(), kFound->second.end());
  return true;
}

void QdEmotiMgr::Perform(IActor& kActor, int32_t iID) const {
  const tagEmotion& kEmotion = GetEmotion(iID);
  // The overriding IsEmpty runs here, so an emotion without keywords or an icon is not played
  // either.
  if (kEmotion.IsEmpty()) return;
  for (const auto& [kKey, kValue] : kEmotion.m_kParamMap) kActor.SetParam(MB(kKey), MB(kValue));
  kActor.ReserveTransitAction(MB(kEmotion.m_kActionName));
}

void QdEmotiMgr::Clear() {
  m_kEmotionMap.clear();
  m_kBalloonMap.clear();
  m_kEmoticonSubTypes.clear();
  m_kEmotionSubTypes.clear();
  m_kBalloonSubTypes.clear();
}

bool GetAvailableEmotiSubTypes(uint8_t byKind, std::vector<int32_t>& kOut, const QdPlayer* pkPlayer) {
  const QdEmotiMgr& kManager = QdEmotiMgr::Instance();
  if (!kManager.GetSubTypeIds(byKind, kOut) || !pkPlayer) return !kOut.empty();
  std::vector<int32_t> kKept;
  for (const int32_t iSubType : kOut) {
    std::vector<int32_t> kItems;
    // A sub type without items has no row to take a flag number from, so it is dropped.
    if (!kManager.GetSubTypeItems(byKind, iSubType, kItems) || kItems.empty()) continue;
    int32_t iRowSubType = 0;
    if (!FindEmotiItemRow(byKind, kItems.front(), iRowSubType)) continue;
    EmotiUnlockFlags kFlags;
    // The first item decides for the whole sub type. The flag counts only after a successful read;
    // when Read returns false, the sub type is kept.
    if (!kFlags.Read(*pkPlayer, byKind) || kFlags.IsSet(iRowSubType)) kKept.push_back(iSubType);
  }
  kOut = kKept;
  return !kOut.empty();
}
