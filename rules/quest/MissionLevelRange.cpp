/*
 * Finds a mission's definition row by number and reads one minimum and one maximum level out of
 * its raw bytes.
 */
#include "rules/quest/MissionLevelRange.h"

#include "base/memory/TSingleton.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/RawRecord.h"

namespace {

constexpr int32_t kMissionDefinitions = 57;
constexpr int32_t kLevelRangeSlots = 6;
constexpr size_t kMinLevelValue = 12;
constexpr size_t kMaxLevelValue = 18;

}  // namespace

bool GetMissionLevelRange(int32_t iMissionNo, int32_t iSlot, int32_t& iMin, int32_t& iMax) {
  if (iSlot < 0 || iSlot >= kLevelRangeSlots) return false;
  const auto& kTable = Kt::TSingleton<CTableDataManager>::Instance().Table<kMissionDefinitions>();
  const auto kFound = kTable.find(tagTBL_KEY<int>(iMissionNo));
  if (kFound == kTable.end()) return false;
  const size_t uiSlot = static_cast<size_t>(iSlot);
  // Value indexes become byte offsets: slot 2 reads values 14 and 20, at bytes 56 and 80. Both
  // outputs keep their old contents when either check above fails.
  iMin = RawInt32At(&kFound->second, (kMinLevelValue + uiSlot) * sizeof(int32_t));
  iMax = RawInt32At(&kFound->second, (kMaxLevelValue + uiSlot) * sizeof(int32_t));
  return true;
}
