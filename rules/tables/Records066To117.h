/*
 * Lays out packed raw rows first, then field rows, some of them built from the raw ones. Rows with
 * strings, vectors or maps stand after the pop at normal alignment and state their wire order in
 * Fields. Nested tables are assembled from the inside out, since a container row needs its element
 * type: the innermost element is declared first, then the one that lists it, then the MapRow on
 * top. The set elements and the map key defined here bring their own operator<, which decides both
 * the iteration order and which entries count as duplicates.
 */
#pragma once
// Rows of the tables at packet positions 66 to 117 whose meaning the program
// does not name; they are known by position, width and order. Members are
// named after their byte offset (raw rows) or field number (field rows).
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/PackedTime.h"
#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"
#include "rules/tables/RawValue.h"
#include "rules/tables/TableKeys.h"

#pragma pack(push, 1)

struct tagTblDefTable068 : Int32Row<tagTblDefTable068, 3> {};

struct tagTblDefTable069 : RawRecord<tagTblDefTable069> {
  uint8_t m0[3] = {};
  uint8_t m3[12] = {};
};

struct tagTblDefTable072 : Int32Row<tagTblDefTable072, 25> {};

struct tagTblDefTable075 : RawRecord<tagTblDefTable075> {
  int32_t m0 = 0;
  // Has to take 4 bytes: m8 starts right behind it, and 4 + 4 + 4 gives the asserted 12.
  Kt::PackedTime m4;
  int32_t m8 = 0;
};

struct tagTblDefTable076 : Int32Row<tagTblDefTable076, 7> {};

struct tagTblDefTable077 : Int32BytesRow<tagTblDefTable077, 1, 40> {};

struct tagTblDefTable079 : Int32Row<tagTblDefTable079, 7> {};

// The leading 16-bit member leaves each 32-bit member 2 bytes off a 4-byte boundary: m2 starts at
// 2, m66 at 66. Copy such members out instead of taking pointers or references to them.
struct tagTblDefTable084 : RawRecord<tagTblDefTable084> {
  int16_t m0 = 0;
  int32_t m2[6] = {};
  uint8_t m26[20] = {};
  uint8_t m46[20] = {};
  int32_t m66[5] = {};
};

struct tagTblDefTable085 : RawRecord<tagTblDefTable085> {
  int16_t m0 = 0;
  int32_t m2[6] = {};
  uint8_t m26[8] = {};
  uint8_t m34[8] = {};
};

struct tagTblDefTable086 : RawRecord<tagTblDefTable086> {
  int32_t m0 = 0;
  int16_t m4[2] = {};
  uint8_t m8 = 0;
};

struct tagTblDefTable089 : RawRecord<tagTblDefTable089> {
  int32_t m0 = 0;
  int32_t m4 = 0;
  int16_t m8 = 0;
  int32_t m10 = 0;
  float m14[3] = {};  // three points
  float m26[3] = {};
  float m38[3] = {};
  Kt::GUID m50;

  explicit tagTblDefTable089(int32_t first = 0) : m0(first) {}
};

struct tagTblDefTable090 : Int32Row<tagTblDefTable090, 3> {};
struct tagTblDefTable091 : Int32Row<tagTblDefTable091, 10> {};
struct tagTblDefTable092 : Int32Row<tagTblDefTable092, 2> {};

struct tagTblDefTable093 : RawRecord<tagTblDefTable093> {
  int16_t m0 = 0;
  int32_t m2[3] = {};
};

struct tagTblDefTable095 : ByteRow<tagTblDefTable095, 16> {};

// A transport tower's destination: a ground, the second part of its key,
// the fare in copper, the name's definition string and the row order. A
// tower's destinations are a set: ordered field by field, so only a
// destination given twice whole is kept once.
struct tagTblDefTable096 : RawRecord<tagTblDefTable096> {
  // Compared first, so a set groups destinations by ground. displayOrder is compared last, so
  // walking the set does not give the rows in display order; that takes a sort of its own.
  uint32_t groundNo = 0;
  uint16_t destinationNo = 0;
  int64_t price = 0;
  uint32_t nameNo = 0;
  int16_t displayOrder = 0;

  // With ground 5 and destination 1 in both rows, prices 100 and 200 make two entries, the cheaper
  // first. A field added to the row must join the tuple too, or two rows that differ only there
  // would merge into one.
  bool operator<(const tagTblDefTable096& other) const { return Fields() < other.Fields(); }

 private:
  // Copies: the packed fields cannot be bound to references.
  std::tuple<uint32_t, uint16_t, int64_t, uint32_t, int16_t> Fields() const {
    return {uint32_t{groundNo}, uint16_t{destinationNo}, int64_t{price}, uint32_t{nameNo}, int16_t{displayOrder}};
  }
};

// Kept in sets ordered by their four values in turn.
struct tagTblDefTable097 : Int32Row<tagTblDefTable097, 4> {
  bool operator<(const tagTblDefTable097& other) const {
    // The first column that differs decides: {1, 2, 9, 9} comes before {1, 3, 0, 0}. The bound
    // must match the column count given to Int32Row.
    for (int i = 0; i < 4; ++i) {
      if (value[i] != other.value[i]) return value[i] < other.value[i];
    }
    // Equal rows must give false both ways round; that is how a set recognises a duplicate.
    return false;
  }
};

struct tagTblDefTable099Elem : RawRecord<tagTblDefTable099Elem> {
  int16_t m0[2] = {};
  int32_t m4 = 0;
};

struct tagTblDefTable103 : RawRecord<tagTblDefTable103> {
  int32_t m0[14] = {};
  Kt::PackedTime m56;
  Kt::PackedTime m60;
};

struct tagTblDefTable106 : Int32Row<tagTblDefTable106, 2> {};
struct tagTblDefTable107Elem : Int32Row<tagTblDefTable107Elem, 4> {};
struct tagTblDefTable110 : ByteRow<tagTblDefTable110, 5> {};

struct tagTblDefTable111 : RawRecord<tagTblDefTable111> {
  int16_t m0 = 0;
  int32_t m2 = 0;
};

struct tagTblDefTable113ElemElem : RawRecord<tagTblDefTable113ElemElem> {
  int32_t m0 = 0;
  int16_t m4 = 0;
};

// Two integers, then 16-bit and 32-bit members in turn, ending on a 16-bit one: 8 + 4 * 6 + 2 =
// 34. At normal alignment the same members would take 44 bytes.
struct tagTblDefTable116 : RawRecord<tagTblDefTable116> {
  int32_t m0[2] = {};
  int16_t m8 = 0;
  int32_t m10 = 0;
  int16_t m14 = 0;
  int32_t m16 = 0;
  int16_t m20 = 0;
  int32_t m22 = 0;
  int16_t m26 = 0;
  int32_t m28 = 0;
  int16_t m32 = 0;
};

#pragma pack(pop)

// The asserts catch a changed width or lost packing, but not a changed order: swapping two members
// leaves the total as it was.
static_assert(sizeof(tagTblDefTable068) == 12);
static_assert(sizeof(tagTblDefTable069) == 15);
static_assert(sizeof(tagTblDefTable072) == 100);
static_assert(sizeof(tagTblDefTable075) == 12);
static_assert(sizeof(tagTblDefTable076) == 28);
static_assert(sizeof(tagTblDefTable077) == 44);
static_assert(sizeof(tagTblDefTable079) == 28);
static_assert(sizeof(tagTblDefTable084) == 86);
static_assert(sizeof(tagTblDefTable085) == 42);
static_assert(sizeof(tagTblDefTable086) == 9);
static_assert(sizeof(tagTblDefTable089) == 66);
static_assert(sizeof(tagTblDefTable090) == 12);
static_assert(sizeof(tagTblDefTable091) == 40);
static_assert(sizeof(tagTblDefTable092) == 8);
static_assert(sizeof(tagTblDefTable093) == 14);
static_assert(sizeof(tagTblDefTable095) == 16);
static_assert(sizeof(tagTblDefTable096) == 20);
static_assert(sizeof(tagTblDefTable097) == 16);
static_assert(sizeof(tagTblDefTable099Elem) == 8);
static_assert(sizeof(tagTblDefTable103) == 64);
static_assert(sizeof(tagTblDefTable106) == 8);
static_assert(sizeof(tagTblDefTable107Elem) == 16);
static_assert(sizeof(tagTblDefTable110) == 5);
static_assert(sizeof(tagTblDefTable111) == 6);
static_assert(sizeof(tagTblDefTable113ElemElem) == 6);
static_assert(sizeof(tagTblDefTable116) == 34);

struct tagTblDefTable066ElemElem : FieldRecord<tagTblDefTable066ElemElem> {
  using Self = tagTblDefTable066ElemElem;
  int32_t f1[2] = {};
  std::wstring f3;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>>;
};

struct tagTblDefTable066Elem : VectorRow<tagTblDefTable066Elem, tagTblDefTable066ElemElem> {};

// Three levels: an int32_t key leads to a tagTblDefTable066Elem, which is a list of
// tagTblDefTable066ElemElem, each with two integers and a string.
struct tagTblDefTable066 : MapRow<tagTblDefTable066, int32_t, tagTblDefTable066Elem> {};

struct tagTblDefTable067 : FieldRecord<tagTblDefTable067> {
  using Self = tagTblDefTable067;
  int32_t f1[3] = {};
  std::wstring f4;
  int32_t f5 = 0;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f4>, Field<&Self::f5>>;
};

struct tagTblDefTable094 : FieldRecord<tagTblDefTable094> {
  using Self = tagTblDefTable094;
  int32_t f1 = 0;
  std::vector<int32_t> f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefTable098 : FieldRecord<tagTblDefTable098> {
  using Self = tagTblDefTable098;
  uint8_t f1[2] = {};
  int32_t f3[2] = {};
  uint8_t f5 = 0;
  std::wstring f6;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>, Field<&Self::f5>, Field<&Self::f6>>;
};

// Here a byte array counts as one field, unlike in tagTblDefTable098: f3[20] is followed by f4.
// The five maps of f7 share one number as well, while the two integers of f5 use two.
struct tagTblDefTable099 : FieldRecord<tagTblDefTable099> {
  using Self = tagTblDefTable099;
  Kt::GUID f1;
  int32_t f2 = 0;
  uint8_t f3[20] = {};
  uint8_t f4[20] = {};
  int32_t f5[2] = {};
  std::map<int16_t, tagTblDefTable099Elem> f7[5];
  int32_t f8[30] = {};  // field 8 is one 122-byte run: these and f8Last
  // Completes the run: 30 * 4 + 2 = 122. Its entry in Fields must stay directly behind that of f8,
  // or the run would be split on the wire.
  int16_t f8Last = 0;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>, Field<&Self::f3>, Field<&Self::f4>, Field<&Self::f5>,
                           Field<&Self::f7>, Field<&Self::f8>, Field<&Self::f8Last>>;
};

struct tagTblDefTable100 : FieldRecord<tagTblDefTable100> {
  using Self = tagTblDefTable100;
  int32_t f1[2] = {};
  uint8_t f3[3] = {};
  std::wstring f6[3];
  uint8_t f9[2] = {};
  int32_t f11[3] = {};
  uint8_t f14 = 0;
  int16_t f15 = 0;
  std::vector<RawValue<8>> f16;
  // Sorted by raw bytes, not by number: a key starting 00 01 comes before one starting 01 00,
  // although as little-endian 16-bit values these are 256 and 1. Do not expect numeric order when
  // walking the map.
  std::map<RawValue<5>, RawValue<28>> f17;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>, Field<&Self::f6>, Field<&Self::f9>, Field<&Self::f11>,
                           Field<&Self::f14>, Field<&Self::f15>, Field<&Self::f16>, Field<&Self::f17>>;
};

struct tagTblDefTable101 : FieldRecord<tagTblDefTable101> {
  using Self = tagTblDefTable101;
  int32_t f1[3] = {};

  using Fields = FieldList<Field<&Self::f1>>;
};

// The values are rows of type tagTblDefTable103, so a change to that layout changes this table as
// well.
struct tagTblDefTable102 : MapRow<tagTblDefTable102, tagTBL_KEY<int>, tagTblDefTable103> {};

struct tagTblDefTable105 : FieldRecord<tagTblDefTable105> {
  using Self = tagTblDefTable105;
  int32_t f1[4] = {};
  std::vector<int32_t> f5;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f5>>;
};

struct tagTblDefTable107 : MapRow<tagTblDefTable107, tagTBL_KEY<int>, tagTblDefTable107Elem> {};

struct tagTblDefTable108 : VectorRow<tagTblDefTable108, int32_t> {};

struct tagTblDefTable109 : FieldRecord<tagTblDefTable109> {
  using Self = tagTblDefTable109;
  int32_t f1 = 0;
  std::wstring f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

// The lower of the two sizes is the bound: at 4 bytes a row, 80 bytes let a count of 20 pass,
// although only 10 rows of 8 bytes fit. A count that passes is no proof that all its rows are
// there.
struct tagTblDefTable112Elem : FieldRecord<tagTblDefTable112Elem> {
  // Count checks take 4 bytes a row (its smallest form is 8).
  static constexpr uint64_t kDeclaredMinSize = 4;
  using Self = tagTblDefTable112Elem;
  int32_t f1 = 0;
  std::map<int32_t, int16_t> f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefTable112 : MapRow<tagTblDefTable112, tagTBL_KEY<int>, tagTblDefTable112Elem> {};

struct tagTblDefTable113ElemKey : FieldRecord<tagTblDefTable113ElemKey> {
  using Self = tagTblDefTable113ElemKey;
  int32_t f1[3] = {};

  // Goes from f1[0] onwards with signed values: {1, 2, 3} comes before {1, 3, 0}, and equal keys
  // give false. The length 3 is written out twice and has to follow the size of f1.
  bool operator<(const tagTblDefTable113ElemKey& other) const {
    return std::lexicographical_compare(f1, f1 + 3, other.f1, other.f1 + 3);
  }
  using Fields = FieldList<Field<&Self::f1>>;
};

struct tagTblDefTable113Elem : FieldRecord<tagTblDefTable113Elem> {
  using Self = tagTblDefTable113Elem;
  int32_t f1[3] = {};
  std::vector<tagTblDefTable113ElemElem> f4;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f4>>;
};

struct tagTblDefTable113 : MapRow<tagTblDefTable113, tagTblDefTable113ElemKey, tagTblDefTable113Elem> {};

struct tagTblDefTable114 : FieldRecord<tagTblDefTable114> {
  using Self = tagTblDefTable114;
  int32_t f1[2] = {};
  std::map<int32_t, int64_t> f3;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>>;
};

struct tagTblDefTable115 : FieldRecord<tagTblDefTable115> {
  using Self = tagTblDefTable115;
  int32_t f1 = 0;
  uint8_t f2 = 0;
  std::wstring f3[2];

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>, Field<&Self::f3>>;
};

struct tagTblDefTable117Elem : FieldRecord<tagTblDefTable117Elem> {
  using Self = tagTblDefTable117Elem;
  std::wstring f1;
  int32_t f2 = 0;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

// In memory field 6 lies before field 5; on the wire field 5 comes first.
struct tagTblDefTable117 : FieldRecord<tagTblDefTable117> {
  using Self = tagTblDefTable117;
  // Limit handed to the Fields entry of f8 as its second template argument; the other vector
  // fields declared here pass none.
  static constexpr uint32_t kMaxElems = 10;
  int32_t f1[4] = {};
  // f6, f5 and f7 share one type, so a wrong order in Fields would still compile and silently
  // exchange their values.
  int32_t f6 = 0;
  int32_t f5 = 0;
  int32_t f7 = 0;
  std::vector<tagTblDefTable117Elem> f8;
  int32_t f9[2] = {};
  std::wstring f11;
  uint8_t f12[2] = {};
  std::wstring f14[2];

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f5>, Field<&Self::f6>, Field<&Self::f7>,
                           Field<&Self::f8, kMaxElems>, Field<&Self::f9>, Field<&Self::f11>, Field<&Self::f12>,
                           Field<&Self::f14>>;
};
