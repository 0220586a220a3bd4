/*
 * Fills the constellation dungeon records from XML elements and answers two questions about when
 * and where the service runs. A dungeon element hands its children to the condition, reward, map
 * group and mission parsers, and a map group goes on to maps and their missions. Item, monster and
 * quest numbers are looked up in the definition tables passed down. A false result does not mean
 * an untouched record: parsing mostly goes on after a bad part, so the fields read by then are
 * filled.
 */
#include "rules/quest/ConstellationRecords.h"

#include <tinyxml.h>

#include <algorithm>

#include "base/filter/CLocal.h"
#include "base/memory/TSingleton.h"
#include "base/text/vstring.h"
#include "rules/quest/IDefTable.h"
#include "rules/quest/QuestText.h"
#include "rules/skills/TextFunctions.h"

namespace {

bool IsNamed(const TiXmlElement* element, const char* name) {
  return Kt::vstring(element->Value()).CompareNoCase(Kt::vstring(name)) == 0;
}

bool IsKind(const char* text, const wchar_t* kind) {
  return text != nullptr && Kt::vstring(text).CompareNoCase(std::wstring(kind)) == 0;
}

// "item/count": stored when the item exists.
void ReadItemPair(const TiXmlElement* element, const IDefTable& items, int32_t& itemNo, int32_t& count) {
  const char* text = element->Attribute("ITEM");
  if (text == nullptr || *text == '\0') return;
  const std::vector<int32_t> pair = questtext::SlashNumbers(text);
  // A pair such as "501/3" is taken whole or not at all: without exactly two numbers, or with an
  // unknown item, both outputs keep their values. Callers are not told.
  if (pair.size() != 2 || pair[0] == 0 || !items.Has(pair[0])) return;
  itemNo = pair[0];
  count = pair[1];
}

}  // namespace

bool tagConstellationBonusCashItem::ParseXml(const TiXmlElement* element, const IDefTable* items) {
  if (element == nullptr || items == nullptr) return false;
  iMapNo = SafeAtoi(element->Attribute("MAPNO"));
  for (int32_t number : questtext::SlashNumbers(element->Attribute("ITEM_NO"))) {
    if (number > 0) kItemNo.push_back(number);
  }
  for (int32_t count : questtext::SlashNumbers(element->Attribute("ITEM_COUNT"))) {
    if (count > 0) kItemCount.push_back(count);
  }
  return true;
}

bool tagConstellationEntranceCashItem::ParseXml(const TiXmlElement* element) {
  if (element == nullptr) return false;
  // The null test comes first, so a null element leaves the old content in place.
  Clear();
  iMapNo = SafeAtoi(element->Attribute("MAPNO"));
  for (int32_t number : questtext::SlashNumbers(element->Attribute("ITEM_NO"))) {
    if (number > 0) kItemNo.push_back(number);
  }
  return true;
}

bool tagConstellationMission::ParseXml(const TiXmlElement* element, const IDefTable* items,
                                       const IDefTable* monsters) {
  if (element == nullptr || items == nullptr || monsters == nullptr) return false;
  iNo = SafeAtoi(element->Attribute("NO"));
  iTextNo = SafeAtoi(element->Attribute("MISSION_TEXT"));
  const char* type = element->Attribute("TYPE");
  // The position plus 1 is the mission type, so the order matters: PROTECT_NPC is 1 and GET_ITEM
  // is 4. An unknown or missing name leaves 0 and makes the result false.
  static const wchar_t* const kTypes[] = {L"PROTECT_NPC", L"LEADER_ALIVE", L"KILL_MONSTER", L"GET_ITEM"};
  iType = 0;
  for (int32_t i = 0; i < 4; ++i) {
    if (IsKind(type, kTypes[i])) iType = i + 1;
  }
  const int32_t value = SafeAtoi(element->Attribute("VALUE01"));
  bool read = iType != 0;
  if (iType == KILL_MONSTER || iType == GET_ITEM) {
    // The value is a monster or an item number for these two types and must exist in the matching
    // table; otherwise iValue is not set.
    const IDefTable& table = iType == KILL_MONSTER ? *monsters : *items;
    if (table.Has(value)) {
      iValue = value;
    } else {
      read = false;
    }
  } else {
    // For the other types the value is taken unchecked.
    iValue = value;
  }
  return read;
}

bool tagConstellationCondition::ParseXml(const TiXmlElement* element, const IDefTable* items,
                                         const IDefTable* quests) {
  if (element == nullptr || items == nullptr || quests == nullptr) return false;
  bool read = true;
  ReadItemPair(element, *items, iItemNo, iItemCount);
  iQuestNo = SafeAtoi(element->Attribute("QUEST"));
  if (iQuestNo != 0 && !quests->Has(iQuestNo)) {
    // An unknown quest is stored as 0 and reported, but the level and the days are still read.
    iQuestNo = 0;
    read = false;
  }
  const char* level = element->Attribute("LEVEL");
  if (level != nullptr && *level != '\0') {
    const std::vector<int32_t> range = questtext::SlashNumbers(level);
    // The level may be left out; if given, it must be exactly two numbers, as in "10/20".
    if (range.size() == 2) {
      iMinLevel = range[0];
      iMaxLevel = range[1];
    } else {
      read = false;
    }
  }
  const char* days = element->Attribute("DAYOFWEEK");
  // The days are required. This return comes after the item, quest and level have been stored.
  if (days == nullptr || *days == '\0') return false;
  for (const std::wstring& day : questtext::SlashPieces(questtext::Wide(days))) kDayOfWeek.push_back(day);
  return read;
}

bool tagConstellationReward::ParseXml(const TiXmlElement* element, const IDefTable* items) {
  if (element == nullptr || items == nullptr) return false;
  ReadItemPair(element, *items, iItemNo, iItemCount);
  iBagGroup = SafeAtoi(element->Attribute("BAGGROUP"));
  // True even if the item pair was turned down; only a null argument gives false.
  return true;
}

bool tagConstellationMap::ParseXml(const TiXmlElement* element, const IDefTable* items, const IDefTable* monsters) {
  if (element == nullptr || items == nullptr || monsters == nullptr) return false;
  iId = SafeAtoi(element->Attribute("ID"));
  const char* type = element->Attribute("TYPE");
  iType = IsKind(type, L"NORMAL") ? 1 : IsKind(type, L"BOSS") ? 2 : 0;
  bool read = iType != 0;
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!IsNamed(child, "MAP_MISSION")) {
      read = false;
      continue;
    }
    tagConstellationMission mission;
    // ParseXml stands before the &&, so a mission is parsed even after an earlier one failed. It
    // is also stored when its own parse failed.
    read = mission.ParseXml(child, items, monsters) && read;
    kMissions.push_back(mission);
  }
  return read;
}

bool ContConstellationMap::ParseXml(const TiXmlElement* element, const IDefTable* items,
                                    const IDefTable* monsters) {
  if (element == nullptr || items == nullptr || monsters == nullptr) return false;
  bool read = true;
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (!IsNamed(child, "MAP")) {
      read = false;
      continue;
    }
    tagConstellationMap map;
    read = map.ParseXml(child, items, monsters) && read;
    // The first map with an id wins; a later one with the same id is parsed but dropped, and this
    // alone does not make the result false.
    const bool held = std::any_of(begin(), end(), [&](const tagConstellationMap& m) { return m.iId == map.iId; });
    if (!held) push_back(map);
  }
  return read;
}

bool tagConstellationDungeon::ParseXml(const TiXmlElement* element, const IDefTable* items,
                                       const IDefTable* monsters, const IDefTable* quests) {
  if (element == nullptr || items == nullptr || monsters == nullptr || quests == nullptr) return false;
  iPosition = SafeAtoi(element->Attribute("POSITION"));
  iDifficulty = SafeAtoi(element->Attribute("DIFFICULTY"));
  iName = SafeAtoi(element->Attribute("NAME"));
  iDescription = SafeAtoi(element->Attribute("DESCRIPTION"));
  for (int32_t monster : questtext::SlashNumbers(element->Attribute("MONSTER"))) {
    // Unknown monsters are left out without changing the result.
    if (monsters->Has(monster)) kMonsters.push_back(monster);
  }
  bEnable = SafeAtoi(element->Attribute("ENABLE")) != 0;
  bool read = true;
  for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
       child = child->NextSiblingElement()) {
    if (IsNamed(child, "CONDITION")) {
      // The results of the child parsers are not passed on here: only an element of an unknown
      // name makes a dungeon's result false.
      kCondition.ParseXml(child, items, quests);
    } else if (IsNamed(child, "REWARD")) {
      kReward.ParseXml(child, items);
    } else if (IsNamed(child, "MAPGROUP")) {
      kMapGroup.ParseXml(child, items, monsters);
    } else if (IsNamed(child, "DUNGEON_MISSION")) {
      tagConstellationMission mission;
      mission.ParseXml(child, items, monsters);
      kMissions.push_back(mission);
    } else {
      read = false;
    }
  }
  return read;
}

void MakeDayOfWeekMask(const std::vector<std::wstring>& days, uint8_t& mask) {
  static const wchar_t* const kDays[] = {L"MON", L"TUE", L"WED", L"THU", L"FRI", L"SAT", L"SUN"};
  for (const std::wstring& day : days) {
    for (int i = 0; i < 7; ++i) {
      // Bits are added to the mask, so the caller must start it at 0. The names must match
      // exactly, in capitals; others are ignored. MON and WED give 0x01 | 0x04 = 0x05.
      if (day == kDays[i]) mask |= static_cast<uint8_t>(1u << i);
    }
  }
}

bool IsInTimeWindow(const SConstellationTimeWindow& window, const win32::SYSTEMTIME& now) {
  // Four zeros mean the whole day, not the single minute 00:00. The day mask below still applies.
  const bool allDay =
      window.byStartHour == 0 && window.byStartMinute == 0 && window.byEndHour == 0 && window.byEndMinute == 0;
  const int64_t start = window.byStartHour * 60 + window.byStartMinute;
  const int64_t end = window.byEndHour * 60 + window.byEndMinute;
  // No wrap past midnight: a window whose end lies before its start never opens.
  const int64_t current = now.wHour * 60 + now.wMinute;
  // Both ends belong to the window: 09:30 to 11:00 is 570 to 660, and as seconds are not counted
  // it is open until 11:00:59.
  if (!allDay && (current < start || current > end)) return false;
  // Sunday is the last bit.
  const int dayBit = now.wDayOfWeek == 0 ? 6 : now.wDayOfWeek - 1;
  return (window.byDayMask >> dayBit & 1) != 0;
}

bool IsServiceRegionInSet() {
  static const int32_t kRegions[] = {2, 3, 4, 7, 8, 9, 13, 15, 16, 63};
  // The region is asked for at each call and not kept, so a change of region takes effect at once.
  const int32_t region = Kt::TSingleton<LOCAL_MGR::CLocal>::Instance().ServiceRegion();
  return std::find(std::begin(kRegions), std::end(kRegions), region) != std::end(kRegions);
}
