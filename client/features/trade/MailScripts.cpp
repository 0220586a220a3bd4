/*
 * Connects the Lua scripts of the post window to the C++ code behind it. Most functions here only
 * unwrap the window handle and pass it on, either to the mail manager, which also holds the state,
 * or to PostWindow. CallPostUI and ClosePostUI frame a visit: the first stores the mailbox's GUID
 * in the manager, the second resets it. A script can use these names only after
 * RegisterMailScripts has run on its Lua state.
 */
#include "client/features/trade/MailScripts.h"

#include "client/features/trade/PostWindow.h"
#include "client/features/trade/QdMailMgr.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

// Fetched anew at each use, so nothing here keeps a pointer to the manager.
QdMailMgr& Mail() { return QdMailMgr::Instance(); }

int32_t GetNowMailCount() { return static_cast<int32_t>(Mail().GetPageLetterCount()); }
void PrevMailPage() { Mail().PrevMailPage(); }
void NextMailPage() { Mail().NextMailPage(); }
void MakeMailList(lwUIWnd kPost, bool bUncheck) { Mail().MakeMailList(kPost.GetWnd(), bUncheck); }
void DeleteMail() { Mail().DeleteCheckedMail(); }
void GetAnnex(lwUIWnd kLetter) { Mail().GetAnnex(kLetter.GetWnd()); }

// The manager's answer goes back to the script, which can tell from it whether the request was
// accepted; the same holds for mass mail.
bool ReqMailSend(lwUIWnd kWrite) { return Mail().SendMail(kWrite.GetWnd()); }
bool ReqMassMailSend(lwUIWnd kMass) { return Mail().SendMassMail(kMass.GetWnd()); }
void ReplyMail(lwUIWnd kLetter) { Mail().ReplyMail(kLetter.GetWnd()); }
void ClearPostSendItem() { Mail().SetPostSendItem(SItemPos(131, 0)); }

// The post window stays open near the player at the mailbox it was opened at.
void CallPostUI(lwGUID kPostBox) {
  // Stored before the window is called, so code that runs during the call already finds it. It
  // stays set even when no window comes up, until ClosePostUI or the next call.
  Mail().m_kPostBoxGuid = kPostBox.GetGUID();
  XUI::CXUI_Manager* pkManager = XUI::Globals().manager;
  // The binding is registered only after the manager has returned a window; a missing manager or a
  // failed call leaves nothing bound.
  if (pkManager != nullptr && pkManager->Call(L"SFRM_POST", false, L"") != nullptr) {
    TheUIScene().RegistPositionBoundWnd(L"SFRM_POST", L"CloseUI");
  }
}

// A default-built GUID replaces the stored one. The window itself is not closed here.
void ClosePostUI() { Mail().m_kPostBoxGuid = Kt::GUID(); }

// The row's place in the list is the letter's index on the page.
void OpenMail(lwUIWnd kRow) {
  // A handle without a window is ignored, because the index is read from the window. Rows built in
  // another order than the page's letters would open the wrong one.
  if (XUI::CXUI_Wnd* pkRow = kRow.GetWnd()) Mail().OpenMail(pkRow->BuildIndex(), pkRow);
}

// From here on the functions go to PostWindow rather than the manager. They exist because scripts
// pass a window handle, while PostWindow takes the window itself.
bool CanAddToMail(lwUIWnd kPage) { return PostWindow::CanAddToMail(kPage.GetWnd()); }
void CategoryBtnInit(lwUIWnd kTab) { PostWindow::CategoryBtnInit(kTab.GetWnd()); }
void CheckMassItem(lwUIWnd kButton) { PostWindow::CheckMassItem(kButton.GetWnd()); }
void DrawItemInPost(lwUIWnd kImage, int32_t iItemNo) { PostWindow::DrawItemInPost(kImage.GetWnd(), iItemNo); }
void OnCallItemInPostToolTip(lwUIWnd kImage) { PostWindow::OnCallItemInPostToolTip(kImage.GetWnd()); }
void DisplayMailSrcIcon(lwUIWnd kWnd) { PostWindow::DisplayMailSrcIcon(kWnd.GetWnd()); }
int32_t CheckedMailCount(lwUIWnd kPost) { return PostWindow::CheckedMailCount(kPost.GetWnd()); }
void InitMailUI(lwUIWnd kPost) { PostWindow::InitMailUI(kPost.GetWnd()); }

}  // namespace

void RegisterMailScripts(lua_State* L) {
  // The quoted names are what scripts call, and some differ from the C++ names, as with
  // REQ_MAIL_SEND. A C++ function can be renamed freely, but a changed string breaks the scripts
  // that use it.
  lua_tinker::def(L, "GetNowMailCount", &GetNowMailCount);
  lua_tinker::def(L, "PrevMailPage", &PrevMailPage);
  lua_tinker::def(L, "NextMailPage", &NextMailPage);
  lua_tinker::def(L, "MakeMailList", &MakeMailList);
  lua_tinker::def(L, "OpenMail", &OpenMail);
  lua_tinker::def(L, "DeleteMail", &DeleteMail);
  lua_tinker::def(L, "GetAnnex", &GetAnnex);
  lua_tinker::def(L, "REQ_MAIL_SEND", &ReqMailSend);
  lua_tinker::def(L, "ClearPostSendItem", &ClearPostSendItem);
  lua_tinker::def(L, "REQ_MASSMAIL_SEND", &ReqMassMailSend);
  lua_tinker::def(L, "ReplyMail", &ReplyMail);
  lua_tinker::def(L, "CallPostUI", &CallPostUI);
  lua_tinker::def(L, "ClosePostUI", &ClosePostUI);
  lua_tinker::def(L, "CanAddToMail", &CanAddToMail);
  lua_tinker::def(L, "CategoryBtnInit", &CategoryBtnInit);
  lua_tinker::def(L, "CheckMassItem", &CheckMassItem);
  lua_tinker::def(L, "DrawItemInPost", &DrawItemInPost);
  lua_tinker::def(L, "OnCallItemInPostToolTip", &OnCallItemInPostToolTip);
  lua_tinker::def(L, "DisplayMailSrcIcon", &DisplayMailSrcIcon);
  lua_tinker::def(L, "CheckedMailCount", &CheckedMailCount);
  lua_tinker::def(L, "InitMailUI", &InitMailUI);
  // These two are bound to PostWindow directly, without a wrapper above, so a change to their
  // parameters there changes what scripts must pass.
  lua_tinker::def(L, "REQ_MAIL_RECV", &PostWindow::ReqMailRecv);
  lua_tinker::def(L, "GetAnnexAll", &PostWindow::GetAnnexAll);
}
