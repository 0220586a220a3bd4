#pragma once
// Script functions of the character window's pet page: the dead or summoned
// state line, the skill icons of the pet's class and level, and the
// balloon of the pet's idle action.
#include <cstdint>

#include "client/script/lwPoint2.h"
#include "client/uiscript/lwUIWnd.h"

struct lua_State;

namespace PetPageScripts {

// The page given, else the open "CharInfo" window's FRM_PET_INFO.
void DrawTextToPetState(lwUIWnd window);
// Each ICN_SKILL<i> of the page's FRM_SKILL goes to "UI_RefreshSkillIconPet"
// with its skill, icon and locked flag; every icon is locked without a pet.
void UI_RefreshPetSkillUI(lwUIWnd window);
// The IMG_BALLOON of the visible pet page: its cell first when shown.
void SetPetIdleBalloon(bool hide, int32_t cell);
// The caption of an equipment slot of the open pet page: empty while the
// slot holds an item, else the text of what goes there.
void DrawPetCostumeSlotLabel(bool filled, int32_t slot);
// The status tooltip (its first kind) of a summoned pet of type 1 or 2.
void CallPetStatusToolTip(int32_t kind, lwPoint2 point);

void RegisterScript(lua_State* L);

}  // namespace PetPageScripts
