// The set effect tables and the item particle table, read at start-up.
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>

#include "base/log/InfoLogGroups.h"
#include "client/app/QdXmlLoader.h"
#include "client/features/item_models/QdItemMan.h"

namespace {

// An absent attribute reads as empty text, so callers can build strings, compare or convert
// without a null test. It can't be told from an attribute that is present but empty.
const char* SetAttrText(const TiXmlElement& kElement, const char* pcName) {
  const char* pcValue = kElement.Attribute(pcName);
  return pcValue != nullptr ? pcValue : "";
}

// Absent or non-numeric text gives 0, which is why callers for whom 0 and "absent" differ test the
// attribute themselves.
int32_t SetAttrInt(const TiXmlElement& kElement, const char* pcName) {
  return static_cast<int32_t>(std::atoi(SetAttrText(kElement, pcName)));
}

// The caller passes its own name and line, so the log entry points at the table that failed and
// not at this helper.
bool ReadTableFile(TiXmlDocument& kDocument, const std::wstring& kPath, const char* pcFunction, int iLine) {
  if (QdXmlLoader::LoadFile(kDocument, kPath)) return true;
  Kt::PostLogText(Kt::kInfoLogId, 5, Kt::FunctionLine(pcFunction, iLine, L"Failed parse xml [" + kPath + L"]"));
  return false;
}

// A pair counts only when both its node and its effect are given. Gaps don't end the loop: with
// numbers 1 and 3 filled, the result has two entries, so an index in it is not the attribute's
// number.
std::vector<stSetEffectNode> SetEffectPairs(const TiXmlElement& kSet) {
  std::vector<stSetEffectNode> kPairs;
  for (int i = 1; i <= 6; ++i) {
    const std::string kNode = SetAttrText(kSet, ("NODE_ID" + std::to_string(i)).c_str());
    const std::string kEffect = SetAttrText(kSet, ("EFFECT_ID" + std::to_string(i)).c_str());
    if (!kNode.empty() && !kEffect.empty()) kPairs.push_back({kNode, kEffect});
  }
  return kPairs;
}

SItemPOTParticleInfo SetParticleOf(const TiXmlElement& kSet) {
  SItemPOTParticleInfo kInfo;
  kInfo.kParticleID = SetAttrText(kSet, "SETITEM_PARTICLE_ID1");
  kInfo.kSecondParticleID = SetAttrText(kSet, "SETITEM_PARTICLE_PROJECTILE_ID1");
  kInfo.kNodeName = SetAttrText(kSet, "SETITEM_PARTICLE_NODE_ID1");
  kInfo.kSecondNodeName = SetAttrText(kSet, "SETITEM_PARTICLE_POS_NODE_ID1");
  // POT and scale are written only when the attribute exists; otherwise the defaults of
  // SItemPOTParticleInfo stand, where a plain conversion would force 0.
  if (kSet.Attribute("SETITEM_PARTICLE_POT1")) kInfo.iPOT = SetAttrInt(kSet, "SETITEM_PARTICLE_POT1");
  if (const char* pcScale = kSet.Attribute("SETITEM_PARTICLE_SCALE1")) kInfo.fScale = static_cast<float>(std::atof(pcScale));
  kInfo.kEventKey = SetAttrText(kSet, "SETITEM_PARTICLE_EVENT_KEY1");
  // Only the exact text "TRUE" counts; "true", "1" or a missing attribute give false.
  kInfo.bDetachWhenActionEnd = std::strcmp(SetAttrText(kSet, "SETITEM_PARTICLE_DETACH_WHEN_ACTION_END1"), "TRUE") == 0;
  return kInfo;
}

// Keeps the order of the file. An entry whose position or item number is missing, zero or negative
// is dropped.
std::list<stChangeItemInfo> ChangeItemsOf(const TiXmlElement& kSet) {
  std::list<stChangeItemInfo> kItems;
  for (const TiXmlElement* pkChange = kSet.FirstChildElement("CHANGE_ITEM"); pkChange != nullptr;
       pkChange = pkChange->NextSiblingElement("CHANGE_ITEM")) {
    stChangeItemInfo kInfo;
    kInfo.iEquipPos = SetAttrInt(*pkChange, "EQUIP_POS");
    kInfo.iItemNo = SetAttrInt(*pkChange, "EQUIP_ITEM");
    if (const char* pcType = pkChange->Attribute("INV_TYPE")) kInfo.iInvType = std::strcmp(pcType, "CASH") == 0 ? 11 : 7;
    if (kInfo.iEquipPos > 0 && kInfo.iItemNo > 0) kItems.push_back(kInfo);
  }
  return kItems;
}

}  // namespace

// Effects are reached through both tables, so the second is not read when the first file fails to
// load. The two maps are emptied beforehand, so after such a failure GetSetEffects finds nothing.
void QdItemMan::ParseXml_SetItemEffectTable(const std::wstring& kSetEffectPath,
                                            const std::wstring& kSetItemEffectPath) {
  m_kSetEffects.clear();
  m_kSetToEffectID.clear();
  if (!ReadSetEffectTable(kSetEffectPath)) return;
  ReadSetItemEffectTable(kSetItemEffectPath);
}

// False means only that the file could not be loaded. A file without the expected root element
// counts as read and adds no sets.
bool QdItemMan::ReadSetEffectTable(const std::wstring& kPath) {
  TiXmlDocument kDocument;
  if (!ReadTableFile(kDocument, kPath, "QdItemMan::ParseXml_SetItemEffectTable", __LINE__)) return false;
  const TiXmlElement* pkRoot = kDocument.FirstChildElement("SET_EFFECT_TABLE");
  if (pkRoot == nullptr) return true;
  for (const TiXmlElement* pkSet = pkRoot->FirstChildElement("SET"); pkSet != nullptr;
       pkSet = pkSet->NextSiblingElement("SET")) {
    // insert leaves an existing key alone, so of two sets with the same NO the first one stands.
    // The other tables here follow the same rule.
    m_kSetEffects.insert({SetAttrInt(*pkSet, "NO"), SetEffectPairs(*pkSet)});
  }
  return true;
}

bool QdItemMan::ReadSetItemEffectTable(const std::wstring& kPath) {
  TiXmlDocument kDocument;
  if (!ReadTableFile(kDocument, kPath, "QdItemMan::ParseXml_SetItemEffectTable", __LINE__)) return false;
  const TiXmlElement* pkRoot = kDocument.FirstChildElement("SET_ITEM_EFFECT_TABLE");
  if (pkRoot == nullptr) return true;
  for (const TiXmlElement* pkSet = pkRoot->FirstChildElement("SET"); pkSet != nullptr;
       pkSet = pkSet->NextSiblingElement("SET")) {
    const int32_t iSetNo = SetAttrInt(*pkSet, "NO");
    // The effect number is stored without checking that the first table has it; GetSetEffects
    // deals with a number that leads nowhere.
    m_kSetToEffectID.insert({iSetNo, SetAttrInt(*pkSet, "SET_EFFECT_ID")});
    const SItemPOTParticleInfo kParticle = SetParticleOf(*pkSet);
    // Sets without a particle ID get no entry, so that a successful lookup always yields a
    // particle to show.
    if (!kParticle.kParticleID.empty()) m_kSetParticles.insert({iSetNo, kParticle});
    std::list<stChangeItemInfo> kItems = ChangeItemsOf(*pkSet);
    // An empty list is not stored either, so when GetChangeItems returns true there is at least
    // one item. The test must precede the move, which gives up the list's contents.
    if (!kItems.empty()) m_kChangeItems.insert({iSetNo, std::move(kItems)});
  }
  return true;
}

// The table is emptied before loading, so a failed load leaves it empty and not with old entries.
// Unlike the set table, no second particle or second node is read here.
void QdItemMan::ParseXML_ItemPOTParticleInfo(const std::wstring& kPath) {
  m_kItemParticles.clear();
  TiXmlDocument kDocument;
  if (!ReadTableFile(kDocument, kPath, "QdItemMan::ParseXML_ItemPOTParticleInfo", __LINE__)) return;
  const TiXmlElement* pkRoot = kDocument.FirstChildElement("ITEM_POT_PARTICLE");
  if (pkRoot == nullptr) return;
  for (const TiXmlElement* pkInfo = pkRoot->FirstChildElement("POT_PARTICLE_INFO"); pkInfo != nullptr;
       pkInfo = pkInfo->NextSiblingElement("POT_PARTICLE_INFO")) {
    SItemPOTParticleInfo kParticle;
    kParticle.kParticleID = SetAttrText(*pkInfo, "ITEM_PARTICLE_ID1");
    kParticle.kNodeName = SetAttrText(*pkInfo, "ITEM_PARTICLE_NODE_ID1");
    if (pkInfo->Attribute("ITEM_PARTICLE_POT1")) kParticle.iPOT = SetAttrInt(*pkInfo, "ITEM_PARTICLE_POT1");
    if (const char* pcScale = pkInfo->Attribute("ITEM_PARTICLE_SCALE1")) {
      kParticle.fScale = static_cast<float>(std::atof(pcScale));
    }
    kParticle.kEventKey = SetAttrText(*pkInfo, "ITEM_PARTICLE_EVENT_KEY1");
    kParticle.bDetachWhenActionEnd =
        std::strcmp(SetAttrText(*pkInfo, "ITEM_PARTICLE_DETACH_WHEN_ACTION_END1"), "TRUE") == 0;
    // An entry without a particle ID is left out; one without ITEM_NO is filed under 0.
    if (!kParticle.kParticleID.empty()) m_kItemParticles.insert({SetAttrInt(*pkInfo, "ITEM_NO"), kParticle});
  }
}

// Two lookups in a row: a set 7 whose SET_EFFECT_ID is 3 gets the pairs stored under 3, and
// several sets may share them. Null means either step found nothing. The pointer leads into the
// map and is good only until the tables are parsed again.
const std::vector<stSetEffectNode>* QdItemMan::GetSetEffects(int32_t iSetNo) const {
  const auto kID = m_kSetToEffectID.find(iSetNo);
  if (kID == m_kSetToEffectID.end()) return nullptr;
  const auto kFound = m_kSetEffects.find(kID->second);
  return kFound != m_kSetEffects.end() ? &kFound->second : nullptr;
}

// Gives the caller a copy that it may change freely. When the set has no entry, kOut keeps what it
// held, so the result must be checked first.
bool QdItemMan::GetChangeItems(int32_t iSetNo, std::list<stChangeItemInfo>& kOut) const {
  const auto kFound = m_kChangeItems.find(iSetNo);
  if (kFound == m_kChangeItems.end()) return false;
  kOut = kFound->second;
  return true;
}

// Looks up by set number directly, without the detour through the effect number that GetSetEffects
// takes.
bool QdItemMan::GetSetPOTParticleInfo(int32_t iSetNo, SItemPOTParticleInfo& kOut) const {
  const auto kFound = m_kSetParticles.find(iSetNo);
  if (kFound == m_kSetParticles.end()) return false;
  kOut = kFound->second;
  return true;
}

// Keyed by item number, not set number; kOut is written only when true is returned.
bool QdItemMan::GetItemPOTParticleInfo(int32_t iItemNo, SItemPOTParticleInfo& kOut) const {
  const auto kFound = m_kItemParticles.find(iItemNo);
  if (kFound == m_kItemParticles.end()) return false;
  kOut = kFound->second;
  return true;
}
