/*
 * Exposes the list, crafting and history functions to Lua as globals. The wrappers for the two
 * list windows work on one shared page and gather type: paging asks for a neighbouring page,
 * choosing a type starts again at page 1, and closing either window puts both values back to page
 * 1 and type 0. The wrappers for the crafting window unwrap the script's window handle and hand on
 * the call.
 */
#include "client/features/jobskill/JobSkillItemScripts.h"

#include "client/features/jobskill/JobSkillCreateCycle.h"
#include "client/features/jobskill/JobSkillCreateWindow.h"
#include "client/features/jobskill/JobSkillHistory.h"
#include "client/features/jobskill/JobSkillItemLists.h"
#include "client/features/jobskill/JobSkillNeedSlots.h"
#include "client/script/LuaClass.h"
#include "client/script/lwWString.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/QdWorld.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

void SetSelectedTypeText(const wchar_t* pwcWindowId, const lwWString& kText) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(pwcWindowId);
  XUI::CXUI_Wnd* pkLabel = pkWindow != nullptr ? pkWindow->GetControl(L"SFRM_JOB_SELECT_SHADOW") : nullptr;
  if (pkLabel != nullptr) pkLabel->VSetText(kText.GetWString());
}

// Passes false for the filter, so the window opens with the undoable entries listed too. The type
// picker is filled only once a page was shown.
void ScriptCallJobSkillItemUI() {
  if (ShowJobSkillItemPage(g_iJobSkillPage, g_iJobSkillGatherType, false)) FillJobSkillItemTypeList();
}

void ScriptCloseJobSkillItemUI() {
  XUI::CXUI_Manager::Instance().Close(L"SFRM_JOB_SKILL_ITEM");
  g_iJobSkillPage = 1;
  g_iJobSkillGatherType = 0;
}

// A page that cannot be shown closes the gathering window.
bool ShowGatherPageOrClose(int32_t iPage) {
  if (ShowJobSkillItemPage(iPage, g_iJobSkillGatherType, JobSkillItemOnlyLearnChecked())) return true;
  ScriptCloseJobSkillItemUI();
  return false;
}

// Past the end the page is limited to the last: on page 3 of 3 this asks for 4 and shows 3 again.
bool ScriptJobSkillItemNextPage() { return ShowGatherPageOrClose(g_iJobSkillPage + 1); }

bool ScriptJobSkillItemBeforePage() {
  // Going back from page 1 asks for 2 - 1 = 1 and so shows page 1 again; page 0 would be refused
  // and would close the window.
  if (g_iJobSkillPage == 1) g_iJobSkillPage = 2;
  return ShowGatherPageOrClose(g_iJobSkillPage - 1);
}

void ScriptSetGatherType(lwWString kText, int32_t iType) {
  SetSelectedTypeText(L"SFRM_JOB_SKILL_ITEM", kText);
  g_iJobSkillGatherType = iType;
  // The slots are emptied first because a type with no entries makes ShowJobSkillItemPage return
  // before it touches the window. Its result is ignored, so the window stays open, unlike when
  // paging.
  ResetJobSkillItemSlots();
  ShowJobSkillItemPage(1, iType, JobSkillItemOnlyLearnChecked());
}

// Takes the filter state from the script instead of reading the check button, and stays on the
// current page if the filtered list still reaches it, else shows the last one.
void ScriptLearnFilterJobSkillItem(bool bOnly) { ShowJobSkillItemPage(g_iJobSkillPage, g_iJobSkillGatherType, bOnly); }

void ScriptCallJobSkill3ItemUI() {
  ShowJobSkill3SelectPage(g_iJobSkillPage, g_iJobSkillGatherType);
  // The picker is filled even when no page could be shown, so the player can still choose another
  // type.
  FillJobSkill3TypeList();
}

void ScriptCloseJobSkill3ItemUI() {
  XUI::CXUI_Manager::Instance().Close(L"SFRM_JL3_ITEM_SELECT");
  g_iJobSkillPage = 1;
  g_iJobSkillGatherType = 0;
}

bool ScriptJobSkillItem3NextPage() { return ShowJobSkill3SelectPage(g_iJobSkillPage + 1, g_iJobSkillGatherType); }

bool ScriptJobSkillItem3BeforePage() {
  if (g_iJobSkillPage == 1) g_iJobSkillPage = 2;
  return ShowJobSkill3SelectPage(g_iJobSkillPage - 1, g_iJobSkillGatherType);
}

void ScriptJobSkillItem3SetGatherType(lwWString kText, int32_t iType) {
  SetSelectedTypeText(L"SFRM_JL3_ITEM_SELECT", kText);
  g_iJobSkillGatherType = iType;
  ResetJobSkill3SelectSlots();
  ShowJobSkill3SelectPage(1, iType);
}

void ScriptJobSkillItem3ShowSelectItemList() { ShowJobSkill3SelectPage(g_iJobSkillPage, g_iJobSkillGatherType); }

// Stores the filter alone; the list changes when a page is shown next, for instance through
// ScriptJobSkillItem3ShowSelectItemList.
void ScriptJobSkillItem3FilterOnlyLearn(bool bOnly) { g_bJS3OnlyLearn = bOnly; }

void ScriptSetJobSkill3CreateItem(lwUIWnd kWnd, int32_t iSaveIdx) { SetJobSkill3CreateItem(kWnd.GetWnd(), iSaveIdx); }
void ScriptUpdateJobSkill3NeedUI(lwUIWnd kWnd, int32_t iRecipeNo) { UpdateJobSkill3NeedUI(kWnd.GetWnd(), iRecipeNo); }
void ScriptSetResItemSlot(lwUIWnd kWnd, bool bUp) { JobSkillItem3SetResItemSlot(kWnd.GetWnd(), bUp); }
void ScriptFullResItemSlot(lwUIWnd kWnd) { JobSkillItem3FullResItemSlot(kWnd.GetWnd()); }
void ScriptClearResItemSlot(lwUIWnd kWnd) { JobSkillItem3ClearResItemSlot(kWnd.GetWnd()); }
void ScriptOnHistoryItemChangePage(lwUIWnd kWnd, int32_t iStep) { OnHistoryItemChangePage(kWnd.GetWnd(), iStep); }
void ScriptDoActionCreateItem(lwUIWnd kWnd) { JobSkillItem3DoActionCreateItem(kWnd.GetWnd()); }
void ScriptJobSkillItem3Tick(lwUIWnd kWnd) { JobSkillItem3Tick(kWnd.GetWnd()); }

void ScriptUpdateSendCreateItem(lwUIWnd kWnd) {
  // The frame time comes from the world, so without one the update is skipped.
  if (const QdWorld* pkWorld = QdWorld::GetWorld()) JobSkillItem3UpdateSendCreateItem(kWnd.GetWnd(), pkWorld->GetFrameTime());
}

}  // namespace

// The strings are the names scripts call, so renaming one breaks the scripts that use it, while
// the C++ names can change freely. IsJobSkill3Learn and JobSkillItem3SelectMakeItem take no window
// handle and are bound without a wrapper.
void RegisterJobSkillItemScript(lua_State* L) {
  lua_tinker::def(L, "CallJobSkillItemUI", &ScriptCallJobSkillItemUI);
  lua_tinker::def(L, "JobSkillItem_NextPage", &ScriptJobSkillItemNextPage);
  lua_tinker::def(L, "JobSkillItem_BeforePage", &ScriptJobSkillItemBeforePage);
  lua_tinker::def(L, "CloseJobSkillItemUI", &ScriptCloseJobSkillItemUI);
  lua_tinker::def(L, "SetGatherType", &ScriptSetGatherType);
  lua_tinker::def(L, "LearnFilter_JobSkillItem", &ScriptLearnFilterJobSkillItem);
  lua_tinker::def(L, "CallJobSkill3ItemUI", &ScriptCallJobSkill3ItemUI);
  lua_tinker::def(L, "CloseJobSkill3ItemUI", &ScriptCloseJobSkill3ItemUI);
  lua_tinker::def(L, "JobSkillItem3_NextPage", &ScriptJobSkillItem3NextPage);
  lua_tinker::def(L, "JobSkillItem3_BeforePage", &ScriptJobSkillItem3BeforePage);
  lua_tinker::def(L, "JobSkillItem3_SetGatherType", &ScriptJobSkillItem3SetGatherType);
  lua_tinker::def(L, "JobSkillItem3_ShowSelectItemList", &ScriptJobSkillItem3ShowSelectItemList);
  lua_tinker::def(L, "JobSkillItem3_FilterOnlyLearn", &ScriptJobSkillItem3FilterOnlyLearn);
  lua_tinker::def(L, "IsJobSkill3Learn", &IsJobSkill3Learn);
  lua_tinker::def(L, "JobSkillItem3_SelectMakeItem", &JobSkillItem3SelectMakeItem);
  lua_tinker::def(L, "SetJobSkill3CreateItem", &ScriptSetJobSkill3CreateItem);
  lua_tinker::def(L, "UpdateJobSkill3NeedUI", &ScriptUpdateJobSkill3NeedUI);
  lua_tinker::def(L, "JobSkillItem3_SetResItemSlot", &ScriptSetResItemSlot);
  lua_tinker::def(L, "JobSkillItem3_FullResItemSlot", &ScriptFullResItemSlot);
  lua_tinker::def(L, "JobSkillItem3_ClearResItemSlot", &ScriptClearResItemSlot);
  lua_tinker::def(L, "OnHistoryItemChangePage", &ScriptOnHistoryItemChangePage);
  lua_tinker::def(L, "JobSkillItem3_DoActionCreateItem", &ScriptDoActionCreateItem);
  lua_tinker::def(L, "JobSkillItem3_Tick", &ScriptJobSkillItem3Tick);
  lua_tinker::def(L, "JobSkillItem3_UpdateSendCreateItem", &ScriptUpdateSendCreateItem);
}
