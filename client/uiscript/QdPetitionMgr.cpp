/*
 * Handles the petition window's exchange with the server. RequestPetitionCount asks how many
 * petitions were used, and OnPetitionCount opens the window with the number left or says that none
 * are. SendPetition sends the text, after which OnPetitionResult closes the window and reports the
 * outcome, or OnPetitionError shows an error.
 */
#include "client/uiscript/QdPetitionMgr.h"

#include <string>

#include "base/text/Stream.h"
#include "base/text/TextConvert.h"
#include "client/script/InterfaceText.h"
#include "client/script/ScriptCall.h"
#include "client/ui/QdTextTable.h"
#include "client/uiscript/QdUIScriptServices.h"
#include "client/uiscript/UIWindowGlobals.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

constexpr uint16_t kPetitionPacket = 50605;
constexpr uint16_t kPetitionCountPacket = 50607;
constexpr const wchar_t* kPetitionWindow = L"SFRM_PETITIONDLG";

void ShowCommonMsgBox(const std::wstring& kText) { CallScript("CommonMsgBox", MB(kText).c_str(), 1, 0); }

}  // namespace

QdPetitionMgr& QdPetitionMgr::Instance() {
  static QdPetitionMgr s_kInstance;
  return s_kInstance;
}

bool QdPetitionMgr::RequestPetitionCount() {
  Kt::GUID kMember;
  // Nothing is sent unless both the player and the member GUID are there.
  if (!UIScriptServices().PlayerUnit() || !UIScriptServices().PlayerMemberGuid(kMember)) return false;
  Kt::Stream kPacket(kPetitionCountPacket);
  kPacket.Push(kMember);
  return UIScriptServices().SendPacket(kPacket);
}

bool QdPetitionMgr::SendPetition(const std::wstring& kTitle, const std::wstring& kNote) {
  Kt::GUID kMember;
  CUnit* pkPlayer = UIScriptServices().PlayerUnit();
  if (!pkPlayer || !UIScriptServices().PlayerMemberGuid(kMember)) return false;
  Kt::Stream kPacket(kPetitionPacket);
  // The pushes set the packet's field order: member, player name, title, note.
  kPacket.Push(kMember);
  kPacket.Push(pkPlayer->GetName());
  kPacket.Push(kTitle);
  kPacket.Push(kNote);
  return UIScriptServices().SendPacket(kPacket);
}

bool QdPetitionMgr::OnPetitionCount(int32_t iUsed) {
  // Wide enough for any count the server sends, a negative one included.
  const int64_t iLeft = int64_t{MAX_PETITIONS} - iUsed;
  // Having used exactly MAX_PETITIONS leaves 0, which gets the message and no window.
  if (iLeft <= 0) {
    ShowCommonMsgBox(TTW(NONE_LEFT_TEXT));
    return true;
  }
  // Opened before the lookup below, which searches the active windows; false means the window or
  // its text control was not found.
  UIWindowGlobals::CallUI("SFRM_PETITIONDLG", false, nullptr);
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindActive(kPetitionWindow);
  XUI::CXUI_Wnd* pkFrame = pkWindow ? pkWindow->GetControl(L"SFRM_COLOR4") : nullptr;
  XUI::CXUI_Wnd* pkText = pkFrame ? pkFrame->GetControl(L"SFRM_REMAINDER_TEXT") : nullptr;
  if (!pkText) return false;
  pkText->VSetText(std::to_wstring(iLeft));
  return true;
}

bool QdPetitionMgr::OnPetitionResult(int32_t iValue) {
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().FindOpen(kPetitionWindow);
  // A result that arrives with the window closed shows no message.
  if (!pkWindow) return false;
  pkWindow->VClose();
  std::wstring kText;
  QdTextTable::FormatText(kText, SENT_TEXT, iValue);
  ShowCommonMsgBox(kText);
  return true;
}

void QdPetitionMgr::OnPetitionError() { ShowCommonMsgBox(TTW(ERROR_TEXT)); }
