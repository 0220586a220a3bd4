#pragma once
// A sample of every definition table the start-up update reads, `count`
// entries per family, consistent with each other so that every build of
// the start-up mask succeeds. Entry i of a family is numbered i:
// - item i: equippable, name 100000 + i, resource i, primary inventory 1, an item set
//   (set i) of its own; rarity i, enchant (i, 1), item option i (equip
//   position 1, 10 x i at level 1);
// - monster i: name 200000 + i, drops item i; it lives on ground i % 10 + 1
//   through ground bag i, bag control i, bag element i and monster bag i;
// - object unit i: name 300000 + i; map i with one map ability row;
// - skill i, effect i, making i, equipment list i (group i, values 1-10, item i), spend-money type i
//   (levels 1 to 10), premium service i (an experience rate);
// - class i / 20 + 1 at level i % 20 + 1 (ability row 0 and 1 for all);
//   pet class i * 10 on level index i with levels 1 to 5;
// - the 24 base property rows, one item container and its rate control.
// The definition strings of the names are not in the dump: they come as XML.
#include <cstdint>
#include <cstring>
#include <string>

#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/tables/DefTables.h"
#include "rules/tables/TableNames.h"

namespace defsample {

constexpr int32_t kItemNameBase = 100000;
constexpr int32_t kMonsterNameBase = 200000;
constexpr int32_t kObjectNameBase = 300000;
constexpr int32_t kGrounds = 10;

inline void PutSampleInt32(void* row, size_t offset, int32_t value) {
  std::memcpy(static_cast<uint8_t*>(row) + offset, &value, sizeof(value));
}

inline int32_t GroundOfMonster(int32_t monsterNo) { return monsterNo % kGrounds + 1; }

inline void FillItems(DefTables& tables, int32_t i) {
  tagTblDefItem& item = tables.At<11>()[tagTBL_KEY<int>(i)];
  item.m0[0] = i;
  item.m0[1] = kItemNameBase + i;
  item.m0[2] = i;
  item.m12 = 2;  // equippable
  item.abilRows[0] = i;
  tables.At<12>()[tagTBL_KEY<int>(i)] = AbilRowOf<tagTblDefItemAbil>(i, {{5015, 1}, {5014, 1}, {5002, 0x8}});
  tagTblDefRes& res = tables.At<28>()[tagTBL_KEY<int>(i)];
  res.resNo = i;
  res.xmlPath = L"../XML/Item/Icon_" + std::to_wstring(i) + L".xml";
  tables.At<13>()[tagTBL_KEY<int>(i)].value[0] = i;
  tagItemEnchantKey enchantKey;
  enchantKey.type = i;
  enchantKey.level = 1;
  tagTblDefItemEnchant& enchant = tables.At<34>()[enchantKey];
  enchant.m0 = i;
  enchant.m4 = 1;
  tagTblDefItemOption option;
  option.m0[0] = i;
  option.m0[1] = 1;    // weight
  option.m0[2] = 0x2;  // equip position 1
  PutSampleInt32(option.m24, 0, 10 * i);
  tables.At<63>().push_back(option);
  tagTblDefItemSet& set = tables.At<82>()[tagTBL_KEY<int>(i)];
  set.m0[0] = i;
  PutSampleInt32(set.m16, 0, i);
}

inline void FillMonsters(DefTables& tables, int32_t i) {
  tagTblDefMonster& monster = tables.At<20>()[tagTBL_KEY<int>(i)];
  monster.monsterNo = i;
  monster.nameNo = kMonsterNameBase + i;
  monster.abilRows[0] = i;
  tables.At<21>()[tagTBL_KEY<int>(i)] = AbilRowOf<tagTblDefMonsterAbil>(i, {{5050, i}, {7001, 100 + i}});
  tagTblDefTable019& ground = tables.At<19>()[tagTBL_KEY<int>(i)];
  ground.m0 = GroundOfMonster(i);
  ground.m5 = i;
  tagTblDefTable048& control = tables.At<48>()[tagTBL_KEY<int>(i)];
  control.value[0] = i;
  PutSampleInt32(control.bytes, 0, i);
  tagTblDefTable043& element = tables.At<43>()[tagTBL_KEY<int>(i)];
  element.value[0] = i;
  element.value[1] = i;
  element.value[2] = 1;
  tables.At<47>()[tagTBL_KEY<int>(i)].value[0] = i;
}

inline void FillWorld(DefTables& tables, int32_t i) {
  tagTblDefObject& object = tables.At<50>()[tagTBL_KEY<int>(i)];
  object.objectNo = i;
  object.nameNo = kObjectNameBase + i;
  object.abilRows[0] = i;
  tables.At<51>()[tagTBL_KEY<int>(i)] = AbilRowOf<tagTblDefObjectAbil>(i, {{3, i}});
  tagTblDefMap& map = tables.At<16>()[tagTBL_KEY<int>(i)];
  map.mapNo = i;
  map.abilRows[0] = i;
  tables.At<17>()[tagTBL_KEY<int>(i)] = AbilRowOf<tagTblDefMapAbil>(i, {{53, i}});
  tagTblDefTable105& equipList = tables.At<105>()[tagTBL_KEY<int>(i)];
  equipList.f1[0] = i;
  equipList.f1[1] = i;
  equipList.f1[2] = 1;
  equipList.f1[3] = 10;
  equipList.f5 = {i};
}

inline void FillRules(DefTables& tables, int32_t i) {
  tagTblDefTable174Key amplifyKey;
  amplifyKey.value[0] = i;
  amplifyKey.value[1] = 10 * i;
  amplifyKey.value[2] = 1;
  tagTblDefTable174& amplify = tables.At<174>()[amplifyKey];
  amplify.iMoney = 100 * i;
  amplify.iStoneCount = 100 * i + 1;
  amplify.iMaterialNo = 100 * i + 2;
  amplify.iMaterialCount = 100 * i + 3;
  amplify.iInsureNo = 100 * i + 4;
  for (int field = 0; field < 6; ++field) amplify.m20[field] = 100 * i + 5 + field;
  tagTblDefTable140& grade = tables.At<140>()[i];
  grade.m0[0] = i;
  grade.m0[1] = i + 1;
  grade.m8[0] = static_cast<int16_t>(10 * i);
  grade.m8[1] = static_cast<int16_t>(10 * i + 9);
  tables.At<25>()[tagTBL_KEY<int>(i)].m0 = i;
  tables.At<31>()[tagTBL_KEY<int>(i)].f1[0] = i;
  tables.At<71>()[tagTBL_KEY<int>(i)].m0[0] = i;
  tagTblDefSpendMoney& money = tables.At<83>()[tagTBL_KEY<int>(i)];
  money.type = i;
  money.levelMin = 1;
  money.levelMax = 10;
  money.money = 10 * i;
  tagTblDefClass& classRow = tables.At<1>()[tagTBL_KEY<int>(i)];
  classRow.classNo = i / 20 + 1;
  classRow.level = static_cast<int16_t>(i % 20 + 1);
  const int64_t exp = 100 * int64_t{classRow.level};
  std::memcpy(classRow.m6, &exp, sizeof(exp));
  classRow.abilRows[0] = 1;
  tables.At<3>()[tagTBL_KEY<int>(i * 10)] = PetClassRowOf(i * 10, 0, 1, i);
  for (int16_t level = 1; level <= 5; ++level) {
    tables.At<4>()[PetLevelKeyOf(i, level)] = PetLevelRowOf(level, 100 * level);
  }
  tagTblDefTable202& service = tables.At<202>()[i];
  service.f1 = i;
  service.f4 = 30;
  PutSampleInt32(service.f5, 0, i);
  tagTblDefTable203& type = tables.At<203>()[i];
  type.m0 = i;
  type.m4[0] = 1;
  PutSampleInt32(type.m8, 0, 1);
  PutSampleInt32(type.m48, 0, 100 + i);
}

inline void FillFixed(DefTables& tables) {
  tables.At<2>()[tagTBL_KEY<int>(0)] = AbilRowOf<tagTblDefClassAbil>(0, {});
  tables.At<2>()[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassAbil>(1, {{1001, 10}});
  for (int32_t kind = 0; kind <= 5; ++kind) {
    for (int32_t level = 1; level <= 4; ++level) {
      tagTblDefPropertyKey key;
      key.value[0] = kind;
      key.value[1] = level;
      tables.At<87>()[key].f2 = {kind * 10 + level};
    }
  }
  tagTblDefTable042& rate = tables.At<42>()[tagTBL_KEY<int>(1)];
  rate.m0 = 10;
  rate.m4[0] = 10;
  tagTblDefTable049& container = tables.At<49>()[tagTBL_KEY<int>(1)];
  container.value[0] = 1;
  container.value[1] = 1;
}

// The tables of `count` entries per family.
inline void FillDefinitionTables(DefTables& tables, int32_t count) {
  FillFixed(tables);
  for (int32_t i = 1; i <= count; ++i) {
    FillItems(tables, i);
    FillMonsters(tables, i);
    FillWorld(tables, i);
    FillRules(tables, i);
  }
}

// The definition strings of the names, as the string XML holds them.
inline std::string DefinitionStringXml(int32_t count) {
  std::string xml;
  for (int32_t base : {kItemNameBase, kMonsterNameBase, kObjectNameBase}) {
    for (int32_t i = 1; i <= count; ++i) {
      xml += "<TEXT ID=\"" + std::to_string(base + i) + "\" Text=\"Name " + std::to_string(base + i) + "\"/>";
    }
  }
  return xml;
}

}  // namespace defsample
