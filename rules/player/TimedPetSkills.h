#pragma once
// A pet's skills from the skill row of its class and level: 18 slots, each
// permanent or timed. A timed slot is opened by a value of the pet's item
// (bits 25-31 the slot number 1 to 18, bits 0-24 the expiry in minutes since
// 2010-04-01 00:00) and stays open while the slot's effect (80020001 + slot)
// lasts on the pet.
#include <cstdint>

#include "rules/skills/CEffect.h"
#include "rules/tables/ClassRecords.h"

class CUnit;
class QdControlUnit;
class QdItem_PetInfo;

namespace petskill {

constexpr int kSlots = 18;
constexpr int32_t kFirstSlotEffect = 80020001;
// Minutes from 1601-01-01 00:00 to 2010-04-01 00:00.
constexpr uint64_t kMinuteBase = 215242560;
constexpr uint64_t kMinuteUnit = 600000000;

// The skill number of a slot of a row.
int32_t SlotSkill(const tagTblDefTable005Elem& row, int slot);
// Bit `slot` of the row's mask: the slot is timed.
bool IsTimedSlot(const tagTblDefTable005Elem& row, int slot);
// The slot's effect until the expiry (minutes since 1601).
SEffectCreateInfo MakeSlotEffect(uint64_t expiry, int slot, int32_t skill);
// The skill row of the set for the level: the one of the greatest level not
// above it; null when the level is below the first row's.
const tagTblDefTable005Elem* FindRow(int32_t skillSetNo, int16_t level);
// The game clock's local time in minutes since 1601.
uint64_t NowMinutes();

}  // namespace petskill

// False, with no effect, for skill 0 or an expiry not after now.
bool AddTimedSkillEffect(uint64_t now, uint64_t expiry, int slot, int32_t skill, CUnit& unit);
// Learns the row's skills: permanent slots always, timed slots by the item's
// values when info is given, else while their effect lasts. Always true.
bool RefreshPetSkills(const tagTblDefTable005Elem& row, QdControlUnit& pet, const QdItem_PetInfo* info);
// Opens one timed slot; the skill learned, or 0 (the skill erased) when the
// value is expired or names no slot.
int32_t LearnTimedPetSkill(QdControlUnit& pet, uint32_t value);
