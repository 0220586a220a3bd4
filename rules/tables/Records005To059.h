/*
 * Declares two kinds of row. Raw rows stand inside pack(1), where members follow each other
 * without padding, so the offset in a member's name is its real offset in memory; the asserts
 * after the pop hold the totals. Field rows come after the pop because they own strings, which
 * need their normal alignment. Their Fields list, not the member order, says what travels and in
 * which order, so a new member has to be entered there too.
 */
#pragma once
// Rows of the tables at packet positions 5 to 59 whose meaning the program
// does not name; they are known by position, width and order. Members are
// named after their byte offset (raw rows) or field number (field rows).
#include <cstdint>
#include <string>

#include "base/text/GUID.h"
#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"

#pragma pack(push, 1)

struct tagTblDefTable009 : Int32Row<tagTblDefTable009, 2> {};

// Offsets add up without gaps: 3 bytes put m3 at 3, its 4 bytes put m7 at 7, and so on to m2176,
// whose 40 bytes end at 2216. Widening one member shifts all later ones and makes their names
// wrong.
struct tagTblDefTable010 : RawRecord<tagTblDefTable010> {
  uint8_t m0[3] = {};
  int32_t m3 = 0;
  int16_t m7 = 0;
  int32_t m9[7] = {};
  int16_t m37 = 0;
  uint8_t m39[450] = {};
  int32_t m489 = 0;
  uint8_t m493[24] = {};
  int32_t m517 = 0;
  uint8_t m521[24] = {};
  uint8_t m545[281] = {};
  uint8_t m826[350] = {};
  uint8_t m1176[130] = {};
  uint8_t m1306[130] = {};
  uint8_t m1436[260] = {};
  uint8_t m1696[480] = {};
  uint8_t m2176[40] = {};
};

struct tagTblDefTable014 : RawRecord<tagTblDefTable014> {
  int32_t m0[2] = {};
  uint8_t m8[40] = {};
};

struct tagTblDefTable015 : Int32Row<tagTblDefTable015, 3> {};

struct tagTblDefTable018 : RawRecord<tagTblDefTable018> {
  Kt::GUID m0;
  int32_t m16[2] = {};
  float m24[3] = {};  // a point
};

// The monster ability bags, keyed by their three bag numbers.
struct tagTblDefTable022 : RawRecord<tagTblDefTable022> {
  int32_t bag[3] = {};
  int32_t abilRows[10] = {};  // rows of tagTblDefMonsterAbil, in the order the monster applies them

  // Serves as the default constructor too; explicit stops a bare int from turning into a row. An
  // argument of 7 gives bag {7, 0, 0} with all abilRows 0.
  explicit tagTblDefTable022(int32_t first = 0) : bag{first, 0, 0} {}
};

struct tagTblDefTable023 : RawRecord<tagTblDefTable023> {
  int32_t m0[2] = {};
  uint8_t m8[40] = {};
};

struct tagTblDefTable027 : RawRecord<tagTblDefTable027> {
  uint8_t m0[4] = {};
  int32_t m4 = 0;
};

struct tagTblDefTable029 : RawRecord<tagTblDefTable029> {
  int32_t m0 = 0;
  int16_t m4[4] = {};
};

struct tagTblDefTable036 : RawRecord<tagTblDefTable036> {
  int32_t m0[5] = {};
  uint8_t m20[18] = {};
};

struct tagTblDefTable037 : Int32Row<tagTblDefTable037, 6> {};
struct tagTblDefTable038 : Int32Row<tagTblDefTable038, 2> {};
struct tagTblDefTable039 : Int32Row<tagTblDefTable039, 3> {};
struct tagTblDefTable040 : Int32Row<tagTblDefTable040, 15> {};
struct tagTblDefTable041 : Int32Row<tagTblDefTable041, 2> {};

struct tagTblDefTable044 : RawRecord<tagTblDefTable044> {
  int32_t m0 = 0;
  uint8_t m4 = 0;
};

#pragma pack(pop)

static_assert(sizeof(tagTblDefTable009) == 8);
static_assert(sizeof(tagTblDefTable010) == 2216);
static_assert(sizeof(tagTblDefTable014) == 48);
static_assert(sizeof(tagTblDefTable015) == 12);
// Also pins Kt::GUID at 16 bytes: 16 + 8 + 12 = 36.
static_assert(sizeof(tagTblDefTable018) == 36);
static_assert(sizeof(tagTblDefTable022) == 52);
static_assert(sizeof(tagTblDefTable023) == 48);
static_assert(sizeof(tagTblDefTable027) == 8);
static_assert(sizeof(tagTblDefTable029) == 12);
static_assert(sizeof(tagTblDefTable036) == 38);
static_assert(sizeof(tagTblDefTable037) == 24);
static_assert(sizeof(tagTblDefTable038) == 8);
static_assert(sizeof(tagTblDefTable039) == 12);
static_assert(sizeof(tagTblDefTable040) == 60);
static_assert(sizeof(tagTblDefTable041) == 8);
static_assert(sizeof(tagTblDefTable044) == 5);

struct tagTblDefTable035 : FieldRecord<tagTblDefTable035> {
  using Self = tagTblDefTable035;
  // An array uses one field number per element: these are 1 to 4, so the string is f5.
  int32_t f1[4] = {};
  std::wstring f5;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f5>>;
};

struct tagTblDefTable059 : FieldRecord<tagTblDefTable059> {
  using Self = tagTblDefTable059;
  int32_t f1[5] = {};
  // A row that was never filled has 1 here, while its other numbers start at 0.
  int32_t f6 = 1;
  int32_t f7 = 0;
  std::wstring f8;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f6>, Field<&Self::f7>, Field<&Self::f8>>;
};
