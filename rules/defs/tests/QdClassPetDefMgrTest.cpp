/*
 * Builds a pet definition manager from small hand-made tables and checks lookups, levelling,
 * evolution, upgrade costs and the values a pet hands on to its item. The fixture fills class,
 * level and ability maps; a test may change them before calling Build, which joins each class with
 * the levels of its level index and those levels with their ability rows. In a class number the
 * last digit is the grade and the digits before it are the species, and the grade sets the level
 * cap. Most tests use a local manager, but the cost and pet value test needs the program-wide hub,
 * because the functions it calls are not given a manager.
 */
#include <gtest/gtest.h>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdClassPetDefMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/defs/tests/PetRowsOf.h"
#include "rules/items/QdItem_PetInfo.h"
#include "rules/items/SEnchantInfo.h"
#include "rules/tables/CTableDataManager.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/RuleLogCapture.h"
#include "testing/Fixture.h"

namespace {

// Species 30: class 30 (grade 0, cap 20) and class 31 (grade 1, cap 40) on
// level index 3 (levels 3 to 10, 20, 39, 40, 41); class 40 (grade 0) on
// index 4 (levels 1 and 2), type 2; class 51 on index 5, which has only
// level 101.
class QdClassPetDefMgrTest : public ::testing::Test {
 protected:
  QdClassPetDefMgrTest() {
    // Classes 30 and 31 share level index 3, so any difference between their last levels comes
    // from the grade. The final 7 is the group under which their pet values are looked up.
    AddClass(30, 9030, 1, 3, 7);
    AddClass(31, 9031, 1, 3, 7);
    AddClass(40, 9040, 2, 4);
    // Levels 3 to 10 need 300 to 1000 experience. Level 11 is left out on purpose of the level-up
    // test, which must stop at the gap.
    for (int16_t level = 3; level <= 10; ++level) AddLevel(3, level, level * 100);
    AddLevel(3, 20, 5000);
    AddLevel(3, 39, 9000, -7, {1, 2, 3}, {1});
    AddLevel(3, 40, 10000);
    AddLevel(3, 41, 11000);
    AddLevel(4, 1, 0);
    AddLevel(4, 2, 50, 0, {}, {2});
    // No class names index 5 until a test adds class 51, so this level does not disturb the other
    // builds.
    AddLevel(5, 101, 1);
    // Type 207 stands in the row twice; the first slot counts, so 5001 is expected and not 9.
    abils_[tagTBL_KEY<int>(1)] = AbilRowOf<tagTblDefClassPetAbil>(1, {{207, 5001}, {600, 0}, {207, 9}, {601, 6}});
    abils_[tagTBL_KEY<int>(2)] = AbilRowOf<tagTblDefClassPetAbil>(2, {{819, 1}});
  }

  void AddClass(int32_t classNo, int32_t nameNo, uint8_t type, int32_t levelIndex, int32_t group = 0) {
    classes_[tagTBL_KEY<int>(classNo)] = PetClassRowOf(classNo, nameNo, type, levelIndex, group);
  }
  // Adding the same index and level again replaces the earlier row.
  void AddLevel(int32_t levelIndex, int16_t level, int64_t exp, int32_t value = 0,
                std::initializer_list<int16_t> stats = {}, std::initializer_list<int32_t> abilRows = {}) {
    levels_[PetLevelKeyOf(levelIndex, level)] = PetLevelRowOf(level, exp, value, stats, abilRows);
  }
  // Reads the maps as they are at the time of the call, so a test that changes them has to build
  // again. The skill table is always empty here.
  bool Build(QdClassPetDefMgr& mgr) { return mgr.Build(classes_, levels_, CONT_DEFCLASS_PET_SKILL(), abils_); }

  CONT_DEFCLASS_PET classes_;
  CONT_DEFCLASS_PET_LEVEL levels_;
  CONT_DEFCLASS_PET_ABIL abils_;
};

TEST_F(QdClassPetDefMgrTest, DefinitionsPerClassAndLevelOfItsIndex) {
  QdClassPetDefMgr mgr;
  ASSERT_TRUE(Build(mgr));
  QdClassPetDef def;
  EXPECT_TRUE(mgr.GetDef(tagTypeValue{31, 3}, &def));
  EXPECT_TRUE(mgr.GetDef(tagTypeValue{31, 10}));
  RuleLogCapture log;
  // Index 3 starts at level 3, so level 2 is unknown: the lookup fails and logs the key.
  EXPECT_FALSE(mgr.GetDef(tagTypeValue{31, 2}));
  EXPECT_TRUE(log.Saw(L" Cannot find ClassPetDef Class[31], Level[2]"));

  ASSERT_TRUE(mgr.GetDef(tagTypeValue{31, 39}, &def));
  // Types 1, 2 and 2030 come from the key and the class row, the 4091 to 7201 values from the
  // level row, and 207 to 601 from the ability row. Type 42 is named nowhere and gives 0.
  const int expected[][2] = {{1, 39},   {2, 31},   {2030, 9031}, {4091, -7},  {7001, 100}, {7011, 0}, {7191, 0},
                             {7021, 1}, {7031, 2}, {7201, 3},    {207, 5001}, {600, 0},    {601, 6},  {42, 0}};
  for (const auto& [type, value] : expected) EXPECT_EQ(def.GetAbil(static_cast<uint16_t>(type)), value) << type;
  // Experience (512) is answered only by the 64-bit call; the 32-bit one logs an error and gives
  // 0. The 64-bit call in turn does not know type 1, the level, though it does pass on 4091.
  EXPECT_EQ(def.GetAbil64(512), 9000);
  EXPECT_EQ(def.GetAbil64(4091), -7);
  EXPECT_EQ(def.GetAbil64(1), 0);
  EXPECT_EQ(def.GetAbil(512), 0);
  EXPECT_TRUE(log.Saw(L" Error !!"));
  // A definition that was never filled by GetDef logs and answers 0.
  EXPECT_EQ(QdClassPetDef().GetAbil(1), 0);
  EXPECT_TRUE(log.Saw(L" m_pkDefAbil == NULL"));

  // A copy holds its level values: it still answers after a rebuild.
  CONT_DEFCLASS_PET_LEVEL emptied;
  mgr.Build(classes_, emptied, CONT_DEFCLASS_PET_SKILL(), abils_);
  EXPECT_EQ(def.GetAbil(7021), 1);
  EXPECT_EQ(def.GetAbil64(512), 9000);
}

TEST_F(QdClassPetDefMgrTest, MissingLevelsAndAbilitiesFailTheLaterSteps) {
  AddClass(51, 9051, 1, 5);
  QdClassPetDefMgr mgr;
  RuleLogCapture log;
  // Class 51 finds no usable level on its index, although level 101 is there. The build ends at
  // that class, before the last levels are worked out.
  EXPECT_FALSE(Build(mgr));
  EXPECT_TRUE(log.Saw(L"Cannot find CONT_DEFCLASS_PET_LEVEL Class[51]'s LevelIndex[5]"));
  EXPECT_TRUE(mgr.GetLastLevels().empty());
  EXPECT_EQ(mgr.GetDef(tagTypeValue{51, 101}), false);

  // Class 51 has to go first, or its fault could hide the one tested next: a level naming the
  // missing ability row 77. This one stops the build earlier, with levels read but no class
  // definition made.
  classes_.erase(tagTBL_KEY<int>(51));
  AddLevel(3, 50, 1, 0, {}, {77});
  EXPECT_FALSE(Build(mgr));
  EXPECT_TRUE(log.Saw(L"Cannot Get ClassPetDef Ability Index[3], Level[50], Abil[77]"));
  EXPECT_TRUE(mgr.GetContDef().empty());
  EXPECT_FALSE(mgr.GetLevels().empty());
}

TEST_F(QdClassPetDefMgrTest, LastLevelsLevelUpsAndEvolution) {
  QdClassPetDefMgr mgr;
  ASSERT_TRUE(Build(mgr));
  // The last level is the highest existing one within the grade's cap: 20 for class 30, although
  // 39 to 41 exist, and 40 for class 31, although 41 exists.
  EXPECT_EQ(mgr.GetMaxLevel(30), 20);
  EXPECT_EQ(mgr.GetMaxExp(30), 5000);
  EXPECT_EQ(mgr.GetMaxLevel(31), 40);
  EXPECT_EQ(mgr.GetMaxLevel(99), 0);

  tagTypeValue key{31, 45};
  int64_t exp = 20000;
  // A key past the last level is pulled back to level 40 and its 10000 experience. Only the upper
  // end is corrected: level 5 keeps its 50 although that level starts at 500.
  ASSERT_EQ(mgr.RevisionClassKey(key, exp), 0);
  EXPECT_EQ(key, (tagTypeValue{31, 40}));
  EXPECT_EQ(exp, 10000);
  key = tagTypeValue{31, 5};
  exp = 50;
  ASSERT_EQ(mgr.RevisionClassKey(key, exp), 0);
  EXPECT_EQ(exp, 50);
  EXPECT_EQ(mgr.RevisionClassKey(key = tagTypeValue{99, 1}, exp), Kt::E_FAIL);

  tagTypeValue out;
  // With 720 experience the pet passes 400, 500, 600 and 700 and stops before 800, so it climbs
  // from level 3 to 7 in one call. 399 misses even level 4.
  ASSERT_TRUE(mgr.CalcLevelUp(tagTypeValue{30, 3}, 720, out));
  EXPECT_EQ(out, (tagTypeValue{30, 7}));
  EXPECT_FALSE(mgr.CalcLevelUp(tagTypeValue{30, 3}, 399, out));
  EXPECT_FALSE(mgr.CalcLevelUp(tagTypeValue{30, 10}, 99999, out));  // level 11 is missing
  EXPECT_FALSE(mgr.CalcLevelUp(tagTypeValue{30, 20}, 99999, out));  // the last level

  // Evolving takes the last level of the class and a next class that has that same level; each of
  // the three refusals lacks one of these.
  EXPECT_FALSE(mgr.CanEvolve(tagTypeValue{31, 39}));
  EXPECT_FALSE(mgr.CanEvolve(tagTypeValue{31, 40}));  // no class 32
  EXPECT_TRUE(mgr.CanEvolve(tagTypeValue{30, 20}));   // class 31 has level 20
  EXPECT_FALSE(mgr.CanEvolve(tagTypeValue{30, 19}));

  CONT_DEF_PET_HATCH hatches;
  tagTblDefTable142 hatch;
  // Classes and levels are paired by position. (31, 5) exists, (0, 99) is skipped because class 0
  // marks an unused slot, and (31, 11) falls into the level gap.
  const int32_t hatchClasses[5] = {31, 0, 31, 0, 0};
  const uint16_t hatchLevels[5] = {5, 99, 11, 0, 0};
  std::memcpy(hatch.m4, hatchClasses, sizeof(hatchClasses));
  std::memcpy(hatch.m24, hatchLevels, sizeof(hatchLevels));
  hatches[1] = hatch;
  RuleLogCapture log;
  EXPECT_FALSE(mgr.CheckData(hatches));
  ASSERT_TRUE(AwaitRuleLog(log));
  // Both counts are 2, so the records come from the one bad pair and no other slot was reported.
  EXPECT_EQ(log.Count(L"Not Found CONT_DEF_PET_HATCH class<31> Level <11>"), 2);
  EXPECT_EQ(log.Count(L"Not Found CONT_DEF_PET_HATCH"), 2);
}

TEST_F(QdClassPetDefMgrTest, UpgradeCostsClassLimitsAndPetValues) {
  QdControlDefMgr& hub = Kt::TSingleton<QdControlDefMgr>::Instance();
  AddClass(41, 9041, 2, 4);
  AddClass(42, 9042, 2, 4);
  // GetPetUpgradeCost and FillPetInfo look in the hub, so the definitions are built there and not
  // in a local manager.
  ASSERT_TRUE(Build(hub.GetSubDefMgr()));
  const auto costOf = [](int32_t classNo, int16_t level) {
    QdItem_PetInfo pet;
    pet.SetClassKey(SClassKey{classNo, level});
    return GetPetUpgradeCost(&pet);
  };
  // The cost depends on pet type and grade: type 1 pays 10000 and 100000 for grades 0 and 1, type
  // 2 pays 30000 and 200000.
  EXPECT_EQ(costOf(30, 3), 10000);
  EXPECT_EQ(costOf(31, 3), 100000);
  EXPECT_EQ(costOf(40, 1), 30000);
  EXPECT_EQ(costOf(41, 1), 200000);
  EXPECT_EQ(costOf(42, 1), 0);  // grade 2
  // Level 2 of index 4 names ability row 2, which sets 819, and that alone brings the cost from
  // 30000 to 0.
  EXPECT_EQ(costOf(40, 2), 0);  // ability 819
  EXPECT_EQ(costOf(30, 99), 0);
  EXPECT_EQ(GetPetUpgradeCost(nullptr), 0);

  // Class 30 is of the same species as 31 but one grade short, so access is denied; 41 is another
  // species, which is a plain failure.
  EXPECT_EQ(CheckPetClassLimit(31, 31), 0);
  EXPECT_EQ(CheckPetClassLimit(31, 30), Kt::E_ACCESSDENIED);
  EXPECT_EQ(CheckPetClassLimit(31, 41), Kt::E_FAIL);
  EXPECT_EQ(CheckPetClassLimit(1, 52), 0);  // below 10 the species is not compared

  // Type 1 pets take the eight values of (group, level) into the extra
  // option slots.
  DefTables tables;
  // The key is value group 7, shared by classes 30 and 31, at level 5. Four types are followed by
  // their four levels, so slot 1 gets type 11 at level 1. The 0 in the third place does not shift
  // the fourth, which stays 14 at level 4.
  tabletest::At<6>(tables)[PetLevelKeyOf(7, 5)] = PetValueRowOf({11, 12, 0, 14, 1, 2, 3, 4});
  ASSERT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));
  QdClassPetDef def;
  ASSERT_TRUE(hub.GetSubDefMgr().GetDef(tagTypeValue{31, 5}, &def));
  SEnchantInfo info;
  ASSERT_TRUE(def.FillPetInfo(info));
  EXPECT_EQ(info.GetExtraOptionType(1), 11u);
  EXPECT_EQ(info.GetExtraOptionLevel(1), 1u);
  EXPECT_EQ(info.GetExtraOptionType(4), 14u);
  EXPECT_EQ(info.GetExtraOptionLevel(4), 4u);
  ASSERT_TRUE(hub.GetSubDefMgr().GetDef(tagTypeValue{31, 6}, &def));
  EXPECT_FALSE(def.FillPetInfo(info));  // no row
  ASSERT_TRUE(hub.GetSubDefMgr().GetDef(tagTypeValue{40, 1}, &def));
  EXPECT_FALSE(def.FillPetInfo(info));  // type 2
  // The hub outlives this test, so its pet definitions are removed again.
  hub.GetSubDefMgr().Clear();
}

}  // namespace

// The row's last three numbers are the parts a pet wears by default: the
// body (bit 4), then the parts of 0x200000 and 0x400000.
TEST_F(QdClassPetDefMgrTest, TheDefaultPartsAreTheLastThreeNumbersOfTheRow) {
  const vtest::Bytes bytes = vtest::HexBytes(
      "2A 00 00 00  46 23 00 00  02  03 00 00 00  00 00 00 00  00 00 00 00"
      "11 27 00 00  22 4E 00 00  33 75 00 00");
  Kt::Stream in;
  in.Push(bytes.data(), bytes.size());
  tagTblDefClassPet row;
  // The row is read from packet bytes because PetClassRowOf does not set the default parts; this
  // also checks the field order of the packet.
  ASSERT_TRUE(row.ReadFromPacket(in));
  classes_[tagTBL_KEY<int>(42)] = row;
  QdClassPetDefMgr mgr;
  ASSERT_TRUE(Build(mgr));
  QdClassPetDef def;
  ASSERT_TRUE(mgr.GetDef(tagTypeValue{42, 3}, &def));
  EXPECT_EQ(def.GetPetType(), 2);
  EXPECT_EQ(def.GetDefaultPart(0x4), 10001);
  EXPECT_EQ(def.GetDefaultPart(0x200000), 20002);
  EXPECT_EQ(def.GetDefaultPart(0x400000), 30003);
  // A position bit other than the three has no default part and gives 0.
  EXPECT_EQ(def.GetDefaultPart(0x8), 0);
}
