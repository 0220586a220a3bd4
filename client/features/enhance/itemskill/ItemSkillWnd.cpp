/*
 * Fills the item skill window from the equipment the player wears. A script call opens the window
 * and a refresh follows; the refresh gathers skill numbers from both containers, empties the list
 * and adds a row for each skill that has a description and is active. The list control is looked
 * up anew instead of being kept, and a failed lookup ends the step quietly.
 */
#include "client/features/enhance/itemskill/ItemSkillWnd.h"

#include <set>
#include <string>

#include "base/memory/TSingleton.h"
#include "client/script/LuaClass.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/content/ItemSetSkills.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/skills/CSkillDef.h"
#include "rules/tables/DefString.h"
#include "xui/manager/CXUI_Manager.h"
#include "xui/widgets/CXUI_Icon.h"
#include "xui/widgets/CXUI_List.h"

namespace ItemSkillWnd {
namespace {

const wchar_t* const kWindowId = L"SFRM_ITEM_SKILL";
constexpr uint8_t kEquipKinds[] = {7, 11};
constexpr uint16_t kItemSkillTextAbil = 53001;

// Takes null, so the result of a window lookup can be passed in unchecked.
XUI::CXUI_List* SkillList(XUI::CXUI_Wnd* pkWindow) {
  XUI::CXUI_Wnd* pkShadow = pkWindow ? pkWindow->GetControl(L"SFRM_SHADOW") : nullptr;
  return pkShadow ? dynamic_cast<XUI::CXUI_List*>(pkShadow->GetControl(L"LST_CHANNEL")) : nullptr;
}

const CSkillDef* SkillDef(int32_t iSkillNo) {
  return Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(iSkillNo);
}

// Without a string for the number the control keeps its present text.
void SetDefText(XUI::CXUI_Wnd* pkControl, int32_t iNumber) {
  const wchar_t* pcText = nullptr;
  if (pkControl && GetDefString(iNumber, pcText) && pcText) pkControl->VSetText(pcText);
}

void ClearItemSkillList() {
  // Call would open a closed window; RefreshItemSkillUI has already found it active by the time
  // this runs.
  XUI::CXUI_List* pkList = SkillList(XUI::CXUI_Manager::Instance().Call(kWindowId, false, std::wstring()));
  if (!pkList) return;
  pkList->ClearList();
  pkList->SetScrollValue(0);
}

void SetItemSkillIcon(XUI::CXUI_Wnd& kRow, const CSkillDef& kDef, int32_t iSkillNo) {
  XUI::CXUI_Wnd* pkFrame = kRow.GetControl(L"SFRM_ICON");
  auto* pkIcon = pkFrame ? dynamic_cast<XUI::CXUI_Icon*>(pkFrame->GetControl(L"Skill_Icon")) : nullptr;
  if (!pkIcon) return;
  // Starts from the icon's present record so that fields other than key and icon keep their
  // values.
  XUI::tagIconRecord kRecord = pkIcon->IconInfo();
  kRecord.key = static_cast<uint32_t>(iSkillNo);
  kRecord.icon = kDef.GetResNo();
  pkIcon->SetIconInfo(kRecord);
}

void SetItemSkillText(XUI::CXUI_Wnd& kRow, const CSkillDef& kDef, int32_t iTextNo) {
  XUI::CXUI_Wnd* pkText = kRow.GetControl(L"SFRM_TEXT");
  if (!pkText) return;
  SetDefText(pkText->GetControl(L"FRM_TEXT_TITLE"), kDef.GetNameNo());
  SetDefText(pkText->GetControl(L"FRM_TEXT_INFO"), iTextNo);
}

// The definition-string number of the skill's item-skill description; 0
// without a definition.
int32_t GetItemSkillTextNo(const CSkillDef* pkDef) { return pkDef ? pkDef->GetAbil(kItemSkillTextAbil) : 0; }

void SetItemSkillListItem(XUI::CXUI_Wnd& kRow, const CSkillDef& kDef, int32_t iSkillNo, int32_t iTextNo) {
  SetItemSkillIcon(kRow, kDef, iSkillNo);
  SetItemSkillText(kRow, kDef, iTextNo);
}

bool GrantedByItems(CUnit* pkPlayer, int32_t iSkillNo) {
  for (const uint8_t byKind : kEquipKinds) {
    if (ItemSet_IsSkillActive(pkPlayer, iSkillNo, byKind)) return true;
  }
  return false;
}

}  // namespace

void CallItemSkillUI() {
  if (XUI::CXUI_Manager::Instance().Call(kWindowId, false, std::wstring())) RefreshItemSkillUI();
}

void RefreshItemSkillUI() {
  CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (!SkillList(XUI::CXUI_Manager::Instance().FindActive(kWindowId)) || !pkPlayer) return;
  // The set drops the duplicate when both containers grant a skill, and its ascending order
  // becomes the order of the rows.
  std::set<int32_t> kSkills;
  for (const uint8_t byKind : kEquipKinds) ItemSet_CollectSkills(pkPlayer, kSkills, byKind);
  ClearItemSkillList();
  XUI::CXUI_List* pkList = SkillList(XUI::CXUI_Manager::Instance().FindActive(kWindowId));
  if (!pkList) return;
  for (const int32_t iSkillNo : kSkills) {
    const CSkillDef* pkDef = SkillDef(iSkillNo);
    const int32_t iTextNo = GetItemSkillTextNo(pkDef);
    // A missing definition also gives text number 0, so this check is what makes dereferencing
    // pkDef below valid.
    if (iTextNo == 0 || !GrantedByItems(pkPlayer, iSkillNo)) continue;
    XUI::tagListItem* pkItem = pkList->AddItem(std::wstring(), 0);
    if (pkItem && pkItem->pWnd) SetItemSkillListItem(*pkItem->pWnd, *pkDef, iSkillNo, iTextNo);
  }
}

void RegisterScript(lua_State* L) { lua_tinker::def(L, "CallItemSkillUI", &CallItemSkillUI); }

}  // namespace ItemSkillWnd
