#pragma once
// The crafting window "SFRM_JL3_ITEM_CREATE": the selected entry, its
// recipe's four material needs (compacted to the front), the source slots
// the player registers materials into, and the arrows and OK button that
// tell whether the registered materials satisfy the recipe.
#include <cstdint>

#include "client/features/jobskill/SJobSkillSourceItem.h"
#include "rules/tables/Records164To208.h"
#include "rules/units/JobSkillRules.h"

namespace XUI {
class CXUI_Wnd;
}

// The selected recipe, needs compacted; recipe number 0: none.
extern tagTblDefTable193 g_kJS3Recipe;
// A creation was sent and its result is shown.
extern bool g_bJS3Busy;

int32_t JS3RecipeNo();
// The needs whose item and count are both set, moved to the front.
tagTblDefTable193 CompactRecipe(const tagTblDefTable193& kRow);
// Checks the entry (warnings 799811, 799812, 799810) and selects it into
// the open crafting window.
void JobSkillItem3SelectMakeItem(int32_t iSaveIdx);
void SetJobSkill3CreateItem(XUI::CXUI_Wnd* pkWindow, int32_t iSaveIdx);
void UpdateJobSkill3NeedUI(XUI::CXUI_Wnd* pkWindow, int32_t iRecipeNo);
bool CollectSourceItems(XUI::CXUI_Wnd* pkWindow, CONT_JS_SOURCE_ITEM& kOut);
// The registered materials by item, the counts of one item added up.
CONT_JS_MATERIAL RegisteredMaterials(XUI::CXUI_Wnd* pkWindow);
void ResetNeedSlots(XUI::CXUI_Wnd* pkWindow);
// After an inventory change: need lines, arrows and OK anew.
void RefreshNeedSlots();
bool IsCreateAnimationPlaying();
void UpdateCreateArrows(XUI::CXUI_Wnd* pkWindow);
