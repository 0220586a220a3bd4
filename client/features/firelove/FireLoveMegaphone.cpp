/*
 * Turns a megaphone notice into a queued fire-love message. It finds or opens the window, builds a
 * record from the two names, the item's ability value and the current local time, and hands both
 * to QdFireLoveSMSMgr, which decides what is displayed.
 */
#include "client/features/firelove/FireLoveMegaphone.h"

#include "base/memory/TSingleton.h"
#include "base/util/ClockService.h"
#include "client/features/firelove/QdFireLoveSMSMgr.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/items/CItemDef.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const wchar_t* const kFireLoveWindow = L"FRM_EVT_FIRELOVE_MSG";
constexpr uint16_t kAbilFireLoveValue = 208;

}  // namespace

bool ShowFireLoveMegaphone(const std::wstring& kMessage, const std::wstring& kSecondName, int32_t iItemNo) {
  XUI::CXUI_Manager& kManager = XUI::CXUI_Manager::Instance();
  XUI::CXUI_Wnd* pkWindow = kManager.FindActive(kFireLoveWindow);
  if (pkWindow == nullptr) pkWindow = kManager.Activate(kFireLoveWindow, false, std::wstring());
  if (pkWindow == nullptr) return false;
  const CItemDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetItemDefMgr().GetDef(iItemNo);
  SFireLoveSMS kRecord;
  kRecord.kFirstName = kMessage;
  kRecord.kSecondName = kSecondName;
  // An item number without a definition does not stop the message; it is queued with the value 0.
  kRecord.iValue = pkDef != nullptr ? pkDef->GetAbil(kAbilFireLoveValue) : 0;
  kRecord.kReceived = Kt::ClockService::Current().LocalTime();
  return QdFireLoveSMSMgr::Instance().AddMessage(pkWindow, kRecord);
}
