#pragma once
// What the crafting window's parts share: the open window, showing one of
// its controls, and the units of its rows.
#include <cstdint>

namespace XUI {
class CXUI_Wnd;
}

// The material needs of a recipe.
constexpr int32_t kJobSkillNeeds = 4;
// Expertness is kept in ten-thousandths of a shown point.
constexpr int32_t kJobSkillExpertnessUnit = 10000;

// "SFRM_JL3_ITEM_CREATE" when active, else null.
XUI::CXUI_Wnd* ActiveJobSkillCreateWindow();
void ShowJobSkillControl(XUI::CXUI_Wnd* pkParent, const wchar_t* pwcID, bool bShow);
