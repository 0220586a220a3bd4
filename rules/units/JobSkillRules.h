#pragma once
// The job-skill questions of the windows: may the player use a job skill, a
// tool or a recipe book, do the materials fit a recipe, what can come out of
// it, is there room for it and is the player rested enough. They read the
// job-skill tables and the player's job-skill record and change nothing.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "base/util/HResult.h"
#include "rules/tables/TableNames.h"

class CUnit;
class QdControlUnit;
class QdInventory;

constexpr Kt::HRESULT E_JOBSKILL_NO_RECIPE = static_cast<Kt::HRESULT>(0x80004CAE);
constexpr Kt::HRESULT E_JOBSKILL_MATERIALS = static_cast<Kt::HRESULT>(0x80004CAF);
constexpr Kt::HRESULT E_JOBSKILL_SAVEIDX = static_cast<Kt::HRESULT>(0x80004CB2);
constexpr Kt::HRESULT E_JOBSKILL_FATIGUE = static_cast<Kt::HRESULT>(0x80004CB3);
constexpr Kt::HRESULT E_JOBSKILL_NO_ROOM = static_cast<Kt::HRESULT>(0x80004CB4);

// Material item number to the count offered.
using CONT_JS_MATERIAL = std::map<int32_t, int32_t>;
// Possible results, each with its weight.
using CONT_JS_RESULT = std::vector<std::pair<int32_t, tagTblDefTable184Elem>>;

// Job skills. A "player" is a unit with a job-skill record.
bool JobSkill_IsMainKind(int32_t kind);
int32_t JobSkill_GetKind(int32_t skillNo);
int32_t JobSkill_GetMainSkill(int32_t skillNo);
// The expertness of the main skill the skill needs; 0 without a row.
int32_t JobSkill_GetMainExpertness(int32_t skillNo);
// The first skill (in number order) of kind 2 tied to the main skill; 0 when none.
int32_t JobSkill_FindLinked(int32_t mainSkillNo);
// 7 without a player or a row for the skill; else 1 when held, 0 when not.
int32_t JobSkill_IsLearned(const CUnit* player, int32_t skillNo);
bool JobSkill_CanUse(const CUnit* player, int32_t skillNo);
// Learned skills (the unit's skill list) of the group (main or not) of a kind.
int32_t JobSkill_CountLearnedInGroup(QdControlUnit* unit, int32_t kind);
int32_t JobSkill_CountLearnedInGroupOf(QdControlUnit* unit, int32_t skillNo);
int32_t JobSkill_CountLearnedOfKind(QdControlUnit* unit, int32_t skillNo);
// The player's level check of a job skill: passes when either number is
// below 1 or the player holds the level; otherwise tells the player.
bool CheckJobSkillLevel(CUnit* player, int32_t skillNo, int32_t level);

// Tools.
const tagTblDefTable190* JobSkill_FindTool(int32_t itemNo);
bool JobSkill_IsTool(int32_t itemNo);
bool JobSkill_CanUseTool(const CUnit* player, int32_t itemNo);
// The player's job-skill levels reach the three needs of the tool kind's
// row; false without a row or a job-skill record.
bool JobSkill_MeetsToolLevels(const CUnit* player, int32_t toolKind);
// Whether the unit wears, in the worn kind given (7 or 11), a tool of the
// job skill; false for any other kind.
bool JobSkill_HasWornTool(CUnit* unit, int32_t skillNo, uint8_t kind);
// Whether the unit wears a tool of the job skill in either worn kind.
bool JobSkill_HasTool(CUnit* unit, int32_t skillNo);

// Save indices (recipe books).
bool JobSkill_IsSaveIdxOrNone(const CONT_DEF_JOBSKILL_SAVEIDX& table, int32_t saveIdx);
const tagTblDefJobSkillSaveIdx* JobSkill_FindSaveIdx(int32_t saveIdx);
bool JobSkill_CanUseSaveIdx(const CUnit* player, int32_t saveIdx);
Kt::HRESULT JobSkill_CheckSaveIdx(const CUnit* player, int32_t saveIdx);
bool JobSkill_IsBookItem(int32_t itemNo);
bool JobSkill_IsBookItem(int32_t itemNo, tagTblDefJobSkillSaveIdx& out);

// Materials and recipes.
bool JobSkill_IsMaterial(int32_t itemNo);
bool JobSkill_GetMaterial(int32_t itemNo, tagTblDefTable185& out);
int32_t JobSkill_GetMaterialValue56(int32_t itemNo);
// Appends the list value of every listed material of the kind and at least
// the grade; true when the list is not empty.
bool JobSkill_ListMaterials(int32_t materialKind, int32_t lowestGrade, std::vector<int32_t>& out);
int32_t JobSkill_SumMaterialPoints(const QdInventory* inven, const CONT_JS_MATERIAL& materials);
bool JobSkill_GetRecipe(int32_t recipeNo, tagTblDefTable193& out);
int32_t JobSkill_GetResultGroup(int32_t recipeNo);
int32_t JobSkill_GetFatigueCost(int32_t recipeNo);
int32_t JobSkill_GetRecipeValue84(int32_t recipeNo);
int32_t JobSkill_GetResultTotal(int32_t recipeNo);
// Whether the materials, all held in the bags, fill every slot of the recipe
// exactly.
Kt::HRESULT JobSkill_CheckMaterials(const QdInventory* inven, int32_t recipeNo, const CONT_JS_MATERIAL& materials);
Kt::HRESULT JobSkill_CheckFatigue(const CUnit* player, int32_t recipeNo);
// The results the material points leave, weighted to the recipe's total;
// cut tells whether results past the total were dropped.
void JobSkill_BuildResults(int32_t recipeNo, int32_t points, CONT_JS_RESULT& out, bool& cut);
Kt::HRESULT JobSkill_GetResults(const QdInventory* inven, int32_t recipeNo, const CONT_JS_MATERIAL& materials,
                                CONT_JS_RESULT& out, bool& cut);
// Whether every possible result has a free slot in its inventory type.
Kt::HRESULT JobSkill_CheckResultRoom(const QdInventory* inven, int32_t recipeNo, const CONT_JS_MATERIAL& materials);
