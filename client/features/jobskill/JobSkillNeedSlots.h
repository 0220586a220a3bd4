#pragma once
// One need frame "FRM_NEED_SLOT" + i of the crafting window: its source
// slots filled from the bags, its line of held and needed pieces, its add
// and remove buttons and the three count changes of the scripts.
#include <cstdint>

struct RecipeMaterial;
struct SItemPos;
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
// A bag stack of the slot's material put into a source slot of a grade
// need: a stack the need can take whole is registered; of a larger one the
// excess is split off first (the player actor's item creation), and the
// stack left comes into the slot when it arrives. False when the slot does
// not take it.
bool JobSkillItem3DropSourceStack(XUI::CXUI_Wnd* pkSourceIcon, const SItemPos& kStack);
// The split stack arrived at the position: need frame n's source slot m of
// the open crafting window registers it.
void ShowJobSkillCreatedStack(int32_t iNeedSlot, int32_t iSourceSlot, const SItemPos& kPos);
