/*
 * Keeps fire-love messages in arrival order and draws the front one into the window. The front
 * stays queued while it is shown, so AddMessage redraws it rather than the newcomer, and
 * ShowRemain must pop it before showing its successor.
 */
#include "client/features/firelove/QdFireLoveSMSMgr.h"

#include "client/script/InterfaceText.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t* const kWindowId = L"FRM_EVT_FIRELOVE_MSG";
constexpr int32_t kReceivedText = 790573;
constexpr size_t kTextUnits = 260;

}  // namespace

QdFireLoveSMSMgr& QdFireLoveSMSMgr::Instance() {
  static QdFireLoveSMSMgr s_kInstance;
  return s_kInstance;
}

bool QdFireLoveSMSMgr::AddMessage(XUI::CXUI_Wnd* pkWindow, const SFireLoveSMS& kMessage) {
  if (pkWindow == nullptr) return false;
  // The message stays queued even when Fill then returns false, so a false result does not mean it
  // was dropped.
  m_kQueue.push_back(kMessage);
  return Fill(*pkWindow);
}

bool QdFireLoveSMSMgr::ShowRemain() {
  if (!m_kQueue.empty()) m_kQueue.pop_front();
  // After the last message the window is left open with its old text; only Clear closes it.
  if (m_kQueue.empty()) return false;
  XUI::CXUI_Wnd* pkWindow = XUI::CXUI_Manager::Instance().Activate(kWindowId, false, L"");
  return pkWindow != nullptr && Fill(*pkWindow);
}

void QdFireLoveSMSMgr::Clear() {
  m_kQueue.clear();
  XUI::CXUI_Manager::Instance().Close(kWindowId);
}

bool QdFireLoveSMSMgr::Fill(XUI::CXUI_Wnd& kWindow) const {
  if (m_kQueue.empty()) return false;
  const SFireLoveSMS& kShown = m_kQueue.front();
  // Set before the name controls are looked up, so a form lacking them still gets the alive time.
  kWindow.SetAliveTime(static_cast<uint32_t>(kShown.iValue));
  XUI::CXUI_Wnd* pkBoy = kWindow.GetControl(L"FRM_BOY_NAME");
  XUI::CXUI_Wnd* pkGirl = kWindow.GetControl(L"FRM_GIRL_NAME");
  if (pkBoy == nullptr || pkGirl == nullptr) return false;
  pkBoy->VSetText(kShown.kFirstName);
  pkGirl->VSetText(kShown.kSecondName);
  // The time field is optional, unlike the two names: without it the message still counts as
  // shown.
  if (XUI::CXUI_Wnd* pkTime = kWindow.GetControl(L"SFRM_RECV_TIME")) {
    const win32::SYSTEMTIME& kAt = kShown.kReceived;
    pkTime->VSetText(FormatTTWOrEmpty(kReceivedText, kTextUnits, int32_t{kAt.wHour}, int32_t{kAt.wMinute},
                                      int32_t{kAt.wSecond}));
  }
  return true;
}
