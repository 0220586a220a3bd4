// Portal access: reading a trigger's rules, the player test and its report.
#include "rules/world/QdPortalAccess.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/items/QdInventory.h"
#include "rules/quest/QdMyQuest.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/CUnit.h"
#include "rules/units/RuleLog.h"

namespace {

// One shared bit is enough for Build to refuse a target map. The bits that choose the move type
// there, 0x1, 0x400 and 0x10000, lie outside this mask.
constexpr int32_t kRefusedAttr = 0x68E6;
constexpr uint8_t kFailedQuestState = 4;
constexpr int32_t kModeCount = 3;
constexpr int32_t kSecondClassMaskShift = 50;

// A missing attribute reads as 0, and so does text that does not start with a number. atoi stops
// at the first other character, so "12/3" gives 12.
int32_t Number(const char* text) { return text != nullptr ? std::atoi(text) : 0; }

bool Is(const char* name, const char* wanted) { return std::strcmp(name, wanted) == 0; }

// ASCII letters without regard to case.
bool IsNoCase(const char* name, const char* wanted) {
  for (; *name != 0 && *wanted != 0; ++name, ++wanted) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(*name) != lower(*wanted)) return false;
  }
  // The loop stops at the shorter text's end, so this is true only when both ended together:
  // "HAVE" does not match "HAVE_NO".
  return *name == *wanted;
}

// The "/"-separated parts of the text, empty parts dropped.
std::vector<std::string> SplitSlash(const std::string& text) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= text.size()) {
    // A missing slash gives npos, which min turns into the text's end; begin then passes the size
    // and the loop ends. "12//7" gives "12" and "7", so a dropped part moves the later ones
    // forward.
    const size_t end = std::min(text.find('/', begin), text.size());
    if (end > begin) parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

int32_t MapAttribute(const tagTblDefMap& row) {
  const int32_t attr = row.f2[1];  // the row is packed: copied out
  return attr;
}

// The present minute of the week by the game clock.
uint16_t MinuteOfWeek() {
  win32::SYSTEMTIME now{};
  Kt::TSingleton<QdGameClock>::Instance().GetLocalTime(&now);
  // Days count from Sunday as 0, so Tuesday 01:30 is 2 * 1440 + 60 + 30 = 2970. The highest value,
  // 10079, fits 16 bits.
  return static_cast<uint16_t>(now.wDayOfWeek * 1440 + now.wHour * 60 + now.wMinute);
}

struct SMoneyPayload {
  int64_t i64Amount;
  void WriteToPacket(Kt::Stream& stream) const { stream.Push(i64Amount); }
};

void ReadEffectList(const char* value, std::set<int32_t>& effects) {
  const std::string text = value != nullptr ? value : "";
  std::vector<std::string> parts = SplitSlash(text);
  // Text without parts, such as "/", still adds effect number 0. An effect attribute that is
  // present therefore never leaves its set empty.
  if (parts.empty()) parts.push_back(text);
  for (const std::string& part : parts) effects.insert(Number(part.c_str()));
}

SPortalEffectCond ReadEffect(const TiXmlElement& element) {
  SPortalEffectEntry have, notHave;
  notHave.bHave = false;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    if (IsNoCase(attr->Name(), "HAVE_NO")) {
      ReadEffectList(attr->Value(), have.kEffects);
    } else if (IsNoCase(attr->Name(), "NOT_HAVE_NO")) {
      ReadEffectList(attr->Value(), notHave.kEffects);
    } else if (IsNoCase(attr->Name(), "HAVE_PARTY")) {
      have.bMasterOnly = Number(attr->Value()) != 0;
    } else if (IsNoCase(attr->Name(), "NOT_HAVE_PARTY")) {
      notHave.bMasterOnly = Number(attr->Value()) != 0;
    }
  }
  SPortalEffectCond cond;
  // The two entries are alternatives within one condition. A party flag without its effect list
  // creates no entry.
  if (!have.kEffects.empty()) cond.kEntries.push_back(have);
  if (!notHave.kEffects.empty()) cond.kEntries.push_back(notHave);
  return cond;
}

// One window, or seven for every day; none without a validity.
void ReadTime(const TiXmlElement& element, std::vector<SPortalTimeWindow>& windows) {
  uint16_t start = 0, validity = 0;
  bool everyDay = false;
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const auto value = static_cast<uint16_t>(Number(attr->Value()));
    if (Is(attr->Name(), "DAYOFWEEK")) {
      // The value is already unsigned 16-bit here, so -1 arrives as 65535 and means every day,
      // like 7 and above.
      if (value < 7) {
        start = static_cast<uint16_t>(start + value * 1440);
      } else {
        everyDay = true;
      }
    } else if (Is(attr->Name(), "HOUR")) {
      // Day, hour and minute are added up, so their attribute order does not matter. Hours above
      // 23 count as 23, while minutes above 59 count as 60, the next full hour.
      start = static_cast<uint16_t>(start + std::min<uint16_t>(value, 23) * 60);
    } else if (Is(attr->Name(), "MIN")) {
      start = static_cast<uint16_t>(start + (value > 59 ? 60 : value));
    } else if (Is(attr->Name(), "VALIDITY_MIN")) {
      validity = value;
    }
  }
  if (validity == 0) return;
  // Day 2, hour 20, minute 30 with a validity of 90 gives start 2880 + 1200 + 30 = 4110 and end
  // 4200.
  const auto end = static_cast<uint16_t>(start + validity);
  // For every day, the same window is repeated 1440 minutes apart: 20:30 for 90 minutes gives 1230
  // to 1320, then 2670 to 2760, and so on.
  for (uint16_t day = 0; day < (everyDay ? 7 : 1); ++day) {
    windows.push_back(SPortalTimeWindow{static_cast<uint16_t>(start + day * 1440),
                                        static_cast<uint16_t>(end + day * 1440)});
  }
}

// USEITEM takes INV, NO and COUNT, USEMONEY takes MONEY; both the rest.
void ReadItemAttr(const TiXmlAttribute& attr, bool money, SPortalItemCond& cond) {
  const int32_t value = Number(attr.Value());
  // INV and NO are ignored for money, which keeps the item number and inventory type that
  // ReadCondition set to mark a money condition.
  if (!money && Is(attr.Name(), "INV")) cond.iInvType = value;
  if (!money && Is(attr.Name(), "NO")) cond.iItemNo = value;
  if (Is(attr.Name(), money ? "MONEY" : "COUNT")) cond.iCount = value;
  if (Is(attr.Name(), "CONSUME")) cond.bConsume = value != 0;
  if (Is(attr.Name(), "PARTY")) cond.bMasterOnly = value != 0;
  if (Is(attr.Name(), "GROUP")) cond.iGroup = value;
}

}  // namespace

bool SPortalQuestCond::AllowsClass(int32_t classNo) const {
  // Bit n stands for class n, so mask 0x6 admits classes 1 and 2. The range test comes first
  // because shifting a 64-bit value by 64 or more, or by a negative count, is undefined.
  return classNo > 0 && classNo < 64 && (i64ClassMask >> classNo & 1) != 0;
}

// The start minute is inside and the end minute outside, so adjoining windows do not overlap.
bool SPortalTimeWindow::Covers(uint16_t minuteOfWeek) const { return iStart <= minuteOfWeek && minuteOfWeek < iEnd; }

// The spawn number takes no part, so two targets that differ only there compare as equal.
bool SPortalQuestTarget::operator<(const SPortalQuestTarget& other) const {
  if (iQuestNo != other.iQuestNo) return iQuestNo < other.iQuestNo;
  return kTarget < other.kTarget;
}

bool SPortalAccessReport::IsAllOk() const {
  if (bClosed || !bLevelOk || !bTimeOk) return false;
  // Every group listed in the report must have a met condition, but one is enough within a group.
  // Effect conditions have no groups and must all be satisfied.
  const auto anyMet = [](const auto& results) {
    return std::any_of(results.begin(), results.end(), [](const auto& r) { return r.bMet; });
  };
  for (const auto& [group, results] : kQuests) {
    if (!anyMet(results)) return false;
  }
  for (const auto& [group, results] : kItems) {
    if (!anyMet(results)) return false;
  }
  return std::all_of(kEffects.begin(), kEffects.end(), [](const SPortalEffectResult& r) { return r.bSatisfied; });
}

// The target is read first because the map check at the end needs its number. The conditions are
// stored before that check, so they are kept even when the answer is false.
bool QdPortalAccess::Build(const TiXmlElement& element, const CONT_MAP& maps, const CONT_QUEST& quests) {
  ReadTarget(element);
  for (const TiXmlElement* child = element.FirstChildElement(); child != nullptr;) {
    if (Is(child->Value(), "ACCESS")) {
      m_aiErrorMsg[0] = Number(child->Attribute("ERROR_MSG"));
      m_aiErrorMsg[1] = Number(child->Attribute("HAVE_EFFECT_ERROR_MSG"));
      m_aiErrorMsg[2] = Number(child->Attribute("NOT_HAVE_EFFECT_ERROR_MSG"));
      m_bAccessRead = true;
      // Walks down into ACCESS and continues along its children. Elements before ACCESS are
      // skipped by the m_bAccessRead test, and siblings after it are not reached.
      child = child->FirstChildElement();
      continue;
    }
    if (m_bAccessRead) ReadCondition(*child, quests);
    child = child->NextSiblingElement();
  }
  std::stable_sort(m_kTimes.begin(), m_kTimes.end());

  const int32_t groundNo = m_kTarget.iIndex;
  // A trigger without a target map fails without a log entry, unlike an unknown or refused map.
  if (groundNo == 0) return false;
  const auto row = maps.find(tagTBL_KEY<int>(groundNo));
  if (row == maps.end()) {
    rulelog::VerifyInfo(0, "QdPortalAccess::Build", __LINE__, L"Bad TargetGoundNo=" + std::to_wstring(groundNo));
    return false;
  }
  const int32_t attr = MapAttribute(row->second);
  if (attr & kRefusedAttr) {
    rulelog::VerifyInfo(0, "QdPortalAccess::Build", __LINE__,
                        L" TargetGoundNo=" + std::to_wstring(groundNo) + L" GroundAttribute=" + std::to_wstring(attr));
    return false;
  }
  if (!m_bMoveTypeRead) {
    // The first matching bit wins: 0x401 has both 0x1 and 0x400 and gives 3. An explicit MOVETYPE
    // takes precedence, even 0, which IsAccess treats as closed.
    m_byMoveType = (attr & 0x10000) ? 8 : (attr & 0x1) ? 3 : (attr & 0x400) ? 5 : 1;
  }
  return true;
}

void QdPortalAccess::ReadTarget(const TiXmlElement& element) {
  for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
    const char* name = attr->Name();
    const int32_t value = Number(attr->Value());
    if (Is(name, "PARAM")) {
      m_kTarget.iIndex = value;
    } else if (Is(name, "PARAM2")) {
      m_sSpawnNo = static_cast<int16_t>(value);
    } else if (Is(name, "PARAM3") || Is(name, "PARAM4") || Is(name, "PARAM5") || Is(name, "PARAM6") ||
               Is(name, "PARAM7")) {
      // Parts missing from the three read as 0.
      const std::vector<std::string> parts = SplitSlash(attr->Value());
      // The parts are quest, map and spawn: "120/45/3" leads to map 45 at spawn 3 while quest 120
      // is in progress. Text without parts adds no target.
      if (parts.empty()) continue;
      SPortalQuestTarget target;
      target.iQuestNo = Number(parts[0].c_str());
      target.kTarget.iIndex = parts.size() > 1 ? Number(parts[1].c_str()) : 0;
      target.sSpawnNo = static_cast<int16_t>(parts.size() > 2 ? Number(parts[2].c_str()) : 0);
      m_kQuestTargets.insert(target);
    } else if (Is(name, "MOVETYPE")) {
      m_byMoveType = static_cast<uint8_t>(value);
      m_bMoveTypeRead = true;
    } else if (Is(name, "NAME")) {
      m_iName = value;
    } else if (Is(name, "CHANNEL")) {
      m_iChannel = value;
    } else if (Is(name, "IS_BOSS_PORTAL") || Is(name, "IS_BOSS_TRIGGER")) {
      m_bBossPortal = value != 0;
    }
  }
}

void QdPortalAccess::ReadCondition(const TiXmlElement& element, const CONT_QUEST& quests) {
  const char* name = element.Value();
  if (Is(name, "LEVEL")) {
    // Attributes are tested one by one so that an absent one keeps the current bound instead of
    // becoming 0.
    if (const char* min = element.Attribute("MIN")) m_iLevelMin = Number(min);
    if (const char* max = element.Attribute("MAX")) m_iLevelMax = Number(max);
    if (const char* party = element.Attribute("PARTY")) m_bLevelMasterOnly = Number(party) != 0;
    if (const char* mode = element.Attribute("USE_MODE_LEVEL")) m_bUseModeLevel = Number(mode) != 0;
    return;
  }
  const char* modes[kModeCount] = {"MODE1_LEVEL", "MODE2_LEVEL", "MODE3_LEVEL"};
  for (int32_t i = 0; i < kModeCount; ++i) {
    if (!Is(name, modes[i])) continue;
    if (const char* min = element.Attribute("MIN")) m_aiModeMin[i] = Number(min);
    if (const char* max = element.Attribute("MAX")) m_aiModeMax[i] = Number(max);
    // MODE1_LEVEL fills index 0. SetModeTarget later makes this map number the target.
    if (const char* ground = element.Attribute("GROUND_NO")) m_aiModeGround[i] = Number(ground);
    return;
  }
  if (Is(name, "USEITEM") || Is(name, "USEMONEY")) {
    SPortalItemCond cond;
    const bool money = Is(name, "USEMONEY");
    for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      if (money) {
        // Inventory type 0 is what sends CheckItem down its money path. The marks are set inside
        // the loop, so a USEMONEY element without attributes keeps the defaults for the IsEmpty
        // test.
        cond.iItemNo = -1;
        cond.iInvType = 0;
      }
      ReadItemAttr(*attr, money, cond);
    }
    if (cond.IsEmpty()) return;
    m_kItems.push_back(cond);
    // Records which groups exist; the access tests start from a copy of this set and strike out
    // the groups that are met.
    m_kItemGroups.insert(cond.iGroup);
  } else if (Is(name, "QUEST")) {
    SPortalQuestCond cond;
    for (const TiXmlAttribute* attr = element.FirstAttribute(); attr != nullptr; attr = attr->Next()) {
      const int32_t value = Number(attr->Value());
      if (Is(attr->Name(), "NO")) cond.sQuestNo = static_cast<int16_t>(value);
      if (Is(attr->Name(), "CHECK")) cond.byCheck = static_cast<uint8_t>(value);
      if (Is(attr->Name(), "PARTY")) cond.bMasterOnly = value != 0;
      if (Is(attr->Name(), "GROUP")) cond.iGroup = value;
    }
    if (cond.sQuestNo == 0) return;
    const auto row = quests.find(tagTBL_KEY<int>(cond.sQuestNo));
    if (row != quests.end()) {
      const int64_t first = row->second.f20[0];
      const int64_t second = row->second.f20[1];
      // The second word continues the first from class 50 on: its bit 3 becomes bit 53, class 53.
      // Its bits from 14 up would pass bit 63 and are lost.
      cond.i64ClassMask = static_cast<uint64_t>(first) | static_cast<uint64_t>(second) << kSecondClassMaskShift;
    }
    m_kQuests.push_back(cond);
    m_kQuestGroups.insert(cond.iGroup);
  } else if (Is(name, "TIME")) {
    ReadTime(element, m_kTimes);
  } else if (IsNoCase(name, "EFFECT")) {
    SPortalEffectCond cond = ReadEffect(element);
    // A condition without entries could not be satisfied in IsAccess and would refuse every
    // player, so it is not stored.
    if (!cond.kEntries.empty()) m_kEffects.push_back(cond);
  }
}

bool QdPortalAccess::CheckQuest(const CUnit& player, const SPortalQuestCond& cond) const {
  // The class decides first: a player whose class is not in the mask fails whatever the quest's
  // state.
  if (!cond.AllowsClass(player.GetAbil(2))) return false;
  const QdMyQuest* quests = player.GetMyQuest();
  if (quests == nullptr) return false;
  int32_t count = 0;
  // The check bits are alternatives, so one that holds is enough. With no check bit set the
  // condition is never met.
  if (cond.byCheck & (SPortalQuestCond::kCheckIngNotFailed | SPortalQuestCond::kCheckIng)) {
    if (const tagUserQuestState* state = quests->GetIngQuest(cond.sQuestNo)) {
      if ((cond.byCheck & SPortalQuestCond::kCheckIngNotFailed) && state->byQuestState != kFailedQuestState) ++count;
      if (cond.byCheck & SPortalQuestCond::kCheckIng) ++count;
    }
  }
  if ((cond.byCheck & SPortalQuestCond::kCheckEnded) && quests->IsEndQuest(cond.sQuestNo)) ++count;
  return count != 0;
}

int32_t QdPortalAccess::CheckItem(CUnit& player, const SPortalItemCond& cond, CONT_ITEM_MODIFY_ORDER* orders) const {
  QdInventory* inven = player.GetInven();
  // Orders are collected only for a condition that consumes. Callers must have tested GetInven for
  // null, and they read any result of 0 or more as met.
  CONT_ITEM_MODIFY_ORDER* consumed = cond.bConsume ? orders : nullptr;
  if (cond.iInvType != 0) {
    if (cond.iInvType < 0 || cond.iInvType > 0xFF) return Kt::E_FAIL;
    return inven->RemoveCountInType(static_cast<uint8_t>(cond.iInvType), cond.iItemNo, cond.iCount, consumed);
  }
  // The count is read as unsigned and widened before the negation: 500 becomes -500, and -1
  // becomes -4294967295. The negation therefore cannot overflow.
  const int64_t amount = -static_cast<int64_t>(static_cast<uint32_t>(cond.iCount));
  const int32_t result = inven->ModifyMoney(amount, true);
  if (consumed != nullptr && result == 0) consumed->emplace_back(32, 0, player.GetID(), SMoneyPayload{amount});
  return result;
}

bool QdPortalAccess::IsInTime() const {
  const uint16_t minute = MinuteOfWeek();
  // False for an empty window list, so callers test for that first; no windows means no time
  // limit.
  return std::any_of(m_kTimes.begin(), m_kTimes.end(), [&](const SPortalTimeWindow& w) { return w.Covers(minute); });
}

int32_t QdPortalAccess::CheckLevel(int32_t level, bool master, int32_t& bound) const {
  // When only the master's level counts, other members pass here and the bound stays as the caller
  // set it.
  if (!master && m_bLevelMasterOnly) return PA_OK;
  if (m_bUseModeLevel) {
    if (m_iModeIndex < 0 || m_iModeIndex >= kModeCount) return PA_BAD_MODE;
    bound = m_aiModeMin[m_iModeIndex];
    if (level < bound) return PA_LEVEL_LOW;
    bound = m_aiModeMax[m_iModeIndex];
    // A mode maximum of 0 means no upper limit. The plain maximum below has no such exception. The
    // bound holds the limit last compared, which IsAccess puts into its warning.
    if (bound != 0 && level > bound) return PA_LEVEL_HIGH;
    return PA_OK;
  }
  bound = m_iLevelMin;
  if (level < bound) return PA_LEVEL_LOW;
  bound = m_iLevelMax;
  return level > bound ? PA_LEVEL_HIGH : PA_OK;
}

// Only an item failure empties the order list; orders collected before a
// failing effect condition stay.
bool QdPortalAccess::Refuse(CUnit& /*player*/, int32_t result, CONT_ITEM_MODIFY_ORDER* orders) {
  // Records the reason and always answers false, so IsAccess can warn and return in one step.
  m_iLastResult = result;
  if (orders != nullptr && result == PA_ITEM) orders->clear();
  return false;
}

// Tests in a fixed order and stops at the first failure: closed, level, time, quests, items,
// effects. Items come before effects, so orders may already be collected when an effect condition
// refuses.
bool QdPortalAccess::IsAccess(CUnit* player, bool master, CONT_ITEM_MODIFY_ORDER* orders) {
  if (player == nullptr) {
    if (orders != nullptr) orders->clear();
    return false;
  }
  if (m_byMoveType == 0) {
    player->SendWarnMessage(99, 1);
    return Refuse(*player, PA_CLOSED, orders);
  }
  int32_t bound = 0;
  const int32_t level = CheckLevel(player->GetAbil(1), master, bound);
  if (level == PA_LEVEL_LOW) player->SendWarnMessage2(800, bound, 1);
  if (level == PA_LEVEL_HIGH) player->SendWarnMessage2(801, bound, 1);
  // A bad mode index also ends here, but without a warning to the player.
  if (level != PA_OK) return Refuse(*player, level, orders);
  // The time windows bind only the master; other members pass at any time.
  if (master && !m_kTimes.empty() && !IsInTime()) {
    player->SendWarnMessage(803, 1);
    return Refuse(*player, PA_TIME, orders);
  }

  // Works on a copy of the group set, so the stored groups survive for the next player. A group
  // left in it at the end had no met condition.
  std::set<int32_t> open = m_kQuestGroups;
  for (const SPortalQuestCond& cond : m_kQuests) {
    if (open.empty()) break;
    if (open.count(cond.iGroup) == 0) continue;
    // For other members a master-only condition counts as met and closes its whole group.
    if ((cond.bMasterOnly && !master) || CheckQuest(*player, cond)) open.erase(cond.iGroup);
  }
  if (!open.empty()) {
    player->SendWarnMessage(m_aiErrorMsg[0] != 0 ? m_aiErrorMsg[0] : 11, 1);
    return Refuse(*player, PA_QUEST, orders);
  }

  if (player->GetInven() == nullptr) {
    rulelog::VerifyInfo(0, "QdPortalAccess::IsAccess", __LINE__,
                        L"Inv is NULL : CharacterGUID = " + player->GetID().str());
    return Refuse(*player, PA_ITEM, orders);
  }
  open = m_kItemGroups;
  for (const SPortalItemCond& cond : m_kItems) {
    if (open.empty()) break;
    // Skipping closed groups keeps a second alternative from adding its orders too: if an item and
    // a money condition share a group, the first one met is the only one charged.
    if (open.count(cond.iGroup) == 0) continue;
    if ((cond.bMasterOnly && !master) || CheckItem(*player, cond, orders) >= 0) open.erase(cond.iGroup);
  }
  if (!open.empty()) {
    if (m_aiErrorMsg[0] != 0) {
      player->SendWarnMessage(m_aiErrorMsg[0], 1);
    } else {
      player->Send(Kt::Stream(kNoItemPacket, int32_t{0}), 1);
    }
    return Refuse(*player, PA_ITEM, orders);
  }

  for (const SPortalEffectCond& cond : m_kEffects) {
    std::vector<int32_t> missing, present;
    bool satisfied = false;
    for (const SPortalEffectEntry& entry : cond.kEntries) {
      // An entry for the master alone satisfies the whole condition for everyone else.
      if (entry.bMasterOnly && !master) {
        satisfied = true;
        break;
      }
      for (const int32_t effect : entry.kEffects) {
        const bool held = player->FindEffect(effect) != nullptr;
        // One fitting effect satisfies the condition: a held one in a have entry, or one not held
        // in a not-have entry.
        if (held == entry.bHave) {
          satisfied = true;
          break;
        }
        (entry.bHave ? missing : present).push_back(effect);
      }
      if (satisfied) break;
    }
    if (satisfied) continue;
    // Both lists can be filled when both entries failed, and then the player gets two warnings,
    // each with its own message number.
    if (!missing.empty()) {
      Kt::Stream args;
      args.Push(missing);
      args.Push(kMissingEffectsText);
      player->SendWarnMessage3(m_aiErrorMsg[1], args, 1);
    }
    if (!present.empty()) {
      Kt::Stream args;
      args.Push(present);
      args.Push(kPresentEffectsText);
      player->SendWarnMessage3(m_aiErrorMsg[2], args, 1);
    }
    return Refuse(*player, PA_EFFECT, orders);
  }
  m_iLastResult = PA_OK;
  return true;
}

void QdPortalAccess::GetAccessReport(CUnit* player, bool master, SPortalAccessReport& report) const {
  // Without a player or an inventory the report stays as the caller passed it.
  if (player == nullptr || player->GetInven() == nullptr) return;
  if (m_byMoveType == 0) report.bClosed = true;
  const int32_t level = player->GetAbil(1);
  if (m_bUseModeLevel) {
    if (master || !m_bLevelMasterOnly) {
      if (m_iModeIndex < 0 || m_iModeIndex >= kModeCount) {
        report.bLevelOk = false;
      } else {
        report.iLevelMin = m_aiModeMin[m_iModeIndex];
        report.iLevelMax = m_aiModeMax[m_iModeIndex];
        // Uses the same limits as CheckLevel, with a mode maximum of 0 as no limit, but keeps both
        // bounds for display.
        report.bLevelOk = level >= report.iLevelMin && (report.iLevelMax == 0 || level <= report.iLevelMax);
      }
    }
  } else {
    report.iLevelMin = m_iLevelMin;
    report.iLevelMax = m_iLevelMax;
    report.bLevelOk = !(master || !m_bLevelMasterOnly) || (level >= m_iLevelMin && level <= m_iLevelMax);
  }
  report.bTimeOk = !(master && !m_kTimes.empty() && !IsInTime());

  std::set<int32_t> open = m_kQuestGroups;
  for (const SPortalQuestCond& cond : m_kQuests) {
    if (open.empty()) break;
    if (open.count(cond.iGroup) == 0) continue;
    if (cond.bMasterOnly && !master) {
      open.erase(cond.iGroup);
      continue;
    }
    // A quest closed to the player's class is left out rather than listed as unmet, and its group
    // stays open for the later conditions.
    if (!cond.AllowsClass(player->GetAbil(2))) continue;
    const bool met = CheckQuest(*player, cond);
    auto& results = report.kQuests[cond.iGroup];
    if (met) {
      // A met condition replaces the failures listed before it: if quests 10 and 11 fail and 12 is
      // met, the group shows only 12.
      results.clear();
      open.erase(cond.iGroup);
    }
    results.push_back(SPortalQuestResult{met, cond});
  }
  open = m_kItemGroups;
  for (const SPortalItemCond& cond : m_kItems) {
    if (open.empty()) break;
    if (open.count(cond.iGroup) == 0) continue;
    if (cond.bMasterOnly && !master) {
      open.erase(cond.iGroup);
      continue;
    }
    // Passes no order list, so a report collects no orders even for conditions that consume.
    const bool met = CheckItem(*player, cond, nullptr) >= 0;
    auto& results = report.kItems[cond.iGroup];
    if (met) {
      results.clear();
      open.erase(cond.iGroup);
    }
    results.push_back(SPortalItemResult{met, cond});
  }
  for (const SPortalEffectCond& cond : m_kEffects) {
    SPortalEffectResult result;
    for (const SPortalEffectEntry& entry : cond.kEntries) {
      if (entry.bMasterOnly && !master) continue;
      SPortalEffectEntryResult entryResult;
      entryResult.bHave = entry.bHave;
      for (const int32_t effect : entry.kEffects) {
        const bool met = (player->FindEffect(effect) != nullptr) == entry.bHave;
        // Unlike IsAccess, this goes on after the first fit, so the report shows the state of each
        // effect in the entry.
        entryResult.kEffects.emplace_back(met, effect);
        result.bSatisfied = result.bSatisfied || met;
      }
      result.kEntries.push_back(entryResult);
    }
    // A condition whose entries all concern the master is left out for other members.
    if (!result.kEntries.empty()) report.kEffects.push_back(result);
  }
}

void QdPortalAccess::WriteMoveTarget(SPortalMoveTarget& request) const {
  request.kTarget = m_kTarget;
  request.sSpawnNo = m_sSpawnNo;
  request.bBossPortal = m_bBossPortal;
}

// Overwrites the stored target, spawn and move type, so call it before WriteMoveTarget for the
// quest's target to be copied. The first target whose quest is in progress wins; with none,
// everything stays.
void QdPortalAccess::ApplyQuestTarget(const CUnit* player) {
  if (m_kQuestTargets.empty() || player == nullptr) return;
  const QdMyQuest* quests = player->GetMyQuest();
  if (quests == nullptr) return;
  for (const SPortalQuestTarget& target : m_kQuestTargets) {
    if (!quests->IsIngQuest(target.iQuestNo)) continue;
    m_kTarget = target.kTarget;
    m_sSpawnNo = target.sSpawnNo;
    m_byMoveType = 2;
    return;
  }
}

void QdPortalAccess::SetModeIndex(int32_t index) {
  // An index outside 0 to 2 is ignored and the earlier mode stays.
  if (index >= 0 && index < kModeCount) m_iModeIndex = index;
}

void QdPortalAccess::SetModeTarget(int32_t index) {
  // Changes the target map only; the mode used for the level bounds is set separately by
  // SetModeIndex.
  if (index >= 0 && index < kModeCount) m_kTarget.iIndex = m_aiModeGround[index];
}

int32_t QdGroundKindLookup::GetKind(int32_t groundNo) const {
  // 0 means the kind is unknown, for lack of a table or of a row.
  if (m_pkMaps == nullptr) return 0;
  const auto row = m_pkMaps->find(tagTBL_KEY<int>(groundNo));
  if (row == m_pkMaps->end()) return 0;
  const int32_t attr = MapAttribute(row->second);
  // Tested before 0x400, so attribute 0x401 gives 2. Build reads the same bits but maps them to
  // other numbers, so the two results must not be mixed.
  if (attr & 0x1) return 2;
  if (attr & 0x400) return 4;
  return 1;
}
