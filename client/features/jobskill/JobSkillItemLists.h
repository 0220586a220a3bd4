#pragma once
// The two job-skill list windows over the save-index table: the gathering
// list "SFRM_JOB_SKILL_ITEM" (six entries a page) and the crafting selection
// "SFRM_JL3_ITEM_SELECT" (as many a page as its slot builder makes), each
// with its gather-type picker. Both are rebuilt from the tables, the
// player's expertness and the filters on every call; the page and the type
// filter are shared by both windows and outlive them.
#include <cstdint>

extern int32_t g_iJobSkillPage;
extern int32_t g_iJobSkillGatherType;
extern bool g_bJS3OnlyLearn;

// Whether a page was shown.
bool ShowJobSkillItemPage(int32_t iPage, int32_t iGatherType, bool bOnlyDoable);
bool ShowJobSkill3SelectPage(int32_t iPage, int32_t iGatherType);
// Empty the slots and go back to page 1.
void ResetJobSkillItemSlots();
void ResetJobSkill3SelectSlots();
void FillJobSkillItemTypeList();
void FillJobSkill3TypeList();
// The check state of the gathering window's "only what I can do" button.
bool JobSkillItemOnlyLearnChecked();
// Some crafting skill is usable by the player.
bool IsJobSkill3Learn();
