/*
 * Exposes the couple features to Lua as free functions. Script arguments arrive as plain values or
 * in wrappers such as lwGUID, lwWString and lwUIWnd; the functions here unwrap them and pass the
 * call on to the manager, CoupleRequests or the talk, icon and window classes.
 * RegisterCoupleScript binds them to their script names, and InstallCouple hands it to the script
 * registrations. No state is kept here.
 */
#include "client/features/couple/CoupleScriptGlobals.h"

#include "base/text/TextConvert.h"
#include "client/features/couple/CoupleItemIcon.h"
#include "client/features/couple/CoupleRequests.h"
#include "client/features/couple/CoupleWindow.h"
#include "client/features/couple/QdClientCoupleMgr.h"
#include "client/features/couple/SweetHeartNpcTalk.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/script/lwWString.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/lwUIWnd.h"
#include "engine/system/NiLogger.h"
#include "xui/base/CXUI_Wnd.h"

namespace {

QdClientCoupleMgr& Mgr() { return QdClientCoupleMgr::Instance(); }

bool IamHaveCouple() { return Mgr().IamHaveCouple(); }
bool IsSweetHeart() { return Mgr().IsSweetHeart(); }
// The flags are passed on as numbers: true becomes 1 and false 0.
void Send_AnsCouple(lwGUID kRequester, bool bAccept, bool bKind) {
  QdClientCoupleMgr::Send_AnsCouple(kRequester.GetGUID(), bAccept ? 1 : 0, bKind ? 1 : 0);
}
void Couple_FindNextPage() { Mgr().FindNextPage(); }
void Couple_FindPrevPage() { Mgr().FindPrevPage(); }
void CheckSweetHeartQuestTime() { Mgr().CheckSweetHeartQuestTime(); }
void CoupleSweetHeartUI() { Mgr().CoupleSweetHeartUI(); }
// The request functions from here on drop the bool result, so a script cannot tell a sent request
// from a refused one; the player learns of a failed couple check through the message box in
// CoupleRequests.
void Send_ReqFind() { CoupleRequests::Send_ReqFind(); }
void Send_ReqCoupleByGuid(lwGUID kTarget, bool bFlag) { CoupleRequests::Send_ReqCoupleByGuid(kTarget.GetGUID(), bFlag); }
void Send_ReqCoupleByName(lwWString kName, bool bFlag) {
  CoupleRequests::Send_ReqCoupleByName(kName.GetWString(), bFlag);
}
void Send_BreakCouple() { CoupleRequests::Send_BreakCouple(); }
void Send_WarpCouple() { CoupleRequests::Send_WarpCouple(); }
void ReqBreakCouple() { CoupleRequests::ReqBreakCouple(); }
void ReqWarpCouple() { CoupleRequests::ReqWarpCouple(); }
void Send_ReqSweetHeartQuestByGuid(int32_t iNumber) { CoupleRequests::Send_ReqSweetHeartQuestByGuid(iNumber); }
void Send_AnsSweetHeartQuest(lwGUID kRequester, bool bAccept, int32_t iNumber) {
  CoupleRequests::Send_AnsSweetHeartQuest(kRequester.GetGUID(), bAccept ? 1 : 0, iNumber);
}
void SweetHeartQuestCompleteBtn(int32_t iNumber) { CoupleRequests::SweetHeartQuestCompleteBtn(iNumber); }
void OnSelectSendMarry(int32_t iAmount) { CoupleRequests::OnSelectSendMarry(iAmount); }
void OnSelectSendMoney(int32_t iAmount) { CoupleRequests::OnSelectSendMoney(iAmount); }
void SetMarryState(int32_t iState) { CoupleRequests::SetMarryState(iState); }
void SetMarryTotalMoney() { CoupleRequests::SetMarryTotalMoney(); }
// An absent text argument is an empty text.
std::wstring Wide(const char* pcText) { return pcText != nullptr ? UNI(pcText) : std::wstring(); }
// The GUID comes as a plain C string that may be null, so it goes through Wide and the talk code
// gets an empty text instead.
void SweetHeartNPC_TalkCall(int32_t iTextNo, const char* pcNpcGuid) {
  SweetHeartNpcTalk::SweetHeartNPC_TalkCall(iTextNo, Wide(pcNpcGuid));
}
// The two names are unwrapped from lwWString; only the GUID text needs the null check in Wide.
void SweetHeartVillageNPC_TalkCall(lwWString kName1, lwWString kName2, const char* pcNpcGuid) {
  SweetHeartNpcTalk::SweetHeartVillageNPC_TalkCall(kName1.GetWString(), kName2.GetWString(), Wide(pcNpcGuid));
}
// The tooltip of the item whose number the window holds, at the window.
void CallCoupleWarpItemToolTip(lwUIWnd kWindow) {
  const XUI::CXUI_Wnd* pkControl = kWindow.GetWnd();
  if (pkControl == nullptr) {
    NiLogger(8, "kControl is NULL");
    return;
  }
  int32_t iItemNo = 0;
  // Reads back the int32_t that CoupleItemIcon::CoupleDrawItem stored with SetCustomData, so type
  // and size must stay the same on both sides. When the copy fails no tooltip is shown.
  if (!pkControl->CopyCustomDataTo(&iItemNo, sizeof(iItemNo))) return;
  const POINT3INT kLocation = pkControl->TotalLocation();
  UIScriptServices().ShowItemNoToolTip(iItemNo, POINT2(kLocation.x, kLocation.y));
}
// A null window needs no check here: the dynamic_cast in CoupleItemIcon yields null for it and the
// draw returns at once.
void CoupleDrawItem(lwUIWnd kWindow, int32_t iItemNo, bool bShowCount) {
  CoupleItemIcon::CoupleDrawItem(kWindow.GetWnd(), iItemNo, bShowCount);
}
void UpdateCoupleUI(lwUIWnd kTab) { CoupleWindow::UpdateCoupleUI(kTab.GetWnd()); }

}  // namespace

// The quoted names are what scripts call, so changing one breaks the scripts that use it, while
// the C++ functions behind them can be renamed freely.
void RegisterCoupleScript(lua_State* L) {
  using lua_tinker::def;
  def(L, "IamHaveCouple", &IamHaveCouple);
  def(L, "IsSweetHeart", &IsSweetHeart);
  def(L, "Send_AnsCouple", &Send_AnsCouple);
  def(L, "Couple_FindNextPage", &Couple_FindNextPage);
  def(L, "Couple_FindPrevPage", &Couple_FindPrevPage);
  def(L, "CheckSweetHeartQuestTime", &CheckSweetHeartQuestTime);
  def(L, "CoupleSweetHeartUI", &CoupleSweetHeartUI);
  def(L, "Send_ReqFind", &Send_ReqFind);
  def(L, "Send_ReqCoupleByGuid", &Send_ReqCoupleByGuid);
  def(L, "Send_ReqCoupleByName", &Send_ReqCoupleByName);
  def(L, "Send_BreakCouple", &Send_BreakCouple);
  def(L, "Send_WarpCouple", &Send_WarpCouple);
  def(L, "ReqBreakCouple", &ReqBreakCouple);
  def(L, "ReqWarpCouple", &ReqWarpCouple);
  // This getter and the next are bound directly, since they have no arguments to unwrap and their
  // int32_t result goes straight to the script.
  def(L, "GetMyCoupleMapNo", &CoupleRequests::GetMyCoupleMapNo);
  def(L, "GetMyCouplePlayTime", &CoupleRequests::GetMyCouplePlayTime);
  def(L, "Send_ReqSweetHeartQuestByGuid", &Send_ReqSweetHeartQuestByGuid);
  def(L, "Send_AnsSweetHeartQuest", &Send_AnsSweetHeartQuest);
  def(L, "SweetHeartQuestCompleteBtn", &SweetHeartQuestCompleteBtn);
  def(L, "OnSelectSendMarry", &OnSelectSendMarry);
  def(L, "OnSelectSendMoney", &OnSelectSendMoney);
  def(L, "SetMarryState", &SetMarryState);
  def(L, "SetMarryTotalMoney", &SetMarryTotalMoney);
  def(L, "UpdateCoupleUI", &UpdateCoupleUI);
  def(L, "CoupleDrawItem", &CoupleDrawItem);
  def(L, "CallCoupleWarpItemToolTip", &CallCoupleWarpItemToolTip);
  def(L, "SweetHeartNPC_TalkCall", &SweetHeartNPC_TalkCall);
  def(L, "SweetHeartVillageNPC_TalkCall", &SweetHeartVillageNPC_TalkCall);
}
