#pragma once
// Rows of the world and rules tables: maps and ground effects, monsters,
// object units, skills, effects, ability-rate bags, properties, definition
// strings, resources, quest rewards, job skills, stores and spend-money rows.
// Members without a known meaning are named after their byte offset (raw
// rows) or their field number (field-by-field rows).
#include <cstdint>
#include <string>
#include <vector>

#include "base/text/GUID.h"
#include "rules/tables/FieldRecord.h"
#include "rules/tables/RawRecord.h"

#pragma pack(push, 1)

struct tagTblDefTable019 : RawRecord<tagTblDefTable019> {
  int32_t m0 = 0;
  uint8_t m4 = 0;
  int32_t m5 = 0;
  Kt::GUID m9;
  uint8_t m25[4] = {};
  int32_t m29 = 0;
  float m33[3] = {};  // a point
  int32_t m45 = 0;
  uint8_t m49 = 255;
  int32_t m50 = 0;
};

struct tagTblDefMonster : RawRecord<tagTblDefMonster> {
  int32_t monsterNo = 0;
  int32_t nameNo = 0;         // definition string of the name
  int32_t abilRows[15] = {};  // rows of tagTblDefMonsterAbil
};

struct tagTblDefSkill : RawRecord<tagTblDefSkill> {
  int32_t m0 = 0;
  uint8_t m4 = 0;
  int32_t m5[3] = {};
  uint8_t m17[60] = {};
  uint8_t m77 = 0;
  int32_t m78[4] = {};
  int16_t m94 = 0;
  int32_t m96[4] = {};
  int16_t m112 = 0;
  int32_t m114[3] = {};
  int16_t m126[2] = {};
  int32_t m130[2] = {};        // the effect number, then the command (0 = no command skill)
  int32_t abilRows[10] = {};  // rows of tagTblDefSkillAbil
};

struct tagTblDefTable043 : Int32Row<tagTblDefTable043, 5> {};
struct tagTblDefTable047 : Int32Row<tagTblDefTable047, 10> {};

struct tagTblDefTable048 : Int32BytesRow<tagTblDefTable048, 1, 40> {};

struct tagTblDefObject : RawRecord<tagTblDefObject> {
  int32_t objectNo = 0;
  int32_t nameNo = 0;         // definition string of the name
  int32_t abilRows[10] = {};  // rows of tagTblDefObjectAbil
};

struct tagTblDefStore : RawRecord<tagTblDefStore> {
  int32_t m0 = 0;
  Kt::GUID m4;
  int32_t m20[6] = {};
  uint8_t m44 = 0;
  int32_t m45[2] = {};
};

struct tagTblDefDynamicAbilRateBag : Int32BytesRow<tagTblDefDynamicAbilRateBag, 1, 40> {};

// The money an action type costs over a range of levels.
struct tagTblDefSpendMoney : RawRecord<tagTblDefSpendMoney> {
  int32_t no = 0;
  int32_t type = 0;
  int32_t levelMin = 0;
  int32_t levelMax = 0;
  int32_t money = 0;
};

struct TBL_DEF_MAP_EFFECT : RawRecord<TBL_DEF_MAP_EFFECT> {
  int32_t m0[2] = {};
  uint8_t m8[40] = {};
  uint8_t m48[40] = {};
  uint8_t m88[12] = {};
};

struct tagTblDefSuperGroundElem : RawRecord<tagTblDefSuperGroundElem> {
  int32_t m0[2] = {};
  uint8_t m8[48] = {};
};

// A job skill and the expertness in it that a row needs.
struct JobSkillNeed {
  int32_t jobSkillNo = 0;
  int32_t expertness = 0;
};

struct tagTblDefJobSkillSaveIdx : RawRecord<tagTblDefJobSkillSaveIdx> {
  uint8_t m0[4] = {};
  int32_t recipeNo = 0;  // the recipe the row makes
  uint8_t m8[4] = {};
  JobSkillNeed need[3];
  uint8_t m36[4] = {};
  int32_t bookItemNo = 0;
  uint8_t m44[4] = {};
  int32_t usable = 0;  // nonzero when the row may be used
};

struct tagTblDefJobSkillLocationItem : RawRecord<tagTblDefJobSkillLocationItem> {
  int32_t m0[5] = {};
  uint8_t m20[8] = {};
  uint8_t m28[40] = {};
  int32_t m68[11] = {};
};

#pragma pack(pop)

static_assert(sizeof(tagTblDefTable019) == 54);
static_assert(sizeof(tagTblDefMonster) == 68);
static_assert(sizeof(tagTblDefSkill) == 178);
static_assert(sizeof(tagTblDefTable043) == 20);
static_assert(sizeof(tagTblDefTable047) == 40);
static_assert(sizeof(tagTblDefTable048) == 44);
static_assert(sizeof(tagTblDefObject) == 48);
static_assert(sizeof(tagTblDefStore) == 53);
static_assert(sizeof(tagTblDefDynamicAbilRateBag) == 44);
static_assert(sizeof(tagTblDefSpendMoney) == 20);
static_assert(sizeof(TBL_DEF_MAP_EFFECT) == 100);
static_assert(sizeof(tagTblDefSuperGroundElem) == 56);
static_assert(sizeof(tagTblDefJobSkillSaveIdx) == 52);
static_assert(sizeof(tagTblDefJobSkillLocationItem) == 112);

struct tagTblDefMap : FieldRecord<tagTblDefMap> {
  // Count checks take 80 bytes a row (its smallest form is 81).
  static constexpr uint64_t kDeclaredMinSize = 80;
  using Self = tagTblDefMap;
  int32_t mapNo = 0;
  int32_t f2[3] = {};  // the last: the definition string of the name
  int16_t cellSize[3] = {};  // small-area cells along x, y and z
  int16_t f8[3] = {};
  std::wstring f11;
  int32_t abilRows[5] = {};  // rows of tagTblDefMapAbil; 0 or less names none
  uint8_t f13[2] = {};
  int32_t f15 = 0;
  uint8_t f16[2] = {};
  int32_t f18 = 0;
  uint8_t f19 = 0;
  std::vector<int32_t> f20[4];

  // The map's group, a signed 16-bit value 22 bytes into the row: the
  // transport towers list their destinations by it, quests name their place
  // by it.
  int16_t TowerGroup() const { return f8[0]; }

  using Fields = FieldList<Field<&Self::mapNo>, Field<&Self::f2>, Field<&Self::cellSize>, Field<&Self::f8>,
                           Field<&Self::f11>, Field<&Self::abilRows>, Field<&Self::f13>, Field<&Self::f15>,
                           Field<&Self::f16>, Field<&Self::f18>, Field<&Self::f19>, Field<&Self::f20>>;
};

struct tagTblDefRes : FieldRecord<tagTblDefRes> {
  using Self = tagTblDefRes;
  int32_t resNo = 0;
  std::wstring f2;
  std::wstring xmlPath;
  int32_t f4[6] = {};

  using Fields = FieldList<Field<&Self::resNo>, Field<&Self::f2>, Field<&Self::xmlPath>, Field<&Self::f4>>;
};

struct tagTblDefStrings : FieldRecord<tagTblDefStrings> {
  using Self = tagTblDefStrings;
  int32_t textNo = 0;
  std::wstring text;
  std::wstring f3;

  using Fields = FieldList<Field<&Self::textNo>, Field<&Self::text>, Field<&Self::f3>>;
};

struct tagTBL_DEF_EFFECT : FieldRecord<tagTBL_DEF_EFFECT> {
  using Self = tagTBL_DEF_EFFECT;
  int32_t f1[2] = {};
  std::wstring f3;
  int16_t f4[2] = {};
  int32_t f6 = 0;
  uint8_t f7 = 0;
  int32_t abilRows[10] = {};  // rows of tagTBL_DEF_EFFECTABIL

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f3>, Field<&Self::f4>, Field<&Self::f6>, Field<&Self::f7>,
                           Field<&Self::abilRows>>;
};

struct tagTblDefQuestReward : FieldRecord<tagTblDefQuestReward> {
  using Self = tagTblDefQuestReward;
  std::wstring f1;
  int32_t f2 = 0;
  std::wstring f3;
  int32_t f4[12] = {};
  uint8_t f16 = 0;
  uint8_t f17 = 1;
  int32_t f18[2] = {};
  int64_t f20[2] = {};
  std::wstring f22[3];
  int32_t f25[10] = {};
  uint8_t f35 = 0;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>, Field<&Self::f3>, Field<&Self::f4>, Field<&Self::f16>,
                           Field<&Self::f17>, Field<&Self::f18>, Field<&Self::f20>, Field<&Self::f22>,
                           Field<&Self::f25>, Field<&Self::f35>>;
};

struct tagTblDefProperty : FieldRecord<tagTblDefProperty> {
  // Count checks take 8 bytes a row (its smallest form is 12).
  static constexpr uint64_t kDeclaredMinSize = 8;
  using Self = tagTblDefProperty;
  int64_t f1 = 0;
  std::vector<int32_t> f2;

  using Fields = FieldList<Field<&Self::f1>, Field<&Self::f2>>;
};

struct tagTblDefSuperGround : VectorRow<tagTblDefSuperGround, tagTblDefSuperGroundElem> {
  // Declares 12 bytes a row; its smallest form, 4, is what count checks take.
  static constexpr uint64_t kDeclaredMinSize = 12;
};
