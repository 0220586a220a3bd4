/*
 * Drives one event window from Lua: fills it for a GUID with the player's count and sends the
 * request for the buff. The GUID travels in the window's custom data, written on each fill and
 * read back for the request and the refresh, so nothing is remembered here between calls. The
 * conditions for the buff are checked before sending, and one that fails ends in a chat notice
 * instead of a packet. A refresh runs the same fill again on a window that is already open.
 */
#include "client/features/quest/EventQuestEffectGlobals.h"

#include <string>

#include "base/text/GUID.h"
#include "base/text/Stream.h"
#include "base/memory/TSingleton.h"
#include "client/app/QdClientNetwork.h"
#include "client/features/quest/FormatWideText255.h"
#include "client/features/quest/QdQuestManUtil.h"
#include "client/features/tooltips/SkillToolTips.h"
#include "client/net/DispatchOutput.h"
#include "client/net/ports/SChatLog.h"
#include "client/script/InterfaceText.h"
#include "client/script/LuaClass.h"
#include "client/script/lwGUID.h"
#include "client/ui/QdUIScene.h"
#include "client/uiscript/lwUIWnd.h"
#include "client/world/actions/IPilotRegistry.h"
#include "client/world/skill/QdSkillTree.h"
#include "rules/defs/QdControlDefMgr.h"
#include "rules/quest/QdQuestInfoUtil.h"
#include "rules/units/CUnit.h"
#include "xui/base/CXUI_Globals.h"
#include "xui/base/CXUI_Wnd.h"
#include "xui/manager/CXUI_Manager.h"

namespace {

const std::wstring kWindowId = L"SFRM_EVENT_TW_QUESTEFFECT";
constexpr int32_t kCountText = 700506;
constexpr int32_t kBuffBlockedText = 700508;
constexpr int32_t kBuffHeldText = 700504;
constexpr int32_t kNothingEarnedText = 700503;
constexpr uint16_t kBuffBlockedAbil = 1004;
constexpr uint8_t kNoticeMode = 11;

XUI::CXUI_Manager* Windows() { return XUI::Globals().manager; }

// Custom data is untyped bytes, so its size must match before it is read as a GUID. Data of
// another size, or a failed copy, gives a default GUID rather than a half-read one.
Kt::GUID WindowGuid(const XUI::CXUI_Wnd& kWnd) {
  Kt::GUID kGuid;
  if (kWnd.GetCustomDataSize() != sizeof kGuid || !kWnd.CopyCustomDataTo(&kGuid, sizeof kGuid)) return Kt::GUID();
  return kGuid;
}

bool HasPlayerActor() {
  const IPilotRegistry* pkRegistry = IPilotRegistry::GetCurrent();
  return pkRegistry != nullptr && pkRegistry->GetPlayerActor() != nullptr;
}

void Notice(int32_t iTextNo) { AddChatLineTT(iTextNo, SChatLog(kNoticeMode)); }

}  // namespace

namespace EventQuestEffectGlobals {

void Register(lua_State* L) {
  lua_tinker::def(L, "Call_EventTaiwanQuestEffect", &Call_EventTaiwanQuestEffect);
  lua_tinker::def(L, "Send_EventTaiwanQuestEffect", &Send_EventTaiwanQuestEffect);
  lua_tinker::def(L, "ToolTip_EventTaiwanQuestEffect", &ToolTip_EventTaiwanQuestEffect);
}

int32_t EventCount() { return QdQuestInfoUtil::CountEndQuestOfFixedSet(QdQuestManUtil::PlayerQuests()); }

void Call_EventTaiwanQuestEffect(lwGUID kGuid) {
  XUI::CXUI_Manager* pkManager = Windows();
  if (kGuid.IsNil() || IPilotRegistry::CurrentPlayerUnit() == nullptr || !HasPlayerActor() || pkManager == nullptr)
    return;
  XUI::CXUI_Wnd* pkWnd = pkManager->FindActive(kWindowId);
  // A window already open is reused: a second call changes its count and GUID in place and does
  // not bind it to the position again.
  if (pkWnd == nullptr) {
    pkWnd = pkManager->Activate(kWindowId, false, L"");
    if (pkWnd == nullptr) return;
    if (QdUIScene* pkScene = CurrentUIScene()) pkScene->RegistPositionBoundWnd(kWindowId, L"CloseUI");
  }
  const int32_t iCount = EventCount();
  if (XUI::CXUI_Wnd* pkCount = pkWnd->GetControl(L"FRM_COUNT"))
    pkCount->VSetText(FormatWideText255(TTW(kCountText).c_str(), iCount));
  if (XUI::CXUI_Wnd* pkIcon = pkWnd->GetControl(L"ICN_BUFF")) pkIcon->SetGrayScale(iCount == 0);
  // Each fill overwrites the GUID, so a later request goes out for the one given last.
  pkWnd->SetCustomData(&kGuid.GetGUID(), sizeof(Kt::GUID));
}

void Send_EventTaiwanQuestEffect(lwUIWnd kWnd) {
  const CUnit* pkPlayer = IPilotRegistry::CurrentPlayerUnit();
  if (pkPlayer == nullptr || kWnd.IsNil()) return;
  const Kt::GUID kGuid = WindowGuid(*kWnd.GetWnd());
  // The order of the checks decides which notice the player sees, since the first that fails
  // returns: nothing earned, then the blocking ability value, then the buff already held. A window
  // without a usable GUID is answered as nothing earned.
  if (kGuid.IsNull() || EventCount() <= 0) {
    Notice(kNothingEarnedText);
    return;
  }
  if (pkPlayer->GetAbil(kBuffBlockedAbil) != 0) {
    Notice(kBuffBlockedText);
    return;
  }
  if (pkPlayer->GetEffect(kBuffSkillNo, false) != nullptr) {
    Notice(kBuffHeldText);
    return;
  }
  Kt::Stream kPacket(PT_C_M_REQ_EVENT_QUEST_EFFECT);
  // The GUID is all that is pushed; the count shown in the window is not sent.
  kPacket.Push(kGuid);
  g_kNetwork.SendPacket(kPacket);
}

void ToolTip_EventTaiwanQuestEffect(lwUIWnd kWnd) {
  if (kWnd.IsNil()) return;
  const CSkillDef* pkDef = Kt::TSingleton<QdControlDefMgr>::Instance().GetSkillDefMgr().GetDef(kBuffSkillNo);
  if (pkDef == nullptr) return;
  const QdSkillTree::stTreeNode kNode(kBuffSkillNo, kBuffSkillNo, pkDef, true);
  const POINT3INT kAt = kWnd.GetWnd()->TotalLocation();
  CallSkillToolTip(kNode, POINT2(kAt.x, kAt.y), 0, true, false);
}

void RefreshEventQuestEffect() {
  XUI::CXUI_Manager* pkManager = Windows();
  XUI::CXUI_Wnd* pkWnd = pkManager != nullptr ? pkManager->FindActive(kWindowId) : nullptr;
  // FindActive has to find the window first, so a refresh never opens a closed one. The stored
  // GUID is read out before the call writes it back.
  if (pkWnd != nullptr) Call_EventTaiwanQuestEffect(lwGUID(WindowGuid(*pkWnd)));
}

}  // namespace EventQuestEffectGlobals
