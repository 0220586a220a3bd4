#pragma once
// Reading the drop tables' raw rows: the ten 16-bit weights of a success-rate
// control, the ten counts of a count control, the ten slot numbers of a bag
// group or an item container, and the parts of the bag table's key.
#include <cstdint>
#include <cstring>

#include "rules/tables/ItemRecords.h"

namespace itembag {

constexpr int kSlots = 10;

// A bag row's key: the bag number in the low 32 bits, the band's level in the
// 16 bits above.
inline int32_t BagNoOfKey(int64_t key) { return static_cast<int32_t>(static_cast<uint64_t>(key) & 0xffffffffu); }
inline int16_t LevelOfKey(int64_t key) { return static_cast<int16_t>((static_cast<uint64_t>(key) >> 32) & 0xffffu); }
inline int64_t BagKey(int32_t bagNo, int16_t level) {
  return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(bagNo)) |
                              static_cast<uint64_t>(static_cast<uint16_t>(level)) << 32);
}

inline int16_t Int16At(const void* bytes, int i) {
  int16_t value;
  std::memcpy(&value, static_cast<const uint8_t*>(bytes) + 2 * i, sizeof(value));
  return value;
}

// Weight i of a success-rate control.
inline int16_t RateAt(const tagTblDefTable042& row, int i) { return Int16At(row.m4, i); }
// Count i of a count control, after its leading field.
inline int16_t CountAt(const tagTblDefTable045& row, int i) { return Int16At(&row.value[1], i); }

// Slot i of a bag group or an item container (after the row's two numbers).
template <class Row>
int32_t SlotAt(const Row& row, int i) {
  return RawInt32At(row.bytes, 4 * static_cast<size_t>(i));
}

// The money control's columns after its leading field.
inline int32_t MoneyRateOf(const tagTblDefTable065& row) { return row.value[1]; }
inline int32_t MoneyMinOf(const tagTblDefTable065& row) { return row.value[2]; }
inline int32_t MoneyMaxOf(const tagTblDefTable065& row) { return row.value[3]; }

// A by-level entry: the level in the low 32 bits, the item number above.
inline int32_t ByLevelLevel(int64_t entry) { return static_cast<int32_t>(static_cast<uint64_t>(entry) & 0xffffffffu); }
inline int32_t ByLevelItemNo(int64_t entry) { return static_cast<int32_t>(static_cast<uint64_t>(entry) >> 32); }

}  // namespace itembag
