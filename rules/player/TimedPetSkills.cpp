/*
 * Turns a packed 32-bit item value and the skill row of a pet into learned skills and timed
 * effects. A value is split into slot and expiry, the slot picks a skill from the row, and an
 * expiry still ahead puts an effect on the pet. That effect is what a later refresh without item
 * information looks for, so the effect number and the slot must stay in step.
 */
#include "rules/player/TimedPetSkills.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "base/memory/TSingleton.h"
#include "base/util/TimeUnits.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/time/QdGameClock.h"
#include "rules/units/QdControlUnit.h"

namespace {

constexpr uint32_t kPetSlotShift = 25;
constexpr uint32_t kPetMinuteMask = 0x1FFFFFF;
constexpr int32_t kTimedSkillEffectKind = 9;

// The top seven bits less one: 0x02000000 gives slot 0, and a value with no slot number gives -1,
// so callers check the range.
int SlotOfValue(uint32_t value) { return static_cast<int>(value >> kPetSlotShift) - 1; }

// Adds the minutes to the 64-bit base: 60 gives 215242620, which is 2010-04-01 01:00.
uint64_t ExpiryOfValue(uint32_t value) { return (value & kPetMinuteMask) + petskill::kMinuteBase; }

}  // namespace

const tagTblDefTable005Elem* petskill::FindRow(int32_t skillSetNo, int16_t level) {
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<5>();
  const auto found = table.find(skillSetNo);
  if (found == table.end()) return nullptr;
  const auto& rows = found->second;
  // The rows must be sorted by m0. With rows 1, 10 and 20, level 15 finds row 20 as the first
  // above and steps back to row 10.
  const auto above = std::upper_bound(rows.begin(), rows.end(), level,
                                      [](int16_t l, const tagTblDefTable005Elem& row) { return l < row.m0; });
  return above == rows.begin() ? nullptr : &*std::prev(above);
}

int32_t petskill::SlotSkill(const tagTblDefTable005Elem& row, int slot) {
  int32_t skill = 0;
  // The row holds its skills as raw bytes, four to a slot; copying them avoids an unaligned read.
  // A slot out of range gives 0, which callers take as no skill.
  if (slot >= 0 && slot < kSlots) std::memcpy(&skill, row.m2 + 4 * slot, sizeof(skill));
  return skill;
}

bool petskill::IsTimedSlot(const tagTblDefTable005Elem& row, int slot) {
  return slot >= 0 && slot < kSlots && (static_cast<uint32_t>(row.m74) >> slot & 1u) != 0;
}

SEffectCreateInfo petskill::MakeSlotEffect(uint64_t expiry, int slot, int32_t skill) {
  SEffectCreateInfo info;
  info.iType = kTimedSkillEffectKind;
  info.iEffectNo = kFirstSlotEffect + slot;
  info.iValue = skill;
  TimeUnitsToDBTime(expiry, info.kExpireTime, kMinuteUnit);
  info.dwFlags = 1;
  return info;
}

uint64_t petskill::NowMinutes() { return Kt::TSingleton<QdGameClock>::Instance().GetLocalTime64(kMinuteUnit); }

bool AddTimedSkillEffect(uint64_t now, uint64_t expiry, int slot, int32_t skill, CUnit& unit) {
  // The signed view of the difference catches a past expiry: 100 less 105 is -5, not a huge
  // unsigned number.
  if (skill == 0 || static_cast<int64_t>(expiry - now) <= 0) return false;
  SEffectCreateInfo info = petskill::MakeSlotEffect(expiry, slot, skill);
  unit.AddEffect(info);
  return true;
}

bool RefreshPetSkills(const tagTblDefTable005Elem& row, QdControlUnit& pet, const QdItem_PetInfo* info) {
  const uint64_t now = petskill::NowMinutes();
  if (info != nullptr) {
    for (uint32_t index = 0; index < 3; ++index) {
      uint32_t value = 0;
      if (!info->GetTimedSkill(index, value)) continue;
      const int slot = SlotOfValue(value);
      // A value without a slot number names no slot of the row.
      if (slot < 0 || slot >= petskill::kSlots) continue;
      const int32_t skill = petskill::SlotSkill(row, slot);
      AddTimedSkillEffect(now, ExpiryOfValue(value), slot, skill, pet);
      pet.GetMySkill().AddSkill(skill, static_cast<uint8_t>(slot));
    }
  }
  for (int slot = 0; slot < petskill::kSlots; ++slot) {
    const int32_t skill = petskill::SlotSkill(row, slot);
    if (skill == 0) continue;
    // With item information the timed slots were settled by the loop above. Without it, slot 3 is
    // learned if effect 80020004 is on the pet.
    const bool learn = !petskill::IsTimedSlot(row, slot) ||
                       (info == nullptr && pet.FindEffect(petskill::kFirstSlotEffect + slot) != nullptr);
    if (learn) pet.GetMySkill().AddSkill(skill, static_cast<uint8_t>(slot));
  }
  return true;
}

int32_t LearnTimedPetSkill(QdControlUnit& pet, uint32_t value) {
  QdClassPetDef def;
  const auto& pets = static_cast<const QdControlDefMgr&>(Kt::TSingleton<QdControlDefMgr>::Instance()).GetSubDefMgr();
  if (!pets.GetDef(tagTypeValue{pet.GetAbil(2), static_cast<int16_t>(pet.GetAbil(1))}, &def)) return 0;
  const int slotNumber = static_cast<int>(value >> kPetSlotShift);
  // Tested before one is subtracted, so 0 and anything above 18 leave the pet's skills untouched.
  if (slotNumber < 1 || slotNumber > petskill::kSlots) return 0;
  const int slot = slotNumber - 1;
  const auto& table = Kt::TSingleton<CTableDataManager>::Instance().Table<5>();
  const auto rows = table.find(def.GetSkillSetNo());
  if (rows == table.end()) return 0;
  const int16_t level = static_cast<int16_t>(pet.GetAbil(1));
  // The level must match exactly, unlike in FindRow: with rows 10 and 20, a pet of level 15 gets
  // 0.
  const auto row = std::find_if(rows->second.begin(), rows->second.end(),
                                [level](const tagTblDefTable005Elem& r) { return r.m0 == level; });
  if (row == rows->second.end()) return 0;
  const int32_t skill = petskill::SlotSkill(*row, slot);
  if (AddTimedSkillEffect(petskill::NowMinutes(), ExpiryOfValue(value), slot, skill, pet)) {
    pet.GetMySkill().AddSkill(skill, static_cast<uint8_t>(slot));
    return skill;
  }
  // Reached when no effect was added, as with a past expiry; the skill is taken away so that it
  // does not outlast its time.
  pet.GetMySkill().RemoveSkill(skill);
  return 0;
}
