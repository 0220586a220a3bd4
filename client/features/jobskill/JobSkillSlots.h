#pragma once
// What the two job-skill lists share: the local player, the entry slots
// "FRM_ITEM" + n of a window's "SFRM_ITEM_SHADOW" and its page label.
#include <cstdint>
#include <string>

class CUnit;
struct tagTblDefJobSkillSaveIdx;
namespace XUI {
class CXUI_Wnd;
}

CUnit* JobSkillPlayerUnit();
XUI::CXUI_Wnd* JobSkillSlot(XUI::CXUI_Wnd* pkShadow, int32_t n);
// The entry's book item in the slot; the icon's custom data is the save
// index in the crafting list and the icon's resource number in the
// gathering list.
void FillJobSkillSlot(XUI::CXUI_Wnd* pkSlot, int32_t iSaveIdx, const tagTblDefJobSkillSaveIdx& kEntry, bool bDoable,
                      bool bCrafting);
// Shows the window; empties its first slots up to the first missing one,
// labels it "0/0" and goes back to page 1.
void ResetJobSkillSlots(const std::wstring& kWindowId, int32_t iSlots);
void SetJobSkillPageLabel(XUI::CXUI_Wnd* pkWindow, int32_t iPage, int32_t iPages);
