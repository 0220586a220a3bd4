/*
 * Keeps the cool times of used items in two maps, one by item number and one by cool time group,
 * so that items of a group block each other. AddCoolTime starts an entry, CheckCoolTime and
 * GetCoolTime read it, and ReduceCoolTimes shortens what is still running. End times are points on
 * the caller's clock, so now must come from the same clock throughout. Group entries flagged as
 * saved go through a fixed-size blob as remaining times, and LoadCoolTimes turns them back into
 * end times.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdInventory.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/RuleLog.h"

namespace {

constexpr int kBlobRecordSize = 13;
constexpr uint32_t kMinSavedRemaining = 300000;

const CItemDef* CoolTimeDefOf(int32_t itemNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(itemNo);
}

void LogNoItemDef(const char* function, int line, int32_t itemNo) {
  rulelog::VerifyInfo(5, function, line, L" Cannot get ItemDef[" + std::to_wstring(itemNo) + L"]");
}

// What is left of a time after a cut of rate / 10000 of it.
uint32_t AfterCut(uint32_t time, int32_t rate) {
  const int64_t cut = static_cast<int64_t>(time * (rate / 10000.0));
  return static_cast<uint32_t>(std::max<int64_t>(0, int64_t{time} - cut));
}

}  // namespace

// A nonzero ability 118 is the group and selects the group map; otherwise the item number is the
// key in the item map. Null means no definition, and key is then left unset.
const CONT_ITEM_COOLTIME* QdInventory::CoolTimeMapOf(int32_t itemNo, int32_t& key) const {
  const CItemDef* def = CoolTimeDefOf(itemNo);
  if (def == nullptr) return nullptr;
  const int32_t group = def->GetAbil(118);
  key = group != 0 ? group : itemNo;
  return group != 0 ? &m_kGroupCoolTime : &m_kItemCoolTime;
}

// True means the item may be used. Item 0 passes, an item without a definition does not. An entry
// blocks only when its use kind shares a bit with the mask, and it stops blocking at the end time
// itself.
bool QdInventory::CheckCoolTime(int32_t itemNo, uint8_t mask, uint32_t now) const {
  if (itemNo == 0) return true;
  int32_t key = 0;
  const CONT_ITEM_COOLTIME* times = CoolTimeMapOf(itemNo, key);
  if (times == nullptr) {
    LogNoItemDef("QdInventory::CheckCoolTime", 1229, itemNo);
    return false;
  }
  const auto found = times->find(key);
  if (found == times->end() || (found->second.byUseKind & mask) == 0) return true;
  return now >= found->second.dwEndTime;
}

// Copies the entry even if its end time has passed, so the caller has to compare it with the
// clock. Unlike in CheckCoolTime, item 0 is logged and gives false.
bool QdInventory::GetCoolTime(int32_t itemNo, SItemCoolTime& out) const {
  int32_t key = 0;
  const CONT_ITEM_COOLTIME* times = itemNo == 0 ? nullptr : CoolTimeMapOf(itemNo, key);
  if (times == nullptr) {
    LogNoItemDef("QdInventory::GetCoolTime", 1267, itemNo);
    return false;
  }
  const auto found = times->find(key);
  if (found == times->end()) return false;
  out = found->second;
  return true;
}

void QdInventory::AddCoolTime(int32_t itemNo, uint8_t mask, uint32_t now, int32_t rate) {
  if (itemNo == 0) return;
  const CItemDef* def = CoolTimeDefOf(itemNo);
  if (def == nullptr) {
    LogNoItemDef("QdInventory::AddCoolTime", 1309, itemNo);
    return;
  }
  const int32_t cool = def->GetAbil(2012);
  const int32_t kind = def->GetAbil(112);
  // Tested before the cast to unsigned below, where a negative time would turn into a huge one.
  if (cool <= 0 || (kind & mask) == 0) return;
  const int32_t group = def->GetAbil(118);
  const int32_t key = group != 0 ? group : itemNo;
  CONT_ITEM_COOLTIME& times = group != 0 ? m_kGroupCoolTime : m_kItemCoolTime;
  const uint32_t duration = AfterCut(static_cast<uint32_t>(cool), rate);
  const auto found = times.find(key);
  if (found != times.end()) {
    found->second.dwEndTime = now + duration;
    return;
  }
  SItemCoolTime entry;
  entry.byUseKind = static_cast<uint8_t>(kind);
  entry.dwEndTime = now + duration;
  entry.dwDuration = duration;
  // The flag needs a group as well as ability 592, since SaveCoolTimes writes the group map only.
  entry.bySaved = def->GetAbil(592) != 0 && group != 0 ? 1 : 0;
  times.emplace(key, entry);
}

void QdInventory::ReduceCoolTimes(uint32_t now, int32_t rate) {
  for (CONT_ITEM_COOLTIME* times : {&m_kItemCoolTime, &m_kGroupCoolTime}) {
    for (auto& [key, entry] : *times) {
      // The cut applies to the remaining part: with now 1000, end 5000 and rate 2500, the
      // remaining 4000 becomes 3000 and the end 4000. The comparison also keeps the unsigned
      // difference from wrapping.
      if (now < entry.dwEndTime) entry.dwEndTime = now + AfterCut(entry.dwEndTime - now, rate);
    }
  }
}

void QdInventory::ClearCoolTimes() {
  m_kItemCoolTime.clear();
  m_kGroupCoolTime.clear();
}

void QdInventory::SaveCoolTimes(uint32_t now, uint8_t (&blob)[kCoolTimeBlobSize]) const {
  uint8_t records[kCoolTimeBlobSize] = {};
  int written = 0;
  for (const auto& [group, entry] : m_kGroupCoolTime) {
    const uint32_t remaining = entry.dwEndTime - now;
    if (entry.bySaved == 0 || remaining <= kMinSavedRemaining) continue;
    if (written + kBlobRecordSize > kCoolTimeBlobSize) break;
    // A record has 13 bytes: group 4, use kind 1, duration 4, remaining time 4. LoadCoolTimes
    // reads the same offsets, so both must change together.
    uint8_t* record = records + written;
    std::memcpy(record, &group, 4);
    record[4] = entry.byUseKind;
    std::memcpy(record + 5, &entry.dwDuration, 4);
    std::memcpy(record + 9, &remaining, 4);
    written += kBlobRecordSize;
  }
  // Only the records are written: the column the blob comes from is
  // zero-filled, and the rest of it is left as it was.
  if (written > 0) std::memcpy(blob, records, static_cast<size_t>(written));
}

void QdInventory::LoadCoolTimes(uint32_t elapsed, const uint8_t (&blob)[kCoolTimeBlobSize]) {
  const uint32_t now = Kt::TSingleton<QdGameClock>::Instance().GetServerElapsedTime();
  for (int offset = 0; offset + kBlobRecordSize <= kCoolTimeBlobSize; offset += kBlobRecordSize) {
    int32_t group;
    uint32_t duration, remaining;
    std::memcpy(&group, blob + offset, 4);
    // The zero-filled tail of the blob reads as group 0 and ends the loop.
    if (group <= 0) break;
    std::memcpy(&duration, blob + offset + 5, 4);
    std::memcpy(&remaining, blob + offset + 9, 4);
    if (elapsed >= duration || remaining >= duration) continue;
    SItemCoolTime entry;
    entry.byUseKind = blob[offset + 4];
    // The time that passed since saving is taken off: now 1000, remaining 400000 and elapsed
    // 100000 give an end of 301000.
    entry.dwEndTime = now + remaining - elapsed;
    entry.dwDuration = duration;
    entry.bySaved = 1;
    // A group that already has an entry keeps it, as emplace does not overwrite.
    m_kGroupCoolTime.emplace(group, entry);
  }
}
