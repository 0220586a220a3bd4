#pragma once
// Rows of the item tables: items, rare items, enchants, random options and
// their abilities, item sets, items by level, gamble rows, item making, item
// bags and item drops. Members without a known meaning are named after their
// byte offset (raw rows) or field number (field rows).
#include <cstdint>
#include <cstring>
#include <vector>

#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"

#pragma pack(push, 1)

struct tagTblDefTable008 : Int32Row<tagTblDefTable008, 4> {};

// The members start at bytes 0, 12, 14, 42, 43, 45 and 77, and 77 + 40 gives the asserted 117. m45
// therefore lies unaligned: copy its values out rather than point an int64_t pointer at them.
struct tagTblDefItem : RawRecord<tagTblDefItem> {
  int32_t m0[3] = {};
  int16_t m12 = 0;
  int32_t m14[7] = {};
  uint8_t m42 = 0;
  int16_t m43 = 0;
  // The item definitions join m45[0] with m45[2] << 50 and m45[1] with
  // m45[3] << 50.
  int64_t m45[4] = {};
  int32_t abilRows[10] = {};  // rows of tagTblDefItemAbil; 0: none
};

struct tagTblDefItemRare : Int32Row<tagTblDefItemRare, 2> {};

struct tagTblDefItemEnchant : RawRecord<tagTblDefItemEnchant> {
  int32_t m0 = 0;
  uint8_t m4 = 0;
  int32_t m5 = 0;
  int32_t abilRows[10] = {};  // rows of tagTblDefItemAbil
};

struct tagTblDefTable042 : RawRecord<tagTblDefTable042> {
  int32_t m0 = 0;
  uint8_t m4[20] = {};
};

struct tagTblDefTable045 : Int32Row<tagTblDefTable045, 6> {};

// Packing keeps this row at 40 + 2 = 42 bytes; default alignment would pad it to 44.
struct tagTblDefTable046 : RawRecord<tagTblDefTable046> {
  int32_t m0[10] = {};
  int16_t m40 = 0;
};

struct tagTblDefTable049 : Int32BytesRow<tagTblDefTable049, 2, 40> {};

struct tagTblDefTable052 : Int32BytesRow<tagTblDefTable052, 1, 40> {};

struct tagTblDefTable053 : RawRecord<tagTblDefTable053> {
  int32_t m0[2] = {};
  float m8[3] = {};  // a point
};

struct tagTblDefTable054 : Int32BytesRow<tagTblDefTable054, 2, 40> {};

struct tagTblDefTable055 : Int32BytesRow<tagTblDefTable055, 2, 40> {};

struct tagTblDefTable056 : RawRecord<tagTblDefTable056> {
  int32_t m0[2] = {};
  uint8_t m8[36] = {};
  uint8_t m44[36] = {};
  uint8_t m80[36] = {};
};

struct tagTblDefTable057 : RawRecord<tagTblDefTable057> {
  uint8_t m0[24] = {};
  uint8_t m24[24];  // every byte 100
  uint8_t m48[24] = {};
  uint8_t m72[24] = {};
  int32_t m96[2] = {};  // the mission number, and the definition string of its name
  uint8_t m104[24] = {};
  uint8_t m128[24] = {};
  uint8_t m152[24] = {};
  int32_t m176[3] = {};

  // A member initializer cannot repeat 100 over the array, so the constructor fills it. A default
  // constructor keeps the row trivially copyable, which the raw reader asserts; a copy constructor
  // or destructor written here would not.
  tagTblDefTable057() { std::memset(m24, 100, sizeof(m24)); }
};

struct tagTblDefTable058 : RawRecord<tagTblDefTable058> {
  int32_t m0[3] = {};
  uint8_t m12[32] = {};
  uint8_t m44[36] = {};
  int32_t m80 = 0;
};

struct tagTblDefItemOption : RawRecord<tagTblDefItemOption> {
  int32_t m0[6] = {};
  uint8_t m24[124] = {};
};

struct tagTBL_DEF_ITEM_OPTION_ABILElem : RawRecord<tagTBL_DEF_ITEM_OPTION_ABILElem> {
  int32_t m0[2] = {};
  uint8_t m8[40] = {};
  uint8_t m48[40] = {};
};

struct tagTblDefTable065 : Int32Row<tagTblDefTable065, 4> {};

struct tagTblDefTable071 : RawRecord<tagTblDefTable071> {
  int32_t m0[9] = {};
  uint8_t m36[80] = {};
};

struct tagTblDefTable073 : Int32BytesRow<tagTblDefTable073, 1, 40> {};

struct tagTblDefItemSet : RawRecord<tagTblDefItemSet> {
  int32_t m0[2] = {};
  uint8_t m8[8] = {};
  uint8_t m16[40] = {};
};

// 4 + 1 + 2 + 8 = 15 bytes. With default alignment m5 would move to byte 6 and the row would grow
// to 16.
struct tagTblDefGamble : RawRecord<tagTblDefGamble> {
  int32_t m0 = 0;
  uint8_t m4 = 0;
  int16_t m5 = 0;
  int32_t m7[2] = {};
};

#pragma pack(pop)

// These are wire sizes too, since a raw row pops and pushes sizeof(T) bytes; the empty RawRecord
// base adds none.
static_assert(sizeof(tagTblDefTable008) == 16);
static_assert(sizeof(tagTblDefItem) == 117);
static_assert(sizeof(tagTblDefItemRare) == 8);
static_assert(sizeof(tagTblDefItemEnchant) == 49);
static_assert(sizeof(tagTblDefTable042) == 24);
static_assert(sizeof(tagTblDefTable045) == 24);
static_assert(sizeof(tagTblDefTable046) == 42);
static_assert(sizeof(tagTblDefTable049) == 48);
static_assert(sizeof(tagTblDefTable052) == 44);
static_assert(sizeof(tagTblDefTable053) == 20);
static_assert(sizeof(tagTblDefTable054) == 48);
static_assert(sizeof(tagTblDefTable055) == 48);
static_assert(sizeof(tagTblDefTable056) == 116);
static_assert(sizeof(tagTblDefTable057) == 188);
static_assert(sizeof(tagTblDefTable058) == 84);
static_assert(sizeof(tagTblDefItemOption) == 148);
static_assert(sizeof(tagTBL_DEF_ITEM_OPTION_ABILElem) == 88);
static_assert(sizeof(tagTblDefTable065) == 16);
static_assert(sizeof(tagTblDefTable071) == 116);
static_assert(sizeof(tagTblDefTable073) == 44);
static_assert(sizeof(tagTblDefItemSet) == 56);
static_assert(sizeof(tagTblDefGamble) == 15);

// The vector rules out a raw block. On the wire f1 comes before f2, in the order of Fields, and a
// failed ReadFromPacket leaves both as they were.
struct tagTBL_DEF_ITEM_OPTION_ABIL : FieldRecord<tagTBL_DEF_ITEM_OPTION_ABIL> {
  using Self = tagTBL_DEF_ITEM_OPTION_ABIL;
  int32_t f1 = 0;
  std::vector<tagTBL_DEF_ITEM_OPTION_ABILElem> f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefItemByLevel : VectorRow<tagTblDefItemByLevel, int64_t> {};
