#pragma once
// Rows of the tables at packet positions 118 to 163 whose meaning the program
// does not name; they are known by position, width and order. Members are
// named after their byte offset (raw rows) or field number (field rows).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/text/TimeStamp.h"
#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"

#pragma pack(push, 1)

struct tagTblDefTable120 : ByteRow<tagTblDefTable120, 12> {};
struct tagTblDefTable121 : Int32Row<tagTblDefTable121, 3> {};

struct tagTblDefTable123Elem : RawRecord<tagTblDefTable123Elem> {
  int32_t m0[2] = {};
  int16_t m8 = 0;
};

struct tagTblDefTable124Elem : RawRecord<tagTblDefTable124Elem> {
  int32_t m0[6] = {};
  uint8_t m24[4] = {};
};

struct tagTblDefTable125Elem : RawRecord<tagTblDefTable125Elem> {
  int32_t m0[3] = {};
  uint8_t m12[40] = {};
  int32_t m52[3] = {};
};

struct tagTblDefTable126Elem : Int32Row<tagTblDefTable126Elem, 18> {};
struct tagTblDefTable127Elem : Int32Row<tagTblDefTable127Elem, 8> {};

struct tagTblDefTable128Elem : RawRecord<tagTblDefTable128Elem> {
  int32_t m0[2] = {};
  uint8_t m8[40] = {};
  int32_t m48[5] = {};
};

struct tagTblDefTable129Elem : RawRecord<tagTblDefTable129Elem> {
  int32_t m0[14] = {};
  uint8_t m56[4] = {};
  int32_t m60 = 0;
};

struct tagTblDefTable130 : Int32Row<tagTblDefTable130, 6> {};

struct tagTblDefTable135 : RawRecord<tagTblDefTable135> {
  int32_t m0[2] = {};
  // Kt::TimeStamp has to take 16 bytes: the two stand at 8 and 24, and the integers resume at 40.
  Kt::TimeStamp m8;
  Kt::TimeStamp m24;
  int32_t m40[3] = {};
};

struct tagTblDefTable139 : RawRecord<tagTblDefTable139> {
  uint8_t m0 = 0;
  uint8_t m1[16] = {};
};

struct tagTblDefTable140 : RawRecord<tagTblDefTable140> {
  int32_t m0[2] = {};
  int16_t m8[2] = {};
};

struct tagTblDefTable142 : RawRecord<tagTblDefTable142> {
  int32_t m0 = 0;
  uint8_t m4[20] = {};
  uint8_t m24[10] = {};
  uint8_t m34[20] = {};
  uint8_t m54[60] = {};
  uint8_t m114[20] = {};
  uint8_t m134[40] = {};
};

// The single byte at 4 pushes the byte runs to the odd offsets 5, 25 and 45; 45 + 124 = 169.
struct tagTblDefTable143 : RawRecord<tagTblDefTable143> {
  int32_t m0 = 0;
  uint8_t m4 = 0;
  uint8_t m5[20] = {};
  uint8_t m25[20] = {};
  uint8_t m45[124] = {};
};

struct tagTblDefTable144Elem : RawRecord<tagTblDefTable144Elem> {
  int32_t m0 = 0;
  int16_t m4 = 0;
  uint8_t m6 = 0;
  int32_t m7[2] = {};
};

struct tagTblDefTable146 : RawRecord<tagTblDefTable146> {
  int32_t m0 = 0;
  uint8_t m4[40] = {};
  int32_t m44 = 0;
};

struct tagTblDefTable147 : Int32BytesRow<tagTblDefTable147, 1, 40> {};

// The arguments are a number of 32-bit integers and a number of bytes: 2 * 4 + 40 = 48.
struct tagTblDefTable149 : Int32BytesRow<tagTblDefTable149, 2, 40> {};

struct tagTblDefTable156Elem : RawRecord<tagTblDefTable156Elem> {
  int32_t m0[2] = {};
  int16_t m8 = 0;
};

// Shared by tagTblDefTable160 and tagTblDefTable161Elem, so a change here reaches both. At 17
// bytes each, the elements of a vector start at 0, 17, 34 and so on; their wider members are often
// unaligned and should be copied out, not pointed at.
struct tagTblDefTable160Elem : RawRecord<tagTblDefTable160Elem> {
  int32_t m0 = 0;
  int16_t m4 = 0;
  uint8_t m6 = 0;
  int16_t m7 = 0;
  uint8_t m9[3] = {};
  int32_t m12 = 0;
  uint8_t m16 = 0;
};

#pragma pack(pop)

// A struct keeps the packing in force where it was defined, so these hold although they stand
// after the pop. Unpacked, tagTblDefTable123Elem would take 12 bytes instead of 10.
static_assert(sizeof(tagTblDefTable120) == 12);
static_assert(sizeof(tagTblDefTable121) == 12);
static_assert(sizeof(tagTblDefTable123Elem) == 10);
static_assert(sizeof(tagTblDefTable124Elem) == 28);
static_assert(sizeof(tagTblDefTable125Elem) == 64);
static_assert(sizeof(tagTblDefTable126Elem) == 72);
static_assert(sizeof(tagTblDefTable127Elem) == 32);
static_assert(sizeof(tagTblDefTable128Elem) == 68);
static_assert(sizeof(tagTblDefTable129Elem) == 64);
static_assert(sizeof(tagTblDefTable130) == 24);
static_assert(sizeof(tagTblDefTable135) == 52);
static_assert(sizeof(tagTblDefTable139) == 17);
static_assert(sizeof(tagTblDefTable140) == 12);
static_assert(sizeof(tagTblDefTable142) == 174);
static_assert(sizeof(tagTblDefTable143) == 169);
static_assert(sizeof(tagTblDefTable144Elem) == 15);
static_assert(sizeof(tagTblDefTable146) == 48);
static_assert(sizeof(tagTblDefTable147) == 44);
static_assert(sizeof(tagTblDefTable149) == 48);
static_assert(sizeof(tagTblDefTable156Elem) == 10);
static_assert(sizeof(tagTblDefTable160Elem) == 17);

// Rows 122 and 123 hold a member that does not travel; every read leaves it 0.
struct tagTblDefTable122 : VectorRow<tagTblDefTable122, int64_t> {
  // Declares 8 bytes a row; its smallest form, 4, is what count checks take.
  static constexpr uint64_t kDeclaredMinSize = 8;
  // Lives only in memory beside the list, so a value stored here is lost once the row has been
  // written and read back.
  int32_t notSent = 0;
};

// An empty list is a valid row of 4 bytes, which is why the bound has to be the lower number: 100
// empty rows fill 400 bytes, and at 8 bytes a row that correct count would be refused.
struct tagTblDefTable123 : VectorRow<tagTblDefTable123, tagTblDefTable123Elem> {
  // Declares 8 bytes a row; its smallest form, 4, is what count checks take.
  static constexpr uint64_t kDeclaredMinSize = 8;
  int32_t notSent = 0;
};

struct tagTblDefTable124 : VectorRow<tagTblDefTable124, tagTblDefTable124Elem> {};
struct tagTblDefTable125 : VectorRow<tagTblDefTable125, tagTblDefTable125Elem> {};
struct tagTblDefTable126 : VectorRow<tagTblDefTable126, tagTblDefTable126Elem> {};
struct tagTblDefTable127 : VectorRow<tagTblDefTable127, tagTblDefTable127Elem> {};
struct tagTblDefTable128 : VectorRow<tagTblDefTable128, tagTblDefTable128Elem> {};
struct tagTblDefTable129 : VectorRow<tagTblDefTable129, tagTblDefTable129Elem> {};
struct tagTblDefTable144 : VectorRow<tagTblDefTable144, tagTblDefTable144Elem> {};
struct tagTblDefTable156 : VectorRow<tagTblDefTable156, tagTblDefTable156Elem> {};
struct tagTblDefTable157 : VectorRow<tagTblDefTable157, int32_t> {};
struct tagTblDefTable158 : VectorRow<tagTblDefTable158, int32_t> {};
struct tagTblDefTable163 : VectorRow<tagTblDefTable163, int32_t> {};

struct tagTblDefTable145 : MapRow<tagTblDefTable145, int32_t, int32_t> {};

struct tagTblDefTable155 : FieldRecord<tagTblDefTable155> {
  using Self = tagTblDefTable155;
  int32_t f1[5] = {};
  // Three strings use the numbers 6 to 8, so the next member is f9.
  std::wstring f6[3];
  int32_t f9[3] = {};
  uint8_t f12[2] = {};
  int32_t f14[4] = {};

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f6>, Field<&Self::f9>, Field<&Self::f12>, Field<&Self::f14>>;
};

struct tagTblDefTable160 : FieldRecord<tagTblDefTable160> {
  using Self = tagTblDefTable160;
  int32_t f1 = 0;
  // Two separate lists in one Fields entry; their lengths are independent of each other.
  std::vector<tagTblDefTable160Elem> f2[2];

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefTable161Elem : FieldRecord<tagTblDefTable161Elem> {
  using Self = tagTblDefTable161Elem;
  int32_t f1 = 0;
  std::vector<tagTblDefTable160Elem> f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

// Each key leads to one integer and one list of the 17-byte elements. Nothing in these types ties
// the element's f1 to the key it is stored under.
struct tagTblDefTable161 : MapRow<tagTblDefTable161, int32_t, tagTblDefTable161Elem> {};
