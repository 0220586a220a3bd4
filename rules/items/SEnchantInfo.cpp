/*
 * Implements the packed enchant block: Get and Set do the shifting and masking, and the other
 * field accessors go through them with a Field that names word, shift and width. Sockets and
 * option slots are numbered from 1 and mapped to arrays that start at 0, with the range checked
 * first. Clearing, the empty test and comparison work on whole words, so they also cover bits that
 * no field names.
 */
#include "rules/items/SEnchantInfo.h"

#include <cstring>

namespace {

constexpr SEnchantInfo::Field kSocketState[3] = {SEnchantInfo::kSocket1State, SEnchantInfo::kSocket2State,
                                                 SEnchantInfo::kSocket3State};
constexpr SEnchantInfo::Field kSocketCard[3] = {SEnchantInfo::kSocket1Card, SEnchantInfo::kSocket2Card,
                                                SEnchantInfo::kSocket3Card};

// Width 4 gives 0xF. The one must be 64 bits wide, since the result is shifted to positions up to
// 63.
uint64_t Mask(SEnchantInfo::Field field) { return (uint64_t{1} << field.width) - 1; }
bool IsValidSocket(int socket) { return socket >= 1 && socket <= 3; }

// Appends in slot order without clearing out. A type with level 0, or a level with type 0, is
// passed over.
void AppendPresent(const SEnchantInfo& info, const SEnchantInfo::Field (&types)[4],
                   const SEnchantInfo::Field (&levels)[4], std::vector<int32_t>& out) {
  for (int i = 0; i < 4; ++i) {
    const uint32_t type = info.Get(types[i]);
    if (type != 0 && info.Get(levels[i]) != 0) out.push_back(static_cast<int32_t>(type));
  }
}

}  // namespace

void SEnchantInfo::Clear() { std::memset(m_kWord, 0, sizeof(m_kWord)); }

bool SEnchantInfo::IsEmpty() const { return (m_kWord[0] | m_kWord[1] | m_kWord[2] | m_kWord[3]) == 0; }

bool SEnchantInfo::operator==(const SEnchantInfo& other) const {
  return std::memcmp(m_kWord, other.m_kWord, sizeof(m_kWord)) == 0;
}

// The shift binds tighter than the mask, so the field is moved to bit 0 first. Narrowing to 32
// bits loses nothing, as the widest field has 13 bits.
uint32_t SEnchantInfo::Get(Field field) const {
  return static_cast<uint32_t>(m_kWord[field.word] >> field.shift & Mask(field));
}

void SEnchantInfo::Set(Field field, uint64_t value) {
  uint64_t& word = m_kWord[field.word];
  // Clears the field's old bits, then inserts the masked value. Writing 21 to the four-bit
  // kPlusLevelLow stores 5 in bits 17 to 20; without the mask, the extra bit would spill into
  // option type 1 at bit 21.
  word = (word & ~(Mask(field) << field.shift)) | (value & Mask(field)) << field.shift;
}

uint32_t SEnchantInfo::GetSocketState(int socket) const {
  return IsValidSocket(socket) ? Get(kSocketState[socket - 1]) : 0;
}

void SEnchantInfo::SetSocketState(int socket, uint32_t value) {
  if (IsValidSocket(socket)) Set(kSocketState[socket - 1], value);
}

uint32_t SEnchantInfo::GetSocketCard(int socket) const {
  return IsValidSocket(socket) ? Get(kSocketCard[socket - 1]) : 0;
}

void SEnchantInfo::SetSocketCard(int socket, uint32_t value) {
  if (IsValidSocket(socket)) Set(kSocketCard[socket - 1], value);
}

// Tests the state alone: with state 0 it returns false and leaves the card field as it is.
// Otherwise state and card are cleared together.
bool SEnchantInfo::ClearSocket1() {
  if (Get(kSocket1State) == 0) return false;
  Set(kSocket1State, 0);
  Set(kSocket1Card, 0);
  return true;
}

uint32_t SEnchantInfo::GetPlusLevel() const { return Get(kPlusLevelLow) + 16 * Get(kPlusLevelHigh); }

// Level 21 is stored as low 5 and high 1, and reads back as 5 + 16 * 1. Bits above the fifth are
// dropped, so 32 is stored as 0.
void SEnchantInfo::SetPlusLevel(uint32_t value) {
  Set(kPlusLevelLow, value & 0xF);
  Set(kPlusLevelHigh, value >> 4 & 1);
}

bool SEnchantInfo::HasPlusEnchant() const { return GetPlusLevel() != 0 && GetEnchantType() != 0; }

uint32_t SEnchantInfo::GetOptionType(int slot) const {
  return IsValidSlotNo(slot) ? Get(kOptionType[slot - 1]) : 0;
}

uint32_t SEnchantInfo::GetOptionLevel(int slot) const {
  return IsValidSlotNo(slot) ? Get(kOptionLevel[slot - 1]) : 0;
}

void SEnchantInfo::SetOption(int slot, uint32_t type, uint32_t level) {
  if (!IsValidSlotNo(slot)) return;
  Set(kOptionType[slot - 1], type);
  Set(kOptionLevel[slot - 1], level);
}

uint32_t SEnchantInfo::GetExtraOptionType(int slot) const {
  return IsValidSlotNo(slot) ? Get(kExtraOptionType[slot - 1]) : 0;
}

uint32_t SEnchantInfo::GetExtraOptionLevel(int slot) const {
  return IsValidSlotNo(slot) ? Get(kExtraOptionLevel[slot - 1]) : 0;
}

void SEnchantInfo::SetExtraOption(int slot, uint32_t type, uint32_t level) {
  if (!IsValidSlotNo(slot)) return;
  Set(kExtraOptionType[slot - 1], type);
  Set(kExtraOptionLevel[slot - 1], level);
}

// Counts through GetOptionTypes, so the count and the list cannot disagree about which options are
// present. Extra options are not counted.
int SEnchantInfo::GetOptionCount() const {
  std::vector<int32_t> types;
  GetOptionTypes(types);
  return static_cast<int>(types.size());
}

void SEnchantInfo::GetOptionTypes(std::vector<int32_t>& out) const {
  AppendPresent(*this, kOptionType, kOptionLevel, out);
}

void SEnchantInfo::GetExtraOptionTypes(std::vector<int32_t>& out) const {
  AppendPresent(*this, kExtraOptionType, kExtraOptionLevel, out);
}

// Zeroes half-filled basic slots, so type 7 with level 0 becomes 0 and 0. Slots keep their
// positions, extra options are not touched, and the result is true whether or not anything
// changed.
bool SEnchantInfo::NormalizeOptions() {
  for (int slot = 1; slot <= 4; ++slot) {
    if (GetOptionType(slot) == 0 || GetOptionLevel(slot) == 0) SetOption(slot, 0, 0);
  }
  return true;
}
