#pragma once
// The job-skill windows' world for tests: the list and crafting windows,
// the save-index, job-skill, recipe and material tables, book and material
// items with their names, a player with a job-skill record and the script
// state with the job-skill item functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/script/QdTextLookup.h"
#include "client/world/actions/tests/PlayerPilotRegistry.h"
#include "rules/tables/Records164To208.h"
#include "rules/units/tests/FakeJobSkillRecord.h"

namespace XUI {
class CXUI_Wnd;
}

namespace jobskilltest {

// A save-index entry: its first skill and the expertness it asks, listed or
// not, and its recipe.
struct SEntry {
  int32_t iSaveIdx;
  int32_t iSkillNo;
  int32_t iExpertness;
  int32_t iListed = 1;
  int32_t iRecipeNo = 0;
};

// A material: item, grade, group, never offered or not.
struct SMaterial {
  int32_t iItemNo;
  int32_t iGrade;
  int32_t iGroup;
  int32_t iUnlisted = 0;
};

// Job skills: 100 gathers (type 1), 200 and 400 craft (types 2 and 4), 300
// gathers type 10, 500 gathers type 5 and has no name. Recipes are table
// rows of their number and needs, each naming the result row of its own
// number, whose total rate the totals give.
void FillJobSkillTables(const std::vector<SEntry>& kEntries,
                        const std::vector<std::pair<int32_t, std::vector<RecipeMaterial>>>& kRecipes = {},
                        const std::vector<SMaterial>& kMaterials = {},
                        const std::vector<std::pair<int32_t, int32_t>>& kRateTotals = {},
                        const std::vector<std::pair<int32_t, std::vector<tagTblDefTable184Elem>>>& kResults = {});
// Skill 100's definition, named by text 100.
void DefineGatherSkill();

class JobSkillTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  static void Run(const std::string& kText);
  static std::string Global(const char* pcName);
  static XUI::CXUI_Wnd* Window(const wchar_t* pwcId);
  // Puts pieces of an item into the first bag's slot.
  void Hold(int32_t iItemNo, uint16_t usCount, uint8_t bySlot);

  JobSkillPlayer player;
  actiontest::PlayerPilot pilot;
  actiontest::PlayerRegistry registry;
  QdTextLookup texts;
};

}  // namespace jobskilltest
