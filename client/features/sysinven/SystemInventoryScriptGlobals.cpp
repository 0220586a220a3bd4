/*
 * Exposes the manager to the window scripts as four global functions that work on the shared
 * instance. Throwing items away only opens a question here; the request itself follows from the
 * box's yes.
 */
#include "client/features/sysinven/SystemInventoryScriptGlobals.h"

#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/sysinven/QdSystemInventoryMgr.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"

namespace {

constexpr int32_t kDropQuestionText = 400431;
// The box whose yes throws the window's items away.
constexpr int32_t kDropBoxType = 21;

QdSystemInventoryMgr& Mgr() { return QdSystemInventoryMgr::Instance(); }

void SendGetSystemInventory(uint32_t uiNo) { Mgr().RequestGetAll(uiNo); }

// No question is asked when its text does not take the number.
void DropSystemInventory(uint32_t uiNo) {
  // Players see numbers from 1, so window 0 is asked about as 1.
  const std::wstring kText = FormatTTWOrEmpty(kDropQuestionText, 0, static_cast<int32_t>(uiNo + 1));
  if (kText.empty()) return;
  // The box carries the unshifted number, because its yes is handed to the manager, which counts
  // from 0.
  ShowYesNoMsgBox(kText, Kt::GUID::NullData(), kDropBoxType, static_cast<int32_t>(uiNo), false);
}

void CheckSystemInventory() { Mgr().CheckSystemInventory(); }
void TimeOutSystemInventory(uint32_t uiNo) { Mgr().TimeOut(uiNo); }

}  // namespace

void RegisterSystemInventoryScript(lua_State* L) {
  using lua_tinker::def;
  def(L, "SendGetSystemInventory", &SendGetSystemInventory);
  def(L, "DropSystemInventory", &DropSystemInventory);
  def(L, "CheckSystemInventory", &CheckSystemInventory);
  def(L, "TimeOutSystemInventory", &TimeOutSystemInventory);
}
