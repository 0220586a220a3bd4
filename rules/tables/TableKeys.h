/*
 * Defines how rows are keyed, compared and laid out in bytes. Writing a table walks it in key
 * order, and two keys of which neither is less than the other count as one, so changing a
 * less-than changes both the wire order and which rows are kept as distinct. Where a table's rows
 * are plain images too, PopElements copies keys straight from the stream, so member order and
 * width under the packing are the wire form. Most keys compare through Tuple or IntKeyRecord.
 */
#pragma once
// Key records of the definition tables. Each is a packed block; its
// less-than gives the order of the rows in a table and on the wire.
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "base/text/GUID.h"
#include "rules/tables/RawRecord.h"

namespace TableWire {
// Members of packed keys are compared as tuples of copies: a reference to
// one would be misaligned.
template <typename... T>
std::tuple<T...> Tuple(T... values) {
  return {values...};
}
}  // namespace TableWire

#pragma pack(push, 1)

template <typename T>
struct tagTBL_KEY : RawRecord<tagTBL_KEY<T>> {
  T key = 0;

  // Declared because the other constructor suppresses it, and the table readers start from an
  // empty key.
  tagTBL_KEY() = default;
  // Explicit, so a bare number does not turn into a key by itself in a lookup.
  explicit tagTBL_KEY(T value) : key(value) {}
  bool operator<(const tagTBL_KEY& other) const { return key < other.key; }
};

// N signed 32-bit members ordered first to last.
template <typename T, std::size_t N>
struct IntKeyRecord : RawRecord<T> {
  int32_t value[N] = {};

  bool operator<(const IntKeyRecord& other) const {
    for (std::size_t i = 0; i < N; ++i) {
      // The first member that differs decides: {1, 9} comes before {2, 0}.
      if (value[i] != other.value[i]) return value[i] < other.value[i];
    }
    // Equal keys are not less than each other; a map needs this to see them as the same key.
    return false;
  }
};

struct tagTblDefClassPetLevelKey : RawRecord<tagTblDefClassPetLevelKey> {
  int32_t classNo = 0;
  int16_t level = 0;

  // Also the default constructor. The level stays 0, so the key for class 7 is {7, 0} and sorts
  // before {7, 1}: a lower bound from it lands on the first row of the class whose level is not
  // negative.
  explicit tagTblDefClassPetLevelKey(int32_t classNo_ = 0) : classNo(classNo_) {}
  bool operator<(const tagTblDefClassPetLevelKey& other) const {
    return TableWire::Tuple(classNo, level) < TableWire::Tuple(other.classNo, other.level);
  }
};

struct tagTblDefTable018Key : RawRecord<tagTblDefTable018Key> {
  Kt::GUID guid;

  bool operator<(const tagTblDefTable018Key& other) const { return guid < other.guid; }
};

// Three bag numbers; the monster's bag lookup relies on the third running
// from high to low.
struct tagTblDefTable022Key : RawRecord<tagTblDefTable022Key> {
  int32_t bag[3] = {};

  // A key made from the first number alone is {first, 0, 0}. As the third number runs down, it
  // sorts after {first, 0, 3}, not before it.
  explicit tagTblDefTable022Key(int32_t first = 0) : bag{first, 0, 0} {}
  bool operator<(const tagTblDefTable022Key& other) const {
    // The third numbers are swapped between the sides, which turns their order round: {5, 1, 9}
    // comes before {5, 1, 2}.
    return TableWire::Tuple(bag[0], bag[1], other.bag[2]) < TableWire::Tuple(other.bag[0], other.bag[1], bag[2]);
  }
};

struct tagItemEnchantKey : RawRecord<tagItemEnchantKey> {
  int32_t type = 0;
  uint8_t level = 0;

  bool operator<(const tagItemEnchantKey& other) const {
    return TableWire::Tuple(type, level) < TableWire::Tuple(other.type, other.level);
  }
};

// Bytes 1 to 3 belong to no member and take no part in the order.
struct tagTblDefTable036Key : RawRecord<tagTblDefTable036Key> {
  uint8_t m0 = 0;
  // Keeps m4 at offset 4 under the packing; without it the key would be 9 bytes, not 12.
  uint8_t unused1[3] = {};
  int32_t m4 = 0;
  int32_t m8 = 0;

  bool operator<(const tagTblDefTable036Key& other) const {
    return TableWire::Tuple(m0, m4, m8) < TableWire::Tuple(other.m0, other.m4, other.m8);
  }
};

// Passing its own name down makes RawRecord of this very type a base, which is what kMemoryImage
// tests for.
struct tagTblDefTable040Key : IntKeyRecord<tagTblDefTable040Key, 3> {};

struct tagTblDefTable059Key : IntKeyRecord<tagTblDefTable059Key, 2> {
  // A key not yet read holds -1 in both members, not 0, and sorts before {0, 0}.
  tagTblDefTable059Key() { value[0] = value[1] = -1; }
};

struct tagTblShortKey : RawRecord<tagTblShortKey> {
  int16_t key = 0;

  bool operator<(const tagTblShortKey& other) const { return key < other.key; }
};

struct tagTblDefTable062Key : RawRecord<tagTblDefTable062Key> {
  // Unsigned, so values with the top bit set sort last, not first.
  uint32_t key = 0;

  bool operator<(const tagTblDefTable062Key& other) const { return key < other.key; }
};

struct tagTblDefPropertyKey : IntKeyRecord<tagTblDefPropertyKey, 2> {};

struct tagTblDefTable110Key : RawRecord<tagTblDefTable110Key> {
  uint8_t value[2] = {};

  bool operator<(const tagTblDefTable110Key& other) const {
    return TableWire::Tuple(value[0], value[1]) < TableWire::Tuple(other.value[0], other.value[1]);
  }
};

struct tagTblDefTable111Key : RawRecord<tagTblDefTable111Key> {
  uint8_t value[4] = {};

  bool operator<(const tagTblDefTable111Key& other) const {
    // Compared byte by byte from the first, not as one 32-bit number: {0, 0, 0, 1} comes before
    // {1, 0, 0, 0}.
    return TableWire::Tuple(value[0], value[1], value[2], value[3]) <
           TableWire::Tuple(other.value[0], other.value[1], other.value[2], other.value[3]);
  }
};

struct tagTblDefTable116Key : IntKeyRecord<tagTblDefTable116Key, 2> {};
struct tagTblDefTable122Key : IntKeyRecord<tagTblDefTable122Key, 3> {};
struct tagTblDefTable123Key : IntKeyRecord<tagTblDefTable123Key, 3> {};
struct tagTblDefTable124Key : IntKeyRecord<tagTblDefTable124Key, 3> {};
struct tagTblDefTable127Key : IntKeyRecord<tagTblDefTable127Key, 4> {};
struct tagTblDefTable128Key : IntKeyRecord<tagTblDefTable128Key, 5> {};

// An 8-bit member and a 32-bit member.
template <typename T>
struct ByteIntKeyRecord : RawRecord<T> {
  uint8_t m0 = 0;
  // Lies at offset 1 under the packing, so it must not be bound to a reference or pointer.
  int32_t m1 = 0;

  bool operator<(const ByteIntKeyRecord& other) const {
    return TableWire::Tuple(m0, m1) < TableWire::Tuple(other.m0, other.m1);
  }
};

struct tagTblDefTable131Key : ByteIntKeyRecord<tagTblDefTable131Key> {};
struct tagTblDefTable132Key : ByteIntKeyRecord<tagTblDefTable132Key> {};

// Ordered by the first member, then the third, then the second.
struct tagTblDefTable149Key : RawRecord<tagTblDefTable149Key> {
  int32_t value[3] = {};

  bool operator<(const tagTblDefTable149Key& other) const {
    // {1, 9, 2} comes before {1, 0, 3}, since 2 is below 3 before the second members are looked
    // at.
    return TableWire::Tuple(value[0], value[2], value[1]) < TableWire::Tuple(other.value[0], other.value[2], other.value[1]);
  }
};

struct tagTblDefTable156Key : IntKeyRecord<tagTblDefTable156Key, 2> {};
struct tagTblDefTable174Key : IntKeyRecord<tagTblDefTable174Key, 3> {};
struct tagTblDefTable192Key : IntKeyRecord<tagTblDefTable192Key, 3> {};

#pragma pack(pop)

static_assert(sizeof(tagTBL_KEY<int>) == 4);
// 4 + 2 bytes; natural alignment would pad it to 8 and shift whatever is read after it. These
// checks catch a changed size, but not members that trade places.
static_assert(sizeof(tagTblDefClassPetLevelKey) == 6);
static_assert(sizeof(tagTblDefTable018Key) == 16);
static_assert(sizeof(tagTblDefTable022Key) == 12);
static_assert(sizeof(tagItemEnchantKey) == 5);
static_assert(sizeof(tagTblDefTable036Key) == 12);
static_assert(sizeof(tagTblDefTable040Key) == 12);
static_assert(sizeof(tagTblDefTable059Key) == 8);
static_assert(sizeof(tagTblShortKey) == 2);
static_assert(sizeof(tagTblDefTable062Key) == 4);
static_assert(sizeof(tagTblDefPropertyKey) == 8);
static_assert(sizeof(tagTblDefTable110Key) == 2);
static_assert(sizeof(tagTblDefTable111Key) == 4);
static_assert(sizeof(tagTblDefTable116Key) == 8);
static_assert(sizeof(tagTblDefTable122Key) == 12);
static_assert(sizeof(tagTblDefTable123Key) == 12);
static_assert(sizeof(tagTblDefTable124Key) == 12);
static_assert(sizeof(tagTblDefTable127Key) == 16);
static_assert(sizeof(tagTblDefTable128Key) == 20);
static_assert(sizeof(tagTblDefTable131Key) == 5);
static_assert(sizeof(tagTblDefTable132Key) == 5);
static_assert(sizeof(tagTblDefTable149Key) == 12);
static_assert(sizeof(tagTblDefTable156Key) == 8);
static_assert(sizeof(tagTblDefTable174Key) == 12);
static_assert(sizeof(tagTblDefTable192Key) == 12);
