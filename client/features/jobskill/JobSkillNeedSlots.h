#pragma once
// One need frame "FRM_NEED_SLOT" + i of the crafting window: its source
// slots filled from the bags, its line of held and needed pieces, its add
// and remove buttons and the three count changes of the scripts.
#include <cstdint>

struct RecipeMaterial;
namespace XUI {
class CXUI_Wnd;
}

void FillNeedSlot(XUI::CXUI_Wnd* pkFrame, const RecipeMaterial& kNeed);
void SetNeedSlotText(XUI::CXUI_Wnd* pkFrame, const RecipeMaterial& kNeed);
void UpdateSourceButtons(XUI::CXUI_Wnd* pkFrame, const RecipeMaterial& kNeed);
// The source slots of a frame: the X count of its "BLD_SRC_SLOT".
int32_t SourceSlotCount(XUI::CXUI_Wnd* pkFrame);
XUI::CXUI_Wnd* SourceSlot(XUI::CXUI_Wnd* pkFrame, int32_t j);
XUI::CXUI_Wnd* SourceIcon(XUI::CXUI_Wnd* pkSlot);
// The source frame's registration, one up or down.
void JobSkillItem3SetResItemSlot(XUI::CXUI_Wnd* pkSourceFrame, bool bUp);
void JobSkillItem3FullResItemSlot(XUI::CXUI_Wnd* pkSourceIcon);
void JobSkillItem3ClearResItemSlot(XUI::CXUI_Wnd* pkSourceIcon);
