/*
 * Turns a mission's XML element into base values, option lists and open conditions, then answers
 * lookups on them. ParseXml hands each child element to the reader for its name; chapter options
 * land in a map by ground, mission options in one flat list. SetMissionOptionMission must run
 * after parsing, because it sorts that flat list into the per-level map GetMissionOptionMission
 * reads. Callers pass levels from 0 while the parsed data counts from 1, hence the level + 1 in
 * the lookups. Several getters hand out pointers into the containers, which last only until those
 * are cleared or rebuilt.
 */
#include "rules/quest/QdMissionInfo.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <list>

#include "base/text/vstring.h"
#include "rules/quest/QuestText.h"
#include "rules/skills/TextFunctions.h"
#include "rules/tables/TableLog.h"
#include "rules/units/RuleLog.h"

namespace {

// Stands in when MISSION_FAIL reads as 0, so a mission cannot be given a fail value of 0.
constexpr int32_t kDefaultFailValue = 400225;

// "a:b"; both 0 unless there are two pieces.
void ReadPair(const TiXmlElement* element, const char* name, int32_t& first, int32_t& second) {
  std::list<std::wstring> pieces;
  SplitString(questtext::WideAttribute(element, name), pieces, L":");
  // Zeroed before the size test so that a malformed attribute also overwrites values from an
  // earlier parse. Pieces after the second are ignored: "30:45:60" gives 30 and 45.
  first = second = 0;
  if (pieces.size() < 2) return;
  first = AtoiWString(pieces.front());
  second = AtoiWString(*std::next(pieces.begin()));
}

using questtext::Named;

void LogSingle(const char* function, int line, const Kt::vstring& message) {
  tablelog::Post(tablelog::kInfoLog, 0, function, line, message);
}

}  // namespace

// Only reports; the callers end the parse by returning false. The message carries the mission ID,
// which is why ParseXml reads the ID before it visits any child.
void QdMissionInfo::ParseError(const TiXmlElement* element) {
  rulelog::VerifyInfo(0, "QdMissionInfo::ParseError", 476,
                      Kt::vstring(L" Mission ID[") << m_kBase.iMissionID << L"] Unknown Element Name:["
                                                   << element->Value() << L"] Row:[" << element->Row()
                                                   << L"] Column:[" << element->Column() << L"]");
}

// Also run by the constructor, where it gives m_bHaveArcade its first value. The switch starts as
// true, so a mission whose XML never mentions it has the arcade.
void QdMissionInfo::Clear() {
  m_kBase = tagMissionInfoBase();
  m_kPairTable1.Clear();
  m_kPairTable2.Clear();
  m_kDepend_MissionOptionChapterList.clear();
  m_kMissionOptionList.clear();
  m_kOpenConditionList.clear();
  m_kSecondChapterList.clear();
  m_kDepend_MissionOptionMissionLevelList.clear();
  m_bHaveArcade = true;
}

// Copies member by member and replaces everything the target held. A member added to the class
// needs a line here and one in Clear, or copies and reused objects keep stale values.
void QdMissionInfo::CopyTo(QdMissionInfo& target) const {
  target.m_kBase = m_kBase;
  target.m_kPairTable1 = m_kPairTable1;
  target.m_kPairTable2 = m_kPairTable2;
  target.m_kDepend_MissionOptionChapterList = m_kDepend_MissionOptionChapterList;
  target.m_kMissionOptionList = m_kMissionOptionList;
  target.m_kOpenConditionList = m_kOpenConditionList;
  target.m_kSecondChapterList = m_kSecondChapterList;
  target.m_kDepend_MissionOptionMissionLevelList = m_kDepend_MissionOptionMissionLevelList;
  target.m_bHaveArcade = m_bHaveArcade;
}

// Stops at the first child that is unknown or fails to read. Nothing is rolled back: after false
// the object still holds what was read up to that point.
bool QdMissionInfo::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) return false;
  m_kBase.iMissionID = SafeAtoi(element->Attribute("ID"));
  if (m_kBase.iMissionID == 0) {
    rulelog::VerifyInfo(0, "QdMissionInfo::ParseXml", 491, L" Can't Mission ID = 0");
    return false;
  }
  ReadPair(element, "TIME", m_kBase.iTime1, m_kBase.iTime2);
  for (int i = 0; i < 4; ++i) {
    char name[16];
    // Attributes count from 1 and the arrays from 0, so ITEM_TIME1 fills index 0. The longest name
    // is 10 characters plus the terminator and fits the 16-byte buffer.
    std::snprintf(name, sizeof(name), "ITEM_TIME%d", i + 1);
    ReadPair(element, name, m_kBase.aiItemTime1[i], m_kBase.aiItemTime2[i]);
  }
  m_kBase.iTimeAttackEndScript = SafeAtoi(element->Attribute("EVENT_SCRIPT_TIMEATTACK_END"));
  m_kBase.iFailValue = SafeAtoi(element->Attribute("MISSION_FAIL"));
  if (m_kBase.iFailValue == 0) m_kBase.iFailValue = kDefaultFailValue;
  m_kBase.iCoinCount = SafeAtoi(element->Attribute("GADACOIN_COUNT"));
  // A count of 0 becomes 1, so 0 cannot be used to ask for no coins.
  if (m_kBase.iCoinCount == 0) m_kBase.iCoinCount = 1;

  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    // Reset for each child and left false by the unknown-element branch, which is what ends the
    // parse there.
    bool read = false;
    if (Named(child, "CHAPTER_COMPLETE")) {
      read = ParseXml_ChapterComplete(child);
    } else if (Named(child, "MISSION_COMPLETE")) {
      read = ParseXml_MissionComplete(child);
    } else if (Named(child, "MISSION_OPEN")) {
      read = ParseXml_MissionOpen(child);
    } else if (Named(child, "MISSION_TYPE")) {
      read = ParseXml_MissionType(child);
    } else {
      ParseError(child);
    }
    if (!read) return false;
  }
  return true;
}

// Every GROUND overwrites the same iGroundNo, so after parsing GetGroundNo answers the last one
// read. Any other child is an error.
bool QdMissionInfo::ParseXml_ChapterComplete(const TiXmlElement* element) {
  for (const TiXmlElement* ground = element->FirstChildElement(); ground != nullptr;
       ground = ground->NextSiblingElement()) {
    if (!Named(ground, "GROUND")) {
      ParseError(ground);
      return false;
    }
    // Must be set before the options are read, since ParseXml_Options takes its map key from it.
    m_kBase.iGroundNo = SafeAtoi(ground->Attribute("ID"));
    if (!ParseXml_Options(ground)) return false;
  }
  return true;
}

// Collects the ground's OPTION children and stores them under the current ground number. Because
// the mission options are emptied here, a MISSION_COMPLETE element has an effect only when it
// follows the last GROUND.
bool QdMissionInfo::ParseXml_Options(const TiXmlElement* ground) {
  // Each chapter starts the mission-completion options afresh: those read
  // before it are dropped.
  m_kMissionOptionList.clear();
  ContMissionOptionChapter options;
  for (const TiXmlElement* child = ground->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    // Children with other names are passed over silently here, unlike in ParseXml, where they fail
    // the parse.
    if (!Named(child, "OPTION")) continue;
    tagMissionOptionChapter option(SafeAtoi(child->Attribute("TEXT")));
    option.Build(questtext::WideAttribute(child, "TYPE"), SafeAtoi(child->Attribute("COUNT")), questtext::WideAttribute(child, "LEVEL"),
                 questtext::WideAttribute(child, "EFFECT"), questtext::WideAttribute(child, "VALUE"));
    options.push_back(option);
  }
  // emplace does not replace: when a ground number appears twice the first options stay, the
  // second set is logged and discarded, and parsing goes on.
  if (!m_kDepend_MissionOptionChapterList.emplace(m_kBase.iGroundNo, options).second) {
    LogSingle("QdMissionInfo::ParseXml_Options", 720,
              Kt::vstring(L" Mission Add m_kDepend_MissionOptionChapterList insert iGroupNo[") << m_kBase.iGroundNo
                                                                                               << L"]");
  }
  return true;
}

// Appends to the flat list without regard to level; the levels are sorted out later by
// SetMissionOptionMission.
bool QdMissionInfo::ParseXml_MissionComplete(const TiXmlElement* element) {
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!Named(child, "OPTION")) continue;
    tagMissionOptionMission option(SafeAtoi(child->Attribute("TEXT")));
    option.Build(questtext::WideAttribute(child, "TYPE"), SafeAtoi(child->Attribute("COUNT")), questtext::WideAttribute(child, "LEVEL"),
                 questtext::WideAttribute(child, "VALUE"));
    m_kMissionOptionList.push_back(option);
  }
  return true;
}

// Adds one condition per MISSION child. Their order counts, because GetOpenCondition answers the
// first one with a matching level.
bool QdMissionInfo::ParseXml_MissionOpen(const TiXmlElement* element) {
  m_kBase.iEventMission = SafeAtoi(element->Attribute("EVENT_MISSION"));
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!Named(child, "MISSION")) continue;
    tagMissionOpenCondition condition;
    condition.iLevel = SafeAtoi(child->Attribute("LEVEL"));
    // NEED_ITEM is read twice, here as a single number and below as a list of numbers.
    condition.iNeedItem = SafeAtoi(child->Attribute("NEED_ITEM"));
    condition.kNeedItems = missionxml::LeadingNumbers(questtext::WideAttribute(child, "NEED_ITEM"));
    condition.kIngQuest = missionxml::LeadingNumbers(questtext::WideAttribute(child, "ING_QUEST"));
    condition.kClearQuest = missionxml::LeadingNumbers(questtext::WideAttribute(child, "CLEAR_QUEST"));
    condition.kPreMissionLevel = missionxml::LeadingNumbers(questtext::WideAttribute(child, "PRE_MISSION_LEVEL"));
    condition.kEffect = missionxml::LeadingNumbers(questtext::WideAttribute(child, "EFFECT"));
    m_kOpenConditionList.push_back(condition);
  }
  return true;
}

bool QdMissionInfo::ParseXml_MissionType(const TiXmlElement* element) {
  for (const TiXmlAttribute* attr = element->FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    // Attribute names are compared with case. If the attribute is absent the switch keeps its
    // present value, which is true after Clear.
    if (std::strcmp(attr->Name(), "IS_HAVE_ARCADE") == 0) m_bHaveArcade = SafeAtoi(attr->Value()) != 0;
  }
  return true;
}

// Builds the per-level map for keys 0 to 5 from the flat list. The map is emptied first, so the
// method can be run again after more options were parsed.
bool QdMissionInfo::SetMissionOptionMission() {
  m_kDepend_MissionOptionMissionLevelList.clear();
  for (int32_t level = 0; level < kLevelCount; ++level) {
    ContMissionOptionMission collected;
    for (const tagMissionOptionMission& option : m_kMissionOptionList) {
      // An option is copied once for each time it names the level. One with levels {1, 3, 3} goes
      // once under key 0 and twice under key 2.
      const auto matches = std::count(option.kLevel.begin(), option.kLevel.end(), level + 1);
      for (auto i = 0; i < matches; ++i) collected.push_back(option);
    }
    // A level without options gets no entry, and that is how GetMissionOptionMission comes to
    // answer false for it.
    if (collected.empty()) continue;
    if (!m_kDepend_MissionOptionMissionLevelList.emplace(level, collected).second) {
      LogSingle("QdMissionInfo::SetMissionOptionMission", 872,
                Kt::vstring(L" Mission Add m_kDepend_MissionOptionMissionLevelList insert Level[") << level << L"]");
      return false;
    }
  }
  return true;
}

// Filters the ground's options by level and repeats an option as often as it names that level.
// Matches are appended to out, so the empty test at the end also counts whatever the caller had
// left in it; pass an empty list.
bool QdMissionInfo::GetMissionOptionChapter(int32_t groundNo, int32_t level, ContMissionOptionChapter& out) const {
  const auto found = m_kDepend_MissionOptionChapterList.find(groundNo);
  if (found == m_kDepend_MissionOptionChapterList.end()) {
    LogSingle("QdMissionInfo::GetMissionOptionChapter", 813,
              Kt::vstring(L"Mission ChapterListInfo fail - GroundNo=") << groundNo);
    return false;
  }
  for (const tagMissionOptionChapter& option : found->second) {
    const auto matches = std::count(option.kLevel.begin(), option.kLevel.end(), level + 1);
    for (auto i = 0; i < matches; ++i) out.push_back(option);
  }
  if (out.empty()) {
    LogSingle("QdMissionInfo::GetMissionOptionChapter", 834,
              Kt::vstring(L"Mission ContMissionOptionChapter is Empty! - Level=") << level + 1);
    return false;
  }
  return true;
}

// On success out points into the map and stays valid until Clear or the next
// SetMissionOptionMission. On failure it is left untouched.
bool QdMissionInfo::GetMissionOptionMission(int32_t level, const ContMissionOptionMission*& out) const {
  const auto found = m_kDepend_MissionOptionMissionLevelList.find(level);
  if (found == m_kDepend_MissionOptionMissionLevelList.end()) return false;
  out = &found->second;
  return true;
}

// Gives the ground's options for all levels together, without the filter or the logging of
// GetMissionOptionChapter.
bool QdMissionInfo::GetChapterOptionList(int32_t groundNo, const ContMissionOptionChapter*& out) const {
  const auto found = m_kDepend_MissionOptionChapterList.find(groundNo);
  if (found == m_kDepend_MissionOptionChapterList.end()) return false;
  out = &found->second;
  return true;
}

bool QdMissionInfo::GetOpenCondition(int32_t level, const tagMissionOpenCondition*& out) const {
  for (const tagMissionOpenCondition& condition : m_kOpenConditionList) {
    // Level 0 asks for the condition whose LEVEL is 1.
    if (condition.iLevel == level + 1) {
      out = &condition;
      return true;
    }
  }
  return false;
}

int32_t QdMissionInfo::GetPairTableValue(int32_t kind, int slot) const {
  // Every kind other than 1 reads the second table.
  return (kind == 1 ? m_kPairTable1 : m_kPairTable2).GetFirst(slot);
}
