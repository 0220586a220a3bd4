#pragma once
// Rows of the tables at packet positions 164 to 208 and of the two tables
// that only "TB.BIN" holds. Most are known by position, width and order
// alone; members are named after their byte offset (raw rows) or field number
// (field rows) unless their meaning is known.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "base/text/TimeStamp.h"
#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"
#include "rules/tables/WorldRecords.h"

#pragma pack(push, 1)

struct tagTblDefTable164Elem : RawRecord<tagTblDefTable164Elem> {
  int32_t m0[6] = {};
  uint8_t m24 = 0;
};

struct tagTblDefTable165 : ByteRow<tagTblDefTable165, 16> {};

struct tagTblDefTable166 : RawRecord<tagTblDefTable166> {
  int32_t m0 = 0;
  uint8_t m4[2] = {};
  int32_t m6 = 0;
  uint8_t m10[4] = {};
  uint8_t m14[12] = {};
};

struct tagTblDefTable170Elem : ByteRow<tagTblDefTable170Elem, 8> {};

// The houses of the housing towns, keyed by house number.
struct tagTblDefTable172 : RawRecord<tagTblDefTable172> {
  int32_t m0[2] = {};
  int32_t m8 = 0;  // 0: a house 28 days behind with its upkeep pays half its price on top
  int32_t m12 = 0;
};

struct tagTblDefTable173Elem : Int32Row<tagTblDefTable173Elem, 4> {};
// The cost of one amplify step of an item, keyed by (equip category, item
// level, target amplify level).
struct tagTblDefTable174 : RawRecord<tagTblDefTable174> {
  int32_t iMoney = 0;
  int32_t iStoneCount = 0;  // pieces of the amplify stone, item 79000030
  int32_t iMaterialNo = 0;
  int32_t iMaterialCount = 0;
  int32_t iInsureNo = 0;
  int32_t m20[6] = {};
};

struct tagTblDefTable178 : RawRecord<tagTblDefTable178> {
  Kt::GUID m0;
  int32_t m16 = 0;
  int16_t m20 = 0;
};

struct tagTblDefTable179 : Int32Row<tagTblDefTable179, 5> {};

struct tagTblDefTable180 : RawRecord<tagTblDefTable180> {
  int32_t m0[2] = {};
  Kt::TimeStamp m8;
  Kt::TimeStamp m24;
  int16_t m40[4] = {};
};

struct tagTblDefTable181 : Int32Row<tagTblDefTable181, 7> {};
struct tagTblDefTable182 : Int32Row<tagTblDefTable182, 3> {};

// Materials of job-skill crafting, keyed by the material's item number.
struct tagTblDefTable185 : RawRecord<tagTblDefTable185> {
  int32_t listValue = 0;  // what material lists report for the material
  int32_t grade = 0;
  int32_t materialKind = 0;
  int32_t unlisted = 0;  // 0: offered in material lists
  int32_t m16[5] = {};
  int32_t pointsPerPiece = 0;
  int32_t m40[4] = {};
  int32_t handedOn = 0;
  int32_t m60 = 0;
};

// Job skills, keyed by job skill number.
struct tagTblDefTable188 : RawRecord<tagTblDefTable188> {
  int32_t m0 = 0;
  int32_t kind = 0;             // 1, 11 and 21: the main group; 2: tied to another skill
  int32_t mainSkillNo = 0;      // 0 for a main skill
  int32_t mainExpertness = 0;   // expertness of the main skill needed
  int32_t m16[4] = {};
};

struct tagTblDefTable189 : RawRecord<tagTblDefTable189> {
  uint8_t m0[4] = {};
  int32_t m4[15] = {};
};

// Tools, keyed by the tool's item number.
struct tagTblDefTable190 : RawRecord<tagTblDefTable190> {
  int32_t toolType = 0;  // 10 a main tool, 20 a sub tool; both usable by every character
  int32_t jobSkillNo = 0;
  JobSkillNeed need[3];  // job-skill levels the tool needs
  int32_t gatherCountMin = 0;
  int32_t gatherCountMax = 0;
  int32_t reduceRate = 0;  // parts of 10000
  int32_t m44[4] = {};
};

struct tagTblDefTable192 : Int32Row<tagTblDefTable192, 7> {};

// A material a recipe needs: with valueB 0, valueA is the item number;
// otherwise valueA is the material kind and valueB the lowest grade.
struct RecipeMaterial {
  int32_t valueA = 0;
  int32_t valueB = 0;
  int32_t count = 0;
};

// Recipes of job-skill crafting, keyed by recipe number.
struct tagTblDefTable193 : RawRecord<tagTblDefTable193> {
  int32_t m0[4] = {};
  RecipeMaterial material[4];
  int32_t m64 = 0;
  int32_t resultGroup = 0;  // key of the result table (position 184)
  int32_t m72[2] = {};
  int32_t fatigue = 0;
  int32_t handedOn = 0;
};

struct tagTblDefTable195 : Int32Row<tagTblDefTable195, 5> {};
struct tagTblDefTable196 : Int32Row<tagTblDefTable196, 10> {};

struct tagTblDefTable200ElemElem : RawRecord<tagTblDefTable200ElemElem> {
  int32_t m0 = 0;
  float m4[3] = {};  // a point
  int32_t m16[12] = {};
};

struct tagTblDefTable203 : RawRecord<tagTblDefTable203> {
  int32_t m0 = 0;
  int16_t m4[2] = {};
  uint8_t m8[40] = {};
  uint8_t m48[40] = {};
};

struct tagTblDefTable207 : ByteRow<tagTblDefTable207, 12> {};

struct tagTblDefTableB139 : RawRecord<tagTblDefTableB139> {
  int32_t m0 = 0;
  Kt::TimeStamp m4;
  Kt::TimeStamp m20;
  int32_t m36[3] = {};
};

// Held in sets ordered by the first signed 32-bit field, then the second;
// rows equal in both are one row.
struct tagTblDefTableB140Elem : ByteRow<tagTblDefTableB140Elem, 1370> {
  bool operator<(const tagTblDefTableB140Elem& other) const {
    const int32_t first = RawInt32At(bytes, 0), otherFirst = RawInt32At(other.bytes, 0);
    if (first != otherFirst) return first < otherFirst;
    return RawInt32At(bytes, 4) < RawInt32At(other.bytes, 4);
  }
};

#pragma pack(pop)

static_assert(sizeof(tagTblDefTable164Elem) == 25);
static_assert(sizeof(tagTblDefTable165) == 16);
static_assert(sizeof(tagTblDefTable166) == 26);
static_assert(sizeof(tagTblDefTable170Elem) == 8);
static_assert(sizeof(tagTblDefTable172) == 16);
static_assert(sizeof(tagTblDefTable173Elem) == 16);
static_assert(sizeof(tagTblDefTable174) == 44);
static_assert(sizeof(tagTblDefTable178) == 22);
static_assert(sizeof(tagTblDefTable179) == 20);
static_assert(sizeof(tagTblDefTable180) == 48);
static_assert(sizeof(tagTblDefTable181) == 28);
static_assert(sizeof(tagTblDefTable182) == 12);
static_assert(sizeof(tagTblDefTable185) == 64);
static_assert(sizeof(tagTblDefTable188) == 32);
static_assert(sizeof(tagTblDefTable189) == 64);
static_assert(sizeof(tagTblDefTable190) == 60);
static_assert(sizeof(tagTblDefTable192) == 28);
static_assert(sizeof(tagTblDefTable193) == 88);
static_assert(sizeof(tagTblDefTable195) == 20);
static_assert(sizeof(tagTblDefTable196) == 40);
static_assert(sizeof(tagTblDefTable200ElemElem) == 64);
static_assert(sizeof(tagTblDefTable203) == 88);
static_assert(sizeof(tagTblDefTable207) == 12);
static_assert(sizeof(tagTblDefTableB139) == 48);
static_assert(sizeof(tagTblDefTableB140Elem) == 1370);

struct tagTblDefTable164 : FieldRecord<tagTblDefTable164> {
  using Self = tagTblDefTable164;
  int32_t f1[2] = {};
  int16_t f3 = 0;
  int64_t f4 = 0;
  int32_t f5[3] = {};
  int16_t f8 = 0;
  int32_t f9[2] = {};
  uint8_t f11[8] = {};
  std::vector<tagTblDefTable164Elem> f12;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>, Field<&Self::f4>, Field<&Self::f5>, Field<&Self::f8>,
                           Field<&Self::f9>, Field<&Self::f11>, Field<&Self::f12>>;
};

// Monster grades, keyed by grade number.
struct tagTblDefTable169 : FieldRecord<tagTblDefTable169> {
  // Count checks take 56 bytes a row (its smallest form is 72).
  static constexpr uint64_t kDeclaredMinSize = 56;
  using Self = tagTblDefTable169;
  int32_t grade = 0;  // a monster of this grade holds it as its ability 4012
  int32_t f2 = 0;
  std::string f3[6];
  // Rows of tagTblDefMonsterAbil: the values of the first seven are added to
  // the monster's abilities, those of the last three replace them.
  int32_t abilRows[10] = {};

  using Fields = FieldList<Field<&Self::grade>, Field<&Self::f2>, Field<&Self::f3>, Field<&Self::abilRows>>;
};

struct tagTblDefTable170 : FieldRecord<tagTblDefTable170> {
  // Declares 12 bytes a row; its smallest form, 8, is what count checks take.
  static constexpr uint64_t kDeclaredMinSize = 12;
  using Self = tagTblDefTable170;
  int32_t f1 = 0;
  std::vector<tagTblDefTable170Elem> f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefTable173 : VectorRow<tagTblDefTable173, tagTblDefTable173Elem> {};

struct tagTblDefTable175 : FieldRecord<tagTblDefTable175> {
  using Self = tagTblDefTable175;
  int32_t f1 = 0;
  std::map<int16_t, int32_t> f2;

  explicit tagTblDefTable175(int32_t first = 0) : f1(first) {}
  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefTable177 : VectorRow<tagTblDefTable177, int32_t> {};

struct tagTblDefTable184Elem : FieldRecord<tagTblDefTable184Elem> {
  using Self = tagTblDefTable184Elem;
  int32_t resultItemNo = 0;
  int32_t f2 = 0;
  int32_t weight = 0;

  using Fields = FieldList<Field<&Self::resultItemNo>, Field<&Self::f2>, Field<&Self::weight>>;
};

// Results of job-skill crafting, keyed by the result group a recipe names.
struct tagTblDefTable184 : FieldRecord<tagTblDefTable184> {
  // Count checks take 20 bytes a row (its smallest form is 24).
  static constexpr uint64_t kDeclaredMinSize = 20;
  using Self = tagTblDefTable184;
  int32_t f1 = 0;
  int32_t f2 = 1;
  int32_t totalWeight = 0;  // the weights of the results are fitted to it
  std::vector<tagTblDefTable184Elem> results;
  int32_t f5[2] = {};

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>, Field<&Self::totalWeight>, Field<&Self::results>,
                           Field<&Self::f5>>;
};

// Keyed by a non-player character's GUID: a character with a row is listed.
struct tagTblDefTable197 : FieldRecord<tagTblDefTable197> {
  using Self = tagTblDefTable197;
  Kt::GUID f1;
  int32_t f2[6] = {};
  std::wstring f8;
  int32_t f9 = 0;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>, Field<&Self::f8>, Field<&Self::f9>>;
};

struct tagTblDefTable199 : FieldRecord<tagTblDefTable199> {
  using Self = tagTblDefTable199;
  int32_t f1[6] = {};
  std::wstring f7;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f7>>;
};

struct tagTblDefTable200Elem : FieldRecord<tagTblDefTable200Elem> {
  using Self = tagTblDefTable200Elem;
  int32_t f1[2] = {};
  std::vector<tagTblDefTable200ElemElem> f3;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>>;
};

struct tagTblDefTable202 : FieldRecord<tagTblDefTable202> {
  using Self = tagTblDefTable202;
  int32_t f1 = 0;
  uint8_t f2[2] = {};
  int16_t f4 = 0;
  uint8_t f5[120] = {};
  std::wstring f6;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>, Field<&Self::f4>, Field<&Self::f5>, Field<&Self::f6>>;
};

// The 8-bit member at offset 7 travels after the 16-bit one at offset 8.
struct tagTblDefTable204 : FieldRecord<tagTblDefTable204> {
  using Self = tagTblDefTable204;
  uint8_t f1[7] = {};
  uint8_t f9 = 0;
  int16_t f8 = 0;
  int16_t f10[2] = {};
  int32_t f12[5] = {};
  int64_t f17[2] = {};
  Kt::TimeStamp f19[3];
  std::wstring f22[2];
  std::vector<std::wstring> f24;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f8>, Field<&Self::f9>, Field<&Self::f10>, Field<&Self::f12>,
                           Field<&Self::f17>, Field<&Self::f19>, Field<&Self::f22>, Field<&Self::f24>>;
};

struct tagTblDefTable205 : FieldRecord<tagTblDefTable205> {
  using Self = tagTblDefTable205;
  uint8_t f1 = 0;
  int32_t f2[9] = {};

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

// Two arrays in memory, interleaved on the wire: each group's head, then its
// four other members.
struct tagTblDefTable206 : FieldRecord<tagTblDefTable206> {
  using Self = tagTblDefTable206;
  int32_t f1[2] = {};
  int16_t f3[2] = {};
  uint8_t f5[2] = {};
  int16_t f7[2] = {};
  int32_t groupHead[5] = {};
  int32_t groupBody[5][4] = {};

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>, Field<&Self::f5>, Field<&Self::f7>,
                           Item<&Self::groupHead, 0>, Item<&Self::groupBody, 0>, Item<&Self::groupHead, 1>,
                           Item<&Self::groupBody, 1>, Item<&Self::groupHead, 2>, Item<&Self::groupBody, 2>,
                           Item<&Self::groupHead, 3>, Item<&Self::groupBody, 3>, Item<&Self::groupHead, 4>,
                           Item<&Self::groupBody, 4>>;
};

struct tagTblDefTable208 : FieldRecord<tagTblDefTable208> {
  using Self = tagTblDefTable208;
  int32_t f1[5] = {};

  using Fields = FieldList<Field<&Self::f1>>;
};
