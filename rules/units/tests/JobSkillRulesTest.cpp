/*
 * Runs the job-skill rules against small tables built in memory and compares their answers with
 * values worked out by hand. The fixture's constructor fills the shared table manager and the item
 * definitions, and its destructor clears them, so a test starts from the same rows whatever ran
 * before it. A test then sets the player's expertness, class or fatigue, or puts items into an
 * inventory, and calls the JobSkill_ functions. Those take table keys rather than rows, so the
 * numbers in a test have meaning only through the rows set up in the constructor.
 */
#include "rules/units/JobSkillRules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/memory/TSingleton.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/defs/tests/AbilRowOf.h"
#include "rules/items/QdInventory.h"
#include "rules/tables/tests/TableSlotsUtil.h"
#include "rules/units/tests/FakeJobSkillRecord.h"
#include "testing/Fixture.h"

namespace {

// Job skills: 100 a main skill; 101 and 103 tied to 100 (101 needs 30 of
// it); 200 of a kind outside the main group.
tagTblDefTable188 JobSkillRowOf(int32_t kind, int32_t mainSkillNo, int32_t mainExpertness) {
  tagTblDefTable188 row;
  row.kind = kind;
  row.mainSkillNo = mainSkillNo;
  row.mainExpertness = mainExpertness;
  return row;
}

// The list value joins kind and grade into one number, so kind 5 at grade 3 becomes 5003. The
// material list test expects exactly that number back.
tagTblDefTable185 MaterialRowOf(int32_t kind, int32_t grade, int32_t points, int32_t unlisted = 0) {
  tagTblDefTable185 row;
  row.listValue = kind * 1000 + grade;
  row.materialKind = kind;
  row.grade = grade;
  row.pointsPerPiece = points;
  row.unlisted = unlisted;
  return row;
}

// The slots are written from index 0 without a bound check, so a caller must not pass more of them
// than row.material can hold.
tagTblDefTable193 RecipeRowOf(std::initializer_list<RecipeMaterial> slots, int32_t resultGroup = 0,
                              int32_t fatigue = 0) {
  tagTblDefTable193 row;
  int s = 0;
  for (const RecipeMaterial& slot : slots) row.material[s++] = slot;
  row.resultGroup = resultGroup;
  row.fatigue = fatigue;
  return row;
}

// Result entries as (item number, value, weight).
using JobSkillResultEntries = std::vector<std::array<int32_t, 3>>;

// The total is passed apart from the entries because the two need not agree: the cases use weights
// that add up to less than the total as well as to more.
tagTblDefTable184 ResultRowOf(int32_t total, const JobSkillResultEntries& entries) {
  tagTblDefTable184 row;
  row.totalWeight = total;
  for (const auto& [itemNo, value, weight] : entries) {
    tagTblDefTable184Elem entry;
    entry.resultItemNo = itemNo;
    entry.f2 = value;
    entry.weight = weight;
    row.results.push_back(entry);
  }
  return row;
}

// One way the material points and the total shape a recipe's results.
struct JobSkillResultCase {
  JobSkillResultEntries entries;
  int32_t total;
  // Taken off the weights from the front. With 60 points the weights 50, 30, 20 lose 50 and then
  // 10, leaving 20 and 20; the last is then raised by 60 to 80 so that the sum is 100.
  int32_t points;
  std::vector<int32_t> weights;  // what is left, in order
  // Set when an entry is dropped because the total is already used up. Lowering an entry does not
  // set it (70 and 50 become 70 and 30), nor does spending one with points.
  bool cut;
};

// The constructor and the result test both walk this one static list, so an index names the same
// case in both. Adding a case needs no other change.
const std::vector<JobSkillResultCase>& JobSkillResultCases() {
  static const std::vector<JobSkillResultCase> cases = {
      // The first is spent, the second lowered, the last raised to the total.
      {{{501, 1, 50}, {502, 1, 30}, {503, 1, 20}}, 100, 60, {20, 80}, false},
      {{{501, 1, 70}, {502, 1, 50}}, 100, 0, {70, 30}, false},
      {{{501, 1, 70}, {502, 1, 50}, {503, 1, 10}}, 100, 0, {70, 30}, true},
      // Lowered to nothing, the entry goes itself.
      {{{501, 1, 100}, {502, 1, 50}}, 100, 0, {100}, true},
      // Everything spent: the last comes back with its own weight.
      {{{501, 1, 10}, {502, 1, 20}}, 100, 500, {100}, false},
      {{{501, 1, 10}, {502, 0, 20}}, 100, 500, {}, false},
      {{{501, 1, 40}}, 0, 0, {}, true},
  };
  return cases;
}

// Case i is stored as recipe 50 + i and as result group 50 + i. The seven cases take 50 to 56,
// clear of recipes 1 to 3 and result group 10.
constexpr int32_t kJobSkillFirstCaseRecipe = 50;

// Holds the definition maps, a bag inventory and a player for one test. GoogleTest builds a new
// object for each TEST_F, so expertness or items set in one test do not reach the next, while the
// singletons behind it have to be emptied by hand.
class JobSkillRulesTest : public ::testing::Test {
 protected:
  JobSkillRulesTest() {
    DefTables tables;
    auto& skills = tabletest::At<188>(tables);
    skills[tagTBL_KEY<int>(100)] = JobSkillRowOf(1, 0, 0);
    skills[tagTBL_KEY<int>(101)] = JobSkillRowOf(2, 100, 30);
    skills[tagTBL_KEY<int>(103)] = JobSkillRowOf(2, 100, 0);
    skills[tagTBL_KEY<int>(200)] = JobSkillRowOf(3, 0, 0);

    auto& tools = tabletest::At<190>(tables);
    // Tools 900 and 901 ask for the same skill at the same level and differ just in the type. That
    // way a different answer from JobSkill_CanUseTool can come from the type alone.
    tools[tagTBL_KEY<int>(900)].toolType = 10;
    tools[tagTBL_KEY<int>(900)].need[0] = {101, 0};
    tools[tagTBL_KEY<int>(901)].toolType = 30;
    tools[tagTBL_KEY<int>(901)].need[0] = {101, 0};
    tools[tagTBL_KEY<int>(902)].need[0] = {100, 10};
    // Slot 1 is left empty between the two needs. A check that stopped at the first empty pair
    // would miss this one and pass a player with levels 10 and 4.
    tools[tagTBL_KEY<int>(902)].need[2] = {101, 5};

    auto& saveIdx = tabletest::At<186>(tables);
    saveIdx[5].need[0] = {100, 10};
    saveIdx[5].bookItemNo = 700;
    saveIdx[5].usable = 1;
    // Copied out before 6 and 7 are inserted, so the source row does not depend on a reference
    // into a table that is growing.
    const auto first = saveIdx[5];
    saveIdx[6] = first;
    // Index 6 asks for the same expertness as 5. With 10 in skill 100 its pair is met, so a
    // refusal can come from this flag alone.
    saveIdx[6].usable = 0;
    saveIdx[7] = first;
    saveIdx[7].need[0] = {101, 0};  // the tied skill needs 30 of skill 100

    auto& materials = tabletest::At<185>(tables);
    materials[100] = MaterialRowOf(5, 3, 10);
    materials[101] = MaterialRowOf(5, 1, 7);
    // Grade 4 would put this row into a list from grade 2 up, so its absence there shows the
    // unlisted mark at work. The mark does not keep item 102 from filling a class slot.
    materials[102] = MaterialRowOf(5, 4, 1, 1);
    // One offer of INT32_MAX pieces at INT32_MAX points is just under 2^62. Two still fit a signed
    // 64-bit sum but three pass 2^63, so the sum has to be capped on the way and not just at the
    // end.
    for (int32_t itemNo = 110; itemNo <= 112; ++itemNo) materials[itemNo] = MaterialRowOf(9, 1, INT32_MAX);

    auto& recipes = tabletest::At<193>(tables);
    // A direct slot: exactly three pieces of item 100.
    recipes[1] = RecipeRowOf({{100, 0, 3}});
    // A class slot: two pieces of material kind 5 at grade 2 or above.
    recipes[2] = RecipeRowOf({{5, 2, 2}});
    recipes[3] = RecipeRowOf({{100, 0, 1}, {5, 2, 1}}, 10, 40);
    auto& results = tabletest::At<184>(tables);
    results[10] = ResultRowOf(100, {{600, 1, 60}, {601, 1, 40}});
    for (size_t i = 0; i < JobSkillResultCases().size(); ++i) {
      const JobSkillResultCase& c = JobSkillResultCases()[i];
      const int32_t number = kJobSkillFirstCaseRecipe + static_cast<int32_t>(i);
      // These recipes have no material slots. The result test passes the points in directly, so no
      // material is needed to reach them.
      recipes[number] = RecipeRowOf({}, number);
      results[number] = ResultRowOf(c.total, c.entries);
    }
    // An ASSERT_ macro returns from its function and cannot be used in a constructor. A failed
    // fill is therefore reported here, but the rest of the constructor and the test still run.
    EXPECT_TRUE(tabletest::Fill(Kt::TSingleton<CTableDataManager>::Instance(), tables));

    // Materials are bag items counted in amounts; result 601 goes into inventory type 1 and
    // result 600 into type 99, which no inventory has.
    AddItemDef(100, 1);
    AddItemDef(101, 1);
    // Item 104 can be held but has no material row, while 102 has a material row but no item
    // definition. The material tests use both gaps.
    AddItemDef(104, 1);
    AddItemDef(600, 99);
    AddItemDef(601, 1);
    // Must follow the last AddItemDef call, since the definitions are built from the two maps
    // filled there.
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Build(items_, abils_);
  }
  // The managers outlive the fixture, so rows left in them would be visible to whatever test runs
  // next in the same process.
  ~JobSkillRulesTest() override {
    Kt::TSingleton<CTableDataManager>::Instance().Clear();
    Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().Clear();
  }

  // The item number also serves as the ability row number, which ties the two maps together with
  // one key. Ability 5015 carries the inventory type that the result room check depends on.
  void AddItemDef(int32_t itemNo, int32_t invenType) {
    tagTblDefItem row;
    row.m0[0] = itemNo;
    row.abilRows[0] = itemNo;
    items_[tagTBL_KEY<int>(itemNo)] = row;
    abils_[tagTBL_KEY<int>(itemNo)] = AbilRowOf<tagTblDefItemAbil>(itemNo, {{5015, invenType}, {5014, 100000000}});
  }

  // Puts a stack into inventory type 1. Give each call in a test its own slot. A failing ASSERT_
  // leaves just this helper, so the calling test goes on without the item.
  void Hold(int32_t itemNo, uint16_t count, uint8_t slot) {
    QdBase_Item item;
    item.SetItemNo(itemNo);
    item.SetCount(count);
    QdBaseItemContainer* container = nullptr;
    ASSERT_EQ(inventory_.GetContainer(1, container), 0);
    ASSERT_EQ(container->AddItemDirect(item, SItemPos(1, slot)), 0);
  }

  CItemDefMgr::CONT_ROW items_;
  CItemDefMgr::CONT_ABIL_ROW abils_;
  // Separate from the player's own inventory. Hold fills this one for the material and room
  // checks, while the worn tool test places its item through player.GetInven().
  QdInventory inventory_;
  JobSkillPlayer player_;
};

TEST_F(JobSkillRulesTest, SkillsAnswerFromTheirRows) {
  EXPECT_TRUE(JobSkill_IsMainKind(1));
  EXPECT_TRUE(JobSkill_IsMainKind(21));
  EXPECT_FALSE(JobSkill_IsMainKind(2));
  EXPECT_EQ(JobSkill_GetKind(101), 2);
  EXPECT_EQ(JobSkill_GetMainSkill(101), 100);
  EXPECT_EQ(JobSkill_GetKind(999), 0);
  // Both 101 and 103 name 100 as their main skill; the lower number is the one returned.
  EXPECT_EQ(JobSkill_FindLinked(100), 101);
  EXPECT_EQ(JobSkill_FindLinked(200), 0);

  // Expertness above zero is what counts as learned: 5 gives 1, while the untouched skill 200
  // gives 0.
  player_.record.expertness[100] = 5;
  EXPECT_EQ(JobSkill_IsLearned(&player_, 100), 1);
  EXPECT_EQ(JobSkill_IsLearned(&player_, 200), 0);
  // Unknown skill or no player: 7, not "not learned".
  EXPECT_EQ(JobSkill_IsLearned(&player_, 999), 7);
  EXPECT_EQ(JobSkill_IsLearned(nullptr, 100), 7);
}

TEST_F(JobSkillRulesTest, MainSkillsNeedAClassAboveFourTiedSkillsTheMainExpertness) {
  // Well above zero, so in the loop below the class is the one thing that can refuse the skill.
  player_.record.expertness[100] = 50;
  for (int32_t classNo = 1; classNo <= 4; ++classNo) {
    player_.SetClass(classNo);
    EXPECT_FALSE(JobSkill_CanUse(&player_, 100)) << classNo;
  }
  player_.SetClass(5);
  EXPECT_TRUE(JobSkill_CanUse(&player_, 100));
  player_.record.expertness[100] = 0;
  EXPECT_FALSE(JobSkill_CanUse(&player_, 100));

  // Class 1 was refused the main skill above, yet 101 depends just on the expertness of 100: 29 is
  // refused and 30 is enough. The expertness of 101 itself stays unset throughout.
  player_.SetClass(1);
  player_.record.expertness[100] = 29;
  EXPECT_FALSE(JobSkill_CanUse(&player_, 101));
  player_.record.expertness[100] = 30;
  EXPECT_TRUE(JobSkill_CanUse(&player_, 101));
  EXPECT_FALSE(JobSkill_CanUse(nullptr, 101));
  EXPECT_FALSE(JobSkill_CanUse(&player_, 999));
}

TEST_F(JobSkillRulesTest, MainAndSubToolsServeEveryoneOtherToolsTheirSkill) {
  EXPECT_TRUE(JobSkill_IsTool(900));
  EXPECT_FALSE(JobSkill_IsTool(100));
  EXPECT_TRUE(JobSkill_CanUseTool(&player_, 900));
  // Nothing is learned yet. Tool 901 goes through skill 101, which wants 30 in skill 100, so it
  // opens up once that value is set below.
  EXPECT_FALSE(JobSkill_CanUseTool(&player_, 901));
  player_.record.expertness[100] = 30;
  EXPECT_TRUE(JobSkill_CanUseTool(&player_, 901));
  EXPECT_FALSE(JobSkill_CanUseTool(nullptr, 900));
  EXPECT_FALSE(JobSkill_CanUseTool(&player_, 902));
}

// Tool 900 serves skill 101 and 901 too; 100 is no tool at all.
TEST_F(JobSkillRulesTest, OnlyAToolWornInAWornKindServesItsSkill) {
  struct Case {
    uint8_t kind;
    int32_t itemNo;
    int32_t skillNo;
    bool inThatKind;
  };
  // Kinds 7 and 11 are the worn ones. The failing rows each break one condition: a skill the tool
  // does not serve, an item that is no tool, and a proper tool lying in the bag instead of being
  // worn.
  const Case cases[] = {
      {7, 900, 101, true},  {11, 901, 101, true}, {7, 900, 103, false},
      {7, 100, 101, false}, {1, 900, 101, false},
  };
  for (const Case& c : cases) {
    // The kind is widened to int because a uint8_t would be streamed as a character.
    SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << ", item " << c.itemNo << ", skill " << c.skillNo);
    // A new player for each case, so a tool placed by an earlier case cannot satisfy a later one.
    JobSkillPlayer player;
    QdBase_Item item;
    item.SetItemNo(c.itemNo);
    item.SetCount(1);
    ASSERT_EQ(player.GetInven()->AddItemDirect(item, SItemPos(c.kind, 3)), 0);
    EXPECT_EQ(JobSkill_HasWornTool(&player, c.skillNo, c.kind), c.inThatKind);
    EXPECT_EQ(JobSkill_HasTool(&player, c.skillNo), c.inThatKind);
    // Asks the other worn kind, which is empty, so a tool found there would mean that the kind
    // argument is ignored.
    EXPECT_FALSE(JobSkill_HasWornTool(&player, c.skillNo, c.kind == 7 ? 11 : 7));
  }
  EXPECT_FALSE(JobSkill_HasTool(nullptr, 101));
}

// A tool kind's row asks up to three job-skill levels; each must be held.
TEST_F(JobSkillRulesTest, AToolKindsLevelsAreMetOnlyWhenEachIsHeld) {
  // Level 10 with 5 meets tool 902 exactly, and one less on either side fails. Tool 900 asks for
  // level 0, which a player with nothing meets, while 903 has no row and fails however high the
  // levels are.
  const struct {
    int32_t first, second, kind;
    bool met;
  } cases[] = {
      {10, 5, 902, true}, {9, 5, 902, false}, {10, 4, 902, false}, {0, 0, 900, true}, {50, 50, 903, false},
  };
  for (const auto& c : cases) {
    player_.record.expertness[100] = c.first;
    player_.record.expertness[101] = c.second;
    EXPECT_EQ(JobSkill_MeetsToolLevels(&player_, c.kind), c.met) << c.first << " " << c.second << " " << c.kind;
  }
  EXPECT_FALSE(JobSkill_MeetsToolLevels(nullptr, 902));
}

TEST_F(JobSkillRulesTest, SaveIndicesNeedTheirExpertnessAndTheUsableFlag) {
  const CONT_DEF_JOBSKILL_SAVEIDX& table = Kt::TSingleton<CTableDataManager>::Instance().Table<186>();
  // Zero and negative numbers stand for no save index and are accepted without a row. A positive
  // number must be in the table.
  EXPECT_TRUE(JobSkill_IsSaveIdxOrNone(table, 0));
  EXPECT_TRUE(JobSkill_IsSaveIdxOrNone(table, -3));
  EXPECT_TRUE(JobSkill_IsSaveIdxOrNone(table, 5));
  EXPECT_FALSE(JobSkill_IsSaveIdxOrNone(table, 8));

  // Skill 100 is a main skill, so JobSkill_CheckSaveIdx can succeed for index 5 just with a class
  // above 4.
  player_.SetClass(5);
  player_.record.expertness[100] = 9;
  EXPECT_FALSE(JobSkill_CanUseSaveIdx(&player_, 5));
  EXPECT_EQ(JobSkill_CheckSaveIdx(&player_, 5), E_JOBSKILL_SAVEIDX);
  player_.record.expertness[100] = 10;
  EXPECT_TRUE(JobSkill_CanUseSaveIdx(&player_, 5));
  EXPECT_EQ(JobSkill_CheckSaveIdx(&player_, 5), Kt::S_OK);
  EXPECT_FALSE(JobSkill_CanUseSaveIdx(&player_, 6));
  // Met pairs, but the first skill is not usable yet.
  EXPECT_TRUE(JobSkill_CanUseSaveIdx(&player_, 7));
  EXPECT_EQ(JobSkill_CheckSaveIdx(&player_, 7), E_JOBSKILL_SAVEIDX);
  // An index without a row is a plain failure, kept apart from E_JOBSKILL_SAVEIDX, which means
  // that the row exists but its conditions are not met.
  EXPECT_EQ(JobSkill_CheckSaveIdx(&player_, 8), Kt::E_FAIL);
  EXPECT_EQ(JobSkill_CheckSaveIdx(nullptr, 5), Kt::E_FAIL);

  tagTblDefJobSkillSaveIdx row;
  EXPECT_TRUE(JobSkill_IsBookItem(700, row));
  // Indices 5, 6 and 7 all carry book 700. The value 10 rules out the row of 7, whose first pair
  // asks for 0.
  EXPECT_EQ(row.need[0].expertness, 10);
  EXPECT_FALSE(JobSkill_IsBookItem(701));
}

TEST_F(JobSkillRulesTest, MaterialListsTakeTheKindFromTheGradeUpAndOnlyListedRows) {
  std::vector<int32_t> list;
  EXPECT_TRUE(JobSkill_ListMaterials(5, 2, list));
  // From kind 5, item 101 falls out at grade 1 and item 102 as unlisted, which leaves 100 with its
  // list value.
  EXPECT_EQ(list, std::vector<int32_t>({5003}));
  list.clear();
  EXPECT_FALSE(JobSkill_ListMaterials(6, 0, list));
  // 3 x 10 + 2 x 7 = 44; item 104 has no material row and adds nothing. The inventory is empty
  // here, so the sum does not depend on what is held.
  EXPECT_EQ(JobSkill_SumMaterialPoints(&inventory_, {{100, 3}, {101, 2}, {104, 9}}), 44);
  EXPECT_EQ(JobSkill_SumMaterialPoints(nullptr, {{100, 3}}), 0);
  // Three offers of the most pieces at the most points stop at the top.
  EXPECT_EQ(JobSkill_SumMaterialPoints(&inventory_, {{110, INT32_MAX}, {111, INT32_MAX}, {112, INT32_MAX}}),
            INT32_MAX);
}

TEST_F(JobSkillRulesTest, ADirectSlotIsFilledByExactlyItsCount) {
  // Five are held, so offering four fails because the slot wants exactly three, not for lack of
  // pieces.
  Hold(100, 5, 0);
  const std::pair<int32_t, Kt::HRESULT> cases[] = {
      {3, Kt::S_OK}, {4, E_JOBSKILL_MATERIALS}, {2, E_JOBSKILL_MATERIALS}, {-1, Kt::E_FAIL}};
  for (const auto& [count, expected] : cases) {
    EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 1, {{100, count}}), expected) << count;
  }
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 9, {{100, 3}}), E_JOBSKILL_NO_RECIPE);
  EXPECT_EQ(JobSkill_CheckMaterials(nullptr, 1, {{100, 3}}), Kt::E_FAIL);
}

TEST_F(JobSkillRulesTest, AClassSlotTakesItsKindFromItsGradeUp) {
  Hold(100, 5, 0);
  Hold(101, 5, 1);
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 2, {{100, 2}}), Kt::S_OK);
  // Five of 101 are held and the count fits; its grade 1 is below the slot's 2.
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 2, {{101, 2}}), E_JOBSKILL_MATERIALS);
}

TEST_F(JobSkillRulesTest, MaterialsNotHeldFillNothingAndOnesWithoutARowTakeThePreviousRow) {
  Hold(100, 2, 0);
  Hold(104, 5, 1);
  // The offer matches the slot's count, but just two are in the bag.
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 1, {{100, 3}}), E_JOBSKILL_MATERIALS);
  // 104 has no material row: the row of 100 before it (kind 5, grade 3)
  // stands in and fills the class slot.
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 3, {{100, 1}, {104, 1}}), Kt::S_OK);
  // First in the list, it has an empty row (kind 0), which fits no slot of kind 5.
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 2, {{104, 2}}), E_JOBSKILL_MATERIALS);
  // One offer is not split over two slots: two pieces of 100 do not serve as one for the direct
  // slot and one for the class slot, although the item would fit either.
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 3, {{100, 2}}), E_JOBSKILL_MATERIALS);
}

// Only what fills a slot is counted against the bags; the last material
// offered is checked like the others.
TEST_F(JobSkillRulesTest, OnlyMaterialsTakenBySlotsMustBeHeld) {
  Hold(100, 3, 0);
  // Item 999 fills no slot, so it does not matter that none is held. With a negative count, as in
  // the last check, the same spare offer fails the whole call.
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 1, {{100, 3}, {999, 4}}), Kt::S_OK);
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 3, {{100, 1}, {102, 1}}), E_JOBSKILL_MATERIALS)
      << "102 fills the class slot but is not held";
  EXPECT_EQ(JobSkill_CheckMaterials(&inventory_, 1, {{100, 3}, {999, -1}}), Kt::E_FAIL);
}

TEST_F(JobSkillRulesTest, ResultsAreSpentByThePointsAndFittedToTheTotal) {
  for (size_t i = 0; i < JobSkillResultCases().size(); ++i) {
    const JobSkillResultCase& c = JobSkillResultCases()[i];
    CONT_JS_RESULT results;
    // Starts as the opposite of the expected value, so a call that never writes the flag fails the
    // case.
    bool cut = !c.cut;
    JobSkill_BuildResults(kJobSkillFirstCaseRecipe + static_cast<int32_t>(i), c.points, results, cut);
    std::vector<int32_t> weights;
    for (const auto& [weight, entry] : results) weights.push_back(weight);
    EXPECT_EQ(weights, c.weights) << "case " << i;
    EXPECT_EQ(cut, c.cut) << "case " << i;
  }
  CONT_JS_RESULT results;
  bool cut = true;
  // There is no recipe 9. The flag goes in as true and must come back false, so it is written on
  // this path too.
  JobSkill_BuildResults(9, 0, results, cut);
  EXPECT_TRUE(results.empty());
  EXPECT_FALSE(cut);
  // Takes the recipe number: recipe 3 leads to result group 10, whose total is 100.
  EXPECT_EQ(JobSkill_GetResultTotal(3), 100);
}

TEST_F(JobSkillRulesTest, FatigueAndResultRoom) {
  player_.record.fatigueCapacity = 100;
  player_.record.fatigueUsed = 60;
  // Recipe 3 costs 40. 60 + 40 just reaches the capacity of 100 and passes; 61 + 40 goes over it.
  EXPECT_EQ(JobSkill_CheckFatigue(&player_, 3), Kt::S_OK);
  player_.record.fatigueUsed = 61;
  EXPECT_EQ(JobSkill_CheckFatigue(&player_, 3), E_JOBSKILL_FATIGUE);
  EXPECT_EQ(JobSkill_CheckFatigue(nullptr, 3), Kt::E_FAIL);

  // 100 points spend result 600; 601 is left and its type has room.
  EXPECT_EQ(JobSkill_CheckResultRoom(&inventory_, 3, {{100, 10}}), Kt::S_OK);
  // No points: 600 remains too, and its type has none.
  EXPECT_EQ(JobSkill_CheckResultRoom(&inventory_, 3, {}), E_JOBSKILL_NO_ROOM);
  CONT_JS_RESULT results;
  bool cut = false;
  ASSERT_EQ(JobSkill_GetResults(&inventory_, 3, {{100, 5}}, results, cut), Kt::S_OK);
  ASSERT_EQ(results.size(), 2u);
  // Five pieces of item 100 give 50 points, which lower the 60 of result 600 to 10; 601 stays, so
  // there are two results.
  EXPECT_EQ(results[0].first, 10);
  EXPECT_EQ(JobSkill_GetResults(nullptr, 3, {}, results, cut), Kt::E_FAIL);
}

TEST_F(JobSkillRulesTest, LearnedSkillsCountByGroupAndKind) {
  CSkillDefMgr::CONT_ROW skillRows;
  for (int32_t skillNo : {100, 101, 103, 200}) {
    tagTblDefSkill row;
    row.m0 = skillNo;
    row.m4 = 1;
    row.m77 = 1;
    row.m96[2] = skillNo;
    skillRows[tagTBL_KEY<int>(skillNo)] = row;
  }
  CSkillDefMgr& skillDefs = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr();
  skillDefs.Build(skillRows, {});
  // Skill 103 is left out on purpose: below it serves just to name its group and kind, without
  // being counted.
  for (int32_t skillNo : {100, 101, 200}) player_.GetMySkill().AddSkill(skillNo, 0);

  EXPECT_EQ(JobSkill_CountLearnedInGroup(&player_, 11), 1);
  // Skills 101 and 200 are of kinds 2 and 3 and still count together here, while
  // JobSkill_CountLearnedOfKind takes kind 2 alone and finds 101.
  EXPECT_EQ(JobSkill_CountLearnedInGroup(&player_, 2), 2);
  EXPECT_EQ(JobSkill_CountLearnedInGroupOf(&player_, 103), 2);
  EXPECT_EQ(JobSkill_CountLearnedOfKind(&player_, 103), 1);
  EXPECT_EQ(JobSkill_CountLearnedInGroupOf(&player_, 999), 0);
  EXPECT_EQ(JobSkill_CountLearnedInGroup(nullptr, 1), 0);
  // The fixture's destructor clears the tables and item definitions but not the skill definitions.
  // An ASSERT_ added above this line would skip the clearing when it fails.
  skillDefs.Clear();
}

TEST_F(JobSkillRulesTest, ALevelCheckThatFailsTellsThePlayer) {
  player_.record.expertness[100] = 4;
  // Skill 0 or level 0 asks for nothing and passes. These two and the exact match 4 against 4 must
  // not send a packet.
  EXPECT_TRUE(CheckJobSkillLevel(&player_, 0, 9));
  EXPECT_TRUE(CheckJobSkillLevel(&player_, 100, 0));
  EXPECT_TRUE(CheckJobSkillLevel(&player_, 100, 4));
  EXPECT_TRUE(player_.sent.empty());
  EXPECT_FALSE(CheckJobSkillLevel(&player_, 100, 5));
  ASSERT_EQ(player_.sent.size(), 1u);
  const Kt::Stream& packet = player_.sent[0].first;
  // The last eight bytes are the skill and the level asked for as little-endian 32-bit values: 64
  // 00 00 00 is 100 and 05 00 00 00 is 5.
  EXPECT_EQ(vtest::Bytes(packet.Data().begin(), packet.Data().end()),
            vtest::HexBytes("3E 4E  03 00  64 00 00 00  05 00 00 00"));
  EXPECT_EQ(player_.sent[0].second, 0x1u) << "to the player's own client";
}

}  // namespace
