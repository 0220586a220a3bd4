/*
 * Mirrors the server's point copy machine on its panel. Notices bring the counts in, two statics
 * keep the charges and kills, and the controls and scripts are refreshed from there. A start
 * notice also enables the buttons, an update only replaces the numbers, and an exchange answer or
 * an end notice returns everything to zero through Reset. The two request functions send no packet
 * themselves: they open a yes/no box whose number comes from the statics, so it is as current as
 * the last notice.
 */
#include "client/features/enhance/antique/PointCopyMachine.h"

#include "base/text/Stream.h"
#include "base/text/vstring.h"
#include "client/features/community/ShowYesNoMsgBox.h"
#include "client/features/party/PartyChecks.h"
#include "client/net/DispatchOutput.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/ScriptCall.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "rules/units/CUnit.h"
#include "xui/manager/CXUI_Manager.h"

namespace PointCopyMachine {
namespace {

constexpr uint16_t PT_M_C_NFY_USE_POINT_COPY_MACHINE = 13530;
constexpr uint16_t PT_M_C_ANS_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT = 13531;
constexpr uint16_t PT_M_C_NFY_UPDATE_ACCUMPOINT = 13532;
constexpr uint16_t PT_M_C_NFY_END_POINT_COPY_MACHINE = 13536;
constexpr int32_t kMaxPoint = 999999;
constexpr int32_t kExchangeBox = 90;
constexpr int32_t kKillBox = 92;
constexpr int32_t kExchangeText = 750033;
constexpr int32_t kKillText = 750044;
constexpr int32_t kKillCaptionText = 750045;
constexpr int32_t kInUseText = 750031;
constexpr int32_t kExchangedText = 750034;
constexpr int32_t kGainedText = 401151;
constexpr uint8_t kSystemChat = 11;
constexpr uint8_t kGainChat = 25;

// Both live outside the panel, so notices that arrive while it is closed still update them.
int32_t s_iChargeCount = 0;
int32_t s_iKillCount = 0;

// Null while the panel is closed or lacks the control, so each caller tests the result.
XUI::CXUI_Wnd* PanelControl(const wchar_t* pcId) {
  XUI::CXUI_Wnd* pkPanel = XUI::CXUI_Manager::Instance().FindActive(L"FRM_POINT_COPY_MACHINE");
  return pkPanel != nullptr ? pkPanel->GetControl(pcId) : nullptr;
}

// The image cell of the charges: 1 for none, the count plus 4 otherwise.
void Marble(int32_t iCharges) {
  // A count outside 0 to 11 leaves the old picture. Within it, 1 charge picks cell 5 and 11
  // charges pick cell 15.
  if (iCharges < 0 || iCharges > kMaxCharges) return;
  if (XUI::CXUI_Wnd* pkMarble = PanelControl(L"FRM_MARBLE")) pkMarble->SetUVIndex(iCharges == 0 ? 1 : iCharges + 4);
}

void Point(const wchar_t* pcId, int32_t iValue) {
  // A larger value is dropped, not capped: at 1000000 the form keeps the number it showed before.
  if (iValue > kMaxPoint) return;
  XUI::CXUI_Wnd* pkForm = PanelControl(pcId);
  if (pkForm == nullptr) return;
  // The script is handed the form alone, so the number must be stored in it before the call.
  pkForm->SetCustomData(&iValue, sizeof iValue);
  CallScript("UpdateCopyPointNumber", lwUIWnd(pkForm));
}

void InUse(bool bInUse) {
  if (XUI::CXUI_Wnd* pkExchange = PanelControl(L"FRM_POINT_EXCHANGE")) pkExchange->SetEnable(bInUse);
  XUI::CXUI_Wnd* pkKill = PanelControl(L"FRM_KILL_MONSTER");
  if (pkKill == nullptr) return;
  if (!bInUse) s_iKillCount = 0;
  pkKill->SetEnable(bInUse);
}

// Charges and kills come from the statics, not from parameters, so they must be set before this
// runs.
void ShowNumbers(int32_t iCurrent, int32_t iNext) {
  Marble(s_iChargeCount);
  Point(L"FRM_CURRENT_POINT", iCurrent);
  Point(L"FRM_NEXT_POINT", iNext);
  SetMonsterKillButtonText(s_iKillCount);
}

void Reset() {
  // Zeroed first because ShowNumbers reads them; the other way round the panel would keep the old
  // charges and kills.
  s_iChargeCount = 0;
  s_iKillCount = 0;
  ShowNumbers(0, 0);
  InUse(false);
  CallScript("SetUsingCopyMachine", 0);
  CallScript("StartAnimateCopyMax");
}

// A party member who is not its master asks nothing.
bool MayAsk() {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  // The null test comes first because the master check needs the player's ID.
  return pkPlayer != nullptr && (!PartyChecks::IsInParty() || PartyChecks::IsPartyMaster(pkPlayer->GetID()));
}

void Ask(int32_t iTextNo, int32_t iNumber, int32_t iBoxType) {
  // A refusal is silent: no box opens and no message appears.
  if (!MayAsk()) return;
  ShowYesNoMsgBox(Kt::vstring(TTW(iTextNo)).Replace(L"#NUM#", iNumber).str(), Kt::GUID(), iBoxType, 0, false);
}

struct SCounts {
  int32_t iCharges = 0;
  int32_t iCurrent = 0;
  int32_t iNext = 0;
  int32_t iKills = 0;
};

bool ReadCounts(Kt::Stream& kPacket, SCounts& kCounts) {
  // The fields are read in packet order, and the chain stops at the first that cannot be read, so
  // the later ones stay 0.
  return kPacket.Pop(kCounts.iCharges) && kPacket.Pop(kCounts.iCurrent) && kPacket.Pop(kCounts.iNext) &&
         kPacket.Pop(kCounts.iKills);
}

void ShowCounts(const SCounts& kCounts) {
  s_iChargeCount = kCounts.iCharges;
  s_iKillCount = kCounts.iKills;
  ShowNumbers(kCounts.iCurrent, kCounts.iNext);
}

bool RecvStart(Kt::Stream& kPacket) {
  std::wstring kName;
  SCounts kCounts;
  // Everything is read into locals before anything is shown, which is how a packet cut short
  // leaves the panel, the chat and the statics alone.
  if (!kPacket.Pop(kName) || !ReadCounts(kPacket, kCounts)) return false;
  AddChatLine(kSystemChat, kName + TTW(kInUseText));
  ShowCounts(kCounts);
  InUse(true);
  CallScript("SetUsingCopyMachine", 1);
  CallScript("StartAnimateCopyMax");
  return true;
}

bool RecvUpdate(Kt::Stream& kPacket) {
  SCounts kCounts;
  if (!ReadCounts(kPacket, kCounts)) return false;
  ShowCounts(kCounts);
  CallScript("StartAnimateCopyMax");
  return true;
}

bool RecvExchanged(Kt::Stream& kPacket) {
  int32_t iPoints = 0;
  if (!kPacket.Pop(iPoints)) return false;
  AddChatLine(kSystemChat, TTW(kExchangedText));
  // The gained points come from the packet, so the Reset that follows does not affect the message.
  AddChatLine(kGainChat, Kt::vstring(TTW(kGainedText)).Replace(L"#POINT#", iPoints).str());
  Reset();
  return true;
}

}  // namespace

int32_t GetCopyPointChargeCount() { return s_iChargeCount; }

int32_t GetMaxCopyPointChargeCount() { return kMaxCharges; }

void Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT() {
  // The box names the charges still missing from the maximum: with 4 charges it says 11 - 4 = 7,
  // with a full machine 0.
  Ask(kExchangeText, kMaxCharges - s_iChargeCount, kExchangeBox);
}

void Send_PT_C_M_REQ_KILL_MONSTER_BY_ACCUMPOINT() { Ask(kKillText, s_iKillCount, kKillBox); }

// Changes the caption only. The stored kill count, which the kill request quotes, stays as it is
// even when a script passes another number.
void SetMonsterKillButtonText(int32_t iCount) {
  if (XUI::CXUI_Wnd* pkKill = PanelControl(L"FRM_KILL_MONSTER")) {
    pkKill->VSetText(Kt::vstring(TTW(kKillCaptionText)).Replace(L"#NUM#", iCount).str());
  }
}

bool RecvPacket(uint16_t usType, Kt::Stream& kPacket) {
  switch (usType) {
    case PT_M_C_NFY_USE_POINT_COPY_MACHINE: return RecvStart(kPacket);
    case PT_M_C_NFY_UPDATE_ACCUMPOINT: return RecvUpdate(kPacket);
    case PT_M_C_ANS_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT: return RecvExchanged(kPacket);
    // Nothing is read from the end notice, so unlike the other three it cannot fail for being
    // short.
    case PT_M_C_NFY_END_POINT_COPY_MACHINE: Reset(); return true;
    default: return false;
  }
}

void RegisterScript(lua_State* L) {
  // Scripts find the functions by these quoted names, so they must stay in step with the scripts.
  lua_tinker::def(L, "GetCopyPointChargeCount", &GetCopyPointChargeCount);
  lua_tinker::def(L, "GetMaxCopyPointChargeCount", &GetMaxCopyPointChargeCount);
  lua_tinker::def(L, "Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT",
                  &Send_C_M_REQ_EXCHANGE_ACCUMPOINT_TO_STRATEGICPOINT);
  lua_tinker::def(L, "Send_PT_C_M_REQ_KILL_MONSTER_BY_ACCUMPOINT", &Send_PT_C_M_REQ_KILL_MONSTER_BY_ACCUMPOINT);
  lua_tinker::def(L, "SetMonsterKillButtonText", &SetMonsterKillButtonText);
}

}  // namespace PointCopyMachine
